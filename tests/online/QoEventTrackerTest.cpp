/*
 * Follows event records from the call that tracks them to the posted batch, and through failures,
 * kills and restarts. ConfigCommonData opens recording; a tracked record then joins the queue of
 * its kind, which posts at its trigger count, on the schedule or on request. A record leaves for
 * good once its post is answered with success; until then it returns to the queue or waits in the
 * preferences. RestartForTests stands for a new process, and the preferences carry state across
 * it. The last tests check error texts, encryption, trimming and receipts without the fixture.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QoEventTrackerFixture.h"
#include "engine/core/Log.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/json/JsonText.h"
#include "engine/net/NetworkReachability.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "online/QoDebugMode.h"
#include "online/QoEventNetworkManager.h"
#include "online/QoEventTracker.h"
#include "online/QoEventsSendController.h"
#include "online/QoEventUploadSender.h"
#include "online/QoPurchaseReceipt.h"
#include "online/QoEventsSendingFailRetryController.h"
#include "online/SimpleEncryption.h"

namespace {

using QoEventSystem::QoEventTracker;

using QoEventTrackerTest = testing_support::QoEventTrackerFixture;
using testing_support::kAdRoute;
using testing_support::kBehaviorRoute;
using testing_support::kLiquidate;

TEST_F(QoEventTrackerTest, AFirstLaunchPostsFirstLaunchThenLaunchAndLaterLaunchesOnlyLaunch) {
  // The body is deliberately unreadable: the status alone tells that a batch arrived, so the
  // answer need not be JSON.
  Answer(200, "not json at all");
  Tracker().ConfigCommonData(Common("gaid-1"));
  Host().Step(3);
  EXPECT_EQ(EventNamesPostedTo(kLiquidate), (std::vector<std::string>{"first_launch", "launch"}));
  // Two posts in one millisecond: both arrived, so nothing is left queued.
  EXPECT_TRUE(Tracker().MonetizationHandler().Queue().QueuedEvents().empty());
  // An interval of 0 means that no back-off is running.
  EXPECT_EQ(QoEventSystem::QoEventsSendingFailRetryController::CurrentInterval(), 0);

  const auto& first = transport->Requests().front();
  EXPECT_EQ(first.headers, (engine::HttpHeaders{{"Content-Type", "application/json"}}));
  const engine::Json batch = Batch(first);
  std::vector<std::string> members;
  // Collected in the order they were written and compared as a list, so a member that moves fails
  // the test just as a missing one does.
  for (auto it = batch.begin(); it != batch.end(); ++it) members.push_back(it.key());
  EXPECT_EQ(members, (std::vector<std::string>{"ad_sdk_version", "country", "bundle_id", "app_name", "platform",
                                               "app_version", "os_version", "wifi", "country_code", "user_id",
                                               "customer_user_id", "appsflyer_device_id", "user_group",
                                               "device_type", "idfv", "idfa", "android_id", "gaid", "session",
                                               "init_time", "time", "events"}));
  EXPECT_EQ(batch["platform"], "android");
  EXPECT_EQ(batch["country"], "DE");
  // The session and init_time come from the same moment: 1767279845 seconds is 15:04:05 UTC on
  // 2026-01-01.
  EXPECT_EQ(batch["session"], "cust_1767279845");
  EXPECT_EQ(batch["init_time"], "2026-01-01T15:04:05.000Z");
  const engine::Json& record = batch["events"][0];
  // Numbering starts at 1 in a new process, not at 0.
  EXPECT_EQ(record["custom_local_event_id"], 1);
  // Monetization records keep their empty texts and zeros.
  EXPECT_EQ(record["placement_id"], "");
  EXPECT_EQ(record["price"], 0.0);

  // The restart clears the tracker's memory but not the mark of the first launch, so the second
  // run adds a single "launch". The transport keeps its earlier requests, hence three names in
  // all.
  Tracker().RestartForTests();
  Tracker().ConfigCommonData(Common("gaid-1"));
  Host().Step(3);
  EXPECT_EQ(EventNamesPostedTo(kLiquidate), (std::vector<std::string>{"first_launch", "launch", "launch"}));
}

TEST_F(QoEventTrackerTest, TheSessionCutsTheSecondsOff) {
  // Set before ConfigCommonData, which builds the session. 1600000000900 ms is 1600000000.9 s:
  // cutting gives 1600000000, while rounding would give 1600000001.
  clock->SetUtcMillis(1600000000900);
  Tracker().ConfigCommonData(Common(""));
  EXPECT_EQ(Tracker().CommonData()->session, "cust_1600000000");
}

TEST_F(QoEventTrackerTest, ALateAdvertisingIdRecordsTheLaunchOnce) {
  Answer(200);
  Tracker().ConfigCommonData(Common(""));
  Host().Step(3);
  // Without an advertising id the launch is held back, even though the network is up and the
  // common data is set.
  EXPECT_TRUE(transport->Requests().empty());
  Tracker().ConfigAdvertiseId("gaid-late");
  // The second id replaces the first in the common data but must not record another launch.
  Tracker().ConfigAdvertiseId("gaid-later");
  Host().Step(3);
  EXPECT_EQ(EventNamesPostedTo(kLiquidate), (std::vector<std::string>{"first_launch", "launch"}));
  EXPECT_EQ(Tracker().CommonData()->gaid, "gaid-later");
}

TEST_F(QoEventTrackerTest, NothingIsRecordedBeforeTheCommonDataAndAdSdkEventsWaitForTheirSwitch) {
  Answer(200);
  Tracker().TrackAdEvent(QoEventSystem::QoMonetizationEventEnum::video_imp, QoEventSystem::QoEventAdPlatformEnum::admob,
                         "key", "id", "");
  // The early record is dropped, not kept for later: the queue is empty even though no post was
  // made.
  EXPECT_TRUE(Tracker().MonetizationHandler().Queue().QueuedEvents().empty());

  Tracker().ConfigCommonData(Common(""));
  // With a count of 1 an ad SDK record would leave at once, so the empty ad route below can only
  // come from the switch being off.
  Tracker().ConfigADSDKEventsSendingInterval(1);
  Tracker().TrackAdSDKLaunchEvent();
  Tracker().TrackAdEvent(QoEventSystem::QoMonetizationEventEnum::video_imp, QoEventSystem::QoEventAdPlatformEnum::admob,
                         "key", "id", "");
  Host().Step(3);
  EXPECT_EQ(EventNamesPostedTo(kLiquidate), (std::vector<std::string>{"video_imp"}));
  EXPECT_TRUE(EventNamesPostedTo(kAdRoute).empty());

  Tracker().SetAdInternalEventEnable(true);
  Tracker().TrackAdSDKLaunchEvent();
  Host().Step(3);
  // One launch, not two: the one tracked while the switch was off was discarded and does not turn
  // up later.
  EXPECT_EQ(EventNamesPostedTo(kAdRoute), (std::vector<std::string>{"launch"}));
}

TEST_F(QoEventTrackerTest, FailuresBackOffEveryKindAndTheFailedRecordsReturnBehindNewOnes) {
  // The empty gaid keeps launch records away, so the request counts below concern the tracked ads
  // alone.
  Tracker().ConfigCommonData(Common(""));
  Answer(500, "down");
  Tracker().TrackAdEvent(QoEventSystem::QoMonetizationEventEnum::video_imp, QoEventSystem::QoEventAdPlatformEnum::admob,
                         "first", "", "");
  // The trigger count is 1, so the post leaves inside the tracking call, before the host takes a
  // step. Its answer has not been handled yet.
  ASSERT_EQ(transport->Requests().size(), 1u);
  // A record arriving while the first batch is in flight.
  Tracker().MonetizationHandler().ConfigSendingInterval(5);
  Tracker().TrackAdEvent(QoEventSystem::QoMonetizationEventEnum::video_imp, QoEventSystem::QoEventAdPlatformEnum::admob,
                         "second", "", "");
  Host().Step(3);
  // A reference to the live queue, not a copy; the check after the retry reads the same queue
  // again.
  const auto& queued = Tracker().MonetizationHandler().Queue().QueuedEvents();
  // The failed batch is put back at the end, so "second" now stands before "first". Nothing is
  // lost, but the order of recording is not kept.
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(queued[0].placement_key, "second");
  EXPECT_EQ(queued[1].placement_key, "first");
  EXPECT_EQ(QoEventSystem::QoEventsSendingFailRetryController::CurrentInterval(), 15);

  // Held back for 15 s of unscaled time, for every kind.
  Tracker().SubmitAll();
  EXPECT_EQ(transport->Requests().size(), 1u);
  // Just past the 15 seconds, so the next submission is allowed.
  Host().RunFor(15.2);
  Answer(204);
  Tracker().SubmitAll();
  Host().Step(3);
  // One more request carries both waiting records, and its success sets the interval back to 0.
  ASSERT_EQ(transport->Requests().size(), 2u);
  EXPECT_TRUE(queued.empty());
  EXPECT_EQ(QoEventSystem::QoEventsSendingFailRetryController::CurrentInterval(), 0);
}

TEST_F(QoEventTrackerTest, RecordsSavedAtBackgroundEntrySurviveAKillUntilTheyArrive) {
  // With no network the launch is recorded but not posted, which leaves something for the
  // background save to keep.
  engine::NetworkReachability::SetOverride(engine::Reachability::None);
  Tracker().ConfigCommonData(Common("gaid-1"));
  Tracker().AppEnterBackground();
  EXPECT_TRUE(transport->Requests().empty());
  const std::string key = Tracker().MonetizationHandler().Queue().SavedEventsKey();
  // Spelled out in full because records already saved on a device are found by this exact text;
  // under a changed key they would stay unread.
  EXPECT_EQ(key, "QoEventSystem.QoMonetizationEventModel_Local_Saved_Events_Key_V2");

  engine::Prefs::SimulateKillAndRestart();
  Tracker().RestartForTests();
  // The restarted tracker loads first_launch and launch from the save before any common data is
  // set.
  ASSERT_EQ(Tracker().MonetizationHandler().Queue().QueuedEvents().size(), 2u);
  // A second kill before anything was sent still keeps them.
  engine::Prefs::SimulateKillAndRestart();
  Tracker().RestartForTests();
  ASSERT_EQ(Tracker().MonetizationHandler().Queue().QueuedEvents().size(), 2u);

  engine::NetworkReachability::SetOverride(engine::Reachability::LocalNetwork);
  Answer(200);
  Tracker().ConfigCommonData(Common("gaid-1"));
  Host().Step(3);
  // The loaded records keep their numbers; the new launch starts again at 1.
  std::vector<int> numbers;
  for (const auto& request : transport->Requests()) {
    const engine::Json batch = Batch(request);
    for (const auto& record : batch["events"]) numbers.push_back(record["custom_local_event_id"].get<int>());
  }
  EXPECT_EQ(EventNamesPostedTo(kLiquidate), (std::vector<std::string>{"first_launch", "launch", "launch"}));
  // The loaded records come first with 1 and 2, then the new launch with its own 1, so a number is
  // unique only within one process.
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 1}));
  // The save is emptied once the records have arrived; otherwise the next start would send them
  // again.
  EXPECT_EQ(engine::Prefs::Instance().GetString(key), "");
}

using BehaviourQueue = QoEventSystem::QoEventsSendController<QoEventSystem::QoBehaviorEventModel>;

// Records r<from> up to r<to - 1>; the end is left out, so (0, 450) gives r0 to r449. The names
// let a test see which records were dropped and in what order the rest went.
void TrackBehaviours(int from, int to) {
  for (int i = from; i < to; ++i) {
    QoEventSystem::QoBehaviorEventModel record;
    record.event_name = "r" + std::to_string(i);
    QoEventTracker::Instance().TrackBehaviorEvent(record);
  }
}

TEST_F(QoEventTrackerTest, AQueueKeepsItsNewestRecordsUpToItsBoundInMemoryAndInTheSaveWithOneWarning) {
  engine::NetworkReachability::SetOverride(engine::Reachability::None);
  Tracker().ConfigCommonData(Common(""));
  // Far above the number of records tracked here, so the trigger count cannot start a post while
  // the queue fills.
  Tracker().ConfigBehaviorEventsSendingInterval(1000000);
  engine::LogCapture log;
  // 100 records over the bound push out r0 to r99, which leaves r100 at the front.
  const int total = static_cast<int>(BehaviourQueue::kMaxQueuedRecords) + 100;
  TrackBehaviours(0, total);
  const auto& queued = Tracker().BehaviorHandler().Queue().QueuedEvents();
  ASSERT_EQ(queued.size(), BehaviourQueue::kMaxQueuedRecords);
  EXPECT_EQ(queued.front().event_name, "r100") << "the oldest went first";
  EXPECT_EQ(queued.back().event_name, "r" + std::to_string(total - 1));
  int warnings = 0;
  // The comparison yields 0 or 1, so this counts matching log entries. A hundred dropped records
  // must still give a single warning.
  for (const auto& entry : log.Entries()) warnings += entry.message.find("is full") != std::string::npos;
  EXPECT_EQ(warnings, 1);

  // The save holds the bounded queue, and a save holding more (an older
  // build's) loads bounded too.
  Tracker().AppEnterBackground();
  const std::string key = Tracker().BehaviorHandler().Queue().SavedEventsKey();
  engine::Json saved = engine::JsonText::Parse(engine::Prefs::Instance().GetString(key));
  EXPECT_EQ(saved["events"].size(), BehaviourQueue::kMaxQueuedRecords);
  // Added behind the saved records, where the newest ones stand. Loading keeps the newest up to
  // the bound, so 500 old ones go: the front moves from r100 to r600 and the extras stay.
  for (int i = 0; i < 500; ++i) saved["events"].push_back({{"event_name", "extra"}, {"time", "9999"}});
  engine::Prefs::Instance().SetString(key, engine::JsonText::Write(saved));
  // Writes the edited save out before the simulated kill, so that the restarted tracker finds it.
  engine::Prefs::Flush();
  engine::Prefs::SimulateKillAndRestart();
  Tracker().RestartForTests();
  const auto& reloaded = Tracker().BehaviorHandler().Queue().QueuedEvents();
  ASSERT_EQ(reloaded.size(), BehaviourQueue::kMaxQueuedRecords);
  EXPECT_EQ(reloaded.back().event_name, "extra");
  EXPECT_EQ(reloaded.front().event_name, "r600");
}

TEST_F(QoEventTrackerTest, ABacklogGoesInSlicesTheNextOnceTheLastArrived) {
  engine::NetworkReachability::SetOverride(engine::Reachability::None);
  Tracker().ConfigCommonData(Common(""));
  Tracker().ConfigBehaviorEventsSendingInterval(1000000);
  const int slice = static_cast<int>(BehaviourQueue::kMaxBatchRecords);
  // With slices of 200 this makes 450 records: two full slices and a rest of 50. The network is
  // off meanwhile, so they all gather in the queue.
  TrackBehaviours(0, 2 * slice + 50);
  engine::NetworkReachability::SetOverride(engine::Reachability::LocalNetwork);
  Answer(200);
  // Gives the record count of each behaviour post in posting order. It reads the transport afresh
  // on each call, so it can be asked again after more steps.
  auto sizes = [&] {
    std::vector<std::size_t> posted;
    for (const auto& request : transport->Requests()) {
      if (request.url == kBehaviorRoute) posted.push_back(Batch(request)["events"].size());
    }
    return posted;
  };
  // The only submission the test asks for; the second and third slices must follow by themselves
  // as answers come in.
  Tracker().BehaviorHandler().SubmitRecords();
  EXPECT_EQ(sizes(), (std::vector<std::size_t>{200}));
  // One slice at a time: the next leaves when the last one's answer came.
  Host().Step(1);
  EXPECT_EQ(sizes().size(), 1u);
  Host().Step(3);
  EXPECT_EQ(sizes(), (std::vector<std::size_t>{200, 200}));
  Host().Step(3);
  EXPECT_EQ(sizes(), (std::vector<std::size_t>{200, 200, 50}));
  std::vector<std::string> names = EventNamesPostedTo(kBehaviorRoute);
  // Guards front and back below, which need a list that is not empty. With 450 names from r0 to
  // r449, no slice was skipped or sent twice.
  ASSERT_EQ(names.size(), 450u);
  EXPECT_EQ(names.front(), "r0");
  EXPECT_EQ(names.back(), "r449");
  EXPECT_TRUE(Tracker().BehaviorHandler().Queue().QueuedEvents().empty());
}

TEST_F(QoEventTrackerTest, BehaviourRecordsGoOutAtTheTriggerCountTrimmedWithShortFloats) {
  Answer(200);
  Tracker().ConfigCommonData(Common(""));
  // Two records wait and the third releases all of them in one batch, in the order they were
  // tracked.
  Tracker().ConfigBehaviorEventsSendingInterval(3);
  for (const char* name : {"merge_plane", "open_views"}) {
    QoEventSystem::QoBehaviorEventModel record;
    record.event_name = name;
    Tracker().TrackBehaviorEvent(record);
  }
  Host().Step(3);
  EXPECT_TRUE(EventNamesPostedTo(kBehaviorRoute).empty());

  QoEventSystem::QoBehaviorEventModel third;
  third.event_name = "spin";
  // A text, not a boolean: "False" is not empty and so survives the trimming that removes the
  // boolean false two lines below.
  third.is_member = "False";
  third.use_time = 0.1f;
  third.is_complete_quest = false;
  Tracker().TrackBehaviorEvent(third);
  Host().Step(3);
  EXPECT_EQ(EventNamesPostedTo(kBehaviorRoute), (std::vector<std::string>{"merge_plane", "open_views", "spin"}));
  const engine::Json batch = Batch(transport->Requests().back());
  // Empty common members stay; the record's empty ones are gone.
  EXPECT_EQ(batch["user_id"], "");
  EXPECT_EQ(engine::JsonText::Write(batch["events"][2]).find("is_complete_quest"), std::string::npos);
  EXPECT_EQ(batch["events"][2]["is_member"], "False");
  // The member is a float. Widened to double, 0.1f would be written as 0.10000000149011612; the
  // batch must carry the short form.
  EXPECT_EQ(engine::JsonText::Write(batch["events"][2]["use_time"]), "0.1");
}

TEST_F(QoEventTrackerTest, TheScheduleSendsEveryThirtySecondsEvenWithTimeStoppedAndSavesAtBackgroundEntry) {
  Answer(200);
  Tracker().ConfigCommonData(Common(""));
  Tracker().ConfigBehaviorEventsSendingInterval(3);
  // Past the pass that runs at activation.
  Host().RunFor(1.5);
  QoEventSystem::QoBehaviorEventModel record;
  record.event_name = "open_views";
  Tracker().TrackBehaviorEvent(record);
  // The thirty seconds must pass in unscaled time, or a game paused by a time scale of 0 would
  // stop sending.
  engine::Time::SetTimeScale(0.0f);
  // 1.5 and 27 seconds make 28.5, short of the thirty; the 3 seconds after that reach 31.5 and let
  // the pass run. One record is below the trigger count of 3, so only the schedule can send it.
  Host().RunFor(27.0);
  EXPECT_TRUE(EventNamesPostedTo(kBehaviorRoute).empty());
  Host().RunFor(3.0);
  EXPECT_EQ(EventNamesPostedTo(kBehaviorRoute), (std::vector<std::string>{"open_views"}));
  engine::Time::SetTimeScale(1.0f);

  // Switched off so that the record cannot be posted and has to go into the save.
  engine::NetworkReachability::SetOverride(engine::Reachability::None);
  Tracker().TrackBehaviorEvent(record);
  // Goes through the host's pause rather than calling AppEnterBackground, so it also shows that
  // the tracker hears of the pause.
  Host().Pause();
  EXPECT_NE(engine::Prefs::Instance().GetString(Tracker().BehaviorHandler().Queue().SavedEventsKey()), "");
  engine::NetworkReachability::SetOverride(engine::Reachability::LocalNetwork);
  Host().Resume();
  Host().Step(3);
  // The return from the background is a launch of its own.
  EXPECT_EQ(EventNamesPostedTo(kLiquidate), (std::vector<std::string>{"launch"}));
}

TEST_F(QoEventTrackerTest, AOnceKeyIsRecordedOnceEvenAcrossRestarts) {
  engine::NetworkReachability::SetOverride(engine::Reachability::None);
  Tracker().ConfigCommonData(Common(""));
  QoEventSystem::QoBehaviorEventModel record;
  record.event_name = "first_merge";
  Tracker().TrackBehaviorEvent(record, "first_merge");
  Tracker().TrackBehaviorEvent(record, "first_merge");
  EXPECT_EQ(Tracker().BehaviorHandler().Queue().QueuedEvents().size(), 1u);
  // The mark is set when the event is recorded, not when it arrives: the network is off here and
  // it already reads 1.
  EXPECT_EQ(engine::Prefs::Instance().GetInt("Qo_Behaviorfirst_merge"), 1);

  // Never uploaded and lost to a kill: still not recorded again.
  engine::Prefs::SimulateKillAndRestart();
  Tracker().RestartForTests();
  Tracker().ConfigCommonData(Common(""));
  Tracker().TrackBehaviorEvent(record, "first_merge");
  // The mark outlives the process although the record did not, so an event under a once key can be
  // lost but is not repeated.
  EXPECT_TRUE(Tracker().BehaviorHandler().Queue().QueuedEvents().empty());
}

TEST(QoEventUploadTest, AnswersMapToTheirFailureTexts) {
  using engine::HttpOutcome;
  using OrvoNetwork::ErrorState;
  struct Case {
    engine::HttpResult result;
    ErrorState state;
    int code;
    std::string message;
  };
  // An answer from the server gives its status as the code and joins reason and body with a colon:
  // 503 becomes "Service Unavailable:busy". Where no answer came the code is 0, and a transport
  // error without a text reads "No Exception".
  const std::vector<Case> cases = {
      {engine::HttpResult::Answer(503, "Service Unavailable", "busy"), ErrorState::Error, 503,
       "Service Unavailable:busy"},
      {engine::HttpResult::Failure(HttpOutcome::TransportError, "refused"), ErrorState::Error, 0,
       "Request Finished with Error! refused"},
      {engine::HttpResult::Failure(HttpOutcome::TransportError, ""), ErrorState::Error, 0,
       "Request Finished with Error! No Exception"},
      {engine::HttpResult::Failure(HttpOutcome::Aborted, ""), ErrorState::Aborted, 0, "Request Aborted!"},
      {engine::HttpResult::Failure(HttpOutcome::ConnectTimeout, ""), ErrorState::ConnectionTimedOut, 0,
       "Connection Timed Out!"},
      {engine::HttpResult::Failure(HttpOutcome::ProcessingTimeout, ""), ErrorState::TimedOut, 0,
       "Processing the request Timed Out!"},
  };
  for (const Case& c : cases) {
    const auto error = QoEventSystem::QoEventNetworkManager::ErrorOf(c.result);
    EXPECT_EQ(error.state, c.state) << c.message;
    EXPECT_EQ(error.code, c.code) << c.message;
    EXPECT_EQ(error.message, c.message);
  }
}

TEST(QoEventUploadTest, EncryptingAShortTextGivesOneBlock) {
  const std::string text = QoEventSystem::SimpleEncryption::EncryptString("abc", "7k2mqRVTWZeHu5wB");
  // Padding fills the 3 bytes up to one block of 16. Base64 turns 16 bytes into 24 characters, and
  // the single byte left after five groups of three gives the closing "==".
  EXPECT_EQ(text.size(), 24u);
  EXPECT_EQ(text.substr(22), "==");
}

TEST(QoEventUploadTest, BehaviourBatchesDropRecordMembersThatHoldNothing) {
  // Only members inside the events are trimmed; the batch's own empty user_id and false wifi stay.
  // In a record, empty texts, zeros, false and null go, and so do the list and the object. The
  // text "False", true, 0.5 and -3 stay.
  const std::string trimmed = QoEventSystem::QoEventUploadSender::RemoveEmptyMembers(
      R"({"user_id":"","wifi":false,"events":[{"event_name":"merge","is_complete_quest":false,"current_gems":0,)"
      R"("from":"","is_member":"False","use_time":0.0,"rate":0.5,"gone":null,"list":[1],"obj":{},"ok":true,"n":-3}]})");
  EXPECT_EQ(trimmed, R"({"user_id":"","wifi":false,"events":[{"event_name":"merge","is_member":"False",)"
                     R"("rate":0.5,"ok":true,"n":-3}]})");
}

// The queue writes behaviour batches trimmed as it goes; the text is what
// the trimming of the whole batch gives, and the other kinds keep all.
TEST(QoEventUploadTest, BatchesWrittenTrimmedEqualTheTrimmedFullBatch) {
  QoEventSystem::QoEventBaseData common;
  // Quotes and a two-byte UTF-8 character, so that both ways of writing must also agree on
  // escaping.
  common.user_id = "u \"quoted\" \xc3\xa9";
  common.wifi = true;
  QoEventSystem::QoBehaviorEventModel record;
  record.event_name = "merge_times_report";
  record.is_member = "False";
  record.merge_times = -3;
  record.use_time = 0.1f;
  record.dollar_price = 0.99;
  record.retention_time = 86400LL * 400;
  // JSON held in a text: it has to be written as an escaped string and not be taken for an object,
  // which trimming removes.
  record.cards_status = R"({"earnings":[1,2]})";
  // Only the name is set, so the trimmed record shrinks to that one member.
  QoEventSystem::QoBehaviorEventModel blank;
  blank.event_name = "level_up";
  using Queue = QoEventSystem::QoEventsSendController<QoEventSystem::QoBehaviorEventModel>;
  const std::vector<QoEventSystem::QoBehaviorEventModel> records = {record, blank};
  const std::string full = Queue::WriteBatch(common, records);
  const std::string trimmed = Queue::WriteBatch(common, records, true);
  // Compares the texts byte for byte, so member order, number format and escaping have to match as
  // well as the values.
  EXPECT_EQ(trimmed, QoEventSystem::QoEventUploadSender::RemoveEmptyMembers(full));
  EXPECT_NE(trimmed.find(R"("use_time":0.1,)"), std::string::npos) << trimmed;
  EXPECT_NE(trimmed.find(R"({"event_name":"level_up"})"), std::string::npos) << trimmed;
  // The untrimmed text is the batch's JSON as the game writes any JSON.
  engine::Json expected = engine::Json::object();
  common.WriteTo(expected);
  expected["events"] = engine::Json::array({QoEventSystem::QoEventRecordJson::Write(record),
                                            QoEventSystem::QoEventRecordJson::Write(blank)});
  EXPECT_EQ(full, engine::JsonText::Write(expected));
}

}  // namespace

namespace {

TEST(QoPurchaseReceiptTest, ReceiptsGiveTheirFieldsAndUnreadableOnesNothing) {
  using QoEventSystem::QoPurchaseReceipt;
  // Three layers of JSON: the receipt holds Payload as a text, whose "json" member is a text
  // again, holding the order. Each layer adds a round of escaping, hence the growing backslashes.
  const std::string sub =
      R"({"Store":"GooglePlay","TransactionID":"t1","Payload":"{\"json\":\"{\\\"orderId\\\":\\\"GPA.1\\\",)"
      R"(\\\"productId\\\":\\\"vip\\\",\\\"purchaseState\\\":0,\\\"autoRenewing\\\":true}\"}"})";
  const auto subscription = QoPurchaseReceipt::OfSubscription(sub);
  ASSERT_TRUE(subscription);
  // The innermost order is written anew with a fixed set of members; packageName and purchaseToken
  // were not in the input and come out as empty texts.
  EXPECT_EQ(subscription->receipt, R"({"orderId":"GPA.1","packageName":"","productId":"vip","purchaseToken":"",)"
                                   R"("purchaseState":0,"autoRenewing":true})");
  const auto consumable = QoPurchaseReceipt::OfConsumable(R"({"Store":"GooglePlay","TransactionID":"t2","Payload":"p"})");
  ASSERT_TRUE(consumable);
  // For a consumable the Payload passes through as it is and need not be JSON; the TransactionID
  // becomes the order number.
  EXPECT_EQ(consumable->receipt, "p");
  EXPECT_EQ(consumable->orderNumber, "t2");
  // An empty text, a text that is not JSON, a Payload that is a number and a list at the top level
  // all give an empty result instead of an exception.
  for (const char* broken : {"", "not json", R"({"Payload":5})", R"([1])"}) {
    EXPECT_FALSE(QoPurchaseReceipt::OfSubscription(broken)) << broken;
    EXPECT_FALSE(QoPurchaseReceipt::OfConsumable(broken)) << broken;
  }
}

}  // namespace
