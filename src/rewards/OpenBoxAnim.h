#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Sprite.h"

// The box of the reward box window as it opens: the opening clip (played on
// the same object) calls OpenBox, which shows the box closed, opening on the
// next frame and open on the one after, with its glow; SetEffectClose hides
// the glow. The pictures end in the box's picture id
// (GameStateManager::CurrentOpenAirdropID), read when the box opens.
//
// Objects by name below its own: "BoxSprite", "OpenedEffect",
// "BoxEffectTop", "BoxEffectBody".
class OpenBoxAnim : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr const char* BOX_CLOSE = "Box_Close_";
  static constexpr const char* BOX_OPENING = "Box_Opening_";
  static constexpr const char* BOX_OPENED = "Box_Opened_";
  static constexpr const char* BOX_TOP = "_Top";
  static constexpr const char* BOX_BODY = "_Body";

  void OpenBox();
  void SetEffectClose();
  bool OnAnimationEvent(const engine::AnimationEvent& event) override;

  int BoxId() const { return boxId; }

 protected:
  void Awake() override;

 private:
  engine::Routine Opening();

  engine::Ref<engine::Sprite> _BoxSprite;
  engine::Ref<engine::GameObject> _OpenedEffect;
  engine::Ref<engine::Sprite> _BoxEffectTop;
  engine::Ref<engine::Sprite> _BoxEffectBody;
  int boxId = 1;
};
