#pragma once

#include <optional>
#include <string>
#include <vector>

// The parts of a placement row, "network#id#cap", split at every '#'.
namespace PlacementRow {

std::vector<std::string> Split(const std::string& row);
// The part as a decimal integer (spaces around and a sign allowed); none
// when it is not one or does not fit 32 bits.
std::optional<int> Cap(const std::string& part);

}  // namespace PlacementRow
