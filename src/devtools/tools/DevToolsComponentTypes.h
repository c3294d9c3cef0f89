#pragma once

// The developer tools' window and picker types, for the templates.
void RegisterDevToolsComponentTypes();
