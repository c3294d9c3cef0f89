/*
 * Finds the ad screen's close button by the pixels it was drawn with and clicks there, so drawing
 * and hit testing are checked against each other. The fixture renders in software into a memory
 * surface; a test opens an ad, steps it to a time, draws, looks for the button's live or grey
 * colour and sends a click at that row. Drawing has to come before the search, which reads the
 * surface as the last Draw left it. The same steps run again for several window shapes.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/host/HeadlessHost.h"
#include "engine/host/SystemScreenOverlay.h"
#include "engine/host/SystemScreens.h"
#include "platform/ads/SimulatedAdNetworks.h"
#include "platform/ads/SimulatedAdScreen.h"

namespace {

using platform::SimulatedAdKind;
using platform::SimulatedAdNetworks;

// The ad screen drawn by the window's own overlay into a phone-sized
// picture (or a window of another size); the player's click goes where the
// picture shows the close button.
class AdScreenCloseButtonTest : public testing::Test {
 protected:
  // The networks' settings are static and outlive a test, so they are reset before the test's own
  // are applied. The video's skip time is 5 s, which the step times in the tests are chosen
  // around.
  explicit AdScreenCloseButtonTest(int width = 540, int height = 960) : kWidth(width), kHeight(height) {
    SimulatedAdNetworks::Reset();
    SimulatedAdNetworks::UseSettings(platform::SimulatedAdSettings::Parse(
        R"({"networks": {"admob": {"fill_rate": 1, "load_seconds": 1, "creative_seconds": 25,
                                    "skippable_after_seconds": 5}}})"));
    surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface != nullptr) renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~AdScreenCloseButtonTest() override {
    // The overlay was given the renderer and the renderer draws into the surface, so they go in
    // that order. Left to the member destructors, the overlay would outlive its renderer.
    overlay.reset();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (surface != nullptr) SDL_FreeSurface(surface);
    SimulatedAdNetworks::Reset();
  }

  void Open(SimulatedAdKind kind) {
    // Replaces any overlay from an earlier call, so one test can open several ads in turn.
    overlay.emplace(renderer);
    overlay->Open(platform::SimulatedAdScreen::Build("admob", kind, "demo-admob-1",
                                                     SimulatedAdNetworks::Settings().For("admob", "demo-admob-1"), {},
                                                     {}));
    overlay->Step(0.0);
  }
  void Draw() {
    // Clearing to opaque black removes the previous frame, whose button pixels could otherwise be
    // found by the search.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    overlay->Draw();
    SDL_RenderPresent(renderer);
  }
  // The middle row of the lowest run of button-coloured pixels in the
  // picture's middle column that is a button's height (the panel's thin
  // frame has the colour too): the last button, the close button.
  std::optional<int> CloseButtonRow(bool enabled) const {
    // RGBA32 stores red, green, blue and alpha as bytes in that order on any platform, so p[0] to
    // p[2] compare directly with the wanted colour.
    const auto* pixels = static_cast<const Uint8*>(surface->pixels);
    const Uint8 want[3] = {static_cast<Uint8>(enabled ? 1 : 90), static_cast<Uint8>(enabled ? 135 : 96),
                           static_cast<Uint8>(enabled ? 95 : 104)};
    int bottom = -1;
    // Walks upwards: bottom holds the lowest row of the current run, and the first row that
    // differs ends it. With bottom at 700 and a mismatch at 660, the run is rows 661 to 700, 40
    // rows high, and the result is 680. A run under kButtonRows is dropped and the search goes on
    // above it.
    for (int y = kHeight - 1; y >= 0; --y) {
      const Uint8* p = pixels + y * surface->pitch + (kWidth / 2) * 4;
      const bool match = p[0] == want[0] && p[1] == want[1] && p[2] == want[2];
      if (match && bottom < 0) bottom = y;
      if (!match && bottom >= 0) {
        if (bottom - y >= kButtonRows) return (y + 1 + bottom) / 2;
        bottom = -1;
      }
    }
    return std::nullopt;
  }
  // Sends just the release of the left button. The result stays empty when the overlay takes the
  // click without closing the ad.
  std::optional<std::string> ClickAt(int x, int y) {
    SDL_Event up{};
    up.type = SDL_MOUSEBUTTONUP;
    up.button.button = SDL_BUTTON_LEFT;
    up.button.x = x;
    up.button.y = y;
    std::optional<std::string> closed;
    EXPECT_TRUE(overlay->HandleEvent(up, closed)) << "the screen takes every click";
    return closed;
  }

  const int kWidth;
  const int kHeight;
  static constexpr int kButtonRows = 10;
  engine::HeadlessHost host;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::optional<engine::SystemScreenOverlay> overlay;
};

TEST_F(AdScreenCloseButtonTest, AnInterstitialClosesAtTheFirstClickOnItsDrawnCloseButton) {
  if (renderer == nullptr) GTEST_SKIP() << "no software renderer";
  Open(SimulatedAdKind::Interstitial);
  overlay->Step(1.0);
  Draw();
  const std::optional<int> row = CloseButtonRow(true);
  ASSERT_TRUE(row.has_value()) << "an interstitial's close button is live at once";
  EXPECT_EQ(ClickAt(kWidth / 2, *row), std::optional<std::string>(platform::SimulatedAdScreen::kClose));
}

TEST_F(AdScreenCloseButtonTest, AVideosCloseButtonTakesTheClickOnceItsSkipTimeHasPassed) {
  if (renderer == nullptr) GTEST_SKIP() << "no software renderer";
  Open(SimulatedAdKind::Video);
  // One second is short of the 5 s skip time, so the button is looked for in its grey colour and a
  // click on it must close nothing.
  overlay->Step(1.0);
  Draw();
  const std::optional<int> grey = CloseButtonRow(false);
  ASSERT_TRUE(grey.has_value()) << "greyed before the skip time";
  EXPECT_EQ(ClickAt(kWidth / 2, *grey), std::nullopt);

  // Each second the countdown changes and the screen is laid out anew.
  for (double seconds = 2.0; seconds <= 6.0; seconds += 1.0) {
    overlay->Step(seconds);
    Draw();
  }
  const std::optional<int> live = CloseButtonRow(true);
  ASSERT_TRUE(live.has_value());
  EXPECT_EQ(ClickAt(kWidth / 2, *live), std::optional<std::string>(platform::SimulatedAdScreen::kClose));
}

struct WindowSize {
  const char* name;
  int width;
  int height;
};

// The window may be resized to any shape: the panel keeps its buttons on
// screen, the close button included, and a click on it closes the ad.
class AdScreenInAnyWindowTest : public AdScreenCloseButtonTest, public testing::WithParamInterface<WindowSize> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so GetParam can already be
  // used here.
  AdScreenInAnyWindowTest() : AdScreenCloseButtonTest(GetParam().width, GetParam().height) {}
};

TEST_P(AdScreenInAnyWindowTest, TheCloseButtonIsOnScreenAndClosesTheAd) {
  if (renderer == nullptr) GTEST_SKIP() << "no software renderer";
  for (SimulatedAdKind kind : {SimulatedAdKind::Interstitial, SimulatedAdKind::Video}) {
    Open(kind);
    // Six seconds is past the video's 5 s skip time, so both kinds must show the live colour.
    overlay->Step(6.0);
    Draw();
    const std::optional<int> row = CloseButtonRow(true);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(ClickAt(kWidth / 2, *row), std::optional<std::string>(platform::SimulatedAdScreen::kClose))
        << (kind == SimulatedAdKind::Video ? "video" : "interstitial");
  }
}

// The last argument names each case after its window, such as Phone, instead of by index;
// GoogleTest needs these names to be unique.
INSTANTIATE_TEST_SUITE_P(Sizes, AdScreenInAnyWindowTest,
                         testing::Values(WindowSize{"Phone", 540, 960}, WindowSize{"Landscape", 900, 600},
                                         WindowSize{"LowAndWide", 1280, 420}, WindowSize{"SmallPhone", 360, 640}),
                         [](const testing::TestParamInfo<WindowSize>& size) { return std::string(size.param.name); });

}  // namespace
