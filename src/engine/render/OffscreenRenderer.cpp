/*
 * Renders frames into a memory surface through SDL's software renderer and reads them back as
 * textures or PNG files. Render draws the scene, lays other screens over it and presents; Capture
 * then copies the surface's pixels, and SaveScreenshot chains the two. The scene renderer relies
 * on the surface still holding its last picture, so whatever is drawn on top must be followed by
 * ForgetPicture. If start-up fails, renderer_ stays null and Render does nothing.
 */
#include "engine/render/OffscreenRenderer.h"

#ifdef GAME_DEV_TOOLS
#include "engine/gui/GuiRenderer.h"
#include "engine/core/Runtime.h"
#include "engine/gui/ImmediateGui.h"
#endif

#include <SDL.h>

#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/host/SystemScreenOverlay.h"
#include "engine/host/SystemScreens.h"
#include "engine/render/SceneRenderer.h"
#include "engine/resource/Texture.h"
#include "engine/ui/Screen.h"

namespace engine {

// Leaves the renderer with blending off, a changed draw colour and, when `within` is given, no
// clip, so callers set their own state afterwards.
void ClearToBackdrop(SDL_Renderer* renderer, const SDL_FRect* area, const SDL_Rect* within) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  if (within) {
    // A clear ignores the clip: the part is filled instead.
    SDL_RenderSetClipRect(renderer, within);
    // Black only shows in the letterbox bars: a part inside the game's area
    // is filled once.
    const bool insideArea = area && within->x >= area->x && within->y >= area->y &&
                            within->x + within->w <= area->x + area->w && within->y + within->h <= area->y + area->h;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // With an area starting at x = 100 and a part spanning 50 to 150, the part isn't inside: black
    // fills all of it, then the sky colour covers 100 to 150.
    if (area && !insideArea) SDL_RenderFillRect(renderer, within);
    SDL_SetRenderDrawColor(renderer, 120, 190, 235, 255);
    if (area) {
      // Fills the whole area, and the clip set above keeps it to the part.
      SDL_RenderFillRectF(renderer, area);
    } else {
      SDL_RenderFillRect(renderer, within);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    return;
  }
  if (!area) {
    SDL_SetRenderDrawColor(renderer, 120, 190, 235, 255);
    SDL_RenderClear(renderer);
    return;
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawColor(renderer, 120, 190, 235, 255);
  SDL_RenderFillRectF(renderer, area);
}

OffscreenRenderer::OffscreenRenderer()
    : OffscreenRenderer(static_cast<int>(Screen::Width()), static_cast<int>(Screen::Height())) {}

OffscreenRenderer::OffscreenRenderer(int w, int h)
    : letterboxed_(w != static_cast<int>(Screen::Width()) || h != static_cast<int>(Screen::Height())) {
  // The format of a desktop window's surface, so drawing costs what it costs there.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  // Covers both failures, since without a surface no renderer is made either.
  if (!renderer_) {
    Log::Error(std::string("The offscreen renderer couldn't start: ") + SDL_GetError());
    return;
  }
  scene_ = std::make_unique<SceneRenderer>(renderer_);
  scene_->SetOutputKeepsPicture(true, surface_->format->format);
#ifdef GAME_DEV_TOOLS
  gui_ = std::make_unique<gui::GuiRenderer>(renderer_);
#endif
}

// Tears down in reverse: the GUI and scene renderers use renderer_, which in turn draws into
// surface_.
OffscreenRenderer::~OffscreenRenderer() {
#ifdef GAME_DEV_TOOLS
  gui_.reset();
#endif
  scene_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Render(const Runtime& runtime) {
  if (!renderer_) return;
  // The surface keeps its picture: a frame draws again only what changed.
  scene_->DrawLetterboxed(runtime, surface_->w, surface_->h);
#ifdef GAME_DEV_TOOLS
  // The developer tools' windows sit over the game.
  const gui::ImmediateGui* tools = runtime.GetSystem<gui::ImmediateGui>();
  gui_->Draw(tools, letterboxed_ ? DrawView::Letterbox(surface_->w, surface_->h) : DrawView{});
  // Tool windows have painted over the game's pixels, so the next frame can't build on them.
  if (tools != nullptr && !tools->LastFrame().Empty()) scene_->ForgetPicture();
#endif
  // A system screen on show covers the game, as on the device.
  if (const SystemScreen* screen = SystemScreens::Showing()) {
    SystemScreenOverlay overlay(renderer_);
    overlay.Open(*screen);
    overlay.Draw();
    scene_->ForgetPicture();
  }
  // Drawing still queued in SDL reaches the surface here, before Capture reads its memory.
  SDL_RenderPresent(renderer_);
}

void OffscreenRenderer::ForgetPicture() {
  if (scene_) scene_->ForgetPicture();
}

std::shared_ptr<const Texture> OffscreenRenderer::Capture() const {
  if (!surface_) return nullptr;
  // Four bytes a pixel with no row padding: 1280 by 720 takes 3,686,400 bytes. The cast comes
  // first so the product is computed in size_t.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(surface_->w) * surface_->h * 4);
  SDL_LockSurface(surface_);
  // The surface's rows may be padded, hence its own pitch on the source side and w * 4 on the
  // target side.
  SDL_ConvertPixels(surface_->w, surface_->h, surface_->format->format, surface_->pixels, surface_->pitch,
                    SDL_PIXELFORMAT_RGBA32, rgba.data(), surface_->w * 4);
  SDL_UnlockSurface(surface_);
  return std::make_shared<Texture>("screenshot", surface_->w, surface_->h, std::move(rgba));
}

bool OffscreenRenderer::SaveScreenshot(const Runtime& runtime, const std::string& file) {
  Render(runtime);
  auto frame = Capture();
  // An empty string stands for a missing frame as well as a failed encoding, so one test handles
  // both.
  const std::string png = frame ? frame->EncodePng() : std::string();
  if (png.empty()) {
    Log::Error("The screenshot couldn't be encoded");
    return false;
  }
  std::ofstream out(file, std::ios::binary);
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  // A file that couldn't be opened makes the write fail too, so this catches either case.
  if (!out) {
    Log::Error("The screenshot couldn't be written to " + file);
    return false;
  }
  return true;
}

}  // namespace engine
