#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "ui/LoadingModel.h"
#include "ui/WindowBase.h"

// The wait screen held open until a result arrives on the bus: purchases,
// network requests, name changes and Facebook logins close it on their
// results (failures with a toast, unless one is already shown); ad and
// event-reward waits, and a window opened without a record, hear nothing and
// stay until their opener closes them. Its spinner turns while it shows.
class LoadingView : public WindowBase {
 public:
  static constexpr const char* SPINNER = "Spinner";
  // Degrees per second, clockwise.
  static constexpr float SPINNER_SPEED = 300.0f;

  std::shared_ptr<LoadingModel> loadingModel;
  bool showToastVideoView = false;

  // The ids the window listens to for a record (none for a null record).
  static std::vector<std::uint32_t> NotifyIdsFor(const LoadingModel* model);

  // Waits 1 s of game time, then closes the window; nothing starts it.
  engine::Routine CloseWindowDelay();

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override;
  void WindowUpdate() override;
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  static void Close();
  // Closes the window, then shows the toast unless one is shown already.
  static void CloseWithToast(const char* toast);
};
