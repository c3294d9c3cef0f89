/*
 * Sets up a headless game over a temporary assets folder and in-memory preferences, then lets
 * tests shape and inspect the stored data. The constructor prepares settings, preferences, network
 * addresses and scenes before it boots, because the game may read them from then on. The Raw
 * methods go straight to the engine's preferences under the stored key, bypassing
 * CustomPlayerPrefs, so a test can see what was really written. Preferences, resources root and
 * address override are process-wide rather than owned by the fixture.
 */
#include "support/SaveStoreFixture.h"

#include <filesystem>
#include <fstream>

#include "engine/resource/Resources.h"
#include "engine/scene/SceneManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "platform/device/NetworkInterfaces.h"
#include "social/EventManager.h"
#include "engine/prefs/Prefs.h"

namespace testing_support {
namespace {

// Must include the scene the constructor boots into, since scenes are registered from this list
// alone.
constexpr const char* kBoardScenes[] = {"MainScene", "SpaceEventScene", "WarEventScene", "RevolutionEventScene"};

// The folder is created first because an ofstream doesn't make missing directories. The user id
// salt is fixed too, which keeps values derived from it the same from run to run.
void WriteSettings(const std::filesystem::path& assets) {
  std::filesystem::create_directories(assets / "Config");
  std::ofstream(assets / "Config" / "app_config.ini") << "[save_store]\n"
                                                          "default_key_text = 0123456789abcdef0123456789abcdef\n"
                                                          "iv = ZmVkY2JhOTg3NjU0MzIxMA==\n"
                                                          "[analytics]\n"
                                                          "user_id_salt = test-salt-7f3a\n";
}

}  // namespace

SaveStoreFixture::SaveStoreFixture() {
  WriteSettings(assets_.Path());
  // The shipped developer switch list, so that the switches start as they
  // ship rather than with an error about a missing list.
  if (auto switches = engine::Resources::LoadText("Config/DebugConfigList")) {
    std::ofstream(assets_.Path() / "Config" / "DebugConfigList.json") << *switches;
  }
  // Comes after the switch list is loaded: that read has to go through the previous root, as the
  // temporary folder has no list until it is copied.
  engine::Resources::SetRoot(assets_.Path());
  engine::Prefs::UseMemory();
  // The loopback entry has an empty address, so kDeviceAddress is the only one the device offers.
  platform::NetworkInterfaces::OverrideForTests(
      std::vector<platform::NetworkInterface>{{"lo", ""}, {"eth0", kDeviceAddress}});
  // The builders are empty: a scene here is just a name that can be made active, with no objects
  // of its own.
  for (const char* scene : kBoardScenes) host_.runtime().Scenes().Register(scene, [] {});
  host_.Boot("MainScene");
}

// Drops the override, which would otherwise carry over into later tests of the same process.
SaveStoreFixture::~SaveStoreFixture() { platform::NetworkInterfaces::OverrideForTests(std::nullopt); }

void SaveStoreFixture::EnterScene(const std::string& sceneName) { host_.runtime().Scenes().LoadSceneNow(sceneName); }

void SaveStoreFixture::SetGameTime(double seconds) { host_.runtime().TimeData().scaledTime = seconds; }

void SaveStoreFixture::StartTimedEvent(const std::string& eventId) {
  auto event = std::make_shared<EventOutputModel>();
  event->EventId = eventId;
  EventManager::Instance().HoldEventForTesting(RankType::Timed, event);
}

void SaveStoreFixture::EndTimedEvent() { EventManager::Instance().HoldEventForTesting(RankType::Timed, nullptr); }

// Keeps the loopback interface but without an address, so the list is not empty while no address
// can be found in it. Call it before the save store is first used, since a fresh store's key text
// comes from the address.
void SaveStoreFixture::HideNetworkAddresses() {
  platform::NetworkInterfaces::OverrideForTests(std::vector<platform::NetworkInterface>{{"lo", ""}});
}

void SaveStoreFixture::KillAndRestart() {
  engine::Prefs::SimulateKillAndRestart();
  // Built only for what its constructor does over the surviving data; the object itself is dropped
  // at once.
  CustomPlayerPrefs restarted;
}

// The version is written in clear under its unhashed name, while the marker is deleted under its
// hashed one. The flush has to come before the restart, which would otherwise lose both changes.
void SaveStoreFixture::TurnIntoAnOlderGenerationStore() {
  RawSetString(CustomPlayerPrefs::VERSION_CODE, "1.0.0");
  RawDeleteKey(CustomPlayerPrefs::GetHash(CustomPlayerPrefs::IS_ALL_ENCRYPT));
  engine::Prefs::Flush();
  KillAndRestart();
}

int SaveStoreFixture::RawInt(const std::string& storedKey, int fallback) const {
  return engine::Prefs::Instance().GetInt(storedKey, fallback);
}

std::string SaveStoreFixture::RawString(const std::string& storedKey) const {
  return engine::Prefs::Instance().GetString(storedKey);
}

bool SaveStoreFixture::RawHasKey(const std::string& storedKey) const {
  return engine::Prefs::Instance().HasKey(storedKey);
}

void SaveStoreFixture::RawSetString(const std::string& storedKey, const std::string& value) {
  engine::Prefs::Instance().SetString(storedKey, value);
}

void SaveStoreFixture::RawDeleteKey(const std::string& storedKey) { engine::Prefs::Instance().DeleteKey(storedKey); }

}  // namespace testing_support
