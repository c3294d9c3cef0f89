#include "quests/QuestComponentTypes.h"

#include "engine/resource/ComponentRegistry.h"
#include "quests/MedalBtn.h"
#include "quests/WeakGuideView.h"

void RegisterQuestComponentTypes() {
  engine::ComponentRegistry::Register<WeakGuideView>("WeakGuideView");
  engine::ComponentRegistry::Register<MedalBtn>("MedalBtn");
}
