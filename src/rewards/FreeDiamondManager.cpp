#include "rewards/FreeDiamondManager.h"

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "engine/json/JsonText.h"
#include "foundation/save/CommonDataManager.h"

void FreeDiamondManager::InitFreeDiamondManager() {
  freeDiamondBonus = FreeDiamondModel{};
  const std::string text = CommonDataManager::Instance().FreeDiamondBonusStr();
  if (text.empty()) return;
  try {
    const engine::Json json = engine::JsonText::Parse(text);
    FreeDiamondModel model;
    model.enabled = engine::JsonRead::FieldOr<bool>(json, "enabled", false);
    model.free_times = engine::JsonRead::FieldOr<int>(json, "free_times", 0);
    model.reward_diamonds = engine::JsonRead::FieldOr<int>(json, "reward_diamonds", 0);
    freeDiamondBonus = model;
  } catch (const engine::JsonError& error) {
    engine::Log::Warning(std::string("The saved free-diamond offer does not read: ") + error.what());
  }
}
