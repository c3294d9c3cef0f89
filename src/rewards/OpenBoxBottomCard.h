#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "rewards/MSRewardInfoModel.h"

// One reward laid out small at the end of the reward box window: its
// picture and amount. Laying it out is what grants the reward.
//
// Objects by name below its own: "CardSpr", "RewardNumLabel".
class OpenBoxBottomCard : public engine::Component {
 public:
  // Shows the reward and grants it; `diamondTrack` is the analytics tag of a
  // diamond reward.
  void InitData(const MSRewardInfoModel& reward, const std::string& diamondTrack);

 protected:
  void Awake() override;

 private:
  void Show(const char* atlas, const std::string& sprite, const std::string& amount);

  engine::Ref<engine::Sprite> _CardSpr;
  engine::Ref<engine::Label> _RewardNumLabel;
};
