#pragma once

#include "ui/ItemViewBase.h"

namespace UI::View::Mail {

// The reward shown in a mail (a coin or diamond picture and its amount in
// the label "_rewardCount" below it); the mail window fills it.
class RewardItem : public ItemViewBase {
 public:
  engine::GameObject* RewardCount() const;

 protected:
  void OnItemStart() override {}
  void OnItemDestroy() override {}
};

}  // namespace UI::View::Mail
