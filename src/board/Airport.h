#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/AirportController.h"
#include "board/BoxType.h"
#include "board/UserOwnedPlane.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/ItemViewBase.h"

namespace engine {
class GameObject;
struct ObjectTemplate;
}  // namespace engine
class PlaneItem;
class ExpAnimaBehaviour;

// The apron board view: the parking cells and the planes parked on them,
// kept in step with the plane inventory. It decides nothing about planes:
// the inventory changes the data and announces each change; the board
// places, hides, moves and animates the plane items in answer. It builds its
// cells from the layout for the board's cell count, shows the saved planes
// one after the other, styles the cells for VIP players and the membership
// offer, animates merges, swaps and a newly opened cell, and re-sorts the
// whole board when the device is shaken.
//
// Sits on the board object, the parent of every cell; starts at its first
// frame and subscribes to its notifications after starting, so announcements
// before then are missed (its saved-plane pass shows those planes anyway).
class Airport : public ItemViewBase {
 public:
  static constexpr float MERGE_PLANE_POS_DURATION = 0.4f;
  static constexpr float DELAY_ADD_FIRST_PLANE_DURATION = 0.2f;
  static constexpr float ADD_PLANE_DELAY_TIME = 0.15f;
  static constexpr float SORT_ADD_PLANE_DELAY_TIME = 0.02f;
  // The fixed count of placements the re-sort waits for.
  static constexpr int SORT_WAIT_PLACEMENTS = 12;
  static constexpr const char* AIRPORT_ITEM_PREFAB = "Item/AirportItem";

  const std::map<int, engine::Ref<engine::GameObject>>& AirportDic() const { return airportDic; }
  // The screen allows a shake-sort now: the main window alone, or with the
  // idle hint.
  static bool CanShake();

  float AddPlaneDelayTime() const { return addPlaneDelayTime; }
  bool IsSort() const { return isSort; }
  bool IsAddplane() const { return isAddplane; }
  int ExpMaxLevel() const { return expMaxLevel; }
  const std::shared_ptr<const AirportInfoListModel>& InfoListModel() const { return infoListModel; }
  // The plane item of a cell; null when the cell or its item is missing.
  PlaneItem* PlaneItemAt(int position) const;

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 public:
  // The experience star of the last merge target, while that item shows a
  // plane; null before any merge.
  ExpAnimaBehaviour* LastMergeExpAnim() const;

 private:
  using PlanePtr = std::shared_ptr<UserOwnedPlane>;

  void InitData();
  void InitAirportItem();
  void InitAirport();
  engine::GameObject* AddAirportItem(const std::string& name, int x, int y, const float* scale);
  engine::Routine AddPlaneDelay(PlanePtr plane, int order);
  void UpdateAirportItemState();
  void UpdateAirportNum(bool needAnimation);
  engine::Routine ShowAirportAnim(int lastPos);
  void AddPlane(const PlanePtr& plane, BoxType box, bool isFromBuyBtn);
  void MovePlane(int oldPosition, const PlanePtr& plane);
  void MergePlane(bool merged, const PlanePtr& source, const PlanePtr& target);
  engine::Routine MergePlaneAnim(engine::Ref<engine::GameObject> targetItem, PlanePtr plane);
  void SortAirport();
  void ResetAirport();
  engine::Routine ReInitAirport();
  void RemovePlaneItem(int position);
  void CloseUnlockView();
  engine::GameObject* PlaneItemObjectAt(int position) const;

  AirportController airportController;
  std::map<int, engine::Ref<engine::GameObject>> airportDic;
  std::shared_ptr<const AirportInfoListModel> infoListModel;
  engine::Ref<engine::GameObject> _ExpAnimObj;
  int expAnimObjLevel = 0;
  int expMaxLevel = 0;
  std::shared_ptr<const engine::ObjectTemplate> _AirPortItem;
  float addPlaneDelayTime = ADD_PLANE_DELAY_TIME;
  bool isAddplane = false;
  bool isSort = false;
};
