// The sheet reader behind every table group: one interpreter over the row records' field
// descriptors turns a sheet's rows into records, column i into the i-th declared field.
//
//   core::CSVReader reader(text);
//   std::vector<nDataTables::cGDPR_NationList> rows;
//   bool ok = datatables::ReadSheet("DATA_TABLE/GDPR/GDPR_NationList", reader, rows);
//
// Cells: int/long are decimal with optional surrounding spaces and sign; float/double use "."
// whatever the locale; an enumeration cell is an exact member name or an in-range number;
// strings are taken as read. A row that does not parse is dropped and logged with its row
// number; a sheet that breaks the layout (no "@" row, no end marker, a short row) yields no
// rows at all. Log lines name the sheet and the column, never a secret field's cell.
#pragma once

#include <cstdint>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/ReadStatus.h"
#include "base/Record.h"

namespace core {
class CSVReader;
}

namespace datatables {

// A cell that does not parse as its column's type, or a column beyond the row's cells.
class TableParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Cell parsers; each throws TableParseError.
int32_t ParseInt32(std::string_view cell);
int64_t ParseInt64(std::string_view cell);
float ParseFloat(std::string_view cell);
double ParseDouble(std::string_view cell);

// Sets every field of `record` from the row's cells in declared order.
void ReadRow(const base::RecordDesc& desc, void* record, std::span<const std::string_view> cells);

// Where the rows go: append() returns a fresh record, drop() removes the last one again.
struct RowSink {
  void* list;
  void* (*append)(void* list);
  void (*drop)(void* list);
};

// Reads the data rows of one sheet. A failed status (logged, with the path and line) when the
// layout is broken; the sink then holds nothing of this sheet.
base::ReadStatus ReadSheetInto(std::string_view fullPath, core::CSVReader& reader,
                               const base::RecordDesc& desc, RowSink sink);

// A sink appending to a std::vector of the record type.
template <base::ClientRecord T>
RowSink MakeRowSink(std::vector<T>& rows) {
  return RowSink{
      &rows,
      [](void* l) -> void* { return &static_cast<std::vector<T>*>(l)->emplace_back(); },
      [](void* l) { static_cast<std::vector<T>*>(l)->pop_back(); },
  };
}

// Appends the sheet's good rows to `out`; false when the sheet failed (nothing appended).
template <base::ClientRecord T>
bool ReadSheet(std::string_view fullPath, core::CSVReader& reader, std::vector<T>& out) {
  std::vector<T> rows;
  if (!ReadSheetInto(fullPath, reader, T::kClientRecordDesc, MakeRowSink(rows))) return false;
  if (out.empty()) {
    out = std::move(rows);
  } else {
    out.insert(out.end(), std::make_move_iterator(rows.begin()),
               std::make_move_iterator(rows.end()));
  }
  return true;
}

// "<color=red>{path}</color>\n{what}" through the debug log: the sheet-failure line.
void LogSheetFailure(std::string_view fullPath, std::string_view what);

}  // namespace datatables
