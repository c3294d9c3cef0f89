#include "platform/social/SocialSdk.h"

#include <mutex>

namespace platform {
namespace {

std::mutex tokenLock;
std::optional<SocialSdk::AccessToken>& Token() {
  static std::optional<SocialSdk::AccessToken> token;
  return token;
}

}  // namespace

std::optional<SocialSdk::AccessToken> SocialSdk::CurrentAccessToken() {
  std::lock_guard guard(tokenLock);
  return Token();
}

void SocialSdk::SetCurrentAccessToken(std::optional<AccessToken> token) {
  std::lock_guard guard(tokenLock);
  Token() = std::move(token);
}

}  // namespace platform
