/*
 * Fills the leaderboard window from the board that EventManager holds for the scene's rank type.
 * InitWindow runs the chain: InitData takes the board and rank, CheckEventState starts the
 * countdown or the closing, and RefreshRankItems builds the rows and the pinned own row. The
 * members leaderboardModel, rank and isLeaderBoardModelNull carry the result of InitData to the
 * other steps, so InitData has to come first. Later changes arrive through HandleNoti, where a new
 * board goes through RefreshLeaderboard and repeats the data and row steps but not the countdown.
 */
#include "social/RankView.h"

#include <algorithm>
#include <any>
#include <cstdio>
#include <cstdlib>

#include "board/GameStateManager.h"
#include "foundation/debug/DebugManager.h"
#include "engine/core/Runtime.h"
#include "engine/resource/Instantiate.h"
#include "engine/ui/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WrapList.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/EventLogger.h"
#include "online/FacebookManager.h"
#include "online/QoBehaviorEventHelper.h"
#include "quests/GuideManager_S.h"
#include "social/EventManager.h"
#include "social/RankItem.h"
#include "social/RankListRules.h"
#include "social/SocialUi.h"
#include "social/leadboarddata.h"
#include "store/PurchaseDataManager.h"
#include "ui/GameUIUtils.h"
#include "ui/LoadingModel.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"

namespace {

using engine::Color;
using engine::Vec2;
using Varkel::WindowID;

const Color kTabOn = Color::FromBytes(107, 17, 2, 255);
const Color kTabOff = Color::FromBytes(2, 103, 107, 255);

// The list's clip (centre, size) and the pinned row's place for 8 and 9
// rows. The clip's top is fixed; its height is a whole number of the board's
// rows (150 apart), so at rest no row peeks out above the own-rank strip.
struct RowsLayout {
  Vec2 clipCenter;
  Vec2 clipSize;
  Vec2 personalRank;
};
// Both clips end at the same top edge: -176 + 900 / 2 = 274 and -251 + 1050 / 2 = 274. The heights
// hold 900 / 150 = 6 and 1050 / 150 = 7 whole rows, so a change of height needs a matching change
// of the centre.
constexpr RowsLayout kEightRows{{0.0f, -176.0f}, {1080.0f, 900.0f}, {0.0f, -204.0f}};
constexpr RowsLayout kNineRows{{0.0f, -251.0f}, {1080.0f, 1050.0f}, {0.0f, -268.0f}};

// The step of the tutorial that waits for the board to open.
constexpr int kClickRankBtnGuide = 23;

// Passes a null object through as null, so a lookup by name can be handed straight in and the
// caller tests only once.
template <typename T>
T* PartOf(engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// The first matching scene wins, and a scene that is none of the three events gets the permanent
// name.
std::string SceneEventName() {
  const LevelManager& levels = LevelManager::Instance();
  if (levels.IsSpaceEvent()) return "enter_space_leaderboard";
  if (levels.IsWarEvent()) return "enter_war_leaderboard";
  if (levels.IsRevolutionEvent()) return "enter_revolution_leaderboard";
  return "enter_permanent_leaderboard";
}

}  // namespace

// Hours are not wrapped into days: 90061 seconds gives "25:01:01". A negative value is clamped
// first, so a deadline already past reads "00:00:00".
std::string RankView::FormatCountDown(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
  return text;
}

int RankView::VisibleRows() {
  const bool noPrompt =
      FacebookManager::Instance().IsFacebookLoggedIn() || GameStateManager::Instance().IsUseChineseLanguage();
  return noPrompt ? 9 : 8;
}

// The order matters here. CheckEventState may call StopAllRoutines, so it has to run before
// RefreshRankItems, whose InitItems starts a routine for the rows. The rank reported to
// OpenGlobalRank is the one InitData has just read.
void RankView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  const bool eventScene = LevelManager::Instance().IsEventScene();
  if (eventScene) {
    for (const char* name : {"_ParmentalHead", "_ParmentalRank"}) {
      if (engine::GameObject* object = GetObject(name)) object->transform().SetLocalPosition({0.0f, 0.0f});
    }
  }
  InitData();
  InitSpaceEvent();
  CheckEventState();
  RefreshRankItems();
  InitScrollMyRank();
  QoBehaviorEventHelper::OpenGlobalRank(static_cast<std::int32_t>(rank));
  InitPaging();
  // The tap handlers hold a Ref and test it on each call, so a tap that comes after the window is
  // gone does nothing.
  engine::Ref<RankView> self(this);
  SocialUi::OnTap(GetObject("_BackWards"), [self] {
    if (RankView* view = self.Get()) view->CloseWindow();
  });
  SocialUi::OnTap(GetObject("_FaceBookButton"), [self] {
    if (RankView* view = self.Get()) view->OnClickFaceBookLogin();
  });
  if (eventScene) SocialUi::SetActive(GetObject("_FinishSpr"), false);
  GuideManager_S::Instance().CheckGuideStepsEnd(kClickRankBtnGuide, false, false);
}

// Runs at opening and again on each refresh of the global board. A null board only sets the flag:
// leaderboardModel and rank keep their former values, so the model pointer is never null, being an
// empty model from the start.
void RankView::InitData() {
  std::shared_ptr<const LeaderboardOutputModel> board;
  if (DebugManager::Instance().IsOn(DebugName::isUseTestRankData_11)) {
    board = std::make_shared<LeaderboardOutputModel>(leadboarddata::Instance().model);
  } else {
    board = EventManager::Instance().GetLeaderboardModel(RankListRules::SceneRankType());
    // The flag outlives a refresh, so one window counts as one visit however many boards arrive
    // while it is open. The debug board is not logged at all.
    if (!hasLoggedEvent) {
      hasLoggedEvent = true;
      LogEvent();
    }
  }
  isLeaderBoardModelNull = board == nullptr;
  if (board) {
    leaderboardModel = board;
    rank = static_cast<std::int32_t>(board->UserRank);
  }
  SocialUi::SetEffectColor(GetObject("_GlobalBtnLabel"), kTabOn);
  SocialUi::SetEffectColor(GetObject("_FriendsBtnLabel"), kTabOff);
}

// Counts the visit in the native save, then reports it. The event entries follow only while an
// event is running, and the time left is sent only from event boards.
void RankView::LogEvent() {
  NativeDataManager& native = NativeDataManager::Instance();
  const int times = native.EnterLeaderBoardTimes();
  // Has to be tested before the new count is stored, as the stored 0 is what marks a first visit.
  if (times == 0) EventLogger::LogEventByScene("new_lose_funnel", "action", "first_enter_leaderboard");
  const int count = times + 1;
  native.SetEnterLeaderBoardTimes(count);
  EventLogger::LogEventByScene("enter_leaderboard_funnel", "value", std::to_string(count));

  const auto event = EventManager::Instance().GetCurrentEventModel(RankListRules::SceneRankType());
  const std::int64_t now = GameStateManager::Instance().CurrentUTCTimeSeconds();
  if (!event || event->DeadlineTimestamp <= now) return;
  EventLogger::LogEventTotal(SceneEventName(), "action", std::to_string(count));
  if (LevelManager::Instance().IsMainScene()) return;
  // Whole hours left, rounded down: 7199 seconds before the deadline is sent as 1.
  EventLogger::LogEventByScene("endtime_leaderboard", "value", std::to_string((event->DeadlineTimestamp - now) / 3600));
}

void RankView::InitSpaceEvent() {
  ResourcePool& pool = ResourcePool::Instance();
  SocialUi::ShowPopUpBackground(GetObject(MASK));
  for (const char* name : {"_CardBg", "_TimeBg", "_GoldSprite", "_FinishSpr", "_PersonalRankBg"}) {
    if (auto* sprite = PartOf<engine::Sprite>(GetObject(name))) pool.SetAtlas(*sprite);
  }
  // The own row's coin keeps its place beside the score in every scene: this
  // layout has no other place for it, and the row's middle is the score's.
}

// The main scene has no deadline, so its time display is hidden. On an event board a finished
// event closes the window and a running one starts the countdown; without an event, or in another
// status, nothing is changed.
void RankView::CheckEventState() {
  if (LevelManager::Instance().IsMainScene()) {
    SocialUi::SetActive(GetObject("_TimeBg"), false);
    return;
  }
  const auto event = EventManager::Instance().GetCurrentEventModel(RankType::Timed);
  if (!event) return;
  switch (event->CurrentStatus()) {
    case EventStatus::Finished:
      // The closing is handed to a routine because this runs inside InitWindow, which still goes
      // on with its remaining steps.
      StartRoutine(SocialUi::CloseAtNextFrame(WindowID::WindowID_RankView));
      break;
    case EventStatus::OnGoing:
      SocialUi::SetActive(GetObject("_TimeBg"), true);
      // Ends a countdown that may still run, so that two of them never write to the same label.
      StopAllRoutines();
      StartRoutine(CountDown(event->DeadlineTimestamp - GameStateManager::Instance().CurrentUTCTimeSeconds()));
      break;
    default:
      break;
  }
}

// Takes one second off before the text is written, so a start of 2 shows "00:00:01", then
// "00:00:00", each for a second, and then the finished text as the window closes. The time is
// counted by the waits and not read again from the clock.
engine::Routine RankView::CountDown(std::int64_t seconds) {
  while (true) {
    if (seconds > 0) {
      --seconds;
      SocialUi::SetText(GetObject("_CountLabel"), FormatCountDown(seconds));
      co_await engine::WaitForSeconds{1.0f};
    } else {
      SocialUi::SetText(GetObject("_CountLabel"), EVENT_FINISHED);
      GameUIUtils::OnCloseWindow(WindowID::WindowID_RankView);
      co_return;
    }
  }
}

// Searches below the global view first, and takes the window-wide lookup only when the view or the
// part is not found there. Parts whose names occur in both views should be fetched through this.
engine::GameObject* RankView::GlobalPart(const char* name) const {
  // The friends' view has objects of the same names.
  engine::GameObject* global = GetObject("_GlobalView");
  engine::GameObject* found = global != nullptr ? SocialUi::FindObject(global->transform(), name) : nullptr;
  return found != nullptr ? found : GetObject(name);
}

void RankView::ShowEmptyView(bool empty) {
  SocialUi::SetActive(GlobalPart("_EmptyView"), empty);
  SocialUi::SetActive(GetObject("_ContentView"), !empty);
}

// Without a board only the empty view is shown and neither the rows nor the own row are touched.
// With one, the pending flag is cleared, as the global board is now up to date.
void RankView::RefreshRankItems() {
  if (isLeaderBoardModelNull) {
    ShowEmptyView(true);
    return;
  }
  ShowEmptyView(false);
  InitItems();
  UpdateMyRankItem();
  toShowGlobalRank = false;
}

// Lays out the clip and the pinned row for the current row count, then rebuilds the list. The
// count depends on login and language, so it is read afresh on each call, and the clip and pinned
// place are taken from the same value to stay in step.
void RankView::InitItems() {
  const int rows = VisibleRows();
  const RowsLayout& layout = rows == 9 ? kNineRows : kEightRows;
  engine::GameObject* scrollObject = GetObject("_ItemScrollView");
  if (auto* panel = PartOf<engine::Panel>(scrollObject)) panel->SetClip(layout.clipCenter, layout.clipSize);
  if (engine::GameObject* pinned = GlobalPart("_PersonalRank")) pinned->transform().SetLocalPosition(layout.personalRank);

  // Rows are filled from this copy of the top list, so it has to be replaced before Build, whose
  // callback reads it by index. The old row references are dropped at the same point.
  topList = leaderboardModel->TopList;
  itemDic.clear();
  rows_.Bind(scrollObject, GetObject("_RankTable"), GlobalPart("_PersonalRank"));
  rows_.SetScrollItemsCount(rows);
  engine::Ref<RankView> self(this);
  rows_.Build(RankListRules::PlanRows(static_cast<int>(topList.size()), rows, rank),
              [self](engine::GameObject& row, int index) {
                if (RankView* view = self.Get()) view->UpdateRankItem(row, index);
              });
  StartRoutine(rows_.AfterFirstFrame());
}

// Called by the row list for each index it wants filled. With 100 entries, indices 0 to 99 are
// players, 100 is the spacer, and a higher index leaves the row untouched.
void RankView::UpdateRankItem(engine::GameObject& row, int index) {
  const int length = static_cast<int>(topList.size());
  if (index < length) {
    // Row objects are recycled, so one that served as the transparent spacer has to be made
    // visible again.
    RankListRules::SetRowAlpha(row, 1.0f);
    if (auto* item = row.GetComponent<RankItem>()) item->UpdateRankItem(topList[static_cast<std::size_t>(index)], false);
    row.SetName(std::to_string(index));
    // Keys are decimal text, so walking the map meets "10" before "2".
    itemDic[std::to_string(index)] = engine::Ref<engine::GameObject>(&row);
  } else if (index == length) {
    // The spacer after the last row, so the pinned row never hides it.
    RankListRules::SetRowAlpha(row, 0.0f);
  }
}

// InitItems is skipped when there is no board, so binding here gives the row list its objects in
// that case too, before the geometry is taken.
void RankView::InitScrollMyRank() {
  rows_.Bind(GetObject("_ItemScrollView"), GetObject("_RankTable"), GlobalPart("_PersonalRank"));
  rows_.TakeGeometry();
}

// Fills the pinned row from rank and leaderboardModel, and sets the login prompt to match the
// login state. Callers run it only when a board is present.
void RankView::UpdateMyRankItem() {
  // A rank of 0 or less is no rank: the answer gives an unranked player 0.
  const bool ranked = !isLeaderBoardModelNull && rank > 0;
  BigNumber score;
  // The own score is looked up in the nearby rows by rank; when none matches, the text is that of
  // a default BigNumber.
  for (const auto& row : leaderboardModel->NearbyList) {
    if (row.Rank == rank) {
      score = RankListRules::Score(row.ScoreNumber, row.ScoreUnit);
      break;
    }
  }
  SocialUi::SetText(GetObject("_MyStarLabel"), score.ToString());
  const bool loggedIn = FacebookManager::Instance().IsFacebookLoggedIn();
  SocialUi::SetActive(GetObject("_FaceBookBottom"), !loggedIn && !GameStateManager::Instance().IsUseChineseLanguage());
  SocialUi::SetActive(GetObject("_VipSprite"), PurchaseDataManager::Instance().IsVip());

  // Medal and number exclude each other: ranks 1 to UNIQUE_RANK_RANGE show the sprite, others the
  // label. An unranked player gets the label too.
  const bool medal = ranked && rank <= RankListRules::UNIQUE_RANK_RANGE;
  SocialUi::SetActive(GetObject("_MyRankPosLabel"), !medal);
  SocialUi::SetActive(GetObject("_MyRankPosSprite"), medal);
  if (medal) SocialUi::SetSprite(GetObject("_MyRankPosSprite"), RankListRules::MedalSprite(rank));
  SocialUi::SetSprite(GetObject("_DiamondPic"), RankListRules::DiamondSprite(ranked ? rank : 0));

  // The picture may not be there yet; ShowOwnPicture then leaves the icon alone, and
  // CMD_FACEBOOK_HEAD_SHOW brings it later.
  ShowOwnPicture(FacebookHeadManager::Instance().GetFBHead(CommonDataManager::Instance().UserID()));
  UpdateMyReward();
  UpdateRankPos();
}

void RankView::ShowOwnPicture(const FacebookHeadManager::Picture& picture) {
  if (picture == nullptr) return;
  engine::GameObject* icon = GetObject("_FBHeadIcon");
  if (auto* texture = PartOf<engine::TextureWidget>(icon)) {
    texture->SetTexture(picture);
    icon->SetActive(true);
  }
}

void RankView::UpdateMyReward() {
  const auto event = EventManager::Instance().GetCurrentEventModel(RankListRules::SceneRankType());
  // An unranked player gets no lookup, and ends in the same branch as a rank without rewards: the
  // reward part is hidden.
  const auto* rewards = event && rank > 0 ? event->RewardsOfRank(static_cast<std::int32_t>(rank)) : nullptr;
  if (rewards == nullptr || rewards->empty()) {
    SocialUi::SetActive(GetObject("_Reward"), false);
    return;
  }
  SocialUi::SetActive(GetObject("_Reward"), true);
  if (rewards->front().RewardType == "diamond") SocialUi::SetText(GetObject("_DiamondReward"), rewards->front().RewardDetail);
}

void RankView::UpdateRankPos() {
  // Both the starting value -1 and the unranked 0 give NONE_RANK.
  const std::string text = rank > 0 ? std::to_string(rank) : std::string(NONE_RANK);
  SocialUi::SetText(GetObject("_CurrentRank"), text);
  SocialUi::SetText(GetObject("_MyRankPosLabel"), text);
}

void RankView::WindowUpdate() {
  // Rank 0 is no rank: the pinned row stays as it is.
  if (isLeaderBoardModelNull || rank <= 0) return;
  rows_.UpdatePinned(rank);
}

// Leaves the tab bar hidden and takes the taps off both tab buttons, so they do not lead to the
// click methods below.
void RankView::InitPaging() {
  SocialUi::SetActive(GetObject("_PagingView"), false);
  SocialUi::SetActive(GetObject("_CompeteInfo"), true);
  if (engine::GameObject* card = GetObject("_CardBg")) card->transform().SetLocalPosition({0.0f, 530.0f});
  SocialUi::ClearTap(GetObject("_GlobalBtn"));
  SocialUi::ClearTap(GetObject("_FriendsBtn"));
}

// Each name added here has its case in HandleNoti; a new one needs both places.
std::vector<std::uint32_t>& RankView::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_FACEBOOK_HEAD_SHOW);
  notifyList.push_back(NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS);
  notifyList.push_back(NotifyConst::CMD_LEADERBOARD_UPDATE);
  return notifyList;
}

void RankView::HandleNoti(const Varkel::Notification& notification) {
  switch (notification.name) {
    case NotifyConst::CMD_LEADERBOARD_UPDATE: {
      // The loading window may already be up from the request that led here, so it is opened only
      // when absent. RefreshLeaderboard closes it.
      if (!GameUIUtils::IsShowWindow(WindowID::WindowID_LoadingView)) {
        GameUIUtils::OnShowWindow(WindowID::WindowID_LoadingView,
                                  std::make_shared<LoadingModel>(LoadingType::CommonNetworkRequest));
      }
      toShowGlobalRank = true;
      engine::GameObject* global = GetObject("_GlobalView");
      StartRoutine(RefreshLeaderboard(global != nullptr && global->ActiveSelf()));
      break;
    }
    case NotifyConst::CMD_FACEBOOK_HEAD_SHOW: {
      if (notification.param.size() < 2) break;
      // The pointer form of any_cast yields null for a parameter of another type instead of
      // throwing, so such a message is ignored, as is a picture of another player.
      const auto* id = std::any_cast<std::string>(&notification.param[0]);
      const auto* picture = std::any_cast<FacebookHeadManager::Picture>(&notification.param[1]);
      if (id != nullptr && picture != nullptr && *id == CommonDataManager::Instance().UserID()) ShowOwnPicture(*picture);
      break;
    }
    case NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS:
      if (isLeaderBoardModelNull) {
        ShowEmptyView(true);
      } else {
        ShowEmptyView(false);
        UpdateMyRankItem();
      }
      break;
    default:
      break;
  }
}

// Rebuilds the global board only when asked to, but ends by closing the loading window in either
// case, after about 1.1 or 1 second. When the rebuild is skipped, toShowGlobalRank stays set and
// OnClickGlobalBtn can make up for it.
engine::Routine RankView::RefreshLeaderboard(bool global) {
  if (global) {
    co_await engine::WaitForSeconds{0.1f};
    InitData();
    ShowEmptyView(isLeaderBoardModelNull);
    if (!isLeaderBoardModelNull) {
      InitItems();
      UpdateMyRankItem();
    }
    toShowGlobalRank = false;
  }
  co_await engine::WaitForSeconds{1.0f};
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_LoadingView)) GameUIUtils::OnCloseWindow(WindowID::WindowID_LoadingView);
}

void RankView::SetTabLook(bool global) {
  SocialUi::SetActive(GetObject("_GlobalView"), global);
  SocialUi::SetActive(GetObject("_FriendsView"), !global);
  SocialUi::SetSprite(GetObject("_GlobalBtn"), global ? BTN_ON_NAME : BTN_OFF_NAME);
  SocialUi::SetSprite(GetObject("_FriendsBtn"), global ? BTN_OFF_NAME : BTN_ON_NAME);
  SocialUi::SetEffectColor(GetObject("_GlobalBtnLabel"), global ? kTabOn : kTabOff);
  SocialUi::SetEffectColor(GetObject("_FriendsBtnLabel"), global ? kTabOff : kTabOn);
}

void RankView::OnClickGlobalBtn() {
  engine::GameObject* global = GetObject("_GlobalView");
  // Whether the view was hidden has to be read before SetTabLook shows it. The rebuild happens
  // only if a board arrived while the view was hidden.
  StartRoutine(RefreshLeaderboard(toShowGlobalRank && (global == nullptr || !global->ActiveSelf())));
  SetTabLook(true);
}

void RankView::OnClickFriendsBtn() { SetTabLook(false); }

// Plays the back sound as well, which the closing at the end of the countdown does not.
void RankView::CloseWindow() {
  SoundManager::Instance().PlayBackClip();
  GameUIUtils::OnCloseWindow(WindowID::WindowID_RankView);
}

void RankView::OnClickFaceBookLogin() { FacebookManager::Instance().Login(LoginFrom::Leaderboard); }
