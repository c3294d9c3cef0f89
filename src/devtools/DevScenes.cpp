/*
 * Keeps one table of the developer scenes and answers every query from it: listing, lookup by name
 * and registration with the scene manager. A new scene therefore needs just one more entry here.
 */
#include "devtools/DevScenes.h"

#include "devtools/AdsTestScene.h"
#include "devtools/QoEventTest.h"
#include "devtools/RewardShowcase.h"
#include "devtools/ShareTest.h"
#include "devtools/SocialSdkTest.h"
#include "engine/scene/SceneManager.h"

namespace devtools {

const std::vector<DevScenes::Entry>& DevScenes::All() {
  // Built on the first call and never changed afterwards, so the references and pointers into it
  // stay valid while the program runs.
  static const std::vector<Entry> entries = {
      {QoEventSystem::QoEventTest::kSceneName,
       "the analytics tracker on sample data: one button per sample event, the queues on screen",
       &QoEventSystem::QoEventTest::BuildScene},
      {RewardShowcase::kSceneName,
       "the main board with every kind of the reward-obtained window in turn, then a box of three rewards",
       &RewardShowcase::BuildScene},
      {SocialSdkTest::kSceneName,
       "the simulated social SDK: log in on the login sheet, share on the share sheet, refresh, log out",
       &SocialSdkTest::BuildScene},
      {AdsTestScene::kSceneName,
       "the ads mediation on the demo configurations: switches per ad type and network, play a video, show an "
       "interstitial, the debug log",
       &AdsTestScene::BuildScene},
      {ShareTest::kSceneName, "the social network's link share: one button shares a sample link, the label tells how it ended",
       &ShareTest::BuildScene},
  };
  return entries;
}

const DevScenes::Entry* DevScenes::Find(const std::string& name) {
  for (const Entry& entry : All()) {
    // Compares the text itself, exactly and with case; an unknown name ends in nullptr, which the
    // caller has to check.
    if (name == entry.name) return &entry;
  }
  return nullptr;
}

void DevScenes::Register(engine::SceneManager& scenes) {
  // The closure copies the build pointer, so it doesn't depend on the loop's entry.
  for (const Entry& entry : All()) scenes.Register(entry.name, [build = entry.build] { build(); });
}

}  // namespace devtools
