// Reader of the comma-separated sheets (data tables, the content server's asset list), one line
// at a time.
//
//   core::CSVReader reader(bytes);
//   while (auto row = reader.ReadCSVLine()) { ... (*row)[0] ... }   // throws CSVFormatError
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

namespace engine {
class Asset;
}

namespace core {

// A line with fewer cells than the column count, or a sheet that ends before its end marker.
class CSVFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CSVReader {
 public:
  explicit CSVReader(std::vector<uint8_t> bytes);
  explicit CSVReader(std::string_view text);
  // The asset's raw bytes.
  explicit CSVReader(const engine::Asset& textAsset);

  bool canRead() const {
    return !mBuffer.empty() && mOffset < static_cast<int32_t>(mBuffer.size());
  }
  int32_t ColumnCount() const { return collumnCnt; }

  std::optional<std::string> ReadLine(bool skipEmptyLines);
  // The next row, or null at the end of the bytes. The row is the reader's own list and is
  // refilled by the next call: copy what you keep.
  const std::vector<std::string>* ReadCSVLine();

  // The text split at every CR and LF, empty pieces dropped.
  static std::vector<std::string> ReadAllLine(std::string_view text);

 private:
  std::vector<uint8_t> mBuffer;
  int32_t collumnCnt = 0;
  int32_t mOffset = 0;
  std::vector<std::string> mTemp;
};

// Walks a sheet in the shared layout and hands each data row to `onRow`; a row whose handler
// throws is reported to `onRowError` (row text for the log, error) and reading goes on.
// Format errors (a short line, no end marker) end the walk with CSVFormatError; rows handled
// before stay handled. Returns the number of data rows seen.
struct CSVSheetReader {
  static std::size_t Read(
      CSVReader& reader, const std::function<void(const std::vector<std::string>& row)>& onRow,
      const std::function<void(std::size_t lineNumber, const std::exception& error)>& onRowError);
};

}  // namespace core
