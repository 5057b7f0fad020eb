/*
 * Cuts a byte buffer into lines and cells, and walks whole sheets row by row. ReadLine and
 * ReadCSVLine both take their lines from NextLine, which moves one shared offset, so either
 * continues where the other stopped. CSVSheetReader::Read drives ReadCSVLine from marker to marker
 * and turns format errors into a status. ReadAllLine uses no reader state.
 */
#include "core/CSVReader.h"

#include <cstring>

#include "engine/AssetBundle.h"

namespace core {

namespace {
constexpr std::string_view kEmptyMark = "\xE2\x84\x96";  // "№"
// Stands for "no LF ahead" and, as the largest size, for "no cell limit" in ReadCSVLine.
constexpr std::size_t kNoLf = static_cast<std::size_t>(-1);
}  // namespace

CSVReader::CSVReader(std::vector<uint8_t> bytes) : mBuffer(std::move(bytes)) {}

// The text is copied, so the caller's need not outlive the reader.
CSVReader::CSVReader(std::string_view text) : mBuffer(text.begin(), text.end()) {}

CSVReader::CSVReader(const engine::Asset& textAsset) : mBuffer(textAsset.Bytes()) {}

bool CSVReader::NextLine(bool skipEmptyLines, std::string_view& line) {
  const std::size_t length = mBuffer.size();
  const char* bytes = reinterpret_cast<const char*>(mBuffer.data());
  // Bytes are compared as unsigned: where char is signed, UTF-8 bytes above 127 would be negative
  // and get skipped.
  if (skipEmptyLines) {
    while (mOffset < length && static_cast<uint8_t>(bytes[mOffset]) < 32) ++mOffset;
  }
  if (mOffset >= length) {
    mOffset = length;
    return false;
  }
  const char* start = bytes + mOffset;
  // The remembered LF holds until the offset passes it; an LF exactly at the offset still ends an
  // empty line.
  if (!mLfKnown || (mNextLf != kNoLf && mNextLf < mOffset)) {
    mLfKnown = true;
    const void* lf = std::memchr(start, '\n', length - mOffset);
    mNextLf = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - bytes) : kNoLf;
  }
  std::size_t end = mNextLf == kNoLf ? length : mNextLf;
  if (const void* cr = std::memchr(start, '\r', end - mOffset)) {
    end = static_cast<std::size_t>(static_cast<const char*>(cr) - bytes);
  }
  line = std::string_view(start, end - mOffset);
  // Only one end byte is consumed. In "a\r\nb" the next call starts at the LF: it is skipped with
  // skipEmptyLines, otherwise it yields an empty line.
  mOffset = end < length ? end + 1 : length + 1;
  return true;
}

std::optional<std::string> CSVReader::ReadLine(bool skipEmptyLines) {
  std::string_view line;
  if (!NextLine(skipEmptyLines, line)) return std::nullopt;
  return std::string(line);
}

const CSVRow* CSVReader::ReadCSVLine() {
  mTemp.clear();
  std::string_view text;
  if (!NextLine(true, text)) return nullptr;

  if (std::memchr(text.data(), '\\', text.size())) {
    mUnescaped.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
      // A backslash before any other character, or at the line's end, is kept.
      if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
        mUnescaped += '\n';
        ++i;
      } else {
        mUnescaped += text[i];
      }
    }
    text = mUnescaped;
  }

  // Cells up to the column count; extra ones are not split at all. The header's cells end at
  // its first empty one.
  const bool header = collumnCnt == 0;
  const std::size_t want = header ? kNoLf : static_cast<std::size_t>(collumnCnt);
  const char* p = text.data();
  const char* end = p + text.size();
  std::size_t cells = 0;
  for (;;) {
    const char* comma =
        static_cast<const char*>(std::memchr(p, ',', static_cast<std::size_t>(end - p)));
    std::string_view cell(p, static_cast<std::size_t>((comma ? comma : end) - p));
    if (cell.empty()) {
      if (header) break;
      // A literal outlives the row, so the view stays valid.
      cell = "0";
    } else if (cell.size() == kEmptyMark.size() && cell == kEmptyMark) {
      cell = {};
    }
    mTemp.push_back(cell);
    // With three columns, "a,,c,d" gives a, 0, c and stops at the third comma. A last cell without
    // a comma is not counted in cells, so the check below uses mTemp's size.
    if (!comma || ++cells >= want) break;
    p = comma + 1;
  }
  // The line is already consumed when this throws, so a further call reads the one after it.
  if (!header && mTemp.size() < want) {
    throw CSVFormatError("line has " + std::to_string(mTemp.size()) + " cells, expected " +
                         std::to_string(want));
  }
  // If the first line starts with an empty cell the count stays 0, and the next line is taken as
  // the header.
  if (collumnCnt == 0) collumnCnt = static_cast<int32_t>(mTemp.size());
  return &mTemp;
}

std::vector<std::string> CSVReader::ReadAllLine(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    // The end of the text counts as a line end, so a last piece without one is kept.
    if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
      if (i > start) out.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

base::ReadStatus CSVSheetReader::Read(
    CSVReader& reader, const std::function<void(const CSVRow& row)>& onRow,
    const std::function<void(std::size_t lineNumber, const std::exception& error)>& onRowError,
    std::string_view where, std::size_t* rows) {
  // Counts rows read; empty lines the reader skips are not included.
  std::size_t lineNumber = 0;
  std::size_t seen = 0;
  if (rows) *rows = 0;
  auto next = [&]() -> const CSVRow& {
    const CSVRow* row = reader.ReadCSVLine();
    // Throwing at the end of the bytes is what stops both marker loops when a marker is absent.
    if (!row) throw CSVFormatError("the sheet ends before its end marker");
    ++lineNumber;
    return *row;
  };
  try {
    // Preamble up to the start marker, then the one skipped line.
    for (;;) {
      const CSVRow& row = next();
      if (!row.empty() && row.front() == "@") break;
    }
    // The skipped line must still exist and have enough cells.
    next();
    for (;;) {
      const CSVRow& row = next();
      if (!row.empty() && row.front() == "@") break;
      ++seen;
      // Updated before the handler runs, so rows that fail are counted and the number holds if the
      // walk ends early.
      if (rows) *rows = seen;
      try {
        // Even a CSVFormatError thrown by the handler is caught here and does not end the walk.
        onRow(row);
      } catch (const std::exception& e) {
        if (onRowError) onRowError(lineNumber, e);
      }
    }
  } catch (const CSVFormatError& e) {
    // The failing line is the one after the last line read.
    return base::ReadStatus::Failure(where, {}, e.what(), lineNumber + 1, "line");
  }
  return {};
}

}  // namespace core
