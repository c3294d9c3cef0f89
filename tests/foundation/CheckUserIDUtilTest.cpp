/*
 * Checks that the user ID test reports invalid on a fresh save store and valid once
 * CommonDataManager holds an ID.
 */
#include <gtest/gtest.h>

#include "foundation/CheckUserIDUtil.h"
#include "foundation/save/CommonDataManager.h"
#include "support/SaveStoreFixture.h"

namespace {

using testing_support::SaveStoreFixture;

TEST_F(SaveStoreFixture, UserIdIsInvalidUntilTheBackendGaveOne) {
  EXPECT_TRUE(CheckUserIDUtil::IsUserIDInValid());
  CommonDataManager::Instance().SetUserID("abc_123");
  EXPECT_FALSE(CheckUserIDUtil::IsUserIDInValid());
}

}  // namespace
