#include "text/LocalizeCsvReader.h"

namespace text {

namespace {

void ReplaceEscapedNewlines(std::string& line) {
  size_t at = line.find("\\n");
  if (at == std::string::npos) return;
  std::string out;
  out.reserve(line.size());
  size_t from = 0;
  while (at != std::string::npos) {
    out.append(line, from, at - from);
    out.push_back('\n');
    from = at + 2;
    at = line.find("\\n", from);
  }
  out.append(line, from, std::string::npos);
  line.swap(out);
}

}  // namespace

LocalizeCsvReader::LocalizeCsvReader(std::string_view data) : data_(data) {
  if (data_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

bool LocalizeCsvReader::ReadLine(std::string& line) {
  if (pos_ >= data_.size()) return false;
  const size_t end = data_.find_first_of("\r\n", pos_);
  if (end == std::string_view::npos) {
    line.assign(data_.substr(pos_));
    pos_ = data_.size();
  } else {
    line.assign(data_.substr(pos_, end - pos_));
    // CR LF is one line break, so a quoted cell keeps one line feed per break.
    pos_ = end + ((data_[end] == '\r' && end + 1 < data_.size() && data_[end + 1] == '\n') ? 2 : 1);
  }
  ReplaceEscapedNewlines(line);
  return true;
}

bool LocalizeCsvReader::ReadRecord(std::vector<std::string>& cells) {
  cells.clear();
  while (pos_ < data_.size() && static_cast<unsigned char>(data_[pos_]) < 0x20) ++pos_;
  std::string line;
  if (!ReadLine(line)) return false;

  size_t i = 0;
  while (true) {
    if (i < line.size() && line[i] == '"') {
      // Quoted cell, possibly over several lines.
      const size_t open = i;
      bool openOnThisLine = true;
      std::string cell;
      size_t j = i + 1;
      while (true) {
        const size_t q = line.find('"', j);
        if (q == std::string::npos) {
          cell.append(line, j, std::string::npos);
          if (!ReadLine(line)) return false;  // still open at the end: the record is lost
          cell.push_back('\n');
          openOnThisLine = false;
          j = 0;
          continue;
        }
        if (q + 1 < line.size() && line[q + 1] == '"') {
          cell.append(line, j, q - j);
          cell.push_back('"');
          j = q + 2;
          continue;
        }
        cell.append(line, j, q - j);
        cells.push_back(std::move(cell));
        if (q + 1 == line.size()) return true;
        if (line[q + 1] == ',') {
          i = q + 2;
        } else {
          // Text after the closing quote: the next cell reads again from inside the quotes
          // up to the next comma after it.
          const size_t from = openOnThisLine ? open + 1 : 0;
          const size_t comma = line.find(',', q + 1);
          if (comma == std::string::npos) {
            cells.emplace_back(line, from, std::string::npos);
            return true;
          }
          cells.emplace_back(line, from, comma - from);
          i = comma + 1;
        }
        break;
      }
      if (i >= line.size()) return true;
      continue;
    }
    const size_t comma = line.find(',', i);
    if (comma == std::string::npos) {
      if (i < line.size()) cells.emplace_back(line, i, std::string::npos);
      return true;
    }
    cells.emplace_back(line, i, comma - i);
    i = comma + 1;
    if (i >= line.size()) return true;  // a trailing comma adds no empty cell
  }
}

}  // namespace text
