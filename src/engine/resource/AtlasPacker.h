#pragma once

#include <string>
#include <vector>

namespace engine {

// Places pictures on as few atlas pages as it can (max-rects, best short
// side fit, largest pictures first). Every picture keeps `padding` pixels of
// its own on each side, which the page writer fills with copies of its edge
// pixels so that filtering at a sprite's edge never reads a neighbour. Pages
// end at the last placed pixel, at most maxPageSize on each side.
class AtlasPacker {
 public:
  struct Item {
    std::string name;
    int width = 0;
    int height = 0;
  };
  struct Placement {
    int page = 0;
    int x = 0;  // of the picture itself (its padding around it), from the page's top left
    int y = 0;
  };
  struct PageSize {
    int width = 0;
    int height = 0;
  };
  struct Result {
    std::vector<PageSize> pages;
    std::vector<Placement> placements;  // one per item, in the items' order
    // Set when an item cannot be placed (larger than a page); nothing else is then.
    std::string error;
  };

  explicit AtlasPacker(int maxPageSize = 1024, int padding = 2) : maxPageSize_(maxPageSize), padding_(padding) {}

  Result Pack(const std::vector<Item>& items) const;
  int Padding() const { return padding_; }
  int MaxPageSize() const { return maxPageSize_; }

 private:
  int maxPageSize_;
  int padding_;
};

}  // namespace engine
