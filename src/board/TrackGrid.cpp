/*
 * Builds a row of slot indicators and redraws it as notifications arrive. The slot and plane
 * counts come from the current board and are cached in maxPlaneInPlay and planeInPlayNum, which
 * the drawing methods work from. Sprite names derive from trackEquipLevel, so a level change has
 * to pass through the level, the names and the sprites in that order. The idle light writes to the
 * same sprites as the normal drawing, so UpdateIdleAnim decides which of the two owns the row
 * after each change.
 */
#include "board/TrackGrid.h"

#include <algorithm>
#include <array>
#include <string>

#include "board/BoardObjects.h"
#include "board/CurrentBoard.h"
#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/resource/Instantiate.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "foundation/tables/EquipmentModel.h"
#include "progression/EquipmentManager.h"
#include "progression/PropManager.h"
#include "progression/PropType.h"
#include "ui/NotifyConst.h"

// The table is indexed by card level and is not in rising order: card level 5 gives track level 7,
// card level 6 gives 10. Anything outside 0 to 10 falls back to 0.
int TrackGrid::TrackLevelOfCardLevel(int cardLevel) {
  static constexpr std::array<int, 11> kTrackLevels = {0, 3, 1, 4, 2, 7, 10, 5, 6, 8, 9};
  if (cardLevel < 0 || cardLevel >= static_cast<int>(kTrackLevels.size())) return 0;
  return kTrackLevels[static_cast<std::size_t>(cardLevel)];
}

// Callers may pass any index: SetSlot relies on the null result to skip positions beyond either
// end of the row.
engine::Sprite* TrackGrid::Indicator(int slot) const {
  auto it = trackSprDic.find(slot);
  return it == trackSprDic.end() ? nullptr : it->second.Get();
}

void TrackGrid::Bind() {
  engine::GameObject& self = gameObject();
  grid = BoardObjects::Child(self, "Grid");
  roadEnd = BoardObjects::ComponentOf<engine::Sprite>(BoardObjects::Child(self, "RoadEnd"));
  track = BoardObjects::ComponentOf<engine::Sprite>(BoardObjects::Child(self, "Track"));
  label = BoardObjects::ComponentOf<engine::Label>(BoardObjects::Child(self, "PlaneInPlayLabel"));
}

std::vector<std::uint32_t>& TrackGrid::AddNotify() {
  for (std::uint32_t id : {NotifyConst::CMD_MAX_PALNE_IN_PLAY_CHANGED, NotifyConst::CMD_VIP_STATUS_CHANGE,
                           NotifyConst::CMD_PLANE_IN_PLAY_CHANGE, NotifyConst::CMD_BUY_EQUIPMENT,
                           NotifyConst::CMD_LEVEL_UP_PROP_CARD, NotifyConst::CMD_UPDATE_PLANE_TRAIL_STATE}) {
    notifyList.push_back(id);
  }
  return notifyList;
}

// The order matters. The colour rows must be loaded before UpdateTrackLevel clamps against them,
// SetAtlases sets the flag AddIndicator reads, the sprite names must exist before BuildGrid draws,
// and the label needs the counts BuildGrid fetches.
void TrackGrid::OnItemStart() {
  Bind();
  trackItem = ResourcePool::Instance().LoadPrefab(TRACK_ITEM_PREFAB);
  trackColors = CurrentBoard::Tables().GetTrackColorModels();
  SetAtlases();
  UpdateTrackLevel();
  UpdateSpriteLevel();
  BuildGrid();
  UpdateLabel();
}

void TrackGrid::SetAtlases() {
  ResourcePool& pool = ResourcePool::Instance();
  if (GameStateManager::Instance().IsNewTypeUser() && roadEnd) roadEnd->SetAtlas(pool.LoadAtlas("NewTypeAtlas"));
  LevelManager& levels = LevelManager::Instance();
  // Remembered in a member so that indicators added later get the same atlas treatment as those
  // already in the row.
  indicatorsTakeSceneArt = levels.IsMainScene() || levels.IsSpaceEvent();
  if (indicatorsTakeSceneArt) {
    for (auto& [slot, sprite] : trackSprDic) {
      if (sprite) pool.SetAtlas(*sprite);
    }
    if (roadEnd) pool.SetAtlas(*roadEnd);
  }
  if (track) pool.SetAtlas(*track);
}

// If the equipment path finds no manager or no owned track, the previous level stays. In the newer
// system a missing manager counts as card level 0.
void TrackGrid::UpdateTrackLevel() {
  if (GameStateManager::Instance().UseNewQuestAndUpgradeVersion()) {
    PropManager* props = InstanceManager::Instance().PropManager();
    const int cardLevel = props ? props->GetCurrentMaxCardLevel(static_cast<std::int32_t>(PropType::TrackProfitUp)) : 0;
    trackEquipLevel = TrackLevelOfCardLevel(cardLevel);
  } else if (const EquipmentManager* equipment = InstanceManager::Instance().EquipmentManager()) {
    if (auto owned = equipment->CurOwnedTrackModel()) trackEquipLevel = owned->EquipLevel;
  }
  const int rows = static_cast<int>(trackColors.size());
  // Keeps the level a valid colour row: with 5 rows, level 7 becomes 4. An empty table leaves the
  // level alone, and UpdateSpriteLevel then skips the label colour.
  if (rows > 0 && trackEquipLevel >= rows) trackEquipLevel = rows - 1;
}

// Level 2 gives "Equipment/arrow2_full", "Equipment/arrow2_empty" and "Equipment/roadEnd_2". The
// arrows themselves change only when SetSlot next writes to them.
void TrackGrid::UpdateSpriteLevel() {
  const std::string level = std::to_string(trackEquipLevel);
  trackPlaneInPlay = "Equipment/arrow" + level + "_full";
  trackPlaneNoPlay = "Equipment/arrow" + level + "_empty";
  if (roadEnd) roadEnd->SetSpriteName(ROAD_END + level);
  if (label && trackEquipLevel >= 0 && trackEquipLevel < static_cast<int>(trackColors.size())) {
    const ColorModel& colour = trackColors[static_cast<std::size_t>(trackEquipLevel)];
    label->SetColor({colour.R, colour.G, colour.B, 1.0f});
  }
}

void TrackGrid::MoveGrid() {
  if (engine::GameObject* row = grid.Get()) {
    const engine::Vec2 at = row->transform().LocalPosition();
    // Only y depends on the slot count: 5 slots put the row at 5 * 30 = 150, and x is kept.
    row->transform().SetLocalPosition({at.x, static_cast<float>(maxPlaneInPlay) * trackPosY});
  }
}

void TrackGrid::AddIndicator(int slot) {
  engine::GameObject* row = grid.Get();
  if (!row) return;
  engine::GameObject* indicator = trackItem ? engine::Instantiate(trackItem, row) : nullptr;
  // A missing prefab still yields an indicator, so every slot keeps its entry in trackSprDic as
  // long as the row object exists.
  if (!indicator) indicator = engine::GameObject::Create("TrackItem", row);
  indicator->SetName(std::to_string(slot));
  engine::Sprite* sprite = indicator->GetComponent<engine::Sprite>();
  if (!sprite) sprite = indicator->AddComponent<engine::Sprite>();
  if (indicatorsTakeSceneArt) ResourcePool::Instance().SetAtlas(*sprite);
  trackSprDic[slot] = sprite;
}

// Expects trackSprDic to be empty, since adding an existing slot would replace its entry and leave
// the old object in the row.
void TrackGrid::BuildGrid() {
  maxPlaneInPlay = CurrentBoard::Planes().MaxPlaneInPlay();
  MoveGrid();
  for (int slot = 0; slot < maxPlaneInPlay; ++slot) AddIndicator(slot);
  if (auto* layout = BoardObjects::ComponentOf<engine::Grid>(grid.Get())) layout->Reposition();
  UpdateSprites();
  UpdateIdleAnim();
}

void TrackGrid::SetSlot(int slot, bool occupied, float alpha) {
  engine::Sprite* sprite = Indicator(slot);
  if (!sprite) return;
  sprite->SetSpriteName(occupied ? trackPlaneInPlay : trackPlaneNoPlay);
  sprite->SetAlpha(alpha);
}

void TrackGrid::UpdateSprites() {
  planeInPlayNum = CurrentBoard::Planes().CurrentPlaneInPlay();
  // Fills from the highest slot down: with 5 slots and 2 planes, slots 4 and 3 are lit and 2, 1
  // and 0 are empty. Full alpha also wipes the half-lit arrows of the idle light.
  for (int k = 1; k <= maxPlaneInPlay; ++k) SetSlot(maxPlaneInPlay - k, k <= planeInPlayNum, ONE_ALPHA);
}

void TrackGrid::UpdateLabel() {
  if (label) label->SetText(std::to_string(planeInPlayNum) + "/" + std::to_string(maxPlaneInPlay));
}

// Any running light is stopped first, so two never write to the row together. Restarting it also
// repeats the one-second delay.
void TrackGrid::UpdateIdleAnim() {
  if (idleAnim) {
    StopRoutine(idleAnim);
    idleAnim = {};
  }
  if (planeInPlayNum == 0 && maxPlaneInPlay >= 3) {
    idleAnim = StartRoutine(IdleAnim());
  } else {
    UpdateSprites();
  }
}

engine::Routine TrackGrid::IdleAnim() {
  co_await engine::WaitForSeconds{IDLE_START_DELAY};
  while (true) {
    // The light starts one step past the last slot and ends one step before the first, so it fades
    // in and out at the ends. With 3 slots, i = 3 half-lights slot 2, i = 2 lights it fully with
    // slot 1 at half, and i = -1 leaves slot 0 at half. The loop has no exit of its own;
    // UpdateIdleAnim stops it.
    for (int i = maxPlaneInPlay; i >= -1; --i) {
      co_await engine::WaitForSeconds{IDLE_STEP};
      SetSlot(i, true, ONE_ALPHA);
      SetSlot(i - 1, true, HALF_ALPHA);
      SetSlot(i + 1, true, HALF_ALPHA);
      SetSlot(i - 2, false, ONE_ALPHA);
      SetSlot(i + 2, false, ONE_ALPHA);
    }
    co_await engine::WaitForSeconds{IDLE_STEP};
    SetSlot(0, false, ONE_ALPHA);
  }
}

engine::Routine TrackGrid::Pulse(engine::Ref<engine::GameObject> indicator) {
  engine::GameObject* object = indicator.Get();
  auto* tween = object ? object->GetComponent<engine::TweenScale>() : nullptr;
  if (!tween) co_return;
  // The indicator may be destroyed during the wait, for instance when the slot count shrinks, so
  // the tween is checked again through a reference afterwards.
  engine::Ref<engine::TweenScale> tweenRef = tween;
  tween->ResetToBeginning();
  tween->PlayForward();
  co_await engine::WaitForSeconds{tween->Duration()};
  if (tweenRef) tweenRef->PlayReverse();
}

void TrackGrid::OnSlotCountChanged() {
  // Counts the indicators that exist rather than the cached maximum, so the difference is what
  // must be added or removed.
  const int oldCount = static_cast<int>(trackSprDic.size());
  maxPlaneInPlay = CurrentBoard::Planes().MaxPlaneInPlay();
  MoveGrid();
  if (maxPlaneInPlay < oldCount) {
    for (auto& [slot, sprite] : trackSprDic) {
      if (!sprite) continue;
      engine::GameObject& indicator = sprite->gameObject();
      // Out of the layout at once; gone at the end of the frame.
      indicator.SetActive(false);
      engine::Destroy(indicator);
    }
    trackSprDic.clear();
    BuildGrid();
    UpdateLabel();
    return;
  }
  if (maxPlaneInPlay > oldCount) {
    for (int slot = oldCount; slot < maxPlaneInPlay; ++slot) AddIndicator(slot);
    // Pulses as many indicators as were added, counted from slot 0: growing from 4 to 6 adds slots
    // 4 and 5 and pulses 1, then 0.
    for (int i = maxPlaneInPlay - oldCount - 1; i >= 0; --i) {
      if (engine::Sprite* sprite = Indicator(i)) StartRoutine(Pulse(engine::Ref<engine::GameObject>(&sprite->gameObject())));
    }
  }
  UpdateSprites();
  UpdateLabel();
  UpdateIdleAnim();
  if (auto* layout = BoardObjects::ComponentOf<engine::Grid>(grid.Get())) layout->Reposition();
}

void TrackGrid::OnPlaneInPlayChanged() {
  // The single-slot update holds only while the row has the board's current number of slots;
  // otherwise the index would point at the wrong arrow.
  if (CurrentBoard::Planes().MaxPlaneInPlay() == maxPlaneInPlay) {
    const int now = CurrentBoard::Planes().CurrentPlaneInPlay();
    if (now > planeInPlayNum) {
      // With 5 slots, going from 2 to 3 planes lights slot 5 - 3 = 2, and going back from 3 to 2
      // empties that same slot.
      SetSlot(maxPlaneInPlay - now, true, ONE_ALPHA);
    } else if (now < planeInPlayNum) {
      SetSlot(maxPlaneInPlay - planeInPlayNum, false, ONE_ALPHA);
    }
    planeInPlayNum = now;
  }
  UpdateIdleAnim();
  UpdateLabel();
}

void TrackGrid::HandleNoti(const Varkel::Notification& notification) {
  switch (notification.name) {
    case NotifyConst::CMD_MAX_PALNE_IN_PLAY_CHANGED:
    case NotifyConst::CMD_VIP_STATUS_CHANGE:
      OnSlotCountChanged();
      break;
    case NotifyConst::CMD_PLANE_IN_PLAY_CHANGE:
      OnPlaneInPlayChanged();
      break;
    case NotifyConst::CMD_BUY_EQUIPMENT:
    case NotifyConst::CMD_LEVEL_UP_PROP_CARD:
      // Level, names, then sprites: each step reads what the one before it set. The idle light
      // restarts last, over the redrawn row.
      UpdateTrackLevel();
      UpdateSpriteLevel();
      UpdateSprites();
      UpdateIdleAnim();
      break;
    case NotifyConst::CMD_UPDATE_PLANE_TRAIL_STATE:
      SetAtlases();
      break;
    default:
      break;
  }
}
