/*
 * Builds the bodies of the two attribution posts. Both take their data when constructed, the
 * category from the manager and the conversion data from the save, so a later delivery does not
 * alter an input already made.
 */
#include "online/AttributionInputs.h"

#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "foundation/save/CommonDataManager.h"
#include "online/AppsFlyerManager.h"

namespace OrvoNetwork {

Network_UpdateCategory::Network_UpdateCategory() : category(AppsFlyerManager::Instance().UserCategory()) {}

AppflyerAPInput::AppflyerAPInput() {
  const std::string saved = CommonDataManager::Instance().AppflyerInfo();
  if (saved.empty()) return;
  // With exceptions off, unreadable text yields a discarded value, which is replaced by null below
  // because it cannot be written as valid JSON.
  appsflyer_info = engine::Json::parse(saved, nullptr, false);
  if (appsflyer_info.is_discarded()) {
    engine::Log::Warning("The saved attribution data is no JSON; it is sent as null");
    appsflyer_info = nullptr;
  }
}

std::string AppflyerAPInput::ToJson() const {
  engine::Json body = engine::Json::object();
  body["client_name"] = client_name();
  body["client_version"] = client_version();
  body["timestamp"] = timestamp();
  body["appsflyer_info"] = appsflyer_info;
  body["action"] = action;
  return engine::JsonText::Write(body);
}

}  // namespace OrvoNetwork
