#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class DropDown;
class Label;
class ScrollView;
}  // namespace engine

namespace OrvoAdsHelper {

// The ads debug log window: a stage and a network drop-down, the log of the
// current ad type (video or interstitial) filtered by them in a scrolling
// text that renders the lines' colours, and buttons to close, show the whole
// log, show the configuration, switch the ad type and clear the type's log.
// The drop-downs are filled once, at the window's first frame (a stage or
// network that appears later shows in the next window); the text follows
// every new entry of the current type (once a frame however many come). Made by DebugEventLogController from
// the template "Prefabs/Ads/DebugEventLogView", which carries its own UI root
// and panel so it draws above the game and every window.
class DebugEventLogView : public engine::Component {
 public:
  static constexpr const char* kVideo = "video";
  static constexpr const char* kInterstitial = "inters";

  const std::string& AdType() const { return adType; }
  const std::string& SelectedStatus() const { return selectedStatus; }
  const std::string& SelectedPlatform() const { return selectedPlatform; }
  // The text the content area shows now.
  std::string ShownText() const;

  // At most this many characters are laid out: the text area lays a long log
  // out at about a microsecond a character, and the whole log of an evening
  // runs to megabytes.
  static constexpr std::size_t kMaxShownChars = 8000;
  // The end of a longer text, cut at a line's start behind a note of what was
  // left out; a shorter text as it is.
  static std::string ShownPart(const std::string& text);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool IsVideo() const { return adType.find(kVideo) != std::string::npos; }
  void Bind();
  void FillLists();
  void ShowFiltered();
  void Show(const std::string& text);
  void ShowWholeLog();
  void ShowConfig();
  void ToggleType();
  void ClearLogs();
  // A drop-down's open list gets a backdrop, so the log does not show through.
  static void BackList(engine::DropDown* dropdown);

  engine::Ref<engine::DropDown> _statusDropdown;
  engine::Ref<engine::DropDown> _platformDropdown;
  engine::Ref<engine::Label> _contentText;
  engine::Ref<engine::ScrollView> _contentScroll;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _logButton;
  engine::Ref<engine::Button> _configButton;
  engine::Ref<engine::Button> _toggleTypeButton;
  engine::Ref<engine::Button> _clearLogButton;
  engine::Ref<engine::Label> adTypeText;
  std::string adType = kVideo;
  std::string selectedStatus = "all";
  std::string selectedPlatform = "all";
  engine::DelegateToken videoListening;
  engine::DelegateToken interstitialListening;
  bool logChanged = false;
};

}  // namespace OrvoAdsHelper
