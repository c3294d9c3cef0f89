#pragma once

#include <compare>
#include <cstdint>

namespace engine {

class Panel;

// Where something is drawn among everything else; a smaller key is drawn
// first, so the largest key is on top. The fields compare in order:
//   sorting order (panels and free renderers interleaved),
//   rank (at one sorting order, panels' content before free renderers),
//   the panel's depth, then the panel's creation (two panels never interleave),
//   the depth inside the panel, and last the creation order of the drawn thing.
struct DrawOrderKey {
  int sortingOrder = 0;
  int rank = 0;
  int panelDepth = 0;
  std::int64_t panelCreation = 0;
  int depth = 0;
  std::int64_t creation = 0;

  auto operator<=>(const DrawOrderKey&) const = default;

  static constexpr int kPanelRank = 0;
  static constexpr int kRendererRank = 1;

  // Something drawn inside `panel` (or outside every panel when null) at a
  // depth of that panel.
  static DrawOrderKey InPanel(const Panel* panel, int depth, std::int64_t creation);
  // A renderer with its own sorting order, drawn after the panels of that order.
  static DrawOrderKey FreeRenderer(int sortingOrder, std::int64_t creation);
};

}  // namespace engine
