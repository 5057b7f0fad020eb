// The lord skill tree of one category: floors, links, spent points, an unreachable row, the
// unlock test and the levels "all points" asks for.
#include <gtest/gtest.h>

#include <vector>

#include "rules/hero/LordSkillTree.h"

namespace {

namespace GU = rules::GameUtils;
using nDataTables::cLordSkillAttribute;
using C = nDataTables::LordSkillCategoryType;
using T = nDataTables::LordSkillType;

// Builds a row of the category the tests ask the tree for. T::LST_None stands for no requirement,
// so a row given neither req1 nor req2 is a start skill.
cLordSkillAttribute SkillRow(T type, int max, int slot, T req1 = T::LST_None,
                             T req2 = T::LST_None) {
  cLordSkillAttribute r;
  r.LordSkillType = type;
  r.LordSkillCategoryType = C::LSCT_Resource;
  r.SkillMaxLev = max;
  r.SkillReq1 = req1;
  r.SkillReq2 = req2;
  r.SkillReq3 = T::LST_None;
  r.SkillReq4 = T::LST_None;
  r.SkillSlot = slot;
  return r;
}

packet_client2continent::LordSkillInfo Learnt(T type, int level) {
  packet_client2continent::LordSkillInfo s;
  s.SkillType = static_cast<uint16_t>(type);
  s.Level = static_cast<uint8_t>(level);
  return s;
}

TEST(LordSkillTreeTest, ASkillOfTwoStartSkillsIsPlacedOnceBelowBoth) {
  const std::vector<cLordSkillAttribute> rows = {
      SkillRow(T::LST_ArcheryAtk1, 3, 2), SkillRow(T::LST_MarchSpeed1, 3, 1),
      SkillRow(T::LST_CavalryAtk1, 5, 1, T::LST_MarchSpeed1, T::LST_ArcheryAtk1)};
  const std::vector<packet_client2continent::LordSkillInfo> learnt = {
      Learnt(T::LST_MarchSpeed1, 3), Learnt(T::LST_CavalryAtk1, 1)};
  // The -1 shows that the call sets spent instead of adding to it: levels 3 and 1 give 4, where
  // adding would give 3.
  int32_t spent = -1;
  const auto tree = GU::MakeSkillListTree(C::LSCT_Resource, rows, learnt, spent);
  ASSERT_EQ(tree.size(), 3u);
  // Start rows keep table order on floor 0.
  EXPECT_EQ(tree[0].AttrData->LordSkillType, T::LST_ArcheryAtk1);
  EXPECT_EQ(tree[1].AttrData->LordSkillType, T::LST_MarchSpeed1);
  EXPECT_EQ(tree[2].Floor, 1);
  // UP holds indexes into the tree, in the order of the row's requirements: SkillReq1 sits at
  // index 1, SkillReq2 at index 0.
  EXPECT_EQ(tree[2].UP, (std::vector<int>{1, 0}));
  EXPECT_EQ(tree[0].DOWN, std::vector<int>{2});
  EXPECT_EQ(tree[1].DOWN, std::vector<int>{2});
  EXPECT_EQ(spent, 4);
  EXPECT_TRUE(GU::CheckMaster(tree, T::LST_MarchSpeed1));
  EXPECT_FALSE(GU::CheckMaster(tree, T::LST_None));
  EXPECT_TRUE(GU::CheckCurrendSkilUnlock(tree, 2));  // one of its two is mastered
}

TEST(LordSkillTreeTest, ARowOnTwoFloorsIsPlacedOnceAndAnUnreachableRowEndsTheBuild) {
  const std::vector<cLordSkillAttribute> rows = {
      SkillRow(T::LST_SwordManAtk1, 1, 1), SkillRow(T::LST_SwordManDef1, 1, 1, T::LST_SwordManAtk1),
      // needs a floor-0 and a floor-1 skill
      SkillRow(T::LST_SwordManHP1, 1, 2, T::LST_SwordManAtk1, T::LST_SwordManDef1),
      // needs a skill no row gives: never reached
      SkillRow(T::LST_ArcheryAtk1, 1, 1, T::LST_CavalryHP1)};
  int32_t spent = 0;
  const auto tree = GU::MakeSkillListTree(C::LSCT_Resource, rows, {}, spent);
  // Four rows give three entries; a build that waited for the fourth would not end.
  ASSERT_EQ(tree.size(), 3u);
  EXPECT_EQ(tree[2].AttrData->LordSkillType, T::LST_SwordManHP1);
  // One requirement is itself on floor 1, so a row joins the floor below the first requirement
  // that reaches it, not below the deepest.
  EXPECT_EQ(tree[2].Floor, 1);
  EXPECT_EQ(tree[2].UP, (std::vector<int>{0, 1}));
  // Nothing is learnt, so the skill at index 0, which index 1 needs, is not mastered.
  EXPECT_FALSE(GU::CheckCurrendSkilUnlock(tree, 1));
  EXPECT_EQ(spent, 0);
}

TEST(LordSkillTreeTest, AllPointsStopAtTheMaximum) {
  // The answer is the smaller of the points and the levels left: min(5, 10 - 8) = 2.
  EXPECT_EQ(GU::AllPointsLevels(5, 8, 10), 2);
  EXPECT_EQ(GU::AllPointsLevels(1, 0, 10), 1);
  EXPECT_EQ(GU::AllPointsLevels(3, 10, 10), 0);
}

}  // namespace
