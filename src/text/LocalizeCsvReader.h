// The reader of localization sheets: comma-separated cells, a cell in double quotes may hold
// commas, doubled quotes ("" for ") and line breaks; the two characters \ and n stand for a
// line feed; empty lines between records vanish.
//
//   text::LocalizeCsvReader reader(bytes);
//   std::vector<std::string> cells;
//   while (reader.ReadRecord(cells)) { ... }     // cells is reused for every record
//
// CR LF, LF and CR each end a line. A record ending with a comma has no trailing empty cell
// (an empty quoted cell at the end does count). A record whose quoted cell is still open at
// the end of the data is dropped. A leading UTF-8 byte-order mark is skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace text {

class LocalizeCsvReader {
 public:
  explicit LocalizeCsvReader(std::string_view data);

  // The next record's cells; false at the end of the data.
  bool ReadRecord(std::vector<std::string>& cells);

 private:
  // The next line (without its line end), with "\n" written as a line feed; false at the end.
  bool ReadLine(std::string& line);

  std::string_view data_;
  size_t pos_ = 0;
};

}  // namespace text
