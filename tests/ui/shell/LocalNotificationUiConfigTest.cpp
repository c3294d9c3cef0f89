/*
 * Checks the texts that reminders are built from: the built-in English set and the set read from
 * remote JSON. Reading is lenient about absent and unknown fields but strict about types, so a
 * wrong type throws instead of giving a half-filled config.
 */
#include <gtest/gtest.h>

#include "engine/json/JsonError.h"
#include "engine/json/JsonText.h"
#include "ui/shell/LocalNotificationUiConfig.h"

namespace {

// Dereferences the parse result unchecked, so each test must pass valid JSON; the refusals tested
// below concern its shape, not its syntax.
engine::Json Parse(const char* text) { return *engine::JsonText::TryParse(text); }

TEST(LocalNotificationUiConfig, BuiltInTextsAreOneEnglishTemplateEach) {
  const LocalNotificationUiConfig config = LocalNotificationUiConfig::BuiltIn();

  ASSERT_EQ(config.new_offline_reward->size(), 1u);
  const OfflineRewardUiItem& offline = config.new_offline_reward->front();
  EXPECT_FALSE(offline.is_common);
  EXPECT_EQ(offline.common_notification, "");
  EXPECT_EQ(offline.notification_title, "Hi,Captain!");
  // The marks are filled when a reminder is scheduled: {0} with the main board's coins, {1} with
  // the event's coins and {2} with the event's name.
  EXPECT_EQ(offline.notification_content_with_event,
            "You\xE2\x80\x99ve earned {0} in the Central Airport ,also earned {1} in the {2} ,please come back soon!");
  EXPECT_EQ(offline.notification_content_without_event,
            "You\xE2\x80\x99ve earned {0} in the Central Airport ,please come back soon!");

  ASSERT_EQ(config.free_spin->size(), 1u);
  const FreeSpinUiItem& spin = config.free_spin->front();
  EXPECT_EQ(spin.notification_title, "Hi,Captain!");
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // text begins with this phrase.
  EXPECT_EQ(spin.notification_content.rfind("You\xE2\x80\x99ve got {0} free times to spin, ", 0), 0u);
  EXPECT_TRUE(spin.notification_content.ends_with(", please come back soon!"));
}

TEST(LocalNotificationUiConfig, ReadsTheRemoteObjectByFieldName) {
  // The second offline entry leaves out is_common and the title, and the root has a key the config
  // does not know; none of these may stop the read.
  const auto config = LocalNotificationUiConfig::FromJson(Parse(R"({
    "new_offline_reward": [
      {"is_common": true, "common_notification": "Come back", "notification_title": "T1"},
      {"notification_content_with_event": "W {0} {1} {2}", "notification_content_without_event": "O {0}"}
    ],
    "free_spin": [{"notification_content": "{0} spins", "notification_title": "Spin"}],
    "unknown": 5
  })"));

  ASSERT_EQ(config.new_offline_reward->size(), 2u);
  EXPECT_TRUE((*config.new_offline_reward)[0].is_common);
  EXPECT_EQ((*config.new_offline_reward)[0].common_notification, "Come back");
  EXPECT_EQ((*config.new_offline_reward)[0].notification_title, "T1");
  // An absent flag reads as false.
  EXPECT_FALSE((*config.new_offline_reward)[1].is_common);
  EXPECT_EQ((*config.new_offline_reward)[1].notification_content_with_event, "W {0} {1} {2}");
  EXPECT_EQ((*config.new_offline_reward)[1].notification_content_without_event, "O {0}");
  ASSERT_EQ(config.free_spin->size(), 1u);
  EXPECT_EQ((*config.free_spin)[0].notification_content, "{0} spins");
}

TEST(LocalNotificationUiConfig, MissingListsAreNone) {
  // One list is null and the other is absent. Both must come out as no value, which callers can
  // tell apart from a list that is present but empty.
  const auto config = LocalNotificationUiConfig::FromJson(Parse(R"({"free_spin": null})"));

  EXPECT_FALSE(config.new_offline_reward.has_value());
  EXPECT_FALSE(config.free_spin.has_value());
}

TEST(LocalNotificationUiConfig, WrongTypesAreRefused) {
  // The wrong type is tried at each depth: the root, a list, a field inside an entry, and an entry
  // itself. A string such as "yes" is not converted to a boolean.
  EXPECT_THROW(LocalNotificationUiConfig::FromJson(Parse(R"([])")), engine::JsonError);
  EXPECT_THROW(LocalNotificationUiConfig::FromJson(Parse(R"({"free_spin": "x"})")), engine::JsonError);
  EXPECT_THROW(LocalNotificationUiConfig::FromJson(Parse(R"({"new_offline_reward": [{"is_common": "yes"}]})")),
               engine::JsonError);
  EXPECT_THROW(LocalNotificationUiConfig::FromJson(Parse(R"({"new_offline_reward": [3]})")), engine::JsonError);
}

}  // namespace
