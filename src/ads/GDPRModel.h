#pragma once

#include <string>

namespace Varkel::GDPR {

// What the consent dialog links to.
struct GDPRModel {
  std::string privacy_url;
};

}  // namespace Varkel::GDPR
