// The territory screen, its terms and rename popups and the upgrade popup: the kinds of empty
// slots, the farm's remaining resource, one refresh per expired state, the rename checks and
// privilege, the terms lines, and the upgrade's needs (exactly enough bricks meets the need).
#include <memory>
#include <string>
#include <vector>

#include "alliance/AllianceScreensFixture.h"
#include "alliance/territory/AllianceTerritoryPopup.h"
#include "alliance/territory/FortressRenamePopup.h"
#include "alliance/territory/TerritoryTermsPopup.h"
#include "alliance/territory/TerritoryUpgradePopup.h"
#include "core/MyTownInfo.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "rules/device/TableCache.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"
#include "support/Ticks.h"
#include "tables/groups/AllianceBuildingTable.h"

namespace alliancetest {
namespace {

using alliance::AllianceTerritoryList;
using alliance::AllianceTerritoryPopup;
using nDataTables::AlliancePrivilegeFunction;
using nDataTables::FieldObjType;
using pc::CommandID;
using testsupport::kSec;
// Object paths of the two popups; both end in a slash so that a child's path can be appended
// directly.
constexpr const char* kTerritoryScreen = "AllianceTerritoryPopup(Clone)/";
constexpr const char* kRenamePopup = "AllianceTerritoryNameChangePopup(Clone)/";
// The server clock at the start of each test. End times and elapsed times are set relative to it,
// so moving serverTick is enough to let a state expire.
constexpr int64_t kTerritoryNow = 5000 * kSec;

// Stands in for the real notices and keeps the texts in the order they came, so one comparison
// checks both what was shown and that nothing else was. A missing privilege is written as "lack"
// and the function's number.
class TerritoryNotices : public rules::NoticeSink {
 public:
  std::vector<std::string> shown;
  void OpenOKPopup(const std::string& text) override { shown.push_back(text); }
  void OpenNotifyPopup(const std::string& text) override { shown.push_back(text); }
  void OpenLackAlliancePrivilege(AlliancePrivilegeFunction f) override {
    shown.push_back("lack " + std::to_string(static_cast<int>(f)));
  }
};

// A fortress standing on the map with durability left. Tests that need a wrecked one set
// Durability to 0, and one off the map gets the position -1, -1.
pc::AllianceFortressInfo TerritoryFortress(FieldObjType kind, uint8_t level, uint16_t state,
                                           const std::string& name = "") {
  pc::AllianceFortressInfo f;
  f.Type = static_cast<uint16_t>(kind);
  f.Level = level;
  f.FortressStateType = state;
  f.FortressName = name;
  f.Pos = std::vector<int32_t>{520, 480};
  f.Durability = 100;
  return f;
}

// Runs the territory popups on one named fortress of level 1, with 3 members, a town total of 31
// and a technology total of 4. These totals decide which further fortress may be built: the second
// asks for 0, 20 and 2, the third for 10, 50 and 10.
class AllianceTerritoryScreenTest : public AllianceScreensTest {
 protected:
  void SetUp() override {
    AllianceScreensTest::SetUp();
    alliance::RegisterAllianceTerritoryPopup();
    // Set returns the sink that was in place, which TearDown puts back. notices_ is a member of
    // the test, so a pointer left behind would dangle once the test is destroyed.
    previousNotices_ = core::services::Set<rules::NoticeSink>(&notices_);
    services_.transport.serverTick = kTerritoryNow;
    auto reply = std::make_shared<pc::RspGetAllianceFieldObjInfo_data>();
    reply->AlFOInfo = std::make_shared<pc::AllianceFieldObjInfo>();
    // The reply has to be stored before Info() is used below, since Info() reaches through it
    // without a null check.
    core::GameData::MyAllianceInfo->rspGetAllianceFieldObjInfo_data = reply;
    Info().AllianceMemberCount = 3;
    Info().TotalAllianceTownLevel = 31;
    Info().TotalAllianceTechnologyLevel = 4;
    Info().FortressInfoList =
        std::vector{TerritoryFortress(FieldObjType::FO_AllianceFortress1, 1, 3, "Dawn Hold")};
    GrantRank5({AlliancePrivilegeFunction::ALPF_ChangeAllianceFortressName,
                AlliancePrivilegeFunction::ALPF_UpgradeAllianceBuilding});
  }
  void TearDown() override {
    // The old sink returns before the base class tears down, so nothing done there can report to
    // this test's notices.
    core::services::Set<rules::NoticeSink>(previousNotices_);
    AllianceScreensTest::TearDown();
  }
  // A reference into the stored reply itself, not a copy. Writing to it changes what the screen
  // will read, but an open screen draws the change after NotifyGetAllianceFieldObjInfo.
  static pc::AllianceFieldObjInfo& Info() {
    return *core::GameData::MyAllianceInfo->rspGetAllianceFieldObjInfo_data->AlFOInfo;
  }
  // The popup is looked up after two frames, and the lookup can come back null, so tests assert
  // the pointer before using it.
  AllianceTerritoryPopup* OpenScreen() {
    ui_->MakePopup(ui::PopupType::AllianceTerritory);
    Frames(2);
    return ui_->GetPopupObj<AllianceTerritoryPopup>(ui::PopupType::AllianceTerritory);
  }
  void Tab(const char* name) {
    Press(std::string(kTerritoryScreen) + "Tabs/" + name);
    Frames(1);
  }
  std::string S(const std::string& p) { return Text(kTerritoryScreen + p); }

  TerritoryNotices notices_;
  rules::NoticeSink* previousNotices_ = nullptr;
};

// Empty rows continue the sequence after the fortress that exists. With 3 members, town 31 and
// technology 4 the second kind meets its terms of 0, 20 and 2 and can be built; the third asks for
// 10, 50 and 10 and can't.
TEST_F(AllianceTerritoryScreenTest, EmptySlotsTakeTheNextKinds) {
  AllianceTerritoryPopup* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->fortressListList.size(), 3u);
  EXPECT_EQ(screen->fortressListList[0]->fieldObjType, FieldObjType::FO_AllianceFortress1);
  EXPECT_EQ(screen->fortressListList[2]->fieldObjType, FieldObjType::FO_AllianceFortress3);
  EXPECT_EQ(S("Scroll/FortressGrid/3/Name"), "Alliance Fortress III");
  // An empty record's level 0 reads as level 1.
  EXPECT_EQ(S("Scroll/FortressGrid/3/Level"), rules::LocalText("String_UI_Alliance", 10086, 1));
  EXPECT_EQ(screen->fortressListList[1]->allianceBuildingStateType,
            rules::AllianceBuildingStateType::CanBuild);
  EXPECT_EQ(screen->fortressListList[2]->allianceBuildingStateType,
            rules::AllianceBuildingStateType::CantBuild);

  // Damaged and taken off the map: it may be placed again, and the label keeps its last text.
  auto& dawn = Info().FortressInfoList->front();
  dawn.FortressStateType = 5;
  dawn.Pos = std::vector<int32_t>{-1, -1};
  // Stands for the arrival of a fresh reply: the screen rereads the stored data here, so the edits
  // above have to be finished first.
  Hub()->NotifyGetAllianceFieldObjInfo();
  Frames(1);
  EXPECT_EQ(screen->fortressListList[0]->buildingAction,
            AllianceTerritoryList::BuildingAction::Build);
  EXPECT_NE(S("Scroll/FortressGrid/1/BuildingButton/Label").find("X:520 Y:480"), std::string::npos);

  // No farm yet: every slot (one per farm resource of the sheet) is the first farm kind.
  Tab("FOCT_AllianceFarm");
  ASSERT_EQ(screen->farmListList.size(),
            datatables::AllianceBuildingTable()->AllianceFarm_Attribute.size());
  ASSERT_GE(screen->farmListList.size(), 2u);
  for (auto* row : screen->farmListList)
    EXPECT_EQ(row->fieldObjType, FieldObjType::FO_AllianceFarm1);

  // One placed farm: the others take the second kind and wait for it.
  pc::AllianceFarmInfo farm;
  // The farm takes up the first kind, so the wood row keeps FO_AllianceFarm1 and shows the farm's
  // position, and the rows of other resources move on to FO_AllianceFarm2.
  farm.Type = static_cast<uint16_t>(FieldObjType::FO_AllianceFarm1);
  farm.ResourceType = static_cast<uint16_t>(nDataTables::StackableType::RT_Wood);
  farm.FarmStateType = 3;
  farm.Pos = std::vector<int32_t>{510, 490};
  Info().FarmInfoList = std::vector{farm};
  Hub()->NotifyGetAllianceFieldObjInfo();
  Frames(1);
  for (AllianceTerritoryList* row : screen->farmListList) {
    // Rows are told apart by resource, not by place in the list, because the sheet decides how
    // many there are and in which order.
    const bool wood = row->stackableType == nDataTables::StackableType::RT_Wood;
    EXPECT_EQ(row->fieldObjType,
              wood ? FieldObjType::FO_AllianceFarm1 : FieldObjType::FO_AllianceFarm2);
    if (wood)
      EXPECT_NE(row->buildingLabel->Text().find("X:510 Y:490"), std::string::npos);
    else
      EXPECT_EQ(row->allianceBuildingStateType, rules::AllianceBuildingStateType::AlreadyExist);
  }
}

// Changing tab turns the old tab off as well; only the tab turned on rebuilds the screen.
TEST_F(AllianceTerritoryScreenTest, ATabTurningOffRebuildsNothing) {
  AllianceTerritoryPopup* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  Tab("FOCT_AllianceFarm");
  ASSERT_EQ(screen->fieldObjCategoryType, nDataTables::FieldObjCategoryType::FOCT_AllianceFarm);
  ASSERT_FALSE(screen->fortressToggle->Value());
  // Repeats the callback that the tab being turned off receives. Its toggle value is false, as
  // asserted just above; acting on it anyway would switch the screen back to the fortresses.
  screen->OnChangeTab(screen->fortressToggle.Get());
  Frames(1);
  EXPECT_EQ(screen->fieldObjCategoryType, nDataTables::FieldObjCategoryType::FOCT_AllianceFarm);
  EXPECT_TRUE(screen->farmGrid->ActiveSelf());
  EXPECT_FALSE(screen->fortressGrid->ActiveSelf());
}

// Nothing is sent during gathering; the amount left is worked out from the start tick, the speed
// and the server clock. After 3 s it is 1000 - 8 = 992. After 500 s, 1250 would have been
// gathered, more than there was, so the label stops at 0.
TEST_F(AllianceTerritoryScreenTest, AGatheringFarmCountsDownAndStopsAtZero) {
  pc::AllianceFarmInfo farm;
  farm.Type = static_cast<uint16_t>(FieldObjType::FO_AllianceFarm1);
  farm.ResourceType = static_cast<uint16_t>(nDataTables::StackableType::RT_Wood);
  farm.FarmStateType = 4;
  farm.Pos = std::vector<int32_t>{510, 490};
  farm.RemainResource = 1000;
  farm.TotalFarmingSpeed = 2.5f;
  farm.CurrentStateStartTick = kTerritoryNow;
  Info().FarmInfoList = std::vector{farm};
  AllianceTerritoryPopup* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  Tab("FOCT_AllianceFarm");
  // The farm tab has a row per resource, and the one holding the placed farm is found by its
  // resource type.
  AllianceTerritoryList* wood = nullptr;
  for (AllianceTerritoryList* row : screen->farmListList)
    if (row->stackableType == nDataTables::StackableType::RT_Wood) wood = row;
  ASSERT_NE(wood, nullptr);
  struct Case {
    int64_t elapsed;
    const char* shown;
  } cases[] = {{3, "Left: 992"}, {500, "Left: 0"}};  // 7.5 gathered is taken as 8
  for (const Case& c : cases) {
    services_.transport.serverTick = kTerritoryNow + c.elapsed * kSec;
    Frames(1);
    EXPECT_EQ(wood->remainReousrceLabel->Text(), c.shown) << c.elapsed;
  }
}

// Both states end 1 s after opening and the clock jumps to 2 s after it. Each row then asks once,
// making 2 requests, and stays quiet over the next frames; without that memory every frame would
// send another. The hook brings no new end ticks, so both rows ask again and the count is 4.
TEST_F(AllianceTerritoryScreenTest, ExpiredStatesAskOnceEachUntilTheReply) {
  auto a = TerritoryFortress(FieldObjType::FO_AllianceFortress1, 1, 2);
  auto b = TerritoryFortress(FieldObjType::FO_AllianceFortress2, 1, 2);
  a.CurrentStateEndTick = b.CurrentStateEndTick = kTerritoryNow + kSec;
  Info().FortressInfoList = std::vector{a, b};
  ASSERT_NE(OpenScreen(), nullptr);
  // Clears what was sent while the screen opened, so the counts below belong to the expired states
  // alone.
  svc_.net.sent.clear();
  services_.transport.serverTick = kTerritoryNow + 2 * kSec;
  Frames(3);
  EXPECT_EQ(svc_.net.Count(CommandID::GetAllianceFieldObjInfo), 2);
  Frames(5);
  EXPECT_EQ(svc_.net.Count(CommandID::GetAllianceFieldObjInfo), 2);
  // The reply's hook frees the rows; a state still past asks once more.
  Hub()->NotifyGetAllianceFieldObjInfo();
  Frames(1);
  EXPECT_EQ(svc_.net.Count(CommandID::GetAllianceFieldObjInfo), 4);
}

// A name needs 3 to 15 bytes and must differ from the present one. Button and help text are
// opposites: the button works exactly when the help line is hidden. The request is sent from a
// valid name, and the refusals on the territory screen follow at the end.
TEST_F(AllianceTerritoryScreenTest, RenameChecksTheNameAndThePrivilege) {
  ASSERT_NE(OpenScreen(), nullptr);
  Press(std::string(kTerritoryScreen) + "Scroll/FortressGrid/1/ChangeNameButton");
  Frames(2);
  auto* rename = ui_->GetPopupObj<alliance::AllianceTerritoryNameChangePopup>(
      ui::PopupType::AllianceTerritoryNameChange);
  ASSERT_NE(rename, nullptr);
  EXPECT_EQ(Text(std::string(kRenamePopup) + "BeforeName"), "Dawn Hold");
  struct Case {
    const char* typed;
    const char* value;
    bool ok;
  } cases[] = {{"Su", "Su", false},
               {"Dawn Hold", "Dawn Hold", false},
               {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNO", true},  // 16 bytes cut to 15
               {"SunKeep", "SunKeep", true}};
  for (const Case& c : cases) {
    // Setting the value runs the checks at once, and an overlong text is cut before it is judged.
    // That is why 16 letters end up as 15 and count as valid.
    rename->afterNameInput->SetValue(c.typed);
    EXPECT_EQ(rename->afterNameInput->Value(), c.value) << c.typed;
    EXPECT_EQ(rename->button->IsEnabled(), c.ok) << c.typed;
    EXPECT_EQ(rename->help->GetObject().ActiveSelf(), !c.ok) << c.typed;
  }
  rename->afterNameInput->SetValue("Su");
  EXPECT_EQ(rename->help->Text(), "Use 3 to 15 bytes.");
  rename->afterNameInput->SetValue("SunKeep");
  Press(std::string(kRenamePopup) + "Button");
  ASSERT_EQ(svc_.net.Count(CommandID::ChangeAllianceFortressName), 1);
  // No reply is given here, so the popup is closed by hand. The final check that it isn't open
  // then proves that the two refused presses did not open it again.
  ui_->ClosePopup(ui::PopupType::AllianceTerritoryNameChange);
  Frames(1);

  // A name the server sends with mark-up in it shows as typed.
  Info().FortressInfoList->front().FortressName = "[url=x]Hold";
  Hub()->NotifyGetAllianceFieldObjInfo();
  Frames(1);
  // The opening bracket is written as [[], which the label draws as a plain bracket, so the rest
  // is not taken for a link tag.
  EXPECT_EQ(S("Scroll/FortressGrid/1/Name"), "[[]url=x]Hold");

  // Nothing built yet, then a rank without the function.
  notices_.shown.clear();
  Press(std::string(kTerritoryScreen) + "Scroll/FortressGrid/2/ChangeNameButton");
  // Takes the functions away after the press on the empty slot, so the first notice comes from the
  // missing fortress and the second from the missing right. The number 23 is the function handed
  // to the notice sink.
  GrantRank5({});
  Press(std::string(kTerritoryScreen) + "Scroll/FortressGrid/1/ChangeNameButton");
  Frames(1);
  EXPECT_EQ(notices_.shown, (std::vector<std::string>{"Build it first.", "lack 23"}));
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AllianceTerritoryNameChange));
}

// The count shown stops at the need: 25 members against 10 read 10/10 and town 31 against 20 reads
// 20/20, while 31 against 50 stays as it is. A condition of 0 is hidden.
TEST_F(AllianceTerritoryScreenTest, TermsHideAbsentConditionsAndClampTheCount) {
  Info().AllianceMemberCount = 25;
  auto* terms =
      ui_->MakePopup<alliance::AllianceTerritoryTermsPopup>(ui::PopupType::AllianceTerritoryTerms);
  ASSERT_NE(terms, nullptr);
  Frames(1);
  terms->SetInfo(FieldObjType::FO_AllianceFortress2);  // 0 members, town 20, technology 2
  EXPECT_FALSE(terms->memberTermsList->ActiveSelf());
  EXPECT_EQ(terms->totalTownLVProgressLabel->Text(), "20/20");
  // With the member line hidden, the town line moves up to the top position, so no gap is left.
  EXPECT_EQ(terms->totalTownLVTermsList->LocalPosition().y, 0);
  terms->SetInfo(FieldObjType::FO_AllianceFortress3);  // 10 members, town 50, technology 10
  EXPECT_TRUE(terms->memberTermsList->ActiveSelf());
  EXPECT_EQ(terms->memberTermsProgressLabel->Text(), "10/10");
  EXPECT_EQ(terms->totalTownLVProgressLabel->Text(), "31/50");
  EXPECT_EQ(terms->technologyLVProgressLabel->Text(), "4/10");
}

// Adds the upgrade popup to the territory set-up. It is opened directly, without the screen, and
// shows nothing of use until SetInfo hands it a building.
class TerritoryUpgradeTest : public AllianceTerritoryScreenTest {
 protected:
  alliance::AllianceTerritoryUpgradePopup* Open() {
    auto* p = ui_->MakePopup<alliance::AllianceTerritoryUpgradePopup>(
        ui::PopupType::AllianceTerritoryUpgrade);
    Frames(1);
    return p;
  }
  // Replaces the whole public wallet. A resource that isn't passed in is absent, not present with
  // 0, which is how a need with nothing held against it is tested.
  static void Wallet(std::vector<std::pair<nDataTables::StackableType, int64_t>> held) {
    Info().PublicWallet = std::vector<pc::Resource>{};
    for (auto [type, amount] : held) {
      pc::Resource r;
      r.Type = static_cast<uint16_t>(type);
      r.Amount = amount;
      Info().PublicWallet->push_back(r);
    }
  }
};

// The two needs compare differently: 3000 wood held for 3000 is enough, while 300 bricks for 300
// are not and 301 are. A fortress level that isn't needed gets no row, so the list has two
// entries, wood before bricks.
TEST_F(TerritoryUpgradeTest, NeedsListInOrderExactWoodIsMetAndBricksMustExceedTheirNeed) {
  using nDataTables::StackableType;
  // Level 2 of the first fortress needs 3,000 wood and 300 bricks, no fortress level.
  struct Case {
    int64_t wood;
    int32_t bricks;
    bool woodMet, bricksMet;
  } cases[] = {{3000, 301, true, true},
               {3000, 300, true, false},
               {2999, 301, false, true},
               {3000, 299, true, false}};
  for (const Case& c : cases) {
    // Wallet and bricks are set before the popup opens, and the popup is closed at the end of each
    // round, so every case is judged from its own amounts.
    Wallet({{StackableType::RT_Wood, c.wood}});
    Info().Brick = c.bricks;
    auto* up = Open();
    ASSERT_NE(up, nullptr);
    up->SetInfo(Info().FortressInfoList->front());
    ASSERT_EQ(up->allianceTerritoryUpgradeListList.size(), 2u);
    auto* wood = up->allianceTerritoryUpgradeListList[0];
    auto* bricks = up->allianceTerritoryUpgradeListList[1];
    EXPECT_EQ(wood->needResourceIconSprite->SpriteName(),
              rules::GameUtils::GetResourceIcon(StackableType::RT_Wood));
    EXPECT_EQ(bricks->needResourceIconSprite->SpriteName(), "back_brick");
    EXPECT_EQ(wood->GetCheck(), c.woodMet) << c.wood;
    EXPECT_EQ(bricks->GetCheck(), c.bricksMet) << c.bricks;
    // The way to contribute shows only on a need that isn't met.
    EXPECT_EQ(bricks->contributionButton->ActiveSelf(), !c.bricksMet);
    EXPECT_EQ(up->upgradedBuildingInfoLabel->Text(), "Dawn Hold : 1Lv -> 2Lv");

    // Both records are emptied before the press, so each case sees its own outcome: a single
    // request when both needs are met, otherwise no request and one notice.
    svc_.net.sent.clear();
    notices_.shown.clear();
    up->OnUpdate();
    const bool all = c.woodMet && c.bricksMet;
    EXPECT_EQ(svc_.net.Count(CommandID::UpgradeAllianceFieldObj), all ? 1 : 0);
    EXPECT_EQ(notices_.shown, all ? std::vector<std::string>{}
                                  : std::vector<std::string>{"Not every need is met."});
    ui_->ClosePopup(ui::PopupType::AllianceTerritoryUpgrade);
    Frames(1);
  }
}

// Four rows in the order fortress level, food, stone, bricks. The fortress has the level 1 that is
// needed but no durability, so it fails; 5000 food covers 2000; the absent stone fails against
// 500; 101 bricks pass 100.
TEST_F(TerritoryUpgradeTest, TheDepotReadsItsOwnRowAndAWreckedFortressDoesNotCount) {
  using nDataTables::StackableType;
  // The depot's level 2: fortress level 1, 2,000 food, 500 stone, 100 bricks.
  Wallet({{StackableType::RT_Food, 5000}});
  Info().Brick = 101;  // one past the need: the bricks are met
  Info().FortressInfoList->front().Durability = 0;
  pc::AllianceDepotInfo depot;
  depot.Level = 1;
  depot.DepotStateType = 3;
  depot.Pos = std::vector<int32_t>{516, 484};
  Info().DepotInfo = std::vector{depot};
  auto* up = Open();
  ASSERT_NE(up, nullptr);
  up->SetInfo(depot);
  ASSERT_EQ(up->allianceTerritoryUpgradeListList.size(), 4u);
  auto& rows = up->allianceTerritoryUpgradeListList;
  EXPECT_FALSE(rows[0]->GetCheck());  // the only fortress has no durability left
  EXPECT_EQ(rows[0]->checkSprite->SpriteName(), "icon_no");
  EXPECT_TRUE(rows[1]->GetCheck());
  // No stone in the wallet: nothing held against 500, with the way to contribute.
  EXPECT_FALSE(rows[2]->GetCheck());
  EXPECT_TRUE(rows[2]->contributionButton->ActiveSelf());
  EXPECT_TRUE(rows[3]->GetCheck());
  // The depot record has no name of its own, so the label uses the name of the building kind,
  // unlike the fortress above, which shows Dawn Hold.
  EXPECT_EQ(up->upgradedBuildingInfoLabel->Text(), "Alliance Depot : 1Lv -> 2Lv");

  // Contributing needs a standing depot.
  notices_.shown.clear();
  // Called on the open popup with a depot in the data, then again after the depot list is emptied.
  // The row isn't set up anew in between, so the second notice shows that the depot is looked up
  // at the moment of the press.
  rows[2]->OnContribution();
  EXPECT_TRUE(notices_.shown.empty());
  Info().DepotInfo = std::vector<pc::AllianceDepotInfo>{};
  rows[2]->OnContribution();
  EXPECT_EQ(notices_.shown, std::vector<std::string>{"Build the depot first."});
}

}  // namespace
// The next level's lines name each ally effect it adds or raises; one that stays or falls is left
// out.
TEST_F(TerritoryUpgradeTest, TheEffectLinesNameOnlyWhatTheNextLevelAddsOrRaises) {
  using nDataTables::EffectTypeID;
  // The shared pointer keeps the shipped table alive while another is installed. The changes go
  // into a copy, since other holders may read the same table.
  const auto shipped = datatables::AllianceBuildingTable();
  auto table = std::make_shared<nDataTables::cAllianceBuildingTable>(*shipped);
  table->AllianceTerritory_AllyEffect = {
      {1, EffectTypeID::ETI_User_IncreaseBuildingUpgradeSpeed_Per, 0.5f},
      {1, EffectTypeID::ETI_User_IncreaseTroopAttack_Per, 0.25f},
      {1, EffectTypeID::ETI_User_IncreaseProduceWood_Per, 0.3f},
      {2, EffectTypeID::ETI_User_IncreaseBuildingUpgradeSpeed_Per, 0.5f},  // the same
      {2, EffectTypeID::ETI_User_IncreaseTroopAttack_Per, 0.75f},          // raised
      {2, EffectTypeID::ETI_User_IncreaseArcherAtk_Per, 0.1f},             // new
      {2, EffectTypeID::ETI_User_IncreaseProduceWood_Per, 0.2f}};          // lowered
  // The table must be in place before SetInfo, which compares the effects of level 1 with those of
  // level 2 when it writes the label.
  datatables::Install(table);
  // Builds the expected text from the effect's own name key, so the test does not depend on the
  // wording; an effect without a row falls back to key 0.
  auto name = [](EffectTypeID id) {
    const auto* row = rules::GameUtils::GetEffect_Attribute(id);
    return rules::LocalText("String_Explain_Effect", row ? row->EffectNameStringKey : 0);
  };
  auto* up = Open();
  ASSERT_NE(up, nullptr);
  up->SetInfo(Info().FortressInfoList->front());
  // Attack goes from 0.25 to 0.75 and archer attack is new at level 2, so these two are listed,
  // one per line, in the order of the level 2 rows. The unchanged 0.5 and the drop from 0.3 to 0.2
  // leave no line.
  EXPECT_EQ(up->upgradeEffectLabel->Text(), name(EffectTypeID::ETI_User_IncreaseTroopAttack_Per) +
                                                "\n" +
                                                name(EffectTypeID::ETI_User_IncreaseArcherAtk_Per));
  // The installed table is shared by the whole program, so the shipped one goes back for the tests
  // that run later. The cast is needed because Install takes a pointer to a non-const table.
  datatables::Install(std::const_pointer_cast<nDataTables::cAllianceBuildingTable>(shipped));
}

}  // namespace alliancetest
