/*
 * Puts up the purchase variant of the shared loading window, at most one at a time.
 */
#include "store/PurchaseLoading.h"

#include <memory>

#include "ui/GameUIUtils.h"
#include "ui/LoadingModel.h"

void PurchaseLoading::Show() {
  if (GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_LoadingView)) return;
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_LoadingView, std::make_shared<LoadingModel>(LoadingType::Purchase));
}
