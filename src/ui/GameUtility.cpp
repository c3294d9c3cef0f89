/*
 * Places, measures and renumbers window objects for layering. The panel and particle operations
 * pass straight to PanelQueries, which does the searching and numbering, and nothing is kept
 * between calls. The touch-blocking background is the one object built here, and it relies on the
 * lowest-panel lookup to find its parent.
 */
#include "ui/GameUtility.h"

#include <algorithm>
#include <climits>

#include "engine/ui/Collider.h"
#include "engine/ui/FullScreenStretch.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PanelQueries.h"
#include "engine/ui/SortedRenderer.h"
#include "engine/ui/Sprite.h"

namespace Varkel {

using engine::GameObject;
using engine::PanelQueries;

void GameUtility::AddChildToTarget(GameObject& target, GameObject& child) {
  engine::Transform& t = child.transform();
  // The parent comes first because the local scale, position and rotation set below are relative
  // to it.
  t.SetParent(&target.transform());
  t.SetLocalScale({1.0f, 1.0f});
  t.SetLocalPosition({0.0f, 0.0f});
  t.SetLocalRotation(0.0f);
}

std::vector<engine::Panel*> GameUtility::GetPanelSorted(const GameObject& target, bool includeInactive) {
  return PanelQueries::SortedByDepth(target, includeInactive);
}

std::vector<engine::Panel*> GameUtility::GetPanelSortOrder(const GameObject& target, bool includeInactive) {
  return PanelQueries::SortedBySortingOrder(target, includeInactive);
}

std::vector<engine::SortedRenderer*> GameUtility::GetParticleSystemsOrder(const GameObject& target,
                                                                          bool includeInactive) {
  return PanelQueries::ParticleRenderers(target, includeInactive);
}

int GameUtility::GetMaxTargetDepth(const GameObject& obj, bool includeInactive) {
  return PanelQueries::MaxDepth(obj, includeInactive);
}

int GameUtility::GetMaxTargetSortOrder(const GameObject& obj, bool includeInactive) {
  return PanelQueries::MaxSortingOrder(obj, includeInactive);
}

void GameUtility::SetTargetMinPanelDepth(const GameObject& obj, int depth) { PanelQueries::RenumberDepths(obj, depth); }

void GameUtility::SetTargetMinPanelSortedOrder(const GameObject& obj, int sorted) {
  PanelQueries::AddToPanelSortingOrders(obj, sorted);
}

void GameUtility::SetTargetMinParticleSystemOrder(const GameObject& obj, int depth) {
  PanelQueries::AddToParticleSortingOrders(obj, depth);
}

GameObject* GameUtility::GetPanelDepthMaxMin(const GameObject& target, bool maxDepth, bool includeInactive) {
  engine::Panel* panel = PanelQueries::PanelWithExtremeDepth(target, maxDepth, includeInactive);
  return panel ? &panel->gameObject() : nullptr;
}

GameObject* GameUtility::FindDeepChild(const GameObject& target, std::string_view childName) {
  engine::Transform* found = target.transform().FindDeep(childName);
  return found ? &found->gameObject() : nullptr;
}

GameObject* GameUtility::AddColliderBgToTarget(GameObject& target, const std::string& maskName,
                                               std::shared_ptr<const engine::Atlas> atlas, bool isTransparent) {
  // Inactive panels count too, so a window can be given its background before it is activated. A
  // target without any panel holds the background itself.
  GameObject* holder = GetPanelDepthMaxMin(target, false, true);
  if (holder == nullptr) holder = &target;
  // Starting from 0 keeps the background at -1 or lower: widget depths 3 and 5 give -1, while -4
  // and 2 give -5. Widgets of nested panels are left out, as their depths order them only within
  // their own panel. The scan runs before the background exists, so it does not count itself.
  int lowestWidgetDepth = 0;
  for (engine::Widget* widget : holder->GetComponentsInChildren<engine::Widget>(true)) {
    if (widget->GetPanel() == engine::Panel::Of(*holder)) lowestWidgetDepth = std::min(lowestWidgetDepth, widget->Depth());
  }
  GameObject* bg = GameObject::Create("ColliderBg", holder);
  bg->transform().SetAsFirstSibling();
  engine::Widget* widget = nullptr;
  // A plain widget with alpha 0 draws nothing but still gives the collider an object to sit on;
  // maskName and atlas go unused in this case.
  if (isTransparent) {
    widget = bg->AddComponent<engine::Widget>();
    widget->SetAlpha(0.0f);
  } else {
    auto* sprite = bg->AddComponent<engine::Sprite>();
    sprite->SetAtlas(std::move(atlas));
    sprite->SetSpriteName(maskName);
    widget = sprite;
  }
  widget->SetDepth(lowestWidgetDepth - 1);
  bg->AddComponent<engine::FullScreenStretch>();
  bg->AddComponent<engine::Collider>();
  return bg;
}

void GameUtility::SetActive(GameObject& object, bool isActive) {
  // Under an inactive parent, a request for false does nothing and leaves the object's own flag as
  // it was, while a request for true sets the flag although the object stays unseen until the
  // parent is active.
  if (object.ActiveInHierarchy() != isActive) object.SetActive(isActive);
}

}  // namespace Varkel
