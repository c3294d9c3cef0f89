#pragma once

#include <functional>
#include <string>

namespace engine {

// One message for the player: its text and the label of the button that
// closes it, both in the player's language.
struct HostMessage {
  std::string text;
  std::string closeLabel = "OK";
};

// Messages to the player that stand outside the game's own windows: part of
// the save was damaged, the game cannot go on. The host tells them: the
// window host over the game, in a panel the player closes; without a window
// (headless runs, tests) as a line on standard error. Main thread only.
class HostMessages {
 public:
  // Runs once the player has closed the message (headless: right after the
  // line is written).
  using Closed = std::function<void()>;
  using Presenter = std::function<void(const HostMessage& message, Closed onClosed)>;

  static void Tell(const HostMessage& message, Closed onClosed = {});

  // The window host puts its overlay here while it lives; an empty presenter
  // brings back the standard-error line.
  static void SetPresenter(Presenter presenter);
};

}  // namespace engine
