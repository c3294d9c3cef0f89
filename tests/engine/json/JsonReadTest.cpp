/*
 * Checks the typed readers over parsed JSON: Field for a required member, FieldOr and Optional for
 * one that may be missing, and As for a bare value. One shared record supplies the members for all
 * the tests. The rule they hold to is that a value is read only as its own kind, and anything else
 * raises a JsonError that says what was found.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/json/JsonRead.h"
#include "engine/json/JsonText.h"

using engine::Json;
using engine::JsonError;
using engine::JsonRead;

namespace {

// "big" is the largest signed 64-bit integer and "huge" the largest unsigned one, so they sit on
// either side of what an int64 read can take.
const Json kRecord = engine::JsonText::Parse(
    R"({"level": 7, "big": 9223372036854775807, "huge": 18446744073709551615, "ratio": 1.5,)"
      R"( "whole": 20000.0, "name": "Jet", "flying": true, "nothing": null, "cells": [1, 2],)"
      R"( "text5": "5", "flag1": 1})");

TEST(JsonRead, ReadsMembersOfTheirOwnType) {
  EXPECT_EQ(JsonRead::Field<int>(kRecord, "level"), 7);
  EXPECT_EQ(JsonRead::Field<std::int64_t>(kRecord, "big"), INT64_MAX);
  EXPECT_EQ(JsonRead::Field<double>(kRecord, "ratio"), 1.5);
  // Widening goes one way only: an integer reads as a double, but the table below refuses a real
  // as an int.
  EXPECT_EQ(JsonRead::Field<double>(kRecord, "level"), 7.0);  // an integer is a number too
  EXPECT_EQ(JsonRead::Field<float>(kRecord, "whole"), 20000.0f);
  EXPECT_EQ(JsonRead::Field<std::string>(kRecord, "name"), "Jet");
  EXPECT_TRUE(JsonRead::Field<bool>(kRecord, "flying"));
  EXPECT_EQ(JsonRead::Field<Json>(kRecord, "cells"), Json::parse("[1,2]"));
  EXPECT_EQ(JsonRead::As<int>(kRecord["cells"][1]), 2);
}

TEST(JsonRead, RefusesEveryConversion) {
  struct Case {
    const char* what;
    std::function<void()> read;
    // Only a part of the error text has to match, so most rows name just the piece that tells
    // their case apart.
    const char* message;
  };
  // "whole" is 20000.0, which would fit an int without loss, and is still refused because it was
  // written as a real. A fallback does not hide a wrong type either, and As, which has no member
  // name to report, calls its subject "value".
  const Case cases[] = {
      {"int of a bool", [] { (void)JsonRead::Field<int>(kRecord, "flying"); }, "\"flying\": expected a 32-bit integer, found a bool"},
      {"int of a string", [] { (void)JsonRead::Field<int>(kRecord, "text5"); }, "found a string"},
      {"int of a real", [] { (void)JsonRead::Field<int>(kRecord, "whole"); }, "found a real number"},
      {"int out of range", [] { (void)JsonRead::Field<int>(kRecord, "big"); }, "out of range"},
      {"int64 out of range", [] { (void)JsonRead::Field<std::int64_t>(kRecord, "huge"); }, "out of range"},
      {"bool of an integer", [] { (void)JsonRead::Field<bool>(kRecord, "flag1"); }, "expected a bool, found an integer"},
      {"string of a number", [] { (void)JsonRead::Field<std::string>(kRecord, "level"); }, "found an integer"},
      {"double of a string", [] { (void)JsonRead::Field<double>(kRecord, "text5"); }, "expected a number"},
      {"required null", [] { (void)JsonRead::Field<int>(kRecord, "nothing"); }, "found null"},
      {"missing", [] { (void)JsonRead::Field<int>(kRecord, "absent"); }, "\"absent\": missing"},
      {"member of an array", [] { (void)JsonRead::Field<int>(kRecord["cells"], "x"); }, "expected an object"},
      {"wrong type with a fallback", [] { (void)JsonRead::FieldOr<int>(kRecord, "name", 3); }, "found a string"},
      {"value of the wrong type", [] { (void)JsonRead::As<std::string>(Json(3)); }, "value: expected a string"},
  };
  for (const auto& c : cases) {
    try {
      c.read();
      // Reached only when the read did not throw. It records the failure and lets the loop go on,
      // so one run reports every row that fails. An exception of another type is not caught here
      // and fails the test.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const JsonError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST(JsonRead, FallbackAndOptionalCoverAbsentAndNull) {
  EXPECT_EQ(JsonRead::FieldOr<int>(kRecord, "absent", 3), 3);
  // A null member counts as absent for FieldOr, although the plain Field refuses the same member
  // with "found null".
  EXPECT_EQ(JsonRead::FieldOr<int>(kRecord, "nothing", 3), 3);
  EXPECT_EQ(JsonRead::FieldOr<int>(kRecord, "level", 3), 7);
  EXPECT_EQ(JsonRead::Optional<std::string>(kRecord, "absent"), std::nullopt);
  EXPECT_EQ(JsonRead::Optional<std::string>(kRecord, "name"), "Jet");
}

}  // namespace
