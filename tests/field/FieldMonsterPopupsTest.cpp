// The monster, first-kill, raid monster and bandit nest popups headless, on the shipped sample
// sheets: the hunting ladder, the level's effects, the search without a result, the first
// kill's show gating its reward, the raid's ranks, tickets and ticket-gated attack, and the
// nest's pages, collapsing rows, end of life and unchanged viewport records.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/EventInfo.h"
#include "field/FieldContentRows.h"
#include "field/FieldMonsterPopups.h"
#include "field/FieldRaidBanditPopups.h"
#include "field/FieldTestSupport.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/LoginCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "rules/field/BanditRules.h"
#include "support/LogCapture.h"
#include "support/RoutineFakes.h"
#include "widgets/Tween.h"

namespace field::testing {
namespace {

using nDataTables::FieldObjType;
using nDataTables::ItemType;
// Server ticks count nanoseconds, so one second is 1000000000 ticks. kHuntNow comes to 1.7e18,
// which fits an int64_t (about 9.2e18) but would overflow 32-bit arithmetic, hence the LL on both
// factors.
constexpr int64_t kHuntSec = 1000000000LL;
constexpr int64_t kHuntNow = 1700000000LL * kHuntSec;

class FieldMonsterPopupsTest : public FieldViewTest {
 protected:
  // The base SetUp goes first because the services replaced here must already be installed. Each
  // Set returns the service it displaced, and TearDown needs those pointers. The fake net goes in
  // before the hub is asked for.
  void SetUp() override {
    FieldViewTest::SetUp();
    previousNet_ = core::services::Set<routine::HubNet>(&net_);
    routine::Hub<routine::HubCore>();
    // The UI manager installs its own notice sink; the notices are read here.
    previousSink_ = core::services::Set<rules::NoticeSink>(&notices_);
    // The raid window and the nests' life starts are computed from this same tick, so the expected
    // countdowns can be worked out exactly.
    services_.transport.serverTick = kHuntNow;
    auto& town = *core::GameData::MyTownInfo;
    // Killed and HoldTickets dereference these records without a null check, so they must exist
    // before a test body runs. The kill list stays unset until Killed creates it, which stands for
    // a lord who has killed nothing. Inven is emplaced as an empty list: no items, but a valid
    // place to push to.
    town.MyLordInfo_data = std::make_shared<pc::RspMyLordInfo_data>();
    town.MyLordInfo_data->LordInfo = std::make_shared<pc::MyLordObj>();
    town.Inventory_data = std::make_shared<pc::RspInventory_data>();
    town.Inventory_data->Inven.emplace();
  }
  // net_ is a member of the fixture, so the service must stop pointing at it before the fixture
  // dies. Both services go back to what SetUp displaced before the base class tears down, in the
  // reverse order of their installation.
  void TearDown() override {
    core::services::Set<rules::NoticeSink>(previousSink_);
    core::services::Set<routine::HubNet>(previousNet_);
    FieldViewTest::TearDown();
  }
  // Appends a kill record and creates the list on the first call. Records of the same type are not
  // merged, so a test that wants another highest kill has to reset the list first.
  void Killed(FieldObjType type, int level) {
    pc::MonsterHighestKillInfo k;
    k.FOType = static_cast<uint16_t>(type);
    k.Level = static_cast<uint8_t>(level);
    auto& kills = core::GameData::MyTownInfo->MyLordInfo_data->LordInfo->MonsterKillInfo;
    if (!kills) kills.emplace();
    kills->push_back(k);
  }
  // Adds one slot holding the whole count. A second call adds another slot instead of changing the
  // first, so a test that loops over ticket counts clears the inventory before each call.
  void HoldTickets(int64_t count) {
    pc::InvenSlot slot;
    slot.Item = std::make_shared<pc::InvenItem>();
    slot.Item->ItemType = static_cast<uint16_t>(ItemType::IT_RaidTicket);
    slot.Item->ItemCount = count;
    core::GameData::MyTownInfo->Inventory_data->Inven->push_back(slot);
  }
  // The monster's own Pos is fixed at 505,505, while coord is handed over separately and may be
  // empty. That lets a test tell a popup that uses the given coordinate from one that falls back
  // on the record. The result can be null, which the callers assert on.
  FieldMonsterInfoPopup* OpenMonster(FieldObjType type, int level,
                                     const std::vector<int32_t>& coord) {
    pc::FieldMonsterShortInfo m;
    m.Pos = std::vector<int32_t>{505, 505};
    m.Type = static_cast<uint16_t>(type);
    m.Level = static_cast<uint8_t>(level);
    OpenFieldMonsterInfoPopup(m, coord);
    return ui_->GetPopupObj<FieldMonsterInfoPopup>(ui::PopupType::FieldMonsterInfo);
  }
  // Replaces the whole event record, so earlier events do not linger. The window runs from an hour
  // before now to an hour after it whatever the argument is: only IsStart tells a running raid
  // from an ended one.
  void RaidRunning(bool running) {
    core::GameData::EventInfo = std::make_shared<core::cEventInfo>();
    pc::RspGetRankingEventTime_data e;
    e.RankingGroupType = 1;  // the raid event
    e.IsStart = running;
    e.StartTime = kHuntNow - 3600 * kHuntSec;
    e.EndTime = kHuntNow + 3600 * kHuntSec;
    core::GameData::EventInfo->actionPointEventList.push_back(e);
  }
  // The popup gets its arguments as std::any by position, so their order and exact types matter.
  // The lord's and the alliance's ranking have the same type: swapping them would still compile
  // and unpack, but would show each rank under the wrong label.
  FieldRaidMonsterInfoPopup* OpenRaid(int32_t lordRank, int32_t allianceRank) {
    auto detail = std::make_shared<pc::FieldRaidMonsterDetailInfo>();
    detail->RaidMonsterType = 1;
    detail->Level = 2;
    auto lord = std::make_shared<pc::RankingInfoForActionPoint>();
    lord->Ranking = lordRank;
    // Larger than an unsigned 32-bit value can hold (4294967295). Cut to 32 bits it would read
    // 705032704, so the label check notices any narrowing on the way.
    lord->Point = 5000000000LL;
    auto al = std::make_shared<pc::RankingInfoForActionPoint>();
    al->Ranking = allianceRank;
    ui_->OpenPopupWithArgs(
        core::services::HubPopup::FieldRaidMonsterInfo, false,
        {std::any(detail), std::any(std::vector<int32_t>{497, 503}), std::any(lord), std::any(al)});
    return ui_->GetPopupObj<FieldRaidMonsterInfoPopup>(ui::PopupType::FieldRaidMonsterInfo);
  }
  // A nest whose life starts at the current tick, so it has its full lifetime left. The level and
  // position are the same for all callers; tests that need a missing row or a nearly finished nest
  // change the fields afterwards.
  static pc::FieldBanditNestShortInfo Nest(std::vector<uint16_t> bandits) {
    pc::FieldBanditNestShortInfo n;
    n.Pos = std::vector<int32_t>{506, 492};
    n.Level = 1;
    n.EliteBanditList = std::move(bandits);
    n.LifeStartTick = kHuntNow;
    n.CanSendMarch = true;
    return n;
  }
  FieldBanditPopup* OpenNest(const pc::FieldBanditNestShortInfo& nest) {
    OpenFieldBanditPopup(nest);
    return ui_->GetPopupObj<FieldBanditPopup>(ui::PopupType::FieldBandit);
  }
  test::FakeHubNet net_;
  routine::HubNet* previousNet_ = nullptr;
  rules::NoticeSink* previousSink_ = nullptr;
};

// --- Monster information -----------------------------------------------------------------------

TEST_F(FieldMonsterPopupsTest, TheLadderOffersTheAttackUpToOneLevelAboveTheHighestKill) {
  // The rule by itself, without a popup: with a highest kill of 4, level 5 is 4 + 1 and allowed,
  // level 6 is one too many.
  EXPECT_TRUE(MonsterLevelHuntable(5, 4));
  EXPECT_FALSE(MonsterLevelHuntable(6, 4));
  struct Case {
    int highest;  // 0: never killed one
    int level;
    bool attack;
  };
  // The pairs stand on both sides of the limit. With no small monster killed the limit is 0 + 1,
  // so level 1 can be attacked and level 2 cannot. Level 3 after a kill at 4 shows that weaker
  // monsters stay open to attack.
  for (const Case& c : {Case{4, 5, true}, Case{4, 6, false}, Case{0, 1, true}, Case{0, 2, false},
                        Case{4, 3, true}}) {
    // The records live in global data and outlast a round of the loop. Without the reset, the
    // level 4 kill of the first case would still count in the case {0, 2} and turn its attack
    // button on.
    core::GameData::MyTownInfo->MyLordInfo_data->LordInfo->MonsterKillInfo.reset();
    // The large monster record added next has level 5 on purpose. If the two kinds were mixed, the
    // limit would become 6 and the cases {4, 6} and {0, 2} would both offer the attack.
    if (c.highest > 0) Killed(FieldObjType::FO_SmallMonster, c.highest);
    // A kill of the other kind does not count.
    Killed(FieldObjType::FO_LargeMonster, 5);
    auto* popup = OpenMonster(FieldObjType::FO_SmallMonster, c.level, {505, 505});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->attackButton->GetObject().ActiveSelf(), c.attack)
        << "highest " << c.highest << ", level " << c.level;
    // Exactly one of the two buttons shows: a monster above the limit offers the search in place
    // of the attack.
    EXPECT_EQ(popup->findMonsterButton->GetObject().ActiveSelf(), !c.attack);
    popup->OnClickBackButton();
    Frames(1);
  }
}

TEST_F(FieldMonsterPopupsTest, TroopsSkipEmptyPairsAndALevelWithoutEffectsShowsTheEmptyMark) {
  // The sample level 1 goblin has two unit pairs and one level effect; level 3 has neither.
  auto* popup = OpenMonster(FieldObjType::FO_SmallMonster, 1, {505, 505});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(ShownContentRows(popup->troopInfoGrid->GetObject()), 2u);
  EXPECT_EQ(ShownContentRows(popup->buffGrid->GetObject()), 1u);
  EXPECT_FALSE(popup->emptyBuff->ActiveSelf());
  EXPECT_EQ(popup->monsterLvAndNameLabel->Text(), "Lv.1 Goblin");
  // Refills the popup that is already open, so the two troop rows and the effect row of level 1
  // must disappear rather than stay beside the empty mark.
  popup->SetInfo([] {
    pc::FieldMonsterShortInfo m;
    m.Type = static_cast<uint16_t>(FieldObjType::FO_SmallMonster);
    m.Level = 3;
    return m;
  }());
  EXPECT_EQ(ShownContentRows(popup->troopInfoGrid->GetObject()), 0u);
  EXPECT_EQ(ShownContentRows(popup->buffGrid->GetObject()), 0u);
  EXPECT_TRUE(popup->emptyBuff->ActiveSelf());
}

TEST_F(FieldMonsterPopupsTest, NewRowsAreCopiesOfTheHiddenRowTemplates) {
  auto* popup = OpenMonster(FieldObjType::FO_SmallMonster, 1, {505, 505});
  ASSERT_NE(popup, nullptr);
  struct Case {
    engine::Object* rowTemplate;
    engine::Object* list;
  } cases[] = {{popup->fieldMonsterInfoTroopListObj.Get(), &popup->troopInfoGrid->GetObject()},
               {popup->fieldMonsterInfoRewardItemListObj.Get(), &popup->rewardInfoGrid->GetObject()},
               {popup->buffListObj.Get(), &popup->buffGrid->GetObject()}};
  for (const auto& c : cases) {
    EXPECT_FALSE(c.rowTemplate->ActiveSelf());
    // The child named Frame is a marker added to the template only now. Rows made earlier lack it,
    // so they are destroyed; a row that carries it after the refill can only have been copied from
    // the template.
    engine_->CreateObject("Frame", c.rowTemplate);
    for (engine::Object* row : c.list->Children()) engine_->Destroy(row);
  }
  // The frame lets the destroyed rows go before SetInfo fills the lists again. An old row that was
  // reused would have no marker and fail the check below.
  Frames(1);
  popup->SetInfo(popup->fieldMonsterShortInfo, {505, 505});
  for (const auto& c : cases) {
    ASSERT_GE(ShownContentRows(*c.list), 1u) << c.rowTemplate->Name();
    // Rows are named by their position, starting at 1.
    engine::Object* first = widgets::FindByPath(*c.list, "1");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(widgets::FindByPath(*first, "Frame"), nullptr) << c.rowTemplate->Name();
    EXPECT_NE(first->GetComponent<ui::CommonList>(), nullptr);
    EXPECT_FALSE(c.rowTemplate->ActiveSelf());
  }
}

TEST_F(FieldMonsterPopupsTest, WithoutACoordinateTheBookmarkIsNeitherShownNorAdded) {
  core::BookMarkInfo mark;
  // The bookmark lies on the monster's own Pos. With an empty coordinate the mark must still stay
  // hidden, which fails if the popup falls back on the record's position.
  mark.Coordinate = std::vector<int32_t>{505, 505};
  core::GameData::FieldInfo()->bookMarkInfoList.push_back(mark);
  auto* tutorial = OpenMonster(FieldObjType::FO_SmallMonster, 1, {});
  ASSERT_NE(tutorial, nullptr);
  EXPECT_FALSE(tutorial->bookmarkSpriteObj->GetObject().ActiveSelf());
  // The same handler adds or removes a bookmark. Without a coordinate it must do neither: no
  // dialog opens, and the one entry stays in the list.
  tutorial->OnAddBookmark();
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AddBookMark));
  EXPECT_EQ(core::GameData::FieldInfo()->bookMarkInfoList.size(), 1u);

  auto* tapped = OpenMonster(FieldObjType::FO_SmallMonster, 1, {505, 505});
  EXPECT_TRUE(tapped->bookmarkSpriteObj->GetObject().ActiveSelf());
  // A shown mark removes the bookmark and saves the list.
  tapped->OnAddBookmark();
  EXPECT_TRUE(core::GameData::FieldInfo()->bookMarkInfoList.empty());
  EXPECT_FALSE(tapped->bookmarkSpriteObj->GetObject().ActiveSelf());
}

TEST_F(FieldMonsterPopupsTest, TheSearchAimsAtTheNextSmallMonsterAndAMissLeavesTheMapWithANotice) {
  Killed(FieldObjType::FO_SmallMonster, 2);
  core::GameData::FieldInfo()->centerCoordinate = {500, 500};
  // The popup stands on a large monster, yet the request must ask for a small one. Its level is
  // the highest small kill plus one, here 2 + 1 = 3.
  auto* popup = OpenMonster(FieldObjType::FO_LargeMonster, 3, {493, 506});
  ASSERT_NE(popup, nullptr);
  popup->OnFindMonster();
  Frames(1);
  // The popup is closed while the request is still unanswered, so the reply has to be handled
  // without it.
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::FieldMonsterInfo));
  ASSERT_EQ(net_.sent.size(), 1u);
  EXPECT_EQ(net_.sent[0].command, pc::CommandID::SearchFO);
  const auto req = net_.sent[0].record.As<pc::ReqSearchFO_data>();
  ASSERT_TRUE(req);
  EXPECT_EQ(req->FOType, static_cast<uint16_t>(FieldObjType::FO_SmallMonster));
  EXPECT_EQ(req->FOLevel, 3);
  // The fake net only keeps the request, and the test delivers the reply by calling the stored
  // callback. The error travels inside the reply record. It must lead to a notice and leave the
  // map centre at the 500,500 set above.
  auto rsp = std::make_shared<pc::RspSearchFO_data>();
  rsp->Error = nDataTables::ErrorCode::EC_ObjectNotFound;
  net_.sent[0].callback(std::any(), std::any(rsp));
  EXPECT_EQ(notices_.toasts, (std::vector<std::string>{"Nothing was found nearby."}));
  EXPECT_EQ(core::GameData::FieldInfo()->centerCoordinate, (std::vector<int32_t>{500, 500}));
}

// --- First kill --------------------------------------------------------------------------------

pc::HuntingResultMailBody FirstKill(int items) {
  // Builds a result with the given number of reward items, whose counts run 1, 2, 3 and so on. The
  // list is emplaced before the loop, so zero items would give an empty list and not an unset one.
  pc::HuntingResultMailBody body;
  body.IsFirstKill = true;
  body.MonsterType = static_cast<uint16_t>(FieldObjType::FO_SmallMonster);
  body.MonsterLv = 1;
  auto& list = body.FirstKillItems.emplace();
  for (int i = 0; i < items; ++i) {
    pc::InvenItem item;
    item.ItemType = static_cast<uint16_t>(ItemType::IT_Food1);
    item.ItemCount = i + 1;
    list.push_back(item);
  }
  return body;
}

TEST_F(FieldMonsterPopupsTest, TheBackKeyWaitsForTheShowThenTakesTheRewardLikeTheButton) {
  // The cast carries the popup's number from one enum to the other, so it depends on both using
  // the same value for this popup.
  ui_->OpenPopupWithArgs(static_cast<core::services::HubPopup>(ui::PopupType::FirstKillMonster),
                         false,
                         {std::any(std::make_shared<pc::HuntingResultMailBody>(FirstKill(3)))});
  Frames(1);
  auto* popup = ui_->GetPopupObj<FirstKillMonsterPopup>(ui::PopupType::FirstKillMonster);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->titleLabel->Text(), "First kill: Lv.1 Goblin!");
  // checkDirectionEnd is false while the show runs, and the back key is ignored until it turns
  // true. After that the same key closes the popup, so the player cannot skip the rows by pressing
  // back early.
  EXPECT_FALSE(popup->checkDirectionEnd);
  popup->OnClickBackButton();
  Frames(1);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::FirstKillMonster)) << "the show is running";
  Frames(35);  // past the first second: the rows begin to come in
  EXPECT_GE(popup->ShownRows(), 1u);
  Frames(120);
  EXPECT_EQ(popup->ShownRows(), 3u);
  EXPECT_TRUE(popup->checkDirectionEnd);
  EXPECT_TRUE(popup->receiveEffect->ActiveSelf());
  popup->OnClickBackButton();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::FirstKillMonster));
}

TEST_F(FieldMonsterPopupsTest, RowsBeyondTheVisibleAreaScrollOnePitchEachAndOneRowStaysPut) {
  // One row fits the panel and six do not: at a pitch of 100, six rows take 600 while the panel
  // shows 250. The pitch and the clip region are set between MakePopup and SetInfo, so that they
  // are in place when SetInfo starts the show.
  for (int items : {1, 6}) {
    auto* popup = ui_->MakePopup<FirstKillMonsterPopup>(ui::PopupType::FirstKillMonster);
    ASSERT_NE(popup, nullptr);
    popup->grid->cellHeight = 100;
    auto* panel = popup->scrollView->GetObject().GetComponent<widgets::UIPanel>();
    if (!panel) panel = popup->scrollView->GetObject().AddComponent<widgets::UIPanel>();
    panel->clipping = widgets::Clipping::ConstrainButDontClip;
    panel->baseClipRegion = {0, 0, 300, 250};  // room for two rows and a half
    popup->SetInfo(FirstKill(items));
    // This gives 38 frames for one row and 68 for six: enough for the last row to be placed and
    // the list to have moved up, but not so many that the show has ended and the list has come
    // back.
    Frames(30 + 6 * items + 2);
    // Rows stand one pitch apart, the first at the top.
    auto& grid = popup->grid->GetObject();
    // Positions go downwards with negative y, so the sixth row stands at -100 * 5 = -500.
    EXPECT_FLOAT_EQ(widgets::FindByPath(grid, "1")->LocalPosition().y, 0.0f);
    if (items > 1) {
      EXPECT_FLOAT_EQ(widgets::FindByPath(grid, std::to_string(items))->LocalPosition().y,
                      -100.0f * static_cast<float>(items - 1));
    }
    // Each row slides in from startX and then settles, both at its own height.
    auto* last = widgets::FindByPath(grid, std::to_string(items));
    // Both tweens sit on the row object and are told apart by their order: index 0 is the slide,
    // index 1 the settle.
    const auto tweens = last->GetComponents<widgets::TweenPosition>();
    ASSERT_EQ(tweens.size(), 2u);
    const float rowY = last->LocalPosition().y;
    EXPECT_FLOAT_EQ(tweens[0]->from.x, last->GetComponent<FirstKillMonsterList>()->startX);
    EXPECT_FLOAT_EQ(tweens[0]->to.x, 0.0f);
    EXPECT_FLOAT_EQ(tweens[1]->to.x, 0.0f);
    EXPECT_NE(tweens[1]->from.x, tweens[1]->to.x);
    // Both tweens drive the position of the same object. If the settle began before the slide was
    // over, the two would compete for it.
    EXPECT_GE(tweens[1]->delay, tweens[0]->duration) << "the settle waits for the slide";
    for (auto* t : tweens) {
      // A position tween sets y along with x. If one started or ended at y 0, the sixth row would
      // leave its place at -500 and jump to the top of the list.
      EXPECT_FLOAT_EQ(t->from.y, rowY);
      EXPECT_FLOAT_EQ(t->to.y, rowY);
    }
    const float y = popup->scrollView->GetObject().LocalPosition().y;
    if (items == 1)
      EXPECT_FLOAT_EQ(y, 0.0f) << "a single row moves nothing";
    else
      EXPECT_GT(y, 0.0f) << "the list went up for the rows below the panel";
    // By now the show is over and the list has come back down, so the first row can be seen again.
    Frames(200);
    EXPECT_TRUE(popup->checkDirectionEnd);
    EXPECT_LE(popup->scrollView->GetObject().LocalPosition().y, 0.0f);
    popup->OnReceive();
    Frames(1);
  }
}

// --- Raid monster ------------------------------------------------------------------------------

TEST_F(FieldMonsterPopupsTest, RanksTicketsAndPointsFollowTheirRecords) {
  // The raid has to be running before the popup opens, because a popup opened on an ended raid
  // closes itself with a notice.
  RaidRunning(true);
  struct Case {
    int64_t tickets;
    const char* ticketText;
  };
  for (const Case& c : {Case{0, "Tickets 0/5"}, Case{3, "Tickets 3/5"}}) {
    core::GameData::MyTownInfo->Inventory_data->Inven->clear();
    // With zero tickets there is no slot at all, and the label must still read 0/5.
    if (c.tickets) HoldTickets(c.tickets);
    auto* popup = OpenRaid(7, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->remainAttackCountLabel->Text(), c.ticketText);
    // Rank 0 stands for no ranking and gets its own text instead of a number. The lord's 7 and the
    // alliance's 0 differ, so swapped labels would show up here.
    EXPECT_EQ(popup->myRankLabel->Text(), "Rank 7");
    EXPECT_EQ(popup->myAllianceRankLabel->Text(), "Not ranked");
    // Points past 32 bits are shown whole.
    EXPECT_EQ(popup->accumulateAttackDmgLabel->Text(), "5,000,000,000");
    EXPECT_EQ(popup->nameLabel->Text(), "Stone Titan");
    popup->OnClickBackButton();
    Frames(1);
  }
}

TEST_F(FieldMonsterPopupsTest, TheAttackNeedsATicketAndClosesThePopupFirst) {
  RaidRunning(true);
  auto* popup = OpenRaid(1, 1);
  ASSERT_NE(popup, nullptr);
  // The first try, without a ticket, only gives a notice and leaves the popup open.
  popup->OnAttack();
  Frames(1);
  EXPECT_EQ(notices_.toasts, (std::vector<std::string>{"You have no raid ticket."}));
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::FieldRaidMonsterInfo));
  // The ticket arrives while the popup is open, so the second try passes only if the inventory is
  // read at the moment of the attack and not remembered from the opening.
  HoldTickets(1);
  popup->OnAttack();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::FieldRaidMonsterInfo));
}

TEST_F(FieldMonsterPopupsTest, TheContributionListShowsTheJoinRewardAndARefillReplacesIt) {
  RaidRunning(true);
  auto* popup = OpenRaid(1, 1);
  ASSERT_NE(popup, nullptr);
  auto& list = *popup->contributionList;
  ASSERT_NE(list.GetLastList(), nullptr);
  EXPECT_EQ(list.GetLastList()->Name(), "5");  // the raid's join reward: three stones
  // Rows are named by item type. The entry of type 0 gets no row although its count is 9, so two
  // rows remain and the last is "4". If the join reward's row were kept, there would be three.
  list.SetInfo({{.ItemType = 3, .ItemCount = 2},
                {.ItemType = 0, .ItemCount = 9},
                {.ItemType = 4, .ItemCount = 1}});
  Frames(1);
  ASSERT_NE(list.GetLastList(), nullptr);
  EXPECT_EQ(list.GetLastList()->Name(), "4");
  EXPECT_EQ(list.grid->GetObject().ChildCount(), 2u);
}

TEST_F(FieldMonsterPopupsTest, AnEndedRaidClosesThePopupWithItsNotice) {
  RaidRunning(false);
  // The event's time window still includes the current tick, so it is the cleared IsStart flag
  // that ends the raid here. The popup pointer is not kept, because the popup closes on its own.
  OpenRaid(1, 1);
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::FieldRaidMonsterInfo));
  EXPECT_EQ(notices_.toasts, (std::vector<std::string>{"The raid event has ended."}));
}

// --- Bandit nest -------------------------------------------------------------------------------

TEST_F(FieldMonsterPopupsTest, PagesWrapAndDoNothingWhileTheDetailIsClosed) {
  using T = FieldBanditList::InfoType;
  // Going forward the pages run Buff, Reward, Unit, and Before steps back from Reward to Buff.
  EXPECT_EQ(FieldBanditList::Next(T::Buff), T::Reward);
  EXPECT_EQ(FieldBanditList::Before(T::Reward), T::Buff);
  EXPECT_EQ(FieldBanditList::Next(T::Reward), T::Unit);
  auto* popup = OpenNest(Nest({1, 2}));
  ASSERT_NE(popup, nullptr);
  auto lists = popup->Lists();
  ASSERT_EQ(lists.size(), 2u);
  FieldBanditList& first = *lists[0];
  // The step on a closed row must leave the page alone, otherwise the detail would open on a page
  // the player never chose.
  first.OnNext();
  EXPECT_FALSE(first.DetailOpen());
  EXPECT_EQ(first.infoType, T::Reward);
  first.OnDetail();
  EXPECT_TRUE(first.DetailOpen());
  EXPECT_EQ(first.infoTabLabel->Text(), "Rewards");
  first.OnBefore();
  EXPECT_EQ(first.infoType, T::Buff);
  EXPECT_EQ(first.infoTabLabel->Text(), "Effects");
  first.OnNext();
  EXPECT_EQ(first.infoType, T::Reward);
}

TEST(FieldBanditScroll, AnOpenedRowIsScrolledIntoTheVisibleArea) {
  struct Case {
    float rowTop, rowBottom, move;
  };
  // The visible area runs from 0 down to -300.
  for (const Case& c : {Case{-50, -200, 0},     // fits and shows: no move
                        Case{-250, -400, 100},  // fits, bottom below: bottoms meet
                        Case{-100, -500, 100},  // taller than the area: tops meet
                        Case{50, -100, 0}}) {   // top above but the bottom shows: no move
    // A positive move shifts the rows up. For -250 to -400 the bottom has to rise from -400 to
    // -300, which is 100. The row from -100 to -500 is 400 high in an area of 300, so its top
    // rises from -100 to 0, again 100.
    EXPECT_FLOAT_EQ(ScrollToShowRow(c.rowTop, c.rowBottom, 0, -300), c.move)
        << c.rowTop << " .. " << c.rowBottom;
  }
}

TEST_F(FieldMonsterPopupsTest, OpeningAnotherRowCollapsesTheOpenOneButNotItself) {
  auto* popup = OpenNest(Nest({1, 2}));
  ASSERT_NE(popup, nullptr);
  auto lists = popup->Lists();
  ASSERT_EQ(lists.size(), 2u);
  lists[0]->OnDetail();
  lists[0]->OnNext();  // another page of the same row collapses nothing
  EXPECT_TRUE(lists[0]->DetailOpen());
  lists[1]->OnDetail();
  EXPECT_FALSE(lists[0]->DetailOpen());
  EXPECT_TRUE(lists[1]->DetailOpen());
  // A second press on the open row closes it, so it is possible to have no row open.
  lists[1]->OnDetail();
  EXPECT_FALSE(lists[1]->DetailOpen());
}

TEST_F(FieldMonsterPopupsTest, ABanditWithoutEffectRowsShowsTheEmptyMark) {
  auto* popup = OpenNest(Nest({1, 2}));
  ASSERT_NE(popup, nullptr);
  auto lists = popup->Lists();
  ASSERT_EQ(lists.size(), 2u);
  for (std::size_t i : {0u, 1u}) {
    // Opening the second row collapses the first, so the first row's mark is checked below while
    // its detail is closed. Its own active flag still holds what SetBottomInfo set.
    lists[i]->OnDetail();
    lists[i]->SetBottomInfo(FieldBanditList::InfoType::Buff);
  }
  // The sample chief has one effect row, the archer none.
  EXPECT_FALSE(lists[0]->buffEmpty->ActiveSelf());
  EXPECT_TRUE(lists[1]->buffEmpty->ActiveSelf());
  EXPECT_EQ(ShownContentRows(lists[1]->buffGrid->GetObject()), 0u);
}

TEST_F(FieldMonsterPopupsTest, ANestOrBanditWithoutItsRowShowsNeutralAndSaysSo) {
  // Capturing begins before the popup opens, so that messages written while it fills are included.
  test::LogCapture logs;
  auto nest = Nest({9});
  nest.Level = 7;  // the sample sheet has no row for either
  auto* popup = OpenNest(nest);
  ASSERT_NE(popup, nullptr);
  // The frames give the popup a chance to close itself. A nest without an attribute row has no
  // known lifetime, and that must not be taken for a life that is over.
  Frames(2);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::FieldBandit));
  EXPECT_EQ(popup->nameLabel->Text(), "");
  ASSERT_EQ(popup->Lists().size(), 1u);
  EXPECT_EQ(popup->Lists()[0]->nameLabel->Text(), "");
  EXPECT_EQ(popup->Lists()[0]->powerLabel->Text(), "0");
  EXPECT_TRUE(logs.Contains("no attribute row for nest level 7"));
  EXPECT_TRUE(logs.Contains("no attribute row for elite bandit 9"));
}

TEST_F(FieldMonsterPopupsTest, TheNestsEndClosesThePopupWithItsNotice) {
  auto nest = Nest({1});
  const int64_t life = rules::GameUtils::GetBanditNestLifeNanoSec(nest.Level);
  // The start tick below is worked out from the lifetime, so a nest without one would make the
  // countdown meaningless.
  ASSERT_GT(life, 0);
  // The nest began one lifetime minus two seconds ago, so two seconds are left and the label reads
  // 00:02. Moving the clock on by exactly two seconds leaves zero, and the popup must close at
  // that point, not one tick later.
  nest.LifeStartTick = kHuntNow - life + 2 * kHuntSec;
  auto* popup = OpenNest(nest);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->progressLabel->Text(), "00:02");
  services_.transport.serverTick = kHuntNow + 2 * kHuntSec;
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::FieldBandit));
  EXPECT_EQ(notices_.toasts, (std::vector<std::string>{"The bandit nest has disappeared."}));
}

TEST_F(FieldMonsterPopupsTest, AViewportWithTheSameNestLeavesTheRowsAndAChangedOneRefills) {
  auto* popup = OpenNest(Nest({1, 2}));
  ASSERT_NE(popup, nullptr);
  popup->Lists()[0]->OnDetail();
  // The unit page is built for the chief here so that leftovers would show later, when this row
  // object is reused for the archer.
  popup->Lists()[0]->SetBottomInfo(FieldBanditList::InfoType::Unit);  // the chief's axemen
  auto changed = Nest({1, 2});
  changed.LifeStartTick = kHuntNow + kHuntSec;  // not one of the compared fields
  Reply().FieldBanditNestObjs = std::vector<pc::FieldBanditNestShortInfo>{changed};
  popup->OnFieldViewport();
  EXPECT_TRUE(popup->Lists()[0]->DetailOpen()) << "the same nest keeps its rows as they are";
  // The bandit list is one of the compared fields: {2} instead of {1, 2} refills the popup, leaves
  // one row and closes its detail.
  Reply().FieldBanditNestObjs = std::vector<pc::FieldBanditNestShortInfo>{Nest({2})};
  popup->OnFieldViewport();
  auto lists = popup->Lists();
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0]->nameLabel->Text(), "Lv.5 Bandit Archer");
  EXPECT_FALSE(lists[0]->DetailOpen());
  // The reused row builds the archer's pages, not the chief's left from before.
  lists[0]->OnDetail();
  lists[0]->SetBottomInfo(FieldBanditList::InfoType::Unit);
  EXPECT_EQ(ShownContentRows(lists[0]->unitGrid->GetObject()), 1u);
  EXPECT_EQ(Text("FieldBanditPopup(Clone)/Scroll/Rows/1/Info/Units/1/UnitName"), "Archer");
  // Gone from the map: nothing is left to show.
  Reply().FieldBanditNestObjs = std::vector<pc::FieldBanditNestShortInfo>{};
  // The nest list is present but empty, which means the nest is no longer in the viewport. The
  // popup closes once the next frame has run.
  popup->OnFieldViewport();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::FieldBandit));
}

}  // namespace
}  // namespace field::testing
