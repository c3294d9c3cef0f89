#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/BigNumber.h"
#include "engine/routine/Routine.h"
#include "foundation/MonoSingleton.h"
#include "online/ErrorState.h"
#include "social/EventOutputModel.h"
#include "social/FBFriendList.h"
#include "social/LeaderboardOutputModel.h"
#include "social/RankType.h"
#include "social/TimedEventType.h"

namespace OrvoNetwork {
class EventUpdateOutput;
class RewardUpdateOutput;
}  // namespace OrvoNetwork

// The game's view of the two leaderboard events: the timed event played on
// one of the three event boards and the permanent event of the main board.
// It asks the backend which timed event runs, fetches the permanent event by
// its configured id, keeps both events and their boards, uploads the
// player's score and refreshes each board every two minutes while its scene
// shows, ends the timed event on the device (back to the main scene), and
// claims the reward of a finished timed event.
//
// A component on its own object, kept across scene loads: the end timer and
// the delayed claims run on it, so they survive scene switches and stop when
// the app quits. Nothing here is saved but the joined timed event
// ("timed_cur_event", until its reward is settled) and the settled events.
class EventManager : public MonoSingleton<EventManager> {
 public:
  using RankUpdateListener = std::function<void(RankType type, std::int32_t rank, std::int32_t totalPlayers)>;

  // Seconds after a finished event was announced before its reward is
  // claimed.
  static constexpr float CLAIM_DELAY_SECONDS = 2.0f;
  // The backend's answer to a rejected social token.
  static constexpr std::int32_t SOCIAL_TOKEN_REJECTED = 609;

  // The event feed, when timed events are open to the player; onDone runs
  // after a successful answer was handled. Failures change nothing.
  void QueryTimedEvent(std::function<void()> onDone = {});
  // The permanent event of that id, once per process per id, when the
  // permanent board is open to the player.
  void QueryPermanentEvent(const std::optional<std::string>& eventId, std::function<void()> onDone = {});
  // No permanent event is held, or the held one has another id.
  bool NeedRefreshPermanentEvent(const std::string& eventId) const;

  // The held event (or board) of that kind; null for none and for a value
  // that is no kind.
  std::shared_ptr<EventOutputModel> GetCurrentEventModel(RankType type) const;
  std::shared_ptr<LeaderboardOutputModel> GetLeaderboardModel(RankType type) const;
  // The held event of that kind exists and is ongoing.
  bool IsRankOngoing(RankType type) const;
  // The scene of the held timed event by its title's first letter ("W" war,
  // "S" space, "R" revolution); Invalid when none is held, it is not
  // ongoing, or the letter is another.
  TimedEventType ShowTimedEventType() const;
  // Seconds to the held timed event's deadline (recomputed while one is
  // held; the last value otherwise).
  std::int64_t TimedLeftTime();
  // The last friends' board answer; none before one.
  const std::optional<::FBFriendList>& FBFriendList() const { return fbFriendList; }

  // Claims the stored timed event's reward once its deadline has come.
  void CheckLastEventReward();

  // Refreshes of the boards: score upload, board query, countdown to 120 s.
  void OnQueryTimedEventCompleted();
  void RefreshTimedLeaderboard();
  void QueryPernamentLeaderboard();

  // Posts the current scene's lifetime coins when the scene is the board's
  // and they beat the board's last confirmed high score; then the user level.
  void UpdateUserScore(const std::string& eventId, RankType type);
  // statusCallback: true after a stored answer, false on failure.
  void QueryLeaderboard(const std::string& eventId, RankType type, std::function<void(bool)> statusCallback = {});
  // While logged in to the social network.
  void QueryFBLeaderboard(const std::string& eventId, std::function<void()> onSuccess = {});

  // Claims the reward of a finished timed event; nothing for one whose
  // reward was settled already.
  void ClaimReward(const EventOutputModel& finishedEvent);
  void OnClaimRewardSuccess(const OrvoNetwork::RewardUpdateOutput& answer, const EventOutputModel& claimedModel);
  void OnClaimFailed(OrvoNetwork::ErrorState errorState, std::int32_t errorCode, const std::string& errorMessage,
                     const EventOutputModel& claimedModel);
  // Clears the stored event when it is the claimed one.
  void OnLastEventFinsihed(const EventOutputModel& claimedModel);

  // Another board player's info in the held event of that kind: 88, then 146
  // with the info, then onSuccess; 89 when it cannot be asked or fails.
  void GetLeadboardPlayerInfoModel(RankType type, const std::string& userId, std::function<void()> onSuccess = {});
  void QueryLeadboardPlayerInfoModel(const std::string& eventId, const std::string& userId,
                                     std::function<void()> onSuccess = {});
  // Another player's data: 77 with the cached copy, then 77 with the download.
  void GetUserData(const std::string& userId);

  // Listeners of every successful board answer; the id removes one.
  int AddRankUpdateListener(RankUpdateListener listener);
  void RemoveRankUpdateListener(int id);

  // Tests: hold an event of that kind as if the backend had sent it.
  void HoldEventForTesting(RankType type, std::shared_ptr<EventOutputModel> event);
  void HoldLeaderboardForTesting(RankType type, std::shared_ptr<LeaderboardOutputModel> board);
  bool IsEndTimerRunning() const;

 protected:
  void Update() override;
  void OnApplicationQuit() override;

 private:
  void OnEventFeed(const OrvoNetwork::EventUpdateOutput& answer, const std::function<void()>& onDone);
  void ArmEndTimer();
  void StopEndTimer();
  // Back to the main scene (or straight to the feed when it shows).
  void StartReturnToMainScene();
  engine::Routine UntilCurRankFinished(float seconds);
  engine::Routine CheckIsSwitchToMainScene();
  engine::Routine ClaimDelayReward(EventOutputModel finishedEvent);
  void SettleClaim(const EventOutputModel& claimedModel);
  void RaiseRankUpdate(RankType type, const LeaderboardOutputModel& board);

  std::int64_t timedLeftTime = 0;
  std::map<int, RankUpdateListener> OnRankUpdateAction;
  std::shared_ptr<EventOutputModel> _timedEventModel;
  std::shared_ptr<EventOutputModel> _permanentModel;
  engine::RoutineHandle endTimer;
  BigNumber _newHighScoreInPermanentRank;
  BigNumber _newHighScoreInTimedRank;
  std::optional<::FBFriendList> fbFriendList;
  std::shared_ptr<LeaderboardOutputModel> _timedLeaderboard;
  std::shared_ptr<LeaderboardOutputModel> _permanentLeaderboard;

  engine::RoutineHandle returnToMain;
  int nextListenerId = 1;
};
