#pragma once

#include <cstdint>
#include <vector>

#include "foundation/BigNumber.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/ItemViewBase.h"

// The quick-buy button under the board: one plane of the level the board's
// quick-buy table names for its highest plane level, for coins, with the
// plane's picture and price. It dims while the coins fall short. A tap goes
// to the tutorial first, then says when the apron is full, then buys; short
// of coins in the main board late in the tutorial, it shows the way to the
// shop instead. It plays the buy clip, not the button click.
class BuyPlaneBtn : public ItemViewBase {
 public:
  static constexpr float DIMMED_ALPHA = 0.7f;
  static constexpr float MAIN_SCENE_PLANE_SIZE = 84.0f;
  static constexpr int SHOP_INTRO_LEVEL = 10;

  void OnClickBuyPlane();

  int CurrentPlaneLevel() const { return currentPlaneLevel; }
  BigNumber& CurrentPlanePrice() { return currrentPlanePrice; }
  bool Affordable() const { return affordable; }

  // The quick-buy level for that highest plane level (at least 1).
  static int QuickBuyLevel(int maxPlaneLevel);

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void UpdateLevel();
  void UpdatePrice();
  void UpdateState();

  engine::Ref<engine::GameObject> _BuyPlaneBtn;
  engine::Ref<engine::Label> _PlanePriceLabel;
  engine::Ref<engine::Sprite> _PlaneSprite;
  int currentPlaneLevel = 1;
  BigNumber currrentPlanePrice;
  bool affordable = false;
};
