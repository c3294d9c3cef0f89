#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "store/VIPBonusModel.h"
#include "store/VIPLogController.h"
#include "store/VIPLogModel.h"
#include "ui/WindowBase.h"

// The membership offer (WindowID_MemberShipView): the bonuses of the weekly
// subscription, its price, the legal notice with its two links and the buy
// button, which asks the store's sheet for the subscription. A VIP sees the
// owned button instead. New bonus values refresh it while it is open; the
// start of the membership turns it into the success window.
class MemberShipView : public WindowBase {
 public:
  // The subscription notice under the buy button: {0} the price, {1} to {5}
  // the bonuses as whole numbers, {6} the store, then the two links.
  static const char* const PricacyTeplate;
  static constexpr const char* DEFAULT_PRICE = "$4.99";
  static constexpr const char* STORE_NAME = "Google Play";
  static constexpr const char* LINK_COLOUR = "009DCA";
  static constexpr const char* TERMS_OF_USE_KEY = "MemberShipView/Content/TermsOfUse";
  static constexpr const char* PRIVACY_POLICY_KEY = "MemberShipView/Content/PrivacyPolicy";

  void InitMemberShip(const VIPLogModel& model);
  void InitView(const VIPBonusModel& bonus);
  void OnClickVip();
  void CloseWindow();
  // Plays the button sound (no control of the layout uses it).
  void OnClickRestore();
  // Closes like the close button after `seconds` (at the end of the frame
  // when it is 0 or less).
  engine::Routine DelayCloseWindow(float seconds);

  const std::optional<VIPLogController>& LogController() const { return vipLogController; }
  // The legal notice as it is filled in (the label's text).
  static std::string PrivacyText(const std::string& price, const VIPBonusModel& bonus);
  // A percentage as number text of at most seven significant digits.
  static std::string Percent(float value);

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void SetShown(const char* name, bool shown);
  void SetKeyText(const char* name, const std::string& value);
  void BindLinks();

  std::optional<VIPLogController> vipLogController;
  VIPLogModel defaultVipLogModel{VIPLogController::LOGIN_FROM_BUTTON};
};
