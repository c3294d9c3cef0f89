/*
 * Checks the JSON writer and parser against each other, against exact texts and against the JSON
 * library's own output. Parse throws a JsonError on bad text, while TryParse and Accepts report
 * the same refusal without throwing, and one parameterised test puts every malformed text through
 * all three. The nesting limit is tested from both sides, at kMaxDepth and one level beyond it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/json/JsonText.h"

using engine::Json;
using engine::JsonText;

namespace {

TEST(JsonText, WritesCompactlyInMemberOrderWithTheGameNumberForm) {
  Json value = Json::object();
  value["number"] = 20000.0;
  value["units"] = 0;
  value["ratio"] = 0.15 * 100;
  value["big"] = 1e20;
  value["name"] = "Jet \"7\"\n";
  value["list"] = Json::array({1, -2, 2.5, true, nullptr});
  value["bad"] = std::numeric_limits<double>::infinity();
  // A real keeps its ".0" (20000.0) while the integer 0 stays "0", a large real takes the form
  // 1E+20, and infinity, which JSON cannot express, becomes null. Members come out in the order
  // they were added.
  EXPECT_EQ(JsonText::Write(value),
            R"({"number":20000.0,"units":0,"ratio":15.0,"big":1E+20,"name":"Jet \"7\"\n",)"
            R"("list":[1,-2,2.5,true,null],"bad":null})");
}

TEST(JsonText, WrittenTextParsesBackInOrder) {
  const std::string text = R"({"z":1,"a":{"y":[],"b":"\u00e9"},"m":0.1})";
  const Json value = JsonText::Parse(text);
  EXPECT_EQ(value.begin().key(), "z");
  EXPECT_EQ(JsonText::Write(value), R"({"z":1,"a":{"y":[],"b":"é"},"m":0.1})");
  EXPECT_EQ(JsonText::Parse(JsonText::Write(value)), value);
}

TEST(JsonText, InvalidUtf8IsReplacedNotThrown) {
  // The byte FF can never occur in UTF-8; EF BF BD is the encoding of U+FFFD, the replacement
  // character.
  EXPECT_EQ(JsonText::Write(Json("a\xFF")), "\"a\xEF\xBF\xBD\"");
}

// Texts, keys and scalars are written without the library's writer; what
// they give must stay what it gives.
TEST(JsonText, TextsAndScalarsAreWrittenAsTheLibraryWritesThem) {
  // Covers all of ASCII, including the control characters, the quote and the backslash, which need
  // escaping. It stops at 127 because a lone byte above that is not valid UTF-8, and the library's
  // dump throws on it by default.
  for (int c = 0; c < 128; ++c) {
    const std::string text = std::string("a") + static_cast<char>(c) + "b";
    EXPECT_EQ(JsonText::Write(Json(text)), Json(text).dump()) << c;
    // A list of pairs that each begin with a string becomes an object, so the same text is now
    // tried as a key.
    const Json object = {{text, 1}};
    EXPECT_EQ(JsonText::Write(object), object.dump()) << c;
  }
  // -9007199254740993 is -(2^53 + 1), which a double cannot hold, so writing integers by way of a
  // double would show up here. The unsigned value is the largest 64 bits can hold.
  for (const Json& scalar : {Json(nullptr), Json(true), Json(false), Json(0), Json(-7), Json(std::int64_t{-9007199254740993}),
                             Json(std::uint64_t{18446744073709551615u}), Json("")}) {
    EXPECT_EQ(JsonText::Write(scalar), scalar.dump());
  }
}

TEST(JsonText, BrokenTextGivesAClearError) {
  std::string error;
  EXPECT_EQ(JsonText::TryParse(R"({"a": 1,})", &error), std::nullopt);
  EXPECT_NE(error.find("does not parse"), std::string::npos) << error;
  EXPECT_THROW((void)JsonText::Parse(""), engine::JsonError);
  EXPECT_THROW((void)JsonText::Parse("[1] trailing"), engine::JsonError);
}

// Texts that once escaped Parse as another exception or recursed deeply
// enough to overflow the stack: each is refused as a JsonError, TryParse and
// Accepts answer no, and nothing else is thrown.
struct MalformedText {
  const char* name;
  std::string text;
};

// Nested(3, '[', ']') gives "[[[]]]".
std::string Nested(std::size_t depth, char open, char close) {
  return std::string(depth, open) + std::string(depth, close);
}

// NestedObjects(2) gives {"a":{"a":1}}, with the 1 as the innermost value.
std::string NestedObjects(std::size_t depth) {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += "{\"a\":";
  text += "1";
  text += std::string(depth, '}');
  return text;
}

class JsonTextMalformed : public ::testing::TestWithParam<MalformedText> {};

TEST_P(JsonTextMalformed, IsAJsonErrorAndNoValue) {
  const std::string& text = GetParam().text;
  EXPECT_THROW((void)JsonText::Parse(text), engine::JsonError);
  std::string error;
  EXPECT_EQ(JsonText::TryParse(text, &error), std::nullopt);
  EXPECT_NE(error.find("does not parse"), std::string::npos) << error;
  EXPECT_FALSE(JsonText::Accepts(text));
}

// kMaxDepth + 1 is the first depth to be refused, and the far deeper texts must fail in the same
// way instead of using up the stack. The names become test names, so they have to be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonTextMalformed,
    ::testing::Values(MalformedText{"RealBeyondDouble", "1e400"},
                      MalformedText{"NegativeRealBeyondDouble", "-1e400"},
                      MalformedText{"RealBeyondDoubleInAMember", R"({"utc_time": 1e400})"},
                      MalformedText{"RealBeyondDoubleInAQueue", R"([{"time":1e400}])"},
                      MalformedText{"ThirtyThousandArrays", Nested(30000, '[', ']')},
                      MalformedText{"TwoHundredThousandArrays", Nested(200000, '[', ']')},
                      MalformedText{"DeepObjects", NestedObjects(5000)},
                      MalformedText{"OneLevelTooDeep", Nested(JsonText::kMaxDepth + 1, '[', ']')},
                      MalformedText{"DeepAndUnclosed", std::string(100000, '[')},
                      MalformedText{"TrailingComma", R"({"a": 1,})"},
                      MalformedText{"Empty", ""}),
    [](const ::testing::TestParamInfo<MalformedText>& named) { return std::string(named.param.name); });

TEST(JsonText, NestingUpToTheLimitParsesAndWritesBack) {
  // The outermost array counts as the first level, so exactly kMaxDepth brackets are still
  // accepted.
  const std::string text = Nested(JsonText::kMaxDepth, '[', ']');
  const Json value = JsonText::Parse(text);
  EXPECT_EQ(JsonText::Write(value), text);
  EXPECT_TRUE(JsonText::Accepts(text));
}

TEST(JsonText, BracketsInsideTextsDoNotCountAsNesting) {
  const std::string brackets(JsonText::kMaxDepth * 4, '[');
  // The key holds an escaped quote followed by a bracket. A depth count that took that quote for
  // the end of the text would misread everything after it, including the long run of brackets in
  // the value.
  const std::string text = R"({"a\"[":")" + brackets + R"("})";
  const Json value = JsonText::Parse(text);
  EXPECT_EQ(value.at("a\"[").get<std::string>(), brackets);
}

}  // namespace
