// The field content popups headless: the speed-up list and its last seconds, the march it
// follows, the return item by kind, the scout of an ownerless target, the treasure box's end,
// the ruin start's times within the ruin's life, and the exploration's rounds and pages.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "field/FieldContentPopups.h"
#include "field/FieldShopMarchPopups.h"
#include "field/FieldTestSupport.h"
#include "field/RuinPopups.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "rules/field/RuinRewards.h"
#include "support/RoutineFakes.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/RuinsTable.h"
#include "tables/groups/TreasureBoxTable.h"

namespace field::testing {
namespace {

using nDataTables::ItemType;
// Server times are whole numbers with 1,000,000,000 ticks to the second. The clock value below is
// about 1.7e18, which still fits into 64 bits with room for the hours added in these tests.
constexpr int64_t kContentSec = 1000000000LL;
constexpr int64_t kContentNow = 1700000000LL * kContentSec;

// Puts a fake network behind the routines, so a test can read which commands a popup sends, and
// sets the server clock by hand. Moving that clock and then calling Step() or Frames() is how time
// passes here.
class FieldContentPopupsTest : public FieldViewTest {
 protected:
  void SetUp() override {
    FieldViewTest::SetUp();
    // Set hands back the network that was installed before; TearDown needs it to undo the swap, as
    // net_ is gone once the fixture ends.
    previousNet_ = core::services::Set<routine::HubNet>(&net_);
    routine::Hub<routine::HubCore>();
    services_.transport.serverTick = kContentNow;
    // The sample castle's level: items ask for one, and the ruin rewards scale by it.
    auto& town = *core::GameData::MyTownInfo;
    town.MyBuildingInfo_data = std::make_shared<pc::RspMyBuildingInfo_data>();
    pc::BuildingObj castle;
    castle.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Castle);
    castle.Level = 3;
    // The list is optional and starts out empty of a value, so emplace() creates it before the
    // castle is added.
    town.MyBuildingInfo_data->Buildings.emplace().push_back(castle);
  }
  void TearDown() override {
    core::services::Set<routine::HubNet>(previousNet_);
    FieldViewTest::TearDown();
  }
  // Replaces the whole inventory and does not add to it: Hold({}) means that nothing is held, and
  // a second call forgets the first.
  void Hold(std::vector<std::pair<ItemType, int64_t>> items) {
    auto inventory = std::make_shared<pc::RspInventory_data>();
    auto& list = inventory->Inven.emplace();
    for (auto [type, count] : items) {
      pc::InvenSlot slot;
      slot.Item = std::make_shared<pc::InvenItem>();
      slot.Item->ItemType = static_cast<uint16_t>(type);
      slot.Item->ItemCount = count;
      list.push_back(slot);
    }
    core::GameData::MyTownInfo->Inventory_data = inventory;
  }
  // The check for null does not end the test, so a popup that failed to open is reported here just
  // before the test uses the pointer.
  template <class T>
  T* Open(ui::PopupType type) {
    auto* popup = ui_->MakePopup<T>(type);
    EXPECT_NE(popup, nullptr);
    return popup;
  }
  std::vector<pc::CommandID> Sent() const {
    std::vector<pc::CommandID> out;
    for (const auto& s : net_.sent) out.push_back(s.command);
    return out;
  }
  test::FakeHubNet net_;
  routine::HubNet* previousNet_ = nullptr;
};

// Two held 50 percent items come first and the buyable 25 percent follows; 60 percent is neither
// held nor for sale and drops out. Once it is the one held, it moves to the front and the two
// buyable rows follow, which makes three.
TEST_F(FieldContentPopupsTest, SpeedUpsListHeldFirstAndLeaveOutWhatCanNeitherBeUsedNorBought) {
  // The shipped rows: 25 % and 50 % are buyable, 60 % is not.
  Hold({{ItemType::IT_MarchAcc50per, 2}});
  std::vector<ItemType> listed;
  for (const auto& i : FieldShopMarchAccPopup::ListItems()) listed.push_back(i.itemType);
  EXPECT_EQ(listed,
            (std::vector<ItemType>{ItemType::IT_MarchAcc50per, ItemType::IT_MarchAcc25per}));

  Hold({{ItemType::IT_MarchAcc60per, 1}});
  listed.clear();
  for (const auto& i : FieldShopMarchAccPopup::ListItems()) listed.push_back(i.itemType);
  // Held, it is offered first even though the buyable ones sort before it.
  EXPECT_EQ(listed.front(), ItemType::IT_MarchAcc60per);
  EXPECT_EQ(listed.size(), 3u);
}

TEST_F(FieldContentPopupsTest, TheLastThreeWholeSecondsGreyTheRowsOutForGood) {
  Hold({{ItemType::IT_MarchAcc50per, 2}});
  auto* popup = Open<FieldShopMarchAccPopup>(ui::PopupType::FieldShopMarchAcc);
  // The arguments are march id, arrival tick and whole duration: 3 s are left of a march of 10 s.
  popup->SetInfoForSingleMarch("march-1", kContentNow + 3 * kContentSec, 10 * kContentSec);
  Frames(1);
  ASSERT_FALSE(popup->Rows().empty());
  auto* row = popup->Rows().front();
  EXPECT_FALSE(row->buttonsDisabled) << "three whole seconds still allow a speed-up";
  row->OnUse();
  EXPECT_EQ(Sent(), (std::vector<pc::CommandID>{pc::CommandID::SingleMarchAccelerationByItem}));

  // Time left is counted in whole seconds: 2.9 s counts as 2 and is below the limit, while exactly
  // 3 s was still allowed.
  services_.transport.serverTick = kContentNow + kContentSec / 10;  // 2.9 s left
  popup->Step();
  EXPECT_TRUE(row->buttonsDisabled);
  // Empties the record of the first, accepted speed-up, so that anything found afterwards came
  // from a greyed row.
  net_.sent.clear();
  row->OnUse();
  row->OnBuyUse();
  EXPECT_TRUE(net_.sent.empty());
  // A later speed-up notice gives the march time again, but the rows stay grey.
  popup->OnSingleMarchAcceleration("march-1", kContentNow + 60 * kContentSec);
  // The disabled state only goes one way. Even with 60 s on the clock again it is not worked out
  // anew, so code that refreshes the rows must not switch them back on.
  EXPECT_TRUE(row->buttonsDisabled);
}

TEST_F(FieldContentPopupsTest, TheSpeedUpFollowsOnlyItsOwnMarchAndKindAndClosesOnArrival) {
  auto* popup = Open<FieldShopMarchAccPopup>(ui::PopupType::FieldShopMarchAcc);
  // Each value has to have the exact type that the popup takes out of std::any: a std::string and
  // not a character literal, and 64-bit ticks. Having both a march id and a rally id makes this a
  // participant's march.
  popup->SetQueuedArgs({std::any(std::string("march-1")), std::any(std::string("rally-1")),
                        std::any(kContentNow + 60 * kContentSec), std::any(120 * kContentSec)});
  ASSERT_EQ(popup->target.fieldShopMarchAccType, FieldShopMarchAccType::Participant);
  const int64_t end = popup->endTick;
  // Three notices that each miss in one way: right march but the single kind, right rally but the
  // rally's own march, and the right kind with another march. None may change the end.
  popup->OnSingleMarchAcceleration("march-1", kContentNow + 5 * kContentSec);
  popup->OnMultiMarchAcceleration("rally-1", kContentNow + 5 * kContentSec);
  popup->OnAccelerateOtherMarchFromRally("rally-1", "march-2", kContentNow + 5 * kContentSec);
  EXPECT_EQ(popup->endTick, end);
  popup->OnAccelerateOtherMarchFromRally("rally-1", "march-1", kContentNow + 30 * kContentSec);
  EXPECT_EQ(popup->endTick, kContentNow + 30 * kContentSec);
  // The bar shows the share of time still left: 30 s of the 120 s total is 0.25.
  EXPECT_FLOAT_EQ(popup->progressBar->Value(), 0.25f);

  services_.transport.serverTick = kContentNow + 30 * kContentSec;
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::FieldShopMarchAcc));
}

TEST_F(FieldContentPopupsTest, ASingleSpeedUpClosesWhenMyMarchListNoLongerHoldsTheMarch) {
  auto* popup = Open<FieldShopMarchAccPopup>(ui::PopupType::FieldShopMarchAcc);
  popup->SetInfoForSingleMarch("march-1", kContentNow + 60 * kContentSec, 60 * kContentSec);
  // The new list holds no marches. With 60 s still to go, the popup can only close because its
  // march is missing there, not because the time ran out.
  core::GameData::MyTownInfo->MyMarchList_data = std::make_shared<pc::RspMyMarchList_data>();
  popup->OnMyMarchList();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::FieldShopMarchAcc));
}

TEST_F(FieldContentPopupsTest, TheReturnItemFollowsTheKindAndTheArrivalTakesTheBuyPopupAlong) {
  Hold({});
  auto* single = Open<FieldShopMarchReturnPopup>(ui::PopupType::FieldShopMarchReturn);
  // Both calls go to the same popup: the kind of march alone picks the item, a different one for a
  // rally than for a single march, and a second call replaces the first.
  single->SetInfoForSingleMarch("march-1", kContentNow + 10 * kContentSec, 20 * kContentSec);
  EXPECT_EQ(single->itemType, ItemType::IT_ReturnMarch);
  // With none of the item held there is nothing to use, so the button is hidden and the gold price
  // shows instead.
  EXPECT_FALSE(single->useButton->GetObject().ActiveSelf());
  EXPECT_EQ(single->goldCoinLabel->Text(), "50");
  single->SetInfoForMultiMarch("rally-1", kContentNow + 10 * kContentSec, 20 * kContentSec);
  EXPECT_EQ(single->itemType, ItemType::IT_ReturnRegion);

  // Not held: the gold confirmation opens, and survives the arrival; a buy popup does not.
  single->OnUse();
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::UseGoldCoin));
  // Opened directly, to have both popups on screen at the arrival. The buy popup closes with its
  // parent, while the gold confirmation stays.
  ui_->MakePopup(ui::PopupType::OneItemBuy);
  services_.transport.serverTick = kContentNow + 10 * kContentSec;
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::FieldShopMarchReturn));
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::OneItemBuy));
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::UseGoldCoin));
}

TEST_F(FieldContentPopupsTest, AnOwnerlessTargetShowsTheNoOwnerTextAndNoPortrait) {
  // The three empty texts are the alliance's short name, the nickname and the lord's id; without
  // an owner the popup has to show a text of its own and hide the portrait.
  FieldScoutInfoPopup::Open(nDataTables::FieldObjType::FO_Camp, 1, {496, 498}, 0, "", "", "", false,
                            0);
  auto* popup = ui_->GetPopupObj<FieldScoutInfoPopup>(ui::PopupType::FieldScoutInfo);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->allianceInitAndNicknameLabel->Text(), "None");
  EXPECT_FALSE(popup->greatManTexture->GetObject().ActiveSelf());
  FieldScoutInfoPopup::Open(nDataTables::FieldObjType::FO_Town, 3, {510, 500}, 1, "DAWN", "Brenna",
                            "lord-2", false, 0);
  // Fetched again after the second Open, since the earlier pointer may belong to a popup that has
  // been replaced.
  popup = ui_->GetPopupObj<FieldScoutInfoPopup>(ui::PopupType::FieldScoutInfo);
  EXPECT_EQ(popup->allianceInitAndNicknameLabel->Text(), "(DAWN)Brenna");
  EXPECT_TRUE(popup->greatManTexture->GetObject().ActiveSelf());
}

TEST_F(FieldContentPopupsTest, TheInsightBuffScoutsAtOnceAndOtherwiseAScoutMarchGoes) {
  for (bool insight : {true, false}) {
    auto buffs = std::make_shared<pc::RspMyBuffEffectInfo_data>();
    buffs->BuffEffectInfo = std::make_shared<pc::MyBuffEffectObj>();
    // Without the buff the list is left unset and not merely empty, so this pass also covers a
    // record that has no list at all.
    if (insight) {
      pc::Buff b;
      b.BuffID = static_cast<uint16_t>(nDataTables::BuffEffectIDType::BEIT_Insight);
      buffs->BuffEffectInfo->BuffList.emplace().push_back(b);
    }
    core::GameData::MyTownInfo->MyBuffEffectInfo_data = buffs;
    net_.sent.clear();
    FieldScoutInfoPopup::Open(nDataTables::FieldObjType::FO_Town, 3, {510, 500}, 0, "IRON",
                              "Garrick", "lord-3", false, 0);
    ui_->GetPopupObj<FieldScoutInfoPopup>(ui::PopupType::FieldScoutInfo)->OnScout();
    // Compares the full list, so each way sends exactly one command and never both.
    EXPECT_EQ(Sent(), (std::vector<pc::CommandID>{insight ? pc::CommandID::ImmediatelyScout
                                                          : pc::CommandID::SingleMarch}))
        << (insight ? "with" : "without") << " the buff";
    // Lets the popup finish closing before the next pass opens it again.
    Frames(1);
  }
}

TEST_F(FieldContentPopupsTest, ATreasureBoxWhoseLifeEndsClosesItsPopupInThatFrame) {
  pc::FieldTreasureBoxShortInfo box;
  box.Pos = std::vector<int32_t>{498, 506};
  box.Level = 1;
  // Start is a day before now plus 2 s, so a box that lives for one day has exactly 2 s left,
  // shown as 00:02.
  box.LifeStartTick = kContentNow - 86400 * kContentSec + 2 * kContentSec;  // a day's life
  OpenTreasureBoxPopup(box);
  auto* popup = ui_->GetPopupObj<FieldTreasureBoxInfoPopup>(ui::PopupType::FieldTreasureBoxInfo);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->lbDisappearTime->Text(), "Time left: 00:02");
  EXPECT_TRUE(widgets::FindByPath(*popup->grid, "1")) << "the box's rewards are listed";
  // One tick past the end of the box's life. Step() then returns false, its sign that there is
  // nothing more to count down.
  services_.transport.serverTick = kContentNow + 2 * kContentSec + 1;
  EXPECT_FALSE(popup->Step());
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::FieldTreasureBoxInfo));
}

TEST_F(FieldContentPopupsTest, ABoxLevelWithoutItsRowShowsANeutralPopupThatStaysOpen) {
  pc::FieldTreasureBoxShortInfo box;
  box.Pos = std::vector<int32_t>{498, 506};
  box.Level = 9;  // the sample sheet has level 1 only
  box.LifeStartTick = kContentNow;
  OpenTreasureBoxPopup(box);
  Frames(2);
  auto* popup = ui_->GetPopupObj<FieldTreasureBoxInfoPopup>(ui::PopupType::FieldTreasureBoxInfo);
  ASSERT_NE(popup, nullptr);
  // Without a row there is no lifetime to count from, so the time stays blank. It must not be
  // taken for zero, or the popup would close at once.
  EXPECT_EQ(popup->lbDisappearTime->Text(), "");
  EXPECT_FALSE(widgets::FindByPath(*popup->grid, "1"));
}

TEST_F(FieldContentPopupsTest, TheRuinOffersOnlyTimesItLivesThrough) {
  struct Case {
    int64_t leftSec;
    std::vector<bool> enabled;  // 15 min, 1 h, 4 h, 8 h
  };
  // A time is offered only if the ruin outlives it: with exactly 900 s left 15 minutes is refused,
  // with 901 s it is allowed. The 50 minutes cover the first choice but not the hour, and nine
  // hours cover all four.
  for (const Case& c :
       {Case{50 * 60, {true, false, false, false}}, Case{900, {false, false, false, false}},
        Case{901, {true, false, false, false}}, Case{9 * 3600, {true, true, true, true}}}) {
    pc::FieldRuinsShortInfo ruin;
    ruin.Pos = std::vector<int32_t>{494, 502};
    ruin.LifeEndTick = kContentNow + c.leftSec * kContentSec;
    OpenRuinStartPopup(ruin);
    auto* popup = ui_->GetPopupObj<RuinStartPopup>(ui::PopupType::RuinStart);
    ASSERT_NE(popup, nullptr);
    // Before any frame: the popup is whole as it opens.
    EXPECT_EQ(popup->exploreOpen, c.enabled) << c.leftSec << " s left";
    EXPECT_EQ(popup->label15Min->Text(), "15 min");
    EXPECT_EQ(popup->label8Hour->Text(), "8 h");
    EXPECT_NE(popup->TimerLabel->Text(), "");
    // Closes the popup and runs a frame, so the next case gets a newly opened one and not the
    // buttons of the last.
    popup->OnClickBackButton();
    Frames(1);
  }
  pc::FieldRuinsShortInfo ending;
  ending.Pos = std::vector<int32_t>{494, 502};
  // Life ends at the present tick, so nothing is left, and the popup that opens has to go within a
  // frame.
  ending.LifeEndTick = kContentNow;
  OpenRuinStartPopup(ending);
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::RuinStart));
}

nDataTables::cRuins_Reward Reward(int idx, ItemType type, int value) {
  nDataTables::cRuins_Reward r;
  r.IDX = idx;
  r.ItemType = type;
  r.RewardValue = value;
  return r;
}

TEST_F(FieldContentPopupsTest, TheRewardCycleStartsAtTheServersIndexAndWrapsToZero) {
  // Deliberately out of order: the function sorts the list it is given in place, and the cycle
  // relies on rows in IDX order.
  std::vector<nDataTables::cRuins_Reward> rows = {Reward(2, ItemType::IT_Stone1, 1),
                                                  Reward(0, ItemType::IT_Food1, 1),
                                                  Reward(1, ItemType::IT_Wood1, 1)};
  std::vector<int> idx;
  for (const auto& r : RuinExploreInfoPopup::GetRuinRewardList(rows, 2, 5)) idx.push_back(r.IDX);
  EXPECT_EQ(idx, (std::vector<int>{2, 0, 1, 2, 0}));
  // The list itself is left in IDX order for whoever reads it next.
  idx.clear();
  for (const auto& r : rows) idx.push_back(r.IDX);
  EXPECT_EQ(idx, (std::vector<int>{0, 1, 2}));
  // No finished rounds means no rewards, even when the starting index exists.
  EXPECT_TRUE(RuinExploreInfoPopup::GetRuinRewardList(rows, 1, 0).empty());
  // Without an IDX 0 the cycle cannot go on: it stops instead of looping.
  std::vector<nDataTables::cRuins_Reward> lone = {Reward(3, ItemType::IT_Food1, 1)};
  // Four are asked for and one comes back: after IDX 3 the cycle would wrap to 0, which is not
  // there.
  EXPECT_EQ(RuinExploreInfoPopup::GetRuinRewardList(lone, 3, 4).size(), 1u);
}

class RuinExploreTest : public FieldContentPopupsTest {
 protected:
  // Starts the exploration the given number of seconds in the past and lets it end an hour from
  // now, so the elapsed time alone sets how many rounds are done. The start value picks the reward
  // of the first round.
  RuinExploreInfoPopup* Explore(int64_t elapsedSec, int32_t start = 0) {
    pc::MyFieldRuinsDetailInfo info;
    info.MarchUUID = "march-1";
    info.RandomRewardStartedIndex = start;
    info.ExploreStartTick = kContentNow - elapsedSec * kContentSec;
    info.ExploreEndTick = kContentNow + 3600 * kContentSec;
    OpenRuinExploreInfoPopup(info, {494, 502});
    Frames(2);
    return ui_->GetPopupObj<RuinExploreInfoPopup>(ui::PopupType::RuinExploreInfo);
  }
};

TEST_F(RuinExploreTest, SevenMinutesInTwoRoundsAreFoundAndTheThirdIsBeingExplored) {
  // The sample castle is level 3; its correction rows scale food by 1.5 and wood by 1.5.
  auto* popup = Explore(7 * 60);
  ASSERT_NE(popup, nullptr);
  // A round takes 180 s. Of 420 s two rounds use 360, and the other 60 s are a third of the next
  // one, hence "Round 3 (33%)" and a last row without a reward.
  auto rows = popup->Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->lbExploreGrade->Text(), "Round 1");
  EXPECT_EQ(rows[0]->lbInfo->Text(), "Food");
  EXPECT_EQ(rows[0]->rewardValue, 1500);
  EXPECT_EQ(rows[1]->lbInfo->Text(), "Wood");
  EXPECT_EQ(rows[2]->lbInfo->Text(), "Exploring...");
  EXPECT_EQ(rows[2]->lbReward->Text(), "");
  EXPECT_EQ(popup->lbProgress->Text(), "Round 3 (33%)");
  EXPECT_EQ(popup->ScrollView->contentPivot, widgets::Pivot::Top)
      << "fewer than four hang from the top";

  // The next round completes: the placeholder becomes the stone row, a new one follows.
  services_.transport.serverTick = kContentNow + 2 * 60 * kContentSec + kContentSec;
  // With 121 s added, 541 s have passed: three full rounds and one second. The rows are read again
  // afterwards because the update changes the list.
  popup->OnUpdateRuinTimer();
  rows = popup->Rows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[2]->lbInfo->Text(), "Stone");
  EXPECT_EQ(rows[3]->lbInfo->Text(), "Exploring...");
  // From four rows on the list hangs from the bottom, which keeps the newest round in sight.
  EXPECT_EQ(popup->ScrollView->contentPivot, widgets::Pivot::Bottom);
}

TEST_F(RuinExploreTest, AStartAtTheLastIndexWrapsAndAMissingCorrectionGivesZero) {
  auto ruins = std::make_shared<nDataTables::cRuinsTable>(*datatables::RuinsTable());
  // Takes the food rows out of the copy for every castle level, so whatever level is looked up, no
  // factor for food is found.
  ruins->Ruins_CorrectionValue.erase(
      std::remove_if(ruins->Ruins_CorrectionValue.begin(), ruins->Ruins_CorrectionValue.end(),
                     [](const auto& c) { return c.ItemType == ItemType::IT_Food1; }),
      ruins->Ruins_CorrectionValue.end());
  datatables::Install(ruins);
  auto* popup = Explore(6 * 60 + 1, 5);
  ASSERT_NE(popup, nullptr);
  auto rows = popup->Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->lbInfo->Text(), "Experience");
  EXPECT_EQ(rows[1]->lbInfo->Text(), "Food") << "after the last IDX comes IDX 0";
  // The round is still listed, with a reward of 0: a missing factor must not drop the row or shift
  // the later ones.
  EXPECT_EQ(rows[1]->lbReward->Text(), "+0");
}

TEST_F(RuinExploreTest, ARewardTheCastleIsTooLowForIsLocked) {
  // The sample iron asks for castle 10; gold and experience for castle 1.
  auto* popup = Explore(2 * 180 + 10, 3);
  ASSERT_NE(popup, nullptr);
  auto rows = popup->Rows();
  // Two finished rounds from index 3 on, iron and gold, and the one in progress, after 370 s.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->lbInfo->Text(), "Iron");
  EXPECT_TRUE(rows[0]->spNotReceivable->GetObject().ActiveSelf());
  EXPECT_FALSE(rows[1]->spNotReceivable->GetObject().ActiveSelf()) << "gold";
  EXPECT_FALSE(rows[2]->spNotReceivable->GetObject().ActiveSelf()) << "the round being explored";
  // Only a level whose correction row names the item holds it back.
  EXPECT_TRUE(rules::GameUtils::RuinRewardReceivable(ItemType::IT_Iron1, 4));
  EXPECT_FALSE(rules::GameUtils::RuinRewardReceivable(ItemType::IT_Iron1, 3));
}

TEST_F(RuinExploreTest, ThirtyRoundsShowTheNewestPageAndADragToTheTopAddsTheNextOlder) {
  auto* popup = Explore(30 * 180 + 10);
  ASSERT_NE(popup, nullptr);
  // Thirty finished rounds and the one in progress. The popup keeps them all in this list but
  // builds rows for one page only.
  EXPECT_EQ(popup->viewRewardList.size(), 31u);
  auto rows = popup->Rows();
  ASSERT_EQ(rows.size(), 11u);
  // A page has 11 rows and rounds count from 0, so the newest page covers 20 to 30 and the one
  // before it starts at 9.
  EXPECT_EQ(rows.front()->round, 20);
  EXPECT_EQ(rows.back()->lbInfo->Text(), "Exploring...");
  // Puts the bar in the middle by hand: a drag that ends there must not load a page, whatever its
  // length.
  popup->ScrollViewProgrsss->SetValue(0.5f);
  popup->OnDragFinished();
  EXPECT_EQ(popup->Rows().size(), 11u) << "only a drag that ends at the top pages";
  popup->ScrollViewProgrsss->SetValue(0);
  popup->OnDragFinished();
  rows = popup->Rows();
  ASSERT_EQ(rows.size(), 22u);
  EXPECT_EQ(rows.front()->round, 9);
}

TEST_F(RuinExploreTest, TheListsOwnDragToItsTopPagesBackUntilTheFirstRound) {
  auto* popup = Explore(30 * 180 + 10);
  ASSERT_NE(popup, nullptr);
  auto& scroll = *popup->ScrollView;
  ASSERT_EQ(scroll.verticalScrollBar, popup->ScrollViewProgrsss.Get()) << "the bar follows it";
  EXPECT_FLOAT_EQ(popup->ScrollViewProgrsss->Value(), 1.0f) << "the newest rows in sight";
  // Plays a whole drag: press, two moves and release. The first move only arms the drag, so the
  // list follows the second. The release is what triggers paging, and the two frames let the new
  // rows be laid out.
  auto drag = [&](float dy) {
    scroll.Press(true);
    scroll.Drag({0, dy});  // arms the drag
    scroll.Drag({0, dy});
    scroll.Press(false);
    Frames(2);
  };
  // A drag that lets go short of the top adds nothing.
  drag(-60);
  EXPECT_EQ(popup->Rows().size(), 11u);
  // Far longer than the list, so it ends at the top wherever it began. Negative values lead to the
  // older rounds, positive ones back to the newest.
  drag(-4000);
  EXPECT_EQ(popup->Rows().size(), 22u);
  drag(-4000);
  auto rows = popup->Rows();
  // The last page is a short one: rounds 0 to 8 add nine rows to the 22 already there.
  ASSERT_EQ(rows.size(), 31u);
  EXPECT_EQ(rows.front()->round, 0);
  // -1 marks that no older page is left, and a further drag to the top has to respect it.
  EXPECT_EQ(popup->pageStart, -1);
  drag(-4000);
  EXPECT_EQ(popup->Rows().size(), 31u) << "nothing older than the first round";
  drag(8000);
  EXPECT_FLOAT_EQ(popup->ScrollViewProgrsss->Value(), 1.0f) << "back at the newest";
}

}  // namespace
}  // namespace field::testing
