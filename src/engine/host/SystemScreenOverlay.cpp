/*
 * Draws one system screen as a centred panel over what the renderer already holds and reports
 * which button closes it. The laid-out textures and boxes are a cache: Draw fills it through
 * Prepare and Layout when it is missing or the output size differs, and Open, Step, TakeClosed and
 * a press that does not close drop it. HandleEvent tests clicks against the boxes of the last
 * layout, so nothing can be hit before the first drawing. Closing takes two steps: HandleEvent
 * only reports the id, and the screen stays until TakeClosed removes it.
 */
#include "engine/host/SystemScreenOverlay.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/host/OverlayDrawing.h"
#include "engine/resource/Texture.h"

namespace engine {

SystemScreenOverlay::~SystemScreenOverlay() {
  // The renderer must still exist here, since SDL destroys a renderer's textures together with it.
  // The font is closed only while SDL_ttf is running.
  DropTextures();
  if (font_ && TTF_WasInit() > 0) TTF_CloseFont(font_);
}

void SystemScreenOverlay::Open(SystemScreen screen) {
  DropTextures();
  screen_ = std::move(screen);
}

void SystemScreenOverlay::Step(double seconds) {
  // A true result is what drops the layout; after false the old textures and boxes go on being
  // used.
  if (screen_ && screen_->onStep && screen_->onStep(*screen_, seconds)) DropTextures();
}

SystemScreen SystemScreenOverlay::TakeClosed() {
  // Needs a screen to be held. Moving out of the optional leaves it engaged, so the reset is what
  // makes Showing() turn false.
  SystemScreen closed = std::move(*screen_);
  screen_.reset();
  DropTextures();
  return closed;
}

void SystemScreenOverlay::DropTextures() {
  for (Piece& piece : texts_) SDL_DestroyTexture(piece.texture);
  for (Piece& piece : labels_) SDL_DestroyTexture(piece.texture);
  if (picture_.texture) SDL_DestroyTexture(picture_.texture);
  // A non-null texture is how Draw and Layout know that there is a picture, so the handle must go
  // with the texture.
  picture_ = Piece{};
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
  if (!Layout(width, height, height / 2)) return false;
  // A wide, low window (landscape, or a window made smaller) has no room for
  // the whole panel: the picture gives up the height it lacks, so that the
  // buttons below it, the close button last, stay on screen to be pressed.
  if (panel_.h > height && picture_.texture) {
    // The picture loses exactly the excess: with an output 720 high, a panel of 800 and a picture
    // of 360 leave 360 - 80 = 280. Layout appends to the lists, so they are emptied before the
    // second pass.
    const int shorter = std::max(0, picture_.rect.h - (panel_.h - height));
    DropTextures();
    if (!Layout(width, height, shorter)) return false;
  }
  // Noted only after success: when Layout stops halfway the sizes stay 0, so the boxes it did make
  // do not pass for a finished layout.
  preparedWidth_ = width;
  preparedHeight_ = height;
  return true;
}

// Places everything as if the panel's corner were (0, 0), because the panel's height, and with it
// its centred position, is known only after the last button. The final step moves all pieces by
// the panel's corner. Expects empty lists.
bool SystemScreenOverlay::Layout(int width, int height, int pictureMaxHeight) {
  // The font follows the output's narrow side as a phone held upright
  // would show it, so a wide window does not get letters too tall for it.
  const int upright = std::min(width, height * 9 / 16);
  // An output of 1080 by 1920 gives 1080 / 28 = 38; one of 1280 by 720 counts as 405 wide and
  // gives 14.
  const int size = std::clamp(upright / 28, 14, 40);
  if (!overlay::EnsureFont(font_, fontSize_, size)) {
    Log::Error("The system screen's font cannot be opened");
    return false;
  }
  const int margin = size;
  const int panelWidth = std::min(width - 2 * margin, size * 24);
  // The title goes first, so texts_[0] is the title; Draw sizes the coloured band by it.
  std::vector<std::string> lines{screen_->title};
  lines.insert(lines.end(), screen_->lines.begin(), screen_->lines.end());
  int y = margin;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::string& line = lines[index];
    // The picture stands under the title.
    if (index == 1 && !screen_->picture.empty()) y = PlacePicture(y, margin, panelWidth, pictureMaxHeight);
    Piece piece;
    piece.texture = overlay::RenderText(renderer_, font_, line.empty() ? " " : line, panelWidth - 2 * margin,
                                        piece.rect.w, piece.rect.h);
    if (!piece.texture) return false;
    piece.rect.x = margin;
    piece.rect.y = y;
    y += piece.rect.h + margin / 2;
    texts_.push_back(piece);
  }
  // With a title alone the loop above never reaches index 1, so the picture is placed here.
  if (lines.size() == 1 && !screen_->picture.empty()) y = PlacePicture(y, margin, panelWidth, pictureMaxHeight);
  // Buttons stand one under another, the full width of the panel.
  y += margin / 2;
  for (const SystemScreenButton& button : screen_->buttons) {
    Piece label;
    label.texture = overlay::RenderText(renderer_, font_, button.label, 0, label.rect.w, label.rect.h);
    if (!label.texture) return false;
    const Rect box{margin, y, panelWidth - 2 * margin, label.rect.h + margin};
    label.rect.x = box.x + (box.w - label.rect.w) / 2;
    label.rect.y = box.y + (box.h - label.rect.h) / 2;
    // labels_ and buttons_ grow together in the order of screen_->buttons, so one index serves all
    // three in Draw and HandleEvent.
    labels_.push_back(label);
    buttons_.push_back(box);
    y += box.h + margin / 2;
  }
  const int panelHeight = y + margin / 2;
  // A panel higher than the output starts at 0 and runs off the bottom; Prepare compares its
  // height with the output's to shrink the picture.
  panel_ = {(width - panelWidth) / 2, std::max(0, (height - panelHeight) / 2), panelWidth, panelHeight};
  auto place = [this](Rect& r) {
    r.x += panel_.x;
    r.y += panel_.y;
  };
  for (Piece& piece : texts_) place(piece.rect);
  for (Piece& piece : labels_) place(piece.rect);
  for (Rect& box : buttons_) place(box);
  if (picture_.texture) place(picture_.rect);
  return true;
}

// A picture that cannot be loaded or turned into a texture does not fail the layout: `y` comes
// back unchanged and the next piece takes its place.
int SystemScreenOverlay::PlacePicture(int y, int margin, int panelWidth, int maxHeight) {
  const std::shared_ptr<const Texture> picture = Texture::Load(screen_->picture);
  if (!picture || picture->Pixels().empty()) {
    Log::Warning("The system screen's picture " + screen_->picture + " cannot be drawn");
    return y;
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           picture->Width(), picture->Height());
  if (!texture) return y;
  SDL_UpdateTexture(texture, nullptr, picture->Pixels().data(), picture->Width() * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // As wide as the panel's inside, at most `maxHeight` high.
  int w = panelWidth - 2 * margin;
  // With 836 pixels inside the panel, an 800 by 600 picture becomes 836 by 627. If maxHeight is
  // 500, the width is worked back from it as 500 * 800 / 600 = 666, and the picture is centred in
  // the space left.
  int h = w * picture->Height() / std::max(1, picture->Width());
  if (h > maxHeight) {
    h = maxHeight;
    w = h * picture->Width() / std::max(1, picture->Height());
  }
  picture_.texture = texture;
  picture_.rect = {margin + (panelWidth - 2 * margin - w) / 2, y, w, h};
  return y + h + margin / 2;
}

void SystemScreenOverlay::Draw() {
  if (!screen_ || !Prepare()) return;
  overlay::ResetToWindowPixels(renderer_);
  overlay::Fill(renderer_, 0, 0, preparedWidth_, preparedHeight_, 0, 0, 0, 150);
  // Two pixels larger on each side than the panel, which is painted over it next and leaves only
  // the rim.
  overlay::Fill(renderer_, panel_.x - 2, panel_.y - 2, panel_.w + 4, panel_.h + 4, 1, 135, 95, 255);
  overlay::Fill(renderer_, panel_.x, panel_.y, panel_.w, panel_.h, 32, 36, 44, 255);
  overlay::Fill(renderer_, panel_.x, panel_.y, panel_.w, texts_.empty() ? 0 : texts_[0].rect.h + fontSize_, 1, 135,
                95, 255);
  for (const Piece& piece : texts_) {
    const SDL_Rect r{piece.rect.x, piece.rect.y, piece.rect.w, piece.rect.h};
    // White texts: the title on the green band, the lines on the dark panel.
    SDL_RenderCopy(renderer_, piece.texture, nullptr, &r);
  }
  if (picture_.texture) {
    const SDL_Rect r{picture_.rect.x, picture_.rect.y, picture_.rect.w, picture_.rect.h};
    SDL_RenderCopy(renderer_, picture_.texture, nullptr, &r);
  }
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const Rect& b = buttons_[i];
    // The enabled state is read from the screen at each drawing, not from the layout. A changed
    // number of buttons, however, needs the layout dropped first, or the indices no longer match.
    if (screen_->buttons[i].enabled) {
      overlay::Fill(renderer_, b.x, b.y, b.w, b.h, 1, 135, 95, 255);
    } else {
      overlay::Fill(renderer_, b.x, b.y, b.w, b.h, 90, 96, 104, 255);
    }
    const SDL_Rect r{labels_[i].rect.x, labels_[i].rect.y, labels_[i].rect.w, labels_[i].rect.h};
    SDL_RenderCopy(renderer_, labels_[i].texture, nullptr, &r);
  }
}

// `closed` is written only when the event closes the screen, so the caller should pass it in
// empty.
bool SystemScreenOverlay::HandleEvent(const SDL_Event& event, std::optional<std::string>& closed) {
  if (!screen_) return false;
  switch (event.type) {
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT || buttons_.empty()) return true;
      int x = 0, y = 0;
      overlay::EventToOutput(event.button, preparedWidth_, preparedHeight_, x, y);
      for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const SystemScreenButton& button = screen_->buttons[i];
        if (!buttons_[i].Contains(x, y) || !button.enabled) continue;
        if (button.closes) {
          closed = button.id;
        } else if (screen_->onPress) {
          // The press may change the screen: it is laid out anew.
          const std::string id = button.id;
          // Called with a copy of the id, as the callback may change the list that `button` refers
          // into.
          screen_->onPress(id);
          DropTextures();
        }
        // Leaving the loop is required after a press: the boxes may have just been dropped and
        // `button` may no longer be valid.
        break;
      }
      return true;
    }
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
        // The back key presses the dismiss button, while it may be pressed.
        const auto dismiss = std::find_if(screen_->buttons.begin(), screen_->buttons.end(),
                                          [this](const SystemScreenButton& b) { return b.id == screen_->dismiss; });
        // An empty dismiss id means the back key does nothing. An id that matches no button still
        // closes the screen; one that matches a disabled button does not.
        if (!screen_->dismiss.empty() && (dismiss == screen_->buttons.end() || dismiss->enabled)) {
          closed = screen_->dismiss;
        }
      }
      return true;
    default: return overlay::IsInputEvent(event);
  }
}

}  // namespace engine
