/*
 * Checks the queries and bulk changes that PanelQueries runs over the panels and renderers below a
 * game object. The window fixture holds three panels, one inactive, whose depths and sorting
 * orders rank them differently, so mixing up the two keys shows at once. The other tests cover a
 * tree without panels and one whose only panel is inactive.
 */
#include "engine/ui/PanelQueries.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SortedRenderer.h"

namespace {
using engine::GameObject;
using engine::Panel;
using engine::PanelQueries;

// Gives the tests a renderer of a chosen kind, since the kind is fixed at construction; without an
// argument it counts as particles.
class TestRenderer : public engine::SortedRenderer {
 public:
  TestRenderer() : SortedRenderer(engine::RendererKind::Particles) {}
  explicit TestRenderer(engine::RendererKind kind) : SortedRenderer(kind) {}
};

Panel* AddPanel(GameObject* parent, const char* name, int depth, int order = 0) {
  auto* panel = GameObject::Create(name, parent)->AddComponent<Panel>();
  panel->SetDepth(depth);
  panel->SetSortingOrder(order);
  return panel;
}

// A window: three panels, one of them on an inactive child.
struct PanelQueriesOfAWindow : testing::Test {
  engine::HeadlessHost host;
  // By depth the panels rank low 2, hidden 4, top 7; by sorting order hidden 1, top 3, low 9.
  GameObject* window = GameObject::Create("Window");
  Panel* top = AddPanel(window, "Top", 7, 3);
  Panel* low = AddPanel(window, "Low", 2, 9);
  Panel* hidden = AddPanel(window, "Hidden", 4, 1);
  PanelQueriesOfAWindow() { hidden->gameObject().SetActive(false); }
};

TEST_F(PanelQueriesOfAWindow, SortsByDepthOrSortingOrderWithOrWithoutInactivePanels) {
  EXPECT_EQ(PanelQueries::SortedByDepth(*window, false), (std::vector<Panel*>{low, top}));
  EXPECT_EQ(PanelQueries::SortedByDepth(*window, true), (std::vector<Panel*>{low, hidden, top}));
  EXPECT_EQ(PanelQueries::SortedBySortingOrder(*window, true), (std::vector<Panel*>{hidden, top, low}));
  EXPECT_EQ(PanelQueries::MaxDepth(*window, false), 7);
  EXPECT_EQ(PanelQueries::MaxSortingOrder(*window, false), 9);
  // The hidden panel's depth of 4 lies between the other two, so it can be neither extreme,
  // whether or not inactive panels count.
  EXPECT_EQ(PanelQueries::PanelWithExtremeDepth(*window, true, false), top);
  EXPECT_EQ(PanelQueries::PanelWithExtremeDepth(*window, false, true), low);
}

TEST_F(PanelQueriesOfAWindow, RenumberingKeepsTheDepthOrderAndIncludesInactivePanels) {
  // Depths are handed out one by one from 150 in the old order, so 2, 4 and 7 become 150, 151 and
  // 152 and the gaps close.
  PanelQueries::RenumberDepths(*window, 150);
  EXPECT_EQ(low->Depth(), 150);
  EXPECT_EQ(hidden->Depth(), 151);
  EXPECT_EQ(top->Depth(), 152);
}

TEST_F(PanelQueriesOfAWindow, SortingOrderShiftReachesEveryPanelAndParticleRendererButNoTrail) {
  // The particles hang below the inactive panel, so the shift has to reach into inactive branches
  // to find them.
  auto* particles = GameObject::Create("Burst", &hidden->gameObject())->AddComponent<TestRenderer>();
  particles->SetSortingOrder(2);
  auto* trail = GameObject::Create("Trail", window)->AddComponent<TestRenderer>(engine::RendererKind::Trail);
  trail->SetSortingOrder(3);

  PanelQueries::AddToPanelSortingOrders(*window, 150);
  PanelQueries::AddToParticleSortingOrders(*window, 150);

  // Each call adds 150 to its own group only, so nothing is shifted twice: top goes from 3 to 153
  // and the particles from 2 to 152. The trail belongs to neither group and keeps 3.
  EXPECT_EQ(top->SortingOrder(), 153);
  EXPECT_EQ(low->SortingOrder(), 159);
  EXPECT_EQ(hidden->SortingOrder(), 151);
  EXPECT_EQ(particles->SortingOrder(), 152);
  EXPECT_EQ(trail->SortingOrder(), 3);
}

TEST(PanelQueries, AnObjectWithoutPanelsHasMinusOneAsItsHighestDepthAndOrder) {
  engine::HeadlessHost host;
  GameObject* empty = GameObject::Create("Empty");
  GameObject::Create("Child", empty);
  // -1 means that no panel was counted; the search for a panel itself answers with null instead.
  EXPECT_EQ(PanelQueries::MaxDepth(*empty, true), -1);
  EXPECT_EQ(PanelQueries::MaxSortingOrder(*empty, true), -1);
  EXPECT_EQ(PanelQueries::PanelWithExtremeDepth(*empty, true, true), nullptr);
  EXPECT_TRUE(PanelQueries::SortedByDepth(*empty, true).empty());
}

TEST(PanelQueries, InactivePanelsDoNotCountWithoutIncludeInactive) {
  engine::HeadlessHost host;
  GameObject* root = GameObject::Create("Root");
  AddPanel(root, "Only", 40)->gameObject().SetActive(false);
  // An inactive panel that is left out is treated just like a missing one, so the answer is -1 and
  // not 40.
  EXPECT_EQ(PanelQueries::MaxDepth(*root, false), -1);
  EXPECT_EQ(PanelQueries::MaxDepth(*root, true), 40);
}

}  // namespace
