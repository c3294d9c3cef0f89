#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "progression/BoosterController.h"
#include "ui/WindowBase.h"

// The booster window (63): one section per booster type (offline, speed,
// exchange) showing the next level, its value now and after the purchase,
// the planes it costs and a buy button that is live only when the board owns
// those planes. Every level bought shows the top level instead. The window
// keeps one booster controller for its life; it subscribes to nothing.
class BoosterView : public WindowBase {
 public:
  static constexpr const char* LEVEL_STR = "Lv.[99C4FFFF]";
  static constexpr engine::Color canBuyEffectColor = engine::Color::FromBytes(0, 107, 24, 255);
  static constexpr engine::Color cannotBuyEffectColor = engine::Color::FromBytes(61, 61, 61, 255);

  // The same elements of each section, bound by the section's name prefix
  // ("Offline", "Speed", "Exchange").
  struct Section {
    std::int32_t type = 0;
    engine::Ref<engine::Label> level;
    engine::Ref<engine::Label> currentP;
    engine::Ref<engine::Label> toP;
    engine::Ref<engine::Sprite> costPlane;
    engine::Ref<engine::Label> cost;
    engine::Ref<engine::Sprite> button;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::Button> buttonScale;
    engine::Ref<engine::GameObject> top;
    engine::Ref<engine::GameObject> curBuy;
    engine::Ref<engine::Label> doLabel;
    engine::Ref<engine::GameObject> msg;
    engine::Ref<engine::GameObject> hideLabel;
  };

  // A value as the window shows it: value x 100 with at most 15 significant
  // digits and "%" (0.15 gives "15%").
  static std::string Percent(double value);

  void InitBoosterStatus();
  const BoosterController* Controller() const { return boosterController.get(); }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}

 private:
  Section Bind(const std::string& prefix, std::int32_t type);
  void UpdateSection(Section& section);
  void SetValueText(const Section& section, engine::Label* label, const std::string& text) const;
  void BuyBooster(Section& section);
  void CloseWindow();

  void buyOfflineBooster() { BuyBooster(offline); }
  void buySpeedBooster() { BuyBooster(speed); }
  void buyExchangeBooster() { BuyBooster(exchange); }

  engine::Ref<engine::GameObject> _Close;
  Section offline;
  Section speed;
  Section exchange;
  std::shared_ptr<BoosterController> boosterController;
  bool isBuyBooster = false;
};
