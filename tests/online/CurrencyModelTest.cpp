/*
 * Checks the diamond change log in both directions: a filled model is written to JSON and read
 * back, and malformed texts are refused with an error.
 */
#include "online/CurrencyModel.h"

#include <gtest/gtest.h>

#include "engine/json/JsonError.h"
#include "engine/json/JsonText.h"

namespace {

TEST(CurrencyModel, RoundTripsThroughItsJsonWithNullTextsWhileUnset) {
  CurrencyModel log;
  log.user_id = "u1";
  log.upload_timestamp = 1767225600123;
  log.record_count = 4;
  log.app_origin_diamond = 7;
  log.record_list.push_back({"spin", -3, 1767225600999});

  const std::string text = engine::JsonText::Write(log.ToJson());

  // The exact text also fixes the key order, and shows unset strings as null but an unset number
  // as 0.
  EXPECT_EQ(text,
            R"({"log_type":null,"user_id":"u1","upload_timestamp":1767225600123,"record_count":4,)"
            R"("app_origin_diamond":7,"app_result_diamond":0,"app_origin_version_code":null,)"
            R"("record_list":[{"reason":"spin","diamond_count_change":-3,"record_timestamp":1767225600999}]})");
  const CurrencyModel back = CurrencyModel::FromJson(engine::JsonText::Parse(text));
  EXPECT_EQ(back.log_type, "");
  EXPECT_EQ(back.upload_timestamp, 1767225600123);
  ASSERT_EQ(back.record_list.size(), 1u);
  EXPECT_EQ(back.record_list[0].diamond_count_change, -3);
}

TEST(CurrencyModel, ATextThatIsNoChangeLogIsAJsonError) {
  // In turn: a root that is no object, a list that is a number, a row that is no object, and a
  // count given as text.
  for (const char* text : {"[1,2]", R"({"record_list":5})", R"({"record_list":[7]})", R"({"record_count":"4"})"}) {
    EXPECT_THROW(CurrencyModel::FromJson(engine::JsonText::Parse(text)), engine::JsonError) << text;
  }
}

}  // namespace
