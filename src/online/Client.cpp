#include "online/Client.h"

#include "engine/routine/MainThread.h"
#include "foundation/CheckUserIDUtil.h"
#include "foundation/save/CommonDataManager.h"
#include "online/BackendSettings.h"
#include "online/NetworkManager.h"
#include "online/UrlEncoding.h"

namespace OrvoNetwork {
namespace {
constexpr const char* kNotOffered = "This backend operation is not offered yet";
}  // namespace

void Client::SyncTime(std::function<void(const SyncTimeOutput&)> onSuccess, RequestFail onFail) {
  if (CheckUserIDUtil::IsUserIDInValid()) return;
  const std::string url = BackendSettings::ServerAddress() + "/kpx/sync_time/" +
                          UrlEncoding::Component(CommonDataManager::Instance().UserID());
  NetworkManager::Instance().Get(
      url,
      [onSuccess = std::move(onSuccess)](const std::string& answer) {
        if (!onSuccess) return;
        SyncTimeOutput output;
        output.output = answer;
        onSuccess(output);
      },
      [onFail = std::move(onFail)](const NetworkError& error) {
        if (onFail) onFail(error.state, error.code, error.message);
      });
}

void Client::Login(const std::string& /*userId*/, std::function<void(const LoginAPOutput&)> /*onSuccess*/,
                   std::function<void(const NetworkError&)> onFail) {
  engine::MainThread::Post([onFail = std::move(onFail)] {
    if (onFail) onFail(NetworkError{ErrorState::Unknown, 0, kNotOffered});
  });
}

void Client::UploadCurrencyLog(CurrencyModel model, std::function<void(const APIOutput&)> /*onSuccess*/,
                               RequestFail onFail) {
  if (CheckUserIDUtil::IsUserIDInValid()) return;
  model.log_type = "review_diamond";
  model.app_origin_version_code = CommonDataManager::Instance().VersionCode();
  engine::MainThread::Post([onFail = std::move(onFail)] {
    if (onFail) onFail(ErrorState::Unknown, 0, kNotOffered);
  });
}

}  // namespace OrvoNetwork
