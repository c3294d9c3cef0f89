#include "engine/host/SdlHost.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <csignal>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#include "engine/anim/MotionModule.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/HostMessages.h"
#include "engine/host/MessageOverlay.h"
#include "engine/host/RendererChoice.h"
#include "engine/host/SystemScreenOverlay.h"
#include "engine/host/SystemScreens.h"
#include "engine/input/InputSystem.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/resource/Texture.h"
#include "engine/render/SceneRenderer.h"
#include "engine/routine/MainThread.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiModule.h"

#ifdef GAME_DEV_TOOLS
#include "engine/gui/Gui.h"
#include "engine/gui/GuiRenderer.h"
#include "engine/gui/ImmediateGui.h"
#endif

namespace engine {
namespace {
constexpr int kTargetWidth = 1080;
constexpr int kTargetHeight = 1920;

std::atomic<bool> g_terminate{false};
void OnTerminate(int) { g_terminate = true; }

}  // namespace

// The mouse acts as the one touch, Escape as the back key and F2 as a shake
// of the device (a short jolt of the accelerometer).
static constexpr SDL_Keycode kShakeKey = SDLK_F2;
// F4 opens the account screen of the platform's store.
static constexpr SDL_Keycode kAccountKey = SDLK_F4;
static constexpr int kShakeFrames = 3;
static constexpr Acceleration kShakeReading{2.5f, 2.5f, -1.0f};

static void Deliver(const SDL_Event& event, SDL_Window* window, InputSystem& input, int& shakeFrames) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  auto toTarget = [&](int x, int y) {
    const SdlHost::Point p = SdlHost::WindowToTarget(width, height, x, y);
    return Vec2{p.x, p.y};
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        input.QueuePointer(PointerPhase::Down, toTarget(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        input.QueuePointer(PointerPhase::Up, toTarget(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION: input.QueuePointer(PointerPhase::Move, toTarget(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: input.QueueScroll(static_cast<float>(event.wheel.y)); break;
    case SDL_TEXTINPUT: input.QueueText(event.text.text); break;
    case SDL_KEYDOWN:
      switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: input.QueueKeyDown(Key::Back); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: input.QueueKeyDown(Key::Return); break;
        case SDLK_BACKSPACE: input.QueueKeyDown(Key::Backspace); break;
        case SDLK_SPACE: input.QueueKeyDown(Key::Space); break;
        case kShakeKey:
          input.QueueKeyDown(Key::Shake);
          input.SetAcceleration(kShakeReading);
          shakeFrames = kShakeFrames;
          break;
        default: input.QueueKeyDown(Key::Other); break;
      }
      break;
    default: break;
  }
}

struct SdlHost::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SceneRenderer> scene;
  std::function<void()> onFirstPicture;
  std::unique_ptr<MessageOverlay> messages;
  std::unique_ptr<SystemScreenOverlay> screens;
  Uint64 screenOpenedAt = 0;
  bool sdlStarted = false;
  int shakeFrames = 0;
  bool screenshotSaved = false;

  bool redraw = true;  // the window lost or changed its picture
  bool drawsIntoWindowSurface = false;  // SDL's software renderer on the window

  // Draws the frame straight at the window's pixel size, letterboxed, unless
  // it would show what the window shows already (then the window keeps its
  // picture and nothing is presented). When `capture` names a file, the
  // frame is also drawn at the full target size and written there as PNG.
  void Present(Runtime& runtime, const std::string& capture) {
    if (!capture.empty()) Capture(runtime, capture);
    // A message or system screen on show is drawn every frame (they are
    // rare and small).
    const bool message = messages && messages->Showing();
    const bool screen = screens && screens->Showing();
    const bool tools = DevToolsShowing(runtime);
    if (!scene->NeedsDraw(runtime) && !redraw && !message && !screen && !tools) return;
    if (redraw) scene->ForgetPicture();
    redraw = false;
    SDL_SetRenderTarget(renderer, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    scene->DrawLetterboxed(runtime, w, h);
    DrawDevTools(runtime, DrawView::Letterbox(w, h));
    if (screen) screens->Draw();
    if (message) messages->Draw();
    // What is drawn over the scene is not the scene's to redraw in part.
    const bool drawnOver = tools || screen || message;
    if (drawnOver) scene->ForgetPicture();
    Show(drawnOver);
    if (onFirstPicture) std::exchange(onFirstPicture, nullptr)();
  }

  // The software renderer draws into the window's own surface: only the
  // parts the scene drew again go to the display (none when nothing
  // changed), not the whole window every frame.
  void Show(bool drawnOver) {
    if (!drawsIntoWindowSurface || drawnOver) {
      SDL_RenderPresent(renderer);
      return;
    }
    const std::vector<PixelRect>& areas = scene->LastRedrawnAreas();
    if (areas.empty()) return;
    SDL_RenderFlush(renderer);
    std::vector<SDL_Rect> rects;
    rects.reserve(areas.size());
    for (const PixelRect& a : areas) rects.push_back({a.x, a.y, a.w, a.h});
    SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
  }

  // The developer tools' windows (developer builds), drawn every frame
  // while there are any.
#ifdef GAME_DEV_TOOLS
  std::unique_ptr<gui::GuiRenderer> tools;
  static bool DevToolsShowing(Runtime& runtime) {
    const gui::ImmediateGui* gui = runtime.GetSystem<gui::ImmediateGui>();
    return gui != nullptr && !gui->LastFrame().Empty();
  }
  void DrawDevTools(Runtime& runtime, const DrawView& view) {
    if (!tools) tools = std::make_unique<gui::GuiRenderer>(renderer);
    tools->Draw(runtime.GetSystem<gui::ImmediateGui>(), view);
  }
#else
  static bool DevToolsShowing(Runtime&) { return false; }
  void DrawDevTools(Runtime&, const DrawView&) {}
#endif

  // The full-size target lives only for the frame it is drawn for.
  void Capture(Runtime& runtime, const std::string& file) {
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kTargetWidth,
                                            kTargetHeight);
    if (!target) {
      Log::Error(std::string("No render target is available for the screenshot: ") + SDL_GetError());
      return;
    }
    SDL_SetRenderTarget(renderer, target);
    ClearToBackdrop(renderer);
    scene->Draw(runtime);
    DrawDevTools(runtime, DrawView{});
    SaveTarget(file);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_DestroyTexture(target);
    redraw = true;
  }

  bool SaveTarget(const std::string& file) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kTargetWidth) * kTargetHeight * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), kTargetWidth * 4) != 0) {
      Log::Error(std::string("The frame couldn't be read back: ") + SDL_GetError());
      return false;
    }
    const std::string png = Texture("screenshot", kTargetWidth, kTargetHeight, std::move(rgba)).EncodePng();
    std::ofstream out(file, std::ios::binary);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    if (png.empty() || !out) {
      Log::Error("The screenshot couldn't be written to " + file);
      return false;
    }
    screenshotSaved = true;
    return true;
  }
};

SdlHost::SdlHost(SdlHostOptions options)
    : options_(std::move(options)), runtime_(std::make_unique<Runtime>()), impl_(std::make_unique<Impl>()) {
  impl_->onFirstPicture = options_.onFirstPicture;
  UiModule::Install(*runtime_);
  MotionModule::Install(*runtime_);
}

SdlHost::~SdlHost() {
  runtime_->Quit();
  runtime_.reset();
  MainThread::Clear();
  if (impl_->messages) HostMessages::SetPresenter(nullptr);
  impl_->messages.reset();
  impl_->screens.reset();
  SystemScreens::Clear();
#ifdef GAME_DEV_TOOLS
  impl_->tools.reset();
  gui::UseClipboard(nullptr, nullptr);
#endif
  impl_->scene.reset();
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  if (impl_->sdlStarted) SDL_Quit();
}

bool SdlHost::Open() {
  RendererChoice::Probe rendererProbe = RendererChoice::Probe::Start();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("No window can be opened: ") + SDL_GetError());
    return false;
  }
  impl_->sdlStarted = true;
  // Without a display SDL quietly picks a driver that draws into memory: the
  // game would run where nobody sees it.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  if (driver != nullptr && IsInvisibleFallback(driver, requested != nullptr ? requested : "")) {
    Log::Error(std::string("No window can be opened: there is no display (SDL fell back to its '") + driver +
               "' driver; set SDL_VIDEODRIVER=" + driver + " to run so on purpose)");
    return false;
  }
  impl_->window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.windowWidth, options_.windowHeight,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl_->window) {
    Log::Error(std::string("No window can be opened: ") + SDL_GetError());
    return false;
  }
  impl_->renderer = RendererChoice::ForThisMachine(rendererProbe).CreateFor(impl_->window);
  if (!impl_->renderer) {
    Log::Error(std::string("No renderer is available: ") + SDL_GetError());
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  impl_->scene = std::make_unique<SceneRenderer>(impl_->renderer);
  // The software renderer draws into the window's surface, which keeps its
  // picture; a GPU's back buffer does not.
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(impl_->renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    impl_->scene->SetOutputKeepsPicture(true, SDL_GetWindowPixelFormat(impl_->window));
    impl_->drawsIntoWindowSurface = true;
  }
  impl_->messages = std::make_unique<MessageOverlay>(impl_->renderer);
  impl_->screens = std::make_unique<SystemScreenOverlay>(impl_->renderer);
  HostMessages::SetPresenter([messages = impl_->messages.get()](const HostMessage& message,
                                                               HostMessages::Closed onClosed) {
    messages->Push(message, std::move(onClosed));
  });
  SDL_StartTextInput();
#ifdef GAME_DEV_TOOLS
  // The developer tools copy to the desktop's clipboard.
  gui::UseClipboard([](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
                    [] {
                      char* text = SDL_GetClipboardText();
                      std::string copy = text != nullptr ? text : "";
                      SDL_free(text);
                      return copy;
                    });
#endif
  // Without a sound device the game runs silent on the recording backend.
  if (auto mixer = std::make_shared<MixerAudioBackend>(); mixer->Open()) Audio::UseBackend(mixer);
  std::signal(SIGTERM, OnTerminate);
  std::signal(SIGINT, OnTerminate);
  Application::SetUrlOpener([](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("The browser couldn't be opened for " + url);
  });
  return true;
}

bool SdlHost::Boot(const std::string& startScene) { return runtime_->Scenes().LoadSceneNow(startScene); }

bool SdlHost::IsInvisibleFallback(std::string_view driver, std::string_view requested) {
  auto same = [](std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
  };
  if (!same(driver, "offscreen") && !same(driver, "dummy")) return false;
  while (!requested.empty()) {
    const std::size_t comma = requested.find(',');
    if (same(requested.substr(0, comma), driver)) return false;
    requested = comma == std::string_view::npos ? std::string_view() : requested.substr(comma + 1);
  }
  return true;
}

SdlHost::Point SdlHost::WindowToTarget(int windowWidth, int windowHeight, int x, int y) {
  const DrawView view = DrawView::Letterbox(windowWidth, windowHeight);
  const float tx = (static_cast<float>(x) - view.offsetX) / view.scale;
  const float ty = (static_cast<float>(y) - view.offsetY) / view.scale;
  return {tx, kTargetHeight - ty};
}

int SdlHost::Run() {
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  bool minimised = false;
  bool screenshotTaken = false;
  double nextFrameAt = static_cast<double>(last) / static_cast<double>(frequency);
  while (!runtime_->HasQuit()) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) {
        runtime_->Quit();
      } else if (event.type == SDL_WINDOWEVENT) {
        const auto id = event.window.event;
        if (id == SDL_WINDOWEVENT_EXPOSED || id == SDL_WINDOWEVENT_SIZE_CHANGED || id == SDL_WINDOWEVENT_RESTORED ||
            id == SDL_WINDOWEVENT_SHOWN || id == SDL_WINDOWEVENT_MAXIMIZED) {
          impl_->redraw = true;
        }
        // A system screen has paused the game already: a minimise under it
        // sends no second pause, and the restore does not resume the game.
        const bool screenUp = impl_->screens->Showing();
        if ((id == SDL_WINDOWEVENT_MINIMIZED || id == SDL_WINDOWEVENT_HIDDEN) && !minimised) {
          minimised = true;
          if (!screenUp) runtime_->Pause();
        } else if ((id == SDL_WINDOWEVENT_RESTORED || id == SDL_WINDOWEVENT_SHOWN) && minimised) {
          minimised = false;
          const Uint64 now = SDL_GetPerformanceCounter();
          runtime_->AdvanceRealtime(static_cast<double>(now - last) / static_cast<double>(frequency));
          last = now;
          if (!screenUp) runtime_->Resume();
        }
      } else if (impl_->messages->HandleEvent(event)) {
        impl_->redraw = true;  // a closed message leaves the game to show
      } else if (std::optional<std::string> closed; impl_->screens->HandleEvent(event, closed)) {
        if (closed) {
          // The game slept under the screen: realtime went on (counted while
          // it was up), game time did not.
          const Uint64 now = SDL_GetPerformanceCounter();
          runtime_->AdvanceRealtime(static_cast<double>(now - last) / static_cast<double>(frequency));
          last = now;
          impl_->screens->Step(static_cast<double>(now - impl_->screenOpenedAt) / static_cast<double>(frequency));
          SystemScreen screen = impl_->screens->TakeClosed();
          SystemScreens::SetShowing(nullptr);
          if (screen.onClosed) screen.onClosed(*closed);
          runtime_->Resume();
          impl_->redraw = true;
        }
      } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == kAccountKey) {
        SystemScreens::PressAccountKey();
      } else {
        Deliver(event, impl_->window, InputSystem::Ensure(*runtime_), impl_->shakeFrames);
      }
    }
    if (g_terminate) runtime_->Quit();
    if (runtime_->HasQuit()) break;
    if (minimised) {
      SDL_WaitEventTimeout(nullptr, 100);
      continue;
    }
    if (!impl_->screens->Showing() && SystemScreens::HasPending()) {
      impl_->screens->Open(*SystemScreens::TakeNext());
      SystemScreens::SetShowing(impl_->screens->Screen());
      impl_->screenOpenedAt = SDL_GetPerformanceCounter();
      // The frame that asked for it counted its own time already.
      last = impl_->screenOpenedAt;
      runtime_->Pause();
      impl_->screens->Step(0.0);
    }
    if (impl_->screens->Showing()) {
      // Realtime goes on under the screen, and the screen times itself.
      const Uint64 now = SDL_GetPerformanceCounter();
      runtime_->AdvanceRealtime(static_cast<double>(now - last) / static_cast<double>(frequency));
      last = now;
      impl_->screens->Step(static_cast<double>(now - impl_->screenOpenedAt) / static_cast<double>(frequency));
      impl_->Present(*runtime_, std::string());
      SDL_WaitEventTimeout(nullptr, 16);
      continue;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const float delta = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(frequency));
    last = now;
    runtime_->Frame(delta);
    if (impl_->shakeFrames > 0 && --impl_->shakeFrames == 0) InputSystem::Ensure(*runtime_).SetAcceleration({});
    if (runtime_->HasQuit()) break;
    const bool capture = !options_.screenshotFile.empty() && !screenshotTaken && Time::ScaledTime() >= options_.screenshotAt;
    impl_->Present(*runtime_, capture ? options_.screenshotFile : std::string());
    if (capture) screenshotTaken = true;

    if (options_.seconds > 0 && Time::ScaledTime() >= options_.seconds) runtime_->Quit();
    // Frames keep to the target rate on a fixed schedule: a frame that drew
    // nothing has no present to wait on, and sleeps the rest of its slot.
    const int fps = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : 60;
    const double budget = 1.0 / fps;
    nextFrameAt += budget;
    const double after = static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(frequency);
    if (nextFrameAt < after - budget) {
      nextFrameAt = after;  // fell behind: carry on, don't rush to catch up
    } else if (nextFrameAt > after) {
      SDL_Delay(static_cast<Uint32>((nextFrameAt - after) * 1000.0));
    }
  }
  if (Application::ExitStatus() != 0) return Application::ExitStatus();
  if (options_.screenshotFile.empty() || impl_->screenshotSaved) return 0;
  if (!screenshotTaken) Log::Error("The window closed before the screenshot was taken");
  return 1;
}

}  // namespace engine
