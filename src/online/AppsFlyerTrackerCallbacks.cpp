/*
 * Links the SDK's callbacks to the attribution manager and uploads what the manager reports as
 * due. Conversion data goes to the manager, whose update event leads back to
 * OnAppsFlyerInfoUpdated; the remote-config notification leads there too. One upload is two posts
 * in sequence, the category and then the data, and a shared record gathers their answers. The
 * uploading flag keeps a second upload from starting until both are in.
 */
#include "online/AppsFlyerTrackerCallbacks.h"

#include <memory>

#include "engine/core/Log.h"
#include "foundation/CheckUserIDUtil.h"
#include "online/AppsFlyerManager.h"
#include "online/Client.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

Varkel::NotificationDelegate RemoteConfigListener(AppsFlyerTrackerCallbacks& callbacks,
                                                  void (AppsFlyerTrackerCallbacks::*method)(const Varkel::Notification&)) {
  return Varkel::NotificationDelegate::Bind(callbacks, method);
}

}  // namespace

void AppsFlyerTrackerCallbacks::Start() {
  // The handler holds a Ref and checks it on each call, so an event raised when the component is
  // gone does nothing.
  engine::Ref<AppsFlyerTrackerCallbacks> self(this);
  updatedToken = OrvoNetwork::AppsFlyerManager::Instance().AppflyerInfoUpdated.Add([self] {
    if (AppsFlyerTrackerCallbacks* callbacks = self.Get()) callbacks->OnAppsFlyerInfoUpdated();
  });
  Varkel::NotificationController::Instance().RegisterNotify(
      NotifyConst::CMD_REMOTE_CONFIG_CALLBACK, RemoteConfigListener(*this, &AppsFlyerTrackerCallbacks::OnRemoteConfig));
  subscribed = true;
}

void AppsFlyerTrackerCallbacks::OnDestroy() {
  // OnDestroy can run without Start having run; there is then no token or listener to remove.
  if (!subscribed) return;
  subscribed = false;
  OrvoNetwork::AppsFlyerManager::Instance().AppflyerInfoUpdated.Remove(updatedToken);
  // The delegate is built again from the same object and method as in Start, to name the listener
  // to drop.
  Varkel::NotificationController::Instance().RemoveEventListener(
      NotifyConst::CMD_REMOTE_CONFIG_CALLBACK, RemoteConfigListener(*this, &AppsFlyerTrackerCallbacks::OnRemoteConfig));
}

void AppsFlyerTrackerCallbacks::OnRemoteConfig(const Varkel::Notification& /*notification*/) { OnAppsFlyerInfoUpdated(); }

void AppsFlyerTrackerCallbacks::didReceiveConversionData(const std::string& conversionData) {
  OrvoNetwork::AppsFlyerManager::Instance().OnConversionDataReceived(conversionData);
}

void AppsFlyerTrackerCallbacks::didReceiveConversionDataWithError(const std::string& error) {
  engine::Log::Info("got conversion data error = " + error);
}

void AppsFlyerTrackerCallbacks::onAppOpenAttribution(const std::string& attributionData) {
  engine::Log::Info("got app open attribution = " + attributionData);
}

void AppsFlyerTrackerCallbacks::onAppOpenAttributionFailure(const std::string& error) {
  engine::Log::Info("got app open attribution error = " + error);
}

void AppsFlyerTrackerCallbacks::OnAppsFlyerInfoUpdated() {
  OrvoNetwork::AppsFlyerManager& manager = OrvoNetwork::AppsFlyerManager::Instance();
  // Without a valid user id nothing is cleared, so the update stays due and a later notification
  // tries again.
  if (CheckUserIDUtil::IsUserIDInValid() || !manager.UploadDue() || uploading) return;
  // Cleared before the posts so that a delivery arriving during the upload can set it again. Until
  // both posts succeed, the saved pending flag is what keeps this update due.
  manager.SetNeedUpdate(false);
  uploading = true;

  // Both answers settle the upload: the pending flag goes only when both
  // posts succeeded, and an update that came due meanwhile is sent next.
  struct Upload {
    int generation = 0;
    int answers = 0;
    bool failed = false;
  };
  auto upload = std::make_shared<Upload>();
  // Remembered now, because the manager's generation may move on before the answers arrive.
  upload->generation = manager.Generation();
  engine::Ref<AppsFlyerTrackerCallbacks> self(this);
  // Called once per post, with success or failure. The shared record outlives this method; the
  // first answer is only counted, and the second one settles the upload.
  auto settle = [self, upload](bool succeeded) {
    upload->failed = upload->failed || !succeeded;
    if (++upload->answers < 2) return;
    OrvoNetwork::AppsFlyerManager& attribution = OrvoNetwork::AppsFlyerManager::Instance();
    // Done before the component is looked up, so a completed upload is recorded even if the
    // receiver has been destroyed meanwhile.
    if (!upload->failed) attribution.UploadSucceeded(upload->generation);
    AppsFlyerTrackerCallbacks* callbacks = self.Get();
    if (callbacks == nullptr) return;
    // Has to be reset before the call below, which would otherwise return at its own uploading
    // check.
    callbacks->uploading = false;
    // Sent at generation 1 and now at 2 means newer data is waiting, so it goes out at once. After
    // a failure no new attempt starts here, which avoids a tight loop of failing posts.
    if (!upload->failed && attribution.Generation() != upload->generation) callbacks->OnAppsFlyerInfoUpdated();
  };
  // Makes the failure handler for one post. The name is kept as a pointer, so pass a string
  // literal or other text that outlives the request.
  auto failed = [settle](const char* what) {
    return [settle, what](OrvoNetwork::ErrorState, std::int32_t code, const std::string& message) {
      engine::Log::Warning(std::string(what) + " failed (" + std::to_string(code) + " " + message +
                           "); it is sent again after the next sign-in");
      settle(false);
    };
  };
  // The data follows the category's answer, so the backend hears them in
  // this order; a refused category does not hold the data back.
  auto postInfo = [settle, failed] {
    OrvoNetwork::Client::PostAppFlyerInfo(
        [settle](const OrvoNetwork::AppflyerAPOutput&) {
          engine::Log::Info("updated: the attribution data reached the backend");
          settle(true);
        },
        failed("The attribution data upload"));
  };
  OrvoNetwork::Client::UpdateCategory(
      [settle, postInfo](const OrvoNetwork::UpdateCategoryOutput&) {
        engine::Log::Info("update user: the attribution category reached the backend");
        settle(true);
        postInfo();
      },
      [fail = failed("The attribution category upload"), postInfo](OrvoNetwork::ErrorState state, std::int32_t code,
                                                                   const std::string& message) {
        // Counts as a failed answer, so the pending flag stays set even if the data post then
        // succeeds, and the next upload sends both again.
        fail(state, code, message);
        postInfo();
      });
}
