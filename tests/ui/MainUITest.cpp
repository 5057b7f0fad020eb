// The main HUD: every hook reaches its refreshes, the strip, the lord panel and power
// count-up, the chat preview, the battle-report button and the working-list badge.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "UITestSupport.h"
#include "core/EventInfo.h"
#include "core/GameData.h"
#include "core/MailInfo.h"
#include "core/MyTownInfo.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/TownCommands.h"
#include "rules/hero/HeroAndArtifact.h"
#include "tables/enums/AllEnums.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/LordTable.h"
#include "ui/MainUI.h"
#include "ui/MainUIHammer.h"
#include "ui/ResourceViewUI.h"
#include "ui/UseGoldCoinUI.h"
#include "widgets/Layout.h"
#include "widgets/Markup.h"
#include "widgets/Tween.h"

namespace ui::testing {
namespace {

using nDataTables::WorkinglistNotiCountType;
using K = WorkinglistNotiCountType;
using C = GameStateChangeType;

// A hub that keeps the working-list flags as the real one does and answers the help check.
class HudHub : public RecordingHub {
 public:
  // Empty at first, so help is refused for each type until a test lists it.
  std::set<nDataTables::AllianceHelpType> helpAllowed;
  // The value is a flag, not a tally: adding the same kind twice leaves 1. It is written before
  // the notice goes out, because observers read the list while they are being notified.
  void AddWorkingListNotiCount(WorkinglistNotiCountType kind) override {
    core::GameData::WorkingListCountList[kind] = 1;
    NotiOnChangeWorkingListCount();
  }
  // Stores 0 and keeps the entry, so a kind that was cleared can be told from one that was never
  // touched.
  void MinusWorkingListNotiCount(WorkinglistNotiCountType kind) override {
    core::GameData::WorkingListCountList[kind] = 0;
    NotiOnChangeWorkingListCount();
  }
  // Tells the registered observers at once, within the call that changed the flag. A HUD hook that
  // sets a flag therefore sees its own badge recount before it returns.
  void NotiOnChangeWorkingListCount() override {
    list.Notify([](core::GameNotification& v) { v.OnChangeWorkingListCount(); });
  }
  // The slot types whose free finish was requested, in order. An empty list proves that a tap
  // asked for none.
  std::vector<int> freeFinishes;
  int rentals = 0;
  void ReqFinishHammerTaskFree(const packet_client2continent::HammerObj& hammer) override {
    freeFinishes.push_back(hammer.Type);
  }
  void ReqExtendPeriodHammerByGoldCoin() override { ++rentals; }
  bool CheckAllowedRequestAllianceHelp(nDataTables::AllianceHelpType type) const override {
    return helpAllowed.count(type) > 0;
  }
};

// Enters the town with a synthesized HUD, a known lord and the recording hub. HUD sources are
// static, so they are emptied before and after a test to keep one test's data from reaching
// another.
class MainUITest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // Must follow the base SetUp, so that this hub is the one the HUD finds when it is built.
    core::services::Set<core::services::Hub>(&hudHub_);
    ResourceViewUI::resourceUseAble = nullptr;
    MainUI::chatSource = nullptr;
    MainUI::battleMailSource = nullptr;
    MainUI::replayBattle = nullptr;
    // Supplies the HUD view from code, so that the tests don't need the shipped template. The
    // tests that want that template clear this factory again.
    UIManager::SetStateViewFactory(GameState::None, [this](engine::Object* parent) {
      auto* v = widgets::CreateView<MainUIView>(*engine_, "", parent, "MainUI");
      v->GetObject().AddComponent<MainUI>();
      return &v->GetObject();
    });
    auto lordInfo = std::make_shared<packet_client2continent::RspMyLordInfo_data>();
    lordInfo->LordInfo = std::make_shared<packet_client2continent::MyLordObj>();
    lordInfo->LordInfo->Level = 12;
    // The bracketed part is valid mark-up, which lets the name label prove that it escapes what a
    // player typed.
    lordInfo->LordInfo->Nickname = "Bob[b]";
    core::GameData::MyTownInfo->MyLordInfo_data = lordInfo;
    core::GameData::MyTownInfo->TotalPower = 1234567;
    auto& texts = services_.localization.texts;
    texts[{"String_UI_Common", 50002}] = "Lv.{0} {1}";
    texts[{"String_UI_MainUI", 50006}] = "{0} attacked you";
    texts[{"String_UI_MainUI", 50007}] = "Lv.{0} monster";
    texts[{"String_UI_MainUI", 50008}] = "You attacked {0}";
    texts[{"String_ui_chatting", 15}] = "[{0}]{1}[-]";
  }
  // The sources may hold lambdas that refer to a finished test's locals, so they are emptied. The
  // base hub returns before hudHub_ is destroyed with the fixture.
  void TearDown() override {
    ResourceViewUI::resourceUseAble = nullptr;
    MainUI::chatSource = nullptr;
    MainUI::battleMailSource = nullptr;
    MainUI::replayBattle = nullptr;
    core::services::Set<core::services::Hub>(&hub_);
    UITest::TearDown();
  }
  // Settles before fetching the HUD, since the change of state takes time to finish. The result
  // may be null, so callers assert on it.
  MainUI* EnterTown() {
    ui_->ChangeGameState(C::MyTown);
    Settle();
    return MainUI::Current();
  }
  // A missing object and an object without a label both give the marker text, which keeps a failed
  // lookup apart from a label that is really empty.
  static std::string Label(MainUI* hud, const char* path) {
    auto* o = widgets::FindByPath(hud->GetObject(), path);
    auto* l = o ? o->GetComponent<widgets::UILabel>() : nullptr;
    return l ? l->Text() : "<none>";
  }
  // True when the object and its ancestors are active. A path that isn't found reads as hidden.
  static bool Shown(MainUI* hud, const char* path) {
    auto* o = widgets::FindByPath(hud->GetObject(), path);
    return o && o->ActiveInHierarchy();
  }
  // Type 1 is the permanent slot and type 2 the rented one; state 1 is idle and 2 working. The
  // other fields keep their defaults, so a rented slot made here has no running rental.
  static packet_client2continent::HammerObj Slot(uint16_t type, uint16_t state) {
    packet_client2continent::HammerObj h;
    h.Type = type;
    h.State = state;
    return h;
  }
  // The town with these work slots, its buttons started.
  MainUI* EnterTownWith(std::vector<packet_client2continent::HammerObj> slots) {
    auto hammers = std::make_shared<packet_client2continent::RspMyHammerInfo_data>();
    hammers->Hammers = std::move(slots);
    core::GameData::MyTownInfo->MyHammerInfo_data = hammers;
    MainUI* hud = EnterTown();
    Frames(1);
    return hud;
  }

  HudHub hudHub_;
};

// Fires the hooks listed in the table and compares the recorded refreshes with the row, order
// included.
TEST_F(MainUITest, EveryHookReachesItsRefreshesInOrder) {
  MainUI* hud = EnterTown();
  ASSERT_NE(hud, nullptr);
  // Fixes the table's size, so a hook added or dropped has to be acknowledged here.
  ASSERT_EQ(MainUI::HookTable().size(), 99u);
  // Chat hooks are ignored for a type that isn't in focus, so the focus is set to the type with
  // which the table's hooks are fired.
  core::GameData::curFocusChattingType = nDataTables::ChattingType{};  // the default argument
  std::set<std::string_view> seen;
  for (const auto& row : MainUI::HookTable()) {
    // Inserting a name a second time reports false, which exposes a duplicate row.
    EXPECT_TRUE(seen.insert(row.hook).second) << row.hook << " listed twice";
    if (row.hook == "OnCompleteAchievement") continue;  // guarded by its type, below
    hud->traceRefreshes = true;
    // Starts each row with an empty trace, so the refreshes made on entry or by the row before
    // don't count.
    hud->refreshTrace.clear();
    ASSERT_TRUE(FireMainUIHook(*hud, row.hook)) << row.hook;
    std::vector<HudRefresh> heard;
    for (HudRefresh r : hud->refreshTrace) {
      // A flag change re-notifies every observer: the badge recount is the hub's echo.
      if (row.refreshes.back() == HudRefresh::WorkingListFlags && r == HudRefresh::WorkingListBadge)
        continue;
      heard.push_back(r);
    }
    EXPECT_EQ(heard, row.refreshes) << row.hook;
  }
  // A hook name the HUD doesn't handle is reported as false, which gives the assertion on the
  // table's names its meaning.
  EXPECT_FALSE(FireMainUIHook(*hud, "OnUpdateFriendList"));

  hud->refreshTrace.clear();
  // The default type isn't the achievement screen's, so the guard stops it before a refresh.
  hud->OnCompleteAchievement(nDataTables::AchievementUIType{});
  EXPECT_TRUE(hud->refreshTrace.empty());
  hud->OnCompleteAchievement(nDataTables::AchievementUIType::AUIT_Achievement_UI);
  EXPECT_EQ(hud->refreshTrace, std::vector<HudRefresh>{HudRefresh::RewardMarker});

  // A chat hook for the type not in focus changes nothing.
  core::GameData::curFocusChattingType = nDataTables::ChattingType::CTT_Alliance;
  hud->refreshTrace.clear();
  hud->OnRecentChatListByRoom(nDataTables::ChattingType::CTT_Continent);
  EXPECT_TRUE(hud->refreshTrace.empty());
}

// The strip is 127 wide with gold alone and gains 88 for each unlocked resource: two give 127 +
// 176 = 303, four give 127 + 352 = 479.
TEST_F(MainUITest, ResourceStripGrowsByEntryAwayFromItsEdge) {
  struct Case {
    std::set<int> unlocked;
    int width;
  };
  using R = ResourceViewUI;
  // A missing object yields a far-off number, so a wrong path fails the position checks instead of
  // passing as 0.
  auto x = [](MainUI* hud, const char* path) {
    auto* o = widgets::FindByPath(hud->GetObject(), path);
    return o ? o->LocalPosition().x : -1e9f;
  };
  for (const Case& c : {Case{{}, 127}, Case{{R::RT_Food, R::RT_Stone}, 303},
                        Case{{R::RT_Food, R::RT_Wood, R::RT_Stone, R::RT_Iron}, 479}}) {
    ResourceViewUI::resourceUseAble = [&](int kind) { return c.unlocked.count(kind) > 0; };
    MainUI* hud = EnterTown();
    ASSERT_NE(hud, nullptr);
    widgets::UISprite* bg = hud->view->spResources.Get();
    EXPECT_EQ(bg->Width(), c.width);
    // The anchors must span the same width as the sprite, so both are checked.
    EXPECT_EQ(bg->rightAnchor.absolute - bg->leftAnchor.absolute, c.width);
    EXPECT_EQ(Shown(hud, "Panel/Resources/Food"), c.unlocked.count(R::RT_Food) > 0);
    EXPECT_EQ(Shown(hud, "Panel/Resources/Iron"), c.unlocked.count(R::RT_Iron) > 0);
    // The shown entries close up beside the gold coin, in their order, one entry apart.
    hud->view->objGoldCoinResource->SetLocalPosition({52, 0, 0});
    hud->SetResourcesUI();
    // With the coin at 52 the nearest entry sits one step of 88 to its left, at -36, and the next
    // at -124. Stone is nearest because the entries keep their order towards the coin.
    if (c.unlocked.size() == 2) {
      EXPECT_FLOAT_EQ(x(hud, "Panel/Resources/Food"), -124);
      EXPECT_FLOAT_EQ(x(hud, "Panel/Resources/Stone"), -36);
      // A mirrored layout keeps the entries right of the coin, the last one next to it.
      hud->view->objGoldCoinResource->SetLocalPosition({-52, 0, 0});
      // Now the food entry lies right of the coin, which makes the layout mirrored. Counting from
      // -52, stone lands at 36 and food at 124.
      hud->view->objFoodResource->SetLocalPosition({300, 0, 0});
      hud->SetResourcesUI();
      EXPECT_FLOAT_EQ(x(hud, "Panel/Resources/Food"), 124);
      EXPECT_FLOAT_EQ(x(hud, "Panel/Resources/Stone"), 36);
    } else if (c.unlocked.size() == 4) {
      // Four steps from the coin: 52 - 4 * 88 = -300 for the first entry, and -36 for the last.
      EXPECT_FLOAT_EQ(x(hud, "Panel/Resources/Food"), -300);
      EXPECT_FLOAT_EQ(x(hud, "Panel/Resources/Iron"), -36);
    }
    // Leaves the town so that the next case builds its HUD with its own set of unlocked resources.
    ui_->ChangeGameState(C::Field);
    Settle();
  }
}

TEST_F(MainUITest, LordPanelShowsNameLevelAndSeparatedPower) {
  MainUI* hud = EnterTown();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(Label(hud, "Panel/Lord/Level"), "12");
  EXPECT_EQ(Label(hud, "Panel/Lord/Power"), "1,234,567");
  // The nickname is the player's text: its brackets never become mark-up.
  const std::string name = Label(hud, "Panel/Lord/Name");
  EXPECT_EQ(name.find("[b]"), std::string::npos) << name;
  EXPECT_NE(name.find("Bob"), std::string::npos) << name;

  // No toast open: the label jumps.
  core::GameData::MyTownInfo->TotalPower = 2000;
  hud->OnUpdateLordPower();
  EXPECT_EQ(Label(hud, "Panel/Lord/Power"), "2,000");

  // The marker stays while any one reward flag is up.
  core::GameData::bNewLordSkillPoint = true;
  core::GameData::bCompleteAchievement = true;
  hud->OnNotiLordSkillReset();
  EXPECT_TRUE(Shown(hud, "Panel/Lord/RewardReady"));
  core::GameData::bNewLordSkillPoint = false;
  hud->OnNotiLordSkillReset();
  EXPECT_TRUE(Shown(hud, "Panel/Lord/RewardReady"));
  core::GameData::bCompleteAchievement = false;
  hud->OnNotiLordSkillReset();
  EXPECT_FALSE(Shown(hud, "Panel/Lord/RewardReady"));

  // The VIP marker flips only on a change of state; the badge shows one of its labels.
  EXPECT_FALSE(Shown(hud, "Panel/Lord/VIP/Active"));
  EXPECT_FALSE(Shown(hud, "Panel/Lord/VIP/Active/On"));
  EXPECT_TRUE(Shown(hud, "Panel/Lord/VIP/Off"));
  // Any time left turns the marker on; the zero below turns it off. The second zero repeats the
  // state already reached and must change nothing.
  hud->OnUpdateVIPActiveTimer(5);
  EXPECT_TRUE(hud->isVipOn);
  EXPECT_TRUE(Shown(hud, "Panel/Lord/VIP/Active"));
  EXPECT_TRUE(Shown(hud, "Panel/Lord/VIP/Active/On"));
  hud->OnUpdateVIPActiveTimer(0);
  hud->OnUpdateVIPActiveTimer(0);
  EXPECT_FALSE(Shown(hud, "Panel/Lord/VIP/Active"));

  // Stamina over the cap and the highest level both show full bars.
  auto lords = std::make_shared<nDataTables::cLordTable>();
  lords->LordStatus.push_back({.LordLevel = 12, .LordMaxRegenStamina = 100});
  lords->LordStatus.push_back(
      {.LordLevel = 13, .LordRequiredExp = 400, .LordMaxRegenStamina = 100});
  datatables::Install(lords);
  // 100 of the 400 that level 13 requires fills a quarter of the bar.
  core::GameData::MyTownInfo->MyLordInfo_data->LordInfo->Experience = 100;
  // 150 against a cap of 100 would be 1.5, and the bar must stop at 1.
  core::GameData::MyTownInfo->MyLordInfo_data->LordInfo->Stamina = 150;
  hud->OnUpdateLordExperience();
  hud->OnUpdateLordStamina();
  EXPECT_FLOAT_EQ(hud->view->ExpProgress->Value(), 0.25f);
  EXPECT_FLOAT_EQ(hud->view->StaminaProgress->Value(), 1.f);
  // With an empty table there is no next level, which the HUD treats as the highest level reached:
  // the bar is full and nothing is divided by a missing requirement.
  datatables::Install(std::make_shared<nDataTables::cLordTable>());
  hud->OnUpdateLordExperience();
  EXPECT_FLOAT_EQ(hud->view->ExpProgress->Value(), 1.f);
}

TEST_F(MainUITest, PowerCountUpEndsExactlyOnTheLordsPower) {
  struct Case {
    int64_t from, to;
  };
  // A very large gain and a small one, so the count-up must come out exact whatever the size of
  // its steps.
  for (const Case& c : {Case{0, 123456789}, Case{1000, 1500}}) {
    core::GameData::MyTownInfo->TotalPower = c.from;
    MainUI* hud = EnterTown();
    ASSERT_NE(hud, nullptr);
    // Raised after the HUD has shown the old power, so the label has a distance to count over.
    core::GameData::MyTownInfo->TotalPower = c.to;
    hud->SetLordPower_Animation();
    std::vector<std::string> seen;
    for (int i = 0; i < 30; ++i) {
      Frames(1);
      seen.push_back(Label(hud, "Panel/Lord/Power"));
    }
    // Thirty frames, about one second, must be enough to finish, and the last text has to be the
    // exact power and not a rounded step near it.
    EXPECT_EQ(seen.back(), base::Format("{0:N0}", c.to));
    // The fourth frame still differs from the final text, so the label didn't jump. In both cases
    // it has already passed 1,000, so it must carry a separator.
    EXPECT_NE(seen[3], seen.back()) << "counts up over several frames";
    EXPECT_NE(seen[3].find(','), std::string::npos) << seen[3];
    // The label's colour must be back to normal once the counting ends.
    EXPECT_EQ(hud->view->LordPowerLabel->color, hud->normalPowerLabelColor);
    ui_->ChangeGameState(C::Field);
    Settle();
  }
}

// The HUD built from its shipped template instead of synthesized parts.
void UseShippedHudTemplates() {
  // The resources are looked for under this environment variable, or under the working directory
  // when it isn't set.
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  const std::filesystem::path dir =
      std::filesystem::path(root ? root : ".") / "resources/3_AssetBundle";
  // The loader is kept after this function returns, so it captures the directory by value. A file
  // that can't be opened yields no template instead of an empty one. Callers take the loader out
  // again once their HUD is built.
  widgets::ViewTemplates::SetLoader([dir](std::string_view path) -> std::optional<std::string> {
    std::ifstream in(dir / (std::string(path) + ".json"));
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  });
  // The fixture's factory would otherwise go on supplying the synthesized HUD.
  UIManager::ClearStateViewFactories();
}

TEST_F(MainUITest, APowerGainFliesToTheLabelAndTheCountUpPulsesItsScale) {
  core::GameData::MyTownInfo->TotalPower = 1000;
  UseShippedHudTemplates();
  MainUI* hud = EnterTown();
  // Removed before the assertion below, which leaves the test when it fails and would keep the
  // loader installed.
  widgets::ViewTemplates::SetLoader(nullptr);
  ASSERT_NE(hud, nullptr);
  // No gain: the label just shows the power, nothing flies.
  hud->MakeGetPowerEff({100, 100, 0});
  EXPECT_EQ(hud->view->EffectPanel->Children().size(), 1u);  // the template only

  core::GameData::MyTownInfo->TotalPower = 1500;
  hud->MakeGetPowerEff({100, 100, 0});
  ASSERT_EQ(hud->view->EffectPanel->Children().size(), 2u);
  // The new effect is added behind the template, so it is the last child.
  engine::Object* eff = hud->view->EffectPanel->Children().back();
  auto* fly = eff->GetComponent<widgets::TweenPosition>();
  ASSERT_NE(fly, nullptr);
  // The flight runs between world positions, as the landing point belongs to a different part of
  // the HUD.
  EXPECT_TRUE(fly->worldSpace);
  const engine::Vec3 landing = hud->view->LordPowerEffectTrans->Position();
  EXPECT_FLOAT_EQ(fly->to.x, landing.x);
  // The start was given with a depth of 0 but takes the landing point's, so the effect stays on
  // one plane as it flies.
  EXPECT_FLOAT_EQ(fly->from.z, landing.z);
  EXPECT_EQ(Label(hud, "Panel/Lord/Power"), "1,000");  // counts only once landed
  auto* pulse = hud->view->LordPowerLabel->GetObject().GetComponent<widgets::TweenScale>();
  ASSERT_NE(pulse, nullptr);
  bool grew = false;
  // Three seconds of frames cover both the flight and the count-up that follows it.
  for (int i = 0; i < 90; ++i) {
    Frames(1);
    // The label rests at a scale of 0.5 in the shipped template. The small margin keeps rounding
    // from passing as growth.
    grew = grew || hud->view->LordPowerLabel->GetObject().LocalScale().x > 0.5f + 1e-3f;
  }
  EXPECT_TRUE(grew) << "the scale tween plays while counting";
  EXPECT_EQ(Label(hud, "Panel/Lord/Power"), "1,500");
  EXPECT_FLOAT_EQ(hud->view->LordPowerLabel->GetObject().LocalScale().x, 0.5f);
  EXPECT_FALSE(pulse->IsPlaying());
  EXPECT_EQ(hud->view->LordPowerLabel->color, hud->normalPowerLabelColor);
  EXPECT_EQ(hud->view->EffectPanel->Children().size(), 1u);  // the landed effect is gone
}

// Fills the preview's rows from the bottom and checks which lines are left out, which text is used
// and how mark-up typed by players is treated.
TEST_F(MainUITest, ChatPreviewStacksNewestLowestAndEscapesOtherPlayers) {
  core::GameData::curFocusChattingType = nDataTables::ChattingType::CTT_Continent;
  // Of these four, only Ann's and Cid's lines reach the preview: the entry numbered 0 and the one
  // flagged true are passed over. That leaves the top row empty.
  std::vector<MainUI::ChatLine> lines = {
      {0, false, "Ghost", "never shown", {}},
      {5, false, "Ann", "[FF0000]red[-]", {}},
      {6, true, "Sys", "loading", {}},
      {7, false, "Cid", "hola", std::string("hello")},
  };
  MainUI::chatSource = [&](nDataTables::ChattingType) { return lines; };
  MainUI* hud = EnterTown();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->view->chattingTypeIcon->SpriteName(), "Chat");
  // Cid's line carries a second text, and the preview prefers it to the one he typed.
  EXPECT_EQ(Label(hud, "Panel/Chat/Row2/Message"), "hello");
  const std::string older = Label(hud, "Panel/Chat/Row1/Message");
  EXPECT_NE(older, "[FF0000]red[-]");  // shown as typed, not as colour
  EXPECT_NE(older.find("red"), std::string::npos);
  // A row without a line is blanked in both labels, so no older text can remain in it.
  EXPECT_EQ(Label(hud, "Panel/Chat/Row0/Message"), "");
  EXPECT_EQ(Label(hud, "Panel/Chat/Row0/Nickname"), "");
  // The name is wrapped in the HUD's own colour tags, so mark-up does take effect here, unlike in
  // the message.
  EXPECT_EQ(Label(hud, "Panel/Chat/Row2/Nickname"), "[FF8A30FF]Cid[-]");
}

TEST_F(MainUITest, BattleReportButtonShowsFifteenSecondsAndRestarts) {
  // An optional, so the source can also answer that there is no mail. The source refers to it, and
  // reassigning it changes what the next hook finds.
  std::optional<MainUI::BattleMail> mail = MainUI::BattleMail{1, true, false, "", "Dan", 0};
  MainUI::battleMailSource = [&](nDataTables::MailCategoryType) { return mail; };
  std::vector<std::string> replayed;
  MainUI::replayBattle = [&](const MainUI::BattleMail& m) {
    // Joins the two fields that tell the mails apart. The later expectation of 33 thus shows an
    // empty name and the second mail's level, not Dan's report.
    replayed.push_back(m.DefenserLordNickname + std::to_string(m.MonsterLv));
  };
  MainUI* hud = EnterTown();
  ASSERT_NE(hud, nullptr);
  const char* kButton = "Panel/BattleVisual";
  // Adds a slide for the HUD to start. It is disabled first, so that if it plays later, the HUD
  // set it going.
  auto* slide = hud->view->battleVisualMenuObj->AddComponent<widgets::TweenPosition>();
  slide->duration = 0.3f;
  slide->SetEnabled(false);

  // Other categories and scout reports never show it.
  hud->OnNewMailExceptQuillTalkGroup(nDataTables::MailCategoryType{});
  EXPECT_FALSE(Shown(hud, kButton));
  // Now the category is right and the mail's type is the obstacle, so the two conditions are
  // tested apart.
  mail->MailType = 6;
  hud->OnNewMailExceptQuillTalkGroup(nDataTables::MailCategoryType::MCT_PvPReport);
  EXPECT_FALSE(Shown(hud, kButton));

  mail->MailType = 1;
  hud->OnNewMailExceptQuillTalkGroup(nDataTables::MailCategoryType::MCT_PvPReport);
  EXPECT_TRUE(Shown(hud, kButton));
  // It slides in by its position tween.
  EXPECT_TRUE(slide->IsPlaying());
  EXPECT_NE(Label(hud, "Panel/BattleVisual/Label").find("Dan"), std::string::npos);
  // The frames run at 30 a second, so multiples of 30 count whole seconds.
  Frames(10 * 30);  // 10 s
  mail = MainUI::BattleMail{8, false, false, "", "", 33};
  // Arrives at 10 seconds and starts the 15 again, moving the end from 15 to 25 seconds. The check
  // at 20 would fail if the first run were still in force.
  hud->OnNewMailExceptQuillTalkGroup(nDataTables::MailCategoryType::MCT_PvEReport);
  Frames(10 * 30);  // 20 s after the first: the second's 15 s still run
  EXPECT_TRUE(Shown(hud, kButton));
  EXPECT_NE(Label(hud, "Panel/BattleVisual/Label").find("33"), std::string::npos);
  widgets::ScreenDriver screen(*engine_);
  ASSERT_TRUE(screen.Tap("UI Root/MainUI/Panel/BattleVisual"));
  EXPECT_EQ(replayed, std::vector<std::string>{"33"});
  // Reaches 26 seconds, one past the restarted end.
  Frames(6 * 30);
  EXPECT_FALSE(Shown(hud, kButton));

  // While the tutorial holds the button no sequence starts.
  core::GameData::MailInfo->isStopedBattleBtn = true;
  hud->OnNewMailExceptQuillTalkGroup(nDataTables::MailCategoryType::MCT_PvEReport);
  EXPECT_FALSE(Shown(hud, kButton));
  core::GameData::MailInfo->isStopedBattleBtn = false;

  // Switching the panel off hides it for good.
  hud->OnNewMailExceptQuillTalkGroup(nDataTables::MailCategoryType::MCT_PvEReport);
  // Switching off ends the sequence itself. When the panel comes back, the rest of the 15 seconds
  // is not resumed.
  hud->MainUIPanelActive(false);
  hud->MainUIPanelActive(true);
  EXPECT_FALSE(Shown(hud, kButton));
}

// The invitation banner names the inviting lord, shows his great man's portrait and the
// alliance, and hides again once tapped.
TEST_F(MainUITest, TheInvitationBannerShowsTheInvitingLord) {
  MainUI* hud = EnterTown();
  ASSERT_NE(hud, nullptr);
  EXPECT_FALSE(Shown(hud, "Panel/AllianceInvite"));
  packet_client2continent::NotiRecvAllianceInvite_data noti;
  // An opening colour tag in the name. Unescaped, it would colour the label instead of being shown
  // as typed.
  noti.LordNickname = "[FF0000]Rex";
  noti.LordGreatmanType = 1;
  noti.AllianceName = "Dawn";
  hud->OnGetAllianceInvite(noti);
  EXPECT_TRUE(Shown(hud, "Panel/AllianceInvite"));
  EXPECT_EQ(Label(hud, "Panel/AllianceInvite/Nickname"), widgets::EscapeMarkup("[FF0000]Rex"));
  // Compared with the image the rules give for the same type, so the test doesn't repeat a
  // resource name.
  EXPECT_EQ(hud->view->otherLordTexture->mainTexture,
            rules::GameUtils::GetSmallGreatManImage(nDataTables::GreatManType(1)));
  hud->OnOpenInviteAllianceMail();
  EXPECT_FALSE(Shown(hud, "Panel/AllianceInvite"));
}

// Leads town research and a period hammer through their hooks and checks after each step which
// flags are up and what the badge counts.
TEST_F(MainUITest, WorkingListFlagsFollowTheWork) {
  MainUI* hud = EnterTown();
  ASSERT_NE(hud, nullptr);
  const char* kBadge = "Panel/WorkingList/Badge";
  EXPECT_FALSE(Shown(hud, kBadge));
  // Gives -1 for a kind without an entry, so a flag that was cleared to 0 can be told from one
  // that was never set.
  auto flag = [](K k) {
    auto it = core::GameData::WorkingListCountList.find(k);
    return it != core::GameData::WorkingListCountList.end() ? it->second : -1;
  };

  packet_client2continent::BuildingObj lab;
  // The help flag is raised at the start of work only if the hub allows a request, so town
  // research is permitted here.
  hudHub_.helpAllowed = {nDataTables::AllianceHelpType::ALHT_TownTech};
  hud->OnStartResearchTownTechTimer(lab);
  EXPECT_EQ(flag(K::AllianceHelp_Research), 1);
  EXPECT_EQ(Label(hud, "Panel/WorkingList/Badge/Count"), "1");
  // One flag goes down as another comes up: help is no longer needed and the result waits to be
  // collected. The badge therefore stays at 1.
  hud->OnFinishResearchTownTechTimer(lab);
  EXPECT_EQ(flag(K::AllianceHelp_Research), 0);
  EXPECT_EQ(flag(K::Collect_Technology), 1);
  EXPECT_EQ(Label(hud, "Panel/WorkingList/Badge/Count"), "1");

  packet_client2continent::HammerObj hammer;
  hammer.Type = 2;  // period
  hud->OnFreeBuildAbleHammerTimer(hammer);
  EXPECT_EQ(flag(K::FreeBuild_PeriodHammer), 1);
  // The finished research still waits beside the hammer's free finish, which makes two.
  EXPECT_EQ(Label(hud, "Panel/WorkingList/Badge/Count"), "2");
  // Cancelling lowers both flags of this hammer, the free finish and the help request.
  hud->OnCancelHammerTimer(hammer);
  EXPECT_EQ(flag(K::FreeBuild_PeriodHammer), 0);
  EXPECT_EQ(flag(K::AllianceHelp_PeriodHammer), 0);
  // A copy, not a reference, so it can be compared after the next hook. Type 7 belongs to no known
  // hammer and must leave the list untouched.
  const auto before = core::GameData::WorkingListCountList;
  hammer.Type = 7;
  hud->OnFreeBuildAbleHammerTimer(hammer);
  EXPECT_EQ(core::GameData::WorkingListCountList, before);

  // Once help has been asked for there is nothing left to request, so the flag is written as 0
  // even though it was never up.
  hud->OnRequestAllianceHelp(nDataTables::AllianceHelpType::ALHT_GreatmanResearch);
  EXPECT_EQ(flag(K::AllianceHelp_GreatmanResearch), 0);
  // Collecting clears the last raised flag, and a badge with nothing to count is hidden.
  hud->OnCollectedTownTech(lab);
  EXPECT_FALSE(Shown(hud, kBadge));

  widgets::ScreenDriver screen(*engine_);
  ASSERT_TRUE(screen.Tap("UI Root/MainUI/Panel/WorkingList"));
  EXPECT_TRUE(ui_->IsOpenPopup(PopupType::WorkingList));
}

TEST_F(MainUITest, ScreenDumpReadsTheHud) {
  // Food alone is unlocked, which gives the strip one resource next to the gold.
  ResourceViewUI::resourceUseAble = [](int kind) { return kind == ResourceViewUI::RT_Food; };
  ASSERT_NE(EnterTown(), nullptr);
  const std::string dump = Dump();
  EXPECT_NE(dump.find("1,234,567"), std::string::npos) << dump;
  EXPECT_NE(dump.find("WorkingList"), std::string::npos) << dump;
  // The field button does nothing while the cloud is up.
  ui_->ChangeGameState(C::Field);
  // Called before the change has settled, while the cloud is still up. Settling first would remove
  // the condition under test.
  MainUI::Current()->SelectFieldBtn();
  Settle();
  EXPECT_EQ(ui_->GetCurGameState(), GameState::Field);
}

// Walks one countdown from its start through zero and beyond, then checks the event and voucher
// icons and the skill button.
TEST_F(MainUITest, TownBuffCountdownFollowsTheEarliestBuffAndEndsOnZero) {
  const int64_t kTick = 1'000'000'000'000;
  // Sixty seconds in server ticks, of which a second has 1,000,000,000.
  const int64_t kMinute = 60'000'000'000;
  services_.transport.serverTick = kTick;
  auto buffs = std::make_shared<packet_client2continent::RspMyBuffEffectInfo_data>();
  buffs->BuffEffectInfo = std::make_shared<packet_client2continent::MyBuffEffectObj>();
  packet_client2continent::Buff late, early;
  late.BuffID = 1;
  // The later buff stands first in the list, so picking the first entry instead of the earliest
  // end would show two hours and not 30:00.
  late.EndTick = kTick + 120 * kMinute;
  early.BuffID = 2;
  early.EndTick = kTick + 30 * kMinute;
  packet_client2continent::Buff unlisted;  // a buff the buff list leaves out
  unlisted.BuffID = 3;
  // Ends before the others. If the unlisted group weren't left out, the label would start at
  // 01:00.
  unlisted.EndTick = kTick + kMinute;
  buffs->BuffEffectInfo->BuffList = std::vector{late, early, unlisted};
  core::GameData::MyTownInfo->MyBuffEffectInfo_data = buffs;
  auto effects = std::make_shared<nDataTables::cEffectTable>();
  for (int id : {1, 2, 3}) {
    nDataTables::cBuff_Attribute row;
    row.BuffEffectIDType = nDataTables::BuffEffectIDType(id);
    // Buffs 1 and 2 share group 10, which the display list below names. Buff 3 goes to group 99,
    // which it doesn't.
    row.BuffEffectGroupType = nDataTables::BuffEffectGroupType(id == 3 ? 99 : 10);
    effects->Buff_Attribute.push_back(row);
  }
  nDataTables::cBuffPopupList_Display listed;
  listed.BuffEffectGroupType = nDataTables::BuffEffectGroupType(10);
  effects->BuffPopupList_Display = {listed};
  datatables::Install(effects);
  MainUI* hud = EnterTown();
  ASSERT_NE(hud, nullptr);
  const char* kTime = "Panel/Buffs/Town/Time";
  EXPECT_TRUE(Shown(hud, "Panel/Buffs/Town"));
  EXPECT_EQ(Label(hud, kTime), "30:00");
  services_.transport.serverTick += 1'000'000'000;
  // One frame more than a second's worth, so that the step made once a second has certainly
  // happened.
  Frames(31);
  EXPECT_EQ(Label(hud, kTime), "29:59");
  // Exactly the end of the earliest buff: nothing is left, and the label must say so instead of
  // staying on its last second.
  services_.transport.serverTick = early.EndTick;
  Frames(31);
  EXPECT_EQ(Label(hud, kTime), "00:00");
  services_.transport.serverTick += 5'000'000'000;  // the countdown has ended: no negative time
  Frames(31 * 3);
  EXPECT_EQ(Label(hud, kTime), "00:00");
  // The end of the countdown doesn't hide the icon.
  EXPECT_TRUE(Shown(hud, "Panel/Buffs/Town"));
  EXPECT_FALSE(Shown(hud, "Panel/Buffs/Event"));

  // A seasonal event ends at a calendar moment: its countdown reads the server time.
  struct CalendarTransport : test::FakeTransport {
    int64_t CurServerTime() const override { return 5'000 * kMinute; }
  } calendar;
  // Takes over the tick reached so far, so the countdowns that use it notice no jump.
  calendar.serverTick = services_.transport.serverTick;
  auto* before = core::services::Set<core::services::Transport>(&calendar);
  // 5,010 minutes less the present 5,000 leaves 10:00.
  MainUI::eventBuffEnds = [&] { return std::vector<int64_t>{5'010 * kMinute}; };
  hud->OnUpdateSeasonalEventInfo();
  EXPECT_TRUE(Shown(hud, "Panel/Buffs/Event"));
  EXPECT_EQ(Label(hud, "Panel/Buffs/Event/Time"), "10:00");
  MainUI::eventBuffEnds = nullptr;
  // The calendar transport is a local of this test, so the earlier one returns before it goes out
  // of scope.
  core::services::Set<core::services::Transport>(before);

  // The voucher icon shows the package listed first among equal ends.
  MainUI::voucherBuffs = [&] {
    // Both end at the same tick, so the order in the list is the only thing that can decide.
    return std::vector<MainUI::BuffEnd>{{5, kTick + kMinute, "pkg_a"},
                                        {6, kTick + kMinute, "pkg_b"}};
  };
  hud->OnGetVoucherCashPackageInfo();
  EXPECT_EQ(hud->view->voucerBuffSprite->SpriteName(), "pkg_a");
  MainUI::voucherBuffs = nullptr;

  // Observing another continent hides the skill button; returning shows it.
  hud->OnObserveOtherContinent();
  EXPECT_FALSE(Shown(hud, "Panel/GreatManSkill"));
  hud->OnReturnMyContinent();
  EXPECT_TRUE(Shown(hud, "Panel/GreatManSkill"));
}

// Tells apart two questions: whether an event runs, which shows the button, and what the hall
// offers, which decides the popup its tap opens.
TEST_F(MainUITest, EventHallButtonRoutesAndFreePlaysShowOneAtATime) {
  EventHallOffers offers;
  offers.monsterInvadeRanking = true;
  MainUI::eventHallOffers = [&] { return offers; };
  // Both free plays are available, yet one button shows at a time; the slot machine goes before
  // the card game.
  MainUI::freeSlotMachine = [] { return true; };
  MainUI::freeCardGame = [] { return true; };
  // The button follows the running events, not what the hall would list: an ended ranking
  // alone keeps it hidden.
  packet_client2continent::RspGetRankingEventTime_data invade;
  // The event exists but hasn't been started. The offer above would list it, and the button must
  // still stay hidden.
  invade.RankingGroupType =
      static_cast<uint16_t>(nDataTables::ActionPointRankingGroupType::APRGT_MonsterInvadeEvent);
  core::GameData::EventInfo->actionPointEventList = {invade};
  MainUI* hud = EnterTown();
  ASSERT_NE(hud, nullptr);
  EXPECT_FALSE(Shown(hud, "Panel/Events/EventHall"));
  core::GameData::EventInfo->actionPointEventList.front().IsStart = true;
  // The start flag was changed in place, so the buttons have to be worked out again before they
  // can show it.
  hud->SetEventButtonGrid();
  EXPECT_TRUE(Shown(hud, "Panel/Events/EventHall"));
  EXPECT_TRUE(Shown(hud, "Panel/Events/FreeSlotMachine"));
  EXPECT_FALSE(Shown(hud, "Panel/Events/FreeCardGame"));
  widgets::ScreenDriver screen(*engine_);
  ASSERT_TRUE(screen.Tap("UI Root/MainUI/Panel/Events/EventHall"));
  // With one offer the hall is skipped and that event's own popup opens. Once a second offer joins
  // below, the tap leads to the list.
  EXPECT_TRUE(ui_->IsOpenPopup(PopupType::EventMonsterInvade));
  ui_->CloseAllPopup();
  offers.raidRanking = true;
  ASSERT_TRUE(screen.Tap("UI Root/MainUI/Panel/Events/EventHall"));
  EXPECT_TRUE(ui_->IsOpenPopup(PopupType::EventList));
  MainUI::eventHallOffers = nullptr;
  MainUI::freeSlotMachine = MainUI::freeCardGame = nullptr;
  // This list lives in GameData, so its entry is taken out again.
  core::GameData::EventInfo->actionPointEventList.clear();
}

// Builds the HUD from the shipped template and checks what the synthesized view can't show: the
// grids, the widths and the text of labels inside the real hierarchy.
TEST_F(MainUITest, ShippedTemplateBuildsTheHud) {
  UseShippedHudTemplates();
  auto wallet = std::make_shared<packet_client2continent::RspMyWalletInfo_data>();
  wallet->Wallet = std::make_shared<packet_client2continent::Wallet>();
  packet_client2continent::Resource food;
  food.Type = ResourceViewUI::RT_Food;
  // Amounts in the strip are shortened, so 1500 must read 1.5K in the dump.
  food.Amount = 1500;
  wallet->Wallet->RcsWallet = std::vector{food};
  core::GameData::MyTownInfo->MyWalletInfo_data = wallet;
  ResourceViewUI::resourceUseAble = [](int kind) {
    return kind == ResourceViewUI::RT_Food || kind == ResourceViewUI::RT_Wood;
  };
  // Alone in their grids, the free play and the voucher icon close up to the first place.
  MainUI::freeSlotMachine = [] { return true; };
  MainUI::voucherBuffs = [] { return std::vector<MainUI::BuffEnd>{{5, 1, "pkg_a"}}; };
  MainUI* hud = EnterTown();
  // The sources have done their work once the HUD is built. They are cleared before the
  // assertions, which may leave the test early.
  widgets::ViewTemplates::SetLoader(nullptr);
  MainUI::freeSlotMachine = nullptr;
  MainUI::voucherBuffs = nullptr;
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->view->eventGridList.size(), 1u);
  EXPECT_EQ(hud->view->objFreeSlotmachine->GetObject().LocalPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(hud->view->voucherBuffIcon->GetObject().LocalPosition(), (engine::Vec3{0, 0, 0}));
  // The base width plus 88 for food and for wood, 303 in total.
  EXPECT_EQ(hud->view->spResources->Width(), 127 + 2 * 88);
  const std::string dump = Dump();
  EXPECT_NE(dump.find("MainUI/Panel/Lord/Power UILabel"), std::string::npos) << dump;
  EXPECT_NE(dump.find("1,234,567"), std::string::npos);
  // The depth depends on what the town state's own template stacks below the HUD.
  const size_t foodLine = dump.find("Panel/Resources/Food/Label UILabel");
  ASSERT_NE(foodLine, std::string::npos) << dump;
  // Cut to the food label's own line, so an equal text elsewhere in the dump can't satisfy the
  // check.
  EXPECT_NE(dump.substr(foodLine, dump.find('\n', foodLine) - foodLine).find("text=\"1.5K\""),
            std::string::npos)
      << dump;
  // One button for the permanent slot and one for the rented one.
  EXPECT_EQ(hud->GetObject().GetComponentsInChildren<MainUIHammer>(true).size(), 2u);
  widgets::ScreenDriver screen(*engine_);
  // The path is taken from the HUD itself, as its place in the shipped hierarchy isn't fixed by
  // this test.
  EXPECT_TRUE(screen.Tap(hud->GetObject().Path() + "/Panel/Mail"));
  EXPECT_TRUE(ui_->IsOpenPopup(PopupType::Mail));
}

TEST_F(MainUITest, TheInvasionAlertShowsItsStageAndTheAlertsCloseUpTheirGrid) {
  // No invasion on entry, so the alert first appears through the hook and the grid has a change to
  // react to.
  bool invasion = false;
  MainUI::existMonsterInvadeMarch = [&] { return invasion; };
  MainUI::monsterInvadeLook = [] {
    return MainUI::MonsterInvadeLook{"icon_Invade_3", widgets::Color{1, 0.5f, 0, 1}};
  };
  MainUI* hud = EnterTown();
  ASSERT_NE(hud, nullptr);
  engine::Object* alerts = hud->view->monsterInvadeAlert->GetObject().Parent();
  int repositions = 0;
  // The grid is added to the alerts' common parent after the HUD was built, so what it counts are
  // the hooks fired from here on.
  alerts->AddComponent<widgets::UIGrid>()->onReposition = [&] { ++repositions; };
  invasion = true;
  // Noted just before each hook. The test asks for at least one further call and leaves open how
  // many a hook makes.
  int before = repositions;
  hud->OnStartMonsterInvadeMarch();
  EXPECT_TRUE(Shown(hud, "Panel/Alerts/MonsterInvade"));
  EXPECT_NE(Dump().find("sprite=icon_Invade_3"), std::string::npos) << Dump();
  EXPECT_EQ(hud->view->monsterInvadeGradeSprite->color, (widgets::Color{1, 0.5f, 0, 1}));
  EXPECT_GT(repositions, before);
  before = repositions;
  // A march changes which alerts are shown just as an invasion does, so it too must close up the
  // grid.
  hud->OnCangeExistMarchToWatchTower(true, false);
  EXPECT_GT(repositions, before);
  MainUI::existMonsterInvadeMarch = nullptr;
  MainUI::monsterInvadeLook = nullptr;
}

TEST_F(MainUITest, AlertsFollowTheMarchesAndTownOnlyNoticesStayInTown) {
  // Already running on entry, so the alert and the attack warning must show without a hook having
  // been fired.
  bool invasion = true;
  MainUI::existMonsterInvadeMarch = [&] { return invasion; };
  MainUI* hud = EnterTown();
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(Shown(hud, "Panel/Alerts/MonsterInvade"));
  EXPECT_TRUE(Shown(hud, "Panel/Alerts/AttackWarning"));

  // The first argument says whether there is a march and the second whether it is an enemy's. An
  // enemy changes the icon as well, and without a march the plain icon returns.
  hud->OnCangeExistMarchToWatchTower(true, true);
  EXPECT_TRUE(Shown(hud, "Panel/Alerts/March/Enemy"));
  EXPECT_EQ(hud->view->MarchAlertSprite->SpriteName(), "icon_Detect2");
  hud->OnCangeExistMarchToWatchTower(false, false);
  EXPECT_FALSE(Shown(hud, "Panel/Alerts/March"));
  EXPECT_EQ(hud->view->MarchAlertSprite->SpriteName(), "icon_Detect");

  // The invasion ends: the warning stays only for a close attack.
  invasion = false;
  hud->OnEndMonsterInvadeMarch();
  EXPECT_FALSE(Shown(hud, "Panel/Alerts/MonsterInvade"));
  EXPECT_FALSE(Shown(hud, "Panel/Alerts/AttackWarning"));
  // A close attack is enough for the warning, with the invasion already over.
  hud->OnCangeExistBeCloseBeAttackMarch(true);
  EXPECT_TRUE(Shown(hud, "Panel/Alerts/AttackWarning"));

  hud->OnStartWallBurnTimer();
  EXPECT_TRUE(Shown(hud, "Panel/Town/Alerts/WallFire"));
  ui_->ChangeGameState(C::Field);
  Settle();
  // The state change brings a HUD of its own, so the pointer from the town must not be used any
  // further.
  hud = MainUI::Current();
  ASSERT_NE(hud, nullptr);
  hud->OnStartWallBurnTimer();  // town-only: nothing in the field
  // Reads the alert's own switch. A hidden parent would make it look hidden in the field whatever
  // the hook had done.
  EXPECT_FALSE(hud->view->FireAlertObj->GetObject().ActiveSelf());
  MainUI::existMonsterInvadeMarch = nullptr;

  // New items: none hides the badge, twelve show 12.
  auto inv = std::make_shared<packet_client2continent::RspInventory_data>();
  // Twelve default slots; the badge counts the ones marked new.
  inv->Inven = std::vector<packet_client2continent::InvenSlot>(12);
  for (auto& slot : *inv->Inven) slot.New = true;
  core::GameData::MyTownInfo->Inventory_data = inv;
  hud->OnChangeInvenItem();
  EXPECT_EQ(Label(hud, "Panel/Inventory/NewCount"), "12");
  EXPECT_TRUE(Shown(hud, "Panel/Inventory/NewCount"));
  // The slots stay and just their marks go, so the badge must hide at a count of zero with a
  // filled inventory.
  for (auto& slot : *inv->Inven) slot.New = false;
  hud->OnChangeInvenItem();
  EXPECT_FALSE(Shown(hud, "Panel/Inventory/NewCount"));
}

// The town starts its slot countdowns in the frame the HUD is built, before the slot buttons
// start: a button that waited for the next start report would show a working slot as idle for
// the whole of its work.
TEST_F(MainUITest, AWorkSlotBuiltAfterItsStartShowsWorkingWithoutAStartReport) {
  const int64_t kTick = 1'000'000'000'000;
  services_.transport.serverTick = kTick;
  packet_client2continent::HammerObj permanent = Slot(1, 2);
  // 1,800 seconds after the present tick, so the button must show 30:00.
  permanent.EndTick = kTick + 1'800'000'000'000;
  MainUI* hud = EnterTownWith({permanent});
  ASSERT_NE(hud, nullptr);
  auto* slot = hud->GetObject().Find("Panel/Town/Hammer1")->GetComponent<MainUIHammer>();
  ASSERT_NE(slot, nullptr);
  // No start report was sent in this test, so the button can know this only from the slot it read
  // itself.
  EXPECT_TRUE(slot->isHammerWorking);
  EXPECT_TRUE(Shown(hud, "Panel/Town/Hammer1/Timer"));
  EXPECT_EQ(Label(hud, "Panel/Town/Hammer1/Timer"), "30:00");
}

// Takes a working slot from exactly the free threshold to one tick below it, where the same tap
// changes its meaning, and then tries to rent the second slot.
TEST_F(MainUITest, WorkSlotAnimatesAtTheFreeThresholdAndOffersTheFreeFinishBelowIt) {
  const int64_t kTick = 1'000'000'000'000;
  const int64_t threshold = MainUIHammer::FreeBuildTicks();
  // Five minutes in ticks; the expectations further down are built on this value.
  ASSERT_EQ(threshold, 300'000'000'000);
  services_.transport.serverTick = kTick;
  auto hammers = std::make_shared<packet_client2continent::RspMyHammerInfo_data>();
  packet_client2continent::HammerObj permanent;
  permanent.Type = 1;
  permanent.State = 2;
  // Precisely the threshold remains, the largest time that isn't free yet.
  permanent.EndTick = kTick + threshold;
  packet_client2continent::HammerObj period;
  period.Type = 2;
  period.State = 1;
  period.IsActive = false;
  hammers->Hammers = std::vector{permanent, period};
  core::GameData::MyTownInfo->MyHammerInfo_data = hammers;
  std::vector<int32_t> focused;
  // Records where a tap on a working slot sends the view, so a tap that isn't a free finish can
  // still be seen.
  MainUIHammer::focusBuildPoint = [&](int32_t pos) { focused.push_back(pos); };
  MainUI* hud = EnterTown();
  ASSERT_NE(hud, nullptr);
  const char* kSlot = "Panel/Town/Hammer1";

  hudHub_.list.Notify([&](core::GameNotification& v) { v.OnStartHammerTimer(permanent); });
  Frames(1);
  EXPECT_TRUE(Shown(hud, "Panel/Town/Hammer1/Timer"));
  EXPECT_FALSE(Shown(hud, "Panel/Town/Hammer1/Free"));
  EXPECT_TRUE(Shown(hud, "Panel/Town/Hammer1/Button/Hammer"));
  widgets::ScreenDriver screen(*engine_);
  ASSERT_TRUE(screen.Tap(std::string("UI Root/MainUI/") + kSlot + "/Button"));
  EXPECT_TRUE(hudHub_.freeFinishes.empty());  // at the threshold: not free yet
  EXPECT_EQ(focused.size(), 1u);
  // The hammer swings while the slot works; after the hammer's turn the button flips.
  auto* slot = hud->GetObject().Find(kSlot)->GetComponent<MainUIHammer>();
  ASSERT_NE(slot->twHammer.Get(), nullptr);
  ASSERT_NE(slot->twButton.Get(), nullptr);
  EXPECT_TRUE(slot->twHammer.Get()->IsPlaying());
  EXPECT_FALSE(slot->twButton.Get()->IsPlaying());
  bool flipped = false;
  // Waits up to 75 frames, two and a half seconds, and stops as soon as the flip begins, since its
  // exact frame isn't part of what is tested.
  for (int i = 0; i < 75 && !flipped; ++i) {
    Frames(1);
    flipped = slot->twButton.Get()->IsPlaying();
  }
  EXPECT_TRUE(flipped);
  Frames(15);  // past the flip: stopped and square again, the building's face up
  EXPECT_FALSE(slot->twButton.Get()->IsPlaying());
  EXPECT_EQ(slot->twButton.Get()->GetObject().LocalScale().x, 1.0f);
  EXPECT_TRUE(Shown(hud, "Panel/Town/Hammer1/Button/Building"));

  services_.transport.serverTick = kTick + 1;  // one tick less than the threshold left
  // Six seconds of frames give the button's own update time to notice the new tick.
  Frames(6 * 30);
  EXPECT_TRUE(Shown(hud, "Panel/Town/Hammer1/Free"));
  // The free look takes the place of both faces between which the button was flipping.
  EXPECT_FALSE(Shown(hud, "Panel/Town/Hammer1/Button/Hammer"));
  EXPECT_FALSE(Shown(hud, "Panel/Town/Hammer1/Button/Building"));
  ASSERT_TRUE(screen.Tap(std::string("UI Root/MainUI/") + kSlot + "/Button"));
  EXPECT_EQ(hudHub_.freeFinishes, std::vector<int>{1});

  // The rented slot, not rented: the tap offers the rental at its item's price; confirming
  // sends it. Without the price row nothing is offered.
  ASSERT_TRUE(screen.Tap("UI Root/MainUI/Panel/Town/Hammer2/Button"));
  // The item table has no row for the rental yet, so there is no price and the popup must not
  // open.
  EXPECT_EQ(ui_->GetPopupObj<UseGoldCoinUI>(PopupType::UseGoldCoin), nullptr);
  nDataTables::cItem_List rental;
  rental.ItemTypeNum = nDataTables::ItemType::IT_BuildHammer2Day;
  rental.GoldCoinCost = 0;  // the lord holds no gold here
  // The row is added to the installed table, so the next tap finds its price. At a cost of 0 the
  // confirmation goes through without gold.
  datatables::ItemTable()->Item_List.push_back(rental);
  ASSERT_TRUE(screen.Tap("UI Root/MainUI/Panel/Town/Hammer2/Button"));
  auto* pay = ui_->GetPopupObj<UseGoldCoinUI>(PopupType::UseGoldCoin);
  ASSERT_NE(pay, nullptr);
  pay->OnClickOKButton();
  EXPECT_EQ(hudHub_.rentals, 1);
  MainUIHammer::focusBuildPoint = nullptr;
}

// The idle effect invites work only where work can start: an idle permanent slot, an idle rented
// slot whose rental runs. The rental effect follows the rental's start and end; the rental's time
// ticks only into a label the player opened, and each slot's work ticks only into its own button.
TEST_F(MainUITest, WorkSlotEffectsFollowIdlenessAndTheRental) {
  const int64_t kTick = 1'000'000'000'000;
  services_.transport.serverTick = kTick;
  services_.localization.texts[{"String_UI_Quest", 20006}] = "No quest left";
  const packet_client2continent::HammerObj permanent = Slot(1, 1);
  MainUI* hud = EnterTownWith({permanent, Slot(2, 1)});  // the rental does not run
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(Shown(hud, "Panel/Town/Hammer1/IdleEffect"));
  EXPECT_FALSE(Shown(hud, "Panel/Town/Hammer2/IdleEffect"));

  auto* rented = hud->GetObject().Find("Panel/Town/Hammer2")->GetComponent<MainUIHammer>();
  ASSERT_NE(rented, nullptr);
  // A reference into GameData, so changing it changes what the buttons read. The hub notices below
  // pass the same slot.
  auto& slot = (*core::GameData::MyTownInfo->MyHammerInfo_data->Hammers)[1];
  slot.IsActive = true;
  slot.ActiveEndTick = kTick + 3'600'000'000'000;
  // The rental now runs and the slot is still idle, so the idle effect appears and the offer to
  // rent goes.
  hudHub_.list.Notify([&](core::GameNotification& v) { v.OnStartPeriodHammerTimer(slot); });
  EXPECT_TRUE(Shown(hud, "Panel/Town/Hammer2/IdleEffect"));
  EXPECT_FALSE(Shown(hud, "Panel/Town/Hammer2/PeriodEffect"));
  // Hidden label: the tick leaves it as it was.
  rented->view->lbActiveTimer->GetObject().SetActive(false);
  // Kept for comparison, because the hidden label may hold a text already and the tick must leave
  // it as it is.
  const std::string before = Label(hud, "Panel/Town/Hammer2/ActiveTimer");
  hudHub_.list.Notify(
      [&](core::GameNotification& v) { v.OnUpdatePeriodHammerTimer(slot, 1'800'000'000'000); });
  EXPECT_FALSE(Shown(hud, "Panel/Town/Hammer2/ActiveTimer"));
  EXPECT_EQ(Label(hud, "Panel/Town/Hammer2/ActiveTimer"), before);
  // Opens the label as the player would. The same tick as before now writes 30:00, so the open
  // label made the difference.
  rented->OpenPeriodHammerActiveTimerLabel();
  hudHub_.list.Notify(
      [&](core::GameNotification& v) { v.OnUpdatePeriodHammerTimer(slot, 1'800'000'000'000); });
  EXPECT_EQ(Label(hud, "Panel/Town/Hammer2/ActiveTimer"), "30:00");
  // The other kind's work tick leaves this button's timer alone.
  const std::string timer = Label(hud, "Panel/Town/Hammer2/Timer");
  hudHub_.list.Notify([&](core::GameNotification& v) {
    // One minute left for the permanent slot: its own button must read 01:00 while the rented one
    // keeps its text.
    v.OnUpdateHammerTimer(permanent, 0, 0, 60'000'000'000, 0.5f);
  });
  EXPECT_EQ(Label(hud, "Panel/Town/Hammer2/Timer"), timer);
  EXPECT_EQ(Label(hud, "Panel/Town/Hammer1/Timer"), "01:00");
  slot.IsActive = false;
  // Hidden by hand, so that a permanent button which answered the period hook would give itself
  // away by showing it again.
  hud->GetObject().Find("Panel/Town/Hammer1/PeriodEffect")->SetActive(false);
  hudHub_.list.Notify([&](core::GameNotification& v) { v.OnFinishPeriodHammerTimer(slot); });
  EXPECT_TRUE(Shown(hud, "Panel/Town/Hammer2/PeriodEffect"));
  // The permanent button keeps out of the period hooks.
  EXPECT_FALSE(Shown(hud, "Panel/Town/Hammer1/PeriodEffect"));

}

// Only a slot of no kind: the permanent button finds none, so it shows no idle effect and its
// enable step and tap do nothing; a button serving no kind finds that slot and its tap does
// nothing either.
TEST_F(MainUITest, WorkSlotButtonsWithoutASlotOfTheirKindOrWithoutAKindDoNothing) {
  services_.localization.texts[{"String_UI_Quest", 20006}] = "No quest left";
  // Type 0 is neither the permanent nor the rented kind.
  MainUI* hud = EnterTownWith({Slot(0, 1)});
  ASSERT_NE(hud, nullptr);
  auto* bare = hud->GetObject().Find("Panel/Town/Hammer1")->GetComponent<MainUIHammer>();
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->curHammer(), nullptr);
  EXPECT_FALSE(Shown(hud, "Panel/Town/Hammer1/IdleEffect"));
  // The enable and disable steps would hide the timer and show the hammer: they leave both.
  bare->view->lbTimer->GetObject().SetActive(true);
  bare->view->spHammer->GetObject().SetActive(false);
  // Runs the disable step and then the enable step; both need a slot to work on, and this button
  // has none.
  bare->SetEnabled(false);
  bare->SetEnabled(true);
  EXPECT_FALSE(Shown(hud, "Panel/Town/Hammer1/IdleEffect"));
  EXPECT_TRUE(Shown(hud, "Panel/Town/Hammer1/Timer"));
  EXPECT_FALSE(Shown(hud, "Panel/Town/Hammer1/Button/Hammer"));
  widgets::ScreenDriver screen(*engine_);
  ASSERT_TRUE(screen.Tap("UI Root/MainUI/Panel/Town/Hammer1/Button"));
  // A third button made for the test, since the HUD's own two serve a kind.
  engine::Object* holder = hud->GetObject().Find("Panel/Town")->CreateChild("Hammer0");
  auto* noKind = holder->AddComponent<MainUIHammer>();
  // Set before the next frame, so the button starts up without a kind.
  noKind->hammerType = MainUIHammer::BHT_None;
  Frames(1);
  ASSERT_NE(noKind->curHammer(), nullptr);
  noKind->OnClickHammerBtn();
  Frames(2);
  // The toast's text was registered above so that it could be recognised in the dump; neither tap
  // may have raised it.
  EXPECT_EQ(Dump().find("No quest left"), std::string::npos) << Dump();
  EXPECT_TRUE(hudHub_.freeFinishes.empty());
  EXPECT_EQ(hudHub_.rentals, 0);
  EXPECT_FALSE(noKind->bShowTimer);
}

}  // namespace
}  // namespace ui::testing
