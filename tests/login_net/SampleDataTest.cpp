// The shipped sheets, texts and the local server's fixtures describe one lord and town: each
// fixture decodes into its reply record and every reference between them resolves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "base/RecordJson.h"
#include "core/ApplicationData.h"
#include "core/Resmanager.h"
#include "devserver/continent/ContinentServer.h"
#include "engine/Resources.h"
#include "login/LoginUI.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/HeroCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/MarchRecords.h"
#include "protocol/SocialCommands.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "protocol/WorldContentCommands.h"
#include "tables/DataTables.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/ConstValueTable.h"
#include "tables/groups/ErrorDataTable.h"
#include "tables/groups/GameConfigTable.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/LanguageTable.h"
#include "tables/groups/LordTable.h"
#include "tables/groups/MedalTable.h"
#include "tables/groups/NationTable.h"
#include "tables/groups/TechnologyTable.h"
#include "tables/groups/UnitTable.h"
#include "text/QorLocal.h"

namespace {

namespace fs = std::filesystem;
namespace p = packet_client2continent;
using text::QorLocal;

// Checks that the shipped sheets, texts and server fixtures agree with each other, without a
// connection. A fixture is read from the source tree and its replies are decoded into protocol
// records, whose types, levels and keys are then looked up in the data tables and in the texts of
// the current language. The test class points the process-wide resource, table, settings and text
// state at the shipped bundle and puts it back afterwards. Lookups whose result is dereferenced
// next are mostly fatal assertions, while plain mismatches let the test go on and report more.
fs::path SourceDir() {
  const char* source = std::getenv("CLIENT_SOURCE_DIR");
  // Without the variable the paths are relative to the working directory, which then has to be the
  // source root.
  return fs::path(source ? source : ".");
}

// A file that cannot be opened gives an empty string and no error here. For a fixture the JSON
// parser then throws on the empty text, so a missing file still fails the test.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

const char* kFixtures[] = {"sample_lord.json", "sample_lord_no_alliance.json"};

base::Json Fixture(const char* name) {
  return base::Json::parse(ReadFile(SourceDir() / "devserver/fixtures" / name));
}

// A command the fixture lacks makes `at` throw, which fails the test. A record that does not
// decode is only a non-fatal failure, and `out` is returned with whatever was filled, so check its
// optional fields before dereferencing them.
template <class T>
T Reply(const base::Json& fixture, const char* command) {
  T out;
  const auto& json = fixture.at("replies").at(command);
  const base::ReadStatus st = base::FromJson(json, out);
  EXPECT_TRUE(st) << command << ": " << st.error;
  return out;
}

class SampleDataTest : public ::testing::Test {
 protected:
  // The shipped resources go in first and the resets follow, so that tables and texts are read
  // again from the shipped bundle. The language comes last because the resets before it would undo
  // the choice.
  void SetUp() override {
    previous_ = core::Resmanager::BuiltInResources();
    core::Resmanager::SetBuiltInResources(&shipped_);
    datatables::DataTables::instance().Reset();
    core::ApplicationData::ResetToDefaults();
    QorLocal::Reset();
    SetLanguage("SLT_US");
  }
  // Clears what was read from `shipped_` before the earlier resources return. A language chosen
  // inside a test is dropped here too, so tests need not restore it.
  void TearDown() override {
    QorLocal::Reset();
    core::ApplicationData::ResetToDefaults();
    datatables::DataTables::instance().Reset();
    core::Resmanager::SetBuiltInResources(previous_);
  }

  // The settings and the text store each take the language, so both are set together and cannot
  // disagree.
  static void SetLanguage(const std::string& name) {
    core::ApplicationData::SetGameLanguage(name);
    QorLocal::set_language(name);
  }
  // A key with a text in the current language (never the missing-text form).
  static ::testing::AssertionResult HasText(const std::string& sheet, int key) {
    // A missing text reads as the sheet and key themselves: key 12 of String_Name_Item would come
    // back as "String_Name_Item : 12". An empty text counts as missing too.
    const std::string text = QorLocal::Get(sheet, key);
    if (text.empty() || text == sheet + " : " + std::to_string(key)) {
      return ::testing::AssertionFailure()
             << sheet << " " << key << " in " << QorLocal::language() << ": \"" << text << "\"";
    }
    return ::testing::AssertionSuccess();
  }

  // Built before SetUp and destroyed after TearDown, so the pointer handed to the resource manager
  // stays valid for the whole test.
  engine::Resources shipped_{SourceDir() / "resources/3_AssetBundle"};
  const engine::Resources* previous_ = nullptr;
};

TEST_F(SampleDataTest, EveryFixtureLoadsIntoTheServersRecords) {
  for (const char* name : kFixtures) {
    // A new server for each fixture, so that nothing loaded from one can hide a gap in the other.
    // The load returns its error text, and empty means success.
    devserver::ContinentServer server;
    EXPECT_EQ(server.LoadFixtureFile((SourceDir() / "devserver/fixtures" / name).string()), "")
        << name;
  }
}

TEST_F(SampleDataTest, TheSampleLordsTownResolvesAgainstTheSheets) {
  auto& store = datatables::DataTables::instance();
  const base::Json lord = Fixture("sample_lord.json");

  // Every building stands on a point of the sample, at a level with a cost row, and has a name.
  const auto buildings = Reply<p::RspMyBuildingInfo_data>(lord, "MyBuildingInfo");
  ASSERT_TRUE(buildings.Buildings.has_value());
  ASSERT_GE(buildings.Buildings->size(), 6u);
  const auto town = datatables::BuildingTable();
  std::vector<int> types;
  for (const auto& b : *buildings.Buildings) {
    const auto type = static_cast<nDataTables::BuildingType>(b.Type);
    // Type and level must match in the same row. A type that has rows only for other levels fails.
    const bool hasLevel = std::any_of(
        town->Build_Buildings.begin(), town->Build_Buildings.end(),
        [&](const auto& row) { return row.BuildingType == type && row.Level == b.Level; });
    // The cast makes the level print as a number even where its type is a byte, which a stream
    // would print as a character.
    EXPECT_TRUE(hasLevel) << "building " << b.Type << " level " << int(b.Level);
    const auto* display = town->GetBuildingDisplayData(type);
    // Fatal, since the next line reads through the pointer.
    ASSERT_NE(display, nullptr) << b.Type;
    // The sheet holds this key as text, and `stoi` throws if it does not begin with a number.
    EXPECT_TRUE(HasText("String_Name_Building", std::stoi(display->Building_Name)));
    // Each type is kept once, so two buildings of one kind add one to the count checked after the
    // loop.
    if (std::find(types.begin(), types.end(), b.Type) == types.end()) types.push_back(b.Type);
  }
  EXPECT_GE(types.size(), 6u);  // several kinds

  // A construction and a research in progress point at real buildings and levels.
  const auto hammers = Reply<p::RspMyHammerInfo_data>(lord, "MyHammerInfo");
  ASSERT_TRUE(hammers.Hammers && !hammers.Hammers->empty());
  for (const auto& h : *hammers.Hammers) {
    // The rented second slot waits idle for work.
    if (h.State == static_cast<uint16_t>(nDataTables::TownBuildHammerWorkState::TBHWS_Idle))
      continue;
    // The hammer names its building by position. The type would not do, because several buildings
    // may share one.
    const auto it = std::find_if(buildings.Buildings->begin(), buildings.Buildings->end(),
                                 [&](const auto& b) { return b.Pos == h.BuildingPos; });
    ASSERT_NE(it, buildings.Buildings->end()) << h.BuildingPos;
    EXPECT_EQ(it->State,
              static_cast<uint16_t>(nDataTables::BuildingState::BuildingState_Upgrading));
    // The work leads to the level after the present one: a building at level 4 needs a sheet row
    // for level 5.
    const auto next = static_cast<int>(it->Level) + 1;
    EXPECT_TRUE(std::any_of(
        town->Build_Buildings.begin(), town->Build_Buildings.end(), [&](const auto& row) {
          return row.BuildingType == static_cast<nDataTables::BuildingType>(it->Type) &&
                 row.Level == next;
        }));
    EXPECT_LT(h.BeginTick, h.EndTick);
  }
  const auto techs = datatables::TechnologyTable();
  const auto research = Reply<p::RspMyTownTechResearchInfo_data>(lord, "MyTownTechResearchInfo");
  ASSERT_TRUE(research.Info && research.Info->Tech);
  const auto learned = Reply<p::RspMyLearnedTechnologies_data>(lord, "MyLearnedTechnologies");
  ASSERT_TRUE(learned.TechInfoList.has_value());
  // A copy, so the technology under research can join the learned ones and pass through the same
  // check.
  auto techList = *learned.TechInfoList;
  techList.push_back(*research.Info->Tech);
  for (const auto& t : techList) {
    const auto type = static_cast<nDataTables::TechnologyType>(t.TechnologyType);
    // The lookup gives back a row and not a pointer, so a hit is recognised by the row carrying
    // the type that was asked for.
    EXPECT_EQ(techs->GetTechnologyData(type, t.Level).TechnologyType, type)
        << t.TechnologyType << " level " << int(t.Level);
  }

  // Troops, items and the hero have rows and names.
  const auto units = datatables::UnitTable();
  const auto troop = Reply<p::RspMyTroopInTown_data>(lord, "MyTroopInTown");
  ASSERT_TRUE(troop.Troop && troop.Troop->Units && !troop.Troop->Units->empty());
  for (const auto& u : *troop.Troop->Units) {
    const auto* row = units->FindUnitDisplay(static_cast<nDataTables::UnitType>(u.Type));
    ASSERT_NE(row, nullptr) << u.Type;
    EXPECT_TRUE(HasText("String_Name_Unit", row->Unit_Namestring_IDX));
  }
  const auto items = datatables::ItemTable();
  // The server keeps the lord's items (the fixture's inventory).
  const auto& held = lord["inventory"]["items"];
  ASSERT_TRUE(held.is_array() && !held.empty());
  for (const auto& entry : held) {
    // An entry without an ItemType reads as 0 and is then looked up as type 0, instead of being
    // skipped.
    const auto number = entry.value("ItemType", 0);
    const auto type = static_cast<nDataTables::ItemType>(number);
    EXPECT_TRUE(std::any_of(items->Item_List.begin(), items->Item_List.end(), [&](const auto& row) {
      return row.ItemTypeNum == type;
    })) << number;
    // The item list and the display rows are separate lookups, and an item needs both: one defines
    // it, the other names its text.
    const auto* display = items->GetItemDisplay(type);
    ASSERT_NE(display, nullptr) << number;
    EXPECT_TRUE(HasText("String_Name_Item", display->ItemNameStringKey));
  }
  const auto men = datatables::GreatmanTable();
  const auto heroes = Reply<p::RspGetGreatmanInfoList_data>(lord, "GetGreatmanInfoList");
  ASSERT_TRUE(heroes.GreatmanInfoList && !heroes.GreatmanInfoList->empty());
  for (const auto& g : *heroes.GreatmanInfoList) {
    EXPECT_TRUE(std::any_of(men->Greatman_Attribute.begin(), men->Greatman_Attribute.end(),
                            [&](const auto& row) {
                              return row.GreatManType ==
                                     static_cast<nDataTables::GreatManType>(g.GreatmanType);
                            }))
        << g.GreatmanType;
  }
  // Asked last, so that a sheet failing during any of the lookups above is counted.
  EXPECT_EQ(store.FailureCount(), 0);
}

TEST_F(SampleDataTest, TheSampleLordsMarchesMessengerAndTicketsResolve) {
  auto& store = datatables::DataTables::instance();
  const base::Json lord = Fixture("sample_lord.json");

  // Marches carry units with rows; a march that joins a rally names a rally of the list.
  const auto marches = Reply<p::RspMyMarchList_data>(lord, "MyMarchList");
  ASSERT_TRUE(marches.SingleInfoList && marches.MultiInfoList);
  ASSERT_FALSE(marches.SingleInfoList->empty());
  ASSERT_FALSE(marches.MultiInfoList->empty());
  std::vector<std::string> rallies;
  // Gathers the rally ids first, because the marches below refer to them. A rally without an id
  // adds an empty string.
  for (const auto& m : *marches.MultiInfoList) rallies.push_back(m.MultiMarchUUID.value_or(""));
  for (const auto& m : *marches.SingleInfoList) {
    ASSERT_TRUE(m.Troop && m.Troop->Units && !m.Troop->Units->empty()) << *m.MarchUUID;
    for (const auto& u : *m.Troop->Units) {
      EXPECT_NE(
          datatables::UnitTable()->FindUnitDisplay(static_cast<nDataTables::UnitType>(u.Type)),
          nullptr)
          << u.Type;
    }
    // An absent or empty id means the march belongs to no rally. Skipping it also keeps it from
    // matching an empty string gathered above.
    if (m.MultiMarchUUID && !m.MultiMarchUUID->empty()) {
      EXPECT_NE(std::find(rallies.begin(), rallies.end(), *m.MultiMarchUUID), rallies.end());
    }
  }

  // Messenger groups are between the lord and the lord's friends, each with a last line.
  const auto lordInfo = Reply<p::RspMyLordInfo_data>(lord, "MyLordInfo");
  // The names start with the lord's own, since the lord may be listed as a member of the groups
  // too.
  std::vector<std::string> known{lordInfo.LordInfo->Nickname.value_or("")};
  // This command is answered by a list of cases, each with its own reply, so the friends of every
  // case are gathered.
  for (const auto& c : lord.at("replies").at("GetLordRelationList")) {
    for (const auto& l : c.at("reply").at("Lords")) known.push_back(l.at("Nickname"));
  }
  const auto groups = Reply<p::RspGetMyQuillTalkGroupList_data>(lord, "GetMyQuillTalkGroupList");
  ASSERT_TRUE(groups.GroupInfos && !groups.GroupInfos->empty());
  EXPECT_LT(groups.GroupInfos->size(), 7u);  // one page: the list ends there
  for (const auto& g : *groups.GroupInfos) {
    EXPECT_FALSE(g.GroupUUID.value_or("").empty());
    ASSERT_TRUE(g.LastMsg);
    // `value_or` returns the list by value and the loop keeps that copy alive. A group without a
    // member list has nothing to check here.
    for (const auto& m : g.MemberShortInfo.value_or(std::vector<p::LordShortInfo>{})) {
      EXPECT_NE(std::find(known.begin(), known.end(), m.Nickname.value_or("")), known.end())
          << m.Nickname.value_or("");
    }
  }

  // The conquest's free ticket is an item of the sheets; the palace type is left to its default.
  const auto conquest = Reply<p::RspGetLordConquestInfo_data>(lord, "GetLordConquestInfo");
  ASSERT_TRUE(conquest.FreeTicket);
  const auto ticket = static_cast<nDataTables::ItemType>(conquest.FreeTicket->ItemType);
  EXPECT_TRUE(std::any_of(datatables::ItemTable()->Item_List.begin(),
                          datatables::ItemTable()->Item_List.end(),
                          [&](const auto& row) { return row.ItemTypeNum == ticket; }));
  EXPECT_GT(conquest.FreeTicket->ItemCount, 0);
  const auto palace =
      Reply<p::RspGetDetailPalaceSummaryInfo_data>(lord, "GetDetailPalaceSummaryInfo");
  ASSERT_TRUE(palace.ShortPalaceSummaryInfo);

  // One ranking time per ranking group the login asks for, answering its own group.
  const auto& cases = lord.at("replies").at("GetRankingEventTime");
  // The count is fixed first, because the loop below would pass on an empty list.
  ASSERT_EQ(cases.size(), 2u);
  for (const auto& c : cases) {
    p::RspGetRankingEventTime_data rsp;
    ASSERT_TRUE(base::FromJson(c.at("reply"), rsp));
    // The "if" part holds the request values a case answers. A reply naming another group than its
    // condition would hand the caller the times of the wrong ranking.
    EXPECT_EQ(rsp.RankingGroupType, c.at("if").at("RankingGroupType").get<int>());
    EXPECT_LT(rsp.StartTime, rsp.EndTime);
  }
  EXPECT_EQ(store.FailureCount(), 0);
}

TEST_F(SampleDataTest, TheAllianceVariantsDifferOnlyInMembership) {
  const auto member =
      Reply<p::RspGetMyAllianceInfo_data>(Fixture("sample_lord.json"), "GetMyAllianceInfo");
  ASSERT_TRUE(member.Info && member.Info->MyAlliance);
  EXPECT_FALSE(member.Info->MyAlliance->UUID.value_or("").empty());
  const base::Json lone = Fixture("sample_lord_no_alliance.json");
  const auto none = Reply<p::RspGetMyAllianceInfo_data>(lone, "GetMyAllianceInfo");
  // No alliance may be written in three ways: no info, info without an alliance, or an alliance
  // with an empty id. Each of them counts.
  EXPECT_TRUE(!none.Info || !none.Info->MyAlliance ||
              none.Info->MyAlliance->UUID.value_or("").empty());
  // The lookup above has already found GetMyAllianceInfo here, so a count of one means this
  // fixture replaces no other reply.
  EXPECT_EQ(lone.at("replies").size(), 1u);  // laid over the member fixture
}

TEST_F(SampleDataTest, ErrorTablesAndShownKeysHaveATextInEveryActiveLanguage) {
  const auto errors = datatables::ErrorDataTable();
  ASSERT_FALSE(errors->ContinentError_Data.empty());
  std::vector<std::pair<std::string, int>> keys;
  // These keys are checked whether or not a row names them. Key 0 is the generic text shown for an
  // error that has no row. Keys added again from the rows below are merely checked twice.
  for (int k = 0; k <= 23; ++k) keys.emplace_back("String_Explain_ContinentError", k);
  for (const auto& r : errors->ContinentError_Data)
    keys.emplace_back("String_Explain_ContinentError", r.StringKey);
  for (const auto& r : errors->WorldError_Data)
    keys.emplace_back("String_Explain_WorldError", r.StringKey);
  for (const auto& r : errors->GetError_Data)
    keys.emplace_back("String_Explain_NetworkGetError", r.StringKey);
  // The login screen takes these texts by number from its own sheets, so no table row leads to
  // them and they are listed by hand.
  for (int k = 0; k <= 8; ++k) keys.emplace_back(login::LoginUI::kFlowSheet, k);
  for (int k : {1, 2}) keys.emplace_back(login::LoginUI::kPanelSheet, k);
  // The maintenance notice's link text: the web-link rows name their key.
  for (const auto& r : datatables::LanguageTable()->WebSiteLink_LanguageMapping)
    keys.emplace_back("String_Explain_NetworkError", r.ButtonString);
  for (int k : {10001, 100003, 100005, 100014, 100050})
    keys.emplace_back("String_Explain_NetworkError", k);
  for (int k = 100034; k <= 100048; ++k) keys.emplace_back("String_Explain_NetworkError", k);
  for (int k : {30034, 30035, 30036}) keys.emplace_back("String_UI_OptionSetting", k);
  for (int k : {10001, 10002, 10003, 50003, 50004, 50006, 50007, 50008})
    keys.emplace_back("String_UI_MainUI", k);

  // Counts the languages really tried, so that a sheet with none switched on cannot pass by
  // checking nothing.
  int active = 0;
  for (const auto& lang : datatables::GameConfigTable()->SupportLanguage) {
    if (lang.LanguageActive == 0) continue;
    ++active;
    // The enumerator's name doubles as the language name, in the same form as the "SLT_US" used in
    // SetUp. The keys were gathered once before the loop, and only the language changes between
    // rounds.
    SetLanguage(std::string(base::EnumName(lang.SystemLanguageType)));
    for (const auto& [sheet, key] : keys) EXPECT_TRUE(HasText(sheet, key));
  }
  EXPECT_GE(active, 2);
}

TEST_F(SampleDataTest, ConstantsReadAtLoginAndInTownHaveRows) {
  using nDataTables::ConstValueType;
  const auto table = datatables::ConstValueTable();
  for (ConstValueType type :
       {ConstValueType::CVT_InactiveUserLoginDelayTimeSec,
        ConstValueType::CVT_GetPurchaseItemRetryTimeSec, ConstValueType::CVT_FrameStandardValue,
        ConstValueType::CVT_EventNotiDelayTimeSec, ConstValueType::CVT_EventNotiCastleLv,
        ConstValueType::CVT_FlowerNotiDuration, ConstValueType::CVT_GoldShopFreeRewardOpenTownLv,
        ConstValueType::CVT_MailNotiMaxCount, ConstValueType::CVT_ContinentChattingUseTownLv}) {
    const auto it = std::find_if(table->ConstValue.begin(), table->ConstValue.end(),
                                 [&](const auto& row) { return row.ConstValueType == type; });
    // The first constant without a row ends the test, because the next line reads through the
    // iterator.
    ASSERT_NE(it, table->ConstValue.end()) << base::EnumName(type);
    // A row alone is not enough: a value of zero fails as well.
    EXPECT_GT(it->Int_value, 0) << base::EnumName(type);
  }
}

TEST_F(SampleDataTest, TheOtherLordShownResolvesAgainstTheSheets) {
  // Brenna's profile is read from her own records: her lord, her castle, her medal.
  const base::Json brenna = Fixture("sample_lord_brenna.json");
  p::RspMyLordInfo_data rsp;
  ASSERT_TRUE(base::FromJson(brenna.at("replies").at("MyLordInfo"), rsp));
  ASSERT_TRUE(rsp.LordInfo);
  const auto& info = *rsp.LordInfo;
  // Stays 0 if no building has type 1, and the age is then looked up for level 0. With several
  // such buildings the last one counts.
  int castle = 0;
  for (const auto& b : brenna.at("replies").at("MyBuildingInfo").at("Buildings"))
    if (b.value("Type", 0) == 1) castle = b.value("Level", 0);

  const auto& heroes = datatables::GreatmanTable()->Greatman_Attribute;
  const auto hero = std::find_if(heroes.begin(), heroes.end(), [&](const auto& r) {
    // The record carries a plain number, so the sheet's enum value is cast before they are
    // compared.
    return static_cast<int>(r.GreatManType) == info.MainGreatManType;
  });
  ASSERT_NE(hero, heroes.end());
  EXPECT_TRUE(HasText("String_Name_Greatman", hero->GreatmanNameString));

  const auto* age = datatables::NationTable()->GetAge(castle);
  ASSERT_NE(age, nullptr);
  EXPECT_TRUE(HasText("String_Name_Age", age->StringKey));

  ASSERT_TRUE(info.ActiveMedalInfo);
  const auto& medals = datatables::MedalTable()->Medal_DATA;
  // Type and grade together pick the row. By type alone the search could stop at another rank of
  // the same medal, with other texts.
  const auto medal = std::find_if(medals.begin(), medals.end(), [&](const auto& r) {
    return static_cast<int>(r.MedalType) == info.ActiveMedalInfo->MedalType &&
           r.MedalRank == info.ActiveMedalInfo->Grade;
  });
  ASSERT_NE(medal, medals.end());
  EXPECT_TRUE(HasText("String_Name_Medal", medal->MedalNameStringKey));
  EXPECT_TRUE(HasText("String_Explain_Medal", medal->MedalEffectStringKey));

  const auto lordTable = datatables::LordTable();
  // Checked for content first, since the loop over the items would pass on an empty list.
  EXPECT_FALSE(lordTable->AnotherDetailItemDisplay.empty());
  for (const auto& g : lordTable->AnotherDetailGroupDisplay)
    EXPECT_TRUE(HasText("String_Name_LordInfoDetailGroupName", g.String_Key));
  for (const auto& i : lordTable->AnotherDetailItemDisplay)
    EXPECT_TRUE(HasText("String_Name_LordInfoDetailItemName", i.String_Key));
}

}  // namespace
