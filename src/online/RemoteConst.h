#pragma once

// The section names of the remote configuration in the sign-in answer. Some
// sections are named by the backend but read by no feature of this game
// (native ads, offer walls, cards, treasure, the mediation interstitials).
struct RemoteConst {
  static constexpr const char* REMOTE_CONFIG = "remote_config";
  static constexpr const char* USER_CONFIG = "user";
  static constexpr const char* ADS_DISPLAY_CONFIG = "ads_display_config";
  static constexpr const char* NATIVE_ADS_CONFIG = "native_ads_config";
  static constexpr const char* INTERSTITIAL_ADS_CONFIG = "interstitial_ads_config";
  static constexpr const char* VIDEO_CONFIG = "video_config";
  static constexpr const char* OW_CONFIG = "ow_config";
  static constexpr const char* SWITCH_CONFIG = "switchers_config";
  static constexpr const char* MISC_CONFIG = "misc_config";
  static constexpr const char* CARDS_CONFIG = "cards_config";
  static constexpr const char* BONUS_CONFIG = "bonus_config";
  static constexpr const char* IAP_CONFIG = "iap_config";
  static constexpr const char* TREASURE_CONFIG = "treasure_config";
  static constexpr const char* UI_PARAMS_CONFIG = "ui_params_config";
  static constexpr const char* MP_MEDIATION_VIDEO_CONFIG = "mp_mediation_video_config";
  static constexpr const char* MP_MEDIATION_INTERSTITIALS_CONFIG = "mp_mediation_interstitials_config";
};
