#pragma once

#include <cstdint>
#include <string>

// The value kinds of the save-key tables as C++ types: SAVE_VALUE_TYPE(kind)
// is what a getter returns, SAVE_VALUE_ARG(kind) what a setter takes. Json is
// text holding JSON ("" for none), Decimal text holding a whole number such as
// a time in seconds ("" for none); their getters hand on only text that
// parses (SAVE_VALUE_READ), the rest counts as an unreadable value.
#define SAVE_VALUE_TYPE(kind) SAVE_VALUE_TYPE_##kind
#define SAVE_VALUE_TYPE_Bool bool
#define SAVE_VALUE_TYPE_Int std::int32_t
#define SAVE_VALUE_TYPE_Long std::int64_t
#define SAVE_VALUE_TYPE_Text std::string
#define SAVE_VALUE_TYPE_Json std::string
#define SAVE_VALUE_TYPE_Decimal std::string

#define SAVE_VALUE_ARG(kind) SAVE_VALUE_ARG_##kind
#define SAVE_VALUE_ARG_Bool bool
#define SAVE_VALUE_ARG_Int std::int32_t
#define SAVE_VALUE_ARG_Long std::int64_t
#define SAVE_VALUE_ARG_Text const std::string&
#define SAVE_VALUE_ARG_Json const std::string&
#define SAVE_VALUE_ARG_Decimal const std::string&

// What a getter returns of the value `value` read under `key` whose default
// is `fallback`.
#define SAVE_VALUE_READ(kind, key, value, fallback) SAVE_VALUE_READ_##kind(key, value, fallback)
#define SAVE_VALUE_READ_Bool(key, value, fallback) (value)
#define SAVE_VALUE_READ_Int(key, value, fallback) (value)
#define SAVE_VALUE_READ_Long(key, value, fallback) (value)
#define SAVE_VALUE_READ_Text(key, value, fallback) (value)
#define SAVE_VALUE_READ_Json(key, value, fallback) SaveDamage::ParsableJson(key, value)
#define SAVE_VALUE_READ_Decimal(key, value, fallback) SaveDamage::ParsableDecimal(key, value, fallback)
