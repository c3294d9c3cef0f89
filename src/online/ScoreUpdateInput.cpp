/*
 * Gathers the score upload's values from the running game and writes them as JSON members. The
 * constructor fills the planes, earnings and equipment, but not the score: SetScore has to be
 * called before the body is written, or both score parts go out empty. The event id is likewise
 * left to the caller.
 */
#include "online/ScoreUpdateInput.h"

#include "board/CalculateMoneyUtil.h"
#include "board/UserDataManager.h"
#include "engine/text/NumberFormat.h"
#include "foundation/scene/InstanceManager.h"
#include "progression/EquipmentManager.h"

namespace OrvoNetwork {
namespace {

constexpr int kNoLevelCap = 999;

// Having no equipment is kept apart from any level, so that WriteFields can send null for it.
std::optional<std::string> LevelText(const EquipmentManager::Row& owned) {
  if (!owned) return std::nullopt;
  return std::to_string(owned->EquipLevel);
}

}  // namespace

void Model_PostScore::WriteFields(engine::Json& body) const {
  body["event_id"] = event_id;
  body["score_number_part"] = score_number_part;
  body["score_unit_part"] = score_unit_part;
  body["top_plane1"] = top_plane1;
  body["top_plane2"] = top_plane2;
  body["top_plane3"] = top_plane3;
  body["earning_per_second_number_part"] = earning_per_second_number_part;
  body["earning_per_second_unit_part"] = earning_per_second_unit_part;
  // The key is written even without a value, as an explicit null.
  body["airline_id"] = airline_id ? engine::Json(*airline_id) : engine::Json(nullptr);
  body["discount_id"] = discount_id ? engine::Json(*discount_id) : engine::Json(nullptr);
}

ScoreUpdateInput::ScoreUpdateInput() {
  // Fills all three top-plane keys through its own recursion; topTimes is already 0 here, as
  // member initializers run before this body.
  GetMaxPlaneLevelAndNum(kNoLevelCap);
  const InstanceManager& scene = InstanceManager::Instance();
  BigNumber earnings;
  if (scene.UserDataManager() != nullptr) earnings.SetNumber(CalculateMoneyUtil::GetTotalProfitPerSec());
  model.earning_per_second_number_part = engine::NumberFormat::General15(earnings.number);
  model.earning_per_second_unit_part = std::to_string(earnings.units);
  if (const EquipmentManager* equipment = scene.EquipmentManager()) {
    // Despite their names, these two members carry the equip levels of the owned track and card.
    model.airline_id = LevelText(equipment->CurOwnedTrackModel());
    model.discount_id = LevelText(equipment->CurOwnedCardModel());
  }
}

void ScoreUpdateInput::SetScore(const BigNumber& currentUserMoney) {
  BigNumber score;
  // The reduction works on a local copy, so the player's own money is not changed.
  score.SetNumber(currentUserMoney);
  score.FixNumberLowerThan1000();
  model.score_number_part = engine::NumberFormat::General15(score.number);
  model.score_unit_part = std::to_string(score.units);
}

// Each pass finds one level and then calls itself with that level as the new limit. Planes of
// levels 5, 3, 5 give "5#2", then "3#1" below 5, then "0#0" as nothing is left below 3.
void ScoreUpdateInput::GetMaxPlaneLevelAndNum(int maxEndLevel) {
  int best = 0;
  int count = 0;
  if (const UserDataManager* planes = InstanceManager::Instance().UserDataManager()) {
    for (const auto& [cell, plane] : planes->UserOwnedPlaneDic()) {
      const int level = plane->OwnedPlaneLevel;
      if (level < maxEndLevel && level > best) {
        best = level;
        // A higher level restarts the count; the check below then counts this same plane as the
        // first.
        count = 0;
      }
      if (level == best) ++count;
    }
  }
  const std::string text = std::to_string(best) + "#" + std::to_string(count);
  std::string* keys[] = {&model.top_plane1, &model.top_plane2, &model.top_plane3};
  // Once three keys are filled, a further call changes nothing and the index stays inside the
  // array.
  if (topTimes > 2) return;
  *keys[topTimes] = text;
  ++topTimes;
  if (topTimes <= 2) GetMaxPlaneLevelAndNum(best);
}

}  // namespace OrvoNetwork
