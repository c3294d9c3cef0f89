#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "platform/social/SocialSdk.h"

namespace engine {
class Label;
}

namespace devtools {

// The social SDK's link-share test panel, a developer scene of its own: its
// button shares a sample link through the SDK's share sheet and the label
// shows how the share ended (each status is written to the log too).
class ShareTest : public engine::Component {
 public:
  static constexpr const char* kSceneName = "share-test";

  std::string shareLink = "https://skyportmerge.example/play";
  std::string shareTitle = "Link Title";
  std::string shareDescription = "Link Description";
  std::string shareImage = "https://cdn.skyportmerge.example/share/plane.png";
  std::string Status;

  static void BuildScene();
  void Sharelink();
  // None is no result at all.
  void HandleResult(const platform::SocialSdk::ShareResult* result);

 private:
  engine::Ref<engine::Label> text;
};

}  // namespace devtools
