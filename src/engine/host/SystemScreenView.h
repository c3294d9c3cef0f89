#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/host/SystemScreen.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Draws a system screen the way a phone shows its platform's sheets: the game
// dimmed under it and a sheet rising from the bottom with the title, the
// lines and a column of buttons, drawn in the pixels of whatever the renderer
// draws into (the window, or a screenshot's full-size target). It also tells
// which button a point of that output is on.
class SystemScreenView {
 public:
  explicit SystemScreenView(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SystemScreenView();
  SystemScreenView(const SystemScreenView&) = delete;
  SystemScreenView& operator=(const SystemScreenView&) = delete;

  void Draw(const SystemScreen& screen);
  // The id of the button under an output pixel of the last drawing.
  std::optional<std::string> ButtonAt(int x, int y) const;
  // Forgets the texts made for the last screen (another one comes).
  void Forget() { DropTexts(); }

 private:
  struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  };
  struct Text {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };

  bool Prepare(const SystemScreen& screen, int width, int height);
  void DropTexts();

  SDL_Renderer* renderer_;
  TTF_Font* font_ = nullptr;
  TTF_Font* titleFont_ = nullptr;
  int fontSize_ = 0;
  // What the texts were made for.
  const SystemScreen* preparedFor_ = nullptr;
  int preparedWidth_ = 0, preparedHeight_ = 0;
  Text title_;
  std::vector<Text> lines_;
  std::vector<Text> labels_;
  Rect sheet_;
  std::vector<Rect> buttons_;
  std::vector<std::string> buttonIds_;
};

}  // namespace engine
