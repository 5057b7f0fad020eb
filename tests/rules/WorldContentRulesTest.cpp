/*
 * Checks the rules for the palace, alliance wonders, world conquest and world treasures. They read
 * shared game data, installed tables, the device store and services, so the base fixture prepares
 * these for a test and takes them down again; the conquest fixture adds a small hex map on top. A
 * test writes server replies and table rows straight into those places, often through a shared
 * pointer it keeps, then changes one value and asks again. Times are ticks built from kSec, mostly
 * passed in as the current time.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/ApplicationData.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/SmallHolders.h"
#include "engine/DeviceStore.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/BattleRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/WorldContentCommands.h"
#include "rules/device/TableCache.h"
#include "rules/field/PalaceRules.h"
#include "rules/field/WonderRules.h"
#include "rules/field/WorldConquestAreas.h"
#include "rules/field/WorldConquestMap.h"
#include "rules/field/WorldConquestPower.h"
#include "rules/field/WorldTreasureRules.h"
#include "rules/text/Notices.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/NetworkFakes.h"
#include "support/TempDir.h"
#include "support/Ticks.h"
#include "tables/DataTables.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/ConstValueTable.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/PalaceTable.h"
#include "tables/groups/WorldConquestTable.h"
#include "tables/groups/WorldTreasureTable.h"

namespace {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using nDataTables::FieldObjType;
using nDataTables::WorldConquestAreaType;
using nDataTables::WorldConquestIslandType;
using TileState = nDataTables::WorldConquestTileStateType;
using Tile = std::vector<int32_t>;

using testsupport::kSec;
// The area to which the conquest fixture gives a map and an attribute row; other areas have
// neither unless a test adds them.
constexpr auto kRelic = WorldConquestAreaType::WCAT_Relic;

// Puts both popup kinds into one list in order of arrival, so back() is the latest notice and an
// empty list proves that a check stayed silent.
class ConquestToasts : public rules::NoticeSink {
 public:
  std::vector<std::string> shown;
  void OpenOKPopup(const std::string& t) override { shown.push_back(t); }
  void OpenNotifyPopup(const std::string& t) override { shown.push_back(t); }
};

class WorldContentTest : public ::testing::Test {
 protected:
  // Clears the stores before anything is installed, then points the services at this fixture's own
  // objects. The login ID "me" decides who counts as the lord himself, and the fresh viewport
  // gives View() an object to return.
  void SetUp() override {
    store().Reset();
    G::DataDictionary().Reset();
    previousSink_ = core::services::Set<rules::NoticeSink>(&toasts);
    previousUi_ = core::services::Set<core::services::NetworkPopups>(&ui);
    core::ApplicationData::SetDeviceStore(&device);
    core::GameData::rspLogin_data->LordID = "me";
    core::GameData::FieldInfo()->RspFieldViewport_data =
        std::make_shared<pc::RspFieldViewport_data>();
  }
  // Undoes SetUp: the device store and both services were handed raw pointers to members of this
  // fixture, which are destroyed right after, so those pointers must be taken back first.
  void TearDown() override {
    core::ApplicationData::SetDeviceStore(nullptr);
    core::services::Set<core::services::NetworkPopups>(previousUi_);
    core::services::Set<rules::NoticeSink>(previousSink_);
    store().Reset();
    G::DataDictionary().Reset();
  }
  static datatables::DataTables& store() { return datatables::DataTables::instance(); }
  // Needs the viewport made in SetUp. The reference is to the shared data, so writes through it
  // reach the rules.
  static pc::RspFieldViewport_data& View() {
    return *core::GameData::FieldInfo()->RspFieldViewport_data;
  }
  // Installs a new table with this one row, so a second call replaces the first constant instead
  // of adding to it.
  static void Const(nDataTables::ConstValueType type, int value) {
    auto consts = std::make_shared<nDataTables::cConstValueTable>();
    nDataTables::cConstValue row;
    row.ConstValueType = type;
    row.Int_value = value;
    consts->ConstValue.push_back(row);
    datatables::Install(consts);
  }

  // Declared first, so these two are built before the other members and destroyed after them.
  test::ScopedGameDataReset reset_;
  test::ScopedCoreServices services_;
  test::FakeNetworkPopups ui;
  ConquestToasts toasts;
  test::TempDir dir;
  // Must follow dir, whose path it uses: members are built in order of declaration and destroyed
  // in reverse.
  engine::DeviceStore device{dir.Path() / "device.json"};
  rules::NoticeSink* previousSink_ = nullptr;
  core::services::NetworkPopups* previousUi_ = nullptr;
};

// ---- palace ----

TEST_F(WorldContentTest, PalaceCountdownsAndOccupierHoldTime) {
  auto summary = std::make_shared<pc::ShortPalaceSummaryInfo>();
  summary->SiegeStartTick = 1000 * kSec;
  summary->SiegeEndTick = 5000 * kSec;
  summary->SiegeNextTime = 9000 * kSec;
  core::GameData::PalaceInfo->shortPalaceSummaryInfo = summary;
  // No palace in view: nothing to count down.
  EXPECT_EQ(G::GetRemainEmperorEnthronmentTick(5000 * kSec), 0);
  EXPECT_TRUE(G::CheckEmptyFieldPalaceObjShortInfo());
  View().FieldPalace->FOType = static_cast<uint16_t>(FieldObjType::FO_Palace);
  // Enthronement comes 86400 s after the siege ends: at 5000 s the full day is left, and at 99000
  // s, past 91400 s, the rest is held at 0.
  EXPECT_EQ(G::GetRemainEmperorEnthronmentTick(5000 * kSec), 86400 * kSec);
  EXPECT_EQ(G::GetRemainEmperorEnthronmentTick(99'000 * kSec), 0);
  // Protection lasts until the next siege: 9000 - 8000 = 1000 s, and 0 once that start has passed.
  EXPECT_EQ(G::GetPalaceProtectTime(8000 * kSec), 1000 * kSec);
  EXPECT_EQ(G::GetPalaceProtectTime(9500 * kSec), 0);

  auto palace = std::make_shared<nDataTables::cPalaceTable>();
  // A row pairs a time since the start of the siege with the hold time for a capture made up to
  // then.
  palace->Palace_OccupyTime = {{600, 300}, {1200, 200}, {1800, 0}};
  datatables::Install(palace);
  // Taken 700 s into the siege: the 1200 s row holds for 200 s.
  View().FieldPalace->OccupierChangeTick = 1700 * kSec;
  // The hold ends at 1700 + 200 = 1900 s, so 100 s are left at 1800 s. At 2000 s the answer is
  // -100 s: unlike the countdowns above, this one is not held at 0.
  EXPECT_EQ(G::GetRemainOccupierTick(1800 * kSec), 100 * kSec);
  EXPECT_EQ(G::GetRemainOccupierTick(2000 * kSec), -100 * kSec);
  // Later than every row: the last row with a positive hold time.
  View().FieldPalace->OccupierChangeTick = 4000 * kSec;
  // 3000 s into the siege is beyond the 1800 s row, whose hold time is 0, so the 200 s of the row
  // before it apply.
  EXPECT_EQ(G::GetRemainOccupierTick(4000 * kSec), 200 * kSec);
}

TEST_F(WorldContentTest, EmperorPostsAndNames) {
  // Without a summary there is no emperor to compare with, and the check must stay silent even
  // when a notice is asked for.
  core::GameData::PalaceInfo->shortPalaceSummaryInfo.reset();
  EXPECT_FALSE(G::CheckEmperor(true));  // no summary: no notice either
  EXPECT_TRUE(toasts.shown.empty());
  auto summary = std::make_shared<pc::ShortPalaceSummaryInfo>();
  summary->EmperorLordUUID = "boss";
  core::GameData::PalaceInfo->shortPalaceSummaryInfo = summary;
  EXPECT_FALSE(G::CheckEmperor(true));
  EXPECT_EQ(toasts.shown.back(), "String_Explain_NotiPopup:51");
  // The string form compares the given lord with the emperor instead of the logged-in one; an
  // empty ID does not match.
  EXPECT_TRUE(G::CheckEmperor("boss"));
  EXPECT_FALSE(G::CheckEmperor(""));
  summary->EmperorLordUUID = "me";
  EXPECT_TRUE(G::CheckEmperor(false));

  // An empty name is replaced by a fixed text key, and a given one passes through unchanged.
  EXPECT_EQ(G::GetEmperorName(""), "String_UI_Palace:106");
  EXPECT_EQ(G::GetEmperorName("Rex"), "Rex");
  EXPECT_EQ(G::GetEmperorAllianceName(""), "String_UI_WorldMap:20009");

  pc::PalacePostInfo post;
  post.PalacePostType = static_cast<uint16_t>(nDataTables::PalacePostType::PPT_Traitor);
  post.LordProfile = std::make_shared<pc::LordProfile>();
  post.LordProfile->LordID = "x";
  core::GameData::PalaceInfo->palacePostList.push_back(post);
  pc::FieldTownShortInfo town;
  town.LordID = "x";
  // For a town the lord ID is looked up among the palace posts: x holds one, y does not. A camp
  // gets PST_BothPosition from the same data, so there the object type decides.
  EXPECT_EQ(G::GetPalacePositionType(FieldObjType::FO_Town, rules::FieldData(&town)),
            nDataTables::PositionType::PST_Position);
  town.LordID = "y";
  EXPECT_EQ(G::GetPalacePositionType(FieldObjType::FO_Town, rules::FieldData(&town)),
            nDataTables::PositionType::PST_NoPosition);
  EXPECT_EQ(G::GetPalacePositionType(FieldObjType::FO_Camp, rules::FieldData(&town)),
            nDataTables::PositionType::PST_BothPosition);

  auto palace = std::make_shared<nDataTables::cPalaceTable>();
  nDataTables::cPalaceImg_Display img;
  img.ContinentPalaceTypeGroup = nDataTables::ContinentPalaceTypeGroup::CPTG_Default;
  img.PalaceIcon = "palace_default";
  palace->PalaceImg_Display.push_back(img);
  datatables::Install(palace);
  // No image row exists for CPTG_None, so the row of the default group supplies the icon.
  EXPECT_EQ(G::GetPalaceTypeGroupSpriteName(nDataTables::ContinentPalaceTypeGroup::CPTG_None),
            "palace_default");
}

TEST_F(WorldContentTest, BallistaSidesWithThePalace) {
  View().FieldPalace->FOType = static_cast<uint16_t>(FieldObjType::FO_Palace);
  // The palace has an alliance but no occupying lord, so a ballista can match by an empty lord on
  // both sides or by alliance A. The third one has lord x and no alliance and matches in neither
  // way.
  View().FieldPalace->AllianceUUID = "A";
  const auto ballista = [](FieldObjType type, const char* lord, const char* alliance) {
    pc::FieldPalaceObjShortInfo b;
    b.FOType = static_cast<uint16_t>(type);
    b.OccupierLordUUID = lord;
    b.AllianceUUID = alliance;
    View().FieldPalaceFortress->push_back(b);
  };
  ballista(FieldObjType::FO_FootmanBallista, "", "");  // both empty occupiers: same side
  ballista(FieldObjType::FO_ArcheryBallista, "x", "A");
  ballista(FieldObjType::FO_CavalryBallista, "x", "");
  EXPECT_TRUE(G::CheckAllyPalaceAndBallista(FieldObjType::FO_FootmanBallista));
  EXPECT_TRUE(G::CheckAllyPalaceAndBallista(FieldObjType::FO_ArcheryBallista));
  EXPECT_FALSE(G::CheckAllyPalaceAndBallista(FieldObjType::FO_CavalryBallista));
}

// ---- wonders ----

TEST_F(WorldContentTest, WonderBuildAndProtection) {
  auto& alliance = *core::GameData::MyAllianceInfo;
  alliance.MyAllianceInfo_data->Info->MyAlliance->UUID = "A";
  pc::AllianceLordProfile me;
  me.LordID = "me";
  me.PGLevel = 5;
  alliance.AllianceMemberPrivateList_data->List->push_back(me);
  EXPECT_FALSE(G::CheckPossibleWonderBuild(FieldObjType::FO_Wonder1));  // no reply yet
  auto reply = std::make_shared<pc::RspGetAllianceFieldObjInfo_data>();
  reply->AlFOInfo = std::make_shared<pc::AllianceFieldObjInfo>();
  reply->AlFOInfo->AllianceMemberCount = 10;
  reply->AlFOInfo->TotalAllianceTownLevel = 100;
  reply->AlFOInfo->TotalAllianceTechnologyLevel = 5;
  pc::AllianceWonderInfo building;
  // State 2 does not make CheckExistWonder true, while state 3, set further down, does: an entry
  // in the list is not enough by itself.
  building.StateType = 2;
  reply->AlFOInfo->WonderInfoList = std::vector<pc::AllianceWonderInfo>{building};
  alliance.rspGetAllianceFieldObjInfo_data = reply;

  auto tables = std::make_shared<nDataTables::cAllianceBuildingTable>();
  nDataTables::cAllianceFieldBuilding_StartCondition condition;
  condition.FieldObjType = FieldObjType::FO_Wonder1;
  condition.AllianceMemberCount = 10;
  condition.TotalAllianceTownLevel = 100;
  condition.TotalAllianceTechnologyLevel = 5;
  tables->AllianceFieldBuilding_StartCondition.push_back(condition);
  datatables::Install(tables);
  // Rank 5 may build; totals exactly at the condition pass.
  auto privileges = std::make_shared<pc::RspAlliancePrivilegeFunction_data>();
  pc::AllianceGroup2Function grant;
  // The grant goes by group, which has to equal the PGLevel in the logged-in lord's member record,
  // 5 here.
  grant.Group = 5;
  grant.Function =
      static_cast<uint16_t>(nDataTables::AlliancePrivilegeFunction::ALPF_ConstructAllianceBuilding);
  grant.Value = true;
  privileges->List = std::vector<pc::AllianceGroup2Function>{grant};
  alliance.rspAlliancePrivilegeFunction = privileges;

  EXPECT_FALSE(G::CheckExistWonder());
  EXPECT_TRUE(G::CheckPossibleWonderBuild(FieldObjType::FO_Wonder1));
  // reply is the object the alliance data holds, so this edit reaches the rule: 4 is below the
  // required 5. This refusal is silent, in contrast to the one for an existing wonder, which shows
  // a notice.
  reply->AlFOInfo->TotalAllianceTechnologyLevel = 4;
  EXPECT_FALSE(G::CheckPossibleWonderBuild(FieldObjType::FO_Wonder1));
  EXPECT_TRUE(toasts.shown.empty());
  reply->AlFOInfo->WonderInfoList->front().StateType = 3;
  EXPECT_TRUE(G::CheckExistWonder());
  EXPECT_FALSE(G::CheckPossibleWonderBuild(FieldObjType::FO_Wonder1));
  EXPECT_EQ(toasts.shown.back(), "String_UI_Alliance:16");

  // The state values 0 and 8 have no text of their own and share one placeholder.
  EXPECT_EQ(G::GetWonderStateString(nDataTables::WonderFieldObjStateType(0)), "??상태");
  EXPECT_EQ(G::GetWonderStateString(nDataTables::WonderFieldObjStateType(8)), "??상태");
  EXPECT_EQ(G::GetWonderStateString(nDataTables::WonderFieldObjStateType(5)),
            "String_UI_Alliance:10183");

  Const(nDataTables::ConstValueType::CVT_WonderProtectTimeSec, 100);
  const int64_t t = 50 * kSec;
  // A start of 0 means that no protection was set; the check is then false and the remaining time
  // -1.
  EXPECT_FALSE(G::CheckProtectedWonderAt(0, 0));
  EXPECT_EQ(G::GetWonderProtectedRemainTick(0, 0), -1);
  // The last protected tick is t + 100 s itself, and one tick later it is over. After 40 of the
  // 100 s, 60 s remain.
  EXPECT_TRUE(G::CheckProtectedWonderAt(t, t + 100 * kSec));
  EXPECT_FALSE(G::CheckProtectedWonderAt(t, t + 100 * kSec + 1));
  EXPECT_EQ(G::GetWonderProtectedRemainTick(t, t + 40 * kSec), 60 * kSec);
  // This form takes no current time but reads the server clock, so the clock is moved to the first
  // tick after protection.
  services_.transport.serverTick = t + 100 * kSec + 1;
  EXPECT_FALSE(G::CheckProtectedWonder(t, false));
}

// ---- world-conquest map ----

class WorldConquestMapTest : public WorldContentTest {
 protected:
  // Adds one area of 10 × 8 cells that starts at (2, 3). The grid behind it is larger than the
  // area, so tests can tell a cell outside the area from one inside it that is not sea.
  void SetUp() override {
    // Comes first because the base resets the table store, which would drop the conquest table if
    // it were installed before.
    WorldContentTest::SetUp();
    conquest = std::make_shared<nDataTables::cWorldConquestTable>();
    nDataTables::cWorldConquest_AreaAttribute area;
    area.WorldConquestAreaType = kRelic;
    area.MaxMapX = 10;
    area.MaxMapY = 8;
    area.StartingPositionX = 2;
    area.StartingPositionY = 3;
    area.ContentScheduleDayType = nDataTables::ContentScheduleDayType(3);
    conquest->WorldConquest_AreaAttribute.push_back(area);
    datatables::Install(conquest);
    // Every cell of the 64 × 30 grid is sea, but (4, 4) and column 12 are not.
    std::vector<std::vector<uint8_t>> grid(64, std::vector<uint8_t>(30, 1));
    // The grid is indexed [x][y], and 0 marks a cell as not sea. (4, 4) lies inside the area;
    // column 12 lies beyond its width of 10.
    grid[4][4] = 0;
    for (auto& cell : grid[12]) cell = 0;
    core::GameData::WorldConquestData->mapTileTabelDic[static_cast<int32_t>(kRelic)] = grid;
  }
  // Replaces the explored map with just these tiles. There is one 64-bit word per y, and x is the
  // bit: (7, 1) sets bit 7 of rows[1], which makes 128. The shifted 1 is 64 bits wide because x
  // may exceed 31. y must be below 30, as rows is indexed without a check.
  static void Explored(std::vector<Tile> tiles) {
    std::vector<uint64_t> rows(30, 0);
    for (const auto& t : tiles) rows[t[1]] |= uint64_t{1} << t[0];
    G::SetCurWorldConquestServerTileMap(kRelic, rows);
  }
  // The table installed in SetUp; tests go on adding and editing rows through this pointer.
  std::shared_ptr<nDataTables::cWorldConquestTable> conquest;
};

TEST_F(WorldConquestMapTest, HexRoundTripAndKnownPoints) {
  // Runs two tiles past the 64 × 30 grid on each side, so negative rows and columns have to
  // survive the trip too; rounding toward zero instead of down would show there.
  for (int x = -2; x < 66; ++x)
    for (int y = -2; y < 32; ++y)
      ASSERT_EQ(G::GetTilePos(G::GetTileWorldPos(x, y)), (Tile{x, y})) << x << "," << y;
  // Tiles are 1 wide, and the centre of (0, 0) lies 1/√3 along the third coordinate. Row 1 shifts
  // right by half a tile and lies √3/2 further on: 0.57735 + 0.86603, about 1.4434.
  const auto p00 = G::GetTileWorldPos(0, 0);
  EXPECT_FLOAT_EQ(p00[0], 0.5f);
  EXPECT_NEAR(p00[2], 0.57735f, 1e-5);
  const auto p01 = G::GetTileWorldPos(0, 1);
  EXPECT_FLOAT_EQ(p01[0], 1.0f);
  EXPECT_NEAR(p01[2], 1.4433f, 1e-4);
  EXPECT_EQ(G::GetTilePos({0.3f, 0, 0.9f}), (Tile{0, 0}));   // upper-left corner of (0, 0)
  EXPECT_EQ(G::GetTilePos({0.2f, 0, 1.4f}), (Tile{-1, 1}));  // left of row 1's first tile
}

TEST_F(WorldConquestMapTest, NeighboursAndTileStates) {
  // Neighbours come in a fixed order: right, left, the pair in row y + 1, then the pair in row y -
  // 1, with tiles off the map left out. An even row touches x and x - 1 in the rows beside it, an
  // odd row x and x + 1.
  EXPECT_EQ(G::GetWorldConquestNearTilePos(kRelic, 0, 0), (std::vector<Tile>{{1, 0}, {0, 1}}));
  EXPECT_EQ(G::GetWorldConquestNearTilePos(kRelic, 0, 1),
            (std::vector<Tile>{{1, 1}, {0, 2}, {1, 2}, {0, 0}, {1, 0}}));
  EXPECT_EQ(G::GetWorldConquestNearTilePos(kRelic, 5, 2),
            (std::vector<Tile>{{6, 2}, {4, 2}, {5, 3}, {4, 3}, {5, 1}, {4, 1}}));

  // Before the first tile reply every sea tile is under cloud.
  EXPECT_EQ(G::GetWorldConquestTileState(kRelic, 5, 2), TileState::WCTST_CloudTile);
  // The area is 10 wide, so x = 10 is the first column outside, although the grid goes on to 63.
  EXPECT_EQ(G::GetWorldConquestTileState(kRelic, 10, 2), TileState::WCTST_MapOverUnusedTile);
  EXPECT_EQ(G::GetWorldConquestTileState(kRelic, -1, 2), TileState::WCTST_MapOverUnusedTile);
  // x = 64 is past the grid and reads as 0, the same as a cell that is not sea.
  EXPECT_EQ(G::GetMapTileTableState(kRelic, 64, 0), 0);

  // (6, 3) is no neighbour of the even-row tile (5, 2): it stays under cloud.
  Explored({{6, 3}, {4, 4}});
  EXPECT_EQ(G::GetWorldConquestTileState(kRelic, 5, 2), TileState::WCTST_CloudTile);
  // (5, 3) stands next to the explored (6, 3) in its row, so its cloud is lifted. (4, 4) has its
  // explored bit set, but the grid says it is not sea, and the grid decides.
  EXPECT_EQ(G::GetWorldConquestTileState(kRelic, 5, 3), TileState::WCTST_CloudRemovalTile);
  EXPECT_EQ(G::GetWorldConquestTileState(kRelic, 6, 3), TileState::WCTST_ExplorationCompletionTile);
  EXPECT_EQ(G::GetWorldConquestTileState(kRelic, 4, 4), TileState::WCTST_MapInUnusedTile);
  G::SetCurWorldConquestServerTileMapData(5, 2);
  G::SetCurWorldConquestServerTileMapData(99, 2);  // outside the bits: nothing
  EXPECT_TRUE(G::GetCurWorldConquestServerTileMapData(5, 2));
  EXPECT_FALSE(G::GetCurWorldConquestServerTileMapData(99, 2));
  // A row the tile reply left out still takes a tile explored there later.
  G::SetCurWorldConquestServerTileMapData(3, 20);
  EXPECT_TRUE(G::GetCurWorldConquestServerTileMapData(3, 20));
  // Row 30 is the first past the 30 rows of the map: the write is ignored and the read gives
  // false.
  G::SetCurWorldConquestServerTileMapData(3, 30);
  EXPECT_FALSE(G::GetCurWorldConquestServerTileMapData(3, 30));

  // 13 columns by 11 rows around the centre make 143 tiles. The list is not cut at the edge of the
  // map, so for a centre of (0, 0) it starts at (-6, -5).
  const auto view = G::GetViewPortTileList({0, 0});
  ASSERT_EQ(view.size(), 143u);
  EXPECT_EQ(view.front(), (Tile{-6, -5}));
  EXPECT_EQ(view.back(), (Tile{6, 5}));
}

TEST_F(WorldConquestMapTest, LastShipTileFallsBackToTheStart) {
  // The key starts with the lord ID, so lords who share a device keep separate entries. Its value
  // is one JSON object with a member per area, named after the enum value.
  const std::string key = "me_LSK_WorldConquestLastMoveTile";
  EXPECT_EQ(G::GetWorldConquestLastShipTilePos(kRelic), (Tile{2, 3}));
  EXPECT_EQ(device.GetString(key), "");  // nothing written

  // A saved tile is used while it is explored, so (7, 1) is marked before it is saved and read
  // back.
  Explored({{7, 1}});
  G::SetWorldConquestLastShipTilePos(kRelic, {7, 1});
  EXPECT_EQ(device.GetString(key), R"({"WCAT_Relic":[7,1]})");
  EXPECT_EQ(G::GetWorldConquestLastShipTilePos(kRelic), (Tile{7, 1}));
  // No longer explored: the start tile, written back.
  Explored({});
  EXPECT_EQ(G::GetWorldConquestLastShipTilePos(kRelic), (Tile{2, 3}));
  EXPECT_EQ(device.GetString(key), R"({"WCAT_Relic":[2,3]})");
  // Another area's member follows the first one saved, and rewriting the first keeps its place.
  G::SetWorldConquestLastShipTilePos(WorldConquestAreaType::WCAT_GreatMan, {1, 1});
  G::SetWorldConquestLastShipTilePos(kRelic, {7, 1});
  EXPECT_EQ(device.GetString(key), R"({"WCAT_Relic":[7,1],"WCAT_GreatMan":[1,1]})");
  // A damaged member (not two integers) falls back like an unreachable tile and is replaced.
  for (const char* damaged : {R"("x")", R"([7,"1"])", R"([7])", R"([7,1,4])"}) {
    // Written straight to the store, past the setter. The member of the other area has to come
    // through unchanged when the damaged one is replaced.
    device.SetString(key, std::string(R"({"WCAT_Relic":)") + damaged + R"(,"WCAT_GreatMan":[1,1]})");
    EXPECT_EQ(G::GetWorldConquestLastShipTilePos(kRelic), (Tile{2, 3})) << damaged;
    EXPECT_EQ(device.GetString(key), R"({"WCAT_Relic":[2,3],"WCAT_GreatMan":[1,1]})") << damaged;
  }
}

// ---- world-conquest areas and islands ----

TEST_F(WorldConquestMapTest, IslandLayoutKeepsFirstRowOrder) {
  const auto tile = [&](int island, int x, int y) {
    nDataTables::cWorldConquestArea_Island row;
    row.WorldConquestAreaType = kRelic;
    row.WorldConquestIslandType = WorldConquestIslandType(island);
    row.IslandMapX = x;
    row.IslandMapY = y;
    conquest->WorldConquestArea_Island.push_back(row);
  };
  // The rows of island 52 are split by one of island 7 and are not in map order. Its tiles come
  // back as one entry sorted by y, then x, and that entry stands ahead of 7 because its first row
  // does.
  tile(52, 5, 3);
  tile(7, 1, 1);
  tile(52, 4, 4);
  tile(52, 6, 3);
  const auto islands = G::GetIslandMapData(kRelic);
  ASSERT_EQ(islands.size(), 2u);
  EXPECT_EQ(islands[0].worldConquestIslandType, WorldConquestIslandType(52));
  EXPECT_EQ(islands[0].tilePos, (std::vector<Tile>{{5, 3}, {6, 3}, {4, 4}}));
  EXPECT_EQ(islands[0].objectPos, (Tile{5, 3}));
  EXPECT_EQ(islands[1].worldConquestIslandType, WorldConquestIslandType(7));
}

TEST_F(WorldConquestMapTest, ProfitsTriesAndProgress) {
  const auto island = WorldConquestIslandType(3);
  auto lord = std::make_shared<pc::RspGetLordConquestInfo_data>();
  pc::LordConquestInfo entry;
  entry.ExplorationType = static_cast<uint16_t>(kRelic);
  entry.ExploreCount = 1;
  entry.IslandList.emplace();
  lord->ConquestInfo = std::vector<pc::LordConquestInfo>{entry};
  // Equals the day type in the area's attribute row, which makes this area today's.
  lord->ContentScheduleDayType = 3;
  core::GameData::WorldConquestData->LordConquestInfo = lord;

  EXPECT_EQ(G::GetWorldConquestAreaTotalProfit(kRelic), 0);  // no row for count 1
  nDataTables::cWorldConquestArea_Explorations explore;
  explore.WorldConquestAreaType = kRelic;
  explore.ConquestCompletedAreaMinCount = 1;
  explore.WorldConquestDailyReward = 40;
  conquest->WorldConquestArea_Explorations.push_back(explore);
  EXPECT_EQ(G::GetWorldConquestAreaTotalProfit(kRelic), 40);
  EXPECT_TRUE(G::CheckWorldConquestTodaysAreaType(kRelic));

  nDataTables::cWorldConquestArea_IslandReward reward;
  reward.WorldConquestAreaType = kRelic;
  reward.WorldConquestIslandType = island;
  reward.IslandDailyRewardPlus = 7;
  conquest->WorldConquestArea_IslandReward.push_back(reward);
  nDataTables::cWorldConquestArea_Island_Upgrade step1;
  step1.WorldConquestAreaType = kRelic;
  step1.WorldConquestIslandType = island;
  step1.IslandUpgradeStep = 1;
  step1.IslandDailyRewardPlus = 5;
  step1.IslandUpgradeGetPoint = 9;
  conquest->WorldConquestArea_Island_Upgrade.push_back(step1);
  nDataTables::cWorldConquestArea_Island_UpgradeCost cost;
  cost.WorldConquestAreaType = kRelic;
  cost.WorldConquestIslandType = island;
  cost.UpgradeMaxCount = 3;
  conquest->WorldConquestArea_Island_UpgradeCost.push_back(cost);

  EXPECT_EQ(G::GetIslandRemainUpgradeTryCount(kRelic, island), 3);  // not held: every try
  pc::IslandInfo held;
  held.IslandType = static_cast<uint16_t>(island);
  held.UpgradeStep = 0;
  // More tries used than the 3 allowed: the remaining count becomes 3 - 5 = -2 and is not held at
  // 0.
  held.UseUpgradeCount = 5;
  // A reference into the reply, so edits through it are what the rules read next. It stays valid
  // as long as no entry is added to ConquestInfo.
  auto& mine = lord->ConquestInfo->front();
  mine.IslandList->push_back(held);
  EXPECT_EQ(G::GetCurIslandProfit(kRelic, island), 7);  // step 0 has no row: open profit only
  EXPECT_EQ(G::GetIslandRemainUpgradeTryCount(kRelic, island), -2);
  mine.IslandList->back().UpgradeStep = 1;
  // The sum is the daily reward for the explore count, the opening profit of the held island and
  // the bonus of its step 1.
  EXPECT_EQ(G::GetWorldConquestAreaTotalProfit(kRelic), 40 + 7 + 5);
  EXPECT_EQ(G::GetWorldConquestAreaTotalUpgradePoint(kRelic), 9);

  // 10 × 8 cells, all sea but (4, 4): 79 tiles.
  EXPECT_EQ(G::GetWorldConquestMaxExploreCnt(kRelic), 79);
  EXPECT_FLOAT_EQ(G::GetWorldConquestExploreProgress(kRelic), 0.0f);
  // The start tile is not counted as progress: with 79 tiles the fraction is (count - 1) / 78, so
  // count 1 gives 0 and count 79 gives 1.
  mine.ExploreCount = 79;
  EXPECT_FLOAT_EQ(G::GetWorldConquestExploreProgress(kRelic), 1.0f);
  // An area of the start tile alone is fully explored, not a division by zero.
  conquest->WorldConquest_AreaAttribute.front().MaxMapX = 1;
  conquest->WorldConquest_AreaAttribute.front().MaxMapY = 1;
  EXPECT_FLOAT_EQ(G::GetWorldConquestExploreProgress(kRelic), 1.0f);

  // A ranking type that belongs to no area maps to WCAT_None.
  EXPECT_EQ(G::ConvertRankingTypeToAreaType(nDataTables::LordRankingType(77)),
            WorldConquestAreaType::WCAT_None);
}

TEST_F(WorldConquestMapTest, PowerOfTheAreaKindsAndTheNextExploration) {
  using nDataTables::WorldConquestPowerType;
  auto& area = conquest->WorldConquest_AreaAttribute.front();
  // Slot 2 is left unset, and the list closes the gap instead of carrying an empty kind.
  area.WorldConquestPowerType1 = WorldConquestPowerType::WCPT_Building;
  area.WorldConquestPowerType3 = WorldConquestPowerType::WCPT_GreatMan;
  EXPECT_EQ(G::GetWorldConquestAreaPowerTypeList(kRelic),
            (std::vector<WorldConquestPowerType>{WorldConquestPowerType::WCPT_Building,
                                                 WorldConquestPowerType::WCPT_GreatMan}));
  for (auto [type, key] : {std::pair{WorldConquestPowerType::WCPT_Building, 31},
                           {WorldConquestPowerType::WCPT_GreatMan, 32}}) {
    nDataTables::cWorldConquest_PowerDisplay row;
    row.WorldConquestPowerType = type;
    row.WorldConquestPowerString = key;
    conquest->WorldConquest_PowerDisplay.push_back(row);
  }
  EXPECT_EQ(G::GetWorldConquestNeedPowerStr(kRelic),
            "String_Name_WorldConquest:31+String_Name_WorldConquest:32");
  // A kind without its name keeps its separator (the join once dropped it: no leading "+").
  conquest->WorldConquest_PowerDisplay.erase(conquest->WorldConquest_PowerDisplay.begin());
  EXPECT_EQ(G::GetWorldConquestNeedPowerStr(kRelic), "+String_Name_WorldConquest:32");

  // A castle of level 3: ordinary power 100, world-conquest power 7.
  auto buildings = std::make_shared<nDataTables::cBuildingTable>();
  nDataTables::cBuild_Buildings castle;
  castle.BuildingType = nDataTables::BuildingType::BT_Castle;
  castle.Level = 3;
  // The two power columns hold different numbers, so reading the wrong one shows at once in the
  // sums below.
  castle.Power = 100;
  castle.WorldConquestPower = 7;
  buildings->Build_Buildings.push_back(castle);
  datatables::Install(buildings);
  pc::BuildingObj b;
  b.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Castle);
  b.Level = 3;
  core::GameData::MyTownInfo->MyBuildingInfo_data->Buildings->push_back(b);

  // Great men: only type 1 in a free state with both rows counts (attribute 10 + level 20).
  auto men = std::make_shared<nDataTables::cGreatmanTable>();
  // The three types get an attribute row each, so a man left out below is not left out for want of
  // one.
  for (int type : {1, 2, 1000}) {
    nDataTables::cGreatman_Attribute row;
    row.GreatManType = nDataTables::GreatManType(type);
    row.WorldConquestPower = 10;
    men->Greatman_Attribute.push_back(row);
  }
  nDataTables::cGreatman_Level level;
  level.GreatmanLv = 4;
  level.WorldConquestPower = 20;
  men->Greatman_Level.push_back(level);
  datatables::Install(men);
  const auto man = [](int type, int lv, int state) {
    pc::GreatmanInfo g;
    g.GreatmanType = static_cast<uint16_t>(type);
    g.Level = static_cast<uint16_t>(lv);
    g.State = static_cast<uint16_t>(state);
    return g;
  };
  // The second man is in state 2, the third has type 1000, and the fourth has level 9, for which
  // there is no row. That leaves the first with 10 + 20 = 30.
  core::GameData::GreatmanInfo->greatmanInfoList = {man(1, 4, 0), man(2, 4, 2), man(1000, 4, 0),
                                                    man(2, 9, 0)};
  EXPECT_DOUBLE_EQ(G::GetWorldConquestGreatManPower(), 30);
  // The two kinds of the area add up: 7 for the castle and 30 for the great men. The real-power
  // form reads the castle's ordinary column instead and gives 100.
  EXPECT_DOUBLE_EQ(G::GetWorldConquestAreaPower(kRelic), 37);
  EXPECT_DOUBLE_EQ(G::GetRealPowerByWorldConquestPowerType(WorldConquestPowerType::WCPT_Building),
                   100);
  EXPECT_DOUBLE_EQ(G::GetWorldConquestPower(WorldConquestPowerType::WCPT_None), 0);

  // Without an entry the next exploration is the one to count 2; with count c, to c + 1.
  for (auto [count, need] : {std::pair{2, 37}, {5, 90}}) {
    nDataTables::cWorldConquestArea_Explorations row;
    row.WorldConquestAreaType = kRelic;
    row.ConquestCompletedAreaMinCount = count;
    row.PowerCondition = need;
    conquest->WorldConquestArea_Explorations.push_back(row);
  }
  EXPECT_FLOAT_EQ(G::GetWorldConquestExploreNeedPower(kRelic), 37.0f);
  EXPECT_TRUE(G::CheckWorldConquestExploreEnoughPower(kRelic));  // equal passes
  auto lord = std::make_shared<pc::RspGetLordConquestInfo_data>();
  pc::LordConquestInfo entry;
  entry.ExplorationType = static_cast<uint16_t>(kRelic);
  entry.ExploreCount = 4;
  lord->ConquestInfo = std::vector<pc::LordConquestInfo>{entry};
  core::GameData::WorldConquestData->LordConquestInfo = lord;
  // Count 4 looks up the row for 5, which asks for 90 against the 37 available, so the check below
  // fails.
  EXPECT_FLOAT_EQ(G::GetWorldConquestExploreNeedPower(kRelic), 90.0f);
  EXPECT_FALSE(G::CheckWorldConquestExploreEnoughPower(kRelic));
  lord->ConquestInfo->front().ExploreCount = 5;  // the table's last count: no power needed
  EXPECT_FLOAT_EQ(G::GetWorldConquestExploreNeedPower(kRelic), 0.0f);
}

TEST_F(WorldConquestMapTest, IslandCountsCountOnlyKnownIslandsOnceAndNeverWrap) {
  using nDataTables::WorldConquestIslandType;
  const auto known1 = WorldConquestIslandType(1), known2 = WorldConquestIslandType(2);
  // Two attribute rows make two known islands, which is also the ceiling for the open count.
  for (const auto type : {known1, known2}) {
    nDataTables::cWorldConquestArea_IslandAttribute attr;
    attr.WorldConquestAreaType = kRelic;
    attr.WorldConquestIslandType = type;
    conquest->WorldConquestArea_IslandAttribute.push_back(attr);
  }
  // The area's island total counts its reward rows, apart from the attribute rows above.
  const auto other = nDataTables::WorldConquestAreaType(static_cast<int>(kRelic) + 1);
  for (const auto area : {kRelic, other, kRelic, kRelic}) {
    nDataTables::cWorldConquestArea_IslandReward reward;
    reward.WorldConquestAreaType = area;
    conquest->WorldConquestArea_IslandReward.push_back(reward);
  }
  EXPECT_EQ(G::GetWorldConquestAreaTotalIslandCnt(kRelic), 3);
  EXPECT_EQ(G::GetWorldConquestAreaTotalIslandCnt(other), 1);
  EXPECT_EQ(G::GetIslandMaxCnt(kRelic), 2);
  const auto island = [](uint16_t type, int step) {
    pc::IslandInfo i;
    i.IslandType = type;
    i.UpgradeStep = step;
    return i;
  };
  // open is the expected number of different known islands in the list, steps the sum of their
  // upgrade steps.
  struct Case {
    std::vector<pc::IslandInfo> list;
    int open, steps;
  };
  // 10001 entries come to one island with 2 steps: repeats of an island count once and type 77 is
  // skipped, so a long reply cannot push the count past the sheet.
  std::vector<pc::IslandInfo> flood(10'000, island(1, 2));  // one island listed 10^4 times
  flood.push_back(island(77, 5));                           // a type the sheet does not hold
  // The limits apply to the sum, not to the single step: INT32_MIN + 5 is below 0 and gives 0,
  // where raising the first step to 0 beforehand would give 5. Two steps of INT32_MAX stop at
  // INT32_MAX instead of overflowing.
  const Case cases[] = {
      {{island(1, 3), island(2, 4)}, 2, 7},
      {flood, 1, 2},
      {{island(1, INT32_MAX), island(2, INT32_MAX)}, 2, INT32_MAX},  // the sum clamps
      {{island(1, INT32_MIN), island(2, 5)}, 2, 0},                  // never below none
      {{island(9, 4)}, 0, 0},
  };
  for (const auto& c : cases) {
    auto lord = std::make_shared<pc::RspGetLordConquestInfo_data>();
    pc::LordConquestInfo entry;
    entry.ExplorationType = static_cast<uint16_t>(kRelic);
    entry.IslandList = c.list;
    lord->ConquestInfo = std::vector<pc::LordConquestInfo>{entry};
    core::GameData::WorldConquestData->LordConquestInfo = lord;
    EXPECT_EQ(G::GetCurOpenIslandCnt(kRelic), c.open) << c.list.size();
    EXPECT_LE(G::GetCurOpenIslandCnt(kRelic), G::GetIslandMaxCnt(kRelic));
    EXPECT_EQ(G::GetTotalCurIslandUpgradeCnt(kRelic), c.steps) << c.list.size();
  }
}

// ---- world treasures ----

TEST_F(WorldContentTest, TreasureOwnersAndBuffTimes) {
  using nDataTables::WorldTreasureSkillType;
  using nDataTables::WorldTreasureType;
  auto info = std::make_shared<pc::RspGetWorldTreasureInfo_data>();
  // The nickname is filled in even for the treasure with an empty UUID, so the test shows that the
  // UUID, not the name, tells whether there is an owner.
  const auto owner = [](WorldTreasureType t, const char* uuid, const char* initial) {
    pc::WorldTreasureOwnerInfo o;
    o.WorldTreasureType = static_cast<uint16_t>(t);
    o.OwnerUUID = uuid;
    o.Nickname = "Nick";
    o.OwnerAllianceInitial = initial;
    o.FieldPos = std::vector<int32_t>{3, 4};
    return o;
  };
  info->OwnerInfos =
      std::vector<pc::WorldTreasureOwnerInfo>{owner(WorldTreasureType::WTT_Mjolnir, "", ""),
                                              owner(WorldTreasureType::WTT_BanGobu, "L", "AB"),
                                              owner(WorldTreasureType::WTT_Excalibur, "L", "")};
  core::GameData::WorldTreasureData->RspGetWorldTreasureInfo = info;
  EXPECT_EQ(G::GetWorldTreasureOwnerNameWithAlliance(WorldTreasureType::WTT_Mjolnir),
            "String_UI_WorldTreasure:4");
  EXPECT_EQ(G::GetWorldTreasureOwnerUUID(WorldTreasureType::WTT_Mjolnir), "");
  EXPECT_EQ(G::GetWorldTreasureOwnerNameWithAlliance(WorldTreasureType::WTT_BanGobu), "(AB)Nick");
  // Matches by owner UUID and keeps the order of the reply.
  EXPECT_EQ(G::GetUsersWorldTreasureTypeList("L"),
            (std::vector<WorldTreasureType>{WorldTreasureType::WTT_BanGobu,
                                            WorldTreasureType::WTT_Excalibur}));

  // A buff used at T with a cool time of 3600 s and a duration of 600 s.
  const auto buffSkill = WorldTreasureSkillType(1);
  const auto passive = WorldTreasureSkillType(2);
  auto tables = std::make_shared<nDataTables::cWorldTreasureTable>();
  nDataTables::cWorldTreasure_SkillMapping buffMap;
  buffMap.WorldTreasureSkillType = buffSkill;
  buffMap.WorldTreasureSkillGroup = nDataTables::WorldTreasureSkillTypeGroup::WTSTG_Buff;
  nDataTables::cWorldTreasure_SkillMapping passiveMap;
  passiveMap.WorldTreasureSkillType = passive;
  passiveMap.WorldTreasureSkillGroup = nDataTables::WorldTreasureSkillTypeGroup::WTSTG_Passive;
  tables->WorldTreasure_SkillMapping = {buffMap, passiveMap};
  nDataTables::cWorldTreasureSkill_Buff buff;
  buff.WorldTreasureSkillType = buffSkill;
  buff.CoolTimeSec = 3600;
  buff.DurationTimeSec = 600;
  tables->WorldTreasureSkill_Buff.push_back(buff);
  datatables::Install(tables);
  const int64_t T = 10'000 * kSec;
  auto cool = std::make_shared<pc::RspGetWorldTreasureSkillCoolTimeInfo_data>();
  pc::WorldTreasureSkillCoolTimeInfo used;
  used.SkillType = 1;
  // The reply carries the end of the cool time and not the moment of use, so the end of the buff
  // is worked back from it: T + 3600 - 3600 + 600 = T + 600 s.
  used.CooldownEndTick = T + 3600 * kSec;
  // Both skills get the same cooldown end, so a difference in the answers comes from their table
  // rows.
  pc::WorldTreasureSkillCoolTimeInfo passiveUsed = used;
  passiveUsed.SkillType = 2;
  cool->SkillCoolTimeList = std::vector<pc::WorldTreasureSkillCoolTimeInfo>{used, passiveUsed};
  core::GameData::WorldTreasureData->skillCoolTimeInfo = cool;

  EXPECT_EQ(G::GetWorldTreasureSkillDurationTime(buffSkill), T + 600 * kSec);
  // The end tick itself is already outside the duration. At T + 3000 s the buff is over while the
  // cool time, which lasts until T + 3600 s, still runs.
  for (auto [at, running] : {std::pair{T, true},
                             {T + 599 * kSec, true},
                             {T + 600 * kSec, false},
                             {T + 3000 * kSec, false}})
    EXPECT_EQ(G::CheckWorldTreasureSkillDurationTime(buffSkill, at), running) << at;
  EXPECT_TRUE(G::CheckWorldTreasureSkillCoolTime(buffSkill, T + 3000 * kSec));
  // The passive skill has a cool time record but no duration, so its end is 0 and it does not
  // count as running.
  EXPECT_EQ(G::GetWorldTreasureSkillDurationTime(passive), 0);
  EXPECT_FALSE(G::CheckWorldTreasureSkillDurationTime(passive, T));
}

TEST_F(WorldContentTest, TreasureOwnerInTheFieldView) {
  using nDataTables::WorldTreasureSkillType;
  auto info = std::make_shared<pc::RspGetWorldTreasureInfo_data>();
  pc::WorldTreasureOwnerInfo o;
  o.WorldTreasureType = 2;
  o.OwnerUUID = "L";
  o.OwnerAllianceUUID = "A";
  o.FieldPos = std::vector<int32_t>{3, 4};
  info->OwnerInfos = std::vector<pc::WorldTreasureOwnerInfo>{o};
  core::GameData::WorldTreasureData->RspGetWorldTreasureInfo = info;
  auto tables = std::make_shared<nDataTables::cWorldTreasureTable>();
  nDataTables::cWorldTreasure_SkillMapping map;
  // Ties skill 10 to treasure type 2, the link by which a skill leads to the owner of its
  // treasure.
  map.WorldTreasureSkillType = WorldTreasureSkillType(10);
  map.WorldTreasureType = nDataTables::WorldTreasureType(2);
  tables->WorldTreasure_SkillMapping.push_back(map);
  datatables::Install(tables);
  // A town of the owner's alliance, away from his own place at (3, 4), so searching by alliance
  // and searching by place give different answers.
  pc::FieldTownShortInfo ally;
  ally.Pos = std::vector<int32_t>{9, 9};
  ally.AllianceUUID = "A";
  View().FieldTownObjs->push_back(ally);
  const std::vector<int32_t> at99 = {9, 9};

  // In the town state both checks refuse, although the view still holds a town at (9, 9).
  ui.state = core::services::NetGameState::MyTown;
  EXPECT_FALSE(G::CheckWorldTreasureOwnerInField(WorldTreasureSkillType(10), true));
  EXPECT_FALSE(G::CheckWorldTreasureSkillTargetInField(&at99));
  ui.state = core::services::NetGameState::Field;
  // With true the towns of the owner's side count, and the ally's is enough. With false his own
  // place has to be in view, and no town stands at (3, 4).
  EXPECT_TRUE(G::CheckWorldTreasureOwnerInField(WorldTreasureSkillType(10), true));
  EXPECT_FALSE(G::CheckWorldTreasureOwnerInField(WorldTreasureSkillType(10), false));
  EXPECT_TRUE(G::CheckWorldTreasureSkillTargetInField(&at99));
  EXPECT_FALSE(G::CheckWorldTreasureSkillTargetInField(nullptr));

  // An owner outside any alliance is found by the place of his town, even when the side's
  // towns are asked for: a town of no alliance must not pass for his.
  auto& owner = (*info->OwnerInfos)[0];
  // The owner and the town added next both have an empty alliance, so comparing those two texts
  // alone would match them.
  owner.OwnerAllianceUUID = "";
  pc::FieldTownShortInfo loner;
  loner.Pos = std::vector<int32_t>{7, 7};
  View().FieldTownObjs->push_back(loner);
  EXPECT_FALSE(G::CheckWorldTreasureOwnerInField(WorldTreasureSkillType(10), true));
  // Moving the owner to a place where a town stands makes the search by place succeed, whichever
  // flag is given.
  owner.FieldPos = std::vector<int32_t>{9, 9};
  EXPECT_TRUE(G::CheckWorldTreasureOwnerInField(WorldTreasureSkillType(10), true));
  EXPECT_TRUE(G::CheckWorldTreasureOwnerInField(WorldTreasureSkillType(10), false));
}

}  // namespace
