/*
 * Checks how the hub turns replies about world conquest into changes of the stored area: explored
 * tiles, discovered islands, upgrade tries and the schedule day. The fixture installs small
 * conquest and item tables and one area record with no islands. Tests then send a request, answer
 * it with ReplyLast and read the area record, the view's journal and the item use recorded by the
 * fake town. Some tests extend the tables or replace the record after SetUp, which works because
 * both are shared with the code under test.
 */
#include <memory>
#include <string>
#include <vector>

#include "HubWorldFixture.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "protocol/BattleRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/WorldContentCommands.h"
#include "rules/device/TableCache.h"
#include "rules/field/WorldConquestMap.h"
#include "support/TownFakes.h"
#include "tables/DataTables.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/WorldConquestTable.h"

namespace hubtest {
namespace {

using Area = nDataTables::WorldConquestAreaType;
using Island = nDataTables::WorldConquestIslandType;
constexpr auto kArea = Area(2);
// The value is also what the replies and the journal carry, so 51 in the expectations below means
// this island.
constexpr auto kIsland = Island(51);  // a three-tile island

// Records the conquest notices in one journal, so that their order can be checked as well as their
// number.
struct ConquestView : View {
  void OnFinishWorldConquestExplore(Area, const std::vector<int32_t>& pos,
                                    const std::vector<pc::InvenItem>&, Island opened) override {
    // Needs a position with at least two entries. The island number is 0 when the tile did not
    // complete an island.
    Write("explored " + std::to_string(pos[0]) + "," + std::to_string(pos[1]) + " island " +
          std::to_string(static_cast<int>(opened)));
  }
  void OnChangeIslandUpgradeTryCnt(Area, Island) override { Write("tries"); }
  void OnChangeIslandUpgradeStep(Area, Island) override { Write("step"); }
  void OnChangeCurrentWorldConquestAreaType() override { Write("day"); }
};

class HubWorldConquestTest : public HubWorldTest {
 protected:
  void SetUp() override {
    HubWorldTest::SetUp();
    // The tiles form a corner: (3, 0), (4, 0) and (3, 1). They lie in two rows, so an island check
    // that looks at one row would miss a tile.
    for (auto [x, y] : {std::pair{3, 0}, {4, 0}, {3, 1}}) {
      nDataTables::cWorldConquestArea_Island tile;
      tile.WorldConquestAreaType = kArea, tile.WorldConquestIslandType = kIsland;
      tile.IslandMapX = x, tile.IslandMapY = y;
      conquest_->WorldConquestArea_Island.push_back(tile);
    }
    // A reset costs 3 tickets, the number the free and the other tickets have to add up to in the
    // reset test.
    nDataTables::cWorldConquestArea_Island_UpgradeCost cost;
    cost.WorldConquestAreaType = kArea, cost.WorldConquestIslandType = kIsland,
    cost.ResetItemCost = 3;
    conquest_->WorldConquestArea_Island_UpgradeCost.push_back(cost);
    datatables::Install(conquest_);
    nDataTables::cItem_List ticket;
    ticket.ItemTypeNum = nDataTables::ItemType::IT_IslandUpgradeResetFreeTicket;
    ticket.InventoryLocationType = nDataTables::InventoryLocationType::ILT_Inventory;
    items_->Item_List.push_back(ticket);
    datatables::Install(items_);
    // The dictionary is reset after the tables are installed, so what it holds from earlier tables
    // does not hide the rows added here. TearDown keeps the same order.
    rules::GameUtils::DataDictionary().Reset();
    view_ = engine_->CreateObject("v")->AddComponent<ConquestView>();
    view_->journal = &journal_;
    view_->name = "v";
    Frame(0.1);
    auto state = std::make_shared<pc::RspGetLordConquestInfo_data>();
    pc::LordConquestInfo area;
    area.ExplorationType = static_cast<uint16_t>(kArea);
    // The island list is present but empty. Tests use it through the pointer operator without
    // checking, so it must not be left absent.
    area.IslandList = std::vector<pc::IslandInfo>{};
    state->ConquestInfo = std::vector<pc::LordConquestInfo>{area};
    core::GameData::WorldConquestData->LordConquestInfo = state;
  }
  void TearDown() override {
    datatables::DataTables::instance().Reset();
    rules::GameUtils::DataDictionary().Reset();
    HubWorldTest::TearDown();
  }
  // A reference into the current record. It needs a record with at least one area, and it must be
  // fetched again if the record is replaced.
  pc::LordConquestInfo& AreaInfo() {
    return core::GameData::WorldConquestData->LordConquestInfo->ConquestInfo->front();
  }
  // A full successful round: a reply without an error set counts as accepted. "refused" would get
  // into the journal only if the hub took the refusal path.
  void Explore(int x, int y) {
    hub_->ReqWorldConquestExplore(kArea, {x, y}, [this] { journal_.push_back("refused"); });
    ReplyLast(std::make_shared<pc::RspConquestExplore_data>());
  }
  // Replaces the whole inventory by a single slot, so tickets from an earlier case do not add up.
  void HoldFreeTickets(int64_t n) {
    pc::InvenSlot slot;
    slot.Item = std::make_shared<pc::InvenItem>();
    slot.Item->ItemType =
        static_cast<uint16_t>(nDataTables::ItemType::IT_IslandUpgradeResetFreeTicket);
    slot.Item->ItemCount = n;
    auto inv = std::make_shared<pc::RspInventory_data>();
    inv->Inven = std::vector<pc::InvenSlot>{slot};
    core::GameData::MyTownInfo->Inventory_data = inv;
  }

  // Its fake records item use as "decrease:", the item number, "x" and the count, which is how the
  // split between ticket kinds is checked.
  test::ScopedHubTown town_;
  ConquestView* view_ = nullptr;
  // The fixture keeps the pointer it installs, so a test can still add rows after SetUp, as the
  // discovery test does with the area size.
  std::shared_ptr<nDataTables::cWorldConquestTable> conquest_ =
      std::make_shared<nDataTables::cWorldConquestTable>();
  std::shared_ptr<nDataTables::cItemTable> items_ = std::make_shared<nDataTables::cItemTable>();
};

// The island test goes by the tiles' states, so the area has its size and a sea sheet.
void GiveTheAreaItsSea(nDataTables::cWorldConquestTable& conquest) {
  // The 10 by 10 size given here has to match the sheet filled below, which has ten rows of ten
  // tiles.
  nDataTables::cWorldConquest_AreaAttribute attribute;
  attribute.WorldConquestAreaType = kArea, attribute.MaxMapX = 10, attribute.MaxMapY = 10;
  conquest.WorldConquest_AreaAttribute.push_back(attribute);
  if (!core::GameData::WorldConquestData)
    core::GameData::WorldConquestData = std::make_shared<core::cWorldConquestData>();
  core::GameData::WorldConquestData->mapTileTabelDic[static_cast<int32_t>(kArea)] =
      std::vector<std::vector<uint8_t>>(10, std::vector<uint8_t>(10, 1));
}

TEST_F(HubWorldConquestTest, TheLastTileOfAnIslandDiscoversIt) {
  // The size and the sheet have to be there before the area is entered and its tile states arrive.
  GiveTheAreaItsSea(*conquest_);
  auto tiles = std::make_shared<pc::RspGetConquestTileInfoByArea_data>();
  // Row y is word y, bit x from the lowest: (3, 0) explored.
  tiles->TileMap = std::vector<uint64_t>(10, 0);
  (*tiles->TileMap)[0] = 1ULL << 3;
  // Entering asks for the tile states. The state change follows from the reply, so the tile map
  // can be read right after it.
  hub_->EnterWorldConquest(kArea);
  ReplyLast(tiles);
  EXPECT_EQ(journal_.back(), "state:6");
  EXPECT_TRUE(rules::GameUtils::GetCurWorldConquestServerTileMapData(3, 0));
  EXPECT_FALSE(rules::GameUtils::GetCurWorldConquestServerTileMapData(4, 0));
  // Of the island only (3, 0) is known so far. A tile elsewhere must not discover it, and (4, 0)
  // still leaves (3, 1) open.
  Explore(7, 7);  // open sea
  Explore(4, 0);  // (3, 1) still fogged
  EXPECT_TRUE(AreaInfo().IslandList->empty());
  // The third tile completes the island: one comes from the server's map and two from exploring.
  Explore(3, 1);
  ASSERT_EQ(AreaInfo().IslandList->size(), 1u);
  EXPECT_EQ(AreaInfo().IslandList->front().IslandType, 51);
  EXPECT_EQ(AreaInfo().IslandList->front().UpgradeStep, 0);
  // Counts the three accepted explorations, the one in open sea included. The tile that came with
  // the map is not counted.
  EXPECT_EQ(AreaInfo().ExploreCount, 3);
  EXPECT_EQ(
      std::vector<std::string>(journal_.end() - 3, journal_.end()),
      (Journal{"v:explored 7,7 island 0", "v:explored 4,0 island 0", "v:explored 3,1 island 51"}));
}

TEST_F(HubWorldConquestTest, ARefusedTileRunsTheCallerFirstThenTheCommonAction) {
  // The entry has no "v:" prefix because the callback writes it itself, so it cannot be mistaken
  // for a notice of the view.
  hub_->ReqWorldConquestExplore(kArea, {1, 1}, [this] { journal_.push_back("refused"); });
  auto rsp = std::make_shared<pc::RspConquestExplore_data>();
  rsp->Error = nDataTables::ErrorCode::EC_InvalidParam;
  ReplyLast(rsp);
  EXPECT_EQ(journal_, (Journal{"refused"}));
  EXPECT_EQ(svc_.net.errors.size(), 1u);
  // A refused exploration leaves the counter alone.
  EXPECT_EQ(AreaInfo().ExploreCount, 0);
}

TEST_F(HubWorldConquestTest, AFailedTryUsesOneAndAResetTakesFreeTicketsFirst) {
  pc::IslandInfo island;
  // One try is used and the island stands at step 2, so both the added try and the later reset
  // change a value that is not zero.
  island.IslandType = 51, island.UpgradeStep = 2, island.UseUpgradeCount = 1;
  AreaInfo().IslandList->push_back(island);
  int called = 0;
  hub_->ReqUpgradeIsland(kArea, kIsland, [&](const std::any&, const std::any&) { ++called; });
  auto fail = std::make_shared<pc::RspConquestUpgradeIsland_data>();
  // This is a failed upgrade, not a refused request: the reply has no error set, so the try is
  // spent, 1 becomes 2, and the callback still runs.
  fail->IsSuccess = false;
  ReplyLast(fail);
  EXPECT_EQ(AreaInfo().IslandList->front().UseUpgradeCount, 2);
  EXPECT_EQ(called, 1);

  struct Case {
    int64_t free;
    std::vector<std::string> taken;
  };
  // With a cost of 3, one free ticket is used up and two of the other kind make up the rest. With
  // five free tickets, three are taken and the other kind is not touched.
  const std::vector<Case> cases = {
      {1, {"decrease:6617x1", "decrease:6616x2"}},
      {5, {"decrease:6617x3"}},
  };
  for (const Case& c : cases) {
    HoldFreeTickets(c.free);
    town_.fake.events.clear();
    hub_->ReqResetUpgradeByUseTicket(kArea, kIsland);
    ReplyLast(std::make_shared<pc::RspConquestResetUpgradeByUseTicket_data>());
    EXPECT_EQ(town_.fake.events, c.taken) << c.free;
    EXPECT_EQ(AreaInfo().IslandList->front().UseUpgradeCount, 0);
    EXPECT_EQ(AreaInfo().IslandList->front().UpgradeStep, 0);
  }
  // Earlier entries vary with the steps above, so the last two are compared: a reset announces the
  // tries before the step.
  EXPECT_EQ(std::vector<std::string>(journal_.end() - 2, journal_.end()),
            (Journal{"v:tries", "v:step"}));
}

TEST_F(HubWorldConquestTest, OnlyANewScheduleDayAnnouncesTheAreaChange) {
  // Without a stored record there is no earlier day, so the first reply counts as a new one. The
  // second brings day 3 again and must stay silent.
  core::GameData::WorldConquestData->LordConquestInfo = nullptr;
  auto rsp = std::make_shared<pc::RspGetLordConquestInfo_data>();
  rsp->ContentScheduleDayType = 3;
  for (int i = 0; i < 2; ++i) {
    hub_->ReqGetLordConquestInfo();
    ReplyLast(rsp);
  }
  EXPECT_EQ(journal_, (Journal{"v:day"}));
}

}  // namespace
}  // namespace hubtest
