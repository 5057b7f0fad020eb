// The tutorial's simulated world: the field's object and march clocks, and the town actions
// that build, train, collect and level up on local data through the hub's own handlers.
#include <gtest/gtest.h>

#include "base/Enum.h"
#include "content/artifacts/ArtifactCategoryUI.h"
#include "content/artifacts/ArtifactSetUI.h"
#include "core/ApplicationData.h"
#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "routine/GameRoutine.h"
#include "rules/quest/QuestRules.h"
#include "support/LogCapture.h"
#include "support/RoutineFakes.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/LordTable.h"
#include "tables/groups/NationTable.h"
#include "tables/groups/QuestTable.h"
#include "tables/groups/ResourceTable.h"
#include "tables/groups/TutorialTable.h"
#include "tables/groups/UnitTable.h"
#include "tutorial/TutorialField.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPopup.h"
#include "tutorial/TutorialTarget.h"
#include "ui/UITestSupport.h"

namespace tutorial::testing {
namespace {

namespace pc = packet_client2continent;
using nDataTables::FieldObjType;
using nDataTables::IdentificationFriendOrFoeType;
using T = nDataTables::TutorialSpecialAtionType;
// Ticks per second in the simulated world. The table rows and Advance() count in seconds, while
// the records they produce hold ticks, so expected times are multiplied by this.
constexpr int64_t kTutoSec = 1'000'000'000;

// Builds one placement row of step 3, the step the clock tests run. Times are seconds from the
// step's start. A life of 0 means the object stays, and a fire of 0 means it does not burn. The
// tests tell objects apart by x.
nDataTables::cForcedTutorial_Field_ObjPlace Obj(FieldObjType type, int x, float place,
                                                float life = 0, float fire = 0) {
  nDataTables::cForcedTutorial_Field_ObjPlace row;
  row.StepIDX = 3;
  row.PosX = x;
  row.PosY = 10;
  row.PlaceTime = place;
  row.LifeTime = life;
  row.FireStartTick = fire;
  row.FieldObjType = type;
  row.ObjLevel = 1;
  // The shield is up from the start so that a test can see the fire take it down.
  row.ShieldOn = 1;
  return row;
}

// Builds one march row of step 3, scene 2, the pair the march clock is created with. Both times
// are counted from the scene's start, so end is a moment and not a length: start 2 and end 10 make
// a march of 8 s.
nDataTables::cForcedTutorial_Field_March March(const std::string& uuid, float start, float end,
                                               bool gathering) {
  nDataTables::cForcedTutorial_Field_March row;
  row.StepIDX = 3;
  row.SceneNum = 2;
  row.StartPosX = 1;
  row.DestPosX = 2;
  row.StartingSec = start;
  row.MarchingSec = end;
  // Must match the group the test maps to units, since the cargo of a gathering march is worked
  // out from that group.
  row.TroopGroupIDX = 7;
  row.MarchUUID = uuid;
  row.SingleMarchPurpose = nDataTables::SingleMarchPurpose::SMPP_Attack;
  row.SingleMarchCurrentState = gathering ? nDataTables::SingleMarchCurrentState::SMCS_ArrivedAtDest
                                          : nDataTables::SingleMarchCurrentState::SMCS_MovingToDest;
  row.IdentificationFriendOrFoeType = IdentificationFriendOrFoeType::IFFT_User;
  return row;
}

// The hub on fake services over a headless UI, with the simulated town of a forced tutorial.
class TutorialWorldTest : public ui::testing::UITest {
 protected:
  // svc_ is a member and so exists before this runs, which lets the hub be installed on the fakes.
  // The town records are replaced one by one because the global town info carries over between
  // tests.
  void SetUp() override {
    UITest::SetUp();
    routine::GameRoutine::InstallServices();
    // The manager is a singleton: a pause or a played step left by another test would change how
    // the popup's clocks run.
    TutorialManager::instance()->Clear();
    RegisterTutorialPopup();
    // Tests fill this table first and install it afterwards, directly or through Popup().
    tutorial_ = std::make_shared<nDataTables::cTutorialTable>();
    auto& town = *core::GameData::MyTownInfo;
    town.MyLordInfo_data = std::make_shared<pc::RspMyLordInfo_data>();
    town.MyLordInfo_data->LordInfo->Level = 3;
    town.MyLordInfo_data->LordInfo->Experience = 250;
    town.MyWalletInfo_data = std::make_shared<pc::RspMyWalletInfo_data>();
    auto wallet = std::make_shared<pc::Wallet>();
    // As the upgrade test shows, type 3 pays the food cost, 4 wood, 5 stone and 2 iron. Coins are
    // type 1 and lie in a wallet of their own.
    wallet->RcsWallet =
        std::vector<pc::Resource>{Res(3, 1000), Res(4, 1000), Res(5, 1000), Res(2, 1000)};
    wallet->FreeGoldCoinWallet = std::vector<pc::Resource>{Res(1, 100)};
    town.MyWalletInfo_data->Wallet = wallet;
    town.MyBuildingInfo_data = std::make_shared<pc::RspMyBuildingInfo_data>();
    // The lists are engaged but empty. AddBuilding() and HammerOfSlot() read such optionals
    // without a check, so they must not be left unset.
    town.MyBuildingInfo_data->Buildings.emplace();
    town.MyHammerInfo_data = std::make_shared<pc::RspMyHammerInfo_data>();
    town.MyHammerInfo_data->Hammers.emplace();
    town.MyTownTrainingInfoList_data = std::make_shared<pc::RspMyTownTrainingInfoList_data>();
    town.MyTownTrainingInfoList_data->InfoList.emplace();
    town.MyTroopInTown_data = std::make_shared<pc::RspMyTroopInTown_data>();
    svc_.net.tick = 1000 * kTutoSec;
  }
  void TearDown() override {
    TutorialManager::instance()->Clear();
    // Installed tables are global as well, so empty ones replace what the test put in. The nation
    // and quest tables are not in this group; the tests that install them put empty ones back
    // themselves.
    datatables::Install(std::make_shared<nDataTables::cTutorialTable>());
    datatables::Install(std::make_shared<nDataTables::cBuildingTable>());
    datatables::Install(std::make_shared<nDataTables::cLordTable>());
    datatables::Install(std::make_shared<nDataTables::cItemTable>());
    datatables::Install(std::make_shared<nDataTables::cUnitTable>());
    routine::GameRoutine::UninstallServices();
    UITest::TearDown();
  }
  static pc::Resource Res(uint16_t type, int64_t amount) {
    pc::Resource r;
    r.Type = type;
    r.Amount = amount;
    return r;
  }
  // Returns the amount of one type from the resource wallet, or from the free coin wallet when
  // gold is set. A missing type gives -1, which differs from an empty entry of 0; real amounts can
  // be negative too, as the wallet test shows.
  static int64_t Wallet(uint16_t type, bool gold = false) {
    const auto& w = core::GameData::MyTownInfo->MyWalletInfo_data->Wallet;
    for (const auto& r : gold ? *w->FreeGoldCoinWallet : *w->RcsWallet)
      if (r.Type == type) return r.Amount;
    return -1;
  }
  // The id is made from the position, so use a position once per test. Positions also link
  // buildings to hammers, trainings and scene rows.
  static void AddBuilding(int pos, nDataTables::BuildingType type, int level) {
    pc::BuildingObj b;
    b.Pos = pos;
    b.Type = static_cast<uint16_t>(type);
    b.Level = static_cast<uint8_t>(level);
    b.UUID = "b" + std::to_string(pos);
    core::GameData::MyTownInfo->MyBuildingInfo_data->Buildings->push_back(b);
  }
  // The pointer leads into the hammer list itself and goes stale when the list grows or is
  // replaced. That is why the tests ask again instead of keeping it.
  static const pc::HammerObj* HammerOfSlot(uint16_t slot) {
    for (const auto& h : *core::GameData::MyTownInfo->MyHammerInfo_data->Hammers)
      if (h.Slot == slot) return &h;
    return nullptr;
  }
  // Installs the table before the popup is made, so the rows a test needs have to be in tutorial_
  // by then. May return null, which the callers check.
  TutorialPopup* Popup() {
    datatables::Install(tutorial_);
    return ui_->MakePopup<TutorialPopup>(ui::PopupType::Tutorial);
  }
  // The popup on the one scene of a forced step whose row names a build point.
  TutorialPopup* ForcedScene(nDataTables::ForcedTutorialGroupType group, int point) {
    nDataTables::cForcedTutorial_Scenario row;
    row.ForcedTutorialGroupType = group;
    row.StepIDX = 1;
    row.SceneNum = 1;
    row.BuildingPointIDX = point;
    tutorial_->ForcedTutorial_Scenario = {row};
    TutorialPopup* popup = Popup();
    if (!popup) return nullptr;
    // Selects step 1, the step of the row above; the frames after it let the scene start before a
    // test sends it an action.
    popup->SetForcedData(1);
    Frames(2);
    return popup;
  }
  // Reads through the field's viewport record without a check. InstallForcedField() or the test
  // itself must have created that record first.
  static pc::RspFieldViewport_data& View() {
    return *core::GameData::FieldInfo()->RspFieldViewport_data;
  }

  test::ScopedRoutineServices svc_;
  std::shared_ptr<nDataTables::cTutorialTable> tutorial_;
};

// One finish travels at a time; a refused one leaves the tutorial as it was, and the next tap
// asks again.
TEST_F(TutorialWorldTest, OneFinishAtATimeAndARefusedOneKeepsTheTutorial) {
  auto& m = *TutorialManager::instance();
  // The step record must exist, as its IsFinished flag is what a successful finish would change
  // and a refused one must leave alone.
  m.rspGetForcedTutorialStep = std::make_shared<pc::RspGetForcedTutorialStep_data>();
  m.isForcedTutoState = m.isPlayingForcedTuto = true;
  // Remembers where the next request will land in the list, so requests sent earlier do not
  // matter.
  const std::size_t first = svc_.net.sent.size();
  m.StartFinishForcedTutorial();
  // Made while the first request is still unanswered; the count of 1 below shows that it sends
  // nothing.
  m.StartFinishForcedTutorial();
  ASSERT_EQ(svc_.net.Count(pc::CommandID::FinishForcedTutorial), 1u);
  ASSERT_EQ(svc_.net.sent.at(first).command, pc::CommandID::FinishForcedTutorial);
  auto refused = std::make_shared<pc::RspFinishForcedTutorial_data>();
  refused->Error = nDataTables::ErrorCode::EC_InvalidParam;
  svc_.net.Reply(first, refused);
  EXPECT_TRUE(m.isForcedTutoState);
  EXPECT_TRUE(m.isPlayingForcedTuto);
  EXPECT_FALSE(m.rspGetForcedTutorialStep->IsFinished);
  // The refusal has to lift the block on a second request, or the player could not leave the
  // tutorial. The count is a running total, so 2 means one new request.
  m.StartFinishForcedTutorial();
  EXPECT_EQ(svc_.net.Count(pc::CommandID::FinishForcedTutorial), 2u);
}

TEST_F(TutorialWorldTest, ObjectClockPlacesBurnsAndRemovesOnTime) {
  tutorial_->ForcedTutorial_Field_ObjPlace = {
      Obj(FieldObjType::FO_SmallMonster, 1, 0), Obj(FieldObjType::FO_SmallMonster, 2, 0),
      Obj(FieldObjType::FO_Food, 3, 1, 1),  // a life not above its place time never shows
      Obj(FieldObjType::FO_Town, 4, 0, 0, 1.5f)};
  datatables::Install(tutorial_);
  // The field comes first: the clock puts its objects into the viewport this call sets up.
  InstallForcedField(3);
  FieldObjectClock clock(3);
  // Tick() tells whether something fell due since the last call. At 0 s that is both monsters and
  // the town; the repeated call further down, with no time passed, returns false.
  ASSERT_TRUE(clock.Tick());
  // Due together: the later row first.
  ASSERT_EQ(View().FieldMonsterObjs->size(), 2u);
  EXPECT_EQ((*View().FieldMonsterObjs)[0].Pos->at(0), 2);
  ASSERT_EQ(View().FieldTownObjs->size(), 1u);
  EXPECT_TRUE(View().FieldTownObjs->front().IsShieldOn);
  EXPECT_FALSE(clock.Tick());

  clock.Advance(1.0);
  // The food row falls due at 1 s and Tick() reports it, although its life ends at the same moment
  // and no object appears.
  EXPECT_TRUE(clock.Tick());
  EXPECT_TRUE(!View().FieldFarmObjs || View().FieldFarmObjs->empty());
  // At 1.4 s the town is still 0.1 s short of its fire at 1.5 s. The next step reaches 1.5 s
  // exactly, and that is enough.
  clock.Advance(0.4);
  EXPECT_FALSE(clock.Tick());
  EXPECT_FALSE(View().FieldTownObjs->front().Fire);
  clock.Advance(0.1);
  EXPECT_TRUE(clock.Tick());
  // Still one town: the burning one takes the place of the old one and does not stand beside it.
  ASSERT_EQ(View().FieldTownObjs->size(), 1u);
  EXPECT_TRUE(View().FieldTownObjs->front().Fire);
  EXPECT_FALSE(View().FieldTownObjs->front().IsShieldOn);
}

// The player's own town carries the tutorial nation only past the castle level its nation row
// asks; at that level or below it has none. Other towns carry their row's nation.
TEST_F(TutorialWorldTest, OwnTownShowsTheNationOnlyPastItsCastleLevel) {
  auto nations = std::make_shared<nDataTables::cNationTable>();
  nDataTables::cNation england;
  england.NationType = nDataTables::NationType::NT_England;
  // The limit is exclusive: with 3 here, a town of level 3 has no nation and one of level 4 has.
  england.CastleLv = 3;
  nations->Nation = {england};
  datatables::Install(nations);
  // Made by hand because this test adds objects directly and does not go through
  // InstallForcedField().
  core::GameData::FieldInfo()->RspFieldViewport_data =
      std::make_shared<pc::RspFieldViewport_data>();
  auto own = [](int x, int level) {
    auto row = Obj(FieldObjType::FO_Town, x, 0);
    row.ObjLevel = level;
    // The own towns' rows name Japan, yet the level 4 town must show England. That proves the
    // nation does not come from the row.
    row.NationType = nDataTables::NationType::NT_Japan;
    row.IdentificationFriendOrFoeType = IdentificationFriendOrFoeType::IFFT_User;
    return row;
  };
  AddFieldObject(own(1, 3));
  AddFieldObject(own(2, 4));
  // The same nation in the row, but not marked as the user's town, so it keeps Japan, at level 1
  // and without a castle check.
  auto rival = Obj(FieldObjType::FO_Town, 3, 0);
  rival.NationType = nDataTables::NationType::NT_Japan;
  AddFieldObject(rival);
  const auto& towns = *View().FieldTownObjs;
  ASSERT_EQ(towns.size(), 3u);
  EXPECT_EQ(towns[0].NationType, static_cast<uint16_t>(nDataTables::NationType::NT_None));
  EXPECT_EQ(towns[1].NationType, static_cast<uint16_t>(nDataTables::NationType::NT_England));
  EXPECT_EQ(towns[2].NationType, static_cast<uint16_t>(nDataTables::NationType::NT_Japan));
  datatables::Install(std::make_shared<nDataTables::cNationTable>());
}

TEST_F(TutorialWorldTest, MarchClockTimesMarchesAndAGatheringByItsCargo) {
  nDataTables::cForcedTutorial_TroopGroupMapping troop;
  // Group 7 is the one March() puts into its rows. The load of the gathering march is found
  // through this mapping and the unit's cargo capacity.
  troop.TroopGroupIDX = 7;
  troop.UnitType = nDataTables::UnitType::UT_Axeman;
  troop.UnitCount = 60;
  tutorial_->ForcedTutorial_TroopGroupMapping = {troop};
  // The gathering row has no end of its own: with 0 for both times, its length has to come from
  // the cargo.
  tutorial_->ForcedTutorial_Field_March = {March("gather", 0, 0, true),
                                           March("walk", 2, 10, false)};
  datatables::Install(tutorial_);
  auto units = std::make_shared<nDataTables::cUnitTable>();
  nDataTables::cUnit_Attribute axe;
  axe.UnitTypeName = nDataTables::UnitType::UT_Axeman;
  axe.CargoCapacity = 10;  // 60 of them carry 600
  units->Unit_Attribute = {axe};
  datatables::Install(units);
  InitMarchData(0);

  TutoMarchClock clock(3, 2);
  EXPECT_TRUE(clock.Tick());
  // A reference to the live list, taken once and read after every later tick. The checks hold
  // because the clock adds to and removes from this same list.
  auto& marches = core::GameData::FieldInfo()->rspMarchListByViewport_data->SingleMarchList;
  ASSERT_EQ(marches.size(), 1u);
  const auto& farms = *core::GameData::FieldInfo()->rspMySingleMarchStayingInfo_data->FarmInfo;
  ASSERT_EQ(farms.size(), 1u);
  // A load of 600 takes 50 s, which is 12 per second.
  EXPECT_EQ(farms[0].EndTick - farms[0].StartTick, 50 * kTutoSec);

  clock.Advance(2.0);
  EXPECT_TRUE(clock.Tick());
  ASSERT_EQ(marches.size(), 2u);
  // The base duration is the end second less the starting second: 10 - 2 = 8.
  EXPECT_EQ(marches[1].Line->BaseDuration, 8 * kTutoSec);
  // At 10.05 s the walk has passed its end and is still listed. Removal comes a little after the
  // end, here somewhere between 10.05 s and 10.15 s.
  clock.Advance(8.05);
  EXPECT_FALSE(clock.Tick());
  clock.Advance(0.1);
  EXPECT_TRUE(clock.Tick());  // 10.15 s: the walk is over
  ASSERT_EQ(marches.size(), 1u);
  clock.Advance(40.0);
  EXPECT_TRUE(clock.Tick());  // 50.15 s: the gathering leaves
  EXPECT_TRUE(marches.empty());
}

TEST_F(TutorialWorldTest, PausedTutorialClockFreezesTheMarchClock) {
  // Due at 1 s, so the 2 s that pass during the pause would be enough to show it if the clock were
  // running.
  tutorial_->ForcedTutorial_Field_March = {March("walk", 1, 0, false)};
  TutorialPopup* popup = Popup();
  ASSERT_TRUE(popup);
  // Starts the march clock inside the popup, where frames drive it. The march list is fetched
  // after this call, not before.
  popup->StartTutoMarchTimer(3, 2);
  auto& marches = core::GameData::FieldInfo()->rspMarchListByViewport_data->SingleMarchList;
  TutorialManager::instance()->SetPauseTimer(true);
  Frames(20, 0.1);
  EXPECT_TRUE(marches.empty());
  TutorialManager::instance()->SetPauseTimer(false);
  // 1.2 s and not exactly 1 s, so that adding up steps of 0.1 cannot fall just short of the start.
  Frames(12, 0.1);
  EXPECT_EQ(marches.size(), 1u);
}

TEST_F(TutorialWorldTest, WalletAndExperienceChangesGoThroughTheHub) {
  TutorialPopup* popup = Popup();
  ASSERT_TRUE(popup);
  // The first amount goes to type 3, the second to type 4 and the fourth to type 2, as the checks
  // show. Zeros leave their types unchanged.
  popup->ChangeWallet(500, 0, 0, 0, 0);
  EXPECT_EQ(Wallet(3), 1500);
  EXPECT_EQ(Wallet(4), 1000);
  EXPECT_EQ(Wallet(1, true), 100);
  // No lower bound, and no wrap at the top.
  popup->ChangeWallet(0, -1500, 0, INT64_MAX, 0);
  EXPECT_EQ(Wallet(4), -500);
  EXPECT_EQ(Wallet(2), INT64_MAX);

  auto lords = std::make_shared<nDataTables::cLordTable>();
  nDataTables::cLordStatus next;
  next.LordLevel = 4;
  // The lord starts at level 3 with 250 experience. LordLevelUp() adds just what is missing to
  // this total, and the level follows from that.
  next.LordRequiredExp = 400;
  lords->LordStatus = {next};
  datatables::Install(lords);
  popup->LordLevelUp();
  const auto& lord = *core::GameData::MyTownInfo->MyLordInfo_data->LordInfo;
  EXPECT_EQ(lord.Experience, 400);  // 250 + 150
  EXPECT_EQ(lord.Level, 4);
  // The level-up leaves the tutorial clock paused, so whatever comes after it has to start the
  // clock again.
  EXPECT_TRUE(TutorialManager::instance()->IsPauseTimer());
}

TEST_F(TutorialWorldTest, UpgradeTakesTheNextLevelsCostsOnTheSecondSlotAndActivationsTheTop) {
  auto buildings = std::make_shared<nDataTables::cBuildingTable>();
  // The farm stands at level 3, so this row is the price of its next step. The five costs all
  // differ, which makes a mix-up between resources visible in the wallet.
  nDataTables::cBuild_Buildings level4;
  level4.BuildingType = nDataTables::BuildingType::BT_Farm;
  level4.Level = 4;
  level4.WorkAmount = 100;
  level4.Food = 100;
  level4.Wood = 200;
  level4.Stone = 300;
  level4.Iron = 400;
  level4.GoldCoin = 5;
  buildings->Build_Buildings = {level4};
  datatables::Install(buildings);
  AddBuilding(12, nDataTables::BuildingType::BT_Farm, 3);
  TutorialPopup* popup = Popup();
  ASSERT_TRUE(popup);

  popup->UpgradeBuilding(nDataTables::BuildingType::BT_Farm, 12);
  EXPECT_EQ(Wallet(3), 900);
  EXPECT_EQ(Wallet(4), 800);
  EXPECT_EQ(Wallet(5), 700);
  EXPECT_EQ(Wallet(2), 600);
  EXPECT_EQ(Wallet(1, true), 95);
  EXPECT_EQ(HammerOfSlot(1), nullptr);  // the idle first slot stays idle
  ASSERT_NE(HammerOfSlot(2), nullptr);
  EXPECT_EQ(HammerOfSlot(2)->BuildingPos, 12);

  // Activations take timer slots from the top of the 16-bit range downwards, 65535 and then 65534,
  // away from the slots of real hammers.
  popup->ActivateBuilding(nDataTables::BuildingType::BT_Docks, 20, false);
  popup->ActivateBuilding(nDataTables::BuildingType::BT_WatchTower, 21, false);
  const auto& timers = routine::GameRoutine::instance()->HammerTimerDic;
  EXPECT_EQ(timers.count(65535), 1u);
  EXPECT_EQ(timers.count(65534), 1u);
  // The activations' records stay off the list: a copy of it made under the first one would
  // keep it working there after it ends.
  EXPECT_EQ(HammerOfSlot(65535), nullptr);
  EXPECT_EQ(HammerOfSlot(65534), nullptr);
  // No building was added at 21 beforehand, so the activation itself has to put the watch tower
  // there.
  const auto* site = core::GameData::MyTownInfo->GetBuildingObjAt(21);
  ASSERT_NE(site, nullptr);
  EXPECT_EQ(site->Type, static_cast<uint16_t>(nDataTables::BuildingType::BT_WatchTower));
}

TEST_F(TutorialWorldTest, SpeedUpsShortenTrainingAndACancelRefundsNothing) {
  auto items = std::make_shared<nDataTables::cItemTable>();
  nDataTables::cItem_AccelerationItem acc;
  acc.ItemTypeNum = static_cast<nDataTables::ItemType>(501);
  // 300 s per item. Two of them take 600 s off a training of 1000 s and leave 400 s.
  acc.TimeShorten = 300;
  items->Item_AccelerationItem = {acc};
  // The item needs a list entry as well as its acceleration row; the entry places it in the
  // inventory.
  nDataTables::cItem_List listed;
  listed.ItemTypeNum = acc.ItemTypeNum;
  listed.InventoryLocationType = nDataTables::InventoryLocationType::ILT_Inventory;
  items->Item_List = {listed};
  datatables::Install(items);
  auto& town = *core::GameData::MyTownInfo;
  town.Inventory_data = std::make_shared<pc::RspInventory_data>();
  pc::InvenSlot slot;
  slot.Item = std::make_shared<pc::InvenItem>();
  slot.Item->ItemType = 501;
  slot.Item->ItemCount = 3;
  town.Inventory_data->Inven = std::vector<pc::InvenSlot>{slot};
  AddBuilding(5, nDataTables::BuildingType::BT_FootmanBarrack, 1);
  // The entry is tied to the barrack by position 5 and begins at the current tick, so the full
  // 1000 s are still ahead when the items are used.
  pc::TownTrainingInfo entry;
  entry.BuildingPos = 5;
  entry.BeginTick = svc_.net.tick;
  entry.EndTick = svc_.net.tick + 1000 * kTutoSec;
  town.MyTownTrainingInfoList_data->InfoList->push_back(entry);
  TutorialPopup* popup = Popup();
  ASSERT_TRUE(popup);

  popup->UseAccItem(5, static_cast<nDataTables::ItemType>(501), 2);
  // A reference to the live list, so the check after the cancel sees the removal. The entry must
  // not be read again past that point.
  const auto& list = *town.MyTownTrainingInfoList_data->InfoList;
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].EndTick - list[0].BeginTick, 400 * kTutoSec);
  EXPECT_EQ(town.Inventory_data->Inven->front().Item->ItemCount, 1);

  // Food is read just before the cancel, so the comparison covers the cancel alone.
  const int64_t food = Wallet(3);
  popup->SetSPAction(T::TSAT_None);  // outside the range: nothing
  routine::GameRoutine::instance()->CancelTraingingInPos_Tuto(5);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(Wallet(3), food);
}

TEST_F(TutorialWorldTest, BuildDoneEndsTheHammerOnItsNextTickAndFreeIconNeedsItsGroup) {
  // The hammer works at position 9, the point named by the scene row below. That is how the action
  // finds which work to finish.
  pc::HammerObj hammer;
  hammer.Slot = 2;
  hammer.BuildingPos = 9;
  hammer.BeginTick = 5 * kTutoSec;
  hammer.EndTick = 5000 * kTutoSec;
  core::GameData::MyTownInfo->MyHammerInfo_data->Hammers->push_back(hammer);
  TutorialPopup* popup = ForcedScene(nDataTables::ForcedTutorialGroupType::FTGT_ViewTown, 9);
  ASSERT_TRUE(popup);
  TutorialManager::instance()->SetPauseTimer(true);
  // Written after the pause is set, so that pausing cannot overwrite the value.
  TutorialManager::instance()->tutoTimerPauseTick = 7 * kTutoSec;

  popup->SetSPAction(T::TSAT_BuildDone);
  EXPECT_FALSE(TutorialManager::instance()->IsPauseTimer());
  // The new end is the hammer's begin plus the paused clock's tick: 5 s + 7 s = 12 s, in place of
  // 5000 s.
  EXPECT_EQ(HammerOfSlot(2)->EndTick, 12 * kTutoSec);

  test::LogCapture logs;
  // The debug log switch is global, so it is on for this one call only. The scene is of the
  // ViewTown group, which the icon action does not handle, and it answers with this log line.
  core::ApplicationData::SetbShowDebugLog(true);
  popup->SetSPAction(T::TSAT_Cursor_FreeIcon);
  core::ApplicationData::SetbShowDebugLog(false);
  EXPECT_TRUE(logs.Contains("??"));
}

// The scene that achieves the recommended quest reports the largest count there is, so the
// quest completes whatever its purpose asks.
TEST_F(TutorialWorldTest, AchievingTheRecommendedQuestFillsItWhateverItsPurpose) {
  auto quests = std::make_shared<nDataTables::cQuestTable>();
  nDataTables::cQuest_Recommend quest;
  quest.QuestIDX = 3;
  // Larger than 32,767, so a report limited to a signed 16-bit maximum would leave the quest
  // unfinished.
  quest.QuestPurposeCount = 40000;
  quests->Quest_Recommend = {quest};
  datatables::Install(quests);
  if (!core::GameData::QuestInfo) core::GameData::QuestInfo = std::make_shared<core::cQusetInfo>();
  auto list = std::make_shared<pc::RspGetRecommendQuestList_data>();
  // Quest 2 was the last one rewarded, which makes quest 3 the current one. The table row, the
  // list entry and the scene row all have to name the same id.
  list->LastRewardIdx = 2;
  pc::RecommendQuest current;
  current.QuestID = 3;
  list->RecommandQuestList = std::vector<pc::RecommendQuest>{current};
  core::GameData::QuestInfo->RecommendQuestList_data = list;
  nDataTables::cForcedTutorial_Scenario row;
  row.ForcedTutorialGroupType = nDataTables::ForcedTutorialGroupType::FTGT_CompleteRecommendQuest;
  row.StepIDX = 1;
  row.QuestIDX = 3;
  tutorial_->ForcedTutorial_Scenario = {row};
  TutorialPopup* popup = Popup();
  ASSERT_TRUE(popup);
  popup->SetForcedData(1);
  Frames(2);
  popup->SetSPAction(T::TSAT_AchieveRecommendQuest);
  // The count read back equals the quest's purpose, not the huge number reported.
  EXPECT_EQ(rules::GameUtils::GetCurrentRecommendQuestCnt(), 40000);
  // TearDown does not reset the quest table, so the test does it.
  datatables::Install(std::make_shared<nDataTables::cQuestTable>());
}

// The farm-or-depot camera scene follows the kind of tutorial that plays it: the forced row's
// own point, the depot's point in a content tutorial, nothing in a monster tutorial. With no
// town view the camera move reports the point it was sent to.
TEST_F(TutorialWorldTest, FarmDepotCameraGoesByTheKindOfTutorial) {
  // The depot stands at 14 while the scene row names 6, so the logged number tells which source
  // the camera used.
  AddBuilding(14, nDataTables::BuildingType::BT_Depot, 1);
  TutorialPopup* popup = ForcedScene(nDataTables::ForcedTutorialGroupType::FTGT_BuildDepot, 6);
  ASSERT_TRUE(popup);
  using Kind = TutorialPopup::eScenarioType;
  const struct {
    Kind kind;
    // The trailing space in these texts ends the number, so "build point 6 " cannot match a point
    // such as 60.
    const char* moved;  // the point the camera is sent to, or none
  } cases[] = {{Kind::FORCED, "build point 6 "},
               {Kind::CONTENTS, "build point 14 "},
               {Kind::MONSTER, nullptr}};
  for (const auto& c : cases) {
    // Set directly, so one popup on one scene serves for the three kinds and nothing but the kind
    // changes between rounds.
    popup->ScenarioType = c.kind;
    test::LogCapture logs;
    popup->SetSPAction(T::TSAT_Camera_Farm_DepotPoint);
    if (c.moved) {
      EXPECT_TRUE(logs.Contains(c.moved)) << static_cast<int>(c.kind);
      // Checks that the other kind's point is absent too, since a camera sent to both points would
      // pass the first check.
      const char* other = c.kind == Kind::FORCED ? "build point 14 " : "build point 6 ";
      EXPECT_FALSE(logs.Contains(other)) << static_cast<int>(c.kind);
    } else {
      EXPECT_FALSE(logs.Contains("build point")) << static_cast<int>(c.kind);
    }
  }
}

TEST_F(TutorialWorldTest, MarkerActionsSetTheirLocalPlaceAndTheLastValuesDoNothing) {
  TutorialPopup* popup = Popup();
  ASSERT_TRUE(popup);
  engine::Object* marker = popup->GetObject().CreateChild("marker");
  popup->curSAObject = marker->Weak();
  // A place other than zero, so that "moved to the origin" and "left alone" give different
  // results.
  const engine::Vec3 kept{5, 5, 0};
  const struct {
    T type;
    engine::Vec3 place;
  } cases[] = {{T::TSAT_Cursor_WreckBox, {0, 0, 0}},
               {T::TSAT_Active_ThiefInTown, {0, 0, 0}},
               {T::TSAT_Active_Raidmonster, {0, 117, 0}},
               {T::TSAT_Highliting_PassionGrade, kept},
               {T::TSAT_Highliting_PopularityRankReward, kept},
               {T::TSAT_BuildBG, kept}};
  for (const auto& c : cases) {
    // Put back before each action, or the place set by one case would count as the starting point
    // of the next.
    marker->SetLocalPosition(kept);
    popup->SetSPAction(c.type);
    EXPECT_EQ(marker->LocalPosition().y, c.place.y) << base::EnumName(c.type);
    EXPECT_EQ(marker->LocalPosition().x, c.place.x) << base::EnumName(c.type);
  }
}

TEST_F(TutorialWorldTest, TutorialTargetIsTheFirstActiveMarkedControl) {
  engine::Object* view = engine_->CreateObject("view");
  engine::Object* hidden = view->CreateChild("hidden");
  // This one comes first and has the right action, but it is inactive, so the search has to pass
  // over it.
  hidden->AddComponent<TutorialTarget>()->actions = {T::TSAT_Cursor_Train};
  hidden->SetActive(false);
  engine::Object* shown = view->CreateChild("shown");
  // The wanted action is second in the list: a control may serve several actions, and a match at
  // any position counts.
  shown->AddComponent<TutorialTarget>()->actions = {T::TSAT_Cursor_UseAccItem,
                                                    T::TSAT_Cursor_Train};
  EXPECT_EQ(FindTutorialTarget(*view, T::TSAT_Cursor_Train), shown);
  EXPECT_EQ(FindTutorialTarget(*view, T::TSAT_Cursor_GoAttack), nullptr);
}

TEST_F(TutorialWorldTest, ATargetTakesItsActionFromItsOwnName) {
  const struct {
    const char* name;
    bool added;
  } cases[] = {{"TSAT_Cursor_Train", true}, {"Cursor_Train", false}, {"", false}};
  for (const auto& c : cases) {
    engine::Object* o = engine_->CreateObject(c.name);
    auto* target = o->AddComponent<TutorialTarget>();
    // The name must be the full enumerator, prefix included. A name that does not match gives
    // false and leaves the action list empty.
    EXPECT_EQ(SetTutorialTargetType(*target), c.added) << c.name;
    EXPECT_EQ(target->actions.size(), c.added ? 1u : 0u) << c.name;
  }
}

TEST_F(TutorialWorldTest, TheCursorLandsOnItsTargetWhereverTheTargetsViewSits) {
  TutorialPopup* popup = Popup();
  ASSERT_TRUE(popup);
  engine::Object* cursor = popup->GetObject().CreateChild("cursor");
  popup->curSAObject = cursor->Weak();
  // A view of the interface, moved and scaled apart from the popup.
  engine::Object* view = root_->CreateChild("view");
  // With this shift and a scale of 2 the button lies at 40 + 100 x 2 = 240 and -30 + 50 x 2 = 70
  // within the root. Copying its local place of 100 and 50 would put the cursor elsewhere.
  view->SetLocalPosition({40, -30, 0});
  view->SetLocalScale({2, 2, 1});
  engine::Object* button = view->CreateChild("button");
  button->SetLocalPosition({100, 50, 0});
  button->AddComponent<TutorialTarget>()->actions = {T::TSAT_Cursor_Train};

  ASSERT_TRUE(popup->SetCursorPosFromTarget(view, T::TSAT_Cursor_Train));
  // Compared in world space, because cursor and button have different parents. The tolerance
  // allows for rounding in the conversion.
  EXPECT_NEAR(cursor->Position().x, button->Position().x, 0.01);
  EXPECT_NEAR(cursor->Position().y, button->Position().y, 0.01);
  // No target there: the cursor stays.
  const engine::Vec3 before = cursor->Position();
  EXPECT_FALSE(popup->SetCursorPosFromTarget(view, T::TSAT_Cursor_GoAttack));
  EXPECT_EQ(cursor->Position().x, before.x);
}

TEST_F(TutorialWorldTest, SetEffectActionOpensTheSetScreenOnTheCategoryScreensList) {
  ui::UIManager::RegisterPopupController<content::artifacts::ArtifactCategoryUI>(
      ui::PopupType::ArtifactCategory);
  ui::UIManager::RegisterPopupController<content::artifacts::ArtifactSetUI>(
      ui::PopupType::ArtifactSet);
  TutorialPopup* popup = Popup();
  ASSERT_TRUE(popup);
  auto* category =
      ui_->MakePopup<content::artifacts::ArtifactCategoryUI>(ui::PopupType::ArtifactCategory);
  ASSERT_TRUE(category);
  // The set screen has to take its list from the open category screen, so that screen must exist
  // and have its list chosen before the action runs.
  category->curListType = nDataTables::ArtifactDisplayCategoryType::ADCT_Korea;
  popup->SetSPAction(T::TSAT_ShowUI_SetEffectDetailPopup);
  auto* set = ui_->GetPopupObj<content::artifacts::ArtifactSetUI>(ui::PopupType::ArtifactSet);
  ASSERT_TRUE(set);
  EXPECT_EQ(set->curCategorytype, nDataTables::ArtifactDisplayCategoryType::ADCT_Korea);
}

// Stands in for the mission screen: what it was opened with.
class MissionStandIn : public ui::PopupController {
 public:
  // Static because the UI manager creates the controller itself, and the test needs the arguments
  // without holding an instance.
  static inline std::vector<std::any> opened;
  static inline int count = 0;
  void SetQueuedArgs(const std::vector<std::any>& args) override {
    opened = args;
    ++count;
  }
};

TEST_F(TutorialWorldTest, DailyMissionActionOpensTheMissionScreenOnItsDailyTab) {
  ui::UIManager::RegisterPopupController<MissionStandIn>(ui::PopupType::Mission);
  // Statics keep their values between tests, so the counter starts from zero here. The check for
  // exactly 1 then also catches a screen that is opened twice.
  MissionStandIn::count = 0;
  TutorialPopup* popup = Popup();
  ASSERT_TRUE(popup);
  popup->SetSPAction(T::TSAT_ShowUI_DailyMission);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::Mission));
  ASSERT_EQ(MissionStandIn::count, 1);
  // The pointer form of any_cast gives null for another type instead of throwing. The argument
  // must be a std::string; a plain character pointer would fail the check below.
  const auto* tab = MissionStandIn::opened.empty()
                        ? nullptr
                        : std::any_cast<std::string>(&MissionStandIn::opened.front());
  ASSERT_TRUE(tab);
  EXPECT_EQ(*tab, "Daily");
}

}  // namespace
}  // namespace tutorial::testing
