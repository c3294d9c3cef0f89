#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/prefs/MemoryPrefBackend.h"
#include "engine/time/DeviceClock.h"

namespace ads_testing {

// A headless runtime on an empty scene, an in-memory preference store and a
// fake device clock (2026-01-01 00:00 UTC, local time one hour ahead).
class AdsFixture : public testing::Test {
 protected:
  AdsFixture();
  ~AdsFixture() override;

  std::shared_ptr<engine::FakeDeviceClock> clock;
  std::shared_ptr<engine::MemoryPrefBackend> prefs;
  engine::HeadlessHost host;
  engine::LogCapture log;
};

}  // namespace ads_testing
