/*
 * Draws a given system screen as a sheet on the bottom edge of the current render target, or of
 * the window when there is none. Draw measures the output and calls Prepare, which renders the
 * texts and computes the boxes; ButtonAt then answers from those boxes. The screen is not owned
 * and is recognised by its address alone, so a screen changed in place, or another one at the same
 * address, is picked up only after Forget or a change of output size.
 */
#include "engine/host/SystemScreenView.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/resource/Fonts.h"

namespace engine {
namespace {

void Fill(SDL_Renderer* renderer, int x, int y, int w, int h, SDL_Color colour) {
  SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
  const SDL_Rect rect{x, y, w, h};
  SDL_RenderFillRect(renderer, &rect);
}

// The output's size: the target texture's when drawing into one.
void OutputSize(SDL_Renderer* renderer, int& width, int& height) {
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer)) {
    SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
  } else {
    SDL_GetRendererOutputSize(renderer, &width, &height);
  }
}

}  // namespace

SystemScreenView::~SystemScreenView() {
  // The textures need their renderer alive, and the fonts can be closed only while SDL_ttf is
  // running.
  DropTexts();
  if (TTF_WasInit() > 0) {
    if (font_) TTF_CloseFont(font_);
    if (titleFont_) TTF_CloseFont(titleFont_);
  }
}

void SystemScreenView::DropTexts() {
  auto drop = [](Text& text) {
    if (text.texture) SDL_DestroyTexture(text.texture);
    text = {};
  };
  drop(title_);
  for (Text& line : lines_) drop(line);
  for (Text& label : labels_) drop(label);
  lines_.clear();
  labels_.clear();
  // The null pointer is what makes the next Prepare do its work again. The button boxes and ids
  // stay until then.
  preparedFor_ = nullptr;
}

bool SystemScreenView::Prepare(const SystemScreen& screen, int width, int height) {
  if (preparedFor_ == &screen && width == preparedWidth_ && height == preparedHeight_) return true;
  DropTexts();
  // A width of 1080 gives 45, and a title font of 45 * 5 / 4 = 56; a width of 300 would give 12
  // and is raised to 14.
  const int size = std::clamp(width / 24, 14, 48);
  if (!font_ || size != fontSize_) {
    if (font_) TTF_CloseFont(font_);
    if (titleFont_) TTF_CloseFont(titleFont_);
    // Cleared at once, so that an early return below does not leave closed fonts to be closed a
    // second time.
    font_ = titleFont_ = nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) return false;
    font_ = TTF_OpenFont(Fonts::AllScriptsFile().c_str(), size);
    titleFont_ = TTF_OpenFont(Fonts::AllScriptsFile().c_str(), size * 5 / 4);
    fontSize_ = size;
    if (!font_ || !titleFont_) {
      Log::Error("The system screen's font cannot be opened");
      return false;
    }
    TTF_SetFontStyle(titleFont_, TTF_STYLE_BOLD);
  }
  const int margin = size;
  const int sheetWidth = width;
  // An empty text or a failed rendering gives a Text of zero size without a texture. It still
  // enters its list, which keeps labels_ and buttonIds_ in step, and the drawing skips it. Texts
  // wrap two margins in from either side, which leaves a label one margin inside its button.
  auto render = [&](TTF_Font* font, const std::string& text, SDL_Color colour) {
    Text made;
    if (text.empty()) return made;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), colour, static_cast<Uint32>(sheetWidth - 4 * margin));
    if (!surface) return made;
    made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    made.w = surface->w;
    made.h = surface->h;
    SDL_FreeSurface(surface);
    return made;
  };
  const SDL_Color ink{30, 34, 44, 255};
  const SDL_Color grey{90, 96, 110, 255};
  title_ = render(titleFont_, screen.title, ink);
  for (const std::string& line : screen.lines) lines_.push_back(render(font_, line, grey));
  buttonIds_.clear();
  for (const SystemScreenButton& button : screen.buttons) {
    // The id "cancel" selects the muted look: a grey label here and a pale box in Draw. The two
    // tests must agree, or white text would land on the pale box.
    labels_.push_back(render(font_, button.label, button.id == "cancel" ? grey : SDL_Color{255, 255, 255, 255}));
    buttonIds_.push_back(button.id);
  }

  // Laid out from the top of the sheet down; the sheet then sits on the bottom edge.
  int content = margin + title_.h + margin / 2;
  for (const Text& line : lines_) content += line.h + margin / 4;
  content += margin / 2;
  // Long lists (many accounts) get slimmer buttons, so the whole sheet fits.
  const int buttonCount = std::max(1, static_cast<int>(labels_.size()));
  // Say size and margin are 45, the height 1920 and the content so far 600. A full button is 112
  // high. For 15 buttons the room is 1275 / 15 - 22 = 63, which is used; for 20 it is 41, and the
  // lower limit 45 + 15 = 60 applies, so that a row of text still fits.
  const int roomPerButton = (height - content - margin) / buttonCount - margin / 2;
  const int buttonHeight = std::max(std::min(size * 2 + margin / 2, roomPerButton), size + size / 3);
  content += static_cast<int>(labels_.size()) * (buttonHeight + margin / 2) + margin;
  const int sheetHeight = std::min(content, height);
  sheet_ = {0, height - sheetHeight, sheetWidth, sheetHeight};
  buttons_.clear();
  // Repeats the steps summed up in `content`, and Draw walks them once more for the texts. A gap
  // changed in one place must change in all three, or texts and buttons drift apart.
  int y = sheet_.y + margin + title_.h + margin / 2;
  for (const Text& line : lines_) y += line.h + margin / 4;
  y += margin / 2;
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    buttons_.push_back({sheet_.x + margin, y, sheetWidth - 2 * margin, buttonHeight});
    y += buttonHeight + margin / 2;
  }
  // Set last, so that a return on a font failure leaves the screen unprepared.
  preparedFor_ = &screen;
  preparedWidth_ = width;
  preparedHeight_ = height;
  return true;
}

void SystemScreenView::Draw(const SystemScreen& screen) {
  int width = 0, height = 0;
  OutputSize(renderer_, width, height);
  if (width <= 0 || height <= 0 || !Prepare(screen, width, height)) return;
  // The boxes are in plain output pixels, so a viewport, clip or scale left by earlier drawing
  // would shift or cut the sheet. The former settings are not put back.
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  Fill(renderer_, 0, 0, width, height, {0, 0, 0, 140});
  const int margin = fontSize_;
  Fill(renderer_, sheet_.x, sheet_.y, sheet_.w, sheet_.h, {246, 247, 250, 255});
  // A small bar within the top margin: at margin 45 it covers rows 15 to 24 of the sheet, above
  // the title at 45.
  Fill(renderer_, sheet_.x + sheet_.w / 2 - 2 * margin, sheet_.y + margin / 3, 4 * margin, margin / 5,
       {200, 204, 212, 255});
  auto blit = [&](const Text& text, int x, int y) {
    if (!text.texture) return;
    const SDL_Rect where{x, y, text.w, text.h};
    SDL_RenderCopy(renderer_, text.texture, nullptr, &where);
  };
  int y = sheet_.y + margin;
  blit(title_, sheet_.x + (sheet_.w - title_.w) / 2, y);
  y += title_.h + margin / 2;
  for (const Text& line : lines_) {
    blit(line, sheet_.x + (sheet_.w - line.w) / 2, y);
    y += line.h + margin / 4;
  }
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const Rect& b = buttons_[i];
    const bool cancel = buttonIds_[i] == "cancel";
    Fill(renderer_, b.x, b.y, b.w, b.h, cancel ? SDL_Color{226, 229, 236, 255} : SDL_Color{24, 119, 242, 255});
    blit(labels_[i], b.x + (b.w - labels_[i].w) / 2, b.y + (b.h - labels_[i].h) / 2);
  }
}

// Takes output pixels, not window points. Boxes lie half a margin apart, so at most one matches;
// the gaps and the rest of the sheet give no id.
std::optional<std::string> SystemScreenView::ButtonAt(int x, int y) const {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i].Contains(x, y)) return buttonIds_[i];
  }
  return std::nullopt;
}

}  // namespace engine
