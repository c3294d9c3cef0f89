#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

// A configuration table that could not be built: its asset is missing or
// broken, a cell is not a number, a map key repeats, a tutorial chain loops.
// The message names the asset path and, where there is one, the line and the
// column; the same parts are kept apart for telling the player.
class ConfigTableError : public std::runtime_error {
 public:
  // A fault whose table the thrower does not know; the catalogue adds it.
  explicit ConfigTableError(const std::string& problem) : std::runtime_error(problem) {}
  ConfigTableError(std::string table, std::optional<std::size_t> line, std::string column, const std::string& problem)
      : std::runtime_error(table + (line ? " line " + std::to_string(*line) : std::string()) + ": " +
                           (column.empty() ? std::string() : "column '" + column + "': ") + problem),
        table_(std::move(table)),
        line_(line),
        column_(std::move(column)) {}

  // Empty when unknown.
  const std::string& Table() const { return table_; }
  const std::optional<std::size_t>& Line() const { return line_; }
  const std::string& Column() const { return column_; }

 private:
  std::string table_;
  std::optional<std::size_t> line_;
  std::string column_;
};
