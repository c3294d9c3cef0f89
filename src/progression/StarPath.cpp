/*
 * Turns the children of an object into a list of points in child order, so reordering them in the
 * scene changes the route; a missing object or component gives an empty list.
 */
#include "progression/StarPath.h"

#include "engine/core/GameObject.h"

std::vector<engine::Vec2> StarPath::Points() const {
  std::vector<engine::Vec2> points;
  for (const auto& child : gameObject().Children()) points.push_back(child->transform().WorldPosition());
  return points;
}

std::vector<engine::Vec2> StarPath::ScenePoints() {
  engine::GameObject* object = engine::GameObject::Find(OBJECT_NAME);
  const StarPath* path = object ? object->GetComponent<StarPath>() : nullptr;
  return path ? path->Points() : std::vector<engine::Vec2>{};
}
