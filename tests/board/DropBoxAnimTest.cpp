/*
 * Builds a small box from an inline template and hands its animation component the clip's events
 * directly, so no clip has to play. The plane picture starts inactive and the particle system does
 * not play on awake, so the effect of each event can be told apart.
 */
#include "board/DropBoxAnim.h"

#include <gtest/gtest.h>

#include "board/PresentBoxComponentTypes.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/resource/Instantiate.h"

namespace {

// A box with a hidden plane picture and a burst, as the cell template holds
// them.
class DropBoxAnimTest : public testing::Test {
 protected:
  DropBoxAnimTest() {
    RegisterPresentBoxComponentTypes();
    tmpl.path = "Item/TestBox";
    tmpl.root = engine::Json::parse(R"({
      "name": "Box",
      "components": [ { "type": "DropBoxAnim", "plane": "Plane", "particles": "BoxExplode" } ],
      "children": [
        { "name": "Plane", "active": false },
        { "name": "Burst", "children": [ { "name": "BoxExplode",
          "components": [ { "type": "ParticleSystem", "playOnAwake": false } ] } ] } ] })");
    box = engine::Instantiate(tmpl);
    burst = box->GetComponentInChildren<engine::ParticleSystem>();
  }

  engine::HeadlessHost host;
  engine::ObjectTemplate tmpl;
  engine::GameObject* box = nullptr;
  engine::ParticleSystem* burst = nullptr;
};

TEST_F(DropBoxAnimTest, TheClipsEventsShowThePlaneAndPlayTheBurst) {
  DropBoxAnim& anim = *box->GetComponent<DropBoxAnim>();
  engine::GameObject& plane = box->transform().FindDeep("Plane")->gameObject();

  EXPECT_TRUE(anim.OnAnimationEvent({0.6f, DropBoxAnim::SET_PLANE_ACTIVE}));
  EXPECT_TRUE(plane.ActiveSelf());
  // The first event must leave the burst silent; showing the picture and starting the particles
  // are two separate moments of the clip.
  EXPECT_FALSE(burst->IsEmitting());

  EXPECT_TRUE(anim.OnAnimationEvent({0.9f, DropBoxAnim::PLAY_EXPLODE_PAR}));
  EXPECT_TRUE(burst->IsEmitting());

  // A name that is neither of the two constants is answered with false, where the known ones
  // return true.
  EXPECT_FALSE(anim.OnAnimationEvent({1.0f, "SomethingElse"}));
}

}  // namespace
