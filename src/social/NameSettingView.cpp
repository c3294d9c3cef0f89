/*
 * Edits the player's name and sends it to the backend. Typing goes through OnInputChange, which
 * cuts and masks the text and puts it into both the field and "_UserNameLabel"; the submit
 * button's state follows from that label and the stored name. Submit stores the typed name before
 * the request goes out and hands the former one along for RestoreOldName. The answer is handled by
 * free functions that work on the stored name and on notifications, not on the view.
 */
#include "social/NameSettingView.h"

#include "board/GameStateManager.h"
#include "engine/core/Log.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Utf8Chars.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/CommonDataManager.h"
#include "online/ApiCatalogue.h"
#include "online/Client.h"
#include "online/EventLogger.h"
#include "social/SocialUi.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/LoadingModel.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/ToastConst.h"

namespace {

using Varkel::WindowID;

// Serves both as the replacement for masked words and as the sign by which Submit knows a masked
// name, so an asterisk the player typed is refused as well.
constexpr const char* kMask = "*";
constexpr engine::Color kEnabledEffect = engine::Color::FromBytes(139, 63, 46, 255);
constexpr engine::Color kDisabledEffect = engine::Color::FromBytes(114, 114, 114, 114);

void Post(std::uint32_t id) { Varkel::NotificationController::Instance().SendNotification(id); }

// The backend refused the name (a failure, or an answer that carries no
// name): the name from before the tap comes back.
void RestoreOldName(const std::string& oldname, const std::string& why) {
  CommonDataManager::Instance().SetUserName(oldname);
  Post(NotifyConst::CMD_CHANGE_NAME_NETWORK_FAILED);
  engine::Log::Info("ChanegName: Failed!" + why);
}

// The answer arrives after the window may have been closed: the name is
// the game's, so the answer is handled without it.
void SendChangeName(const std::string& oldname) {
  if (!OrvoNetwork::ApiCatalogue::UserIdPreconditionHolds(OrvoNetwork::ApiOperationId::ChangeName)) {
    // No backend account yet: nothing is sent, so nothing would ever close
    // the loading window or undo the stored name.
    RestoreOldName(oldname, " no user id");
    return;
  }
  // Both callbacks copy oldname: the parameter refers to the view's member, which may be gone when
  // the answer arrives.
  OrvoNetwork::Client::ChangeName(
      [oldname](const OrvoNetwork::ChangeNameOutput& output) {
        // User() is read only when the answer carries output; an empty output and an empty name
        // both lead to the rollback.
        const std::string stored = output.output.empty() ? std::string() : output.User().user.user_name;
        if (stored.empty()) {
          RestoreOldName(oldname, "");
          return;
        }
        // The name in the answer replaces the typed one that Submit stored, so a form changed by
        // the backend wins.
        CommonDataManager::Instance().SetUserName(stored);
        Post(NotifyConst::CMD_CHANGE_NAME_NETWORK_SUCCEED);
        Post(NotifyConst::CMD_CHNAGE_USER_NAME);
        GameUIUtils::OnCloseWindow(WindowID::WindowID_NameSettingView);
        // The new name only: answer bodies stay out of the logs.
        engine::Log::Info("ChanegName: Successed!" + stored);
        EventLogger::LogEventByScene("change_name_success", "action", "times");
      },
      [oldname](OrvoNetwork::ErrorState /*state*/, std::int32_t /*code*/, const std::string& message) {
        RestoreOldName(oldname, message);
      });
}

}  // namespace

std::size_t NameSettingView::GetStringByteLength(const std::string& text) { return text.size(); }

// With a limit of 18, seven three-byte characters (21 bytes) lose one and fit exactly. 17 ASCII
// letters and one such character (20 bytes) drop back to 17, since a character is removed whole.
std::string NameSettingView::CutToByteLimit(std::string text, int limitBytes) {
  // The condition also means the text is not empty inside the loop, which back() relies on.
  while (limitBytes > 0 && GetStringByteLength(text) > static_cast<std::size_t>(limitBytes)) {
    const auto characters = engine::utf8chars::Split(text);
    text.erase(text.size() - characters.back().size());
  }
  return text;
}

std::vector<std::string> NameSettingView::LoadSentiWords() {
  const auto text = engine::Resources::LoadText(SENTI_WORDS);
  if (!text) {
    engine::Log::Error(std::string("The sensitive-word list is missing: ") + SENTI_WORDS);
    return {};
  }
  std::vector<std::string> words;
  std::size_t from = 0;
  for (std::size_t bar = text->find('|'); bar != std::string::npos; bar = text->find('|', from)) {
    words.push_back(text->substr(from, bar - from));
    from = bar + 1;
  }
  // The last piece has no bar behind it, so the loop misses it: "ab|cd" with a line break at its
  // end gives "ab" above and "cd" with the break here, which the trimming below removes. A text
  // without a bar becomes one word.
  words.push_back(text->substr(from));
  // A line break at the end of the file belongs to no word.
  for (std::string& word : words) {
    while (!word.empty() && (word.back() == '\n' || word.back() == '\r')) word.pop_back();
  }
  return words;
}

void NameSettingView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  SocialUi::ShowPopUpBackground(GetObject(MASK));
  // Must run before InitView, which sets the validation on the _InputField found here.
  InitData();
  InitView();
}

void NameSettingView::InitData() {
  if (engine::GameObject* label = GetObject("_UserNameLabel")) {
    if (auto* text = label->GetComponent<engine::Label>()) LanguageStrUtil::SetLanguageFont(*text);
  }
  // Loaded before the input handlers are registered, because OnInputChange filters with it.
  SentiWords = LoadSentiWords();
  engine::Ref<NameSettingView> self(this);
  if (engine::GameObject* field = GetObject("_InputField")) {
    _InputField = field->GetComponent<engine::InputField>();
    engine::Transform* shown = field->transform().Find("Label");
    // Both the field and its "Label" child are needed; if either is missing, no typing handlers
    // are registered.
    if (auto* input = _InputField.Get(); input != nullptr && shown != nullptr) {
      input->SetLabel(shown->gameObject().GetComponent<engine::Label>());
      (void)input->onChange.Add([self](const std::string& typed) {
        if (NameSettingView* view = self.Get()) view->OnInputChange(typed);
      });
      (void)input->onSubmit.Add([self](const std::string&) {
        if (NameSettingView* view = self.Get()) view->OnInputSubmit();
      });
    }
  }
  SocialUi::OnTap(GetObject("_CloseBtn"), [self] {
    if (NameSettingView* view = self.Get()) view->Close();
  });
  oldname = CommonDataManager::Instance().UserName();
}

void NameSettingView::InitView() {
  if (engine::GameObject* list = GetObject("_SceneChangeList")) {
    for (engine::Sprite* sprite : list->GetComponentsInChildren<engine::Sprite>(true)) {
      ResourcePool::Instance().SetAtlas(*sprite);
    }
  }
  SocialUi::SetText(GetObject("_UserNameLabel"), CommonDataManager::Instance().UserName(), true);
  // The label starts with the stored name, which is not a new one, so the button starts disabled.
  SetSubmitEnabled(false, true);
  if (GameStateManager::CurrentLanguage() == "Chinese") {
    if (engine::InputField* input = _InputField.Get()) input->SetValidation(engine::InputValidation::Chinese);
  }
}

void NameSettingView::Close() { GameUIUtils::OnCloseWindow(WindowID::WindowID_NameSettingView); }

// The way out without a request: Submit comes here when the label already shows the stored name.
void NameSettingView::OnSuccessed() {
  Post(NotifyConst::CMD_CHNAGE_USER_NAME);
  Close();
}

void NameSettingView::OnInputChange(const std::string& typed) {
  std::string masked;
  // The cut comes before the filter, so words are matched in the text that will remain, not in a
  // part about to be dropped.
  LanguageStrUtil::Filter(CutToByteLimit(typed, characterLimit), SentiWords, masked, 1, kMask);
  // Setting the field's text calls back here with the masked text, which
  // changes nothing more.
  if (engine::InputField* input = _InputField.Get()) input->SetValue(masked);
  SocialUi::SetText(GetObject("_UserNameLabel"), masked, true);
  RefreshSubmit(true);
}

void NameSettingView::OnInputSubmit() {
  // The label is brought level with the field first, because RefreshSubmit judges the label's
  // text.
  if (engine::InputField* input = _InputField.Get()) SocialUi::SetText(GetObject("_UserNameLabel"), input->Value(), true);
  RefreshSubmit(false);
}

// A missing label reads as an empty name, which keeps the button disabled.
std::string NameSettingView::ShownName() const {
  engine::GameObject* object = GetObject("_UserNameLabel");
  auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
  return label != nullptr ? label->Text() : std::string();
}

// The stored name is read afresh at each call, so typing the present name back in disables the
// button again.
void NameSettingView::RefreshSubmit(bool wholeLook) {
  const std::string shown = ShownName();
  SetSubmitEnabled(!shown.empty() && shown != CommonDataManager::Instance().UserName(), wholeLook);
}

void NameSettingView::SetSubmitEnabled(bool enabled, bool wholeLook) {
  engine::GameObject* button = GetObject("_SubmitBtn");
  if (enabled) {
    engine::Ref<NameSettingView> self(this);
    SocialUi::OnTap(button, [self] {
      if (NameSettingView* view = self.Get()) view->Submit();
    });
  } else {
    // A disabled button loses its handler as well as its colour, so Submit is not reached through
    // it.
    SocialUi::ClearTap(button);
  }
  SocialUi::SetSprite(button, enabled ? SUBMIT_BTN : SUBMIT_BTN_N);
  if (!wholeLook) return;
  if (auto* press = button != nullptr ? button->GetComponent<engine::Button>() : nullptr) {
    press->SetPressScaleEnabled(enabled);
  }
  SocialUi::SetEffectColor(GetObject("_SubmitLabel"), enabled ? kEnabledEffect : kDisabledEffect);
}

// Has three outcomes: a masked name is refused and the window stays open, an unchanged name counts
// as a success without a request, and a new name is stored and sent.
void NameSettingView::Submit() {
  CommonDataManager& saved = CommonDataManager::Instance();
  const std::string typed = _InputField.Get() != nullptr ? _InputField.Get()->Value() : ShownName();
  if (typed.find(kMask) != std::string::npos) {
    SocialUi::ShowToastOnce(ToastConst::CHANGE_NAME_SENSITIVE);
    // The field's change callback then brings the label and the button back in line as well.
    if (engine::InputField* input = _InputField.Get()) input->SetValue(saved.UserName());
    return;
  }
  if (saved.UserName() == ShownName()) {
    SocialUi::ShowToastOnce(ToastConst::CHANGE_NAME_SUCCEEDED);
    OnSuccessed();
    return;
  }
  if (!GameUIUtils::IsShowWindow(WindowID::WindowID_LoadingView)) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_LoadingView,
                              std::make_shared<LoadingModel>(LoadingType::ChangeNameRequest));
  }
  // Read before SetUserName overwrites it; a refused request puts this value back.
  oldname = saved.UserName();
  // The request's body is made from the stored name.
  saved.SetUserName(typed);
  SendChangeName(oldname);
}
