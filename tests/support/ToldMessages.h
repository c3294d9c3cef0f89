#pragma once

#include <string>
#include <vector>

#include "engine/host/HostMessages.h"

namespace testing_support {

// While it lives, keeps the text of every message the game asks the host to
// tell the player and closes each at once, as the headless host does; then
// the standard-error line comes back.
class ToldMessages {
 public:
  ToldMessages() {
    engine::HostMessages::SetPresenter([this](const engine::HostMessage& message, engine::HostMessages::Closed closed) {
      texts.push_back(message.text);
      if (closed) closed();
    });
  }
  ~ToldMessages() { engine::HostMessages::SetPresenter(nullptr); }
  ToldMessages(const ToldMessages&) = delete;
  ToldMessages& operator=(const ToldMessages&) = delete;

  std::vector<std::string> texts;
};

}  // namespace testing_support
