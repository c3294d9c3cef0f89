/*
 * Implements the shared settings behaviour as static functions that keep no state but the fan-page
 * link; the caller passes in its own widgets and tap counter. A null widget is skipped while the
 * rest of the action still runs. The switches change SoundManager first and are then drawn from
 * it. Pictures come either from the cache or from a notification, and both sources answer null
 * when there is none for the player.
 */
#include "ui/shell/SettingActions.h"

#include <any>

#include "foundation/BigNumber.h"
#include "board/CalculateMoneyUtil.h"
#include "board/MoneyManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/ini/IniFile.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/ConvertUtil.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "online/FacebookHeadManager.h"
#include "ui/GameUIUtils.h"
#include "ui/Notification.h"
#include "ui/SoundManager.h"

// The link is read once, on the first call, and kept in a function-local static, so the error is
// logged at most once and a later change of the asset goes unnoticed. A missing asset is parsed as
// empty text and ends as "" like a missing key.
const std::string& SettingActions::FACKBOOK_URL() {
  static const std::string url = [] {
    const auto ini = engine::IniFile::Parse(engine::Resources::LoadText(LINKS_ASSET).value_or(""));
    std::string read = ini.GetOr(LINKS_SECTION, FAN_PAGE_KEY, "");
    if (read.empty()) engine::Log::Error("Config/app_config has no [links] fan_page");
    return read;
  }();
  return url;
}

void SettingActions::ShowSwitch(engine::Sprite* switchSprite, bool isOn) {
  if (switchSprite) switchSprite->SetSpriteName(isOn ? SWITCH_ON : SWITCH_OFF);
}

void SettingActions::ControllMusic(engine::Sprite* musicSwitch) {
  SoundManager& sound = SoundManager::Instance();
  sound.PlayButtonClip();
  sound.ChangeMusicState(!sound.MusicSoundState());
  // Reads the state back instead of reusing the negated value, so the switch shows what
  // SoundManager really holds.
  ShowSwitch(musicSwitch, sound.MusicSoundState());
}

void SettingActions::ControllSound(engine::Sprite* soundSwitch) {
  SoundManager& sound = SoundManager::Instance();
  // Requested before the flip, so the click falls under the setting as it was before the tap.
  sound.PlayButtonClip();
  sound.ChangeSoundState(!sound.SoundState());
  ShowSwitch(soundSwitch, sound.SoundState());
}

void SettingActions::FeedBack() {
  SoundManager::Instance().PlayButtonClip();
  if (!FACKBOOK_URL().empty()) engine::Application::OpenUrl(FACKBOOK_URL());
}

void SettingActions::OnShareGame() { SoundManager::Instance().PlayButtonClip(); }

std::string SettingActions::PlayerId() {
  return ConvertUtil::UserId2CaptainId(CommonDataManager::Instance().UserID());
}

void SettingActions::ShowEarnings(engine::Label* perSecond, engine::Label* total) {
  if (perSecond) perSecond->SetText(CalculateMoneyUtil::GetTotalProfitPerSec().ToString());
  if (total) {
    // Without a money manager the label shows a default BigNumber rather than keeping its old
    // text.
    MoneyManager* money = InstanceManager::Instance().MoneyDataManager();
    // Formatting rescales the number it is given: the ledger's stays as it is.
    BigNumber earned = money ? money->TotalUserMoney() : BigNumber();
    total->SetText(earned.ToString());
  }
}

void SettingActions::ShowAvatar(engine::GameObject* defaultIcon, engine::TextureWidget* customIcon,
                                std::shared_ptr<const engine::Texture> picture) {
  // Taken before the move below, which may leave `picture` empty; the default icon at the end
  // still depends on it.
  const bool hasPicture = picture != nullptr;
  if (customIcon) {
    // The texture is set before the widget is shown, so an earlier picture does not appear first.
    // Without a picture the widget keeps its old texture but is hidden.
    if (hasPicture) customIcon->SetTexture(std::move(picture));
    customIcon->gameObject().SetActive(hasPicture);
  }
  if (defaultIcon) defaultIcon->SetActive(!hasPicture);
}

std::shared_ptr<const engine::Texture> SettingActions::CachedPicture() {
  return FacebookHeadManager::Instance().GetFBHead(CommonDataManager::Instance().UserID());
}

// Expects the user id in param[0] and the texture in param[1]. The pointer form of any_cast gives
// null on a type mismatch instead of throwing, and the type must match exactly: an id sent as
// const char*, or a pointer to a non-const Texture, yields no picture.
std::shared_ptr<const engine::Texture> SettingActions::OwnPictureIn(const Varkel::Notification& notification) {
  if (notification.param.size() < 2) return nullptr;
  const auto* userId = std::any_cast<std::string>(&notification.param[0]);
  const auto* picture = std::any_cast<std::shared_ptr<const engine::Texture>>(&notification.param[1]);
  if (userId == nullptr || picture == nullptr || *userId != CommonDataManager::Instance().UserID()) return nullptr;
  return *picture;
}

void SettingActions::CentreHorizontally(engine::GameObject* object) {
  if (object == nullptr) return;
  object->transform().SetLocalPosition({0.0f, object->transform().LocalPosition().y});
}

void SettingActions::CountAvatarTap(int& clickAvatorTimes) {
  ++clickAvatorTimes;
  // With DEBUG_VIEW_TAPS at 5, taps one to four only count, and the fifth goes on to reset the
  // counter and open the window. Without developer tools the count just keeps rising.
  if (!engine::Application::DevToolsEnabled() || clickAvatorTimes < DEBUG_VIEW_TAPS) return;
  clickAvatorTimes = 0;
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_DebugView);
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_SettingView);
}
