#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

// A rectangle of output pixels (origin top-left).
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  bool Empty() const { return w <= 0 || h <= 0; }
  long long Area() const { return Empty() ? 0 : static_cast<long long>(w) * h; }
  PixelRect Intersect(const PixelRect& o) const;
  // The smallest rectangle holding both (an empty one adds nothing).
  PixelRect Union(const PixelRect& o) const;
  PixelRect Grown(int by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
  bool operator==(const PixelRect&) const = default;
};

// For an output that keeps its picture from one frame to the next (a
// software window's surface, an offscreen surface): which areas a frame must
// draw again. Each drawn thing is known by its identity, what it looks like
// (its fingerprint) and the pixels it covered. Where nothing that covers a
// pixel changed, appeared, went or moved in the drawing order, the pixel is
// as it was; the areas of everything else are drawn again, in full drawing
// order, clipped to them.
class DamageTracker {
 public:
  struct Thing {
    const void* id = nullptr;
    std::uint64_t look = 0;
    bool changesEveryFrame = false;  // an on-draw effect
    PixelRect bounds;                // filled in by Update
    int unchangedFrames = 0;         // filled in by Update: frames in a row it looked the same
    // Parts a clip must not cut (a scaled copy is sampled from where its
    // clipped part starts): one an area cuts is drawn again in an area
    // holding it whole.
    std::vector<PixelRect> drawnWhole;
  };

  // The next frame is drawn whole: the output was drawn over or lost.
  void Forget() { known_ = false; }

  // This frame's things in drawing order, drawn into an output of that size.
  // Fills in every thing's bounds (and parts drawn whole), from the last
  // frame for those unchanged and from `measure(index)` for the others. Returns the areas to draw
  // again (none when the picture is unchanged), or nothing when the frame
  // is best drawn whole; then the caller draws everything and calls
  // Remember with the bounds it drew.
  std::optional<std::vector<PixelRect>> Update(std::vector<Thing>& things, int outputWidth, int outputHeight,
                                               std::uint64_t viewKey,
                                               const std::function<PixelRect(std::size_t)>& measure);
  // What the frame drew, bounds filled in, for the next frame to compare.
  void Remember(std::vector<Thing> things, int outputWidth, int outputHeight, std::uint64_t viewKey);

  // Changed areas are grown by this much against filtering at their edges.
  static constexpr int kMargin = 2;
  // What drawing one more area costs, in pixels drawn: every thing under it
  // is one more call into the renderer.
  static constexpr long long kAreaCost = 128 * 128;
  // Redrawing in more pieces than this costs more than it saves.
  static constexpr std::size_t kMaxAreas = 64;
  // Past this share of the output, drawing whole is as cheap.
  static constexpr double kWholeShare = 0.6;
  // Areas do not start on a column a multiple of this (four pixels of four
  // bytes: one 16-byte word), but at the left edge.
  static constexpr int kWordColumns = 4;
  static PixelRect OffWholeWords(const PixelRect& r);

 private:
  static std::vector<PixelRect> Merge(std::vector<PixelRect> areas);
  // Adds areas over every part the areas cut that must be drawn whole.
  static std::vector<PixelRect> TakeInWholeParts(std::vector<PixelRect> areas, const std::vector<Thing>& things,
                                                 const PixelRect& output);

  bool known_ = false;
  int width_ = 0;
  int height_ = 0;
  std::uint64_t viewKey_ = 0;
  std::vector<Thing> last_;
  std::unordered_map<const void*, std::size_t> lastIndex_;
};

}  // namespace engine
