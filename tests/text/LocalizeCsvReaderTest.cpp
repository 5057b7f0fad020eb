#include <gtest/gtest.h>

#include <string>
#include <vector>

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
      {"quoted cell open at the end is lost", "k,a\nk2,\"open\nmore", {{"k", "a"}}},
      {"empty input", "", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadAll(c.data), c.records) << c.name;
  }
}

}  // namespace
