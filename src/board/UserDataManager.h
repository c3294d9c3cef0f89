#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/BigNumber.h"
#include "board/BoughtPlaneModel.h"
#include "board/BoxType.h"
#include "board/UserOwnedBadge.h"
#include "board/UserOwnedPlane.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Vec2.h"
#include "progression/PropType.h"

class CSVModelManager;
class ExpManager;
class MoneyManager;
class PositionManager;
struct PlanesDataModel;
struct LevelDataModel;

// The player's planes on one board and the rules that change them: adding a
// plane to a cell, moving it to a free cell, merging two planes of equal
// level into the next level (or swapping two unequal ones), trashing one for
// a refund, sorting the apron, launching and landing, and the count of
// flying planes with its ten-plane income bonus. It also keeps the board's
// price book, which a merge extends when it reaches a new highest level, and
// the board's badge record.
//
// The per-scene container makes one per board after the board's tables,
// coins, positions and experience, and keeps it for the process. Every change
// is saved at once as JSON under the board's keys and then announced on the
// bus, synchronously, so listeners see the saved new state.
//
// The dictionaries keep their insertion order, which the sort, the VIP end
// and the booster exchange use to break ties. Their records are shared: the
// plane items and shop rows hold the very records kept here.
//
// Operations on a cell or plane that is not stored are caller errors: they
// log an error and change nothing.
class UserDataManager {
 public:
  using PlanePtr = std::shared_ptr<UserOwnedPlane>;
  using PlaneDic = engine::OrderedMap<std::string, PlanePtr>;
  using BoughtPlanePtr = std::shared_ptr<BoughtPlaneModel>;
  using PriceBook = engine::OrderedMap<std::string, BoughtPlanePtr>;
  using BadgeDic = engine::OrderedMap<std::string, UserOwnedBadge>;

  static constexpr int ADD_PROFIT_PLANE_NUM = 10;
  static constexpr int BADGE_COUNT = 10;

  // Builds every state from the board's saves; planes saved on cells the
  // board does not have (or on a cell taken by an earlier plane) are dropped
  // and the cleaned planes saved.
  UserDataManager(CSVModelManager& tables, PositionManager& positions, MoneyManager& money, ExpManager& exp);
  UserDataManager(const UserDataManager&) = delete;
  UserDataManager& operator=(const UserDataManager&) = delete;

  // planePosition -1: a random free cell (the caller makes sure one exists).
  // The cell leaves the free list either way.
  void AddPlane(int planeLevel, BoxType boxType, bool isFromShop, int planePosition, bool isFromAirdrop);
  // `cell` when it is free, else -1.
  int FreeCellOr(int cell);
  // A box plane on that cell (-1, or a taken cell: a random free one);
  // lost when the board has no free cell.
  void PresentPlane(int planeLevel, BoxType boxType, int planePosition);
  void FreeUpgradePlane(int planeLevel, int planePos, BoxType boxType, bool isFromShop);
  void AddFreePlane(int planeLevel, int planePos);
  void AddDiamondPlane(int planeLevel);
  // On the cell the tutorial chose (its 1-based number is saved), or a
  // random free one when that cell is taken.
  void AddGuidePlane(int planeLevel);

  // Plane 1 was dragged onto plane 2. Equal levels below the top merge into
  // cell 2; anything else swaps the two levels.
  void MergePlane(int planeLevel1, int position1, int planeLevel2, int position2);
  // position2 must be a free cell.
  void MovePlane(int planeLevel, int position1, int position2);
  // The plane leaves the apron; its flying state is the caller's concern.
  void RemovePlane(const UserOwnedPlane& userOwnedPlane);
  // Removes the plane and refunds part of its price.
  void TrashPlane(const UserOwnedPlane& userOwnedPlane);
  // Re-seats every plane from cell 0 upwards, highest level first; posts
  // nothing (the board view rebuilds around the call).
  void SortPlane();
  // Launches or lands the plane of that cell; the flying count is the
  // caller's concern.
  void ChangePlaneState(bool isRun, int positon);

  int CurrentPlaneInPlay() const { return currentPlaneInPlay; }
  // Keeps the count, switches the ten-plane bonus on at exactly ten and off
  // below ten, and posts the three income notifications.
  void SetCurrentPlaneInPlay(int value);
  bool IsAddMaxPlaneProfit() const { return isAddMaxPlaneProfit; }

  int GetCurPlaneNumByLevel(int planeLevel) const;
  // Spends that many planes of the level for a booster (flying ones only when
  // canFly); false, changing nothing, when there are too few.
  bool ExpendPlaneByBooster(int planeLevel, int planeNum, bool canFly);

  int MaxPlaneLevel() const { return maxPlaneLevel; }
  // The highest plane level of the board on screen; 1 before there is one.
  static int SceneMaxLevel();
  // Track capacity: the user level's slots, plus the member's while VIP.
  int MaxPlaneInPlay() const;
  // Apron cells of the user level, without the member's.
  int MaxPlaneNum() const;
  // The top plane has been reached.
  bool MaxsisPlaneEverShow() const;
  int MaxCanBuyPlaneLevel() const { return maxCanBuyPlaneLevel; }
  void SetMaxCanBuyPlaneLevel(int level) { maxCanBuyPlaneLevel = level; }

  int OwnedMaxLevelPlaneNum() const { return _ownedMaxLevelPlaneNum; }
  // Posts CMD_OWNED_30Level_PLANE_NUM_CHANGED.
  void SetOwnedMaxLevelPlaneNum(int value);

  PlaneDic& UserOwnedPlaneDic() { return userOwnedPlaneDic; }
  const PlaneDic& UserOwnedPlaneDic() const { return userOwnedPlaneDic; }
  PriceBook& BoughtPlaneDic() { return boughtPlaneDic; }
  const engine::OrderedMap<int, int>& CanBuyPlaneLevelDic() const { return canBuyPlaneLevelDic; }
  BadgeDic& UserOwnedBadgeDic() { return userOwnedBadgeDic; }

  // The track every flying plane of this board follows, in the UI's world
  // space; the track builds it when it is created (empty before).
  std::vector<engine::Vec2> TrackPath;

  // Buys one plane of a level in the price book with coins, when the coins
  // reach its price (the whole balance may be spent), and raises the level's
  // price. A plane-shop purchase may open the free-upgrade offer instead,
  // which adds the plane itself later; a tutorial purchase goes to the cell
  // the tutorial chose; any other purchase to a random free cell. Refused,
  // logged, before anything is paid when the apron has no free cell. The
  // payment, the price and the plane reach the disk in one flush.
  void BuyPlane(int planeLevel, bool isFromShop, bool IsInGuide);
  // The level's current price: the stored number itself. A level without an
  // entry in the price book throws std::out_of_range.
  BigNumber& GetPlanePrice(int planeLevel);
  // The price book has that level (given as decimal text).
  bool CheckPlaneLevelLegitimate(const std::string& planeLevel) const;

  // A new plane-card equipment discount: every stored price is rescaled from
  // the old plane discount to the new one.
  void UpdatePlaneEquipDiscount(float _discount);
  // A new track-equipment income addition (prices stay).
  void UpdateTrackAdd(float multipiler);
  // The prop-card level-up handler: a new track-profit card changes the
  // income addition, a new plane-discount card rescales every price.
  void UpdateMultipilerOnCardLevelUp(PropType propType);
  // Multiplies every price of the book by the factor, then saves the book.
  void UpdatePlanePrice(float _discount);
  // equipMultipiler + discountCardMultipiler.
  float PlaneDiscount() const { return equipMultipiler + discountCardMultipiler; }

  float EquipMultipiler() const { return equipMultipiler; }
  float EquipTrackMultipiler() const { return equipTrackMultipiler; }
  float AirlineCardMultipiler() const { return airlineCardMultipiler; }
  float DiscountCardMultipiler() const { return discountCardMultipiler; }

  // The income factor the HUD shows: equipment, track card and the ten-plane
  // bonus, times the free bonus.
  float PlaneProfitMultiplier() const;
  // The flight speed factor the HUD shows: the speed-up timer, the
  // membership and the owned speed booster.
  float PlaneSpeedMultiplier() const;

  // Developer tool: raises the highest plane level to `level` one level at a
  // time as merges would (without the quests' notice), announcing the new
  // planes once. A level beyond the plane-level table is refused.
  void SetPlaneLevel(int level);
  // Marks the badge ("badge1" .. "badge10") collected and saves the badges;
  // an unknown name is refused.
  void ObtainBadge(const std::string& badgeName);

  void SavePlanes() const;
  void SaveBoughtPlanes() const;
  void SaveBadges() const;

 private:
  void InitPlanes();
  void InitBadges();
  void InitPriceBook();
  void InitCanBuyPlaneLevels();
  // A merge (or the developer tool, which tells the quests nothing and
  // announces the new planes itself) reached level L for the first time in
  // this board.
  void RaiseMaxPlaneLevel(int planeLevel, bool byMerge = true);
  // Rescales every stored price from the plane discount `oldDiscount` to
  // the current one.
  void RescalePlanePrices(float oldDiscount);
  void SwapPlanes(int planeLevel1, const PlanePtr& plane1, int planeLevel2, const PlanePtr& plane2);
  PlanePtr FindPlane(int position) const;
  const PlanesDataModel& PlaneRow(int planeLevel) const;
  const LevelDataModel& UserLevelRow() const;
  int PlaneLevelCount() const;

  CSVModelManager& tables;
  PositionManager& positions;
  MoneyManager& money;
  ExpManager& exp;

  PlaneDic userOwnedPlaneDic;
  PriceBook boughtPlaneDic;
  engine::OrderedMap<int, int> canBuyPlaneLevelDic;
  BadgeDic userOwnedBadgeDic;
  bool isAddMaxPlaneProfit = false;
  int currentPlaneInPlay = 0;
  int maxPlaneLevel = 1;
  int maxCanBuyPlaneLevel = 1;
  float equipMultipiler = 0.0f;
  float equipTrackMultipiler = 0.0f;
  float airlineCardMultipiler = 0.0f;
  float discountCardMultipiler = 0.0f;
  int _ownedMaxLevelPlaneNum = 0;
};
