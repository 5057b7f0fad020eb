/*
 * Exercises small helpers that mostly turn arguments into a result: colour codes, change flags,
 * generic copies, toast layouts, town building queries, object switching and routine references.
 * Literal inputs go in and the exact output is compared. The town test builds its lists through a
 * shared helper and sets up fake services only before the part that looks up texts. The scene
 * tests run an engine on a manual clock, so frames pass only when a test runs them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "rules/device/SceneUtils.h"
#include "rules/text/ColorAndFlags.h"
#include "rules/text/GenericUtils.h"
#include "rules/town/TownUtils.h"
#include "support/CoreServices.h"
#include "support/FakeOwnTown.h"
#include "support/ManualClock.h"

namespace {

using nDataTables::BuildingType;
using nDataTables::OpenConditionalType;
using rules::Color32;
namespace G = rules::GameUtils;

// Six digits give an opaque colour and eight digits read the last pair as alpha, so "80" becomes
// 128. The prefix is removed before counting: "0x00FF00" has eight characters but six digits,
// hence alpha 255. Bad input yields the all-zero colour instead of an error.
TEST(ColorCodes, LengthCountsTheDigitsAfterThePrefix) {
  struct Case {
    const char* code;
    Color32 color;
  } cases[] = {
      {"FFFFFF", {255, 255, 255, 255}}, {"FF000080", {255, 0, 0, 128}},
      {"0x00FF00", {0, 255, 0, 255}},   {"#00FF00", {0, 255, 0, 255}},
      {"#FF000080", {255, 0, 0, 128}},  {"0x00FF0040", {0, 255, 0, 64}},
      {"FFFFF", {0, 0, 0, 0}},          {"GGGGGG", {0, 0, 0, 0}},
      {"#FFFFFFF", {0, 0, 0, 0}},       {"0x#FFFF", {0, 0, 0, 0}},  // one prefix only
      {"00FF0x", {0, 0, 0, 0}},                                     // a prefix counts only in front
  };
  for (const Case& c : cases) EXPECT_EQ(G::ConvertHexCodeToColor32(c.code), c.color) << c.code;
  // The way back writes alpha as well, in upper case and without a prefix. Each channel takes two
  // digits, so 10 becomes "0A".
  EXPECT_EQ(G::ConvertColor32ToHexCode({255, 36, 10, 128}), "FF240A80");
}

TEST(ChangeFlags, BitsLowestFirst) {
  // The result holds bit positions, not masks: bits 0 and 63 come back as 0 and 63. The 64-bit one
  // is needed because shifting a plain int by 63 is undefined.
  const auto flags = G::GetULongToArrChangeDataFlag((uint64_t{1} << 63) | 1);
  ASSERT_EQ(flags.size(), 2u);
  EXPECT_EQ(static_cast<int>(flags[0]), 0);
  EXPECT_EQ(static_cast<int>(flags[1]), 63);
  EXPECT_TRUE(G::GetULongToArrChangeDataFlag(0).empty());
  // The separator follows each name, so even a single flag ends in " , ".
  EXPECT_EQ(G::GetChangeDataFlagLog(1ull << 16), "CDF_NewNotice , ");
  EXPECT_EQ(G::GetChangeDataFlagLog(0), "");
}

TEST(GenericCopies, EveryFieldIsCopiedAndHandlesStayShared) {
  struct Held {
    int level = 0;
    std::string name;
    std::shared_ptr<int> handle;
  };
  Held source{3, "keep", std::make_shared<int>(7)};
  // The target starts with other values in its fields, so one that was not copied would show.
  Held target{9, "old", nullptr};
  G::CopyInnerValueable(source, target);
  EXPECT_EQ(target.level, 3);
  EXPECT_EQ(target.name, "keep");
  // Comparing shared pointers compares addresses; a fresh copy of the 7 would fail here.
  EXPECT_EQ(target.handle, source.handle);
}

TEST(NotifyLayouts, EachKindHasItsToast) {
  using rules::eNotifyType;
  using rules::NotifyObjType;
  EXPECT_EQ(G::GetNotifyObjTypeByNotifyType(eNotifyType::BuildingAndUpgrade),
            NotifyObjType::IconText);
  EXPECT_EQ(G::GetNotifyObjTypeByNotifyType(eNotifyType::Power), NotifyObjType::ExperiencePower);
  // Power is the one kind tried with the extra flag: left out it gives ExperiencePower, set to
  // true it gives Power.
  EXPECT_EQ(G::GetNotifyObjTypeByNotifyType(eNotifyType::Power, true), NotifyObjType::Power);
  EXPECT_EQ(G::GetNotifyObjTypeByNotifyType(eNotifyType::QuestBoardCompleteAble),
            NotifyObjType::BattleResult);
  EXPECT_EQ(G::GetNotifyObjTypeByNotifyType(eNotifyType::AddAllianceBookmark),
            NotifyObjType::Notice);
  EXPECT_EQ(G::GetNotifyObjTypeByNotifyType(static_cast<eNotifyType>(40)),
            NotifyObjType::BattleResult);
}

// Sets just type, level and insignia level; the other fields keep what the default constructor
// gives them.
packet_client2continent::BuildingObj Building(BuildingType type, uint8_t level,
                                              uint8_t insignia = 0) {
  packet_client2continent::BuildingObj b;
  b.Type = static_cast<uint16_t>(type);
  b.Level = level;
  b.InsigniaLv = insignia;
  return b;
}

TEST(TownRules, BuildingLevelsAndOpenConditions) {
  EXPECT_TRUE(G::CheckResourceBuilding(uint16_t{7}));
  EXPECT_TRUE(G::CheckResourceBuilding(BuildingType::BT_IronMine));
  EXPECT_FALSE(G::CheckResourceBuilding(uint16_t{11}));

  std::vector<packet_client2continent::BuildingObj> town = {Building(BuildingType::BT_Farm, 3),
                                                            Building(BuildingType::BT_Farm, 8, 2)};
  EXPECT_EQ(G::GetBuildingLevel(town, BuildingType::BT_Farm), 3);  // the first, not the highest
  // An absent building reads as level 1, so the level alone cannot tell it from a real level-1
  // building.
  EXPECT_EQ(G::GetBuildingLevel(town, BuildingType::BT_Prison), 1);
  // On duplicates the two lookups disagree: the object lookup returns the level-8 farm, the level
  // lookup above the level-3 one.
  EXPECT_EQ(G::GetBuildingObj(town, BuildingType::BT_Farm)->Level, 8);

  // Works on a copy, so the academy never reaches the checks further down. Level 0 adds no
  // academy. Against a required 5, level 4 fails and 5 passes, so the bound is inclusive.
  auto academy = [&](int level) {
    std::vector<packet_client2continent::BuildingObj> t = town;
    if (level) t.push_back(Building(BuildingType::BT_Academy, static_cast<uint8_t>(level)));
    return G::CheckOpenCondition(t, 1, OpenConditionalType::OCT_Building, "BT_Academy", 5);
  };
  EXPECT_FALSE(academy(0));
  EXPECT_FALSE(academy(4));
  EXPECT_TRUE(academy(5));
  // An unknown name keeps the condition closed even though the required value is 0.
  EXPECT_FALSE(
      G::CheckOpenCondition(town, 1, OpenConditionalType::OCT_Building, "NoSuchBuilding", 0));
  // The first farm has insignia 0 and the second 2, so the check has to look past the first match.
  EXPECT_TRUE(
      G::CheckOpenCondition(town, 1, OpenConditionalType::OCT_Building_Insignia, "BT_Farm", 2));
  // OCT_None is open whatever the name and the value, here 99 against lord level 0.
  EXPECT_TRUE(G::CheckOpenCondition(town, 0, OpenConditionalType::OCT_None, "x", 99));
  EXPECT_FALSE(G::CheckOpenCondition(town, 9, OpenConditionalType::OCT_LordLevel, "", 10));

  test::ScopedCoreServices services;
  // A text is found by sheet name and number, and Building_Name carries that number as a string.
  // Texts 76 and 77 differ, so the name returned tells which row was used.
  services.localization.texts[{"String_Name_Building", 77}] = "Academy";
  services.localization.texts[{"String_Explain_OpenInfo", 5}] = "{0} level {1}";
  test::FakeOwnTown own;
  own.nation = static_cast<uint16_t>(nDataTables::NationType::NT_East);
  nDataTables::cBuildingTable names;
  // The first row names the building, whatever the own nation.
  names.BuildingDisplay_Data = {{.BuildingType = BuildingType::BT_Academy, .Building_Name = "76"},
                                {.BuildingType = BuildingType::BT_Academy,
                                 .Building_Name = "77",
                                 .NationType = nDataTables::NationType::NT_East}};
  services.localization.texts[{"String_Name_Building", 76}] = "School";
  const std::vector<nDataTables::cOpenConditionalUse_Data> explains = {
      {.OpenConditionalType = OpenConditionalType::OCT_Building, .ExplainStringKey = 5}};
  // Explain key 5 leads to "{0} level {1}"; the building name fills the first slot and the
  // required level the second.
  EXPECT_EQ(G::GetOpenConditionExplainString(explains, names, OpenConditionalType::OCT_Building,
                                             "BT_Academy", 5),
            "School level 5");
  EXPECT_EQ(G::GetBuildingName(names, BuildingType::BT_Academy), "School");
  // A building without a row gives an empty name.
  EXPECT_EQ(G::GetBuildingName(names, BuildingType::BT_Castle), "");
  EXPECT_EQ(G::GetOpenConditionPurposeStr(names, OpenConditionalType::OCT_LordLevel, "BT_Academy"),
            "");
}

}  // namespace

namespace {

TEST(SceneUtils, SwitchingSkipsMissingAndUnchangedObjects) {
  test::ManualClock clock;
  engine::Engine engine(clock);
  engine::Object* a = engine.CreateObject("A");
  engine::Object* b = engine.CreateObject("B");
  b->SetActive(false);
  // The null sits between two live objects, so the call must step over it; b is inactive
  // beforehand and must stay so.
  engine::Object* list[] = {a, nullptr, b};
  rules::GameUtils::SetActive(false, list);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_FALSE(b->ActiveSelf());
  // The pointer is taken by reference and set to null, which turns the second call into a no-op.
  rules::GameUtils::Destroy(a);
  EXPECT_EQ(a, nullptr);
  rules::GameUtils::Destroy(a);  // nothing left to destroy

  const nDataTables::RepeatWorkType delayed[] = {static_cast<nDataTables::RepeatWorkType>(3)};
  EXPECT_TRUE(rules::GameUtils::CheckDelayedResetDataByRepeatWorkType(delayed, delayed[0]));
  EXPECT_FALSE(rules::GameUtils::CheckDelayedResetDataByRepeatWorkType(
      delayed, static_cast<nDataTables::RepeatWorkType>(4)));
}

}  // namespace

namespace {

struct Timer : engine::Component {};

// Counts before it first suspends, so a start that runs at once shows as a tick. The loop has no
// exit and ends only when the routine is stopped or destroyed.
engine::Routine Count(int* ticks) {
  while (true) {
    ++*ticks;
    co_await engine::NextFrame{};
  }
}

TEST(SceneUtils, OneRoutinePerReference) {
  test::ManualClock clock;
  engine::Engine engine(clock);
  auto* timer = engine.CreateObject("Timer")->AddComponent<Timer>();
  engine::RoutineHandle held;
  int first = 0, second = 0;
  // Starting runs the routine up to its first wait, so first is already 1 when the next call
  // replaces it. second gets one tick at its start and one in each of three frames, 4 in total.
  rules::GameUtils::StartCoroutine_Utils(timer, held, Count(&first));
  rules::GameUtils::StartCoroutine_Utils(timer, held, Count(&second));  // replaces the first
  test::RunFrames(engine, clock, 3, 1.0 / 30);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 4);
  // Stopping also clears the handle, and two more frames leave the count at 4.
  rules::GameUtils::StopCoroutine_Utils(timer, held);
  EXPECT_FALSE(held.Valid());
  test::RunFrames(engine, clock, 2, 1.0 / 30);
  EXPECT_EQ(second, 4);

  // An inactive component neither stops the old routine nor starts the new one.
  rules::GameUtils::StartCoroutine_Utils(timer, held, Count(&first));
  // Count would tick at once if started, so third staying 0 proves that it never ran; the handle
  // still refers to the routine started before.
  timer->SetEnabled(false);
  int third = 0;
  rules::GameUtils::StartCoroutine_Utils(timer, held, Count(&third));
  EXPECT_EQ(third, 0);
  EXPECT_TRUE(held.Valid());
}

}  // namespace
