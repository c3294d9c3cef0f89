/*
 * Runs the reward box window as a chain of routines: the box clip, the first card, a further card
 * per background tap, the lay-out of all rewards and the delayed close. The number of cards left
 * and two flags decide what a tap does. Dealing a card only shows it and notes it in rewardInfo;
 * the lay-out is what grants. Each grant is followed by the removal of its entry from the pending
 * record, and destroying the window early pays the rest.
 */
#include "rewards/OpenBoxView.h"

#include <string>

#include "board/CalculateMoneyUtil.h"
#include "board/CurrencyManager.h"
#include "board/GameStateManager.h"
#include "board/MoneyManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "engine/resource/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/SaveFlushHold.h"
#include "foundation/scene/InstanceManager.h"
#include "online/QoBehaviorEventHelper.h"
#include "progression/CardAnimCtr.h"
#include "progression/EntranceHelper.h"
#include "progression/PropManager.h"
#include "quests/GuideID.h"
#include "quests/GuideManager_S.h"
#include "rewards/OpenBoxBottomCard.h"
#include "rewards/OpenBoxCardFolder.h"
#include "rewards/PendingRewardLedger.h"
#include "rewards/RewardGrant.h"
#include "rewards/RewardWindowParts.h"
#include "ui/GameUIUtils.h"
#include "ui/UILocalize.h"

namespace {

using Varkel::WindowID;

constexpr const char* kOpenBoxAtlas = "OpenBoxViewAtlas";
constexpr const char* kOpenBoxDiffAtlas = "OpenBoxDiffAtlas";
constexpr const char* kDefaultDiamondTrack = "airdrop_reward";

using reward_window::ShowObject;
using reward_window::WidgetOf;

// Gives the ending that SetDescription puts after REWARD_DISCRIP_KEY. ShowCardInfo returns on
// kinds other than 1 to 3 before it asks.
const char* PropName(int cardType) {
  switch (cardType) {
    case 1:
      return "TrackProfitUp";
    case 2:
      return "PlaneDiscount";
    case 3:
      return "OfflineTimeUp";
    default:
      return "";
  }
}

// The analytics tag of a box's diamonds: the task kind that gave the box,
// once (the tag then goes back to unknown), else "airdrop_reward".
std::string DiamondTrack() {
  // A reference, so the assignment below changes the shared entrance. With two diamond rewards in
  // a task's box, the first is tagged with the task's name and the second with "airdrop_reward".
  OpenAirdropEntrance& entrance = EntranceHelper::OpenAirdropEntrance;
  if (entrance == OpenAirdropEntrance::complete_achievement || entrance == OpenAirdropEntrance::complete_dailyquests) {
    std::string name = EntranceHelper::NameOf(entrance);
    entrance = OpenAirdropEntrance::unknown;
    return name;
  }
  return kDefaultDiamondTrack;
}

}  // namespace

void OpenBoxView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  // Null or data of another type gives null here and takes the same closing path as an empty box.
  openBoxModels = std::dynamic_pointer_cast<OpenBoxModels>(contextData);
  if (openBoxModels && openBoxModels->Models().empty()) {
    engine::Log::Error("The reward box " + std::to_string(GameStateManager::Instance().CurrentOpenAirdropID) +
                       " was opened without rewards; it closes");
    // With the pointer null, OnDestroyWindow returns at once and leaves the ledger alone.
    openBoxModels = nullptr;
  }
  if (!openBoxModels) {
    (void)StartRoutine(DelayClose());
    return;
  }
  BindWidgets();
  // This starts the box routine before InitView has set curRewardCardNum. That works because the
  // routine reads the count only in PlayCardAnim, after waiting BOX_SECONDS. The widgets must
  // already be bound, as the box clip is played before that wait.
  InitData();
  InitView();
}

void OpenBoxView::InitData() {
  rewardInfo = AirdropRewardInfo{};
  (void)StartRoutine(PlayBoxAnim());
}

void OpenBoxView::BindWidgets() {
  _BoxAnima = WidgetOf<engine::Animation>(GetObject("BoxAnima"));
  _CardAnima = GetObject("CardAnima");
  _CardShowRoom = GetObject("CardShowRoom");
  _CardSprite = WidgetOf<engine::Sprite>(GetObject("_CardForward"));
  _BoxSprite = WidgetOf<engine::Sprite>(GetObject("BoxSprite"));
  _BgTexture = WidgetOf<engine::TextureWidget>(GetObject("BgTexture"));
  if (engine::GameObject* left = GetObject("LeftCardNumLabel")) {
    if (engine::Transform* label = left->transform().Find("Label")) _CardNumLabel = label->gameObject().GetComponent<engine::Label>();
  }
  _CloseBtn = GetObject("CloseBtn");
  _InfoAnima = WidgetOf<InfoAnimCtr>(GetObject("InfoAnima"));
  _CurrencySpr = WidgetOf<engine::Sprite>(GetObject("CurrencySpr"));
  _RewardNumLabel = WidgetOf<engine::Label>(GetObject("RewardNumLabel"));
  _RewardDisLabel = WidgetOf<engine::Label>(GetObject("RewardDisLabel"));
  _ArrowObj = GetObject("ArrowObj");
  _LevelObj = GetObject("LevelObj");
  _FullObj = GetObject("FullObj");
  _UnFullObj = GetObject("UnFullObj");
  _LevelLabel = WidgetOf<engine::Label>(GetObject("LevelLabel"));
  _CurrencyInfoObj = GetObject("CurrencyInfoObj");
  _CardInfoObj = GetObject("CardInfoObj");
}

void OpenBoxView::InitView() {
  curRewardCardNum = static_cast<int>(openBoxModels->Models().size());
  // Null when no layout exists for this count; LayOut then leaves the cards where the prefab puts
  // them.
  openBoxCardPosList = OpenBoxCardPosListModel::Load(curRewardCardNum);
  _CardPosobj = ResourcePool::Instance().LoadPrefab(CARD_TEMPLATE);

  // The click handlers reach the window through this Ref and test it on every click, so they do
  // nothing once it no longer resolves.
  engine::Ref<OpenBoxView> self(this);
  if (engine::GameObject* background = GetObject("BgTexture")) {
    if (auto* listener = background->GetComponent<engine::EventListener>()) {
      (void)listener->onClick.Add([self](engine::GameObject&) {
        if (OpenBoxView* view = self.Get()) view->ClickBg();
      });
    }
  }
  if (engine::GameObject* close = _CloseBtn.Get()) {
    if (auto* button = close->GetComponent<engine::Button>()) {
      (void)button->OnClicked().Add([self](engine::GameObject&) {
        if (OpenBoxView* view = self.Get()) view->CloseView();
      });
    }
  }
  ResourcePool& pool = ResourcePool::Instance();
  if (engine::TextureWidget* background = _BgTexture.Get()) pool.SetBgTexture(*background);
  if (engine::Sprite* currency = _CurrencySpr.Get()) pool.SetAtlas(*currency);
  const std::string boxId = std::to_string(GameStateManager::Instance().CurrentOpenAirdropID);
  if (engine::Sprite* box = _BoxSprite.Get()) box->SetSpriteName(std::string("Box_Close_") + boxId);
  if (engine::Label* left = _CardNumLabel.Get()) left->SetText(std::to_string(curRewardCardNum));
}

engine::Routine OpenBoxView::PlayBoxAnim() {
  // Blocks taps from dealing a card while the box clip plays; PlayCardAnim lowers it at its end.
  isShowCardAnim = true;
  if (engine::Animation* box = _BoxAnima.Get()) box->Play(BOX_CLIP);
  co_await engine::WaitForSeconds{BOX_SECONDS};
  // Awaited here, so the first card is dealt without a tap.
  co_await PlayCardAnim();
}

void OpenBoxView::ShowInfo(bool shown) { ShowObject(_InfoAnima.Get() ? &_InfoAnima.Get()->gameObject() : nullptr, shown); }

engine::Routine OpenBoxView::PlayCardAnim() {
  // The position follows from the cards left: of 3 rewards, 3 left gives index 0 and 1 left gives
  // index 2. It must be taken before the count is lowered below, and at least one card must be
  // left, which InitWindow and ClickBg see to.
  const std::size_t index = openBoxModels->Models().size() - static_cast<std::size_t>(curRewardCardNum);
  ShowInfo(false);
  engine::GameObject* card = _CardAnima.Get();
  ShowObject(card, false);
  if (card != nullptr) {
    // The front is drawn above the back for every card dealt.
    auto* front = _CardSprite.Get();
    auto* back = WidgetOf<engine::Sprite>(GetObject("_CardBack")).Get();
    auto* flip = card->GetComponent<CardAnimCtr>();
    if (front != nullptr && back != nullptr && flip != nullptr && front->Depth() < back->Depth()) flip->SetCardDepth();
  }
  if (engine::Animation* box = _BoxAnima.Get()) box->Play(CARD_CLIP);
  // Lowered before the card appears, so the label shows the cards still to come: 2 while the first
  // of 3 is up.
  --curRewardCardNum;
  if (engine::Label* left = _CardNumLabel.Get()) left->SetText(std::to_string(curRewardCardNum));
  ShowObject(_CardAnima.Get(), true);
  co_await engine::WaitForSeconds{waitForSeconds};

  // The reward's picture and texts are filled in only now, one wait after the card became visible.
  ShowInfo(true);
  const MSRewardInfoModel& reward = openBoxModels->Models()[index];
  if (reward.rewardType == MSRewardInfoModel::TYPE_CARD) {
    ShowCardInfo(reward);
  } else {
    ShowCurrencyInfo(reward);
  }
  // Taps stay blocked for this second wait too, so the next card can be dealt no sooner than twice
  // waitForSeconds after this one appeared.
  co_await engine::WaitForSeconds{waitForSeconds};
  isShowCardAnim = false;
}

void OpenBoxView::SetDescription(const std::string& name) {
  engine::Label* label = _RewardDisLabel.Get();
  if (label == nullptr) return;
  if (auto* localize = label->gameObject().GetComponent<UILocalize>()) {
    // The text is set through its key, and OnLocalize is called by hand to apply the new key now.
    localize->key = REWARD_DISCRIP_KEY + name;
    localize->OnLocalize();
  }
}

void OpenBoxView::ShowCardInfo(const MSRewardInfoModel& reward) {
  ShowObject(_CardInfoObj.Get(), true);
  ShowObject(_CurrencyInfoObj.Get(), false);
  PropManager* props = InstanceManager::Instance().PropManager();
  const std::string folder = OpenBoxCardFolder(reward.rewardChildType);
  // Returning here leaves the panel's earlier contents and adds nothing to rewardInfo. LayOut
  // still grants the reward.
  if (props == nullptr || folder.empty()) return;
  const auto type = static_cast<PropType>(reward.rewardChildType);
  const int level = props->GetCurrentMaxCardLevel(type);
  if (engine::Sprite* picture = _CardSprite.Get()) {
    if (auto atlas = ResourcePool::Instance().LoadAtlas(kOpenBoxAtlas)) picture->SetAtlas(atlas);
    picture->SetSpriteName(folder + std::to_string(level));
  }
  if (engine::Label* amount = _RewardNumLabel.Get()) amount->SetText("x" + std::to_string(reward.rewardNum));
  SetDescription(PropName(reward.rewardChildType));
  if (engine::Label* label = _LevelLabel.Get()) label->SetText(std::to_string(level));
  switch (type) {
    case PropType::TrackProfitUp:
      rewardInfo.plane_earnings = reward.rewardNum;
      break;
    case PropType::PlaneDiscount:
      rewardInfo.plane_discount = reward.rewardNum;
      break;
    case PropType::OfflineTimeUp:
      rewardInfo.offline_earnings = reward.rewardNum;
      break;
  }
  // This reward is not granted until the lay-out, so the counter starts at the count before it: 4
  // owned and 3 won runs from 4 to 7.
  const int owned = props->GetCardNum(type);
  if (InfoAnimCtr* counter = _InfoAnima.Get()) counter->ResetAnim(owned, owned + reward.rewardNum);
  // Also asked before the grant. The arrow and the full marker appear together, and the unfilled
  // marker is their opposite.
  const bool canLevelUp = props->IsCanLevelUpPropCard(type);
  ShowObject(_ArrowObj.Get(), canLevelUp);
  ShowObject(_FullObj.Get(), canLevelUp);
  ShowObject(_UnFullObj.Get(), !canLevelUp);
}

void OpenBoxView::ShowCurrencyInfo(const MSRewardInfoModel& reward) {
  ShowObject(_CardInfoObj.Get(), false);
  ShowObject(_CurrencyInfoObj.Get(), true);
  ResourcePool& pool = ResourcePool::Instance();
  const bool diamonds = reward.rewardChildType == MSRewardInfoModel::CURRENCY_DIAMONDS;
  engine::Sprite* picture = _CardSprite.Get();
  if (picture != nullptr) {
    // Diamonds share the atlas of the prop cards, while the other currencies use the second one.
    // The sprite name follows in the switch.
    if (auto atlas = pool.LoadAtlas(diamonds ? kOpenBoxAtlas : kOpenBoxDiffAtlas)) picture->SetAtlas(atlas);
  }
  // The icons differ in size, so name and size are set together.
  auto icon = [this](const char* sprite, float width, float height) {
    if (engine::Sprite* currency = _CurrencySpr.Get()) {
      currency->SetSpriteName(sprite);
      currency->SetSize({width, height});
    }
  };
  engine::Label* amount = _RewardNumLabel.Get();
  InfoAnimCtr* counter = _InfoAnima.Get();
  switch (reward.rewardChildType) {
    case MSRewardInfoModel::CURRENCY_MEDALS: {
      if (amount != nullptr) amount->SetText("+" + std::to_string(reward.rewardNum));
      if (picture != nullptr) picture->SetSpriteName("medal");
      icon("Medal_Icon", 72, 78);
      SetDescription("medals");
      rewardInfo.material = reward.rewardNum;
      PropManager* props = InstanceManager::Instance().PropManager();
      // Without a PropManager the counter starts from 0, and the medals are shown all the same.
      const int owned = props != nullptr ? props->GetCurrentMedalCount() : 0;
      if (counter != nullptr) counter->ResetAnim(owned, owned + reward.rewardNum);
      break;
    }
    case MSRewardInfoModel::CURRENCY_DIAMONDS: {
      if (amount != nullptr) amount->SetText("+" + std::to_string(reward.rewardNum));
      if (picture != nullptr) picture->SetSpriteName("diamond");
      icon("diamond_icon", 90, 88);
      SetDescription("diamonds");
      rewardInfo.diamonds = reward.rewardNum;
      const int owned = CurrencyManager::Instance().DiamondCount();
      if (counter != nullptr) counter->ResetAnim(owned, owned + reward.rewardNum);
      break;
    }
    case MSRewardInfoModel::CURRENCY_COINS: {
      // Converts rewardNum to coins once; the label, the counter and the tracked info all use this
      // result.
      BigNumber coins = CalculateMoneyUtil::GetSecondsBoostMoney(reward.rewardNum);
      BigNumber shown = coins;
      if (amount != nullptr) amount->SetText("+" + shown.ToString());
      if (picture != nullptr) picture->SetSpriteName("Coins");
      icon("coins_icon", 86, 82);
      SetDescription("coins");
      rewardInfo.coins = coins;
      MoneyManager* money = InstanceManager::Instance().MoneyDataManager();
      if (money != nullptr && counter != nullptr) {
        // The sum is made in a separate number, so this preview leaves the player's balance as it
        // is.
        BigNumber after = money->CurrentUserMoney();
        after.Add(coins);
        counter->ResetAnim(money->CurrentUserMoney(), after);
      }
      break;
    }
    default:
      break;
  }
}

// Moves the window on by one step: deal the next card, then start the lay-out, then close. As the
// first card comes by itself, a box of 3 takes two taps for the other cards, a third to lay them
// out and a fourth to close. Taps that fit no state are dropped.
void OpenBoxView::ClickBg() {
  if (curRewardCardNum >= 1 && !isShowCardAnim) {
    // Raised before the routine starts, so a quick second tap cannot deal another card over this
    // one.
    isShowCardAnim = true;
    (void)StartRoutine(PlayCardAnim());
  } else if (curRewardCardNum == 0 && !isShowCardAnim && !isShowdCardDisplayAnim) {
    // Nothing lowers this flag again once the lay-out starts, which shuts both branches above for
    // good and leaves only the closing one.
    isShowCardAnim = true;
    (void)StartRoutine(PlayCardDiaplayAnim());
  } else if (isShowdCardDisplayAnim) {
    // Lowered so that further taps do not start a second close.
    isShowdCardDisplayAnim = false;
    (void)StartRoutine(DelayClose());
  }
}

void OpenBoxView::CloseView() {
  // DelayClose raises this flag, so presses during the closing delay start nothing. Below,
  // lowering the display flag shuts the tap route to closing as well.
  if (closing) return;
  isShowdCardDisplayAnim = false;
  (void)StartRoutine(DelayClose());
}

engine::Routine OpenBoxView::PlayCardDiaplayAnim() {
  ShowInfo(false);
  ShowObject(_CardAnima.Get(), false);
  if (engine::Animation* box = _BoxAnima.Get()) box->Play(MOVE_CLIP);
  co_await engine::WaitForSeconds{waitForSeconds};
  // Must come before the entrance is set to unknown below, since the entrance picks the event. All
  // cards have been dealt by now, so rewardInfo has been filled.
  TrackEvent();
  // Rewards are granted one by one, LAY_OUT_STEP apart, so the window can be destroyed between two
  // grants; `granted` tells OnDestroyWindow how far this got.
  for (std::size_t index = 0; index < openBoxModels->Models().size(); ++index) {
    co_await engine::WaitForSeconds{LAY_OUT_STEP};
    LayOut(index);
  }
  // Reset after the loop, because DiamondTrack reads the entrance for the diamond rewards laid out
  // in it.
  EntranceHelper::OpenAirdropEntrance = OpenAirdropEntrance::unknown;
  ShowObject(_CloseBtn.Get(), true);
  // Raised after the last grant, so a close by tap leaves nothing for OnDestroyWindow to pay.
  isShowdCardDisplayAnim = true;
}

void OpenBoxView::TrackEvent() {
  const std::string info = engine::JsonText::Write(rewardInfo.ToJson());
  // Bought boxes and free or video boxes are reported as different events; a box from another
  // entrance, such as a completed task, sends neither.
  switch (EntranceHelper::OpenAirdropEntrance) {
    case OpenAirdropEntrance::buy_rare_airdrop:
    case OpenAirdropEntrance::buy_epic_airdrop:
      QoBehaviorEventHelper::TrackBuyAirdrop(info);
      break;
    case OpenAirdropEntrance::ad:
    case OpenAirdropEntrance::free_per_12h:
      QoBehaviorEventHelper::TrackGetRewardFreeAirdrop(info);
      break;
    default:
      break;
  }
}

void OpenBoxView::LayOut(std::size_t index) {
  const MSRewardInfoModel& reward = openBoxModels->Models()[index];
  engine::GameObject* card = nullptr;
  if (_CardPosobj != nullptr && _CardShowRoom.Get() != nullptr) card = engine::Instantiate(_CardPosobj, _CardShowRoom.Get());
  // A missing layout, or one with fewer positions than rewards, only leaves the card unplaced. The
  // grant below does not depend on it.
  if (card != nullptr && openBoxCardPosList != nullptr && index < openBoxCardPosList->OpenBoxCardPosInfoList.size()) {
    const OpenBoxCardPosInfoModel& at = openBoxCardPosList->OpenBoxCardPosInfoList[index];
    card->transform().SetLocalPosition({static_cast<float>(at.PositonX), static_cast<float>(at.PositonY)});
  }
  // Lives until the method returns and so spans both the grant and the removal from the ledger. If
  // the grant were saved without the removal, the record would pay the same reward again.
  SaveFlushHold hold;
  // DiamondTrack is called for diamonds alone because the call uses up the task's tag. Medals laid
  // out first thus leave the tag for the diamonds after them.
  const std::string track = reward.IsDiamonds() ? DiamondTrack() : kDefaultDiamondTrack;
  // One of the two branches grants, never both: InitData grants as it draws, and the direct call
  // serves when there is no card to draw on.
  if (auto* small = card != nullptr ? card->GetComponent<OpenBoxBottomCard>() : nullptr) {
    small->InitData(reward, track);
  } else {
    RewardGrant::BoxReward(reward, track);
  }
  granted = index + 1;
  // Takes the record's id but no index, so it relies on the rewards being laid out from the front
  // of the list.
  PendingRewardLedger::Instance().RemoveFirstBoxReward(openBoxModels->pendingRewardId);
}

engine::Routine OpenBoxView::DelayClose() {
  // Raised before the wait, so that CloseView is refused for the whole of closeTime.
  closing = true;
  co_await engine::WaitForSeconds{closeTime};
  // Both guide steps are signalled at every close by this routine, that of an empty box included,
  // and before the window is told to close.
  GuideManager_S& guide = GuideManager_S::Instance();
  guide.GuideNext(static_cast<int>(_GuideID::ClickDialyAirdropBoxBtn_1));
  guide.GuideNext(static_cast<int>(_GuideID::ClickMedalHighBox_1));
  GameUIUtils::OnCloseWindow(WindowID::WindowID_OpenBoxView);
}

void OpenBoxView::OnDestroyWindow() {
  if (!openBoxModels || openBoxModels->pendingRewardId == 0) return;
  // Fewer grants than rewards means the window went away early. With 2 of 5 laid out, their
  // entries are already off the record, so this pays the other three; after a full lay-out it is
  // skipped.
  if (granted < openBoxModels->Models().size()) PendingRewardLedger::Instance().PayNow(openBoxModels->pendingRewardId);
}
