#pragma once

// Registers the component types of the club, help-box and rate-us windows.
void RegisterSocialComponentTypes();
