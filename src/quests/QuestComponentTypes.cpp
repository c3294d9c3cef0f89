#include "quests/QuestComponentTypes.h"

#include "engine/resource/ComponentRegistry.h"
#include "quests/WeakGuideView.h"

void RegisterQuestComponentTypes() { engine::ComponentRegistry::Register<WeakGuideView>("WeakGuideView"); }
