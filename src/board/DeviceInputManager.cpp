/*
 * Start creates the shake detector, and each later Update polls it.
 */
#include "board/DeviceInputManager.h"

void DeviceInputManager::Start() { shake.emplace(); }

void DeviceInputManager::Update() {
  if (shake) shake->Update();
}
