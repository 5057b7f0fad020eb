/*
 * Loads the shipped sheets, altered copies of them and an in-memory bundle through the table
 * store, and checks what arrives, in which order and what a failure leaves behind. The tests share
 * one DataTables instance, so the fixture resets it around each test and hands Resmanager the
 * folder to read from. A full load is a routine on the progress bar that reads one group per
 * frame, so a test has to run frames to finish it. The accessors, such as GDPRTable(), and the
 * AtResFolder calls load at once instead. Both ways put containers into the same store, which is
 * why many tests compare container pointers to see whether a group was loaded again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "base/Enum.h"
#include "core/ApplicationData.h"
#include "core/AssetManager.h"
#include "core/Resmanager.h"
#include "engine/AssetBundle.h"
#include "engine/BundleZip.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/TempDir.h"
#include "tables/DataTables.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/ErrorDataTable.h"
#include "tables/groups/GDPRTable.h"
#include "tables/groups/GameConfigTable.h"
#include "tables/groups/LanguageTable.h"
#include "tables/groups/Push_DataTable.h"
#include "tables/groups/TechnologyTable.h"
#include "tables/groups/TitleMappingTable.h"
#include "tables/groups/UnitTable.h"
#include "tables/groups/VIPTable.h"
#include "tables/groups/repeatperiodTable.h"
#include "widgets/Controls.h"

namespace {

namespace fs = std::filesystem;
using datatables::DataTables;

// The folder above DATA_TABLE, below CLIENT_SOURCE_DIR or, when that is not set, below the working
// directory.
fs::path ShippedRoot() {
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  return fs::path(root ? root : ".") / "resources/3_AssetBundle";
}

// Binary mode leaves line ends as they are in the file, so a caller that splits lines has to deal
// with a carriage return. A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::size_t GroupIndex(std::string_view name) {
  const auto groups = DataTables::Catalogue();
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (name == groups[i].name) return i;
  }
  // An unknown name gives the group count, one past the last valid index; use the result as an
  // index just for names that the catalogue holds.
  return groups.size();
}

class DataTablesTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so this first one outlives the engine and the
  // resources below it.
  test::ScopedCoreReset reset;
  test::ManualClock clock;
  // Takes the clock, which therefore has to be declared before it. Tests pass both to RunFrames to
  // move time on.
  engine::Engine engine{clock};
  std::unique_ptr<engine::Resources> resources;
  test::LogCapture logs;
  DataTables& dt = DataTables::instance();
  widgets::UIProgressBar* bar = nullptr;

  void SetUp() override {
    // Loads read through Resmanager, so the root has to be in place before a test touches a table.
    UseResources(ShippedRoot());
    core::ApplicationData::SetbShowDebugLog(true);
    dt.Reset();
    bar = engine.CreateObject("Gauge")->AddComponent<widgets::UIProgressBar>();
  }
  void TearDown() override {
    dt.Reset();
    // Resmanager was given a plain pointer to the fixture's resources. It is cleared here because
    // the fixture's members are destroyed after TearDown.
    core::Resmanager::SetBuiltInResources(nullptr);
  }
  // Switches the root that later loads read from. The store is not reset, so groups that are
  // already loaded keep their containers until dt.Reset() or another load.
  void UseResources(const fs::path& root) {
    resources = std::make_unique<engine::Resources>(root);
    core::Resmanager::SetBuiltInResources(resources.get());
  }
  // Runs the full load to its end; returns the number of frames after the first step.
  int RunFullLoad() {
    // StartRoutine already runs the first step, so the first group is loaded before any frame is
    // counted, and a load with nothing to do returns 0 frames.
    engine::RoutineHandle h = bar->StartRoutine(dt.LoadAllDataTables(0.45f, 0.65f, bar));
    int frames = 0;
    // One group per frame needs about 91 frames; the limit of 200 ends the loop if the routine
    // hangs. Callers then see it in LastFullLoadResult().
    while (h.IsRunning() && frames < 200) {
      test::RunFrames(engine, clock, 1, 1.0 / 30);
      ++frames;
    }
    return frames;
  }
  // The store logs a sheet it cannot parse in red and a sheet it cannot find as a null textAsset,
  // so both texts have to be looked for.
  bool LoggedFailure() const {
    return logs.Contains("<color=red>") || logs.Contains("textAsset is null");
  }
};

TEST_F(DataTablesTest, CatalogueIsInLoadOrder) {
  const auto groups = DataTables::Catalogue();
  // Other tests here repeat this number in their loops and in the bar's step, so a new group means
  // changing them as well.
  ASSERT_EQ(groups.size(), 91u);
  EXPECT_STREQ(groups.front().name, "AccumAttendEvent");
  EXPECT_STREQ(groups.back().name, "WreckBox");
  // The names mix cases, as in "repeatperiod" and "VIP", and the order ignores case. The cast is
  // needed because tolower is undefined for negative char values.
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  for (std::size_t i = 1; i < groups.size(); ++i) {
    // A strict comparison, so a name listed twice fails as well as a misplaced one.
    EXPECT_LT(lower(groups[i - 1].name), lower(groups[i].name)) << groups[i].name;
  }
}

TEST_F(DataTablesTest, TheScopedGameDataResetForgetsTheTables) {
  {
    // Hides the fixture's member of the same name. The tables are loaded while it lives, and the
    // end of this block is what has to forget them.
    test::ScopedGameDataReset reset;
    dt.LoadGDPRDataAtResFolder();
    ASSERT_FALSE(datatables::GDPRTable()->GDPR_NationList.empty());
  }
  for (std::size_t i = 0; i < DataTables::Catalogue().size(); ++i) {
    // IsGroupLoaded asks without loading. An accessor would load the group on first use and hide
    // whether the reset worked.
    EXPECT_FALSE(dt.IsGroupLoaded(i)) << DataTables::Catalogue()[i].name;
  }
}

TEST_F(DataTablesTest, AStoppedFullLoadEndsFailed) {
  engine::RoutineHandle h = bar->StartRoutine(dt.LoadAllDataTables(0.45f, 0.65f, bar));
  // The starting step and three frames load four of the 91 groups, so the routine is stopped well
  // before its end.
  test::RunFrames(engine, clock, 3, 1.0 / 30);
  EXPECT_EQ(dt.LastFullLoadResult(), DataTables::FullLoadResult::Running);
  h.Stop();
  // The routine gets no further step after Stop(), yet the result must not stay at Running, or a
  // caller could wait for it forever.
  EXPECT_EQ(dt.LastFullLoadResult(), DataTables::FullLoadResult::Failed);
  EXPECT_FALSE(dt.bLoadAllDataTables);
}

TEST_F(DataTablesTest, FullLoadWalksEveryGroupOnePerFrame) {
  bar->SetValue(0.45f);
  engine::RoutineHandle h = bar->StartRoutine(dt.LoadAllDataTables(0.45f, 0.65f, bar));
  // The first group loads in the starting frame.
  EXPECT_TRUE(dt.IsGroupLoaded(0));
  EXPECT_FALSE(dt.IsGroupLoaded(1));
  // The range from 0.45 to 0.65 is shared evenly by the 91 groups, about 0.0022 each, so the bar
  // stands near 0.4522 after the first.
  EXPECT_NEAR(bar->Value(), 0.45f + 0.2f / 91, 1e-6);
  float last = bar->Value();
  // Frame k loads group k and no more: the next group has to be still missing, which also proves
  // the catalogue's order.
  for (std::size_t k = 1; k < 91; ++k) {
    test::RunFrames(engine, clock, 1, 1.0 / 30);
    ASSERT_TRUE(dt.IsGroupLoaded(k)) << DataTables::Catalogue()[k].name;
    if (k + 1 < 91) {
      ASSERT_FALSE(dt.IsGroupLoaded(k + 1)) << DataTables::Catalogue()[k + 1].name;
    }
    EXPECT_GT(bar->Value(), last);
    last = bar->Value();
  }
  // Compared without a tolerance: 91 added float steps need not end on the limit, so the last
  // value has to be the limit itself.
  EXPECT_EQ(bar->Value(), 0.65f);  // exactly, after WreckBox
  // The last group is loaded, but completion takes one more frame. Code that waits for the tables
  // has to look at bLoadAllDataTables, not at the bar.
  EXPECT_TRUE(h.IsRunning());
  EXPECT_FALSE(dt.bLoadAllDataTables);
  test::RunFrames(engine, clock, 1, 1.0 / 30);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(dt.bLoadAllDataTables);
  EXPECT_EQ(dt.LastFullLoadResult(), DataTables::FullLoadResult::Succeeded);
  EXPECT_EQ(dt.FailureCount(), 0);
  EXPECT_FALSE(LoggedFailure()) << logs.All();
  EXPECT_FALSE(datatables::ErrorDataTable()->GetError_Data.empty());

  // Once complete, a second start ends at once and leaves the bar alone.
  bar->SetValue(0.3f);
  // Holding the container lets the check below tell a reload, which would put a new one in its
  // place, from a start that did nothing.
  auto before = datatables::GameConfigTable();
  engine::RoutineHandle again = bar->StartRoutine(dt.LoadAllDataTables(0.45f, 0.65f, bar));
  EXPECT_FALSE(again.IsRunning());
  EXPECT_EQ(bar->Value(), 0.3f);
  EXPECT_EQ(datatables::GameConfigTable(), before);
}

TEST_F(DataTablesTest, BrokenSheetsEndWithAFailureButEveryListPresent) {
  test::TempDir dir;
  const fs::path root = dir.Path() / "3_AssetBundle";
  fs::create_directories(root);
  fs::copy(ShippedRoot() / "DATA_TABLE", root / "DATA_TABLE", fs::copy_options::recursive);
  // One sheet without its end marker, one missing, one short row in a gathering sheet.
  std::ofstream(root / "DATA_TABLE/ErrorData/GetError_Data.csv", std::ios::trunc)
      << "NetworkGetErrorType,ErrorPopupActionType,int\n@,,\nnames,,\nNGET_Used,EPAT_None,6\n";
  // A removed file is the other kind of failure: it is logged as a null textAsset, not in red.
  fs::remove(root / "DATA_TABLE/GDPR/GDPR_NationList.csv");
  // This is one of the 46 sheets that are gathered into Build_Buildings, so the damage reaches a
  // shared list and not one of its own.
  std::ofstream(root / "DATA_TABLE/Building/Build_Castle.csv", std::ios::trunc) << "a,b\n@\n";
  UseResources(root);

  RunFullLoad();
  EXPECT_EQ(dt.LastFullLoadResult(), DataTables::FullLoadResult::Failed);
  EXPECT_FALSE(dt.bLoadAllDataTables);
  // One failure is counted for each broken sheet. They lie in three groups, so none of them keeps
  // another from being reached.
  EXPECT_EQ(dt.FailureCount(), 3);
  // Loaded means that the group was tried and has a container, even if a sheet in it failed;
  // GroupLoadFailed() tells the difference.
  for (std::size_t i = 0; i < 91; ++i) EXPECT_TRUE(dt.IsGroupLoaded(i)) << i;
  EXPECT_TRUE(logs.Contains("textAsset is null DATA_TABLE/GDPR/GDPR_NationList")) << logs.All();
  EXPECT_TRUE(logs.Contains("<color=red>DATA_TABLE/ErrorData/GetError_Data</color>\n"));
  EXPECT_TRUE(logs.Contains("<color=red>DATA_TABLE/Building/Build_Castle</color>\n"));
  // The failed lists read empty; the rest of their groups loaded.
  auto errors = datatables::ErrorDataTable();
  // The broken sheet does hold one well-formed row, but without the end marker the row is dropped
  // along with the rest.
  EXPECT_TRUE(errors->GetError_Data.empty());
  EXPECT_FALSE(errors->ContinentError_Data.empty());
  EXPECT_FALSE(errors->WorldError_Data.empty());
  EXPECT_TRUE(datatables::GDPRTable()->GDPR_NationList.empty());

  // A retry after mending the sheets completes.
  UseResources(ShippedRoot());
  // No reset is needed before the retry. A failed load leaves bLoadAllDataTables false, so the
  // routine walks all groups again instead of ending at once.
  RunFullLoad();
  EXPECT_EQ(dt.LastFullLoadResult(), DataTables::FullLoadResult::Succeeded);
  EXPECT_TRUE(dt.bLoadAllDataTables);
  EXPECT_FALSE(datatables::GDPRTable()->GDPR_NationList.empty());
}

TEST_F(DataTablesTest, BuiltInLoadsFillOnlyTheirLists) {
  // A load call and the one group it may mark as loaded.
  struct Case {
    std::function<void()> load;
    const char* group;
  };
  const Case cases[] = {
      {[this] { dt.LoadSupportLanguageAtResFolder(); }, "GameConfig"},
      {[this] { dt.LoadWebSiteLinkDataAtResFolder(); }, "Language"},
      {[this] { dt.LoadGDPRDataAtResFolder(); }, "GDPR"},
      {[this] { dt.LoadErrorDataAtResFolder(); }, "ErrorData"},
      {[this] { dt.LoadLoginDataAtResFolder(); }, "TitleMapping"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    // Without the reset the groups of the earlier cases would still count as loaded and fail the
    // check for exactly one.
    dt.Reset();
    c.load();
    for (std::size_t i = 0; i < 91; ++i) {
      // Checks both sides at once: the named group has to be loaded, and each other group has to
      // be untouched.
      EXPECT_EQ(dt.IsGroupLoaded(i), i == GroupIndex(c.group)) << DataTables::Catalogue()[i].name;
    }
  }
  EXPECT_FALSE(LoggedFailure()) << logs.All();

  dt.Reset();
  dt.LoadSupportLanguageAtResFolder();
  EXPECT_FALSE(datatables::GameConfigTable()->SupportLanguage.empty());
  dt.LoadWebSiteLinkDataAtResFolder();
  auto language =
      datatables::LanguageTable();  // the partial container: the property loads nothing more
  EXPECT_FALSE(language->WebSiteLink_LanguageMapping.empty());
  // The group counts as loaded after filling one list, so the accessor returns it as it is. Lists
  // outside the built-in load stay empty until a full load.
  EXPECT_TRUE(language->WebSiteLink_Community.empty());
  EXPECT_TRUE(language->Withdrawal_InputWord.empty());
  dt.LoadErrorDataAtResFolder();
  auto errors = datatables::ErrorDataTable();
  EXPECT_FALSE(errors->ContinentError_Data.empty());
  EXPECT_FALSE(errors->WorldError_Data.empty());
  // This call fills the continent and world errors; the third list of the group comes with the
  // full load.
  EXPECT_TRUE(errors->GetError_Data.empty());
  dt.LoadLoginDataAtResFolder();
  EXPECT_FALSE(datatables::TitleMappingTable()->TitleImage_Mapping_System.empty());
  EXPECT_FALSE(datatables::TitleMappingTable()->TitleImage_Mapping_ROC.empty());
}

// The bundle's copy of every sheet, with a title mapping of its own.
std::vector<std::pair<std::string, std::string>> BundleSheets() {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const auto& e : fs::recursive_directory_iterator(ShippedRoot() / "DATA_TABLE")) {
    if (!e.is_regular_file()) continue;
    // The bundle's entries carry the bare file name without the group's folder, so sheets of
    // different groups must not share a file name.
    const std::string name = e.path().filename().string();
    // One row with a prefab name of its own shows later whether a mapping came from the bundle or
    // from the built-in sheet.
    if (name == "TitleImage_Mapping_System.csv") {
      entries.emplace_back(
          name,
          "SystemLanguage,string\n@,\nSystemLanguage,TitlePrefebGroup\nEnglish,Title_Bundle\n@,\n");
    } else {
      entries.emplace_back(name, ReadFile(e.path()));
    }
  }
  return entries;
}

TEST_F(DataTablesTest, LoginScreenBringsBackTheBuiltInTitleMapping) {
  // Starts with the partial error group, so that the checks at the end can tell it from the
  // complete one that the full load puts in its place.
  dt.LoadErrorDataAtResFolder();
  core::AssetManager* am = core::AssetManager::instance();
  // The rows between the second header line and the closing marker count, here a single one, which
  // gives the list its one entry.
  am->AssetListLoad(
      "Type,Name,Hash\n@,,\nskip,,\nDATA_TABLE,tables,00000000000000000000000000000001\n@,,\n");
  ASSERT_EQ(am->AssetInfoList.size(), 1u);
  // The bundle is put into the entry directly, so the load finds it open without any download.
  am->AssetInfoList[0].assetBundle =
      engine::AssetBundle::OpenFromMemory("tables", test::MakeZip(BundleSheets()));
  ASSERT_TRUE(am->AssetInfoList[0].assetBundle);

  RunFullLoad();
  ASSERT_EQ(dt.LastFullLoadResult(), DataTables::FullLoadResult::Succeeded) << logs.All();
  auto fromBundle = datatables::TitleMappingTable();
  // One row instead of the shipped several proves that the full load preferred the bundle to the
  // built-in sheets.
  ASSERT_EQ(fromBundle->TitleImage_Mapping_System.size(), 1u);
  EXPECT_EQ(fromBundle->TitleImage_Mapping_System[0].TitlePrefebGroup, "Title_Bundle");
  auto errors = datatables::ErrorDataTable();

  dt.LoadLoginDataAtResFolder();
  auto builtIn = datatables::TitleMappingTable();
  // The login load builds a new container and swaps it in. It must not refill the old one, because
  // fromBundle still points to that and has to keep its single row.
  EXPECT_NE(builtIn, fromBundle);
  EXPECT_GT(builtIn->TitleImage_Mapping_System.size(), 1u);
  EXPECT_EQ(fromBundle->TitleImage_Mapping_System.size(), 1u);  // the old one is intact
  // The error data stays the complete group of the full load.
  EXPECT_EQ(datatables::ErrorDataTable(), errors);
  EXPECT_FALSE(errors->GetError_Data.empty());
  // Replacing this one group does not undo the full load, so a later start of it would still end
  // at once.
  EXPECT_TRUE(dt.bLoadAllDataTables);
}

TEST_F(DataTablesTest, PropertyLoadsOnFirstUseFromTheBuiltInFallback) {
  auto first = datatables::repeatperiodTable();  // folder "repeatperiod", sheets "RepeatPeriod_*"
  ASSERT_NE(first, nullptr);
  // The second call has to return the same container; a different one would mean that the sheets
  // were read again.
  EXPECT_EQ(datatables::repeatperiodTable(), first);
  EXPECT_EQ(dt.FailureCount(), 0);
  auto config = datatables::GameConfigTable();
  ASSERT_FALSE(config->SupportLanguage.empty());
  EXPECT_EQ(config->SupportLanguage[0].SystemLanguageType, nDataTables::SystemLanguageType::SLT_US);

  // The full load replaces the container; a holder of the old one keeps its rows.
  RunFullLoad();
  // Both containers hold the same shipped rows, so the pointer is what shows the replacement. Code
  // that keeps the old pointer goes on reading the rows from before the load.
  EXPECT_NE(datatables::GameConfigTable(), config);
  EXPECT_FALSE(config->SupportLanguage.empty());
}

TEST_F(DataTablesTest, PropertyOfAMissingSheetGivesAnEmptyList) {
  test::TempDir dir;
  // The folder exists but is empty, so the group's sheet cannot be found anywhere.
  fs::create_directories(dir.Path() / "3_AssetBundle/DATA_TABLE");
  UseResources(dir.Path() / "3_AssetBundle");
  auto gdpr = datatables::GDPRTable();
  // Callers use an accessor's result without a null check, so a failed load still has to give a
  // container, with its list empty.
  ASSERT_NE(gdpr, nullptr);
  EXPECT_TRUE(gdpr->GDPR_NationList.empty());
  EXPECT_EQ(dt.FailureCount(), 1);
  EXPECT_TRUE(logs.Contains("textAsset is null DATA_TABLE/GDPR/GDPR_NationList"));
}

// A copy of the shipped sheets that a test may change.
struct SheetCopy {
  // Must be declared before root, whose initial value is built from its path.
  test::TempDir dir;
  fs::path root = dir.Path() / "3_AssetBundle";
  SheetCopy() {
    fs::create_directories(root);
    fs::copy(ShippedRoot() / "DATA_TABLE", root / "DATA_TABLE", fs::copy_options::recursive);
  }
  // Takes the group's folder and the sheet's name without an ending: "Building/Build_Gate" becomes
  // Building/Build_Gate.csv below DATA_TABLE.
  fs::path Sheet(const std::string& path) const { return root / "DATA_TABLE" / (path + ".csv"); }
};

TEST_F(DataTablesTest, EachGroupDeclaresItsListsAndSheets) {
  std::size_t lists = 0, sheets = 0;
  for (const auto& group : DataTables::Catalogue()) {
    for (const auto& list : group.sheets()) {
      ++lists;
      sheets += list.sheets.size();
      // The record behind a list has the list's name with a leading c: Build_Buildings is
      // described by cBuild_Buildings.
      EXPECT_EQ(std::string("c") + list.list, list.desc->name);
      // A list is marked as gathering exactly when it has more than one sheet, and that sets how a
      // failed sheet affects the group.
      EXPECT_EQ(list.gathers, list.sheets.size() > 1) << list.list;
      for (const char* sheet : list.sheets) {
        EXPECT_TRUE(
            fs::exists(ShippedRoot() / "DATA_TABLE" / group.name / (std::string(sheet) + ".csv")))
            << group.name << "/" << sheet;
      }
    }
  }
  // Fixed totals over all groups: adding or dropping a list or a sheet has to be followed here.
  EXPECT_EQ(lists, 689u);
  EXPECT_EQ(sheets, 764u);
  const auto building = DataTables::Catalogue()[GroupIndex("Building")].sheets();
  // The order of gathered sheets matters, because a failure keeps the rows of the sheets before
  // it. First, middle and last position are therefore pinned.
  ASSERT_EQ(building.front().sheets.size(), 46u);
  EXPECT_STREQ(building.front().list, "Build_Buildings");
  EXPECT_STREQ(building.front().sheets[0], "Build_Academy");
  EXPECT_STREQ(building.front().sheets[29], "Build_NationalTreasure");
  EXPECT_STREQ(building.front().sheets[45], "Build_WorldConquest");
}

TEST_F(DataTablesTest, AFailedGatheredSheetEndsItsGroupWithTheRowsReadBefore) {
  SheetCopy copy;
  // The shipped header and end marker around two rows of ones (numbers fit every column).
  auto twoRows = [&](const std::string& path) {
    std::istringstream shipped(ReadFile(copy.Sheet(path)));
    std::string types, marker, names;
    std::getline(shipped, types);
    std::getline(shipped, marker);
    std::getline(shipped, names);
    // One cell plus one more for each comma of the type row, so three columns give "1,1,1".
    std::string row = "1";
    for (char c : types) {
      if (c == ',') row += ",1";
    }
    // The stream is a temporary that closes at the end of this statement, so the sheet is complete
    // on disk before anything loads it.
    std::ofstream(copy.Sheet(path), std::ios::trunc) << types << "\n"
                                                     << marker << "\n"
                                                     << names << "\n"
                                                     << row << "\n"
                                                     << row << "\n"
                                                     << marker << "\n";
  };
  // Gives the list rows to load. Its being empty later then proves that the group stopped before
  // it, and not that its sheet had no rows.
  twoRows("Building/WatchTower_Single");
  fs::remove(copy.Sheet("Building/Build_Gate"));
  UseResources(copy.root);

  auto building = datatables::BuildingTable();
  auto rowsOf = [&](nDataTables::BuildingType type) {
    return std::count_if(building->Build_Buildings.begin(), building->Build_Buildings.end(),
                         [&](const auto& row) { return row.BuildingType == type; });
  };
  // The sample town's farm (before the gate) is there, its lumber camp (after it) is not.
  EXPECT_EQ(rowsOf(nDataTables::BuildingType::BT_Farm), 5);
  // The castle's sheet also comes before the gate's, so all of its rows are kept; the failure does
  // not clear what was gathered.
  EXPECT_EQ(rowsOf(nDataTables::BuildingType::BT_Castle), 21);
  EXPECT_EQ(rowsOf(nDataTables::BuildingType::BT_LumberCamp), 0);
  EXPECT_TRUE(building->WatchTower_Single.empty());  // never reached
  // The load stops at the first bad sheet, so the sheets after it add no failures of their own.
  EXPECT_EQ(dt.FailureCount(), 1);
  EXPECT_TRUE(logs.Contains("textAsset is null DATA_TABLE/Building/Build_Gate")) << logs.All();
  EXPECT_EQ(datatables::BuildingTable(), building);  // no second load behind the reader's back
  EXPECT_TRUE(dt.GroupLoadFailed(GroupIndex("Building")));
  EXPECT_FALSE(dt.GroupLoadFailed(GroupIndex("Unit")));

  RunFullLoad();
  // The gate's sheet is still missing, so the full load reads the group again and fails again.
  EXPECT_EQ(dt.LastFullLoadResult(), DataTables::FullLoadResult::Failed);
  EXPECT_FALSE(dt.bLoadAllDataTables);
  EXPECT_TRUE(dt.GroupLoadFailed(GroupIndex("Building")));

  // A load of the mended sheets clears the group's failure.
  UseResources(ShippedRoot());
  RunFullLoad();
  EXPECT_FALSE(dt.GroupLoadFailed(GroupIndex("Building")));
  EXPECT_EQ(dt.LastFullLoadResult(), DataTables::FullLoadResult::Succeeded);
}

TEST_F(DataTablesTest, ASheetWhoseColumnsDifferFromItsRecordFails) {
  // The name row to write and the part of the log that has to report it.
  struct Case {
    const char* names;
    const char* logged;
  };
  const Case cases[] = {
      {"Nation", "column 1 is \"Nation\" where cGDPR_NationList has \"LanguageCode\""},
      {"LanguageCode,Extra", "column 2 is \"Extra\" where cGDPR_NationList has \"\""},
  };
  for (const Case& c : cases) {
    SheetCopy copy;
    // Apart from the names the sheet is well formed, with type row, markers and one data row, so
    // the names are what makes it fail.
    std::ofstream(copy.Sheet("GDPR/GDPR_NationList"), std::ios::trunc) << "string,string\n@,\n"
                                                                       << c.names << "\nAT,x\n@,\n";
    UseResources(copy.root);
    // Makes the accessor read the new copy and starts the failure count at 0, so that each case
    // expects exactly one. The log is cleared so that an earlier message cannot satisfy a later
    // case.
    dt.Reset();
    logs.Clear();
    EXPECT_TRUE(datatables::GDPRTable()->GDPR_NationList.empty()) << c.names;
    EXPECT_EQ(dt.FailureCount(), 1);
    EXPECT_TRUE(logs.Contains(c.logged)) << logs.All();
  }
}

// The loader counts the type row's cells and never reads their names, so only this test sees a
// record whose field types disagree with the sheet's.
std::string SheetTypeName(const base::TypeDesc& type) {
  // Gives the word that a sheet's type row uses for a field: an int64 is "long", and an enum
  // column carries the enum's own name.
  switch (type.kind) {
    case base::FieldKind::kBool:
      return "bool";
    case base::FieldKind::kInt32:
      return "int";
    case base::FieldKind::kInt64:
      return "long";
    case base::FieldKind::kFloat:
      return "float";
    case base::FieldKind::kDouble:
      return "double";
    case base::FieldKind::kString:
      return "string";
    case base::FieldKind::kEnum:
      return type.enum_info().Name();
    default:
      // Kinds without a word in the sheets give a mark that shows up in the failed comparison.
      return "?";
  }
}

TEST_F(DataTablesTest, EachShippedSheetsTypeRowNamesItsRecordsTypes) {
  for (const auto& group : DataTables::Catalogue()) {
    for (const auto& list : group.sheets()) {
      std::string expected;
      // Joins the field types in the record's order, which has to be the column order, as in
      // "NetworkGetErrorType,ErrorPopupActionType,int".
      for (const auto& field : list.desc->Fields()) {
        if (!expected.empty()) expected += ',';
        expected += SheetTypeName(*field.type);
      }
      // Sheets gathered into one list share its record, so each of them needs the same type row.
      for (const char* sheet : list.sheets) {
        std::istringstream text(
            ReadFile(ShippedRoot() / "DATA_TABLE" / group.name / (std::string(sheet) + ".csv")));
        std::string types;
        std::getline(text, types);
        // ReadFile keeps Windows line ends and getline cuts at the line feed, so a carriage return
        // may be left on the last type name.
        if (!types.empty() && types.back() == '\r') types.pop_back();
        EXPECT_EQ(types, expected) << group.name << "/" << sheet;
      }
    }
  }
}

TEST_F(DataTablesTest, PushTextSheetsHoldOneTextPerLanguage) {
  SheetCopy copy;
  const std::string langs =
      "SLT_KR,SLT_US,SLT_JP,SLT_CN,SLT_TW,SLT_AR,SLT_DE,SLT_PT,SLT_RU,"
      "SLT_TH,SLT_ID,SLT_FR,SLT_VN,SLT_ES,SLT_IT,SLT_TR";
  // These strings hold the 16 language columns, each cell with a leading comma. The key column
  // goes in front when a sheet is written, which makes 17 columns in all.
  std::string types, marker = "@", texts;
  for (int i = 0; i < 16; ++i) {
    types += ",string";
    marker += ",";
    texts += ",text" + std::to_string(i);
  }
  std::ofstream(copy.Sheet("Push_Data/PushPlaceholder_Server"), std::ios::trunc)
      << "string" << types << "\n"
      << marker << "\nPlaceholderID," << langs << "\n"
      << "{lord}" << texts << "\n"
      << marker << "\n";
  std::ofstream(copy.Sheet("Push_Data/PushString_Server"), std::ios::trunc)
      << "int" << types << "\n"
      << marker << "\nStringKey," << langs << "\n"
      << "7" << texts << "\n"
      << marker << "\n";
  UseResources(copy.root);
  const auto push = datatables::Push_DataTable();
  ASSERT_EQ(push->PushPlaceholder_Server.size(), 1u);
  EXPECT_EQ(push->PushPlaceholder_Server[0].SLT_KR, "text0");
  // The first and last languages get the first and last texts, so a shifted or swapped column
  // between record and sheet shows up.
  EXPECT_EQ(push->PushPlaceholder_Server[0].SLT_TR, "text15");
  ASSERT_EQ(push->PushString_Server.size(), 1u);
  // The two sheets differ in their key column: text for a placeholder, a number for a string.
  EXPECT_EQ(push->PushString_Server[0].StringKey, 7);
  EXPECT_EQ(push->PushString_Server[0].SLT_US, "text1");
  EXPECT_EQ(dt.FailureCount(), 0);
}

// The shipped sample rows agree with the sample town of docs/sheets.md and with each other.
TEST_F(DataTablesTest, TheSampleTownsRowsReferToRowsThatExist) {
  using nDataTables::BuildingType;
  auto building = datatables::BuildingTable();
  auto technology = datatables::TechnologyTable();
  EXPECT_EQ(dt.FailureCount(), 0) << logs.All();
  // Finds a building's row for one level. Null means that the sample lacks the row, which is the
  // failure the checks below look for.
  auto costRow = [&](BuildingType type, int level) -> const nDataTables::cBuild_Buildings* {
    for (const auto& row : building->Build_Buildings) {
      if (row.BuildingType == type && row.Level == level) return &row;
    }
    return nullptr;
  };
  // Each building with the level it has in the sample town.
  const std::pair<BuildingType, int> town[] = {
      {BuildingType::BT_Castle, 3},         {BuildingType::BT_Gate, 2},
      {BuildingType::BT_Academy, 1},        {BuildingType::BT_FootmanBarrack, 2},
      {BuildingType::BT_ArcheryBarrack, 1}, {BuildingType::BT_Depot, 1},
      {BuildingType::BT_Farm, 3},           {BuildingType::BT_LumberCamp, 2},
  };
  for (auto [type, level] : town) {
    SCOPED_TRACE(static_cast<int>(type));
    EXPECT_NE(building->GetBuildingDisplayData(type, 1), nullptr);
    std::string group;
    EXPECT_NE(building->GetBuildingMappingData(type, group), nullptr);
    // Runs one level past the town's own, because the next upgrade needs its row too: the castle
    // at level 3 needs rows 1 to 4.
    for (int lv = 1; lv <= level + 1; ++lv) {
      const auto* row = costRow(type, lv);
      ASSERT_NE(row, nullptr) << "level " << lv;
      EXPECT_GT(row->WorkAmount, 0);
      const std::pair<BuildingType, int> needs[] = {{row->BuildTree1, row->BuildingLevel1},
                                                    {row->BuildTree2, row->BuildingLevel2},
                                                    {row->BuildTree3, row->BuildingLevel3},
                                                    {row->BuildTree4, row->BuildingLevel4},
                                                    {row->BuildTree5, row->BuildingLevel5}};
      for (auto [need, needLevel] : needs) {
        // Unused requirement slots hold BT_None; each used one must name a building level that has
        // a row itself.
        if (need != BuildingType::BT_None) {
          EXPECT_NE(costRow(need, needLevel), nullptr);
        }
      }
    }
  }
  for (const auto& attribute : technology->Technology_Attribute) {
    for (const auto& row : technology->GetTechnologyDataList(&attribute)) {
      // Each level of a technology names a building and its level, which have to exist as a cost
      // row.
      EXPECT_NE(costRow(row.Building1Type, row.Building1Lv), nullptr);
    }
    // Looks up the highest level that the attribute promises and checks that the row returned is
    // really the one of that level.
    EXPECT_EQ(technology->GetTechnologyData(attribute.TechnologyType, attribute.TechnologyMaxLev)
                  .TechnologyLevel,
              attribute.TechnologyMaxLev);
  }
}

// The battle engine refuses a replay whose group names a skill without its sheet's row, or a
// special unit outside the group: every skill the shipped groups name is playable.
TEST_F(DataTablesTest, EveryShippedGroupSkillHasItsRow) {
  using nDataTables::UnitGroupSkillType;
  const auto units = datatables::UnitTable();
  EXPECT_EQ(dt.FailureCount(), 0) << logs.All();
  // Generic because each skill sheet has a record type of its own; they share the UnitGroupSkill
  // column.
  auto has = [](const auto& rows, nDataTables::UnitGroupSkill skill) {
    return std::any_of(rows.begin(), rows.end(),
                       [&](const auto& r) { return r.UnitGroupSkill == skill; });
  };
  // Counts the skills that were checked, so that the test cannot pass by finding no group or
  // nothing but empty slots.
  int named = 0;
  for (const auto& g : units->UnitGroup_Attribute) {
    const std::pair<UnitGroupSkillType, nDataTables::UnitGroupSkill> slots[] = {
        {g.UnitGroupSkillType1, g.UnitGroupSkill1}, {g.UnitGroupSkillType2, g.UnitGroupSkill2},
        {g.UnitGroupSkillType3, g.UnitGroupSkill3}, {g.UnitGroupSkillType4, g.UnitGroupSkill4},
        {g.UnitGroupSkillType5, g.UnitGroupSkill5}, {g.UnitGroupSkillType6, g.UnitGroupSkill6}};
    for (auto [type, skill] : slots) {
      if (type == UnitGroupSkillType::UGST_None) continue;
      ++named;
      SCOPED_TRACE(base::EnumName(g.UnitGroupTypeName) + " " + base::EnumName(skill));
      using Rows = std::function<bool()>;
      // Maps a skill kind to the search in its sheet. A new kind that the shipped groups use needs
      // an entry here, or the ASSERT below stops the test.
      const std::map<UnitGroupSkillType, Rows> sheets = {
          {UnitGroupSkillType::UGST_BattleType_PassiveSkill,
           [&] { return has(units->BattleType_PassiveSkill, skill); }},
          {UnitGroupSkillType::UGST_ATKTurn_PassiveSkill,
           [&] { return has(units->ATKTurn_PassiveSkill, skill); }},
          {UnitGroupSkillType::UGST_DEFTurn_PassiveSkill,
           [&] { return has(units->DEFTurn_PassiveSkill, skill); }},
          {UnitGroupSkillType::UGST_ReduceDmg_PassiveSkill,
           [&] { return has(units->ReduceDmg_PassiveSkill, skill); }},
          {UnitGroupSkillType::UGST_Splash_ActiveSkill,
           [&] { return has(units->Splash_ActiveSkill, skill); }},
          {UnitGroupSkillType::UGST_AdditionalAttack_ActiveSkill,
           [&] { return has(units->AdditionalAttack_ActiveSkill, skill); }},
          {UnitGroupSkillType::UGST_GuardAttack_ActiveSkill,
           [&] { return has(units->GuardAttack_ActiveSkill, skill); }},
          {UnitGroupSkillType::UGST_SpecialUnit_PassiveSkill,
           [&] { return has(units->SpecialUnit_PassiveSkill, skill); }}};
      const auto sheet = sheets.find(type);
      ASSERT_NE(sheet, sheets.end()) << "a skill kind with no sheet";
      EXPECT_TRUE(sheet->second());
      // A special unit's bonus counts the units of its own group.
      for (const auto& row : units->SpecialUnit_PassiveSkill) {
        // The loop runs for a skill of any kind, and the rows of other skills are passed over
        // here.
        if (row.UnitGroupSkill != skill) continue;
        const auto* unit = units->FindUnitAttribute(row.UnitType1);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->UnitGroupTypeName, g.UnitGroupTypeName);
      }
    }
  }
  EXPECT_GT(named, 0);
}

// The look-ups that read the store's container, whatever object they are called on.
TEST_F(DataTablesTest, StoreWideLookupsReadTheShippedSample) {
  test::ScopedCoreServices services;
  using nDataTables::UnitType;
  // The overload for the raw number has to agree with the one for the enum value; a unit for which
  // no name is found gives an empty text.
  EXPECT_EQ(nDataTables::cUnitTable::GetUnitName(UnitType::UT_Archer), "String_Name_Unit:4");
  EXPECT_EQ(nDataTables::cUnitTable::GetUnitName(static_cast<uint16_t>(4)), "String_Name_Unit:4");
  EXPECT_EQ(nDataTables::cUnitTable::GetUnitName(UnitType::UT_Lancer), "");
  EXPECT_EQ(nDataTables::cVIPTable::GetVIPStartPoint(2), 200);
  // A level without a row reads as 0 points and is not an error.
  EXPECT_EQ(nDataTables::cVIPTable::GetVIPStartPoint(9), 0);
  EXPECT_TRUE(datatables::VIPTable()->CheckMaxVIPLevel(3));
  EXPECT_EQ(datatables::VIPTable()->GetMaxVIPPoint(), 1000);
}

// A thread store reads a sheet handed to the thread stores in place of its built-in file, and
// only while it is handed; the client's own store keeps reading its own.
TEST_F(DataTablesTest, ThreadStoresReadTheSheetsHandedToThem) {
  const std::string gate = ReadFile(ShippedRoot() / "DATA_TABLE/Building/Build_Gate.csv");
  const std::string longer = [&] {
    std::string s = gate;
    const auto at = s.find("\n1,BT_Gate,0,60,");
    EXPECT_NE(at, std::string::npos);
    // The 16 characters are the searched text, counting the line feed as one. That line feed ties
    // the match to the start of a row, so the gate's level 1 row gets 4321 in place of 60.
    s.replace(at, 16, "\n1,BT_Gate,0,4321,");
    return s;
  }();
  // Reads through the accessor, so the answer depends on the store in use at the time of the call.
  // The -1 stands for a missing row and matches none of the expected values.
  auto firstGateWork = [] {
    for (const auto& r : datatables::BuildingTable()->Build_Buildings)
      if (r.BuildingType == nDataTables::BuildingType::BT_Gate && r.Level == 1) return r.WorkAmount;
    return -1.0f;
  };
  // A sheet is handed over under its bare file name with ending, without the group's folder, and
  // has to be there before the store first reads the group.
  DataTables::SetThreadStoreSheets({{"Build_Gate.csv", longer}});
  {
    DataTables::ThreadStore store;
    // Points this thread's accessors at the store until the block ends.
    DataTables::ThreadStore::Use use(store);
    EXPECT_FLOAT_EQ(firstGateWork(), 4321);
  }
  // The changed sheet is still handed over at this point, yet the client's own store reads 60 from
  // the shipped one.
  EXPECT_FLOAT_EQ(firstGateWork(), 60);
  // Takes the sheet back. A new store after this reads the built-in file again, and no later test
  // inherits the change.
  DataTables::SetThreadStoreSheets({});
  DataTables::ThreadStore store;
  DataTables::ThreadStore::Use use(store);
  EXPECT_FLOAT_EQ(firstGateWork(), 60);
}
}  // namespace
