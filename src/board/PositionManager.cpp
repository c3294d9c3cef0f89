/*
 * Keeps the list of free apron cells and clears the member's cells when a membership ends. Base
 * cells take the indices from 0 up and the member's cells follow them, so with 10 base and 2
 * member cells the latter are 10 and 11. The list starts with the whole board on it, and callers
 * then add and remove single cells. The end of a membership works through the plane inventory,
 * which must be set beforehand.
 */
#include "board/PositionManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "board/BoardNeighbours.h"
#include "board/UserDataManager.h"
#include "engine/core/Log.h"
#include "foundation/RandomUtil.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/tables/CSVModelManager.h"

namespace {

// Free cells the end of a membership makes before it empties the member's
// cells: the default number of member cells.
constexpr int kFreeCellsAtMembershipEnd = 2;

using PlanePtr = UserDataManager::PlanePtr;

// The plane of the lowest level among those that pass `eligible`; the first
// in dictionary order on equal levels.
template <typename Eligible>
PlanePtr LowestPlane(const UserDataManager::PlaneDic& planes, Eligible eligible) {
  // Stays null when no plane passes, which the calling loops take as their signal to stop.
  PlanePtr lowest;
  for (const auto& [key, plane] : planes) {
    if (!eligible(*plane)) continue;
    if (!lowest || plane->OwnedPlaneLevel < lowest->OwnedPlaneLevel) lowest = plane;
  }
  return lowest;
}

}  // namespace

PositionManager::PositionManager(CSVModelManager& tableSource) : tables(tableSource) { ResetPositionManager(); }

int PositionManager::BaseCellCount() const {
  const auto& rows = tables.UserLevelDataList();
  // User levels count from 1 and rows from 0, so level 1 reads row 0; at() throws for a level
  // without a row.
  return rows.at(static_cast<std::size_t>(NativeDataManager::Instance().UserLevel() - 1))->MaxPlaneNum;
}

int PositionManager::MemberCellCount() const { return BoardNeighbours::Current().AdditionPlanePlot(); }

int PositionManager::BoardSize() const {
  return BaseCellCount() + (BoardNeighbours::Current().IsVip() ? MemberCellCount() : 0);
}

void PositionManager::ResetPositionManager() {
  const int size = BoardSize();
  std::vector<int> cells;
  // Clamped because a negative size would turn into a huge unsigned capacity.
  cells.reserve(static_cast<std::size_t>(std::max(size, 0)));
  for (int cell = 0; cell < size; ++cell) cells.push_back(cell);
  emptyPositionList = std::move(cells);
}

void PositionManager::AddEmptyPositon(int pos) {
  if (std::find(emptyPositionList.begin(), emptyPositionList.end(), pos) == emptyPositionList.end()) {
    emptyPositionList.push_back(pos);
  }
}

bool PositionManager::RemoveEmptyPosition(int pos) {
  const auto it = std::find(emptyPositionList.begin(), emptyPositionList.end(), pos);
  if (it == emptyPositionList.end()) return false;
  emptyPositionList.erase(it);
  return true;
}

int PositionManager::GetPosition() const {
  if (emptyPositionList.empty()) throw std::logic_error("A free apron cell was asked for while none is free");
  const int index = RandomUtil::GetRandomNumber(0, static_cast<int>(emptyPositionList.size()));
  return emptyPositionList[static_cast<std::size_t>(index)];
}

// When a board grows from 11 to 12 cells and addedPosNum is 1, cell 11 joins, the new last index.
void PositionManager::LevelUp(int addedPosNum) { AddEmptyPositon(BoardSize() - addedPosNum); }

void PositionManager::AddSubscibePos() {
  const int base = BaseCellCount();
  const int extra = MemberCellCount();
  for (int cell = base; cell < base + extra; ++cell) AddEmptyPositon(cell);
}

void PositionManager::RemoveSubscibePos() {
  if (!userDataManager) throw std::logic_error("The end of a membership needs the board's plane inventory");
  UserDataManager& inventory = *userDataManager;
  BoardNeighbours& neighbours = BoardNeighbours::Current();
  const int base = BaseCellCount();
  const int extra = MemberCellCount();
  int flying = inventory.CurrentPlaneInPlay();

  // Lands the lowest flyers first: with 7 in the air and room for 5, two land. Each landing has to
  // clear IsInPlay, or the next pass would pick the same plane again.
  while (flying > inventory.MaxPlaneInPlay()) {
    const PlanePtr plane = LowestPlane(inventory.UserOwnedPlaneDic(), [](const UserOwnedPlane& p) { return p.IsInPlay; });
    if (!plane) break;
    inventory.ChangePlaneState(false, plane->OwnedPlanePos);
    --flying;
  }

  // Two free cells suffice for the default two member cells; with more member
  // cells every one of them must find a free cell below.
  const int neededFreeCells = std::max(kFreeCellsAtMembershipEnd, extra);
  while (static_cast<int>(emptyPositionList.size()) < neededFreeCells) {
    const PlanePtr plane = LowestPlane(inventory.UserOwnedPlaneDic(), [](const UserOwnedPlane&) { return true; });
    if (!plane) break;
    if (plane->IsInPlay) {
      inventory.ChangePlaneState(false, plane->OwnedPlanePos);
      --flying;
    }
    // The copy keeps the level for the event below, whatever TrashPlane does to the stored record.
    const UserOwnedPlane trashed = *plane;
    inventory.TrashPlane(trashed);
    neighbours.LogEventTotal("vip_end_lose_plane", "result",
                             std::to_string(trashed.OwnedPlaneLevel) + "_" + std::to_string(inventory.MaxPlaneLevel()));
  }

  // Runs from the highest cell down because a plane may be moved to a lower member cell that is
  // still free. With member cells 10 and 11, a plane from 11 can land on 10 and is moved again in
  // the next pass, when 11 has already left the list.
  for (int cell = base + extra - 1; cell >= base; --cell) {
    const bool isFree = std::find(emptyPositionList.begin(), emptyPositionList.end(), cell) != emptyPositionList.end();
    const UserDataManager::PlanePtr* stored = inventory.UserOwnedPlaneDic().Find(std::to_string(cell));
    if (!isFree && stored) {
      // Holds its own shared pointer, since `stored` points into the dictionary that the calls
      // below may change.
      const PlanePtr plane = *stored;
      if (plane->IsInPlay) {
        inventory.ChangePlaneState(false, cell);
        --flying;
      }
      if (HasEmptyPos()) {
        inventory.MovePlane(plane->OwnedPlaneLevel, cell, GetPosition());
      } else {
        engine::Log::Error("No free apron cell is left for the plane on member cell " + std::to_string(cell));
      }
    }
    // Comes after the move, so that a cell just vacated cannot stay on the list; a cell that is
    // not listed is no error here.
    RemoveEmptyPosition(cell);
  }

  // Writes back the count that was lowered by one with each landing above.
  inventory.SetCurrentPlaneInPlay(flying);
}
