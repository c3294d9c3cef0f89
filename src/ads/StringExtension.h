#pragma once

#include <optional>
#include <string>

// Text tests of the ads layer, where "none" is an absent optional text.
namespace StringExtension {

inline bool IsNullOrEmpty(const std::optional<std::string>& str) { return !str || str->empty(); }
inline bool IsValid(const std::optional<std::string>& str) { return !IsNullOrEmpty(str); }

}  // namespace StringExtension
