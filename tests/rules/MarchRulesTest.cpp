/*
 * Tests a march from the checks before it is sent to its shown place on the field. The fixture
 * fills the shared table store and game data, which the rules read, and records the notices they
 * raise; a test edits a row or a record, calls a rule and compares the answer and the notices.
 * Path tests cut a line into pieces, one for each tile crossed, and the position and cell lookups
 * build on those pieces. Times count from tick 0 in units of kSec. Shared state has to be put back
 * after each test, which TearDown and the scoped resets do.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/MarchRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "rules/march/MarchChecks.h"
#include "rules/march/MarchKinds.h"
#include "rules/march/MarchPath.h"
#include "rules/march/MarchTime.h"
#include "rules/march/MyMarches.h"
#include "rules/text/Notices.h"
#include "support/ConstValues.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/Ticks.h"
#include "tables/DataTables.h"
#include "tables/TileMapTable.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/FieldTable.h"
#include "tables/groups/RallyTable.h"
#include "tables/groups/ResourceTable.h"
#include "tables/groups/TroopTable.h"
#include "tables/groups/UnitTable.h"

namespace {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using nDataTables::FieldObjType;
using nDataTables::MarchUniqueType;
using nDataTables::MultiMarchPurpose;
using nDataTables::SingleMarchPurpose;
using rules::CheckMarchType;
using rules::MarchType;
using FOT = FieldObjType;
using SMP = SingleMarchPurpose;

// Stands in for the game's popups and keeps what it is asked to open, so a test can tell a silent
// refusal from one that shows a notice.
class Notices : public rules::NoticeSink {
 public:
  std::vector<std::string> shown;  // toasts and OK popups, in order
  // Popups opened by name are kept apart from the texts, because some failures open a window in
  // place of a message.
  std::vector<std::string> popups;
  // The OK actions are stored and not run. A test presses OK by calling one and cancels by
  // dropping it.
  std::vector<std::function<void()>> okActions;
  void OpenOKPopup(const std::string& t) override { shown.push_back(t); }
  void OpenNotifyPopup(const std::string& t) override { shown.push_back(t); }
  void OpenActionPopup(const std::string& t, const std::string&,
                       std::function<void()> onOk) override {
    shown.push_back(t);
    okActions.push_back(std::move(onOk));
  }
  void OpenPopupByName(const std::string& name) override { popups.push_back(name); }
};

// A lord with one march slot, a troop table he can edit, a stamina of 10 and a viewport reply.
class MarchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    datatables::DataTables::instance().Reset();
    // Set returns the sink that was registered before; TearDown needs it to restore the service.
    previous_ = core::services::Set<rules::NoticeSink>(&notices);
    auto& tables = datatables::DataTables::instance();
    // The fixture keeps its own pointer to each installed table. Tests add rows through these
    // pointers after the install and the rules see them.
    troops = std::make_shared<nDataTables::cTroopTable>();
    rallies = std::make_shared<nDataTables::cRallyTable>();
    field = std::make_shared<nDataTables::cFieldTable>();
    effects = std::make_shared<nDataTables::cEffectTable>();
    units = std::make_shared<nDataTables::cUnitTable>();
    datatables::Install(troops);
    datatables::Install(rallies);
    datatables::Install(field);
    datatables::Install(effects);
    datatables::Install(units);
    datatables::Install(std::make_shared<nDataTables::cResourceTable>());
    // Three terrains: 2 at full speed, 3 at half speed and 4 at speed 0. Tile_UserObject is set
    // for terrain 2 alone, so the others cannot be occupied.
    for (auto [idx, speed] : {std::pair{2, 1.0f}, {3, 0.5f}, {4, 0.0f}}) {
      nDataTables::cTile_Attribute row;
      row.Tile_IDX = idx;
      row.Tile_MarchSpeed = speed;
      row.Tile_UserObject = idx == 2 ? 1 : 0;
      field->Tile_Attribute.push_back(row);
    }
    map = std::make_shared<nDataTables::cTileMapTable>(1000);
    map->GetTileMapInfo(datatables::TileMapType::Attribute)->tileData =
        datatables::TileGrid(1000, 1000);
    // Covers the whole map with terrain 2, so a path runs at speed 1 except where a test changes a
    // tile.
    for (int x = 0; x < 1000; ++x)
      for (int y = 0; y < 1000; ++y) Terrain(x, y, 2);
    tables.InstallTileMap(map);
    // An empty viewport: a lookup of an object by position finds nothing until a test adds a
    // record.
    core::GameData::FieldInfo()->RspFieldViewport_data =
        std::make_shared<pc::RspFieldViewport_data>();
    auto& town = *core::GameData::MyTownInfo;
    town.MyMarchList_data = std::make_shared<pc::RspMyMarchList_data>();
    // The lists are optional, so they are created here; March and the rally test add to them
    // without a check.
    town.MyMarchList_data->SingleInfoList.emplace();
    town.MyMarchList_data->MultiInfoList.emplace();
    // The stamina test sets its cost at 11, one above this.
    town.MyLordInfo_data->LordInfo->Stamina = 10;
    core::GameData::rspLogin_data->LordID = "me";
  }
  void TearDown() override {
    // The sink is a member of this fixture, so the service has to let go of it before the fixture
    // is destroyed.
    core::services::Set<rules::NoticeSink>(previous_);
    // The tile map is installed apart from the tables and is taken out by its own call.
    datatables::DataTables::instance().InstallTileMap(nullptr);
    datatables::DataTables::instance().Reset();
  }
  void Terrain(int x, int y, uint8_t value) {
    map->GetTileMapInfo(datatables::TileMapType::Attribute)->tileData.Set(x, y, value);
  }
  // Adds a start condition that allows the march and asks for no uniqueness; a test then changes
  // the field it is about. Use the returned reference at once, since adding another row can move
  // the earlier ones.
  nDataTables::cSingleMarchStartCondition& Condition(FOT type, SMP purpose) {
    nDataTables::cSingleMarchStartCondition row;
    row.TargetFieldObjectType = type;
    row.MarchPurpose = purpose;
    row.MarchUniqueType = MarchUniqueType::MUT_NonUnique;
    troops->SingleMarchStartCondition.push_back(row);
    return troops->SingleMarchStartCondition.back();
  }
  // Puts a march of the lord's own into the game data, on its way unless a state is given. It also
  // takes up a march slot. The returned reference holds until the next march is added.
  static pc::SingleMarchInfo& March(SMP purpose, FOT type, std::vector<int32_t> dst,
                                    nDataTables::SingleMarchCurrentState state =
                                        nDataTables::SingleMarchCurrentState::SMCS_MovingToDest) {
    pc::SingleMarchInfo m;
    m.Purpose = static_cast<uint16_t>(purpose);
    m.FOType = static_cast<uint16_t>(type);
    m.DstPos = dst;
    m.CurrentState = static_cast<uint16_t>(state);
    auto& list = *core::GameData::MyTownInfo->MyMarchList_data->SingleInfoList;
    list.push_back(m);
    return list.back();
  }
  // A shield takes two halves: a table row that puts effect 77 in the special shield group, and a
  // buff with the same id that is still running. Either one alone would not make the lord
  // shielded.
  void ShieldOn() {
    nDataTables::cBuff_Attribute row;
    row.BuffEffectIDType = nDataTables::BuffEffectIDType(77);
    row.BuffEffectGroupType = nDataTables::BuffEffectGroupType::BEGT_SpecialShield;
    effects->Buff_Attribute.push_back(row);
    auto rsp = std::make_shared<pc::RspMyBuffEffectInfo_data>();
    rsp->BuffEffectInfo = std::make_shared<pc::MyBuffEffectObj>();
    pc::Buff buff;
    buff.BuffID = 77;
    // An end of 2^60 ticks keeps the buff running whatever the clock of the test says.
    buff.EndTick = int64_t{1} << 60;
    rsp->BuffEffectInfo->BuffList = std::vector<pc::Buff>{buff};
    core::GameData::MyTownInfo->MyBuffEffectInfo_data = rsp;
  }
  static pc::RspFieldViewport_data& View() {
    return *core::GameData::FieldInfo()->RspFieldViewport_data;
  }

  // Declared first and so destroyed last: the game data and services outlive the notices and
  // tables that the tests hand to them.
  test::ScopedGameDataReset reset_;
  test::ScopedCoreServices services_;
  Notices notices;
  std::shared_ptr<nDataTables::cTroopTable> troops;
  std::shared_ptr<nDataTables::cRallyTable> rallies;
  std::shared_ptr<nDataTables::cFieldTable> field;
  std::shared_ptr<nDataTables::cEffectTable> effects;
  std::shared_ptr<nDataTables::cUnitTable> units;
  std::shared_ptr<nDataTables::cTileMapTable> map;
  rules::NoticeSink* previous_ = nullptr;
};

// ---- pre-checks ----

TEST_F(MarchTest, ChecksWithoutARuleAndUnknownValuesAnswerFalseSilently) {
  // Values that no rule answers, -1 among them, fall through to false whatever record comes with
  // them.
  for (int value : {5, 12, 13, 18, 40, -1})
    EXPECT_FALSE(G::CheckMarch(static_cast<CheckMarchType>(value), rules::JoinAllianceInfo{}))
        << value;
  // A record of the wrong kind is refused, not misread.
  EXPECT_FALSE(G::CheckMarch(CheckMarchType::OccupationableTile, rules::JoinAllianceInfo{}));
  EXPECT_TRUE(notices.shown.empty());
}

TEST_F(MarchTest, SingleChecksPassOrShowTheirNotice) {
  nDataTables::cSingleMarch_TownSpecialCheck scout;
  scout.MarchPurpose = SMP::SMPP_Scout;
  // Scouting is allowed on a shielded town; the attack row below leaves this at its default and is
  // refused.
  scout.AbleWhenTargetShieldOn = 1;
  troops->SingleMarch_TownSpecialCheck.push_back(scout);
  nDataTables::cSingleMarch_TownSpecialCheck attack;
  attack.MarchPurpose = SMP::SMPP_Attack;
  troops->SingleMarch_TownSpecialCheck.push_back(attack);

  rules::AbleOpponentTownShieldInfo town;
  town.type = FOT::FO_Town, town.onShield = true, town.purpose = SMP::SMPP_Scout;
  EXPECT_TRUE(G::CheckMarch(CheckMarchType::AbleOpponentTownShield, town));
  town.purpose = SMP::SMPP_Attack;
  EXPECT_FALSE(G::CheckMarch(CheckMarchType::AbleOpponentTownShield, town));
  town.purpose = SMP::SMPP_SupportTroop;  // no row of its own: passes (it once blocked)
  EXPECT_TRUE(G::CheckMarch(CheckMarchType::AbleOpponentTownShield, town));

  rules::AlreadyStartMultiMarchInfo rally;
  // A rally can be joined while it waits; once it moves the check fails.
  rally.state = nDataTables::MultiMarchCurrentState::MMCS_Waiting;
  EXPECT_TRUE(G::CheckMarch(CheckMarchType::AlreadyStartMultiMarch, rally));
  rally.state = nDataTables::MultiMarchCurrentState::MMCS_MovingToDest;
  EXPECT_FALSE(G::CheckMarch(CheckMarchType::AlreadyStartMultiMarch, rally));

  rules::OccupationableTileInfo tile;
  tile.pos = {5, 5};
  EXPECT_TRUE(G::CheckMarch(CheckMarchType::OccupationableTile, tile));
  // Terrain 3 has no Tile_UserObject, so the same position now refuses.
  Terrain(5, 5, 3);
  EXPECT_FALSE(G::CheckMarch(CheckMarchType::OccupationableTile, tile));

  // A missing stamina row costs nothing.
  rules::AbleStaminaForSingleInfo stamina;
  stamina.type = FOT::FO_SmallMonster, stamina.lv = 0, stamina.purpose = SMP::SMPP_Attack;
  EXPECT_TRUE(G::CheckMarch(CheckMarchType::AbleStaminaForSingle, stamina));
  nDataTables::cSingleMarch_UseStamina cost;
  cost.TargetFieldObjectType = FOT::FO_SmallMonster;
  cost.FieldObjLevel = 1;  // level 0 counts as 1
  cost.MarchPurpose = SMP::SMPP_Attack;
  // One more than the fixture's stamina of 10, the smallest cost that fails.
  cost.UseStemina = 11;
  troops->SingleMarch_UseStamina.push_back(cost);
  EXPECT_FALSE(G::CheckMarch(CheckMarchType::AbleStaminaForSingle, stamina));

  // One notice for each refusal, in the order they happened: shield, rally, tile, stamina. The
  // checks that passed added nothing.
  EXPECT_EQ(notices.shown,
            (std::vector<std::string>{"String_UI_Field:10108", "String_UI_Alliance:10197",
                                      "String_UI_Field:10163", "String_UI_Field:10145"}));
  // The stamina popup's OK offers the field shop on its stamina tab.
  ASSERT_EQ(notices.okActions.size(), 1u);
  notices.okActions[0]();
  EXPECT_EQ(notices.popups, (std::vector<std::string>{"FieldShop:Stamina"}));

  // Without openNoti the same failure is silent.
  notices.shown.clear();
  // openNoti silences the notice and leaves the answer as it was.
  stamina.openNoti = false;
  EXPECT_FALSE(G::CheckMarch(CheckMarchType::AbleStaminaForSingle, stamina));
  EXPECT_TRUE(notices.shown.empty());
}

// An enemy wonder still in its protection after construction refuses the march; one's own, or
// one past the protection, does not. Without the protection row it lasts no time at all.
TEST_F(MarchTest, AProtectedEnemyWonderRefusesTheMarch) {
  const int64_t built = 1000 * testsupport::kSec;
  rules::AbleOpponentWonderShieldInfo wonder;
  wonder.type = FOT::FO_Wonder1, wonder.isEnemy = true, wonder.constructedTick = built;
  // One second after the building, well inside a protection of 100 s once that row exists.
  services_.transport.serverTick = built + testsupport::kSec;
  EXPECT_TRUE(G::CheckMarch(CheckMarchType::AbleOpponentWonderShield, wonder));

  // Sets the protection to 100 s. The march is refused at 1 s after the building and passes at 101
  // s.
  test::InstallConstInt(nDataTables::ConstValueType::CVT_WonderProtectTimeSec, 100);
  EXPECT_FALSE(G::CheckMarch(CheckMarchType::AbleOpponentWonderShield, wonder));
  EXPECT_EQ(notices.shown, (std::vector<std::string>{"String_UI_Field:4"}));
  wonder.isEnemy = false;
  EXPECT_TRUE(G::CheckMarch(CheckMarchType::AbleOpponentWonderShield, wonder));
  wonder.isEnemy = true;
  services_.transport.serverTick = built + 101 * testsupport::kSec;
  EXPECT_TRUE(G::CheckMarch(CheckMarchType::AbleOpponentWonderShield, wonder));
  // The count stays at one, so the two passing calls showed nothing.
  EXPECT_EQ(notices.shown.size(), 1u);
}

TEST_F(MarchTest, ChangedObjectTreatsAnEmptyCampSiteAsUnchanged) {
  rules::ChangedObjectInfo info;
  // The viewport is empty, so no object is found at (4, 4). For a camp that is the expected sight;
  // for food it means the tile has changed since the player chose it.
  info.type = FOT::FO_Camp, info.pos = {4, 4};
  EXPECT_TRUE(G::CheckMarch(CheckMarchType::ChangedObject, info));
  info.type = FOT::FO_Food;
  EXPECT_FALSE(G::CheckMarch(CheckMarchType::ChangedObject, info));
  EXPECT_EQ(notices.shown, (std::vector<std::string>{"String_UI_Field:10105"}));
}

TEST_F(MarchTest, UniqueMarchRulesLookAtPurposeStateAndDestination) {
  // Two kinds of uniqueness: food allows one march of this purpose anywhere, a camp allows one to
  // each destination.
  Condition(FOT::FO_Food, SMP::SMPP_Attack).MarchUniqueType = MarchUniqueType::MUT_UniquePurpose;
  Condition(FOT::FO_Camp, SMP::SMPP_Attack).MarchUniqueType =
      MarchUniqueType::MUT_UniquePurposeAndDestFO;
  rules::AbleUniqueSingleMarchInfo info;
  info.type = FOT::FO_Food, info.purpose = SMP::SMPP_Attack, info.pos = {3, 3};
  // This march heads for (9, 9) and the new one for (3, 3). It is still refused, because the
  // destination plays no part in this rule.
  auto& out = March(SMP::SMPP_Attack, FOT::FO_Food, {9, 9});
  EXPECT_FALSE(G::CheckMarch(CheckMarchType::AbleUniqueSingleMarch, info));
  // A march on its way home no longer blocks a new one.
  out.CurrentState =
      static_cast<uint16_t>(nDataTables::SingleMarchCurrentState::SMCS_ReturningToHome);
  EXPECT_TRUE(G::CheckMarch(CheckMarchType::AbleUniqueSingleMarch, info));

  March(SMP::SMPP_Attack, FOT::FO_Camp, {3, 3});
  info.type = FOT::FO_Camp;
  EXPECT_FALSE(G::CheckMarch(CheckMarchType::AbleUniqueSingleMarch, info));
  // One tile further is another destination, so the camp rule lets it pass.
  info.pos = {3, 4};
  EXPECT_TRUE(G::CheckMarch(CheckMarchType::AbleUniqueSingleMarch, info));

  // Rallies: the same object type anywhere fails it.
  nDataTables::cMultiMarchStartCondition row;
  row.TargetFieldObjectType = FOT::FO_Town;
  row.MarchPurpose = MultiMarchPurpose::MMPP_Plunder;
  row.MarchUniqueType = MarchUniqueType::MUT_UniquePurposeAndDestFO;
  rallies->MultiMarchStartCondition.push_back(row);
  pc::MultiMarchInfo rally;
  rally.Purpose = static_cast<uint16_t>(MultiMarchPurpose::MMPP_Plunder);
  rally.FOType = static_cast<uint16_t>(FOT::FO_Town);
  rally.DstPos = std::vector<int32_t>{50, 50};
  core::GameData::MyTownInfo->MyMarchList_data->MultiInfoList->push_back(rally);
  rules::AbleUniqueMultiMarchInfo multi;
  // The running rally heads for (50, 50) and this one for (1, 1). It is refused all the same,
  // unlike the single march to a camp under the same rule type.
  multi.type = FOT::FO_Town, multi.purpose = MultiMarchPurpose::MMPP_Plunder, multi.pos = {1, 1};
  EXPECT_FALSE(G::CheckMarch(CheckMarchType::AbleUniqueMultiMarch, multi));
  // Three refusals gave three notices; the passes in between were silent.
  EXPECT_EQ(notices.shown.size(), 3u);
  EXPECT_EQ(notices.shown.back(), "String_UI_Field:10156");
}

TEST_F(MarchTest, FullTroopsNameTheCountAtTheMaximumElseOpenTheSlotPopup) {
  // The lord has one slot and this march fills it. More slots can still be had, so the check opens
  // a popup and shows no message.
  March(SMP::SMPP_Attack, FOT::FO_Food, {1, 1});
  EXPECT_FALSE(G::CheckMarch(CheckMarchType::FullActiveTroop, rules::FullActiveTroopInfo{}));
  EXPECT_EQ(notices.popups, (std::vector<std::string>{"MarchCountLack"}));
  // Four more make five marches out, where the message replaces the popup.
  for (int i = 0; i < 4; ++i) March(SMP::SMPP_Attack, FOT::FO_Food, {1, 2 + i});
  EXPECT_FALSE(G::CheckMarch(CheckMarchType::FullActiveTroop, rules::FullActiveTroopInfo{}));
  EXPECT_EQ(notices.shown, (std::vector<std::string>{"String_UI_Field:10124"}));
}

TEST_F(MarchTest, ChainsRunTheirChecksInOrderAndSendOnce) {
  int sent = 0;
  // The chain calls this when its checks pass. The count shows both that a refused march is not
  // sent and that a passed one is not sent twice.
  auto send = [&] { ++sent; };
  // The chain looks for a start condition that fits the target and the purpose, so a plain one is
  // needed for it to pass.
  Condition(FOT::FO_Food, SMP::SMPP_Attack);
  EXPECT_TRUE(
      G::CheckMarch_Farm(FOT::FO_Food, 1, nDataTables::StackableType::RT_Food, {2, 2}, send));
  EXPECT_EQ(sent, 1);

  // The first failing step stops the chain: full troops come before stamina.
  March(SMP::SMPP_Attack, FOT::FO_Food, {1, 1});
  // The single slot is taken, so the chain stops there. The popup list has one entry and sent
  // stays at 1.
  EXPECT_FALSE(G::CheckMarch_Attack(FOT::FO_Food, 1, false, 0, {2, 2}, send));
  EXPECT_EQ(notices.popups, (std::vector<std::string>{"MarchCountLack"}));
  EXPECT_EQ(sent, 1);

  // A rally on a shielded town fails before anything else, even with no rows at all.
  troops->SingleMarchStartCondition.clear();
  // The rows were cleared and the march slot is still taken, so the shield notice shows that this
  // check runs before both of them.
  EXPECT_FALSE(G::CheckMarch_Assemble(FOT::FO_Town, 1, {7, 7}, MultiMarchPurpose::MMPP_Plunder,
                                      true, 0, send));
  EXPECT_EQ(notices.shown, (std::vector<std::string>{"String_UI_Field:10108"}));

  // Joining a rally that has left: the state check comes first.
  EXPECT_FALSE(G::CheckMarch_JoinMultiMarch(nDataTables::MultiMarchCurrentState::MMCS_MovingToDest,
                                            MultiMarchPurpose::MMPP_Plunder, {7, 7}, FOT::FO_Town,
                                            1, send));
  EXPECT_EQ(notices.shown.back(), "String_UI_Alliance:10197");
  EXPECT_EQ(sent, 0 + 1);
}

TEST_F(MarchTest, ShieldWarningSendsOnlyOnOkAndOnlyOnce) {
  ShieldOn();
  // Three targets whose march would end the lord's own shield. The town asks first; the food tile
  // and the camp below show the exceptions.
  Condition(FOT::FO_Town, SMP::SMPP_Attack).BreakMyShield_Cla = 1;
  Condition(FOT::FO_Food, SMP::SMPP_Attack).BreakMyShield_Cla = 1;
  Condition(FOT::FO_Camp, SMP::SMPP_Attack).BreakMyShield_Cla = 1;
  int sent = 0;
  auto send = [&] { ++sent; };

  // False means not sent yet, not refused: the send action now waits behind the popup's OK. A
  // caller must not read it as a failed check.
  EXPECT_FALSE(G::CheckMarch_Attack(FOT::FO_Town, 1, false, 0, {20, 20}, send));
  EXPECT_EQ(sent, 0);
  ASSERT_EQ(notices.okActions.size(), 1u);
  // rfind with position 0 is a test for a prefix, since the text can go on after the key.
  EXPECT_EQ(notices.shown.back().rfind("String_UI_Field:10151", 0), 0u);
  notices.okActions[0]();
  // A second press on the same popup must not send the march again, so the action guards itself
  // and not the sink.
  notices.okActions[0]();
  EXPECT_EQ(sent, 1);

  // A cancelled warning (its action dropped) never sends.
  EXPECT_FALSE(G::CheckMarch_Attack(FOT::FO_Town, 1, false, 0, {20, 20}, send));
  // Dropping the action is all a cancel does, so nothing else may trigger the send.
  notices.okActions.clear();
  EXPECT_EQ(sent, 1);

  // A free or allied resource tile and an empty camp site send at once.
  pc::FieldFarmShortInfo farm;
  // No occupier is set, which makes this a free tile. It must be in the viewport, as the exception
  // is decided by who holds the tile.
  farm.Pos = std::vector<int32_t>{30, 30};
  View().FieldFarmObjs->push_back(farm);
  EXPECT_TRUE(G::CheckMarch_Single(FOT::FO_Food, 1, SMP::SMPP_Attack, {30, 30}, send));
  EXPECT_TRUE(G::CheckMarch_Single(FOT::FO_Camp, 1, SMP::SMPP_Attack, {31, 31}, send));
  // One send from the confirmed warning and one each from the food tile and the camp.
  EXPECT_EQ(sent, 3);
  EXPECT_TRUE(notices.okActions.empty());
}

// ---- march path ----

using Walk = std::vector<rules::MarchSpeedByTile>;
using testsupport::kSec;

// Keeps the x of each piece's end, enough to compare a walk along the x axis with a plain list.
std::vector<float> EndXs(const Walk& w) {
  std::vector<float> xs;
  for (const auto& p : w) xs.push_back(p.EndPos.x);
  return xs;
}

TEST_F(MarchTest, WalkCutsTheLineAtEveryTileBorder) {
  // The arguments are start, target, duration without speed-up, begin tick, end tick, whether to
  // stop short, and the current tick. Three tiles in 30 s are 10 s a tile, so the pieces of 0.5,
  // 1, 1 and 0.5 tiles end at 5, 15, 25 and 30 s.
  auto w =
      G::GetMarchSpeedByTile({10.5f, 10.5f}, {13.5f, 10.5f}, 30 * kSec, 0, 30 * kSec, false, 0);
  ASSERT_TRUE(w);
  EXPECT_EQ(EndXs(*w), (std::vector<float>{11, 12, 13, 13.5f}));
  EXPECT_DOUBLE_EQ(w->front().time, 5.0);  // half a tile of 3 in 30 s
  EXPECT_DOUBLE_EQ(w->back().time, 30.0);

  // Through an exact corner: one piece ends on it, the next goes on diagonally.
  w = G::GetMarchSpeedByTile({10.5f, 10.5f}, {12.5f, 12.5f}, kSec, 0, kSec, false, 0);
  ASSERT_TRUE(w);
  // The line meets the corners (11, 11) and (12, 12). Crossing both borders at one point counts as
  // one cut, so there are three pieces and none of length 0 at a corner.
  ASSERT_EQ(w->size(), 3u);
  EXPECT_EQ((*w)[0].EndPos, (rules::MarchPoint{11, 11}));
  EXPECT_EQ((*w)[1].EndPos, (rules::MarchPoint{12, 12}));

  // A vertical line ending on a border gets a last piece of length 0; a horizontal one not.
  w = G::GetMarchSpeedByTile({11, 9}, {11, 11}, kSec, 0, kSec, false, 0);
  ASSERT_TRUE(w);
  ASSERT_EQ(w->size(), 3u);
  EXPECT_EQ((*w)[1].EndPos, (rules::MarchPoint{11, 11}));
  EXPECT_EQ((*w)[2].StartPos, (*w)[2].EndPos);
  w = G::GetMarchSpeedByTile({9, 11}, {11, 11}, kSec, 0, kSec, false, 0);
  ASSERT_TRUE(w);
  EXPECT_EQ(EndXs(*w), (std::vector<float>{10, 11}));

  // Off the continent or of no length: nothing, and no terrain time.
  EXPECT_FALSE(G::GetMarchSpeedByTile({-0.5f, 1}, {3, 1}, kSec, 0, kSec, false, 0));
  // The map is 1000 wide, so 999 is the last tile and 1000 is already outside.
  EXPECT_FALSE(G::GetMarchSpeedByTile({1, 1}, {1000, 1}, kSec, 0, kSec, false, 0));
  EXPECT_FALSE(G::GetMarchSpeedByTile({1, 1}, {1, 1}, kSec, 0, kSec, false, 0));
  // A path that cannot be cut takes 0 and does not fail, so a caller sees no difference between no
  // path and no time.
  EXPECT_EQ(G::GetMarchTime({-0.5f, 1}, {3, 1}), 0.0f);
}

TEST_F(MarchTest, SlowTerrainTakesLongerAndZeroSpeedNeverDivides) {
  // Tile 11 now costs twice as much as tile 10. The 30 s are shared out by cost, 1 to 2, which
  // gives 10 s and 20 s.
  Terrain(11, 10, 3);  // speed 0.5
  auto w = G::GetMarchSpeedByTile({10, 10.5f}, {12, 10.5f}, 30 * kSec, 0, 30 * kSec, false, 0);
  ASSERT_TRUE(w);
  ASSERT_EQ(w->size(), 2u);
  EXPECT_DOUBLE_EQ((*w)[0].time, 10.0);
  EXPECT_DOUBLE_EQ((*w)[1].time - (*w)[0].time, 20.0);
  // The terrain time is each length divided by its speed: 1 / 1 + 1 / 0.5 = 3. It does not depend
  // on the march's duration.
  EXPECT_FLOAT_EQ(G::GetMarchTime({10, 10.5f}, {12, 10.5f}), 3.0f);

  Terrain(11, 10, 4);  // speed 0: the slowest listed terrain (0.5) instead
  // The same 3 as before: dividing by the listed 0 would give an infinite time.
  EXPECT_FLOAT_EQ(G::GetMarchTime({10, 10.5f}, {12, 10.5f}), 3.0f);
}

TEST_F(MarchTest, StopShortHaltsBeforeTheTargetTileAtTheSameArrival) {
  // The same line as the first walk with stop short on: the piece in the target tile is gone,
  // leaving three of four.
  auto w = G::GetMarchSpeedByTile({10.5f, 10.5f}, {13.5f, 10.5f}, 30 * kSec, 0, 30 * kSec, true, 0);
  ASSERT_TRUE(w);
  ASSERT_EQ(w->size(), 3u);
  // The halt is the centre of tile 12, the last one before the target's tile 13.
  EXPECT_FLOAT_EQ(w->back().EndPos.x, 12.5f);
  // The shorter way still ends at 30 s, so the march arrives when the server says. The stretched
  // times are rounded, hence the tolerance.
  EXPECT_NEAR(w->back().time, 30.0, 1e-4);

  // One piece: halt at the centre of the start tile, still at the server's end.
  w = G::GetMarchSpeedByTile({10.2f, 10.5f}, {10.8f, 10.5f}, 30 * kSec, 0, 30 * kSec, true, 0);
  ASSERT_TRUE(w);
  ASSERT_EQ(w->size(), 1u);
  EXPECT_EQ(w->back().EndPos, (rules::MarchPoint{10.5f, 10.5f}));
  EXPECT_DOUBLE_EQ(w->back().time, 30.0);
}

TEST_F(MarchTest, SpeedUpScalesAndFinishedPiecesAreTrimmed) {
  // The duration is 30 s but the end comes at 15 s, as after a speed-up. All times are halved: 5
  // becomes 2.5 and 30 becomes 15.
  auto w =
      G::GetMarchSpeedByTile({10.5f, 10.5f}, {13.5f, 10.5f}, 30 * kSec, 0, 15 * kSec, false, 0);
  ASSERT_TRUE(w);
  EXPECT_DOUBLE_EQ(w->front().time, 2.5);
  EXPECT_DOUBLE_EQ(w->back().time, 15.0);

  // 0.5 to 7.5: pieces end at 5, 15, 25, 30 s.
  const auto at = [](int64_t now) {
    return G::GetMarchSpeedByTile({0.5f, 0.5f}, {7.5f, 0.5f}, 70 * kSec, 0, 70 * kSec, false, now);
  };
  EXPECT_EQ(at(0)->size(), 8u);
  EXPECT_EQ(at(10 * kSec)->size(), 8u);  // in the second piece: nothing dropped
  // These pieces end at 5, 15, 25, 35, 45, 55, 65 and 70 s. At 50 s the first four are dropped,
  // which leaves 8 - 4 = 4.
  const auto sixth = at(50 * kSec);      // five finished
  ASSERT_TRUE(sixth);
  EXPECT_EQ(sixth->size(), 4u);
  EXPECT_FLOAT_EQ(sixth->front().EndPos.x, 5.0f);  // the fifth piece, the last finished
  EXPECT_EQ(at(100 * kSec)->size(), 8u);           // past the end: nothing dropped

  // At 12 s the march is in the second piece, which runs from 5 to 15 s and ends at x = 2.
  const auto cur = G::GetCurMarchSpeedByTile(at(0), 0, 12 * kSec);
  ASSERT_TRUE(cur);
  EXPECT_FLOAT_EQ(cur->EndPos.x, 2.0f);
  // After the end the last piece stays the current one, so a late call still gets a place.
  EXPECT_FLOAT_EQ(G::GetCurMarchSpeedByTile(at(0), 0, 99 * kSec)->EndPos.x, 7.5f);
  // No path gives no piece, so the result of the cut can be passed on without a check.
  EXPECT_FALSE(G::GetCurMarchSpeedByTile(std::nullopt, 0, 0));
}

TEST_F(MarchTest, CellUnderAHiddenMarchIsItsPieceMidpointRoundedToEven) {
  pc::SingleMarchInfo march;
  march.Line = std::make_shared<pc::MarchLineInfo>();
  march.Line->PosFrom = std::make_shared<pc::MarchLinePos>();
  march.Line->PosTo = std::make_shared<pc::MarchLinePos>();
  march.Line->PosFrom->Pos = std::vector<float>{12.0f, 40.5f};
  march.Line->PosTo->Pos = std::vector<float>{14.0f, 40.5f};
  march.Line->BaseDuration = march.Line->EndTick = 20 * kSec;
  // At 1 s the march is in its first piece, x 12 to 13. The midpoint (12.5, 40.5) rounds to the
  // even cell (12, 40); rounding halves up would give (13, 41).
  EXPECT_EQ(G::GetCoordinateUnderMarch(march, kSec), (std::vector<int32_t>{12, 40}));
}

std::shared_ptr<pc::MarchLineInfo> Line(std::vector<float> from, std::vector<float> to,
                                        int64_t duration) {
  // Makes a line whose end tick equals its duration, so from tick 0 it runs without a speed-up.
  // BeginTick is not set here; a test that needs another start sets it afterwards.
  auto line = std::make_shared<pc::MarchLineInfo>();
  line->PosFrom = std::make_shared<pc::MarchLinePos>();
  line->PosTo = std::make_shared<pc::MarchLinePos>();
  line->PosFrom->Pos = std::move(from);
  line->PosTo->Pos = std::move(to);
  line->BaseDuration = line->EndTick = duration;
  return line;
}

TEST_F(MarchTest, ShownMarchPositionMovesAlongItsPiece) {
  // Pieces end at 5, 15, 25 and 30 s; at 10 s the march is halfway through the second.
  core::FieldSingleMarch_Cla single;
  single.MarchUUID = "s";
  single.Line = Line({10.5f, 10.5f}, {13.5f, 10.5f}, 30 * kSec);
  pc::FieldMultiMarch rally;
  rally.MultiMarchUUID = "r";
  rally.Line = Line({10.5f, 20.5f}, {10.5f, 23.5f}, 30 * kSec);
  // The holder that the lookup by id reads. Singles and rallies lie in separate lists, so the flag
  // of GetFieldMarchCurPos decides which one is searched.
  auto& held = *core::GameData::FieldInfo()->rspMarchListByViewport_data;
  held.SingleMarchList = {single};
  held.MultiMarchList = {rally};

  EXPECT_EQ(G::GetFieldMarchCurPos("s", false, 10 * kSec), (std::vector<float>{11.5f, 10.5f}));
  // Before the first piece has begun the position is the start of the line, and after the end it
  // is the target: the march never runs past its line.
  EXPECT_EQ(G::GetFieldMarchCurPos("s", false, 0), (std::vector<float>{10.5f, 10.5f}));
  EXPECT_EQ(G::GetFieldMarchCurPos("s", false, 99 * kSec), (std::vector<float>{13.5f, 10.5f}));
  // The rally moves along y, so this shows both coordinates being interpolated: from 21 to 22,
  // half way is 21.5.
  EXPECT_EQ(G::GetFieldMarchCurPos("r", true, 10 * kSec), (std::vector<float>{10.5f, 21.5f}));
  EXPECT_TRUE(G::GetFieldMarchCurPos("r", false, 0).empty());  // no single of that id
  EXPECT_TRUE(G::GetFieldMarchCurPos("none", true, 0).empty());
}

// A viewport march whose ticks or positions a server sent at the ends of their ranges stays on
// its line or is refused.
TEST_F(MarchTest, ViewportMarchTicksAndPositionsAtTheEndsOfTheRange) {
  // With a begin this low, 30 s minus the begin no longer fits in 64 bits. Signed overflow is
  // undefined in C++, so the times cannot simply be subtracted.
  constexpr int64_t kLow = std::numeric_limits<int64_t>::min() + 1;
  constexpr int64_t kHigh = std::numeric_limits<int64_t>::max();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const float kNaN = std::nanf("");
  // One line as a server could send it, and whether a position is expected. Odd ticks still give a
  // place; a position that is not finite gives none.
  struct Case {
    const char* name;
    int64_t begin, end, duration, now;
    std::vector<float> from;
    bool shown;
  } const cases[] = {
      {"begins at the first tick", kLow, 30 * kSec, 30 * kSec, 10 * kSec, {10.5f, 10.5f}, true},
      {"ends at the last tick", 0, kHigh, 30 * kSec, 10 * kSec, {10.5f, 10.5f}, true},
      {"begins at the last tick", kHigh, kLow, 30 * kSec, kLow, {10.5f, 10.5f}, true},
      {"duration at the last tick", 0, 30 * kSec, kHigh, kHigh, {10.5f, 10.5f}, true},
      {"duration at the first tick", 0, 30 * kSec, kLow, 10 * kSec, {10.5f, 10.5f}, true},
      {"infinite position", 0, 30 * kSec, 30 * kSec, 10 * kSec, {kInf, 10.5f}, false},
      {"NaN position", 0, 30 * kSec, 30 * kSec, 10 * kSec, {10.5f, kNaN}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::FieldSingleMarch_Cla single;
    single.MarchUUID = "s";
    // Line sets both ticks from the duration, so the case's own begin and end have to be written
    // after it.
    single.Line = Line(c.from, {13.5f, 10.5f}, c.duration);
    single.Line->BeginTick = c.begin;
    single.Line->EndTick = c.end;
    core::GameData::FieldInfo()->rspMarchListByViewport_data->SingleMarchList = {single};
    const std::vector<float> at = G::GetFieldMarchCurPos("s", false, c.now);
    // A refusal is an empty list, so callers have to test the size before reading a coordinate.
    if (!c.shown) {
      EXPECT_TRUE(at.empty());
      continue;
    }
    ASSERT_EQ(at.size(), 2u);
    // Only the bounds are checked: with such ticks the exact place means little, but it has to
    // stay on the line. Its y is constant and so compares exactly.
    EXPECT_GE(at[0], 10.5f);
    EXPECT_LE(at[0], 13.5f);
    EXPECT_EQ(at[1], 10.5f);
  }
}

TEST_F(MarchTest, CellUnderAShownMarchIsItsPositionTruncated) {
  std::vector<std::pair<std::string, bool>> asked;
  // Stands in for the field view. It has three answers: a position, an empty list for a march that
  // is shown without one, and nullopt for a march that is not shown.
  G::visibleMarchPos = [&](std::string_view id, bool multi) -> std::optional<std::vector<float>> {
    asked.emplace_back(std::string(id), multi);
    if (id == "shown") return std::vector<float>{12.7f, 40.2f};
    if (id == "nowhere") return std::vector<float>{};
    return std::nullopt;
  };
  pc::SingleMarchInfo single;
  single.MarchUUID = "shown";
  // 12.7 becomes 12: a shown position is cut to its tile. The midpoint of a hidden march is
  // rounded instead.
  EXPECT_EQ(G::GetCoordinateUnderMarch(single, 0), (std::vector<int32_t>{12, 40}));
  pc::MultiMarchInfo rally;
  rally.MultiMarchUUID = "nowhere";
  // The rally has a usable line, so the missing cell shows that an empty answer from the view is
  // final. The line is used for nullopt alone.
  rally.Line = Line({12.0f, 40.5f}, {14.0f, 40.5f}, 20 * kSec);
  EXPECT_FALSE(G::GetCoordinateUnderMarch(rally, kSec));  // shown without a position
  // Not shown: from its own line.
  single.MarchUUID = "hidden";
  single.Line = Line({12.0f, 40.5f}, {14.0f, 40.5f}, 20 * kSec);
  EXPECT_EQ(G::GetCoordinateUnderMarch(single, kSec), (std::vector<int32_t>{12, 40}));
  // The hook is global and refers to a local of this test, so it must be cleared before the test
  // returns.
  G::visibleMarchPos = nullptr;
  // One question for each march, with the flag telling a rally from a single one.
  EXPECT_EQ(asked, (std::vector<std::pair<std::string, bool>>{
                       {"shown", false}, {"nowhere", true}, {"hidden", false}}));
}

// ---- march time ----

TEST(MarchTime, FormulaFloorsAndNeverGoesBelowOneSecond) {
  // The time is standard / speed / ratio x tiles, cut to whole seconds: 80 / 40 x 10.25 = 20.5
  // gives 20, and a ratio of 1.25 gives 16.4 and so 16. A speed or ratio of 0 would divide by zero
  // and answers 1.
  struct Case {
    float standard, speed, ratio, tile;
    int secs;
  } cases[] = {
      {80, 40, 1.0f, 10.25f, 20},   // 20.5
      {80, 40, 1.25f, 10.25f, 16},  // 16.4
      {80, 40, 1.0f, 0.0f, 1},      // the town's own centre
      {80, 0, 1.0f, 10.0f, 1},      // no speed: not 2^31 s
      {80, 40, 0.0f, 10.0f, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(G::CalcEffectedMarchSpeed(c.standard, c.speed, c.ratio, c.tile), c.secs)
        << c.speed << " " << c.ratio << " " << c.tile;
}

TEST_F(MarchTest, SingleAndRallyTimesPickStandardTimeAndSpeed) {
  // The town stands on tile (10, 10), from which the distances below are measured.
  core::GameData::MyTownInfo->MyTownInfo_data->TownInfo->FieldPos = std::vector<int32_t>{10, 10};
  nDataTables::cUnit_Attribute unit;
  unit.UnitTypeName = nDataTables::UnitType(3);
  // The unit's speed, by which the standard time is divided in the cases that name unit type 3.
  unit.Speed = 8;
  units->Unit_Attribute.push_back(unit);
  // A fixed speed in the condition row replaces the unit's, so the call for the treasure box names
  // no unit.
  Condition(FOT::FO_TreasureBox, SMP::SMPP_SupportResource).ConstMarchSpeed = 2;
  // The town's centre (10.5, 10.5) to a 1x1 object at (14, 10): 4 tiles of terrain 1.
  EXPECT_EQ(G::CalcEffectedSingleMarchSpeed(SMP::SMPP_Attack, {14, 10}, FOT::FO_Food,
                                            nDataTables::UnitType(3)),
            40);  // 80 / 8 x 4
  EXPECT_EQ(G::CalcEffectedSingleMarchSpeed(SMP::SMPP_Attack, {14, 10}, FOT::FO_SmallMonster,
                                            nDataTables::UnitType(3)),
            15);  // 30 / 8 x 4
  EXPECT_EQ(
      G::CalcEffectedSingleMarchSpeed(SMP::SMPP_SupportResource, {14, 10}, FOT::FO_TreasureBox),
      20);  // 10 / 2 x 4
  // A rally takes its target as a point, not as a tile. (14.5, 10.5) is the centre of tile (14,
  // 10), so the distance is again 4 and the time 30 / 8 x 4 = 15.
  EXPECT_EQ(
      G::CalcEffectedMultiMarchSpeed({14.5f, 10.5f}, MultiMarchPurpose::MMPP_EliteBanditAttack,
                                     nDataTables::UnitType(3)),
      15);
  // The target is the town's own tile, so the distance is 0 and the lower bound of one second
  // applies.
  EXPECT_EQ(G::CalcEffectedSingleMarchSpeed(SMP::SMPP_Attack, {10, 10}, FOT::FO_Town,
                                            nDataTables::UnitType(3)),
            1);
}

// ---- march kinds ----

TEST_F(MarchTest, MarchTypeMatrix) {
  auto& alliance = *core::GameData::MyAllianceInfo;
  // The lord belongs to alliance A, with "ally" as another member. Alliance E in the cases is an
  // enemy.
  alliance.MyAllianceInfo_data->Info->MyAlliance->UUID = "A";
  pc::AllianceLordProfile friendLord;
  friendLord.LordID = "ally";
  alliance.AllianceMemberPrivateList_data->List->push_back(friendLord);
  // Adds a food tile at (x, 1) with its occupier. GetMarchType finds the tile by the march's
  // target, so x chooses who is being attacked.
  const auto farmAt = [](int x, const char* occupier, const char* al) {
    pc::FieldFarmShortInfo farm;
    farm.Pos = std::vector<int32_t>{x, 1};
    farm.OccupierLordUUID = occupier;
    farm.AllianceUUID = al;
    View().FieldFarmObjs->push_back(farm);
  };
  // Tile 1 is free, tile 2 is held by an ally and tile 3 by the lord.
  farmAt(1, "", "");
  farmAt(2, "ally", "A");
  farmAt(3, "me", "A");
  pc::FieldTownShortInfo mine;
  // The town's record names its lord and leaves the alliance unset, so it can be known as the
  // lord's own by the lord id alone.
  mine.Pos = std::vector<int32_t>{10, 10};
  mine.LordID = "me";
  View().FieldTownObjs->push_back(mine);
  pc::FieldAllianceFortressShortInfo fort;
  fort.Pos = std::vector<int32_t>{20, 20};
  fort.OwnerAllianceUUID = "A";
  View().FieldAlFortress->push_back(fort);
  // A march's target is given as the middle of its tile, half a tile from the record's whole
  // coordinates.
  const auto centre = [](int x, int y) { return std::vector<float>{x + 0.5f, y + 0.5f}; };
  struct Case {
    FOT type;
    std::vector<float> to;
    const char* alliance;
    const char* lord;
    // Asked before the owner: the first two cases differ in this flag alone, and the lord's own id
    // yields AttackFromMonsterInvade when it is set.
    bool invade;
    MarchType kind;
  } cases[] = {
      {FOT::FO_Food, centre(1, 1), "", "me", true, MarchType::AttackFromMonsterInvade},
      {FOT::FO_Food, centre(1, 1), "", "me", false, MarchType::Mine},
      {FOT::FO_Food, centre(1, 1), "A", "x", false, MarchType::Allys},
      {FOT::FO_Food, centre(1, 1), "E", "x", false, MarchType::Else},
      {FOT::FO_Food, centre(2, 1), "E", "x", false, MarchType::AttackToAlly},
      {FOT::FO_Food, centre(3, 1), "E", "x", false, MarchType::AttackToMe},
      // My town is attacked even while its record carries no alliance.
      {FOT::FO_Town, {10.5f, 10.5f}, "E", "x", false, MarchType::AttackToMe},
      {FOT::FO_AllianceFortress1, {20.5f, 20.5f}, "E", "x", false, MarchType::AttackToAlly},
      {FOT::FO_Food, centre(50, 50), "E", "x", false, MarchType::Else},
  };
  for (const auto& c : cases)
    EXPECT_EQ(G::GetMarchType(false, c.type, c.to, c.alliance, c.lord, c.invade), c.kind)
        << static_cast<int>(c.type) << " " << c.to[0];
  // An enemy alliance holding the fortress: not ours to defend.
  View().FieldAlFortress->back().OccupierLordUUID = "y";
  // Owner A is unchanged while the occupier is now E, so for a fortress the holder counts before
  // the owner.
  View().FieldAlFortress->back().OccupierAllianceUUID = "E";
  EXPECT_EQ(G::GetMarchType(false, FOT::FO_AllianceFortress1, {20.5f, 20.5f}, "E", "x", false),
            MarchType::Else);
}

TEST(MarchRecords, SameMarchComparesBothCoordinatesOfTheLine) {
  pc::FieldSingleMarch a;
  a.MarchUUID = "m";
  a.Line = std::make_shared<pc::MarchLineInfo>();
  a.Line->PosFrom = std::make_shared<pc::MarchLinePos>();
  a.Line->PosTo = std::make_shared<pc::MarchLinePos>();
  a.Line->PosFrom->Pos = std::vector<float>{1, 2};
  a.Line->PosTo->Pos = std::vector<float>{3, 4};
  // Copying a record copies its pointers, so at this point both marches share one line.
  pc::FieldSingleMarch b = a;
  b.Line = std::make_shared<pc::MarchLineInfo>(*a.Line);
  // PosTo gets a copy of its own too. Otherwise the change below would reach the first march as
  // well, and the two would still compare equal.
  b.Line->PosTo = std::make_shared<pc::MarchLinePos>(*a.Line->PosTo);
  b.DecorationFlag = 9;  // not compared
  EXPECT_TRUE(G::CheckSameFieldSingleMarch(a, b));
  // Only the second coordinate differs, which a comparison of x alone would miss.
  b.Line->PosTo->Pos = std::vector<float>{3, 5};
  EXPECT_FALSE(G::CheckSameFieldSingleMarch(a, b));
  // A missing position on one side counts as a difference and is not read.
  b.Line->PosTo->Pos.reset();
  EXPECT_FALSE(G::CheckSameFieldSingleMarch(a, b));
}

TEST(MarchRecords, SameRallyComparesTheEntryCountAndTheLine) {
  pc::FieldMultiMarch a;
  a.MultiMarchUUID = "r";
  a.Line = std::make_shared<pc::MarchLineInfo>();
  a.Line->PosFrom = std::make_shared<pc::MarchLinePos>();
  a.Line->PosTo = std::make_shared<pc::MarchLinePos>();
  a.Line->PosFrom->Pos = std::vector<float>{1, 2};
  a.Line->PosTo->Pos = std::vector<float>{3, 4};
  // Creates the list with two default entries, as the count is all that matters.
  a.EntryMarchObjs.emplace(2);
  pc::FieldMultiMarch b = a;
  b.Line = std::make_shared<pc::MarchLineInfo>(*a.Line);
  // The start gets its own copy because it is changed below; the end stays shared.
  b.Line->PosFrom = std::make_shared<pc::MarchLinePos>(*a.Line->PosFrom);
  b.EntryMarchObjs->front().SingleMarchUUID = "another";  // only the count is compared
  EXPECT_TRUE(G::CheckSameFieldMultiMarch(a, b));
  b.EntryMarchObjs->pop_back();
  EXPECT_FALSE(G::CheckSameFieldMultiMarch(a, b));
  // Restores the count to two, so the next refusal can come from the line alone.
  b.EntryMarchObjs.emplace(2);
  b.Line->PosFrom->Pos = std::vector<float>{1, 7};
  EXPECT_FALSE(G::CheckSameFieldMultiMarch(a, b));
}

TEST(MarchRecords, AttackApproachAndLeaderTime) {
  using S = nDataTables::SingleMarchCurrentState;
  // A resource tile counts as attacked even by a scout, while for a town the purpose decides. The
  // march must also still be on its way.
  EXPECT_TRUE(G::CheckAttackMarchForAnimation(S::SMCS_MovingToDest, FOT::FO_Iron, SMP::SMPP_Scout));
  EXPECT_TRUE(
      G::CheckAttackMarchForAnimation(S::SMCS_MovingToDest, FOT::FO_Town, SMP::SMPP_Attack));
  EXPECT_FALSE(
      G::CheckAttackMarchForAnimation(S::SMCS_MovingToDest, FOT::FO_Town, SMP::SMPP_Scout));
  EXPECT_FALSE(
      G::CheckAttackMarchForAnimation(S::SMCS_ArrivedAtDest, FOT::FO_Food, SMP::SMPP_Attack));
  // A first value of -1 passes whatever the second is. Otherwise it has to be greater: 1001
  // against 1000 passes, and an equal value does not.
  EXPECT_TRUE(G::CheckLeaderTime(-1, 1'000));
  EXPECT_TRUE(G::CheckLeaderTime(1'001, 1'000));
  EXPECT_FALSE(G::CheckLeaderTime(1'000, 1'000));
}

// ---- my marches ----

std::vector<pc::UnitObj> Units(std::vector<std::pair<int, int>> list) {
  // Units and Pairs turn type and count pairs into unit records and back, so the tables of cases
  // stay short and compare as plain numbers.
  std::vector<pc::UnitObj> out;
  for (auto [type, count] : list) {
    pc::UnitObj u;
    u.Type = static_cast<uint16_t>(type);
    u.Count = count;
    out.push_back(u);
  }
  return out;
}
std::vector<std::pair<int, int>> Pairs(const std::vector<pc::UnitObj>& units) {
  std::vector<std::pair<int, int>> out;
  for (const auto& u : units) out.emplace_back(u.Type, u.Count);
  return out;
}

TEST(AutoHunt, TroopIsTrimmedToTheTownAndToTheMarchMaximum) {
  struct Case {
    // The first case cuts 300 to the town's 200 and drops type 5, which the town lacks. The second
    // has 1200 for a maximum of 1000, so the lowest type gives up 200, and the answer is in order
    // of type. In the third, type 1 gives its whole 100 and disappears, and type 3 gives the other
    // 200.
    std::vector<std::pair<int, int>> stored, town, answer;
  } cases[] = {
      {{{2, 300}, {5, 500}}, {{2, 200}}, {{2, 200}}},
      {{{3, 600}, {1, 600}}, {{1, 9999}, {3, 9999}}, {{1, 400}, {3, 600}}},
      {{{1, 100}, {3, 1200}}, {{1, 9999}, {3, 9999}}, {{3, 1000}}},
  };
  for (const auto& c : cases) {
    // The call lowers the counts in its first argument, so it needs a named list and not a
    // temporary.
    auto stored = Units(c.stored);
    EXPECT_EQ(Pairs(G::GetAutoHuntUnitLIst(stored, Units(c.town), 1000)), c.answer);
  }
  // The stored request shares the lowered counts.
  auto stored = Units({{2, 300}});
  G::GetAutoHuntUnitLIst(stored, Units({{2, 200}}), 1000);
  EXPECT_EQ(stored[0].Count, 200);
}

TEST(MarchRecords, ClearingEmptiesTheViewportMarchHolder) {
  test::ScopedGameDataReset reset;
  auto& field = *core::GameData::FieldInfo();
  // Two singles and one rally, so the counts tell which list was cleared.
  const auto fill = [&] {
    field.rspMarchListByViewport_data->SingleMarchList.resize(2);
    field.rspMarchListByViewport_data->MultiMarchList.resize(1);
  };
  fill();
  G::ClearFieldSingleMarch();
  EXPECT_TRUE(field.rspMarchListByViewport_data->SingleMarchList.empty());
  // Clearing the singles leaves the rallies and keeps the holder.
  EXPECT_EQ(field.rspMarchListByViewport_data->MultiMarchList.size(), 1u);

  fill();
  // A second owner of the old holder, as code still walking the list would be. Without it the
  // holder would be gone and could not be compared.
  const auto before = field.rspMarchListByViewport_data;
  G::ClearFieldMarch();
  ASSERT_TRUE(field.rspMarchListByViewport_data);
  EXPECT_NE(field.rspMarchListByViewport_data, before);  // a new holder; the old copy stays whole
  EXPECT_TRUE(field.rspMarchListByViewport_data->SingleMarchList.empty());
  EXPECT_TRUE(field.rspMarchListByViewport_data->MultiMarchList.empty());
  EXPECT_EQ(before->SingleMarchList.size(), 2u);

  field.rspMarchListByViewport_data = nullptr;
  G::ClearFieldSingleMarch();
  // A missing holder is created, so code that runs after a clear can use it without a null check.
  EXPECT_TRUE(field.rspMarchListByViewport_data);
}

TEST(AutoHunt, PendingHuntsAreFoundByMarchOrTroopInTheFieldHolder) {
  test::ScopedGameDataReset reset;
  auto& hunts = core::GameData::FieldInfo()->autoHuntMonsterList;
  hunts.push_back(nullptr);  // an empty slot is skipped, not read
  auto hunt = std::make_shared<core::AutoHuntMonster>();
  hunt->marchUUID = "m1";
  hunt->troopUUID = "t1";
  hunts.push_back(hunt);
  EXPECT_TRUE(G::CheckExistAutoHunt("m1"));
  // March and troop ids are looked up by separate questions, and an id of one kind does not match
  // the other.
  EXPECT_FALSE(G::CheckExistAutoHunt("t1"));
  EXPECT_TRUE(G::CheckExistAutoHuntUseTroopUUID("t1"));
  EXPECT_FALSE(G::CheckExistAutoHuntUseTroopUUID("m1"));
  hunts.clear();
  EXPECT_FALSE(G::CheckExistAutoHunt("m1"));
}

TEST_F(MarchTest, MyMarchDestinationsAndGatheringMarches) {
  March(SMP::SMPP_Attack, FOT::FO_Food, {4, 4},
        nDataTables::SingleMarchCurrentState::SMCS_ArrivedAtDest);
  // This march has no real destination, marked by -1, and must not appear in the list of
  // destinations.
  March(SMP::SMPP_Attack, FOT::FO_Town, {-1, -1});
  // Stays usable because no further march is added after it.
  auto& farm = March(SMP::SMPP_SupportTroop, FOT::FO_AllianceFarm1, {8, 8},
                     nDataTables::SingleMarchCurrentState::SMCS_ReturningToHome);
  pc::FieldAllianceFarmShortInfo alFarm;
  alFarm.Pos = std::vector<int32_t>{8, 8};
  // The farm must be gathering in the viewport as well as having a march of the lord's there.
  alFarm.FarmStateType = static_cast<uint16_t>(nDataTables::AllianceFarmStateType::AFAST_Gathering);
  View().FieldAlFarm->push_back(alFarm);

  EXPECT_TRUE(G::CheckExistGatherMarch());
  EXPECT_TRUE(G::CheckFoodCollectMarchExist({4, 4}));
  EXPECT_FALSE(G::CheckExistGatherMarchInAllianceFarm({8, 8}));  // returning home
  // Arrival is the one thing changed, so the answer turns on the march's state and not on the
  // farm's.
  farm.CurrentState =
      static_cast<uint16_t>(nDataTables::SingleMarchCurrentState::SMCS_ArrivedAtDest);
  EXPECT_TRUE(G::CheckExistGatherMarchInAllianceFarm({8, 8}));
  const auto dsts = G::GetMarchDspPosList();
  // Of three marches two are listed; the farm's is among them, whatever its state.
  ASSERT_EQ(dsts.size(), 2u);  // x = -1 left out
  EXPECT_EQ(dsts[0].Pos, (std::vector<int32_t>{4, 4}));
}

}  // namespace
