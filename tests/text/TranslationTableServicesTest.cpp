/*
 * Writes four small table files to a temporary folder and reads them back through the table half
 * of text::TranslationTableServices. The folder is installed as the built-in resources and the
 * shared DataTables are reset, so the queries see these rows only. Both are process-wide, so the
 * test undoes them at its end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Resmanager.h"
#include "engine/Resources.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "tables/DataTables.h"
#include "text/TranslationTableServices.h"

namespace {

namespace fs = std::filesystem;
using nDataTables::ChattingMessageType;

// The abstract rest of the services is the hub's; the table half is all this test needs.
class TableOnly : public text::TranslationTableServices {
 public:
  std::optional<ChattingMessageType> FindLastChatMessageType(nDataTables::ChattingType,
                                                             int64_t) override {
    return std::nullopt;
  }
  void NotifyTranslateResult(const TranslateInfo&) override {}
  void OpenNotifyPopup(const std::string&) override {}
  std::string RemoveBBCodeTag(std::string_view t) override { return std::string(t); }
  std::string SetCoordinateLinkURLText(std::string_view t) override { return std::string(t); }
};

TEST(TranslationTableServicesTest, ReadsTheTranslationAndConstantSheets) {
  test::TempDir dir;
  const fs::path root = dir.Path() / "3_AssetBundle";
  fs::create_directories(root / "DATA_TABLE/Translation");
  fs::create_directories(root / "DATA_TABLE/ConstValue");
  // The column types come first, then the column names, with the rows between two lines starting
  // with @. English appears twice on purpose: the mapping keeps both rows in file order, hence a
  // size of three.
  std::ofstream(root / "DATA_TABLE/Translation/Translation_SystemLanguageMapping.csv")
      << "SystemLanguage,string,int\n@,,\nSystemLanguage,LanguageCode,StringKey\n"
         "English,en,2\nKorean,ko,1\nEnglish,xx,3\n@,,\n";
  std::ofstream(root / "DATA_TABLE/Translation/Translation_PlatformTypeMapping.csv")
      << "PlatformType,string\n@,\nPlatformType,LanguageKey\nPFT_IOS,k1\nPFT_Android,k2\n@,\n";
  std::ofstream(root / "DATA_TABLE/Translation/Translation_TranslateIconDisplay.csv")
      << "ChattingMessageType,int\n@,\nChattingMessageType,TranslateIconDisplay\n"
         "CMT_None,1\nCMT_None,0\n@,\n";
  std::ofstream(root / "DATA_TABLE/ConstValue/ConstValue.csv")
      << "ConstValueType,string,int,float,string\n@,,,,\n"
         "ConstValueType,ValueType,Int_value,Float_value,String_value\n"
         "CVT_TranslationDataCashingCount,int,30,0,\xE2\x84\x96\n@,,,,\n";
  engine::Resources resources(root);
  const engine::Resources* previous = core::Resmanager::BuiltInResources();
  core::Resmanager::SetBuiltInResources(&resources);
  // Starts before the tables are read, so that log lines written during loading are captured too.
  test::LogCapture logs;
  // Tables loaded earlier would otherwise answer in place of the new files.
  datatables::DataTables::instance().Reset();

  TableOnly services;
  const auto languages = services.LanguageMapping();
  ASSERT_EQ(languages.size(), 3u);
  EXPECT_EQ(languages[0].first, nDataTables::SystemLanguage::English);
  EXPECT_EQ(languages[0].second, "en");
  const auto keys = services.PlatformKeys();
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[1].second, "k2");
  // CMT_None has the values 1 and then 0, and the earlier row wins.
  EXPECT_EQ(services.TranslateIconDisplay(ChattingMessageType::CMT_None), 1);  // first row
  // A type without a row gives no value, which a caller can tell apart from a stored 0.
  EXPECT_EQ(services.TranslateIconDisplay(ChattingMessageType::CMT_ManyGiftNoti), std::nullopt);
  EXPECT_EQ(services.TranslationDataCashingCount(), 30);
  EXPECT_FALSE(logs.Contains("k2")) << logs.All();  // the key column is secret

  // Drops the rows from the temporary folder. The next line replaces the pointer to the local
  // resources object before that object ends.
  datatables::DataTables::instance().Reset();
  core::Resmanager::SetBuiltInResources(previous);
}

}  // namespace
