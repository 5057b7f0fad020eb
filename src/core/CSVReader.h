// Reader of the comma-separated sheets (data tables, the content server's asset list), one line
// at a time.
//
//   core::CSVReader reader(bytes);
//   while (auto row = reader.ReadCSVLine()) { ... (*row)[0] ... }   // throws CSVFormatError
//
// Rows are views into the reader's bytes (or its scratch text when a line has a "\n"), valid
// until the next call; lines and cells are found with memchr, nothing is copied per cell.
//
// Format: UTF-8; lines end at LF or CR; bytes below 32 at a line start are skipped (empty lines
// and leading tabs vanish); "\n" (backslash, n) in a line is a line feed; cells are split at
// every comma, no quoting; a cell "№" is the empty text, an empty cell is "0". The first line
// fixes the column count (its cells before the first empty one); later lines need at least that
// many cells and extra ones are ignored.
//
// Sheet layout, shared by both readers (CSVSheetReader below): header line, lines up to a first
// cell "@", one skipped line, data rows, a closing "@" row.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/ReadStatus.h"

namespace engine {
class Asset;
}

namespace core {

// A line with fewer cells than the column count, or a sheet that ends before its end marker.
class CSVFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using CSVRow = std::vector<std::string_view>;

class CSVReader {
 public:
  explicit CSVReader(std::vector<uint8_t> bytes);
  explicit CSVReader(std::string_view text);
  // The asset's raw bytes.
  explicit CSVReader(const engine::Asset& textAsset);

  bool canRead() const { return !mBuffer.empty() && mOffset < mBuffer.size(); }
  int32_t ColumnCount() const { return collumnCnt; }

  std::optional<std::string> ReadLine(bool skipEmptyLines);
  // The next row, or null at the end of the bytes. The row is the reader's own list and is
  // refilled by the next call: copy what you keep.
  const CSVRow* ReadCSVLine();

  // The text split at every CR and LF, empty pieces dropped.
  static std::vector<std::string> ReadAllLine(std::string_view text);

 private:
  // The next line without its end; false at the end of the bytes.
  bool NextLine(bool skipEmptyLines, std::string_view& line);

  std::vector<uint8_t> mBuffer;
  int32_t collumnCnt = 0;
  std::size_t mOffset = 0;
  // Where the next LF is, so that a sheet with CR line ends is not searched to its end per line.
  std::size_t mNextLf = 0;
  bool mLfKnown = false;
  CSVRow mTemp;
  std::string mUnescaped;
};

// Walks a sheet in the shared layout and hands each data row to `onRow`; a row whose handler
// throws is reported to `onRowError` (line number, error) and reading goes on. Format errors
// (a short line, no end marker) end the walk with a failed status naming `where` and the line;
// rows handled before stay handled. `rows` receives the number of data rows seen.
struct CSVSheetReader {
  static base::ReadStatus Read(
      CSVReader& reader, const std::function<void(const CSVRow& row)>& onRow,
      const std::function<void(std::size_t lineNumber, const std::exception& error)>& onRowError,
      std::string_view where = "sheet", std::size_t* rows = nullptr);
};

}  // namespace core
