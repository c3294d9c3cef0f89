#pragma once

#include <optional>
#include <string_view>

namespace Varkel {

// The layer a window lives in: it picks the layer root and the lowest panel
// depth; only PopUp windows get a sorting order above the other pop-ups, and
// Fixed windows never count as the current window.
enum class UIWindowType : int { Normal = 0, Fixed = 1, PopUp = 2 };
enum class UIWindowShowMode : int { DoNothing = 0, HideOtherWindow = 1, DestoryOtherWindow = 2 };
enum class UIWindowColliderMode : int { None = 0, Normal = 1, WithBg = 2 };
enum class UIWindowNavigationMode : int { IgnoreNavigation = 0, NormalNavigation = 1 };

// "Normal", "Fixed" or "PopUp"; nothing for any other text.
std::optional<UIWindowType> UIWindowTypeFromName(std::string_view name);

// The manager-side settings of one window, made with it. A window copies its
// template's type in here when it is created; the other settings stay at
// their zero values unless a window class sets them in InitWindowCoreData.
struct WindowCoreData {
  bool forceClearNavigation = false;
  UIWindowType windowType = UIWindowType::Normal;
  UIWindowShowMode showMode = UIWindowShowMode::DoNothing;
  UIWindowColliderMode colliderMode = UIWindowColliderMode::None;
  UIWindowNavigationMode navigationMode = UIWindowNavigationMode::IgnoreNavigation;
};

}  // namespace Varkel
