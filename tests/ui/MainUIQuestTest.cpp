// The HUD's quest buttons: the recommended-quest bar and its tap, the reward counter and the
// hero-quest icon.
#include "HudTestSupport.h"
#include "core/QuestEventHolders.h"
#include "protocol/EventCommands.h"
#include "protocol/QuestEventRecords.h"
#include "rules/quest/QuestRules.h"
#include "tables/groups/PhaseQuestTable.h"
#include "tables/groups/QuestTable.h"

namespace ui::testing {
namespace {

namespace pc = packet_client2continent;

// Gives the HUD a two-step recommended-quest line and the texts its labels are built from. Tests
// then choose the player's place on that line through SetRecommend.
class MainUIQuestTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    auto quests = std::make_shared<nDataTables::cQuestTable>();
    // The line ends at quest 2. Its string key 7 leads to the name Build, and its purpose of 5 is
    // the figure behind the slash.
    nDataTables::cQuest_Recommend first, second;
    first.QuestIDX = 1;
    first.QuestPurposeCount = 3;
    second.QuestIDX = 2;
    second.QuestPurposeCount = 5;
    second.QuestStringKey = 7;
    quests->Quest_Recommend = {first, second};
    datatables::Install(quests);
    // Uses the real counting rule, so the badge is worked out from the table and the reply and not
    // from a fixed number.
    MainUI::questRules.recommendQuestRewardCnt = [] {
      return rules::GameUtils::GetRecommendQuestRewardCnt();
    };
    auto& texts = services_.localization.texts;
    // Name, progress and purpose fill the three places. The two templates differ by the word done,
    // which tells a finished quest from a running one.
    texts[{"String_UI_MainUI", 50003}] = "{0} {1}/{2} done";
    texts[{"String_UI_MainUI", 50004}] = "{0} {1}/{2}";
    texts[{"String_UI_MainUI", 10003}] = "All quests done";
    texts[{"String_UI_MainUI", 10002}] = "Quests {0}/{1}";
    texts[{"String_UI_Quest", 20006}] = "No quest left";
    texts[{"String_Name_RecommendQuest", 7}] = "Build";
  }
  // The recommended-quest reply: the last rewarded step and the server's count of the next.
  static void SetRecommend(int32_t lastRewarded, int64_t count) {
    auto info = std::make_shared<pc::RspGetRecommendQuestList_data>();
    info->LastRewardIdx = lastRewarded;
    info->RecommandQuestList = std::vector<pc::RecommendQuest>{{lastRewarded + 1, count}};
    core::GameData::QuestInfo->RecommendQuestList_data = info;
  }
};

TEST_F(MainUIQuestTest, RecommendedBarShowsProgressAndItsTapMovesClaimsOrSaysDone) {
  std::vector<std::string> moved;
  MainUI::questRules.moveToQuestTarget = [&](const nDataTables::cQuest_Recommend& row) {
    moved.push_back(std::to_string(row.QuestIDX));
  };
  // The reply's two numbers, then what they must produce: the bar's text, its complete mark, the
  // hub calls and target moves of a tap, and the badge count.
  struct Case {
    int32_t lastRewarded;
    int64_t count;
    std::string text;
    bool complete;
    std::vector<std::string> calls, moved;
    std::string badge;
  };
  const Case cases[] = {
      {1, 3, "Build 3/5", false, {}, {"2"}, "0"},
      // Beyond the purpose: the text holds at the purpose and the tap claims.
      {1, 7, "Build 5/5 done", true, {"ReqGetRecommendQuestReward:2"}, {}, "1"},
      {2, 0, "All quests done", false, {}, {}, "0"},
  };
  for (const Case& c : cases) {
    SetRecommend(c.lastRewarded, c.count);
    // Each case expects its own moves, so those of the case before are dropped.
    moved.clear();
    MainUI* hud = Enter();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(Label("Panel/Town/RecommendQuest/Purpose"), c.text);
    EXPECT_EQ(Shown("Panel/Town/RecommendQuest/Complete"), c.complete) << c.text;
    EXPECT_EQ(Label("Panel/Quest/Badge/Count"), c.badge) << c.text;
    EXPECT_EQ(Shown("Panel/Quest/Badge"), c.badge != "0") << c.text;
    // Entering the town may have recorded calls; they are thrown away so that the comparison sees
    // the tap's alone.
    TakeCalls();
    Tap("Panel/Town/RecommendQuest");
    EXPECT_EQ(TakeCalls(), c.calls) << c.text;
    EXPECT_EQ(moved, c.moved) << c.text;
  }
  // The finished line's tap says so in a toast.
  Frames(1);
  EXPECT_NE(Dump().find("No quest left"), std::string::npos) << Dump();

  Tap("Panel/Quest");
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"OpenUI_QuestInfoPopup"});
}

TEST_F(MainUIQuestTest, CounterSumsItsSourcesAndFollowsItsHooks) {
  // Quest 2 at 0 of 5 is running but not complete, so the counter starts at nothing.
  SetRecommend(1, 0);
  MainUI* hud = Enter();
  ASSERT_NE(hud, nullptr);
  EXPECT_FALSE(Shown("Panel/Quest/Badge"));
  EXPECT_EQ(Label("Panel/Quest/Badge/Count"), "0");

  bool timeQuest = true;
  MainUI::questRules.timeQuestRewardReceivable = [&] { return timeQuest; };
  // The time quest has just become receivable, and this hook is what makes the counter ask.
  hud->OnFinishTimeQuest();
  EXPECT_TRUE(Shown("Panel/Quest/Badge"));
  EXPECT_EQ(Label("Panel/Quest/Badge/Count"), "1");

  MainUI::questRules.questCumulativeRewardCnt = [] { return 1; };
  MainUI::questRules.questBoardClearAbleCount = [] { return 2; };
  SetRecommend(1, 5);  // the recommended quest complete
  // Recounts the sources together: 1 time quest, 1 cumulative reward, 2 from the board and the
  // completed recommended quest make 5.
  hud->OnUpdateQuestBoardData();
  EXPECT_EQ(Label("Panel/Quest/Badge/Count"), "5");
}

TEST_F(MainUIQuestTest, HeroQuestIconCountsClearedAndClaimableStepsInTheTownOnly) {
  auto phase = std::make_shared<nDataTables::cPhaseQuestTable>();
  // Nine quests with the same purpose of 10, so in the lists below a count of 10 or more is
  // reached and 9 is not.
  for (int id = 1; id <= 9; ++id) {
    nDataTables::cPhaseQuest_Quest row;
    row.QuestID = id;
    row.PurposeCount = 10;
    phase->PhaseQuest_Quest.push_back(row);
  }
  datatables::Install(phase);
  // Hero group: 5 steps, 2 rewarded, 1 claimable; nation group: 4 steps, 1 rewarded, 2 claimable.
  pc::PhaseQuestGroupInfo hero, nation;
  // The three values are the quest, its count and whether its reward was taken. Quests 1 and 2 are
  // taken, 3 can be claimed, and 4 is one short.
  hero.QuestList = std::vector<pc::PhaseQuestInfo>{
      {1, 10, true}, {2, 10, true}, {3, 10, false}, {4, 9, false}, {5, 0, false}};
  // Quest 7 went past its purpose with 12 and still counts as claimable, as does 8 with exactly
  // 10.
  nation.QuestList =
      std::vector<pc::PhaseQuestInfo>{{6, 10, true}, {7, 12, false}, {8, 10, false}, {9, 1, false}};
  // One switch for both groups: when it is off the rule returns null, meaning no group is in
  // progress.
  bool groups = true;
  MainUI::questRules.progressingHeroQuest = [&](bool isHero) -> const pc::PhaseQuestGroupInfo* {
    if (!groups) return nullptr;
    return isHero ? &hero : &nation;
  };
  MainUI* hud = Enter();
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(Shown("Panel/HeroQuest"));
  // Steps already rewarded over the steps of both groups: 2 + 1 of 5 + 4.
  EXPECT_EQ(Label("Panel/HeroQuest/Count"), "Quests 3/9");
  EXPECT_TRUE(Shown("Panel/HeroQuest/Badge"));
  // The claimable steps, 1 + 2. It equals the cleared count by chance of the data, though the two
  // are counted differently.
  EXPECT_EQ(Label("Panel/HeroQuest/Badge/Count"), "3");
  Tap("Panel/HeroQuest");
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"OpenUI_HeroQuestPopup"});

  groups = false;
  hud->OnUpdatePhaseQuestData();
  EXPECT_FALSE(Shown("Panel/HeroQuest"));

  // In the field the icon is hidden whatever the groups.
  groups = true;
  Enter(GameStateChangeType::Field);
  EXPECT_FALSE(Shown("Panel/HeroQuest"));
}

}  // namespace
}  // namespace ui::testing
