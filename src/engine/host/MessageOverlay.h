#pragma once

#include <deque>
#include <string>

#include "engine/host/HostMessages.h"

struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// The window host's way of telling host messages: a panel over the dimmed
// game with the text and one button. Messages queue and show one at a time;
// while one shows, the game gets no pointer or key input. The button, Return
// or Escape closes it. Drawn in window pixels, after the game's frame.
class MessageOverlay {
 public:
  explicit MessageOverlay(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~MessageOverlay();
  MessageOverlay(const MessageOverlay&) = delete;
  MessageOverlay& operator=(const MessageOverlay&) = delete;

  void Push(HostMessage message, HostMessages::Closed onClosed);
  bool Showing() const { return !queue_.empty(); }

  // True when the event belongs to the overlay (every input event while a
  // message shows); a click on the button or Return or Escape closes it.
  bool HandleEvent(const SDL_Event& event);
  void Draw();

 private:
  struct Pending {
    HostMessage message;
    HostMessages::Closed onClosed;
  };
  struct Rect {
    int x, y, w, h;
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  };
  struct Layout {
    Rect panel;
    Rect text;
    Rect button;
    Rect label;
  };

  void Close();
  // Renders the texts of the front message for the renderer's output size.
  bool Prepare();
  void DropTextures();

  SDL_Renderer* renderer_;
  std::deque<Pending> queue_;
  TTF_Font* font_ = nullptr;
  int fontSize_ = 0;
  SDL_Texture* text_ = nullptr;
  SDL_Texture* label_ = nullptr;
  int preparedWidth_ = 0;
  int preparedHeight_ = 0;
  Layout layout_{};
};

}  // namespace engine
