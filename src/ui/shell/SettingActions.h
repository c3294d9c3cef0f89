#pragma once

#include <memory>
#include <string>

#include "engine/resource/Texture.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
class TextureWidget;
}  // namespace engine

namespace Varkel {
struct Notification;
}

// What the career window's settings tab and the event scenes' settings
// window do alike: the music and effects switches, the fan page, the
// player's id, the earnings lines, the avatar and the tap counter on it.
class SettingActions {
 public:
  static constexpr const char* SWITCH_ON = "on";
  static constexpr const char* SWITCH_OFF = "off";
  // Where the fan-page link is configured ("Config/app_config").
  static constexpr const char* LINKS_ASSET = "Config/app_config";
  static constexpr const char* LINKS_SECTION = "links";
  static constexpr const char* FAN_PAGE_KEY = "fan_page";
  // Taps on the avatar that open the debug window (developer builds only).
  static constexpr int DEBUG_VIEW_TAPS = 5;

  // The game's page on the social network; "" when not configured (logged).
  static const std::string& FACKBOOK_URL();

  static void ShowSwitch(engine::Sprite* switchSprite, bool isOn);
  // Button sound, then the music switch flipped (and saved) and shown.
  static void ControllMusic(engine::Sprite* musicSwitch);
  // Button sound, then the effects switch flipped (and saved) and shown.
  static void ControllSound(engine::Sprite* soundSwitch);
  // Button sound, then the fan page in the browser.
  static void FeedBack();
  // Sharing is not offered: the button sound only.
  static void OnShareGame();

  // The id the player sees ("Captain_..."), from the saved user id.
  static std::string PlayerId();
  // Income per second and total earnings of the board on screen.
  static void ShowEarnings(engine::Label* perSecond, engine::Label* total);
  // The picture when there is one, else the default icon.
  static void ShowAvatar(engine::GameObject* defaultIcon, engine::TextureWidget* customIcon,
                         std::shared_ptr<const engine::Texture> picture);
  // The player's own cached social picture, or none.
  static std::shared_ptr<const engine::Texture> CachedPicture();
  // The picture of a CMD_FACEBOOK_HEAD_SHOW when it is the player's own.
  static std::shared_ptr<const engine::Texture> OwnPictureIn(const Varkel::Notification& notification);
  // x = 0, y kept.
  static void CentreHorizontally(engine::GameObject* object);

  // Counts a tap on the avatar. In developer builds the DEBUG_VIEW_TAPS-th
  // tap opens the debug window, closes the event settings window and starts
  // the count again.
  static void CountAvatarTap(int& clickAvatorTimes);
};
