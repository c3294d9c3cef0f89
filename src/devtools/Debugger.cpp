/*
 * Passes messages to the engine's log at info or error level, filling formats first; Assert throws
 * instead of logging.
 */
#include "devtools/Debugger.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/text/Placeholders.h"

void Debugger::Log(std::string_view message) { engine::Log::Info(message); }

void Debugger::LogColor(std::string_view, std::string_view message) { engine::Log::Info(message); }

void Debugger::LogError(std::string_view message) { engine::Log::Error(message); }

void Debugger::LogFormat(std::string_view format, const std::vector<std::string>& arguments) {
  engine::Log::Info(engine::Placeholders::Fill(format, arguments));
}

void Debugger::LogFormatColor(std::string_view colour, std::string_view format,
                              const std::vector<std::string>& arguments) {
  // Two passes keep the placeholders apart. With colour red and format "Lv {0}", the first puts
  // the tag around "Lv {0}", and the second fills the remaining {0} with the caller's argument.
  const std::string wrapped = engine::Placeholders::Fill("<color={0}>{1}</color>", {colour, format});
  engine::Log::Info(engine::Placeholders::Fill(wrapped, arguments));
}

void Debugger::Assert(bool condition, std::string_view text) {
  if (condition) return;
  throw std::logic_error(text.empty() ? std::string("Assertion failed")
                                      : "Assertion failed: " + std::string(text));
}
