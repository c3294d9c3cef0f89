#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

namespace devtools {

// The simulated social SDK's test panel, a developer scene of its own: it
// initialises the SDK, and its buttons log in (the platform's login sheet),
// share a sample link (the share sheet), refresh the token and log out. The
// screen shows who is logged in, until when, and the last answer; the token
// itself is never shown.
class SocialSdkTest : public engine::Component {
 public:
  static constexpr const char* kSceneName = "social-sdk-test";

  static void BuildScene();

 protected:
  void Update() override;

 private:
  void Answered(std::string answer) { lastAnswer = std::move(answer); }

  engine::Ref<engine::Label> status;
  std::string lastAnswer = "none";
  std::string shownText;
};

}  // namespace devtools
