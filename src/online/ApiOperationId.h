#pragma once

namespace OrvoNetwork {

// The backend operations, one per row of the catalogue (ApiCatalogue).
enum class ApiOperationId {
  Login,
  ChangeName,
  UpdateUserLevel,
  UpdateCategory,
  PostAppFlyerInfo,
  PostBindSNS,
  PostUnbindSns,
  UpdateUserVipStatus,
  UploadPlayerData,
  GetPlayerData,
  UploadExceptionLog,
  UploadCurrencyLog,
  VIPCheckIn,
  SyncTime,
  QueryEvent,
  QueryLeaderboard,
  PostUserScore,
  ClaimReward,
  QureyFbLeaderboard,
  QuerySpecificEvent,
  QueryUserInfo,
  EngagedEventRecords,
  QueryBonusFeeds,
  GetBonusReward,
};

}  // namespace OrvoNetwork
