/*
 * Covers the slot equipment rules that turn open slots and table rows into effects, power, names,
 * sort order and pictures. The key point is the slot key: a gem museum slot is found by group and
 * slot alone, an emblem slot also by the building it belongs to. The server gives that building as
 * a number and the tables as an enum name, so conversions between the two lie under the emblem
 * lookups. The fixture installs effect and power rows once, and the tests add open slots, stacks
 * or further rows before asking.
 */
#include "rules/hero/SlotEquipmentRules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "tables/DataTables.h"
#include "tables/groups/SlotEquipmentTable.h"

namespace {

namespace G = rules::GameUtils;
namespace pc = packet_client2continent;
using nDataTables::EffectTypeID;
using nDataTables::SlotContentCategoryType;
using nDataTables::SlotEquipItemType;
using nDataTables::SlotEquipmentGroupType;
using nDataTables::SlotEquipmentSlotType;

constexpr auto kGemMuseum = SlotEquipmentGroupType::SEGT_GemMuseum;
constexpr auto kEmblem = SlotEquipmentGroupType::SEGT_BuildingSymbol;
constexpr auto kBuilding = SlotContentCategoryType::SCCT_Building;
constexpr auto kNoCategory = SlotContentCategoryType::SCCT_None;
constexpr auto kHopeDiamond = SlotEquipItemType::SEQT_HopeDiamond;
constexpr auto kSymbol = SlotEquipItemType::SEQT_BuildingSymbol01;
// Plain numbers as slots; the order of the effects below depends on 1 being the lowest.
const SlotEquipmentSlotType kSlot1{1}, kSlot2{2}, kSlot3{3};

// A passive effect row, always at grade 1 and level 1, so a lookup with another grade finds
// nothing. The last argument marks a row for the dictionary view; left at 0, the row counts in the
// totals but is not listed there.
nDataTables::cSlotEquipment_PassiveEffect Effect(SlotEquipmentGroupType group,
                                                 SlotContentCategoryType category, std::string use,
                                                 SlotEquipmentSlotType slot, SlotEquipItemType type,
                                                 int effect, float value, int shown = 0) {
  return {.SlotEquipmentGroupType = group,
          .SlotContentCategoryType = category,
          .CategoryUseType = std::move(use),
          .SlotEquipmentSlotType = slot,
          .SlotEquipItemType = type,
          .SlotEquipmentGrade = 1,
          .SlotEquipmentLevel = 1,
          .EffectTypeID = EffectTypeID(effect),
          .EffectValue = value,
          .EffectDisplayConditional = shown};
}

// An open slot as the server sends it, with numbers throughout. Its use is the building's number,
// whereas Effect() takes the building's enum name. Passing SEQT_None as type makes a slot that is
// open but empty.
pc::OpenSlotEQItemInfo Slot(SlotEquipmentGroupType group, SlotContentCategoryType category,
                            uint16_t use, SlotEquipmentSlotType slot, SlotEquipItemType type) {
  return {.GroupType = static_cast<uint16_t>(group),
          .CategoryType = static_cast<uint16_t>(category),
          .UseType = use,
          .SlotType = static_cast<uint16_t>(slot),
          .EquipItemType = static_cast<uint16_t>(type),
          .Grade = 1,
          .Level = 1};
}

// Holds one table and one data record per test. data_ is the same object as the global, so slots
// and stacks set through it are what the rules read.
class SlotEquipmentRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store().Reset();
    auto t = std::make_shared<nDataTables::cSlotEquipmentTable>();
    // Tells the rules that texts of the building category are names from the enum BuildingType. A
    // category without such a row can't be converted.
    t->SlotEquipment_SlotContentCategory = {
        {.SlotContentCategoryType = kBuilding, .CategoryUseType = "BuildingType"}};
    // The rows are laid out to be summed. Effect 1 stands twice in slot 1 (1.5 and 2.5) and once
    // in slot 3, where it comes after effect 3. The two emblem rows differ only in building and
    // value.
    t->SlotEquipment_PassiveEffect = {
        // Gem rows carry a stray category text that the gem museum's matching ignores.
        Effect(kGemMuseum, kBuilding, "BT_Gate", kSlot1, kHopeDiamond, 1, 1.5f, 1),
        Effect(kGemMuseum, kNoCategory, "", kSlot1, kHopeDiamond, 1, 2.5f),
        Effect(kGemMuseum, kNoCategory, "", kSlot2, kHopeDiamond, 2, 1),
        Effect(kGemMuseum, kNoCategory, "", kSlot3, kHopeDiamond, 3, 1),
        Effect(kGemMuseum, kNoCategory, "", kSlot3, kHopeDiamond, 1, 1),
        Effect(kEmblem, kBuilding, "BT_Castle", kSlot1, kSymbol, 4, 7),
        Effect(kEmblem, kBuilding, "BT_Gate", kSlot1, kSymbol, 4, 9)};
    // Power for one equipped item: 40 for the gem, 25 for the symbol.
    t->SlotEquipment_Attribute = {{.SlotEquipmentGroupType = kGemMuseum,
                                   .SlotEquipItemType = kHopeDiamond,
                                   .SlotEquipmentGrade = 1,
                                   .SlotEquipmentLevel = 1,
                                   .Power = 40},
                                  // The row's group is not compared.
                                  {.SlotEquipmentGroupType = kGemMuseum,
                                   .SlotEquipItemType = kSymbol,
                                   .SlotEquipmentGrade = 1,
                                   .SlotEquipmentLevel = 1,
                                   .Power = 25}};
    datatables::Install(t);
    data_ = core::GameData::SlotEquipmentData = std::make_shared<core::cSlotEquipmentData>();
  }
  void TearDown() override { store().Reset(); }
  static datatables::DataTables& store() { return datatables::DataTables::instance(); }
  test::ScopedCoreServices services;
  test::ScopedGameDataReset reset_;
  std::shared_ptr<core::cSlotEquipmentData> data_;
};

TEST_F(SlotEquipmentRulesTest, UseTypeConversions) {
  store().Reset();  // "0" and "" need no table
  EXPECT_EQ(G::ConvertSlotEQCategoryUseTypeToUshort(kBuilding, "0"), 0);
  EXPECT_EQ(G::ConvertSlotEQCategoryUseTypeToUshort(kBuilding, ""), 0);
  // Called by hand to put the tables back that the first line of this test removed.
  SetUp();
  // The text is read as an enum name, and the result is that member's number.
  EXPECT_EQ(G::ConvertSlotEQCategoryUseTypeToUshort(kBuilding, "BT_Gate"), 2);
  EXPECT_EQ(G::ConvertSlotEQCategoryUseTypeToUshort(kNoCategory, "BT_Gate"), 0);  // no category row
  EXPECT_EQ(G::ConvertSlotEQCategoryUseTypeToString(kBuilding, 2), "BT_Gate");
  EXPECT_EQ(G::ConvertSlotEQCategoryUseTypeToString(kBuilding, 0), "");
  // No building has this number, so the answer is an empty text, the same as for 0.
  EXPECT_EQ(G::ConvertSlotEQCategoryUseTypeToString(kBuilding, 60000), "");
}

TEST_F(SlotEquipmentRulesTest, PassiveEffectsMatchTheSlotKeyAndAddUp) {
  // Effect 1 of slot 3 is left out, as the slot is part of the key; otherwise the sum would be 5.
  const auto gem = G::GetSlotEQPassiveEffect(kGemMuseum, kSlot1, kHopeDiamond, 1, 1);
  ASSERT_EQ(gem.size(), 1u);
  EXPECT_EQ(gem[0].EffectValue, 4.0f);  // 1.5 + 2.5, whatever the category columns say
  // An emblem collects only its building's rows, by number or by text.
  for (const auto& e :
       {G::GetSlotEQPassiveEffect(kEmblem, kBuilding, uint16_t{1}, kSlot1, kSymbol, 1, 1),
        G::GetSlotEQPassiveEffect(kEmblem, kBuilding, std::string("BT_Castle"), kSlot1, kSymbol, 1,
                                  1)}) {
    // One entry of 7 shows that the gate's row with the same effect was not added, which would
    // give 16.
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].EffectValue, 7.0f);
  }
  // The rows exist for grade 1 only.
  EXPECT_TRUE(G::GetSlotEQPassiveEffect(kGemMuseum, kSlot1, kHopeDiamond, 2, 1).empty());
  // Takes no slot and keeps only rows marked for display. One of the gem's effect rows is marked,
  // so the value is 1.5 and not a sum.
  const auto shown = G::GetSlotEQDictionaryPassiveEffect(kHopeDiamond, 1, 1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].EffectValue, 1.5f);
}

TEST_F(SlotEquipmentRulesTest, AllEffectsGoByLowestSlotAndPowerCountsFilledSlots) {
  EXPECT_TRUE(G::GetSlotEQAllPassiveEffect(kGemMuseum).empty());
  // Slot 3 is listed before slot 1 on purpose: the result has to follow the slot numbers, not the
  // order of this list.
  data_->slotEQOpenSlotInfoList = {
      Slot(kGemMuseum, kNoCategory, 0, kSlot3, kHopeDiamond),
      Slot(kGemMuseum, kNoCategory, 0, kSlot1, kHopeDiamond),
      Slot(kGemMuseum, kNoCategory, 0, kSlot2, SlotEquipItemType::SEQT_None),
      Slot(kEmblem, kBuilding, 2, kSlot1, kSymbol)};
  const auto all = G::GetSlotEQAllPassiveEffect(kGemMuseum);
  ASSERT_EQ(all.size(), 2u);  // slot 2 is empty; slot 1's type 1 comes first
  EXPECT_EQ(all[0].EffectTypeID, 1);
  // 1.5 + 2.5 from slot 1 plus 1 from slot 3. The later value joins the entry that slot 1 opened,
  // so type 1 keeps its first place.
  EXPECT_EQ(all[0].EffectValue, 5.0f);
  EXPECT_EQ(all[1].EffectTypeID, 3);
  const auto emblem = G::GetSlotEQAllPassiveEffect(kEmblem);
  ASSERT_EQ(emblem.size(), 1u);
  // The open slot carries building number 2, which matches the row written as "BT_Gate".
  EXPECT_EQ(emblem[0].EffectValue, 9.0f);  // the gate's row

  // Two filled slots at 40 each; the empty slot 2 adds nothing.
  EXPECT_EQ(G::GetSlotEQPower(kGemMuseum), 80);
  // Found although the symbol's power row is filed under the gem museum.
  EXPECT_EQ(G::GetSlotEQPower(kEmblem), 25);
  // 80 + 25, the sum over both groups.
  EXPECT_EQ(G::GetSlotEQAllPower(), 105);
}

TEST_F(SlotEquipmentRulesTest, SlotsOpeningNamesAndCandidates) {
  // A reference into the installed table, so the rows are changed in place and no new Install is
  // needed.
  auto& t = *datatables::SlotEquipmentTable();
  // Only slot 2 of the gem museum has a condition. A slot without a row has nothing to wait for.
  t.SlotEquipment_SlotOpenConditionalAttribute = {
      {.SlotEquipmentGroupType = kGemMuseum,
       .SlotEquipmentSlotType = kSlot2,
       .OpenConditionalType = nDataTables::OpenConditionalType::OCT_LordLevel,
       .ConditionalValue = 99}};
  t.SlotEquipment_GroupSlotInfo = {{.SlotEquipmentGroupType = kGemMuseum,
                                    .SlotContentCategoryType = kBuilding,
                                    .CategoryUseType = "BT_Gate",
                                    .SlotEquipmentSlotType = kSlot1,
                                    .SlotNameStringKey = 5},
                                   {.SlotEquipmentGroupType = kEmblem,
                                    .SlotContentCategoryType = kBuilding,
                                    .CategoryUseType = "BT_Gate",
                                    .SlotEquipmentSlotType = kSlot1,
                                    .SlotNameStringKey = 6}};
  // Lists the symbol as fitting the gate's slot 1; the candidate check below needs this row as
  // well as a stack.
  t.SlotEquipment_SlotAttribute = {{.SlotEquipmentGroupType = kEmblem,
                                    .SlotContentCategoryType = kBuilding,
                                    .CategoryUseType = "BT_Gate",
                                    .SlotEquipmentSlotType = kSlot1,
                                    .SlotEquipItemType = kSymbol}};
  // The gem slot is open and filled, the gate's emblem slot is open and empty.
  data_->slotEQOpenSlotInfoList = {
      Slot(kGemMuseum, kNoCategory, 0, kSlot1, kHopeDiamond),
      Slot(kEmblem, kBuilding, 2, kSlot1, SlotEquipItemType::SEQT_None)};

  EXPECT_FALSE(G::CheckPossibleSlotUnLock(kGemMuseum, kSlot1));  // already open
  EXPECT_TRUE(G::CheckPossibleSlotUnLock(kGemMuseum, kSlot3));   // locked, no condition row
  EXPECT_FALSE(G::CheckPossibleSlotUnLock(kGemMuseum, kSlot2));  // the lord is below level 99
  // True means that the slot is in the open list. The castle's slot below is the same slot number
  // but another building, so it is still locked.
  EXPECT_TRUE(G::CheckSlotUnLockState(kEmblem, kBuilding, std::string("BT_Gate"), kSlot1));
  EXPECT_FALSE(G::CheckSlotUnLockState(kEmblem, kBuilding, std::string("BT_Castle"), kSlot1));

  EXPECT_EQ(G::GetSlotName(kGemMuseum, kSlot1), "String_Name_SlotEquipment:5");  // any category
  EXPECT_EQ(G::GetSlotName(kEmblem, kBuilding, uint16_t{2}, kSlot1), "String_Name_SlotEquipment:6");
  // The only emblem name row is the gate's. Without a match the name is empty.
  EXPECT_EQ(G::GetSlotName(kEmblem, kBuilding, uint16_t{1}, kSlot1), "");

  EXPECT_TRUE(G::CheckEquipedSlotItem(kGemMuseum, kSlot1));
  EXPECT_FALSE(G::CheckEquipedSlotItem(kEmblem, kSlot1));  // open but empty

  EXPECT_FALSE(G::CheckPossibleEquipItemInEmptySlot(kEmblem, kBuilding, 2, kSlot1));  // no stacks
  // The index operator creates the group's list when it is absent, so the reference is valid
  // straight away and later edits through it reach the rules.
  auto& stacks = data_->slotEQInvenItemDic[kEmblem];
  stacks = {{.GroupType = 2,
             .EquipItemType = static_cast<uint16_t>(kSymbol),
             .Grade = 1,
             .Level = 1,
             .Count = 0}};
  EXPECT_FALSE(G::CheckPossibleEquipItemInEmptySlot(kEmblem, kBuilding, 2, kSlot1));  // count 0
  // A single item in stock is enough. The slot is open and empty and the symbol fits it, so the
  // count was the last thing in the way.
  stacks[0].Count = 1;
  EXPECT_TRUE(G::CheckPossibleEquipItemInEmptySlot(kEmblem, kBuilding, 2, kSlot1));
  // The gem slot is open too, but it is already filled, so it is not an empty slot to offer items
  // for.
  EXPECT_FALSE(
      G::CheckPossibleEquipItemInEmptySlot(kGemMuseum, kNoCategory, 0, kSlot1));  // holds an item
  // A stack in the inventory is not equipped by itself, and no open slot holds the symbol.
  EXPECT_FALSE(G::CheckEquipedSlotItem(stacks[0], 2));
}

TEST_F(SlotEquipmentRulesTest, ListOrder) {
  auto item = [](uint16_t type, uint8_t grade, uint8_t level) {
    return pc::SlotEQItemInvenInfo{.EquipItemType = type, .Grade = grade, .Level = level};
  };
  // A negative result puts the first item ahead. Grade 3 wins here although its level is lower (1
  // against 9) and its type number higher.
  EXPECT_LT(G::SortSlotEQ(item(5, 3, 1), item(1, 2, 9)), 0);
  // With equal grades the higher level comes first, again in spite of the type number.
  EXPECT_LT(G::SortSlotEQ(item(5, 2, 5), item(1, 2, 4)), 0);
  // Only with equal grade and level does the type decide, and there the lower number comes first.
  EXPECT_LT(G::SortSlotEQ(item(1, 2, 4), item(5, 2, 4)), 0);
  EXPECT_EQ(G::SortSlotEQ(item(1, 2, 4), item(1, 2, 4)), 0);
}

TEST_F(SlotEquipmentRulesTest, AMissingDisplayRowGivesNoSpriteAndNoShadow) {
  // The fixture's table has no display rows: no sprite name and a fully transparent shadow.
  EXPECT_EQ(G::GetSlotEQSprite(kHopeDiamond, 1), "");
  // The colour has to come back usable without a row, since the caller receives a value and not a
  // pointer.
  const widgets::Color none = G::GetSlotEQShadowColor(kHopeDiamond, 1);
  EXPECT_EQ(none.a, 0.0f);
  // A new table takes the place of the fixture's and holds nothing but one display row, for grade
  // 2.
  auto t = std::make_shared<nDataTables::cSlotEquipmentTable>();
  nDataTables::cSlotEquipment_Display row;
  row.SlotEquipItemType = kHopeDiamond;
  row.SlotEquipmentGrade = 2;
  row.SlotEquipmentImage = "gem_1_2";
  row.SlotEquipmentShadowColor = "FF000080";
  t->SlotEquipment_Display = {row};
  datatables::Install(t);
  EXPECT_EQ(G::GetSlotEQSprite(kHopeDiamond, 2), "gem_1_2");
  EXPECT_EQ(G::GetSlotEQSprite(kHopeDiamond, 1), "");  // another grade has no row
  // The text's first two hex digits are red: FF is 255, and 255 / 255 = 1.0.
  EXPECT_FLOAT_EQ(G::GetSlotEQShadowColor(kHopeDiamond, 2).r, 1.0f);
}

}  // namespace
