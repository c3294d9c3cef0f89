#pragma once

// Puts the two mediation builders in the ads layer's name registry, so the
// game's placement managers find them by their type names.
void RegisterMediationBuilders();
