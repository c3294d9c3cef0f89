#pragma once

#include <vector>

class CSVModelManager;
class UserDataManager;

// The free cells of one board's apron, in order. The board has the apron
// cells of the current user level's row (MaxPlaneNum), plus the member's
// extra cells while VIP, which are the highest indices. The per-scene
// container makes one per board, before the plane inventory, which takes the
// occupied cells off the list as it reads the saved planes.
//
// A cell is reserved only when a caller takes it off the list: GetPosition
// hands out a free cell without reserving it.
class PositionManager {
 public:
  explicit PositionManager(CSVModelManager& tables);

  // A fresh list of every board cell, ascending.
  void ResetPositionManager();
  // The list itself (the sort empties and rebuilds it; the drag handler and
  // the idle hint read it).
  std::vector<int>& EmptyPositionList() { return emptyPositionList; }
  bool HasEmptyPos() const { return !emptyPositionList.empty(); }
  // Unless it is on the list already.
  void AddEmptyPositon(int pos);
  // False, changing nothing, when the cell was not on the list.
  bool RemoveEmptyPosition(int pos);
  // A uniformly drawn free cell; it stays on the list. The list must not be
  // empty (HasEmptyPos).
  int GetPosition() const;
  // The cell a merge emptied.
  void MergeToChangePosition(int mergePosition) { AddEmptyPositon(mergePosition); }
  // After a level-up that granted cells: the cell (board size - addedPosNum),
  // the size taken at the new user level.
  void LevelUp(int addedPosNum);

  // The membership started: the member's cells join the list.
  void AddSubscibePos();
  // The membership ended (the VIP flag already off): extra flyers land, the
  // lowest planes are trashed until the smaller board has room, and planes
  // on the member's cells move to free cells, which then leave the list.
  void RemoveSubscibePos();

  // The board's plane inventory, which the end of a membership rearranges.
  // Set by the inventory when it is made; it lives as long as this board.
  void SetUserDataManager(UserDataManager* inventory) { userDataManager = inventory; }

 private:
  // Cells without the member's extra ones.
  int BaseCellCount() const;
  int MemberCellCount() const;
  int BoardSize() const;

  CSVModelManager& tables;
  UserDataManager* userDataManager = nullptr;
  std::vector<int> emptyPositionList;
};
