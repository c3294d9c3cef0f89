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
  // Asking the machine's GL for its renderer string loads the GL driver,
  // which stays mapped for good (on a machine without a GPU some 60 MB of
  // software rasteriser): a child process asks, through a hidden window of
  // its own, while the game starts SDL and opens its window. Start it before
  // SDL starts in this process; nothing is started when a driver is asked
  // for.
  class Probe {
   public:
    static Probe Start();
    // The renderer string; nothing when the child found no GL, failed or
    // took longer than a second.
    std::optional<std::string> Answer();
    Probe(Probe&& other) noexcept;
    Probe& operator=(Probe&&) = delete;
    Probe(const Probe&) = delete;
    ~Probe();

   private:
    Probe(int pid, int fd) : pid_(pid), fd_(fd) {}
    int pid_ = -1;
    int fd_ = -1;
  };
  // The decision for this machine, from the environment and the probe.
  static RendererChoice ForThisMachine(Probe& probe);
  // Creates the window's renderer as decided (the software one when the
  // choice can't be made) and logs it in one line. Null when no renderer
  // at all can be made.
  SDL_Renderer* CreateFor(SDL_Window* window) const;
};

}  // namespace engine
