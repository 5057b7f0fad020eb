// The simulator scene on the replay tables of the battle tests: saved runs, the winner rule,
// edits that reach the next run, resets to the scene-start values, and the game's own tables
// left alone.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "battle/ReplayFixture.h"
#include "battle/simulator/BS_Utils.h"
#include "battle/simulator/BattleSimulator.h"
#include "core/ApplicationData.h"
#include "engine/DeviceStore.h"
#include "engine/Engine.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/TempDir.h"
#include "widgets/Widget.h"

namespace {

using namespace replaytest;
using battle::BattleLogEntry;
using battle::BattleLogEntry_TroopCount;
using battle::BattleLogType;
using battle::BattleSimulator;
using battle::BS_BattleReport;

class SimulatorTest : public ReplayTest {
 protected:
  void SetUp() override {
    tables.Install();
    store_ = std::make_unique<engine::DeviceStore>(dir_.Path() / "DeviceStore.json");
    core::ApplicationData::SetDeviceStore(store_.get());
    engine_ = std::make_unique<engine::Engine>(clock_);
    root_ = engine_->CreateObject("UI Root");
    root_->AddComponent<widgets::UIRoot>();
  }
  void TearDown() override {
    engine_.reset();
    core::ApplicationData::SetDeviceStore(nullptr);
    ReplayTest::TearDown();
  }
  BattleSimulator* OpenScene() {
    BattleSimulator* sim = BattleSimulator::Open(root_);
    test::RunFrames(*engine_, clock_, 2, 1.0 / 30);
    return sim;
  }
  void CloseScene(BattleSimulator* sim) {
    sim->OnClickClose();
    test::RunFrames(*engine_, clock_, 1, 1.0 / 30);
  }
  // 40 swordmen against 30 spearmen, both from the first probability row, three rounds.
  static void SetArmies(BattleSimulator& sim) {
    sim.iptRound->Set("3", false);
    sim.attackerTroop->CB_OnClickUnitGroupTypeBtn(UGT::UGT_Swordman);
    sim.attackerTroop->CB_OnClickUnitTypeItem(static_cast<nd::UnitType>(kSwordA));
    sim.attackerTroop->CB_OnUpdateItemData({static_cast<nd::UnitType>(kSwordA), 40});
    sim.defenserTroop->CB_OnClickUnitGroupTypeBtn(UGT::UGT_Spearman);
    sim.defenserTroop->CB_OnClickUnitTypeItem(static_cast<nd::UnitType>(kSpear));
    sim.defenserTroop->CB_OnUpdateItemData({static_cast<nd::UnitType>(kSpear), 30});
    TypeStartRows(sim);
  }
  static void TypeStartRows(BattleSimulator& sim) {
    for (battle::BS_TroopInfo* troop : {sim.attackerTroop.Get(), sim.defenserTroop.Get()}) {
      troop->iptRandomKey->Set("1", false);
      troop->ChangeRandomKey();
    }
  }
  static double LastRemain(const battle::BS_BattleSaveData& run, R side) {
    double left = 0;
    for (const auto& e : run.logData)
      if (e.logType == BattleLogType::TroopCount && e.rollType == side)
        if (const auto* c = std::get_if<BattleLogEntry_TroopCount>(&e.logObj)) {
          left = 0;
          for (const auto& u : c->unitList) left += u.remainCount;
        }
    return left;
  }

  test::TempDir dir_;
  std::unique_ptr<engine::DeviceStore> store_;
  engine::ManualClock clock_;
  std::unique_ptr<engine::Engine> engine_;
  engine::Object* root_ = nullptr;
};

TEST_F(SimulatorTest, AnEleventhRunDropsTheOldestAndRestartsShowTheSameReport) {
  BattleSimulator* sim = OpenScene();
  SetArmies(*sim);
  for (int i = 0; i < 10; ++i) {
    sim->iptRound->Set(std::to_string(i + 1), false);
    sim->OnClickBattleStart();
  }
  ASSERT_EQ(sim->battleDataList.size(), 10u);
  EXPECT_EQ(sim->battleDataList[9].battleRound, 1);  // the oldest is the last slot
  sim->iptRound->Set("11", false);
  sim->OnClickBattleStart();
  ASSERT_EQ(sim->battleDataList.size(), 10u);
  EXPECT_EQ(sim->battleDataList[0].battleRound, 11);
  EXPECT_EQ(sim->battleDataList[9].battleRound, 2);
  EXPECT_FALSE(store_->HasKey(BattleSimulator::GetBattleDataKey(10)));
  const std::string shownAlive = sim->attackerReport->lbAlive->Text();
  const std::string shownDate = sim->attackerReport->lbDate->Text();
  EXPECT_EQ(sim->attackerReport->lbRound->Text(), "R:11");
  EXPECT_EQ(sim->attackerReport->lbSlot->Text(), "1");

  // The scene again: slot 9 holds the second run, and slot 0 shows as it did.
  CloseScene(sim);
  sim = OpenScene();
  ASSERT_EQ(sim->battleDataList.size(), 10u);
  EXPECT_EQ(sim->battleDataList[9].battleRound, 2);
  EXPECT_EQ(sim->attackerReport->lbAlive->Text(), shownAlive);
  EXPECT_EQ(sim->attackerReport->lbDate->Text(), shownDate);
  EXPECT_EQ(sim->iptRound->Value(), "11");  // the top bar persists
}

// A fresh scene's top bar starts on the field battle, one round and no counter; what a run
// takes is kept as plain numbers and comes back on the next visit. A text that reads as no
// number counts as 0 and a chooser showing no name as no battle type.
TEST_F(SimulatorTest, TheTopBarStartsPlainKeepsItsNumbersAndReadsNonsenseAsZero) {
  BattleSimulator* sim = OpenScene();
  EXPECT_EQ(sim->lbBattleType->Text(), "필드");
  EXPECT_EQ(sim->iptRound->Value(), "1");
  EXPECT_EQ(sim->iptCountAttackRate->Value(), "0.0000");

  SetArmies(*sim);
  sim->iptRound->Set("4", false);
  sim->iptCountAttackRate->Set("0.25", false);
  sim->OnClickBattleStart();
  EXPECT_FLOAT_EQ(sim->curCountAttackRate, 0.25f);
  EXPECT_FLOAT_EQ(battle::BS_Utils::CountAttackRate, 0.25f);
  EXPECT_FLOAT_EQ(sim->SimulationInfoToData().countAttackRate, 0.25f);
  EXPECT_EQ(sim->iptCountAttackRate->Value(), "0.2500");
  EXPECT_EQ(store_->GetInt("BattleSimulator_BattleType"), 1);
  EXPECT_EQ(store_->GetInt("BattleSimulator_Round"), 4);
  EXPECT_FLOAT_EQ(store_->GetFloat("BattleSimulator_CountAttackRate"), 0.25f);

  CloseScene(sim);
  sim = OpenScene();
  EXPECT_EQ(sim->iptRound->Value(), "4");
  EXPECT_EQ(sim->iptCountAttackRate->Value(), "0.2500");
  EXPECT_FLOAT_EQ(sim->curCountAttackRate, 0.25f);

  SetArmies(*sim);
  sim->iptRound->Set("four", false);
  sim->iptCountAttackRate->Set("lots", false);
  sim->lbBattleType->SetText("");
  sim->OnClickBattleStart();
  EXPECT_EQ(sim->curRound, 0);
  EXPECT_EQ(sim->curBattleType, nDataTables::BattleTypeGroup::BTG_None);
  EXPECT_FLOAT_EQ(battle::BS_Utils::CountAttackRate, 0.f);
  EXPECT_EQ(sim->iptCountAttackRate->Value(), "0.0000");
  ASSERT_FALSE(sim->battleDataList.empty());
  EXPECT_EQ(sim->battleDataList[0].battleRound, 0);
}

// A slot past the runs held shows nothing new and says so.
TEST_F(SimulatorTest, ASlotWithoutARunLeavesTheReportAsItWas) {
  BattleSimulator* sim = OpenScene();
  SetArmies(*sim);
  sim->OnClickBattleStart();
  ASSERT_EQ(sim->battleDataList.size(), 1u);
  const std::string shown = sim->attackerReport->lbSlot->Text();
  test::LogCapture logs;
  for (const int slot : {1, -1}) sim->OnClickSavedBtn(slot);
  int said = 0;
  for (const auto& line : logs.Lines()) said += line.text == "Not Exist Data" ? 1 : 0;
  EXPECT_EQ(said, 2);
  EXPECT_EQ(sim->attackerReport->lbSlot->Text(), shown);
}

TEST_F(SimulatorTest, TheWinnerIsDecidedByUnitsLeftThenByLostPower) {
  // Power: swordmen 2, spearmen 1 (the fixture's rows).
  auto count = [](R side, std::vector<std::pair<uint16_t, std::pair<double, double>>> units) {
    BattleLogEntry_TroopCount c{.rollType = side};
    for (auto [type, n] : units)
      c.unitList.push_back({UGT::UGT_None, static_cast<nd::UnitType>(type), n.first, n.second});
    return BattleLogEntry{side, BattleLogType::TroopCount, 1, 1, c};
  };
  struct Case {
    const char* name;
    BattleLogEntry attacker, defender;
    R winner;
  };
  const Case cases[] = {
      {"equal lost power: the defender", count(R::BRTG_Attack, {{kSwordA, {10, 5}}}),
       count(R::BRTG_Defense, {{kSpear, {20, 10}}}), R::BRTG_Defense},
      {"the attacker lost less", count(R::BRTG_Attack, {{kSwordA, {10, 6}}}),
       count(R::BRTG_Defense, {{kSpear, {20, 10}}}), R::BRTG_Attack},
      {"under one attacker left loses first", count(R::BRTG_Attack, {{kSwordA, {10, 0.9}}}),
       count(R::BRTG_Defense, {{kSpear, {20, 0}}}), R::BRTG_Defense},
      {"no defender left", count(R::BRTG_Attack, {{kSwordA, {10, 1}}}),
       count(R::BRTG_Defense, {{kSpear, {20, 0.5}}}), R::BRTG_Attack},
  };
  battle::BS_BaseDataSave::instance()->CopyBaseData();
  for (const auto& c : cases) {
    // An earlier count of the same side is overridden by the later one.
    std::vector<BattleLogEntry> log = {count(R::BRTG_Attack, {{kSwordA, {10, 0}}}), c.attacker,
                                       c.defender};
    log[0].round = 0;
    EXPECT_EQ(BS_BattleReport::Winner(log), c.winner) << c.name;
  }
}

// A cell shows a sheet's float as it was written, a double as itself, whole numbers without a
// fraction and large ones without an exponent.
// The battle type and unit group names are the fixed Korean labels and read back both ways;
// a name of another language is no battle type.
TEST(SimulatorLabelTest, BattleTypesAndGroupsHaveFixedNames) {
  using battle::BS_Utils;
  using BT = nDataTables::BattleTypeGroup;
  const std::pair<int, const char*> types[] = {{1, "필드"},   {2, "타운"},     {3, "몬스터"},
                                               {4, "레이드"}, {5, "불가사의"}, {6, "황성"}};
  for (const auto& [value, name] : types) {
    EXPECT_EQ(BS_Utils::BattleTypeToString(static_cast<BT>(value)), name);
    EXPECT_EQ(BS_Utils::StringToBattleType(name), static_cast<BT>(value));
  }
  EXPECT_EQ(BS_Utils::BattleTypeToString(static_cast<BT>(7)), "");
  EXPECT_EQ(BS_Utils::StringToBattleType("Field"), BT::BTG_None);
  const char* groups[] = {"검병", "창병", "궁병", "석궁병", "기병", "궁기병", "충차", "투석기"};
  for (int i = 1; i <= 8; ++i)
    EXPECT_EQ(BS_Utils::UnitGroupTypeToString(static_cast<nDataTables::UnitGroupType>(i)),
              groups[i - 1]);
  EXPECT_EQ(BS_Utils::UnitGroupTypeToString(static_cast<nDataTables::UnitGroupType>(9)), "");
}

TEST(SimulatorNumberTextTest, CellsShowTheirNumbersShortest) {
  const std::pair<double, const char*> cases[] = {
      {static_cast<double>(0.01f), "0.01"}, {0.1, "0.1"},           {5.0, "5"},
      {static_cast<double>(2.5f), "2.5"},   {1000000.0, "1000000"}, {-20.0, "-20"}};
  for (auto [value, text] : cases) EXPECT_EQ(battle::BS_Utils::NumberText(value), text) << value;
}

// The scene's base tables are deep copies through JSON: every list reads the same as the game's,
// and a change to a copy's row leaves the game's row alone.
TEST_F(SimulatorTest, TheBaseTablesAreDeepCopiesOfTheGamesTables) {
  const auto& game = *datatables::UnitTable();
  nd::cUnitTable copy;
  ASSERT_TRUE(battle::BS_Utils::CopyClass(game, copy));
  ASSERT_FALSE(copy.Unit_Attribute.empty());
  EXPECT_EQ(base::ToJsonText(copy.Unit_Attribute), base::ToJsonText(game.Unit_Attribute));
  EXPECT_EQ(base::ToJsonText(copy.ATKTurn_PassiveSkill),
            base::ToJsonText(game.ATKTurn_PassiveSkill));
  copy.Unit_Attribute[0].Attack += 100;
  EXPECT_NE(copy.Unit_Attribute[0].Attack, game.Unit_Attribute[0].Attack);
  // Look-ups of the copy find its own rows.
  EXPECT_EQ(copy.FindUnitAttribute(copy.Unit_Attribute[0].UnitTypeName), &copy.Unit_Attribute[0]);

  nd::cBattleTable battles;
  ASSERT_TRUE(battle::BS_Utils::CopyClass(*datatables::BattleTable(), battles));
  EXPECT_EQ(base::ToJsonText(battles.Battle_Formation),
            base::ToJsonText(datatables::BattleTable()->Battle_Formation));

  battle::BS_BaseDataSave::instance()->CopyBaseData();
  const auto& base = *battle::BS_BaseDataSave::instance()->UnitTable;
  EXPECT_NE(&base, &game);
  EXPECT_EQ(base::ToJsonText(base.Unit_Attribute), base::ToJsonText(game.Unit_Attribute));
}

TEST_F(SimulatorTest, AnEditReachesTheNextRunAndResetBringsBackTheSceneStartValue) {
  const auto gameUnits = datatables::UnitTable();
  BattleSimulator* sim = OpenScene();
  SetArmies(*sim);
  sim->OnClickBattleStart();
  const double before = LastRemain(sim->battleDataList[0], R::BRTG_Defense);

  // The swordmen hit twice as hard: the spearmen lose more.
  auto* line = sim->attackerTroop->lines->GetComponentsInChildren<battle::BS_TroopInfoItem>()[0];
  line->iptATK->SetValue("16");
  sim->OnClickBattleStart();
  const double edited = LastRemain(sim->battleDataList[0], R::BRTG_Defense);
  EXPECT_LT(edited, before);
  // The game's own table is neither replaced nor changed.
  EXPECT_EQ(datatables::UnitTable(), gameUnits);
  EXPECT_EQ(gameUnits->FindUnitAttribute(static_cast<nd::UnitType>(kSwordA))->Attack, 8);

  // The skill editor: the swordmen's skill always fires now.
  sim->unitSkill->CB_OnClickUnitGroupTypeBtn(UGT::UGT_Swordman);
  auto* skill = sim->unitSkill->grid->GetComponentsInChildren<battle::BS_UnitSkillItem>()[0];
  EXPECT_EQ(skill->lbRate->Value(), "50");
  skill->lbRate->SetValue("100");
  EXPECT_EQ(battle::BS_BaseDataSave::instance()->Units().ATKTurn_PassiveSkill[0].ActiveRate, 100);

  // A restart applies the stored edits again; reset gives the scene-start values back.
  CloseScene(sim);
  sim = OpenScene();
  EXPECT_EQ(battle::BS_BaseDataSave::instance()->Units().ATKTurn_PassiveSkill[0].ActiveRate, 100);
  sim->attackerTroop->CB_OnClickUnitGroupTypeBtn(UGT::UGT_Swordman);
  line = sim->attackerTroop->lines->GetComponentsInChildren<battle::BS_TroopInfoItem>()[0];
  EXPECT_EQ(line->iptATK->Value(), "16");
  line->OnClickResetBtn();
  EXPECT_EQ(line->iptATK->Value(), "8");
  sim->unitSkill->CB_OnClickUnitGroupTypeBtn(UGT::UGT_Swordman);
  skill = sim->unitSkill->grid->GetComponentsInChildren<battle::BS_UnitSkillItem>()[0];
  skill->OnClickResetBtn();
  EXPECT_EQ(skill->lbRate->Value(), "50");
  // The start rows are drawn afresh in a new scene: the same ones again.
  TypeStartRows(*sim);
  sim->OnClickBattleStart();
  EXPECT_EQ(LastRemain(sim->battleDataList[0], R::BRTG_Defense), before);
}

// A special-unit skill lists one item per unit row, and each item edits and resets its own row.
TEST_F(SimulatorTest, EachSpecialUnitRowHasItsOwnItem) {
  auto& sword = tables.units.UnitGroup_Attribute[0];
  sword.UnitGroupSkillType2 = UGST::UGST_SpecialUnit_PassiveSkill;
  sword.UnitGroupSkill2 = UGS::UGS_SwordmanSkill2;
  tables.units.SpecialUnit_PassiveSkill = {{.UnitGroupSkill = UGS::UGS_SwordmanSkill2,
                                            .UnitType1 = static_cast<nd::UnitType>(kSwordA),
                                            .IncreaseATKPerUnit_Per = 0.25f,
                                            .IncreaseDEFPerUnit_Per = 0.5f},
                                           {.UnitGroupSkill = UGS::UGS_SwordmanSkill2,
                                            .UnitType1 = static_cast<nd::UnitType>(kSwordB),
                                            .IncreaseATKPerUnit_Per = 0.75f,
                                            .IncreaseDEFPerUnit_Per = 1.0f}};
  tables.Install();
  BattleSimulator* sim = OpenScene();
  sim->unitSkill->CB_OnClickUnitGroupTypeBtn(UGT::UGT_Swordman);
  std::vector<battle::BS_UnitSkillItem*> special;
  for (auto* item : sim->unitSkill->grid->GetComponentsInChildren<battle::BS_UnitSkillItem>())
    if (item->skillType == UGST::UGST_SpecialUnit_PassiveSkill) special.push_back(item);
  ASSERT_EQ(special.size(), 2u);
  EXPECT_EQ(special[0]->lbSpecialAtkRate->Value(), "0.25");
  EXPECT_EQ(special[1]->lbSpecialAtkRate->Value(), "0.75");

  const auto& rows = battle::BS_BaseDataSave::instance()->Units().SpecialUnit_PassiveSkill;
  special[1]->lbSpecialAtkRate->SetValue("3");
  EXPECT_FLOAT_EQ(rows[0].IncreaseATKPerUnit_Per, 0.25f);
  EXPECT_FLOAT_EQ(rows[1].IncreaseATKPerUnit_Per, 3);
  special[0]->lbSpecialDefRate->SetValue("2");
  special[1]->OnClickResetBtn();
  EXPECT_FLOAT_EQ(rows[1].IncreaseATKPerUnit_Per, 0.75f);
  EXPECT_EQ(special[1]->lbSpecialAtkRate->Value(), "0.75");
  EXPECT_FLOAT_EQ(rows[0].IncreaseDEFPerUnit_Per, 2);  // the other item's edit stays
}

TEST_F(SimulatorTest, AFormationSwapAndItsResetReachTheWorkingTablesOnly) {
  BattleSimulator* sim = OpenScene();
  auto items = sim->attackFormation->grid->GetComponentsInChildren<battle::BS_UnitFormationItem>();
  ASSERT_EQ(items.size(), 10u);
  auto* field = items[0];
  // The selector opens over the pressed button.
  engine::Object* third = field->GetObject().Find("Groups/3");
  ASSERT_NE(third, nullptr);
  third->SetLocalPosition({40, -120, 0});
  field->OnClickTypeBtn(3);
  const engine::Vec3 at = sim->attackFormation->objSelector->GetObject().Position();
  const engine::Vec3 want = third->Position();
  EXPECT_FLOAT_EQ(at.x, want.x);
  EXPECT_FLOAT_EQ(at.y, want.y);
  sim->attackFormation->objSelector->OffSelectorPopup();
  field->OnClickTypeBtn(1);
  sim->attackFormation->objSelector->OnClickGroupTypeBtn(UGT::UGT_Siegeweapon);
  const auto& live = battle::BS_BaseDataSave::instance()->Battle().Battle_Formation;
  const auto* row = &live[0];
  EXPECT_EQ(row->BattleOder1, UGT::UGT_Siegeweapon);
  EXPECT_EQ(row->BattleOder2, UGT::UGT_Spearman);
  EXPECT_EQ(row->BattleOder8, UGT::UGT_Swordman);
  EXPECT_EQ(datatables::BattleTable()->Battle_Formation[0].BattleOder1, UGT::UGT_Swordman);
  field->OnClickResetBtn();
  EXPECT_EQ(row->BattleOder1, UGT::UGT_Swordman);
  EXPECT_EQ(row->BattleOder8, UGT::UGT_Siegeweapon);
}

}  // namespace

namespace {

TEST_F(SimulatorTest, AUnitEditedToNoHitPointsCountsAsDead) {
  BattleSimulator* sim = OpenScene();
  SetArmies(*sim);
  sim->defenserTroop->CB_OnClickUnitGroupTypeBtn(UGT::UGT_Spearman);
  auto* line = sim->defenserTroop->lines->GetComponentsInChildren<battle::BS_TroopInfoItem>()[0];
  line->iptHP->SetValue("0");
  sim->OnClickBattleStart();
  ASSERT_FALSE(sim->battleDataList.empty());
  EXPECT_FALSE(sim->battleDataList[0].logData.empty());
  EXPECT_EQ(LastRemain(sim->battleDataList[0], R::BRTG_Defense), 0);
  EXPECT_EQ(sim->defenserReport->lbTotal->Text(), "30");
  EXPECT_EQ(sim->defenserReport->lbAlive->Text(), "0");
  EXPECT_EQ(sim->attackerReport->lbWin->Text(), "WIN");
  EXPECT_TRUE(sim->attackerReport->lbWin->GetObject().ActiveSelf());
}

}  // namespace

namespace {

TEST_F(SimulatorTest, DamagedStoredValuesAreLeftOut) {
  store_->SetString(BattleSimulator::GetBattleDataKey(0),
                    R"({"battleType":1,"logData":[{"logType":5,"logObj":{"rollType":"x"}}]})");
  store_->SetString(BattleSimulator::GetBattleDataKey(1), R"({"battleType":1,"battleRound":4})");
  store_->SetString("BS_TroopInfo_1_1", R"([{"unitType":"sword","unitCount":3}])");
  BattleSimulator* sim = OpenScene();
  ASSERT_EQ(sim->battleDataList.size(), 1u);
  EXPECT_EQ(sim->battleDataList[0].battleRound, 4);
  EXPECT_TRUE(sim->attackerTroop->unitDataList[UGT::UGT_Swordman].empty());
  // The rest of the scene started: the editors are built.
  EXPECT_EQ(
      sim->attackFormation->grid->GetComponentsInChildren<battle::BS_UnitFormationItem>().size(),
      10u);
}

}  // namespace
