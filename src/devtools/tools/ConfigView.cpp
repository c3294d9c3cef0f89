/*
 * Prepares three configuration texts once, when the window opens, and shows one of them at a time.
 * InitWindow looks up the widgets, binds the buttons, fills the stored strings and opens the first
 * tab; later taps just hand a stored string to ShowTab. An ad text passes through AdsText,
 * MaskKeys and FormatJson in that order. Masking has to come before formatting, because FormatJson
 * may put line breaks inside strings, and a JSON parser rejects those.
 */
#include "devtools/tools/ConfigView.h"

#include <exception>

#include "foundation/debug/DebugManager.h"
#include "devtools/tools/OnScreenDebugText.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Widget.h"
#include "foundation/save/CommonDataManager.h"
#include "online/RemoteDataManager.h"
#include "ui/GameUIUtils.h"

namespace {

constexpr const char* kMaskedKey = "********";

// Works on a copy, so the stored texts and their accessors keep the tabs.
std::string TabsAsSpaces(const std::string& text) {
  std::string shown;
  for (char c : text) {
    if (c == '\t') {
      shown += "    ";
    } else {
      shown += c;
    }
  }
  return shown;
}

// Walks objects and arrays to any depth and edits the values in place; plain values end the
// recursion. An "api_key" holding an object or array is walked like any other value.
void Mask(engine::Json& json) {
  if (json.is_object()) {
    for (auto& [key, value] : json.items()) {
      // An empty key stays empty, so the viewer can tell an unset key from a masked one.
      if (key == "api_key" && value.is_string() && !value.get<std::string>().empty()) {
        value = kMaskedKey;
      } else {
        Mask(value);
      }
    }
  } else if (json.is_array()) {
    for (auto& item : json) Mask(item);
  }
}

}  // namespace

// Traced on [1,2]: "[" LF TAB "1," LF TAB "2" LF "]". An empty pair such as {} still takes three
// lines, the middle one holding a single TAB.
std::string ConfigView::FormatJson(std::string_view text) {
  std::string out;
  int level = 0;
  // Surplus closing brackets take the level below zero. Without the clamp the cast would turn -1
  // into a huge count and append would throw.
  auto indent = [&] { out.append(static_cast<std::size_t>(std::max(level, 0)), '\t'); };
  for (char c : text) {
    switch (c) {
      case '{':
      case '[':
        out += c;
        out += '\n';
        ++level;
        indent();
        break;
      case '}':
      case ']':
        out += '\n';
        // Lowered before indenting, so the closing bracket lines up with the line that opened it.
        --level;
        indent();
        out += c;
        break;
      case ',':
        out += c;
        out += '\n';
        indent();
        break;
      default: out += c;
    }
  }
  return out;
}

std::string ConfigView::MaskKeys(const std::string& json) {
  try {
    engine::Json parsed = engine::Json::parse(json);
    Mask(parsed);
    return parsed.dump();
  } catch (const std::exception&) {
    return json;  // not JSON: shown as it came
  }
}

// The remote text wins when it is present and not empty; otherwise the local file is used. If that
// cannot be loaded either, the result is empty and InitWindow leaves the stored text as it was.
std::string ConfigView::AdsText(const std::optional<std::string>& remote) const {
  if (remote && !remote->empty()) return *remote;
  const std::string local = engine::Resources::LoadText(kLocalAdsConfigPath).value_or("");
  OnScreenDebugText::Log("初始化配置为空,加载本地配置: " + local);
  return local;
}

void ConfigView::InitWindow(std::shared_ptr<BaseWindowContextData>) {
  // Gives null when the object or its button component is missing; bind then skips that button.
  auto button = [this](const char* name) -> engine::Button* {
    engine::GameObject* object = GetObject(name);
    return object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
  };
  // The callbacks hold a Ref instead of a bare this and look the window up on each call, doing
  // nothing when it is gone.
  engine::Ref<ConfigView> self(this);
  auto bind = [self](engine::Button* target, void (ConfigView::*handler)()) {
    if (target == nullptr) return;
    target->OnClicked().Assign([self, handler](engine::GameObject&) {
      if (ConfigView* view = self.Get()) (view->*handler)();
    });
  };
  _Close = button("_Close");
  _VideoConfig = button("_VideoConfig");
  _InterialConfig = button("_InterialConfig");
  _IapConfig = button("_IapConfig");
  bind(_Close.Get(), &ConfigView::CloseWindow);
  bind(_VideoConfig.Get(), &ConfigView::ClickVideoConfig);
  bind(_InterialConfig.Get(), &ConfigView::ClickInterstialConfig);
  bind(_IapConfig.Get(), &ConfigView::ClickIapConfig);
  if (engine::GameObject* label = GetObject("_Label_Config")) _Label_Config = label->GetComponent<engine::Label>();
  _ConfigBgTrtansform = GetObject("_ConfigBgTrtansform");
  if (engine::GameObject* scroll = GetObject("_UIScroll")) _UIScroll = scroll->GetComponent<engine::ScrollView>();
  if (engine::GameObject* bar = GetObject("_ScrollBar")) {
    _ScrollBar = bar->GetComponent<engine::ScrollBar>();
    engine::GameObject* thumb = GetObject("_ScrollBarThumb");
    if (_ScrollBar && thumb != nullptr) _ScrollBar->SetThumb(thumb->GetComponent<engine::Widget>());
  }
  _UiTabelTrans = GetObject("_UiTabelTrans");

  const RemoteDataManager& remote = RemoteDataManager::Instance();
  if (const std::string video = AdsText(remote.AdsConfig); !video.empty()) videoConfigStr = FormatJson(MaskKeys(video));
  if (const std::string inters = AdsText(remote.InterstitialAdsConfig); !inters.empty()) {
    intersConfigStr = FormatJson(MaskKeys(inters));
  }
  iapConfigStr = FormatJson(CommonDataManager::Instance().IapConfig());
  // Has to follow both the widget lookups and the texts above, since ShowTab reads the label, the
  // scroll view, the highlight and the stored string.
  ClickVideoConfig();
  if (engine::ScrollBar* bar = _ScrollBar.Get()) {
    bar->onChange.Assign([self](float value) {
      ConfigView* view = self.Get();
      engine::GameObject* content = view != nullptr ? view->_UiTabelTrans.Get() : nullptr;
      if (content == nullptr) return;
      const engine::Vec2 at = content->transform().LocalPosition();
      // Maps the bar to a horizontal offset: 0 gives -500, 0.5 gives -1000 and 1 gives -1500. The
      // height is read first and passed back unchanged.
      content->transform().SetLocalPosition({value * -1000.0f - 500.0f, at.y});
    });
  }
}

void ConfigView::ShowTab(const std::string& text, const char* tabName) {
  // Keeps a scroll position reached in one text from carrying over to the next.
  if (engine::ScrollView* scroll = _UIScroll.Get()) scroll->ResetPosition();
  // The label's font has no tab: each indent level shows as four spaces.
  if (engine::Label* label = _Label_Config.Get()) label->SetText(TabsAsSpaces(text));
  // The tab name is the same object name InitWindow binds the button by. The highlight takes over
  // that object's local height, so the two line up when they share a parent.
  engine::GameObject* tab = GetObject(tabName);
  if (engine::GameObject* highlight = _ConfigBgTrtansform.Get(); highlight != nullptr && tab != nullptr) {
    highlight->transform().SetLocalPosition({0.0f, tab->transform().LocalPosition().y});
  }
}

void ConfigView::ClickVideoConfig() { ShowTab(videoConfigStr, "_VideoConfig"); }
void ConfigView::ClickInterstialConfig() { ShowTab(intersConfigStr, "_InterialConfig"); }
void ConfigView::ClickIapConfig() { ShowTab(iapConfigStr, "_IapConfig"); }

// Besides closing, stores the switch as off. DebugView::OnClickConfig flips what the switch reads,
// so a switch left on would make the next tap turn it off instead of opening this window.
void ConfigView::CloseWindow() {
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_ConfigView);
  DebugManager::Instance().SetConfig(static_cast<int>(DebugName::ShowServerConfig_8), false);
}
