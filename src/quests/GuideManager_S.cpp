#include "quests/GuideManager_S.h"

bool GuideManager_S::CheckGuideLogic(engine::Ref<engine::Object> /*sender*/, SourceOperate /*source*/,
                                     const std::vector<std::any>& /*args*/) {
  return false;
}

bool GuideManager_S::CheckGuideEnter(int /*sequenceId*/, bool /*mainSceneOnly*/) { return false; }

void GuideManager_S::CheckGuideStepsEnd(int guideId, bool pauseOnEnd, bool immediately) {
  stepEndRequests.push_back("CheckGuideStepsEnd(" + std::to_string(guideId) + "," + (pauseOnEnd ? "true" : "false") +
                            "," + (immediately ? "true" : "false") + ")");
}
