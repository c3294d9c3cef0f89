#pragma once

#include <memory>
#include <string>

#include "engine/resource/Texture.h"
#include "foundation/Singleton.h"

// Profile pictures of social friends. Until the social SDK is wired in no
// picture is ever loaded.
class FacebookHeadManager : public Singleton<FacebookHeadManager> {
 public:
  // The cached picture of that user, or none.
  std::shared_ptr<const engine::Texture> GetFBHead(const std::string& /*userId*/) const { return nullptr; }

 private:
  friend class foundation::BasicSingleton<FacebookHeadManager, foundation::GameSingletonFamily>;
  FacebookHeadManager() = default;
};
