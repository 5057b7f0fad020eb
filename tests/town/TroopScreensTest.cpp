// The troop and defence screens over the shipped sheets and the sample town: what each screen
// shows and what it asks of the hub (recorded), with the rules behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include <string>
#include <vector>

#include "base/RecordJson.h"
#include "core/ApplicationData.h"
#include "core/MyTownInfo.h"
#include "engine/DeviceStore.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "rules/device/LocalSave.h"
#include "rules/device/TableCache.h"
#include "rules/town/TownHolder.h"
#include "support/TempDir.h"
#include "tables/groups/DefenseWeaponTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/TechnologyTable.h"
#include "tables/groups/UnitTable.h"
#include "town/ActionButtons.h"
#include "town/TownViewTestSupport.h"
#include "widgets/ScreenDump.h"
#include "town/defence/DefenseWeaponInfoUI.h"
#include "town/defence/DefenseWeaponUI.h"
#include "town/defence/WatchTowerPopup.h"
#include "town/research/ResearchPopups.h"
#include "town/troops/CountPicker.h"
#include "town/troops/DrillGroundInfoUI.h"
#include "town/troops/DrillGroundPresetUI.h"
#include "town/troops/HospitalPopupUI.h"
#include "town/troops/TrainingCountItemSelectUI.h"
#include "town/troops/TroopHub.h"
#include "town/troops/TroopPopups.h"
#include "town/troops/TroopPopupsOpen.h"
#include "town/troops/UnitInfoUI.h"
#include "town/troops/UnitInfoUIDrag.h"
#include "town/troops/UnitTrainingUI.h"
#include "town/troops/WorkCosts.h"

namespace town::testing {
namespace {

namespace pc = packet_client2continent;
using nDataTables::BuildingState;
using nDataTables::DefenseWeaponType;
using nDataTables::MarchPresetType;
using nDataTables::NationType;
using nDataTables::StackableType;
using nDataTables::UnitType;

// What the screens ask of the hub, one line each.
class RecordingTroopHub : public TroopHub {
 public:
  // Requests are kept in the order they were made. A test either compares the whole list, which
  // also proves that nothing else was asked, or clears it between steps.
  std::vector<std::string> calls;
  // TroopHub::Set returns the hub it replaces, so the recorder installs itself and remembers the
  // former one in a single step. The destructor puts that one back, otherwise the static hub would
  // point at a dead object once the test is over.
  RecordingTroopHub() : previous_(TroopHub::Set(this)) {}
  ~RecordingTroopHub() override { TroopHub::Set(previous_); }
  // Writes pay, position, type, count and item in that order: 100 axemen at position 4 without an
  // item read "train 0 4 1 x100 item 0".
  void TrainUnit(Pay pay, int32_t pos, UnitType type, int32_t count, uint16_t item) override {
    calls.push_back("train " + std::to_string(static_cast<int>(pay)) + " " + std::to_string(pos) +
                    " " + std::to_string(static_cast<int>(type)) + " x" + std::to_string(count) +
                    " item " + std::to_string(item));
  }
  // Each unit adds a space and then type x count, so two types give "treat 0 1x10 4x10". The
  // hospital tests count those spaces to learn how many types were sent.
  void TreatTroop(Pay pay, const Units& units) override {
    std::string s = "treat " + std::to_string(static_cast<int>(pay));
    for (const auto& u : units) s += " " + std::to_string(u.Type) + "x" + std::to_string(u.Count);
    calls.push_back(s);
  }
  // The three dismissals differ in their kind word alone, so a test can tell which request a popup
  // chose even when type and count are equal.
  void DismissTroopInTown(const pc::UnitObj& u) override { calls.push_back(Unit("town", u)); }
  void DismissTroopWaitTreatmentTroop(const pc::UnitObj& u) override {
    calls.push_back(Unit("injured", u));
  }
  void DismissSpirit(const pc::UnitObj& u) override { calls.push_back(Unit("spirit", u)); }
  void CraftDefenseWeapon(Pay pay, uint16_t type, int32_t count) override {
    calls.push_back("craft " + std::to_string(static_cast<int>(pay)) + " " + std::to_string(type) +
                    " x" + std::to_string(count));
  }
  void DiscardDefenseWeapon(uint16_t type, int32_t count) override {
    calls.push_back("discard " + std::to_string(type) + " x" + std::to_string(count));
  }
  void OpenBuyGoldCoin(nDataTables::BuyGoldActionType r) override {
    calls.push_back("buygold " + std::to_string(static_cast<int>(r)));
  }
  void Notify(const std::string& text) override { calls.push_back("toast " + text); }

 private:
  // Gives "dismiss town 1x5" for five units of type 1 standing in town.
  static std::string Unit(const char* kind, const pc::UnitObj& u) {
    return std::string("dismiss ") + kind + " " + std::to_string(u.Type) + "x" +
           std::to_string(u.Count);
  }
  // The hub that was installed before this one; the pointer is only handed back to Set.
  TroopHub* previous_;
};

// Sets type and count and leaves the other fields of UnitObj at their defaults.
pc::UnitObj U(UnitType type, int32_t count) {
  pc::UnitObj u;
  u.Type = static_cast<uint16_t>(type);
  u.Count = count;
  return u;
}

// Fixture shared by the screen tests: a logged-in lord with a nation, a wallet, troops, a private
// device store and the recording hub. Screens read their state from core::GameData, so a test
// changes the data there and then opens the screen or calls the hook that reads it again.
class TroopScreensTest : public TownViewTest {
 protected:
  // The base SetUp has to run first: the lines below write through core::GameData::MyTownInfo,
  // which is not created here.
  void SetUp() override {
    TownViewTest::SetUp();
    // Local saves go to a file in the test's own temporary directory, so no saved unit or preset
    // leaks from one test into the next.
    core::ApplicationData::SetDeviceStore(&store_);
    auto login = std::make_shared<pc::RspLogin_data>();
    // The lord's id becomes the first part of each local save key the tests look up, as in
    // "lord-7_LSK_LastTrainedUnit_4".
    login->LordID = "lord-7";
    core::GameData::rspLogin_data = login;
    RegisterTroopPopups();
    // The sample lord's nation: every line-up slot row without a nation then serves him.
    auto town = std::make_shared<pc::RspMyTownInfo_data>();
    town->TownInfo = std::make_shared<pc::MyTownObj>();
    town->TownInfo->Nation = static_cast<uint16_t>(NationType::NT_East);
    core::GameData::MyTownInfo->MyTownInfo_data = town;
    // These are the amounts the gold tests count on: 501 is one coin too many for this wallet and
    // 500 is exactly enough.
    SetWallet(50000, 500);
    SetTroops({U(UnitType::UT_Axeman, 200), U(UnitType::UT_Archer, 100)});
  }
  // Cached rows are dropped because tests add and change table rows. The device store is detached
  // here, while store_ still exists: members are destroyed only after TearDown.
  void TearDown() override {
    rules::GameUtils::DataDictionary().Reset();
    core::ApplicationData::SetDeviceStore(nullptr);
    TownViewTest::TearDown();
  }
  // Replaces the whole wallet response: the same amount of each of the four resources, and the
  // gold in the free gold wallet, apart from the resources.
  static void SetWallet(int64_t each, int64_t gold) {
    auto rsp = std::make_shared<pc::RspMyWalletInfo_data>();
    rsp->Wallet = std::make_shared<pc::Wallet>();
    // RcsWallet starts without a value, so it is given an empty list before the loop appends
    // through it.
    rsp->Wallet->RcsWallet.emplace();
    for (auto t : {StackableType::RT_Food, StackableType::RT_Wood, StackableType::RT_Stone,
                   StackableType::RT_Iron}) {
      pc::Resource r;
      r.Type = static_cast<uint16_t>(t);
      r.Amount = each;
      rsp->Wallet->RcsWallet->push_back(r);
    }
    pc::Resource g;
    g.Type = static_cast<uint16_t>(StackableType::ST_GoldCoin);
    g.Amount = gold;
    rsp->Wallet->FreeGoldCoinWallet = std::vector<pc::Resource>{g};
    core::GameData::MyTownInfo->MyWalletInfo_data = rsp;
  }
  // Replaces what stands in town instead of adding to it. A screen that is already open learns of
  // it only through its update hook, such as OnUpdateTownUnit.
  static void SetTroops(std::vector<pc::UnitObj> units) {
    auto rsp = std::make_shared<pc::RspMyTroopInTown_data>();
    rsp->Troop = std::make_shared<pc::TroopObj>();
    rsp->Troop->Units = std::move(units);
    core::GameData::MyTownInfo->MyTroopInTown_data = rsp;
  }
  // Returns the loaded sheet itself, not a copy, so a row changed through it is what the screens
  // then read.
  static nDataTables::cUnitTable& Units() { return *datatables::UnitTable(); }
  // Opens the training screen for the building at pos, which must be occupied. The popup is looked
  // up one frame after it was asked for. Position 4 is the footman barrack most tests use, and
  // position 5 trains archers.
  UnitTrainingUI* OpenTraining(int pos = 4) {
    const BuildingObj* barrack = core::GameData::MyTownInfo->GetBuildingObjAt(pos);
    OpenUnitTraining(*barrack);
    Frames(1);
    return root_->Find("UnitTrainingPopup(Clone)")->GetComponent<UnitTrainingUI>();
  }
  // Opens a popup by its type and finds it under the name of its cloned object. The result is null
  // when the object or the component is missing, so callers assert on it before use.
  template <class T>
  T* OpenByType(ui::PopupType type, const char* name) {
    ui_->MakePopup(type);
    Frames(1);
    engine::Object* o = root_->Find(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // As the player types a count and leaves the input.
  static void Type(widgets::UIInput* input, const std::string& text) {
    // The input is selected first and released last, so the new text is already in place when it
    // loses focus. The tests read the clamped count straight afterwards.
    input->SetSelected(true);
    input->Set(text, false);
    input->SetSelected(false);
  }
  // False also when no OK popup is open or it has no label. The expected text is the string's
  // table name and number, as in "String_UI_Barrack:40021".
  bool OkPopupShows(const std::string& text) {
    engine::Object* o = root_->Find("OKPopup(Clone)/Explain");
    auto* l = o ? o->GetComponent<widgets::UILabel>() : nullptr;
    return l && l->Text() == text;
  }

  // The order of these members matters: store_ builds its path from dir_, so dir_ must be
  // constructed before it, and it is also destroyed after it.
  test::TempDir dir_;
  engine::DeviceStore store_{dir_.Path() / "store.json"};
  RecordingTroopHub hub_calls_;
};

// ---- Counts ---------------------------------------------------------------------------------

TEST(TroopCountsTest, SlidersRoundHalvesToEvenInputsReadInt32AndNeedsTruncate) {
  // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where rounding halves up would
  // give 3 and 4. 66.6 is no tie and goes to the nearest number.
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(0.5), 0);
  EXPECT_EQ(RoundHalfEven(66.6), 67);
  // Text that is no number counts as 0 and blanks around a number are ignored. The sign is kept,
  // because holding the count to its range is left to ClampCount.
  EXPECT_EQ(ParseCount("abc"), 0);
  EXPECT_EQ(ParseCount(" 12 "), 12);
  EXPECT_EQ(ParseCount("-3"), -3);
  EXPECT_EQ(ParseCount("99999999999"), INT32_MAX);  // beyond 32 bits: the most there is
  EXPECT_EQ(ParseCount("-99999999999"), INT32_MIN);
  // A fraction is not read as far as its point: the result is 0, not 1.
  EXPECT_EQ(ParseCount("1.5"), 0);
  // The range runs from 0 up to the given maximum, with both ends allowed.
  EXPECT_EQ(ClampCount(-4, 10), 0);
  EXPECT_EQ(ClampCount(11, 10), 10);
  // A maximum of 0 must not be divided by; the slider then stands at 0 whatever the count is.
  EXPECT_FLOAT_EQ(SliderValueOf(5, 0), 0.f);
  // 2.5 x 3 is 7.5 and the need is 7. The rounding used for sliders would give 8, so the two must
  // not be swapped.
  EXPECT_EQ(TruncatedNeed(2.5, 3), 7);
}

// ---- the training screen --------------------------------------------------------------------

TEST(TrainingBoardTest, IdleBoardFollowsLevelAndNation) {
  using C = TrainingBoardCase;
  // Builds a line-up row from the fields the choice is tested on: unit, slot and nation.
  const auto row = [](UnitType t, int slot, NationType n) {
    nDataTables::cUnitLineUp r;
    r.UnitTypeName = t;
    r.UnitLineUp = slot;
    r.NationType = n;
    return r;
  };
  // Slot 2 has two rows, the common swordman and a variant for one nation. That pair is what makes
  // the variant case possible, while slot 1 has a single row.
  const std::vector<nDataTables::cUnitLineUp> lineUp = {
      row(UnitType::UT_Axeman, 1, NationType::NT_None),
      row(UnitType::UT_Swordman, 2, NationType::NT_None),
      row(UnitType::UT_ShinKiJun, 2, NationType::NT_Korea)};
  nDataTables::cUnit_Attribute attr;
  // The levels 1 and 2 in the cases lie just below and exactly at this requirement.
  attr.BarrackLevel = 2;
  // The level is judged before the slot's variant, and a row of another nation is told apart both
  // below and at the required level: row 2 for a lord of NT_East gives LevelTooLowOtherNation at
  // level 1 and OtherNation at level 2.
  struct Case {
    int level;
    // Index into lineUp above, not the slot number: row 1 is the swordman and row 2 the variant,
    // both in slot 2.
    size_t row;
    NationType lord;
    C expected;
  } cases[] = {
      {1, 0, NationType::NT_None, C::LevelTooLow},
      {1, 2, NationType::NT_Korea, C::LevelTooLow},
      {1, 2, NationType::NT_East, C::LevelTooLowOtherNation},
      {2, 0, NationType::NT_East, C::Training},
      {2, 1, NationType::NT_Korea, C::NationVariantInSlot},
      {2, 1, NationType::NT_East, C::Training},
      // A lord without a nation matches every row without one: the slot has two rows.
      {2, 1, NationType::NT_None, C::NationVariantInSlot},
      {2, 2, NationType::NT_Korea, C::Training},
      {2, 2, NationType::NT_East, C::OtherNation},
  };
  for (const Case& c : cases) {
    const auto got = ChooseTrainingBoard(c.level, lineUp[c.row], attr, c.lord, lineUp);
    EXPECT_EQ(got.kind, c.expected) << "level " << c.level << " row " << c.row;
    // Only this outcome is checked for the row it points to, which must be the lord's variant and
    // not the row that was asked about.
    if (got.kind == C::NationVariantInSlot) {
      ASSERT_TRUE(got.nationRow);
      EXPECT_EQ(got.nationRow->UnitTypeName, UnitType::UT_ShinKiJun);
    }
  }
}

TEST_F(TroopScreensTest, TrainingStartsAtTheMaximumAndClampsTypedCounts) {
  UnitTrainingUI* ui = OpenTraining();
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->curUnitLineUp);
  EXPECT_EQ(ui->curUnitLineUp->UnitTypeName, UnitType::UT_Axeman);  // trainable, first slot
  EXPECT_EQ(ui->OnceTrainingMaxCount, 100);                         // the level-2 barrack
  EXPECT_EQ(ui->trainingCount, 100);
  EXPECT_TRUE(ui->TrainBoard->ActiveSelf());
  // 150 lies above the batch maximum of 100, so the count is held to 100 and the text in the input
  // is rewritten to match it.
  Type(ui->CountInput.Get(), "150");
  EXPECT_EQ(ui->trainingCount, 100);
  EXPECT_EQ(ui->CountInput->Value(), "100");
  Type(ui->CountInput.Get(), "abc");
  EXPECT_EQ(ui->trainingCount, 0);
  // The unreadable entry left the count at 0. The button must then send no request at all, not one
  // for zero units.
  ui->SelectTrainingBtn();  // nothing to train
  EXPECT_TRUE(hub_calls_.calls.empty());
  // 0.125 has an exact binary value, so 0.125 x 100 is a true tie at 12.5. Rounding halves up
  // would give 13 here.
  ui->CountSlider->SetValue(0.125f);  // 12.5 rounds to 12
  EXPECT_EQ(ui->trainingCount, 12);
  // The food label follows the slider: 600 for 12 units is 50 for each.
  EXPECT_EQ(ui->FoodLabel->Text(), rules::GameUtils::CheckAmountStr(StackableType::RT_Food, 600));
}

TEST_F(TroopScreensTest, TrainingRespectsTheTroopMaximumAndSendsTheItemOnlyWhenNeeded) {
  // The castle's level 3 holds 3,000 troops; 2,900 stand in town.
  SetTroops({U(UnitType::UT_Axeman, 2900)});
  auto& items = *datatables::ItemTable();
  nDataTables::cItem_List itemRow;
  // The number 901 joins three places that must agree: the item row, the training-count row and
  // the inventory slot.
  itemRow.ItemTypeNum = static_cast<nDataTables::ItemType>(901);
  itemRow.ItemUseType = nDataTables::ItemUseType::IUT_IncreaseTrainingCount;
  itemRow.InventoryLocationType = nDataTables::InventoryLocationType::ILT_Inventory;
  items.Item_List.push_back(itemRow);
  nDataTables::cItem_TrainingCount countRow;
  countRow.ItemTypeNum = itemRow.ItemTypeNum;
  // The item raises the batch by this much: the barrack's 100 and these 50 make the 150 expected
  // below.
  countRow.TrainingCount = 50;
  items.Item_TrainingCount.push_back(countRow);
  rules::GameUtils::DataDictionary().Reset();  // the item row cache reads the new row
  auto inv = std::make_shared<pc::RspInventory_data>();
  pc::InvenSlot slot;
  slot.Item = std::make_shared<pc::InvenItem>();
  slot.Item->ItemType = 901;
  slot.Item->ItemCount = 2;
  inv->Inven = std::vector<pc::InvenSlot>{slot};
  // The inventory is filled before the screen opens, so the item is already owned when it is
  // chosen.
  core::GameData::MyTownInfo->Inventory_data = inv;

  UnitTrainingUI* ui = OpenTraining();
  ui->OnSelectMaxTroopItem(*slot.Item);
  EXPECT_EQ(ui->OnceTrainingMaxCount, 150);
  EXPECT_EQ(ui->ItemExplain->Text(), "String_UI_Barrack:50006");
  // 2,900 in town and 100 more make exactly 3,000. A check that refused equality would fail here.
  ui->SetUnitCount(100);  // exactly the troop maximum: allowed, without the item
  ui->SelectTrainingBtn();
  ASSERT_EQ(hub_calls_.calls.size(), 1u);
  // The chosen item is left out, shown as item 0, because 100 fits the barrack's own batch;
  // sending 901 would spend it for nothing.
  EXPECT_EQ(hub_calls_.calls[0], "train 0 4 1 x100 item 0");

  ui_->CloseAllPopup();
  Frames(1);
  // The item is not chosen again after reopening, yet 101 units with item 901 are expected below,
  // so the reopened screen must come to the raised maximum by itself.
  ui = OpenTraining();
  // 2,900 and 101 make 3,001, one above the troop maximum. The list of requests stays at one entry
  // and a popup gives the reason.
  ui->SetUnitCount(101);
  ui->SelectTrainingBtn();
  EXPECT_EQ(hub_calls_.calls.size(), 1u);
  EXPECT_TRUE(OkPopupShows("String_UI_Barrack:40021"));
  ui_->ClosePopup(ui::PopupType::OK);

  // With 100 in town the troop maximum is far away, 100 + 101 = 201, so the item is the only thing
  // left to decide about.
  SetTroops({U(UnitType::UT_Axeman, 100)});
  ui->SetUnitCount(101);  // above the barrack's own 100: the item goes along
  ui->SelectTrainingBtn();
  ASSERT_EQ(hub_calls_.calls.size(), 2u);
  EXPECT_EQ(hub_calls_.calls[1], "train 0 4 1 x101 item 901");
}

TEST_F(TroopScreensTest, TheLastTrainedUnitOfThePointIsSelectedAgain) {
  // Saved before the screen opens, because the opening is what picks the first unit.
  rules::GameUtils::SaveLocalData(nDataTables::LocalSaveKey::LSK_LastTrainedUnit, 4,
                                  static_cast<int32_t>(UnitType::UT_Swordman));
  // The key joins the lord's id, the name of the save key and the building position. The value is
  // the number of the unit type, 10 for the swordman.
  EXPECT_EQ(store_.GetInt("lord-7_LSK_LastTrainedUnit_4"), 10);
  UnitTrainingUI* ui = OpenTraining();
  ASSERT_TRUE(ui->curUnitLineUp);
  EXPECT_EQ(ui->curUnitLineUp->UnitTypeName, UnitType::UT_Swordman);
  // The chosen unit's model stands under the anchor (a bare object of its name: no model ships).
  ASSERT_EQ(ui->ModelAnchor->ChildCount(), 1);
  EXPECT_EQ(ui->ModelAnchor->GetChild(0)->Name(), "UI_Img_Swordman");
  // Another barrack keeps its own.
  ui_->CloseAllPopup();
  Frames(1);
  // Nothing was saved for position 5, so this screen picks its own first unit. If the save were
  // shared by all barracks, it would look for the swordman here.
  UnitTrainingUI* archery = OpenTraining(5);
  ASSERT_TRUE(archery->curUnitLineUp);
  EXPECT_EQ(archery->curUnitLineUp->UnitTypeName, UnitType::UT_Archer);
}

// A collected research can make a unit trainable while the screen is open: the list is read
// again, each line-up entry once, the newly trainable unit among the trainable ones.
TEST_F(TroopScreensTest, ACollectedResearchResortsTheListByTheNewTrainableFlags) {
  // The swordman is made to depend on a technology the town has not learned, which puts him among
  // the locked units when the screen opens.
  nDataTables::cUnit_Attribute* swordman = nullptr;
  for (auto& a : Units().Unit_Attribute)
    if (a.UnitTypeName == UnitType::UT_Swordman) swordman = &a;
  ASSERT_NE(swordman, nullptr);
  // The sheet is shared by whatever reads it, so the old requirement is remembered and put back
  // below.
  const auto kept = swordman->TechnologyType;
  swordman->TechnologyType = nDataTables::TechnologyType::TTG_FootmanAttack_Tear1;
  // Index of a unit in the screen's list, or -1 when it is absent. The result is asserted to be at
  // least 0 before it is used as an index.
  const auto position = [](const UnitTrainingUI& ui, UnitType type) {
    for (std::size_t i = 0; i < ui.unitList.size(); ++i)
      if (ui.unitList[i].LineUp.UnitTypeName == type) return static_cast<int>(i);
    return -1;
  };
  UnitTrainingUI* ui = OpenTraining();
  // Taken before the research arrives, to show later that reading the list again replaces its
  // entries instead of appending them.
  const std::size_t entries = ui->unitList.size();
  const int before = position(*ui, UnitType::UT_Swordman);
  ASSERT_GE(before, 0);
  EXPECT_FALSE(ui->unitList[before].isTrainingAble);

  // The learned list names exactly the technology the swordman now needs, at level 1.
  auto learned = std::make_shared<pc::RspMyLearnedTechnologies_data>();
  pc::TechnologyInfo tech;
  tech.TechnologyType = static_cast<uint16_t>(nDataTables::TechnologyType::TTG_FootmanAttack_Tear1);
  tech.Level = 1;
  learned->TechInfoList = std::vector<pc::TechnologyInfo>{tech};
  core::GameData::MyTownInfo->MyLearnedTechnologies_data = learned;
  // Changing the data does not touch the open screen; this hook makes it read the flags again and
  // sort by them.
  ui->OnCollectedTownTech();
  // Put back as soon as the screen has read it and before the checks, since a failed ASSERT leaves
  // the test at once.
  swordman->TechnologyType = kept;

  EXPECT_EQ(ui->unitList.size(), entries);
  const int after = position(*ui, UnitType::UT_Swordman);
  ASSERT_GE(after, 0);
  EXPECT_TRUE(ui->unitList[after].isTrainingAble);
  // The index must really fall: a flag that changed without a new sort would leave the unit where
  // it was.
  EXPECT_LT(after, before);
  // Looks at neighbouring pairs: if no locked entry stands directly before a trainable one, all
  // the trainable ones come first. Writing i + 1 < size also keeps an empty list from wrapping
  // around, as size - 1 would.
  for (std::size_t i = 0; i + 1 < ui->unitList.size(); ++i)
    EXPECT_FALSE(!ui->unitList[i].isTrainingAble && ui->unitList[i + 1].isTrainingAble) << i;
}

// A skill icon column of "0" (or the sheet's empty mark) names no skill: that button is hidden.
TEST_F(TroopScreensTest, ASkillIconColumnOfZeroHasNoSkillButton) {
  nDataTables::cUnitDisplay* display = nullptr;
  for (auto& d : Units().UnitDisplay)
    if (d.UnitTypeName == UnitType::UT_Swordman) display = &d;
  ASSERT_NE(display, nullptr);
  // A copy of the whole row, since four of its columns are about to change; it goes back at the
  // end of the test.
  const nDataTables::cUnitDisplay kept = *display;
  // Names in the first and last column with two empty ones between them show that each button
  // follows its own column: a gap does not hide the buttons after it.
  display->Skill1Icon = "skill_shieldwall";
  display->Skill2Icon = "0";
  display->Skill3Icon = "\xE2\x84\x96";
  display->Skill4Icon = "skill_charge";
  // Makes the swordman the unit selected at opening, so that the changed display row is the one
  // drawn.
  rules::GameUtils::SaveLocalData(nDataTables::LocalSaveKey::LSK_LastTrainedUnit, 4,
                                  static_cast<int32_t>(UnitType::UT_Swordman));
  UnitTrainingUI* ui = OpenTraining();
  ASSERT_TRUE(ui->curUnitLineUp);
  ASSERT_EQ(ui->curUnitLineUp->UnitTypeName, UnitType::UT_Swordman);
  EXPECT_TRUE(ui->Skill1->GetObject().ActiveSelf());
  EXPECT_FALSE(ui->Skill2->GetObject().ActiveSelf());
  EXPECT_FALSE(ui->Skill3->GetObject().ActiveSelf());
  EXPECT_TRUE(ui->Skill4->GetObject().ActiveSelf());
  *display = kept;
}

TEST_F(TroopScreensTest, ABusyBarrackShowsItsTrainingAndTheOthersTimersChangeNothing) {
  // Index 3 is the building at position 4, which OpenTraining opens by default. Its state is set
  // before the opening, because the screen chooses its board from it.
  Buildings()[3].State = static_cast<uint16_t>(BuildingState::BuildingState_Training);
  UnitTrainingUI* ui = OpenTraining();
  // While the barrack is busy nothing more can be trained, so the maximum is 0 and the slider
  // rests at 0 instead of dividing by it.
  EXPECT_EQ(ui->OnceTrainingMaxCount, 0);
  EXPECT_FLOAT_EQ(ui->CountSlider->Value(), 0.f);
  EXPECT_TRUE(ui->ProgressBoard->ActiveSelf());
  EXPECT_FALSE(ui->TrainBoard->ActiveSelf());
  pc::TownTrainingInfo other;
  other.BuildingPos = 5;
  // This call passes the same 0 as the later one for position 4, which does hide the button. Here
  // it stays, so it is the building position that makes the screen ignore the timer.
  ui->OnUpdateUnitTrainingTimer(other, 0, 0.5f);
  EXPECT_TRUE(ui->BoostButton->GetObject().ActiveSelf());
  pc::TownTrainingInfo mine;
  mine.BuildingPos = 4;
  ui->OnUpdateUnitTrainingTimer(mine, 0, 0.99f);  // nothing left to pay for
  EXPECT_FALSE(ui->BoostButton->GetObject().ActiveSelf());
  EXPECT_EQ(ui->StatusLabel->Text(), "String_UI_Barrack:40024");
}

TEST_F(TroopScreensTest, TheRingsTrainCureAndCraftButtonsOpenTheirScreensThroughTheCheck) {
  using nDataTables::ActionButtonType;
  // Training needs to know which barrack it opens for, so its popup type gets an opener that
  // receives the building that passed the check.
  ui::UIManager::RegisterBuildingCheckOpener(ui::PopupType::UnitTraining, &OpenUnitTraining);
  // Craft and cure need a workshop and a hospital in the town for the check to find; the barrack
  // is there already.
  Buildings().push_back(Building(20, BuildingType::BT_BattleWorkshop, 1));
  Buildings().push_back(Building(21, BuildingType::BT_Hospital, 1));
  struct Case {
    ActionButtonType button;
    const char* popup;
  } cases[] = {{ActionButtonType::ABT_FootmanTrain, "UnitTrainingPopup(Clone)"},
               {ActionButtonType::ABT_Cure, "HospitalPopup(Clone)"},
               {ActionButtonType::ABT_Craft, "DefenseWeaponPopup(Clone)"}};
  for (const Case& c : cases) {
    const ActionButtonRow& row = ActionButtonRowOf(c.button);
    // All three ring buttons must take the route through the building check. Another kind would
    // make the call below prove nothing about the button.
    ASSERT_EQ(row.kind, ActionKind::PopupAfterBuildingCheck);
    ui_->MakePopup_AfterBuildingCheck(row.popup, row.building);
    Frames(1);
    engine::Object* o = root_->Find(c.popup);
    ASSERT_NE(o, nullptr) << c.popup;
    EXPECT_NE(o->GetComponent<ui::PopupController>(), nullptr);
    // Only the training screen has this component, so the position is checked for that case and
    // skipped for the other two.
    if (auto* training = o->GetComponent<UnitTrainingUI>()) {  // the barrack that passed the check
      EXPECT_EQ(training->curBuildingObjData.Pos, 4);
    }
    // Closed before the next case, so that each one starts without the former popup.
    ui_->CloseAllPopup();
    Frames(1);
  }
  // The opener is registered in static state that outlives the test, so it is taken out again.
  ui::UIManager::RegisterBuildingCheckOpener(ui::PopupType::UnitTraining, nullptr);
}

// ---- unit information and dismissal ---------------------------------------------------------

TEST_F(TroopScreensTest, DismissalGoesToTheRequestOfItsKind) {
  // The hospital case dismisses from the waiting injured and not from the town, so 30 injured
  // archers are supplied. The other two cases use the troops of the fixture.
  auto treatment = std::make_shared<pc::RspMyTownTreatmentInfo_data>();
  treatment->Info = std::make_shared<pc::TownTreatmentInfo>();
  treatment->Info->WaitingTroop = std::make_shared<pc::TroopObj>();
  treatment->Info->WaitingTroop->Units = std::vector<pc::UnitObj>{U(UnitType::UT_Archer, 30)};
  core::GameData::MyTownInfo->MyTownTreatmentInfo_data = treatment;
  const std::vector<UnitType> types = {UnitType::UT_Axeman, UnitType::UT_Archer};
  // The number before the x is the unit type, 1 for the axeman and 4 for the archer, and the
  // number after it is the count.
  struct Case {
    UnitInfoPopupType kind;
    UnitType type;
    const char* expected;
  } cases[] = {{UnitInfoPopupType::Barrack, UnitType::UT_Axeman, "dismiss town 1x5"},
               {UnitInfoPopupType::DrillGround, UnitType::UT_Axeman, "dismiss town 1x5"},
               {UnitInfoPopupType::Hospital, UnitType::UT_Archer, "dismiss injured 4x5"}};
  for (const Case& c : cases) {
    // Cleared in each round, because the comparison below covers the whole list.
    hub_calls_.calls.clear();
    OpenUnitInfo(types, c.type, c.kind);
    Frames(1);
    auto* info = root_->Find("UnitInfoPopup(Clone)")->GetComponent<UnitInfoUI>();
    // Pressing with nothing chosen must give a message and no request; it is the toast expected as
    // the first entry.
    info->SelectDismissBtn();  // a count of 0
    Type(info->UnitCountInput.Get(), "5");
    info->SelectDismissBtn();
    // Comparing the complete list proves both the order, first the toast and then the dismissal,
    // and that exactly one request went out.
    EXPECT_EQ(hub_calls_.calls,
              (std::vector<std::string>{"toast String_UI_Spirit:51", c.expected}));
    ui_->ClosePopup(ui::PopupType::UnitInfo);
    Frames(1);
  }
}

TEST_F(TroopScreensTest, UnitInformationPagesAroundAndClosesWhenNothingIsLeft) {
  OpenUnitInfo({UnitType::UT_Axeman, UnitType::UT_Swordman, UnitType::UT_Archer},
               UnitType::UT_Axeman, UnitInfoPopupType::Barrack);
  Frames(1);
  auto* info = root_->Find("UnitInfoPopup(Clone)")->GetComponent<UnitInfoUI>();
  // Paging left from the first unit wraps round to the last of the three, and the next step to the
  // right wraps back to the first.
  info->OnClickLeftButton();
  EXPECT_EQ(info->curUnitType, UnitType::UT_Archer);
  info->OnClickRightButton();
  EXPECT_EQ(info->curUnitType, UnitType::UT_Axeman);
  info->OnClickRightButton();  // no swordman stands in town: the barrack kind only hides
  EXPECT_FALSE(info->SliderObject->ActiveSelf());
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::UnitInfo));
  ui_->ClosePopup(ui::PopupType::UnitInfo);
  Frames(1);
  // The same missing unit under the drill ground kind closes the popup instead of hiding the
  // slider, since the list has no other unit to turn to.
  OpenUnitInfo({UnitType::UT_Swordman}, UnitType::UT_Swordman, UnitInfoPopupType::DrillGround);
  // The second frame gives the popup time to close by itself.
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::UnitInfo));
}

TEST_F(TroopScreensTest, AUnitInfoDragHandsItsWholeMovementOverWhenItEnds) {
  engine::Object* pad = root_->CreateChild("DragPad");
  pad->AddComponent<widgets::UIWidget>()->SetDimensions(600, 400);
  // Gives the pad an area for the touch at 640, 360 to hit, so that the drag reaches the component
  // on it.
  pad->AddComponent<widgets::BoxCollider>();
  auto* drag = pad->AddComponent<UnitInfoUIDrag>();
  std::vector<engine::Vec2> ends;
  // A drag with nothing bound ends quietly.
  auto swipe = [&](float dx) {
    using engine::TouchPhase;
    // The way is covered in two halves, 60 and 60 for a swipe of 120. The component must add the
    // steps up and report once, when the touch ends.
    widgets::UICamera::ProcessTouch(*engine_, 0, TouchPhase::Began, {640, 360});
    widgets::UICamera::ProcessTouch(*engine_, 0, TouchPhase::Moved, {640 + dx / 2, 360});
    widgets::UICamera::ProcessTouch(*engine_, 0, TouchPhase::Moved, {640 + dx, 360});
    widgets::UICamera::ProcessTouch(*engine_, 0, TouchPhase::Ended, {640 + dx, 360});
  };
  // This swipe runs before a callback is bound and must leave no trace: two reports are expected
  // for three swipes.
  swipe(120);
  drag->SetOnDrag([&](engine::Vec2 d) { ends.push_back(d); });
  swipe(120);
  swipe(-80);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_GT(ends[0].x, 0);
  EXPECT_FLOAT_EQ(ends[0].y, 0);
  // Each drag starts again from nothing.
  EXPECT_LT(ends[1].x, 0);
  // Had the 120 of the swipe before been carried over, the sum would be about 40 and not negative.
  // The bound also shows that no more than this swipe's 80 is counted, with half a unit to spare.
  EXPECT_GT(ends[1].x, -80.5f);
}

// ---- the hospital ---------------------------------------------------------------------------

class HospitalTest : public TroopScreensTest {
 protected:
  // The treatment rate is set before any hospital screen opens, since times and prices are derived
  // from it.
  void SetUp() override {
    TroopScreensTest::SetUp();
    // Tier 1 treats at 5.9 s a unit: ten of a type take 59 s.
    for (auto& r : Units().Unit_TreatmentRate)
      if (r.UnitTier == 1) r.TreatmentPerSec = 59;
    SetTreatment(nDataTables::TownUnitTreatmentWorkState::TUTWS_Idle,
                 {U(UnitType::UT_Axeman, 10), U(UnitType::UT_Archer, 10)}, {});
  }
  // Replaces the whole treatment response. Both troop lists are present in each call, even when
  // empty, so a screen can read them in all three states.
  static void SetTreatment(nDataTables::TownUnitTreatmentWorkState state,
                           std::vector<pc::UnitObj> waiting, std::vector<pc::UnitObj> treating) {
    auto rsp = std::make_shared<pc::RspMyTownTreatmentInfo_data>();
    rsp->Info = std::make_shared<pc::TownTreatmentInfo>();
    rsp->Info->State = static_cast<uint16_t>(state);
    rsp->Info->WaitingTroop = std::make_shared<pc::TroopObj>();
    rsp->Info->WaitingTroop->Units = std::move(waiting);
    rsp->Info->TreatingTroop = std::make_shared<pc::TroopObj>();
    rsp->Info->TreatingTroop->Units = std::move(treating);
    core::GameData::MyTownInfo->MyTownTreatmentInfo_data = rsp;
  }
  HospitalPopupUI* Open() {
    return OpenByType<HospitalPopupUI>(ui::PopupType::Hospital, "HospitalPopup(Clone)");
  }
};

TEST_F(HospitalTest, EachTypesTimeIsPricedOnItsOwnAndChooseAllToggles) {
  HospitalPopupUI* h = Open();
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(h->injuredUnitIconList.size(), 2u);
  Frames(1);  // the rows stand one under the other
  // A smaller y lies further down, so the second row stands below the first.
  EXPECT_LT(h->injuredUnitIconList[1].Get()->GetObject().LocalPosition().y,
            h->injuredUnitIconList[0].Get()->GetObject().LocalPosition().y);
  // Two types at 59 s each make 118 s, and everything is chosen when the screen opens.
  EXPECT_NEAR(h->NeedTime, 118, 1e-3);
  // The price is taken for each type's 59 s and then doubled. Pricing the 118 s in one go can give
  // another sum wherever the exchange is not strictly proportional.
  EXPECT_EQ(h->NeedGoldCoin, 2 * rules::GameUtils::ExchangeSecToGoldCoin(int64_t{59}));
  h->OnClickChooseAllBtn();  // everything was chosen: clears
  EXPECT_EQ(h->NeedTime, 0);
  // Clearing sets the counts to 0 and keeps the entries, so the next press has the same types to
  // fill again.
  for (const auto& u : h->TreatmentUnits) EXPECT_EQ(u.Count, 0);
  // Nothing is chosen now, so no request may go out.
  h->OnClickTreatmentBtn();
  EXPECT_TRUE(hub_calls_.calls.empty());
  h->OnClickChooseAllBtn();
  EXPECT_NEAR(h->NeedTime, 118, 1e-3);
  h->injuredUnitIconList[1].Get()->SetUnitCount(0);  // kept in the choice, left out of the request
  EXPECT_EQ(h->TreatmentUnits.size(), 2u);
  h->OnClickTreatmentBtn();
  ASSERT_EQ(hub_calls_.calls.size(), 1u);
  // Searching backwards from index 0 can match only at the very start, so this is a test for the
  // prefix.
  EXPECT_EQ(hub_calls_.calls[0].rfind("treat 0 ", 0), 0u);
  // "treat 0 " is eight characters long, so index 8 is where the first unit begins. Another space
  // after that would start a second type.
  EXPECT_EQ(hub_calls_.calls[0].find(' ', 8), std::string::npos);  // one type only
}

// Each type's resource share is truncated before the types are summed: 10.9 and 10.9 need 20.
TEST_F(HospitalTest, EachTypesResourceShareIsTruncatedBeforeTheSum) {
  HospitalPopupUI* h = Open();
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(h->TreatmentUnits.size(), 2u);
  for (pc::UnitObj& u : h->TreatmentUnits) {
    // 10 units at 1.09 need 10.9, cut to 10 for each type, which makes 20. Adding first would give
    // 21.8 and a need of 21.
    u.Count = 10;
    auto& d = h->treatmentTimePerUnitTypeDic[static_cast<UnitType>(u.Type)];
    d.foodCost = 1.09;
    // The other costs are cleared so that food alone decides the result.
    d.woodCost = d.stoneCost = d.ironCost = 0;
  }
  // The counts and costs were written straight into the screen's data, so the needs have to be
  // worked out again by hand.
  h->UpdateTreatmentResources();
  EXPECT_EQ(h->NeedFood, 20);
  EXPECT_EQ(h->FoodLabel->Text(), rules::GameUtils::CheckAmountStr(StackableType::RT_Food, 20));
}

TEST_F(HospitalTest, InjuredUnitsAlreadyCountedDoNotBlockTheirOwnHealing) {
  // 2,980 in town plus the 20 injured fill the 3,000 of the castle.
  SetTroops({U(UnitType::UT_Axeman, 2980)});
  HospitalPopupUI* h = Open();
  h->OnClickTreatmentBtn();
  ASSERT_EQ(hub_calls_.calls.size(), 1u);
  EXPECT_EQ(hub_calls_.calls[0].rfind("treat 0", 0), 0u);
  // Where the injured do not count toward the maximum, healing them adds them.
  for (auto& r : Units().TroopState_Attribute)
    if (r.TroopState == nDataTables::TroopState::TS_WaitTreatment) r.IncludedMaxTroop = 0;
  // With the injured left out of the maximum, 20 healed are 20 more troops.
  EXPECT_EQ(TroopsHealingAdds(20), 20);
  // 2,981 in town and the 20 to be added make 3,001, one too many, so the last call is a toast and
  // not a treatment.
  SetTroops({U(UnitType::UT_Axeman, 2981)});
  h = Open();
  h->OnClickTreatmentBtn();
  EXPECT_EQ(hub_calls_.calls.back(), "toast String_UI_OK:40019");
}

TEST_F(HospitalTest, BoardsFollowTheTreatment) {
  HospitalPopupUI* h = Open();
  // In the idle state with injured waiting, the board for choosing a treatment is open and nothing
  // covers the list.
  EXPECT_TRUE(h->TreatBoardObj->ActiveSelf());
  EXPECT_FALSE(h->BlindObj->ActiveSelf());
  SetTreatment(nDataTables::TownUnitTreatmentWorkState::TUTWS_Treating,
               {U(UnitType::UT_Archer, 10)}, {U(UnitType::UT_Axeman, 10)});
  // SetTreatment changes the data only; this call makes the open screen choose its boards and rows
  // from the new state.
  h->UpdateInjuredUnits();
  EXPECT_FALSE(h->TreatBoardObj->ActiveSelf());
  EXPECT_TRUE(h->BlindObj->ActiveSelf());
  EXPECT_TRUE(h->TreatingBoardObj->ActiveSelf());
  EXPECT_FALSE(h->CollectBtnObj->GetObject().ActiveSelf());
  for (auto& row : h->injuredUnitIconList)  // the rows show what is under treatment
    EXPECT_EQ(row.Get()->treatmentCount, row.Get()->GetUnitType() == UnitType::UT_Axeman ? 10 : 0);
  // Same troops, only the state moves on, so it is the state alone that brings up the collect
  // button.
  SetTreatment(nDataTables::TownUnitTreatmentWorkState::TUTWS_TreatmentDone,
               {U(UnitType::UT_Archer, 10)}, {U(UnitType::UT_Axeman, 10)});
  h->UpdateInjuredUnits();
  EXPECT_TRUE(h->CollectBtnObj->GetObject().ActiveSelf());
  // Idle with nobody injured shows the empty notice together with the treatment board, not in
  // place of it.
  SetTreatment(nDataTables::TownUnitTreatmentWorkState::TUTWS_Idle, {}, {});
  h->UpdateInjuredUnits();
  EXPECT_TRUE(h->EmptyObj->ActiveSelf());
  EXPECT_TRUE(h->TreatBoardObj->ActiveSelf());
}

// ---- defence-weapon crafting, information and discard ---------------------------------------

TEST(DefenseWeaponChoiceTest, WithNothingSavedTheLastAllowedWeaponInSheetOrder) {
  const auto row = [](DefenseWeaponType t, int level) {
    nDataTables::cDefenseWeaponLineUp r;
    r.DefenseWeaponType = t;
    r.BattleWorkshopLevel = level;
    return r;
  };
  // Levels 1, 1 and 5: a workshop of level 2 allows the first two rows, level 5 allows all three
  // and level 0 none.
  const std::vector<nDataTables::cDefenseWeaponLineUp> lineUp = {
      row(DefenseWeaponType::DWT_T1vsFootman, 1), row(DefenseWeaponType::DWT_T1vsHorseman, 1),
      row(DefenseWeaponType::DWT_T2vsFootman, 5)};
  // No weapon has an attribute row in this test, so the choice rests on the line-up's workshop
  // level alone.
  const auto noAttr = [](DefenseWeaponType) -> const nDataTables::cDefenseWeapon_Attribute* {
    return nullptr;
  };
  const auto none = DefenseWeaponType::DWT_None;
  // The arguments are the target, the saved weapon and the workshop level. With neither of the
  // first two, the last row that the level allows wins: the second row at level 2, the third at
  // level 5.
  EXPECT_EQ(ChooseDefenseWeapon(none, none, 2, lineUp, noAttr),
            DefenseWeaponType::DWT_T1vsHorseman);
  EXPECT_EQ(ChooseDefenseWeapon(none, none, 5, lineUp, noAttr), DefenseWeaponType::DWT_T2vsFootman);
  // When no row is allowed the result is DWT_None, so a caller must be ready for no weapon at all.
  EXPECT_EQ(ChooseDefenseWeapon(none, none, 0, lineUp, noAttr), none);
  // A saved weapon is selected even while locked; a target comes first.
  EXPECT_EQ(ChooseDefenseWeapon(none, DefenseWeaponType::DWT_T2vsFootman, 2, lineUp, noAttr),
            DefenseWeaponType::DWT_T2vsFootman);
  EXPECT_EQ(ChooseDefenseWeapon(DefenseWeaponType::DWT_T1vsFootman,
                                DefenseWeaponType::DWT_T2vsFootman, 2, lineUp, noAttr),
            DefenseWeaponType::DWT_T1vsFootman);
}

TEST_F(TroopScreensTest, WeaponCapacityAllowsTheExactFillAndRefusesOneMore) {
  // The workshop is added before the screen opens; its level decides both the batch size and the
  // capacity.
  Buildings().push_back(Building(20, BuildingType::BT_BattleWorkshop, 1));
  auto owned = std::make_shared<pc::RspGetMyDefenseWeaponInfo_data>();
  pc::DefenseWeaponObj w;
  w.Type = static_cast<uint16_t>(DefenseWeaponType::DWT_T1vsFootman);
  w.Count = 85;  // of the level-1 workshop's 100
  owned->DefenseWeapon = std::vector<pc::DefenseWeaponObj>{w};
  core::GameData::MyTownInfo->DefenseWeaponInfo_data = owned;
  // A quest leaves the weapon to point at under the type of its enum. Opening the screen takes the
  // entry out and marks the icon, which is why the map is expected to be empty afterwards.
  core::GameData::QuestNaviEffect[typeid(DefenseWeaponType)] = w.Type;
  auto* ui = OpenByType<DefenseWeaponUI>(ui::PopupType::DefenseWeapon, "DefenseWeaponPopup(Clone)");
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->curUnitLineUp);
  // One batch is 20, so 16 and 15 are both within it and only the capacity can refuse them.
  EXPECT_EQ(ui->OnceTrainingMaxCount, 20);
  engine::Object* mark = ui->UnitGrid->GetObject().Find("DWT_T1vsFootman/QuestMark");
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->ActiveSelf());  // handed out once
  EXPECT_TRUE(core::GameData::QuestNaviEffect.empty());
  EXPECT_EQ(ui->CountLabel->Text(), "String_UI_DefenseWeapon:40002");
  // 85 owned and 16 more make 101, one above the capacity of 100, while the 15 tried next fill it
  // exactly.
  ui->SetUnitCount(16);
  ui->SelectTrainingBtn();
  EXPECT_TRUE(hub_calls_.calls.empty());
  EXPECT_TRUE(OkPopupShows("String_UI_DefenseWeapon:40021"));
  ui_->ClosePopup(ui::PopupType::OK);
  ui->SetUnitCount(15);
  ui->SelectTrainingBtn();
  // The capacity counts every weapon owned, whichever the list chose.
  const int chosen = static_cast<int>(ui->curUnitLineUp->DefenseWeaponType);
  EXPECT_EQ(hub_calls_.calls,
            (std::vector<std::string>{"craft 0 " + std::to_string(chosen) + " x15"}));
}

// A count typed above the batch maximum shows the maximum and comes back, up to the number
// typed, when the maximum rises; a negative or unreadable entry is 0.
TEST_F(TroopScreensTest, AWeaponCountTypedAboveTheMaximumRisesWithIt) {
  Buildings().push_back(Building(20, BuildingType::BT_BattleWorkshop, 1));
  auto* ui = OpenByType<DefenseWeaponUI>(ui::PopupType::DefenseWeapon, "DefenseWeaponPopup(Clone)");
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->curUnitLineUp);
  EXPECT_EQ(ui->OnceTrainingMaxCount, 20);
  // The screen shows 20, the maximum, but has to remember the 30: the count returns once the
  // maximum allows it.
  Type(ui->CountInput.Get(), "30");
  EXPECT_EQ(ui->trainingCount, 20);
  EXPECT_EQ(ui->CountInput->Value(), "20");
  // The workshop was appended last, so back() is that building.
  Buildings().back().Level = 2;  // a batch of 40
  // Reads the maximum again. The count becomes the smaller of the 30 typed and the new 40, so it
  // rises to 30 and not to the full batch.
  ui->OnEffectsChanged();
  EXPECT_EQ(ui->OnceTrainingMaxCount, 40);
  EXPECT_EQ(ui->trainingCount, 30);
  EXPECT_EQ(ui->CountInput->Value(), "30");
  // The two entries reach 0 in different ways: "-4" is a number below the range, "four" is no
  // number at all.
  for (const char* typed : {"-4", "four"}) {
    Type(ui->CountInput.Get(), typed);
    EXPECT_EQ(ui->trainingCount, 0) << typed;
    EXPECT_EQ(ui->CountInput->Value(), "0") << typed;
  }
}

// A resource-support march's load weighs every cargo entry by its sheet weight, also a kind
// without an amount label; a kind the sheet has no row for weighs nothing.
TEST_F(TroopScreensTest, AWatchTowerCargoLoadWeighsEachEntryByTheSheet) {
  // Builds one cargo entry from a kind and an amount.
  const auto res = [](StackableType t, int64_t n) {
    pc::Resource r;
    r.Type = static_cast<uint16_t>(t);
    r.Amount = n;
    return r;
  };
  // An empty cargo weighs nothing and is a valid input.
  EXPECT_FLOAT_EQ(WatchTowerCargoLoad({}), 0.f);
  EXPECT_FLOAT_EQ(WatchTowerCargoLoad({res(StackableType::RT_Food, 1000),
                                       res(StackableType::RT_Iron, 10),
                                       res(StackableType::RT_Stone, 10),
                                       res(StackableType::ST_GoldCoin, 50)}),
                  1120.f);  // 1000 x 1 + 10 x 8 + 10 x 4; gold has no row
}

// A weapon locked by a technology leads to that technology in the academy's tree, or says the
// town has no academy.
TEST_F(TroopScreensTest, AWeaponsAcademyButtonOpensItsTechnologyOrSaysThereIsNoAcademy) {
  // The academy's tree is a popup of the research screens, which the fixture does not register.
  RegisterResearchPopups();
  Buildings().push_back(Building(20, BuildingType::BT_BattleWorkshop, 1));
  auto* ui = OpenByType<DefenseWeaponUI>(ui::PopupType::DefenseWeapon, "DefenseWeaponPopup(Clone)");
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->curDefenseWeaponAttribute);
  const auto techs = datatables::TechnologyTable();
  ASSERT_TRUE(techs && !techs->Technology_Attribute.empty());
  // Which technology it is does not matter, so the first row of the sheet serves; it only has to
  // exist for the tree to lead to it.
  const auto& tech = techs->Technology_Attribute.front();
  // Written into the attribute the open screen holds, so the button reads it without a redraw.
  ui->curDefenseWeaponAttribute->TechnologyType = tech.TechnologyType;

  auto& buildings = Buildings();
  const auto academy = std::find_if(buildings.begin(), buildings.end(), [](const auto& b) {
    return b.Type == static_cast<uint16_t>(BuildingType::BT_Academy);
  });
  ASSERT_NE(academy, buildings.end());
  // Copied before the erase, which makes the iterator invalid. The copy is put back for the second
  // half of the test.
  const pc::BuildingObj saved = *academy;
  buildings.erase(academy);
  ui->SelectAcademyBtn();
  // Without an academy the button gives a message and opens nothing.
  EXPECT_EQ(hub_calls_.calls, (std::vector<std::string>{"toast String_UI_DefenseWeapon:40022"}));
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AcademyTechTree));

  buildings.push_back(saved);
  // Drops the toast of the first press, so that an empty list means the second one raised no
  // message.
  hub_calls_.calls.clear();
  ui->SelectAcademyBtn();
  Frames(2);
  EXPECT_TRUE(hub_calls_.calls.empty());
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::AcademyTechTree));
}

TEST_F(TroopScreensTest, WeaponInformationDiscardsAtMostTheOwnedCountAndShowsABareModel) {
  Buildings().push_back(Building(20, BuildingType::BT_BattleWorkshop, 1));
  auto owned = std::make_shared<pc::RspGetMyDefenseWeaponInfo_data>();
  pc::DefenseWeaponObj w;
  w.Type = static_cast<uint16_t>(DefenseWeaponType::DWT_T1vsFootman);
  // The owned count is the upper limit for a discard.
  w.Count = 5;
  owned->DefenseWeapon = std::vector<pc::DefenseWeaponObj>{w};
  core::GameData::MyTownInfo->DefenseWeaponInfo_data = owned;
  const auto& lineUp = datatables::DefenseWeaponTable()->DefenseWeaponLineUp;
  ASSERT_FALSE(lineUp.empty());
  // The first line-up row has to be the weapon owned above: the count of 5 and the discard of type
  // 1 rest on that.
  OpenDefenseWeaponInfo(lineUp.front());
  Frames(1);
  engine::Object* o = root_->Find("DefenseWeaponInfoPopup(Clone)");
  ASSERT_NE(o, nullptr);
  auto* info = o->GetComponent<DefenseWeaponInfoUI>();
  EXPECT_EQ(info->unitCount, 5);
  // No model template ships: the anchor holds a bare object of the model's name.
  ASSERT_EQ(info->ModelAnchor->ChildCount(), 1);
  EXPECT_EQ(info->ModelAnchor->GetChild(0)->Name(), lineUp.front().DefenseWeaponImage_File);
  info->SelectDismissBtn();  // nothing chosen: nothing sent
  EXPECT_TRUE(hub_calls_.calls.empty());
  // 9 is more than the 5 owned, so the choice is held to 5 and the request says x5.
  info->SetDisperseCount(9);
  EXPECT_EQ(info->unitDisperseCount, 5);
  info->SelectDismissBtn();
  EXPECT_EQ(hub_calls_.calls, (std::vector<std::string>{"discard 1 x5"}));

  // The drag reader reports the whole gesture once, at its end.
  auto& drag = *root_->CreateChild("Drag")->AddComponent<DefenseWeaponInfoUIDrag>();
  // Ending a drag before a callback is set must not call into an empty function.
  drag.OnDragEnd();  // without a callback nothing happens
  std::vector<engine::Vec2> totals;
  drag.SetOnDrag([&](engine::Vec2 d) { totals.push_back(d); });
  drag.OnDragStart();
  drag.OnDrag({3, -1});
  drag.OnDrag({4, 2});
  // The two steps are only added up so far; nothing is reported while the drag goes on.
  EXPECT_TRUE(totals.empty());
  drag.OnDragEnd();
  ASSERT_EQ(totals.size(), 1u);
  // The steps add up for each axis: 3 + 4 = 7 across and -1 + 2 = 1 along the other.
  EXPECT_FLOAT_EQ(totals[0].x, 7);
  EXPECT_FLOAT_EQ(totals[0].y, 1);
}

// A weapon of a higher workshop level is grey and locked; chosen, it shows the workshop board
// in place of the craft board. A collected research redraws the locks and keeps the choice.
TEST_F(TroopScreensTest, AWeaponAboveTheWorkshopLevelIsLockedUntilARedrawLiftsIt) {
  Buildings().push_back(Building(20, BuildingType::BT_BattleWorkshop, 1));
  auto& table = *datatables::DefenseWeaponTable();
  // Found by type rather than by index, so the test does not depend on the order of the sheet.
  nDataTables::cDefenseWeaponLineUp* pike = nullptr;
  for (auto& row : table.DefenseWeaponLineUp)
    if (row.DefenseWeaponType == DefenseWeaponType::DWT_T1vsHorseman) pike = &row;
  nDataTables::cDefenseWeapon_Attribute* pikeAttr = nullptr;
  for (auto& row : table.DefenseWeapon_Attribute)
    if (row.DefenseWeaponType == DefenseWeaponType::DWT_T1vsHorseman) pikeAttr = &row;
  ASSERT_TRUE(pike && pikeAttr);
  const auto keptLine = pike->BattleWorkshopLevel;
  const auto keptAttr = pikeAttr->BattleWorkshopLevel;
  // The level stands in two rows, the line-up and the attribute. Both are raised above the level-1
  // workshop, and both are put back later, so that the two never disagree.
  pike->BattleWorkshopLevel = 3;
  pikeAttr->BattleWorkshopLevel = 3;
  auto* ui = OpenByType<DefenseWeaponUI>(ui::PopupType::DefenseWeapon, "DefenseWeaponPopup(Clone)");
  ASSERT_NE(ui, nullptr);
  engine::Object& grid = ui->UnitGrid->GetObject();
  // Icons are named after their weapon type. The result is null when there is no such child or it
  // carries no icon component.
  auto icon = [&](const char* name) {
    engine::Object* o = grid.Find(name);
    return o ? o->GetComponent<DefenseWeaponIcon>() : nullptr;
  };
  DefenseWeaponIcon* barricade = icon("DWT_T1vsFootman");
  DefenseWeaponIcon* pikeIcon = icon("DWT_T1vsHorseman");
  ASSERT_TRUE(barricade && pikeIcon);
  EXPECT_EQ(barricade->UnitSprite->SpriteName(), "Img_SpikedBarricade");
  EXPECT_EQ(barricade->tierLabel->Text(), "1");
  EXPECT_FALSE(barricade->LockSprite->ActiveSelf());
  // A weapon that can be built keeps its full colour; a locked one is darkened to 80 of 255, about
  // 0.31, and has its lock shown.
  EXPECT_FLOAT_EQ(barricade->UnitSprite->color.r, 1.0f);
  EXPECT_TRUE(pikeIcon->LockSprite->ActiveSelf());
  EXPECT_FLOAT_EQ(pikeIcon->UnitSprite->color.r, 80.f / 255.f);

  {
    // The tap goes through the button's path, as a player's would, so it also proves that a locked
    // weapon can still be chosen.
    widgets::ScreenDriver screen(*engine_);
    EXPECT_TRUE(screen.Tap(widgets::WidgetPath(pikeIcon->Button->GetObject())))
        << screen.LastError();
    Frames(2);
  }
  ASSERT_TRUE(ui->curUnitLineUp);
  EXPECT_EQ(ui->curUnitLineUp->DefenseWeaponType, DefenseWeaponType::DWT_T1vsHorseman);
  // The model of the chosen weapon sits under the anchor, by its image's name.
  ASSERT_EQ(ui->ModelAnchor->ChildCount(), 1);
  EXPECT_EQ(ui->ModelAnchor->GetChild(0)->Name(), pike->DefenseWeaponImage_File);
  // The information board takes the place of the craft board; at no time are both open.
  EXPECT_TRUE(ui->InfoBoard->ActiveSelf());
  EXPECT_FALSE(ui->CraftBoard->ActiveSelf());
  EXPECT_EQ(ui->InfoLabel1->Text(), "String_UI_DefenseWeapon:40032");
  EXPECT_EQ(ui->InfoLabel2->Text(), "String_UI_DefenseWeapon:40033");

  // Putting the levels back is what lifts the lock; the hook below then only has to read the rows
  // again.
  pike->BattleWorkshopLevel = keptLine;
  pikeAttr->BattleWorkshopLevel = keptAttr;
  ui->OnCollectedTownTech();
  ASSERT_TRUE(ui->curUnitLineUp);
  // The redraw must not fall back to a default weapon: the one tapped before is still chosen.
  EXPECT_EQ(ui->curUnitLineUp->DefenseWeaponType, DefenseWeaponType::DWT_T1vsHorseman);
  // The icon is looked up again, because a redraw may build new icons and the former pointer must
  // not be relied on.
  pikeIcon = icon("DWT_T1vsHorseman");
  ASSERT_NE(pikeIcon, nullptr);
  EXPECT_FALSE(pikeIcon->LockSprite->ActiveSelf());
  EXPECT_FALSE(ui->InfoBoard->ActiveSelf());
  EXPECT_TRUE(ui->CraftBoard->ActiveSelf());
}

TEST_F(TroopScreensTest, TooLittleGoldForTheRunningCraftOffersGold) {
  Buildings().push_back(
      Building(20, BuildingType::BT_BattleWorkshop, 1,
               static_cast<uint16_t>(BuildingState::BuildingState_CraftingDefenseWeapon)));
  // No gold at all, so any price above 0 is out of reach.
  SetWallet(50000, 0);
  auto* ui = OpenByType<DefenseWeaponUI>(ui::PopupType::DefenseWeapon, "DefenseWeaponPopup(Clone)");
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->trainingCount, 0);  // a busy workshop selects nothing to craft
  EXPECT_FALSE(ui->CraftBoard->ActiveSelf());
  // Set by hand in place of a timer step, so the button has a price to check against the wallet.
  ui->needGoldCoin = 3;  // the price of the latest timer step
  ui->SelectBoostBtn();
  // The single entry shows that the boost turned into an offer of gold and that nothing else was
  // asked of the hub.
  EXPECT_EQ(hub_calls_.calls, (std::vector<std::string>{"buygold 0"}));
}

// Every gold button of the work screens pays through one check: the whole wallet pays, a coin
// short gets the offer for the button's reason instead of the popup.
TEST_F(TroopScreensTest, AGoldPaymentOpensOnlyWhenTheWalletHoldsThePrice) {
  // One coin more than the 500 in the wallet: the result is null and no payment popup exists
  // afterwards.
  EXPECT_EQ(OpenGoldPayment(501, nDataTables::BuyGoldActionType::BGAT_Immediately_Cure), nullptr);
  EXPECT_EQ(ui_->GetPopupObj(ui::PopupType::UseGoldCoin), nullptr);
  EXPECT_EQ(hub_calls_.calls,
            (std::vector<std::string>{
                "buygold " + std::to_string(static_cast<int>(
                                 nDataTables::BuyGoldActionType::BGAT_Immediately_Cure))}));
  hub_calls_.calls.clear();
  // Exactly the whole wallet: the payment opens and the hub is not asked for gold.
  EXPECT_NE(OpenGoldPayment(500, nDataTables::BuyGoldActionType::BGAT_Immediately_Cure), nullptr);
  EXPECT_NE(ui_->GetPopupObj(ui::PopupType::UseGoldCoin), nullptr);
  EXPECT_TRUE(hub_calls_.calls.empty());
}

TEST_F(TroopScreensTest, TheChosenItemsRowClearsTheChoiceAndOneRowIsRed) {
  std::vector<pc::InvenItem> reported;
  ui_->MakePopup(ui::PopupType::TrainingCountItemSelect);
  auto* popup =
      root_->Find("TrainingCountItemSelectPopup(Clone)")->GetComponent<TrainingCountItemSelectUI>();
  pc::InvenItem a, b;
  a.ItemType = 901;
  a.ItemCount = 1;
  b.ItemType = 902;
  b.ItemCount = 4;
  // The popup starts with the first item already chosen. The callback stands for the training
  // screen, which learns of the choice through it.
  popup->SetInfo(a, [&](const pc::InvenItem& item) { reported.push_back(item); });
  // The rows as the list makes them.
  for (const pc::InvenItem& item : {a, b}) {
    auto* row = popup->listGrid->CreateChild(std::to_string(item.ItemType))
                    ->AddComponent<TrainingCountItemSelectList>();
    // A press runs from the row to the popup, and the popup both recolours its rows and reports
    // the item through the callback given to SetInfo.
    row->SetInfo(item, [popup](const pc::InvenItem& i) { popup->OnSelectMaxTroopItem(i); });
    // The list holds weak references: the grid's children own the rows.
    popup->listScriptList.push_back(row->WeakAs<TrainingCountItemSelectList>());
  }
  // The rows were added after SetInfo, so their colours have to be worked out once more.
  popup->SetListState();
  const auto red = [&] {
    int n = 0;
    // Each comparison adds 1 when it is true, so n is the number of red rows.
    for (auto& h : popup->listScriptList) n += h.Get()->button->NormalSprite() == "button_red";
    return n;
  };
  EXPECT_EQ(red(), 1);
  // Choosing the second item takes the red from the first row, so the number of red rows stays 1.
  popup->listScriptList[1].Get()->OnClickSelectButton();
  EXPECT_EQ(red(), 1);
  EXPECT_TRUE(popup->listScriptList[1].Get()->isSelect);
  popup->listScriptList[1].Get()->OnClickSelectButton();  // the chosen one again: cleared
  EXPECT_EQ(red(), 0);
  // Two presses give two reports, and SetInfo itself gives none. The second report is an item of
  // type 0 and count 0, which means no item is chosen.
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[0].ItemType, 902);
  EXPECT_EQ(reported[1].ItemType, 0);
  EXPECT_EQ(reported[1].ItemCount, 0);
}

// ---- the drill ground -----------------------------------------------------------------------

TEST_F(TroopScreensTest, DrillGroundGroupsNewestAgeFirstWithTheWeaponsLast) {
  // A Middle-age unit met first pages first, though its group is drawn below the Renaissance.
  SetTroops({U(UnitType::UT_Swordman, 40), U(UnitType::UT_Axeman, 200),
             U(UnitType::UT_Swordman2, 5), U(UnitType::UT_Archer, 100)});
  // The troops were set before the opening, since the groups are built from them.
  auto* ui =
      OpenByType<DrillGroundInfoUI>(ui::PopupType::DrillGroundInfo, "DrillGroundInfoPopup(Clone)");
  ASSERT_NE(ui, nullptr);
  std::vector<std::string> groups;
  for (engine::Object* o : ui->Table->GetObject().Children()) groups.push_back(o->Name());
  EXPECT_EQ(groups, (std::vector<std::string>{"AT_Renaissance", "AT_Middle", "AT_Bronze",
                                              "DefenseWeapons"}));
  // Paging keeps the order in which the ages were first met and puts the units of one age
  // together. The archer therefore comes before Swordman2, although it is listed after it in town.
  EXPECT_EQ(ui->displayUnitTypeList,
            (std::vector<UnitType>{UnitType::UT_Swordman, UnitType::UT_Axeman, UnitType::UT_Archer,
                                   UnitType::UT_Swordman2}));
  EXPECT_EQ(ui->PresetGrid->GetObject().ChildCount(), 3);
  // The groups stand one under the other.
  Frames(1);
  engine::Object& table = ui->Table->GetObject();
  EXPECT_LT(table.Find("AT_Middle")->LocalPosition().y,
            table.Find("AT_Renaissance")->LocalPosition().y);
  EXPECT_LT(table.Find("DefenseWeapons")->LocalPosition().y,
            table.Find("AT_Bronze")->LocalPosition().y);
}

// ---- troop presets and their names ----------------------------------------------------------

TroopPresetSelection Selection(int32_t capacity, std::vector<std::pair<int32_t, int32_t>> rows) {
  TroopPresetSelection s;
  s.capacity = capacity;
  // Types are numbered 1, 2, 3 in the order of the rows, so the n-th pair of units in town and
  // Unit_IDX becomes the row of type n.
  uint16_t type = 1;
  for (auto [inTown, idx] : rows)
    s.rows.push_back({U(static_cast<UnitType>(type++), inTown), 0, idx, false});
  return s;
}

// Finds a row by unit type and not by index. The result -1 means there is no such row, which is
// different from a row with a count of 0.
int32_t CountOf(const TroopPresetSelection& s, uint16_t type) {
  for (const auto& r : s.rows)
    if (r.unit.Type == type) return r.count;
  return -1;
}

TEST(TroopPresetSelectionTest, FillsFollowCapacityShareAndUnitOrder) {
  // 1,800 stand in town for 1,200 places, so each row gets two thirds, rounded down: 666 + 400 +
  // 133 = 1,199. The one place left goes to the row with Unit_IDX 3, which is type 2 and so
  // reaches 401.
  auto s = Selection(1200, {{1000, 1}, {600, 3}, {200, 2}});
  s.BalancedFill();  // 666, 400 and 133 by share, the last unit on the highest Unit_IDX
  EXPECT_EQ(CountOf(s, 1), 666);
  EXPECT_EQ(CountOf(s, 2), 401);
  EXPECT_EQ(CountOf(s, 3), 133);
  EXPECT_EQ(s.total, 1200);

  // 500 units are fewer than the 1,200 places, so everyone goes and nothing is scaled up beyond
  // what stands in town.
  auto small = Selection(1200, {{300, 1}, {200, 2}});
  small.BalancedFill();
  EXPECT_EQ(CountOf(small, 1), 300);
  EXPECT_EQ(CountOf(small, 2), 200);

  // Type 2 with index 3 gives all its 600, type 3 with index 2 all its 200, and type 1 fills the
  // remaining 400 of its 1,000.
  auto greedy = Selection(1200, {{1000, 1}, {600, 3}, {200, 2}});
  greedy.GreedyFill(1200);  // highest Unit_IDX first
  EXPECT_EQ(CountOf(greedy, 2), 600);
  EXPECT_EQ(CountOf(greedy, 3), 200);
  EXPECT_EQ(CountOf(greedy, 1), 400);

  auto preset = Selection(1200, {{1000, 1}, {600, 2}});
  // SetValue takes the index of the row, not the unit type.
  preset.SetValue(0, 400);
  preset.SetValue(1, 200);
  // The factor is 1200 / 600 = 2, and both results, 800 and 400, are still within what stands in
  // town.
  preset.ScalePresetFill();  // 600 of 1200 doubles each row
  EXPECT_EQ(CountOf(preset, 1), 800);
  EXPECT_EQ(CountOf(preset, 2), 400);
}

TEST(TroopPresetSelectionTest, AStoredPresetLoadsUpToCapacityAndIsNeverShrunkBySaving) {
  auto s = Selection(1200, {{1000, 1}, {600, 2}});
  // The first entry wants more than stands in town and more than the capacity, the second comes
  // too late, and type 9 has no row at all.
  const std::vector<core::UnitObj_Serialized> stored = {{1, 1300}, {2, 500}, {9, 30}};
  // The returned sum counts what the preset asks for, 1,300, while the row itself is held to the
  // 1,000 in town. So 300 of it is not in the selection.
  EXPECT_EQ(s.LoadPreset(stored), 1300);  // the second row comes after C was reached
  EXPECT_EQ(CountOf(s, 1), 1000);
  EXPECT_EQ(CountOf(s, 2), 0);
  // Saving merges the rows into the stored list: a row the player has not touched keeps its stored
  // count, even where the selection shows less.
  auto saved = s.SaveList(stored);
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[0].Count, 1300);  // kept above what stands in town
  EXPECT_EQ(saved[1].Count, 500);
  EXPECT_EQ(saved[2].Type, 9);  // a unit not in town stays in the preset
  s.rows[1].touched = true;     // the player's own change is written as made
  // The touched row stands at 0, and a 0 the player chose drops the entry, so three entries become
  // two.
  saved = s.SaveList(stored);
  EXPECT_EQ(saved.size(), 2u);
}

// A buff change re-reads the march capacity only while the march-extend buff runs.
TEST_F(TroopScreensTest, PresetCapacityFollowsABuffChangeOnlyUnderTheMarchExtension) {
  OpenPresetEditor(MarchPresetType::MPT_Second);
  Frames(1);
  auto* editor = root_->Find("DrillGroundPresetPopup(Clone)")->GetComponent<DrillGroundPresetUI>();
  ASSERT_NE(editor, nullptr);
  // The capacity from the opening is the reference for both steps below.
  const int32_t before = editor->selection.capacity;
  Buildings().push_back(Building(30, BuildingType::BT_CallUpStation, 1));  // 1,000 more a march
  editor->OnBuffsChanged();
  // The new station is not counted yet: without the running buff the hook leaves the capacity as
  // it was.
  EXPECT_EQ(editor->selection.capacity, before);
  auto buffs = std::make_shared<pc::RspMyBuffEffectInfo_data>();
  buffs->BuffEffectInfo = std::make_shared<pc::MyBuffEffectObj>();
  pc::Buff extend;
  extend.BuffID = static_cast<uint16_t>(nDataTables::BuffEffectIDType::BEIT_MarchExtend_25);
  // The end lies as far ahead as it can, so the buff counts as running whatever the clock says.
  extend.EndTick = std::numeric_limits<int64_t>::max();
  buffs->BuffEffectInfo->BuffList = std::vector<pc::Buff>{extend};
  core::GameData::MyTownInfo->MyBuffEffectInfo_data = buffs;
  editor->OnBuffsChanged();
  // Now the capacity is read again, and the station's 1,000 finally shows.
  EXPECT_EQ(editor->selection.capacity, before + 1000);
}

// With a preset stored, a troop change brings the editor back to the stored preset's mode, so
// the next auto press scales the kept selection up instead of clearing it.
TEST_F(TroopScreensTest, ATroopChangeUnderAStoredPresetReturnsToThePresetMode) {
  auto stored = std::make_shared<core::MarchPresetData>();
  stored->unitList = {{static_cast<uint16_t>(UnitType::UT_Axeman), 50}};
  // Stored before the editor opens, because the opening takes its mode from whether a preset
  // exists.
  core::GameData::MyTownInfo->TroopPresetList[MarchPresetType::MPT_Second] = stored;
  OpenPresetEditor(MarchPresetType::MPT_Second);
  Frames(1);
  auto* editor = root_->Find("DrillGroundPresetPopup(Clone)")->GetComponent<DrillGroundPresetUI>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->selectType, DrillGroundPresetUI::SelectType::Preset);
  editor->OnAutoSelect();
  EXPECT_EQ(editor->selectType, DrillGroundPresetUI::SelectType::Auto);
  // The total after the automatic fill is the figure that must survive both the troop change and
  // the next press.
  const int32_t filled = editor->selection.total;
  // The rows are rebuilt here, so the counts have to be carried over by unit type.
  editor->OnUpdateTownUnit();
  EXPECT_EQ(editor->selectType, DrillGroundPresetUI::SelectType::Preset);
  EXPECT_EQ(editor->selection.total, filled);  // the counts still come back by type
  editor->OnAutoSelect();
  EXPECT_EQ(editor->selection.total, filled);  // scaled from a full selection: kept, not cleared
}

TEST_F(TroopScreensTest, PresetSaveWritesJsonThatReadsBackAndRenameChecksTheName) {
  // With no preset stored, the name shown is the default text and the mode starts as None.
  core::GameData::MyTownInfo->TroopPresetList.clear();
  OpenPresetEditor(MarchPresetType::MPT_Second);
  Frames(1);
  auto* editor = root_->Find("DrillGroundPresetPopup(Clone)")->GetComponent<DrillGroundPresetUI>();
  EXPECT_EQ(editor->NameLabel->Text(), "String_UI_DrillGround:20024");
  Frames(1);  // the rows are laid out a frame later, one under the other
  const auto rows = editor->Table->GetObject().Children();
  ASSERT_GE(rows.size(), 2u);
  EXPECT_LT(rows[1]->LocalPosition().y, rows[0]->LocalPosition().y);
  // A row moved out of place goes back under the first when laid out again.
  editor->SetSelectType(DrillGroundPresetUI::SelectType::None);
  // Moves the second row far above the first, so that only a real new layout can bring it back
  // below.
  rows[1]->SetLocalPosition({0, 500, 0});
  editor->Reposition();
  Frames(1);
  EXPECT_LT(rows[1]->LocalPosition().y, rows[0]->LocalPosition().y);
  // Without a change the save button writes nothing, so the key stays absent from the store.
  editor->OnClickSavePresetBtn();  // nothing changed
  EXPECT_FALSE(store_.HasKey("lord-7_LSK_TroopPresetSetting_2"));
  EXPECT_FALSE(editor->isDataChanged);
  editor->OnUpdateTownUnit();  // a hook's redraw of the totals counts as a change
  EXPECT_TRUE(editor->isDataChanged);
  editor->OnAutoSelect();
  // All 200 axemen and 100 archers fit the march capacity.
  EXPECT_EQ(editor->selection.total, 300);
  SetTroops({U(UnitType::UT_Axeman, 150), U(UnitType::UT_Archer, 100)});
  editor->OnUpdateTownUnit();  // the selection survives, held to what stands in town
  // The axemen fall from 200 to the 150 now in town while the archers keep their 100: 150 + 100 =
  // 250.
  EXPECT_EQ(editor->selection.total, 250);
  // The rebuild sets the mode as the opening does: with nothing stored, the next auto press
  // fills again rather than clearing.
  EXPECT_EQ(editor->selectType, DrillGroundPresetUI::SelectType::None);
  SetTroops({U(UnitType::UT_Axeman, 200), U(UnitType::UT_Archer, 100)});
  editor->ChangeTroopName("Raid");
  // Counts the toasts so far. Comparing the number before and after a step works whatever else the
  // hub was asked in between.
  const auto toasts = [&] {
    return std::count_if(hub_calls_.calls.begin(), hub_calls_.calls.end(),
                         [](const std::string& c) { return c.rfind("toast ", 0) == 0; });
  };
  const auto renamed = toasts();
  EXPECT_GE(renamed, 1);
  // Cleared by hand, so that the flag after the next call shows whether that call set it.
  editor->isDataChanged = false;
  editor->ChangeTroopName("Raid");  // the name it has: no change, no toast
  EXPECT_EQ(toasts(), renamed);
  EXPECT_FALSE(editor->isDataChanged);
  // Renaming to the same name left no change, and saving needs one, so the flag is set directly.
  editor->isDataChanged = true;
  editor->OnClickSavePresetBtn();
  core::MarchPresetData back;
  // The key ends in the number of the preset, 2 for MPT_Second. The stored text must parse back
  // into the same structure.
  ASSERT_TRUE(base::FromJsonText(store_.GetString("lord-7_LSK_TroopPresetSetting_2"), back));
  EXPECT_EQ(back.presetName, "Raid");
  ASSERT_EQ(back.unitList.size(), 2u);
  // A save updates the preset in memory as well as on the device; comparing the two as JSON covers
  // all the fields that are written.
  ASSERT_TRUE(core::GameData::MyTownInfo->GetPresetData(MarchPresetType::MPT_Second));
  EXPECT_EQ(
      base::ToJsonText(*core::GameData::MyTownInfo->GetPresetData(MarchPresetType::MPT_Second)),
      base::ToJsonText(back));

  ui_->MakePopup(ui::PopupType::DrillGroundPresetRename);
  Frames(1);
  auto* rename = root_->Find("DrillGroundPresetRenamePopup(Clone)")
                     ->GetComponent<DrillGroundnitPresetRenameUI>();
  // Loads the name the preset has now, so the input opens with "Raid" from the save above.
  rename->SetInfo(MarchPresetType::MPT_Second);
  EXPECT_EQ(rename->InputStr, "Raid");
  // Each character takes three bytes, so these seven are 21 bytes long. The limit is therefore
  // counted in characters and not in bytes.
  const std::string seven =
      "\xED\x95\x9C\xED\x95\x9C\xED\x95\x9C\xED\x95\x9C\xED\x95\x9C\xED\x95\x9C\xED\x95\x9C";
  rename->Input->SetValue(seven);
  EXPECT_EQ(rename->Mark->SpriteName(), "icon_ok");
  rename->Input->SetValue(seven + "\xED\x95\x9C");
  // The text is cut to the first seven whole characters, and since what remains is a valid name
  // the mark stays positive.
  EXPECT_EQ(rename->InputStr, seven);  // the eighth is cut
  EXPECT_EQ(rename->Mark->SpriteName(), "icon_ok");
  // An empty name is not acceptable either, so the length has a lower limit as well as an upper
  // one.
  rename->Input->SetValue("");
  EXPECT_EQ(rename->Mark->SpriteName(), "icon_no");
  // A space, a punctuation mark or a symbol makes the name unusable.
  for (const char* bad : {"Ra id", "Raid!", "Raid\xE2\x98\x85"}) {
    rename->Input->SetValue(bad);
    EXPECT_EQ(rename->Mark->SpriteName(), "icon_no") << bad;
  }
  std::vector<std::string> names;
  rename->SetCB([&](const std::string& n) { names.push_back(n); });
  // The input still holds the last of the bad names, so the refusal applies to submitting too and
  // not just to the mark.
  rename->OnClickSubmit();  // refused: nothing reaches the editor
  EXPECT_TRUE(names.empty());
  rename->Input->SetValue("Hunt");
  // A valid name reaches the callback exactly once, which also shows that the refused press was
  // not kept for later.
  rename->OnClickSubmit();
  EXPECT_EQ(names, std::vector<std::string>{"Hunt"});
}

}  // namespace
}  // namespace town::testing
