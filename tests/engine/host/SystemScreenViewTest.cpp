/*
 * Draws a system screen with SDL's software renderer into a memory surface, then judges it by
 * reading pixels back and by asking the view which button lies at a point. The fixture fills in a
 * login sheet that a test may change before it calls DrawFrame. Drawing comes first in each test,
 * because both the pixels and the button positions are looked at afterwards.
 */
#include "engine/host/SystemScreenView.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/resource/Texture.h"

namespace {

// A login sheet drawn by a software renderer over a plain white game frame.
class SystemScreenViewTest : public testing::Test {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  // The initialisers run in the order the members are declared: the renderer needs the surface and
  // the view needs the renderer, so those three declarations must keep their order.
  SystemScreenViewTest()
      : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer(SDL_CreateSoftwareRenderer(surface)),
        view(renderer) {
    screen.title = "Log in";
    screen.lines = {"Skyport Merge asks for your public profile."};
    screen.buttons = {{"1042", "Continue as Rita Alvarez"}, {"1043", "Continue as Tomasz Nowak"}, {"cancel", "Cancel"}};
  }
  // The renderer draws into the surface, so it is destroyed before the surface is freed.
  ~SystemScreenViewTest() override {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  void DrawFrame() {
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    view.Draw(screen);
    SDL_RenderPresent(renderer);
    // SKYPORT_SCREEN_SHOT=FILE keeps the picture for a look at it.
    if (const char* file = std::getenv("SKYPORT_SCREEN_SHOT")) {
      // Copies 540 * 960 * 4 = 2,073,600 bytes in one run, which relies on rows having no padding
      // between them. A row is 2160 bytes, already a multiple of four.
      std::vector<std::uint8_t> rgba(static_cast<const std::uint8_t*>(surface->pixels),
                                     static_cast<const std::uint8_t*>(surface->pixels) + kWidth * kHeight * 4);
      const std::string png = engine::Texture("shot", kWidth, kHeight, std::move(rgba)).EncodePng();
      std::ofstream(file, std::ios::binary).write(png.data(), static_cast<std::streamsize>(png.size()));
    }
  }
  SDL_Color Pixel(int x, int y) const {
    // RGBA32 stores the bytes as r, g, b, a in memory on either byte order, so the four can be
    // read by index. Nothing checks the range: x and y must lie inside the surface.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
  }
  // The first row (from the top) at column x whose pixel has that colour.
  int FirstRowOf(int x, SDL_Color colour) const {
    for (int y = 0; y < kHeight; ++y) {
      const SDL_Color c = Pixel(x, y);
      if (c.r == colour.r && c.g == colour.g && c.b == colour.b) return y;
    }
    // Alpha is left out of the comparison, and -1 means that no row matched; callers test for a
    // positive row before they use it.
    return -1;
  }

  SDL_Surface* surface;
  SDL_Renderer* renderer;
  engine::SystemScreenView view;
  engine::SystemScreen screen;
};

TEST_F(SystemScreenViewTest, TheSheetRisesFromTheBottomOverTheDimmedGame) {
  DrawFrame();

  // Row 10 lies above the sheet, where the frame was cleared to 255. Equal red and blue show that
  // the dimming adds no tint.
  const SDL_Color top = Pixel(kWidth / 2, 10);
  EXPECT_LT(top.r, 200) << "the game is dimmed";
  EXPECT_EQ(top.r, top.b);
  const int sheetTop = FirstRowOf(5, {246, 247, 250, 255});
  // The limit is 960 / 3 = 320, so a sheet that starts higher fails, and so does a colour that was
  // never found, which gives -1.
  ASSERT_GT(sheetTop, kHeight / 3) << "the sheet covers the lower part only";
  const SDL_Color bottom = Pixel(5, kHeight - 2);
  EXPECT_EQ(bottom.r, 246) << "the sheet reaches the bottom edge";
}

TEST_F(SystemScreenViewTest, EachButtonOfTheSheetAnswersWithItsId) {
  DrawFrame();

  // Finds the top edge of the first button at column 270 - 150 = 120; five rows further down is
  // then safely past that edge.
  const int firstButton = FirstRowOf(kWidth / 2 - 150, {24, 119, 242, 255});
  ASSERT_GT(firstButton, 0);
  EXPECT_EQ(view.ButtonAt(kWidth / 2, firstButton + 5), "1042");
  EXPECT_EQ(view.ButtonAt(kWidth / 2, 10), std::nullopt) << "the dimmed game is no button";
  std::optional<std::string> last;
  // Rows that answer no id leave the last one standing, so gaps between buttons and the space
  // below them do not matter.
  for (int y = firstButton; y < kHeight; ++y) {
    if (auto id = view.ButtonAt(kWidth / 2, y)) last = id;
  }
  EXPECT_EQ(last, "cancel") << "cancel is the last button";
}

TEST_F(SystemScreenViewTest, ALongListOfAccountsStillFitsOnTheScreen) {
  // Twelve accounts and the cancel button make thirteen, and row 960 - 50 = 910 must still belong
  // to cancel.
  screen.buttons.clear();
  for (int account = 1; account <= 12; ++account) {
    screen.buttons.push_back({std::to_string(account), "Continue as player " + std::to_string(account)});
  }
  screen.buttons.push_back({"cancel", "Cancel"});
  DrawFrame();
  EXPECT_EQ(view.ButtonAt(kWidth / 2, kHeight - 50), "cancel") << "the last button is on screen";
}

}  // namespace
