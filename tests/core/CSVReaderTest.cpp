/*
 * Checks CSV reading at three levels: plain lines, rows split into cells, and whole sheets whose
 * data sits between marker lines. The row cases run through ReadAll, which turns a format error
 * into an ordinary row, so good and failing input are compared in the same way. A reader moves
 * forward through its text, so each case builds its own. The sheet cases hand over callbacks and
 * then examine both what these collected and the returned status.
 */
#include <gtest/gtest.h>

#include "core/CSVReader.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Every row until the end of the bytes; a format error ends the list with a row {"!error"}.
Rows ReadAll(std::string_view text) {
  core::CSVReader reader(text);
  // Cells are copied into strings of their own, so the result does not depend on the reader's row
  // once the next line is read.
  Rows rows;
  try {
    while (const auto* row = reader.ReadCSVLine()) rows.emplace_back(row->begin(), row->end());
  } catch (const core::CSVFormatError&) {
    // Rows read before the error stay in the list. The short-line case thus shows both that the
    // header was accepted and that the next line failed.
    rows.push_back({"!error"});
  }
  return rows;
}

TEST(CSVReader, Cases) {
  // The header fixes the width and ends at its first empty cell: A,B,,D gives two columns, so
  // x,y,z is cut to x,y. The No sign reads as an empty string but does not end the header, while a
  // plain empty cell in a data row becomes 0.
  const struct {
    const char* name;
    // The byte-order-mark text is split into two literals because A is a hex digit and would
    // otherwise be taken into the escape before it.
    std::string text;
    Rows rows;
  } cases[] = {
      {"LF", "a,b,c\nd,e,f\n", {{"a", "b", "c"}, {"d", "e", "f"}}},
      {"CR LF is the same", "a,b,c\r\nd,e,f\r\n", {{"a", "b", "c"}, {"d", "e", "f"}}},
      {"CR alone ends a line", "a,b\rc,d", {{"a", "b"}, {"c", "d"}}},
      {"column count from the first line", "A,B,,D\nx,y,z\n", {{"A", "B"}, {"x", "y"}}},
      {"empty cell is 0, No sign is empty",
       "A,B,C\n1,,\xE2\x84\x96\n",
       {{"A", "B", "C"}, {"1", "0", ""}}},
      {"No sign counts in the header", "\xE2\x84\x96,B\nx,y\n", {{"", "B"}, {"x", "y"}}},
      {"backslash n is a line feed", "A\none\\ntwo\n", {{"A"}, {"one\ntwo"}}},
      {"short line fails", "A,B,C\n1,2\n", {{"A", "B", "C"}, {"!error"}}},
      {"tab at a line start is dropped, inside it stays",
       "A,B\n\tx,y\tz\n",
       {{"A", "B"}, {"x", "y\tz"}}},
      {"empty lines are skipped", "A\n\n\n\nb\n", {{"A"}, {"b"}}},
      {"empty file", "", {}},
      {"line ends only", "\r\n\r\n\n", {}},
      {"no quoting", "A,B\n\"x,y\",z\n", {{"A", "B"}, {"\"x", "y\""}}},
      {"byte-order mark stays",
       "\xEF\xBB\xBF"
       "A,B\n",
       {{"\xEF\xBB\xBF"
         "A",
         "B"}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadAll(c.text), c.rows) << c.name;
  }
}

TEST(CSVReader, ReadLineAndCanRead) {
  core::CSVReader reader(std::string_view("ab\ncd"));
  EXPECT_TRUE(reader.canRead());
  EXPECT_EQ(reader.ReadLine(false), "ab");
  // The last line has no line end and is still delivered.
  EXPECT_EQ(reader.ReadLine(false), "cd");
  EXPECT_FALSE(reader.canRead());
  // Reading past the end gives nullopt, which a caller can tell apart from an empty string.
  EXPECT_EQ(reader.ReadLine(false), std::nullopt);
  EXPECT_FALSE(core::CSVReader(std::string_view()).canRead());
  EXPECT_EQ(core::CSVReader::ReadAllLine("a\r\nb\n\nc"), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(CSVSheetReader, LayoutMarkersAndBadRows) {
  const std::string sheet =
      "Type,Name,Hash\n"
      "comment,x,y\n"
      "@,,\n"
      "skipped,x,y\n"
      "DATA_TABLE,tables,1\n"
      "bad,row,2\n"
      "UI,ui,3\n"
      "@,,\n"
      "after,the,end\n";
  core::CSVReader reader(sheet);
  std::vector<std::string> names;
  std::vector<std::size_t> badLines;
  std::size_t rows = 0;
  const base::ReadStatus st = core::CSVSheetReader::Read(
      reader,
      [&](const core::CSVRow& row) {
        // An exception from the row callback does not stop the sheet: Read hands it to the second
        // callback with its line, here 6, and goes on to the UI row.
        if (row[0] == "bad") throw std::invalid_argument("bad row");
        names.emplace_back(row[1]);
      },
      [&](std::size_t line, const std::exception&) { badLines.push_back(line); }, "AssetList",
      &rows);
  EXPECT_TRUE(st) << st.error;
  // The count includes the row whose callback threw: DATA_TABLE, bad and UI.
  EXPECT_EQ(rows, 3u);
  EXPECT_EQ(names, (std::vector<std::string>{"tables", "ui"}));
  EXPECT_EQ(badLines, (std::vector<std::size_t>{6}));
}

TEST(CSVSheetReader, MissingEndMarkerOrShortMarkerFailsWithTheLine) {
  const struct {
    const char* text;
    // For a missing end marker this is the line after the last one: four lines of text give 5, and
    // an empty text gives 1. For a marker with too few cells it is the marker's own line.
    std::size_t line;
    const char* message;
  } cases[] = {
      {"A,B\n@,\nskip,x\n1,2\n", 5, "the sheet ends before its end marker"},
      {"A,B\n@\n", 2, "line has 1 cells, expected 2"},
      {"", 1, "the sheet ends before its end marker"},
  };
  for (const auto& c : cases) {
    core::CSVReader reader{std::string_view(c.text)};
    std::size_t seen = 0;
    const base::ReadStatus st = core::CSVSheetReader::Read(
        reader, [&](const core::CSVRow&) { ++seen; }, nullptr, "Bench/Sheet");
    EXPECT_FALSE(st) << c.text;
    EXPECT_EQ(st.where, "Bench/Sheet");
    // The offset of a sheet status is a line number, not a byte position.
    EXPECT_EQ(st.offset, c.line) << c.text;
    EXPECT_EQ(st.message, c.message) << c.text;
  }
}

TEST(CSVReader, CrOnlyLineEndsAndEscapesInLongSheets) {
  // Line ends found by searching ahead must still split a CR-only sheet line by line, and an
  // escaped line feed must not leak into the next row.
  std::string text = "A,B\r";
  for (int i = 0; i < 2000; ++i) text += std::to_string(i) + ",x\\ny\r";
  core::CSVReader reader(text);
  // The header has to be read first, since it sets the two columns that the later rows are held
  // to.
  ASSERT_NE(reader.ReadCSVLine(), nullptr);
  int rows = 0;
  while (const core::CSVRow* row = reader.ReadCSVLine()) {
    ASSERT_EQ(row->size(), 2u);
    // The first cell carries the row's own number, so a lost, doubled or merged line shows up at
    // once.
    EXPECT_EQ((*row)[0], std::to_string(rows));
    EXPECT_EQ((*row)[1], "x\ny");
    ++rows;
  }
  // Needed after the loop, because a reader that stopped early would pass each check inside it.
  EXPECT_EQ(rows, 2000);
}

}  // namespace
