#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "ui/WindowBase.h"

// The settings window of the event scenes, one page: the player's avatar,
// name, level, earnings and id, the music and effects switches, the
// feedback link, the social log-in (a share button in Chinese) and the
// version. Its sprites take the event scene's version of their atlas. The
// star effect waits until the second step of the open animation is over.
//
// Template field besides the window's: "setSprList", the names of the
// objects whose sprites follow the scene.
class SettingView : public WindowBase {
 public:
  void InitView();
  void UpdateContentView();
  void UpdateSettingPos(bool login);
  void UpdateVipIcon();
  void ControllMusic();
  void ControllSound();
  void FeedBack();
  void OnClickFacebook();
  void OnShareGame();
  void OnClickAvator();
  void OnClickBackwards();
  void OnClickChangeName();

  int ClickAvatorTimes() const { return clickAvatorTimes; }

  void ReadProperties(const engine::Json& props) override;

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;
  // Hides the star effect until the animation's second step is over.
  void ShowOpenWindowAnima() override;

 private:
  void BindObjects();
  void BindButtons();
  void PlaceSwitch(const engine::Ref<engine::Sprite>& switchSprite, float y);

  engine::Ref<engine::GameObject> _WindowAnima;
  engine::Ref<engine::GameObject> _Backwards;
  engine::Ref<engine::Sprite> _MusicButton;
  engine::Ref<engine::Sprite> _ButtonSoundBtn;
  engine::Ref<engine::GameObject> _FeedBackButton;
  engine::Ref<engine::GameObject> _Avator;
  engine::Ref<engine::GameObject> _VipIcon;
  engine::Ref<engine::Label> _LevelLabel;
  engine::Ref<engine::Label> _TotalEarningsCount;
  engine::Ref<engine::Label> _ProfitPerSec;
  engine::Ref<engine::GameObject> _FacebookButton;
  engine::Ref<engine::Label> _UserName;
  engine::Ref<engine::GameObject> _DefaultAvator;
  engine::Ref<engine::TextureWidget> _CustomAvator;
  engine::Ref<engine::Label> _UserID;
  engine::Ref<engine::Label> _Version;
  engine::Ref<engine::GameObject> _StarEffect;
  engine::Ref<engine::GameObject> _Facebook_Connet_Label;
  engine::Ref<engine::GameObject> _Facebook_Connet_Icon;
  engine::Ref<engine::GameObject> _ChangeNameBtn;
  engine::Ref<engine::Label> _UserNameLabel;
  std::vector<engine::Ref<engine::Sprite>> _SetSprList;
  std::vector<std::string> setSprListNames;
  int clickAvatorTimes = 0;
};
