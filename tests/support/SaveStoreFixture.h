#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/host/HeadlessHost.h"
#include "support/TempDir.h"

namespace testing_support {

// A headless game with the four board scenes, an in-memory preference store
// that can be killed and restarted, a device that shows one network address,
// and save-store settings of the test's own (so that scrambled texts can be
// checked against vectors made with the openssl command line):
//   default key text "0123456789abcdef0123456789abcdef"
//   IV "ZmVkY2JhOTg3NjU0MzIxMA==" (the bytes "fedcba9876543210")
//   device address "02:00:00:00:00:01", whose MD5 hex
//   "664af1a949e673a78e2e548696f69cd8" becomes a fresh store's key text.
// The save store itself is created on first use, so a test can shape the
// preference store first (an older generation's store, a device without
// addresses).
class SaveStoreFixture : public testing::Test {
 protected:
  static constexpr const char* kDeviceAddress = "02:00:00:00:00:01";
  static constexpr const char* kDeviceKeyText = "664af1a949e673a78e2e548696f69cd8";

  SaveStoreFixture();
  ~SaveStoreFixture() override;

  engine::HeadlessHost& Host() { return host_; }

  // Makes the scene of that name active at once.
  void EnterScene(const std::string& sceneName);
  // Game time as the flush throttle sees it.
  void SetGameTime(double seconds);
  // The event manager holds a running timed event with that id, or none.
  void StartTimedEvent(const std::string& eventId);
  void EndTimedEvent();
  // The device shows no network address at all.
  void HideNetworkAddresses();

  // The engine's preference store as it is, under the stored keys.
  int RawInt(const std::string& storedKey, int fallback = 0) const;
  std::string RawString(const std::string& storedKey) const;
  bool RawHasKey(const std::string& storedKey) const;
  void RawSetString(const std::string& storedKey, const std::string& value);
  void RawDeleteKey(const std::string& storedKey);

  // The process dies: what was not flushed is lost. A new process then opens
  // the store over the flushed data and decides its mode again.
  void KillAndRestart();
  // The store as an earlier generation of the game left it: a clear
  // first-install version and no scrambled-store marker; then a restart.
  void TurnIntoAnOlderGenerationStore();

 private:
  TempDir assets_;
  engine::HeadlessHost host_;
};

}  // namespace testing_support
