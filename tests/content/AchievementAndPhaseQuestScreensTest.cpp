// The achievements popup's medal shelf and the hero-quest popup's tab corrections on the shipped
// sheets: ranks as strips or a numbered star, the worn mark moving across shelf rows, and the
// hero and nation chains' completion, and the recommended tab's count and chain end.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>

#include "content/quest/AchievementScreens.h"
#include "content/quest/PhaseQuestScreens.h"
#include "content/quest/QuestDetailInfoUI.h"
#include "content/quest/QuestScreens.h"
#include "content/quest/RecommendQuestUI.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "engine/Object.h"
#include "protocol/CoreRecords.h"
#include "protocol/EventCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/QuestEventRecords.h"
#include "rules/quest/QuestRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/QuestTexts.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "tables/groups/QuestBoardTable.h"
#include "tables/groups/QuestTable.h"
#include "tables/groups/RewardTable.h"
#include "ui/UITestSupport.h"
#include "widgets/ScreenDump.h"

namespace {

namespace pc = packet_client2continent;
using ui::PopupType;

class AchievementAndPhaseQuestScreensTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    content::RegisterAchievementPopups();
    content::RegisterPhaseQuestPopups();
    content::RegisterQuestPopups();
    core::GameData::QuestInfo = std::make_shared<core::cQusetInfo>();
  }
  void TearDown() override {
    engine_.reset();
    shipped_.reset();
    UITest::TearDown();
  }
  void Achievements(std::vector<pc::Achievement> list) {
    auto rsp = std::make_shared<pc::RspGetAchievementList_data>();
    rsp->AchievementList = std::move(list);
    core::GameData::QuestInfo->AchievementList_data = rsp;
  }
  void Wear(uint16_t medalType) {
    auto& town = core::GameData::MyTownInfo;
    if (!town) town = std::make_shared<core::cMyTownInfo>();
    if (!town->MyLordInfo_data) town->MyLordInfo_data = std::make_shared<pc::RspMyLordInfo_data>();
    if (!town->MyLordInfo_data->LordInfo)
      town->MyLordInfo_data->LordInfo = std::make_shared<pc::MyLordObj>();
    auto medal = std::make_shared<pc::ActiveMedalInfo>();
    medal->MedalType = medalType;
    town->MyLordInfo_data->LordInfo->ActiveMedalInfo = medal;
  }
  content::MedalList* Cell(const std::string& row, const std::string& cell) {
    engine::Object* o = widgets::FindByPath(
        *root_, "AchievementInfoPopup(Clone)/Pages/Medal/Scroll/Grid/" + row + "/Grid/" + cell);
    return o ? o->GetComponent<content::MedalList>() : nullptr;
  }
  bool Shown(const std::string& path) {
    engine::Object* o = widgets::FindByPath(*root_, path);
    return o && o->ActiveInHierarchy();
  }
  void Phase(std::vector<pc::PhaseQuestGroupInfo> groups) {
    auto rsp = std::make_shared<pc::RspGetPhaseQuestInfo_data>();
    rsp->QuestManList = std::move(groups);
    core::GameData::QuestInfo->PhaseQuestInfo_data = rsp;
  }

  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
};

pc::Achievement Reached(uint16_t type, int32_t last, int64_t count) {
  pc::Achievement a;
  a.AchievementType = type;
  a.LastRewardAchievementIdx = last;
  a.AchievementCount = count;
  return a;
}

TEST_F(AchievementAndPhaseQuestScreensTest, MedalRanksShowAsStripsOrANumberAndTheWornMarkMoves) {
  // Farm stage 3 earns the farm's rank-3 medal; the lumber camp's one medal row is rank 1.
  Achievements({Reached(2, 3, 5), Reached(3, 3, 9), Reached(1, 0, 0)});
  Wear(1);
  ui_->OpenPopupWithArgs(static_cast<core::services::HubPopup>(PopupType::AchievementInfo), false,
                         {std::any(true)});
  Frames(2);
  ASSERT_NE(Cell("1", "1"), nullptr);
  EXPECT_EQ(Cell("1", "1")->MedalData.MedalRank, 3);
  EXPECT_EQ(Cell("1", "1")->Star1Sprite->Width(), 114);
  EXPECT_FALSE(Cell("1", "3")->bEarnedMedal);  // the quarry: not earned, its rank-1 row
  EXPECT_TRUE(Shown("AchievementInfoPopup(Clone)/Pages/Medal/Scroll/Grid/1/Grid/1/Equip"));
  // Nine kinds: rows of 4, 4 and 1.
  EXPECT_NE(Cell("3", "1"), nullptr);
  EXPECT_EQ(Cell("3", "2"), nullptr);
  // The worn medal changes to the support medal, on the third row.
  Wear(9);
  for (auto* c : engine_->FindComponents<content::MedalList>(true)) c->OnUpdateEquipMedal();
  EXPECT_FALSE(Shown("AchievementInfoPopup(Clone)/Pages/Medal/Scroll/Grid/1/Grid/1/Equip"));
  EXPECT_TRUE(Shown("AchievementInfoPopup(Clone)/Pages/Medal/Scroll/Grid/3/Grid/1/Equip"));

  // A farm stage past rank 5 shows one star with the rank's number.
  Achievements({Reached(2, 6, 5)});
  core::GameData::QuestInfo->AchievementList_data->AchievementList->push_back(Reached(1, 0, 0));
  auto* screen = widgets::FindByPath(*root_, "AchievementInfoPopup(Clone)")
                     ->GetComponent<content::AchievementInfoUI>();
  screen->OnUpdateAchievement();
  EXPECT_EQ(Cell("1", "1")->MedalData.MedalRank, 6);
  EXPECT_FALSE(Shown("AchievementInfoPopup(Clone)/Pages/Medal/Scroll/Grid/1/Grid/1/Medal/Stars"));
  EXPECT_EQ(Text("AchievementInfoPopup(Clone)/Pages/Medal/Scroll/Grid/1/Grid/1/Medal/Star2/Label"),
            "6");
}

TEST_F(AchievementAndPhaseQuestScreensTest, AFinishedStageAndAFreshKindAndTheQuestCountRow) {
  // Lumber camp finished at stage 3 of 3; healing untouched; the quest count never shows.
  Achievements({Reached(1, 1, 9), Reached(3, 3, 9), Reached(8, 0, 20)});
  ui_->OpenPopupWithArgs(static_cast<core::services::HubPopup>(PopupType::AchievementInfo), false,
                         {std::any(false)});
  Frames(2);
  const std::string grid = "AchievementInfoPopup(Clone)/Pages/Achievement/Scroll/Grid/";
  // The ready healing stage first; its count above the target shows the target and a full bar.
  EXPECT_EQ(Text(grid + "1/Title"), "Field Medic");
  EXPECT_EQ(Text(grid + "1/Progress/Label"), "10/10");
  EXPECT_TRUE(Shown(grid + "1/FuncButton"));
  EXPECT_FALSE(Shown(grid + "1/GoldCoinButton"));
  auto* fresh = widgets::FindByPath(*root_, grid + "1")->GetComponent<content::AchievementList>();
  EXPECT_EQ(fresh->MedalGradeSprite->Width(), 0);
  EXPECT_EQ(fresh->MedalGradeBGSprite->Width(), 3 * 38);
  EXPECT_EQ(Text(grid + "2/Explain"), "All stages complete");
  auto* done = widgets::FindByPath(*root_, grid + "2")->GetComponent<content::AchievementList>();
  EXPECT_EQ(done->MedalGradeSprite->Width(), 3 * 38);
  EXPECT_FALSE(Shown(grid + "2/FuncButton"));
  EXPECT_FALSE(Shown(grid + "2/GoldCoinButton"));
  EXPECT_FALSE(Shown(grid + "2/Progress"));
  EXPECT_EQ(widgets::FindByPath(*root_, grid + "3"), nullptr);
}

pc::PhaseQuestGroupInfo Group(uint16_t type, int32_t grade, bool end = false) {
  pc::PhaseQuestGroupInfo g;
  g.QuestType = type;
  g.Grade = grade;
  g.IsEnd = end;
  g.QuestList = std::vector<pc::PhaseQuestInfo>{};
  return g;
}

TEST_F(AchievementAndPhaseQuestScreensTest, CompleteChainsSwitchOrCloseTheHeroQuestPopup) {
  // Act 1 past its last step, no nation chain running: the nation tab and its lock.
  Phase({Group(1, 3)});
  ui_->OpenPopupWithArgs(static_cast<core::services::HubPopup>(PopupType::HeroQuest), false, {});
  Frames(2);
  EXPECT_TRUE(Shown("HeroQuestPopup(Clone)/Tabs/Hero/Complete"));
  EXPECT_NE(Dump().find("HeroQuestPopup(Clone)/Tabs/Nation UIToggle toggle=on"), std::string::npos);
  EXPECT_TRUE(Shown("HeroQuestPopup(Clone)/Lock"));
  EXPECT_NE(Dump().find("HeroQuestPopup(Clone)/Reward/ClaimButton UIButton disabled"),
            std::string::npos);
  // A tap on the completed hero tab is refused.
  widgets::FindByPath(*root_, "HeroQuestPopup(Clone)/Tabs/Hero")
      ->GetComponent<widgets::UIToggle>()
      ->OnClick();
  EXPECT_NE(Dump().find("HeroQuestPopup(Clone)/Tabs/Nation UIToggle toggle=on"), std::string::npos);
  ui_->ClosePopup(PopupType::HeroQuest);
  Frames(2);

  // Both chains complete (the nation one ended): the popup closes as it starts.
  Phase({Group(1, 3), Group(3, 1, true)});
  ui_->OpenPopupWithArgs(static_cast<core::services::HubPopup>(PopupType::HeroQuest), false, {});
  Frames(2);
  EXPECT_EQ(widgets::FindByPath(*root_, "HeroQuestPopup(Clone)"), nullptr);
}

// Whether the nation chain can go on: the first nation group by type decides.
TEST_F(AchievementAndPhaseQuestScreensTest, TheNationChainGoesOnWhileItsStepHasARewardRow) {
  const struct {
    const char* what;
    std::vector<pc::PhaseQuestGroupInfo> groups;
    bool progressable;
  } cases[] = {
      {"no nation group", {Group(1, 1)}, true},
      {"nation chain ended", {Group(1, 1), Group(3, 1, true)}, false},
      {"nation step with its reward row", {Group(1, 1), Group(3, 1)}, true},
      {"nation step past the rows", {Group(3, 99)}, false},
      {"listed out of order", {Group(4, 99), Group(3, 1)}, true},
  };
  for (const auto& c : cases) {
    Phase(c.groups);
    EXPECT_EQ(content::HeroQuest::ExistProgressAbleNationQuest(), c.progressable) << c.what;
  }
}

pc::RspGetRecommendQuestList_data Chain(int32_t lastRewarded, int32_t questID, int64_t count) {
  pc::RspGetRecommendQuestList_data info;
  info.LastRewardIdx = lastRewarded;
  pc::RecommendQuest q;
  q.QuestID = questID;
  q.CurrentCount = count;
  info.RecommandQuestList = std::vector<pc::RecommendQuest>{q};
  return info;
}

TEST_F(AchievementAndPhaseQuestScreensTest, RecommendedTabShowsTheRealCountAndTheEndOfTheChain) {
  auto& quest = core::GameData::QuestInfo;
  // Task 4 of the shipped chain (3 to 9), counted past its 10.
  quest->RecommendQuestList_data =
      std::make_shared<pc::RspGetRecommendQuestList_data>(Chain(3, 4, 12));
  engine::Object* o = engine_->CreateObject("Recommend", root_);
  auto* tab = o->AddComponent<content::RecommendQuestUI>();
  Frames(1);
  EXPECT_EQ(Text("Recommend/QuestPanel/Progress/Label"), "12/10");
  EXPECT_EQ(tab->funcButton->NormalSprite(), "button_gold");
  EXPECT_EQ(Text("Recommend/QuestPanel/FuncButton/Label"), "Claim");
  // Five tasks follow; four are listed.
  EXPECT_TRUE(Shown("Recommend/Next/Scroll/Grid/4"));
  EXPECT_EQ(widgets::FindByPath(*root_, "Recommend/Next/Scroll/Grid/5"), nullptr);
  // No quest-completion entry: a full bar, the closed box, still.
  EXPECT_EQ(Text("Recommend/Cumulative/Progress/Label"), "All quest-count rewards claimed");
  EXPECT_FALSE(tab->boxTween->Enabled());

  // The last task rewarded: the all-complete panel; the list keeps what it showed.
  quest->RecommendQuestList_data =
      std::make_shared<pc::RspGetRecommendQuestList_data>(Chain(10, 11, 0));
  tab->OnUpdateRecommendQuest();
  EXPECT_FALSE(Shown("Recommend/QuestPanel"));
  EXPECT_TRUE(Shown("Recommend/AllComplete"));
  EXPECT_TRUE(Shown("Recommend/Next/Scroll/Grid/4"));
}

content::QuestDetailInfoUI* OpenQuestDetail() {
  return ui::UIManager::instance()->MakePopup<content::QuestDetailInfoUI>(
      PopupType::QuestDetailInfo);
}

TEST_F(AchievementAndPhaseQuestScreensTest, QuestDetailClaimsOnlyTheNextTaskAtItsCount) {
  core::GameData::QuestInfo->RecommendQuestList_data =
      std::make_shared<pc::RspGetRecommendQuestList_data>(Chain(3, 4, 10));
  const auto* task4 = rules::GameUtils::FindRecommendQuest(4);
  const auto* task5 = rules::GameUtils::FindRecommendQuest(5);
  ASSERT_TRUE(task4 && task5);
  struct Case {
    const nDataTables::cQuest_Recommend* row;
    int64_t count;
    bool enabled;
  } cases[] = {
      {task4, 10, true},   // the next task at its count
      {task4, 9, false},   // one short
      {task5, 10, false},  // reached, but not the next in the chain
  };
  for (const auto& c : cases) {
    auto* d = OpenQuestDetail();
    ASSERT_NE(d, nullptr);
    d->SetData(*c.row, c.count);
    EXPECT_EQ(d->GetRewardBtn->IsEnabled(), c.enabled) << c.row->QuestIDX << " at " << c.count;
    EXPECT_TRUE(Shown("QuestDetailInfoPopup(Clone)/Quest"));
    EXPECT_FALSE(Shown("QuestDetailInfoPopup(Clone)/Accum"));
    ui::UIManager::instance()->ClosePopup(PopupType::QuestDetailInfo);
    Frames(1);
  }
}

// The normal form: its own type line and the quest's explanation, the claim open at the purpose,
// and the quest points after the items as the last reward cell.
TEST_F(AchievementAndPhaseQuestScreensTest, QuestDetailNormalFormEndsItsRewardsWithThePoints) {
  const nDataTables::cQuest_Normal* quest = nullptr;
  for (const auto& row : datatables::QuestTable()->Quest_Normal)
    if (rules::GameUtils::GetQuestPointInfo(row.QuestIDX).amount > 0) {
      quest = &row;
      break;
    }
  ASSERT_NE(quest, nullptr);
  const auto items = datatables::RewardTable()->GetRewardItemList(
      nDataTables::CommonRewardTypeGroup::CRTG_FixReward, quest->QuestRewardIDX);
  auto* d = OpenQuestDetail();
  ASSERT_NE(d, nullptr);
  d->SetData(*quest, quest->QuestPurposeCount);
  EXPECT_EQ(d->QuestTypeLabel->Text(), rules::LocalText("String_UI_Quest", 30010));
  EXPECT_EQ(d->explainLabel->Text(), rules::GameUtils::GetNormalQuestExplain(*quest));
  EXPECT_TRUE(Shown("QuestDetailInfoPopup(Clone)/Quest"));
  EXPECT_FALSE(Shown("QuestDetailInfoPopup(Clone)/Accum"));
  EXPECT_TRUE(d->GetRewardBtn->IsEnabled());
  const std::string last =
      "QuestDetailInfoPopup(Clone)/Rewards/Grid/" + std::to_string(items.size() + 1);
  EXPECT_TRUE(Shown(last));
  EXPECT_FALSE(
      Shown("QuestDetailInfoPopup(Clone)/Rewards/Grid/" + std::to_string(items.size() + 2)));
  d->SetData(*quest, quest->QuestPurposeCount - 1);
  EXPECT_FALSE(d->GetRewardBtn->IsEnabled());
}

TEST_F(AchievementAndPhaseQuestScreensTest, QuestDetailCountRewardReadsTheQuestCompleteRecord) {
  const auto quests = datatables::QuestTable();
  const nDataTables::cQuest_Achievement* stage2 = nullptr;
  const nDataTables::cQuest_Achievement* other = nullptr;
  for (const auto& row : quests->Quest_Achievement) {
    if (row.AchievementQuestType == nDataTables::AchievementQuestType::AQT_QuestComplete &&
        row.AchievementSequence == 2)
      stage2 = &row;
    if (row.AchievementQuestType == nDataTables::AchievementQuestType::AQT_FarmUpgrade)
      other = &row;
  }
  ASSERT_TRUE(stage2 && other);
  const uint16_t kQuestComplete = 1;
  struct Case {
    int64_t count;
    const char* explain;
    bool enabled;
  } cases[] = {
      {1, "Complete 2 more quests", false},
      {3, "Reward ready to claim", true},
      {7, "Reward ready to claim", true},  // past the purpose
  };
  for (const auto& c : cases) {
    // A farm record beside it must not be read: the form serves the quest-count reward.
    Achievements({Reached(2, 0, 99), Reached(kQuestComplete, 1, c.count)});
    auto* d = OpenQuestDetail();
    ASSERT_NE(d, nullptr);
    d->SetData(*stage2);
    EXPECT_EQ(Text("QuestDetailInfoPopup(Clone)/Accum/Explain"), c.explain) << c.count;
    EXPECT_EQ(Text("QuestDetailInfoPopup(Clone)/Accum/Progress/Label"),
              std::to_string(c.count) + "/3");
    EXPECT_EQ(d->GetRewardBtn->IsEnabled(), c.enabled) << c.count;
    EXPECT_FALSE(Shown("QuestDetailInfoPopup(Clone)/Quest"));
    ui::UIManager::instance()->ClosePopup(PopupType::QuestDetailInfo);
    Frames(1);
  }
  // Any stage row given still reads the quest-completion record.
  Achievements({Reached(kQuestComplete, 1, 3)});
  auto* d = OpenQuestDetail();
  d->SetData(*other);
  EXPECT_EQ(d->achievement.AchievementType, kQuestComplete);
  EXPECT_EQ(d->achievement.AchievementCount, 3);
}

// A board quest under way with an objective the board does not know hides the accept, hand-in
// and cleared rows and leaves the progress and give-up rows as they were.
TEST_F(AchievementAndPhaseQuestScreensTest, BoardDetailOfAnUnknownObjectiveHidesTheOtherRows) {
  auto* d = ui::UIManager::instance()->MakePopup<content::QuestBoardDetailPopup>(
      PopupType::QuestBoardDetail);
  ASSERT_NE(d, nullptr);
  auto row = std::make_shared<nDataTables::cQuestBoard_Quest>();
  row->QuestBoardQuestIDX = 900;
  row->QuestBoardObjectiveType = nDataTables::QuestBoardObjectiveType::QBOT_None;
  core::QuestBoardProgressData entry;
  entry.questIDX = 900;
  entry.tableData = row;
  entry.resData = std::make_shared<pc::QuestBoardQuestInfo>();
  entry.resData->Progress =
      static_cast<uint16_t>(nDataTables::QuestBoardProgressType::QBPT_Complete);
  d->SetData(entry);
  d->objProgress->SetActive(true);
  d->objCancel->SetActive(true);
  d->objRecieveAble->SetActive(true);
  ASSERT_TRUE(d->objComplete->ActiveSelf() && d->objClear->ActiveSelf());
  entry.resData->Progress =
      static_cast<uint16_t>(nDataTables::QuestBoardProgressType::QBPT_Progress);
  d->SetData(entry);
  EXPECT_FALSE(d->objRecieveAble->ActiveSelf());
  EXPECT_FALSE(d->objComplete->ActiveSelf());
  EXPECT_FALSE(d->objClear->ActiveSelf());
  EXPECT_TRUE(d->objProgress->ActiveSelf()) << "left as it was";
  EXPECT_TRUE(d->objCancel->ActiveSelf()) << "left as it was";
}

}  // namespace
