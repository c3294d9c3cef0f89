/*
 * Looks up the prompt's objects, gives the background its pooled atlas and assigns the button
 * handlers, then logs that the prompt was shown. The two declining buttons share one handler.
 */
#include "ui/shell/QuitView.h"

#include "engine/host/Application.h"
#include "engine/prefs/Prefs.h"
#include "foundation/resource/ResourcePool.h"
#include "online/EventLogger.h"
#include "ui/GameUIUtils.h"
#include "ui/SoundManager.h"

void QuitView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  _WindowAnim = GetObject("WindowAnim");
  _DiscripAnim = GetObject("DiscripAnim");
  _BtnAnim = GetObject("BtnAnim");
  _CloseBtnAnim = GetObject("CloseBtnAnim");
  if (engine::GameObject* bg = GetObject("Bg")) _Bg = bg->GetComponent<engine::Sprite>();
  if (engine::Sprite* bg = _Bg.Get()) ResourcePool::Instance().SetAtlas(*bg);

  // The handlers hold a Ref and resolve it at each click instead of capturing `this`, so a click
  // that finds the view gone does nothing.
  engine::Ref<QuitView> self(this);
  auto onClose = [self](engine::GameObject&) {
    if (QuitView* view = self.Get()) view->OnCloseClick();
  };
  _CloseBtn = BindButton("CloseBtn");
  _NoBtn = BindButton("NoBtn");
  _YesBtn = BindButton("YesBtn");
  if (_CloseBtn) _CloseBtn->OnClicked().Assign(onClose);
  if (_NoBtn) _NoBtn->OnClicked().Assign(onClose);
  if (_YesBtn) {
    _YesBtn->OnClicked().Assign([self](engine::GameObject&) {
      if (QuitView* view = self.Get()) view->OnQuitClick();
    });
  }
  EventLogger::LogEventByScene(ANALYTICS_EVENT, "action", "show");
}

// Null both when the object is missing and when it carries no Button, so the result is tested
// before a handler is assigned.
engine::Button* QuitView::BindButton(const char* name) {
  engine::GameObject* object = GetObject(name);
  return object ? object->GetComponent<engine::Button>() : nullptr;
}

void QuitView::OnCloseClick() {
  SoundManager::Instance().PlayBackClip();
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_QuitView);
}

// The flush follows the logging and the closing of the windows, so preferences written by those
// steps are included; quitting comes last.
void QuitView::OnQuitClick() {
  SoundManager::Instance().PlayButtonClip();
  EventLogger::LogEventByScene(ANALYTICS_EVENT, "action", "exit");
  GameUIUtils::OnCloseAllWindows();
  engine::Prefs::Flush();
  engine::Application::Quit();
}
