#include "engine/host/SystemScreenOverlay.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/host/OverlayDrawing.h"

namespace engine {

SystemScreenOverlay::~SystemScreenOverlay() {
  DropTextures();
  if (font_ && TTF_WasInit() > 0) TTF_CloseFont(font_);
}

void SystemScreenOverlay::Open(SystemScreen screen) {
  DropTextures();
  screen_ = std::move(screen);
}

SystemScreen SystemScreenOverlay::TakeClosed() {
  SystemScreen closed = std::move(*screen_);
  screen_.reset();
  DropTextures();
  return closed;
}

void SystemScreenOverlay::DropTextures() {
  for (Piece& piece : texts_) SDL_DestroyTexture(piece.texture);
  for (Piece& piece : labels_) SDL_DestroyTexture(piece.texture);
  texts_.clear();
  labels_.clear();
  buttons_.clear();
  preparedWidth_ = preparedHeight_ = 0;
}

bool SystemScreenOverlay::Prepare() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  if (!buttons_.empty() && width == preparedWidth_ && height == preparedHeight_) return true;
  DropTextures();
  const int size = std::clamp(width / 28, 14, 40);
  if (!overlay::EnsureFont(font_, fontSize_, size)) {
    Log::Error("The system screen's font cannot be opened");
    return false;
  }
  const int margin = size;
  const int panelWidth = std::min(width - 2 * margin, size * 24);
  std::vector<std::string> lines{screen_->title};
  lines.insert(lines.end(), screen_->lines.begin(), screen_->lines.end());
  int y = margin;
  for (const std::string& line : lines) {
    Piece piece;
    piece.texture = overlay::RenderText(renderer_, font_, line.empty() ? " " : line, panelWidth - 2 * margin,
                                        piece.rect.w, piece.rect.h);
    if (!piece.texture) return false;
    piece.rect.x = margin;
    piece.rect.y = y;
    y += piece.rect.h + margin / 2;
    texts_.push_back(piece);
  }
  // Buttons stand one under another, the full width of the panel.
  y += margin / 2;
  for (const SystemScreenButton& button : screen_->buttons) {
    Piece label;
    label.texture = overlay::RenderText(renderer_, font_, button.label, 0, label.rect.w, label.rect.h);
    if (!label.texture) return false;
    const Rect box{margin, y, panelWidth - 2 * margin, label.rect.h + margin};
    label.rect.x = box.x + (box.w - label.rect.w) / 2;
    label.rect.y = box.y + (box.h - label.rect.h) / 2;
    labels_.push_back(label);
    buttons_.push_back(box);
    y += box.h + margin / 2;
  }
  const int panelHeight = y + margin / 2;
  panel_ = {(width - panelWidth) / 2, std::max(0, (height - panelHeight) / 2), panelWidth, panelHeight};
  auto place = [this](Rect& r) {
    r.x += panel_.x;
    r.y += panel_.y;
  };
  for (Piece& piece : texts_) place(piece.rect);
  for (Piece& piece : labels_) place(piece.rect);
  for (Rect& box : buttons_) place(box);
  preparedWidth_ = width;
  preparedHeight_ = height;
  return true;
}

void SystemScreenOverlay::Draw() {
  if (!screen_ || !Prepare()) return;
  overlay::ResetToWindowPixels(renderer_);
  overlay::Fill(renderer_, 0, 0, preparedWidth_, preparedHeight_, 0, 0, 0, 150);
  overlay::Fill(renderer_, panel_.x - 2, panel_.y - 2, panel_.w + 4, panel_.h + 4, 1, 135, 95, 255);
  overlay::Fill(renderer_, panel_.x, panel_.y, panel_.w, panel_.h, 32, 36, 44, 255);
  overlay::Fill(renderer_, panel_.x, panel_.y, panel_.w, texts_.empty() ? 0 : texts_[0].rect.h + fontSize_, 1, 135,
                95, 255);
  for (const Piece& piece : texts_) {
    const SDL_Rect r{piece.rect.x, piece.rect.y, piece.rect.w, piece.rect.h};
    // White texts: the title on the green band, the lines on the dark panel.
    SDL_RenderCopy(renderer_, piece.texture, nullptr, &r);
  }
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const Rect& b = buttons_[i];
    overlay::Fill(renderer_, b.x, b.y, b.w, b.h, 1, 135, 95, 255);
    const SDL_Rect r{labels_[i].rect.x, labels_[i].rect.y, labels_[i].rect.w, labels_[i].rect.h};
    SDL_RenderCopy(renderer_, labels_[i].texture, nullptr, &r);
  }
}

bool SystemScreenOverlay::HandleEvent(const SDL_Event& event, std::optional<std::string>& closed) {
  if (!screen_) return false;
  switch (event.type) {
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT || buttons_.empty()) return true;
      int x = 0, y = 0;
      overlay::EventToOutput(event.button, preparedWidth_, preparedHeight_, x, y);
      for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i].Contains(x, y)) closed = screen_->buttons[i].id;
      }
      return true;
    }
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) closed = screen_->dismiss;
      return true;
    default: return overlay::IsInputEvent(event);
  }
}

}  // namespace engine
