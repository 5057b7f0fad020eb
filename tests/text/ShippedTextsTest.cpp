// Every shipped localization row has a text in every language the game offers, and no text
// starts with something the label mark-up would read as a tag (a German "[DE] Castle" shows
// as " Castle": [DE] is an alpha tag). Every (sheet, key) pair the code names literally has a
// shipped row, so no screen shows a text by its key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "text/LocalizeCsvReader.h"
#include "widgets/Markup.h"

namespace {

namespace fs = std::filesystem;

fs::path Shipped() {
  const char* source = std::getenv("CLIENT_SOURCE_DIR");
  return fs::path(source ? source : ".") / "resources/3_AssetBundle";
}

// A text may open with a colour or a bold name on purpose ("[FF0000]{0}[-]/{1}",
// "[b]{0}[/b] won"): only other tags are slips.
bool StartsWithColourOrStyle(const std::string& text) {
  for (const char* style : {"[b]", "[i]", "[u]", "[s]"})
    if (text.rfind(style, 0) == 0) return true;
  if (text.size() < 8 || text[0] != '[' || text[7] != ']') return false;
  return std::all_of(text.begin() + 1, text.begin() + 7,
                     [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)) != 0; });
}

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The languages marked active in the shipped SupportLanguage sheet.
std::vector<std::string> ActiveLanguages() {
  std::vector<std::string> out;
  std::istringstream in(Read(Shipped() / "DATA_TABLE/GameConfig/SupportLanguage.csv"));
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
    if (cells.size() >= 4 && cells[1].starts_with("SLT_") && cells[3] == "1")
      out.push_back(cells[1]);
  }
  return out;
}

TEST(ShippedTextsTest, EveryRowHasAPlainTextInEveryActiveLanguage) {
  const std::vector<std::string> languages = ActiveLanguages();
  ASSERT_GE(languages.size(), 2u);
  int sheets = 0;
  for (const auto& entry : fs::recursive_directory_iterator(Shipped() / "Localization")) {
    if (entry.path().extension() != ".csv") continue;
    ++sheets;
    const std::string sheet = entry.path().stem().string();
    const std::string data = Read(entry.path());
    text::LocalizeCsvReader reader(data, sheet);
    std::vector<std::string> header, cells;
    ASSERT_TRUE(reader.ReadRecord(header)) << sheet;
    std::vector<size_t> columns;
    for (const std::string& language : languages) {
      const auto at = std::find(header.begin(), header.end(), language);
      EXPECT_NE(at, header.end()) << sheet << " has no column " << language;
      if (at != header.end()) columns.push_back(static_cast<size_t>(at - header.begin()));
    }
    while (reader.ReadRecord(cells)) {
      if (cells.empty() || cells[0].empty()) continue;
      for (size_t c : columns) {
        const std::string where = sheet + " : " + cells[0] + " " + header[c];
        ASSERT_LT(c, cells.size()) << where << " is missing";
        EXPECT_FALSE(cells[c].empty()) << where << " is empty";
        EXPECT_TRUE(widgets::ParseSymbolLength(cells[c], 0) == 0 || StartsWithColourOrStyle(cells[c]))
            << where << " starts with mark-up: " << cells[c];
      }
    }
  }
  EXPECT_GT(sheets, 10);
}

// Sheet names are compared lower-cased, as the text service does.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool IsWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The pairs one source file names: a call or brace list whose first two items are a sheet (a
// "String_..." literal, or a name the file binds to one with `= "String_..."`) and a key.
struct NamedText {
  std::string sheet;
  int key;
  std::string where;
};

void ScanSource(const std::string& text, const std::string& file, std::vector<NamedText>& out) {
  if (text.find("\"String_") == std::string::npos) return;
  std::map<std::string, std::string> names;
  for (size_t at = text.find("= \"String_"); at != std::string::npos;
       at = text.find("= \"String_", at + 1)) {
    size_t end = at;
    while (end > 0 && text[end - 1] == ' ') --end;
    if (end > 2 && text.compare(end - 2, 2, "[]") == 0) end -= 2;
    size_t begin = end;
    while (begin > 0 && IsWord(text[begin - 1])) --begin;
    const size_t close = text.find('"', at + 3);
    if (begin < end && close != std::string::npos)
      names[text.substr(begin, end - begin)] = text.substr(at + 3, close - at - 3);
  }
  const auto skip = [&](size_t i) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    return i;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '(' && text[i] != '{') continue;
    size_t p = skip(i + 1);
    std::string sheet;
    if (text.compare(p, 8, "\"String_") == 0) {
      const size_t close = text.find('"', p + 1);
      if (close == std::string::npos) break;
      sheet = text.substr(p + 1, close - p - 1);
      p = close + 1;
    } else {
      size_t e = p;
      while (e < text.size() && IsWord(text[e])) ++e;
      const auto it = names.find(text.substr(p, e - p));
      if (e == p || it == names.end()) continue;
      sheet = it->second;
      p = e;
    }
    p = skip(p);
    if (p >= text.size() || text[p] != ',') continue;
    p = skip(p + 1);
    size_t e = p;
    while (e < text.size() && std::isdigit(static_cast<unsigned char>(text[e]))) ++e;
    if (e == p || e - p > 9) continue;
    const size_t after = skip(e);
    if (after >= text.size() || (text[after] != ',' && text[after] != ')' && text[after] != '}'))
      continue;
    const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + i, '\n'));
    out.push_back({sheet, std::stoi(text.substr(p, e - p)), file + ":" + std::to_string(line)});
  }
}

TEST(ShippedTextsTest, EveryTextTheCodeNamesHasAShippedRow) {
  std::map<std::string, std::set<std::string>> shipped;  // lower-cased sheet -> keys
  for (const auto& entry : fs::recursive_directory_iterator(Shipped() / "Localization")) {
    if (entry.path().extension() != ".csv") continue;
    const std::string sheet = entry.path().stem().string();
    const std::string data = Read(entry.path());
    text::LocalizeCsvReader reader(data, sheet);
    std::vector<std::string> cells;
    auto& keys = shipped[Lower(sheet)];
    reader.ReadRecord(cells);  // the header
    while (reader.ReadRecord(cells))
      if (!cells.empty()) keys.insert(cells[0]);
  }
  const fs::path source = Shipped().parent_path().parent_path() / "src";
  std::vector<NamedText> named;
  for (const auto& entry : fs::recursive_directory_iterator(source)) {
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    ScanSource(Read(entry.path()), fs::relative(entry.path(), source).string(), named);
  }
  ASSERT_GT(named.size(), 200u);  // the scan still finds the code's texts
  std::vector<std::string> missing;
  for (const NamedText& t : named) {
    const auto it = shipped.find(Lower(t.sheet));
    if (it == shipped.end() || !it->second.count(std::to_string(t.key)))
      missing.push_back(t.sheet + " : " + std::to_string(t.key) + " (" + t.where + ")");
  }
  std::sort(missing.begin(), missing.end());
  missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
  EXPECT_TRUE(missing.empty()) << missing.size() << " without a row:\n"
                               << ::testing::PrintToString(missing);
}

}  // namespace
