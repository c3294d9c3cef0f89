#pragma once

// Registers the components of the plane shop (the window, its plane page and
// rows) under their type names.
void RegisterShopComponentTypes();
