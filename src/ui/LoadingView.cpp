/*
 * Holds a wait screen open until a bus result for its kind of wait arrives. InitWindow stores the
 * record, AddNotify turns its LoadingType into the ids to listen to, and HandleNoti maps each of
 * those ids to a close, with or without a toast. AddNotify reads what InitWindow stored, so the
 * record has to be in place first.
 */
#include "ui/LoadingView.h"

#include "engine/time/Time.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"
#include "ui/ToastConst.h"
#include "ui/ToastModel.h"

using Varkel::WindowID;

// A result id added here needs a case in HandleNoti too: without one it falls to the default there
// and the window stays open.
std::vector<std::uint32_t> LoadingView::NotifyIdsFor(const LoadingModel* model) {
  if (model == nullptr) return {};
  switch (model->LoadingType) {
    case LoadingType::Purchase:
      return {NotifyConst::CMD_PURCHSE_SUCCESS, NotifyConst::CMD_PURCHASE_CANCEL, NotifyConst::CMD_PURCHASE_FALI};
    case LoadingType::CommonNetworkRequest:
      return {NotifyConst::CMD_NETWORK_SUCCESS, NotifyConst::CMD_NETWORK_FAIL};
    case LoadingType::ChangeNameRequest:
      return {NotifyConst::CMD_CHANGE_NAME_NETWORK_SUCCEED, NotifyConst::CMD_CHANGE_NAME_NETWORK_FAILED};
    case LoadingType::FBLogin:
      return {NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS, NotifyConst::CMD_FACEBOOK_LOGIN_FAIL,
              NotifyConst::CMD_FACEBOOK_LOGIN_CANCEL};
    case LoadingType::Ad:
    case LoadingType::EventReward:
      break;
  }
  return {};
}

// A record of another type casts to null, as a null one does, and the window then listens to
// nothing.
void LoadingView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  loadingModel = std::dynamic_pointer_cast<LoadingModel>(contextData);
}

// Close names the window by id, not by instance, so a delayed close outliving this view could hit
// a later loading window.
void LoadingView::OnDestroyWindow() { StopAllRoutines(); }

void LoadingView::WindowUpdate() {
  if (engine::GameObject* spinner = GetObject(SPINNER)) {
    engine::Transform& t = spinner->transform();
    // Scaling by the frame time keeps the speed independent of the frame rate: a 0.02 s frame
    // turns it 6 degrees.
    t.SetLocalRotation(t.LocalRotation() - SPINNER_SPEED * engine::Time::DeltaTime());
  }
}

std::vector<std::uint32_t>& LoadingView::AddNotify() {
  for (std::uint32_t id : NotifyIdsFor(loadingModel.get())) notifyList.push_back(id);
  return notifyList;
}

void LoadingView::HandleNoti(const Varkel::Notification& notification) {
  switch (notification.name) {
    case NotifyConst::CMD_PURCHSE_SUCCESS:
    case NotifyConst::CMD_PURCHASE_CANCEL:
    case NotifyConst::CMD_NETWORK_SUCCESS:
    case NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS:
    case NotifyConst::CMD_FACEBOOK_LOGIN_CANCEL:
    case NotifyConst::CMD_FACEBOOK_LOGIN_FAIL:
      Close();
      break;
    // A failed purchase and a failed network request share one toast.
    case NotifyConst::CMD_PURCHASE_FALI:
    case NotifyConst::CMD_NETWORK_FAIL:
      CloseWithToast(ToastConst::PURCHASE_FAIL);
      break;
    case NotifyConst::CMD_CHANGE_NAME_NETWORK_SUCCEED:
      CloseWithToast(ToastConst::CHANGE_NAME_SUCCEEDED);
      break;
    case NotifyConst::CMD_CHANGE_NAME_NETWORK_FAILED:
      CloseWithToast(ToastConst::CHANGE_NAME_FAILED);
      break;
    default:
      break;
  }
}

engine::Routine LoadingView::CloseWindowDelay() {
  co_await engine::WaitForSeconds{1.0f};
  Close();
}

void LoadingView::Close() { GameUIUtils::OnCloseWindow(WindowID::WindowID_LoadingView); }

void LoadingView::CloseWithToast(const char* toast) {
  Close();
  if (!GameUIUtils::IsShowWindow(WindowID::WindowID_ToastView)) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_ToastView, std::make_shared<ToastModel>(toast));
  }
}
