// The client's reading of backend answers: the mail feed, the sign-in's user
// record, the clock sync, the event records, a reward claim and a board.
// Each reader takes any JSON and either gives its model or a JsonError.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/JsonError.h"
#include "engine/json/JsonText.h"
#include "online/BonusFeedOutputModel.h"
#include "online/SyncTimeOutput.h"
#include "online/VarkelUserModel.h"
#include "social/Network_EventOutputModel.h"
#include "social/Network_RewardOutputModel.h"
#include "social/Network_UserLeaderboard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  OrvoNetwork::SyncTimeOutput sync;
  sync.output = text;
  (void)sync.CurrentUtcTime();
  const auto json = engine::JsonText::TryParse(text);
  if (!json) return 0;
  auto attempt = [](auto read) {
    try {
      read();
    } catch (const engine::JsonError&) {
    }
  };
  attempt([&] { (void)OrvoNetwork::BonusFeed::BonusFeedOutputModel::FromJson(*json); });
  attempt([&] { (void)OrvoNetwork::VarkelUserModel::FromJson(*json); });
  attempt([&] { (void)Network_EventOutputModel::FromJson(*json); });
  attempt([&] { (void)Network_RewardOutputModel::FromJson(*json); });
  attempt([&] { (void)Network_UserLeaderboard::FromJson(*json); });
  return 0;
}
