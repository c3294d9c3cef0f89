/*
 * Collects the panels or sorted renderers under a root object and answers questions about their
 * layering or changes it. The queries return fresh lists of pointers to the live components, so
 * the changing methods can walk such a list while they write new depths or orders. Those methods
 * include inactive objects, which therefore keep their place relative to the rest when shown
 * later.
 */
#include "engine/ui/PanelQueries.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SortedRenderer.h"

namespace engine {
namespace {
// Takes the getter as a member pointer, so depth and sorting order share one search.
int HighestOf(const GameObject& root, bool includeInactive, int (Panel::*value)() const) {
  const auto panels = root.GetComponentsInChildren<Panel>(includeInactive);
  if (panels.empty()) return -1;
  // Starts from a real value rather than -1, so depths of -5 and -3 give -3. A result of -1 can
  // therefore also be a panel's own value.
  int best = (panels.front()->*value)();
  for (const Panel* p : panels) best = std::max(best, (p->*value)());
  return best;
}
}  // namespace

std::vector<Panel*> PanelQueries::SortedByDepth(const GameObject& root, bool includeInactive) {
  auto panels = root.GetComponentsInChildren<Panel>(includeInactive);
  std::stable_sort(panels.begin(), panels.end(), [](const Panel* a, const Panel* b) { return a->Depth() < b->Depth(); });
  return panels;
}

std::vector<Panel*> PanelQueries::SortedBySortingOrder(const GameObject& root, bool includeInactive) {
  auto panels = root.GetComponentsInChildren<Panel>(includeInactive);
  std::stable_sort(panels.begin(), panels.end(),
                   [](const Panel* a, const Panel* b) { return a->SortingOrder() < b->SortingOrder(); });
  return panels;
}

std::vector<SortedRenderer*> PanelQueries::ParticleRenderers(const GameObject& root, bool includeInactive) {
  auto renderers = root.GetComponentsInChildren<SortedRenderer>(includeInactive);
  std::erase_if(renderers, [](const SortedRenderer* r) { return r->Kind() != RendererKind::Particles; });
  return renderers;
}

int PanelQueries::MaxDepth(const GameObject& root, bool includeInactive) {
  return HighestOf(root, includeInactive, &Panel::Depth);
}

int PanelQueries::MaxSortingOrder(const GameObject& root, bool includeInactive) {
  return HighestOf(root, includeInactive, &Panel::SortingOrder);
}

Panel* PanelQueries::PanelWithExtremeDepth(const GameObject& root, bool highest, bool includeInactive) {
  const auto panels = SortedByDepth(root, includeInactive);
  if (panels.empty()) return nullptr;
  // Among equal depths, the highest is the last in tree order and the lowest is the first.
  return highest ? panels.back() : panels.front();
}

void PanelQueries::RenumberDepths(const GameObject& root, int depth) {
  // Depths 3, 7, 7 renumbered from 10 become 10, 11, 12: gaps close and ties are split in tree
  // order.
  for (Panel* p : SortedByDepth(root, true)) p->SetDepth(depth++);
}

void PanelQueries::AddToPanelSortingOrders(const GameObject& root, int amount) {
  // Adding the same amount to each panel keeps their order among themselves.
  for (Panel* p : root.GetComponentsInChildren<Panel>(true)) p->SetSortingOrder(p->SortingOrder() + amount);
}

void PanelQueries::AddToParticleSortingOrders(const GameObject& root, int amount) {
  for (SortedRenderer* r : ParticleRenderers(root, true)) r->SetSortingOrder(r->SortingOrder() + amount);
}

}  // namespace engine
