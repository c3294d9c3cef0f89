/*
 * Turns a share intent into a system screen that can only be closed, and keeps the intent with its
 * chooser title. StartChooser validates, records, logs and then shows, so a refused intent leaves
 * no trace in the record. The record and the scripted span share one state, which Reset clears
 * together.
 */
#include "platform/native/ShareSheet.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/host/SystemScreens.h"

namespace platform {
namespace {

struct State {
  std::vector<ShareSheet::Shown> received;
  double seconds = 0.0;
};

State& Sheet() {
  static State state;
  return state;
}

// The attachment's name as a person reads it: the last part of its URI.
std::string AttachmentName(const std::string& uri) {
  // Query and fragment are cut first, so a slash inside them does not count:
  // "files/photo.png?size=a/b" gives "photo.png".
  const std::string path = uri.substr(0, uri.find_first_of("?#"));
  const std::size_t slash = path.find_last_of('/');
  // Without a slash, or with nothing after the last one, the whole URI is returned, query
  // included.
  return slash == std::string::npos || slash + 1 == path.size() ? uri : path.substr(slash + 1);
}

}  // namespace

void ShareSheet::StartChooser(const Intent& intent, const std::string& chooserTitle) {
  if (intent.action.empty() || intent.type.empty()) {
    throw std::invalid_argument("a share intent needs an action and a type");
  }
  Sheet().received.push_back({intent, chooserTitle});
  // The log gets the type and whether something is attached, not the subject or the text.
  engine::Log::Info("Share sheet: " + intent.type + (intent.stream ? " with an attachment" : ""));

  engine::SystemScreen screen;
  screen.title = chooserTitle.empty() ? "Share" : chooserTitle;
  if (!intent.subject.empty()) screen.lines.push_back(intent.subject);
  if (!intent.text.empty()) screen.lines.push_back(intent.text);
  if (intent.stream) screen.lines.push_back("Attached: " + AttachmentName(*intent.stream));
  screen.lines.push_back("No app on this computer takes shares.");
  screen.buttons = {{"close", "Close"}};
  screen.scriptedChoice = "close";
  // Read when the sheet is built, so a later ScriptSeconds affects only later sheets.
  screen.scriptedSeconds = Sheet().seconds;
  engine::SystemScreens::Show(std::move(screen));
}

const std::vector<ShareSheet::Shown>& ShareSheet::Received() { return Sheet().received; }
void ShareSheet::ScriptSeconds(double seconds) { Sheet().seconds = seconds; }
void ShareSheet::Reset() { Sheet() = State{}; }

}  // namespace platform
