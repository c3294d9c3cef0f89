/*
 * Checks the overlap test between boxes and circles, and how a shape is taken from a Collider in a
 * scaled and turned hierarchy. Rotations are in degrees.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/physics/ColliderShape2D.h"
#include "engine/ui/Collider.h"

using engine::ColliderShape2D;
using engine::Vec2;

namespace {

// Takes half sizes: a half of {1, 1} about the origin spans -1 to 1 on both axes.
ColliderShape2D Box(Vec2 center, Vec2 half, float rotation = 0.0f) {
  ColliderShape2D s;
  s.center = center;
  s.halfSize = half;
  s.rotation = rotation;
  return s;
}

ColliderShape2D Circle(Vec2 center, float radius) {
  ColliderShape2D s;
  s.circle = true;
  s.center = center;
  s.radius = radius;
  return s;
}

struct OverlapCase {
  const char* name;
  ColliderShape2D a;
  ColliderShape2D b;
  bool overlaps;
};

class ShapeOverlaps : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(ShapeOverlaps, AgreeWithTheGeometry) {
  const auto& c = GetParam();
  EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps) << c.name;
  // Overlap has no direction, so both orders must agree, also where a circle meets a box.
  EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps) << c.name << " (swapped)";
}

// Touching counts as overlap. The circle at (1.8, 1.8) is 1.13 from the corner (1, 1), more than
// its radius of 1, while at (1.8, 0) it is 0.8 from the side. The last box has its long axis
// turned onto the diagonal, where the circle's centre lies 2.55 out, within the half length of 3.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeOverlaps,
    ::testing::Values(OverlapCase{"boxes apart", Box({0, 0}, {1, 1}), Box({3, 0}, {1, 1}), false},
                      OverlapCase{"boxes touching edges", Box({0, 0}, {1, 1}), Box({2, 0}, {1, 1}), true},
                      // A diamond (square turned 45 degrees) reaches 1.41 along x.
                      OverlapCase{"turned box reaches further", Box({0, 0}, {1, 1}, 45), Box({2.3f, 0}, {1, 1}), true},
                      OverlapCase{"turned box corner gap", Box({0, 0}, {1, 1}, 45), Box({2.3f, 1.6f}, {1, 1}), false},
                      OverlapCase{"circles touching", Circle({0, 0}, 1), Circle({2, 0}, 1), true},
                      OverlapCase{"circles apart", Circle({0, 0}, 1), Circle({2.1f, 0}, 1), false},
                      OverlapCase{"circle off a box corner", Circle({1.8f, 1.8f}, 1), Box({0, 0}, {1, 1}), false},
                      OverlapCase{"circle on a box side", Circle({1.8f, 0}, 1), Box({0, 0}, {1, 1}), true},
                      OverlapCase{"circle on a turned box", Circle({1.8f, 1.8f}, 1), Box({0, 0}, {1, 3}, -45), true}),
    [](const ::testing::TestParamInfo<OverlapCase>& param) {
      // Test names may hold only letters, digits and underscores, so the spaces are replaced. The
      // case names must stay distinct after that.
      std::string name = param.param.name;
      for (char& ch : name) {
        if (ch == ' ') ch = '_';
      }
      return name;
    });

TEST(ColliderShape2D, TakesTheColliderWorldScaleAndRotation) {
  engine::HeadlessHost host;
  auto* parent = engine::GameObject::Create("Parent");
  parent->transform().SetLocalScale({2.0f, 2.0f});
  parent->transform().SetLocalRotation(90.0f);
  auto* child = engine::GameObject::Create("Child", parent);
  // The parent doubles the offset to (20, 0) and the quarter turn carries it to (0, 20), the
  // centre expected below.
  child->transform().SetLocalPosition({10.0f, 0.0f});
  auto* collider = child->AddComponent<engine::Collider>();
  // Doubled by the parent's scale the size is 8 by 4, so the half sizes are 4 and 2.
  collider->SetSize({4.0f, 2.0f});

  const ColliderShape2D shape = ColliderShape2D::Of(*collider);
  EXPECT_NEAR(shape.center.x, 0.0f, 1e-4f);
  EXPECT_NEAR(shape.center.y, 20.0f, 1e-4f);
  EXPECT_FLOAT_EQ(shape.halfSize.x, 4.0f);
  EXPECT_FLOAT_EQ(shape.rotation, 90.0f);
  EXPECT_TRUE(shape.Contains({1.5f, 23.5f})) << "long side now runs along y";
  // This point lies 3.5 from the centre across the short side, beyond its half of 2; the one above
  // is 3.5 along the long side, within 4.
  EXPECT_FALSE(shape.Contains({3.5f, 20.0f}));
}

}  // namespace
