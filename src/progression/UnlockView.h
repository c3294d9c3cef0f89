#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "platform/social/SocialSdk.h"
#include "online/ShareContent.h"
#include "ui/WindowBase.h"

// The new-plane window (template "UnlockView"): the two planes that were
// merged, the new plane with its name and its speed and earnings bars, the
// silhouette of the next one and, from plane level 5 in the main scene (2 in
// an event), a button that shares the new plane. Its opening plays in a
// chain: the window fades in, then the plane and its stats, then the next
// plane's silhouette, the share button and its caption, and last the close
// button. Closing it by any way (the close button, a finished or failed
// share, a scene switch) posts CMD_CLOSE_UNLOCK_VIEW, which lets the
// experience star fly and the main screen's items play their unlock
// animations.
//
// Sharing needs the social log-in: logged out, the log-in starts with the
// loading window up, and its success (CMD_FACEBOOK_LOGIN_SUCCESS) shares.
class UnlockView : public WindowBase {
 public:
  static constexpr int SHOW_BOTTOM_PLANE_LEVEL = 3;
  static constexpr const char* PLANE_SPRITE_NAME = "plane";
  static constexpr float SHARE_BUTTON_DELAY = 1.5f;
  static constexpr float BAR_TWEEN_SECONDS = 0.25f;
  static constexpr float UNLOCK_SOUND_DELAY = 0.1f;

  int PlaneLevel() const { return planeLevel; }
  bool ShouldShowShare() const { return shouldShowShare; }
  void OnClickShare();
  void OnClickClose();
  // Posts the share with the share texts (see ShareContent::ForUnlockShare).
  void ShareContent();

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override;
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;
  void ShowOpenWindowAnima() override;

 private:
  void InitView();
  void LogEvent();
  engine::Routine PlayUnlockSound();
  engine::Routine ShowShareAndBars();
  void ShareCallback(const platform::SocialSdk::ShareResult& result);
  void OnShareSuccess();
  void OnShareFail();
  void PlayAfter(const char* name, std::function<void()> next);
  void PlayTween(const char* name);
  void PlayButtonsAfterStats();
  engine::GameObject* Object(const char* name) const { return GetObject(name); }

  int planeLevel = 1;
  bool shouldShowShare = false;
  bool finished = false;
};
