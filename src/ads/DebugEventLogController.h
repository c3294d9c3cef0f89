#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace OrvoAdsHelper {

// Shows and hides the ads debug log window (one at a time). Showing it
// switches recording on for this and later runs. Builds without developer
// tools have no window: ShowDebugView does nothing there.
class DebugEventLogController {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/Ads/DebugEventLogView";

  static void ShowDebugView();
  static void DismissDebugView();
  // The window's root while it is shown; null otherwise.
  static engine::GameObject* DebugView() { return debugView.Get(); }

  static void ProvidePrettyPrintVideoConfigJson(const std::string& json);
  static void ProvidePrettyPrintInterstitialConfigJson(const std::string& json);

 private:
  static inline engine::Ref<engine::GameObject> debugView;
};

}  // namespace OrvoAdsHelper
