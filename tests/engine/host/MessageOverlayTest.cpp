/*
 * Draws the message overlay into a picture in memory and feeds it hand-made SDL events. Each frame
 * is painted white first, so dimming and the close button can be read back from the pixels. The
 * messages form a queue: closing one calls its callback and brings up the next, and while one
 * shows, HandleEvent returns true to keep input from the game.
 */
#include "engine/host/MessageOverlay.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/resource/Texture.h"

namespace {

// The overlay drawn by a software renderer into a window-sized picture.
class MessageOverlayTest : public testing::Test {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  MessageOverlayTest()
      : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer(SDL_CreateSoftwareRenderer(surface)),
        overlay(renderer) {}
  ~MessageOverlayTest() override {
    // The renderer draws into the surface, so it has to be destroyed first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  // The game's frame (plain white), then the overlay over it.
  void DrawFrame() {
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    overlay.Draw();
    SDL_RenderPresent(renderer);
  }

  SDL_Color Pixel(int x, int y) const {
    // Rows are pitch bytes apart. SDL_PIXELFORMAT_RGBA32 stores red, green, blue and alpha in this
    // byte order on every platform.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
  }
  // A point of the close button: its colour, found on screen.
  std::optional<SDL_Point> Button() const {
    // Scans from the top left and takes the first pixel of exactly the button's colour, then steps
    // 4 pixels right and down to get off the edge.
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const SDL_Color c = Pixel(x, y);
        if (c.r == 52 && c.g == 136 && c.b == 226) return SDL_Point{x + 4, y + 4};
      }
    }
    return std::nullopt;
  }

  static SDL_Event Click(SDL_Point at) {
    SDL_Event event{};
    // The release of the left button is what counts as a click.
    event.type = SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = at.x;
    event.button.y = at.y;
    return event;
  }
  static SDL_Event Key(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    return event;
  }

  SDL_Surface* surface;
  SDL_Renderer* renderer;
  engine::MessageOverlay overlay;
};

TEST_F(MessageOverlayTest, ShowsOneMessageAtATimeOverTheDimmedGameUntilItIsClosed) {
  std::vector<std::string> closed;
  overlay.Push({"Part of your save could not be read. A copy was kept.", "OK"}, [&] { closed.push_back("first"); });
  overlay.Push({"Second", "Close"}, [&] { closed.push_back("second"); });
  DrawFrame();
  // With the variable set, the picture is also saved as a PNG for viewing; the checks are the same
  // either way.
  if (const char* file = std::getenv("MESSAGE_OVERLAY_PNG")) {
    std::vector<std::uint8_t> rgba(static_cast<const std::uint8_t*>(surface->pixels),
                                   static_cast<const std::uint8_t*>(surface->pixels) + kWidth * kHeight * 4);
    std::ofstream(file, std::ios::binary) << engine::Texture("overlay", kWidth, kHeight, std::move(rgba)).EncodePng();
  }

  // White is 255, so the red channel has to fall to less than about half.
  EXPECT_LT(Pixel(5, 5).r, 128) << "the game is dimmed";
  const std::optional<SDL_Point> button = Button();
  ASSERT_TRUE(button.has_value()) << "the close button is drawn";

  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  EXPECT_TRUE(overlay.HandleEvent(press)) << "the game gets no input while a message shows";
  // The click is swallowed but closes nothing, as the empty list below shows.
  EXPECT_TRUE(overlay.HandleEvent(Click({5, 5}))) << "a click beside the button";
  EXPECT_TRUE(closed.empty());

  // The callback runs before HandleEvent returns, so the list can be compared at once.
  EXPECT_TRUE(overlay.HandleEvent(Click(*button)));
  EXPECT_EQ(closed, std::vector<std::string>{"first"});
  EXPECT_TRUE(overlay.Showing()) << "the next message";

  // Return closes a message too, here the second one before it was ever drawn.
  EXPECT_TRUE(overlay.HandleEvent(Key(SDLK_RETURN)));
  EXPECT_EQ(closed, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(overlay.Showing());
  // The very event that was swallowed above is now let through, as the queue is empty.
  EXPECT_FALSE(overlay.HandleEvent(press)) << "input reaches the game again";

  DrawFrame();
  EXPECT_EQ(Pixel(5, 5).r, 255) << "nothing over the game";
}

}  // namespace
