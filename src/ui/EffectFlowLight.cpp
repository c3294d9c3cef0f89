/*
 * Drives a light sweep from the widget material's draw callback. Awake gives the widget its own
 * material and hooks the draw; each draw then goes through Advance, which moves the offset and
 * reports the end of a sweep. The repeating kind answers that by scheduling a restart.
 */
#include "ui/EffectFlowLight.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Props.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"

namespace {
constexpr const char* kOffset = "_FlowLightOffset";
constexpr const char* kIsOpen = "_IsOpenFlowLight";
}  // namespace

void EffectFlowLight::ReadProperties(const engine::Json& props) {
  std::string path;
  if (engine::props::Read(props, "material", path)) mCurMaterial = engine::Material::Load(path);
  engine::props::Read(props, "uvStart", mUvStart);
  engine::props::Read(props, "uvSpeed", mUvSpeed);
  engine::props::Read(props, "uvXMax", mUvXMax);
  engine::props::Read(props, "timeInterval", mTimeInteval);
  engine::props::Read(props, "playOnce", isPlayOnce);
}

void EffectFlowLight::Awake() {
  engine::Widget* widget = gameObject().GetComponent<engine::Sprite>();
  if (widget == nullptr) widget = gameObject().GetComponent<engine::TextureWidget>();
  if (widget == nullptr) return;
  // A copy keeps this sweep's offset out of the configured material, which others may share.
  widgetMaterial = mCurMaterial ? mCurMaterial->Copy() : std::make_shared<engine::Material>();
  engine::Ref<EffectFlowLight> self(this);
  // The kind is captured by value, so changing isPlayOnce after Awake does not switch the hook.
  drawToken = widgetMaterial->OnDraw().Add([self, once = isPlayOnce](engine::Material& material) {
    if (EffectFlowLight* light = self.Get()) {
      if (once) {
        light->UpdateMaterialOnce(material);
      } else {
        light->UpdateMaterial(material);
      }
    }
  });
  mUvAdd = 0.0f;
  mIsPlaying = !isPlayOnce;
  widget->SetMaterial(widgetMaterial);
}

void EffectFlowLight::OnDestroy() {
  if (widgetMaterial) widgetMaterial->OnDraw().Remove(drawToken);
}

bool EffectFlowLight::Advance(engine::Material& material) {
  if (!mIsPlaying) {
    material.Set(kIsOpen, 0.0f);
    return false;
  }
  // The step is per draw, not per second: with 0.1 and a limit of 3 a sweep takes about thirty
  // draws, whatever the frame rate.
  mUvAdd += mUvSpeed;
  material.Set(kOffset, mUvStart + mUvAdd);
  material.Set(kIsOpen, 1.0f);
  if (mUvAdd < mUvXMax) return false;
  mIsPlaying = false;
  material.Set(kIsOpen, 0.0f);
  return true;
}

void EffectFlowLight::UpdateMaterial(engine::Material& material) {
  // Advance is true only on the draw that ends a sweep, so the idle draws that follow do not start
  // further routines.
  if (Advance(material)) StartRoutine(PlayOnceAgainAfter(mTimeInteval));
}

void EffectFlowLight::UpdateMaterialOnce(engine::Material& material) { (void)Advance(material); }

engine::Routine EffectFlowLight::PlayOnceAgainAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  PlayOnceAgain();
}
