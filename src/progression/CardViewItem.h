#pragma once

#include <cstdint>
#include <vector>

#include "progression/PropType.h"
#include "ui/ItemBase.h"

// A card kind's icon in the settings window's data page: its level's
// picture and its value (percent, hours for the offline card), or an empty
// slot at level 0. Once the supplies are open, a tap goes to their card page.
class CardViewItem : public ItemBase {
 public:
  static constexpr const char* CARD_LEVEL_SPRITE_NAME = "NewCard/";

  PropType _CardType = PropType::TrackProfitUp;

  void UpdateView();
  void OnClickCard();
  // The whole-number part of the single-precision value, times 100 except for the offline card.
  static int ShownValue(PropType type, float value);

  void ReadProperties(const engine::Json& props) override;

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& /*notification*/) override { UpdateView(); }
};
