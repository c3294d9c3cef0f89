/*
 * Finds settings and placements in the initialization model and converts the model to and from the
 * JSON of its saved copy. One table of member names and member pointers drives the network lookup,
 * the writing and the reading, so the three agree on the names. Placement lists keep their order
 * in both directions, since a row's position is its priority.
 */
#include "ads/OrvoVideoInitializationModel.h"

#include <array>
#include <string_view>
#include <utility>

#include "ads/AdNetworkTable.h"
#include "ads/AdsConfigJson.h"
#include "engine/json/JsonError.h"
#include "engine/json/JsonRead.h"

namespace {

using Member = std::optional<OrvoVideoInitializationSDK> OrvoVideoInitializationSDKModels::*;

// The members in their order, by the name they have in the JSON.
const std::array<std::pair<const char*, Member>, 8>& Members() {
  // A network's settings need a row here to be found, saved or read back; the array's size has to
  // grow with the table.
  static const std::array<std::pair<const char*, Member>, 8> members = {{
      {"vungle", &OrvoVideoInitializationSDKModels::vungle},
      {"vendorads", &OrvoVideoInitializationSDKModels::vendorads},
      {"ironsource", &OrvoVideoInitializationSDKModels::ironsource},
      {"applovin", &OrvoVideoInitializationSDKModels::applovin},
      {"facebook", &OrvoVideoInitializationSDKModels::facebook},
      {"admob", &OrvoVideoInitializationSDKModels::admob},
      {"chartboost", &OrvoVideoInitializationSDKModels::chartboost},
      {"bytedance", &OrvoVideoInitializationSDKModels::bytedance},
  }};
  return members;
}

const engine::Json& ArrayMember(const engine::Json& object, const char* key) {
  const auto found = object.find(key);
  // A missing key and a value of another type fail alike. The result refers into the object passed
  // in, which must outlive it.
  if (found == object.end() || !found->is_array()) {
    throw engine::JsonError(std::string("\"") + key + "\": expected an array");
  }
  return *found;
}

}  // namespace

const OrvoVideoInitializationSDK* OrvoVideoInitializationSDKModels::GetSDKConfig(OrvoVideoAdType platform) const {
  // Goes from the enumerator to its table row, then by that row's configField to the member here.
  // For example, fb_an leads to the "facebook" member.
  const AdNetworkRow* network = AdNetworkTable::Of(platform);
  if (network == nullptr) return nullptr;
  for (const auto& [memberName, member] : Members()) {
    // The view makes this compare the text; two plain character pointers would compare addresses.
    if (std::string_view(memberName) != network->configField) continue;
    const std::optional<OrvoVideoInitializationSDK>& block = this->*member;
    // The names matched, so an empty block ends the search: the network is known but has no
    // settings.
    return block.has_value() ? &*block : nullptr;
  }
  return nullptr;
}

std::optional<OrvoVideoInitializationSDK>* OrvoVideoInitializationSDKModels::MemberNamed(const std::string& name) {
  for (const auto& [memberName, member] : Members()) {
    // Returns the optional itself, even when empty, so the caller can fill it in. The pointer is
    // good only as long as this object lives.
    if (name == memberName) return &(this->*member);
  }
  return nullptr;
}

engine::Json OrvoVideoInitializationSDKModels::ToJson(OrvoVideoSingleSDKConfig::ApiKey apiKey) const {
  engine::Json json = engine::Json::object();
  for (const auto& [name, member] : Members()) {
    const auto& block = this->*member;
    // An absent block is written as null, so all eight names appear in the output.
    json[name] = block ? block->ToJson(apiKey) : engine::Json(nullptr);
  }
  return json;
}

OrvoVideoInitializationSDKModels OrvoVideoInitializationSDKModels::FromJson(const engine::Json& json) {
  OrvoVideoInitializationSDKModels models;
  for (const auto& [name, member] : Members()) {
    if (const engine::Json* block = AdsConfigJson::OptionalObject(json, name)) {
      models.*member = OrvoVideoSingleSDKConfig::FromJson(*block);
    }
  }
  return models;
}

const OrvoVideoPlacementModel* OrvoVideoInitializationModel::GetPlacementModel(const std::string& placementKey) const {
  if (!placementModels) return nullptr;
  for (const auto& model : *placementModels) {
    if (model.placementKey == placementKey) return &model;
  }
  return nullptr;
}

int OrvoVideoInitializationModel::GetPlacementIdOrder(const std::string& placementKey,
                                                      const std::string& placementId) const {
  const OrvoVideoPlacementModel* model = GetPlacementModel(placementKey);
  if (model == nullptr) return -1;
  for (std::size_t i = 0; i < model->placementIdModels.size(); ++i) {
    // With the ids "a", "b", "a", asking for "a" gives 1 and "b" gives 2, while "c" gives -1, as
    // does an unknown placement key.
    if (model->placementIdModels[i].placementId == placementId) return static_cast<int>(i) + 1;
  }
  return -1;
}

std::optional<int> OrvoVideoInitializationModel::CapResetInterval() const {
  // None means no block at all; a block holding 0 returns 0, so callers can tell the two apart.
  if (!management_config) return std::nullopt;
  return management_config->cap_reset_interval;
}

engine::Json OrvoVideoInitializationModel::ToJson(OrvoVideoSingleSDKConfig::ApiKey apiKey) const {
  engine::Json json = engine::Json::object();
  json["management_config"] = management_config
                                  ? engine::Json{{"cap_reset_interval", management_config->cap_reset_interval}}
                                  : engine::Json(nullptr);
  json["SDKs"] = SDKs.ToJson(apiKey);
  // An empty list is written as an empty array and a missing one as null, which keeps them
  // distinct when read back.
  if (placementModels) {
    engine::Json models = engine::Json::array();
    for (const auto& model : *placementModels) {
      engine::Json ids = engine::Json::array();
      for (const auto& row : model.placementIdModels) {
        // The platform is saved as its number, fb_an as 7 for instance, so renumbering the
        // enumeration would change what existing saved copies mean.
        ids.push_back({{"platform", static_cast<int>(row.platform)}, {"placementId", row.placementId}, {"cap", row.cap}});
      }
      models.push_back({{"placementKey", model.placementKey}, {"placementIdModels", std::move(ids)}});
    }
    json["placementModels"] = std::move(models);
  } else {
    json["placementModels"] = nullptr;
  }
  json["internalEventPercentage"] = internalEventPercentage;
  return json;
}

OrvoVideoInitializationModel OrvoVideoInitializationModel::FromJson(const engine::Json& json) {
  using engine::JsonRead;
  OrvoVideoInitializationModel model;
  if (const engine::Json* management = AdsConfigJson::OptionalObject(json, "management_config")) {
    // A block without the interval is kept with 0, so CapResetInterval then returns 0 and not
    // none.
    model.management_config = OrvoVideoManagementConfigModel{JsonRead::FieldOr<int>(*management, "cap_reset_interval", 0)};
  }
  if (const engine::Json* sdks = AdsConfigJson::OptionalObject(json, "SDKs")) {
    model.SDKs = OrvoVideoInitializationSDKModels::FromJson(*sdks);
  }
  if (const auto models = JsonRead::Optional<engine::Json>(json, "placementModels")) {
    if (!models->is_array()) throw engine::JsonError("\"placementModels\": expected an array");
    // Created before the loop, so an empty array still gives a present list.
    model.placementModels.emplace();
    for (const auto& entry : *models) {
      OrvoVideoPlacementModel placement;
      placement.placementKey = JsonRead::FieldOr<std::string>(entry, "placementKey", "");
      // A missing or null row list leaves the placement without rows; any other value that is not
      // an array throws.
      if (entry.contains("placementIdModels") && !entry["placementIdModels"].is_null()) {
        for (const auto& row : ArrayMember(entry, "placementIdModels")) {
          const int platform = JsonRead::Field<int>(row, "platform");
          // Checked before the cast, so a number outside the enumeration cannot enter the model:
          // -1 and 11 throw. 10 passes, being count, the platform a default row holds.
          if (platform < 0 || platform > static_cast<int>(OrvoVideoAdType::count)) {
            throw engine::JsonError("\"platform\": no network numbered " + std::to_string(platform));
          }
          // A row without a cap gets 0 here, not the struct's default of 1, and so counts as
          // capped from the start.
          placement.placementIdModels.push_back({static_cast<OrvoVideoAdType>(platform),
                                                 JsonRead::FieldOr<std::string>(row, "placementId", ""),
                                                 JsonRead::FieldOr<int>(row, "cap", 0)});
        }
      }
      model.placementModels->push_back(std::move(placement));
    }
  }
  model.internalEventPercentage = JsonRead::FieldOr<int>(json, "internalEventPercentage", 0);
  return model;
}
