#pragma once

// Registers the window framework's component types under their class names
// ("WindowTweenAnim", "FullScreenTransform", "UICustomSpriteAnimation",
// "UIEffectWidget", "EffectFlowLight", "UILabelColorUtils",
// "UICenterMasterManager") so window templates can carry them. Window
// classes register themselves next to their own code. Calling again changes
// nothing.
void RegisterUIComponentTypes();
