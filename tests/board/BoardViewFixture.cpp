/*
 * Drives the running game for tests of the board's view. Planes and the user level go into the
 * save first, StartGame then boots and steps the host until the board has cells, and after that
 * the gesture helpers act on screen points while the readers turn the outcome into strings and
 * counts. The accessors look the board up in the running scene and dereference it, so they need a
 * successful StartGame before them. The bus listeners share one journal, which Count reads.
 */
#include "BoardViewFixture.h"

#include <algorithm>

#include "board/AirportItem.h"
#include "board/PresentBoxCounter.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonText.h"
#include "engine/time/Time.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "support/SavedPlanes.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace board_view_testing {

namespace {
// The constructor and the destructor walk this same list, so a listener added for an id is also
// taken off again. An id missing here is not journalled, and Count gives 0 for it however often it
// is posted.
constexpr std::uint32_t kCountedIds[] = {
    NotifyConst::CMD_ON_RELEASE_PLANE,   NotifyConst::CMD_ONDRAG_PLANE,       NotifyConst::CMD_REMOVE_PLANE,
    NotifyConst::CMD_PLANE_ARRIVE_TO_END, NotifyConst::CMD_MERGE_PLANE,       NotifyConst::CMD_MOVE_PLANE,
    NotifyConst::CMD_NORMAL_BOX_DESTROY, NotifyConst::CMD_MERGE_PLANE_ANIMATION_END, NotifyConst::CMD_PLANE_DRAG_OVER,
    NotifyConst::CMD_PLANE_DRAG_OUT};
}  // namespace

BoardViewFixture::BoardViewFixture() {
  auto& bus = Varkel::NotificationController::Instance();
  for (std::uint32_t id : kCountedIds) {
    bus.RegisterNotify(id, Varkel::NotificationDelegate([this, id](const Varkel::Notification&) {
                         busJournal.push_back(id);
                       }));
  }
}

// The game still runs (and may post) while the host shuts down after this
// fixture's members are gone.
BoardViewFixture::~BoardViewFixture() {
  for (std::uint32_t id : kCountedIds) Varkel::NotificationController::Instance().RemoveEventListener(id);
}

void BoardViewFixture::SavePlanes(const std::vector<SavedPlane>& planes) {
  NativeDataManager::Instance().SetUserOwnedPlaneDic(testing_support::SavedPlanesJson(planes));
}

void BoardViewFixture::SaveUserLevel(int level) { NativeDataManager::Instance().SetUserLevel(level); }

void BoardViewFixture::StartGame(double settle) {
  Boot();
  // boardStart also ends the wait: it begins at -1 and takes the scaled time of the first frame
  // whose board has cells. After 600 frames without one, the assertion below fails and leaves
  // StartGame before the settling time.
  for (int frame = 0; frame < 600 && boardStart < 0.0; ++frame) {
    host.Step();
    auto* board = engine::GameObject::FindObjectOfType<Airport>();
    if (board && !board->AirportDic().empty()) boardStart = engine::Time::ScaledTime();
  }
  ASSERT_GE(boardStart, 0.0) << "the board never started";
  // Present boxes drop at random times into random free cells; the board's
  // own tests bring their boxes themselves.
  if (auto* boxes = engine::GameObject::FindObjectOfType<PresentBoxCounter>()) engine::Destroy(*boxes);
  host.RunFor(settle);
}

Airport& BoardViewFixture::Board() const { return *engine::GameObject::FindObjectOfType<Airport>(); }

UserDataManager& BoardViewFixture::Planes() const { return *InstanceManager::Instance().UserDataManager(); }

PlaneItem& BoardViewFixture::Item(int cell) const {
  PlaneItem* item = Board().PlaneItemAt(cell);
  EXPECT_NE(item, nullptr) << "cell " << cell;
  return *item;
}

PlaneFlyItem& BoardViewFixture::Flight(int cell) const { return *Item(cell).Flight(); }

engine::Vec2 BoardViewFixture::ScreenOf(const engine::GameObject& object) {
  return engine::Screen::WorldToScreen(object.transform().WorldPosition());
}

engine::Vec2 BoardViewFixture::ScreenOfCell(int cell) {
  auto* board = engine::GameObject::FindObjectOfType<Airport>();
  return ScreenOf(*board->AirportDic().at(cell).Get());
}

// The board's centre is 60 px above the screen's; the cells end well below
// its inner edge, 515 px up.
engine::Vec2 BoardViewFixture::RunwayGap() { return {540.0f, 960.0f + 60.0f + 470.0f}; }

// Comes to (920, 170), right of and far below the screen's centre at (540, 960), with y counted
// upwards.
engine::Vec2 BoardViewFixture::TrashPoint() { return {540.0f + 380.0f, 960.0f - 790.0f}; }

engine::Vec2 BoardViewFixture::Elsewhere() { return {150.0f, 120.0f}; }

void BoardViewFixture::DragCellTo(int cell, engine::Vec2 to) {
  host.Drag(ScreenOfCell(cell), to);
  host.RunFor(0.5);
}

void BoardViewFixture::TapCell(int cell) {
  host.Tap(ScreenOfCell(cell));
  host.Step();
}

// A level 3 plane flying from cell 5 reads "L3@5*", and the same plane parked there reads "L3@5".
std::vector<std::string> BoardViewFixture::PlaneList() const {
  std::vector<std::string> list;
  for (const auto& [key, plane] : Planes().UserOwnedPlaneDic()) {
    list.push_back("L" + std::to_string(plane->OwnedPlaneLevel) + "@" + std::to_string(plane->OwnedPlanePos) +
                   (plane->IsInPlay ? "*" : ""));
  }
  return list;
}

// A null object and an object without a sprite both give the empty string, so a test may pass in
// the result of a lookup that found nothing.
std::string BoardViewFixture::SpriteOf(const engine::GameObject* object) const {
  auto* sprite = object ? object->GetComponent<engine::Sprite>() : nullptr;
  return sprite ? sprite->SpriteName() : "";
}

int BoardViewFixture::Count(std::uint32_t id) const {
  return static_cast<int>(std::count(busJournal.begin(), busJournal.end(), id));
}

// An empty list means either that no one-shot was recorded or that the audio backend is not the
// recording one.
std::vector<std::string> BoardViewFixture::OneShots() const {
  auto* recording = dynamic_cast<engine::RecordingAudioBackend*>(&engine::Audio::Backend());
  return recording ? recording->OneShots() : std::vector<std::string>{};
}

}  // namespace board_view_testing
