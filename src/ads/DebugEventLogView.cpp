/*
 * Connects the window template's parts to the debug log and keeps the shown text up to date. Start
 * finds the parts and hooks up their events, subscribes to both ad types, then fills the lists and
 * shows the first text. After that a log listener only raises a flag, which Update turns into a
 * redraw, while buttons and list choices mostly redraw directly. Log and configuration texts alike
 * pass through Show, which shortens long ones. Template parts that are not found stay null and are
 * skipped wherever they are used.
 */
#include "ads/DebugEventLogView.h"

#include "ads/DebugEventLogController.h"
#include "ads/DebugEventLogManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

namespace OrvoAdsHelper {
namespace {

constexpr const char* kListBackdrop = "Backdrop";
constexpr const char* kListAtlas = "Atlas/Common/CommonSlicedAtlas";
constexpr const char* kListSprite = "panel_dark";
constexpr int kListFontSize = 32;
constexpr const char* kLeftOutNote = "<color=Grey>(earlier lines are left out here)</color>\n\n";

// The path is relative to root. Null means that either the object or the wanted component on it
// was not found.
template <typename T>
T* Part(engine::GameObject& root, std::string_view path) {
  engine::Transform* found = root.transform().Find(path);
  return found != nullptr ? found->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

std::string DebugEventLogView::ShownText() const {
  const engine::Label* text = _contentText.Get();
  return text != nullptr ? text->Text() : "";
}

// Bind comes first because the later steps use the parts it finds.
void DebugEventLogView::Start() {
  Bind();
  engine::Ref<DebugEventLogView> self(this);
  // The Ref is tested at the call because DebugLogListeners::Invoke runs over a copy of its list
  // and may still reach a listener that was just removed. Raising a flag instead of redrawing
  // means ten entries in a frame cost one rebuild of the text.
  auto refresh = [self] {
    if (DebugEventLogView* view = self.Get()) view->logChanged = true;
  };
  DebugEventLogManager& log = DebugEventLogManager::Instance();
  videoListening = log.VideoLogUpdateEvents().Add(refresh);
  interstitialListening = log.InterstitialLogUpdateEvents().Add(refresh);
  FillLists();
  ShowFiltered();
}

void DebugEventLogView::Bind() {
  engine::GameObject& root = gameObject();
  _statusDropdown = Part<engine::DropDown>(root, "TopBar/StatusDropdown");
  _platformDropdown = Part<engine::DropDown>(root, "TopBar/PlatformDropdown");
  adTypeText = Part<engine::Label>(root, "TopBar/TypeLabel");
  _closeButton = Part<engine::Button>(root, "TopBar/CloseButton");
  _contentScroll = Part<engine::ScrollView>(root, "ContentScroll");
  _contentText = Part<engine::Label>(root, "ContentScroll/ContentText");
  _logButton = Part<engine::Button>(root, "BottomBar/LogButton");
  _configButton = Part<engine::Button>(root, "BottomBar/ConfigButton");
  _toggleTypeButton = Part<engine::Button>(root, "BottomBar/ToggleTypeButton");
  _clearLogButton = Part<engine::Button>(root, "BottomBar/ClearLogButton");

  engine::Ref<DebugEventLogView> self(this);
  // One helper for four buttons: the member pointer carries the method to run, and self is tested
  // at each click.
  auto on = [self](engine::Button* button, void (DebugEventLogView::*action)()) {
    if (button == nullptr) return;
    (void)button->OnClicked().Add([self, action](engine::GameObject&) {
      if (DebugEventLogView* view = self.Get()) (view->*action)();
    });
  };
  // Closing goes through the controller because it holds the Ref to the window and has to clear it
  // as well as destroy the window.
  if (engine::Button* close = _closeButton.Get()) {
    (void)close->OnClicked().Add([](engine::GameObject&) { DebugEventLogController::DismissDebugView(); });
  }
  on(_toggleTypeButton.Get(), &DebugEventLogView::ToggleType);
  on(_clearLogButton.Get(), &DebugEventLogView::ClearLogs);
  on(_logButton.Get(), &DebugEventLogView::ShowWholeLog);
  on(_configButton.Get(), &DebugEventLogView::ShowConfig);
  // The member pointer names the selection to overwrite. It is stored before ShowFiltered, which
  // reads both selections.
  auto choose = [self](engine::DropDown* dropdown, std::string DebugEventLogView::*selected) {
    if (dropdown == nullptr) return;
    (void)dropdown->onChange.Add([self, selected](int, const std::string& option) {
      if (DebugEventLogView* view = self.Get()) {
        view->*selected = option;
        view->ShowFiltered();
      }
    });
  };
  choose(_statusDropdown.Get(), &DebugEventLogView::selectedStatus);
  choose(_platformDropdown.Get(), &DebugEventLogView::selectedPlatform);
}

// Options are set before the value so that the current selection, "all" at first, is there to be
// picked.
void DebugEventLogView::FillLists() {
  const DebugEventLogManager& log = DebugEventLogManager::Instance();
  if (engine::DropDown* status = _statusDropdown.Get()) {
    status->SetOptions(log.GetStatusList());
    status->SetValue(selectedStatus);
  }
  if (engine::DropDown* platform = _platformDropdown.Get()) {
    platform->SetOptions(log.GetPlatformList());
    platform->SetValue(selectedPlatform);
  }
  if (engine::Label* label = adTypeText.Get()) label->SetText("Type:" + adType);
}

void DebugEventLogView::ShowFiltered() {
  const DebugEventLogManager& log = DebugEventLogManager::Instance();
  Show(IsVideo() ? log.GetVideoLogs(selectedStatus, selectedPlatform)
                 : log.GetInterstitialLogs(selectedStatus, selectedPlatform));
}

// For 10000 characters from is 2000. If the next blank line is at 2050, the kept part starts at
// 2052 and has 7948 characters. The search only goes forward from the limit, so the kept part is
// never longer than kMaxShownChars; with no line break after it, the cut falls exactly at from.
std::string DebugEventLogView::ShownPart(const std::string& text) {
  if (text.size() <= kMaxShownChars) return text;
  const std::size_t from = text.size() - kMaxShownChars;
  // A log's entries start after a blank line; other texts at any line.
  std::size_t start = from;
  if (const std::size_t blank = text.find("\n\n", from); blank != std::string::npos) {
    start = blank + 2;
  } else if (const std::size_t line = text.find('\n', from); line != std::string::npos) {
    start = line + 1;
  }
  return std::string(kLeftOutNote) + text.substr(start);
}

void DebugEventLogView::Show(const std::string& text) {
  if (engine::Label* label = _contentText.Get()) label->SetText(ShownPart(text));
  // Follows SetText because the new text may differ in size from the one the scroll position
  // belonged to.
  if (engine::ScrollView* scroll = _contentScroll.Get()) scroll->RestrictWithinBounds(true);
}

// Ignores the two selections without resetting them; the next log update or list choice brings the
// filtered text back.
void DebugEventLogView::ShowWholeLog() {
  const DebugEventLogManager& log = DebugEventLogManager::Instance();
  Show(IsVideo() ? log.VideoLogs() : log.IntersitialLogs());
}

void DebugEventLogView::ShowConfig() {
  const DebugEventLogManager& log = DebugEventLogManager::Instance();
  Show(IsVideo() ? log.GetVideoConfig() : log.GetInterstitialConfig());
}

// The stage and network selections carry over to the other ad type.
void DebugEventLogView::ToggleType() {
  adType = IsVideo() ? kInterstitial : kVideo;
  if (engine::Label* label = adTypeText.Get()) label->SetText("Type:" + adType);
  ShowFiltered();
}

// Needs no redraw of its own: clearing calls the listeners, which raise logChanged, and the next
// Update shows the emptied log.
void DebugEventLogView::ClearLogs() {
  DebugEventLogManager& log = DebugEventLogManager::Instance();
  if (IsVideo()) {
    log.ClearVideoLogs();
  } else {
    log.ClearIntersLogs();
  }
}

void DebugEventLogView::Update() {
  if (logChanged) {
    // Lowered before the redraw, so an update arriving during it would still be picked up next
    // frame.
    logChanged = false;
    ShowFiltered();
  }
  BackList(_statusDropdown.Get());
  BackList(_platformDropdown.Get());
}

// Called every frame for both drop-downs, so it looks for a list that is open and not yet treated.
// The backdrop child doubles as the mark of a treated list; without that check each frame would
// add another.
void DebugEventLogView::BackList(engine::DropDown* dropdown) {
  engine::GameObject* list = dropdown != nullptr ? dropdown->List() : nullptr;
  if (list == nullptr || list->transform().Find(kListBackdrop) != nullptr) return;
  for (engine::Label* row : list->GetComponentsInChildren<engine::Label>()) {
    row->SetFontSize(kListFontSize);
    row->SetAlignment(engine::TextAlignment::Center);
  }
  const engine::Widget* face = dropdown->gameObject().GetComponent<engine::Widget>();
  const float width = face != nullptr ? face->Width() : 300.0f;
  // Four options with rows 40 high give 160, and the backdrop is then placed at y -80, half its
  // height from the list's origin.
  const float height = dropdown->RowHeight() * static_cast<float>(dropdown->Options().size());
  engine::GameObject* backdrop = engine::GameObject::Create(kListBackdrop, list);
  backdrop->transform().SetLocalPosition({0.0f, -height / 2.0f});
  auto* sprite = backdrop->AddComponent<engine::Sprite>();
  sprite->SetAtlasPath(kListAtlas);
  sprite->SetSpriteName(kListSprite);
  sprite->SetType(engine::SpriteType::Sliced);
  sprite->SetSize({width, height});
  sprite->SetDepth(-1);
}

// The log outlives the window, so without this each window opened would leave two dead listeners
// behind.
void DebugEventLogView::OnDestroy() {
  DebugEventLogManager& log = DebugEventLogManager::Instance();
  log.VideoLogUpdateEvents().Remove(videoListening);
  log.InterstitialLogUpdateEvents().Remove(interstitialListening);
}

}  // namespace OrvoAdsHelper
