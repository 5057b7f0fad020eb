/*
 * Opens notices through NotifyUI::OpenNotifyPopup, steps the engine's clock and reads the popup's
 * labels, sprites and slots back. Slot notices show at once and hide on their own timers, while a
 * ticker or flower gift that finds its place taken waits in NotifyInfo::NotifyList, which is
 * static and outlives the popup. That list, the flower grades and the hooks on NotifyUI are shared
 * by the tests, so the fixture clears the list and the grades, and a test that sets a hook clears
 * it again. NotifyKindsTest adds data tables, owned buildings and texts, so that a bare number can
 * be followed to the name on a label.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UITestSupport.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/HeroCommands.h"
#include "protocol/TownCommands.h"
#include "rules/device/TableCache.h"
#include "tables/DataTables.h"
#include "tables/groups/AllianceTable.h"
#include "tables/groups/ArtifactTable.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/EmoticonManagerTable.h"
#include "tables/groups/FlowerGiftTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/QuestBoardTable.h"
#include "tables/groups/QuestTable.h"
#include "tables/groups/TechnologyTable.h"
#include "tables/groups/UnitTable.h"
#include "ui/ExLabel.h"
#include "ui/NotifyUI.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"

namespace ui {
namespace {

using E = eNotifyType;

class NotifyUITest : public testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // The list is static, so a notice left waiting by an earlier test would change which one shows
    // next.
    NotifyInfo::Reset();
    // Also static. The kinds tests rely on it being empty, because the rows are then read from the
    // installed sheet.
    NotifyUI::flowerGiftGrades.clear();
  }
  void TearDown() override {
    NotifyInfo::Reset();
    UITest::TearDown();
  }
  static void Open(std::shared_ptr<NotifyObj> n) { NotifyUI::OpenNotifyPopup(n); }
  // Looked up on each call, because a Restart closes the popup and a later notice opens another; a
  // pointer kept across that would still mean the closed one.
  NotifyUI* Popup() { return ui_->GetPopupObj<NotifyUI>(PopupType::Notify); }
  // The popup must be open, since the pointer is used without a test.
  bool Shown(NotifyObjType slot) { return Popup()->GetNotifyObj(slot)->ActiveSelf(); }
  NoticeLane* Lane(NoticeType lane) { return Popup()->GetNotice(lane); }
  static std::shared_ptr<NotifyObj> GM(const std::string& msg) {
    return std::make_shared<NotifyObj>(ClaGMNoticeInfo{msg});
  }
  // Steps of 0.1 s, rounded to the nearest whole step: 1.9 s becomes int(19.5) = 19 frames.
  // Without the added 0.5, a product such as 18.999 would be cut to 18. Rounding can shorten a
  // wait by up to 0.05 s, so a wait for a computed run needs a margin, such as the 0.1 s the tests
  // add.
  void Seconds(double s) { Frames(static_cast<int>(s * 10 + 0.5), 0.1); }
  // Time the current text takes to cross the strip once.
  double Pass(NoticeLane* l) {
    // flowSpeed is distance per fixed step, so the quotient is a number of steps and
    // FixedDeltaTime turns it into seconds: 1000 units at 2 per step and 0.02 s a step take 10 s.
    // labelWidth belongs to the text now showing, so call this again after each change of text.
    return (l->PanelWidth() + l->labelWidth) / l->flowSpeed * engine_->FixedDeltaTime();
  }
};

// A change of 0 is dropped before the popup is even made. Otherwise the sign picks the text, key 1
// for a gain and key 2 for a loss, and {1} takes the size without its sign, because the pattern
// supplies the + or -. So -1500 fills in 1,500 after the minus.
TEST_F(NotifyUITest, PowerChangesReadTheirSignAndZeroIsDropped) {
  services_.localization.texts[{"String_Explain_NotiPopUp", 1}] = "Power {0} +{1}";
  services_.localization.texts[{"String_Explain_NotiPopUp", 2}] = "Power {0} -{1}";
  Open(std::make_shared<NotifyObj>(E::Power, 10000, 0));
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::Notify));
  Open(std::make_shared<NotifyObj>(E::Power, 10000, -1500));
  ASSERT_TRUE(ui_->IsOpenPopup(PopupType::Notify));
  EXPECT_EQ(Popup()->experienceAndPowerLabel->Text(), "Power 10,000 -1,500");
  Open(std::make_shared<NotifyObj>(E::Power, 10000, 1500));
  EXPECT_EQ(Popup()->experienceAndPowerLabel->Text(), "Power 10,000 +1,500");
  EXPECT_NE(Dump().find("NotifyPopup(Clone)/ExperiencePower/Label"), std::string::npos);
  // The hub's notice carries the power before the change.
  ui_->OpenNotify({.notifyType = core::services::NotifyKind::Power, .value = 20, .before = 880});
  EXPECT_EQ(Popup()->experienceAndPowerLabel->Text(), "Power 880 +20");
}

// Counted from the second text, which opens 1 s after the first. At 1.9 s the first text's own 2 s
// are over, so the slot is still up only because the second text started the timer anew. The later
// checks fall at 2.1, 3.1 and 5.1 s, just past the limits of 2, 3 and 5 s.
TEST_F(NotifyUITest, SlotsHideOnTheirOwnTimers) {
  Open(std::make_shared<NotifyObj>(std::string("first")));
  Seconds(1);
  Open(std::make_shared<NotifyObj>(std::string("second")));
  EXPECT_EQ(Popup()->textLabel->Text(), "second");
  Open(std::make_shared<NotifyObj>(E::QuestBoardCompleteAble));
  Open(std::make_shared<NotifyObj>(E::RaidMonster));
  Open(std::make_shared<NotifyObj>(E::BattleResult));
  Seconds(1.9);
  EXPECT_TRUE(Shown(NotifyObjType::IconText));  // two seconds after the second
  Seconds(0.2);
  EXPECT_FALSE(Shown(NotifyObjType::IconText));
  EXPECT_TRUE(Shown(NotifyObjType::QuestBoardCompleteAble));
  Seconds(1);
  EXPECT_FALSE(Shown(NotifyObjType::QuestBoardCompleteAble));  // 3 s
  EXPECT_TRUE(Shown(NotifyObjType::Raidmonster));
  Seconds(2);
  EXPECT_FALSE(Shown(NotifyObjType::Raidmonster));  // 5 s
  // The battle result has no such limit: it is still up 65.1 s after it opened.
  Seconds(60);
  EXPECT_TRUE(Shown(NotifyObjType::BattleResult));
}

// No feature raises a skill-use notice yet: it shows the icon slot and writes nothing into it.
TEST_F(NotifyUITest, ASkillUseOnlyShowsTheIconSlot) {
  Open(std::make_shared<NotifyObj>(std::string("before")));
  // 2.5 s outlasts the slot's 2 s, so the slot seen further down was opened by the skill use and
  // is not left over from "before".
  Seconds(2.5);
  ASSERT_FALSE(Shown(NotifyObjType::IconText));
  Open(std::make_shared<NotifyObj>(E::SkillUse));
  EXPECT_TRUE(Shown(NotifyObjType::IconText));
  EXPECT_EQ(Popup()->textLabel->Text(), "before");
}

// A running ticker is cut only at the end of a run, and only when another waits. With others
// queued behind them, "one" and "two" get a single run each, while "three" has nothing behind it
// and gets all three of its runs.
TEST_F(NotifyUITest, AWaitingTickerCutsTheCurrentOneAfterItsRun) {
  Open(GM("one"));
  Open(GM("two"));
  Open(GM("three"));
  NoticeLane* lane = Lane(NoticeType::NoticeGM);
  EXPECT_EQ(lane->label->Text(), "one");
  // A notice leaves the list when it starts to show, so only the two waiting ones are counted.
  EXPECT_EQ(NotifyInfo::NotifyList.size(), 2u);
  Seconds(Pass(lane) + 0.1);
  EXPECT_EQ(lane->label->Text(), "two");
  Seconds(Pass(lane) + 0.1);
  EXPECT_EQ(lane->label->Text(), "three");  // "two" was cut after one run
  EXPECT_TRUE(NotifyInfo::NotifyList.empty());
  // Taken once, as the text stays the same from here on. After two runs and 0.1 s the count is 2
  // and the lane still shows; the third run sets checkEnd and hides the lane.
  const double run = Pass(lane);
  Seconds(run * 2 + 0.1);
  EXPECT_TRUE(lane->GetObject().ActiveSelf());
  EXPECT_EQ(lane->currentRepeatCount, 2);
  Seconds(run);
  EXPECT_EQ(lane->currentRepeatCount, 3);  // NoticeContinuousCount runs
  EXPECT_TRUE(lane->checkEnd);
  EXPECT_FALSE(lane->GetObject().ActiveSelf());
}

TEST_F(NotifyUITest, TickerTextEntersBeyondTheEdgeAndMovesFlowSpeedPerStep) {
  Open(GM("x"));
  NoticeLane* lane = Lane(NoticeType::NoticeGM);
  int ends = 0;
  for (bool rtl : {false, true}) {
    // Set before SetNotice, which places the label according to it.
    lane->isArabUI = rtl;
    // A new SetNotice replaces the running text without calling the callback of the one before.
    // The callback is handed over twice in this loop, yet ends is only 1 after the close below.
    lane->SetNotice("hello", 1, [&ends] { ++ends; });
    const float half = lane->PanelWidth() / 2;
    // The position is the label's left edge. Normally the text starts with that edge on the
    // strip's right border; in the Arabic layout it starts a full label width beyond the left
    // border. A strip 600 wide with a label 100 wide gives 300 and -400.
    const float start = rtl ? -half - lane->labelWidth : half;
    EXPECT_FLOAT_EQ(lane->label->GetObject().LocalPosition().x, start) << rtl;
    Frames(1, 0.1);
    // Whole fixed steps of flowSpeed, towards the far edge.
    const float moved = (lane->label->GetObject().LocalPosition().x - start) * (rtl ? 1 : -1);
    // The sign makes moved positive in both directions: from 300 to 290 it is (290 - 300) * -1 =
    // 10. A remainder near 0 shows that the text advanced in whole steps and not by a share of the
    // frame's time.
    EXPECT_GE(moved, lane->flowSpeed) << rtl;
    EXPECT_NEAR(std::fmod(moved, lane->flowSpeed), 0, 1e-3) << rtl;
  }
  lane->OnCloseNotifyObj();
  EXPECT_EQ(ends, 1);
  lane->OnCloseNotifyObj();  // already ended
  EXPECT_EQ(ends, 1);
}

TEST_F(NotifyUITest, OperatorNoticesGoBeforeEarlierHornMessages) {
  Open(std::make_shared<NotifyObj>(HornMessageInfo{"", "Ann", "first"}));
  Open(std::make_shared<NotifyObj>(HornMessageInfo{"", "Bob", "[b]bold[/b]"}));  // waits
  Open(GM("operator"));                                                          // waits, later
  // Had the list been first come, first served, Bob's message would be at the front.
  EXPECT_EQ(NotifyInfo::NotifyList.front()->notifyType, E::GMNotice);
  Seconds(Pass(Lane(NoticeType::Notice)) + 0.1);
  // The operator's text comes up in its own lane although it waited for a run in the lane Notice
  // to end: one waiting list serves both lanes.
  EXPECT_EQ(Lane(NoticeType::NoticeGM)->label->Text(), "operator");
  EXPECT_TRUE(Lane(NoticeType::NoticeGM)->GetObject().ActiveSelf());
}

TEST_F(NotifyUITest, TickerTextsNameTheSendersAllianceAndTheRaidCountdown) {
  services_.localization.texts[{"String_UI_Field", 10159}] = "Raid in {0}";
  services_.localization.texts[{"String_UI_Field", 10160}] = "Raid now";
  Open(std::make_shared<NotifyObj>(HornMessageInfo{"KN", "Ann", "hello"}));
  EXPECT_NE(Dump().find("(KN)Ann : hello"), std::string::npos) << Dump();
  // Three runs and half a second let the horn message finish, so the raid notice finds the strip
  // free and shows at once instead of waiting.
  Seconds(Pass(Lane(NoticeType::Notice)) * 3 + 0.5);
  Open(std::make_shared<NotifyObj>(E::RaidMonsterGen, 30));
  EXPECT_EQ(Lane(NoticeType::RaidMonsterGen)->label->Text(), "Raid in 30");
  Seconds(Pass(Lane(NoticeType::RaidMonsterGen)) * 2 + 0.5);
  // With 0 left, the separate text under key 10160 is used, which takes no number. The wait before
  // this is two runs, enough for the first countdown to end.
  Open(std::make_shared<NotifyObj>(E::RaidMonsterGen, 0));
  EXPECT_EQ(Lane(NoticeType::RaidMonsterGen)->label->Text(), "Raid now");
}

TEST_F(NotifyUITest, AHornNoticeShowsItsEmoticonsAndTheBookmarkAdvertLinksItsCell) {
  auto emoticons = std::make_shared<nDataTables::cEmoticonManagerTable>();
  nDataTables::cEmoticon_Attribute smile;
  smile.EmoticonGroupType = nDataTables::EmoticonGroupType::EGT_Emoticon;
  smile.EmoticonFileName = "emoticon_smile";
  smile.ReseverdWord = ":smile:";
  emoticons->Emoticon_Attribute = {smile};
  // The table has to be in place before the notice opens, because the reserved words are replaced
  // while the label is being filled.
  datatables::Install(emoticons);
  Open(std::make_shared<NotifyObj>(HornMessageInfo{"", "Ann", "ride :smile:"}));
  NoticeLane* lane = Lane(NoticeType::Notice);
  engine::Object& label = lane->label->GetObject();
  // The emoticon becomes a child object of the label, named after its reserved word, and its
  // sprite takes EmoticonFileName.
  engine::Object* face = label.Find(":smile:");
  ASSERT_NE(face, nullptr) << Dump();
  EXPECT_EQ(face->GetComponent<widgets::UISprite>()->SpriteName(), "emoticon_smile");
  // The width must still be measured when a sprite is part of the text, since the length of a run
  // depends on it.
  EXPECT_GT(lane->labelWidth, 0);
  // Installed tables are shared by the whole process, so an empty one takes the place of this one
  // and later tests do not find the smile.
  datatables::Install(std::make_shared<nDataTables::cEmoticonManagerTable>());

  services_.localization.texts[{"String_UI_Alliance", 10122}] = "Bookmark at {0}";
  auto advert = std::make_shared<NotifyObj>(E::AddAllianceBookmark);
  advert->coordinate = {500, 500};
  Open(advert);
  // The advert is opened while the horn message runs, so it has to wait; three runs of that
  // message are more than enough for it to come up in its own lane.
  Seconds(Pass(lane) * 3 + 0.5);
  const std::string shown = Lane(NoticeType::AllianceAdvertise)->label->Text();
  // The cell is written as a link, and the pair on the label is not the raw 500,500 that was
  // passed in.
  EXPECT_NE(shown.find("[url="), std::string::npos) << shown;
  EXPECT_EQ(shown.find("(500,500)"), std::string::npos) << shown;
}

TEST_F(NotifyUITest, RaidAndInvasionBannersFadeInAgainEachTime) {
  Open(std::make_shared<NotifyObj>(E::RaidMonster));
  engine::Object* raid = Popup()->GetNotifyObj(NotifyObjType::Raidmonster);
  // The tween is added by hand after the first opening. Its 1 s is over at the 2 s mark, while the
  // banner, which stays for 5 s, is still up. The second opening must therefore rewind the tween
  // on an object that is already active, and not rely on the object being switched on.
  auto* fade = raid->AddComponent<widgets::TweenAlpha>();
  fade->duration = 1;
  Seconds(2);  // played out
  EXPECT_FLOAT_EQ(fade->Factor(), 1.f);
  Open(std::make_shared<NotifyObj>(E::RaidMonster));
  EXPECT_FLOAT_EQ(fade->Factor(), 0.f);
  EXPECT_TRUE(fade->IsPlaying());
}

TEST_F(NotifyUITest, FlowerGiftsShowBesideTheTickerAndTakeTheirGrade) {
  std::vector<std::string> portraits;
  // The hook is static and refers to the local vector, so it is cleared at the end of the test; a
  // call after that would write to a dead object.
  NotifyUI::senderPortrait = [&](widgets::UITexture&, const std::string& lord,
                                 nDataTables::GreatManType type) {
    portraits.push_back(lord + ":" + std::to_string(static_cast<int>(type)));
  };
  // A row holds a grade, the count it needs, whether notices use it (1) or not (0), and a
  // background. A gift of 50 is below every count and falls back to the lowest row in use. The 0
  // rules out bg_none, which leaves bg_rose.
  NotifyUI::flowerGiftGrades = {
      {1, 100, 0, "bg_none"}, {2, 500, 1, "bg_rose"}, {3, 1000, 1, "bg_gold"}};
  Open(GM("tick"));
  // A gift has its own part of the popup, so it shows at once although a ticker is running.
  Open(std::make_shared<NotifyObj>(E::FlowerGift, 50, "Ann", "lord-1", 7));
  EXPECT_TRUE(Lane(NoticeType::NoticeGM)->GetObject().ActiveSelf());
  EXPECT_TRUE(Popup()->flowerGiftNoti->ActiveSelf());
  // Below every grade: the first row's background and effect.
  EXPECT_EQ(Popup()->flowerBackground->mainTexture, "BackgroundImage/bg_rose");
  // A zero-based index into the whole list, with unused rows counted: bg_rose is at 1. The effect
  // objects are numbered from 1, so this index switches on FlowerGift/Effect2 and leaves the other
  // two off.
  EXPECT_EQ(Popup()->shownFlowerGrade, 1);
  auto effectShown = [this](int n) {
    engine::Object* e =
        widgets::FindByPath(Popup()->GetObject(), "FlowerGift/Effect" + std::to_string(n));
    return e && e->ActiveSelf();
  };
  EXPECT_FALSE(effectShown(1));
  EXPECT_TRUE(effectShown(2));
  EXPECT_FALSE(effectShown(3));
  EXPECT_EQ(portraits, (std::vector<std::string>{"lord-1:7"}));
  EXPECT_EQ(Popup()->pointLabel->Text(), "50");

  Open(std::make_shared<NotifyObj>(E::FlowerGift, 2500, "Bob", "lord-2", 7));  // waits
  // A second gift does wait, because the first still holds the flower part. When the duration is
  // over Bob's takes its place, and 2500 is above 1000, so it gets the highest row, bg_gold.
  Seconds(NotifyUI::flowerNotiDuration + 0.1);
  EXPECT_EQ(Popup()->nicknameLabel->Text(), "Bob");
  EXPECT_EQ(Popup()->flowerBackground->mainTexture, "BackgroundImage/bg_gold");
  EXPECT_EQ(Popup()->pointLabel->Text(), "2,500");
  NotifyUI::senderPortrait = nullptr;
}

TEST_F(NotifyUITest, TheNoticeSurvivesStateChangesAndTheQueueSurvivesThePopup) {
  Open(GM("a"));
  Open(GM("b"));
  ui_->ChangeGameState(GameStateChangeType::MyTown);
  Settle();
  EXPECT_TRUE(ui_->IsOpenPopup(PopupType::Notify));
  // Unlike the change to MyTown, a restart closes the popup together with the ticker on screen.
  // Only "b", which was still waiting, is left in the list.
  ui_->ChangeGameState(GameStateChangeType::Restart);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::Notify));
  ASSERT_EQ(NotifyInfo::NotifyList.size(), 1u);
  Open(GM("c"));  // nothing on screen: shown at once, the waiting one follows
  EXPECT_EQ(Lane(NoticeType::NoticeGM)->label->Text(), "c");
}

// The flower gift's timer outlives the popup: when it fires with the popup gone, the waiting gift
// opens the popup again; with none waiting nothing opens.
TEST_F(NotifyUITest, AFlowerTimerAfterThePopupIsGoneShowsTheWaitingGift) {
  // Both gifts are above 100, so this single row serves both and no sheet is needed.
  NotifyUI::flowerGiftGrades = {{1, 100, 1, "bg_rose"}};
  Open(std::make_shared<NotifyObj>(E::FlowerGift, 150, "Ann", "lord-1", 7));
  Open(std::make_shared<NotifyObj>(E::FlowerGift, 300, "Bob", "lord-2", 7));  // waits
  ui_->ChangeGameState(GameStateChangeType::Restart);
  ASSERT_FALSE(ui_->IsOpenPopup(PopupType::Notify));
  Seconds(NotifyUI::flowerNotiDuration + 0.1);
  ASSERT_TRUE(ui_->IsOpenPopup(PopupType::Notify));
  EXPECT_EQ(Popup()->nicknameLabel->Text(), "Bob");
  EXPECT_TRUE(NotifyInfo::NotifyList.empty());

  // Bob's gift has started a timer of its own, so the second wait covers that one, now with an
  // empty list.
  ui_->ChangeGameState(GameStateChangeType::Restart);
  Seconds(NotifyUI::flowerNotiDuration + 0.1);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::Notify));
}

// Kinds whose texts come from the features' rows.
class NotifyKindsTest : public NotifyUITest {
 protected:
  void SetUp() override {
    NotifyUITest::SetUp();
    auto& store = datatables::DataTables::instance();
    // The tables and the dictionaries built from them are both cleared; otherwise a dictionary
    // filled from an earlier test's rows could answer for the new ones.
    store.Reset();
    rules::GameUtils::DataDictionary().Reset();
    auto buildings = std::make_shared<nDataTables::cBuildingTable>();
    // Building_Name holds a string key as text: "11" leads to entry 11 of String_Name_Building,
    // Farm.
    buildings->BuildingDisplay_Data = {
        {.BuildingType = nDataTables::BuildingType::BT_Farm, .Building_Name = "11"}};
    buildings->ContentLimit_Data = {{.ContentTypeGroup = nDataTables::ContentTypeGroup(4),
                                     .ContentNameStringKey = 3,
                                     .ContentTopNotiIcon = "icon_arena"}};
    datatables::Install(buildings);
    auto units = std::make_shared<nDataTables::cUnitTable>();
    units->UnitDisplay = {{.UnitTypeName = nDataTables::UnitType(5), .Unit_Namestring_IDX = 50}};
    datatables::Install(units);
    auto items = std::make_shared<nDataTables::cItemTable>();
    items->Item_Display = {{.ItemTypeNum = nDataTables::ItemType(20),
                            .ItemIconName = "wood_box",
                            .ItemNameStringKey = 7},
                           {.ItemTypeNum = nDataTables::ItemType(21),
                            .ItemIconName = "scroll",
                            .ItemNameStringKey = 8}};
    // Item 20 also counts as a resource, with 1000 units in each. Item 21 has no row here, so its
    // use takes the ordinary text for used items.
    items->Item_ResourceItem = {{.ItemTypeNum = nDataTables::ItemType(20),
                                 .ResourceType = nDataTables::StackableType::RT_Wood,
                                 .ItemAmount = 1000}};
    datatables::Install(items);
    auto alliance = std::make_shared<nDataTables::cAllianceTable>();
    alliance->AllianceHelpTypeMatching = {{nDataTables::AllianceHelpType(2), 4}};
    datatables::Install(alliance);
    auto gifts = std::make_shared<nDataTables::cFlowerGiftTable>();
    gifts->Gift_ManyGiftFunction = {
        {.Grade = 1, .NeedItemCount = 10, .NotiUse = 1, .NotiTexture = "bg_rose"},
        {.Grade = 2, .NeedItemCount = 99, .NotiUse = 1, .NotiTexture = "bg_gold"}};
    datatables::Install(gifts);

    core::GameData::MyTownInfo = std::make_shared<core::cMyTownInfo>();
    auto rsp = std::make_shared<packet_client2continent::RspMyBuildingInfo_data>();
    // A building notice carries only a position, and the level found there decides the text: the
    // level 1 farm at 11 reads as built, the level 2 farm at 12 as an upgrade.
    packet_client2continent::BuildingObj farm1, farm2;
    farm1.Pos = 11;
    farm1.Type = farm2.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Farm);
    farm1.Level = 1;
    farm2.Pos = 12;
    farm2.Level = 2;
    rsp->Buildings = std::vector{farm1, farm2};
    core::GameData::MyTownInfo->MyBuildingInfo_data = rsp;

    auto& t = services_.localization.texts;
    t[{"String_Name_Building", 11}] = "Farm";
    t[{"String_Name_Unit", 50}] = "Archer";
    t[{"String_Name_Item", 8}] = "Scroll";
    t[{"String_Name_AllianceHelp", 4}] = "Build help";
    t[{"String_Name_Contents", 3}] = "Arena";
    t[{"String_UI_Common", 60001}] = "{0} is open";
    t[{"String_UI_Alliance", 10159}] = "{0} sent {1}";
    // Keys 5 and 6 are the upgrade and the first build; 17 is the resource form of using an item
    // and 18 the plain one.
    const std::pair<int, const char*> keys[] = {{5, "{0} reached Lv.{1}"}, {6, "{0} built"},
                                                {8, "{0} trained"},        {9, "{0} dismissed"},
                                                {17, "{0} +{1}"},          {18, "Used {0} x{1}"},
                                                {19, "Bought {0} x{1}"},   {26, "{0} demolished"}};
    for (auto [key, text] : keys) t[{"String_Explain_NotiPopUp", key}] = text;
  }
  void TearDown() override {
    // The rows are removed here so that tests on the base fixture, which does not install them,
    // start without them.
    datatables::DataTables::instance().Reset();
    rules::GameUtils::DataDictionary().Reset();
    NotifyUITest::TearDown();
  }
};

TEST_F(NotifyKindsTest, IconTextKindsNameTheirRows) {
  using nDataTables::ItemType;
  // The argument types pick the kind: a building type alone means demolished, and a help type with
  // a name means help sent. Three of item 20 give 1000 * 3 = 3000. In the last case the opening [
  // turns into [[], so [ff0000] is shown as letters and does not colour the label.
  const std::pair<std::shared_ptr<NotifyObj>, std::string> cases[] = {
      {std::make_shared<NotifyObj>(E::BuildingAndUpgrade, int32_t{11}), "Farm built"},
      {std::make_shared<NotifyObj>(E::BuildingAndUpgrade, int32_t{12}), "Farm reached Lv.2"},
      {std::make_shared<NotifyObj>(nDataTables::BuildingType::BT_Farm), "Farm demolished"},
      {std::make_shared<NotifyObj>(E::UnitTrainning, nDataTables::UnitType(5)), "Archer trained"},
      {std::make_shared<NotifyObj>(E::UnitDismissal, nDataTables::UnitType(5)), "Archer dismissed"},
      // A resource item names the resource and the amount of all of them.
      {std::make_shared<NotifyObj>(E::UseItem, ItemType(20), 3), " +3000"},
      {std::make_shared<NotifyObj>(E::UseItem, ItemType(21), 2), "Used Scroll x2"},
      {std::make_shared<NotifyObj>(E::BuyItem, ItemType(21), 4), "Bought Scroll x4"},
      // The helper's name is another player's text: escaped.
      {std::make_shared<NotifyObj>(nDataTables::AllianceHelpType(2), "[ff0000]Eve"),
       "[[]ff0000]Eve sent Build help"},
  };
  for (const auto& [notice, text] : cases) {
    Open(notice);
    EXPECT_EQ(Popup()->textLabel->Text(), text) << static_cast<int>(notice->notifyType);
  }
  // The last case, alliance help, put the common icon back after the items. Buying an item then
  // sets that item's own icon.
  EXPECT_EQ(Popup()->iconSprite->SpriteName(), "NoticeIcon");
  Open(std::make_shared<NotifyObj>(E::BuyItem, ItemType(21), 1));
  EXPECT_EQ(Popup()->iconSprite->SpriteName(), "scroll");
  // A unit without a display row shows the slot and keeps the text.
  Open(std::make_shared<NotifyObj>(E::UnitTrainning, nDataTables::UnitType(6)));
  EXPECT_EQ(Popup()->textLabel->Text(), "Bought Scroll x1");
  EXPECT_TRUE(Shown(NotifyObjType::IconText));
}

// The hub's notices carry only a kind and a number: each must reach the row its kind names.
TEST_F(NotifyKindsTest, TheHubsNoticesReachTheirKindsRows) {
  using K = core::services::NotifyKind;
  // The number's meaning depends on the kind: 12 is a building's position, 7 a building type and 5
  // a unit type. Read under the wrong kind, it would find another row or none.
  const std::pair<core::services::NotifyObj, std::string> cases[] = {
      {{.notifyType = K::BuildingAndUpgrade, .value = 12}, "Farm reached Lv.2"},
      {{.notifyType = K::BuildingDemolish, .value = 7}, "Farm demolished"},
      {{.notifyType = K::UnitTrainning, .value = 5}, "Archer trained"},
      {{.notifyType = K::UnitDismissal, .value = 5}, "Archer dismissed"},
  };
  for (const auto& [notice, text] : cases) {
    ui_->OpenNotify(notice);
    EXPECT_EQ(Popup()->textLabel->Text(), text) << static_cast<int>(notice.notifyType);
  }
}

TEST_F(NotifyKindsTest, ResearchRanksMissionsAndTheQuestBoardNameTheirRows) {
  auto tech = std::make_shared<nDataTables::cTechnologyTable>();
  tech->Technology_Attribute = {
      {.TechnologyType = nDataTables::TechnologyType(101), .TechNameStringKey = 7}};
  datatables::Install(tech);
  // The table that SetUp installed is fetched and extended in place, so its help rows stay.
  auto alliance = datatables::AllianceTable();
  alliance->AllianceTechnologyAttribute = {
      {.AllianceTechnologyType = nDataTables::AllianceTechnologyType(3), .AllyTechNameKey = 30}};
  auto quests = std::make_shared<nDataTables::cQuestTable>();
  quests->Quest_Normal = {{.QuestIDX = 9, .QuestRewardPoint = 15, .DailyQuestNameStringKey = 77}};
  datatables::Install(quests);
  auto board = std::make_shared<nDataTables::cQuestBoardTable>();
  board->QuestBoard_QuestItem = {{.QuestBoardQuestIDX = 4, .QuestItemName = 60}};
  datatables::Install(board);
  auto matrix = std::make_shared<packet_client2continent::RspAlliancePrivilegeFunction_data>();
  matrix->List = std::vector<packet_client2continent::AllianceGroup2Function>{
      {.Group = 5, .Function = 12, .Value = true}, {.Group = 4, .Function = 12, .Value = true}};
  core::GameData::MyAllianceInfo = std::make_shared<core::cMyAllianceInfo>();
  core::GameData::MyAllianceInfo->rspAlliancePrivilegeFunction = matrix;
  // Names run downwards from group 5 at index 0. Groups 5 and 4 both hold function 12, and the
  // lower, 4, is at index 5 - 4 = 1: Duke.
  core::GameData::MyAllianceInfo->privilegeLvNameList = {"King", "Duke", "", "", ""};

  auto& t = services_.localization.texts;
  t[{"String_Name_Technology", 7}] = "Masonry";
  t[{"String_Name_AllianceTechnology", 30}] = "Logistics";
  t[{"String_Name_DailyQuest", 77}] = "Patrol";
  t[{"String_Name_QuestBoard", 60}] = "Old map";
  t[{"String_UI_Alliance", 10189}] = "Needs {0}";
  t[{"String_UI_QuestBoard", 3}] = "{0} {1}/{2}";
  const std::pair<int, const char*> keys[] = {
      {7, "{0} researched"}, {4, "{0} +{1} pts"}, {21, "Alliance: {0}"}};
  for (auto [key, text] : keys) t[{"String_Explain_NotiPopUp", key}] = text;

  Open(std::make_shared<NotifyObj>(nDataTables::TechnologyType(101)));
  EXPECT_EQ(Popup()->textLabel->Text(), "Masonry researched");
  // The lowest rank that holds the function names itself.
  Open(std::make_shared<NotifyObj>(nDataTables::AlliancePrivilegeFunction(12)));
  EXPECT_EQ(Popup()->textLabel->Text(), "Needs Duke");
  // The mission's points times the times it was completed.
  Open(std::make_shared<NotifyObj>(quests->Quest_Normal[0], 3));
  // 15 points times 3 make 45. This notice and the alliance technology below write to
  // dailyMissionClearLabel, not to the icon slot's text.
  EXPECT_EQ(Popup()->dailyMissionClearLabel->Text(), "Patrol +45 pts");
  Open(std::make_shared<NotifyObj>(nDataTables::AllianceTechnologyType(3)));
  EXPECT_EQ(Popup()->dailyMissionClearLabel->Text(), "Alliance: Logistics");

  // The quest-board notice shows the goal count twice, and hides when that quest completes.
  const nDataTables::cQuestBoard_Quest quest{
      .QuestBoardQuestIDX = 4,
      .QuestBoardObjectiveType = nDataTables::QuestBoardObjectiveType::QBOT_QuestItem};
  core::GameData::QuestInfo = std::make_shared<core::cQusetInfo>();
  // The progress of 5 is below the goal of 8, yet the label reads 8/8, which shows that
  // progressCount plays no part in it.
  core::GameData::QuestInfo->QuestBoardData = {
      {.questIDX = 4,
       .purposeCount = 8,
       .progressCount = 5,
       .tableData = std::make_shared<nDataTables::cQuestBoard_Quest>(quest)}};
  Open(std::make_shared<NotifyObj>(quest));
  EXPECT_EQ(Popup()->lbQuestboardProgress->Text(), "Old map 8/8");
  EXPECT_EQ(Popup()->completeAbleQuestBoardIDX, 4);
  // The slot remembers which quest it shows, so the completion of quest 5 leaves quest 4's notice
  // up.
  Popup()->OnQuestBoardQuestComplete(5);
  EXPECT_TRUE(Shown(NotifyObjType::QuestBoardCompleteAble));
  Popup()->OnQuestBoardQuestComplete(4);
  EXPECT_FALSE(Shown(NotifyObjType::QuestBoardCompleteAble));

  // A tap completes the quest through the hub, except over the story-dungeon exploration.
  std::vector<int32_t> completed;
  NotifyUI::completeQuestBoard = [&](int32_t idx) { completed.push_back(idx); };
  widgets::ScreenDriver screen(*engine_);
  Open(std::make_shared<NotifyObj>(quest));
  ui_->MakePopup(PopupType::StoryDungeonExplore);
  // The tap does land, but while the exploration popup is open it completes nothing and the slot
  // stays, ready for a later tap.
  ASSERT_TRUE(screen.Tap("UI Root/NotifyPopup(Clone)/QuestBoardCompleteAble"));
  EXPECT_TRUE(completed.empty());
  EXPECT_TRUE(Shown(NotifyObjType::QuestBoardCompleteAble));
  ui_->ClosePopup(PopupType::StoryDungeonExplore);
  ASSERT_TRUE(screen.Tap("UI Root/NotifyPopup(Clone)/QuestBoardCompleteAble"));
  EXPECT_EQ(completed, std::vector<int32_t>{4});
  EXPECT_FALSE(Shown(NotifyObjType::QuestBoardCompleteAble));
  NotifyUI::completeQuestBoard = nullptr;
}

TEST_F(NotifyKindsTest, ArtifactKindsNameTheLordsArtifactAndItsLevel) {
  namespace pc = packet_client2continent;
  auto artifacts = std::make_shared<nDataTables::cArtifactTable>();
  artifacts->ArtifactDisplay = {
      {.ArtifactType = nDataTables::ArtifactType(7),
       .ArtifactFragmentNationType = nDataTables::ArtifactFragmentNationType(2),
       .ArtifactNameString = 70}};
  // Three level rows of 10 points each for nation type 2 and grade 1. The lord's artifact has 25
  // in all: two rows take 20 and the remaining 5 do not fill the third, so its level is 2.
  for (int lv = 1; lv <= 3; ++lv)
    artifacts->Artifact_Attribute.push_back(
        {.ArtifactFragmentNationType = nDataTables::ArtifactFragmentNationType(2),
         .ArtifactLevel = lv,
         .ArtifactGradeType = 1,
         .ArtifactRequiredExp = 10});
  datatables::Install(artifacts);
  auto list = std::make_shared<pc::RspGetMyArtifactList_data>();
  // The notice carries only the ArtifactUUID. That finds this entry, whose type 7 finds the
  // display row, and the display row gives the name key 70 and the nation type. Nation type and
  // grade together pick the level rows.
  list->HaveArtifactList = std::vector<pc::Artifact>{{.ArtifactUUID = "a-1",
                                                      .ArtifactType = 7,
                                                      .ArtifactGrade = 1,
                                                      .ArtifactAccumulratedCurrentExp = 25}};
  core::GameData::MyTownInfo->MyArtifactList = list;
  auto& t = services_.localization.texts;
  t[{"String_Name_Artifact", 70}] = "Crown";
  t[{"String_Explain_NotiPopUp", 12}] = "Lv.{0} {1} equipped";
  t[{"String_Explain_NotiPopUp", 13}] = "Lv.{0} {1} taken off";

  Open(std::make_shared<NotifyObj>(E::ArtifactEquip, std::string("a-1")));
  EXPECT_EQ(Popup()->textLabel->Text(), "Lv.2 Crown equipped");
  Open(std::make_shared<NotifyObj>(E::ArtifactLift, std::string("a-1")));
  EXPECT_EQ(Popup()->textLabel->Text(), "Lv.2 Crown taken off");
  // An artifact the lord does not hold shows the slot and keeps the text.
  Open(std::make_shared<NotifyObj>(E::ArtifactEquip, std::string("a-2")));
  EXPECT_EQ(Popup()->textLabel->Text(), "Lv.2 Crown taken off");
  EXPECT_TRUE(Shown(NotifyObjType::IconText));
}

TEST_F(NotifyKindsTest, ContentsOpenAndFlowerGiftsReadTheirSheets) {
  Open(std::make_shared<NotifyObj>(nDataTables::ContentTypeGroup(4)));
  EXPECT_EQ(Popup()->contentExplainLabel->Text(), "Arena is open");
  EXPECT_EQ(Popup()->contentSprite->SpriteName(), "icon_arena");
  // flowerGiftGrades is empty here, so the rows come from the sheet in SetUp. 120 reaches the
  // second row's 99, which gives bg_gold at index 1.
  Open(std::make_shared<NotifyObj>(E::FlowerGift, 120, "Ann", "lord-1", 7));
  EXPECT_EQ(Popup()->flowerBackground->mainTexture, "BackgroundImage/bg_gold");
  EXPECT_EQ(Popup()->shownFlowerGrade, 1);
}

}  // namespace
}  // namespace ui
