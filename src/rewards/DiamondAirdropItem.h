#pragma once

#include <memory>

#include "board/MinusDiamondReason.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "foundation/tables/AirdropModel.h"
#include "rewards/AirdropId.h"
#include "ui/ItemViewBase.h"

// A box card of the airdrop page sold for diamonds: the rare box
// ("diamond_box_1") or the epic box ("diamond_box_2"), by its template
// property "_AirDropId". The price is the box row's; with too few diamonds
// the diamond shop opens. The spend and the record of the box's rewards
// reach the disk together. Without a row for its box (a store of the older
// generation) the card hides itself.
//
// Parts by name below it: "_DiamonBtn", "_DiamonLabel", "_TitleLabel",
// "_EarningFirstLabel", "_EarningSecondLabel".
class DiamondAirdropItem : public ItemViewBase {
 public:
  static constexpr const char* EPIC_MAX_EARNING_CARD = "90";
  static constexpr const char* EPIC_MAX_EARNING_MEDAL = "220";
  static constexpr const char* RARE_MAX_EARNING_CARD = "30";
  static constexpr const char* RARE_MAX_EARNING_MEDAL = "75";

  void ClickDimaondBtn();
  void OnCostDiamondFail();
  AirdropId Id() const { return _AirDropId; }

 protected:
  void ReadProperties(const engine::Json& props) override;
  void OnItemStart() override;
  void OnItemDestroy() override {}

 private:
  void GetReward();

  AirdropId _AirDropId = AirdropId::diamond_box_1;
  std::shared_ptr<const AirdropModel> airdropModel;
  MinusDiamondReason diamondReason = MinusDiamondReason::rare_airdrop;
};
