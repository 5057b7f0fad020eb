/*
 * Checks how the resting spirits are loaded, ordered and polled for recharge, and what raising or
 * dismissing them reports. A reply to GetRestingPlaceInfo stores the units sorted by power and
 * hands its LastRechargeTick to a timer, which asks again when that tick is due. Raise and dismiss
 * replies show a toast and then reload the spirits and the town's troops.
 */
#include <memory>
#include <string>
#include <vector>

#include "HubTownFixture.h"

namespace hubtest {
namespace {

std::shared_ptr<pc::RspGetRestingPlaceInfo_data> Info(int64_t recharge) {
  auto info = std::make_shared<pc::RspGetRestingPlaceInfo_data>();
  info->SpiritUnits = std::vector<pc::UnitObj>{Unit(1, 3), Unit(2, 4), Unit(3, 5)};
  info->LastRechargeTick = recharge;
  return info;
}

// The stored spirits' unit types, in their stored order.
std::vector<uint16_t> StoredOrder() {
  std::vector<uint16_t> order;
  for (const auto& u : *core::GameData::MyTownInfo->SpiritInfo->SpiritUnits)
    order.push_back(u.Type);
  return order;
}

TEST_F(HubTownTest, SpiritsAreStoredStrongestFirstAndReloadOncePerRecharge) {
  // The reply lists types 1, 2, 3; powers of 10, 30 and 20 turn that into 2, 3, 1.
  town_.fake.unitPower = {{1, 10.0}, {2, 30.0}, {3, 20.0}};
  hub_->ReqGetRestingPlaceInfo_Login();
  svc_.net.Reply(0, Info(svc_.net.tick + 2 * kSec));
  EXPECT_EQ(StoredOrder(), (std::vector<uint16_t>{2, 3, 1}));
  Step(2);
  EXPECT_EQ(svc_.net.Count(CommandID::GetRestingPlaceInfo), 2u);  // the recharge is due
  // The server repeats the same past recharge: no second reload for it.
  ReplyLast(Info(svc_.net.tick - kSec));
  EXPECT_EQ(journal_.back(), "spirits");
  ReplyLast(Info(svc_.net.tick - kSec));
  // Of the three requests counted below, one is the login and one the recharge that fell due after
  // 2 s. The two replies with the same past tick therefore bring only one more between them.
  Step(5);
  EXPECT_EQ(svc_.net.Count(CommandID::GetRestingPlaceInfo), 3u);
}

TEST_F(HubTownTest, ASpiritWithoutAPowerRowGoesLast) {
  // Type 2 has no power here. It must stay in the list, behind 3 with 20 and 1 with 10.
  town_.fake.unitPower = {{1, 10.0}, {3, 20.0}};
  hub_->ReqGetRestingPlaceInfo_Login();
  svc_.net.Reply(0, Info(svc_.net.tick + 2 * kSec));
  EXPECT_EQ(StoredOrder(), (std::vector<uint16_t>{3, 1, 2}));
}

TEST_F(HubTownTest, NoRechargeKeepsPolling) {
  hub_->ReqGetRestingPlaceInfo_Login();
  svc_.net.Reply(0, Info(0));
  // A recharge tick of 0 means none is set. Taken as a past moment it would be due at once;
  // instead the timer keeps running and sends nothing.
  Step(10);
  EXPECT_EQ(svc_.net.Count(CommandID::GetRestingPlaceInfo), 1u);
  EXPECT_TRUE(hub_->spiritChargeTimer.IsRunning());
}

TEST_F(HubTownTest, RaiseAndDismissToasts) {
  svc_.localization.texts[{"String_UI_Spirit", 22}] = "{0} raised";
  svc_.localization.texts[{"String_UI_Spirit", 31}] = "{0} x{1} dismissed";
  struct Case {
    std::function<void()> send;
    std::string toast;
    std::vector<std::string> commands;
    int inventory;
  };
  // Toasts add up the counts: 5 + 7 gives "12 raised", 1 + 2 gives "x3". Only a raise with true
  // refreshes the inventory, and only the gold raise adds a wallet request, between the spirits
  // and the troops.
  const std::vector<Case> cases = {
      {[this] {
         hub_->ReqRiseSpirit({Unit(1, 5), Unit(2, 7)}, true);
       },
       "notify:12 raised",
       {"RiseSpirit", "GetRestingPlaceInfo", "MyTroopInTown"},
       1},
      {[this] { hub_->ReqRiseSpirit({Unit(1, 5)}, false); },
       "notify:5 raised",
       {"RiseSpirit", "GetRestingPlaceInfo", "MyTroopInTown"},
       0},
      {[this] { hub_->ReqRiseSpiritWithGoldCoin({Unit(1, 2)}); },
       "notify:2 raised",
       {"RiseSpiritWithGoldCoin", "GetRestingPlaceInfo", "MyWalletInfo", "MyTroopInTown"},
       0},
      {[this] {
         hub_->ReqDismissSpirit({Unit(1, 1), Unit(2, 2)});
       },
       "notify:unit1 , unit2 x3 dismissed",
       {"DismissSpirit", "GetRestingPlaceInfo", "MyTroopInTown"},
       0},
      // A nameless first unit keeps its separator.
      {[this] {
         hub_->ReqDismissSpirit({Unit(0, 1), Unit(2, 2)});
       },
       "notify: , unit2 x3 dismissed",
       {"DismissSpirit", "GetRestingPlaceInfo", "MyTroopInTown"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toast);
    svc_.net.sent.clear();
    town_.fake.events.clear();
    c.send();
    // The reply type has to fit the command that was sent, so it is chosen from the request
    // itself. Only this first request is answered: the toast and the reloads don't wait for any
    // later reply.
    switch (svc_.net.sent[0].command) {
      case CommandID::RiseSpirit:
        svc_.net.Reply(0, std::make_shared<pc::RspRiseSpirit_data>());
        break;
      case CommandID::RiseSpiritWithGoldCoin:
        svc_.net.Reply(0, std::make_shared<pc::RspRiseSpiritWithGoldCoin_data>());
        break;
      default:
        svc_.net.Reply(0, std::make_shared<pc::RspDismissSpirit_data>());
    }
    EXPECT_EQ(svc_.popups.Last(), c.toast);
    EXPECT_EQ(Commands(), c.commands);
    EXPECT_EQ(town_.fake.Count("inventory"), c.inventory);
  }
}

}  // namespace
}  // namespace hubtest
