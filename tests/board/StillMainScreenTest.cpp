#include <gtest/gtest.h>

#include "BoardViewFixture.h"
#include "engine/render/FrameFingerprint.h"

namespace {

using board_view_testing::BoardViewFixture;

// What the window may skip on the main screen: a board with nothing moving
// settles into still frames; planes on the track keep every frame changing.
class StillMainScreen : public BoardViewFixture {
 protected:
  int StillFramesOf(int frames) {
    int still = 0;
    engine::FrameFingerprint last = engine::FrameFingerprint::Of(host.runtime());
    for (int i = 0; i < frames; ++i) {
      host.Step();
      const engine::FrameFingerprint now = engine::FrameFingerprint::Of(host.runtime());
      still += now.SameAs(last) ? 1 : 0;
      last = now;
    }
    return still;
  }
};

TEST_F(StillMainScreen, ParkedPlanesLetTheFramesRest) {
  SavePlanes({{1, 0}, {2, 1}, {3, 2}});
  StartGame(5.0);
  EXPECT_GE(StillFramesOf(120), 110);
}

TEST_F(StillMainScreen, FlyingPlanesChangeEveryFrame) {
  SavePlanes({{1, 0, true}, {2, 1}});
  StartGame();
  EXPECT_EQ(StillFramesOf(60), 0);
}

}  // namespace
