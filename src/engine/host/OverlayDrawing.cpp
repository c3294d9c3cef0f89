/*
 * Shared drawing and input helpers for overlays painted with an SDL renderer on top of the game. A
 * caller gets a font through EnsureFont, turns strings into textures with RenderText, and calls
 * ResetToWindowPixels before filling and copying. EventToOutput brings clicks into the same pixel
 * space as the drawing.
 */
#include "engine/host/OverlayDrawing.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>

#include "engine/resource/Fonts.h"

namespace engine::overlay {

std::string FontFile() {
  constexpr const char* kAllScripts = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  // The error_code overload makes a failed lookup return false instead of throwing, which leads to
  // the default font.
  std::error_code ec;
  if (std::filesystem::is_regular_file(kAllScripts, ec)) return kAllScripts;
  return Fonts::DefaultFile();
}

// The caller owns the returned texture. On a null surface w and h are left untouched; a wrapWidth
// of 0 renders a single line.
SDL_Texture* RenderText(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, int wrapWidth, int& w,
                        int& h) {
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                                        static_cast<Uint32>(wrapWidth))
                                       : TTF_RenderUTF8_Blended(font, text.c_str(), white);
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  w = surface->w;
  h = surface->h;
  // The texture has its own copy of the pixels, so the surface can go once its size is read.
  SDL_FreeSurface(surface);
  return texture;
}

// An alpha below 255 mixes with what lies beneath only under the blend mode set by
// ResetToWindowPixels.
void Fill(SDL_Renderer* renderer, int x, int y, int w, int h, unsigned char r, unsigned char g, unsigned char b,
          unsigned char a) {
  SDL_SetRenderDrawColor(renderer, r, g, b, a);
  const SDL_Rect rect{x, y, w, h};
  SDL_RenderFillRect(renderer, &rect);
}

// Undoes any viewport, clip or scale left by earlier drawing, which would otherwise shift or cut
// the overlay.
void ResetToWindowPixels(SDL_Renderer* renderer) {
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderSetScale(renderer, 1.0f, 1.0f);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void EventToOutput(const SDL_MouseButtonEvent& button, int outputWidth, int outputHeight, int& x, int& y) {
  SDL_Window* window = SDL_GetWindowFromID(button.windowID);
  int windowW = 0, windowH = 0;
  if (window) SDL_GetWindowSize(window, &windowW, &windowH);
  // Mouse positions are in window units, which differ from output pixels on high-density displays:
  // a window 800 wide with an output of 1600 turns x 100 into 200. An unknown window size leaves
  // the position unscaled.
  const float sx = windowW > 0 ? static_cast<float>(outputWidth) / static_cast<float>(windowW) : 1.0f;
  const float sy = windowH > 0 ? static_cast<float>(outputHeight) / static_cast<float>(windowH) : 1.0f;
  x = static_cast<int>(static_cast<float>(button.x) * sx);
  y = static_cast<int>(static_cast<float>(button.y) * sy);
}

bool IsInputEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return true;
    default: return false;
  }
}

bool EnsureFont(TTF_Font*& font, int& fontSize, int size) {
  // Reopens only when the size changes, so this can be called before every layout.
  if (font && size == fontSize) return true;
  if (font) TTF_CloseFont(font);
  // Cleared before the steps that can fail, so the caller is never left with a closed font.
  font = nullptr;
  if (!TTF_WasInit() && TTF_Init() != 0) return false;
  font = TTF_OpenFont(FontFile().c_str(), size);
  fontSize = size;
  return font != nullptr;
}

}  // namespace engine::overlay
