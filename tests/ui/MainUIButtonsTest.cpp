// The HUD's package and gold-shop buttons, its town notices, the notch and the remaining
// button handlers.
#include "HudTestSupport.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/Tutorial.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/LoginServerRecords.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/TownCommands.h"
#include "rules/device/TableCache.h"
#include "support/Ticks.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/ItemTable.h"

namespace ui::testing {
namespace {

namespace pc = packet_client2continent;
using nDataTables::BuildingType;
using C = GameStateChangeType;

using testsupport::kSecond;
// Counted in the same ticks as kSecond, so days and seconds add up directly, as in 100 * kDay + 2
// * kSecond.
constexpr int64_t kDay = 86'400 * kSecond;

// Stands in for the tutorial service and answers from one number. At -1 no tutorial runs; a test
// that sets group to 3 makes both the playing query and the forced-group query report it at once,
// so the two can't disagree.
class ForcedTutorial : public core::services::Tutorial {
 public:
  int group = -1;
  // Group 0 counts as playing too; a negative number alone means no tutorial.
  bool IsPlayingTuto() const override { return group >= 0; }
  bool IsPlayingContentsTuto() const override { return false; }
  int PlayingForcedTutorialGroup() const override { return group; }
  bool CheckSuddenlyTutorial(int) const override { return false; }
};

// Puts a settable tutorial under the HUD tests. The static helpers write straight into the shared
// GameData, so a HUD entered or refreshed afterwards finds the buildings and the alliance there.
class MainUIButtonsTest : public HudTest {
 protected:
  // The base sets up first and the tutorial is registered on top of it. Set hands back the service
  // registered before, which TearDown needs in order to restore it.
  void SetUp() override {
    HudTest::SetUp();
    previousTutorial_ = core::services::Set<core::services::Tutorial>(&tutorial_);
    // The countdown's text template. The fixed words in front let a test recognise a written
    // countdown whatever time stands in place of {0}.
    services_.localization.texts[{"String_UI_Common", 6}] = "Ends in {0}";
  }
  // Undoes SetUp in reverse order. The registered pointer refers to a member of this fixture, so
  // it has to be replaced before the fixture is destroyed.
  void TearDown() override {
    core::services::Set<core::services::Tutorial>(previousTutorial_);
    HudTest::TearDown();
  }
  // Adds a level 1 building to the town reply, creating the reply and its list when they are
  // absent. Calls accumulate: a test that builds ruins at 40 and later an embassy at 41 has both.
  // The position is not checked against buildings already there.
  static void Build(BuildingType type, int pos) {
    pc::BuildingObj b;
    b.Type = static_cast<uint16_t>(type);
    b.Pos = pos;
    b.Level = 1;
    // A reference to the shared pointer itself, so the assignment below fills the field in
    // GameData. With a copy, the new reply would be lost on return.
    auto& info = core::GameData::MyTownInfo->MyBuildingInfo_data;
    if (!info) info = std::make_shared<pc::RspMyBuildingInfo_data>();
    if (!info->Buildings) info->Buildings.emplace();
    info->Buildings->push_back(b);
  }
  // Replaces the whole alliance reply with one that holds little more than an id. Further alliance
  // fields, such as the summons points, must be set after this call or they are overwritten.
  static void JoinAlliance() {
    auto mine = std::make_shared<pc::RspGetMyAllianceInfo_data>();
    mine->Info = std::make_shared<pc::MyAllianceInfo>();
    mine->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
    mine->Info->MyAlliance->UUID = "alliance-77";
    core::GameData::MyAllianceInfo->MyAllianceInfo_data = mine;
  }

  // Hidden buttons take no taps: show the button first, then tap it.
  void ShowAndTap(const std::string& path) {
    // Climbs from the button to the root, since one inactive ancestor is enough to hide it. For an
    // unknown path the loop does nothing and the tap below has to deal with the path.
    for (auto* o = widgets::FindByPath(MainUI::Current()->GetObject(), path); o; o = o->Parent()) {
      if (!o->ActiveSelf()) o->SetActive(true);
    }
    Tap(path);
  }

  // Registered by address in SetUp. It starts without a tutorial, so a test sees the ordinary HUD
  // until it sets the group.
  ForcedTutorial tutorial_;
  core::services::Tutorial* previousTutorial_ = nullptr;
};

TEST_F(MainUIButtonsTest, EachHandlerAsksTheHubOrOpensItsPopup) {
  ASSERT_NE(Enter(), nullptr);
  // One button and the single hub call its tap must cause. The whole list of calls is compared, so
  // an additional call fails the case as well as a missing one.
  struct Case {
    const char* path;
    std::string call;
  };
  for (const Case& c : {Case{"Panel/Alliance", "OpenAlliancePopup"},
                        Case{"Panel/GreatManSkill", "OpenGreatmanSkillQuickSlotPopup"},
                        Case{"Panel/GoldShop", "OpenGoldShop"},
                        Case{"Panel/Events/Newbie", "ReqGetEventNewbieLordInfoForOpenPopup"},
                        Case{"Panel/Events/PackageShopBuy", "OpenLimitPackageShop"},
                        Case{"Panel/Events/PackageShopReceive", "OpenLimitPackageShop"},
                        Case{"Panel/Notices/AllianceHelp", "ReqGiveAllAllianceHelp"}}) {
    ShowAndTap(c.path);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{c.call}) << c.path;
  }
  // The limited-package popup: the large one for exactly one offer.
  struct Offers {
    // The number of action-package states and the number of normal packages on offer. Their sum
    // decides: 1+0 and 0+1 give the large popup, while 1+1 and 0+0 give the small one.
    int states, buyable;
    PopupType popup;
  };
  for (const Offers& o :
       {Offers{1, 0, PopupType::LimitedPackage}, Offers{0, 1, PopupType::LimitedPackage},
        Offers{1, 1, PopupType::LimitedPackageSmall},
        Offers{0, 0, PopupType::LimitedPackageSmall}}) {
    // Default-made entries are enough, because the cases vary just how many there are.
    core::GameData::lordActionCashPackageStateList =
        std::make_shared<std::vector<pc::LordActionCashPackageState>>(o.states);
    MainUI::offerRules.buyableNormalPackageInLimitedPopup = [&] { return o.buyable; };
    ShowAndTap("Panel/Events/LimitedPackage");
    EXPECT_TRUE(ui_->IsOpenPopup(o.popup)) << o.states << "+" << o.buyable;
    // Clears the popup before the next case, so that one left open can't satisfy the next check.
    ui_->CloseAllPopup();
    Frames(1);
  }
  // The representative package opens only with a package chosen, and hands it over.
  int handed = 0;
  // Counts the hand-overs. The final value of 1 covers both taps: the first, with no package
  // chosen, must not have called this.
  MainUI::offerRules.setRepresentativePackage = [&](engine::Object&) { ++handed; };
  ShowAndTap("Panel/Events/Representative");
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::RepresentativePackage));
  // An offer with default values already counts as a chosen package; an empty optional would not.
  MainUI::offerRules.representativePackage = [] {
    return std::optional<MainUI::RepresentativeOffer>(MainUI::RepresentativeOffer{});
  };
  ShowAndTap("Panel/Events/Representative");
  EXPECT_TRUE(ui_->IsOpenPopup(PopupType::RepresentativePackage));
  EXPECT_EQ(handed, 1);
}

// Follows the buttons through three situations: a receivable voucher, a shop to buy from, and a
// forced tutorial that overrides both.
TEST_F(MainUIButtonsTest, PackageButtonsFollowTheOffersAndHideDuringTheForcedTutorial) {
  core::GameData::rspLoginByExtAuthkey =
      std::make_shared<packet_client2login::RspLoginByExtAuthkey>();
  core::GameData::rspLoginByExtAuthkey->IsShowLimitCashPackageIcon = false;
  // The rules below capture these by reference, so flipping a flag changes the HUD's next answer
  // without installing the rule again.
  bool receivable = true, newbie = true;
  MainUI::offerRules.receivableVoucherPackage = [&] { return receivable; };
  MainUI::offerRules.newbieEventEnable = [&] { return newbie; };
  MainUI::offerRules.limitedPackageActive = [] { return true; };
  MainUI::offerRules.canTakeGoldShopFreeGift = [] { return true; };
  MainUI* hud = Enter();
  ASSERT_NE(hud, nullptr);
  // A receivable voucher shows the receive look even when the login hides the shop icon.
  EXPECT_TRUE(Shown("Panel/Events/PackageShopReceive"));
  EXPECT_FALSE(Shown("Panel/Events/PackageShopBuy"));
  EXPECT_TRUE(Shown("Panel/Events/Newbie"));
  EXPECT_TRUE(Shown("Panel/GoldShop"));
  EXPECT_TRUE(Shown("Panel/GoldShop/FreeGift"));
  // Both conditions turn round together: no voucher is left to receive, and the login now allows
  // the icon. The buy look must therefore replace the receive look.
  receivable = false;
  core::GameData::rspLoginByExtAuthkey->IsShowLimitCashPackageIcon = true;
  // Changing the flags alone redraws nothing; this hook makes the HUD read them again.
  hud->OnGetVoucherCashPackageInfo();
  EXPECT_FALSE(Shown("Panel/Events/PackageShopReceive"));
  EXPECT_TRUE(Shown("Panel/Events/PackageShopBuy"));

  // No action cash package: the countdown shows the zero time once, then hides its label.
  EXPECT_TRUE(Shown("Panel/Events/LimitedPackage"));
  EXPECT_FALSE(Shown("Panel/Events/LimitedPackage/Time"));
  // Searching backwards from position 0 can match at the very start and nowhere else, so this is a
  // starts-with test. It shows that the zero time was written although the label is hidden.
  EXPECT_EQ(Label("Panel/Events/LimitedPackage/Time").rfind("Ends in ", 0), 0u);

  // During the forced tutorial nothing shows and the gold shop hides, whatever the offers.
  tutorial_.group = 3;
  // The voucher is made receivable again, so its button is kept hidden by the tutorial and not by
  // a lack of offers.
  receivable = true;
  // Leaving for the field and coming back makes the HUD decide its buttons anew, now with the
  // tutorial running.
  Enter(C::Field);
  Enter(C::MyTown);
  for (const char* path : {"Panel/Events/PackageShopReceive", "Panel/Events/Newbie",
                           "Panel/Events/LimitedPackage", "Panel/GoldShop"}) {
    EXPECT_FALSE(Shown(path)) << path;
  }
}

// The first action package ends while its countdown runs: the next second the countdown reads
// the next package's end and goes on, the label never hidden.
TEST_F(MainUIButtonsTest, TheLimitedPackageCountdownMovesOnToTheNextPackage) {
  services_.transport.serverTick = 100 * kDay;
  // Two seconds ahead of the server tick, which is why the first label must contain 00:02.
  int64_t end = 100 * kDay + 2 * kSecond;
  MainUI::offerRules.limitedPackageActive = [] { return true; };
  MainUI::offerRules.earliestLimitedPackageEnd = [&] { return end; };
  ASSERT_NE(Enter(), nullptr);
  EXPECT_TRUE(Shown("Panel/Events/LimitedPackage/Time"));
  EXPECT_NE(Label("Panel/Events/LimitedPackage/Time").find("00:02"), std::string::npos)
      << Label("Panel/Events/LimitedPackage/Time");
  // The clock and the list both move before another frame runs, so the countdown meets an ended
  // package and its successor together. What is left is 3603 - 3 = 3600 seconds, one hour.
  services_.transport.serverTick = 100 * kDay + 3 * kSecond;  // the first has ended
  end = 100 * kDay + 3603 * kSecond;                          // the list now leads with the next
  for (int i = 0; i < 70; ++i) Frames(1);                    // about two seconds of frames
  EXPECT_TRUE(Shown("Panel/Events/LimitedPackage/Time"));
  // The last digit stays open, so the check doesn't depend on the exact second the countdown has
  // reached.
  EXPECT_NE(Label("Panel/Events/LimitedPackage/Time").find("01:00:0"), std::string::npos)
      << Label("Panel/Events/LimitedPackage/Time");
  // The rules outlive this test's locals, and one of them refers to end, so they are removed here.
  MainUI::offerRules.earliestLimitedPackageEnd = nullptr;
  MainUI::offerRules.limitedPackageActive = nullptr;
}

TEST_F(MainUIButtonsTest, RepresentativeCountdownRunsModuloItsDisplayCycle) {
  services_.transport.serverTick = 100 * kDay;
  std::string icon = "pkg_dragon";
  int32_t days = 3;
  // Builds a new offer from the current locals at each call, so a later change to days reaches the
  // HUD the next time it asks.
  MainUI::offerRules.representativePackage = [&] {
    return std::optional<MainUI::RepresentativeOffer>(
        MainUI::RepresentativeOffer{110 * kDay, days, icon});
  };
  ASSERT_NE(Enter(), nullptr);
  EXPECT_TRUE(Shown("Panel/Events/Representative"));
  // Ten days left in cycles of three: one day shows.
  EXPECT_EQ(Label("Panel/Events/Representative/Time").substr(0, 3), "01d");
  EXPECT_EQ(MainUI::Current()->view->RepresentativePackageIconSprite->SpriteName(), "pkg_dragon");
  // Left to the end are 110 - 101 days less one second, or 8d 23:59:59. Modulo three days that is
  // 2d 23:59:59, hence 02d.
  services_.transport.serverTick = 101 * kDay + kSecond;  // the cycle restarts below 9 days
  Frames(1);
  EXPECT_EQ(Label("Panel/Events/Representative/Time").substr(0, 3), "02d");

  // Without a cycle it counts to the end, then shows zero.
  days = 0;
  // Makes the HUD fetch the offer again. With a cycle of 0 there is no modulo, so the same 8d
  // 23:59:59 now shows as 08d.
  MainUI::Current()->OnChangeRepresentativePackage();
  EXPECT_EQ(Label("Panel/Events/Representative/Time").substr(0, 3), "08d");
  // A day past the end. The remaining time would be negative, and the label must hold at zero.
  services_.transport.serverTick = 111 * kDay;
  Frames(1);
  const std::string zero = Label("Panel/Events/Representative/Time");
  // Looks for a non-zero digit instead of a fixed text, so the check holds for whatever layout the
  // zero time has.
  EXPECT_EQ(zero.find_first_of("123456789"), std::string::npos) << zero;
}

TEST_F(MainUIButtonsTest, TownNoticesShowInTheTownOnlyAndTheirTapsGoWhereTheySay) {
  // The present moment for the notices. Both gather times below lie at 10 seconds, so they are
  // already reached.
  services_.transport.serverTick = 50 * kSecond;
  auto& town = *core::GameData::MyTownInfo;
  auto coach = std::make_shared<pc::RspTownCoachInfo_data>();
  coach->Info = std::make_shared<pc::MyTownCoachInfo>();
  coach->Info->CanGatherTime = 10 * kSecond;  // ready
  town.TownCoachInfo_data = coach;
  auto wreck = std::make_shared<pc::RspTownShipwreckInfo_data>();
  wreck->Info = std::make_shared<pc::MyTownShipwreckInfo>();
  wreck->Info->CanGatherTime = 10 * kSecond;
  town.TownShipwreck = wreck;
  auto limits = std::make_shared<nDataTables::cBuildingTable>();
  nDataTables::cContentLimit_Data open;
  open.ContentTypeGroup = nDataTables::ContentTypeGroup::CTG_WreckBox;
  open.OpenCastleLevel = 30;  // above the castle: no shipwreck notice
  limits->ContentLimit_Data = {open};
  datatables::Install(limits);
  Build(BuildingType::BT_Ruins, 40);  // idle ruins

  std::vector<std::string> moves;
  // Keeps the building type as a number and marks the moves that ask for a pointer, so one list
  // proves the targets, their order and the flag.
  MainUI::noticeRules.moveTownCamera = [&](BuildingType type, bool pointer) {
    moves.push_back(std::to_string(static_cast<int>(type)) + (pointer ? "+pointer" : ""));
  };
  MainUI* hud = Enter();
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(Shown("Panel/Notices/Coach"));
  EXPECT_FALSE(Shown("Panel/Notices/Wreckbox"));
  EXPECT_TRUE(Shown("Panel/Notices/Ruins"));
  EXPECT_FALSE(Shown("Panel/Notices/Ruins/Effect"));
  Tap("Panel/Notices/Coach");
  Tap("Panel/Notices/Ruins");
  hud->OnGatherTownCoachItem();
  EXPECT_FALSE(Shown("Panel/Notices/Coach"));
  // The castle limit kept this notice away on entry and is still installed. The hook shows the
  // notice all the same.
  hud->OnNotiReciveAbleWreckBox();
  EXPECT_TRUE(Shown("Panel/Notices/Wreckbox"));
  EXPECT_EQ(moves,
            (std::vector<std::string>{std::to_string(int(BuildingType::BT_Coach)),
                                      std::to_string(int(BuildingType::BT_Ruins)) + "+pointer"}));

  // In the field the town notices are hidden and their hooks do nothing; the help notice
  // still follows the alliance.
  JoinAlliance();
  // Alliance and embassy are in place before the field HUD is entered, which leaves the empty help
  // list as the reason why the help notice starts hidden.
  Build(BuildingType::BT_Embassy, 41);
  hud = Enter(C::Field);
  for (const char* path :
       {"Panel/Notices/Coach", "Panel/Notices/Wreckbox", "Panel/Notices/Ruins"}) {
    EXPECT_FALSE(Shown(path)) << path;
  }
  // The coach data still says ready, so it is the field that keeps the notice hidden.
  hud->OnFinishTownCoachTimer();
  hud->OnStartWallBurnTimer();
  EXPECT_FALSE(Shown("Panel/Notices/Coach"));
  EXPECT_FALSE(Shown("Panel/Town/Alerts/WallFire"));
  EXPECT_FALSE(Shown("Panel/Notices/AllianceHelp"));
  pc::AllianceHelp ask;
  ask.LordNickname = "Ceri";  // another member
  auto help = std::make_shared<pc::RspGetAllianceHelpList_data>();
  help->HelpList = std::vector{ask};
  core::GameData::MyAllianceInfo->AllianceHelpList_data = help;
  hud->OnUpdateAllianceHelpList();
  EXPECT_TRUE(Shown("Panel/Notices/AllianceHelp"));
}

// Steps one monster through its states, with permission and summoning item varied independently,
// and checks the notice apart from its summon mark.
TEST_F(MainUIButtonsTest, AllianceMonsterNoticesNeedACompleteMonster) {
  JoinAlliance();
  auto field = std::make_shared<pc::RspGetAllianceFieldObjInfo_data>();
  field->AlFOInfo = std::make_shared<pc::AllianceFieldObjInfo>();
  pc::AllianceMonsterInfo monster;
  monster.Pos = std::vector<int32_t>{12, 34};
  field->AlFOInfo->MonsterInfo = std::vector{monster};
  core::GameData::MyAllianceInfo->rspGetAllianceFieldObjInfo_data = field;
  core::GameData::MyAllianceInfo->MyAllianceInfo_data->Info->MyAlSummonsPoint = 1000;
  bool allowed = true;
  MainUI::noticeRules.mayCallAllianceMonster = [&] { return allowed; };
  std::vector<int32_t> tapped;
  MainUI::noticeRules.moveFieldAndTapTile = [&](const std::vector<int32_t>& pos) { tapped = pos; };

  using S = nDataTables::AllianceMonsterStateType;
  // The inputs are the state, the permission and whether the item is held; noti and summon are the
  // expected visibility of the notice and of the mark inside it.
  struct Case {
    S state;
    bool allowed, item;
    bool noti, summon;
  };
  auto items = std::make_shared<nDataTables::cItemTable>();
  ListInInventory(*items, nDataTables::ItemType(6590));
  datatables::Install(items);
  // GameData shares this object, so each case can swap the slots in place.
  auto inv = std::make_shared<pc::RspInventory_data>();
  core::GameData::MyTownInfo->Inventory_data = inv;
  MainUI* hud = Enter();
  ASSERT_NE(hud, nullptr);
  // A monster under construction shows nothing even with permission and item. An idle one shows
  // notice and mark on permission alone, and neither without permission and item. A summoned one
  // keeps the notice but not the mark.
  for (const Case& c :
       {Case{S::AMST_Building, true, true, false, false},
        Case{S::AMST_Idle, true, false, true, true}, Case{S::AMST_Summon, false, true, true, false},
        Case{S::AMST_Idle, false, false, false, false}}) {
    field->AlFOInfo->MonsterInfo->front().StateType = static_cast<uint16_t>(c.state);
    allowed = c.allowed;
    pc::InvenSlot held;
    held.Item = std::make_shared<pc::InvenItem>(pc::InvenItem{6590, 2});
    inv->Inven = c.item ? std::vector{held} : std::vector<pc::InvenSlot>{};
    // The record was edited in place, which the HUD can't notice; the hook makes it read the
    // monster again.
    hud->OnGetAllianceFieldObjInfo();
    EXPECT_EQ(Shown("Panel/Notices/AllianceMonster"), c.noti) << static_cast<int>(c.state);
    EXPECT_EQ(Shown("Panel/Notices/AllianceMonster/Summon"), c.summon) << static_cast<int>(c.state);
  }
  field->AlFOInfo->MonsterInfo->front().StateType = static_cast<uint16_t>(S::AMST_Idle);
  // The last case left neither permission nor item, and the tap still goes to the monster's tile.
  hud->OnAlMonster();
  EXPECT_EQ(tapped, (std::vector<int32_t>{12, 34}));
}

TEST_F(MainUIButtonsTest, NotchWidensTheHudRootAndTheTownButtonWaitsForTheCloud) {
  ui_->isNotchPhone = true;
  ui_->safeareaWidthRatio = 0.8f;
  ui_->basicUIRootManualWidth = 1024;
  // The notch code needs a UIRoot to widen, so this factory adds one below the view, before the
  // MainUI component is added.
  UIManager::SetStateViewFactory(GameState::None, [this](engine::Object* parent) {
    auto* v = widgets::CreateView<MainUIView>(*engine_, "", parent, "MainUI");
    engine_->CreateObject("Root", &v->GetObject())->AddComponent<widgets::UIRoot>();
    v->GetObject().AddComponent<MainUI>();
    return &v->GetObject();
  });
  ASSERT_NE(Enter(C::Field), nullptr);
  auto* root = MainUI::Current()->GetObject().GetComponentInChildren<widgets::UIRoot>(true);
  ASSERT_NE(root, nullptr);
  // The basic width divided by the share of the screen that is usable: 1024 / 0.8 = 1280.
  EXPECT_EQ(root->manualWidth, 1280);
  ui_->isNotchPhone = false;

  int backs = 0;
  MainUI::fieldBackButton = [&] { ++backs; };
  ui_->MakePopup(PopupType::Cloud);
  // Calls the handler directly, so the check rests on its own test for the cloud and not on what
  // the popup covers.
  MainUI::Current()->SelectTownBtn();
  EXPECT_EQ(backs, 0);
  ui_->ClosePopup(PopupType::Cloud);
  Frames(1);
  Tap("Panel/Field/TownButton");
  EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace ui::testing
