/*
 * Packs rectangles onto square pages by tracking the space still free. Pack refuses oversized
 * items first, sorts the rest by size, then asks the FreeSpace of each open page for its best
 * spot, takes the lowest score and opens a new page when none fits. Place must follow with the
 * chosen spot, as it cuts that spot out of the free rectangles the next Find reads. Placements are
 * stored by item index, so they keep the items' order despite the sorting.
 */
#include "engine/resource/AtlasPacker.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace engine {
namespace {

struct Box {
  int x, y, w, h;
  bool Contains(const Box& o) const { return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h; }
  bool Overlaps(const Box& o) const { return o.x < x + w && o.x + o.w > x && o.y < y + h && o.y + o.h > y; }
};

// The free space of one page as maximal free rectangles.
class FreeSpace {
 public:
  explicit FreeSpace(int size) { free_.push_back({0, 0, size, size}); }

  // The best spot for w x h (shortest leftover side, then longest), or none.
  bool Find(int w, int h, Box& spot, int& score) const {
    bool found = false;
    int bestShort = std::numeric_limits<int>::max(), bestLong = bestShort;
    for (const Box& f : free_) {
      if (f.w < w || f.h < h) continue;
      // A 30x35 box in a free 50x40 rectangle leaves 20 and 5, so its score is 5 and the 20 only
      // breaks ties.
      const int leftoverShort = std::min(f.w - w, f.h - h), leftoverLong = std::max(f.w - w, f.h - h);
      if (leftoverShort < bestShort || (leftoverShort == bestShort && leftoverLong < bestLong)) {
        bestShort = leftoverShort;
        bestLong = leftoverLong;
        spot = {f.x, f.y, w, h};
        found = true;
      }
    }
    score = bestShort;
    return found;
  }

  // A free rectangle the used box overlaps is replaced by up to four strips, each spanning its
  // full height or width, so strips may overlap one another. Using 30x20 at the corner of a free
  // 100x100 leaves 70x100 at x = 30 and 100x80 at y = 20. Rectangles lying inside another are then
  // dropped, as they offer no spot the larger one lacks.
  void Place(const Box& used) {
    std::vector<Box> next;
    for (const Box& f : free_) {
      if (!f.Overlaps(used)) {
        next.push_back(f);
        continue;
      }
      if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
      if (used.x + used.w < f.x + f.w) next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
      if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
      if (used.y + used.h < f.y + f.h) next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
    }
    free_.clear();
    for (std::size_t i = 0; i < next.size(); ++i) {
      bool inside = false;
      for (std::size_t j = 0; j < next.size() && !inside; ++j) {
        if (i == j) continue;
        // Of two equal rectangles keep the first.
        inside = next[j].Contains(next[i]) && (!next[i].Contains(next[j]) || j < i);
      }
      if (!inside) free_.push_back(next[i]);
    }
  }

 private:
  std::vector<Box> free_;
};

}  // namespace

AtlasPacker::Result AtlasPacker::Pack(const std::vector<Item>& items) const {
  Result result;
  for (const Item& item : items) {
    if (item.width + 2 * padding_ > maxPageSize_ || item.height + 2 * padding_ > maxPageSize_) {
      result.error = "Sprite '" + item.name + "' is " + std::to_string(item.width) + "x" + std::to_string(item.height) +
                     " pixels: with its padding it is larger than an atlas page (" + std::to_string(maxPageSize_) +
                     "x" + std::to_string(maxPageSize_) + ")";
      return result;
    }
  }
  std::vector<std::size_t> order(items.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Longest side first, then area; the stable sort keeps ties in the items' order, so the same
  // input packs the same way.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const int sa = std::max(items[a].width, items[a].height), sb = std::max(items[b].width, items[b].height);
    if (sa != sb) return sa > sb;
    return items[a].width * items[a].height > items[b].width * items[b].height;
  });
  std::vector<FreeSpace> pages;
  result.placements.resize(items.size());
  for (std::size_t index : order) {
    // An empty picture is counted as one pixel so that it still takes a real box: 5x5 with padding
    // 2.
    const int w = std::max(1, items[index].width) + 2 * padding_, h = std::max(1, items[index].height) + 2 * padding_;
    int bestPage = -1, bestScore = std::numeric_limits<int>::max();
    Box bestSpot{};
    for (std::size_t p = 0; p < pages.size(); ++p) {
      Box spot{};
      int score = 0;
      if (pages[p].Find(w, h, spot, score) && score < bestScore) {
        bestPage = static_cast<int>(p);
        bestScore = score;
        bestSpot = spot;
      }
    }
    if (bestPage < 0) {
      pages.emplace_back(maxPageSize_);
      result.pages.push_back({});
      bestPage = static_cast<int>(pages.size()) - 1;
      int score = 0;
      // The new page has room because the check at the top let through only items that fit an
      // empty page.
      pages.back().Find(w, h, bestSpot, score);
    }
    pages[static_cast<std::size_t>(bestPage)].Place(bestSpot);
    PageSize& size = result.pages[static_cast<std::size_t>(bestPage)];
    size.width = std::max(size.width, bestSpot.x + bestSpot.w);
    size.height = std::max(size.height, bestSpot.y + bestSpot.h);
    // The box includes the padding, the placement does not: a 100x50 picture placed first on a
    // page with padding 2 takes 104x54 and lies at (2, 2).
    result.placements[index] = {bestPage, bestSpot.x + padding_, bestSpot.y + padding_};
  }
  return result;
}

}  // namespace engine
