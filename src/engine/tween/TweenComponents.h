#pragma once

namespace engine {

// Registers the tween component types under their class names
// ("TweenPosition", ...) so object templates can carry them. Call once at
// start-up; calling again changes nothing.
void RegisterTweenComponents();

}  // namespace engine
