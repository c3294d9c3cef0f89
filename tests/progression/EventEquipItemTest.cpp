/*
 * Runs the main screen on event boards and checks the two equipment slots of the HUD: which
 * objects show, what a purchase changes, and where the buttons stand. StartEvent prepares the
 * save, starts the game on the main board and switches to the event. Purchases go straight to the
 * equipment manager, and a later step lets the HUD catch up. The sparkle is a separate stage, held
 * back until the notification that the shop has closed.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "MainScreenFixture.h"
#include "board/AirportItem.h"
#include "board/SceneSwitch.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "progression/EquipmentManager.h"
#include "progression/PlaneShopView.h"
#include "ui/EffectFlowLight.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using main_screen_testing::MainScreenFixture;
using Varkel::WindowID;
using Level = LevelManager::LevelId;

// An event board reached from the main board, on a store first installed by
// an older version (the equipment generation) or on a new install.
class EventSceneHudTest : public MainScreenFixture {
 protected:
  // The version code and plane levels are saved before StartGame, so that the game starts with
  // them. The four seconds let the scene switch finish before the board is checked. The helper
  // returns void because ASSERT_TRUE can only be used in such a function.
  void StartEvent(Level level, bool olderStore = true, int mainLevel = 1) {
    if (olderStore) CommonDataManager::Instance().SetVersionCode("1.11.0");
    CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(mainLevel);
    NativeDataManager::Instance().SetMaxPlaneLevelEverShow(mainLevel);
    StartGame();
    SceneSwitch::SwitchSences(level);
    host.RunFor(4.0);
    ASSERT_TRUE(LevelManager::Instance().IsEventScene());
  }
  static bool Shown(const std::string& name) { return Hud(name).ActiveInHierarchy(); }
  // A missing component gives a marker text, so that a test expecting an empty sprite name cannot
  // pass on an object that has no sprite at all.
  static std::string SpriteOf(const std::string& name) {
    auto* sprite = Hud(name).GetComponent<engine::Sprite>();
    return sprite != nullptr ? sprite->SpriteName() : "<no sprite>";
  }
  static EquipmentManager& Equipment() { return *InstanceManager::Instance().EquipmentManager(); }
  static void Send(std::uint32_t id) { Varkel::NotificationController::Instance().SendNotification(id, {}); }
  void TapHud(const std::string& name) { host.Tap(ScreenOf(Hud(name))); }
  // SKYPORT_HUD_SHOTS=<dir> keeps the picture.
  void KeepShot(engine::OffscreenRenderer& renderer, const std::string& name) {
    // An unset or empty variable means no picture is written, so a normal run leaves no files
    // behind.
    const char* dir = std::getenv("SKYPORT_HUD_SHOTS");
    if (dir == nullptr || *dir == '\0') return;
    std::filesystem::create_directories(dir);
    renderer.SaveScreenshot(host.runtime(), (std::filesystem::path(dir) / (name + ".png")).string());
  }
};

TEST_F(EventSceneHudTest, TheEquipmentShowsOnlyOnEventBoardsOfTheOlderGeneration) {
  StartEvent(Level::level_2, /*olderStore=*/false);
  EXPECT_TRUE(Shown("_Card"));
  EXPECT_FALSE(Shown("_Btn_1")) << "the newer generation shows its card object in the equipment's place";
}

TEST_F(EventSceneHudTest, NothingOwnedShowsTwoPlusesAndNoCut) {
  StartEvent(Level::level_2);
  ASSERT_TRUE(Shown("_Btn_1"));
  EXPECT_TRUE(Shown("_Btn_2"));
  EXPECT_TRUE(Shown("_PlusTrack"));
  EXPECT_TRUE(Shown("_PlusCard"));
  // An empty slot keeps its sprite object but clears the sprite name, and the plus sign stands in
  // for it.
  EXPECT_EQ(SpriteOf("_TrackSpr"), "");
  EXPECT_EQ(SpriteOf("_CutOffSpr"), "");
  EXPECT_FALSE(Shown("_DesLabel"));
}

TEST_F(EventSceneHudTest, ABoughtCardShowsItsLevelAndCutThenSparklesWhenTheShopCloses) {
  StartEvent(Level::level_3);
  const EquipmentManager::Row card = Equipment().GetPlaneEquipModelByLevel(1);
  ASSERT_NE(card, nullptr);
  // Read before the purchase, because buying the card moves the label; the later comparison proves
  // that the tested place is not simply the designed one.
  const engine::Vec2 designedAt = Hud("_DesLabel").transform().LocalPosition();
  Equipment().OnBuyEquipment(card);
  host.Step();

  EXPECT_EQ(SpriteOf("_CutOffSpr"), "card_1");
  EXPECT_FALSE(Shown("_PlusCard"));
  EXPECT_TRUE(Shown("_PlusTrack")) << "the track is still not owned";
  ASSERT_TRUE(Shown("_DesLabel"));
  const std::string cut = Hud("_DesLabel").GetComponent<engine::Label>()->Text();
  EXPECT_NE(cut.find("%"), std::string::npos) << cut;
  EXPECT_EQ(cut.find('#'), std::string::npos) << cut;
  EXPECT_EQ(Hud("_DesLabel").transform().LocalPosition(), (engine::Vec2{2.1f, 13.0f})) << "the war board's place";
  EXPECT_NE(designedAt, (engine::Vec2{2.1f, 13.0f}));
  EXPECT_FALSE(Shown("_Btn_2_Effect")) << "the sparkle waits for the shop to close";

  Send(NotifyConst::CMD_CLOSE_SHOP_VIEW);
  host.Step();
  EXPECT_TRUE(Shown("_Btn_2_Effect"));
  EXPECT_FALSE(Shown("_Btn_1_Effect"));
  const EffectFlowLight& light = *Hud("_CutOffSpr").GetComponent<EffectFlowLight>();
  // The two waits bracket the delay: 1.5 seconds after the sparkle the light is still off, and at
  // 1.5 + 0.7 = 2.2 seconds it is on.
  host.RunFor(1.5);
  EXPECT_FALSE(light.mIsPlaying) << "the light sweeps two seconds after the sparkle";
  host.RunFor(0.7);
  EXPECT_TRUE(light.mIsPlaying);

  Send(NotifyConst::CMD_CLOSE_SHOP_VIEW);
  // Longer than the two-second delay, so a sweep wrongly scheduled by this second close would have
  // begun by now.
  host.RunFor(2.5);
  EXPECT_FALSE(Hud("_TrackSpr").GetComponent<EffectFlowLight>()->mIsPlaying) << "a later close plays nothing new";
}

TEST_F(EventSceneHudTest, ABoughtTrackShowsItsLevelAndKeepsTheCardSlotEmpty) {
  StartEvent(Level::level_2);
  // Levels are bought in order, and the slot shows the highest one owned, so the sprite ends as
  // track_2 rather than track_1.
  Equipment().OnBuyEquipment(Equipment().GetTrackEquipModelByLevel(1));
  Equipment().OnBuyEquipment(Equipment().GetTrackEquipModelByLevel(2));
  host.Step();

  EXPECT_EQ(SpriteOf("_TrackSpr"), "track_2");
  EXPECT_FALSE(Shown("_PlusTrack"));
  EXPECT_TRUE(Shown("_PlusCard"));
  EXPECT_FALSE(Shown("_DesLabel")) << "a track has no cut to tell";
  Send(NotifyConst::CMD_CLOSE_SHOP_VIEW);
  host.Step();
  // One close after two purchases sparkles the track slot alone, as the card slot had no purchase.
  EXPECT_TRUE(Shown("_Btn_1_Effect"));
  EXPECT_FALSE(Shown("_Btn_2_Effect"));
}

TEST_F(EventSceneHudTest, EitherButtonOpensThePlaneShopOnItsEquipmentTab) {
  for (const char* button : {"_Btn_1", "_Btn_2"}) {
    SCOPED_TRACE(button);
    // The game is started on the first pass only; the second button is tapped on the same event
    // board.
    if (!LevelManager::Instance().IsEventScene()) StartEvent(Level::level_4);
    TapHud(button);
    host.RunFor(0.5);
    ASSERT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_PlaneShopView));
    auto* shop = GameUIUtils::GetWindowObject(WindowID::WindowID_PlaneShopView)->GetComponent<PlaneShopView>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->CurrentChoosenBar(), CurrentChoosenBar::Equipment);
    // The shop has to be gone before the next pass, which taps the HUD and expects that tap to
    // open the window again.
    GameUIUtils::OnCloseWindow(WindowID::WindowID_PlaneShopView);
    host.RunFor(0.5);
  }
}

// Each event board drawn offscreen: its HUD stands inside the screen and off
// the apron, none of its buttons over another.
TEST_F(EventSceneHudTest, EachEventBoardLaysItsHudOutAroundTheBoard) {
  for (Level level : {Level::level_2, Level::level_3, Level::level_4}) {
    SCOPED_TRACE(static_cast<int>(level));
    if (level == Level::level_2) {
      // The first board starts the game with main level 16; the later passes switch directly from
      // one event board to the next within the same game.
      StartEvent(level, /*olderStore=*/true, /*mainLevel=*/16);
    } else {
      SceneSwitch::SwitchSences(level);
      host.RunFor(4.0);
    }
    engine::OffscreenRenderer renderer;
    ASSERT_TRUE(renderer.IsReady());
    renderer.Render(host.runtime());
    ASSERT_NE(renderer.Capture(), nullptr);
    KeepShot(renderer, "event_hud_" + std::to_string(static_cast<int>(level)));

    engine::Rect board{};
    bool anyStand = false;
    for (AirportItem* stand : engine::GameObject::FindObjectsOfType<AirportItem>()) {
      auto* collider = stand->gameObject().GetComponent<engine::Collider>();
      if (collider == nullptr || !stand->gameObject().ActiveInHierarchy()) continue;
      // The first stand replaces the zero rectangle instead of being joined to it, since a union
      // with that rectangle would stretch the apron to the origin.
      board = anyStand ? board.Union(collider->WorldBounds()) : collider->WorldBounds();
      anyStand = true;
    }
    ASSERT_TRUE(anyStand);
    // World height runs from -1 to 1, so half the width equals the aspect ratio: a screen of 1080
    // by 1920 gives 0.5625.
    const float halfWidth = engine::Screen::Width() / engine::Screen::Height();
    const engine::Rect screen{-halfWidth, -1.0f, halfWidth, 1.0f};
    std::vector<std::pair<std::string, engine::Rect>> buttons;
    for (const char* name : {"_Btn_1", "_Btn_2", "_BuyPlaneBtn", "_ShopButton", "_AdButton", "ReturnButton"}) {
      engine::GameObject& object = Hud(name);
      if (!object.ActiveInHierarchy()) continue;
      auto* collider = object.GetComponent<engine::Collider>();
      ASSERT_NE(collider, nullptr) << name;
      const engine::Rect bounds = collider->WorldBounds();
      // The bounds are aligned to the axes, so two opposite corners inside the screen place the
      // whole button inside it.
      EXPECT_TRUE(screen.Contains({bounds.xMin, bounds.yMin}) && screen.Contains({bounds.xMax, bounds.yMax})) << name;
      EXPECT_FALSE(bounds.Overlaps(board)) << name << " stands on the apron";
      // Each button is compared with those already accepted, which covers every pair once without
      // comparing a button with itself.
      for (const auto& [other, otherBounds] : buttons) EXPECT_FALSE(bounds.Overlaps(otherBounds)) << name << " over " << other;
      buttons.emplace_back(name, bounds);
    }
    // Six names are tried and hidden ones are skipped, so at most one may be hidden. This also
    // keeps the loop from passing with nothing checked.
    EXPECT_GE(buttons.size(), 5u);
  }
}

}  // namespace
