/*
 * Runs the '#'-separated group check against the user group saved through CommonDataManager. A
 * parameterized suite covers the lists that give an answer, and a plain test covers those that end
 * in a FormatError. Both set the group before they ask.
 */
#include <gtest/gtest.h>

#include "foundation/CommonExtensions.h"
#include "foundation/ConvertErrors.h"
#include "foundation/save/CommonDataManager.h"
#include "support/SaveStoreFixture.h"
#include "support/TestNames.h"

namespace {

using testing_support::SaveStoreFixture;

struct GroupCase {
  const char* groups;  // null: none
  int userGroup;
  bool inGroup;
};

class IsInGroup : public SaveStoreFixture, public testing::WithParamInterface<GroupCase> {};

TEST_P(IsInGroup, MatchesTheSavedUserGroup) {
  CommonDataManager::Instance().SetUserGroup(GetParam().userGroup);
  // Null in the table becomes an absent list, which is distinct from the empty string; both are
  // expected to match no group.
  const auto groups = GetParam().groups ? std::optional<std::string_view>(GetParam().groups) : std::nullopt;
  EXPECT_EQ(CommonExtensions::IsInGroup(groups), GetParam().inGroup);
}

INSTANTIATE_TEST_SUITE_P(Lists, IsInGroup,
                         testing::Values(GroupCase{"1#3#5", 3, true}, GroupCase{"1#3#5", 2, false},
                                         GroupCase{"0", 0, true}, GroupCase{"", 0, false},
                                         GroupCase{nullptr, 0, false}, GroupCase{"3##5", 3, true},
                                         GroupCase{"-1", -1, true}),
                         [](const auto& param_info) {
                           const char* groups = param_info.param.groups;
                           // Shifted by one because a minus sign is not allowed in a test name:
                           // group -1 becomes _Group0.
                           return (groups ? testing_support::TestNameOf(groups) : std::string("None")) + "_Group" +
                                  std::to_string(param_info.param.userGroup + 1);
                         });

// Parts are read from the left up to the match, so the empty part in "3##5" does no harm for group
// 3 but throws for group 5.
TEST_F(SaveStoreFixture, IsInGroupFailsOnABadPartReachedBeforeAMatch) {
  CommonDataManager::Instance().SetUserGroup(5);
  EXPECT_THROW(CommonExtensions::IsInGroup("3##5"), foundation::FormatError);
  EXPECT_THROW(CommonExtensions::IsInGroup("x#5"), foundation::FormatError);
}

}  // namespace
