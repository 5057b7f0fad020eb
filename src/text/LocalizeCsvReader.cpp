#include "text/LocalizeCsvReader.h"

#include "engine/Log.h"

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

LocalizeCsvReader::LocalizeCsvReader(std::string_view data, std::string sheet)
    : data_(data), sheet_(std::move(sheet)) {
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

size_t LocalizeCsvReader::LineNumberAt(size_t pos) {
  // Counted on from the last answer: skipped records come in order.
  if (pos < countedPos_) countedPos_ = 0, countedLine_ = 1;
  size_t line = countedLine_;
  for (size_t i = countedPos_; i < pos && i < data_.size(); ++i) {
    if (data_[i] == '\n' || (data_[i] == '\r' && (i + 1 >= data_.size() || data_[i + 1] != '\n')))
      ++line;
  }
  countedPos_ = pos;
  countedLine_ = line;
  return line;
}

// A stray quote would swallow the records after it: drop only the record it opens and go on
// at the line after the one that record started on. Each skip moves past at least one line.
bool LocalizeCsvReader::SkipStrayQuote(size_t start, size_t afterFirstLine,
                                       std::vector<std::string>& cells) {
  engine::log::Warning("localization sheet " + sheet_ + ", line " +
                       std::to_string(LineNumberAt(start)) +
                       ": a quoted cell is never closed; the record is skipped");
  pos_ = afterFirstLine;
  retry_ = true;
  cells.clear();
  return false;
}

bool LocalizeCsvReader::ReadRecord(std::vector<std::string>& cells) {
  // A loop, not a recursion: a sheet may hold any number of stray quotes.
  while (true) {
    retry_ = false;
    const bool read = ReadRecordOnce(cells);
    if (!retry_) return read;
  }
}

bool LocalizeCsvReader::ReadRecordOnce(std::vector<std::string>& cells) {
  cells.clear();
  while (pos_ < data_.size() && static_cast<unsigned char>(data_[pos_]) < 0x20) ++pos_;
  const size_t start = pos_;
  std::string line;
  if (!ReadLine(line)) return false;
  const size_t afterFirstLine = pos_;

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
          if (!ReadLine(line)) return SkipStrayQuote(start, afterFirstLine, cells);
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
        } else if (!openOnThisLine) {
          // A cell over several lines whose "closing" quote opens a cell of a later record.
          return SkipStrayQuote(start, afterFirstLine, cells);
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
