#include "platform/ads/VungleAgent.h"

namespace platform {
namespace {

std::vector<std::string>& CallList() {
  static std::vector<std::string> calls;
  return calls;
}

}  // namespace

void VungleAgent::OnPause() { CallList().push_back("onPause"); }

void VungleAgent::OnResume() { CallList().push_back("onResume"); }

const std::vector<std::string>& VungleAgent::Calls() { return CallList(); }

void VungleAgent::Reset() { CallList().clear(); }

}  // namespace platform
