/*
 * Drives the timed and the permanent leaderboard from the event query to the reward. The answers
 * set the held event models; a running event then gets its score posted and its board fetched, and
 * Update repeats that on a countdown while the matching scene shows. A running timed event is also
 * stored as text, so its reward can be claimed after a restart. A claim starts from the feed or
 * from CheckLastEventReward, and the settled list keeps the two from paying the same event twice.
 */
#include "social/EventManager.h"

#include <any>
#include <exception>
#include <utility>
#include <vector>

#include "board/CurrencyManager.h"
#include "board/GameStateManager.h"
#include "board/MoneyManager.h"
#include "board/SceneSwitch.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonText.h"
#include "engine/time/Time.h"
#include "foundation/ConvertUtil.h"
#include "foundation/RewardAmount.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/Client.h"
#include "online/EventLogger.h"
#include "online/FacebookManager.h"
#include "progression/UnlockedTipContentData.h"
#include "progression/UnlockedTipView.h"
#include "quests/MSTaskManager.h"
#include "social/ClaimModel.h"
#include "social/GameEventHelper.h"
#include "social/SettledEventRewards.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using OrvoNetwork::Client;
using OrvoNetwork::ErrorState;
using Varkel::WindowID;

constexpr const char* DIAMOND_REWARD = "diamond";
// The rank is appended to this text: rank 3 is booked as "Leaderboard rank#3".
constexpr const char* EVENT_REWARD_REASON = "Leaderboard rank#";
constexpr const char* EVENT_REWARD_TRACK = "get_reward_event";

void Send(std::uint32_t id, std::vector<std::any> parameters = {}) {
  Varkel::NotificationController::Instance().SendNotification(id, std::move(parameters));
}

// The stored joined event; none when nothing is stored or the text does not
// read (logged: the save was damaged, and the text is left as it is).
std::optional<EventOutputModel> StoredEvent() {
  const std::string text = CommonDataManager::Instance().UnclaimedEventReward();
  if (text.empty()) return std::nullopt;
  try {
    return EventOutputModel::FromStoredJson(engine::JsonText::Parse(text));
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("The stored timed event does not read; its reward is not claimed: ") +
                       error.what());
    return std::nullopt;
  }
}

void LogBadAnswer(const char* what, const std::string& why) {
  engine::Log::Error(std::string("The backend's ") + what + " answer does not read (" + why +
                     "); it counts as failed");
}

}  // namespace

// ---- Status questions ----

std::shared_ptr<EventOutputModel> EventManager::GetCurrentEventModel(RankType type) const {
  switch (type) {
    case RankType::Timed:
      return _timedEventModel;
    case RankType::Permanent:
      return _permanentModel;
  }
  return nullptr;
}

std::shared_ptr<LeaderboardOutputModel> EventManager::GetLeaderboardModel(RankType type) const {
  switch (type) {
    case RankType::Timed:
      return _timedLeaderboard;
    case RankType::Permanent:
      return _permanentLeaderboard;
  }
  return nullptr;
}

bool EventManager::IsRankOngoing(RankType type) const {
  const auto event = GetCurrentEventModel(type);
  return event && event->CurrentStatus() == EventStatus::OnGoing;
}

TimedEventType EventManager::ShowTimedEventType() const {
  if (!IsRankOngoing(RankType::Timed)) return TimedEventType::Invalid;
  // An ongoing rank implies a held model, so it can be dereferenced here. Only the first letter of
  // the title counts, and its case matters: "Space" gives Space, "space" gives Invalid.
  const std::string& title = _timedEventModel->Title;
  if (title.starts_with("W")) return TimedEventType::War;
  if (title.starts_with("S")) return TimedEventType::Space;
  if (title.starts_with("R")) return TimedEventType::Revolution;
  return TimedEventType::Invalid;
}

// Goes negative once the deadline has passed. While no event is held, the caller gets the value
// computed last.
std::int64_t EventManager::TimedLeftTime() {
  if (_timedEventModel) {
    timedLeftTime = _timedEventModel->DeadlineTimestamp - GameStateManager::Instance().CurrentUTCTimeSeconds();
  }
  return timedLeftTime;
}

bool EventManager::NeedRefreshPermanentEvent(const std::string& eventId) const {
  return !_permanentModel || _permanentModel->EventId != eventId;
}

// ---- Frames and timers ----

void EventManager::Update() {
  GameEventHelper& helper = GameEventHelper::Instance();
  const LevelManager& levels = LevelManager::Instance();
  const float delta = engine::Time::DeltaTime();
  // INTERVAL_OFF is a marker, not a time: a countdown with that value is left alone.
  if (helper.UpdatePermanentInterval() != GameEventHelper::INTERVAL_OFF) {
    helper.SetUpdatePermanentInterval(helper.UpdatePermanentInterval() - delta);
    // The query sets the countdown back to its default. In another scene the countdown keeps
    // falling and the query waits for the main scene.
    if (helper.UpdatePermanentInterval() <= 0.0f && levels.IsMainScene()) QueryPernamentLeaderboard();
  }
  if (helper.UpdateTimedInterval() != GameEventHelper::INTERVAL_OFF) {
    helper.SetUpdateTimedInterval(helper.UpdateTimedInterval() - delta);
    // Refreshes the held event's score and board without asking the feed again, and restarts the
    // countdown.
    if (helper.UpdateTimedInterval() <= 0.0f && levels.IsEventScene()) OnQueryTimedEventCompleted();
  }
}

void EventManager::OnApplicationQuit() { StopAllRoutines(); }

bool EventManager::IsEndTimerRunning() const {
  return endTimer && engine::Runtime::Current().Routines().IsRunning(endTimer);
}

void EventManager::StopEndTimer() {
  if (endTimer) StopRoutine(endTimer);
  endTimer = {};
}

// Stops the earlier timer first, so that two deadlines cannot both end the event. With the
// deadline already past no timer starts; with exactly 0 seconds left one still does.
void EventManager::ArmEndTimer() {
  StopEndTimer();
  const std::int64_t left = TimedLeftTime();
  if (left >= 0) endTimer = StartRoutine(UntilCurRankFinished(static_cast<float>(left)));
}

engine::Routine EventManager::UntilCurRankFinished(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  // This routine is the timer itself, so its handle is dropped before anything else runs; a later
  // StopEndTimer then finds nothing to stop.
  endTimer = {};
  StartReturnToMainScene();
}

void EventManager::StartReturnToMainScene() {
  // One return at a time: an end timer and a feed answer may both ask.
  if (returnToMain && engine::Runtime::Current().Routines().IsRunning(returnToMain)) return;
  returnToMain = StartRoutine(CheckIsSwitchToMainScene());
}

// Clears the two flags of the ended event, so the next one can show its tip, and leaves the event
// board if one is showing. The feed is asked last, because OnEventFeed does not take over a
// changed event while an event board is up and would only ask for this return again.
engine::Routine EventManager::CheckIsSwitchToMainScene() {
  CommonDataManager& common = CommonDataManager::Instance();
  common.SetHasShowEventTipView(false);
  common.SetHasEnterEventScene(false);
  LevelManager& levels = LevelManager::Instance();
  if (!levels.IsMainScene()) {
    SceneSwitch::SwitchSences(LevelManager::LevelId::level_1);
    while (!levels.IsMainScene()) co_await engine::WaitForEndOfFrame{};
  }
  // Emptied before the query, so that the feed's answer may start a new return of its own.
  returnToMain = {};
  QueryTimedEvent();
}

// ---- Event feed ----

void EventManager::QueryTimedEvent(std::function<void()> onDone) {
  // onDone runs only after a feed answer was taken over. It is not called when this gate is
  // closed, the request fails, the answer does not read, or the player is first sent back to the
  // main scene.
  if (!GameEventHelper::Instance().IsShouldEnterEvent(RankType::Timed)) return;
  engine::Ref<EventManager> self(this);
  Client::QueryEvent(
      [self, onDone = std::move(onDone)](const OrvoNetwork::EventUpdateOutput& answer) {
        if (EventManager* manager = self.Get()) manager->OnEventFeed(answer, onDone);
      },
      {});
}

// Takes over a feed answer: claims the finished event, swaps the held one, then sets up the new
// one if it is running. The finished event has to be compared with the old held event, so that
// step comes before the swap.
void EventManager::OnEventFeed(const OrvoNetwork::EventUpdateOutput& answer, const std::function<void()>& onDone) {
  if (const auto error = answer.ReadError()) {
    LogBadAnswer("event feed", *error);
    return;
  }
  const auto current = answer.CurrentEventModel();
  const auto finished = answer.FinishedEventModel();

  // An event board's saves follow the held timed event: an answer that
  // replaces or clears it while such a board shows would put the board under
  // the next event's keys. The player goes back to the main scene first,
  // where the feed is asked again.
  if (LevelManager::Instance().IsEventScene() &&
      (!current || !_timedEventModel || current->EventId != _timedEventModel->EventId)) {
    // The return starts right away, so the timer that would ask for it at the deadline is no
    // longer needed.
    StopEndTimer();
    StartReturnToMainScene();
    return;
  }

  CommonDataManager& common = CommonDataManager::Instance();
  // Only an event held in this session is claimed from the feed. One that ended while the game was
  // closed is claimed from its stored copy by CheckLastEventReward.
  if (_timedEventModel && finished && finished->EventId == _timedEventModel->EventId) {
    StartRoutine(ClaimDelayReward(*finished));
    common.SetHasShowEventTipView(false);
    common.SetHasEnterEventScene(false);
  }

  _timedEventModel = current ? std::make_shared<EventOutputModel>(*current) : nullptr;

  // An event that is held but not running gets no timer, tip, stored copy or board query from this
  // answer.
  if (_timedEventModel && _timedEventModel->CurrentStatus() == EventStatus::OnGoing) {
    ArmEndTimer();
    // The flag is set only when the tip really opens. If another unlock tip is on screen, this one
    // waits for a later feed answer.
    if (!common.HasShowEventTipView() && !GameUIUtils::IsShowWindow(WindowID::WindowID_UnlockedTipView)) {
      GameUIUtils::OnShowWindow(WindowID::WindowID_UnlockedTipView,
                                std::make_shared<UI::View::Event::UnlockedTipContentData>(UnlockedTipView::UNLOCK_EVENT));
      common.SetHasShowEventTipView(true);
    }
    // Stored while the event still runs, not when it ends: if the game is closed before the
    // deadline, this copy is what the claim starts from next time.
    common.SetUnclaimedEventReward(engine::JsonText::Write(_timedEventModel->ToStoredJson()));
    OnQueryTimedEventCompleted();
    Send(NotifyConst::CMD_EVENT_STATUS_CHANGED);
  }
  if (onDone) onDone();
}

void EventManager::QueryPermanentEvent(const std::optional<std::string>& eventId, std::function<void()> onDone) {
  if (!eventId || eventId->empty()) return;
  if (!GameEventHelper::Instance().IsShouldEnterEvent(RankType::Permanent)) return;
  // Once an event is held, asking for the same id again sends nothing, and onDone is not called
  // either.
  if (!NeedRefreshPermanentEvent(*eventId)) return;
  engine::Ref<EventManager> self(this);
  Client::QuerySpecificEvent(
      *eventId,
      [self, onDone = std::move(onDone)](const OrvoNetwork::SpecificEventOutput& answer) {
        EventManager* manager = self.Get();
        if (manager == nullptr) return;
        if (const auto error = answer.ReadError()) {
          LogBadAnswer("permanent event", *error);
          return;
        }
        const auto event = answer.SpecificEvent();
        // An answer without an event clears the held one. No board is queried then, but onDone
        // still runs.
        manager->_permanentModel = event ? std::make_shared<EventOutputModel>(*event) : nullptr;
        if (manager->_permanentModel) {
          GameEventHelper::Instance().SetPermanetIntervalToDefault();
          manager->QueryPernamentLeaderboard();
          Send(NotifyConst::CMD_EVENT_STATUS_CHANGED);
        }
        if (onDone) onDone();
      },
      {});
}

void EventManager::OnQueryTimedEventCompleted() {
  if (!_timedEventModel) return;
  // Works on a copy of the id, so the calls below do not depend on the model staying held.
  const std::string eventId = _timedEventModel->EventId;
  UpdateUserScore(eventId, RankType::Timed);
  QueryLeaderboard(eventId, RankType::Timed);
  GameEventHelper::Instance().SetTimedIntervalToDefault();
}

void EventManager::RefreshTimedLeaderboard() {
  if (_timedEventModel) OnQueryTimedEventCompleted();
}

void EventManager::QueryPernamentLeaderboard() {
  if (!_permanentModel) return;
  const std::string eventId = _permanentModel->EventId;
  UpdateUserScore(eventId, RankType::Permanent);
  QueryLeaderboard(eventId, RankType::Permanent);
  GameEventHelper::Instance().SetPermanetIntervalToDefault();
}

// ---- Scores and boards ----

void EventManager::UpdateUserScore(const std::string& eventId, RankType type) {
  MoneyManager* money = InstanceManager::Instance().MoneyDataManager();
  if (money == nullptr) return;
  BigNumber score = money->TotalUserMoney();
  const LevelManager& levels = LevelManager::Instance();
  // The score goes out only from the scene that belongs to the board, and only when it beats the
  // last confirmed one: after a confirmed 500, another 500 posts nothing and 501 is posted.
  const bool permanent = type == RankType::Permanent && levels.IsMainScene() && score.IsBiggerAndNotEquals(_newHighScoreInPermanentRank);
  const bool timed = type == RankType::Timed && levels.IsEventScene() && score.IsBiggerAndNotEquals(_newHighScoreInTimedRank);
  if (!permanent && !timed) return;
  engine::Ref<EventManager> self(this);
  Client::PostUserScore(
      eventId, score,
      [self, type, score](const OrvoNetwork::ScoreUpdateOutput& answer) {
        EventManager* manager = self.Get();
        // The mark to beat moves only when the backend confirms a new high score. After a failed
        // post it stays, so the next refresh posts again.
        if (manager == nullptr || !answer.IsNewHighScore()) return;
        (type == RankType::Timed ? manager->_newHighScoreInTimedRank : manager->_newHighScoreInPermanentRank) = score;
      },
      {});
  // Sent along with a score post; nothing waits for its answer.
  Client::UpdateUserLevel([](const OrvoNetwork::UpdateLevelOutput&) {}, {});
}

// statusCallback gets true after the new board was stored and announced, and false when the
// request fails or the answer does not read. An answer that arrives after the manager is gone
// calls nothing.
void EventManager::QueryLeaderboard(const std::string& eventId, RankType type, std::function<void(bool)> statusCallback) {
  // The friends' board exists for the permanent event only and is refreshed together with it.
  if (type == RankType::Permanent) QueryFBLeaderboard(eventId);
  engine::Ref<EventManager> self(this);
  // The client fails inside this call without a user id or an event id.
  auto failed = [statusCallback](ErrorState, std::int32_t, const std::string&) {
    if (statusCallback) statusCallback(false);
  };
  Client::QueryLeaderboard(
      eventId,
      [self, eventId, type, statusCallback](const OrvoNetwork::LeaderboardUpdateOutput& answer) {
        EventManager* manager = self.Get();
        if (manager == nullptr) return;
        if (const auto error = answer.ReadError()) {
          LogBadAnswer("leaderboard", *error);
          if (statusCallback) statusCallback(false);
          return;
        }
        // The ReadError check above is what allows this dereference without a test of its own.
        auto board = std::make_shared<LeaderboardOutputModel>(*answer.LeaderboardOutputModel());
        if (type == RankType::Permanent) {
          // Stored before the listeners run, so one that calls GetLeaderboardModel already sees
          // the new board.
          manager->_permanentLeaderboard = board;
          manager->RaiseRankUpdate(type, *board);
          // Only the permanent board counts towards the rank task.
          MSTaskManager::Instance().MSDoAchieveRankTask(type, board->UserRank, board->TotalPlayCount);
        } else {
          manager->_timedLeaderboard = board;
          manager->RaiseRankUpdate(type, *board);
        }
        NativeDataManager::Instance().SetEventRank(eventId, static_cast<std::int32_t>(board->UserRank));
        Send(NotifyConst::CMD_LEADERBOARD_UPDATE);
        if (statusCallback) statusCallback(true);
      },
      failed);
}

void EventManager::RaiseRankUpdate(RankType type, const LeaderboardOutputModel& board) {
  // A listener may remove itself (or another) while it runs.
  const auto listeners = OnRankUpdateAction;
  // Because the loop runs over the copy, a listener removed during it is still called this once,
  // and one added during it waits for the next update.
  for (const auto& [id, listener] : listeners) {
    listener(type, static_cast<std::int32_t>(board.UserRank), static_cast<std::int32_t>(board.TotalPlayCount));
  }
}

// The ids count up and are not handed out again after a removal, so a stale id cannot remove
// somebody else's listener.
int EventManager::AddRankUpdateListener(RankUpdateListener listener) {
  const int id = nextListenerId++;
  OnRankUpdateAction.emplace(id, std::move(listener));
  return id;
}

void EventManager::RemoveRankUpdateListener(int id) { OnRankUpdateAction.erase(id); }

void EventManager::QueryFBLeaderboard(const std::string& eventId, std::function<void()> onSuccess) {
  // Without a Facebook login or an event id nothing is asked, and onSuccess is not called.
  if (!FacebookManager::Instance().IsFacebookLoggedIn() || eventId.empty()) return;
  engine::Ref<EventManager> self(this);
  Client::QureyFbLeaderboard(
      eventId,
      [self, onSuccess = std::move(onSuccess)](const OrvoNetwork::FBFriendOutput& answer) {
        EventManager* manager = self.Get();
        if (manager == nullptr) return;
        auto friends = answer.FriendList();
        if (!friends) return;  // logged by the answer; the last board stays
        manager->fbFriendList = std::move(friends);
        if (onSuccess) onSuccess();
      },
      [](ErrorState, std::int32_t code, const std::string&) {
        // Only the token is renewed here; the query is not repeated. The next refresh of the
        // permanent board asks for the friends again.
        if (code == SOCIAL_TOKEN_REJECTED) FacebookManager::Instance().RefreshAceessToken();
      });
}

// ---- Reward claim ----

void EventManager::CheckLastEventReward() {
  const auto stored = StoredEvent();
  if (!stored) return;
  // A deadline equal to the current time counts as over. An event still running stays stored for a
  // later check.
  if (stored->DeadlineTimestamp <= GameStateManager::Instance().CurrentUTCTimeSeconds()) ClaimReward(*stored);
}

// The event is taken by value, so the coroutine keeps its own copy; the feed answer it came from
// need not outlive the wait.
engine::Routine EventManager::ClaimDelayReward(EventOutputModel finishedEvent) {
  co_await engine::WaitForSeconds{CLAIM_DELAY_SECONDS};
  ClaimReward(finishedEvent);
}

void EventManager::ClaimReward(const EventOutputModel& finishedEvent) {
  // An event settled before is not claimed again; only a stored copy that may have been left
  // behind is removed.
  if (SettledEventRewards::Contains(finishedEvent.EventId)) {
    OnLastEventFinsihed(finishedEvent);
    return;
  }
  engine::Ref<EventManager> self(this);
  // Two claims of one event can be under way at once, one from the feed and one from the stored
  // copy. Both handlers therefore look at the settled list again when their answer arrives.
  Client::ClaimReward(
      finishedEvent.EventId,
      [self, finishedEvent](const OrvoNetwork::RewardUpdateOutput& answer) {
        if (EventManager* manager = self.Get()) manager->OnClaimRewardSuccess(answer, finishedEvent);
      },
      [self, finishedEvent](ErrorState state, std::int32_t code, const std::string& message) {
        if (EventManager* manager = self.Get()) manager->OnClaimFailed(state, code, message, finishedEvent);
      });
}

void EventManager::OnClaimRewardSuccess(const OrvoNetwork::RewardUpdateOutput& answer,
                                        const EventOutputModel& claimedModel) {
  // The other claim of this event came first: it paid, this one does not.
  if (SettledEventRewards::Contains(claimedModel.EventId)) return;
  if (const auto error = answer.ReadError()) {
    LogBadAnswer("reward claim", *error);
    return;
  }
  const auto claim = answer.RewardOutputModel();
  EventLogger::LogEventByScene("claim_reward", "rank", "reward_" + std::to_string(claim->UserRecord.Rank));
  // Without a reward list the claim is not settled: the next clock
  // correction claims again.
  if (!answer.HasRewardList()) return;

  auto model = std::make_shared<ClaimModel>();
  model->Rank = std::to_string(claim->UserRecord.Rank);
  for (const auto& reward : claim->RewardModelList) {
    if (reward.RewardType != DIAMOND_REWARD) continue;
    try {
      // A detail that is not a number throws, and the catch below skips that one reward only; the
      // rest of the list is still read.
      const int diamonds = ConvertUtil::Str2Int(reward.RewardDetail);
      if (foundation::IsPayableReward(diamonds, "the reward of event " + claimedModel.EventId)) {
        model->DiamondNum = diamonds;
      }
    } catch (const std::exception& error) {
      engine::Log::Error("A diamond reward of event " + claimedModel.EventId + " is not a number (\"" +
                         reward.RewardDetail + "\"): " + error.what() + "; it is skipped");
    }
  }
  // Paid with the answer, in the same flush that settles the event: a kill
  // after this point neither loses the reward nor pays it again.
  if (model->DiamondNum > 0) {
    CurrencyManager::Instance().AddUserDiamond(EVENT_REWARD_REASON + model->Rank, model->DiamondNum,
                                               EVENT_REWARD_TRACK);
  }
  // Reached even when no diamonds were due: the backend has answered with a reward list, so the
  // event is done and is not claimed again.
  SettleClaim(claimedModel);
  // An open claim window is not replaced. The payment does not depend on the window, so the reward
  // is kept either way.
  if (!GameUIUtils::IsShowWindow(WindowID::WindowID_RankClaimView)) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_RankClaimView, model);
  }
}

void EventManager::OnClaimFailed(ErrorState errorState, std::int32_t errorCode, const std::string& /*errorMessage*/,
                                 const EventOutputModel& claimedModel) {
  // Only the backend's refusal tells that nothing is owed; a server fault
  // (5xx) or the network leaves the event stored for the next try.
  if (errorState != ErrorState::Unknown || errorCode >= 500) return;
  if (SettledEventRewards::Contains(claimedModel.EventId)) return;
  engine::Ref<EventManager> self(this);
  // The refusal carries no rank, so the ended event's board is asked for the one the confirm
  // window shows. If this query fails, nothing is settled and the stored event stays for another
  // try.
  Client::QueryLeaderboard(
      claimedModel.EventId,
      [self, claimedModel](const OrvoNetwork::LeaderboardUpdateOutput& answer) {
        EventManager* manager = self.Get();
        if (manager == nullptr) return;
        if (const auto error = answer.ReadError()) {
          LogBadAnswer("leaderboard", *error);
          return;
        }
        const std::int64_t rank = answer.LeaderboardOutputModel()->UserRank;
        // The settled list is checked once more, as the other claim may have finished while this
        // query was under way. A rank of 0 or less settles nothing.
        if (rank <= 0 || SettledEventRewards::Contains(claimedModel.EventId)) return;
        auto model = std::make_shared<ClaimModel>();
        model->Rank = std::to_string(rank);
        manager->SettleClaim(claimedModel);
        if (!GameUIUtils::IsShowWindow(WindowID::WindowID_RankConfirmView)) {
          GameUIUtils::OnShowWindow(WindowID::WindowID_RankConfirmView, model);
        }
      },
      {});
}

// Closes the event for good: the stored copy goes, the id joins the settled list, and one save
// writes both. After a paid claim the diamonds added just before go out with that save, so the
// order of payment, settling and saving must stay.
void EventManager::SettleClaim(const EventOutputModel& claimedModel) {
  OnLastEventFinsihed(claimedModel);
  SettledEventRewards::Add(claimedModel.EventId);
  CustomPlayerPrefs::Instance().SaveToDisk(true);
}

void EventManager::OnLastEventFinsihed(const EventOutputModel& claimedModel) {
  const auto stored = StoredEvent();
  // Compared by id because the next event may already have taken the stored place: settling event
  // A must not wipe the stored copy of event B.
  if (stored && stored->EventId == claimedModel.EventId) CommonDataManager::Instance().SetUnclaimedEventReward("");
}

// ---- Other players ----

void EventManager::GetLeadboardPlayerInfoModel(RankType type, const std::string& userId,
                                               std::function<void()> onSuccess) {
  const auto event = GetCurrentEventModel(type);
  if (!event) {
    Send(NotifyConst::CMD_NETWORK_FAIL);
    return;
  }
  QueryLeadboardPlayerInfoModel(event->EventId, userId, std::move(onSuccess));
}

void EventManager::QueryLeadboardPlayerInfoModel(const std::string& eventId, const std::string& userId,
                                                 std::function<void()> onSuccess) {
  // The client asks nothing without both ids; the loading window waiting
  // for the answer must still close.
  if (eventId.empty() || userId.empty()) {
    Send(NotifyConst::CMD_NETWORK_FAIL);
    return;
  }
  Client::QueryUserInfo(
      userId, eventId,
      [onSuccess = std::move(onSuccess)](const OrvoNetwork::QueryUserInfoOutput& answer) {
        const auto info = answer.PlayerInfo();
        // The end of the wait is announced before the player's info is handed on.
        Send(NotifyConst::CMD_NETWORK_SUCCESS);
        Send(NotifyConst::CMD_GET_LEADBOARD_PLAYER_INFO, {info});
        if (onSuccess) onSuccess();
      },
      [](ErrorState, std::int32_t, const std::string&) { Send(NotifyConst::CMD_NETWORK_FAIL); });
}

// Listeners may hear twice for one call: first with the cached profile, so something can show at
// once, then with the downloaded one. If the download fails or brings no data, the cached profile
// is all they get.
void EventManager::GetUserData(const std::string& userId) {
  const std::string cached = NativeDataManager::Instance().GetUserProfile(userId);
  if (!cached.empty()) {
    try {
      Send(NotifyConst::CMD_PLAYER_DATA_UPDATE,
           {userId, OrvoNetwork::PlayerNetworkData::FromJson(engine::JsonText::Parse(cached))});
    } catch (const std::exception& error) {
      // A damaged cache entry does not stop the download below, which overwrites it when it
      // succeeds.
      engine::Log::Warning("The cached profile of " + userId + " does not read: " + error.what());
    }
  }
  Client::GetPlayerData(
      userId,
      [userId](const OrvoNetwork::PlayerDataDownloadOutput& answer) {
        const auto data = answer.data();
        if (!data) return;
        // Written as the JSON text that the cache branch above parses on the next call, so ToJson
        // and FromJson have to keep matching.
        NativeDataManager::Instance().SaveUserProfile(userId, engine::JsonText::Write(data->ToJson()));
        Send(NotifyConst::CMD_PLAYER_DATA_UPDATE, {userId, *data});
      },
      {});
}

// ---- Tests ----

void EventManager::HoldEventForTesting(RankType type, std::shared_ptr<EventOutputModel> event) {
  (type == RankType::Timed ? _timedEventModel : _permanentModel) = std::move(event);
}

// Replaces the held board silently: no listener is called and no notification is sent.
void EventManager::HoldLeaderboardForTesting(RankType type, std::shared_ptr<LeaderboardOutputModel> board) {
  (type == RankType::Timed ? _timedLeaderboard : _permanentLeaderboard) = std::move(board);
}
