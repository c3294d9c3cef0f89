#pragma once

#include <cstdint>
#include <memory>
#include <string>

class VIPLogModel;

// Where the membership window was opened from, and the window's analytics
// events named after it.
class VIPLogController {
 public:
  // The daily and first-launch offer, and the lady-user button.
  static constexpr std::uint32_t LOGIN_FROM_LAUNCH = 1;
  // The offline earnings window.
  static constexpr std::uint32_t LOGIN_FROM_OFFLINE = 2;
  // A membership cell of the apron.
  static constexpr std::uint32_t LOGIN_FROM_ADD_ARPON = 4;
  // The window opened without a record.
  static constexpr std::uint32_t LOGIN_FROM_BUTTON = 5;
  // The main screen's member button.
  static constexpr std::uint32_t LOGIN_FROM_ICON = 6;

  explicit VIPLogController(const VIPLogModel& model);

  std::uint32_t LoginFrom() const { return _LoginFrom; }
  // "launch", "offline", "add_arpon", "tag", "icon"; "Unknowed" for any other.
  std::string GetLaunchName() const;
  void ShowVIPViewEvent() const;
  void ClickVIPEvent() const;

 private:
  std::uint32_t _LoginFrom;
};
