#include "progression/MainView.h"

#include "board/MakeUpTimeManager.h"
#include "board/PositionManager.h"
#include "board/UserDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "ui/GameUIUtils.h"
#include "ui/SoundManager.h"
#include "ui/ToastConst.h"
#include "ui/ToastModel.h"

void MainView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  if (engine::GameObject* background = GetObject(BACKGROUND)) {
    if (auto* texture = background->GetComponent<engine::TextureWidget>()) ResourcePool::Instance().SetBgTexture(*texture);
  }
  if (engine::GameObject* buy = GetObject(BUY_BUTTON)) {
    if (auto* button = buy->GetComponent<engine::Button>()) {
      engine::Ref<MainView> self(this);
      (void)button->OnClicked().Add([self](engine::GameObject&) {
        if (MainView* view = self.Get()) view->BuyPlane();
      });
    }
  }
  if (engine::GameObject* setting = GetObject(SETTING_BUTTON)) {
    if (auto* button = setting->GetComponent<engine::Button>()) {
      engine::Ref<MainView> self(this);
      (void)button->OnClicked().Add([self](engine::GameObject&) {
        if (MainView* view = self.Get()) view->OnClickSetting();
      });
    }
  }
}

void MainView::WindowUpdate() {
  if (MakeUpTimeManager* timer = InstanceManager::Instance().MakeUpTimeManager()) timer->UpdateSpeedUpTime();
}

void MainView::BuyPlane() {
  UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  PositionManager* positions = InstanceManager::Instance().PositionManager();
  if (planes == nullptr || positions == nullptr) return;
  if (!positions->HasEmptyPos()) {
    if (GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_ToastView)) {
      GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_ToastView);
    }
    GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_ToastView, std::make_shared<ToastModel>(ToastConst::NO_MORE_SPACE));
    return;
  }
  planes->BuyPlane(planes->MaxCanBuyPlaneLevel(), false, false);
}

void MainView::OnClickSetting() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnShowWindow(LevelManager::Instance().IsMainScene() ? Varkel::WindowID::WindowID_MainSettingView
                                                                   : Varkel::WindowID::WindowID_SettingView);
}
