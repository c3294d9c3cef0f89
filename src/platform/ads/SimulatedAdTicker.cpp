/*
 * Ties the simulated networks' core to the frame loop through a component on a persistent object.
 */
#include "platform/ads/SimulatedAdTicker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "platform/ads/SimulatedAdNetworks.h"

namespace platform {

SimulatedAdTicker* SimulatedAdTicker::Ensure() {
  if (!engine::Runtime::HasCurrent()) return nullptr;
  // Looking for a live ticker first keeps repeated calls from adding another, which would step the
  // core twice a frame.
  if (auto* alive = engine::GameObject::FindObjectOfType<SimulatedAdTicker>()) return alive;
  engine::GameObject* holder = engine::GameObject::Create(kObjectName);
  engine::DontDestroyOnLoad(*holder);
  return holder->AddComponent<SimulatedAdTicker>();
}

void SimulatedAdTicker::Update() { SimulatedAdNetworks::Step(); }

}  // namespace platform
