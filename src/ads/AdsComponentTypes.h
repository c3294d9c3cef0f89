#pragma once

// Registers the ads layer's component types under the names templates and
// by-name lookups use: the debug log window and the IronSource SDK's event
// receiver (made by name for the IronSource bridge); and the two mediation
// builders in the ads layer's name registry.
void RegisterAdsComponentTypes();
