// A board quest's move button in the town: the camera goes to the building the quest needs and
// its ring opens with the quest's button marked.
#include <algorithm>
#include <typeindex>

#include "core/GameData.h"
#include "rules/town/TownNoticeRules.h"
#include "tables/groups/ActionButtonTable.h"
#include "town/ActionButtons.h"
#include "town/QuestNaviTown.h"
#include "town/TownPointsTestSupport.h"

namespace town::testing {
namespace {

namespace G = rules::GameUtils;
using nDataTables::ActionButtonType;
using nDataTables::BuildingGroupType;
using nDataTables::UserActionType;

using QuestNaviRingTest = TownPointsTest;

TEST_F(QuestNaviRingTest, AResourceSupportQuestOpensTheTradingPostsRingOnItsTradeButton) {
  constexpr int kPost = 40;
  AddPoint(kPost, BuildingGroupType::BG_TradingPost, BuildingType::BT_TradingPost);
  // The shipped sheets give no town a trading post, nor its ring: its details and trade here.
  auto buttons = datatables::ActionButtonTable();
  int order = 1;
  for (ActionButtonType t : {ActionButtonType::ABT_DetailInfo, ActionButtonType::ABT_Trade}) {
    buttons->ActionButton_BuildingState.push_back(
        {BuildingType::BT_TradingPost, nDataTables::BuildingState::BuildingState_None, t, order++});
    buttons->ActionButton_Display.push_back({t, "Btn", 1, BuildingType::BT_None, 0});
  }
  MyTownUI* town = Open();
  core::GameData::QuestNaviEffect.clear();
  G::_MoveToQuestTarget_Town(UserActionType::UAT_ResourceSupport, "", 1);
  Frames(120);
  ASSERT_NE(town->curBuildingBtns.Get(), nullptr);
  EXPECT_EQ(town->curBuildPointIdx, kPost);
  EXPECT_EQ(town->curBuildingObjData.Type, static_cast<uint16_t>(BuildingType::BT_TradingPost));
  // The trade button (25) carries the quest's marker, and no other button does.
  engine::Object* ring = town->curBuildingBtns.Get();
  for (engine::Object* button : ring->GetComponent<BuildingBtnChainUI>()->BuildingBtnList)
    EXPECT_EQ(button->Find("QuestEff") != nullptr, button->Name() == "25") << button->Name();
  ASSERT_NE(ring->Find("25"), nullptr);
  core::GameData::QuestNaviEffect.clear();
}

// A busy target gets the pointer only: no ring, the exist callback never runs. An idle docks
// for a daily-reward quest ends with the pointer too, after the move that opens its screen.
TEST_F(QuestNaviRingTest, ABusyTargetGetsThePointerAndNoRingAndTheDocksEndWithThePointer) {
  constexpr int kPost = 40, kDocks = 41;
  AddPoint(kPost, BuildingGroupType::BG_TradingPost, BuildingType::BT_TradingPost, 1,
           /*upgrading*/ 1);
  AddPoint(kDocks, BuildingGroupType::BG_Docks, BuildingType::BT_Docks);
  MyTownUI* town = Open();
  core::GameData::QuestNaviEffect.clear();
  auto pointed = [&](int pos) {
    const auto parts = PartNames(town, pos);
    return std::find(parts.begin(), parts.end(), "buildingPointer") != parts.end();
  };
  G::_MoveToQuestTarget_Town(UserActionType::UAT_ResourceSupport, "", 1);
  Frames(120);
  EXPECT_EQ(town->curBuildingBtns.Get(), nullptr);
  EXPECT_TRUE(pointed(kPost));
  EXPECT_EQ(core::GameData::QuestNaviEffect.count(std::type_index(typeid(ActionButtonType))), 0u);

  G::_MoveToQuestTarget_Town(UserActionType::UAT_DailyCheck, "", 1);
  Frames(120);
  EXPECT_TRUE(pointed(kDocks));
  core::GameData::QuestNaviEffect.clear();
}

}  // namespace
}  // namespace town::testing
