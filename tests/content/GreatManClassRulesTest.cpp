// What the class and skill screens decide from their records: class effects summed by id where
// each first appeared, both panels' marks of one effect held at 10 against 15, and the quick
// slots' order (learned, free owner, ready, running, world treasure first).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/greatmen/GreatManClass.h"
#include "content/greatmen/GreatManManage.h"
#include "content/greatmen/GreatManSkillQuickSlot.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "support/GameDataReset.h"
#include "tables/DataTables.h"
#include "tables/groups/GreatmanTable.h"

namespace {

namespace pc = packet_client2continent;
using nDataTables::EffectTypeID;
using nDataTables::GreatmanSkillType;
using nDataTables::GreatManType;

// Fills only the id and the value; any other field of the record keeps its default.
pc::Effect ClassEffect(uint16_t id, float value) {
  pc::Effect e;
  e.EffectTypeID = id;
  e.EffectValue = value;
  return e;
}

TEST(GreatManClassRules, ASharedEffectSumsWhereItFirstAppeared) {
  // Id 7 comes before 3 and its two entries are not neighbours. A result sorted by id, or one that
  // merged only adjacent entries, would fail: 10 + 15 gives 25 at index 0, and id 3 stays at index
  // 1.
  const auto sums = content::SumEffects(
      {ClassEffect(7, 10), ClassEffect(0, 99), ClassEffect(3, 2), ClassEffect(7, 15)});
  // ASSERT rather than EXPECT, because the lines below index into the result and a shorter list
  // would be read out of bounds.
  ASSERT_EQ(sums.size(), 2u);  // id 0 is no effect
  EXPECT_EQ(sums[0].EffectTypeID, 7);
  EXPECT_FLOAT_EQ(sums[0].EffectValue, 25);
  EXPECT_EQ(sums[1].EffectTypeID, 3);
}

// GetCompareList gives a mark for each effect of its first list, in that list's order, judged
// against the second. Swapping the arguments turns the 1 for effect 7 into -1.
TEST(GreatManClassRules, TenAgainstFifteenMarksBothPanelsAndAbsentEffectsStayUnmarked) {
  const std::vector<pc::Effect> occupant = {ClassEffect(7, 10), ClassEffect(3, 2)};
  const std::vector<pc::Effect> selected = {ClassEffect(7, 15)};
  const auto onOccupant = content::GetCompareList(occupant, selected);
  ASSERT_EQ(onOccupant.size(), 2u);
  EXPECT_EQ(onOccupant[0].compare, 1);  // the other is higher: the occupant's 10 is the lower
  EXPECT_EQ(onOccupant[1].compare, 0);  // the other lacks it
  const auto onSelected = content::GetCompareList(selected, occupant);
  EXPECT_EQ(onSelected[0].compare, -1);  // the selected 15 is the higher
  EXPECT_TRUE(content::GetCompareList(selected, {})[0].compare == 0);  // a vacant slot
}

TEST(GreatManClassRules, QuickSlotOrder) {
  test::ScopedGameDataReset gameData;
  auto men = std::make_shared<nDataTables::cGreatmanTable>();
  // QuickSlotBefore gets only the two slots, so a skill's owner has to come from this mapping:
  // Skill001 leads to Greatman01, Skill002 to Greatman02.
  for (auto [owner, skill] :
       {std::pair{GreatManType::GMT_Greatman01, GreatmanSkillType::GST_Skill001},
        std::pair{GreatManType::GMT_Greatman02, GreatmanSkillType::GST_Skill002}}) {
    men->Greatman_SkillMapping.emplace_back();
    men->Greatman_SkillMapping.back().GreatManType = owner;
    men->Greatman_SkillMapping.back().GreatmanSkillType = skill;
  }
  datatables::Install(men);
  pc::GreatmanInfo captive;
  captive.GreatmanType = static_cast<uint16_t>(GreatManType::GMT_Greatman02);
  // State 2 makes this owner rank behind the one in state 5, though both skills are learned and
  // ready.
  captive.State = 2;
  pc::GreatmanInfo free;
  free.GreatmanType = static_cast<uint16_t>(GreatManType::GMT_Greatman01);
  free.State = 5;
  core::GameData::GreatmanInfo->greatmanInfoList = {free, captive};

  auto skill = [](GreatmanSkillType s, bool learned, bool cool, bool running) {
    content::ActiveSkillDataGroup g;
    g.isGreatmanSkill = true;
    g.greatmanSkillType = s;
    g.isLearned = learned;
    g.isCoolDown = cool;
    g.isDurationTime = running;
    return g;
  };
  // Built without the lambda, so isGreatmanSkill stays unset. It is marked learned to match
  // freeReady's state, leaving the kind of skill to decide the order.
  content::ActiveSkillDataGroup treasure;
  treasure.isLearned = true;
  const auto freeReady = skill(GreatmanSkillType::GST_Skill001, true, false, false);
  const auto captiveReady = skill(GreatmanSkillType::GST_Skill002, true, false, false);
  struct Case {
    content::ActiveSkillDataGroup a, b;
    bool before;
  };
  // Each case changes one thing between a and b, so a failure points at one rule. Two pairs are
  // also tried in reverse, since a strict order that puts a before b must answer false for b
  // before a.
  for (const Case& c : {
           Case{freeReady, skill(GreatmanSkillType::GST_Skill001, false, false, false), true},
           Case{freeReady, captiveReady, true},  // the captive's owner comes after
           Case{captiveReady, freeReady, false},
           Case{freeReady, skill(GreatmanSkillType::GST_Skill001, true, true, false), true},
           Case{skill(GreatmanSkillType::GST_Skill001, true, true, true),
                skill(GreatmanSkillType::GST_Skill001, true, true, false), true},
           Case{treasure, freeReady, true},  // same state: the world treasure first
           Case{freeReady, treasure, false},
       })
    EXPECT_EQ(content::QuickSlotBefore(c.a, c.b, 0), c.before)
        << static_cast<int>(c.a.greatmanSkillType) << " " << c.a.isLearned << c.a.isCoolDown;
}

// Skill001 has three rows, two active and one buff, and must still give a single button.
TEST(GreatManClassRules, ASkillInBothSheetsOrOnTwoRowsGivesOneButton) {
  test::ScopedGameDataReset gameData;
  auto men = std::make_shared<nDataTables::cGreatmanTable>();
  // Skill002 is mapped to an owner but gets no row in either sheet, so the mapping alone must not
  // produce a button.
  for (auto skill : {GreatmanSkillType::GST_Skill001, GreatmanSkillType::GST_Skill002}) {
    men->Greatman_SkillMapping.emplace_back();
    men->Greatman_SkillMapping.back().GreatManType = GreatManType::GMT_Greatman01;
    men->Greatman_SkillMapping.back().GreatmanSkillType = skill;
  }
  for (int row = 0; row < 2; ++row) {
    men->GreatmanSkill_Active.emplace_back();
    men->GreatmanSkill_Active.back().GreatmanSkillType = GreatmanSkillType::GST_Skill001;
  }
  men->GreatmanSkill_Buff.emplace_back();
  men->GreatmanSkill_Buff.back().GreatmanSkillType = GreatmanSkillType::GST_Skill001;
  // A skill no great man carries is not listed.
  men->GreatmanSkill_Buff.emplace_back();
  men->GreatmanSkill_Buff.back().GreatmanSkillType = GreatmanSkillType::GST_Skill003;
  // The sheets must be filled and installed before the list is built, as BuildQuickSlotList is not
  // handed the table.
  datatables::Install(men);
  const auto row = content::BuildQuickSlotList(0);
  ASSERT_EQ(row.size(), 1u);
  EXPECT_EQ(row[0].greatmanSkillType, GreatmanSkillType::GST_Skill001);
}

}  // namespace
