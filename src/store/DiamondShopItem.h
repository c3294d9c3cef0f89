#pragma once

#include <memory>

#include "store/DiamondPurchaseItem.h"
#include "ui/ItemViewBase.h"

// One diamond pack of the diamond shop (template "Item/DiamondShopItem"): its
// diamonds, bonus percentage, local price, the pile picture of its position
// and that position's sparkle; its button buys the pack through the store.
//
// Objects by name: "_Icon", "_Name", "_Price", "_ConfirmBtn", "_HotLabel",
// "_OffGo", "_OffLabel", "_Itembg", "_DiamondLabelBg", and
// "_DiamondParticleList", whose children are the sparkles by position.
class DiamondShopItem : public ItemViewBase {
 public:
  static constexpr const char* ICON_PREFIX = "diamond_";
  // The sparkle draws this far above the shop's panel.
  static constexpr int PARTICLE_SORTING_ABOVE_PANEL = 10;

  void UpdateView(std::shared_ptr<DiamondPurchaseItem> row, int index);
  void ShowHotLabel(bool shown);
  void OnClickBuy();

  const std::shared_ptr<DiamondPurchaseItem>& Row() const { return _Item; }

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}

 private:
  engine::GameObject* Object(const char* name);
  void ShowParticle(int index);

  std::shared_ptr<DiamondPurchaseItem> _Item;
};
