/*
 * Makes and removes the single debug log window, held in one static Ref, and hands configuration
 * texts on to the log manager. Recording is switched on before the window is made, so it stays on
 * even if that fails.
 */
#include "ads/DebugEventLogController.h"

#include "ads/DebugEventLogManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resource/Instantiate.h"
#include "engine/resource/Resources.h"

namespace OrvoAdsHelper {

void DebugEventLogController::ShowDebugView() {
#ifdef GAME_DEV_TOOLS
  if (debugView) return;
  DebugEventLogManager::EnableDebugLog();
  engine::GameObject* view = engine::Instantiate(engine::Resources::LoadTemplate(kTemplatePath));
  if (view == nullptr) {
    engine::Log::Error(std::string("the ads debug log window cannot be made from ") + kTemplatePath);
    return;
  }
  // No parent: the template's own UI root gives it the UI's scale.
  view->transform().SetLocalPosition({0.0f, 0.0f});
  debugView = view;
#endif
}

// Does no harm when no window is shown. Clearing the Ref at once lets a ShowDebugView right after
// this make a new window instead of returning early.
void DebugEventLogController::DismissDebugView() {
  if (engine::GameObject* view = debugView.Get()) engine::Destroy(*view);
  debugView = nullptr;
}

void DebugEventLogController::ProvidePrettyPrintVideoConfigJson(const std::string& json) {
  DebugEventLogManager::Instance().SetVideoConfigWithPrettyPrintJson(json);
}

void DebugEventLogController::ProvidePrettyPrintInterstitialConfigJson(const std::string& json) {
  DebugEventLogManager::Instance().SetInterstitialConfigWithPrettyPrintJson(json);
}

}  // namespace OrvoAdsHelper
