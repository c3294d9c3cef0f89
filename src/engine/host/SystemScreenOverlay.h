#pragma once

#include <optional>
#include <vector>

#include "engine/host/SystemScreens.h"

struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// The window host's drawing of a system screen: a panel with the title, the
// lines and a row of buttons over the last game frame. While one shows, every
// input event is its own; a click on a button or the back key (the dismiss
// button) closes it.
class SystemScreenOverlay {
 public:
  explicit SystemScreenOverlay(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SystemScreenOverlay();
  SystemScreenOverlay(const SystemScreenOverlay&) = delete;
  SystemScreenOverlay& operator=(const SystemScreenOverlay&) = delete;

  void Open(SystemScreen screen);
  bool Showing() const { return screen_.has_value(); }
  const SystemScreen* Screen() const { return screen_ ? &*screen_ : nullptr; }
  // True when the event belongs to the screen. `closed` gets the pressed
  // button's id when this event closed it.
  bool HandleEvent(const SDL_Event& event, std::optional<std::string>& closed);
  void Draw();
  // Runs the screen's onStep `seconds` after it opened, and lays it out
  // anew when it changed.
  void Step(double seconds);
  // Takes the closed screen (to run its onClosed).
  SystemScreen TakeClosed();

 private:
  struct Rect {
    int x, y, w, h;
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  };
  struct Piece {
    SDL_Texture* texture = nullptr;
    Rect rect{};
  };
  bool Prepare();
  // Lays the whole screen out with the picture at most `pictureMaxHeight`
  // high; false when a text cannot be drawn.
  bool Layout(int width, int height, int pictureMaxHeight);
  // Lays the screen's picture out at `y`; the height below it.
  int PlacePicture(int y, int margin, int panelWidth, int maxHeight);
  void DropTextures();

  SDL_Renderer* renderer_;
  std::optional<SystemScreen> screen_;
  TTF_Font* font_ = nullptr;
  int fontSize_ = 0;
  Rect panel_{};
  std::vector<Piece> texts_;
  std::vector<Piece> labels_;
  std::vector<Rect> buttons_;
  Piece picture_;
  int preparedWidth_ = 0;
  int preparedHeight_ = 0;
};

}  // namespace engine
