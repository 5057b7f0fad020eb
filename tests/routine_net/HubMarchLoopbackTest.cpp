// The local continent server's march play: refusals with their error codes, marches that stay
// on their tile, depots, town moves, and over loopback the recall by gold, the rally that waits
// for its members and the speed-up by item, as the hub sees them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MyTownInfo.h"
#include "devserver/continent/ContinentWorld.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/SocialCommands.h"
#include "routine/HubSend.h"
#include "routine_net/LoopbackFixture.h"
#include "support/ShippedData.h"
#include "support/Ticks.h"

namespace marchplay {

namespace pc = packet_client2continent;
using pc::CommandID;
using pc::NotiID;
using testsupport::kSec;
using J = base::Json;

// The start time of the worlds tested without a network, in nanoseconds. Requests and arrivals are
// given as offsets from it, so no wall clock is involved.
constexpr int64_t kT0 = 1700000060000000000;

// A small world: the town at (500, 500), 200 axemen, 1000 food and 60 gold coins; a monster, a
// shielded town, a camp, a ruin, a depot with 500 food and an ally's town.
devserver::ContinentWorld SmallWorld(const std::string& extra = "{}") {
  J world = J::parse(
      R"({"secondsPerTile": 1, "battleSeconds": 2, "depotStock": [{"Type": 3, "Amount": 500}],
    "viewport": {
      "FieldMonsterObjs": [{"Pos": [504, 503], "Level": 1, "Type": 7}],
      "FieldTownObjs": [{"Pos": [500, 500], "LordID": "lord-sample-1"},
                        {"Pos": [510, 500], "LordID": "lord-enemy", "IsShieldOn": true},
                        {"Pos": [490, 500], "LordID": "lord-friend-1"}],
      "FieldCampObjs": [{"Pos": [503, 504]}],
      "FieldRuinsObjs": [{"Pos": [497, 496]}],
      "FieldAlDepot": [{"Pos": [506, 508], "Level": 1}],
      "FieldAlFortress": [{"Pos": [520, 520], "Type": 19}]}})");
  // The update replaces whole top-level keys and does not merge inside them: an extra holding a
  // "viewport" drops all the objects above, while one holding "goldCosts" leaves them in place.
  world.update(J::parse(extra));
  // What the lord owns, keyed by the command whose reply would carry it.
  std::map<std::string, J> lord;
  lord["MyTroopInTown"] = J::parse(R"({"Troop": {"Units": [{"Type": 1, "Count": 200}]}})");
  lord["MyWalletInfo"] = J::parse(R"({"Wallet": {"RcsWallet": [{"Type": 3, "Amount": 1000}],
                                      "FreeGoldCoinWallet": [{"Type": 1, "Amount": 60}]}})");
  lord["MyTownInfo"] = J::parse(R"({"TownInfo": {"FieldPos": [500, 500]}})");
  devserver::ContinentWorld w;
  // EXPECT and not ASSERT, because ASSERT can only be used in a function returning void. A load
  // error is reported, but the caller still gets the world.
  EXPECT_EQ(w.Load(world, lord), "");
  // Sets the world's clock before any request, so that marches sent at kT0 start from the time the
  // world itself has.
  w.Advance(kT0);
  return w;
}

// A troop list with one entry, all of type 1. The explicit array call keeps a single object from
// being read as anything but a one-element list.
J Units(int count) { return J::array({J{{"Type", 1}, {"Count", count}}}); }

// Sends 10 units with purpose 1 and returns the UUID of the march, which is empty if the world
// gives no reply. The send time defaults to kT0, the time SmallWorld stops at.
std::string MarchTo(devserver::ContinentWorld& w, std::vector<int32_t> pos, int64_t now = kT0) {
  auto r = w.Reply(CommandID::SingleMarch,
                   J{{"Purpose", 1}, {"FieldPos", pos}, {"Units", Units(10)}}, now);
  return r ? (*r)["MarchInfo"].value("MarchUUID", std::string()) : std::string();
}

// Each row runs the same steps: build a world, perhaps send a march, note the march list and
// wallet, make the request, then compare the error and both notes. A new refusal needs only a new
// row.
TEST(ContinentWorldMarchTest, RefusedRequestsAnswerTheirErrorAndChangeNothing) {
  struct Case {
    const char* what;
    CommandID cmd;
    const char* request;
    bool marchFirst;  // one march to the monster is out first ("$M" in the request is its UUID)
    const char* extra;
    const char* error;
  };
  // Where an amount decides, the request is one above what SmallWorld holds: 201 of 200 troops, a
  // cost of 61 against 60 coins, 1001 of 1000 food in the wallet, 501 of 500 in the depot.
  // Changing the small world's stock means changing these rows too.
  const Case cases[] = {
      {"gone target", CommandID::SingleMarch,
       R"({"Purpose": 1, "FieldPos": [530, 530], "Units": [{"Type": 1, "Count": 10}]})", false,
       "{}", "EC_ObjectNotFound"},
      {"more troops than the town has", CommandID::SingleMarch,
       R"({"Purpose": 1, "FieldPos": [504, 503], "Units": [{"Type": 1, "Count": 201}]})", false,
       "{}", "EC_InvalidParam"},
      {"shielded town", CommandID::SingleMarch,
       R"({"Purpose": 1, "FieldPos": [510, 500], "Units": [{"Type": 1, "Count": 10}]})", false,
       "{}", "EC_ActionProhibited"},
      {"busy slot", CommandID::SingleMarch,
       R"({"Purpose": 1, "FieldPos": [504, 503], "Units": [{"Type": 1, "Count": 10}]})", true,
       R"({"marchSlots": 1})", "EC_NoSpace"},
      {"empty wallet", CommandID::CancelSingleMarchByGoldCoin, R"({"MarchUUID": "$M"})", true,
       R"({"goldCosts": {"CancelSingleMarchByGoldCoin": 61}})", "EC_InsufficientWallet"},
      {"recall on the way out", CommandID::RecallSingleMarch, R"({"MarchUUID": "$M"})", true, "{}",
       "EC_InvalidObjectState"},
      {"trading post beyond the wallet", CommandID::SingleMarchToTradingpost,
       R"({"FieldPos": [490, 500], "Resources": [{"Type": 3, "Amount": 1001}]})", false, "{}",
       "EC_InsufficientWallet"},
      {"withdrawal beyond the depot", CommandID::SingleMarchWithdrawToAllianceDepot,
       R"({"FieldPos": [506, 508], "Resources": [{"Type": 3, "Amount": 501}]})", false, "{}",
       "EC_ResourceNotAvailable"},
      {"camp that is a monster", CommandID::SingleMarchToCamp,
       R"({"FieldPos": [504, 503], "Units": [{"Type": 1, "Count": 10}]})", false, "{}",
       "EC_ObjectNotFound"},
      {"rally that is not there", CommandID::JoinMultiMarch,
       R"({"TargetMultiMarchUUID": "rally-x", "Units": [{"Type": 1, "Count": 10}]})", false, "{}",
       "EC_ObjectNotFound"},
      {"town move onto a camp", CommandID::MoveHomeTownXYByItem, R"({"FieldPos": [503, 504]})",
       false, "{}", "EC_FieldObjExist"},
      {"town move off the continent", CommandID::MoveHomeTownXYByGoldCoin,
       R"({"FieldPos": [1000, 5]})", false, "{}", "EC_WrongCoordinate"},
      {"town move with troops out", CommandID::MoveHomeTownRandomByItem, "{}", true, "{}",
       "EC_MarchExist"},
  };
  for (const Case& c : cases) {
    // A new world for each row, so a march or a cost set up for one case cannot decide the next.
    auto w = SmallWorld(c.extra);
    const std::string uuid = c.marchFirst ? MarchTo(w, {504, 503}) : "";
    std::string text = c.request;
    // Puts the real UUID in place of the two characters "$M". Only the first occurrence is
    // replaced, and rows without it go out as written.
    if (auto at = text.find("$M"); at != std::string::npos) text.replace(at, 2, uuid);
    // Taken after the optional first march, so that march belongs to the expected state. The list
    // is asked for at kT0 both times, although the request itself comes a second later, so the two
    // replies are comparable.
    const J before = *w.Reply(CommandID::MyMarchList, {}, kT0);
    const J wallet = w.Wallet();
    auto reply = w.Reply(c.cmd, J::parse(text), kT0 + kSec);
    // The reply is optional and is read on the next line, so a command the world does not answer
    // must stop the test here.
    ASSERT_TRUE(reply) << c.what;
    EXPECT_EQ(reply->value("Error", std::string()), c.error) << c.what;
    EXPECT_EQ(*w.Reply(CommandID::MyMarchList, {}, kT0), before) << c.what;
    EXPECT_EQ(w.Wallet(), wallet) << c.what;
  }
}

// Marches that stay on their tile are listed there until recalled, then come home.
TEST(ContinentWorldMarchTest, AStayingMarchIsListedUntilRecalledAndComesHome) {
  // A request that makes a march stay, and the key in the staying reply under which that kind of
  // march has to appear.
  struct Case {
    CommandID cmd;
    const char* request;
    const char* list;
  };
  const Case cases[] = {
      {CommandID::SingleMarchToCamp,
       R"({"FieldPos": [503, 504], "Units": [{"Type": 1, "Count": 10}]})", "CampInfo"},
      {CommandID::SingleMarch,
       R"({"Purpose": 3, "FieldPos": [490, 500], "Units": [{"Type": 1, "Count": 10}]})",
       "TroopSupportInfo"},
      {CommandID::SingleMarchToRuins,
       R"({"ExploreTime": 1, "FieldPos": [497, 496], "Units": [{"Type": 1, "Count": 10}]})",
       "RuinsInfo"},
  };
  for (const Case& c : cases) {
    auto w = SmallWorld();
    const J sent = *w.Reply(c.cmd, J::parse(c.request), kT0);
    const std::string uuid = sent["MarchInfo"]["MarchUUID"];
    const int64_t arrives = sent["MarchInfo"]["Line"]["EndTick"];
    // One second past the arrival, so the march is already on its tile when the staying list is
    // asked for.
    w.Advance(arrives + kSec);
    const J staying = *w.Reply(CommandID::MySingleMarchStayingInfo, {}, arrives + kSec);
    ASSERT_EQ(staying[c.list].size(), 1u) << c.list;
    EXPECT_EQ(staying[c.list][0]["MarchUUID"], uuid) << c.list;
    // The recall goes out a second after the staying check. Its reply carries a new line, and the
    // end of that line is the time the troops are home.
    const J back =
        *w.Reply(CommandID::RecallSingleMarch, J{{"MarchUUID", uuid}}, arrives + 2 * kSec);
    EXPECT_EQ(back["MarchInfo"]["CurrentState"], 4) << c.list;
    const int64_t home = back["MarchInfo"]["Line"]["EndTick"];
    // Advancing exactly to the end tick is enough, so an arrival counts on its tick and not one
    // step later.
    w.Advance(home);
    EXPECT_TRUE((*w.Reply(CommandID::MyMarchList, {}, home))["SingleInfoList"].empty()) << c.list;
    // The 10 troops sent have rejoined the 190 left behind, so nothing was lost by staying.
    EXPECT_EQ((*w.Reply(CommandID::MyTroopInTown, {}, home))["Troop"]["Units"][0]["Count"], 200);
  }
}

TEST(ContinentWorldMarchTest, ADepositIsInTheDepotToWithdrawAndComesHomeInTheWallet) {
  auto w = SmallWorld();
  // Reads the first resource entry, which is the food in SmallWorld, as that is the lord's only
  // resource.
  auto food = [&] { return w.Wallet()["RcsWallet"][0]["Amount"].get<int64_t>(); };
  const J deposit = *w.Reply(
      CommandID::SingleMarchDepositToAllianceDepot,
      J::parse(R"({"FieldPos": [506, 508], "Resources": [{"Type": 3, "Amount": 400}]})"), kT0);
  // The wallet pays when the march leaves, not when it arrives: 1000 - 400 leaves 600 while the
  // food is still on the road.
  EXPECT_EQ(food(), 600);
  const int64_t there = deposit["MarchInfo"]["Line"]["EndTick"];
  // Before it arrives the depot holds its 500 only.
  EXPECT_EQ(
      (*w.Reply(CommandID::SingleMarchWithdrawToAllianceDepot,
                J::parse(R"({"FieldPos": [506, 508], "Resources": [{"Type": 3, "Amount": 900}]})"),
                kT0))["Error"],
      "EC_ResourceNotAvailable");
  // On arrival the depot holds 500 + 400 = 900, so the very request refused above now goes through
  // and takes all of it.
  w.Advance(there);
  const J withdraw = *w.Reply(
      CommandID::SingleMarchWithdrawToAllianceDepot,
      J::parse(R"({"FieldPos": [506, 508], "Resources": [{"Type": 3, "Amount": 900}]})"), there);
  ASSERT_FALSE(withdraw.contains("Error")) << withdraw.dump();
  // Runs a minute in steps of one second, long enough for both marches to return. The 900
  // withdrawn reaches the wallet only with its march: 600 + 900 = 1500.
  for (int64_t t = there; t < there + 60 * kSec; t += kSec) w.Advance(t);
  EXPECT_EQ(food(), 1500);
  EXPECT_TRUE((*w.Reply(CommandID::MyMarchList, {}, there))["SingleInfoList"].empty());
}

TEST(ContinentWorldMarchTest, TheTownMovesByCoordinateToTheAllianceAndAtRandomForGold) {
  // The random move costs exactly the 60 free coins the lord has, so the first one empties the
  // purse and the second must be refused.
  auto w = SmallWorld(R"({"goldCosts": {"MoveHomeTownRandomByGoldCoin": 60}})");
  // Asks the world each time, so a comparison made after a move sees the new position.
  auto townAt = [&] { return (*w.Reply(CommandID::MyTownInfo, {}, kT0))["TownInfo"]["FieldPos"]; };
  EXPECT_EQ((*w.Reply(CommandID::MoveHomeTownXYByItem, J{{"FieldPos", {600, 610}}}, kT0)).dump(),
            "{}");
  EXPECT_EQ(townAt(), J::array({600, 610}));
  // The spot is asked for before the move, and the move must land on that same spot. The offer
  // shown to a player and the move that follows have to agree.
  const J spot = (*w.Reply(CommandID::GetHomeTownAlliancePos, {}, kT0))["Pos"];
  w.Reply(CommandID::MoveHomeTownAlliance, {}, kT0);
  EXPECT_EQ(townAt(), spot);
  // Near the fortress at X:520 Y:520, with the town's 2 x 2 footprint clear of the fortress.
  const int sx = spot[0].get<int>(), sy = spot[1].get<int>();
  // Within five tiles of the fortress position on both axes; the larger of the two distances is
  // the one that counts.
  EXPECT_LE(std::max(std::abs(sx - 520), std::abs(sy - 520)), 5);
  // The fortress covers 520 to 522 on both axes and the town covers its position and the next
  // tile. One clear axis is enough: a town at x 518 ends at 519 and is clear, while at 519 it
  // reaches 520 and needs y to clear it.
  EXPECT_TRUE(sx + 1 < 520 || sx > 522 || sy + 1 < 520 || sy > 522) << spot.dump();
  w.Reply(CommandID::MoveHomeTownRandomByGoldCoin, {}, kT0);
  EXPECT_NE(townAt(), spot);
  EXPECT_EQ(w.Wallet()["FreeGoldCoinWallet"][0]["Amount"], 0);
  EXPECT_EQ((*w.Reply(CommandID::MoveHomeTownRandomByGoldCoin, {}, kT0))["Error"],
            "EC_InsufficientWallet");
  // The own town in the viewport moved with it.
  EXPECT_EQ((*w.Reply(CommandID::FieldViewport, {}, kT0))["FieldTownObjs"][0]["Pos"], townAt());
}

// A move to a chosen cell calls the marches home at once (a move at random waits for them): the
// units are back in town, none is listed out, and the town stands on the cell.
TEST(ContinentWorldMarchTest, AMoveToACellBringsTheMarchesHomeAtOnce) {
  auto w = SmallWorld();
  ASSERT_FALSE(MarchTo(w, {504, 503}).empty());
  // Two seconds after leaving, the march is still out. The random move is therefore refused, and
  // the move to a cell has troops to call back.
  const int64_t now = kT0 + 2 * kSec;
  EXPECT_EQ((*w.Reply(CommandID::MoveHomeTownRandomByItem, {}, now))["Error"], "EC_MarchExist");
  // A successful move answers an empty object, so comparing the whole text also rules out an error
  // field.
  EXPECT_EQ((*w.Reply(CommandID::MoveHomeTownXYByItem, J{{"FieldPos", {600, 610}}}, now)).dump(),
            "{}");
  EXPECT_TRUE((*w.Reply(CommandID::MyMarchList, {}, now))["SingleInfoList"].empty());
  EXPECT_EQ((*w.Reply(CommandID::MyTroopInTown, {}, now))["Troop"]["Units"][0]["Count"], 200);
  EXPECT_EQ((*w.Reply(CommandID::MyTownInfo, {}, now))["TownInfo"]["FieldPos"],
            J::array({600, 610}));
}

// ---- Over loopback ----------------------------------------------------------------------------

class HubMarchLoopbackTest : public test::HubWorldLoopbackFixture {
 protected:
  // The base fixture is set up first because continent_ is used right after. Tests that need other
  // values load their own text on top of these sample files before calling LogIn.
  void SetUp() override {
    HubWorldLoopbackFixture::SetUp();
    ASSERT_EQ(continent_.LoadFixtureFile(FixturePath("sample_lord.json")), "");
    ASSERT_EQ(continent_.LoadFixtureFile(FixturePath("sample_world.json")), "");
  }
  // Brings the client to the state the tests start from: logged in, server time known, troops and
  // march list loaded. World time must not move meanwhile, because the tests expect ends at exact
  // offsets from kWorldStart.
  void LogIn() {
    ASSERT_TRUE(ConnectAndLogIn());
    core::GameData::isLoginStateComplete = true;  // pushes reach the hub from here on
    net_->ReqRspServerTick();
    // Waits for the client's own idea of server time to reach the world's start, since a logged-in
    // client does not have it until the tick reply arrives.
    ASSERT_TRUE(PumpUntil([&] { return net_->GetServerTick() >= kWorldStart; }, 0)) << logs_.All();
    bool ready = false;
    // The march list is asked for inside the troop callback, so ready means that both replies are
    // in. Singles and Rallies depend on that list being loaded.
    hub_->ReqMyTroopInTown([&] { hub_->ReqMyMarchList([&] { ready = true; }); });
    ASSERT_TRUE(PumpUntil([&] { return ready; }, 0)) << logs_.All();
  }
  // Sends a single march of 50 axemen to the sample monster east of the town (7 tiles: 14 s).
  pc::SingleMarchInfo SendToMonster() {
    bool sent = false;
    pc::UnitObj axemen;
    axemen.Type = 1;
    axemen.Count = 50;
    hub_->ReqSingleMarch(nDataTables::FieldObjType::FO_SmallMonster, 1,
                         nDataTables::SingleMarchPurpose::SMPP_Attack, {505, 505}, {axemen},
                         core::voidDelegate([&] { sent = true; }));
    EXPECT_TRUE(PumpUntil([&] { return sent; }, 0)) << logs_.All();
    // The newest march is taken from the end of the list. An empty record is returned if nothing
    // is listed, so a test should check before relying on its fields.
    return Singles().empty() ? pc::SingleMarchInfo{} : Singles().back();
  }
  // Returns the list the client holds now and asks the server nothing. It dereferences the stored
  // reply, so LogIn must have loaded it first.
  static const std::vector<pc::SingleMarchInfo>& Singles() {
    return *core::GameData::MyTownInfo->MyMarchList_data->SingleInfoList;
  }
  static const std::vector<pc::MultiMarchInfo>& Rallies() {
    return *core::GameData::MyTownInfo->MyMarchList_data->MultiInfoList;
  }
  // The march list asked again after the recall's reply: its first march is on its way home.
  bool ListedReturning() {
    // Gives false both when the list does not arrive and when it is empty, so a march that is
    // already home does not count as returning.
    bool listed = false;
    hub_->ReqMyMarchList([&] { listed = true; });
    if (!PumpUntil([&] { return listed; }, 0) || Singles().empty()) return false;
    return Singles()[0].CurrentState ==
           static_cast<uint16_t>(nDataTables::SingleMarchCurrentState::SMCS_ReturningToHome);
  }
  // The count of an item in the server's inventory reply; 0 without a stack.
  int64_t HeldOnServer(uint16_t type) {
    // Stays at -1 if no reply comes, which keeps a timeout apart from an empty stack.
    int64_t held = -1;
    bool done = false;
    pc::ReqInventory_data req;
    req.InventoryType = 1;
    hub_->Send(req, [&](const std::shared_ptr<pc::RspInventory_data>& r) {
      held = 0;
      if (r->Inven)
        for (const auto& slot : *r->Inven)
          if (slot.Item && slot.Item->ItemType == type) held = slot.Item->ItemCount;
      done = true;
    });
    PumpUntil([&] { return done; }, 0);
    return held;
  }
  int64_t Gold() {
    // Reads the first free-coin entry; bought coins are not included. -1 means that no reply came,
    // 0 that the lord has no such entry.
    int64_t gold = -1;
    bool done = false;
    hub_->Send(pc::ReqMyWalletInfo_data{}, [&](const std::shared_ptr<pc::RspMyWalletInfo_data>& r) {
      gold = r->Wallet && r->Wallet->FreeGoldCoinWallet && !r->Wallet->FreeGoldCoinWallet->empty()
                 ? (*r->Wallet->FreeGoldCoinWallet)[0].Amount
                 : 0;
      done = true;
    });
    PumpUntil([&] { return done; }, 0);
    return gold;
  }
};

TEST_F(HubMarchLoopbackTest, AMarchRecalledByGoldGetsANewEndAndIsHomeBeforeItsFirstEnd) {
  LogIn();
  const pc::SingleMarchInfo out = SendToMonster();
  const int64_t firstEnd = out.Line->EndTick;
  // Seven tiles at the sample world's two seconds each. The exact match also proves that logging
  // in and sending took no world time.
  ASSERT_EQ(firstEnd, kWorldStart + 14 * kSec);
  const int64_t gold = Gold();
  // Four seconds out, so the way home should take about four seconds as well.
  Advance(4);

  // The hub's recall by gold: CancelSingleMarchByGoldCoin (122); the march turns home.
  hub_->ReqCancelSingleMarchByGoldCoin(*out.MarchUUID);
  ASSERT_TRUE(ListedReturning()) << logs_.All();
  const auto sent =
      Received<pc::ReqCancelSingleMarchByGoldCoin_data>(static_cast<pc::CommandID>(122));
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->MarchUUID, out.MarchUUID);
  const int64_t newEnd = Singles()[0].Line->EndTick;
  EXPECT_LT(newEnd, firstEnd);
  // A little slack is left for where on the line the march turned, since the way back is measured
  // from its position at that moment.
  EXPECT_NEAR(static_cast<double>(newEnd - serverNow_.load()), 4.0 * kSec, 0.2 * kSec);
  EXPECT_EQ(Gold(), gold - 50);

  // This brings the world to about 8.5 seconds after the start, while the first end was at 14. A
  // march that had kept its old end would still be listed.
  Advance(4.5);  // home, well before the first end
  EXPECT_LT(serverNow_.load(), firstEnd);
  EXPECT_TRUE(Singles().empty());
}

// The sample lord holds one march-return item: the first recall by item spends it, the second
// is refused and the march it named keeps going.
TEST_F(HubMarchLoopbackTest, ARecallByItemSpendsTheReturnItem) {
  LogIn();
  const pc::SingleMarchInfo first = SendToMonster();
  // Two seconds out means about two seconds back, so the three seconds below are enough to bring
  // it home before the second march is sent.
  Advance(2);
  hub_->ReqCancelSingleMarchByItem(*first.MarchUUID);
  ASSERT_TRUE(ListedReturning()) << logs_.All();
  Advance(3);
  ASSERT_TRUE(Singles().empty());
  const pc::SingleMarchInfo second = SendToMonster();
  Advance(1);
  std::shared_ptr<pc::RspCancelSingleMarchByItem_data> refused;
  pc::ReqCancelSingleMarchByItem_data req;
  req.MarchUUID = second.MarchUUID;
  // Sent directly with this send type so that the refusal reaches the callback, where the test can
  // read its error.
  hub_->Send(
      req, [&](const std::shared_ptr<pc::RspCancelSingleMarchByItem_data>& r) { refused = r; },
      net::SendType::NotUseCommonErrorAction);
  ASSERT_TRUE(PumpUntil([&] { return refused != nullptr; }, 0)) << logs_.All();
  EXPECT_EQ(refused->Error, nDataTables::ErrorCode::EC_InsufficientItem);
}

// The sample lord holds two 50 % speed-ups and no 25 % one: the held item halves what is left
// and leaves the server's stack one smaller; the one not held is refused and changes nothing.
TEST_F(HubMarchLoopbackTest, ASpeedUpByItemHalvesTheRemainingTimeAndSpendsTheItem) {
  LogIn();
  const auto kHeld = static_cast<uint16_t>(nDataTables::ItemType::IT_MarchAcc50per);
  const auto kNotHeld = static_cast<uint16_t>(nDataTables::ItemType::IT_MarchAcc25per);
  // The halving and the count of 1 below both depend on the sample lord starting with two, so a
  // changed sample file fails here first.
  ASSERT_EQ(HeldOnServer(kHeld), 2);
  const pc::SingleMarchInfo out = SendToMonster();
  Advance(4);  // 10 s left
  const int64_t at = serverNow_.load();
  hub_->ReqSingleMarchAccelerationByItem(*out.MarchUUID, kHeld);
  // The old end is the marker: the wait is over once the client's list shows a different one.
  ASSERT_TRUE(PumpUntil(
      [&] { return !Singles().empty() && Singles()[0].Line->EndTick != out.Line->EndTick; }, 0))
      << logs_.All();
  const int64_t spedEnd = Singles()[0].Line->EndTick;
  // Of the 14 seconds 10 are left, so the new end is 5 seconds from now. Exact equality holds
  // because world time stands still while the test waits for replies.
  EXPECT_EQ(spedEnd, at + (out.Line->EndTick - at) / 2);
  EXPECT_EQ(HeldOnServer(kHeld), 1);

  std::shared_ptr<pc::RspSingleMarchAccelerationByItem_data> refused;
  pc::ReqSingleMarchAccelerationByItem_data req;
  req.MarchUUID = out.MarchUUID;
  req.UseItemType = kNotHeld;
  hub_->Send(
      req,
      [&](const std::shared_ptr<pc::RspSingleMarchAccelerationByItem_data>& r) { refused = r; },
      net::SendType::NotUseCommonErrorAction);
  ASSERT_TRUE(PumpUntil([&] { return refused != nullptr; }, 0)) << logs_.All();
  EXPECT_EQ(refused->Error, nDataTables::ErrorCode::EC_InsufficientItem);
  // The list is asked for again after the refusal, so the end compared below is what the server
  // has now and not a copy kept from before.
  bool listed = false;
  hub_->ReqMyMarchList([&] { listed = true; });
  ASSERT_TRUE(PumpUntil([&] { return listed; }, 0));
  ASSERT_FALSE(Singles().empty());
  EXPECT_EQ(Singles()[0].Line->EndTick, spedEnd);
  EXPECT_EQ(HeldOnServer(kHeld), 1);
}

// The one targeted relocation item moves the town and is gone; a second move by item is refused
// and the town stays.
TEST_F(HubMarchLoopbackTest, ATownMoveByItemSpendsTheItemAndIsRefusedWithoutIt) {
  LogIn();
  const auto kTarget = static_cast<uint16_t>(nDataTables::ItemType::IT_TownMoveTarget);
  ASSERT_EQ(HeldOnServer(kTarget), 1);
  // Sends one move and returns its error. With no reply it returns EC_Disconnect, which neither
  // call below expects, so a timeout cannot look like a result.
  auto move = [&](std::vector<int32_t> to) {
    std::shared_ptr<pc::RspMoveHomeTownXYByItem_data> rsp;
    pc::ReqMoveHomeTownXYByItem_data req;
    req.FieldPos = std::move(to);
    hub_->Send(
        req, [&](const std::shared_ptr<pc::RspMoveHomeTownXYByItem_data>& r) { rsp = r; },
        net::SendType::NotUseCommonErrorAction);
    EXPECT_TRUE(PumpUntil([&] { return rsp != nullptr; }, 0)) << logs_.All();
    return rsp ? rsp->Error : nDataTables::ErrorCode::EC_Disconnect;
  };
  EXPECT_EQ(move({520, 520}), nDataTables::ErrorCode::EC_None);
  EXPECT_EQ(HeldOnServer(kTarget), 0);
  EXPECT_EQ(move({530, 530}), nDataTables::ErrorCode::EC_InsufficientItem);
}

// An auto hunt marches on the nearest monster of the kind and level asked for, past the tiles
// the request excludes; with the only such monster excluded there is nothing to hunt. Each hunt
// takes one of the lord's tickets, and none is played without one.
TEST_F(HubMarchLoopbackTest, AnAutoHuntMarchesOnTheNearestMonsterNotExcluded) {
  ASSERT_EQ(continent_.LoadFixtureText(R"({"replies": {"MyLordInfo":
      {"LordInfo": {"Nickname": "Aldwin", "AutoHuntTicketCount": 1}}}})"),
            "");
  LogIn();
  // Sends one hunt with 50 axemen for a level 1 monster and returns the whole reply, or null if
  // none came. The positions passed in are tiles the search has to skip.
  auto hunt = [&](std::vector<std::vector<int32_t>> exclude) {
    pc::ReqSearchAndHuntMonster_data req;
    pc::UnitObj axemen;
    axemen.Type = 1;
    axemen.Count = 50;
    req.Units = std::vector<pc::UnitObj>{axemen};
    req.FOType = static_cast<uint16_t>(nDataTables::FieldObjType::FO_SmallMonster);
    req.FOLevel = 1;
    std::vector<pc::SearchFOPos> excluded;
    for (auto& p : exclude) {
      pc::SearchFOPos e;
      e.Pos = p;
      excluded.push_back(e);
    }
    req.ExcludePos = excluded;
    std::shared_ptr<pc::RspSearchAndHuntMonster_data> rsp;
    hub_->Send(
        req, [&](const std::shared_ptr<pc::RspSearchAndHuntMonster_data>& r) { rsp = r; },
        net::SendType::NotUseCommonErrorAction);
    EXPECT_TRUE(PumpUntil([&] { return rsp != nullptr; }, 0)) << logs_.All();
    return rsp;
  };
  // The only matching monster is excluded, so nothing is found. This failed hunt must not cost the
  // single ticket, or the next one could not succeed.
  const auto none = hunt({{505, 505}});
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->Error, nDataTables::ErrorCode::EC_ObjectNotFound);
  const auto sent = hunt({});
  ASSERT_NE(sent, nullptr);
  ASSERT_EQ(sent->Error, nDataTables::ErrorCode::EC_None);
  ASSERT_NE(sent->MarchInfo, nullptr);
  EXPECT_EQ(sent->MarchInfo->DstPos, (std::vector<int32_t>{505, 505}));
  EXPECT_EQ(sent->MarchInfo->Purpose,
            static_cast<uint16_t>(nDataTables::SingleMarchPurpose::SMPP_AutoHunt));
  // Nothing is excluded this time either; what has changed is that the ticket went with the hunt
  // before.
  const auto spent = hunt({});
  ASSERT_NE(spent, nullptr);
  EXPECT_EQ(spent->Error, nDataTables::ErrorCode::EC_InsufficientItem);
}

TEST_F(HubMarchLoopbackTest, ARallyWaitsLeavesWithItsMembersFightsAndComesHome) {
  test::ShippedData shipped;  // the rally's fight is the engine's, by the shipped sheets
  // Loaded before LogIn, on top of the sample files. The standby asked for below then lasts 60
  // seconds, and an ally named Brenna brings 80 troops to the rally.
  ASSERT_EQ(
      continent_.LoadFixtureText(R"({"world": {"standbySeconds": {"1": 60}, "secondsPerTile": 2,
      "allyJoins": [{"nickname": "Brenna", "units": [{"Type": 1, "Count": 80}]}]}})"),
      "");
  LogIn();
  std::vector<uint16_t> rallyPushes;
  std::vector<uint16_t> battles;
  // Set before the rally is declared so that its first push is recorded too. The handler also asks
  // for the march list, which is how Rallies() keeps up with each change.
  net_->SetNotificationHandler(NotiID::ChangeMultiMarch, [&](const protocol::AnyRecord& r) {
    if (auto n = r.As<pc::NotiChangeMultiMarch_data>(); n && n->MarchInfo)
      rallyPushes.push_back(n->MarchInfo->CurrentState);
    hub_->ReqMyMarchList();
  });
  net_->SetNotificationHandler(NotiID::FieldBattleResult, [&](const protocol::AnyRecord& r) {
    if (auto n = r.As<pc::NotiFieldBattleResult_data>()) battles.push_back(n->FoType);
  });
  bool declared = false;
  pc::UnitObj axemen;
  axemen.Type = 1;
  axemen.Count = 60;
  hub_->ReqRallyMultiMarch(false, nDataTables::FieldObjType::FO_SmallMonster, 1,
                           nDataTables::MultiMarchPurpose::MMPP_Plunder, {505, 505}, {axemen},
                           nDataTables::RallyStandbyTimeType::RSTT_Common_5min,
                           core::voidDelegate([&] { declared = true; }));
  ASSERT_TRUE(PumpUntil([&] { return declared; }, 0)) << logs_.All();
  ASSERT_EQ(Rallies().size(), 1u);
  // The start tick comes from the fixture's 60 seconds, counted from the moment of the
  // declaration.
  EXPECT_EQ(Rallies()[0].MultiMarchStartTick, kWorldStart + 60 * kSec);
  using M = nDataTables::MultiMarchCurrentState;

  // Stops half a second short of the start, where the rally must still be waiting. One more second
  // takes it past the start, so the two checks enclose the moment it leaves.
  Advance(59.5, 0.5);
  ASSERT_EQ(Rallies().size(), 1u);
  EXPECT_EQ(Rallies()[0].CurrentState, static_cast<uint16_t>(M::MMCS_Waiting));
  Advance(1);  // the wait is over: it leaves with Brenna's troop
  ASSERT_EQ(Rallies().size(), 1u);
  EXPECT_EQ(Rallies()[0].CurrentState, static_cast<uint16_t>(M::MMCS_MovingToDest));
  std::shared_ptr<pc::RspMultiMarchListByViewport_data> viewport;
  hub_->Send(pc::ReqMultiMarchListByViewport_data{},
             [&](const std::shared_ptr<pc::RspMultiMarchListByViewport_data>& r) { viewport = r; });
  ASSERT_TRUE(PumpUntil([&] { return viewport != nullptr; }, 0));
  ASSERT_EQ(viewport->MultiMarchList->size(), 1u);
  EXPECT_EQ((*viewport->MultiMarchList)[0].EntryMarchObjs->size(), 2u);  // the leader and Brenna

  // Fourteen seconds of travel, two of fighting and one to spare. The half second already gone
  // since the start adds to that margin.
  Advance(14 + 2 + 1);  // there, the fight, the rally is over
  EXPECT_TRUE(Rallies().empty());
  // Comparing the whole vector means that exactly one battle was pushed for the rally, however
  // many troops took part.
  EXPECT_EQ(battles, std::vector<uint16_t>{7});
  std::shared_ptr<pc::RspRecentMailList_data> reports;
  pc::ReqRecentMailList_data pve;
  pve.MailCategoryType = static_cast<uint16_t>(nDataTables::MailCategoryType::MCT_PvEReport);
  hub_->Send(pve, [&](const std::shared_ptr<pc::RspRecentMailList_data>& r) { reports = r; });
  ASSERT_TRUE(PumpUntil([&] { return reports != nullptr; }, 0));
  ASSERT_EQ(reports->Mails->size(), 2u);  // the report, newest, above the sample mailbox's hunt
  EXPECT_EQ((*reports->Mails)[0].MailType,
            static_cast<uint16_t>(nDataTables::MailType::MT_FieldBattle));
  // With the rally over, the lord's own troop is listed as a single march on its way back.
  ASSERT_EQ(Singles().size(), 1u);
  EXPECT_EQ(Singles()[0].CurrentState,
            static_cast<uint16_t>(nDataTables::SingleMarchCurrentState::SMCS_ReturningToHome));
  // The troop set off when the fight ended, about a second and a half ago, so another 14 seconds
  // covers the whole way home.
  Advance(14, 0.5);
  EXPECT_TRUE(Singles().empty());
  // Each state must have been pushed once and in this order. A repeated or skipped push fails here
  // even if the lists looked right at every stop above.
  const std::vector<uint16_t> states{
      static_cast<uint16_t>(M::MMCS_Waiting), static_cast<uint16_t>(M::MMCS_MovingToDest),
      static_cast<uint16_t>(M::MMCS_ArrivedAtDest), static_cast<uint16_t>(M::MMCS_Dispersed)};
  EXPECT_EQ(rallyPushes, states);
}

}  // namespace marchplay

namespace marchplay {

// The sample world with a case on top, as the local servers load it.
devserver::ContinentWorld SampleWorldCase(const std::string& name) {
  auto read = [](const std::string& file) {
    std::ifstream in(test::HubWorldLoopbackFixture::FixturePathOf(file));
    return J::parse(in, nullptr, false);
  };
  J world = read("sample_world.json")["world"];
  const J onTop = read("sample_world_" + name + ".json");
  // Each top-level key in the case file replaces the sample's whole value, so a case has to spell
  // out everything it wants under a key it sets.
  for (const auto& [key, value] : onTop["world"].items()) world[key] = value;
  std::map<std::string, J> lord;
  // The lord gets a town and nothing else, no troops or wallet, so these worlds suit tests that
  // watch others' marches. The clock is not set either: the caller's first Advance does that.
  lord["MyTownInfo"] = J::parse(R"({"TownInfo": {"FieldPos": [500, 500]}})");
  devserver::ContinentWorld w;
  EXPECT_EQ(w.Load(world, lord), "") << name;
  return w;
}

TEST(ContinentWorldMarchTest, TheWorldCasesPutOtherLordsMarchesAndAMonsterInvasionOnTheMap) {
  auto march = SampleWorldCase("march");
  march.Advance(kT0);
  const J singles =
      (*march.Reply(CommandID::SingleMarchListByViewport, {}, kT0))["SingleMarchList"];
  // Looks for any matching march because the case may hold others, and their order does not matter
  // here.
  EXPECT_TRUE(std::any_of(singles.begin(), singles.end(), [](const J& m) {
    return m.value("LordNickname", "") == "Brenna" && m.value("DstFOType", 0) == 7;
  })) << singles.dump();
  const J rallies = (*march.Reply(CommandID::MultiMarchListByViewport, {}, kT0))["MultiMarchList"];
  ASSERT_EQ(rallies.size(), 1u);
  EXPECT_EQ(rallies[0]["LordNickname"], "Brenna");
  EXPECT_EQ(rallies[0]["EntryMarchObjs"].size(), 2u);
  // It reaches Garrick's town, fights and is gone from the map.
  const int64_t end = rallies[0]["Line"]["EndTick"];
  // One second in, the rally should already have changed to the moving state, so the check is made
  // before the long run below.
  march.Advance(kT0 + kSec);
  EXPECT_EQ((*march.Reply(CommandID::MultiMarchListByViewport, {},
                          kT0))["MultiMarchList"][0]["CurrentState"],
            2);
  // Goes on in steps of a second until five seconds past the arrival, which leaves time for the
  // fight to end and the rally to be removed.
  for (int64_t t = kT0; t <= end + 5 * kSec; t += kSec) march.Advance(t);
  EXPECT_TRUE(
      (*march.Reply(CommandID::MultiMarchListByViewport, {}, end))["MultiMarchList"].empty());

  auto hostile = SampleWorldCase("hostile");
  // Advance returns the pushes it caused as pairs that begin with the notification id. This is the
  // world's first Advance, and its result is kept because the watch tower's warning is among them.
  const auto pushes = hostile.Advance(kT0);
  EXPECT_TRUE(std::any_of(pushes.begin(), pushes.end(), [](const auto& p) {
    return p.first == NotiID::CatchingBeganMonsterMarchFromWatchTower;
  }));
  const J watched =
      (*hostile.Reply(CommandID::DetectMarchingToWatchTower, {}, kT0))["MonsterMarchList"];
  ASSERT_EQ(watched.size(), 1u);
  // The march details are JSON text held in a string field, so they have to be parsed a second
  // time.
  EXPECT_EQ(J::parse(watched[0]["MonsterMarchJson"].get<std::string>())["InvadeStage"], 2);
  const J seen =
      (*hostile.Reply(CommandID::SingleMarchListByViewport, {}, kT0))["MonsterMarchList"];
  ASSERT_EQ(seen.size(), 1u);
  // The map and the watch tower name the id differently, but it must be the same march in both
  // replies.
  EXPECT_EQ(seen[0]["MonsterMarchUUID"], watched[0]["MarchUUID"]);
}

// (The fights themselves, which need the sheets, are the raid and invasion scripts'.)
TEST(ContinentWorldMarchTest, ARaidHitCostsATicketAndAnInvasionWaveLeavesTheWatchTowerOnArrival) {
  // This viewport replaces SmallWorld's whole one, so the raid monster and the lord's town are the
  // only objects on the map.
  auto w = SmallWorld(R"({"viewport": {"FieldTownObjs": [{"Pos": [500, 500],
      "LordID": "lord-sample-1"}],
      "FieldRaidMonsterObjs": [{"Pos": [503, 503], "RaidMonsterType": 1, "Level": 2}]}})");
  int tickets = 1;
  // The world calls this hook to pay for a raid hit, and its result says whether a ticket was
  // there. With one ticket the first call compares 1 > 0 and succeeds, the second 0 > 0 and fails.
  w.spendRaidTicket = [&](const std::string& lordID) {
    EXPECT_EQ(lordID, "lord-sample-1");
    return tickets-- > 0;
  };
  ASSERT_FALSE(MarchTo(w, {503, 503}).empty());
  // The second hit finds no ticket: refused, nothing sent.
  const auto refused =
      w.Reply(CommandID::SingleMarch,
              J{{"Purpose", 1}, {"FieldPos", {503, 503}}, {"Units", Units(10)}}, kT0);
  ASSERT_TRUE(refused);
  EXPECT_EQ((*refused)["Error"], "EC_InsufficientItem");
  // Still the one march from the first hit, so the refused request left nothing on the road.
  EXPECT_EQ((*w.Reply(CommandID::MyMarchList, {}, kT0))["SingleInfoList"].size(), 1u);

  // The wave takes three seconds. It is looked for after one second, while it approaches, and
  // again after four, when it has arrived.
  w.SendMonsterMarch("lord-sample-1", J{{"stage", 1}, {"from", {505, 505}}, {"seconds", 3}}, kT0);
  w.Advance(kT0 + kSec);
  EXPECT_EQ((*w.Reply(CommandID::DetectMarchingToWatchTower, {}, kT0))["MonsterMarchList"].size(),
            1u);
  // The pushes of this step are kept because the arrival falls inside it, and with it the notice
  // that takes the wave off the watch tower.
  const auto pushes = w.Advance(kT0 + 4 * kSec);
  EXPECT_TRUE(std::any_of(pushes.begin(), pushes.end(), [](const auto& p) {
    return p.first == NotiID::CancelMonsterMarchFromWatchTower;
  }));
  EXPECT_TRUE(
      (*w.Reply(CommandID::DetectMarchingToWatchTower, {}, kT0))["MonsterMarchList"].empty());
}

}  // namespace marchplay
