#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/BigNumber.h"
#include "online/AttributionInputs.h"
#include "online/CurrencyModel.h"
#include "online/EventOperationOutputs.h"
#include "online/LoginAPOutput.h"
#include "online/RequestCallbacks.h"
#include "online/SyncTimeOutput.h"
#include "online/UserOperationOutputs.h"

class BasePurchaseItem;
namespace platform {
struct Product;
}

namespace OrvoNetwork {

// The game's backend operations, one static method per operation of the
// catalogue (ApiCatalogue). An operation whose precondition fails (most need
// the stored user id) sends nothing and calls neither callback; otherwise
// exactly one callback runs later, on the main thread, and a missing one is
// skipped. Every call is one attempt: nothing retries or waits for later.
// Each input is made when the operation is called, with the values of that
// moment.
class Client {
 public:
  using RequestFail = OrvoNetwork::RequestFail;

  // Signs in: first the device facts (the advertising id is waited for at
  // most kAdvertisingIdWaitSeconds of realtime; a later answer is still
  // saved), then the "sign_in" POST, sent once. The first failed sign-up of
  // an installation is remembered and reported at the next success.
  static constexpr float kAdvertisingIdWaitSeconds = 5.0f;
  static void Login(const std::string& userId, RequestSuccess<LoginAPOutput> onSuccess, RequestFail onFail);
  static void LoginAfterFetchDeviceInfo(const std::string& userId, RequestSuccess<LoginAPOutput> onSuccess,
                                        RequestFail onFail);

  static void ChangeName(RequestSuccess<ChangeNameOutput> onSuccess, RequestFail onFail);
  static void UpdateUserLevel(RequestSuccess<UpdateLevelOutput> onSuccess, RequestFail onFail);
  static void UpdateUserVipStatus(std::int32_t vipLevel, RequestSuccess<UpdateVIPOutput> onSuccess,
                                  RequestFail onFail);
  // A bind of a social account that belongs to another player fails with 611.
  static void PostBindSNS(const std::string& platformName, const std::string& token,
                          RequestSuccess<BindSnsOutput> onSuccess, RequestFail onFail);
  static void PostUnbindSns(RequestSuccess<UnBindSnsOutput> onSuccess, RequestFail onFail);
  // The attribution's user category and its whole conversion data, as the
  // attribution manager holds them when called.
  static void UpdateCategory(RequestSuccess<UpdateCategoryOutput> onSuccess, RequestFail onFail);
  static void PostAppFlyerInfo(RequestSuccess<AppflyerAPOutput> onSuccess, RequestFail onFail);
  static void UploadPlayerData(RequestSuccess<PlayerDataUploadOutput> onSuccess, RequestFail onFail);
  // No precondition: an empty id still asks "/kpx/user/user_data/".
  static void GetPlayerData(const std::string& userid, RequestSuccess<PlayerDataDownloadOutput> onSuccess,
                            RequestFail onFail);
  static void UploadExceptionLog(const std::string& catchLogType, const std::string& logString,
                                 const std::string& stackTrace, RequestSuccess<BossLogOutput> onSuccess,
                                 RequestFail onFail);
  // Sets the model's "log_type" to "review_diamond" and its
  // "app_origin_version_code" to the first-install version, in the caller's
  // object, then posts it.
  static void UploadCurrencyLog(CurrencyModel& currencyModel, RequestSuccess<CurrencyLogOutput> onSuccess,
                                RequestFail onFail);
  static void VIPCheckIn(RequestSuccess<CheckInOutput> onSuccess, RequestFail onFail);

  // The completion of a recorded store purchase (no network; defined with
  // the purchases): drops its pending record (the oldest of its product),
  // pays the row and reports the purchase.
  static void CompletePurchase(const std::shared_ptr<BasePurchaseItem>& row,
                               const std::shared_ptr<platform::Product>& product);
  // Pays one product row: a diamond pack, a limited offer or the no-ads flag.
  static void AddReward(const std::shared_ptr<BasePurchaseItem>& row);
  // GET "/kpx/sync_time/" + the user id.
  static void SyncTime(RequestSuccess<SyncTimeOutput> onSuccess, RequestFail onFail);

  // The events: the running and the last finished timed event.
  static void QueryEvent(RequestSuccess<EventUpdateOutput> onSuccess, RequestFail onFail);
  // One event by id; asked even without a stored user id.
  static void QuerySpecificEvent(const std::string& eventId, RequestSuccess<SpecificEventOutput> onSuccess,
                                 RequestFail onFail);
  // Without a stored user id or an event id, onFail(Unknown, 0, none) runs
  // at once, inside this call: a caller that asks again from it re-enters.
  static void QueryLeaderboard(const std::string& eventID, RequestSuccess<LeaderboardUpdateOutput> onSuccess,
                               RequestFail onFail);
  // The money is sent below 1000 per unit; the planes, income and equipment
  // of the board on screen go with it.
  static void PostUserScore(const std::string& eventID, const BigNumber& currentUserMoney,
                            RequestSuccess<ScoreUpdateOutput> onSuccess, RequestFail onFail);
  static void ClaimReward(const std::string& eventID, RequestSuccess<RewardUpdateOutput> onSuccess,
                          RequestFail onFail);
  // Sends the social access token current when it is called.
  static void QureyFbLeaderboard(const std::string& eventID, RequestSuccess<FBFriendOutput> onSuccess,
                                 RequestFail onFail);
  // Another player's record in one event; needs both ids, not a stored one.
  static void QueryUserInfo(const std::string& userID, const std::string& eventID,
                            RequestSuccess<QueryUserInfoOutput> onSuccess, RequestFail onFail);
  static void EngagedEventRecords(RequestSuccess<EngagedEventOutput> onSuccess, RequestFail onFail);
};

}  // namespace OrvoNetwork
