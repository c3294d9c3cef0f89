/*
 * Builds the keys that put panel content and free renderers into one drawing order, filling just
 * the fields each kind uses.
 */
#include "engine/ui/DrawOrder.h"

#include "engine/ui/Panel.h"

namespace engine {

DrawOrderKey DrawOrderKey::InPanel(const Panel* panel, int depth, std::int64_t creation) {
  DrawOrderKey key;
  key.rank = kPanelRank;
  // Without a panel the three panel fields stay 0.
  if (panel) {
    key.sortingOrder = panel->SortingOrder();
    key.panelDepth = panel->Depth();
    key.panelCreation = panel->InstanceId();
  }
  key.depth = depth;
  key.creation = creation;
  return key;
}

DrawOrderKey DrawOrderKey::FreeRenderer(int sortingOrder, std::int64_t creation) {
  DrawOrderKey key;
  key.sortingOrder = sortingOrder;
  key.rank = kRendererRank;
  key.creation = creation;
  return key;
}

}  // namespace engine
