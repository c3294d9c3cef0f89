/*
 * Stateless helpers for the box cards: they fetch the board's manager, read a box id from template
 * properties, colour and fill labels, and log an opening. The two label helpers accept a null
 * label and then do nothing.
 */
#include "rewards/AirdropCardParts.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Props.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/EventLogger.h"
#include "ui/LanguageStrUtil.h"
#include "ui/UILabelColorUtils.h"

namespace airdrop_card {

AirdropManager* Manager() { return InstanceManager::Instance().AirdropManager(); }

void ReadAirdropId(const engine::Json& props, const char* key, AirdropId& id) {
  static constexpr std::pair<AirdropId, const char*> kNames[] = {{AirdropId::free_box, "free_box"},
                                                                 {AirdropId::diamond_box_1, "diamond_box_1"},
                                                                 {AirdropId::diamond_box_2, "diamond_box_2"}};
  // A name is tried first and a number second. Only 1 to 3 is cast to an id, so a property of 0 or
  // 4 leaves the caller's id untouched.
  if (engine::props::ReadEnum(props, key, kNames, id)) return;
  int number = static_cast<int>(id);
  if (engine::props::Read(props, key, number) && number >= 1 && number <= 3) id = static_cast<AirdropId>(number);
}

void ColourTitle(engine::Label* title) {
  if (title == nullptr) return;
  if (auto* colours = title->gameObject().GetComponent<UILabelColorUtils>()) {
    colours->SetStateColor(static_cast<int>(LevelManager::Instance().GetCurrentLevel()));
  }
}

void SetEarning(engine::Label* label, const std::string& number) {
  if (label != nullptr) LanguageStrUtil::SetText(*label, number);
}

void LogOpened(AirdropId id, const char* suffix) {
  // The suffix follows the number directly: diamond_box_1 with the suffix "_a" logs "2_a".
  EventLogger::LogEventByScene("open_different_airdrop", "action", std::to_string(static_cast<int>(id)) + suffix);
}

}  // namespace airdrop_card
