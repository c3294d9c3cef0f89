/*
 * Turns one plane record into an income figure and into saved JSON, with boosts linking the two.
 * Starting or ending a boost scales the total factor and its boost part alike, so the income
 * includes a running boost while the saved factor has it divided out.
 */
#include "board/UserOwnedPlane.h"

#include <stdexcept>
#include <string>

#include "engine/json/JsonRead.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/tables/CSVModelManager.h"

BigNumber UserOwnedPlane::ProfitPerSec() const {
  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  if (tables == nullptr) throw std::logic_error("A plane's income needs the board's tables, which are not built");
  const auto& rows = tables->PlanesDataList();
  if (OwnedPlaneLevel < 1 || static_cast<std::size_t>(OwnedPlaneLevel) > rows.size()) {
    throw std::out_of_range("The plane-level table has no row for plane level " + std::to_string(OwnedPlaneLevel));
  }
  BigNumber profit;
  // Levels count from 1 and rows from 0, so level 3 reads row 2; the check above keeps the index
  // in range.
  profit.SetNumber(rows[static_cast<std::size_t>(OwnedPlaneLevel - 1)]->ProfitPerSec);
  return profit.Times(TmpSpeed);
}

// Boosts stack by multiplication: factors 2 and 3 make 6, and ending the 2 leaves 3. Each end must
// pass the factor its start used.
void UserOwnedPlane::StartBoost(double factor) {
  TmpSpeed *= factor;
  BoostFactor *= factor;
}

void UserOwnedPlane::EndBoost(double factor) {
  TmpSpeed /= factor;
  BoostFactor /= factor;
}

engine::Json UserOwnedPlane::ToJson() const {
  engine::Json json = engine::Json::object();
  json["OwnedPlaneLevel"] = OwnedPlaneLevel;
  json["OwnedPlanePos"] = OwnedPlanePos;
  json["IsInPlay"] = IsInPlay;
  json["TmpSpeed"] = SavedSpeed();
  return json;
}

UserOwnedPlane UserOwnedPlane::FromJson(const engine::Json& json) {
  using engine::JsonRead;
  UserOwnedPlane plane;
  plane.OwnedPlaneLevel = JsonRead::FieldOr<int>(json, "OwnedPlaneLevel", plane.OwnedPlaneLevel);
  plane.OwnedPlanePos = JsonRead::FieldOr<int>(json, "OwnedPlanePos", plane.OwnedPlanePos);
  plane.IsInPlay = JsonRead::FieldOr<bool>(json, "IsInPlay", plane.IsInPlay);
  // Read for its type only; the factor itself starts afresh.
  (void)JsonRead::FieldOr<double>(json, "TmpSpeed", plane.TmpSpeed);
  return plane;
}
