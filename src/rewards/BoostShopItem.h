#pragma once

#include <memory>
#include <optional>

#include "foundation/tables/BoostShopModel.h"
#include "ui/ItemViewBase.h"

class ClockRewardModel;

namespace engine {
class GameObject;
class Label;
}  // namespace engine

// One time warp of the time-warp shop, made from "Item/BoostsItem" for one
// BoostPrice row: its clock, its two texts spliced with its hours or whole
// days, the coins it pays and its diamond price. The coins are fixed when
// the entry is filled, so buying it twice in one opening pays the same.
// Buying spends the diamonds and opens the reward window with the time
// warp, whose claim pays the coins.
class BoostShopItem : public ItemViewBase {
 public:
  static constexpr const char* BOOST_TIME_LABEL_KEY = "SplitStr/BoostsItem/Bg/ClockSpr/warpLabel_";
  static constexpr const char* BOOST_DISP_LABEL_KEY = "SplitStr/BoostsItem/Bg/DiscripLabel_";
  static constexpr int ONE_DAY_HOURS = 24;

  // Fills the entry; a row with an id other than 1, 2 or 3 has no reward and
  // is not sold.
  void InitView(const BoostShopModel& model);
  void BuyBoost();

  const std::optional<BoostShopModel>& Row() const { return boostShopModel; }
  const std::shared_ptr<ClockRewardModel>& SuccessGetModel() const { return successGetModel; }

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}

 private:
  void BuyPlaneSuccess();
  void MinusDiamondFail();
  void OnDiamondEnough();
  engine::GameObject* Part(const char* name) const;
  engine::Label* LabelOf(const char* name) const;

  std::optional<BoostShopModel> boostShopModel;
  std::shared_ptr<ClockRewardModel> successGetModel;
};
