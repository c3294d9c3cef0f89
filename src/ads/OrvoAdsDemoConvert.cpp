/*
 * Turns the demo scene's parsed video configuration into the mediation's initialization model.
 * toInitializationModel copies the settings blocks by member name, then has List build the
 * "global" and "negative" placement models row by row. List resolves each row's network through
 * networkNamed, whose exception passes straight out, so one unknown name leaves the caller with no
 * model at all.
 */
#include "ads/OrvoAdsDemoConvert.h"

#include <cctype>

#include "ads/AdNetworkTable.h"
#include "ads/OrvoAdNetworkNames.h"
#include "ads/PlacementRow.h"

namespace OrvoAdsDemo {
namespace {

// The size test must come first: this form of std::equal reads as many characters of b as a has.
// The casts keep negative char values out of std::tolower, where they are undefined.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// An absent list still gives a model with its key and no rows. Kept rows stay in configured order.
OrvoVideoPlacementModel List(const std::string& key, const std::optional<std::vector<std::string>>& rows) {
  OrvoVideoPlacementModel model{key, {}};
  if (!rows) return model;
  for (const std::string& row : *rows) {
    const std::vector<std::string> parts = PlacementRow::Split(row);
    OrvoVideoPlacementIdModel id;
    id.platform = OrvoVideoAdConfigConvert::networkNamed(parts[0]);
    // `count` is no network: the row goes.
    if (id.platform == OrvoVideoAdType::count) continue;
    id.placementId = parts.size() > 1 ? parts[1] : "";
    // A missing third part, or one Cap gives no value for, means a cap of 1: parts "vungle", "id7"
    // become placement id "id7" with cap 1.
    id.cap = parts.size() > 2 ? PlacementRow::Cap(parts[2]).value_or(1) : 1;
    model.placementIdModels.push_back(std::move(id));
  }
  return model;
}

}  // namespace

OrvoVideoAdType OrvoVideoAdConfigConvert::networkNamed(const std::string& name) {
  // The table's configuration names are tried first, exactly as written; enumerator names follow,
  // in any letter case.
  if (const AdNetworkRow* network = AdNetworkTable::WithConfigField(name)) return network->video;
  // The range includes `count` itself, so that name is returned for List to drop instead of
  // reaching the throw.
  for (int value = 0; value <= static_cast<int>(OrvoVideoAdType::count); ++value) {
    const auto network = static_cast<OrvoVideoAdType>(value);
    if (SameIgnoringCase(name, OrvoAdNetworkNames::Of(network))) return network;
  }
  throw UnknownNetworkError("the demo video row's network \"" + name + "\" names no network");
}

OrvoVideoInitializationModel OrvoVideoAdConfigConvert::toInitializationModel(const OrvoVideoAdsConfig& config) {
  OrvoVideoInitializationModel model;
  for (const auto& [name, settings] : config.sdk_config) {
    // A block whose name the model has no member for is skipped.
    if (auto* member = model.SDKs.MemberNamed(name)) *member = settings;
  }
  model.placementModels = std::vector<OrvoVideoPlacementModel>{List("global", config.global),
                                                               List("negative", config.negative)};
  if (config.cap_reset_interval) model.management_config = OrvoVideoManagementConfigModel{*config.cap_reset_interval};
  return model;
}

}  // namespace OrvoAdsDemo
