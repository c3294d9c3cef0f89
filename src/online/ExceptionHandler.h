#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"

// Sends every error and uncaught exception logged on the main thread to the
// backend as an exception log, then forces the save store to disk so that
// what was saved before the fault survives it. Attached at start-up under the
// service root, before the dispatcher and the managers.
class ExceptionHandler : public engine::Component {
 public:
  // Whether the handler listens to the log when it is created.
  bool IsHandler = true;

  void Awake() override;
  void OnDestroy() override;

  // The log's callback.
  void Handler(const std::string& logString, const std::string& stackTrace, engine::LogType type);

 private:
  engine::DelegateToken subscription;
};
