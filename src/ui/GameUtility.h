#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resource/Atlas.h"

namespace engine {
class Panel;
class SortedRenderer;
}  // namespace engine

namespace Varkel {

// The object helpers the window manager layers windows with. "Panels" are the
// panels on an object and all its descendants.
class GameUtility {
 public:
  // Makes `child` a child of `target` with local scale 1, position 0 and
  // rotation 0; layers stay as they are.
  static void AddChildToTarget(engine::GameObject& target, engine::GameObject& child);

  // Ascending; empty when there is none.
  static std::vector<engine::Panel*> GetPanelSorted(const engine::GameObject& target, bool includeInactive);
  static std::vector<engine::Panel*> GetPanelSortOrder(const engine::GameObject& target, bool includeInactive);
  static std::vector<engine::SortedRenderer*> GetParticleSystemsOrder(const engine::GameObject& target,
                                                                      bool includeInactive);
  // -1 when there is no panel.
  static int GetMaxTargetDepth(const engine::GameObject& obj, bool includeInactive = false);
  static int GetMaxTargetSortOrder(const engine::GameObject& obj, bool includeInactive = false);
  // Every panel (inactive included), in depth order, gets depth, depth + 1, ...
  static void SetTargetMinPanelDepth(const engine::GameObject& obj, int depth);
  // Adds `sorted` to the sorting order of every panel (inactive included).
  static void SetTargetMinPanelSortedOrder(const engine::GameObject& obj, int sorted);
  // Adds `depth` to the sorting order of every particle renderer (inactive
  // included).
  static void SetTargetMinParticleSystemOrder(const engine::GameObject& obj, int depth);
  // The object of the highest (maxDepth) or lowest panel; null when none.
  static engine::GameObject* GetPanelDepthMaxMin(const engine::GameObject& target, bool maxDepth,
                                                 bool includeInactive);
  // The direct child of that name, else the first match in the children's
  // subtrees, in child order.
  static engine::GameObject* FindDeepChild(const engine::GameObject& target, std::string_view childName);

  // A full-screen widget with a collider, behind every widget of the
  // target's lowest panel, that swallows touches meant for what lies under
  // the window: the sprite `maskName` of `atlas` unless transparent.
  static engine::GameObject* AddColliderBgToTarget(engine::GameObject& target, const std::string& maskName,
                                                   std::shared_ptr<const engine::Atlas> atlas, bool isTransparent);

  // Sets the object's own active flag only when `isActive` differs from the
  // object's state in the hierarchy.
  static void SetActive(engine::GameObject& object, bool isActive);
};

}  // namespace Varkel
