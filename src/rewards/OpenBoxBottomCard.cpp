/*
 * Draws one reward on a small card and then hands it to RewardGrant. The reward's type and child
 * type pick the atlas, sprite name and amount text, and the grant follows whatever was picked. As
 * InitData grants on every call, it must run once per reward.
 */
#include "rewards/OpenBoxBottomCard.h"

#include "board/CalculateMoneyUtil.h"
#include "engine/core/GameObject.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/InstanceManager.h"
#include "progression/PropManager.h"
#include "rewards/OpenBoxCardFolder.h"
#include "rewards/RewardGrant.h"
#include "ui/WidgetParts.h"

namespace {

constexpr const char* kOpenBoxAtlas = "OpenBoxViewAtlas";
constexpr const char* kOpenBoxDiffAtlas = "OpenBoxDiffAtlas";


}  // namespace

void OpenBoxBottomCard::Awake() {
  _CardSpr = widgets::Part<engine::Sprite>(transform(), "CardSpr");
  _RewardNumLabel = widgets::Part<engine::Label>(transform(), "RewardNumLabel");
}

void OpenBoxBottomCard::Show(const char* atlas, const std::string& sprite, const std::string& amount) {
  if (engine::Sprite* picture = _CardSpr.Get()) {
    // If the atlas does not load, the sprite keeps the one it has and still gets the new name.
    if (auto loaded = ResourcePool::Instance().LoadAtlas(atlas)) picture->SetAtlas(loaded);
    picture->SetSpriteName(sprite);
  }
  if (engine::Label* label = _RewardNumLabel.Get()) label->SetText(amount);
}

void OpenBoxBottomCard::InitData(const MSRewardInfoModel& reward, const std::string& diamondTrack) {
  if (reward.rewardType == MSRewardInfoModel::TYPE_CARD) {
    const std::string folder = OpenBoxCardFolder(reward.rewardChildType);
    PropManager* props = InstanceManager::Instance().PropManager();
    // An unknown kind has an empty folder and leaves the card's picture as it was. Kind 1 at level
    // 3 gives "Plane Earnings/3".
    if (!folder.empty() && props != nullptr) {
      Show(kOpenBoxAtlas, folder + std::to_string(props->GetCurrentMaxCardLevel(reward.rewardChildType)),
           "x" + std::to_string(reward.rewardNum));
    }
  } else if (reward.rewardType == MSRewardInfoModel::TYPE_CURRENCY) {
    switch (reward.rewardChildType) {
      case MSRewardInfoModel::CURRENCY_DIAMONDS:
        Show(kOpenBoxAtlas, "diamond", "+" + std::to_string(reward.rewardNum));
        break;
      case MSRewardInfoModel::CURRENCY_COINS: {
        // For coins rewardNum is the input of this conversion, not the amount shown.
        BigNumber coins = CalculateMoneyUtil::GetSecondsBoostMoney(reward.rewardNum);
        Show(kOpenBoxDiffAtlas, "Coins", "+" + coins.ToString());
        break;
      }
      case MSRewardInfoModel::CURRENCY_MEDALS:
        Show(kOpenBoxDiffAtlas, "medal", "+" + std::to_string(reward.rewardNum));
        break;
      default:
        break;
    }
  }
  // Outside the branches, so a reward that could not be drawn is still granted.
  RewardGrant::BoxReward(reward, diamondTrack);
}
