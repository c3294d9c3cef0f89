/*
 * Shows the reward windows on the real main board. The component listens for the notice that the
 * scene's data is loaded, and then asks for one reward window per kind in a single pass. After
 * that its Update watches the shared window queue and opens the box of three once the queue has
 * run empty, so the box doesn't mix with the single rewards.
 */
#include "devtools/RewardShowcase.h"

#include <any>
#include <memory>
#include <vector>

#include "game/GameScenes.h"
#include "board/GameStateManager.h"
#include "board/RewardBadgeModel.h"
#include "board/RewardMoneyModel.h"
#include "board/RewardPlaneModel.h"
#include "board/RewardStarModel.h"
#include "engine/core/GameObject.h"
#include "foundation/scene/InstanceManager.h"
#include "progression/EquipmentManager.h"
#include "rewards/ClockRewardModel.h"
#include "rewards/MSRewardCardObtainModel.h"
#include "rewards/ObtainConst.h"
#include "rewards/ObtainModel.h"
#include "rewards/OpenBoxModels.h"
#include "rewards/RewardDiamondConst.h"
#include "rewards/RewardDiamondModel.h"
#include "rewards/SpinRewardModel.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotificationDelegate.h"
#include "ui/NotifyConst.h"

namespace devtools {

namespace {

using Varkel::WindowID;

// The reward travels in a std::any, which gives its value back only to a cast naming the exact
// stored type. That is why the calls in ShowAll differ in form, some passing a shared pointer and
// others a plain value; changing one means changing its reader too.
void Show(const char* kind, std::any reward) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_ObtainTipViw, std::make_shared<ObtainModel>(kind, std::move(reward)));
}

// An item that isn't found is left out, so the list holds two, one or no entries; it is empty when
// there is no equipment manager.
std::vector<std::shared_ptr<const EquipmentModel>> SampleEquipment() {
  std::vector<std::shared_ptr<const EquipmentModel>> items;
  if (EquipmentManager* equipment = InstanceManager::Instance().EquipmentManager()) {
    if (auto track = equipment->GetTrackEquipModelByLevel(1)) items.push_back(track);
    if (auto plane = equipment->GetPlaneEquipModelByLevel(1)) items.push_back(plane);
  }
  return items;
}

}  // namespace

void RewardShowcase::BuildScene() {
  GameScenes::BuildMainScene();
  // The main scene is built first, and this object is then added beside it without a parent.
  engine::GameObject::Create("RewardShowcase")->AddComponent<RewardShowcase>();
}

void RewardShowcase::OnEnable() {
  Varkel::NotificationController::Instance().RegisterNotify(
      NotifyConst::CMD_ON_SCENE_DATA_LOADED,
      Varkel::NotificationDelegate::Bind(*this, &RewardShowcase::OnSceneDataLoaded));
}

void RewardShowcase::OnDisable() {
  // The delegate is bound anew from the same object and method as in OnEnable, to match the one
  // registered there.
  Varkel::NotificationController::Instance().RemoveEventListener(
      NotifyConst::CMD_ON_SCENE_DATA_LOADED,
      Varkel::NotificationDelegate::Bind(*this, &RewardShowcase::OnSceneDataLoaded));
}

void RewardShowcase::OnSceneDataLoaded(const Varkel::Notification& /*notification*/) { ShowAll(); }

void RewardShowcase::ShowAll() {
  Show(ObtainConst::OBTAIN_MONEY, std::make_shared<RewardMoneyModel>("reward_ms_task", BigNumber(25000, 0)));
  Show(ObtainConst::OBTAIN_CLOCK, std::make_shared<ClockRewardModel>(ClockRewardState::ClockOne, BigNumber(120, 1)));
  Show(ObtainConst::OBTAIN_DIAMOND,
       std::make_shared<RewardDiamondModel>(RewardDiamondConst::VIP_CHECK_IN, 10, AddDiamondReason::vip_reward));
  Show(ObtainConst::OBTAIN_STAR, std::make_shared<RewardStarModel>("Open Help Box", BigNumber(50, 0)));
  Show(ObtainConst::OBTAIN_PLANE, std::make_shared<RewardPlaneModel>("Open Help Box", 3));
  Show(ObtainConst::OBTAIN_BADGE, RewardBadgeModel(RewardDiamondConst::REWARD_SOURCE_ACHIEVEMENT, 1));
  Show(ObtainConst::OBTAIN_CARD, std::make_shared<MSRewardCardObtainModel>(1, 3));
  // The explicit type fixes what the std::any holds, independent of how a bare literal would be
  // typed.
  Show(ObtainConst::OBTAIN_MEDAL, std::int32_t{20});
  Show(ObtainConst::OBTAIN_SPIN, std::make_shared<SpinRewardModel>(SpinRewardType::GoldenBox, 1));
  Show(ObtainConst::OBTAIN_EQUIP, SampleEquipment());
  boxWaiting = true;
}

void RewardShowcase::Update() {
  // The flag is cleared before the box is shown, so each ShowAll leads to one box, however many
  // updates follow with an empty queue.
  if (!boxWaiting || !GameUIUtils::WindowsQueue().empty()) return;
  boxWaiting = false;
  // Set before the window is requested, so that code run by its opening already finds this ID.
  GameStateManager::Instance().CurrentOpenAirdropID = 3;
  auto box = std::make_shared<OpenBoxModels>();
  box->AddModel({1, 1, 2, 15});
  box->AddModel({2, 1, 3, 12});
  box->AddModel({3, 2, 2, 4});
  GameUIUtils::OnShowWindow(WindowID::WindowID_OpenBoxView, box);
}

}  // namespace devtools
