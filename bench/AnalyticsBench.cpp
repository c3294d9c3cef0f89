// The maker's analytics on the main thread: one send pass of the three kinds
// with 100 queued records each (the batch written, the behaviour batch
// without its empty members, each encrypted and Base64-encoded, the post
// handed to the HTTP client), against a frame's 16.7 ms (target: under 2 %).
// The behaviour records themselves are measured in BehaviorRecordBench.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/net/CurlHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NetworkReachability.h"
#include "online/QoAdSDKInternalEventModel.h"
#include "online/QoBehaviorEventModel.h"
#include "online/QoBehaviorGameState.h"
#include "online/QoEventUploadSender.h"
#include "online/QoEventsSendController.h"
#include "online/QoEventsSendingFailRetryController.h"
#include "online/QoMonetizationEventModel.h"
#include "support/FullBoardScene.h"

namespace {

using namespace QoEventSystem;
using bench_support::FullBoardScene;

// Records added to each queue before a timed pass, so one iteration sends 300 in all.
constexpr int kRecordsPerBatch = 100;

// The service answers at once, so only the game's side is measured.
class AnsweringTransport : public engine::HttpTransport {
 public:
  // Completes the request before returning, so no network wait or worker thread enters the
  // measurement.
  void Start(engine::HttpRequestId, const engine::HttpRequest&, Completion done) override {
    done(engine::HttpResult::Answer(200, "OK", R"({"status":0,"msg":"ok"})"));
  }
  // Nothing is ever pending here, so there is nothing to cancel.
  void Cancel(engine::HttpRequestId) override {}
  void SetPoolLimit(const std::string&, int) override {}
};

// Fixed values shared by the three queues, so the common part of a batch has the same content in
// every run. The static outlives the queues that receive this function.
const QoEventBaseData* SampleCommonData() {
  static const QoEventBaseData data = [] {
    QoEventBaseData d;
    d.bundle_id = "com.skyportmerge.desktop";
    d.app_name = "SkyportMerge";
    d.platform = "Android";
    d.app_version = "1.12.0";
    d.os_version = "Linux 6.1.0";
    d.wifi = true;
    d.country_code = "US";
    d.user_id = "skyport_1001";
    d.customer_user_id = "skyport_merge_1767225600000_abcdefgh";
    d.appsflyer_device_id = "1767225600000-0123456789abcdef";
    d.user_group = "3";
    d.device_type = "Desktop";
    d.android_id = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
    d.gaid = "a1b2c3d4e5f60718293a4b5c6d7e8f90";
    d.session = "skyport_merge_1767225600000_abcdefgh_1767225600";
    d.init_time = "2026-01-01T00:00:00.000Z";
    return d;
  }();
  return &data;
}

// Builds one queue with its own sender for the route. The limit passed is 101 while a pass adds
// 100 records, so filling stays below it and the explicit send calls do the work. The clock is a
// constant, which keeps the time values equal between runs.
template <typename T>
std::unique_ptr<QoEventsSendController<T>> Queue(const char* route, bool trim) {
  return std::make_unique<QoEventsSendController<T>>(std::make_shared<QoEventUploadSender>(route, trim),
                                                     kRecordsPerBatch + 1, &SampleCommonData,
                                                     [] { return std::int64_t{123456}; });
}

void BM_AnalyticsSendPassOfThreeBatchesOf100Records(benchmark::State& state) {
  FullBoardScene& scene = FullBoardScene::Get();
  engine::HttpClient::UseTransport(std::make_shared<AnsweringTransport>());
  // Set explicitly so the result does not depend on the machine's own connection; without
  // reachability the queues would keep their records instead of sending them.
  engine::NetworkReachability::SetOverride(engine::Reachability::LocalNetwork);
  QoEventsSendingFailRetryController::Reset();
  auto monetization = Queue<QoMonetizationEventModel>(QoEventUploadSender::kMonetizationRoute, false);
  auto behaviour = Queue<QoBehaviorEventModel>(QoEventUploadSender::kBehaviorRoute, true);
  auto adSdk = Queue<QoAdSDKInternalEventModel>(QoEventUploadSender::kAdSDKInternalRoute, false);

  // The three sample records are prepared once, outside the loop, and added again for each pass,
  // so building them costs no measured time.
  QoMonetizationEventModel video;
  video.event_name = "video_imp";
  video.ad_platform = "ironsource";
  video.placement_key = "spin";
  video.placement_id = "DefaultRewardedVideo";
  QoBehaviorEventModel report("game_state_report");
  // Takes the snapshot from the full board fetched above, so the behaviour batch carries game
  // state rather than a bare event name.
  QoBehaviorGameState::FillSnapshot(report);
  QoAdSDKInternalEventModel request;
  request.event_name = "request";
  request.ad_format = "video";
  request.ad_platform = "ironsource";
  request.placement_key = "spin";
  request.placement_id = "DefaultRewardedVideo";
  request.placement_order = 1;
  request.ms_interval_since_sdk_launch = 5321;

  for (auto _ : state) {
    // Refilling is left out of the time; only the three send calls below are measured.
    state.PauseTiming();
    for (int i = 0; i < kRecordsPerBatch; ++i) {
      monetization->AddNewRecord(video);
      behaviour->AddNewRecord(report);
      adSdk->AddNewRecord(request);
    }
    state.ResumeTiming();
    monetization->SendCurrentEvents(false);
    behaviour->SendCurrentEvents(false);
    adSdk->SendCurrentEvents(false);
    state.PauseTiming();
    scene.host.Step();  // the answers come back; the queues stay empty
    state.ResumeTiming();
  }
  // The reachability override and the transport are process-wide, so both are put back for
  // benchmarks that run later in the same program.
  engine::NetworkReachability::SetOverride(std::nullopt);
  engine::HttpClient::UseTransport(std::make_shared<engine::CurlHttpTransport>());
}
// Microseconds suit the target: 2 % of a 16.7 ms frame is about 334 µs for the whole pass.
BENCHMARK(BM_AnalyticsSendPassOfThreeBatchesOf100Records)->Unit(benchmark::kMicrosecond);

}  // namespace
