/*
 * Keeps the day's count of remove-ads offers in step with the save data: the constructor restores
 * it, and each offer raises it, opens the window and writes it back.
 */
#include "ads/PopUpAdsManager.h"

#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "foundation/save/CommonDataManager.h"
#include "ui/GameUIUtils.h"

PopUpAdsManager::PopUpAdsManager() {
  const std::string saved = CommonDataManager::Instance().PopAdsSaveModel();
  const std::string today = PopUpAdsModel::Today();
  if (!saved.empty()) {
    if (auto model = PopUpAdsModel::FromJson(saved)) {
      popAdsModel = *model;
    } else {
      engine::Log::Warning("the saved remove-ads offer count does not read; it starts over");
    }
  }
  // Also covers a first run and an unreadable save, since the default model's empty date never
  // equals today.
  if (popAdsModel.last_show_time != today) {
    popAdsModel.last_show_time = today;
    popAdsModel.show_frequency = 0;
  }
}

void PopUpAdsManager::ShowPopUpAds() {
  popAdsModel.show_frequency += 1;
  popAdsModel.last_show_time = PopUpAdsModel::Today();
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_RemoveAdsView);
  CommonDataManager::Instance().SetPopAdsSaveModel(engine::JsonText::Write(popAdsModel.ToJson()));
}
