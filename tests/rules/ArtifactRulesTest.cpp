/*
 * Exercises the artifact rules of rules::GameUtils against small hand-built tables and one
 * player's artifact list. The fixture installs the tables in the shared DataTables store and hangs
 * the list on core::GameData::MyTownInfo, so many of the rules are called without being handed
 * either. Tests add equipment entries through Equip or edit list_ in place, and later calls see
 * the change. Expected numbers follow from the fixture's experience curve, set tiers and fragment
 * points, so changing a row there can shift results in several tests.
 */
#include "rules/hero/ArtifactRules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/HeroCommands.h"
#include "rules/hero/EffectTexts.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/town/BuildingRules.h"
#include "rules/town/SpiritsAndNation.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "tables/DataTables.h"
#include "tables/groups/ItemTable.h"
#include "widgets/Label.h"

namespace {

namespace G = rules::GameUtils;
namespace pc = packet_client2continent;
using nDataTables::ArtifactFragmentNationType;
using nDataTables::ArtifactSetGroupType;
using nDataTables::ArtifactType;
using nDataTables::StackableType;

constexpr auto kCommon = ArtifactFragmentNationType::AFNT_Common;
constexpr auto kNational = ArtifactFragmentNationType::AFNT_National;
// kOrphan gets no ArtifactDisplay row in SetUp, so it plays the type the tables do not know: its
// name comes back empty, it sorts last and KeptArtifacts drops it.
const ArtifactType kArtSword{1}, kShield{2}, kHelm{3}, kRing{4}, kOrphan{60};
const ArtifactSetGroupType kSet{1};

// exp is the total gathered within the grade, not the progress inside the current level; the rules
// work out the level from it. Nothing is validated here, which lets tests build entries with grade
// 0, grade 99 or an empty UUID.
pc::Artifact Art(const std::string& uuid, ArtifactType type, int grade, int exp) {
  return {.ArtifactUUID = uuid,
          .ArtifactType = static_cast<uint16_t>(type),
          .ArtifactGrade = grade,
          .ArtifactAccumulratedCurrentExp = exp};
}

class ArtifactRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store is a single shared instance, so it is emptied before this fixture's rows go in.
    store().Reset();
    auto t = std::make_shared<nDataTables::cArtifactTable>();
    for (ArtifactType type : {kArtSword, kShield, kHelm, kRing})
      t->ArtifactDisplay.push_back(
          {.ArtifactType = type,
           .ArtifactDisplayCategoryType = nDataTables::ArtifactDisplayCategoryType(1),
           .ArtifactFragmentNationType = kCommon});
    // Grade 1 curve: levels 1..10 cost 0, 10, 10, ... so level L needs 10·(L-1) in total.
    for (int grade : {1, 2})
      for (int lv = 1; lv <= 10; ++lv)
        t->Artifact_Attribute.push_back({.ArtifactFragmentNationType = kCommon,
                                         .ArtifactLevel = lv,
                                         .ArtifactGradeType = grade,
                                         .ArtifactRequiredExp = lv == 1 ? 0 : 10,
                                         .Artifactpower = grade * 100 + lv + 0.75f});
    // Only grade 1 has a promotion row. Its 35 points are read on the grade 2 curve, where level 4
    // needs 30 and level 5 needs 40, so a promoted artifact starts at level 4.
    t->ArtifactPromotion_Data = {
        {.ArtifactFragmentNationType = kCommon, .ArtifactGrade = 1, .ArtifactPromotionExp = 35}};
    // The minimum level of 10 takes 90 accumulated points on this curve. Artifacts a, b and d have
    // exactly that, while c starts at 89.
    t->ArtifactSet_Attribute = {{.ArtifactSetGroupType = kSet,
                                 .ActiveLimitLevel_Min = 10,
                                 .ArtifactGradeType = 1,
                                 .ArtifactType1 = kArtSword,
                                 .ArtifactType2 = kShield,
                                 .ArtifactType3 = kHelm,
                                 .ArtifactType4 = kRing}};
    // Tiers 2 and 4 share effect 5, so a test can tell adding the tiers (1.5 + 2.5 = 4) from
    // keeping only the highest. The set names four types, so one piece of each never reaches the
    // tier for 6.
    t->ArtifactSet_Effect = {{.ArtifactSetGroupType = kSet,
                              .PartEquipCount = 2,
                              .EffectTypeID = nDataTables::EffectTypeID(5),
                              .EffectValue = 1.5f},
                             {.ArtifactSetGroupType = kSet,
                              .PartEquipCount = 4,
                              .EffectTypeID = nDataTables::EffectTypeID(5),
                              .EffectValue = 2.5f},
                             {.ArtifactSetGroupType = kSet,
                              .PartEquipCount = 6,
                              .EffectTypeID = nDataTables::EffectTypeID(6),
                              .EffectValue = 9}};
    // 7 is the only point total with a row. The two column pairs differ in both resource and
    // count, so a result shows which pair was read.
    t->ArtifactGrade_UseResource = {
        {.ArtifactPoint = 7,
         .NormalArtifactRestorationNeedResourceType = StackableType::RT_Food,
         .NormalArtifactRestorationNeedResourceCount = 100,
         .NationalArtifactRestorationNeedResourceType = StackableType::RT_SilverCoin,
         .NationalArtifactRestorationNeedResourceCount = 200}};
    // Sword and shield share effect 5, which gives a sum to check: 1 + 0.5 = 1.5. Helm and ring
    // have no rows and so add nothing to the equip effects.
    t->ArtifactEffect_Grade1 = {{.ArtifactType = kArtSword,
                                 .ArtifactGradeType = 1,
                                 .ArtifactLevel = 10,
                                 .EffectTypeID1 = nDataTables::EffectTypeID(5),
                                 .EffectValue1 = 1,
                                 .EffectTypeID2 = nDataTables::EffectTypeID(7),
                                 .EffectValue2 = 2},
                                {.ArtifactType = kShield,
                                 .ArtifactGradeType = 1,
                                 .ArtifactLevel = 10,
                                 .EffectTypeID1 = nDataTables::EffectTypeID(5),
                                 .EffectValue1 = 0.5f}};
    // A third effect exists only in this grade 4 row, which is why a grade 1 sword's third label
    // names a later grade. No row defines a fourth effect.
    t->ArtifactEffect_Grade4 = {{.ArtifactType = kArtSword,
                                 .ArtifactGradeType = 4,
                                 .ArtifactLevel = 10,
                                 .EffectTypeID1 = nDataTables::EffectTypeID(5),
                                 .EffectValue1 = 3,
                                 .EffectTypeID2 = nDataTables::EffectTypeID(7),
                                 .EffectValue2 = 4,
                                 .EffectTypeID3 = nDataTables::EffectTypeID(8),
                                 .EffectValue3 = 5}};
    // The top grade's curve reaches level 11.
    for (int lv = 1; lv <= 11; ++lv)
      t->Artifact_Attribute.push_back({.ArtifactFragmentNationType = kCommon,
                                       .ArtifactLevel = lv,
                                       .ArtifactGradeType = 6,
                                       .ArtifactRequiredExp = lv == 1 ? 0 : 10});
    // Levels 11 and 10 have separate rows, so the label test can compare the top level with the
    // one just below it.
    t->ArtifactEffect_Grade6 = {{.ArtifactType = kArtSword,
                                 .ArtifactGradeType = 6,
                                 .ArtifactLevel = 11,
                                 .EffectTypeID1 = nDataTables::EffectTypeID(5),
                                 .EffectValue1 = 9},
                                {.ArtifactType = kArtSword,
                                 .ArtifactGradeType = 6,
                                 .ArtifactLevel = 10,
                                 .EffectTypeID1 = nDataTables::EffectTypeID(5),
                                 .EffectValue1 = 8}};
    datatables::Install(t);
    auto items = std::make_shared<nDataTables::cItemTable>();
    // One fragment is worth 2, 3 or 1 points for items 501, 502 and 503. Only 502 is national and
    // of grade 2, which the restoration and sorting tests rely on.
    items->Item_Artifactfragment = {{.ItemTypeNum = nDataTables::ItemType(501),
                                     .ArtifactFragmentNationType = kCommon,
                                     .ArtifactGradeType = 1,
                                     .ArtifactType = kArtSword,
                                     .ArtifactPoint = 2},
                                    {.ItemTypeNum = nDataTables::ItemType(502),
                                     .ArtifactFragmentNationType = kNational,
                                     .ArtifactGradeType = 2,
                                     .ArtifactType = kShield,
                                     .ArtifactPoint = 3},
                                    {.ItemTypeNum = nDataTables::ItemType(503),
                                     .ArtifactFragmentNationType = kCommon,
                                     .ArtifactGradeType = 1,
                                     .ArtifactType = kHelm,
                                     .ArtifactPoint = 1}};
    datatables::Install(items);

    core::GameData::MyTownInfo = std::make_shared<core::cMyTownInfo>();
    // list_ and MyTownInfo share one object, so whatever a test writes through list_ is what the
    // rules read.
    list_ = core::GameData::MyTownInfo->MyArtifactList =
        std::make_shared<pc::RspGetMyArtifactList_data>();
    // Preset 1 is the active one; entries equipped under another preset must not count as filling
    // its slots.
    list_->EquipPresetType = 1;
    // e has the same type as a but a higher grade and no experience, which separates matching by
    // type from matching by UUID, and ordering by grade from ordering by experience.
    // EquipArtifactList stays unset until the first Equip call.
    list_->HaveArtifactList = std::vector<pc::Artifact>{
        Art("a", kArtSword, 1, 90), Art("b", kShield, 1, 90), Art("c", kHelm, 1, 89),
        Art("d", kRing, 1, 90), Art("e", kArtSword, 2, 0)};
  }
  // Empties the shared store again, so these rows do not leak into tests that run afterwards.
  void TearDown() override { store().Reset(); }
  // Appends an entry and creates the list on first use. It neither replaces an entry already in
  // that slot nor checks that the UUID is owned, so tests can also add empty and unknown UUIDs.
  void Equip(uint16_t preset, uint16_t slot, const std::string& uuid) {
    if (!list_->EquipArtifactList) list_->EquipArtifactList.emplace();
    list_->EquipArtifactList->push_back(
        {.ArtifactPresetType = preset, .ArtifactEquipmentSlotType = slot, .ArtifactUUID = uuid});
  }
  static datatables::DataTables& store() { return datatables::DataTables::instance(); }
  // As fixture members, these are constructed before SetUp and destroyed after TearDown, so they
  // span the whole test.
  test::ScopedCoreServices services;
  test::ScopedGameDataReset reset_;
  std::shared_ptr<pc::RspGetMyArtifactList_data> list_;
};

TEST_F(ArtifactRulesTest, LevelsAndExperienceTargets) {
  // Starting from -1 exposes a call that never writes its output, since the first check expects 0.
  int32_t remain = -1;
  // 30 = the first four requirements: level 4, nothing toward 5; one less stays at 3 with 9.
  EXPECT_EQ(G::GetArtifactAttribute_usingExp(kCommon, 1, 30, remain)->ArtifactLevel, 4);
  EXPECT_EQ(remain, 0);
  EXPECT_EQ(G::GetArtifactAttribute_usingExp(kCommon, 1, 29, remain)->ArtifactLevel, 3);
  EXPECT_EQ(remain, 9);
  // Level 10 needs 90 points, so 500 stops at the top level and reports the other 410 as
  // remainder.
  EXPECT_EQ(G::GetArtifactAttribute_usingExp(kCommon, 1, 500, remain)->ArtifactLevel, 10);
  EXPECT_EQ(remain, 410);
  // Negative experience matches no level and yields a null pointer, so a caller has to check the
  // result before using it.
  EXPECT_EQ(G::GetArtifactAttribute_usingExp(kCommon, 1, -1), nullptr);
  EXPECT_EQ(G::GetArtifactAttribute_usingLevel(kCommon, 2, 3)->ArtifactGradeType, 2);
  EXPECT_EQ(G::GetArtifactMaxLevel(kArtSword, 1), 10);
  EXPECT_EQ(G::GetArtifactAccumulrateExp(kArtSword, 1, 4), 30);
  EXPECT_EQ(G::GetArtifactMaxAccumulrateExp(kCommon, 1), 90);
  // 90 is the grade's full experience, and reaching it switches the state from upgrade to
  // promotion; 89 is still an upgrade.
  EXPECT_EQ(G::GetArtifactStateType(kArtSword, 1, 90),
            nDataTables::ArtifactStateType::AST_Promotion);
  EXPECT_EQ(G::GetArtifactStateType(kArtSword, 1, 89), nDataTables::ArtifactStateType::AST_Upgrade);
  EXPECT_EQ(G::GetArtifactLevelAfterPromotion(kArtSword, 1), 4);  // 35 on the grade 2 curve
}

TEST_F(ArtifactRulesTest, EquipSlotsOfTheActivePresetOnly) {
  // The same UUID fills five slots, because only the occupied slots matter to the first two
  // checks.
  for (uint16_t slot = 1; slot <= 5; ++slot) Equip(1, slot, "a");
  // Slot 6 is taken in preset 2 only, so preset 1 still reports it as free and b does not count as
  // equipped.
  Equip(2, 6, "b");
  EXPECT_FALSE(G::CheckFullEquipArtifact());
  EXPECT_EQ(G::GetEmptyArtifactEquipSlot(), nDataTables::ArtifactEquipmentSlotType::AEST_Slot6);
  EXPECT_FALSE(G::CheckEquipArtifact("b"));
  EXPECT_FALSE(G::CheckEquipArtifact(""));
  Equip(1, 6, "c");
  EXPECT_TRUE(G::CheckFullEquipArtifact());
  EXPECT_EQ(G::GetEmptyArtifactEquipSlot(), nDataTables::ArtifactEquipmentSlotType::AEST_None);
  EXPECT_TRUE(G::CheckEquipSameArtifactType("e"));  // a sword is equipped
  EXPECT_FALSE(G::CheckEquipSameArtifactType("d"));
  // A UUID missing from the owned list has no type to compare, and the answer is false.
  EXPECT_FALSE(G::CheckEquipSameArtifactType("nobody"));
  EXPECT_EQ(G::GetArtifactPresetStr(nDataTables::ArtifactPresetType::APT_None), std::nullopt);
  EXPECT_EQ(G::GetArtifactPresetStr(nDataTables::ArtifactPresetType(2)),
            "String_UI_Artifact:30062");
}

TEST_F(ArtifactRulesTest, SetTiersPiecesAndPower) {
  // c is one experience point short of level 10, so three pieces count: tier 2 only.
  Equip(1, 1, "a");
  EXPECT_FALSE(G::CheckHaveArtifactSetEffect());  // one piece reaches no tier
  Equip(1, 2, "b");
  Equip(1, 3, "c");
  // An entry with an empty UUID and one naming an artifact that is not owned must both be passed
  // over without adding a piece.
  Equip(1, 4, "");
  Equip(1, 5, "ghost");
  EXPECT_EQ(G::GetLiArtifactSetEffectInSet().size(), 1u);
  EXPECT_EQ(G::GetHaveArtifactSetEffect().size(), 1u);
  EXPECT_TRUE(G::CheckHaveArtifactSetEffect());
  EXPECT_EQ(G::GetEffectedArtifactSetInfo().at(kSet), 2);
  Equip(1, 6, "d");
  // With d equipped and c raised to 90, all four pieces of the set are at level 10 and the second
  // tier opens.
  list_->HaveArtifactList->at(2).ArtifactAccumulratedCurrentExp = 90;
  const auto tiers = G::GetLiArtifactSetEffectInSet();
  ASSERT_EQ(tiers.size(), 2u);
  EXPECT_EQ(tiers[0].PartEquipCount, 2);
  EXPECT_EQ(tiers[1].PartEquipCount, 4);
  EXPECT_EQ(G::GetEffectedArtifactSetInfo(), (std::map<ArtifactSetGroupType, int>{{kSet, 4}}));
  // Both reached tiers add up: 1.5 + 2.5 = 4.
  EXPECT_EQ(G::GetArtifactSetEffectDictionary().at(nDataTables::EffectTypeID(5)), 4.0f);
  // Four grade-1 pieces at level 10: each 110.75 truncated to 110.
  EXPECT_EQ(G::GetEquipArtifactPower(), 440);
  const auto equip = G::GetArtifactEquipEffectDictionary();
  // Exact comparison works because 1, 0.5 and their sum have exact float representations.
  EXPECT_EQ(equip.at(nDataTables::EffectTypeID(5)), 1.5f);
  EXPECT_EQ(equip.at(nDataTables::EffectTypeID(7)), 2.0f);
}

// A negative result puts the first argument earlier. Each check pits one criterion against a lower
// one that points the other way, or holds the higher criteria equal, so swapping two steps of the
// rule would show.
TEST_F(ArtifactRulesTest, SortPutsEquippedFirstThenGradeExperienceAndCount) {
  Equip(2, 3, "b");
  Equip(1, 4, "c");
  const auto& have = *list_->HaveArtifactList;
  // c has the lower experience (89 against 90) and the higher slot number (4 against 3), yet its
  // preset decides.
  EXPECT_LT(G::ArtifactSortRule(have[2], have[1]), 0);  // preset 1 before preset 2
  EXPECT_LT(G::ArtifactSortRule(have[1], have[0]), 0);  // equipped before unequipped
  // e has no experience and a has 90, so grade must be compared before experience.
  EXPECT_LT(G::ArtifactSortRule(have[4], have[0]), 0);  // unequipped: grade 2 before grade 1
  // Comparing an element with itself has to give 0, as a sort needs a strict order.
  EXPECT_EQ(G::ArtifactSortRule(have[0], have[0]), 0);
  const auto high = Art("x", kArtSword, 5, 0), low = Art("y", kArtSword, 4, 0);
  EXPECT_LT(G::ArtifactSortRule(high, low), 0);
  const auto same1 = Art("p", kArtSword, 1, 0), same2 = Art("q", kArtSword, 1, 0);
  // The last two arguments are counts, and the larger one goes first; swapping them flips the
  // sign.
  EXPECT_LT(G::ArtifactSortRule(same1, same2, 3, 1), 0);
  EXPECT_GT(G::ArtifactSortRule(same1, same2, 1, 3), 0);
  EXPECT_LT(G::ArtifactSortRule(same1, same2), 0);                    // by UUID at the end
  EXPECT_LT(G::ArtifactSortRule(same1, Art("z", kOrphan, 6, 0)), 0);  // no fragment row: last
}

// The server sends an empty slot as an entry with an empty UUID; a fragment, compared as an
// artifact with an empty UUID, must not read as equipped in it.
TEST_F(ArtifactRulesTest, AnEmptySlotEntryLeavesFragmentsSortedByGradeAndCount) {
  Equip(1, 2, "");
  // Builds an inventory slot holding a fragment item, for the ArtifactSortRule overload that takes
  // slots instead of artifacts.
  const auto slot = [](uint16_t item, int64_t count) {
    pc::InvenSlot s;
    s.Item = std::make_shared<pc::InvenItem>();
    s.Item->ItemType = item;
    s.Item->ItemCount = count;
    return s;
  };
  // 502 is of grade 2 while 501 and 503 are of grade 1, so the first pair is settled by grade and
  // the last by 9 against 1.
  const auto grade1 = slot(501, 1), grade2 = slot(502, 1), many = slot(503, 9);
  EXPECT_LT(G::ArtifactSortRule(grade2, grade1), 0);
  EXPECT_GT(G::ArtifactSortRule(grade1, grade2), 0);
  EXPECT_LT(G::ArtifactSortRule(many, grade1), 0);  // same grade: the larger count first
  EXPECT_FALSE(G::CheckEquipArtifact(""));
}

TEST_F(ArtifactRulesTest, RestorationColumnsFollowTheLastFragment) {
  int32_t amount = 0;
  // 2×2 + 3 = 7 points either way.
  EXPECT_EQ(G::GetArtifactRestoreResourceInfo({{501, 2}, {502, 1}}, amount),
            StackableType::RT_SilverCoin);
  EXPECT_EQ(amount, 200);
  EXPECT_EQ(G::GetArtifactRestoreResourceInfo({{502, 1}, {501, 2}}, amount),
            StackableType::RT_Food);
  EXPECT_EQ(amount, 100);
  // One fragment of 501 makes 2 points, which has no row. The amount must be cleared to 0 rather
  // than keep the 100 from the call before.
  EXPECT_EQ(G::GetArtifactRestoreResourceInfo({{501, 1}}, amount), StackableType{});
  EXPECT_EQ(amount, 0);
  // A count whose points wrap past the int range must not land on the 7-point row.
  EXPECT_EQ(G::GetArtifactRestoreResourceInfo({{501, 2'147'483'650}, {502, 1}}, amount),
            StackableType{});
  // 2 × 2,147,483,650 + 3 equals 2^32 + 7, which cut down to 32 bits is exactly 7, so a narrow sum
  // would wrongly find the row.
  EXPECT_EQ(amount, 0);
}

TEST_F(ArtifactRulesTest, EffectLabelsShowOpenSlotsAndTheGradeThatOpensTheRest) {
  // The text "keep" marks labels the call leaves alone. Both vectors get their full size here and
  // do not grow later, so the pointers taken below stay valid.
  std::vector<widgets::UILabel> titleLabels(4, widgets::UILabel("keep")),
      valueLabels(4, widgets::UILabel("keep"));
  std::vector<widgets::UILabel*> titles, values;
  for (int i = 0; i < 4; ++i) {
    titles.push_back(&titleLabels[i]);
    values.push_back(&valueLabels[i]);
  }
  G::SetArtifactEffectLabels(titles, values, kArtSword, 1, 90);  // level 10 of grade 1
  EXPECT_EQ(titleLabels[0].Text(), G::GetEffectExplainString(nDataTables::EffectTypeID(5)));
  EXPECT_EQ(valueLabels[1].Text(), "String_UI_Artifact:50105");
  EXPECT_EQ(titleLabels[2].Text(), "String_UI_Artifact:50106");  // opens at grade 4
  EXPECT_EQ(valueLabels[2].Text(), "String_UI_Artifact:50104");
  // No grade defines a fourth effect for the sword, so that pair of labels is not touched at all.
  EXPECT_EQ(titleLabels[3].Text(), "keep");
  EXPECT_EQ(valueLabels[3].Text(), "keep");

  // 100 points reach level 11, the last level of grade 6, where the value uses a different text
  // key from the one for lower levels.
  G::SetArtifactEffectLabels(titles, values, kArtSword, 6, 100);  // the top grade's top level
  EXPECT_EQ(valueLabels[0].Text(), "String_UI_GreatMan:50039");
  G::SetArtifactEffectLabels(titles, values, kArtSword, 6, 90);  // one level lower
  EXPECT_EQ(valueLabels[0].Text(), "String_UI_Artifact:50105");
}

TEST_F(ArtifactRulesTest, FilterAndCategories) {
  const auto nations = G::GetAllArtifactNationTypeList();
  ASSERT_EQ(nations.size(), 9u);
  EXPECT_EQ(nations.front(), nDataTables::ArtifactDisplayCategoryType::ADCT_Common);
  EXPECT_EQ(G::GetAllArtifactGradeList(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(G::CheckArtifactFilteringPass(nations, {1}, list_->HaveArtifactList->at(0)));
  EXPECT_FALSE(G::CheckArtifactFilteringPass(nations, {2}, list_->HaveArtifactList->at(0)));
  // An empty category list lets nothing through; it does not mean that the filter is off.
  EXPECT_FALSE(G::CheckArtifactFilteringPass({}, {1}, list_->HaveArtifactList->at(0)));
  using N = nDataTables::NationType;
  using C = nDataTables::ArtifactDisplayCategoryType;
  // West falls under the common category, whereas Korea and Persia have their own.
  EXPECT_EQ(G::GetArtifactDisplayCategoryType(N::NT_West), C::ADCT_Common);
  EXPECT_EQ(G::GetArtifactDisplayCategoryType(N::NT_Korea), C::ADCT_Korea);
  EXPECT_EQ(G::GetArtifactDisplayCategoryType(N::NT_Persia), C::ADCT_Persia);
  EXPECT_EQ(G::GetArtifactDisplayCategoryType(N::NT_None), C::ADCT_None);
  EXPECT_EQ(G::GetArtifatctTypeString(kArtSword), "String_UI_Artifact:10006");
  // A type without a display row gives an empty string.
  EXPECT_EQ(G::GetArtifatctTypeString(kOrphan), "");
}

TEST_F(ArtifactRulesTest, AListIsKeptOnceByUuidWithoutWhatTheListsCannotShow) {
  std::vector<pc::Artifact> listed = {
      Art("a", kArtSword, 1, 0), Art("b", kOrphan, 1, 0),    // no display row
      Art("c", kShield, 99, 0),                              // past the grades
      Art("e", kShield, 0, 0),   Art("", kHelm, 1, 0),       // no grade; no UUID
      Art("d", kRing, 2, 5),     Art("a", kArtSword, 2, 7),  // "a" again: the later wins
  };
  // These entries also follow the grade 2 entry for d, so the survivor must be the last one, with
  // grade 1 and 999 points.
  for (int i = 0; i < 1000; ++i) listed.push_back(Art("d", kRing, 1, i));  // one UUID, 1000 times
  const auto kept = G::KeptArtifacts(listed);
  // b, c, e and the entry without a UUID are dropped, which leaves one entry each for a and d.
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].ArtifactUUID.value_or(""), "a");
  EXPECT_EQ(kept[0].ArtifactGrade, 2);
  EXPECT_EQ(kept[1].ArtifactUUID.value_or(""), "d");
  EXPECT_EQ(kept[1].ArtifactAccumulratedCurrentExp, 999);
  // The surviving entries must also pass IsShownArtifact, so the two functions have to agree on
  // what can be shown.
  for (const auto& a : kept) EXPECT_TRUE(G::IsShownArtifact(a));
}

}  // namespace
