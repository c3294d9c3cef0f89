#pragma once

// Registers the settings windows and their tabs under their class names
// ("MainSettingView", "DataViewItem", "GloryViewItem", "SettingViewItem",
// "SettingView") so their templates can carry them. Calling again changes
// nothing.
void RegisterSettingComponentTypes();
