#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/ItemViewBase.h"
#include "ui/UILocalize.h"

// The settings tab of the career window: the music and effects switches,
// the feedback link to the fan page, the social log-in or log-out (a share
// button in Chinese), the player's id with a copy button, and the version.
class SettingViewItem : public ItemViewBase {
 public:
  static constexpr const char* FACEBOOK_CONNECT_KEY =
      "MainSettingView/WindowAnima/Settings/ContactUsBG/ConnectBtn/Label_connect";
  static constexpr const char* FACEBOOK_LOGOUT_KEY =
      "MainSettingView/WindowAnima/Settings/ContactUsBG/ConnectBtn/Label_logout";

  void InitConnectState();
  void InitFaceBookButton();
  void UpdateView();
  void UpdateFacebookLabel(bool isLogin);
  void ControllMusic();
  void ControllSound();
  void FeedBack();
  void OnClickFacebook();
  void OnShareGame();
  void OnClickCopyBtn();

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  engine::Ref<engine::Sprite> _ButtonSoundBtn;
  engine::Ref<engine::Sprite> _MusicBtn;
  engine::Ref<engine::Label> _UserIDLabel;
  engine::Ref<engine::Label> _VersionLabel;
  engine::Ref<engine::GameObject> _FeedBackBtn;
  engine::Ref<UILocalize> _FacebookLocal;
  engine::Ref<engine::GameObject> _ConnectBtn;
  engine::Ref<engine::GameObject> _Facebook_Connet_Label;
  engine::Ref<engine::GameObject> _Facebook_Connet_Icon;
  engine::Ref<engine::GameObject> _CopyBtn;
};
