#pragma once

// Registers the main window's progress items ("ExpSlider",
// "PlaneSliderItem", "FreeBonusCounter") and the unlock and level-up windows
// ("UnlockView", "LevelUpView"), so templates can carry them. Calling again
// changes nothing.
void RegisterProgressComponentTypes();
