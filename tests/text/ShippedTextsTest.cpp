// Every shipped localization row has a text in every language the game offers, and no text
// starts with something the label mark-up would read as a tag (a German "[DE] Castle" shows
// as " Castle": [DE] is an alpha tag).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
        EXPECT_EQ(widgets::ParseSymbolLength(cells[c], 0), 0u)
            << where << " starts with mark-up: " << cells[c];
      }
    }
  }
  EXPECT_GT(sheets, 10);
}

}  // namespace
