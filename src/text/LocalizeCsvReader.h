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
// the end of the data, or that spans lines and then runs into a later record's quotes (a stray
// quote), is dropped with a log line naming the sheet and the line,
// and reading goes on at the line after the one it started on, so the records after a stray
// quote survive. A leading UTF-8 byte-order mark is skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace text {

class LocalizeCsvReader {
 public:
  // `sheet` names the data in log lines.
  explicit LocalizeCsvReader(std::string_view data, std::string sheet = {});

  // The next record's cells; false at the end of the data.
  bool ReadRecord(std::vector<std::string>& cells);

 private:
  // The next line (without its line end), with "\n" written as a line feed; false at the end.
  bool ReadLine(std::string& line);

  bool ReadRecordOnce(std::vector<std::string>& cells);
  size_t LineNumberAt(size_t pos);
  bool SkipStrayQuote(size_t start, size_t afterFirstLine, std::vector<std::string>& cells);

  std::string_view data_;
  std::string sheet_;
  size_t pos_ = 0;
  size_t countedPos_ = 0;  // LineNumberAt's last answer
  size_t countedLine_ = 1;
  bool retry_ = false;  // the last record was skipped: read the next one
};

}  // namespace text
