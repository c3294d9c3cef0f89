#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "foundation/tables/ColorModel.h"
#include "ui/ItemViewBase.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
struct ObjectTemplate;
}  // namespace engine

// The row of track-slot indicators beside the runway: one arrow per slot of
// the track, the slots in use lit from the last one back, the "n/m" label,
// and the track's colour set, which follows the track equipment (or the
// track card in the newer upgrade system). While nothing flies on a track of
// three slots or more, a light runs along the arrows to invite a launch.
//
// Parts by name: "Grid" (the indicators' parent, with a grid layout),
// "RoadEnd" (the end-of-track sprite on the runway), "Track" (the track
// sprite, when there is one) and "PlaneInPlayLabel".
class TrackGrid : public ItemViewBase {
 public:
  static constexpr float ONE_ALPHA = 1.0f;
  static constexpr float HALF_ALPHA = 0.5f;
  static constexpr const char* ROAD_END = "Equipment/roadEnd_";
  static constexpr const char* TRACK_ITEM_PREFAB = "Item/TrackItem";
  static constexpr float trackPosY = 30.0f;
  static constexpr float IDLE_STEP = 0.15f;
  static constexpr float IDLE_START_DELAY = 1.0f;

  // The track colour set of a track card level.
  static int TrackLevelOfCardLevel(int cardLevel);

  int MaxPlaneInPlay() const { return maxPlaneInPlay; }
  int PlaneInPlayNum() const { return planeInPlayNum; }
  int TrackEquipLevel() const { return trackEquipLevel; }
  const std::string& TrackPlaneInPlay() const { return trackPlaneInPlay; }
  const std::string& TrackPlaneNoPlay() const { return trackPlaneNoPlay; }
  // The indicator of a slot; null for an index without one.
  engine::Sprite* Indicator(int slot) const;
  std::size_t IndicatorCount() const { return trackSprDic.size(); }
  bool IsIdleAnimRunning() const { return idleAnim.IsValid(); }

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void Bind();
  void SetAtlases();
  void UpdateTrackLevel();
  void UpdateSpriteLevel();
  void BuildGrid();
  void AddIndicator(int slot);
  void MoveGrid();
  void UpdateSprites();
  void UpdateLabel();
  void UpdateIdleAnim();
  void OnSlotCountChanged();
  void OnPlaneInPlayChanged();
  void SetSlot(int slot, bool occupied, float alpha);
  engine::Routine IdleAnim();
  engine::Routine Pulse(engine::Ref<engine::GameObject> indicator);

  std::map<int, engine::Ref<engine::Sprite>> trackSprDic;
  int maxPlaneInPlay = 0;
  int planeInPlayNum = 0;
  int trackEquipLevel = 0;
  std::string trackPlaneInPlay = "Equipment/arrow0_full";
  std::string trackPlaneNoPlay = "Equipment/arrow0_empty";

  std::shared_ptr<const engine::ObjectTemplate> trackItem;
  std::vector<ColorModel> trackColors;
  bool indicatorsTakeSceneArt = false;
  engine::RoutineHandle idleAnim;
  engine::Ref<engine::GameObject> grid;
  engine::Ref<engine::Sprite> roadEnd;
  engine::Ref<engine::Sprite> track;
  engine::Ref<engine::Label> label;
};
