/*
 * Turns each backend operation into one typed request and sends it. Most methods take the same
 * path: ask the catalogue whether the operation may run, create a request that takes its method
 * and route from the catalogue row, fill the input, then move both callbacks into the request. A
 * few operations address a user or event given by the caller and use operation types of their own.
 * Sign-in has an extra stage in front, where the device fetch races a timer, and it keeps a
 * failure reason and a "recorded" flag in CommonDataManager between attempts.
 */
#include "online/Client.h"

#include <memory>

#include "engine/routine/MainThread.h"
#include "foundation/save/CommonDataManager.h"
#include "online/CatalogueOperation.h"
#include "online/EventOperationInputs.h"
#include "online/EventOperations.h"
#include "online/EventLogger.h"
#include "online/LogUploadInputs.h"
#include "online/LoginAPIOperation.h"
#include "online/LoginAPInput.h"
#include "online/OrvoClientRequest.h"
#include "online/OrvoDeviceCommonInfoFetcher.h"
#include "online/PlayerDataInputs.h"
#include "online/ScoreUpdateInput.h"
#include "online/UrlEncoding.h"
#include "online/UserUpdateInputs.h"

namespace OrvoNetwork {
namespace {

constexpr const char* kSignUpFailEvent = "sign_up_fail_result";

// Id picks the catalogue row at compile time, so a method names its operation here and again in
// its Allowed check; the two must match. The operation's constructor reads the stored user id into
// the route, so an id saved after the request is created does not change where it goes.
template <ApiOperationId Id, typename TInput, typename TOutput>
using CatalogueRequest = OrvoClientRequest<CatalogueOperation<Id>, TInput, TOutput>;

// Asked before the request is constructed, because construction already builds a route from the
// stored user id. On false the callers return without a callback, except QueryLeaderboard, which
// reports a failure.
bool Allowed(ApiOperationId id) { return ApiCatalogue::UserIdPreconditionHolds(id); }

// The function is taken by value so that it lives in the coroutine's frame during the wait; a
// reference would outlive the caller's lambda. The wait counts realtime, so a paused or slowed
// game clock does not stretch it.
engine::Routine SendAfterRealtime(float seconds, std::function<void()> send) {
  co_await engine::WaitForSecondsRealtime{seconds};
  send();
}

}  // namespace

void Client::Login(const std::string& userId, RequestSuccess<LoginAPOutput> onSuccess, RequestFail onFail) {
  // The flag is shared on the heap because send is copied into both the fetch callback and the
  // timed routine. With a bool captured by value, each copy would have its own flag and the
  // sign-in could go out twice.
  auto sent = std::make_shared<bool>(false);
  auto send = [sent, userId, onSuccess = std::move(onSuccess), onFail = std::move(onFail)] {
    // Whichever comes first wins. If the id arrives after 2 seconds, the sign-in goes out then,
    // and the timer finds the flag set at 5 seconds and does nothing. The flag is set before the
    // send, so a nested call cannot pass the test either.
    if (*sent) return;
    *sent = true;
    LoginAfterFetchDeviceInfo(userId, onSuccess, onFail);
  };
  // The fetch result is ignored: a failed fetch still signs in, with whatever id is saved. The
  // answer can come inside this call, in which case the flag is already set below and no timer is
  // posted.
  OrvoDeviceCommonInfoFetcher::StartFetch([send](bool /*success*/) { send(); });
  // A platform that is slow with the advertising id does not hold the
  // sign-in for the run: the saved id goes out instead.
  if (!*sent) engine::MainThread::Post(SendAfterRealtime(kAdvertisingIdWaitSeconds, send));
}

void Client::LoginAfterFetchDeviceInfo(const std::string& userId, RequestSuccess<LoginAPOutput> onSuccess,
                                       RequestFail onFail) {
  // Uses its own operation type instead of a catalogue row and makes no precondition check, since
  // a new player has no user id to require yet.
  OrvoClientRequest<LoginAPIOperation, LoginAPInput, LoginAPOutput> request;
  request.API->input.action = "sign_in";
  // An empty id leaves the operation's userId as it was constructed; the failure handler below
  // treats the same emptiness as the mark of a sign-up.
  if (!userId.empty()) request.API->operation.userId = userId;
  request.Request(
      [onSuccess = std::move(onSuccess)](const LoginAPOutput& output) {
        if (!onSuccess) return;
        onSuccess(output);
        CommonDataManager& saved = CommonDataManager::Instance();
        // A non-empty reason means an earlier sign-up failed and has not been reported as
        // recovered. Clearing it after the event keeps the next successful sign-in from reporting
        // it again. The record flag stays set, so later failures are not stored anew.
        if (const std::string reason = saved.SignUpFailReason(); !reason.empty()) {
          EventLogger::LogEventTotal(kSignUpFailEvent, "success", reason);
          saved.SetSignUpFailReason("");
        }
      },
      [userId, onFail = std::move(onFail)](ErrorState state, std::int32_t code, const std::string& message) {
        if (onFail) onFail(state, code, message);
        CommonDataManager& saved = CommonDataManager::Instance();
        // Only a sign-in without a user id counts as a sign-up, and only the first failure is
        // kept. Three failures in a row give one "fail" event with the first message; the other
        // two end here after their callback.
        if (!userId.empty() || saved.SignUpFailRecord()) return;
        saved.SetSignUpFailReason(message);
        saved.SetSignUpFailRecord(true);
        EventLogger::LogEventTotal(kSignUpFailEvent, "fail", message);
      });
}

void Client::ChangeName(RequestSuccess<ChangeNameOutput> onSuccess, RequestFail onFail) {
  if (!Allowed(ApiOperationId::ChangeName)) return;
  // No field is set here, so the name sent is the one ChangeNameInput holds once constructed.
  CatalogueRequest<ApiOperationId::ChangeName, ChangeNameInput, ChangeNameOutput> request;
  request.Request(std::move(onSuccess), std::move(onFail));
}

void Client::UpdateUserLevel(RequestSuccess<UpdateLevelOutput> onSuccess, RequestFail onFail) {
  if (!Allowed(ApiOperationId::UpdateUserLevel)) return;
  CatalogueRequest<ApiOperationId::UpdateUserLevel, UpdateLevelInput, UpdateLevelOutput> request;
  request.Request(std::move(onSuccess), std::move(onFail));
}

void Client::UpdateUserVipStatus(std::int32_t vipLevel, RequestSuccess<UpdateVIPOutput> onSuccess,
                                 RequestFail onFail) {
  if (!Allowed(ApiOperationId::UpdateUserVipStatus)) return;
  CatalogueRequest<ApiOperationId::UpdateUserVipStatus, UpdateVIPInput, UpdateVIPOutput> request;
  // The caller's level goes out as given, without a range check or a comparison with a saved
  // status.
  request.API->input.model.vip_user = vipLevel;
  request.Request(std::move(onSuccess), std::move(onFail));
}

void Client::PostBindSNS(const std::string& platformName, const std::string& token,
                         RequestSuccess<BindSnsOutput> onSuccess, RequestFail onFail) {
  if (!Allowed(ApiOperationId::PostBindSNS)) return;
  CatalogueRequest<ApiOperationId::PostBindSNS, BindSnsInput, BindSnsOutput> request;
  // The token and the network name belong together: the backend gets both in one input, and
  // neither is checked for being empty.
  request.API->input.auth_token = token;
  request.API->input.sns_name = platformName;
  request.Request(std::move(onSuccess), std::move(onFail));
}

void Client::PostUnbindSns(RequestSuccess<UnBindSnsOutput> onSuccess, RequestFail onFail) {
  if (!Allowed(ApiOperationId::PostUnbindSns)) return;
  CatalogueRequest<ApiOperationId::PostUnbindSns, UnBindSnsInput, UnBindSnsOutput> request;
  request.Request(std::move(onSuccess), std::move(onFail));
}

void Client::UpdateCategory(RequestSuccess<UpdateCategoryOutput> onSuccess, RequestFail onFail) {
  if (!Allowed(ApiOperationId::UpdateCategory)) return;
  CatalogueRequest<ApiOperationId::UpdateCategory, UpdateCategoryInput, UpdateCategoryOutput> request;
  request.Request(std::move(onSuccess), std::move(onFail));
}

void Client::PostAppFlyerInfo(RequestSuccess<AppflyerAPOutput> onSuccess, RequestFail onFail) {
  if (!Allowed(ApiOperationId::PostAppFlyerInfo)) return;
  CatalogueRequest<ApiOperationId::PostAppFlyerInfo, AppflyerAPInput, AppflyerAPOutput> request;
  request.Request(std::move(onSuccess), std::move(onFail));
}

void Client::UploadPlayerData(RequestSuccess<PlayerDataUploadOutput> onSuccess, RequestFail onFail) {
  if (!Allowed(ApiOperationId::UploadPlayerData)) return;
  CatalogueRequest<ApiOperationId::UploadPlayerData, PlayerDataUploadInput, PlayerDataUploadOutput> request;
  request.Request(std::move(onSuccess), std::move(onFail));
}

void Client::GetPlayerData(const std::string& userid, RequestSuccess<PlayerDataDownloadOutput> onSuccess,
                           RequestFail onFail) {
  // The id asked for is the argument, not the stored user id, so this works before a user id has
  // been saved.
  OrvoClientRequest<PlayerDataDownloadOperation, PlayerDataDownloadInput, PlayerDataDownloadOutput> request;
  request.API->operation.userId = userid;
  request.Request(std::move(onSuccess), std::move(onFail));
}

void Client::UploadExceptionLog(const std::string& catchLogType, const std::string& logString,
                                const std::string& stackTrace, RequestSuccess<BossLogOutput> onSuccess,
                                RequestFail onFail) {
  if (!Allowed(ApiOperationId::UploadExceptionLog)) return;
  CatalogueRequest<ApiOperationId::UploadExceptionLog, BossLogInput, BossLogOutput> request;
  // A reference into the request's own input, so the three assignments below write straight into
  // what is posted. It must not be kept beyond this call, as the request is a local.
  ExceptionModel& log = request.API->input.model.data;
  log.log_string = logString;
  log.stack_trace = stackTrace;
  log.catch_log_type = catchLogType;
  request.Request(std::move(onSuccess), std::move(onFail));
}

void Client::UploadCurrencyLog(CurrencyModel& currencyModel, RequestSuccess<CurrencyLogOutput> onSuccess,
                               RequestFail onFail) {
  if (!Allowed(ApiOperationId::UploadCurrencyLog)) return;
  CatalogueRequest<ApiOperationId::UploadCurrencyLog, CurrencyLogInput, CurrencyLogOutput> request;
  // Both fields are set before the model is assigned to the request, so that the posted log
  // carries them; ToJson would write them as null while empty. The parameter is a reference, so
  // the caller's object keeps them afterwards. When the precondition fails, the return above
  // leaves that object untouched.
  currencyModel.log_type = "review_diamond";
  currencyModel.app_origin_version_code = CommonDataManager::Instance().VersionCode();
  request.API->input.model.data = currencyModel;
  request.Request(std::move(onSuccess), std::move(onFail));
}

void Client::VIPCheckIn(RequestSuccess<CheckInOutput> onSuccess, RequestFail onFail) {
  if (!Allowed(ApiOperationId::VIPCheckIn)) return;
  CatalogueRequest<ApiOperationId::VIPCheckIn, CheckInInput, CheckInOutput> request;
  request.Request(std::move(onSuccess), std::move(onFail));
}

void Client::SyncTime(RequestSuccess<SyncTimeOutput> onSuccess, RequestFail onFail) {
  if (!Allowed(ApiOperationId::SyncTime)) return;
  CatalogueRequest<ApiOperationId::SyncTime, GetInput, SyncTimeOutput> request;
  request.Request(std::move(onSuccess), std::move(onFail));
}

void Client::QueryEvent(RequestSuccess<EventUpdateOutput> onSuccess, RequestFail onFail) {
  if (!Allowed(ApiOperationId::QueryEvent)) return;
  CatalogueRequest<ApiOperationId::QueryEvent, GetInput, EventUpdateOutput> request;
  request.Request(std::move(onSuccess), std::move(onFail));
}

void Client::QuerySpecificEvent(const std::string& eventId, RequestSuccess<SpecificEventOutput> onSuccess,
                                RequestFail onFail) {
  OrvoClientRequest<SpecificEventOperation, GetInput, SpecificEventOutput> request;
  // The event id becomes part of the operation itself, so it has to be set before Request sends
  // it.
  request.API->operation.SetEventId(eventId);
  request.Request(std::move(onSuccess), std::move(onFail));
}

void Client::QueryLeaderboard(const std::string& eventID, RequestSuccess<LeaderboardUpdateOutput> onSuccess,
                              RequestFail onFail) {
  // Unlike its neighbours, this one answers a refusal, so a caller waiting for a board is not left
  // without a result. The callback is the last step, so a nested call from it finds no half-built
  // request here.
  if (!Allowed(ApiOperationId::QueryLeaderboard) || eventID.empty()) {
    // The failure's message is plain text: no message is "".
    if (onFail) onFail(ErrorState::Unknown, 0, "");
    return;
  }
  CatalogueRequest<ApiOperationId::QueryLeaderboard, GetInput, LeaderboardUpdateOutput> request;
  // Appended to the route the constructor already built, so it follows the user id. Encoding keeps
  // an id in one parameter: "a&b" goes out as "a%26b" instead of starting a second one. This suits
  // a GET; on a POST the signing step replaces the URL's query.
  request.API->operation.route += "?event_id=" + UrlEncoding::Component(eventID);
  request.Request(std::move(onSuccess), std::move(onFail));
}

void Client::PostUserScore(const std::string& eventID, const BigNumber& currentUserMoney,
                           RequestSuccess<ScoreUpdateOutput> onSuccess, RequestFail onFail) {
  // An empty event id ends the call silently, without the onFail that QueryLeaderboard would give.
  if (!Allowed(ApiOperationId::PostUserScore) || eventID.empty()) return;
  CatalogueRequest<ApiOperationId::PostUserScore, ScoreUpdateInput, ScoreUpdateOutput> request;
  request.API->input.model.event_id = eventID;
  // The input converts the money itself; assigning the BigNumber to a field directly would bypass
  // that scaling.
  request.API->input.SetScore(currentUserMoney);
  request.Request(std::move(onSuccess), std::move(onFail));
}

void Client::ClaimReward(const std::string& eventID, RequestSuccess<RewardUpdateOutput> onSuccess,
                         RequestFail onFail) {
  if (!Allowed(ApiOperationId::ClaimReward) || eventID.empty()) return;
  CatalogueRequest<ApiOperationId::ClaimReward, ClaimRewardInput, RewardUpdateOutput> request;
  request.API->input.model.event_id = eventID;
  request.Request(std::move(onSuccess), std::move(onFail));
}

void Client::QureyFbLeaderboard(const std::string& eventID, RequestSuccess<FBFriendOutput> onSuccess,
                                RequestFail onFail) {
  if (!Allowed(ApiOperationId::QureyFbLeaderboard)) return;
  CatalogueRequest<ApiOperationId::QureyFbLeaderboard, FBFriendInput, FBFriendOutput> request;
  request.API->input.model.event_id = eventID;
  request.Request(std::move(onSuccess), std::move(onFail));
}

void Client::QueryUserInfo(const std::string& userID, const std::string& eventID,
                           RequestSuccess<QueryUserInfoOutput> onSuccess, RequestFail onFail) {
  // Both ids come from the caller and both are needed for the route, so the stored user id is not
  // consulted and an empty one ends the call silently.
  if (userID.empty() || eventID.empty()) return;
  OrvoClientRequest<QueryUserInfoOperation, GetInput, QueryUserInfoOutput> request;
  request.API->operation.UpdateRoute(userID, eventID);
  request.Request(std::move(onSuccess), std::move(onFail));
}

void Client::EngagedEventRecords(RequestSuccess<EngagedEventOutput> onSuccess, RequestFail onFail) {
  CatalogueRequest<ApiOperationId::EngagedEventRecords, GetInput, EngagedEventOutput> request;
  request.Request(std::move(onSuccess), std::move(onFail));
}

}  // namespace OrvoNetwork
