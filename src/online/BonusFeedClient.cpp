/*
 * Offers the bonus feed's two calls, each sent through a request typed by its catalogue row. The
 * feed answer is kept as text and parsed when BonusFeedOutputModel is called, so a malformed one
 * throws in the code that reads it.
 */
#include "online/BonusFeedClient.h"

#include "engine/json/JsonText.h"
#include "online/CatalogueOperation.h"
#include "online/OrvoClientRequest.h"

namespace OrvoNetwork::BonusFeed {

OrvoNetwork::BonusFeed::BonusFeedOutputModel QueryBonusFeedOutput::BonusFeedOutputModel() const {
  if (output.empty()) return {};
  return OrvoNetwork::BonusFeed::BonusFeedOutputModel::FromJson(engine::JsonText::Parse(output));
}

void Client::QueryBonusFeeds(RequestSuccess<QueryBonusFeedOutput> onSuccess, RequestFail onFail) {
  // Neither callback runs in this case, so a caller must not wait for one to end a loading state.
  if (!ApiCatalogue::UserIdPreconditionHolds(ApiOperationId::QueryBonusFeeds)) return;
  OrvoClientRequest<CatalogueOperation<ApiOperationId::QueryBonusFeeds>, GetInput, QueryBonusFeedOutput> request;
  request.Request(std::move(onSuccess), std::move(onFail));
}

void Client::GetBonusReward(std::int64_t bonusTimestamp, RequestSuccess<GetRewardOutput> onSuccess,
                            RequestFail onFail) {
  OrvoClientRequest<CatalogueOperation<ApiOperationId::GetBonusReward>, GetRewardInput, GetRewardOutput> request;
  // The timestamp has to be set before Request, which sends the input.
  request.API->input.bonus_timestamp = bonusTimestamp;
  request.Request(std::move(onSuccess), std::move(onFail));
}

}  // namespace OrvoNetwork::BonusFeed
