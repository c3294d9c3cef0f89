/*
 * Turns a table load error into a log entry, a failing exit status and a localised message whose
 * closing quits the game. The message is as exact as the error allows, from the bare reason up to
 * table, line and column.
 */
#include "foundation/scene/BoardBuildFailure.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/HostMessages.h"
#include "engine/text/Placeholders.h"
#include "engine/ui/Localization.h"
#include "foundation/tables/ConfigTableError.h"

namespace {

// Each sentence is also the text handed to Localization::Get, so rewording it changes what is
// looked up. The placeholders are filled after the lookup.
constexpr const char* kTableNotLoaded =
    "The game cannot go on: its table {0} could not be loaded. Please reinstall the game.";
constexpr const char* kTableLine =
    "The game cannot go on: its table {0} is damaged at line {1}. Please reinstall the game.";
constexpr const char* kTableLineColumn =
    "The game cannot go on: its table {0} is damaged at line {1}, column {2}. Please reinstall the game.";
constexpr const char* kSomeTable =
    "The game cannot go on: one of its tables is damaged ({0}). Please reinstall the game.";
constexpr const char* kCloseLabel = "OK";

std::string Text(const ConfigTableError& error) {
  using engine::Localization;
  using engine::Placeholders;
  if (error.Table().empty()) return Placeholders::Fill(Localization::Get(kSomeTable), {error.what()});
  // This check must come before the line is dereferenced below.
  if (!error.Line()) return Placeholders::Fill(Localization::Get(kTableNotLoaded), {error.Table()});
  const std::string line = std::to_string(*error.Line());
  if (error.Column().empty()) return Placeholders::Fill(Localization::Get(kTableLine), {error.Table(), line});
  return Placeholders::Fill(Localization::Get(kTableLineColumn), {error.Table(), line, error.Column()});
}

}  // namespace

void BoardBuildFailure::Tell(const ConfigTableError& error) {
  engine::Log::Error(std::string("The board cannot be built: ") + error.what());
  // Set before the message, because closing it quits, and without a screen that happens at once.
  engine::Application::SetExitStatus(EXIT_STATUS);
  engine::HostMessages::Tell({Text(error), engine::Localization::Get(kCloseLabel)},
                             [] { engine::Application::Quit(); });
}
