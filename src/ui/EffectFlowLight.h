#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/resource/Material.h"
#include "engine/routine/Routine.h"

// A band of light sweeping across the sprite or texture beside it. The widget
// draws with its own copy of the flow-light material; before every draw the
// sweep moves the material's "_FlowLightOffset" on by mUvSpeed and holds
// "_IsOpenFlowLight" at 1 while it runs. A sweep ends once it has moved
// mUvXMax; the repeating kind starts the next one mTimeInteval seconds later
// (scaled time), the play-once kind waits for PlayOnceAgain or ResetToPlay.
class EffectFlowLight : public engine::Component {
 public:
  float mUvStart = -1.0f;
  float mUvSpeed = 0.1f;
  float mUvXMax = 3.0f;
  float mTimeInteval = 1.5f;
  std::shared_ptr<engine::Material> mCurMaterial;
  float mUvAdd = 0.0f;
  bool mIsPlaying = false;
  bool isPlayOnce = false;

  void PlayOnceAgain() {
    mUvAdd = 0.0f;
    mIsPlaying = true;
  }
  void PlayAgain() { mIsPlaying = true; }
  void PauseFlash() { mIsPlaying = false; }
  void ResetToPlay() {
    mUvAdd = 0.0f;
    mIsPlaying = true;
  }

  // The draw hooks of the two kinds.
  void UpdateMaterial(engine::Material& material);
  void UpdateMaterialOnce(engine::Material& material);

  // The material the widget draws with (its own copy); null without a widget.
  engine::Material* WidgetMaterial() const { return widgetMaterial.get(); }

  // material (asset path), uvStart, uvSpeed, uvXMax, timeInterval, playOnce
  void ReadProperties(const engine::Json& props) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // One render of a sweep; true when it has just ended.
  bool Advance(engine::Material& material);
  engine::Routine PlayOnceAgainAfter(float seconds);

  std::shared_ptr<engine::Material> widgetMaterial;
  engine::DelegateToken drawToken;
};
