#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform {

// How a simulated network behaves for one placement: how often a load
// fills, how long it takes, how often a show fails, how long the creative
// runs and from when it may be skipped.
struct SimulatedAdBehaviour {
  double fillRate = 0.9;
  double loadSeconds = 1.0;
  double showFailRate = 0.0;
  double creativeSeconds = 15.0;
  double skippableAfterSeconds = 5.0;
  // For a network whose ids are of either kind: the placement shows
  // interstitials (the network's dashboard says so).
  bool interstitial = false;
};

// The simulated networks' settings, from Config/SimulatedAdNetworks.json:
// per network its behaviour and, per placement id, overrides of it. An id
// not listed takes its network's values, so any configuration fills; the
// ids listed are the ones a network that loads by itself knows. A file
// that does not read is reported with an error naming it, and the built-in
// defaults apply.
class SimulatedAdSettings {
 public:
  static constexpr const char* kAsset = "Config/SimulatedAdNetworks";

  static SimulatedAdSettings Load();
  static SimulatedAdSettings Parse(const std::string& text);

  SimulatedAdBehaviour For(const std::string& network, const std::string& placement) const;
  // The placement ids listed for the network, in file order.
  std::vector<std::string> KnownPlacements(const std::string& network) const;

  // Empty when the file read well.
  std::string error;

 private:
  struct Network {
    SimulatedAdBehaviour behaviour;
    std::vector<std::string> order;
    std::map<std::string, SimulatedAdBehaviour> placements;
  };
  std::map<std::string, Network> networks;
};

}  // namespace platform
