// The least a windowed SDL program does before its first picture: start
// SDL's video, open a 540x960 window with a renderer, clear and present
// once, quit. The launch and memory benchmarks measure the game against it;
// it says "first picture" on stdout once it has presented, and with --report
// it prints its resident memory ("rss_mb=... private_mb=...").
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {
double StatusMb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(std::string(field) + ":", 0) == 0) return std::stod(line.substr(std::strlen(field) + 1)) / 1024.0;
  }
  return -1.0;
}
}  // namespace

int main(int argc, char** argv) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("yardstick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return 1;
  // As the game does: the software renderer's picture goes to the window
  // without a GL renderer behind the window's surface.
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool software = driver != nullptr && SDL_strcasecmp(driver, "software") == 0;
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 120, 190, 235, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  // As the game with --report-first-picture: the launch benchmark stops its
  // clock at this line, not at the quit.
  std::puts("first picture");
  std::fflush(stdout);
  SDL_PumpEvents();
  if (argc > 1 && std::strcmp(argv[1], "--report") == 0) {
    std::printf("rss_mb=%.1f private_mb=%.1f cpu_percent=0\n", StatusMb("VmRSS"), StatusMb("RssAnon"));
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
