/*
 * Turns two named events of an animation clip into sprite swaps and a glow that goes on and off.
 * Awake binds the widgets the handlers draw on, and a widget that was not found is skipped. Each
 * opening copies the current picture id into boxId, and the routine started after it builds its
 * sprite names from that copy.
 */
#include "rewards/OpenBoxAnim.h"

#include <string>

#include "board/GameStateManager.h"
#include "ui/WidgetParts.h"

void OpenBoxAnim::Awake() {
  _BoxSprite = widgets::Part<engine::Sprite>(transform(), "BoxSprite");
  _OpenedEffect = widgets::Object(transform(), "OpenedEffect");
  _BoxEffectTop = widgets::Part<engine::Sprite>(transform(), "BoxEffectTop");
  _BoxEffectBody = widgets::Part<engine::Sprite>(transform(), "BoxEffectBody");
}

bool OpenBoxAnim::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.function == "OpenBox") {
    OpenBox();
    return true;
  }
  if (event.function == "SetEffectClose") {
    SetEffectClose();
    return true;
  }
  return false;
}

void OpenBoxAnim::OpenBox() {
  boxId = GameStateManager::Instance().CurrentOpenAirdropID;
  // The id is stored before this test, so BoxId() is current even when an inactive object shows
  // nothing.
  if (!gameObject().ActiveInHierarchy()) return;
  const std::string id = std::to_string(boxId);
  if (engine::Sprite* top = _BoxEffectTop.Get()) top->SetSpriteName(BOX_OPENED + id + BOX_TOP);
  if (engine::Sprite* body = _BoxEffectBody.Get()) body->SetSpriteName(BOX_OPENED + id + BOX_BODY);
  if (engine::Sprite* box = _BoxSprite.Get()) box->SetSpriteName(BOX_CLOSE + id);
  (void)StartRoutine(Opening());
}

engine::Routine OpenBoxAnim::Opening() {
  // Built before the first wait, so both later pictures belong to one box: id 2 gives
  // Box_Opening_2, then Box_Opened_2.
  const std::string id = std::to_string(boxId);
  co_await engine::NextFrame{};
  if (engine::Sprite* box = _BoxSprite.Get()) box->SetSpriteName(BOX_OPENING + id);
  co_await engine::NextFrame{};
  if (engine::Sprite* box = _BoxSprite.Get()) box->SetSpriteName(BOX_OPENED + id);
  if (engine::GameObject* effect = _OpenedEffect.Get()) effect->SetActive(true);
}

void OpenBoxAnim::SetEffectClose() {
  if (engine::GameObject* effect = _OpenedEffect.Get()) effect->SetActive(false);
}
