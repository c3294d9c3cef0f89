#pragma once

// Registers the store's windows and items under their template names.
void RegisterStoreComponentTypes();
