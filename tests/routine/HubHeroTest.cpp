// The great men's roster and growth on local patches: the roster reply's capture detection and
// kept new marks, the silver experience's single level, the promotion's fragments of the new
// grade, and the restore countdown that follows the live record.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "HubItemFixture.h"
#include "core/GameNotification.h"
#include "core/SmallHolders.h"
#include "protocol/HeroCommands.h"
#include "protocol/SocialRecords.h"
#include "tables/groups/GreatmanTable.h"

namespace hubtest {
namespace {

using nDataTables::GreatManType;
using pc::CommandID;

// Hero A has a buy condition with a fragment item in SetUp, hero B has none.
constexpr auto kHeroA = GreatManType::GMT_Greatman01;
constexpr auto kHeroB = GreatManType::GMT_Greatman02;
constexpr uint16_t kFragmentA = 50000;

// Records the hub's great man hooks. The level-up pairs hold the experience and the level argument
// as passed, without the kind.
class GreatmanHooks : public core::GameNotification {
 public:
  std::vector<GreatManType> plundered;
  std::vector<std::pair<int64_t, int32_t>> levelUps;
  int finished = 0;
  int updates = 0;
  void OnPlunderGreatman(GreatManType t) override { plundered.push_back(t); }
  void OnLevelUpGreatman(GreatManType, int64_t exp, int32_t lv) override {
    levelUps.emplace_back(exp, lv);
  }
  void OnUpdateGreatmanRestoreTime(GreatManType, int64_t) override { ++updates; }
  void OnFinishGreatmanRestoreTime() override { ++finished; }
};

class HubHeroTest : public HubItemFixture {
 protected:
  void SetUp() override {
    HubItemFixture::SetUp();
    auto men = std::make_shared<nDataTables::cGreatmanTable>();
    men->Greatman_Level.emplace_back();
    men->Greatman_Level[0].GreatmanLv = 5;
    // The only level row: going on from level 5 takes 600 experience. Man() defaults to level 5 so
    // that this row applies.
    men->Greatman_Level[0].NeedEXP = 600;
    // Grade 2 needs 20 fragments and grade 3 needs 30. The amounts differ so that a test can tell
    // which row was charged.
    for (int g : {2, 3}) {
      men->Greatman_Grade.emplace_back();
      men->Greatman_Grade.back().GreatmanGradeTypeGroup = g;
      men->Greatman_Grade.back().NeedGreatmanFragmentcount = 10 * g;
    }
    // The kinds the sheet knows; the hub keeps no other.
    for (auto kind : {kHeroA, kHeroB, GreatManType::GMT_Greatman03}) {
      men->Greatman_Attribute.emplace_back();
      men->Greatman_Attribute.back().GreatManType = kind;
    }
    men->GreatmanGet_BuyCondition.push_back({});
    men->GreatmanGet_BuyCondition[0].GreatManType = kHeroA;
    men->GreatmanGet_BuyCondition[0].UseFragmentItem = nDataTables::ItemType(kFragmentA);
    datatables::Install(men);
    items_->Item_List.emplace_back();
    items_->Item_List.back().ItemTypeNum = nDataTables::ItemType(kFragmentA);
    items_->Item_List.back().InventoryLocationType =
        nDataTables::InventoryLocationType::ILT_Inventory;
    // Comes after the fragment's row has been added to items_, so the row is there when the item
    // fixture installs.
    Install();
    // Joins the hub's observers as it starts.
    hooks_ = engine_->CreateObject("hooks")->AddComponent<GreatmanHooks>();
    // A frame of zero seconds starts the listener without moving the clock or the server tick.
    Frames(1, 0.0);
  }
  static pc::GreatmanInfo Man(GreatManType t, uint16_t state, int grade = 1, uint16_t level = 5) {
    pc::GreatmanInfo m;
    m.GreatmanType = static_cast<uint16_t>(t);
    m.State = state;
    m.Grade = grade;
    m.Level = level;
    return m;
  }
  // Returns the live list, which tests use both to set the roster and to read the result. Call it
  // again after a reply instead of keeping a reference to an element, as the list may have been
  // refilled.
  static std::vector<pc::GreatmanInfo>& Roster() {
    return core::GameData::GreatmanInfo->greatmanInfoList;
  }
  GreatmanHooks* hooks_ = nullptr;
};

TEST_F(HubHeroTest, TwoNewlyCapturedFireTwiceAndAskTheClassListOnce) {
  // Heroes A and B leave state 5, for 1 and 2, and both count as captured. The third is in state 2
  // before and after, so it fires no hook.
  Roster() = {Man(kHeroA, 5), Man(kHeroB, 5), Man(GreatManType::GMT_Greatman03, 2)};
  Roster()[0].IsNew = true;
  auto rsp = std::make_shared<pc::RspGetGreatmanInfoList_data>();
  rsp->GreatmanInfoList = {Man(kHeroA, 1), Man(kHeroB, 2), Man(GreatManType::GMT_Greatman03, 2)};
  // Hands the reply straight to its handler, with no request before it.
  hub_->RspGetGreatmanInfoList(rsp);
  EXPECT_EQ(hooks_->plundered, (std::vector<GreatManType>{kHeroA, kHeroB}));
  EXPECT_EQ(svc_.net.Count(CommandID::GetGreatmanClassList), 1u);
  EXPECT_TRUE(Roster()[0].IsNew);  // the mark survives the server's false
}

TEST_F(HubHeroTest, ALevelsNeedOrTwiceItGivesOneLevelAndNoExperience) {
  // 600 is exactly the need of level 5 and 1200 is twice that. Both end at level 6 with 0
  // experience, so the surplus 600 is neither kept nor turned into a second level.
  for (int64_t silver : {600, 1200}) {
    Roster() = {Man(kHeroA, 5)};
    hooks_->levelUps.clear();
    // The request list keeps growing over the two rounds, so its size before the call is the index
    // of the new request.
    const std::size_t sent = svc_.net.sent.size();
    hub_->ReqPurchaseGreatmanExpBySliverCoin(kHeroA, silver);
    ASSERT_EQ(svc_.net.sent.size(), sent + 1);
    svc_.net.Reply(sent, std::make_shared<pc::RspBuyGreatmanExpBySilverCoin_data>());
    EXPECT_EQ(Roster()[0].Level, 6) << silver;
    EXPECT_EQ(Roster()[0].Exp, 0) << silver;
    ASSERT_EQ(hooks_->levelUps.size(), 1u);
    // The hook passes the number of levels gained, 1, and not the new level 6.
    EXPECT_EQ(hooks_->levelUps[0].second, 1);
  }
}

TEST_F(HubHeroTest, PromotionTakesTheNewGradesFragments) {
  Roster() = {Man(kHeroA, 5, /*grade=*/2)};
  // 50 held less the 30 of grade 3 leaves 20. Charging the row of the current grade 2 would leave
  // 30.
  Hold(kFragmentA, 50);
  hub_->ReqPromoteGreatman(kHeroA);
  svc_.net.Reply(svc_.net.sent.size() - 1, std::make_shared<pc::RspPromoteGreatman_data>());
  EXPECT_EQ(Roster()[0].Grade, 3);
  EXPECT_EQ(Held(kFragmentA), 20);  // the grade-3 row's 30
}

TEST_F(HubHeroTest, ANotHeldGreatManPatchesNothing) {
  Roster() = {Man(kHeroB, 5)};
  hub_->ReqPurchaseGreatmanExpBySliverCoin(kHeroA, 600);
  svc_.net.Reply(svc_.net.sent.size() - 1,
                 std::make_shared<pc::RspBuyGreatmanExpBySilverCoin_data>());
  EXPECT_TRUE(hooks_->levelUps.empty());
  // The purchase was for hero A, so hero B, the only man in the roster, must keep his level.
  EXPECT_EQ(Roster()[0].Level, 5);
}

TEST_F(HubHeroTest, ARestorePaidMeanwhileEndsTheCountdownAtItsNextStep) {
  Roster() = {Man(kHeroA, 3)};
  // Ends 600 s after the current tick, so the first step still has time left, reports an update
  // and returns true.
  Roster()[0].RestoreEndTick = svc_.net.tick + 600'000'000'000LL;
  EXPECT_TRUE(hub_->GreatmanRestoreStep(kHeroA, svc_.net.tick));
  Roster()[0].RestoreEndTick = svc_.net.tick;  // what the paid restore writes
  // An end equal to the current tick already counts as over. This step reads the changed record,
  // returns false and fires the finish hook without another update, hence one of each below.
  EXPECT_FALSE(hub_->GreatmanRestoreStep(kHeroA, svc_.net.tick));
  EXPECT_EQ(hooks_->updates, 1);
  EXPECT_EQ(hooks_->finished, 1);
}

TEST_F(HubHeroTest, AnUnlockOfAKindTheSheetDoesNotKnowOpensNothing) {
  // Counts afresh on each call, so the same lambda serves before and after the second
  // notification.
  const auto opened = [&] {
    return svc_.popups.Count(
        "popup:" + std::to_string(static_cast<int>(core::services::HubPopup::GreatManNotify)));
  };
  hub_->NotifyGreatmanCompleteBuyCondition(GreatManType(999));
  EXPECT_EQ(opened(), 0);
  EXPECT_TRUE(logs_.Contains("unknown kind 999"));
  // Hero B has a row in the attribute sheet but no buy condition, and the popup still opens: being
  // in the sheet is what counts.
  hub_->NotifyGreatmanCompleteBuyCondition(kHeroB);
  EXPECT_EQ(opened(), 1);
}

}  // namespace
}  // namespace hubtest
