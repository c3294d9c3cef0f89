/*
 * Picks the SDL renderer for a window by learning which GL the machine has without loading its
 * driver into the game's process. A forked child opens a hidden GL window, reads the renderer
 * string and sends it back through a pipe. The parent collects that string within a time limit,
 * turns it into a choice with a reason for the log, and creates the renderer from it. Whatever
 * goes wrong in the child or the pipe ends as "no answer", which still leads to a usable choice.
 */
#include "engine/host/RendererChoice.h"

#include <SDL.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <csignal>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char can hold for bytes above 127.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// The software renderer draws into the window's own surface. Left to itself
// SDL backs that surface with a texture of a GL renderer: the GL driver is
// loaded and started only to copy the finished picture, some 70 MB resident
// and a tenth of a second at the launch. The display's own path (shared
// memory on X11) copies it for less.
void UseWindowSurfaceAsIs() { SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); }

std::string RendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr ? info.name : "unknown";
}

}  // namespace

// Matches a marker anywhere in the string, so "llvmpipe (LLVM, 256 bits)" counts as software. The
// markers must stay lower case, because the name is lowered before the search.
bool RendererChoice::IsSoftwareRasteriser(std::string_view glRenderer) {
  const std::string name = Lower(glRenderer);
  static constexpr std::array<std::string_view, 5> kSoftware{"llvmpipe", "softpipe", "swiftshader",
                                                              "software rasterizer", "swrast"};
  return std::any_of(kSoftware.begin(), kSoftware.end(),
                     [&](std::string_view marker) { return name.find(marker) != std::string::npos; });
}

RendererChoice RendererChoice::Decide(std::string_view requestedDriver, const std::optional<std::string>& glRenderer) {
  if (!requestedDriver.empty()) {
    return {Kind::AsRequested, "the renderer SDL_RENDER_DRIVER asks for (" + std::string(requestedDriver) + ")",
            std::string(requestedDriver)};
  }
  if (!glRenderer) return {Kind::Accelerated, "the first SDL offers (no GL context to ask)"};
  if (IsSoftwareRasteriser(*glRenderer)) {
    return {Kind::Software, "the GL draws in software (" + *glRenderer + "); SDL's own software renderer is cheaper"};
  }
  return {Kind::Accelerated, "the GL runs on a GPU (" + *glRenderer + ")"};
}

namespace {
// Runs in the child: its own SDL, its own connection to the display.
std::string AskTheGl() {
  // An empty result writes nothing to the pipe, so the parent sees a bare end of file and Answer()
  // returns nothing.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return {};
  std::string name;
  if (SDL_Window* probe = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                                           SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)) {
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
      constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
      using GetString = const unsigned char* (*)(unsigned);
      if (auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))) {
        // Copied while the context is still alive, since the GL owns the text. The call needs a
        // current context, which SDL_GL_CreateContext has just set.
        if (const unsigned char* text = getString(kGlRenderer)) name = reinterpret_cast<const char*>(text);
      }
      SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
  }
  SDL_Quit();
  return name;
}
}  // namespace

RendererChoice::Probe RendererChoice::Probe::Start() {
  const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  // An empty hint counts as unset, as it does in ForThisMachine(). A Probe of -1, -1 holds no
  // child and its Answer() returns at once.
  if (hint != nullptr && *hint != '\0') return Probe(-1, -1);
  int fds[2];
  if (pipe(fds) != 0) return Probe(-1, -1);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const std::string name = AskTheGl();
    const char* at = name.data();
    // write() may take only part of the text: if 10 of 25 bytes go out, `at` moves on by 10 and 15
    // are left for the next round.
    for (std::size_t left = name.size(); left > 0;) {
      const ssize_t n = write(fds[1], at, left);
      if (n <= 0) break;
      at += n;
      left -= static_cast<std::size_t>(n);
    }
    // Nothing of the parent's (its buffers, its exit handlers) runs here.
    _exit(0);
  }
  // The parent must drop its own write end, or the pipe would never report end of file after the
  // child exits and Answer() would wait out its whole second.
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return Probe(-1, -1);
  }
  return Probe(pid, fds[0]);
}

std::optional<std::string> RendererChoice::Probe::Answer() {
  if (fd_ < 0) return std::nullopt;
  std::string name;
  bool complete = false;
  // One deadline covers all the reads together; each poll gets only what remains of it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (true) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{fd_, POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[256];
    const ssize_t n = read(fd_, buffer, sizeof buffer);
    if (n <= 0) {
      // Only end of file proves the string is whole; a read error leaves it incomplete and the
      // text is dropped.
      complete = n == 0;
      break;
    }
    name.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd_);
  fd_ = -1;
  // Killing an unfinished child first keeps waitpid from blocking on a stuck driver. The wait
  // itself is needed in both cases, so that no zombie stays behind.
  if (!complete) kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
  if (!complete || name.empty()) return std::nullopt;
  return name;
}

// The source is left at -1, -1, so its destructor neither closes the pipe nor kills the child now
// owned here.
RendererChoice::Probe::Probe(Probe&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), fd_(std::exchange(other.fd_, -1)) {}

// Cleans up when Answer() was never called; after it, both fields are -1 and nothing happens.
RendererChoice::Probe::~Probe() {
  if (fd_ >= 0) close(fd_);
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

RendererChoice RendererChoice::ForThisMachine(Probe& probe) {
  const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const std::string requested = hint != nullptr ? hint : "";
  return Decide(requested, requested.empty() ? probe.Answer() : std::nullopt);
}

SDL_Renderer* RendererChoice::CreateFor(SDL_Window* window) const {
  SDL_Renderer* renderer = nullptr;
  // The hint has to be set before the renderer, and with it the window surface, is created.
  if (kind == Kind::Software || Lower(requested) == "software") UseWindowSurfaceAsIs();
  if (kind != Kind::Software) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  std::string line = why;
  // Reached by the Software choice and by a failed first attempt, which may not have set the hint
  // yet.
  if (renderer == nullptr) {
    if (kind != Kind::Software) line += "; it couldn't be made, so the software one";
    UseWindowSurfaceAsIs();
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer != nullptr) Log::Info("Renderer: " + RendererName(renderer) + ", " + line);
  return renderer;
}

}  // namespace engine
