/*
 * Tests a cache with two separate jobs: it keeps loaded videos until they are taken, and it counts
 * how many shows each id has left under a placement key. Config fills the counts from the rows,
 * OnPlayVideo uses one up, and IsCapReached answers from them. IsCapReached is also where the
 * counts are restored once the reset period is over, so the order of calls matters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/OrvoVideoAdsCache.h"
#include "engine/core/Log.h"

namespace {

using Row = OrvoVideoPlacementIdModel;
constexpr const char* kGlobal = "global";

// The cache on a realtime clock the test moves.
class OrvoVideoAdsCacheTest : public testing::Test {
 protected:
  // The clock reads the member each time it is asked, so adding to now is enough to move it. now
  // is declared before cache and is therefore set by the time the cache is constructed.
  OrvoVideoAdsCacheTest() : cache([this] { return now; }) {}

  // An interval of 0 stands for no configured period and gives the default of 1800 seconds.
  void Configure(std::vector<Row> global, std::vector<Row> negative = {}, int interval = 0) {
    cache.Config({{"global", std::move(global)}, {"negative", std::move(negative)}}, interval);
  }
  void Show(const std::string& id, int times = 1) {
    for (int i = 0; i < times; ++i) cache.OnPlayVideo(id, kGlobal);
  }

  double now = 100.0;
  OrvoVideoAdsCache cache;
};

TEST_F(OrvoVideoAdsCacheTest, AnIdMayShowItsCapTimesAndACapOfZeroIsCappedFromTheStart) {
  Configure({{OrvoVideoAdType::admob, "a", 2}, {OrvoVideoAdType::admob, "b", 0}});
  EXPECT_FALSE(cache.IsCapReached("a", kGlobal));
  EXPECT_TRUE(cache.IsCapReached("b", kGlobal));
  Show("a");
  EXPECT_FALSE(cache.IsCapReached("a", kGlobal));
  Show("a");
  EXPECT_TRUE(cache.IsCapReached("a", kGlobal));
}

TEST_F(OrvoVideoAdsCacheTest, TheCountsComeBackOnlyAtTheFirstTestAfterThePeriod) {
  Configure({{OrvoVideoAdType::admob, "a", 1}}, {}, 600);
  EXPECT_EQ(cache.CapResetInterval(), 600);
  Show("a");
  // The counts start at 100, so 699 is still inside the period of 600 seconds and 700 is the first
  // moment outside it.
  now += 599.0;
  EXPECT_TRUE(cache.IsCapReached("a", kGlobal));
  now += 1.0;
  EXPECT_EQ(cache.ShowsLeft("a", kGlobal), 0);  // no timer: nothing changed yet
  // This question itself restores the counts, which is why ShowsLeft gives 0 before it and 1 after
  // it.
  EXPECT_FALSE(cache.IsCapReached("a", kGlobal));
  EXPECT_EQ(cache.ShowsLeft("a", kGlobal), 1);
}

TEST_F(OrvoVideoAdsCacheTest, WithoutAConfiguredPeriodItIsHalfAnHour) {
  Configure({{OrvoVideoAdType::admob, "a", 1}});
  EXPECT_EQ(cache.CapResetInterval(), 1800);
  Show("a");
  now += 1799.0;
  EXPECT_TRUE(cache.IsCapReached("a", kGlobal));
  now += 1.0;
  EXPECT_FALSE(cache.IsCapReached("a", kGlobal));
}

TEST_F(OrvoVideoAdsCacheTest, AResetRestoresConfiguredKeysAndLeavesOthersAlone) {
  Configure({{OrvoVideoAdType::admob, "a", 1}});
  Show("a");
  Show("old");
  now += 1800.0;
  EXPECT_FALSE(cache.IsCapReached("a", kGlobal));
  EXPECT_EQ(cache.ShowsLeft("a", kGlobal), 1);
  // "old" has no row, so a reset has no value to restore and its count stays as the show left it.
  EXPECT_EQ(cache.ShowsLeft("old", kGlobal), 998);
}

// An id is capped when neither list has shows left for it. "a" has 0 in the global list but 3 in
// the negative one and stays free; "b" has just the 0.
TEST_F(OrvoVideoAdsCacheTest, ANegativeRowWithShowsLeftFreesAnIdWhoseGlobalCountIsUsedUp) {
  Configure({{OrvoVideoAdType::admob, "a", 0}, {OrvoVideoAdType::admob, "b", 0}}, {{OrvoVideoAdType::admob, "a", 3}});
  EXPECT_FALSE(cache.IsCapReached("a", kGlobal));
  EXPECT_TRUE(cache.IsCapReached("b", kGlobal));
}

TEST_F(OrvoVideoAdsCacheTest, AnIdWithoutACapKeyIsNeverCappedAndItsFirstShowLeaves998) {
  Configure({{OrvoVideoAdType::admob, "a", 1}});
  EXPECT_FALSE(cache.IsCapReached("admob_missed_placement", kGlobal));
  Show("admob_missed_placement");
  EXPECT_EQ(cache.ShowsLeft("admob_missed_placement", kGlobal), 998);
  EXPECT_FALSE(cache.IsCapReached("admob_missed_placement", kGlobal));
}

TEST_F(OrvoVideoAdsCacheTest, CapKeysMatchExactlySoIdsThatArePrefixesOfEachOtherStayApart) {
  Configure({{OrvoVideoAdType::admob, "1", 1}, {OrvoVideoAdType::admob, "10", 5}, {OrvoVideoAdType::admob, "al_1", 1}});
  Show("1");
  EXPECT_TRUE(cache.IsCapReached("1", kGlobal));
  EXPECT_FALSE(cache.IsCapReached("10", kGlobal));
  Show("al_1");
  EXPECT_TRUE(cache.IsCapReached("al_1", kGlobal));
  // "l" occurs inside "al_1", and an empty id inside any text, but neither equals a configured id,
  // so neither is capped.
  EXPECT_FALSE(cache.IsCapReached("l", kGlobal));
  EXPECT_FALSE(cache.IsCapReached("", kGlobal));
}

TEST_F(OrvoVideoAdsCacheTest, ItemsAreTakenByIdOrOldestFirstAndTheFirstFillOfAnIdStays) {
  cache.CacheReadyVideo(OrvoVideoAdType::vungle, "v1", kGlobal);
  cache.CacheReadyVideo(OrvoVideoAdType::admob, "a1", kGlobal);
  // v1 is already held for vungle, so this second fill under the same id is ignored, as the next
  // check shows.
  cache.CacheReadyVideo(OrvoVideoAdType::admob, "v1", kGlobal);
  EXPECT_EQ(cache.GetVideo("v1", kGlobal)->platform, OrvoVideoAdType::vungle);
  // Get leaves the item in place and Take removes it, so v1 is still there to be taken further
  // down.
  EXPECT_EQ(cache.GetAnyVideo(kGlobal)->placementId, "v1");

  EXPECT_EQ(cache.TakeVideo("a1", kGlobal)->platform, OrvoVideoAdType::admob);
  EXPECT_FALSE(cache.TakeVideo("a1", kGlobal));
  EXPECT_FALSE(cache.HasCacheAtPlacementId("a1"));
  EXPECT_EQ(cache.TakeAnyVideo(kGlobal)->placementId, "v1");
  EXPECT_FALSE(cache.TakeAnyVideo(kGlobal));
  EXPECT_FALSE(cache.HasCache());
}

TEST_F(OrvoVideoAdsCacheTest, AFillWithoutAnIdIsLoggedAndKeptUnderAPlaceholderThatIsNotReady) {
  engine::LogCapture log;
  Configure({{OrvoVideoAdType::admob, "a", 1}});
  cache.CacheReadyVideo(OrvoVideoAdType::admob, "", kGlobal);
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "【OrvoAdLog:VideoStrategy】:about to cache admob video, but the placement id is empty"));
  EXPECT_TRUE(cache.HasCacheAtPlacementId("admob_missed_placement"));
  EXPECT_TRUE(cache.HasCache());
  // A placement key is ready when an id from its configured rows is cached. The placeholder is in
  // no row, so HasCache is true while this is false.
  EXPECT_FALSE(cache.HasCacheAtPlacementKey(kGlobal));

  cache.CacheReadyVideo(OrvoVideoAdType::admob, "a", kGlobal);
  EXPECT_TRUE(cache.HasCacheAtPlacementKey(kGlobal));
  EXPECT_FALSE(cache.HasCacheAtPlacementKey("Global"));
}

TEST_F(OrvoVideoAdsCacheTest, ANewConfigurationKeepsTheItemsAndResetsTheCaps) {
  Configure({{OrvoVideoAdType::admob, "a", 1}});
  cache.CacheReadyVideo(OrvoVideoAdType::admob, "a", kGlobal);
  Show("a");
  Configure({{OrvoVideoAdType::admob, "a", 2}});
  EXPECT_TRUE(cache.HasCacheAtPlacementId("a"));
  // The new cap of 2 applies in full; the show made under the old configuration is not carried
  // over.
  EXPECT_EQ(cache.ShowsLeft("a", kGlobal), 2);
}

}  // namespace
