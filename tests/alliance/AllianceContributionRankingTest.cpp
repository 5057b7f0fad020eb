// The contribution ranking: the order of each period, the popup's rows, medals and own place, a
// shared member list left in its order, and the rewards per rank from the shipped sheets.
#include "AllianceScreensFixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "alliance/AllianceContributionRankingPopup.h"
#include "alliance/AllianceProfileScreens.h"
#include "rules/text/LocalText.h"
#include "widgets/Layout.h"
#include "widgets/Markup.h"

namespace alliancetest {
namespace {

using alliance::AllianceContributionRankingPopup;
using RankingType = AllianceContributionRankingPopup::RankingType;
// Prefix for the paths of the popup's parts; it ends in a slash so that a part's own path can
// follow directly.
constexpr const char* kRanking = "AllianceContributionRankingPopup(Clone)/";

// Daily points (honour, contribution, summons); the week's and the total are ten and a hundred
// times as much.
pc::AllianceLordProfile RankedMember(const std::string& id, const std::string& name, int64_t joined,
                                     int64_t honor, int64_t contribution, int64_t summon,
                                     uint16_t level = 1) {
  pc::AllianceLordProfile p;
  p.LordID = id;
  p.Nickname = name;
  p.AlJoinTime = joined;
  p.PGLevel = level;
  auto& r = *p.AlRankingPoint;
  r.AlDailyHonorRankingPoint = honor;
  r.AlDailyContributeRankingPoint = contribution;
  r.AlDailySummonsPointRankingPoint = summon;
  // One factor for all three points leaves the order unchanged from period to period, so the
  // period cases can expect the same names.
  r.AlWeeklyHonorRankingPoint = honor * 10;
  r.AlWeeklyContributeRankingPoint = contribution * 10;
  r.AlWeeklySummonsPointRankingPoint = summon * 10;
  r.AlTotalHonorRankingPoint = honor * 100;
  r.AlTotalContributeRankingPoint = contribution * 100;
  r.AlTotalSummonsPointRankingPoint = summon * 100;
  return p;
}

std::vector<std::string> Names(const std::vector<pc::AllianceLordProfile>& list) {
  std::vector<std::string> out;
  for (const auto& p : list) out.push_back(p.Nickname.value_or(""));
  return out;
}

TEST(AllianceContributionRanking, PeriodsRankByHonourThenContributionThenSummonsThenSeniority) {
  // Dara leads with honour 9; the others tie at 5. Cedric's contribution of 1 puts him last
  // although he has a summons point, and the rest tie at 2 and 0, so join time decides: Aldwin at
  // 10, then the three at 20.
  const std::vector<pc::AllianceLordProfile> list = {
      RankedMember("a", "Cedric", 30, 5, 1, 1), RankedMember("b", "Brenna", 20, 5, 2, 0),
      RankedMember("c", "Aldwin", 10, 5, 2, 0), RankedMember("d", "Dara", 40, 9, 0, 0),
      RankedMember("e", "Bors", 20, 5, 2, 0),   RankedMember("f", "aaron", 20, 5, 2, 0),
  };
  // None ignores the points and goes by join time from 10 to 40, which puts Dara, first in the
  // other three, last.
  const struct {
    RankingType type;
    std::vector<std::string> order;
  } cases[] = {
      // Equal points: the earlier joiner, then the name as people read it ("aaron" before
      // "Bors", which bytes would put the other way round).
      {RankingType::Daily, {"Dara", "Aldwin", "aaron", "Bors", "Brenna", "Cedric"}},
      {RankingType::Weekly, {"Dara", "Aldwin", "aaron", "Bors", "Brenna", "Cedric"}},
      {RankingType::Accumulate, {"Dara", "Aldwin", "aaron", "Bors", "Brenna", "Cedric"}},
      {RankingType::None, {"Aldwin", "aaron", "Bors", "Brenna", "Cedric", "Dara"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Names(AllianceContributionRankingPopup::Ranked(list, c.type)), c.order)
        << static_cast<int>(c.type);
  // Only the period's own points count.
  auto late = list;
  // Index 5 is aaron. A weekly honour of 1000 beats Dara's 90, while the daily 5 still loses to
  // her 9.
  late[5].AlRankingPoint->AlWeeklyHonorRankingPoint = 1000;
  EXPECT_EQ(Names(AllianceContributionRankingPopup::Ranked(late, RankingType::Weekly)).front(),
            "aaron");
  EXPECT_EQ(Names(AllianceContributionRankingPopup::Ranked(late, RankingType::Daily)).front(),
            "Dara");
  EXPECT_EQ(Names(AllianceContributionRankingPopup::Ranked({}, RankingType::Daily)).size(), 0u);
}

// The four members stand in the list in one order, joined in another (Aldwin, Brenna, Cedric,
// Dara) and rank by honour in a third (Cedric, Dara, Aldwin, Brenna), so the names on the rows
// tell which order is on the screen. Only the lord himself has level 5.
class AllianceContributionRankingTest : public AllianceScreensTest {
 protected:
  void SetUp() override {
    AllianceScreensTest::SetUp();
    alliance::RegisterAllianceProfileScreens();
    core::GameData::MyAllianceInfo->AllianceMemberPrivateList_data->List =
        std::vector<pc::AllianceLordProfile>{
            RankedMember("lord-friend-1", "Brenna", 20, 1, 0, 0),
            RankedMember("lord-friend-2", "Cedric", 30, 4, 0, 0),
            RankedMember("lord-friend-3", "Dara", 40, 3, 0, 0),
            RankedMember("lord-me", "Aldwin", 10, 2, 0, 0, 5),
        };
  }
  // The network only records requests, so the reply is played by hand: the notice tells the popup
  // to read the list that already lies in GameData. Fill or change that list before calling this.
  AllianceContributionRankingPopup* Open() {
    auto* p = ui_->MakePopup<AllianceContributionRankingPopup>(
        ui::PopupType::AllianceContributionRanking, true);
    Frames(2);
    // The member list arrives.
    Hub()->NotifyOnUpdateAllianceMemberPrivateList();
    Frames(1);
    return p;
  }
  // Rows are named by place, starting at 1, so Row(1, "NickName") reads whoever is ranked first
  // now.
  std::string Row(int row, const char* part) {
    return Text(std::string(kRanking) + "Grid/" + std::to_string(row) + "/" + part);
  }
};

TEST_F(AllianceContributionRankingTest, EachOpenAsksForTheListAndStartsBySeniority) {
  (*core::GameData::MyAllianceInfo->AllianceMemberPrivateList_data->List)[0].Nickname = "[b]Brenna";
  Open();
  // Another player's name is shown as typed, never as mark-up.
  EXPECT_EQ(Row(2, "NickName"), widgets::EscapeMarkup("[b]Brenna"));
  // Guards the check above, which would also pass if escaping returned the name unchanged.
  EXPECT_NE(Row(2, "NickName"), "[b]Brenna");
  EXPECT_EQ(svc_.net.Count(pc::CommandID::AllianceMemberPrivateList), 1u);
  EXPECT_EQ(Row(1, "NickName"), "Aldwin");
  EXPECT_EQ(Row(4, "NickName"), "Dara");
  EXPECT_EQ(Row(1, "Honor"), "");  // no period chosen: the values stay empty
  EXPECT_EQ(Text(std::string(kRanking) + "MyRank"), "My rank: 1");
}

TEST_F(AllianceContributionRankingTest, ATabRanksTheScreenAndLeavesTheSharedListAlone) {
  Open();
  Press(std::string(kRanking) + "Tabs/tgWeekly");
  Frames(1);
  const struct {
    int row;
    std::string name, honor, circle;
    bool background;
  } rows[] = {{1, "Cedric", "40", "rank_gold", true},
              {2, "Dara", "30", "rank_silver", true},
              {3, "Aldwin", "20", "rank_bronze", true},
              {4, "Brenna", "10", "rank_normal", false}};
  for (const auto& r : rows) {
    EXPECT_EQ(Row(r.row, "NickName"), r.name);
    EXPECT_EQ(Row(r.row, "Ranking"), std::to_string(r.row));
    EXPECT_EQ(Row(r.row, "Honor"), r.honor);
    auto* circle = Find(std::string(kRanking) + "Grid/" + std::to_string(r.row) + "/Circle")
                       ->GetComponent<widgets::UISprite>();
    EXPECT_EQ(circle->SpriteName(), r.circle);
    EXPECT_EQ(Shown(std::string(kRanking) + "Grid/" + std::to_string(r.row) + "/Background"),
              r.background)
        << r.row;
  }
  EXPECT_EQ(Text(std::string(kRanking) + "MyRank"), "My rank: 3");
  // "R5" comes from the level 5 that SetUp gives to Aldwin alone.
  EXPECT_EQ(Row(3, "RankName"), "R5");
  // The member list the other screens read keeps the server's order.
  EXPECT_EQ(Names(*core::GameData::MyAllianceInfo->AllianceMemberPrivateList_data->List),
            (std::vector<std::string>{"Brenna", "Cedric", "Dara", "Aldwin"}));

  // A lord missing from the list has no place; fewer members hide the rows left over.
  core::GameData::MyAllianceInfo->AllianceMemberPrivateList_data->List->pop_back();
  // pop_back took Aldwin, the last in the stored order; the notice makes the popup rank the
  // shortened list again under the tab still chosen.
  Hub()->NotifyOnUpdateAllianceMemberPrivateList();
  Frames(1);
  EXPECT_EQ(Text(std::string(kRanking) + "MyRank"), "My rank: 0");
  EXPECT_FALSE(Shown(std::string(kRanking) + "Grid/4"));
  EXPECT_EQ(Row(1, "NickName"), "Cedric");  // still the week's order
}

TEST_F(AllianceContributionRankingTest, AHundredThousandMembersScrollThroughAFewRowsInRankOrder) {
  // A reference to the shared list itself: what is filled here is what Open shows, and shrinking
  // it at the end reaches the popup with the next notice.
  auto& list = *core::GameData::MyAllianceInfo->AllianceMemberPrivateList_data->List;
  list.clear();
  constexpr int kMembers = 100'000;
  // Since 997 and 13 share no factor, a pair of honour and contribution repeats every 12961
  // members. With 100'000 members each pair is held by 7 or 8 of them, and the join time i settles
  // the tie.
  for (int i = 0; i < kMembers; ++i)
    list.push_back(
        RankedMember("lord-" + std::to_string(i), "m" + std::to_string(i), i, i % 997, i % 13, 0));
  auto* popup = Open();
  Press(std::string(kRanking) + "Tabs/tgDaily");
  Frames(1);
  ASSERT_EQ(popup->rankedList.size(), static_cast<std::size_t>(kMembers));
  engine::Object* grid = Find(std::string(kRanking) + "Grid");
  ASSERT_NE(grid, nullptr);
  // The cells are reused: a hundred thousand members must not mean more than 12 objects, before
  // and after scrolling.
  EXPECT_LE(grid->Children().size(), 12u);
  EXPECT_EQ(Row(1, "NickName"), popup->rankedList[0].Nickname.value());
  auto* view = grid->GetComponent<widgets::UIScrollView>();
  ASSERT_NE(view, nullptr);
  // Row by row to the end: every member shows once in the period's order, on the same few rows.
  std::vector<bool> seen(kMembers);
  int wrong = 0;
  for (int step = 0; step <= kMembers; ++step) {
    for (engine::Object* cell : grid->Children()) {
      if (!cell->ActiveSelf()) continue;
      const int place = std::stoi(cell->Name());
      ASSERT_GE(place, 1);
      ASSERT_LE(place, kMembers);
      // The two asserts above keep the index within the vector, since the cell's name is the place
      // counted from 1.
      seen[place - 1] = true;
      auto* name = cell->Find("NickName")->GetComponent<widgets::UILabel>();
      // Mismatches are counted and checked once after the loop, so a wrong order gives one failure
      // instead of one per cell and step.
      if (name->Text() != popup->rankedList[place - 1].Nickname.value()) ++wrong;
    }
    view->MoveRelative({0, 90, 0});
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), false), 0);
  EXPECT_LE(grid->Children().size(), 12u);
  // A smaller list starts again at the top on the same rows.
  list.resize(2);
  Hub()->NotifyOnUpdateAllianceMemberPrivateList();
  Frames(1);
  EXPECT_LE(grid->Children().size(), 12u);
  EXPECT_EQ(Row(1, "Ranking"), "1");
  EXPECT_FALSE(Shown(std::string(kRanking) + "Grid/3"));
}

TEST_F(AllianceContributionRankingTest, RewardsListEachRankAndAnEmptyBlockForARankWithout) {
  Open();
  Press(std::string(kRanking) + "RewardButton");
  Frames(2);
  const std::string reward = "AllianceContributionRankingRewardPopup(Clone)/Table/";
  EXPECT_EQ(Text(reward + "1/TitleLabel"), "Rank 1");
  EXPECT_EQ(Text(reward + "1/Grid/2/Count"), "x2");
  EXPECT_EQ(Text(reward + "2/Grid/1/Count"), "x500");
  EXPECT_FALSE(Shown(reward + "2/Grid/2"));
  EXPECT_EQ(Text(reward + "4/TitleLabel"), "Rank 4");
  // Rank 4 keeps its title but has no reward cell at all, hidden or not, so Find itself comes back
  // empty.
  EXPECT_EQ(Find(reward + "4/Grid/1"), nullptr);
}

TEST_F(AllianceContributionRankingTest, TheRowMenuAsksToBlockOnlyOthers) {
  Open();
  // No tab has been pressed, so the rows go by join time and the first is the lord himself, with
  // Brenna in the second.
  Press(std::string(kRanking) + "Grid/1/MenuButton");  // Aldwin: me
  EXPECT_TRUE(Shown(std::string(kRanking) + "Menu"));
  Press(std::string(kRanking) + "Menu/ChatBlock");
  EXPECT_EQ(Text("OKPopup(Clone)/Explain"), text::QorLocal::Get("String_UI_Alliance", 40128));
  // The menu closes even though the choice was refused.
  EXPECT_FALSE(Shown(std::string(kRanking) + "Menu"));
  ui_->ClosePopup(ui::PopupType::OK);
  Frames(1);
  Press(std::string(kRanking) + "Grid/2/MenuButton");  // Brenna
  Press(std::string(kRanking) + "Menu/ChatBlock");
  // For another member the choice leads to a question with her name in it, not to the refusal.
  engine::Object* ask = ui_->GetPopupObj(ui::PopupType::OKCancel);
  ASSERT_NE(ask, nullptr);
  auto* explain = ask->Find("Explain")->GetComponent<widgets::UILabel>();
  EXPECT_EQ(explain->Text(), rules::LocalText("String_UI_Alliance", 10134, std::string("Brenna")));
}

}  // namespace
}  // namespace alliancetest
