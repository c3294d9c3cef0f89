#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;
struct SDL_MouseButtonEvent;
union SDL_Event;

namespace engine::overlay {

// What the window host's own panels (host messages, system screens) draw
// with, in window pixels.

// A face that holds the letters of every language the game speaks (the
// Chinese and Japanese ones included), else the default one.
std::string FontFile();
// White text, wrapped at `wrapWidth` pixels when it is above 0; `w` and `h`
// get its size. Null when the text cannot be drawn.
SDL_Texture* RenderText(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, int wrapWidth, int& w,
                        int& h);
void Fill(SDL_Renderer* renderer, int x, int y, int w, int h, unsigned char r, unsigned char g, unsigned char b,
          unsigned char a);
// Window pixels, whatever the game's drawing left set, blending on.
void ResetToWindowPixels(SDL_Renderer* renderer);
// A mouse button event's position in output pixels (mouse positions are in
// window points; the panels are laid out in output pixels).
void EventToOutput(const SDL_MouseButtonEvent& button, int outputWidth, int outputHeight, int& x, int& y);
// Whether the event is the player's input (pointer, keys, text, touch),
// which a panel on show keeps from the game.
bool IsInputEvent(const SDL_Event& event);
// Opens the font at `size`, closing `font` when it has another size; false
// when no font can be opened.
bool EnsureFont(TTF_Font*& font, int& fontSize, int size);

}  // namespace engine::overlay
