#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

// A configuration table that could not be loaded: missing, too short, or with
// a line of fewer cells than headers (that line's number is kept). No part of
// the table is kept.
class CSVLoadError : public std::runtime_error {
 public:
  explicit CSVLoadError(const std::string& message, std::optional<std::size_t> line = std::nullopt)
      : std::runtime_error(message), line_(line) {}

  const std::optional<std::size_t>& Line() const { return line_; }

 private:
  std::optional<std::size_t> line_;
};
