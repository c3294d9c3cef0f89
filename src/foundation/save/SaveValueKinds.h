#pragma once

#include <cstdint>
#include <string>

// The value kinds of the save-key tables as C++ types: SAVE_VALUE_TYPE(kind)
// is what a getter returns, SAVE_VALUE_ARG(kind) what a setter takes.
#define SAVE_VALUE_TYPE(kind) SAVE_VALUE_TYPE_##kind
#define SAVE_VALUE_TYPE_Bool bool
#define SAVE_VALUE_TYPE_Int std::int32_t
#define SAVE_VALUE_TYPE_Long std::int64_t
#define SAVE_VALUE_TYPE_Text std::string

#define SAVE_VALUE_ARG(kind) SAVE_VALUE_ARG_##kind
#define SAVE_VALUE_ARG_Bool bool
#define SAVE_VALUE_ARG_Int std::int32_t
#define SAVE_VALUE_ARG_Long std::int64_t
#define SAVE_VALUE_ARG_Text const std::string&
