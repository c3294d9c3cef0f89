/*
 * Shows a short announcement and then closes itself. InitWindow chooses the label, sound and
 * picture from the state and starts the CloseLater timer. A diamond notification arriving
 * meanwhile is only recorded by HandleNoti; CloseLater reads that record after the wait and opens
 * the reward window before closing this one.
 */
#include "quests/CutScenesView.h"

#include <string>

#include "board/AddDiamondReason.h"
#include "foundation/resource/ResourcePool.h"
#include "rewards/ObtainConst.h"
#include "rewards/ObtainModel.h"
#include "rewards/RewardDiamondModel.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/UILocalize.h"

namespace {

engine::Sprite* SpriteOf(engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<engine::Sprite>() : nullptr;
}

}  // namespace

void CutScenesView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  // A null record or one of another type gives null here, and the scene falls back to SpeedUp.
  cutScenesModel = std::dynamic_pointer_cast<CutScenesModel>(contextData);
  const CutScenesState state = cutScenesModel ? cutScenesModel->State : CutScenesState::SpeedUp;
  engine::GameObject* speedObject = GetObject("_SpeedSprite");
  engine::GameObject* boxObject = GetObject("_BoxProfitSprite");
  ResourcePool& pool = ResourcePool::Instance();
  if (engine::Sprite* speed = SpriteOf(speedObject)) pool.SetAtlas(*speed);
  if (engine::Sprite* box = SpriteOf(boxObject)) pool.SetAtlas(*box);
  if (engine::GameObject* label = GetObject("_CutSceneLabel")) {
    if (auto* localize = label->GetComponent<UILocalize>()) {
      // The key is the fixed prefix plus the state's name, so the Profit state ends it with
      // "Profit". OnLocalize must follow for the label to take the new key.
      localize->key = std::string(CUTSCENE_LABEL_KEY) + std::string(CutScenesStateName(state));
      localize->OnLocalize();
    }
  }
  SoundManager& sound = SoundManager::Instance();
  if (state == CutScenesState::SpeedUp) {
    sound.Speedx2();
    if (speedObject != nullptr) speedObject->SetActive(true);
    if (boxObject != nullptr) boxObject->SetActive(false);
  } else {
    sound.FreeBounsUp();
    if (speedObject != nullptr) speedObject->SetActive(false);
    if (boxObject != nullptr) boxObject->SetActive(true);
    // Profit and Box share this one sprite object and differ only in the sprite name.
    if (engine::Sprite* box = SpriteOf(boxObject)) box->SetSpriteName(state == CutScenesState::Profit ? "Coins" : "Box");
  }
  (void)StartRoutine(CloseLater());
}

std::vector<std::uint32_t>& CutScenesView::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_GOT_DIAMOND_FROM_GUIDE);
  return notifyList;
}

void CutScenesView::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name != NotifyConst::CMD_GOT_DIAMOND_FROM_GUIDE) return;
  isPlayRewardDiamond = true;
  // The count must be sent as an int, as ClickCloseSpeedUpCtr does with its 3. A later
  // notification replaces the count and does not add to it.
  rewardDiamondCount = notification.Param<int>(0);
}

engine::Routine CutScenesView::CloseLater() {
  co_await engine::WaitForSeconds{SHOW_TIME};
  // Tested after the wait, so a notification received at any time during the show is still paid.
  if (isPlayRewardDiamond) {
    auto reward = std::make_shared<RewardDiamondModel>("GuideSpeedUp", rewardDiamondCount, AddDiamondReason::guide);
    GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_ObtainTipViw,
                              std::make_shared<ObtainModel>(ObtainConst::OBTAIN_DIAMOND, reward));
  }
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_CutScenesView);
}
