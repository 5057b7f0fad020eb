/*
 * Runs the static text service QorLocal against small sheets written to a temporary folder. The
 * fixture installs that folder as the built-in resources, and the first look-up after a Reset
 * loads the sheets from it. Get, Format and the reload call select a current sheet, and Exists and
 * dictionary() then answer for that sheet, so the order of calls inside a test matters. Because
 * language, resources and loaded sheets are process-wide state, the fixture resets them around
 * each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/ApplicationData.h"
#include "core/Resmanager.h"
#include "engine/AssetBundle.h"
#include "engine/BundleZip.h"
#include "engine/Resources.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "tables/enums/SystemEnums.h"
#include "text/QorLocal.h"

namespace {

using text::QorLocal;

// Built-in sheets covering the dialect: byte-order mark, CR LF, quoting, a multi-line cell,
// a literal "\n", a duplicate key, a trailing comma, an empty cell, and a second sheet whose
// language columns come in another order.
const char* kField =
    "\xEF\xBB\xBFKEY,SLT_KR,SLT_US,SLT_AR\r\n"
    "100,\xEA\xB0\x80,hello,\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7\r\n"
    "101,\"a, b\",\"say \"\"hi\"\"\",x\r\n"
    "102,\"line1\r\nline2\",two\\nlines,z\r\n"
    "103,dup1,first,ar\r\n"
    "103,dup2,second,ar2\r\n"
    "104,k,trailing,\r\n"
    "105,,empty-kr,ar5\r\n"
    "\r\n"
    "106,{0},{0} of {1},{1}\r\n";
const char* kBuilding = "key,SLT_US,SLT_KR\n1,Castle,\xEC\x84\xB1\n";
// Has no SLT_KR column, so its key 1 has a text in English and none in Korean.
const char* kNoKorean = "KEY,SLT_US\n1,only english\n";
const char* kHeaderOnly = "KEY,SLT_KR,SLT_US\n";
// The header has one cell and so names no language; the sheet is refused although a row with two
// cells follows.
const char* kInvalid = "KEY\n1,x\n";

class QorLocalTest : public ::testing::Test {
 protected:
  // The files are written before any look-up can load them. The resources installed earlier are
  // remembered before they are replaced, and Reset comes last so that no sheet loaded by another
  // test is still bound.
  void SetUp() override {
    const auto folder = dir_.Path() / "Localization";
    std::filesystem::create_directories(folder / "Sub");
    Write(folder / "String_UI_Field.csv", kField);
    Write(folder / "Sub" / "String_Name_Building.csv", kBuilding);
    Write(folder / "String_UI_NoKR.csv", kNoKorean);
    Write(folder / "String_UI_HeaderOnly.csv", kHeaderOnly);
    Write(folder / "String_UI_Invalid.csv", kInvalid);
    resources_ = std::make_unique<engine::Resources>(dir_.Path());
    previous_ = core::Resmanager::BuiltInResources();
    core::Resmanager::SetBuiltInResources(resources_.get());
    core::ApplicationData::ResetToDefaults();
    // Chosen before Reset; the tests then read the SLT_US column without calling set_language
    // themselves.
    core::ApplicationData::SetGameLanguage("SLT_US");
    QorLocal::Reset();
  }
  // Drops the sheets read from the temporary folder before handing back the earlier resources, so
  // that later tests do not see them.
  void TearDown() override {
    QorLocal::Reset();
    core::ApplicationData::ResetToDefaults();
    core::Resmanager::SetBuiltInResources(previous_);
  }
  // Binary mode keeps the CR LF pairs and the byte-order mark exactly as spelled. The stream is a
  // temporary, so the file is closed when the statement ends and can be read at once.
  static void Write(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
  }
  // Tells both the application data and the text service, so that the two agree on the language.
  static void SetLanguage(const std::string& name) {
    core::ApplicationData::SetGameLanguage(name);
    QorLocal::set_language(name);
  }
  // Builds the archive in memory from pairs of file name and content, so a bundle needs no file on
  // disk.
  static std::shared_ptr<engine::AssetBundle> Bundle(
      const std::vector<std::pair<std::string, std::string>>& entries) {
    return engine::AssetBundle::OpenFromMemory("localization", test::MakeZip(entries));
  }

  // Members are destroyed in reverse order, so the Resources object goes before the folder it
  // reads from.
  test::TempDir dir_;
  std::unique_ptr<engine::Resources> resources_;
  // Not owned: whatever was installed before SetUp, to be put back by TearDown.
  const engine::Resources* previous_ = nullptr;
};

TEST_F(QorLocalTest, ReadsEverySheetOfTheDialect) {
  struct Case {
    const char* language;
    const char* sheet;
    int key;
    std::string text;
  };
  // An empty cell and a missing cell differ. Row 105 has an empty SLT_KR cell and gives an empty
  // text, while row 104 ends after its trailing comma, has no SLT_AR cell and gives the missing
  // form.
  const std::vector<Case> cases = {
      {"SLT_US", "String_UI_Field", 100, "hello"},
      {"SLT_US", "String_UI_Field", 101, "say \"hi\""},
      {"SLT_KR", "String_UI_Field", 101, "a, b"},
      {"SLT_KR", "String_UI_Field", 102, "line1\nline2"},
      {"SLT_US", "String_UI_Field", 102, "two\nlines"},
      {"SLT_US", "String_UI_Field", 103, "first"},  // the first of a duplicate key stays
      {"SLT_US", "String_UI_Field", 104, "trailing"},
      {"SLT_AR", "String_UI_Field", 104, "String_UI_Field : 104"},  // the row ends early
      {"SLT_KR", "String_UI_Field", 105, ""},
      {"SLT_US", "String_Name_Building", 1, "Castle"},
      {"SLT_KR", "String_Name_Building", 1, "\xEC\x84\xB1"},
      {"SLT_US", "String_UI_NoKR", 1, "only english"},
      {"SLT_KR", "String_UI_NoKR", 1, "String_UI_NoKR : 1"},  // no column for the language
      {"SLT_US", "String_UI_Invalid", 1, "String_UI_Invalid : 1"},
      {"SLT_US", "String_UI_Missing", 1, "String_UI_Missing : 1"},
      {"SLT_US", "String_UI_Field", 12345, "String_UI_Field : 12345"},
  };
  // The language is set for each case, so the loop also switches columns back and forth on sheets
  // that are already loaded.
  for (const Case& c : cases) {
    SetLanguage(c.language);
    EXPECT_EQ(QorLocal::Get(c.sheet, c.key), c.text)
        << c.language << " " << c.sheet << " " << c.key;
  }
}

TEST_F(QorLocalTest, SheetNamesIgnoreCaseAndTheMissingFormKeepsTheCallersSpelling) {
  EXPECT_EQ(QorLocal::Get("string_ui_FIELD", "100"), "hello");
  EXPECT_EQ(QorLocal::Get("String_ui_field", 9), "String_ui_field : 9");
  // The failed look-up above still leaves its sheet selected, and the name is kept in lower case
  // whatever the caller wrote.
  EXPECT_EQ(QorLocal::localizationFileName(), "string_ui_field");
}

TEST_F(QorLocalTest, HeaderOnlySheetHasOnlyItsKeyRow) {
  QorLocal::Get("String_UI_HeaderOnly", 1);
  // The header is stored as a row under its own first cell, so the one entry is KEY.
  EXPECT_EQ(QorLocal::dictionary().size(), 1u);
  EXPECT_TRUE(QorLocal::Exists("KEY"));
  // Three is the number of language columns in kField; kBuilding and kHeaderOnly have two and
  // kNoKorean has one.
  EXPECT_EQ(QorLocal::knownLanguages().size(), 3u);  // from the first file parsed
}

// A file with no record and one whose header has a single cell are both refused, yet stay
// registered (empty): their look-ups give the missing form without a "not found" line.
TEST_F(QorLocalTest, AnInvalidFileStaysRegisteredAndEmpty) {
  // Written before the first look-up of this test, which is what loads the folder, so the sheet is
  // found with the others.
  Write(dir_.Path() / "Localization" / "String_UI_Blank.csv", "\r\n\n");
  core::ApplicationData::SetbShowDebugLog(true);
  test::LogCapture logs;
  for (const char* sheet : {"String_UI_Blank", "String_UI_Invalid"}) {
    EXPECT_EQ(QorLocal::Get(sheet, 1), std::string(sheet) + " : 1");
    // Even the header row is absent here, unlike in a valid sheet that has only a header.
    EXPECT_TRUE(QorLocal::dictionary().empty()) << sheet;
  }
  QorLocal::Get("String_UI_Missing", 1);
  core::ApplicationData::SetbShowDebugLog(false);
  EXPECT_TRUE(logs.Contains("LoadAllCSV Error =======> string_ui_blank")) << logs.All();
  EXPECT_TRUE(logs.Contains("LoadAllCSV Error =======> string_ui_invalid")) << logs.All();
  EXPECT_FALSE(logs.Contains("Did Not Find File : string_ui_blank")) << logs.All();
  EXPECT_FALSE(logs.Contains("Did Not Find File : string_ui_invalid")) << logs.All();
  EXPECT_TRUE(logs.Contains("Did Not Find File : string_ui_missing")) << logs.All();
  EXPECT_EQ(QorLocal::knownLanguages().size(), 3u);  // taken from a valid file, not these
}

TEST_F(QorLocalTest, FormatFillsPlaceholdersOrReportsTheMismatch) {
  // Without arguments the placeholders are returned untouched.
  EXPECT_EQ(QorLocal::Format("String_UI_Field", 106), "{0} of {1}");
  EXPECT_EQ(QorLocal::Format("String_UI_Field", 106, 1, "two"), "1 of two");
  // One argument leaves {1} unfilled, and the whole text is replaced by the error text instead of
  // being filled in part.
  EXPECT_EQ(QorLocal::Format("String_UI_Field", 106, 1), "ERR:FormatException");
  // The row is missing, so the missing form comes back and the spare argument causes no error.
  EXPECT_EQ(QorLocal::Format("String_UI_Field", 999, 1), "String_UI_Field : 999");
  // An enumeration fills in its member name; a value without a member its number.
  using nDataTables::SystemLanguageType;
  EXPECT_EQ(QorLocal::Format("String_UI_Field", 106, SystemLanguageType::SLT_FR,
                             static_cast<SystemLanguageType>(77)),
            "SLT_FR of 77");
  // The overload taking a text key and a ready list of arguments; the number is printed without
  // digit grouping.
  const std::vector<base::FormatArg> args{1234567, 2};
  EXPECT_EQ(QorLocal::Format("String_UI_Field", "106", args), "1234567 of 2");
}

TEST_F(QorLocalTest, ExistsLooksAtTheCurrentSheetOnly) {
  EXPECT_TRUE(QorLocal::Exists("100") == false);  // no sheet selected yet
  QorLocal::Get("String_UI_Field", 100);
  EXPECT_TRUE(QorLocal::Exists(103));
  // Key 1 has rows in other sheets, but the current one is String_UI_Field.
  EXPECT_FALSE(QorLocal::Exists(1));
  SetLanguage("SLT_KR");
  QorLocal::Get("String_UI_NoKR", 1);
  // The row for key 1 is in this file, yet without an SLT_KR column it does not count as existing.
  EXPECT_FALSE(QorLocal::Exists(1));
}

TEST_F(QorLocalTest, DeveloperSearchLogsTheRowsWhoseFirstTextHoldsTheWords) {
  QorLocal::Get("String_UI_Field", 100);  // the sheets' own load lines out of the way
  core::ApplicationData::SetbShowDebugLog(true);
  test::LogCapture logs;
  // The game language is SLT_US, where row 104 reads "trailing". The hit comes from its SLT_KR
  // cell, because the search looks at the first language column whatever language is set.
  EXPECT_EQ(QorLocal::GetFindStringFileAndIndex("k"), "\xEB\x81\x9D");
  core::ApplicationData::SetbShowDebugLog(false);
  std::vector<std::string> lines;
  for (const auto& l : logs.Lines()) lines.push_back(l.text);
  // 104 reads "k" exactly; no other first-column text contains it.
  EXPECT_EQ(lines, std::vector<std::string>{"string_ui_field[104] ==> k"});
  test::LogCapture more;
  core::ApplicationData::SetbShowDebugLog(true);
  QorLocal::GetFindStringFileAndIndex("dup1");
  QorLocal::GetFindStringFileAndIndex("line");
  core::ApplicationData::SetbShowDebugLog(false);
  // An assertion that ends the test on failure, since the next lines index both entries.
  ASSERT_EQ(more.Lines().size(), 2u);
  EXPECT_EQ(more.Lines()[0].text, "string_ui_field[103] ==> dup1");
  // Calling rfind with position 0 tests for a prefix. The cell goes on with a line feed and line2,
  // which this check leaves open.
  EXPECT_EQ(more.Lines()[1].text.rfind("string_ui_field[102] ==> line1", 0), 0u);
}

TEST_F(QorLocalTest, DebugSwitches) {
  // With this switch on, a key that has a text is shown in the missing form too, so a screen
  // reveals which sheet and key it uses.
  core::ApplicationData::bLocalizeDebugMode = true;
  EXPECT_EQ(QorLocal::Get("String_UI_Field", 100), "String_UI_Field : 100");
  core::ApplicationData::bLocalizeDebugMode = false;

  core::ApplicationData::arabTest = true;
  EXPECT_EQ(QorLocal::Get("String_UI_Field", 100), "hello");  // only with Arabic
  SetLanguage("SLT_AR");
  // The Arabic text is followed by the SLT_KR cell of the same row in parentheses.
  EXPECT_EQ(QorLocal::Get("String_UI_Field", 100),
            "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7(\xEA\xB0\x80)");
  core::ApplicationData::arabTest = false;
}

TEST_F(QorLocalTest, BundleSheetReplacesTheBuiltInOneAfterTheNextSwitch) {
  EXPECT_EQ(QorLocal::Get("String_UI_Field", 100), "hello");
  // The first look-up has already loaded the built-in sheets, so the bundle is laid over them by
  // sheet name: one sheet is replaced, one is added, and the picture is no sheet.
  QorLocal::SetAssetLocalizeFile(Bundle({{"String_UI_Field.csv", "KEY,SLT_US\n100,from bundle\n"},
                                         {"String_UI_New.csv", "KEY,SLT_US\n7,new sheet\n"},
                                         {"Picture.png", "not text"}}));
  // The current sheet keeps the map it was bound to until it is selected again.
  EXPECT_EQ(QorLocal::Get("String_UI_Field", 100), "hello");
  EXPECT_EQ(QorLocal::Get("String_UI_New", 7), "new sheet");
  // Looking up String_UI_New selected another sheet, so this call binds String_UI_Field afresh and
  // finds the bundle's map.
  EXPECT_EQ(QorLocal::Get("String_UI_Field", 100), "from bundle");
  EXPECT_EQ(QorLocal::Get("String_Name_Building", 1), "Castle");  // built-in sheets stay
}

TEST_F(QorLocalTest, BundleBeforeAnyTextStandsForTheBuiltInSheets) {
  QorLocal::SetAssetLocalizeFile(Bundle({{"String_UI_New.csv", "KEY,SLT_US\n7,new sheet\n"}}));
  EXPECT_EQ(QorLocal::Get("String_UI_New", 7), "new sheet");
  // The bundle's sheets are already there when the first text is asked for, so the built-in folder
  // is not read and this sheet is unknown.
  EXPECT_EQ(QorLocal::Get("String_UI_Field", 100), "String_UI_Field : 100");
  // A reload asks for the built-in files again.
  QorLocal::SetLocalizeFile("String_UI_Field", true);
  EXPECT_EQ(QorLocal::Get("String_UI_Field", 100), "hello");
}

TEST_F(QorLocalTest, LanguageChangeReselectsTheColumn) {
  EXPECT_EQ(QorLocal::Get("String_UI_Field", 101), "say \"hi\"");
  SetLanguage("SLT_KR");
  EXPECT_EQ(QorLocal::Get("String_UI_Field", 101), "a, b");
  EXPECT_EQ(QorLocal::language(), "SLT_KR");
}

TEST_F(QorLocalTest, ReadsTheShippedSheets) {
  core::Resmanager::SetBuiltInResources(previous_);
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  engine::Resources shipped(std::filesystem::path(root ? root : ".") / "resources/3_AssetBundle");
  core::Resmanager::SetBuiltInResources(&shipped);
  // Forgets sheets from the temporary folder, so that the next look-up reads the shipped one.
  QorLocal::Reset();
  for (const char* language : {"SLT_KR", "SLT_US", "SLT_AR"}) {
    SetLanguage(language);
    for (int key : {40066, 40067}) {
      const std::string text = QorLocal::Get("String_UI_Chatting", key);
      EXPECT_FALSE(text.empty());
      // The missing form always contains " : ", so its absence shows that a real row was found.
      EXPECT_EQ(text.find(" : "), std::string::npos) << language << " " << key;
    }
  }
  // The shipped object is local and ends with this function, so the registered pointer must be
  // changed before TearDown runs.
  core::Resmanager::SetBuiltInResources(resources_.get());
}

}  // namespace
