#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The platform's share chooser. A phone lists the apps that take the shared
// text; the desktop has none, so the chooser is a system screen over the
// paused game that shows what would be shared (the chooser title, the
// subject, the text and the attachment's name) with a close button. Without
// a window the screen stays up for the scripted span (default none). Every
// intent is kept for tests. Main thread only.
class ShareSheet {
 public:
  static inline const std::string ACTION_SEND = "android.intent.action.SEND";

  struct Intent {
    std::string action;
    std::string type;
    std::string subject;
    std::string text;
    // What is attached: a URI; none when nothing is.
    std::optional<std::string> stream;
  };

  // Shows the chooser for the intent. An intent without an action or a type
  // is refused with std::invalid_argument, as the platform refuses it.
  static void StartChooser(const Intent& intent, const std::string& chooserTitle);

  struct Shown {
    Intent intent;
    std::string chooserTitle;
  };
  static const std::vector<Shown>& Received();
  // How long the next headless sheets stay up, in seconds of realtime.
  static void ScriptSeconds(double seconds);
  static void Reset();
};

}  // namespace platform
