/*
 * Loads one material and shares it among the widgets below a root, then passes its texture to the
 * particle effects there.
 */
#include "progression/CoinsMaterial.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/resource/Texture.h"
#include "engine/ui/Widget.h"
#include "foundation/resource/ResourcePool.h"

void SetCoinsMaterial(engine::GameObject& root) {
  std::shared_ptr<engine::Material> material = ResourcePool::Instance().LoadMaterial("coins");
  if (material == nullptr) return;
  for (engine::Widget* widget : root.GetComponentsInChildren<engine::Widget>(true)) widget->SetMaterial(material);
  // The widgets are done by now; without a texture path the effects keep the texture they had.
  if (material->TexturePath().empty()) return;
  std::shared_ptr<const engine::Texture> texture = engine::Texture::Load(material->TexturePath());
  for (engine::ParticleSystem* effect : root.GetComponentsInChildren<engine::ParticleSystem>(true)) {
    effect->Settings().texture = texture;
  }
}
