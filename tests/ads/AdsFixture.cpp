/*
 * Installs a fake clock and in-memory preferences and boots an empty scene for each ads test, then
 * drops queued main-thread work and restores the system clock.
 */
#include "AdsFixture.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/routine/MainThread.h"

namespace ads_testing {

AdsFixture::AdsFixture() : clock(std::make_shared<engine::FakeDeviceClock>(1767225600000, 3600)) {
  engine::DeviceClock::Install(clock);
  prefs = engine::Prefs::UseMemory();
  host.runtime().Scenes().Register("Empty", [] {});
  EXPECT_TRUE(host.Boot("Empty"));
}

AdsFixture::~AdsFixture() {
  engine::MainThread::Clear();
  engine::DeviceClock::ResetToSystem();
}

}  // namespace ads_testing
