/*
 * Builds the scripted world the mediation tests run in and turns what happens there into lines of
 * text. Adapters, debug log callbacks and game handlers write to one shared journal, which first
 * pulls in newly queued analytics records so that the order across sources holds. Loads go out
 * through the adapter's delegates, while their outcomes are reported straight to the mediator
 * singletons. The constructor resets those singletons before it installs adapters and listeners,
 * and the destructor detaches the listeners and resets the shared state again.
 */
#include "MediationFixture.h"

#include "ads/DebugEventLogManager.h"
#include "ads/KvRewardVideoManager.h"
#include "ads/MediationBuilders.h"
#include "ads/OrvoAdNetworkNames.h"
#include "ads/OrvoAdTurkBuilder.h"
#include "ads/OrvoInterstitialHelper.h"
#include "ads/OrvoVideoAdsHelper.h"
#include "ads/WzInterstitialAdsManager.h"
#include "engine/json/JsonText.h"
#include "engine/net/NetworkReachability.h"
#include "engine/time/Time.h"
#include "online/QoEventTracker.h"

namespace ads_testing {

namespace {

using OrvoAdsHelper::DebugEventLogManager;
using OrvoAdsHelper::DebugLogModel;

QoEventSystem::QoEventTracker& Tracker() { return QoEventSystem::QoEventTracker::Instance(); }

// Parts that do not apply are left out, so an expected line has to match the record's filled
// fields. An empty platform also drops the key, id and order, which is why mediation marks are as
// short as "qo mediation_fill/video"; a fill count of zero marks a record that is not a fill.
std::string Describe(const QoEventSystem::QoAdSDKInternalEventModel& record) {
  std::string text = "qo " + record.event_name;
  if (!record.ad_format.empty()) text += "/" + record.ad_format;
  if (!record.ad_platform.empty()) {
    text += " " + record.ad_platform + " " + record.placement_key + " " + record.placement_id + " #" +
            std::to_string(record.placement_order);
  }
  if (record.fillth_since_launch != 0) {
    text += " fills " + std::to_string(record.fillth_since_launch) + "/" +
            std::to_string(record.fillth_in_platform_since_launch);
  }
  if (!record.error_message.empty()) text += " msg:" + record.error_message;
  if (record.event_name == "try_play") text += " place:" + record.place + " result:" + record.try_play_result;
  if (record.event_name == "ready" || record.event_name == "not_ready") {
    text += " place:" + record.place + " top:" + record.top_ready_placement_id;
  }
  return text;
}

std::string Describe(const DebugLogModel& entry) {
  std::string text = "debug " + entry.adType + " " + OrvoAdsHelper::AdLogStageName(entry.status) + " " +
                     entry.platform + " " + entry.placementId;
  if (!entry.error.empty()) text += " err:" + entry.error;
  // The reward is only meaningful once a video has closed, so other stages and interstitials carry
  // no reward word.
  if (entry.status == OrvoAdsHelper::AdLogStage::Close && entry.adType == DebugLogModel::kVideo) text += entry.hasRewardAfterClosed ? " reward" : " no-reward";
  return text;
}

std::string Error(const std::optional<std::string>& error) { return error ? "err:" + *error : "no-error"; }

}  // namespace

void MediationJournal::Sync() {
  const auto& queued = Tracker().AdSDKInternalHandler().Queue().QueuedEvents();
  for (const auto& record : queued) {
    // Records stay in the queue after being read, so the last id seen keeps them from being
    // journalled twice. With ids 1 to 3 queued and 2 seen, only 3 is added. This relies on ids
    // growing in queue order.
    if (record.custom_local_event_id <= lastRecordId) continue;
    lastRecordId = record.custom_local_event_id;
    entries.push_back(Describe(record));
  }
}

void MediationJournal::Add(const std::string& entry) {
  // Records queued before this entry must come first, or they would show up behind something that
  // happened later.
  Sync();
  entries.push_back(entry);
}

std::vector<std::string> MediationJournal::Take() {
  Sync();
  return std::exchange(entries, {});
}

std::vector<std::string> MediationJournal::With(const std::string& prefix) {
  std::vector<std::string> kept;
  // Take empties the journal, so entries without the prefix are dropped for good and a second call
  // sees just what came afterwards.
  for (const std::string& entry : Take()) {
    if (entry.starts_with(prefix)) kept.push_back(entry);
  }
  return kept;
}

void ScriptedTurk::LoadVideo(const std::string& placement) {
  journal.Add(name + " load " + placement);
  ++loads;
  // The id is marked in flight before the delegate is told, so a load question asked during that
  // callback already counts it against the limit.
  inFlight.insert(placement);
  // Remembers which mediator asked, so that Fill and Fail report to the right one. The latest load
  // of an id decides.
  loadedForInterstitial[placement] = false;
  VideoDelegate()->videoDidRequest(*OrvoAdNetworkNames::VideoNetworkNamed(name), placement);
}

void ScriptedTurk::LoadInterstitial(const std::string& placement) {
  journal.Add(name + " load " + placement);
  ++loads;
  inFlight.insert(placement);
  loadedForInterstitial[placement] = true;
  InterstitialDelegate()->InterstitialAdDidRequest(*OrvoAdNetworkNames::InterstitialNetworkNamed(name), placement);
}

// Nothing is reported back from here; the test calls the start, impression, click and close
// callbacks when it wants them.
void ScriptedTurk::PlayVideo(const std::string& placement) { journal.Add(name + " play " + placement); }
void ScriptedTurk::ShowInterstitial(const std::string& placement) { journal.Add(name + " show " + placement); }

void ScriptedTurk::Fill(const std::string& placement) {
  // The slot is freed before the report, because the mediator may start the next load from within
  // it.
  inFlight.erase(placement);
  // The lookup creates a false entry for an unknown id, so a fill without an earlier load counts
  // as a video.
  if (!loadedForInterstitial[placement]) {
    KvRewardVideoManager::Instance().videoLoaded(*OrvoAdNetworkNames::VideoNetworkNamed(name), placement);
  } else {
    WzInterstitialAdsManager::Instance().InterstitialAdLoaded(*OrvoAdNetworkNames::InterstitialNetworkNamed(name),
                                                              placement);
  }
}

void ScriptedTurk::Fail(const std::string& placement, const std::string& error) {
  // Freed first for the same reason as in Fill: at a limit of one, a failure of A lets the pass
  // load B before this call returns.
  inFlight.erase(placement);
  if (!loadedForInterstitial[placement]) {
    KvRewardVideoManager::Instance().videoDidLoadFailed(*OrvoAdNetworkNames::VideoNetworkNamed(name), placement,
                                                        error);
  } else {
    WzInterstitialAdsManager::Instance().InterstitialAdFailToLoad(
        *OrvoAdNetworkNames::InterstitialNetworkNamed(name), placement, error);
  }
}

MediationFixture::MediationFixture() {
  RegisterMediationBuilders();
  OrvoVideoAdsHelper::Instance().RestartForTests();
  OrvoInterstitialHelper::Instance().RestartForTests();
  KvRewardVideoManager::Instance().RestartForTests();
  WzInterstitialAdsManager::Instance().RestartForTests();
  for (const std::string& name : OrvoAdTurkBuilder::Instance().Names()) {
    auto turk = std::make_shared<ScriptedTurk>(name, journal);
    turks[name] = turk;
    // Registering under a name the builder already knows puts the scripted adapter in that
    // network's place. The fixture keeps its own pointer so tests can reach it through Turk.
    OrvoAdTurkBuilder::Instance().Register(name, turk);
  }
  // Nothing is sent: every record stays queued for the journal.
  engine::NetworkReachability::SetOverride(engine::Reachability::None);
  // The tracker is restarted before it is configured, so the settings below apply to a fresh one.
  Tracker().RestartForTests();
  QoEventSystem::QoEventBaseData common;
  common.customer_user_id = "cust";
  Tracker().ConfigCommonData(common);
  Tracker().SetAdInternalEventEnable(true);
  Tracker().ConfigADSDKEventsSendingInterval(1000000);
  auto& debugLog = DebugEventLogManager::Instance();
  DebugEventLogManager::EnableDebugLog();
  debugLog.ClearVideoLogs();
  debugLog.ClearIntersLogs();
  // The newest entry is the one to copy, so this counts on one notification for each logged entry.
  // The empty check matters because back() on an empty list is undefined.
  videoLogToken = debugLog.VideoLogUpdateEvents().Add([this] {
    const auto& list = DebugEventLogManager::Instance().VideoLogList();
    if (!list.empty()) journal.Add(Describe(list.back()));
  });
  interstitialLogToken = debugLog.InterstitialLogUpdateEvents().Add([this] {
    const auto& list = DebugEventLogManager::Instance().InterstitialLogList();
    if (!list.empty()) journal.Add(Describe(list.back()));
  });
  engine::Time::SetTimeScale(1.0f);
}

MediationFixture::~MediationFixture() {
  auto& debugLog = DebugEventLogManager::Instance();
  // The callbacks capture this fixture while the debug log is a singleton that outlives it, so
  // they are removed before anything else is reset.
  debugLog.VideoLogUpdateEvents().Remove(videoLogToken);
  debugLog.InterstitialLogUpdateEvents().Remove(interstitialLogToken);
  OrvoVideoAdsHelper::Instance().RestartForTests();
  OrvoInterstitialHelper::Instance().RestartForTests();
  KvRewardVideoManager::Instance().RestartForTests();
  WzInterstitialAdsManager::Instance().RestartForTests();
  Tracker().RestartForTests();
  engine::NetworkReachability::SetOverride(std::nullopt);
  engine::Time::SetTimeScale(1.0f);
}

std::vector<std::string> MediationFixture::Golden(std::vector<std::string> lines) {
  if (!DebugEventLogManager::Instance().isDebugLogEnabled()) {
    // Analytics, adapter and game lines are the same in both builds, so dropping the debug lines
    // is enough to share one expected list.
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("debug "); });
  }
  return lines;
}

OrvoVideoInitializationModel MediationFixture::Video(const std::vector<std::string>& global,
                                                     const std::vector<std::string>& negative,
                                                     std::optional<int> capResetInterval,
                                                     const OrvoVideoSingleSDKConfig& settings) {
  OrvoVideoInitializationModel model;
  model.internalEventPercentage = 100;
  if (capResetInterval) model.management_config = OrvoVideoManagementConfigModel{*capResetInterval};
  model.placementModels.emplace();
  const auto addList = [&](const std::string& key, const std::vector<std::string>& rows) {
    OrvoVideoPlacementModel list{key, {}};
    for (const std::string& row : rows) {
      // Splits a row at its first two colons. For "admob:A:2" they sit at 5 and 7, giving the
      // network "admob", the id "A" of length 7 - 5 - 1 = 1, and the cap 2. An id must therefore
      // contain no colon, and the network must be a known one because its lookup result is
      // dereferenced.
      const auto first = row.find(':');
      const auto second = row.find(':', first + 1);
      const std::string network = row.substr(0, first);
      const auto platform = OrvoAdNetworkNames::VideoNetworkNamed(network);
      list.placementIdModels.push_back(
          {*platform, row.substr(first + 1, second - first - 1), std::stoi(row.substr(second + 1))});
      // Two networks go by a different name in the settings than in the rows and are translated
      // here. A network without a settings member yields null and is skipped.
      if (auto* block = model.SDKs.MemberNamed(network == "fb_an" ? "facebook"
                                                : network == "bytedance_union" ? "bytedance"
                                                                               : network)) {
        *block = settings;
      }
    }
    model.placementModels->push_back(std::move(list));
  };
  addList("global", global);
  // Without negative rows the list is left out altogether instead of being added empty.
  if (!negative.empty()) addList("negative", negative);
  return model;
}

OrvoInterstitialConfigModel MediationFixture::Interstitial(const std::string& json) {
  return OrvoInterstitialConfigModel::FromJson(engine::JsonText::Parse(json));
}

void MediationFixture::StartVideo(const OrvoVideoInitializationModel& model) {
  auto& facade = OrvoVideoAdsHelper::Instance();
  // The builder comes first, because the facade turns a status observer away while it has no
  // manager. Starting comes last, since the first pass runs inside that call and its effects
  // should find the handlers in place.
  facade.InitializeBuilder(OrvoAdsTypeRegistry::kVideoBuilderTypeName);
  facade.SetVideoWillPlayHandler(
      [this](OrvoVideoAdType platform, const std::string& id, const std::optional<std::string>& error) {
        journal.Add("game will-play " + OrvoAdNetworkNames::Of(platform) + " " + id + " " + Error(error));
      });
  facade.SetVideoDidFinishHandler([this](OrvoVideoAdType platform, const std::string& id, bool reward) {
    journal.Add("game finish " + OrvoAdNetworkNames::Of(platform) + " " + id + (reward ? " reward" : " no-reward"));
  });
  facade.AddVideoStatusUpdatingObserver([this](const std::string& key, bool ready) {
    journal.Add("game status " + key + (ready ? " ready" : " loading"));
  });
  facade.StartVideo(model);
}

void MediationFixture::StartInterstitial(const OrvoInterstitialConfigModel& config) {
  auto& facade = OrvoInterstitialHelper::Instance();
  facade.InitializeBuilder(OrvoAdsTypeRegistry::kInterstitialBuilderTypeName);
  // Makes one handler per event word. The inner lambda copies the pointer to a string literal, so
  // it stays valid after this function returns.
  const auto handler = [this](const char* what) {
    return [this, what](const std::string& platform, const std::string& key, const std::string& id) {
      journal.Add(std::string("game ") + what + " " + platform + " " + key + " " + id);
    };
  };
  facade.SetInterstitialDidImpressionHandler(handler("impression"));
  facade.SetInterstitialDidClickHandler(handler("click"));
  facade.SetInterstitialDidDismissHandler(handler("dismiss"));
  facade.AddInterstitialStatusUpdatingObserver([this](const std::string& key, bool ready) {
    journal.Add("game status " + key + (ready ? " ready" : " loading"));
  });
  facade.StartInterstitial(config);
}

}  // namespace ads_testing
