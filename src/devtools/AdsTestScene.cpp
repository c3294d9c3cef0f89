/*
 * Builds the developer panel for ads in one pass from top to bottom: status labels, switches for
 * ad types and networks, fill modes, then the test buttons. The switch widgets keep no state of
 * their own: a tap changes the option manager or the simulated networks, and the caption is then
 * read back from there. The three test buttons share one TestAds component on the board, which
 * also gets the status label at the bottom.
 */
#include "devtools/AdsTestScene.h"

#include <memory>
#include <string>
#include <vector>

#include "ads/AdNetworkTable.h"
#include "ads/AdsTestDemoOptions.h"
#include "ads/OrvoAdsDemoNetworkFilter.h"
#include "ads/TestAds.h"
#include "ads/TestDemoDebugOptionManager.h"
#include "devtools/DevSceneWidgets.h"
#include "engine/ui/Label.h"
#include "platform/ads/SimulatedAdNetworks.h"

namespace devtools {
namespace {

using OrvoAdsDemo::TestDemoDebugOptionManager;
using platform::SimulatedAdMode;
using platform::SimulatedAdNetworks;

std::string OnOff(bool on) { return on ? "[7CFC00]on[-]" : "[FF6E6E]off[-]"; }

// A button whose caption follows the state it switches.
void AddSwitch(engine::GameObject& board, const std::string& name, engine::Vec2 at, engine::Vec2 size,
               std::function<std::string()> caption, std::function<void()> flip) {
  // The caption's label is known once the button is made.
  auto label = std::make_shared<engine::Ref<engine::Label>>();
  // The handler copies the shared holder, not a label, so a later tap finds the label that is
  // stored once AddButton has returned. The caption is computed again after the flip because the
  // text must show the new state.
  engine::GameObject& button = DevSceneWidgets::AddButton(board, name, caption(), at, size, [label, caption, flip] {
    flip();
    if (engine::Label* l = label->Get()) l->SetText(caption());
  });
  *label = engine::Ref<engine::Label>(button.GetComponentInChildren<engine::Label>());
}

// Short enough for a third of the screen.
std::string ShortModeName(SimulatedAdMode mode) {
  switch (mode) {
    case SimulatedAdMode::AlwaysFill: return "[7CFC00]fill[-]";
    case SimulatedAdMode::NeverFill: return "[FF6E6E]no fill[-]";
    case SimulatedAdMode::AsConfigured: break;
  }
  // AsConfigured leaves the switch and ends here, as would a value outside the enum.
  return "as set";
}

// One tap moves one step round the cycle: as configured, always fill, never fill, then as
// configured again.
SimulatedAdMode Next(SimulatedAdMode mode) {
  switch (mode) {
    case SimulatedAdMode::AsConfigured: return SimulatedAdMode::AlwaysFill;
    case SimulatedAdMode::AlwaysFill: return SimulatedAdMode::NeverFill;
    case SimulatedAdMode::NeverFill: break;
  }
  return SimulatedAdMode::AsConfigured;
}

}  // namespace

void AdsTestScene::BuildScene() {
  engine::GameObject& board = DevSceneWidgets::AddBoard("AdsTestScene");
  DevSceneWidgets::AddLabel(board, "Title", "[FFD54A]Ads[-] test panel", 64, {0, 860}, 2);

  auto* options = board.AddComponent<OrvoAdsDemo::AdsTestDemoOptions>();
  options->platformStatus = DevSceneWidgets::AddLabel(board, "PlatformStatus", "Platforms: ", 30, {0, 780}, 2);
  options->typeStatus = DevSceneWidgets::AddLabel(board, "TypeStatus", "Types: ", 30, {0, 735}, 2);

  DevSceneWidgets::AddLabel(board, "SwitchHint", "Switches take effect at the next start", 30, {0, 670}, 2);
  auto& switches = TestDemoDebugOptionManager::Instance();
  AddSwitch(board, "VideoSwitch", {-265, 590}, {500, 90},
            [&switches] { return "Video: " + OnOff(switches.isVideoOn()); }, [&switches] { switches.toggleVideo(); });
  AddSwitch(board, "InterstitialSwitch", {265, 590}, {500, 90},
            [&switches] { return "Interstitial: " + OnOff(switches.isIntersAdsOn()); },
            [&switches] { switches.toggleInterstitial(); });
  const auto& networks = OrvoAdsDemo::NetworkFilter::Switches();
  for (std::size_t i = 0; i < networks.size(); ++i) {
    // The lambdas below capture this string by value, so each switch keeps its own network after
    // the loop has ended.
    const std::string name = networks[i].name;
    const float x = -350.0f + 350.0f * static_cast<float>(i % 3);
    // The grid has three columns: entry 4 falls in column 1 of row 1, which gives x 0 and y 380.
    const float y = 480.0f - 100.0f * static_cast<float>(i / 3);
    AddSwitch(board, "Switch_" + name, {x, y}, {330, 84},
              [&switches, name] { return name + ": " + OnOff(switches.isPlatformAvailable(name)); },
              [&switches, name] { switches.togglePlatform(name); });
  }

  DevSceneWidgets::AddLabel(board, "ModeHint", "Simulated networks for this run", 30, {0, 150}, 2);
  // The networks whose SDK is simulated here, in the order of the switches.
  std::vector<std::string> simulated;
  for (const auto& network : networks) {
    // Collecting the names first numbers the mode grid without gaps. A network left out here takes
    // no cell, so a mode button may stand in another column than the same network's switch above.
    if (AdNetworkTable::Named(network.name)->ShipsSdk()) simulated.push_back(network.name);
  }
  for (std::size_t i = 0; i < simulated.size(); ++i) {
    const std::string name = simulated[i];
    const float x = -350.0f + 350.0f * static_cast<float>(i % 3);
    const float y = 70.0f - 100.0f * static_cast<float>(i / 3);
    AddSwitch(board, "Mode_" + name, {x, y}, {330, 84},
              [name] { return name + ": " + ShortModeName(SimulatedAdNetworks::Mode(name)); },
              [name] { SimulatedAdNetworks::SetMode(name, Next(SimulatedAdNetworks::Mode(name))); });
  }

  auto* test = board.AddComponent<OrvoAdsDemo::TestAds>();
  test->statusLabel = DevSceneWidgets::AddLabel(board, "Status", "", 30, {0, -620}, 2);
  // The buttons hold a Ref instead of the raw pointer and check it on each tap, so a tap does
  // nothing when the component is gone.
  engine::Ref<OrvoAdsDemo::TestAds> self(test);
  DevSceneWidgets::AddButton(board, "PlayVideo", "Play video", {0, -200}, {560, 120}, [self] {
    if (auto* t = self.Get()) t->PlayVideo();
  });
  DevSceneWidgets::AddButton(board, "PlayInterstitial", "Show interstitial", {0, -340}, {560, 120}, [self] {
    if (auto* t = self.Get()) t->PlayInterstitial();
  });
  DevSceneWidgets::AddButton(board, "ShowLog", "Show log", {0, -480}, {560, 120}, [self] {
    if (auto* t = self.Get()) t->ShowLog();
  });
}

}  // namespace devtools
