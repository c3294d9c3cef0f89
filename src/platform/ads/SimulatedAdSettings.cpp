/*
 * Turns the settings text into a behaviour per network and per placement, in layers: built-in
 * defaults, then the network's block, then the placement's overrides. Load fetches the text and
 * logs whatever error results, Parse builds the tables, and For and KnownPlacements look things up
 * in them. A missing or malformed file still yields usable settings, with the reason kept in the
 * error text.
 */
#include "platform/ads/SimulatedAdSettings.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonError.h"
#include "engine/json/JsonText.h"
#include "engine/resource/Resources.h"

namespace platform {
namespace {

// Reads the members present over `base`; a rate outside 0..1 or a negative
// span is an error.
SimulatedAdBehaviour ReadBehaviour(const engine::Json& json, SimulatedAdBehaviour base, const std::string& where) {
  if (!json.is_object()) throw engine::JsonError(where + ": not an object");
  // An absent key leaves the inherited value alone, while a present one must be a number from 0 to
  // the given bound, both ends included: a fill_rate of 1 passes and 1.2 throws.
  const auto read = [&](const char* key, double& into, double high) {
    const auto member = json.find(key);
    if (member == json.end()) return;
    if (!member->is_number()) throw engine::JsonError(where + "." + key + ": not a number");
    const double value = member->get<double>();
    if (value < 0.0 || value > high) throw engine::JsonError(where + "." + key + ": out of range");
    into = value;
  };
  read("fill_rate", base.fillRate, 1.0);
  read("load_seconds", base.loadSeconds, 3600.0);
  read("show_fail_rate", base.showFailRate, 1.0);
  read("creative_seconds", base.creativeSeconds, 3600.0);
  read("skippable_after_seconds", base.skippableAfterSeconds, 3600.0);
  if (const auto member = json.find("interstitial"); member != json.end()) {
    if (!member->is_boolean()) throw engine::JsonError(where + ".interstitial: not true or false");
    base.interstitial = member->get<bool>();
  }
  return base;
}

}  // namespace

SimulatedAdSettings SimulatedAdSettings::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(kAsset);
  if (!text) {
    // No networks are entered here, so every lookup falls through to the built-in defaults.
    SimulatedAdSettings settings;
    settings.error = std::string(kAsset) + ".json is missing; the simulated ad networks use their defaults";
    engine::Log::Error(settings.error);
    return settings;
  }
  SimulatedAdSettings settings = Parse(*text);
  if (!settings.error.empty()) engine::Log::Error(settings.error);
  return settings;
}

SimulatedAdSettings SimulatedAdSettings::Parse(const std::string& text) {
  SimulatedAdSettings settings;
  try {
    const engine::Json json = engine::JsonText::Parse(text);
    const auto networks = json.find("networks");
    if (!json.is_object() || networks == json.end() || !networks->is_object()) {
      throw engine::JsonError("\"networks\": missing");
    }
    for (const auto& [name, block] : networks->items()) {
      Network network;
      // The empty base means the built-in defaults. The network's own values must be read first,
      // because its placements start from them.
      network.behaviour = ReadBehaviour(block, {}, name);
      if (const auto placements = block.find("placements"); placements != block.end()) {
        if (!placements->is_object()) throw engine::JsonError(name + ".placements: not an object");
        for (const auto& [id, overrides] : placements->items()) {
          // The map sorts by id, so the sequence in which the ids were read is kept separately for
          // KnownPlacements.
          network.order.push_back(id);
          // With load_seconds 2 on the network and only fill_rate 0.5 here, the placement gets 0.5
          // and 2.
          network.placements[id] = ReadBehaviour(overrides, network.behaviour, name + "." + id);
        }
      }
      settings.networks[name] = std::move(network);
    }
  } catch (const std::exception& e) {
    // One bad value anywhere discards the networks already read as well, so the settings are
    // either the whole file or the defaults, not a mixture.
    settings = SimulatedAdSettings{};
    settings.error = std::string(kAsset) + ".json does not read (" + e.what() +
                     "); the simulated ad networks use their defaults";
  }
  return settings;
}

// Tries the placement's entry, then the network's behaviour, then the defaults. The entry was
// merged while parsing, so it is complete and needs no further combining here.
SimulatedAdBehaviour SimulatedAdSettings::For(const std::string& network, const std::string& placement) const {
  const auto found = networks.find(network);
  if (found == networks.end()) return {};
  const auto override = found->second.placements.find(placement);
  return override != found->second.placements.end() ? override->second : found->second.behaviour;
}

// An unknown network gives an empty list, so a network that loads its listed placements by itself
// then requests nothing.
std::vector<std::string> SimulatedAdSettings::KnownPlacements(const std::string& network) const {
  const auto found = networks.find(network);
  return found != networks.end() ? found->second.order : std::vector<std::string>{};
}

}  // namespace platform
