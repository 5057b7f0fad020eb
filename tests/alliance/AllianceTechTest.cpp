// The alliance technology: a technology's state from the category reply, the bars, the
// cooldown and the join wait, and the detail popup's contribution and recommendation on the
// real screens.
#include <any>

#include "AllianceScreensFixture.h"
#include "alliance/tech/AllianceTechDetailUI.h"
#include "alliance/tech/AllianceTechMainUI.h"
#include "alliance/tech/AllianceTechRules.h"
#include "core/MyTownInfo.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/LoginCommands.h"
#include "rules/text/LocalText.h"

namespace alliancetest {
namespace {

using alliance::tech::ContributeStep;
using alliance::tech::TechState;
using nDataTables::AllianceTechnologyCategoryType;
using nDataTables::AllianceTechnologyType;
using nDataTables::StackableType;

// Times in these tests are nanoseconds, so whole seconds are multiplied by this before they reach
// the rules; 5 * kTechTestSec is a wait of five seconds.
constexpr int64_t kTechTestSec = 1'000'000'000;

// Builds one sheet row. split is the number of steps the experience bar is cut into, and order
// ranks the technology among the others of its category.
nDataTables::cAllianceTechnologyAttribute TechRow(int type, int category, int maxLevel,
                                                  int split = 5, int order = 1) {
  nDataTables::cAllianceTechnologyAttribute row;
  row.AllianceTechnologyType = AllianceTechnologyType(type);
  row.AllianceTechnologyCategoryType = AllianceTechnologyCategoryType(category);
  row.AllianceTechMaxLevel = maxLevel;
  row.SplitContributePhase = split;
  row.OrderIndex = order;
  return row;
}

// Category 1 opens at once, category 2 at a lower total of 10; technology 1 of category 1 has
// three levels of 50 experience.
nDataTables::cAllianceTable TechTestTable() {
  nDataTables::cAllianceTable table;
  for (auto [category, need] : {std::pair{1, 0}, {2, 10}}) {
    nDataTables::cAllianceTechnologyCategoryAttribute c;
    c.AllianceTechnologyCategoryType = AllianceTechnologyCategoryType(category);
    c.NeedCategoryUnlockTotalLowRankTechLevel = need;
    table.AllianceTechnologyCategoryAttribute.push_back(c);
  }
  // A row holds what it takes to reach its level, so a technology at level 1 is measured against
  // the row of level 2. There is no row for level 4, which makes level 3 the end of the line.
  for (int level = 1; level <= 3; ++level) {
    nDataTables::cAllianceTechnologyGroup1 g;
    g.AllianceTechnologyCategoryType = AllianceTechnologyCategoryType::ATCT_Group1;
    g.AllianceTechnologyType = AllianceTechnologyType(1);
    g.AllianceTechnologyLevel = level;
    g.NeedContributeExp = 50;
    g.WorkAmount = 60;
    table.AllianceTechnologyGroup1.push_back(g);
  }
  // Technology 7 has one level, which no category reply lists.
  nDataTables::cAllianceTechnologyGroup1 unlisted = table.AllianceTechnologyGroup1[0];
  // unlisted is a copy, so changing its type leaves level 1 of technology 1 as it was, and it
  // stays valid when push_back moves the vector's storage.
  unlisted.AllianceTechnologyType = AllianceTechnologyType(7);
  table.AllianceTechnologyGroup1.push_back(unlisted);
  return table;
}

// The reply lists technology 1 alone, so technologies 7 and 8 take the path for unlisted ones. A
// researching value of 0 means that no research is under way, and lowTotal is the sum held against
// a category's unlock need.
pc::AllianceTechnologyCategoryInfo Category(int level, int64_t exp, uint16_t researching = 0,
                                            int lowTotal = 0) {
  pc::AllianceTechnologyCategoryInfo info;
  info.TechList = std::vector<pc::AllianceTechnologyShortInfo>{{1, uint8_t(level), exp}};
  info.ResearchingTechType = researching;
  info.CurrentLowRankTechTotalLevel = lowTotal;
  return info;
}

// checkPopupState works out the state from the sheet row and the reply. With 50 needed, 20 points
// leave technology 1 open to contributions and 50 make it ready for research. Level 3 equals the
// maximum, so it is a master even while technology 9 is researched. Category 2 needs a total of 10
// and the reply carries 9, which locks technology 8.
TEST(AllianceTechRulesTest, StateFollowsTheCategoryReply) {
  const auto table = TechTestTable();
  struct Case {
    const char* what;
    nDataTables::cAllianceTechnologyAttribute row;
    pc::AllianceTechnologyCategoryInfo info;
    TechState state;
    // Expected researchingAnother. It is true when the reply names a researching technology, even
    // this one itself, and also for the locked case where nothing is researching, so it can't be
    // read as proof that a different technology is in research.
    bool another;
    // Level of the group row the state should point to: the next one, 2 for a technology at level
    // 1, or the top row 3 once the technology is a master.
    int groupLevel;
  } cases[] = {
      {"contributing", TechRow(1, 1, 3), Category(1, 20), TechState::ContributeAble, false, 2},
      {"full", TechRow(1, 1, 3), Category(1, 50), TechState::ResearchReady, false, 2},
      {"full while another researches", TechRow(1, 1, 3), Category(1, 50, 9),
       TechState::ResearchReady, true, 2},
      {"researching", TechRow(1, 1, 3), Category(1, 50, 1), TechState::Researching, true, 2},
      {"master while another researches", TechRow(1, 1, 3), Category(3, 0, 9), TechState::Master,
       true, 3},
      {"unlisted", TechRow(7, 1, 3), Category(1, 20), TechState::ContributeAble, false, 1},
      {"locked", TechRow(8, 2, 3), Category(1, 20, 0, 9), TechState::Locked, true, 1},
  };
  // The cases are taken by non-const reference because the recommendations are written into the
  // reply before the call.
  for (auto& c : cases) {
    c.info.RecommendTechType = std::vector<uint16_t>{1, 8};
    const auto s = alliance::tech::checkPopupState(table, c.row, c.info);
    EXPECT_EQ(s.allianceTechState, c.state) << c.what;
    EXPECT_EQ(s.researchingAnother, c.another) << c.what;
    // Technology 8 has neither a level row in the table nor an entry in the reply, yet both
    // pointers must be set, because the lines below and IconStars read through them.
    ASSERT_TRUE(s.groupInfo && s.shortInfo) << c.what;
    if (c.row.AllianceTechnologyType == AllianceTechnologyType(1)) {
      EXPECT_EQ(s.groupInfo->AllianceTechnologyLevel, c.groupLevel) << c.what;
    }
  }
  // Locked even though the server recommends it; an unlisted technology is a level-0 record.
  const auto locked = alliance::tech::checkPopupState(table, TechRow(8, 2, 3), [] {
    auto info = Category(1, 20, 0, 9);
    info.RecommendTechType = std::vector<uint16_t>{8};
    return info;
  }());
  EXPECT_FALSE(locked.recommendState);
  EXPECT_EQ(locked.shortInfo->TechLevel, 0);
  EXPECT_EQ(alliance::tech::IconStars(locked, 5).front, 0);
}

// Technology 4 belongs to category 2 and drops out although its order 0 is the lowest. Of the
// recommended pair, 3 (order 3) precedes 1 (order 4); the rest follow as 2 (order 1) and 5 (order
// 2), giving 3, 1, 2, 5.
TEST(AllianceTechRulesTest, RecommendedTechnologiesComeFirstEachByOrder) {
  const std::vector rows = {TechRow(1, 1, 3, 5, 4), TechRow(2, 1, 3, 5, 1), TechRow(3, 1, 3, 5, 3),
                            TechRow(4, 2, 3, 5, 0), TechRow(5, 1, 3, 5, 2)};
  std::vector<int> order;
  for (const auto& r :
       alliance::tech::SortedTechRows(rows, AllianceTechnologyCategoryType::ATCT_Group1, {3, 1}))
    order.push_back(static_cast<int>(r.AllianceTechnologyType));
  EXPECT_EQ(order, (std::vector<int>{3, 1, 2, 5}));
}

// The bar shows progress within one step, not over the whole level. 35 of 50 in 5 steps gives
// steps of 10 with 5 shown, so half a bar; 30 sits exactly on a step and shows 0. 70 is cut to 50
// and shows a full step, 10 of 10, instead of a remainder of 0.
TEST(AllianceTechRulesTest, BarsNeverDivideByZero) {
  // The last three cases hold the divisors that could reach zero. 4 points in 5 steps round down
  // to a step of 0 and give an empty bar, 0 steps count as a single one (3 / 50 = 0.06), and a
  // level that needs nothing is full.
  struct Case {
    int64_t exp, need;
    int split;
    int64_t shown, per;
    float progress;
    bool full;
  } cases[] = {{35, 50, 5, 5, 10, 0.5f, false}, {30, 50, 5, 0, 10, 0.f, false},
               {70, 50, 5, 10, 10, 1.f, true},  {3, 4, 5, 0, 0, 0.f, false},
               {3, 50, 0, 3, 50, 0.06f, false}, {0, 0, 5, 0, 0, 1.f, true}};
  for (const auto& c : cases) {
    const auto bar = alliance::tech::ExpBarOf(c.exp, c.need, c.split);
    EXPECT_EQ(bar.shown, c.shown) << c.exp << "/" << c.need;
    EXPECT_EQ(bar.per, c.per) << c.exp << "/" << c.need;
    EXPECT_NEAR(bar.progress, c.progress, 1e-6) << c.exp << "/" << c.need;
    EXPECT_EQ(bar.full, c.full) << c.exp << "/" << c.need;
  }
  // The stored points are capped at the need as well, so a surplus of 20 does not show up in
  // expPoint.
  EXPECT_EQ(alliance::tech::ExpBarOf(70, 50, 5).expPoint, 50);

  // A level that needs less than one point a star, and a research shorter than a second.
  routine::AllianceTechPopupState s;
  s.allianceTechState = TechState::ContributeAble;
  s.shortInfo = std::make_shared<pc::AllianceTechnologyShortInfo>();
  auto group = std::make_shared<nDataTables::cAllianceTechnologyGroup1>();
  // 4 points over 5 stars is 0 in whole numbers, so there is no step to divide by; the expected
  // result is all five stars in front.
  group->NeedContributeExp = 4;
  s.groupInfo = group;
  EXPECT_EQ(alliance::tech::IconStars(s, 5).front, 5);
  // The arguments are the work in seconds and the time left in nanoseconds. Work of 0.9 s counts
  // as done, 5 s left of 10 is one half, and a time left below zero stays at 1 instead of running
  // past it.
  EXPECT_FLOAT_EQ(alliance::tech::ResearchProgress(0.9f, 0), 1.f);
  EXPECT_FLOAT_EQ(alliance::tech::ResearchProgress(10.f, 5 * kTechTestSec), 0.5f);
  EXPECT_FLOAT_EQ(alliance::tech::ResearchProgress(10.f, -kTechTestSec), 1.f);
}

// Blocking has memory: it starts above 14400 s and, once on, lasts until the time left is 0. So
// 14400 s is free when not blocked before, 14401 s blocks, and 100 s is still blocked when
// wasBlocked is true. Dropping that flag would free the player as soon as the time fell to four
// hours.
TEST(AllianceTechRulesTest, TheCooldownBlocksAboveFourHoursUntilItRunsOut) {
  struct Case {
    int64_t remainSec;
    // The caller passes in the previous result, since the rule itself can't tell a cooldown that
    // is climbing towards the limit from one that is running down from it.
    bool wasBlocked;
    const char* text;
    bool blocked;
  } cases[] = {{0, true, "00:00:00", false},
               {14400, false, "04:00:00", false},
               {14401, false, "04:00:01", true},
               {100, true, "00:01:40", true},
               {90061, false, "01:01:01", true}};
  // 90061 s is one day plus 3661 s, and the text carries the part below a day, 01:01:01, while the
  // blocking still goes by the full time.
  for (const auto& c : cases) {
    const auto v = alliance::tech::ContributeCooldown(c.remainSec * kTechTestSec, c.wasBlocked);
    EXPECT_EQ(v.text, c.text) << c.remainSec;
    EXPECT_EQ(v.blocked, c.blocked) << c.remainSec;
    EXPECT_EQ(v.colour, c.blocked ? "[FF3232]" : "[DBB494]") << c.remainSec;
  }
  // New cooldown is added to the later of the old end and the present. An end of 0 has passed at
  // time 100, so counting starts at 100; an end of 500 is still ahead, so the 300 s are put on top
  // of it.
  EXPECT_EQ(alliance::tech::CooldownAfterContribution(0, 100, 300), 100 + 300 * kTechTestSec);
  EXPECT_EQ(alliance::tech::CooldownAfterContribution(500, 100, 300), 500 + 300 * kTechTestSec);
}

// The limit instant itself is still too early: a contribution goes through one nanosecond later.
// The remaining cases use limit + 1 so that the join wait is out of the way and the other refusals
// can show.
TEST(AllianceTechRulesTest, AContributionWaitsFourHoursAfterJoining) {
  const int64_t join = 1000 * kTechTestSec;
  const int64_t limit = join + 14400 * kTechTestSec;
  using S = StackableType;
  struct Case {
    TechState state;
    // blocked is the cooldown's answer and enough tells whether the cost is held. The
    // ResearchReady case has both against it and still reports ResearchReady, so that state is
    // decided before cooldown and cost.
    bool blocked, enough;
    S type;
    int64_t now;
    ContributeStep step;
  } cases[] = {
      {TechState::ContributeAble, false, true, S::RT_Food, limit, ContributeStep::TooNew},
      {TechState::ContributeAble, false, true, S::RT_Food, limit + 1, ContributeStep::Send},
      {TechState::ResearchReady, true, false, S::RT_Food, limit + 1, ContributeStep::ResearchReady},
      {TechState::ContributeAble, true, true, S::RT_Food, limit + 1, ContributeStep::PayCooldown},
      {TechState::ContributeAble, false, false, S::RT_Iron, limit + 1,
       ContributeStep::LackResource},
      {TechState::ContributeAble, false, false, S::ST_GoldCoin, limit + 1,
       ContributeStep::LackGold},
  };
  for (const auto& c : cases)
    EXPECT_EQ(
        alliance::tech::CheckContribute(c.state, c.blocked, c.enough, c.type, join, c.now).step,
        c.step)
        << static_cast<int>(c.step);
  // A refusal for being new also carries the time left up to the limit, here the 5 s by which the
  // call comes before it.
  EXPECT_EQ(alliance::tech::CheckContribute(TechState::ContributeAble, false, true, S::RT_Food,
                                            join, limit - 5 * kTechTestSec)
                .waitNanos,
            5 * kTechTestSec);
  // Stone has its own shop tab, while silver coin has none here and falls back to the food tab.
  EXPECT_EQ(alliance::tech::ShopTabOf(S::RT_Stone), core::services::ResourcesShopTab::Stone);
  EXPECT_EQ(alliance::tech::ShopTabOf(S::RT_SilverCoin), core::services::ResourcesShopTab::Food);
}

// The first slot's cost comes from the detail reply: 1000 food with a ratio of -10 costs 900, but
// 1000 gold stays 1000. The second slot's cost comes from the sheet, and its 800 iron is untouched
// by the food buff. Its gains are base times rate: 10 * 2 = 20 experience, raised by 50 percent to
// 30, and 5 * 3 = 15 honour.
TEST(AllianceTechRulesTest, GoldCostsIgnoreTheResourceBuffs) {
  nDataTables::cAllianceTable table = TechTestTable();
  table.AllianceTechnologyCategoryAttribute[0].GainContributeExpPoint = 10;
  table.AllianceTechnologyCategoryAttribute[0].GainContributeHonorPoint = 5;
  nDataTables::cAllianceContributeSlotAttribute slot;
  slot.AllianceContributeType = nDataTables::AllianceContributeType::ACT_AllianceTechnology;
  slot.AllianceContributeSlotType = nDataTables::AllianceContributeSlotType::ACST_NormalJacpot;
  slot.SpecialContributeCostRcsType = StackableType::RT_Iron;
  slot.SpecialContributeCostAmount = 800;
  slot.ContributeExpMultipleRate = 2;
  slot.HonorPointMultipleRate = 3;
  table.AllianceContributeSlotAttribute.push_back(slot);
  alliance::tech::SlotBuffs buffs;
  buffs.food.ratioValue = -10;
  buffs.exp.ratioValue = 50;
  pc::AllianceTechnologyDetailInfo detail;
  detail.UseRcsAmount = 1000;
  // Two slots are offered but three views come back; the third is there to be drawn and stays
  // closed.
  const std::vector<pc::AllianceContributeSlotInfo> offered = {{1, false}, {2, true}};
  // The lambda changes the shared detail on every call, so the cost type is whatever the latest
  // call set, while the amount of 1000 stays fixed.
  auto views = [&](StackableType use, TechState state) {
    detail.UseRcsType = static_cast<uint16_t>(use);
    return alliance::tech::SlotViews(table, AllianceTechnologyCategoryType::ATCT_Group1, state,
                                     detail, offered, buffs);
  };
  auto food = views(StackableType::RT_Food, TechState::ContributeAble);
  ASSERT_EQ(food.size(), 3u);
  EXPECT_EQ(food[0].rscAmount, 900);
  EXPECT_TRUE(food[0].opened);
  EXPECT_EQ(food[1].rscType, StackableType::RT_Iron);
  EXPECT_EQ(food[1].rscAmount, 800);
  EXPECT_EQ(food[1].exp, 30);
  EXPECT_EQ(food[1].honor, 15);
  EXPECT_FALSE(food[2].opened);
  EXPECT_EQ(views(StackableType::ST_GoldCoin, TechState::ContributeAble)[0].rscAmount, 1000);
  // Once the technology is ready for research its experience is full, so no slot may stay open
  // even though the same slots are offered.
  for (const auto& v : views(StackableType::RT_Food, TechState::ResearchReady))
    EXPECT_FALSE(v.opened);
}

// Puts the real popups on top of a prepared category reply, in which technology 1 has level 2 and
// 30 experience and technologies 1 and 2 are recommended. Tests may edit that reply before opening
// a popup, or answer the requests recorded by the fake network.
class AllianceTechScreenTest : public AllianceScreensTest {
 protected:
  // The base SetUp comes first because the town and alliance data filled in below must exist by
  // then. The wallet's 50000 food covers the 1000 a contribution costs, so a test that taps the
  // slot isn't stopped by a lack of resources.
  void SetUp() override {
    AllianceScreensTest::SetUp();
    alliance::RegisterAllianceTechPopups();
    GrantRank5({nDataTables::AlliancePrivilegeFunction::ALPF_ChangeAllianceTechnology});
    auto& town = *core::GameData::MyTownInfo;
    town.MyWalletInfo_data = std::make_shared<pc::RspMyWalletInfo_data>();
    town.MyWalletInfo_data->Wallet = std::make_shared<pc::Wallet>();
    town.MyWalletInfo_data->Wallet->RcsWallet =
        std::vector<pc::Resource>{{static_cast<uint16_t>(StackableType::RT_Food), 50000}};
    auto rsp = std::make_shared<pc::RspGetAllianceTechnologyListByCategory_data>();
    rsp->CategoryInfo = std::make_shared<pc::AllianceTechnologyCategoryInfo>(Category(2, 30));
    rsp->CategoryInfo->RecommendTechType = std::vector<uint16_t>{1, 2};
    core::GameData::MyAllianceInfo->rspGetAllianceTechnologyListByCategory_data = rsp;
  }
  // The shipped sheet's row of a technology.
  static nDataTables::cAllianceTechnologyAttribute ShippedRow(int type) {
    for (const auto& r : datatables::AllianceTable()->AllianceTechnologyAttribute)
      if (r.AllianceTechnologyType == AllianceTechnologyType(type)) return r;
    return {};
  }
  // Opens the detail the way a reply would, with 30 experience and one offered slot. The state is
  // worked out here from the stored category reply, so changes to that reply must be made before
  // the call.
  alliance::AllianceTechDetailUI* OpenDetail(int type) {
    const auto row = ShippedRow(type);
    const auto& category =
        core::GameData::MyAllianceInfo->rspGetAllianceTechnologyListByCategory_data->CategoryInfo;
    auto detail = std::make_shared<pc::RspGetAllianceTechnologyDetailInfo_data>();
    detail->TechInfo = std::make_shared<pc::AllianceTechnologyDetailInfo>();
    detail->TechInfo->TechType = static_cast<uint16_t>(type);
    detail->TechInfo->TechExp = 30;
    detail->TechInfo->UseRcsType = static_cast<uint16_t>(StackableType::RT_Food);
    detail->TechInfo->UseRcsAmount = 1000;
    detail->TechInfo->MyAvailableContributeSlot =
        std::vector<pc::AllianceContributeSlotInfo>{{1, false}};
    auto* popup = ui_->MakePopup<alliance::AllianceTechDetailUI>(ui::PopupType::AllianceTechDetail);
    // std::any gives a value back only under the exact type it was stored with. That is why the
    // row is turned into a shared_ptr to const explicitly: a shared_ptr to the non-const type
    // would not match a cast to the const one.
    popup->SetQueuedArgs({std::any(detail), std::any(category),
                          std::any(std::shared_ptr<const nDataTables::cAllianceTechnologyAttribute>(
                              std::make_shared<nDataTables::cAllianceTechnologyAttribute>(row))),
                          std::any(alliance::tech::checkPopupState(row, *category))});
    Frames(2);
    return popup;
  }
  size_t SentOf(pc::CommandID cmd) const {
    size_t n = 0;
    for (const auto& s : svc_.net.sent) n += s.command == cmd;
    return n;
  }
  // Searches backwards, so the newest request of that kind is found. The result is an index for
  // Reply and is SIZE_MAX if nothing matches, so callers first assert that a request was sent.
  std::size_t LastSent(pc::CommandID cmd) const {
    for (std::size_t i = svc_.net.sent.size(); i-- > 0;)
      if (svc_.net.sent[i].command == cmd) return i;
    return SIZE_MAX;
  }
};

// The join time is 20000 s before the clock's 0 and the wait is 14400 s, so it ended 5600 s ago
// and the tap reaches the network. Input stays blocked from the request to its reply; a refusal
// must lift the block too, or the screen would stay dead.
TEST_F(AllianceTechScreenTest, ARefusedContributionClosesThePopupAndReleasesTheInput) {
  // Joined long before the server's clock (0 here) began.
  MyInfo().MyAlJoinTime = -20000 * kTechTestSec;
  OpenDetail(1);
  ASSERT_TRUE(ui_->IsOpenPopup(ui::PopupType::AllianceTechDetail));
  widgets::ScreenDriver screen(*engine_);
  ASSERT_TRUE(
      screen.Tap("UI Root/AllianceTechDetailPopup(Clone)/ContributeParts/Grid/Slot1/ContributeBtn"))
      << screen.LastError();
  ASSERT_EQ(SentOf(pc::CommandID::ContributeAllianceTechnology), 1u);
  EXPECT_TRUE(ui_->IsBlockedInput());

  auto refused = std::make_shared<pc::RspContributeAllianceTechnology_data>();
  refused->Error = nDataTables::ErrorCode::EC_ActionProhibited;
  svc_.net.Reply(LastSent(pc::CommandID::ContributeAllianceTechnology), refused);
  Frames(2);
  EXPECT_FALSE(ui_->IsBlockedInput());
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AllianceTechDetail));
  // The refusal shows that the local state is out of date, so the category list is asked for
  // again, once.
  EXPECT_EQ(SentOf(pc::CommandID::GetAllianceTechnologyListByCategory), 1u);
  EXPECT_EQ(MyInfo().MyAlHonor, 12345) << "a refusal leaves the honour";
}

// Technologies 1 and 2 already fill the two recommendations allowed. Technology 4 is turned away
// on the client: no request leaves, and the notice names the limit of 2.
TEST_F(AllianceTechScreenTest, AThirdRecommendationIsRefusedAndThePopupStays) {
  OpenDetail(4);
  widgets::ScreenDriver screen(*engine_);
  ASSERT_TRUE(screen.Tap("UI Root/AllianceTechDetailPopup(Clone)/RecommendParts/RecommendBtn"))
      << screen.LastError();
  Frames(2);
  EXPECT_EQ(SentOf(pc::CommandID::RecommendAllianceTechnology), 0u);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::AllianceTechDetail)) << "the popup stays";
  EXPECT_NE(Dump().find(rules::LocalText("String_UI_Alliance", 10163, 2)), std::string::npos);
}

// Being ready and being allowed to start are separate: with 50 points the state is ResearchReady
// in both halves, but the button's parts show only while ResearchingTechType is 0.
TEST_F(AllianceTechScreenTest, AFullTechnologyShowsNoResearchButtonWhileAnotherResearches) {
  auto& category =
      *core::GameData::MyAllianceInfo->rspGetAllianceTechnologyListByCategory_data->CategoryInfo;
  category.TechList = std::vector<pc::AllianceTechnologyShortInfo>{{1, 2, 50}};
  auto* icon = engine_->CreateObject("Icon", root_)->AddComponent<alliance::AllianceTechMainIcon>();
  category.ResearchingTechType = 2;
  // SetData receives just the sheet row and takes the rest from the stored reply, so the reply has
  // to be changed before this call.
  icon->SetData(ShippedRow(1));
  EXPECT_EQ(icon->curPopupState.allianceTechState, TechState::ResearchReady);
  EXPECT_FALSE(icon->ResearchReadyParts->ActiveSelf());

  auto* free = engine_->CreateObject("Free", root_)->AddComponent<alliance::AllianceTechMainIcon>();
  category.ResearchingTechType = 0;
  free->SetData(ShippedRow(1));
  EXPECT_TRUE(free->ResearchReadyParts->ActiveSelf());
}

// Tapping the tab of the category already shown must cost no request. Tapping another sends one,
// and its reply then decides what is drawn.
TEST_F(AllianceTechScreenTest, OnlyAnotherCategorysTabAsksForItsList) {
  auto* screen = ui_->MakePopup<alliance::AllianceTechMainUI>(ui::PopupType::AllianceTechMain);
  screen->SetQueuedArgs({std::any(AllianceTechnologyCategoryType::ATCT_Group1)});
  Frames(2);
  EXPECT_FALSE(Find("AllianceTechMainPopup(Clone)/TechProcessInfo")->ActiveSelf());
  // The recommended ones first.
  const auto& icons = Find("AllianceTechMainPopup(Clone)/Scroll/BottomGrid")->Children();
  ASSERT_GE(icons.size(), 2u);
  // The reply recommends 1 before 2, yet 2 comes first, so the place among recommended ones does
  // not follow the reply's list.
  EXPECT_EQ(icons[0]->Name(), "2");
  EXPECT_EQ(icons[1]->Name(), "1");

  widgets::ScreenDriver driver(*engine_);
  ASSERT_TRUE(driver.Tap("UI Root/AllianceTechMainPopup(Clone)/CategoryGrid/1/Toggle"))
      << driver.LastError();
  EXPECT_EQ(SentOf(pc::CommandID::GetAllianceTechnologyListByCategory), 0u);
  ASSERT_TRUE(driver.Tap("UI Root/AllianceTechMainPopup(Clone)/CategoryGrid/2/Toggle"))
      << driver.LastError();
  ASSERT_EQ(SentOf(pc::CommandID::GetAllianceTechnologyListByCategory), 1u);
  auto reply = std::make_shared<pc::RspGetAllianceTechnologyListByCategory_data>();
  // The empty category has a low-rank total of 0, below the 10 needed, so the unlock line appears
  // and reads 0 against 10.
  reply->CategoryInfo = std::make_shared<pc::AllianceTechnologyCategoryInfo>();
  svc_.net.Reply(LastSent(pc::CommandID::GetAllianceTechnologyListByCategory), reply);
  Frames(2);
  EXPECT_EQ(screen->curCategoryType, AllianceTechnologyCategoryType::ATCT_Group2);
  EXPECT_TRUE(Find("AllianceTechMainPopup(Clone)/TechProcessInfo")->ActiveSelf());
  EXPECT_EQ(Text("AllianceTechMainPopup(Clone)/TechProcessInfo/Precede"),
            rules::LocalText("String_UI_Alliance", 30019, 0, 10));
}

// The label shows the points within the current step of 10: 30 leaves 0 and 45 leaves 5. The last
// notification would read 0/10 if it were taken over, so an unchanged 5/10 proves that the type is
// compared first.
TEST_F(AllianceTechScreenTest, AFreshDetailRedrawsTheExperience) {
  auto* popup = OpenDetail(1);
  const std::string bar = "AllianceTechDetailPopup(Clone)/ExpProgress/Label";
  EXPECT_EQ(Text(bar), "0/10");
  pc::RspGetAllianceTechnologyDetailInfo_data fresh;
  // Starting from a copy of the popup's own detail keeps the technology type equal, which is what
  // lets the first notification through.
  fresh.TechInfo = std::make_shared<pc::AllianceTechnologyDetailInfo>(popup->curDetailinfo);
  fresh.TechInfo->TechExp = 45;
  popup->OnNotifyRspAllianceTechDetailInfo(fresh);
  EXPECT_EQ(Text(bar), "5/10");
  fresh.TechInfo->TechType = 2;  // another technology's detail changes nothing
  fresh.TechInfo->TechExp = 0;
  popup->OnNotifyRspAllianceTechDetailInfo(fresh);
  EXPECT_EQ(Text(bar), "5/10");
}

}  // namespace
}  // namespace alliancetest
