#include "core/CSVReader.h"

#include "engine/AssetBundle.h"

namespace core {

namespace {
constexpr std::string_view kEmptyMark = "\xE2\x84\x96";  // "№"
}

CSVReader::CSVReader(std::vector<uint8_t> bytes) : mBuffer(std::move(bytes)) {}

CSVReader::CSVReader(std::string_view text) : mBuffer(text.begin(), text.end()) {}

CSVReader::CSVReader(const engine::Asset& textAsset) : mBuffer(textAsset.Bytes()) {}

std::optional<std::string> CSVReader::ReadLine(bool skipEmptyLines) {
  const int32_t length = static_cast<int32_t>(mBuffer.size());
  if (skipEmptyLines) {
    while (mOffset < length && mBuffer[mOffset] < 32) ++mOffset;
  }
  if (mOffset >= length) {
    mOffset = length;
    return std::nullopt;
  }
  int32_t end = mOffset;
  while (end < length && mBuffer[end] != 10 && mBuffer[end] != 13) ++end;
  std::string line(reinterpret_cast<const char*>(mBuffer.data()) + mOffset, end - mOffset);
  mOffset = end < length ? end + 1 : length + 1;
  return line;
}

const std::vector<std::string>* CSVReader::ReadCSVLine() {
  mTemp.clear();
  std::optional<std::string> line = ReadLine(true);
  if (!line) return nullptr;

  std::string text;
  text.reserve(line->size());
  for (std::size_t i = 0; i < line->size(); ++i) {
    if ((*line)[i] == '\\' && i + 1 < line->size() && (*line)[i + 1] == 'n') {
      text += '\n';
      ++i;
    } else {
      text += (*line)[i];
    }
  }

  std::vector<std::string_view> cells;
  std::string_view rest = text;
  for (;;) {
    const std::size_t comma = rest.find(',');
    cells.push_back(rest.substr(0, comma));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }

  const std::size_t n = collumnCnt != 0 ? static_cast<std::size_t>(collumnCnt) : cells.size();
  if (cells.size() < n) {
    throw CSVFormatError("line has " + std::to_string(cells.size()) + " cells, expected " +
                         std::to_string(n));
  }
  for (std::size_t i = 0; i < n; ++i) {
    std::string_view cell = cells[i];
    if (cell == kEmptyMark) {
      mTemp.emplace_back();
    } else if (cell.empty()) {
      if (collumnCnt == 0) break;
      mTemp.emplace_back("0");
    } else {
      mTemp.emplace_back(cell);
    }
  }
  if (collumnCnt == 0) collumnCnt = static_cast<int32_t>(mTemp.size());
  return &mTemp;
}

std::vector<std::string> CSVReader::ReadAllLine(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
      if (i > start) out.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

std::size_t CSVSheetReader::Read(
    CSVReader& reader, const std::function<void(const std::vector<std::string>& row)>& onRow,
    const std::function<void(std::size_t lineNumber, const std::exception& error)>& onRowError) {
  std::size_t lineNumber = 0;
  auto next = [&]() -> const std::vector<std::string>& {
    const std::vector<std::string>* row = reader.ReadCSVLine();
    if (!row) throw CSVFormatError("the sheet ends before its end marker");
    ++lineNumber;
    return *row;
  };
  // Preamble up to the start marker, then the one skipped line.
  for (;;) {
    const std::vector<std::string>& row = next();
    if (!row.empty() && row.front() == "@") break;
  }
  next();
  std::size_t rows = 0;
  for (;;) {
    const std::vector<std::string>& row = next();
    if (!row.empty() && row.front() == "@") break;
    ++rows;
    try {
      onRow(row);
    } catch (const std::exception& e) {
      if (onRowError) onRowError(lineNumber, e);
    }
  }
  return rows;
}

}  // namespace core
