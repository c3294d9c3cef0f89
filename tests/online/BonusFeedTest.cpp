// The bonus feed: its fetch, the answer's list and the report of a mail taken.
#include <gtest/gtest.h>

#include "BackendClientFixture.h"
#include "engine/core/Log.h"
#include "engine/json/JsonError.h"
#include "foundation/save/CommonDataManager.h"
#include "online/BonusFeedClient.h"

namespace {

using OrvoNetwork::BonusFeed::QueryBonusFeedOutput;

// Adds nothing to its base and only gives these tests their own suite name.
class BonusFeedTest : public testing_support::BackendClientFixture {};

TEST_F(BonusFeedTest, TheFetchAsksTheUsersFeedAndHandsOverItsMails) {
  // Set before the query because the user id becomes the last part of the address, here
  // fetch/cap_4.
  CommonDataManager::Instance().SetUserID("cap_4");
  transport->Script(kBase, engine::HttpResult::Answer(200, "OK", R"({"bonus_feeds":[
      {"timestamp":1767225600123,"reward":{"reward_type":"diamond","count":2.5},"message":{"title":"Welcome"}},
      {"timestamp":1767225600124,"reward":{"reward_type":"coin","count":300},"message":{"title":"Coins"}}]})"));
  std::optional<OrvoNetwork::BonusFeed::BonusFeedOutputModel> feed;
  // The callback fills a local by reference, so the steps that deliver the answer must run before
  // this test returns. A failed query would leave the feed unset and stop at the ASSERT below.
  OrvoNetwork::BonusFeed::Client::QueryBonusFeeds(
      [&feed](const QueryBonusFeedOutput& output) { feed = output.BonusFeedOutputModel(); }, nullptr);
  Host().Step(3);

  EXPECT_EQ(LastRequest().url, "https://backend.test/kpx/bonus_feeds/fetch/cap_4");
  EXPECT_EQ(LastRequest().method, engine::HttpMethod::Get);
  ASSERT_TRUE(feed && feed->bonus_feeds);
  ASSERT_EQ(feed->bonus_feeds->size(), 2u);
  const auto& welcome = (*feed->bonus_feeds)[0];
  EXPECT_EQ(welcome.timestamp, 1767225600123);
  EXPECT_EQ(welcome.reward.reward_type, "diamond");
  EXPECT_DOUBLE_EQ(welcome.reward.count, 2.5);
  EXPECT_EQ(welcome.message.title, "Welcome");
  EXPECT_DOUBLE_EQ((*feed->bonus_feeds)[1].reward.count, 300.0);
}

TEST_F(BonusFeedTest, AnEmptyAnswerHasNoListAndAnEmptyListIsEmpty) {
  struct Case {
    const char* answer;
    std::optional<std::size_t> mails;
  };
  // A missing list and a null list both read as no list, whereas [] is a present list of size 0.
  for (const Case c : {Case{"", std::nullopt}, Case{"{}", std::nullopt}, Case{R"({"bonus_feeds":[]})", 0u},
                       Case{R"({"bonus_feeds":null})", std::nullopt}}) {
    QueryBonusFeedOutput output;
    output.output = c.answer;
    const auto model = output.BonusFeedOutputModel();
    EXPECT_EQ(model.bonus_feeds.has_value(), c.mails.has_value()) << c.answer;
    if (c.mails) {
      EXPECT_EQ(model.bonus_feeds->size(), *c.mails) << c.answer;
    }
  }
}

TEST_F(BonusFeedTest, AMailThatWouldTakeCurrencyIsLeftOutWithAnError) {
  struct Case {
    const char* count;
    bool kept;
  };
  // The value -1e-300 shows that the limit is exactly zero, with no tolerance or rounding; 0
  // itself is kept.
  for (const Case c : {Case{"-1000000", false}, Case{"-0.5", false}, Case{"-1e-300", false}, Case{"0", true},
                       Case{"2.5", true}, Case{"1e300", true}}) {
    SCOPED_TRACE(c.count);
    QueryBonusFeedOutput output;
    // Mail 7 carries the count under test and mail 8 is a valid neighbour. With -0.5 only mail 8
    // remains and the log names 7; with 2.5 both remain and no refusal is logged.
    output.output = std::string(R"({"bonus_feeds":[{"timestamp":7,"reward":{"reward_type":"diamond","count":)") +
                    c.count + R"(}},{"timestamp":8,"reward":{"reward_type":"coin","count":3}}]})";
    engine::LogCapture log;
    const auto model = output.BonusFeedOutputModel();
    ASSERT_TRUE(model.bonus_feeds);
    ASSERT_EQ(model.bonus_feeds->size(), c.kept ? 2u : 1u);
    EXPECT_EQ(model.bonus_feeds->back().timestamp, 8) << "the other mails stay";
    EXPECT_EQ(log.Contains(engine::LogType::Error, "the mail of 7 is refused"), !c.kept);
  }
}

TEST_F(BonusFeedTest, AFeedOfTheWrongShapeIsAnError) {
  QueryBonusFeedOutput output;
  // An object in place of the list throws when the model is read, unlike null, which only means
  // that there is no list.
  output.output = R"({"bonus_feeds":{"timestamp":1}})";
  EXPECT_THROW(output.BonusFeedOutputModel(), engine::JsonError);
}

}  // namespace
