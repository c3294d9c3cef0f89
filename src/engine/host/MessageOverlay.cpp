/*
 * Queues host messages and draws the front one as a panel over the game. Draw calls Prepare, which
 * renders the texts and computes a layout that is kept until the output size changes or the
 * message closes. HandleEvent tests clicks against that same layout, so the button reacts where it
 * was last drawn. Close removes the front message and drops its textures, which makes the next
 * Draw build the following one.
 */
#include "engine/host/MessageOverlay.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/host/OverlayDrawing.h"

namespace engine {

MessageOverlay::~MessageOverlay() {
  DropTextures();
  // Once SDL_ttf has shut down, closing a font is no longer valid, so the font is left alone then.
  if (font_ && TTF_WasInit() > 0) TTF_CloseFont(font_);
}

void MessageOverlay::Push(HostMessage message, HostMessages::Closed onClosed) {
  queue_.push_back({std::move(message), std::move(onClosed)});
}

void MessageOverlay::DropTextures() {
  if (text_) SDL_DestroyTexture(text_);
  if (label_) SDL_DestroyTexture(label_);
  text_ = label_ = nullptr;
  preparedWidth_ = preparedHeight_ = 0;
}

bool MessageOverlay::Prepare() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // The textures serve as the cache, valid for one output size.
  if (text_ && width == preparedWidth_ && height == preparedHeight_) return true;
  DropTextures();
  // Everything scales from the font size: an output 780 wide gives size 30, a panel of min(720,
  // 900) = 720 and text wrapped at 660.
  const int size = std::clamp(width / 26, 14, 44);
  if (!overlay::EnsureFont(font_, fontSize_, size)) {
    Log::Error("The message font cannot be opened; the message shows on standard error only");
    return false;
  }
  const int margin = size;
  const int panelWidth = std::min(width - 2 * margin, size * 30);
  int textW = 0, textH = 0, labelW = 0, labelH = 0;
  const Pending& front = queue_.front();
  text_ = overlay::RenderText(renderer_, font_, front.message.text, panelWidth - 2 * margin, textW, textH);
  label_ = overlay::RenderText(renderer_, font_, front.message.closeLabel, 0, labelW, labelH);
  // The prepared size is still 0 here, so the next Draw tries again from the start.
  if (!text_ || !label_) return false;
  const int buttonW = std::max(labelW + 2 * margin, size * 6);
  const int buttonH = labelH + margin;
  const int panelHeight = margin + textH + margin + buttonH + margin;
  Layout& l = layout_;
  // A panel taller than the output starts at the top edge instead of above it.
  l.panel = {(width - panelWidth) / 2, std::max(0, (height - panelHeight) / 2), panelWidth, panelHeight};
  l.text = {l.panel.x + margin, l.panel.y + margin, textW, textH};
  l.button = {l.panel.x + (panelWidth - buttonW) / 2, l.text.y + textH + margin, buttonW, buttonH};
  l.label = {l.button.x + (buttonW - labelW) / 2, l.button.y + (buttonH - labelH) / 2, labelW, labelH};
  preparedWidth_ = width;
  preparedHeight_ = height;
  return true;
}

void MessageOverlay::Draw() {
  if (queue_.empty()) return;
  if (!Prepare()) return;
  overlay::ResetToWindowPixels(renderer_);
  overlay::Fill(renderer_, 0, 0, preparedWidth_, preparedHeight_, 0, 0, 0, 170);
  const Layout& l = layout_;
  // A rectangle 3 pixels larger on each side, mostly covered by the panel drawn next, leaves a
  // border.
  overlay::Fill(renderer_, l.panel.x - 3, l.panel.y - 3, l.panel.w + 6, l.panel.h + 6, 235, 190, 60, 255);
  overlay::Fill(renderer_, l.panel.x, l.panel.y, l.panel.w, l.panel.h, 28, 40, 66, 255);
  overlay::Fill(renderer_, l.button.x, l.button.y, l.button.w, l.button.h, 52, 136, 226, 255);
  const SDL_Rect text{l.text.x, l.text.y, l.text.w, l.text.h};
  const SDL_Rect label{l.label.x, l.label.y, l.label.w, l.label.h};
  SDL_RenderCopy(renderer_, text_, nullptr, &text);
  SDL_RenderCopy(renderer_, label_, nullptr, &label);
}

bool MessageOverlay::HandleEvent(const SDL_Event& event) {
  if (queue_.empty()) return false;
  switch (event.type) {
    case SDL_MOUSEBUTTONUP: {
      // Without a text texture there is no current layout to test, so the click is swallowed and
      // closes nothing.
      if (event.button.button != SDL_BUTTON_LEFT || !text_) return true;
      int x = 0, y = 0;
      overlay::EventToOutput(event.button, preparedWidth_, preparedHeight_, x, y);
      if (layout_.button.Contains(x, y)) Close();
      return true;
    }
    case SDL_KEYDOWN:
      // Keys need no layout, so they close the message even when its texts could not be rendered.
      switch (event.key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: Close(); break;
        default: break;
      }
      return true;
    // Other input is kept from the game, while events such as a window resize pass through.
    default: return overlay::IsInputEvent(event);
  }
}

void MessageOverlay::Close() {
  // The message leaves the queue before its callback runs, so the callback may push another
  // message, and Showing() no longer counts this one.
  Pending closed = std::move(queue_.front());
  queue_.pop_front();
  DropTextures();
  if (closed.onClosed) closed.onClosed();
}

}  // namespace engine
