// The rewarded-video mediation's request pass at a large configuration: 60
// placement ids across the 8 networks, every one idle, uncached, uncapped
// and accepted by its adapter, so the pass tests and loads all 60 (the
// worst a pass does; the adapters answer nothing, so every id stays idle).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/OrvoAdNetworkNames.h"
#include "ads/OrvoAdTurk.h"
#include "ads/OrvoAdTurkBuilder.h"
#include "ads/OrvoVideoWorkDispatcher.h"

namespace {

// Takes every load and reports nothing.
class SilentTurk : public OrvoAdTurk {
 public:
  explicit SilentTurk(std::string name) : name(std::move(name)) {}
  std::string Platform() const override { return name; }
  void InitVideo(const OrvoVideoInitializationSDK&, const std::vector<std::string>&) override {}
  bool CanExplicitLoadVideo(const std::string&) override { return true; }
  void LoadVideo(const std::string&) override { ++loads; }
  std::string name;
  long loads = 0;
};

void BM_AdsVideoRequestPassOver60IdsAnd8Adapters(benchmark::State& state) {
  const std::vector<std::string> names = OrvoAdTurkBuilder::Instance().Names();
  for (const std::string& name : names) OrvoAdTurkBuilder::Instance().Register(name, std::make_shared<SilentTurk>(name));

  OrvoVideoInitializationModel model;
  model.placementModels.emplace();
  OrvoVideoPlacementModel global{"global", {}};
  for (int i = 0; i < 60; ++i) {
    const std::string& network = names[static_cast<std::size_t>(i) % names.size()];
    global.placementIdModels.push_back(
        {*OrvoAdNetworkNames::VideoNetworkNamed(network), "ca-app-pub-3940256099942544/" + std::to_string(i), 3});
  }
  model.placementModels->push_back(global);
  model.SDKs.admob = OrvoVideoInitializationSDK{};

  double now = 0.0;
  auto requestState = std::make_shared<OrvoVideoRequestState>([&now] { return now; });
  auto cache = std::make_shared<OrvoVideoAdsCache>([&now] { return now; });
  OrvoVideoWorkDispatcher dispatcher(std::make_shared<OrvoVideoRequestStrategyByConfigOrder>(), requestState, cache);
  dispatcher.OnInitializationConfig(&model, nullptr);
  for (auto _ : state) dispatcher.RequestVideo("global", std::nullopt);
}
BENCHMARK(BM_AdsVideoRequestPassOver60IdsAnd8Adapters)->Unit(benchmark::kMicrosecond);

}  // namespace
