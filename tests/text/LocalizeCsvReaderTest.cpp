/*
 * Feeds CSV text held in memory to text::LocalizeCsvReader and compares the records that come out.
 * ReadAll drains one reader until ReadRecord returns false, so the table of cases needs only an
 * input and its expected records. The second test drives a reader itself, because it passes a
 * sheet name for the log line and counts records instead of storing them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "text/LocalizeCsvReader.h"

namespace {

using Records = std::vector<std::vector<std::string>>;

Records ReadAll(std::string_view data) {
  text::LocalizeCsvReader reader(data);
  Records out;
  std::vector<std::string> cells;
  while (reader.ReadRecord(cells)) out.push_back(cells);
  return out;
}

TEST(LocalizeCsvReaderTest, ReadsTheDialect) {
  struct Case {
    const char* name;
    std::string data;
    Records records;
  };
  // In the case k,"ab"c,d the reader first yields ab, then resumes just behind the opening quote
  // and takes ab"c as a plain cell, which is why four cells are expected.
  const std::vector<Case> cases = {
      {"plain cells", "a,b,c\nd,e\n", {{"a", "b", "c"}, {"d", "e"}}},
      {"byte-order mark", "\xEF\xBB\xBFKEY,x\n", {{"KEY", "x"}}},
      {"empty lines vanish", "a,b\n\n\r\n\ta,c", {{"a", "b"}, {"a", "c"}}},
      {"CR LF and a lone CR end lines", "a,b\r\nc,d\re,f", {{"a", "b"}, {"c", "d"}, {"e", "f"}}},
      {"quoted comma", "k,\"x, y\",z", {{"k", "x, y", "z"}}},
      {"doubled quote", "k,\"say \"\"hi\"\"\"", {{"k", "say \"hi\""}}},
      {"multi-line cell, LF", "k,\"one\ntwo\",z\nn,m", {{"k", "one\ntwo", "z"}, {"n", "m"}}},
      {"multi-line cell, CR LF gives one line feed per break",
       "k,\"one\r\n\r\ntwo\"\r\n",
       {{"k", "one\n\ntwo"}}},
      {"backslash n is a line feed", "k,a\\nb", {{"k", "a\nb"}}},
      {"trailing comma adds no cell", "k,a,\n", {{"k", "a"}}},
      {"empty middle cell", "k,,b", {{"k", "", "b"}}},
      {"empty quoted cell at the end counts", "k,a,\"\"", {{"k", "a", ""}}},
      {"text after a closing quote re-reads from inside the quotes",
       "k,\"ab\"c,d",
       {{"k", "ab", "ab\"c", "d"}}},
      {"quoted cell open at the end loses only its own record",
       "k,a\nk2,\"open\nmore",
       {{"k", "a"}, {"more"}}},
      {"empty input", "", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadAll(c.data), c.records) << c.name;
  }
}

TEST(LocalizeCsvReaderTest, AStrayQuoteCostsOneRecordAndIsLogged) {
  // The quote before "one" is not closed on its line, so row 1 is the one to be lost. Rows 2 to
  // 10001 hold properly quoted cells and must survive it.
  std::string data = "KEY,en,fr\n1,\"one,un\n";
  for (int i = 2; i <= 10001; ++i) {
    data += std::to_string(i) + ",\"v" + std::to_string(i) + "\",w\n";
  }
  test::LogCapture logs;
  text::LocalizeCsvReader reader(data, "string_ui");
  std::vector<std::string> cells;
  std::size_t count = 0;
  std::vector<std::string> last;
  while (reader.ReadRecord(cells)) {
    ++count;
    last = cells;
  }
  // The header plus the 10000 rows from 2 to 10001; row 1 is not in the sum.
  EXPECT_EQ(count, 1u + 10000u);
  EXPECT_EQ(last, (std::vector<std::string>{"10001", "v10001", "w"}));
  EXPECT_TRUE(logs.Contains("string_ui, line 2: a quoted cell is never closed")) << logs.All();
  // Any number of them, each costing its own record only.
  std::string strays;
  for (int i = 0; i < 100000; ++i) strays += "k,\"a\n";
  EXPECT_EQ(ReadAll(strays + "last,x\n").back(), (std::vector<std::string>{"last", "x"}));
}

}  // namespace
