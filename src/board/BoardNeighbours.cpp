#include "board/BoardNeighbours.h"

namespace {

std::shared_ptr<BoardNeighbours>& Installed() {
  static std::shared_ptr<BoardNeighbours> neighbours = std::make_shared<BoardNeighbours>();
  return neighbours;
}

}  // namespace

BoardNeighbours& BoardNeighbours::Current() { return *Installed(); }

void BoardNeighbours::Install(std::shared_ptr<BoardNeighbours> neighbours) {
  Installed() = neighbours ? std::move(neighbours) : std::make_shared<BoardNeighbours>();
}
