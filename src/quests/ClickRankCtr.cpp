/*
 * Takes no press: the handler returns false and does nothing else.
 */
#include "quests/ClickRankCtr.h"

bool ClickRankCtr::GuideCtrItem(engine::Ref<engine::Object> /*sender*/, const std::vector<std::any>& /*objs*/) {
  return false;
}
