#pragma once

#include <vector>

namespace engine {

class GameObject;
class Panel;
class SortedRenderer;

// Queries over the panels and particle renderers on an object and all its
// descendants, the way the window manager layers windows. "includeInactive"
// also takes objects that are inactive in the hierarchy. Ties in a sort keep
// the objects' tree order.
class PanelQueries {
 public:
  static std::vector<Panel*> SortedByDepth(const GameObject& root, bool includeInactive);
  static std::vector<Panel*> SortedBySortingOrder(const GameObject& root, bool includeInactive);
  // The particle renderers (trails and other renderers are not listed).
  static std::vector<SortedRenderer*> ParticleRenderers(const GameObject& root, bool includeInactive);

  // -1 when there is no panel.
  static int MaxDepth(const GameObject& root, bool includeInactive);
  static int MaxSortingOrder(const GameObject& root, bool includeInactive);
  // The panel of the highest (or lowest) depth; null when there is none.
  static Panel* PanelWithExtremeDepth(const GameObject& root, bool highest, bool includeInactive);

  // Every panel (inactive included), in depth order, gets depth, depth + 1, ...
  static void RenumberDepths(const GameObject& root, int depth);
  // Adds `amount` to the sorting order of every panel (inactive included).
  static void AddToPanelSortingOrders(const GameObject& root, int amount);
  // Adds `amount` to the sorting order of every particle renderer (inactive
  // included); trails keep theirs.
  static void AddToParticleSortingOrders(const GameObject& root, int amount);
};

}  // namespace engine
