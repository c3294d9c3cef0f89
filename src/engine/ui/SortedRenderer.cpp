/*
 * Chooses a renderer's draw order: its panel slot while slotPanel_ yields a panel, otherwise its
 * own sortingOrder_. InstanceId goes into both kinds of key.
 */
#include "engine/ui/SortedRenderer.h"

#include "engine/ui/Panel.h"
#include "engine/ui/Props.h"

namespace engine {

void SortedRenderer::SetWidgetSlot(Panel& panel, int depth) {
  slotPanel_ = &panel;
  slotDepth_ = depth;
}

DrawOrderKey SortedRenderer::DrawOrder() const {
  if (const Panel* panel = slotPanel_.Get()) return DrawOrderKey::InPanel(panel, slotDepth_, InstanceId());
  return DrawOrderKey::FreeRenderer(sortingOrder_, InstanceId());
}

void SortedRenderer::ReadProperties(const Json& props) { props::Read(props, "sortingOrder", sortingOrder_); }

}  // namespace engine
