#include "engine/render/DamageTracker.h"

#include <algorithm>
#include <limits>

namespace engine {

PixelRect PixelRect::Intersect(const PixelRect& o) const {
  const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  const int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect PixelRect::Union(const PixelRect& o) const {
  if (Empty()) return o;
  if (o.Empty()) return *this;
  const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
  const int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<std::vector<PixelRect>> DamageTracker::Update(std::vector<Thing>& things, int outputWidth,
                                                            int outputHeight, std::uint64_t viewKey,
                                                            const std::function<PixelRect(std::size_t)>& measure) {
  if (!known_ || outputWidth != width_ || outputHeight != height_ || viewKey != viewKey_) return std::nullopt;
  std::vector<PixelRect> areas;
  std::vector<bool> seen(last_.size(), false);
  bool anyClean = false;
  std::size_t lastClean = 0;
  for (std::size_t i = 0; i < things.size(); ++i) {
    Thing& thing = things[i];
    const auto it = lastIndex_.find(thing.id);
    if (it != lastIndex_.end()) {
      const std::size_t j = it->second;
      const Thing& before = last_[j];
      seen[j] = true;
      if (!thing.changesEveryFrame && !before.changesEveryFrame && before.look == thing.look) {
        // Unchanged things must keep their order among themselves, or
        // where they overlap the picture changes.
        if (anyClean && j <= lastClean) return std::nullopt;
        anyClean = true;
        lastClean = j;
        thing.bounds = before.bounds;
        thing.drawnWhole = before.drawnWhole;
        thing.unchangedFrames = before.unchangedFrames + 1;
        continue;
      }
      areas.push_back(before.bounds);
    }
    thing.bounds = measure(i);
    areas.push_back(thing.bounds);
  }
  for (std::size_t j = 0; j < last_.size(); ++j) {
    if (!seen[j]) areas.push_back(last_[j].bounds);
  }
  const PixelRect output{0, 0, outputWidth, outputHeight};
  std::vector<PixelRect> grown;
  for (const PixelRect& area : areas) {
    const PixelRect r = OffWholeWords(area.Grown(kMargin)).Intersect(output);
    if (!r.Empty()) grown.push_back(r);
  }
  std::vector<PixelRect> merged = TakeInWholeParts(Merge(std::move(grown)), things, output);
  long long total = 0;
  for (const PixelRect& r : merged) total += r.Area();
  if (static_cast<double>(total) > kWholeShare * static_cast<double>(output.Area())) return std::nullopt;
  return merged;
}

void DamageTracker::Remember(std::vector<Thing> things, int outputWidth, int outputHeight, std::uint64_t viewKey) {
  last_ = std::move(things);
  lastIndex_.clear();
  for (std::size_t j = 0; j < last_.size(); ++j) lastIndex_[last_[j].id] = j;
  width_ = outputWidth;
  height_ = outputHeight;
  viewKey_ = viewKey;
  known_ = true;
}

// An area that starts on a 16-byte word of its row (a column a multiple of
// kWordColumns) is copied from the still layer by SDL's software renderer
// with streaming stores, which leave the copied rows out of the cache: the
// things drawn over them next then read every pixel back from memory, and
// the copy costs half as much again. Such an area starts a column earlier.
PixelRect DamageTracker::OffWholeWords(const PixelRect& r) {
  if (r.Empty() || r.x <= 0 || r.x % kWordColumns != 0) return r;
  return {r.x - 1, r.y, r.w + 1, r.h};
}

namespace {
bool Cuts(const PixelRect& area, const PixelRect& part) {
  return !area.Intersect(part).Empty() && !(area.Union(part) == area);
}
}  // namespace

// A part cut by an area is drawn wrong there; so each one gets an area of
// its own, drawn after the others: the part with whatever other parts it
// would cut in turn (parts that overlap), so that area cuts none. What the
// first areas drew wrong is all inside these, drawn again right.
std::vector<PixelRect> DamageTracker::TakeInWholeParts(std::vector<PixelRect> areas, const std::vector<Thing>& things,
                                                       const PixelRect& output) {
  std::vector<PixelRect> parts;
  for (const Thing& thing : things) {
    for (const PixelRect& part : thing.drawnWhole) {
      const PixelRect shown = part.Intersect(output);
      if (!shown.Empty()) parts.push_back(shown);
    }
  }
  const std::size_t first = areas.size();
  for (std::size_t a = 0; a < first; ++a) {
    for (const PixelRect& part : parts) {
      if (!Cuts(areas[a], part)) continue;
      PixelRect group = part;
      for (bool grew = true; grew;) {
        grew = false;
        for (const PixelRect& other : parts) {
          if (!Cuts(group, other)) continue;
          group = group.Union(other);
          grew = true;
        }
      }
      bool known = false;
      for (std::size_t g = first; g < areas.size() && !known; ++g) known = areas[g].Union(group) == areas[g];
      if (!known) areas.push_back(group);
    }
  }
  return areas;
}

// Areas become one where that costs no more than the two apart (an area's
// own cost counted as kAreaCost pixels); then the pairs whose union adds the
// fewest pixels, down to kMaxAreas. Overlapping areas drawn one after
// the other still give the right picture: each is drawn from the backdrop up.
std::vector<PixelRect> DamageTracker::Merge(std::vector<PixelRect> areas) {
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t i = 0; i < areas.size() && !changed; ++i) {
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        const PixelRect both = areas[i].Union(areas[j]);
        if (both.Area() > areas[i].Area() + areas[j].Area() + kAreaCost) continue;
        areas[i] = both;
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
        changed = true;
        break;
      }
    }
    if (changed || areas.size() <= kMaxAreas) continue;
    std::size_t bestI = 0, bestJ = 1;
    long long bestGrowth = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < areas.size(); ++i) {
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        const long long growth = areas[i].Union(areas[j]).Area() - areas[i].Area() - areas[j].Area();
        if (growth < bestGrowth) {
          bestGrowth = growth;
          bestI = i;
          bestJ = j;
        }
      }
    }
    areas[bestI] = areas[bestI].Union(areas[bestJ]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestJ));
    changed = true;
  }
  return areas;
}

}  // namespace engine
