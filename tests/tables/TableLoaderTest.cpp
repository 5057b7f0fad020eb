/*
 * Checks how ReadSheet turns the text of a sheet into records, and how single cells are parsed. A
 * sheet is a type row, an "@" row, a name row, the data rows and a closing "@" row. Structural
 * faults make ReadSheet return false with no rows, while a cell that cannot be read drops its own
 * row, logs it and lets loading go on. The fixture feeds text through CSVReader and captures the
 * log, so that tests can compare the return value, the surviving rows and the messages. The number
 * parsers are also called directly, without a sheet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/Record.h"
#include "core/ApplicationData.h"
#include "core/CSVReader.h"
#include "support/CoreServices.h"
#include "support/LogCapture.h"
#include "tables/TableLoader.h"
#include "tables/enums/SystemEnums.h"
#include "tables/groups/TranslationTable.h"

namespace loader_test {

// clang-format off
#define REC_cProbe(F) \
  F(int32_t, Id, NONE) \
  F(std::string, Text, NONE) \
  F(::nDataTables::SystemLanguageType, Lang, NONE) \
  F(int64_t, Big, NONE) \
  F(float, Ratio, NONE)
// A record with one field for each kind of cell under test. Its field order matches the columns in
// kHead, and the column numbers in the expected messages count from 1 in this order, so Id is
// column 1 and Lang is column 3.
CLIENT_RECORD(cProbe, REC_cProbe)
// clang-format on
CLIENT_RECORD_DEFINE(cProbe, REC_cProbe)

}  // namespace loader_test

namespace {

using loader_test::cProbe;
using nDataTables::SystemLanguageType;

constexpr const char* kPath = "DATA_TABLE/Probe/cProbe";
// The type row, the opening marker and the name row. Its five columns set the width that later
// rows are measured against.
constexpr const char* kHead =
    "int,string,SystemLanguageType,long,float\n@,,,,\nId,Text,Lang,Big,Ratio\n";
constexpr const char* kEnd = "@,,,,\n";

class TableLoaderTest : public ::testing::Test {
 protected:
  test::ScopedCoreReset reset;
  test::LogCapture logs;
  // SetUp runs after both members are built, so nothing done while constructing them can undo this
  // flag. The tests that look for messages rely on debug logging being on.
  void SetUp() override { core::ApplicationData::SetbShowDebugLog(true); }

  // Each sheet is read under kPath, whatever its content, because the expected messages embed that
  // path.
  bool Read(const std::string& sheet, std::vector<cProbe>& rows) {
    core::CSVReader reader(sheet);
    return datatables::ReadSheet(kPath, reader, rows);
  }
};

// One sheet per case: does it load, which rows come out, what the log says.
struct SheetCase {
  const char* name;
  std::string sheet;
  bool ok;
  // When this is empty and ok is true, the test also demands a row failure in the log.
  std::vector<int32_t> ids;  // Id of each row that loaded
  // An empty string is not merely skipped: the test then requires that the log holds no red
  // message.
  std::string logged;        // a part of the log ("" for none expected)
};

TEST_F(TableLoaderTest, SheetLayoutAndCellRules) {
  const std::string head = kHead;
  const std::string end = kEnd;
  // The two prefixes differ by the space after the closing tag, so a sheet failure cannot be
  // mistaken for a row failure.
  const std::string sheetFail = std::string("<color=red>") + kPath + "</color>\n";
  const std::string rowFail = std::string("<color=red>") + kPath + "</color> \nReadLine : ";
  // Some pairs mark a boundary. A data row with too few cells fails the whole sheet, but surplus
  // cells are dropped and the row loads. 2147483648 is one above the int range and loses its row,
  // while 9223372036854775807 still fits the long column. In the case whose first line is "@,,,,",
  // the width is counted as 1, so cells past the first are out of reach and the row is dropped,
  // though the sheet itself still loads.
  const std::vector<SheetCase> cases = {
      {"good rows, rows after the end marker ignored",
       head + "1,a,SLT_US,5,1.5\n2,b,SLT_KR,6,2\n" + end + "3,c,SLT_US,7,3\n",
       true,
       {1, 2},
       ""},
      {"no end marker: nothing at all", head + "1,a,SLT_US,5,1.5\n", false, {}, sheetFail},
      {"no @ row", "int,string,x,long,float\n1,a,SLT_US,5,1.5\n", false, {}, sheetFail},
      {"short data row fails the sheet",
       head + "1,a,SLT_US,5,1.5\n2,b\n" + end,
       false,
       {},
       "expected 5"},
      {"short marker row fails the sheet", head + "1,a,SLT_US,5,1.5\n@\n", false, {}, sheetFail},
      {"extra cells are dropped", head + "1,a,SLT_US,5,1.5,extra,more\n" + end, true, {1}, ""},
      {"first row '@' and empty cells: count 1, every row dropped",
       "@,,,,\nId,Text,Lang,Big,Ratio\n1,a,SLT_US,5,1.5\n@,,,,\n",
       true,
       {},
       "beyond the sheet's 1 cells"},
      {"int with spaces", head + " 7 ,a,SLT_US,5,1\n" + end, true, {7}, ""},
      {"int with a plus sign", head + "+7,a,SLT_US,5,1\n" + end, true, {7}, ""},
      {"int with a decimal point", head + "7.0,a,SLT_US,5,1\n" + end, true, {}, "is not an int"},
      {"int of only the empty mark",
       head + "\xE2\x84\x96,a,SLT_US,5,1\n" + end,
       true,
       {},
       "column 1 (Id)"},
      {"empty int cell reads 0", head + ",a,SLT_US,5,1\n" + end, true, {0}, ""},
      {"int out of range", head + "2147483648,a,SLT_US,5,1\n" + end, true, {}, "is not an int"},
      {"enumeration name in the wrong case",
       head + "1,a,slt_us,5,1\n" + end,
       true,
       {},
       "column 3 (Lang)"},
      {"long beyond 32 bits", head + "1,a,SLT_US,9223372036854775807,1\n" + end, true, {1}, ""},
  };
  for (const SheetCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The capture is shared by all cases, so a message left from an earlier case could satisfy or
    // break the checks of this one.
    logs.Clear();
    std::vector<cProbe> rows;
    EXPECT_EQ(Read(c.sheet, rows), c.ok);
    std::vector<int32_t> ids;
    for (const cProbe& r : rows) ids.push_back(r.Id);
    EXPECT_EQ(ids, c.ids);
    if (!c.logged.empty()) {
      EXPECT_TRUE(logs.Contains(c.logged)) << logs.All();
    } else {
      EXPECT_FALSE(logs.Contains("<color=red>")) << logs.All();
    }
    // A sheet that loads without any row must have reported the dropped row; losing data silently
    // would fail here.
    if (c.ok && c.ids.empty()) {
      EXPECT_TRUE(logs.Contains(rowFail)) << logs.All();
    }
  }
}

TEST_F(TableLoaderTest, CellValues) {
  std::vector<cProbe> rows;
  // Each row mixes forms that must all load. Spaces around enumeration names and numbers are
  // ignored, signs and exponents are accepted, and -2.5e2 gives -250.
  ASSERT_TRUE(Read(std::string(kHead) +
                       "1,line\\nbreak,SLT_KR,-5,-2.5e2\n"  // backslash-n is a line feed
                       "2,,99,0,.5\n"  // empty text reads "0"; 99 names no member
                       "3,\xE2\x84\x96, SLT_JP ,+12,  7 \n" +  // "№" is empty text
                       kEnd,
                   rows));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Text, "line\nbreak");
  EXPECT_EQ(rows[0].Lang, SystemLanguageType::SLT_KR);
  EXPECT_EQ(rows[0].Big, -5);
  EXPECT_FLOAT_EQ(rows[0].Ratio, -250.0f);
  EXPECT_EQ(rows[1].Text, "0");
  // A numeric cell in an enumeration column is taken as the raw value even though no member has
  // it, so code that switches on such a field can meet unnamed values.
  EXPECT_EQ(static_cast<int32_t>(rows[1].Lang), 99);
  EXPECT_FLOAT_EQ(rows[1].Ratio, 0.5f);
  EXPECT_EQ(rows[2].Text, "");
  EXPECT_EQ(rows[2].Lang, SystemLanguageType::SLT_JP);
  EXPECT_EQ(rows[2].Big, 12);
  EXPECT_FLOAT_EQ(rows[2].Ratio, 7.0f);
}

TEST_F(TableLoaderTest, RowCounterCountsOnlyNonBlankLines) {
  // Header, blank lines, "@" (line 2), names (3), then data rows 4, 5, 6 among the lines the
  // reader yields; the bad row is the fifth such line.
  const std::string sheet =
      "int,string,SystemLanguageType,long,float\n\n\r\n@,,,,\nnames,,,,\n\n"
      "1,a,SLT_US,5,1\n\n\nbad,a,SLT_US,5,1\n3,c,SLT_US,5,1\n@,,,,\n";
  std::vector<cProbe> rows;
  ASSERT_TRUE(Read(sheet, rows));
  ASSERT_EQ(rows.size(), 2u);
  // The row after the bad one still loads, so the good rows close up: Id 3 sits at index 1.
  EXPECT_EQ(rows[1].Id, 3);
  EXPECT_TRUE(logs.Contains(std::string("<color=red>") + kPath +
                            "</color> \nReadLine : 5\ncolumn 1 (Id): \"bad\" is not an int"))
      << logs.All();
}

TEST(TableCellParse, NumbersFollowTheSheetRules) {
  struct IntCase {
    const char* cell;
    bool ok;
    int64_t value;
  };
  // Blanks around a number, tabs included, are trimmed, but a blank between sign and digits is an
  // error, and a sign alone is no number. Exponents, hexadecimal and thousands separators are
  // refused too. Both int32 limits are accepted, and one step below the minimum throws instead of
  // wrapping.
  const IntCase ints[] = {{"0", true, 0},
                          {" -2147483648", true, INT32_MIN},
                          {"2147483647 ", true, INT32_MAX},
                          {"-2147483649", false, 0},
                          {"1e3", false, 0},
                          {"0x10", false, 0},
                          {"1,000", false, 0},
                          {"+", false, 0},
                          {"- 1", false, 0},
                          {"\t12\t", true, 12}};
  for (const IntCase& c : ints) {
    SCOPED_TRACE(c.cell);
    if (c.ok) {
      EXPECT_EQ(datatables::ParseInt32(c.cell), c.value);
    } else {
      EXPECT_THROW(datatables::ParseInt32(c.cell), datatables::TableParseError);
    }
  }
  // The same rule at 64 bits: the minimum parses, and one above the maximum throws.
  EXPECT_EQ(datatables::ParseInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_THROW(datatables::ParseInt64("9223372036854775808"), datatables::TableParseError);

  struct FloatCase {
    const char* cell;
    bool ok;
    double value;
  };
  // The accepted grammar is narrower than that of strtod, which would take "inf", "nan" and
  // "0x1p3". Digits may be missing on one side of the point, as in "3." and ".25", but not on
  // both. A value too large for a double, such as 1e999, is an error and not infinity.
  const FloatCase floats[] = {
      {"1.5", true, 1.5}, {" -2.5E-1 ", true, -0.25}, {"3.", true, 3},   {".25", true, 0.25},
      {"+4", true, 4},    {"inf", false, 0},          {"nan", false, 0}, {"0x1p3", false, 0},
      {"1.5f", false, 0}, {"1e", false, 0},           {".", false, 0},   {"1e999", false, 0}};
  for (const FloatCase& c : floats) {
    SCOPED_TRACE(c.cell);
    if (c.ok) {
      EXPECT_DOUBLE_EQ(datatables::ParseDouble(c.cell), c.value);
      EXPECT_FLOAT_EQ(datatables::ParseFloat(c.cell), static_cast<float>(c.value));
    } else {
      EXPECT_THROW(datatables::ParseDouble(c.cell), datatables::TableParseError);
    }
  }
}

TEST_F(TableLoaderTest, TranslationKeyNeverReachesTheLog) {
  const std::string sheet =
      "PlatformType,string\n@,\nPlatformType,LanguageKey\n"
      "PFT_Android,SENTINEL-KEY-1\nnot_a_platform,SENTINEL-KEY-2\n@,\n";
  core::CSVReader reader(sheet);
  std::vector<nDataTables::cTranslation_PlatformTypeMapping> rows;
  ASSERT_TRUE(datatables::ReadSheet("DATA_TABLE/Translation/Translation_PlatformTypeMapping",
                                    reader, rows));
  ASSERT_EQ(rows.size(), 1u);
  // The key is intact in the record itself; it is left out when the record is turned into text.
  EXPECT_EQ(rows[0].LanguageKey, "SENTINEL-KEY-1");
  // Proves that the failure was logged at all. Without it, the search for the key further down
  // would also pass on an empty log.
  EXPECT_TRUE(logs.Contains("ReadLine : 5")) << logs.All();
  EXPECT_EQ(base::ToLogText(rows[0]).find("SENTINEL"), std::string::npos);
  EXPECT_EQ(logs.All().find("SENTINEL"), std::string::npos) << logs.All();
}

}  // namespace
