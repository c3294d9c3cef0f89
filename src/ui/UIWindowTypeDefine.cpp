/*
 * Maps a window id to its layer through one switch, with PopUp as the fallback.
 */
#include "ui/UIWindowTypeDefine.h"

namespace Varkel {

UIWindowType UIWindowTypeDefine::DefaultType(WindowID id) {
  switch (id) {
    case WindowID::WindowID_MainView:
    case WindowID::WindowID_MainBgView:
    case WindowID::WindowID_EventMainView:
      return UIWindowType::Normal;
    case WindowID::WindowID_SplashView:
    case WindowID::WindowID_ToastView:
    case WindowID::WindowID_LoadingView:
    case WindowID::WindowID_AdLoadingView:
    case WindowID::WindowID_CoinDownParView:
    case WindowID::WindowID_CoinsAnimaView:
    case WindowID::WindowID_DiamondAnimaView:
    case WindowID::WindowID_CoinsTopParticleView:
    case WindowID::WindowID_NativeAdsView:
    case WindowID::WindowID_WeakGuideView:
      return UIWindowType::Fixed;
    // An id without a case lands here, as WindowID_SettingView does, so a new window that must be
    // Normal or Fixed needs its own case above.
    default:
      return UIWindowType::PopUp;
  }
}

}  // namespace Varkel
