/*
 * Runs the shop window from its first opening to its closing. InitWindow takes the wanted tab from
 * the context and InitView binds the widgets once; later showings go through OnWindowHideShow,
 * which reuses those bindings and only chooses the tab again. While the window lives,
 * notifications collect the equipment bought, and CloseWindow hands that list to the obtain
 * window, hides the shop, may request an interstitial and announces the closing. The ad's result
 * comes back through a callback that may lead to the remove-ads window.
 */
#include "progression/PlaneShopView.h"

#include <any>

#include "ads/PlayableAdManager.h"
#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "engine/json/Json.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/GameEnvironment.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/EventLogger.h"
#include "progression/ShopPlaneItem.h"
#include "progression/SwicherBar.h"
#include "quests/GuideID.h"
#include "quests/GuideManager_S.h"
#include "rewards/ObtainConst.h"
#include "rewards/ObtainModel.h"
#include "store/PurchaseDataManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

namespace {

using Varkel::WindowID;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void PlaneShopView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  // A null context or one of another type fails the cast and leaves the tab as it was, None on a
  // fresh window.
  if (auto shop = std::dynamic_pointer_cast<ShopWindowContextData>(contextData)) {
    currentChoosenBar = shop->CurrentChoosenBar();
  }
  CommonDataManager& common = CommonDataManager::Instance();
  if (common.IsFirstOpenPlaneShop()) {
    // The flag is cleared as the event is logged, so the event goes out for the first opening
    // only; without a UserDataManager it reports level 1.
    common.SetIsFirstOpenPlaneShop(false);
    const UserDataManager* planes = InstanceManager::Instance().UserDataManager();
    EventLogger::LogEventByScene("first_open_shop_level", "action",
                                 std::to_string(planes != nullptr ? planes->MaxPlaneLevel() : 1));
  }
  InitView();
}

void PlaneShopView::InitView() {
  _Backwards = engine::Ref<engine::GameObject>(widgets::Find(allObjects, "_Backwards"));
  _VipIcon = engine::Ref<engine::GameObject>(widgets::Find(allObjects, "_VipIcon"));
  _PlaneShopPagging = engine::Ref<engine::GameObject>(widgets::Find(allObjects, "_PlaneShopPagging"));
  _EquipShopPagging = engine::Ref<engine::GameObject>(widgets::Find(allObjects, "_EquipShopPagging"));
  swicherBar = engine::Ref<engine::GameObject>(widgets::Find(allObjects, "swicherBar"));
  // Both pages have a "_ScrollView": the one bound here is the plane list's.
  engine::Transform* planeList = _PlaneShopPagging ? _PlaneShopPagging->transform().FindDeep("_ScrollView") : nullptr;
  _ScrollView = engine::Ref<engine::ScrollView>(
      planeList != nullptr ? planeList->gameObject().GetComponent<engine::ScrollView>() : nullptr);
  _BGTex = widgets::Part<engine::TextureWidget>(allObjects, "_BGTex");

  for (auto* sprite : gameObject().GetComponentsInChildren<engine::Sprite>(true)) {
    ResourcePool::Instance().SetAtlas(*sprite);
  }
  if (_BGTex) ResourcePool::Instance().SetBgTexture(*_BGTex);
  // This must follow the lookups above, because choosing a tab switches the bound pages on and
  // off; with unbound references SetActive would do nothing.
  UpdateTabs();
  widgets::OnTap(_Backwards.Get(), *this, &PlaneShopView::CloseWindow);
  SetActive(_VipIcon, PurchaseDataManager::Instance().IsVip());

  if (GameStateManager::Instance().UseNewQuestAndUpgradeVersion()) {
    // The tab bar goes away in the new version, so the list gets its own clip and position to suit
    // the changed layout.
    SetActive(swicherBar, false);
    if (engine::ScrollView* view = _ScrollView.Get()) {
      if (engine::Panel* panel = view->GetPanel()) {
        panel->SetClip({0.0f, NEW_VERSION_CLIP_Y}, {NEW_VERSION_CLIP_WIDTH, NEW_VERSION_CLIP_HEIGHT});
      }
      view->transform().SetLocalPosition({0.0f, NEW_VERSION_SCROLL_Y});
    }
  }
}

// The tab bar chooses the tab (its last one for None) and reports it back.
void PlaneShopView::UpdateTabs() {
  SwicherBar* bar = swicherBar ? swicherBar->GetComponent<SwicherBar>() : nullptr;
  if (bar == nullptr) {
    // Without a bar nobody resolves None, and OnSwitcherUpdate ignores it, so the plane page
    // stands in for it here.
    OnSwitcherUpdate(currentChoosenBar == ::CurrentChoosenBar::None ? ::CurrentChoosenBar::Plane : currentChoosenBar);
    return;
  }
  // The callback holds a Ref instead of a bare this, and checks it when it runs, so a tab change
  // reported after the view is gone does nothing.
  engine::Ref<PlaneShopView> self(this);
  bar->UpdateSwicherBar(currentChoosenBar, [self](::CurrentChoosenBar tab) {
    if (PlaneShopView* view = self.Get()) view->OnSwitcherUpdate(tab);
  });
  // The equipment page belongs to the older generation of upgrades only.
  if (GameStateManager::Instance().UseNewQuestAndUpgradeVersion()) OnSwitcherUpdate(::CurrentChoosenBar::Plane);
}

void PlaneShopView::OnWindowHideShow(std::shared_ptr<BaseWindowContextData> contextData) {
  // A free-plane video still unanswered from the last visit has had its chance.
  ShopPlaneItem::ReleasePendingFreePlane();
  if (auto shop = std::dynamic_pointer_cast<ShopWindowContextData>(contextData)) {
    currentChoosenBar = shop->CurrentChoosenBar();
  }
  UpdateTabs();
}

// Exactly one page is shown for Plane or Equipment; with None both pages keep their current state.
void PlaneShopView::OnSwitcherUpdate(::CurrentChoosenBar tab) {
  if (tab == ::CurrentChoosenBar::Plane) {
    SetActive(_PlaneShopPagging, true);
    SetActive(_EquipShopPagging, false);
  } else if (tab == ::CurrentChoosenBar::Equipment) {
    SetActive(_PlaneShopPagging, false);
    SetActive(_EquipShopPagging, true);
  }
}

std::vector<std::uint32_t>& PlaneShopView::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_BUY_EQUIPMENT);
  return notifyList;
}

void PlaneShopView::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name != NotifyConst::CMD_BUY_EQUIPMENT || notification.param.empty()) return;
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
  // exact: a sender must pass shared_ptr<const EquipmentModel>, as a shared_ptr to a non-const
  // model would be ignored.
  if (const auto* bought = std::any_cast<std::shared_ptr<const EquipmentModel>>(&notification.param[0])) {
    isBuyEquip = true;
    curBuyModels.push_back(*bought);
  }
}

void PlaneShopView::CloseWindow() {
  SoundManager::Instance().PlayBackClip();
  if (isBuyEquip) {
    if (LevelManager::Instance().IsMainScene() && !curBuyModels.empty()) {
      GuideManager_S::Instance().CheckGuideStepsEnd(static_cast<int>(_GuideID::ClickCloseShop_1), true, false);
      // The std::any holds its own copy of the list, so clearing curBuyModels below doesn't empty
      // what the obtain window received.
      GameUIUtils::OnShowWindow(WindowID::WindowID_ObtainTipViw,
                                std::make_shared<ObtainModel>(ObtainConst::OBTAIN_EQUIP, std::any(curBuyModels)));
    }
    // The purchases are forgotten even when no window was shown, as on an event board, so the next
    // closing offers only what was bought since.
    isBuyEquip = false;
    curBuyModels = {};
  }
  GameUIUtils::OnHideWindow(WindowID::WindowID_PlaneShopView);
  const PurchaseDataManager& purchases = PurchaseDataManager::Instance();
  // Either a VIP status or a no-ads purchase is enough to skip the interstitial, and editor runs
  // skip it too.
  if (!purchases.IsVip() && !purchases.NOAds() && !GameEnvironment::IsEditorRun()) {
    // The ad may finish after this window has been destroyed; the Ref then gives null and the
    // result is dropped.
    engine::Ref<PlaneShopView> self(this);
    PlayableAdManager::Instance().PlayShopPlayableItem([self](AdResult result, const std::string& name) {
      if (PlaneShopView* view = self.Get()) view->HandleInterstitalAdResult(result, name);
    });
  }
  // Sent on each closing, whether or not an ad was requested.
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_CLOSE_SHOP_VIEW);
}

int PlaneShopView::AdsPlayedToday() {
  int randomPlaneAds = 0;
  const std::string saved = CommonDataManager::Instance().RandomPlaneAdsSaveModel();
  if (!saved.empty()) {
    try {
      const engine::Json record = engine::Json::parse(saved);
      // The shape is checked before the read, so a record that isn't an object, lacks the key or
      // holds a non-integer there counts as 0 plays.
      if (record.is_object() && record.contains("daily_play_times") && record["daily_play_times"].is_number_integer()) {
        randomPlaneAds = record["daily_play_times"].get<int>();
      }
    } catch (const engine::Json::exception&) {
      // An unreadable record counts no plays; the offer just waits.
    }
  }
  // With 2 plays in the saved record and 3 shop interstitials today the result is 5.
  return randomPlaneAds + PlayableAdManager::Instance().AdPlayableDailyCount(PlayableAdManager::SHOP);
}

void PlaneShopView::HandleInterstitalAdResult(AdResult result, const std::string& /*name*/) {
  if (result != AdResult::AD_SUCCESS) return;
  // The total must match an entry exactly: with a list of 3 and 6, the offer appears at 3 and 6
  // but not at 4 or 5.
  if (GameStateManager::Instance().ShowNoAdTimeList().count(AdsPlayedToday()) != 0) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_RemoveAdsView);
  }
}
