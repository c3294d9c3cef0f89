/*
 * Picks the layout asset for the current board: the requested cells plus ExtraCells give a total,
 * LayoutPath turns it into a path for the current scene, and LoadAirportInfo reads it through one
 * cache shared by all controllers.
 */
#include "board/AirportController.h"

#include "engine/resource/ResourceCache.h"
#include "engine/resource/Resources.h"
#include "engine/tween/JsonAsset.h"
#include "foundation/scene/LevelManager.h"
#include "store/MembershipManager.h"
#include "store/PurchaseDataManager.h"

namespace {
engine::ResourceCache<const AirportInfoListModel>& Cache() {
  static engine::ResourceCache<const AirportInfoListModel> cache;
  return cache;
}
}  // namespace

// VIP is tested first, so a member's bonus cells replace the offer cell and are not added to it.
int AirportController::ExtraCells() {
  const PurchaseDataManager& purchases = PurchaseDataManager::Instance();
  if (purchases.IsVip()) return purchases.VipBonusModel().AdditionPlanePlot;
  return MembershipManager::Instance().ShowMemberEnterBtn() ? 1 : 0;
}

std::string AirportController::LayoutPath(int totalCells) {
  const bool mainScene = LevelManager::Instance().IsMainScene();
  return std::string(mainScene ? MAIN_AIRPORT_PATH : EVENT_AIRPORT_PATH) + std::to_string(totalCells);
}

std::shared_ptr<const AirportInfoListModel> AirportController::LoadAirportInfo(int num) const {
  // With num at 8 and the offer shown, the main scene asks for "Config/Airport/9".
  const std::string path = LayoutPath(num + ExtraCells());
  // A count without a layout is an ordinary answer (the board then stays as
  // it is), not a fault worth a log line.
  if (!engine::Resources::Exists(path)) return nullptr;
  return engine::LoadJsonAsset(Cache(), path, "Apron layout",
                               [](const engine::Json& root, std::string_view, std::string* error) {
                                 return AirportInfoListModel::FromJson(root, error);
                               });
}
