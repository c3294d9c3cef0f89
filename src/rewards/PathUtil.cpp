/*
 * Lays n points along the stretched line from start to end, adds the sway to the inner ones and
 * then overwrites the last with the exact end.
 */
#include "rewards/PathUtil.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"

namespace {

float UiRootScale() {
  const engine::GameObject* root = engine::GameObject::Find("UI Root");
  return root != nullptr ? root->transform().LossyScale().x : 1.0f;
}

}  // namespace

std::vector<engine::Vec2> PathUtil::GetMovePath(engine::Vec2 start, engine::Vec2 end, int n) {
  std::vector<engine::Vec2> points;
  if (n < 1) return points;
  const float s = UiRootScale();
  // At a root scale of 1 the ends are stretched by 1.9 in x and 2.1 in y.
  const float kx = (s - 0.1f) + 1.0f;
  const float ky = (s + 0.1f) + 1.0f;
  points.push_back({start.x * kx, start.y * ky});
  const float step = (end.x * kx - start.x * kx) / static_cast<float>(n);
  for (int i = 1; i < n; ++i) points.push_back({points.back().x + step, start.y * ky + GetRamdomLength(i)});
  // With n = 1 this replaces the start, so the path is the end point alone.
  points.back() = {end.x * kx, end.y * ky};
  return points;
}

float PathUtil::GetRamdomLength(int i) {
  return i % 2 == 1 ? engine::Random::Range(0.01f, 0.03f) : engine::Random::Range(-0.03f, -0.01f);
}
