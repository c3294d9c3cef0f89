#pragma once

#include "engine/core/GameObject.h"

// Gives every widget below `root` (inactive ones included) the "coins"
// material, and every particle effect below it that material's texture, so
// the coin effects draw the coin picture.
void SetCoinsMaterial(engine::GameObject& root);
