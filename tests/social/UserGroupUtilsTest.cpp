#include "social/UserGroupUtils.h"

#include <gtest/gtest.h>

#include "engine/host/Application.h"
#include "foundation/save/CommonDataManager.h"
#include "online/EventLogger.h"
#include "online/QoEventPercent.h"
#include "support/SaveStoreFixture.h"
#include "support/AnalyticsRecords.h"

namespace {

// MD5("abc") = 90 01 50 98 ...: "90" + "1" + "50" read as hexadecimal,
// bucket 60 (with leading zeros kept it would be 20).
TEST(UserGroupUtils, DigestNumberJoinsTheFirstThreeBytesWithoutLeadingZeros) {
  EXPECT_EQ(QoEventPercent::EncryptWithMD5("abc"), 0x90150);
  EXPECT_EQ(QoEventPercent::EncryptWithMD5("abc") % 100, 60);
}

class UserGroupUtilsTest : public testing_support::SaveStoreFixture {};

TEST_F(UserGroupUtilsTest, GroupAndSamplingBucketAreTakenOnceFromTheDeviceId) {
  const std::int64_t number = QoEventPercent::EncryptWithMD5(engine::Application::DeviceId());
  CommonDataManager& saved = CommonDataManager::Instance();

  UserGroupUtils::GroupingUser();
  QoEventPercent::InitQoNum();

  EXPECT_EQ(saved.UserGroup(), number % 4);
  EXPECT_EQ(saved.QoEventPercentNum(), number % 100);
  // The grouping runs before the event facade starts, so its event reaches no logger.
  EXPECT_TRUE(testing_support::StatisticsEvents().empty());

  saved.SetUserGroup(2);
  saved.SetQoEventPercentNum(7);
  UserGroupUtils::GroupingUser();
  QoEventPercent::InitQoNum();
  EXPECT_EQ(saved.UserGroup(), 2);
  EXPECT_EQ(saved.QoEventPercentNum(), 7);
}

}  // namespace
