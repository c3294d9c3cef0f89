/*
 * Drives the running game for pop-up tests and keeps ordered logs of what happened. Saved planes
 * and level go in before the board starts; from then on gestures and timed runs step the host and
 * call Watch, which compares the windows and the pop-up queue with its previous poll. Progress ids
 * arrive separately, through bus delegates that stay registered for the fixture's lifetime. The
 * logs are not cleared here, so they run from construction to the end of the test.
 */
#include "PopupFixture.h"

#include <algorithm>

#include "board/Airport.h"
#include "board/UserOwnedPlane.h"
#include "engine/json/JsonText.h"
#include "engine/ui/Screen.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "support/KeptShot.h"

namespace popup_testing {

namespace {

using Varkel::WindowID;

// Windows first seen in the same poll are logged in this array's order. One that is not listed can
// reach requested but never shown.
constexpr WindowID kWatched[] = {WindowID::WindowID_UnlcockView,      WindowID::WindowID_LevelUpView,
                                 WindowID::WindowID_RateUsView,       WindowID::WindowID_CoinsAnimaView,
                                 WindowID::WindowID_DiamondAnimaView, WindowID::WindowID_UnlockedTipView,
                                 WindowID::WindowID_LoadingView};

constexpr std::uint32_t kProgressIds[] = {
    NotifyConst::CMD_UNLOCK_NEW_PLANE, NotifyConst::CMD_LEVEL_UP, NotifyConst::CMD_CLOSE_UNLOCK_VIEW,
    NotifyConst::CMD_EXP_CHANGED, NotifyConst::CMD_SHOW_LEVEL_UP_VIEW_AFTER_EXPANIM,
    NotifyConst::CMD_CLOSE_LEVEL_UP_VIEW, NotifyConst::CMD_AIRPORT_NUM_CHANGED,
    NotifyConst::CMD_MAX_PALNE_IN_PLAY_CHANGED};

}  // namespace

PopupFixture::PopupFixture() {
  auto& bus = Varkel::NotificationController::Instance();
  for (std::uint32_t id : kProgressIds) {
    bus.RegisterNotify(id, Varkel::NotificationDelegate([this, id](const Varkel::Notification&) {
                         progress.push_back(id);
                       }));
  }
}

// The delegates hold this and append to progress, so they must be off the bus before the members
// are destroyed.
PopupFixture::~PopupFixture() {
  for (std::uint32_t id : kProgressIds) Varkel::NotificationController::Instance().RemoveEventListener(id);
}

// The cell is also the dictionary key, so of two planes given the same cell the later one stays.
void PopupFixture::SavePlanes(const std::vector<SavedPlane>& planes) {
  engine::Json json = engine::Json::object();
  for (const SavedPlane& saved : planes) {
    UserOwnedPlane plane;
    plane.OwnedPlaneLevel = saved.level;
    plane.OwnedPlanePos = saved.cell;
    json[std::to_string(saved.cell)] = plane.ToJson();
  }
  NativeDataManager::Instance().SetUserOwnedPlaneDic(engine::JsonText::Write(json));
}

void PopupFixture::SaveUserLevel(int level, std::int64_t exp) {
  NativeDataManager::Instance().SetUserLevel(level);
  NativeDataManager::Instance().SetCurrentUserExp(std::to_string(exp));
}

void PopupFixture::StartBoard() {
  StartGame();
  Run(2.5);
}

UserDataManager& PopupFixture::Planes() { return *InstanceManager::Instance().UserDataManager(); }

engine::Vec2 PopupFixture::ScreenOfCell(int cell) {
  auto* board = engine::GameObject::FindObjectOfType<Airport>();
  return ScreenOf(*board->AirportDic().at(cell).Get());
}

engine::GameObject* PopupFixture::InWindow(WindowID window, const std::string& name) {
  engine::GameObject* root = GameUIUtils::GetWindowObject(window);
  if (root == nullptr) return nullptr;
  engine::Transform* found = root->transform().FindDeep(name);
  return found != nullptr ? &found->gameObject() : nullptr;
}

void PopupFixture::Merge(int fromCell, int toCell) {
  host.Drag(ScreenOfCell(fromCell), ScreenOfCell(toCell));
  Watch();
}

void PopupFixture::TapInWindow(WindowID window, const std::string& name) {
  engine::GameObject* button = InWindow(window, name);
  // ASSERT_NE leaves only this helper: the failure is recorded, but the calling test goes on.
  ASSERT_NE(button, nullptr) << name;
  host.Tap(ScreenOf(*button));
  Watch();
}

bool PopupFixture::WaitForWindow(WindowID window, double seconds) {
  waited = 0.0;
  const double frame = 1.0 / 60.0;
  // The test comes before the step, so a window already up gives true with waited at 0; the check
  // after the loop catches one that opened in the last step.
  while (waited < seconds) {
    if (GameUIUtils::IsShowWindow(window)) return true;
    host.Step();
    Watch();
    waited += frame;
  }
  return GameUIUtils::IsShowWindow(window);
}

void PopupFixture::Run(double seconds) {
  // Rounds to the nearest frame: 2.5 s gives 150 and 1/60 s gives 1. Plain truncation could lose a
  // frame when the product falls just below a whole number.
  const int frames = static_cast<int>(seconds * 60.0 + 0.5);
  for (int frame = 0; frame < frames; ++frame) {
    host.Step();
    Watch();
  }
}

void PopupFixture::Watch() {
  std::vector<WindowID> showing;
  for (WindowID id : kWatched) {
    if (!GameUIUtils::IsShowWindow(id)) continue;
    showing.push_back(id);
    // Logged only on the change from hidden to showing, so a window must be polled as hidden
    // before a second showing counts.
    if (std::find(lastShowing.begin(), lastShowing.end(), id) == lastShowing.end()) shown.push_back(id);
  }
  lastShowing = showing;

  std::vector<WindowID> queue;
  for (const auto& entry : GameUIUtils::WindowsQueue()) queue.push_back(entry.windowID);
  // The head leaves as its window closes; what is beyond the old tail is new.
  std::vector<WindowID> previous = lastQueue;
  // Heads of the old queue are dropped until the rest begins the new one, and what follows is new.
  // With {A, B} before and {B, C} now, A goes, B matches and only C is added; if nothing matches,
  // the whole queue counts as new.
  auto isPrefix = [&queue](const std::vector<WindowID>& head) {
    return head.size() <= queue.size() && std::equal(head.begin(), head.end(), queue.begin());
  };
  while (!previous.empty() && !isPrefix(previous)) previous.erase(previous.begin());
  requested.insert(requested.end(), queue.begin() + static_cast<std::ptrdiff_t>(previous.size()), queue.end());
  lastQueue = queue;
}

void PopupFixture::Shot(const std::string& name) {
  testing_support::KeepShot(host.runtime(), "SKYPORT_POPUP_SHOTS", name);
}

}  // namespace popup_testing
