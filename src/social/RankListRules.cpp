/*
 * Holds the arithmetic and small lookups that the boards share, as static functions without state
 * of their own.
 */
#include "social/RankListRules.h"

#include <algorithm>
#include <exception>

#include "engine/ui/Widget.h"
#include "foundation/ConvertUtil.h"
#include "foundation/scene/LevelManager.h"

RankListRules::Plan RankListRules::PlanRows(int length, int visibleRows, std::int64_t ownRank) {
  Plan plan;
  length = std::max(length, 0);
  plan.rowObjects = std::min(visibleRows, length);
  plan.recycle = length > visibleRows;
  plan.disableDragIfFits = length < visibleRows;
  if (plan.recycle) {
    plan.minIndex = -length;
    // With 20 rows and 9 visible the limit is 20 + 3 - 9 = 14: at own rank 14 minIndex stays -20
    // and the spacer is kept, at 15 it becomes -19 and the spacer goes.
    if (ownRank > static_cast<std::int64_t>(length) + UNIQUE_RANK_RANGE - visibleRows) plan.minIndex += 1;
  }
  return plan;
}

float RankListRules::PinnedAlpha(float y, float top, float bottom, float height) {
  // With top 0, bottom -600 and height 150, the alpha is 0 from y -450 to 0, 0.5 at 75 and 1 from
  // 150 on. Below -450 it jumps to 1 without a fade.
  if (y >= bottom + height && y <= top) return 0.0f;
  if (y > top && y < top + height) return (y - top) / height;
  return 1.0f;
}

BigNumber RankListRules::Score(const std::string& number, const std::string& units) {
  double mantissa = 0.0;
  std::int32_t unitCount = 0;
  try {
    mantissa = ConvertUtil::Str2Double(number);
  } catch (const std::exception&) {
    mantissa = 0.0;
  }
  // Parsed apart from the mantissa, so an unreadable unit does not lose a good number: "1.5" with
  // a bad unit counts as 1.5 with unit 0.
  try {
    unitCount = ConvertUtil::Str2Int(units);
  } catch (const std::exception&) {
    unitCount = 0;
  }
  return BigNumber(mantissa, unitCount);
}

std::string RankListRules::ScoreText(const std::string& number, const std::string& units) {
  return Score(number, units).ToString();
}

std::string RankListRules::DiamondSprite(std::int64_t rank) {
  return rank >= 1 && rank < 6 ? "diamond_" + std::to_string(rank) : std::string("diamond");
}

RankType RankListRules::SceneRankType() {
  return LevelManager::Instance().IsEventScene() ? RankType::Timed : RankType::Permanent;
}

void RankListRules::SetRowAlpha(engine::GameObject& row, float alpha) {
  for (engine::Widget* widget : row.GetComponentsInChildren<engine::Widget>(true)) widget->SetAlpha(alpha);
}
