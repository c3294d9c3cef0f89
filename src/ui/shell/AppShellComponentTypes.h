#pragma once

// Registers the app shell's component types under their class names so
// templates can carry them: the system windows ("ToastView", "LoadingView",
// "SplashView", "QuitView") and the localiser ("UILocalize"). Calling again
// changes nothing.
void RegisterAppShellComponentTypes();
