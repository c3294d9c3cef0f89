#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Runtime;
struct DrawItem;

// What a frame would show, boiled down to one number: every drawn thing's
// place on screen, colour, picture, text, clip and material parameters, in
// drawing order. Two equal fingerprints draw the same picture, so the window
// may skip a frame whose fingerprint matches the last one drawn. A material
// with an on-draw hook makes every frame count as changed: its effect moves
// each time it is drawn.
class FrameFingerprint {
 public:
  static FrameFingerprint Of(const Runtime& runtime);
  static FrameFingerprint Of(const std::vector<DrawItem>& drawables);
  // The same, also giving each thing's share (OfItem) in `looks`.
  static FrameFingerprint Of(const std::vector<DrawItem>& drawables, std::vector<std::uint64_t>& looks);
  // One drawn thing's share: its place, colour, picture, text, clip and
  // material parameters. `drawsEveryFrame` is set when its material has an
  // on-draw hook.
  static std::uint64_t OfItem(const DrawItem& item, bool& drawsEveryFrame);

  bool DrawsEveryFrame() const { return drawsEveryFrame_; }
  std::uint64_t Value() const { return value_; }
  // True when `earlier` is known to show the same picture as this one.
  bool SameAs(const FrameFingerprint& earlier) const {
    return !drawsEveryFrame_ && !earlier.drawsEveryFrame_ && value_ == earlier.value_;
  }

 private:
  std::uint64_t value_ = 0;
  bool drawsEveryFrame_ = true;
};

}  // namespace engine
