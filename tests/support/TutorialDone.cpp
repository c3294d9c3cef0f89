/*
 * Sets both guide flags on the shared save manager; call it before the game boots.
 */
#include "support/TutorialDone.h"

#include "foundation/save/CommonDataManager.h"

namespace testing_support {

void MarkTutorialDone() {
  CommonDataManager& saved = CommonDataManager::Instance();
  saved.SetGuideHadShow(true);
  saved.SetInitGuideHadShow(true);
}

}  // namespace testing_support
