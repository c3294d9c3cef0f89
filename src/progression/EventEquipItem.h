#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/ItemViewBase.h"

class EquipmentModel;

// The event boards' equipment (older generation): the owned track
// equipment and plane card as their pictures, a plus where nothing of a kind
// is owned, and the card's price cut. Either button opens the plane shop on
// its equipment tab. A piece bought there sparkles once the shop closes, and
// its picture's light sweeps across it two seconds later.
class EventEquipItem : public ItemViewBase {
 public:
  static constexpr double DUR_EFFECT_TIME = 2.0;
  static constexpr const char* DES_LABEL_KEY = "PlaneMainView/EquipmentItem/DesLabel";

  void OnClickEquip();
  bool IsReadyToPlayTrackEffect() const { return isReadyToPlay_Btn1_Effect; }
  bool IsReadyToPlayCardEffect() const { return isReadyToPlay_Btn2_Effect; }

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;
  void Update() override;

 private:
  void UpdateView();
  void ShowCardValue(const EquipmentModel& card);
  void PlayBoughtEffects();

  engine::Ref<engine::GameObject> _Btn_1;
  engine::Ref<engine::GameObject> _Btn_2;
  engine::Ref<engine::GameObject> _PlusTrack;
  engine::Ref<engine::GameObject> _PlusCard;
  engine::Ref<engine::Sprite> _TrackSpr;
  engine::Ref<engine::Sprite> _CutOffSpr;
  engine::Ref<engine::GameObject> _Btn_1_Effect;
  engine::Ref<engine::GameObject> _Btn_2_Effect;
  engine::Ref<engine::Label> _DesLabel;
  bool isReadyToPlay_Btn1_Effect = false;
  bool isReadyToPlay_Btn2_Effect = false;
  // Game times at which a sweep is due; negative while none waits.
  double trackSweepAt = -1.0;
  double cardSweepAt = -1.0;
};
