#pragma once

#include <string>

#include "engine/json/Json.h"
#include "online/APIInput.h"
#include "online/APIOutput.h"
#include "online/NetworkBaseModel.h"
#include "online/UserUpdateInputs.h"

namespace OrvoNetwork {

// {"user": {"category": the attribution's user category when it is made}}.
struct Network_UpdateCategory : UpdateUserBaseModel {
  std::string category;
  Network_UpdateCategory();

 protected:
  engine::Json UserFields() const override { return {{"category", category}}; }
};

using UpdateCategoryInput = ModelInput<Network_UpdateCategory>;
using UpdateCategoryOutput = APIOutput;

// The envelope, "appsflyer_info" (the saved conversion data, parsed when the
// input is made and embedded as an object; null when nothing is saved or it
// does not read as JSON) and "action" "update_appsflyer_info", in this order.
// The data is embedded as parsed JSON, never spliced in as text, so it cannot
// add or override a key of the body.
class AppflyerAPInput : public APIInput {
 public:
  std::string action = "update_appsflyer_info";
  engine::Json appsflyer_info;

  AppflyerAPInput();
  std::string ToJson() const override;
};

using AppflyerAPOutput = APIOutput;

}  // namespace OrvoNetwork
