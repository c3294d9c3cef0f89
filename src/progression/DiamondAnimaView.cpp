/*
 * Grants a model's diamonds once and then lets the counters catch up. The clip's event and the
 * window's end both run AddUserDiamond, so whichever comes first pays and the other finds the
 * model already granted. Opening raises the window over pop-ups where needed, plays the sound and
 * starts the wait that closes it.
 */
#include "progression/DiamondAnimaView.h"

#include <algorithm>

#include "board/CurrencyManager.h"
#include "engine/ui/Panel.h"
#include "foundation/save/SaveFlushHold.h"
#include "progression/CounterHold.h"
#include "progression/RewardPayment.h"
#include "quests/GuideID.h"
#include "rewards/PendingRewardLedger.h"
#include "quests/GuideManager_S.h"
#include "ui/GameUIUtils.h"
#include "ui/GameUtility.h"
#include "ui/SoundManager.h"
#include "ui/UICenterMasterManager.h"

namespace {

using Varkel::WindowID;

// Windows that show their own currency effects: over them the shower keeps
// its template's place.
constexpr WindowID kKeepOrderOver[] = {
    WindowID::WindowID_DiamondShopView, WindowID::WindowID_QuestView, WindowID::WindowID_LadyUserIAPView,
    WindowID::WindowID_SpinView,        WindowID::WindowID_PlaneShopView, WindowID::WindowID_StarView,
    WindowID::WindowID_EventShopView,   WindowID::WindowID_ClubView};

}  // namespace

void DiamondAnimaView::GrantDiamonds(DiamondAnimModel& model) {
  if (model.isGranted) return;
  // Marked before the credit, so a repeated call made while the credit is running stops at the
  // guard above.
  model.isGranted = true;
  // Keeps the credit and the removal of its pending record in the same flush; saved apart, a kill
  // between them could leave a paid reward still pending.
  SaveFlushHold hold;
  CurrencyManager::Instance().AddUserDiamond(model.Reason, model.DiamondNumber, model.ReasonQoTrack);
  if (model.pendingRewardId != 0) PendingRewardLedger::Instance().Remove(model.pendingRewardId);
  SaveRewardToDisk();
}

void DiamondAnimaView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  animaModel = std::dynamic_pointer_cast<DiamondAnimModel>(contextData);
  SortAbovePopUps();
  SoundManager::Instance().AddDiamond();
  (void)StartRoutine(CloseLater());
  // The tutorial moves on at the opening, without waiting for the diamonds to land.
  if (animaModel && animaModel->Reason == GUIDE_SPEED_UP) {
    GuideManager_S::Instance().GuideNext(static_cast<int>(_GuideID::ClickCloseSpeedUp_1));
  }
}

void DiamondAnimaView::SortAbovePopUps() {
  if (!GameUIUtils::IsHasPopUpWindow()) return;
  if (std::any_of(std::begin(kKeepOrderOver), std::end(kKeepOrderOver), GameUIUtils::IsShowWindow)) return;
  Varkel::UICenterMasterManager* manager = Varkel::UICenterMasterManager::Instance();
  engine::Panel* panel = gameObject().GetComponent<engine::Panel>();
  if (manager == nullptr || manager->UIPopUpWindowRoot() == nullptr || panel == nullptr) return;
  const int above = Varkel::GameUtility::GetMaxTargetSortOrder(*manager->UIPopUpWindowRoot(), false) + 1;
  // With the highest pop-up at 40 and this panel at 10, above is 41 and the shift 31; a panel
  // already at 50 gives -9 and stays put. Panels and particles get the same shift, which keeps
  // them in step with each other.
  const int shift = above - panel->SortingOrder();
  if (shift <= 0) return;
  Varkel::GameUtility::SetTargetMinPanelSortedOrder(gameObject(), shift);
  Varkel::GameUtility::SetTargetMinParticleSystemOrder(gameObject(), shift);
}

engine::Routine DiamondAnimaView::CloseLater() {
  co_await engine::WaitForSeconds{SHOW_SECONDS};
  GameUIUtils::OnCloseWindow(WindowID::WindowID_DiamondAnimaView);
}

void DiamondAnimaView::AddUserDiamond() {
  if (animaModel) GrantDiamonds(*animaModel);
  // Released even without a model, because an opener that granted beforehand may have put its
  // diamonds on hold.
  CounterHold::ReleaseDiamonds();
}

bool DiamondAnimaView::OnAnimationEvent(const engine::AnimationEvent& event) {
  // Other events on the clip are reported as not handled.
  if (event.function != ADD_USER_DIAMOND) return false;
  AddUserDiamond();
  return true;
}

void DiamondAnimaView::OnDestroyWindow() { AddUserDiamond(); }
