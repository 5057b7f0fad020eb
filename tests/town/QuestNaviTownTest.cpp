#include "town/QuestNaviTown.h"

#include <gtest/gtest.h>

#include "core/GameData.h"
#include "rules/town/TownNoticeRules.h"
#include "support/GameDataReset.h"

namespace {

namespace G = rules::GameUtils;
using nDataTables::BuildingType;
using nDataTables::UserActionType;

// Without a town view the branch only leaves its hints; it never fails.
TEST(QuestNaviTownTest, TheHintsOfTheTownBranch) {
  test::ScopedGameDataReset reset;
  core::GameData::QuestNaviEffect.clear();
  G::_MoveToQuestTarget_Town(UserActionType::UAT_GetResourceInTown, "RT_Stone", 1000);
  EXPECT_EQ(G::GetQuestNaviEffectValue<BuildingType>(), BuildingType::BT_Quarry);
  G::SetQuestNaviEffectValue(BuildingType::BT_Farm);
  G::_MoveToQuestTarget_Town(UserActionType::UAT_Build, "", 1);
  EXPECT_EQ(core::GameData::QuestNaviEffect.count(std::type_index(typeid(BuildingType))), 1u);
  EXPECT_EQ(G::GetQuestNaviEffectValue<BuildingType>(), BuildingType::BT_None);
  // an unknown name counts as empty; a unit without a line-up row opens nothing
  G::_MoveToQuestTarget_Town(UserActionType::UAT_Build, "BT_Nowhere", 1);
  EXPECT_EQ(G::GetQuestNaviEffectValue<BuildingType>(), BuildingType::BT_None);
  G::_MoveToQuestTarget_Town(UserActionType::UAT_UnitTraining, "UT_Nobody", 1);
  EXPECT_EQ(core::GameData::QuestNaviEffect.count(std::type_index(typeid(nDataTables::UnitType))),
            0u);
  core::GameData::QuestNaviEffect.clear();
}

}  // namespace
