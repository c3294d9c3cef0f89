// What the sign-in answer's user record leaves in the saves.
#include "online/ParseRemoteDataHelper.h"

#include <gtest/gtest.h>

#include "BackendClientFixture.h"
#include "foundation/save/CommonDataManager.h"

namespace {

class ParseRemoteDataHelperTest : public testing_support::BackendClientFixture {};

TEST_F(ParseRemoteDataHelperTest, TheUserRecordFillsTheAccountAndABoundProfileThePicture) {
  // The profile is JSON text inside a JSON string, hence the escaped quotes, and has to be parsed
  // a second time. Its id 1044 ends up inside the picture address.
  ParseRemoteDataHelper().FromJson(R"({"remote_config":{},"user":{"user_id":"skyport_7","user_name":"Captain_7",
      "country_code":"DE","sns_profile":"{\"id\":\"1044\",\"name\":\"Aiko Tanaka\"}"}})");
  // A reference to the shared instance, so the checks after the second answer read the current
  // values.
  const CommonDataManager& saved = CommonDataManager::Instance();
  EXPECT_EQ(saved.UserID(), "skyport_7");
  EXPECT_EQ(saved.UserName(), "Captain_7");
  EXPECT_EQ(saved.UserCountry(), "DE");
  EXPECT_EQ(saved.FBHeadUrl(), "https://graph.facebook.com/1044/picture?type=large");

  // An unbound account carries no profile: the picture stays; the id is kept.
  ParseRemoteDataHelper().FromJson(R"({"remote_config":{},"user":{"user_id":"skyport_8","user_name":""}})");
  // The second answer brings a different id and an empty name, and neither replaces what the first
  // one saved.
  EXPECT_EQ(saved.UserID(), "skyport_7");
  EXPECT_EQ(saved.UserName(), "Captain_7");
  EXPECT_EQ(saved.FBHeadUrl(), "https://graph.facebook.com/1044/picture?type=large");
}

TEST_F(ParseRemoteDataHelperTest, ABoundAccountKeepsTheNameItsBindGaveAndAnUnboundOneTakesTheAnswers) {
  CommonDataManager& saved = CommonDataManager::Instance();
  // Stands for the name a bind has stored before the answer arrives. The test above sets no name
  // first, and there the same profile lets Captain_7 in.
  saved.SetUserName("Aiko Tanaka");
  ParseRemoteDataHelper().FromJson(R"({"remote_config":{},"user":{"user_id":"skyport_7","user_name":"Captain_7",
      "sns_profile":"{\"id\":\"1044\",\"name\":\"Aiko Tanaka\"}"}})");
  EXPECT_EQ(saved.UserName(), "Aiko Tanaka") << "the answer's name is the account's from before the bind";
  EXPECT_EQ(saved.FBHeadUrl(), "https://graph.facebook.com/1044/picture?type=large");

  // Same account and name, but without a profile: that absence alone lets the answer's name
  // replace the saved one.
  ParseRemoteDataHelper().FromJson(R"({"remote_config":{},"user":{"user_id":"skyport_7","user_name":"Captain_7"}})");
  EXPECT_EQ(saved.UserName(), "Captain_7") << "unbound, the backend's name holds";
}

}  // namespace
