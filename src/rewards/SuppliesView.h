#pragma once

#include <memory>
#include <string>

#include "ui/WindowBase.h"

// The supplies window, for now only its card page (one row per card kind,
// template "Item/UpgradeCardPage") and its close button; the airdrop boxes
// and the page switcher come with the airdrops.
class SuppliesView : public WindowBase {
 public:
  static constexpr const char* CARD_PAGE = "Item/UpgradeCardPage";
  static constexpr const char* CONTENT = "Content";
  static constexpr const char* CLOSE_BUTTON = "Close";

  void CloseWindow();
  const std::string& Entrance() const { return entrance; }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}

 private:
  std::string entrance;
};
