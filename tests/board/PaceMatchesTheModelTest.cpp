#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "BoardViewFixture.h"
#include "board/ExpManager.h"
#include "board/GameStateManager.h"
#include "board/MoneyManager.h"
#include "board/PresentBoxManager.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/scene/InstanceManager.h"
#include "progression/BuyPlaneBtn.h"
#include "ui/GameUIUtils.h"

namespace {

using board_view_testing::BoardViewFixture;

// One prepared board of the economy generator's player model and what the
// model says a stretch of play makes of it (tests/fixtures/pace, written by
// tools/data/generate_tables.py from the shipped tables).
struct Stretch {
  int userLevel = 1;
  std::vector<int> planes;
  BigNumber coins;
  double firstSeconds = 0;
  double awaySeconds = 0;
  double secondSeconds = 0;
  double coinsEarned = 0;
  int topPlane = 0;
  int finalUserLevel = 0;
};

std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> cells;
  std::stringstream in(text);
  std::string cell;
  while (std::getline(in, cell, at)) cells.push_back(cell);
  return cells;
}

std::vector<Stretch> ReadStretches() {
  std::ifstream in(std::filesystem::path(GAME_SOURCE_ASSETS_DIR) / "../tests/fixtures/pace/stretches.csv");
  std::vector<Stretch> out;
  std::string line;
  std::vector<std::string> headers;
  for (int row = 0; std::getline(in, line); ++row) {
    if (row == 0) headers = Split(line, ',');
    if (row < 2) continue;
    const std::vector<std::string> cells = Split(line, ',');
    std::map<std::string, std::string> at;
    for (std::size_t i = 0; i < headers.size() && i < cells.size(); ++i) at[headers[i]] = cells[i];
    Stretch s;
    s.userLevel = std::stoi(at["user_level"]);
    for (const std::string& level : Split(at["planes"], '#')) s.planes.push_back(std::stoi(level));
    s.coins = BigNumber(std::stod(at["coins"]), std::stoi(at["coins_units"]));
    s.firstSeconds = std::stod(at["first_seconds"]);
    s.awaySeconds = std::stod(at["away_seconds"]);
    s.secondSeconds = std::stod(at["second_seconds"]);
    s.coinsEarned = std::stod(at["coins_earned"]) * std::pow(1000.0, std::stoi(at["coins_earned_units"]));
    s.topPlane = std::stoi(at["top_plane"]);
    s.finalUserLevel = std::stoi(at["final_user_level"]);
    out.push_back(s);
  }
  return out;
}

double Plain(BigNumber number) {
  number.FixNumber();
  return number.number * std::pow(1000.0, number.units);
}

// The model's player, through the screen: every level-up window closed for
// its rewards, every box opened, every pair merged, the quick-buy button
// tapped while the coins and a cell allow, the lowest plane trashed when a
// full board has no pair, and the best planes on the track. The box timer is
// the game's own, fed with the play time as its counter would.
class PaceMatchesTheModelTest : public BoardViewFixture, public testing::WithParamInterface<int> {
 protected:
  static double Earned() { return Plain(InstanceManager::Instance().MoneyDataManager()->TotalUserMoney()); }
  static double Coins() { return Plain(InstanceManager::Instance().MoneyDataManager()->CurrentUserMoney()); }
  static int UserLevel() { return InstanceManager::Instance().ExpManager()->UserLevel(); }

  void Run(double seconds) {
    const double from = engine::Time::ScaledTime();
    host.RunFor(seconds);
    boxTime += engine::Time::ScaledTime() - from;
    // The box counter checks ten times a second; a second at a time is as
    // close as the player's pace needs.
    if (boxTime >= 1.0) {
      PresentBoxManager::Instance().UpdateBoxInterval(static_cast<float>(boxTime));
      boxTime = 0.0;
    }
  }

  void Tap(engine::Vec2 at) {
    host.Tap(at);
    Run(0.1);
  }
  void Drag(int cell, engine::Vec2 to) {
    host.Drag(ScreenOfCell(cell), to);
    Run(0.2);
  }

  bool CloseWindows() {
    bool closed = false;
    for (int guard = 0; guard < 8; ++guard) {
      if (GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_LevelUpView)) {
        TapNamed(Varkel::WindowID::WindowID_LevelUpView, "CloseButton");
      } else if (GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_UnlcockView)) {
        TapNamed(Varkel::WindowID::WindowID_UnlcockView, "CoolButton");
      } else {
        const auto shown = GameUIUtils::CurShowWindow();
        auto other = std::find_if(shown.begin(), shown.end(),
                                  [](Varkel::WindowID id) { return id != Varkel::WindowID::WindowID_MainView; });
        if (other == shown.end()) break;
        GameUIUtils::OnCloseWindow(*other);
        Run(0.3);
      }
      closed = true;
    }
    return closed;
  }
  void TapNamed(Varkel::WindowID window, const char* name) {
    engine::GameObject* root = GameUIUtils::GetWindowObject(window);
    engine::Transform* button = root ? root->transform().FindDeep(name) : nullptr;
    ASSERT_NE(button, nullptr) << name;
    Tap(ScreenOf(button->gameObject()));
  }

  struct Parked {
    int level;
    int cell;
    bool flying;
  };
  std::vector<Parked> Owned() const {
    std::vector<Parked> planes;
    for (const auto& [key, plane] : Planes().UserOwnedPlaneDic()) {
      planes.push_back({plane->OwnedPlaneLevel, plane->OwnedPlanePos, plane->IsInPlay});
    }
    std::sort(planes.begin(), planes.end(), [](const Parked& a, const Parked& b) {
      return a.level != b.level ? a.level > b.level : a.cell < b.cell;
    });
    return planes;
  }
  int TopOfTable() const { return GameStateManager::Instance().MaxPlaneLevel(); }

  bool OpenBoxes() {
    bool opened = false;
    for (const Parked& plane : Owned()) {
      PlaneItem* item = Board().PlaneItemAt(plane.cell);
      if (item != nullptr && item->IsBoxShow()) {
        Tap(ScreenOfCell(plane.cell));
        opened = true;
      }
    }
    if (opened) Run(0.5);
    return opened;
  }

  bool MergeOnePair() {
    const std::vector<Parked> planes = Owned();
    for (std::size_t i = 0; i + 1 < planes.size(); ++i) {
      if (planes[i].level != planes[i + 1].level || planes[i].level >= TopOfTable()) continue;
      for (const Parked* plane : {&planes[i], &planes[i + 1]}) {
        if (plane->flying) Tap(ScreenOfCell(plane->cell));
      }
      Drag(planes[i + 1].cell, ScreenOfCell(planes[i].cell));
      return true;
    }
    return false;
  }

  bool FullBoard() const { return static_cast<int>(Planes().UserOwnedPlaneDic().Size()) >= Planes().MaxPlaneNum(); }

  bool BuyOne() {
    if (FullBoard()) return false;
    // The button's plane, when the coins reach its price (a tap without them
    // offers coins instead).
    const int level = BuyPlaneBtn::QuickBuyLevel(Planes().MaxPlaneLevel());
    if (Coins() < Plain(Planes().GetPlanePrice(level))) return false;
    const std::size_t before = Planes().UserOwnedPlaneDic().Size();
    Tap(ScreenOf(*engine::GameObject::Find("BuyPlaneBtn")));
    return Planes().UserOwnedPlaneDic().Size() > before;
  }

  bool TrashIfStuck() {
    if (!FullBoard()) return false;
    const std::vector<Parked> planes = Owned();
    for (std::size_t i = 0; i + 1 < planes.size(); ++i) {
      if (planes[i].level == planes[i + 1].level) return false;
    }
    const Parked& lowest = planes.back();
    if (lowest.flying) Tap(ScreenOfCell(lowest.cell));
    Drag(lowest.cell, TrashPoint());
    return true;
  }

  // The best planes fly; the rest are called back.
  void Fly() {
    const std::vector<Parked> planes = Owned();
    const std::size_t slots = static_cast<std::size_t>(Planes().MaxPlaneInPlay());
    for (std::size_t i = slots; i < planes.size(); ++i) {
      if (planes[i].flying) Tap(ScreenOfCell(planes[i].cell));
    }
    for (std::size_t i = 0; i < planes.size() && i < slots; ++i) {
      if (!planes[i].flying) Drag(planes[i].cell, RunwayGap());
    }
  }

  void Settle() {
    for (int guard = 0; guard < 200; ++guard) {
      if (CloseWindows() || OpenBoxes() || MergeOnePair() || BuyOne() || TrashIfStuck()) continue;
      break;
    }
    Fly();
  }

  void Play(double seconds) {
    const double end = engine::Time::ScaledTime() + seconds;
    while (engine::Time::ScaledTime() < end) {
      Settle();
      Run(1.0);
    }
  }

  // Away with the clock moved on, back as from a video ad: the offline coins
  // are paid at once, without the window or its video multiple.
  void LeaveAndReturn(double seconds) {
    GameStateManager::Instance().IsInAd = true;
    host.PauseFor(seconds);
    Run(2.5);
  }

  double boxTime = 0.0;
};

TEST_P(PaceMatchesTheModelTest, AStretchOfPlayEarnsWhatThePlayerModelPredicts) {
  const std::vector<Stretch> stretches = ReadStretches();
  ASSERT_EQ(stretches.size(), 4u) << "the player model's stretches";
  const Stretch& s = stretches[static_cast<std::size_t>(GetParam())];

  std::vector<SavedPlane> planes;
  for (std::size_t cell = 0; cell < s.planes.size(); ++cell) planes.push_back({s.planes[cell], static_cast<int>(cell)});
  SavePlanes(planes);
  SaveUserLevel(s.userLevel);
  StartGame();
  ASSERT_EQ(Planes().MaxPlaneLevel(), s.planes.front());
  MoneyManager& money = *InstanceManager::Instance().MoneyDataManager();
  BigNumber start;
  start.SetNumber(money.CurrentUserMoney());
  money.MinusUserMoney(start, "test", false);
  money.AddUserMoney(s.coins, false);
  ASSERT_NEAR(Coins() / Plain(s.coins), 1.0, 1e-6);
  const double before = Earned();

  Play(s.firstSeconds);
  LeaveAndReturn(s.awaySeconds);
  Play(s.secondSeconds);

  const double earned = Earned() - before;
  SCOPED_TRACE("from plane " + std::to_string(s.planes.front()));
  // Box times and box planes are drawn at random in the game, the model takes
  // their middle and their weights in turn; laps pay at their ends, and every
  // tap and drag takes the player a moment the model does not count. On the
  // first levels one level-up's coins outweigh the rest of the stretch, so a
  // level-up a little after the model's halves the coins there.
  EXPECT_NEAR(std::log(earned / s.coinsEarned), 0.0, std::log(2.0))
      << "earned " << earned << ", the model " << s.coinsEarned;
  EXPECT_NEAR(Planes().MaxPlaneLevel(), s.topPlane, 1);
  EXPECT_NEAR(UserLevel(), s.finalUserLevel, 1);
}

std::string StretchName(const testing::TestParamInfo<int>& info) {
  const int levels[] = {5, 15, 30, 45};
  return "AboutPlane" + std::to_string(levels[info.param]);
}

INSTANTIATE_TEST_SUITE_P(FromPlanes5To45, PaceMatchesTheModelTest, testing::Values(0, 1, 2, 3), StretchName);

}  // namespace
