#pragma once

#include <optional>
#include <string>
#include <string_view>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// Which of SDL's renderers the window draws with. A GL that rasterises in
// software (the usual case on a machine without a GPU) costs several times
// what SDL's own software renderer does for the same picture, and loads a
// large driver besides; a real GPU keeps the accelerated renderer. A driver
// named in SDL_RENDER_DRIVER is always used as asked.
struct RendererChoice {
  enum class Kind { AsRequested, Accelerated, Software };
  Kind kind = Kind::Accelerated;
  std::string why;        // one line for the log
  std::string requested;  // SDL_RENDER_DRIVER as set, empty when unset

  // The decision from what the environment asks for (SDL_RENDER_DRIVER,
  // empty when unset) and the GL renderer string the machine reports
  // (nothing when no GL context could be made).
  static RendererChoice Decide(std::string_view requestedDriver, const std::optional<std::string>& glRenderer);
  // Whether a GL renderer string names a rasteriser that runs on the CPU.
  static bool IsSoftwareRasteriser(std::string_view glRenderer);
  // Asks the machine's GL for its renderer string through a hidden window
  // of its own, closed again (with the GL driver unloaded) before the answer.
  static std::optional<std::string> ProbeGlRenderer();
  // The decision for this machine. Call before the game's window exists:
  // the probe's window events are dropped with it.
  static RendererChoice ForThisMachine();
  // Creates the window's renderer as decided (the software one when the
  // choice can't be made) and logs it in one line. Null when no renderer
  // at all can be made.
  SDL_Renderer* CreateFor(SDL_Window* window) const;
};

}  // namespace engine
