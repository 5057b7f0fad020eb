// The names the toasts read: technologies, alliance ranks and quest texts.
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/QuestEventHolders.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/DataLoadCommands.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/quest/QuestRules.h"
#include "rules/text/QuestTexts.h"
#include "rules/town/ResearchNames.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "tables/DataTables.h"
#include "tables/groups/AllianceTable.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/TechnologyTable.h"
#include "tables/groups/UserTable.h"

namespace {

namespace G = rules::GameUtils;
using namespace nDataTables;

// Empties the table store before and after each test, so a test sees only the table groups it
// installs itself. The texts come from the localization service held here: a key that has no text
// set reads back as "table:key", which is why many expected names look like
// "String_Name_Technology:7". A test that needs a real sentence with places sets it in
// services_.localization.texts first.
class NoticeNamesTest : public ::testing::Test {
 protected:
  void SetUp() override { store().Reset(); }
  void TearDown() override { store().Reset(); }
  static datatables::DataTables& store() { return datatables::DataTables::instance(); }

  test::ScopedCoreServices services_;
  test::ScopedGameDataReset gameData_;
};

TEST_F(NoticeNamesTest, TechnologyNamesNeedTheirRows) {
  auto tech = std::make_shared<cTechnologyTable>();
  // The name and the explanation have separate keys, 7 and 9, so a mix-up of the two would show.
  // Type 102 is left without a row on purpose.
  tech->Technology_Attribute = {
      {.TechnologyType = TechnologyType(101), .TechNameStringKey = 7, .TechExplainStringKey = 9}};
  datatables::Install(tech);
  auto alliance = std::make_shared<cAllianceTable>();
  alliance->AllianceTechnologyAttribute = {
      {.AllianceTechnologyType = AllianceTechnologyType(3), .AllyTechNameKey = 30}};
  datatables::Install(alliance);

  EXPECT_EQ(G::GetTechnologyName(TechnologyType(101)), "String_Name_Technology:7");
  // The two lookups report a missing row differently: the name has no value at all, the
  // explanation is an empty string. A caller of the name must check before it reads.
  EXPECT_FALSE(G::GetTechnologyName(TechnologyType(102)).has_value());
  EXPECT_EQ(G::GetTechExplain(TechnologyType(101)), "String_Explain_Technology:9");
  EXPECT_EQ(G::GetTechExplain(TechnologyType(102)), "");
  EXPECT_EQ(G::GetAllianceTechnologyName(AllianceTechnologyType(3)),
            "String_Name_AllianceTechnology:30");
  // Without a row the member's own name shows.
  const auto absent = AllianceTechnologyType(4);
  EXPECT_EQ(G::GetAllianceTechnologyName(absent), base::EnumName(absent));
}

TEST_F(NoticeNamesTest, RanksHoldingAFunctionAndTheirNames) {
  const auto kick = AlliancePrivilegeFunction(5);
  auto matrix = std::make_shared<packet_client2continent::RspAlliancePrivilegeFunction_data>();
  // The matrix is out of rank order and also holds an entry for function 6, so the result has to
  // be filtered by function and sorted.
  matrix->List = std::vector<packet_client2continent::AllianceGroup2Function>{
      {.Group = 5, .Function = 5, .Value = true},
      {.Group = 3, .Function = 5, .Value = false},  // a false entry never grants
      {.Group = 4, .Function = 5, .Value = true},
      {.Group = 1, .Function = 6, .Value = true}};
  core::GameData::MyAllianceInfo->rspAlliancePrivilegeFunction = matrix;
  // Groups 5 and 4 hold function 5 with a true value; they come back ascending as 4, 5 although
  // the matrix lists 5 first.
  EXPECT_EQ(G::GetListGradePrivilege(kick), (std::vector<int>{4, 5}));
  EXPECT_TRUE(G::GetListGradePrivilege(AlliancePrivilegeFunction(7)).empty());

  // Stored rank 5 first; custom names for ranks 5 and 3.
  services_.localization.texts[{"String_UI_Alliance", 10092}] = "Rank {0}";
  // The stored names run from rank 5 down to rank 1, the result from rank 1 up, so the name at
  // index i ends at 4 - i: "King" moves from 0 to 4 and "Knight" stays at 2. An empty name is
  // replaced by the "Rank {0}" text with its rank number.
  EXPECT_EQ(G::GetAlliancePrivilegeLVNameList({"King", "", "Knight", "", ""}),
            (std::vector<std::string>{"Rank 1", "Rank 2", "Knight", "Rank 4", "King"}));
  // The single-name form takes only the rank and reads the stored list from MyAllianceInfo, so the
  // list has to be in place before the calls.
  core::GameData::MyAllianceInfo->privilegeLvNameList = {"King", "", "Knight", "", ""};
  EXPECT_EQ(G::GetAlliancePrivilegeLVName(AlliancePrivilegeLevelGroup::ALPG_R5), "King");
  EXPECT_EQ(G::GetAlliancePrivilegeLVName(AlliancePrivilegeLevelGroup::ALPG_R4), "Rank 4");
  // No rank gives an empty text, not "Rank 0".
  EXPECT_EQ(G::GetAlliancePrivilegeLVName(AlliancePrivilegeLevelGroup::ALPG_None), "");
}

TEST_F(NoticeNamesTest, PurposeNamesByTheActionsUseType) {
  auto user = std::make_shared<cUserTable>();
  // The use type in an action's row decides how its purpose is read: as a building, a plain number
  // or a technology category. UAT_JoinAlliance is paired with the category type here to show that
  // the row decides and not the action's own name.
  user->UserActionType_Attribute = {
      {.UserActionType = UserActionType::UAT_Build,
       .ClientQuestUseType = ClientQuestUseType::CQUT_BuildingType},
      {.UserActionType = UserActionType::UAT_UnitTraining,
       .ClientQuestUseType = ClientQuestUseType::CQUT_int},
      {.UserActionType = UserActionType::UAT_BattleResult,
       .ClientQuestUseType = ClientQuestUseType::CQUT_BattleResultType},
      {.UserActionType = UserActionType::UAT_JoinAlliance,
       .ClientQuestUseType = ClientQuestUseType::CQUT_TechnologyCategoryType}};
  datatables::Install(user);
  auto tech = std::make_shared<cTechnologyTable>();
  // The category's key 12 is looked up in String_UI_Academy, not in a technology text table.
  tech->TechnologyCategory_Attribute = {
      {.TechnologyCategoryType = TechnologyCategoryType::TCT_Combat, .CategoryNameKey = 12}};
  datatables::Install(tech);
  auto buildings = std::make_shared<cBuildingTable>();
  // The building's name key is stored as text, unlike the integer keys of the other tables.
  buildings->BuildingDisplay_Data = {
      {.BuildingType = BuildingType::BT_Castle, .Building_Name = "4"}};
  datatables::Install(buildings);

  // An empty name has several causes here: an action without an attribute row, a battle result,
  // whose use type gives no name, and a purpose that matches no member. None of them is an error
  // to the caller.
  const struct {
    UserActionType action;
    const char* purpose;
    const char* name;
  } cases[] = {
      {UserActionType::UAT_None, "BT_Castle", ""},
      {UserActionType::UAT_Build, "BT_Castle", "String_Name_Building:4"},
      {UserActionType::UAT_Build, "1", "String_Name_Building:4"},  // a number names the member
      {UserActionType::UAT_Build, "bt_castle", ""},                // names are case-sensitive
      {UserActionType::UAT_UnitTraining, "25", "25"},
      {UserActionType::UAT_BattleResult, "3", ""},
      {UserActionType::UAT_GetResourceInTown, "1", ""},  // no attribute row
      {UserActionType::UAT_JoinAlliance, "TCT_Combat", "String_UI_Academy:12"},
      {UserActionType::UAT_JoinAlliance, "TCT_Nothing", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(G::GetPurposeStr(c.action, c.purpose), c.name) << c.purpose;

  // The number form reads the same rows by the member's value.
  const struct {
    UserActionType action;
    // The integer type picks the number form of GetPurposeStr in the loop below; the const char*
    // of the cases above picks the text form.
    uint16_t purpose;
    const char* name;
  } numbers[] = {
      {UserActionType::UAT_None, 1, ""},
      {UserActionType::UAT_Build, 1, "String_Name_Building:4"},
      {UserActionType::UAT_UnitTraining, 5, "5"},
      {UserActionType::UAT_BattleResult, 5, ""},
      {UserActionType::UAT_JoinAlliance, 3, "String_UI_Academy:12"},
      {UserActionType::UAT_JoinAlliance, 99, ""},  // no such category
  };
  // A plain-number action prints the value as it is, 5 as "5", while the category action needs a
  // member: 3 finds the combat row and 99 finds nothing.
  for (const auto& c : numbers)
    EXPECT_EQ(G::GetPurposeStr(c.action, c.purpose), c.name) << c.purpose;
}

TEST_F(NoticeNamesTest, DailyMissionNameAndPointsAndBoardConditions) {
  auto user = std::make_shared<cUserTable>();
  // The quest names below format their purpose through this row. With the plain-number use type,
  // purpose "30" goes into the sentence as 30.
  user->UserActionType_Attribute = {{.UserActionType = UserActionType::UAT_UnitTraining,
                                     .ClientQuestUseType = ClientQuestUseType::CQUT_int}};
  datatables::Install(user);
  auto quests = std::make_shared<cQuestTable>();
  // Quest 9 fills the four places of a quest text in this order: purpose 30, count 40, points 15,
  // repeats 2. Quest 10 sets just its count, so its reward points stay 0.
  quests->Quest_Normal = {{.QuestIDX = 9,
                           .UserActionType = UserActionType::UAT_UnitTraining,
                           .QuestPurpose = "30",
                           .QuestPurposeCount = 40,
                           .QuestRewardPoint = 15,
                           .QuestRepeatCount = 2,
                           .QuestRecycleTime = QuestRecycleType(1),
                           .QuestStringKey = 5,
                           .QuestExplainStringKey = 6,
                           .DailyQuestNameStringKey = 77},
                          {.QuestIDX = 10, .QuestPurposeCount = 3}};
  datatables::Install(quests);
  auto& texts = services_.localization.texts;
  texts[{"String_Name_DailyQuest", 77}] = "Train {0}: {1}, {2} pts x{3}";
  EXPECT_EQ(G::GetDailyMissionName(quests->Quest_Normal[0]), "Train 30: 40, 15 pts x2");
  // As a normal quest: the same four places from its own name and explanation keys.
  texts[{"String_Name_NormalQuest", 5}] = "Train {0} x{1} ({2} pts, {3} times)";
  // Places are filled by number, so a text may use them in another order or leave some out.
  texts[{"String_Explain_NormalQuest", 6}] = "{1} of {0}";
  EXPECT_EQ(G::GetNormalQuestName(quests->Quest_Normal[0]), "Train 30 x40 (15 pts, 2 times)");
  EXPECT_EQ(G::GetNormalQuestExplain(quests->Quest_Normal[0]), "40 of 30");
  // Rewards waiting: the opened quests whose count reached the purpose.
  EXPECT_EQ(G::GetNormalQuestRewardCnt(), 0);  // no list yet
  auto list = std::make_shared<packet_client2continent::RspGetQuestList_data>();
  // Quest 9 stands exactly at its purpose count, 40 of 40, which is enough for a reward to wait.
  list->OpenedQuestList =
      std::vector<packet_client2continent::Quest>{{.QuestID = 9, .CurrentCount = 40},
                                                  {.QuestID = 10, .CurrentCount = 2},
                                                  {.QuestID = 77, .CurrentCount = 99}};
  core::GameData::QuestInfo->NormalQuestList_data = list;
  EXPECT_EQ(G::GetNormalQuestRewardCnt(), 1);  // 10 short of its 3, 77 has no row
  // The points and the recycle type are read from the installed quest table by quest ID; the
  // opened list plays no part in the expected values.
  EXPECT_EQ(G::GetQuestPointInfo(9).amount, 15);
  EXPECT_EQ(G::GetQuestPointInfo(9).recycleType, QuestRecycleType(1));
  EXPECT_EQ(G::GetQuestPointInfo(10).amount, 0);

  auto board = std::make_shared<cQuestBoardTable>();
  // Board objectives live in a separate row list for each kind. Quest 1 has a row only among the
  // user actions and quest 2 only among the quest items, so asking for quest 2 as a user action
  // finds nothing even though the number exists in the other list.
  board->QuestBoard_UserAction = {{.QuestBoardQuestIDX = 1,
                                   .UserActionType = UserActionType::UAT_UnitTraining,
                                   .Purpose = "12",
                                   .QuestPurposeTitle = 50}};
  board->QuestBoard_QuestItem = {{.QuestBoardQuestIDX = 2, .QuestItemName = 60}};
  datatables::Install(board);
  services_.localization.texts[{"String_Name_QuestBoard", 50}] = "Train {0}";
  const auto quest = [](int idx, QuestBoardObjectiveType kind) {
    return cQuestBoard_Quest{.QuestBoardQuestIDX = idx, .QuestBoardObjectiveType = kind};
  };
  // Purpose "12" is formatted by the same user action row as the quest names above, then put into
  // title text 50.
  EXPECT_EQ(G::GetQuestBoardNeedConditionStr(quest(1, QuestBoardObjectiveType::QBOT_UserAction)),
            "Train 12");
  // Text 60 isn't set, so the item's name shows as its table and key.
  EXPECT_EQ(G::GetQuestBoardNeedConditionStr(quest(2, QuestBoardObjectiveType::QBOT_QuestItem)),
            "String_Name_QuestBoard:60");
  // An objective without its row, and no objective, say nothing.
  EXPECT_EQ(G::GetQuestBoardNeedConditionStr(quest(2, QuestBoardObjectiveType::QBOT_UserAction)),
            "");
  EXPECT_EQ(G::GetQuestBoardNeedConditionStr(quest(1, QuestBoardObjectiveType::QBOT_None)), "");
}

}  // namespace
