// The fragment summons on the hub: what each way of paying takes, the rewards kept when no
// result popup can show them, the kinds that send nothing, and when the next free summon falls
// due for the University's bubble.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "HubItemFixture.h"
#include "core/SmallHolders.h"
#include "protocol/HeroCommands.h"
#include "tables/groups/GreatmanTable.h"

namespace hubtest {
namespace {

using nDataTables::GreatmanFragmentSummonStateType;
using nDataTables::GreatmanFragmentSummonType;
using pc::CommandID;

constexpr uint16_t kSummonTicketNormal = 6570;
constexpr uint16_t kSummonTicketRare = 6571;
constexpr uint16_t kSummonFragment = 50000;
// Ticks in one second. The summon table counts in seconds, so its 300 becomes 300 * kSummonSec
// when it is added to a tick.
constexpr int64_t kSummonSec = 1'000'000'000LL;

// Prepares two kinds of summon, the ticket belonging to each, and an empty summon record for the
// replies to fill.
class HubSummonTest : public HubItemFixture {
 protected:
  void SetUp() override {
    HubItemFixture::SetUp();
    auto men = std::make_shared<nDataTables::cGreatmanTable>();
    // The normal kind allows 5 free summons with 300 seconds between them, the rare kind a single
    // one with 86400 seconds, which is a day. The due times in the last test rest on these
    // figures.
    for (auto [kind, max, regen] : {std::tuple{GreatmanFragmentSummonType::GFST_Normal, 5, 300},
                                    std::tuple{GreatmanFragmentSummonType::GFST_Rare, 1, 86400}}) {
      men->GreatmanFragment_SummonAttribute.emplace_back();
      auto& row = men->GreatmanFragment_SummonAttribute.back();
      row.GreatmanFragmentSummonType = kind;
      row.MaxFreeSummonCount = max;
      row.FreeSummonRegenTimeSec = regen;
    }
    datatables::Install(men);
    // These rows tie a ticket to its kind. They are how a normal summon paid by ticket can take
    // normal tickets and leave the rare ones alone.
    for (auto [ticket, kind] :
         {std::pair{kSummonTicketNormal, GreatmanFragmentSummonType::GFST_Normal},
          std::pair{kSummonTicketRare, GreatmanFragmentSummonType::GFST_Rare}}) {
      items_->Item_GreatmanSummon.emplace_back();
      items_->Item_GreatmanSummon.back().ItemTypeNum = nDataTables::ItemType(ticket);
      items_->Item_GreatmanSummon.back().GreatmanFragmentSummonType = kind;
    }
    // Tickets and the won fragment are counted by the same helper, so all three get an item row
    // with the same location.
    for (uint16_t item : {kSummonTicketNormal, kSummonTicketRare, kSummonFragment}) {
      items_->Item_List.emplace_back();
      items_->Item_List.back().ItemTypeNum = nDataTables::ItemType(item);
      items_->Item_List.back().InventoryLocationType =
          nDataTables::InventoryLocationType::ILT_Inventory;
    }
    Install();
    // The record has to exist before a test runs, because Gacha() dereferences it without a check.
    core::GameData::GreatmanInfo->getGachaGreatmanInfo_data =
        std::make_shared<pc::RspGetGachaGreatmanInfo_data>();
  }
  pc::RspGetGachaGreatmanInfo_data& Gacha() {
    return *core::GameData::GreatmanInfo->getGachaGreatmanInfo_data;
  }
  // The count 1 and the tick 77 are marks that the test looks for in Gacha() once the reply has
  // been handled. The two fragments are the reward that must reach the inventory.
  static std::shared_ptr<pc::RspNormalGachaGreatman_data> NormalReply() {
    auto rsp = std::make_shared<pc::RspNormalGachaGreatman_data>();
    rsp->FreeNormalGachaCount = 1;
    rsp->LastFreeNormalGachaGreatmanTick = 77;
    pc::InvenItem won;
    won.ItemType = kSummonFragment;
    won.ItemCount = 2;
    rsp->RewardItemList = std::vector<pc::InvenItem>{won};
    return rsp;
  }
};

// Runs the same normal summon once per way of paying and compares what it cost.
TEST_F(HubSummonTest, EachWayOfPayingTakesItsOwnShare) {
  struct Case {
    GreatmanFragmentSummonStateType pay;
    int count;
    int64_t ticketsLeft;
    std::size_t walletAsks;
  };
  // Ten summons by ticket leave 12 - 10 = 2 tickets and ask for no wallet. Gold leaves the tickets
  // at 12 and asks for the wallet once, as the gold has changed. A free summon does neither.
  for (const Case c : {Case{GreatmanFragmentSummonStateType::GFSST_Ticket, 10, 2, 0},
                       Case{GreatmanFragmentSummonStateType::GFSST_Gold, 1, 12, 1},
                       Case{GreatmanFragmentSummonStateType::GFSST_Free, 1, 12, 0}}) {
    // Emptying the inventory gives each pass its own 12 tickets and keeps the won fragments at 2,
    // where they would otherwise add up to 4 and 6.
    Inven().clear();
    Hold(kSummonTicketNormal, 12);
    Hold(kSummonTicketRare, 12);
    // The sent list keeps growing over the passes, so wallet requests are counted as a difference.
    // The size taken next to it is also the index of the request about to be sent, which Reply
    // needs.
    const std::size_t wallet = svc_.net.Count(CommandID::MyWalletInfo);
    const std::size_t sent = svc_.net.sent.size();
    hub_->ReqGachaGreatman(GreatmanFragmentSummonType::GFST_Normal, c.pay, c.count);
    ASSERT_EQ(svc_.net.sent.size(), sent + 1);
    svc_.net.Reply(sent, NormalReply());
    EXPECT_EQ(Held(kSummonTicketNormal), c.ticketsLeft) << static_cast<int>(c.pay);
    EXPECT_EQ(Held(kSummonTicketRare), 12);  // the other kind's tickets stay
    EXPECT_EQ(svc_.net.Count(CommandID::MyWalletInfo) - wallet, c.walletAsks);
    // No result popup here: the reply itself keeps what was won.
    EXPECT_EQ(Held(kSummonFragment), 2);
    EXPECT_EQ(Gacha().FreeNormalGachaCount, 1);
    EXPECT_EQ(Gacha().LastFreeNormalGachaGreatmanTick, 77);
  }
}

// GFST_None has no command of its own, so nothing may go out even for a free summon. The rare kind
// sends its own command.
TEST_F(HubSummonTest, OnlyTheNormalAndRareKindsSend) {
  hub_->ReqGachaGreatman(GreatmanFragmentSummonType::GFST_None,
                         GreatmanFragmentSummonStateType::GFSST_Free, 1);
  EXPECT_TRUE(svc_.net.sent.empty());
  hub_->ReqGachaGreatman(GreatmanFragmentSummonType::GFST_Rare,
                         GreatmanFragmentSummonStateType::GFSST_Free, 1);
  EXPECT_EQ(svc_.net.Count(CommandID::RareGachaGreatman), 1u);
}

TEST_F(HubSummonTest, TheNextFreeSummonIsTheRareOneOnceTheNormalOnesAreUsed) {
  Gacha().LastFreeNormalGachaGreatmanTick = 100 * kSummonSec;
  Gacha().LastFreeRareGachaGreatmanTick = 1000 * kSummonSec;
  // Four is below the limit of 5, so the normal kind still counts: 100 + 300 = 400 seconds, well
  // before the rare one.
  Gacha().FreeNormalGachaCount = 4;
  EXPECT_EQ(routine::HubHero::NextFreeGreatmanFragmentTick(), 400 * kSummonSec);
  // At the limit the normal kind drops out although its time would come first, and the rare one is
  // due at 1000 + 86400 = 87400 seconds.
  Gacha().FreeNormalGachaCount = 5;
  EXPECT_EQ(routine::HubHero::NextFreeGreatmanFragmentTick(), (1000 + 86400) * kSummonSec);
  // Without a record the result is empty, which a caller can tell from a due time of tick 0.
  core::GameData::GreatmanInfo->getGachaGreatmanInfo_data = nullptr;
  EXPECT_FALSE(routine::HubHero::NextFreeGreatmanFragmentTick());
}

}  // namespace
}  // namespace hubtest
