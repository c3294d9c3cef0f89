#pragma once

// Registers the components of the upgrade windows (boosters, event stars)
// and the star animation's state behaviours under their type names.
void RegisterUpgradeComponentTypes();
