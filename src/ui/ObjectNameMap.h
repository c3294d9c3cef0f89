#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Objects of a window or item by name; where names repeat, the object met
// last in a pre-order walk of the tree.
using ObjectNameMap = std::unordered_map<std::string, engine::Ref<engine::GameObject>>;
