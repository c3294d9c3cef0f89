#include "quests/GuideManager_S.h"

bool GuideManager_S::CheckGuideLogic(engine::Ref<engine::Object> /*sender*/, SourceOperate source,
                                     const std::vector<std::any>& /*args*/) {
  logicRequests.push_back("CheckGuideLogic(" + std::to_string(static_cast<int>(source)) + ")");
  return stepTakesInput;
}

bool GuideManager_S::CheckGuideEnter(int sequenceId, bool mainSceneOnly) {
  enterRequests.push_back("CheckGuideEnter(" + std::to_string(sequenceId) + "," + (mainSceneOnly ? "true" : "false") +
                          ")");
  return false;
}

void GuideManager_S::GuideNext(int guideId) { enterRequests.push_back("GuideNext(" + std::to_string(guideId) + ")"); }

void GuideManager_S::CheckGuideStepsEnd(int guideId, bool pauseOnEnd, bool immediately) {
  stepEndRequests.push_back("CheckGuideStepsEnd(" + std::to_string(guideId) + "," + (pauseOnEnd ? "true" : "false") +
                            "," + (immediately ? "true" : "false") + ")");
}
