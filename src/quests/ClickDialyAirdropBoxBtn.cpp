/*
 * Takes no press: the handler returns false and does nothing else.
 */
#include "quests/ClickDialyAirdropBoxBtn.h"

bool ClickDialyAirdropBoxBtn::GuideCtrItem(engine::Ref<engine::Object> /*sender*/,
                                           const std::vector<std::any>& /*objs*/) {
  return false;
}
