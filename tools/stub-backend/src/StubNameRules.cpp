#include "StubNameRules.h"

#include <algorithm>
#include <cctype>

namespace stub_backend {
namespace {

// The service's own list: it differs from the game's word list, so some
// names pass the game and are refused here. Lower case.
constexpr const char* kBlocked[] = {"skyport", "admin", "moderator", "official", "support", "fuck", "shit", "管理员"};

std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return c < 0x80 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c); });
  return text;
}

}  // namespace

bool StubNameRules::IsBlocked(const std::string& name) {
  const std::string lowered = Lowered(name);
  return std::any_of(std::begin(kBlocked), std::end(kBlocked),
                     [&](const char* word) { return lowered.find(word) != std::string::npos; });
}

}  // namespace stub_backend
