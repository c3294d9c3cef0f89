/*
 * Drives a drag frame by frame on a started board and reads the state of the bin's objects after
 * it: shown while a plane is held, lid open under the pointer, particles on a drop, hidden again
 * later. Planes have to be saved before StartGame, and the host has to be stepped or run after a
 * pointer event before the scene shows its effect.
 */
#include "board/TrashAnimCtr.h"

#include <gtest/gtest.h>

#include "BoardViewFixture.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using board_view_testing::BoardViewFixture;
using engine::Vec2;

class TrashAnimCtrTest : public BoardViewFixture {
 protected:
  static engine::GameObject& Part(const char* name) { return *engine::GameObject::Find(name); }
  static engine::GameObject* Can() {
    // The child is found even while it is inactive, which is how the first test meets it before
    // the drag.
    auto* trash = engine::GameObject::FindObjectOfType<TrashAnimCtr>();
    engine::Transform* can = trash->transform().FindDeep("TrashObj");
    return can ? &can->gameObject() : nullptr;
  }
  // Presses the plane of cell 0 and drags it to `to` in small steps,
  // without letting go.
  void HoldDragTo(Vec2 to) {
    const Vec2 from = ScreenOfCell(0);
    host.PointerDown(from);
    host.Step();
    // Fifteen equal moves, each followed by a frame; the last has i / 15 = 1 and so ends on `to`.
    for (int i = 1; i <= 15; ++i) {
      host.PointerMove(from + (to - from) * (static_cast<float>(i) / 15.0f));
      host.Step();
    }
  }
};

TEST_F(TrashAnimCtrTest, TheCanShowsDuringADragAndHidesAfterItAway) {
  SavePlanes({{1, 0}});
  StartGame();
  ASSERT_FALSE(Can()->ActiveSelf());

  HoldDragTo(RunwayGap());
  EXPECT_TRUE(Can()->ActiveSelf());
  EXPECT_EQ(Can()->transform().LocalScale(), (Vec2{1.0f, 1.0f})) << "grown from 0.8";

  host.PointerUp(RunwayGap());
  host.Step();
  // Hiding takes time, so one frame after the release the can is still active.
  EXPECT_TRUE(Can()->ActiveSelf()) << "shrinking";
  host.RunFor(0.25);
  EXPECT_FALSE(Can()->ActiveSelf());
}

TEST_F(TrashAnimCtrTest, ThePointerOverTheCanOpensTheLidAndLeavingClosesIt) {
  SavePlanes({{1, 0}});
  StartGame();

  HoldDragTo(TrashPoint());
  host.RunFor(0.3);
  EXPECT_NEAR(Part("TrashCap").transform().LocalRotation(), -110.0f, 0.5f);
  EXPECT_NEAR(Part("TrashCircle").transform().LocalScale().x, 2.2f, 1e-3f);
  EXPECT_NEAR(Part("TrashAll").transform().LocalScale().x, 1.265f, 1e-3f);

  host.PointerMove(RunwayGap());
  host.RunFor(0.3);
  EXPECT_NEAR(Part("TrashCap").transform().LocalRotation(), 0.0f, 0.5f);
  EXPECT_NEAR(Part("TrashCircle").transform().LocalScale().x, 1.0f, 1e-3f);
  EXPECT_NEAR(Part("TrashAll").transform().LocalScale().x, 1.0f, 1e-3f);
  host.PointerUp(RunwayGap());
}

TEST_F(TrashAnimCtrTest, ADropOnTheCanPlaysItsParticlesClosesTheLidAndHidesIt) {
  SavePlanes({{1, 0}});
  StartGame();
  HoldDragTo(TrashPoint());
  host.RunFor(0.3);

  host.PointerUp(TrashPoint());
  host.Step();

  EXPECT_TRUE(PlaneList().empty());
  auto* particles = Part("TrashPar").GetComponent<engine::ParticleSystem>();
  EXPECT_TRUE(particles->IsEmitting());
  host.RunFor(0.4);
  EXPECT_FALSE(Can()->ActiveSelf());
  // With the 0.4 s above this makes 0.7 s since the drop, just past the 0.6 s stop.
  host.RunFor(0.3);
  EXPECT_FALSE(particles->IsEmitting()) << "stopped 0.6 s after the removal";
}

TEST_F(TrashAnimCtrTest, AReleaseWithoutADragChangesNothing) {
  StartGame();
  // The notice is sent by hand with no plane picked up, so the handler meets a release that has no
  // drag to end.
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_ON_RELEASE_PLANE);
  host.RunFor(0.3);
  EXPECT_FALSE(Can()->ActiveSelf());
  EXPECT_FALSE(engine::GameObject::FindObjectOfType<TrashAnimCtr>()->IsDragPlane());
}

}  // namespace
