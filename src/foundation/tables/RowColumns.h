#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/BigNumber.h"
#include "foundation/CSVRecord.h"
#include "foundation/CSVTable.h"

// A cell of a named column that cannot be read into its row.
class ColumnError : public std::runtime_error {
 public:
  ColumnError(std::string column, const std::string& problem)
      : std::runtime_error("column '" + column + "': " + problem), column_(std::move(column)), problem_(problem) {}
  const std::string& Column() const { return column_; }
  const std::string& Problem() const { return problem_; }

 private:
  std::string column_;
  std::string problem_;
};

// The values a numeric column takes; a cell outside them (a negative price,
// an earning that overflows what the game can count) is a broken table.
struct CellBounds {
  double low = std::numeric_limits<double>::lowest();
  double high = std::numeric_limits<double>::max();
};

// Bounds the game's tables keep to: levels from 1, amounts and counts from 0,
// big-number mantissas below 1e15 and units within the named ones.
namespace cellbounds {
inline constexpr CellBounds kLevel{1.0, 100000.0};
inline constexpr CellBounds kCount{0.0, 2147483647.0};
inline constexpr CellBounds kAmount{0.0, 1e15};
inline constexpr CellBounds kUnits{0.0, static_cast<double>(BigNumber::kMaxSavedUnits)};
}  // namespace cellbounds

// The columns a configuration row model recognises, each a header text and how
// its cell is written into the row. Filling a row walks the table's headers in
// column order and lets the first column of that exact (case-sensitive) name
// read the cell; headers no column names are ignored, and columns the table
// lacks leave their fields at zero. A conversion error names the header.
// Numeric cells must be finite and within the column's bounds (any finite
// value when none are given).
template <typename Row>
class RowColumns {
 public:
  using Reader = std::function<void(Row&, const std::string& cell)>;

  RowColumns& Add(std::string header, Reader reader) {
    columns_.push_back({std::move(header), std::move(reader)});
    return *this;
  }

  RowColumns& Int(std::string header, std::int32_t Row::*field, CellBounds bounds = {});
  RowColumns& Long(std::string header, std::int64_t Row::*field, CellBounds bounds = {});
  RowColumns& Double(std::string header, double Row::*field, CellBounds bounds = {});
  RowColumns& Float(std::string header, float Row::*field, CellBounds bounds = {});
  RowColumns& Text(std::string header, std::string Row::*field);
  // The two columns of a big number, kept as written (no normalising).
  RowColumns& Mantissa(std::string header, BigNumber Row::*field, CellBounds bounds = cellbounds::kAmount);
  RowColumns& Units(std::string header, BigNumber Row::*field, CellBounds bounds = cellbounds::kUnits);

  void Fill(Row& row, const CSVTable& table, const CSVRecord& record) const;

 private:
  struct Column {
    std::string header;
    Reader reader;
  };
  std::vector<Column> columns_;
};

// Converts through ConvertUtil; defined in RowColumns.cpp so every table
// shares one set of conversions.
namespace rowcells {
std::int32_t ToInt(const std::string& cell, CellBounds bounds = {});
std::int64_t ToLong(const std::string& cell, CellBounds bounds = {});
double ToDouble(const std::string& cell, CellBounds bounds = {});
float ToFloat(const std::string& cell, CellBounds bounds = {});
// Runs `read` and, when it throws, rethrows with the header named.
void ReadNamed(const std::string& header, const std::function<void()>& read);
}  // namespace rowcells

template <typename Row>
RowColumns<Row>& RowColumns<Row>::Int(std::string header, std::int32_t Row::*field, CellBounds bounds) {
  return Add(std::move(header),
             [field, bounds](Row& row, const std::string& cell) { row.*field = rowcells::ToInt(cell, bounds); });
}

template <typename Row>
RowColumns<Row>& RowColumns<Row>::Long(std::string header, std::int64_t Row::*field, CellBounds bounds) {
  return Add(std::move(header),
             [field, bounds](Row& row, const std::string& cell) { row.*field = rowcells::ToLong(cell, bounds); });
}

template <typename Row>
RowColumns<Row>& RowColumns<Row>::Double(std::string header, double Row::*field, CellBounds bounds) {
  return Add(std::move(header),
             [field, bounds](Row& row, const std::string& cell) { row.*field = rowcells::ToDouble(cell, bounds); });
}

template <typename Row>
RowColumns<Row>& RowColumns<Row>::Float(std::string header, float Row::*field, CellBounds bounds) {
  return Add(std::move(header),
             [field, bounds](Row& row, const std::string& cell) { row.*field = rowcells::ToFloat(cell, bounds); });
}

template <typename Row>
RowColumns<Row>& RowColumns<Row>::Text(std::string header, std::string Row::*field) {
  return Add(std::move(header), [field](Row& row, const std::string& cell) { row.*field = cell; });
}

template <typename Row>
RowColumns<Row>& RowColumns<Row>::Mantissa(std::string header, BigNumber Row::*field, CellBounds bounds) {
  return Add(std::move(header), [field, bounds](Row& row, const std::string& cell) {
    (row.*field).number = rowcells::ToDouble(cell, bounds);
  });
}

template <typename Row>
RowColumns<Row>& RowColumns<Row>::Units(std::string header, BigNumber Row::*field, CellBounds bounds) {
  return Add(std::move(header), [field, bounds](Row& row, const std::string& cell) {
    (row.*field).units = rowcells::ToInt(cell, bounds);
  });
}

template <typename Row>
void RowColumns<Row>::Fill(Row& row, const CSVTable& table, const CSVRecord& record) const {
  for (const std::string& header : table.Headers()) {
    for (const Column& column : columns_) {
      if (column.header != header) continue;
      const std::string cell = record.GetField(header).value_or(std::string());
      rowcells::ReadNamed(header, [&] { column.reader(row, cell); });
      break;
    }
  }
}
