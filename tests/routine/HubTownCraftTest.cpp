/*
 * Follows defense weapon crafting in the workshop through request, reply, countdown, finish,
 * collection, cancel and discard. The replies are given by hand, and each test then checks the
 * journal together with the workshop's state, the sent commands and the stock. An immediate craft
 * runs to its end inside the reply, while a timed one needs steps to move the clock.
 */
#include <memory>
#include <string>
#include <vector>

#include "HubTownFixture.h"

namespace hubtest {
namespace {

using Journal = std::vector<std::string>;
using nDataTables::BuildingState;

constexpr int32_t kWorkshop = 85;

class HubTownCraftTest : public HubTownTest {
 protected:
  // The base SetUp has to run first, because it creates the town record and the building list that
  // the lines below extend.
  void SetUp() override {
    HubTownTest::SetUp();
    // The push can move the buildings in memory, so the workshop is looked up by position at each
    // check and no pointer to it is kept.
    Buildings().push_back(Building(kWorkshop, nDataTables::BuildingType::BT_BattleWorkshop, 1));
    svc_.localization.texts[{"String_Explain_NotiPopUp", 33}] = "{0} crafted";
    core::GameData::MyTownInfo->DefenseWeaponInfo_data =
        std::make_shared<pc::RspGetMyDefenseWeaponInfo_data>();
  }
  uint16_t WorkshopState() { return At(kWorkshop)->State; }
};

TEST_F(HubTownCraftTest, ImmediateCraftStartsUpdatesToastsDoneThenCollects) {
  hub_->ReqCraftDefenseWeaponImmediately(5, 20);
  auto req = svc_.net.Request<pc::ReqCraftDefenseWeaponImmediately_data>(0);
  EXPECT_EQ(req->DefenseWeapon->Type, 5);
  EXPECT_EQ(req->DefenseWeapon->Count, 20);
  svc_.net.Reply(0, std::make_shared<pc::RspCraftDefenseWeaponImmediately_data>());
  // The reply carries no end tick, so the countdown opens at 0 remaining and 100 percent and
  // finishes without a step.
  EXPECT_EQ(journal_, (Journal{"cstart", "cupdate 0 p100", "cdone"}));
  EXPECT_EQ(svc_.popups.events, (std::vector<std::string>{"notify:dw5 crafted"}));
  EXPECT_EQ(WorkshopState(), static_cast<uint16_t>(BuildingState::BuildingState_CraftingDone));
  // The collect request goes out by itself once the craft is done. It is the last one sent, which
  // is what lets ReplyLast answer it below.
  EXPECT_EQ(Commands(), (std::vector<std::string>{"CraftDefenseWeaponImmediately", "MyWalletInfo",
                                                  "CollectDefenseWeapon"}));
  EXPECT_EQ(svc_.store.GetInt("_LSK_LastCraftDefenseWeapon"), 5);

  auto collected = std::make_shared<pc::RspCollectDefenseWeapon_data>();
  pc::DefenseWeaponObj total;
  total.Type = 5;
  total.Count = 20;
  collected->TotalDefenseWeapon = std::vector<pc::DefenseWeaponObj>{total};
  ReplyLast(collected);
  Step(3);  // the stopped routine says nothing more
  EXPECT_EQ(journal_, (Journal{"cstart", "cupdate 0 p100", "cdone", "power", "ccollect"}));
  EXPECT_EQ(WorkshopState(), 0);
  EXPECT_FALSE(
      core::GameData::MyTownInfo->DefenseWeaponCraftInfo_data->BattleWorkshopInfo->IsCrafting);
  // The stock held no weapon of this craft before, so its one entry comes from the totals in the
  // collect reply.
  EXPECT_EQ(core::GameData::MyTownInfo->DefenseWeaponInfo_data->DefenseWeapon->size(), 1u);
}

TEST_F(HubTownCraftTest, TimedCraftNeverReportsANegativeRemainAndSpeedUpMovesTheEnd) {
  // One item 77 takes off 2 s, so the four used below move the end from 10 s to 2 s from now.
  town_.fake.shorten[77] = 2;
  hub_->ReqCraftDefenseWeapon(3, 4);
  auto rsp = std::make_shared<pc::RspCraftDefenseWeapon_data>();
  rsp->EndTick = svc_.net.tick + 10 * kSec;
  svc_.net.Reply(0, rsp);
  pc::InvenItem item;
  item.ItemType = 77;
  item.ItemCount = 4;
  hub_->ReqAccelerateCraftDefenseWeapon(item);
  ReplyLast(std::make_shared<pc::RspAccelerateCraftDefenseWeapon_data>());
  Step(2);
  // Progress is measured over the shortened span: after one step 1 s of 2 s is left, hence p50,
  // where the first length of 10 s would give p90.
  EXPECT_EQ(journal_, (Journal{"cstart", "cupdate 10000000000 p0", "boost 2000000000",
                               "cupdate 1000000000 p50", "cupdate 0 p100"}));
  // The step that reaches 0 only reports it; the finish comes one step later.
  Step();
  EXPECT_EQ(journal_.back(), "cdone");
  EXPECT_EQ(svc_.popups.Count("notify:"), 1);
  EXPECT_EQ(town_.fake.events.back(), "decrease:77x4");
}

TEST_F(HubTownCraftTest, CancelAndDiscard) {
  hub_->ReqCraftDefenseWeapon(3, 4);
  auto rsp = std::make_shared<pc::RspCraftDefenseWeapon_data>();
  rsp->EndTick = svc_.net.tick + 10 * kSec;
  svc_.net.Reply(0, rsp);
  hub_->ReqCancelCraftDefenseWeapon();
  ReplyLast(std::make_shared<pc::RspCancelCraftDefenseWeapon_data>());
  EXPECT_EQ(WorkshopState(), 0);
  hub_->StartCraftDefenseWeaponTimer();  // no longer crafting: nothing starts
  EXPECT_FALSE(hub_->IECraftDefenseWeaponTimer.IsRunning());

  struct Case {
    uint16_t type;
    int32_t count;
    size_t left;
  };
  // With 5 pieces of type 3 in stock, discarding 2 keeps the entry, discarding 5 removes it, and
  // type 9 matches nothing. The hooks and the notice come in all three cases.
  for (const Case& c : {Case{3, 2, 2}, Case{3, 5, 1}, Case{9, 1, 2}}) {
    // The reference is held across the reply, so the size checked below is that of the same list
    // after the hub has edited it in place.
    auto& stock = *core::GameData::MyTownInfo->DefenseWeaponInfo_data->DefenseWeapon;
    stock = std::vector<pc::DefenseWeaponObj>(2);
    stock[0].Type = 3;
    stock[0].Count = 5;
    stock[1].Type = 4;
    stock[1].Count = 1;
    journal_.clear();
    hub_->ReqDiscardDefenseWeapon(c.type, c.count);
    ReplyLast(std::make_shared<pc::RspDiscardDefenseWeapon_data>());
    EXPECT_EQ(stock.size(), c.left);
    EXPECT_EQ(journal_, (Journal{"power", "townunit"}));
    EXPECT_EQ(svc_.popups.notices.back().notifyType,
              core::services::NotifyKind::DefenseWeaponDiscard);
  }
}

}  // namespace
}  // namespace hubtest
