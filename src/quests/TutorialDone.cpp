/*
 * Asks the guide manager afresh on each call; nothing is cached here.
 */
#include "quests/TutorialDone.h"

#include "quests/GuideManager_S.h"

bool TutorialDone() { return GuideManager_S::Instance().HadShowGuideView(); }
