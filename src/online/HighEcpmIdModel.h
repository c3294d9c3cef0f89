#pragma once

#include <string>

// One video placement counted as a high-eCPM placement by the remote
// configuration.
struct HighEcpmIdModel {
  std::string id;
};
