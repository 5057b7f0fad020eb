/*
 * Checks the notice icons and effects that the town screen hangs on its buildings: when each
 * appears, what a tap on it opens or requests, and when it goes away. A typical test adds a
 * building point, fills the shared game data and table sheets, opens the town, then changes the
 * data and calls a refresh hook before looking at the parts on that point. The order matters,
 * because opening the town already draws the notices from whatever data is in place, while later
 * changes show only after a hook or setter runs. Time comes from the stepped clock of the fixture,
 * so expiry cases are exact to the nanosecond. The blessing tests instead step frames to follow a
 * timed routine.
 */
#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "alliance/AllianceScreens.h"
#include "alliance/AllianceSymbol3DIcon.h"
#include "core/EventInfo.h"
#include "core/MyAllianceInfo.h"
#include "core/QuestEventHolders.h"
#include "core/SmallHolders.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/HeroCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/SocialRecords.h"
#include "protocol/TroopCommands.h"
#include "protocol/WorldContentCommands.h"
#include "routine/HubNet.h"
#include "support/RoutineFakes.h"
#include "tables/enums/EffectEnums.h"
#include "tables/groups/BankTable.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/MarketTable.h"
#include "tables/groups/QuestTable.h"
#include "tables/groups/WorldConquestTable.h"
#include "town/TownPointsTestSupport.h"
#include "town/TownShipAndFlag.h"
#include "widgets/Controls.h"
#include "widgets/ScreenDump.h"

namespace town::testing {
namespace {

namespace pc = packet_client2continent;
using nDataTables::BuildingGroupType;
using nDataTables::BuildingState;
using nDataTables::DisplayEffect;

// Building objects hold their state as a plain number, so the enum has to be converted before it
// is compared with or assigned to State.
uint16_t StateNo(BuildingState s) { return static_cast<uint16_t>(s); }

// The sample town with the notice-carrying buildings the sample lacks, on a stepped server clock
// (27 December 2026, UTC).
class TownIconsTest : public TownPointsTest {
 protected:
  void SetUp() override {
    TownPointsTest::SetUp();
    using namespace std::chrono;
    // Midnight UTC as nanoseconds since the epoch. The calendar cases rely on the date and the
    // expiry cases on the unit: adding 1 to this clock moves it by one nanosecond.
    net_.time = duration_cast<nanoseconds>(sys_days{2026y / 12 / 27}.time_since_epoch()).count();
    // The tick starts level with the time, so both clocks agree when a test begins.
    net_.tick = net_.time;
  }
  // A buff voucher on sale until the end of time, or none.
  static void SetVoucherOnSale(bool onSale) {
    // A reference to the shared pointer itself, so creating the record below installs it in the
    // game data for the town to read.
    auto& list = core::GameData::LimitCashPackageList;
    // The record is created only when absent. Taking the type from the pointer's own target keeps
    // this line right if the record type is renamed.
    if (!list) list = std::make_shared<std::decay_t<decltype(*list)>>();
    std::vector<pc::VoucherCashPackageScheduleInfo> sale;
    if (onSale) {
      pc::VoucherCashPackageScheduleInfo s;
      s.VoucherCashPackageType =
          static_cast<uint16_t>(nDataTables::VoucherCashPackageType::VCPT_BuffVoucher_1);
      // The largest end time keeps the voucher on sale however far a test steps the clock.
      s.EndTime = std::numeric_limits<int64_t>::max();
      sale.push_back(s);
    }
    // The whole list is replaced even when nothing is on sale, so a voucher left by an earlier
    // call cannot leak into the next case.
    list->VoucherCashPackageList = sale;
  }
  // A popup counts as opened when it is on screen or still waiting its turn, because a tap may
  // only queue it.
  bool Opened(ui::PopupType type) {
    return ui_->IsOpenPopup(type) || ui_->CheckExistWaitPopup(type);
  }
};

// The docks' point of the shipped sheet: the icons go to their group's point.
constexpr int kDocksPoint = 33;

// The order is sequential attendance reward, then today's monthly reward, then the voucher. Each
// case compares the full list of parts, so a second icon or one left from the case before fails
// the test.
TEST_F(TownIconsTest, DocksShowAtMostOneIconInPriorityOrder) {
  AddPoint(kDocksPoint, BuildingGroupType::BG_Docks, BuildingType::BT_Docks);
  auto& t = *core::GameData::MyTownInfo;
  t.sequentialAttendanceInfo = std::make_shared<pc::SequentialAttendanceInfo>();
  t.MonthlyRewardInfo = std::make_shared<pc::RspGetLordMonthlyRewardInfo_data>();
  t.MonthlyRewardInfo->Schedule = std::make_shared<pc::MonthlyRewardInfo>();
  // Year and month must match the fixture's clock, 27 December 2026, for a reward on day 27 to
  // count as today's.
  t.MonthlyRewardInfo->Schedule->Year = 2026;
  t.MonthlyRewardInfo->Schedule->Month = 12;
  t.MonthlyRewardInfo->TakeInfo = std::make_shared<pc::MonthlyRewardTakeInfo>();
  MyTownUI* town = Open();
  struct Case {
    bool sequentialUntaken, monthlyToday, voucher;
    std::vector<std::string> shown;
  } cases[] = {
      {true, true, true, {"RecieveableSequentialRewardIcon"}},
      {false, true, true, {"RecieveableMonthlyRewardIcon"}},
      {false, false, true, {"BuyableVoucherPackageIconObj"}},
      {false, false, false, {}},
      {true, false, true, {"RecieveableSequentialRewardIcon"}},
  };
  for (const Case& c : cases) {
    // An attendance count of 5 against 4 rewards means one is untaken; 5 against 5 means nothing
    // is left to take.
    t.sequentialAttendanceInfo->AttendanceCount = 5;
    t.sequentialAttendanceInfo->RewardCount = c.sequentialUntaken ? 4 : 5;
    pc::MonthlyRewardDayInfo day;
    // Day 26 is yesterday on the test clock, so a schedule holding only that day gives no reward
    // for today.
    day.Day = c.monthlyToday ? 27 : 26;
    t.MonthlyRewardInfo->Schedule->DayRewards = std::vector<pc::MonthlyRewardDayInfo>{day};
    SetVoucherOnSale(c.voucher);
    // This one hook works out the docks' icon from all three sources, so the monthly and voucher
    // changes made above need no hook of their own here.
    town->OnGetSequentialAttendanceInfo();
    EXPECT_EQ(PartNames(town, kDocksPoint), c.shown)
        << c.sequentialUntaken << c.monthlyToday << c.voucher;
  }
  // A monthly reward taken today leaves the docks to the voucher.
  t.sequentialAttendanceInfo->RewardCount = 5;
  // The loop ended with a voucher on sale, and it stays on sale here. With the attendance counts
  // equal at 5 and today's reward scheduled, only the taken list below keeps the monthly icon
  // away.
  pc::MonthlyRewardDayInfo today;
  today.Day = 27;
  t.MonthlyRewardInfo->Schedule->DayRewards = std::vector<pc::MonthlyRewardDayInfo>{today};
  // Taken rewards are listed by day of the month, so 27 matches the reward scheduled for today.
  t.MonthlyRewardInfo->TakeInfo->TakeDayRewards = std::vector<int32_t>{27};
  town->OnGetSequentialAttendanceInfo();
  EXPECT_EQ(PartNames(town, kDocksPoint), std::vector<std::string>{"BuyableVoucherPackageIconObj"});
  Tap(town->FindBuildingParts(kDocksPoint, "BuyableVoucherPackageIconObj"));
  // The shop opens from the package list its request brings.
  ASSERT_FALSE(actions_.requests.empty());
  EXPECT_EQ(actions_.requests.back().first, "OpenLimitPackageShop");
}

// The building is found by its type but the icon is placed by its group. Docks standing on point
// 21 in another group must therefore show their icon on point 33, and the check for an icon
// already there has to look at 33 too.
TEST_F(TownIconsTest, DocksStandingOffTheirGroupPointStillShowOneIcon) {
  extraPoints_.push_back(kDocksPoint);  // the shipped docks point, left empty
  AddPoint(21, BuildingGroupType::BG_OutField, BuildingType::BT_Docks);
  auto& t = *core::GameData::MyTownInfo;
  t.sequentialAttendanceInfo = std::make_shared<pc::SequentialAttendanceInfo>();
  t.sequentialAttendanceInfo->RewardCount = 1;  // untaken
  MyTownUI* town = Open();
  // Called twice on purpose: the second refresh must recognise the icon it already placed on the
  // other point and not add another.
  town->OnGetSequentialAttendanceInfo();
  town->OnGetSequentialAttendanceInfo();
  EXPECT_EQ(PartNames(town, kDocksPoint),
            std::vector<std::string>{"RecieveableSequentialRewardIcon"});
  EXPECT_TRUE(PartNames(town, 21).empty());
  // The two counts are now equal at 1, so nothing waits and the icon must be removed from the
  // group's point, not looked for under the building.
  t.sequentialAttendanceInfo->AttendanceCount = 1;  // taken
  town->OnGetSequentialAttendanceInfo();
  EXPECT_TRUE(PartNames(town, kDocksPoint).empty());
}

// Covers two independent notices on one building: the running buff, which sets a state and an
// effect, and the icon for a free use, which follows the remaining free count.
TEST_F(TownIconsTest, StatueBuffTogglesItsStateAndEffectAndTheFreeUseIcon) {
  AddPoint(20, BuildingGroupType::BG_Statue, BuildingType::BT_Statue);
  MyTownUI* town = Open();
  // The start hook runs twice to show that a repeated notification leaves a single effect; the
  // full part list below would reveal a duplicate.
  town->OnStartStatueBuff();
  town->OnStartStatueBuff();
  EXPECT_EQ(town->GetBuildingObjAtPoint(20)->State,
            StateNo(BuildingState::BuildingState_ActivingStatue));
  EXPECT_EQ(PartNames(town, 20), std::vector<std::string>{"E_Town_Statue"});
  town->OnFinishStatueBuffState();
  EXPECT_EQ(town->GetBuildingObjAtPoint(20)->State, StateNo(BuildingState::BuildingState_None));
  // The effect is looked up here by its enum value, while the list above gives its object name.
  // Both refer to the same part.
  EXPECT_EQ(town->FindBuildingParts(20, DisplayEffect::DE_Town_Statue), nullptr);
  auto& t = *core::GameData::MyTownInfo;
  t.StatueInfo = std::make_shared<pc::RspGetStatueInfo_data>();
  // One free use left brings the icon and zero removes it, in both cases only once the hook has
  // run.
  t.StatueInfo->RemainFreeCount = 1;
  town->OnChangeFreeStatueBuff();
  Tap(town->FindBuildingParts(20, "freeStatueBuffIcon"));
  EXPECT_TRUE(Opened(ui::PopupType::StatueInfo));
  t.StatueInfo->RemainFreeCount = 0;
  town->OnChangeFreeStatueBuff();
  EXPECT_EQ(town->FindBuildingParts(20, "freeStatueBuffIcon"), nullptr);
}

// The help icon depends on three things: belonging to an alliance, a waiting help request, and a
// building that is not busy. The steps below change them one at a time to show which check comes
// first.
TEST_F(TownIconsTest, EmbassyAtWorkGetsNoHelpIconButALostAllianceStillRemovesIt) {
  AddPoint(20, BuildingGroupType::BG_Embassy, BuildingType::BT_Embassy);
  auto& alliance = core::GameData::MyAllianceInfo;
  alliance->MyAllianceInfo_data = std::make_shared<pc::RspGetMyAllianceInfo_data>();
  alliance->MyAllianceInfo_data->Info = std::make_shared<pc::MyAllianceInfo>();
  alliance->MyAllianceInfo_data->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
  alliance->MyAllianceInfo_data->Info->MyAlliance->UUID = "a-1";
  alliance->AllianceHelpList_data = std::make_shared<pc::RspGetAllianceHelpList_data>();
  pc::AllianceHelp help;
  help.LordNickname = "Brenna";
  alliance->AllianceHelpList_data->HelpList = std::vector<pc::AllianceHelp>{help};
  MyTownUI* town = Open();
  // Opening the town with a request waiting is enough to put the embassy in its active state; no
  // hook is called for it.
  EXPECT_EQ(town->GetBuildingObjAtPoint(20)->State,
            StateNo(BuildingState::BuildingState_ActivingEmbassy));
  Tap(town->FindBuildingParts(20, "giveAllAllianceHelp"));
  // Exactly one request also proves that opening the town and drawing the embassy sent none.
  ASSERT_EQ(actions_.requests.size(), 1u);
  EXPECT_EQ(actions_.requests[0].first, "ReqGiveAllAllianceHelp");
  // The icon is taken off by hand so that the next lookup shows what the setter does, not what was
  // left from opening.
  town->RemoveBuildingParts(20, "giveAllAllianceHelp");
  town->GetBuildingObjAtPoint(20)->State = StateNo(BuildingState::BuildingState_Upgrading);
  town->SetEmbassyAllianceHelpIcon();
  EXPECT_EQ(town->FindBuildingParts(20, "giveAllAllianceHelp"), nullptr);
  // State 0 is the idle state, in which the same setter brings the icon back.
  town->GetBuildingObjAtPoint(20)->State = 0;
  town->SetEmbassyAllianceHelpIcon();
  ASSERT_NE(town->FindBuildingParts(20, "giveAllAllianceHelp"), nullptr);
  alliance->MyAllianceInfo_data->Info->MyAlliance->UUID = "";
  // The building is made busy again while its icon still hangs there. The busy state blocks adding
  // an icon, but it must not block removing one once the alliance is gone.
  town->GetBuildingObjAtPoint(20)->State = StateNo(BuildingState::BuildingState_Upgrading);
  town->SetEmbassyAllianceHelpIcon();
  EXPECT_EQ(town->FindBuildingParts(20, "giveAllAllianceHelp"), nullptr);
}

// The price looked up is that of the next refresh, so the row wanted is the refresh count plus
// one.
TEST_F(TownIconsTest, MarketEffectShowsExactlyWhenTheNextRefreshIsFree) {
  // The shipped marketplace point.
  AddPoint(43, BuildingGroupType::BG_Marketplace, BuildingType::BT_Marketplace);
  auto market = datatables::MarketTable();
  // With these rows, 0 refreshes leads to row 1 at cost 0 and the effect shows; 1 refresh leads to
  // row 2 at cost 20 and it does not. After 7 refreshes there is no row 8, and a missing row must
  // not count as free.
  market->MarketrenewalCost = {{.MaketrenewalCount = 1, .GoldCoinCost = 0},
                               {.MaketrenewalCount = 2, .GoldCoinCost = 20}};
  auto& t = *core::GameData::MyTownInfo;
  t.marketInfo = std::make_shared<pc::RspTownMarketInfo_data>();
  t.marketInfo->Info = std::make_shared<pc::MyTownMarketInfo>();
  MyTownUI* town = Open();
  struct Case {
    int refreshCount;
    // Zero comes twice so that the effect is also seen returning after it was removed.
    bool shown;
  } cases[] = {{0, true}, {1, false}, {0, true}, {7, false}};
  for (const Case& c : cases) {
    t.marketInfo->Info->RefreshCount = c.refreshCount;
    town->OnUpdateTownMarketInfo();
    EXPECT_EQ(town->FindBuildingParts(43, DisplayEffect::DE_effect_MarketFreeReset) != nullptr,
              c.shown)
        << c.refreshCount;
    // An effect that is already shown must not be added again by a later refresh.
    EXPECT_LE(PartNames(town, 43).size(), 1u);
  }
}

// Either kind of free prayer is enough by itself. A day's count of 200 prayers, a goddess bonus
// already received or an upgrade in progress each hides the marker even with a free prayer left.
TEST_F(TownIconsTest, FountainMarkerNeedsAFreePrayAndNoUpgradeAndNoBonusYet) {
  // The marker stands on the group's first point: here the test's own.
  std::erase_if(BuildingSheets().BuildingPoint_Attribute, [](const auto& row) {
    return row.BuildingGroup == BuildingGroupType::BG_FountainOfGoddess;
  });
  AddPoint(20, BuildingGroupType::BG_FountainOfGoddess, BuildingType::BT_FountainOfGoddess);
  auto& t = *core::GameData::MyTownInfo;
  t.FountainInfo = std::make_shared<pc::RspGetFountainInfo_data>();
  MyTownUI* town = Open();
  // The idle fountain asked for its information when it was drawn.
  EXPECT_EQ(actions_.requests.back(), (std::pair<std::string, int32_t>{"ReqGetFountainInfo", 20}));
  struct Case {
    int freePray, itemPray, prayed, bonus;
    bool upgrading, shown;
  } cases[] = {
      {1, 0, 0, 0, false, true},    {0, 1, 0, 0, false, true},  {0, 0, 0, 0, false, false},
      {1, 0, 200, 0, false, false}, {1, 0, 0, 1, false, false}, {1, 0, 0, 0, true, false},
  };
  for (const Case& c : cases) {
    t.FountainInfo->RemainTodayFreePrayCount = c.freePray;
    t.FountainInfo->RemainItemFreePrayCount = c.itemPray;
    t.FountainInfo->TodayPrayCount = c.prayed;
    t.FountainInfo->TodayGoddessBounsRewardCount = c.bonus;
    // The state is set on the drawn building directly, and on every pass, so the upgrading case
    // does not carry over into another.
    town->GetBuildingObjAtPoint(20)->State =
        c.upgrading ? StateNo(BuildingState::BuildingState_Upgrading) : 0;
    town->OnUpdateGetFountainInfo();
    // The marker is made of two parts, the effect first and the icon second. They must come and go
    // together, and the comparison is sensitive to their order.
    const std::vector<std::string> expected =
        c.shown ? std::vector<std::string>{"E_effect_FreeOpportunityFountainOfGoddess_00",
                                           "FreeFountainOfGoddessIcon"}
                : std::vector<std::string>{};
    EXPECT_EQ(PartNames(town, 20), expected) << c.freePray << c.itemPray << c.prayed << c.bonus;
  }
}

// The icon follows a single flag in the event data. The flag does nothing by itself: the hook has
// to run after each change for the icon to appear or go.
TEST_F(TownIconsTest, EventBoardIconFollowsTheNewHistoryFlag) {
  AddPoint(20, BuildingGroupType::BG_BoardEvent, BuildingType::BT_BoardEvent);
  MyTownUI* town = Open();
  EXPECT_EQ(town->FindBuildingParts(20, "seasonalEventNewHistoryIconObj"), nullptr);
  core::GameData::EventInfo->checkNewSeasonalEventHistory = true;
  town->OnUpdateNewSeasonalEventHistory();
  Tap(town->FindBuildingParts(20, "seasonalEventNewHistoryIconObj"));
  // The tap asks for the history first, so the check is on the request and not on an open popup.
  EXPECT_EQ(actions_.requests.back().first, "ReqGetSeasonalEventHistoryForOpenPopup");
  core::GameData::EventInfo->checkNewSeasonalEventHistory = false;
  town->OnUpdateNewSeasonalEventHistory();
  EXPECT_EQ(town->FindBuildingParts(20, "seasonalEventNewHistoryIconObj"), nullptr);
}

// The castle's reward rows are walked in display order. A row qualifies when its goal is reached
// and nothing has been taken from it, so row 1 is passed over here and row 2 brings up the icon.
TEST_F(TownIconsTest, CastleRewardIconForTheFirstReachedRowWithNothingTaken) {
  using AQ = nDataTables::AchievementQuestType;
  auto quests = datatables::QuestTable();
  const auto castleUI = nDataTables::AchievementUIType::AUIT_CastleLevelUpReward_UI;
  quests->Achievement_UI_Display = {{castleUI, static_cast<AQ>(1)}, {castleUI, static_cast<AQ>(2)}};
  // Both rows ask for 3, which the sample castle at level 3 just reaches. What separates them is
  // only whether a reward was taken.
  quests->Quest_Achievement.push_back(
      {.AchievementQuestType = static_cast<AQ>(1), .AchievementPurposeCount = 3});
  quests->Quest_Achievement.push_back(
      {.AchievementQuestType = static_cast<AQ>(2), .AchievementPurposeCount = 3});
  auto& held = core::GameData::QuestInfo;
  held->AchievementList_data = std::make_shared<pc::RspGetAchievementList_data>();
  pc::Achievement first, second;
  first.AchievementType = 1;
  first.LastRewardAchievementIdx = 1;  // something taken: never shows
  second.AchievementType = 2;
  held->AchievementList_data->AchievementList = std::vector<pc::Achievement>{first, second};
  MyTownUI* town = Open();
  // Point 1 is the sample town's own castle, so no point had to be added.
  Tap(town->FindBuildingParts(1, "CastleLevelUpRewardIconObj"));
  EXPECT_TRUE(Opened(ui::PopupType::CastleLevelUpReward));
  (*held->AchievementList_data->AchievementList)[1].LastRewardAchievementIdx = 1;
  // Now both rows have a reward taken, none qualifies, and the icon must go.
  town->SetCastleLevelUpRewardEffect();
  EXPECT_EQ(town->FindBuildingParts(1, "CastleLevelUpRewardIconObj"), nullptr);
}

}  // namespace
}  // namespace town::testing

namespace town::testing {
namespace {

// The two parts leave differently: the icon is removed from the building, while the soul effect
// stays attached and is only switched off. Code that looks for the effect must therefore test
// whether it is active, not just whether it exists.
TEST_F(TownIconsTest, SpiritIconGoesWithTheLastSpiritWhileTheSoulEffectIsOnlyHidden) {
  AddPoint(20, BuildingGroupType::BG_RestingPlace, BuildingType::BT_RestingPlace);
  auto& t = *core::GameData::MyTownInfo;
  t.SpiritInfo = std::make_shared<pc::RspGetRestingPlaceInfo_data>();
  pc::UnitObj spirit;
  spirit.Count = 2;
  t.SpiritInfo->SpiritUnits = std::vector<pc::UnitObj>{spirit};
  MyTownUI* town = Open();
  Tap(town->FindBuildingParts(20, "SpiritIcon"));
  EXPECT_TRUE(Opened(ui::PopupType::Spirit));
  ASSERT_NE(town->FindBuildingParts(20, DisplayEffect::DE_RestingPlace_Soul), nullptr);
  EXPECT_TRUE(town->FindBuildingParts(20, DisplayEffect::DE_RestingPlace_Soul)->ActiveSelf());
  // The list is emptied but kept, so this covers an empty list and not a missing one.
  t.SpiritInfo->SpiritUnits->clear();
  town->SetSpiritIcon();
  EXPECT_EQ(town->FindBuildingParts(20, "SpiritIcon"), nullptr);
  engine::Object* soul = town->FindBuildingParts(20, DisplayEffect::DE_RestingPlace_Soul);
  ASSERT_NE(soul, nullptr);
  EXPECT_FALSE(soul->ActiveSelf());
}

TEST_F(TownIconsTest, BankIconShowsForADepositPastItsTerm) {
  AddPoint(20, BuildingGroupType::BG_Bank, BuildingType::BT_Bank);
  auto bank = datatables::BankTable();
  // The deposit's type selects its row in the bank table, so a row for the seven day type has to
  // exist for the deposit below to be recognised.
  bank->Bank_Data = {{.BankDepositDayType = nDataTables::BankDepositDayType::BDDT_7Day, .Day = 7}};
  auto& t = *core::GameData::MyTownInfo;
  t.rspGetBankInfo = std::make_shared<pc::RspGetBankInfo_data>();
  t.rspGetBankInfo->SavingsGoldCoin = 100;
  t.rspGetBankInfo->SavingsType = static_cast<uint16_t>(nDataTables::BankDepositDayType::BDDT_7Day);
  // The term ends one nanosecond after the present, so the town opens with the deposit still
  // running. Stepping the clock by 2 then puts the time one past the end.
  t.rspGetBankInfo->SavingsEndTime = net_.time + 1;
  MyTownUI* town = Open();
  EXPECT_EQ(town->FindBuildingParts(20, "bankDepositExpireIconObj"), nullptr);
  net_.time += 2;
  // Passing time alone changes nothing on screen; the icon is worked out again only when the
  // setter runs.
  town->SetBankIcon();
  Tap(town->FindBuildingParts(20, "bankDepositExpireIconObj"));
  EXPECT_TRUE(Opened(ui::PopupType::Bank));
  // A withdrawal clears both amount and type while the end time stays in the past, so a past end
  // time without a deposit must not show the icon.
  t.rspGetBankInfo->SavingsGoldCoin = 0;  // withdrawn
  t.rspGetBankInfo->SavingsType = 0;
  town->SetBankIcon();
  EXPECT_EQ(town->FindBuildingParts(20, "bankDepositExpireIconObj"), nullptr);
}

// The ticket count alone decides: 1 shows the icon as the town opens, and 0 removes it at the next
// refresh.
TEST_F(TownIconsTest, StoryDungeonIconWhileATicketIsHeld) {
  AddPoint(20, BuildingGroupType::BG_StoryDungeon, BuildingType::BT_StoryDungeon);
  auto& held = core::GameData::StoryDungeonData;
  held->RspGetLordDungeonInfo = std::make_shared<pc::RspGetLordDungeonInfo_data>();
  held->RspGetLordDungeonInfo->DungeonTicket = 1;
  MyTownUI* town = Open();
  Tap(town->FindBuildingParts(20, "storyDungeonTicketIconObj"));
  EXPECT_TRUE(Opened(ui::PopupType::StoryDungeonStage));
  held->RspGetLordDungeonInfo->DungeonTicket = 0;
  town->SetStoryDungeonIcon();
  EXPECT_EQ(town->FindBuildingParts(20, "storyDungeonTicketIconObj"), nullptr);
}

// Follows the routine through its stages by stepping frames at 30 a second. The times noted beside
// the steps add up from the start: 20, 80 and 200 frames.
TEST_F(TownIconsTest, BlessingLightsTheTownThenEveryResourceBuildingThenEnds) {
  MyTownUI* town = Open();
  // A counter rather than a flag, so that a callback run twice would also fail.
  int done = 0;
  town->StartRoutine(town->PlayArtifactSkillEffect_blessing([&done] { ++done; }));
  engine::Object* overlay = town->GetObject().Find("BlessingEffecObj");
  // The routine waits before it lights the town, so at this moment the overlay may be either not
  // yet created or present and switched off.
  EXPECT_TRUE(overlay == nullptr || !overlay->ActiveSelf());
  Frames(20);  // 0.67 s
  overlay = town->GetObject().Find("BlessingEffecObj");
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->ActiveSelf());
  // At 0.67 s the town is lit but the resource buildings have not started. This holds the two
  // stages apart.
  EXPECT_EQ(town->FindBuildingParts(11, DisplayEffect::DE_complete_food), nullptr);
  Frames(60);  // 2.67 s
  EXPECT_NE(town->FindBuildingParts(11, DisplayEffect::DE_complete_food), nullptr);
  EXPECT_NE(town->FindBuildingParts(12, DisplayEffect::DE_complete_wood), nullptr);
  EXPECT_EQ(done, 0);
  Frames(120);  // 6.67 s
  // The overlay is switched off at the end, not destroyed, which is why the pointer found earlier
  // can still be asked.
  EXPECT_FALSE(overlay->ActiveSelf());
  EXPECT_EQ(done, 1);
}

TEST_F(TownIconsTest, BlessingZoomsOnTheTownCentreAtTheMoveViewsZoom) {
  MyTownUI* town = Open();
  engine::Object* points = town->GetObject().Find("BuildPoints");
  ASSERT_NE(points, nullptr);
  // The routine finds the town centre by this object name under the build points, so the test
  // supplies one for it to zoom on.
  engine::Object* centre = town->GetEngine().CreateObject("120", points);
  centre->SetLocalPosition({40, 20, 0});
  UIDraggableTownCamera* cam = town->TownCamera();
  ASSERT_NE(cam, nullptr);
  // A null callback is passed here, so the routine has to run without one.
  town->StartRoutine(town->PlayArtifactSkillEffect_blessing(nullptr));
  // At 30 frames a second this is 1.33 s, past the 0.8 s that the wait and the zoom take together,
  // so the camera has settled.
  Frames(40);  // 0.5 s wait and the 0.3 s zoom
  // The zoom factor must go through the camera's own conversion before it becomes a size. Setting
  // 1.4 directly would shrink the view to almost nothing, which the second check rules out.
  EXPECT_FLOAT_EQ(cam->ZoomSize(), cam->SizeForWorldZoom(1.4f));
  EXPECT_GT(cam->ZoomSize(), 100.0f) << "a zoom of 1.4 is not an orthographic size of 1.4";
}

// Daily point rewards of group 1 ready at 10 points.
void ReadyDailyRewards(int points) {
  auto quests = datatables::QuestTable();
  // Two tables work together: this row ties group 1 to a step, and the one further down gives the
  // points that step needs. They are joined by the recycle type and the step type, so both must
  // carry the same values.
  nDataTables::cQuest_StepReward step;
  step.QuestRecycleType = nDataTables::QuestRecycleType::QRT_Day;
  step.GroupIDX = 1;
  step.PointRewardStepType = nDataTables::PointRewardStepType::PRST_Step1;
  // The tables are overwritten rather than added to, leaving this step as the only reward that can
  // be ready.
  quests->Quest_StepReward = {step};
  nDataTables::cQuest_PointRewardStep need;
  need.QuestRecycleType = nDataTables::QuestRecycleType::QRT_Day;
  need.PointRewardStepType = step.PointRewardStepType;
  need.NeedQuestPoint = 10;
  quests->Quest_PointRewardStep = {need};
  // Taken by reference so that the assignment below puts the new record into the game data.
  auto& daily = core::GameData::QuestInfo->DailyMissionList_data;
  daily = std::make_shared<pc::RspGetQuestList_data>();
  daily->CurrentPointRewardGroupIdx = 1;
  daily->LordQuestPoint = points;
}

// The icon and its effect are a pair, and both depend on whether any reward waits to be taken.
TEST_F(TownIconsTest, PubShowsItsRewardIconWithTheEffectAndNeitherWhenNothingWaits) {
  AddPoint(20, BuildingGroupType::BG_Pub, BuildingType::BT_Pub);
  // Exactly the needed 10 points, so the limit itself counts as reached; 9 points further down
  // fall just short.
  ReadyDailyRewards(10);
  MyTownUI* town = Open();
  ASSERT_NE(town->FindBuildingParts(20, "PubIconObj"), nullptr);
  EXPECT_NE(town->FindBuildingParts(20, DisplayEffect::DE_effect_Common_Pub_00), nullptr);
  Tap(town->FindBuildingParts(20, "PubIconObj"));
  EXPECT_TRUE(Opened(ui::PopupType::Mission));
  core::GameData::QuestInfo->DailyMissionList_data->LordQuestPoint = 9;
  town->SetPubIconEffect();
  EXPECT_EQ(PartNames(town, 20), std::vector<std::string>{});
}

// The building shows one notice at a time, and the sleep marker only when no notice applies.
// Comparing whole part lists proves that each change also removed the part shown before.
TEST_F(TownIconsTest, UniversityShowsOneIconOrElseTheSleepMarker) {
  AddPoint(20, BuildingGroupType::BG_University, BuildingType::BT_University);
  auto& men = *core::GameData::GreatmanInfo;
  men.getTrainingGreatmanInfoList = std::make_shared<pc::RspGetTrainingGreatmanInfoList_data>();
  pc::GreatmanTrainingSlotInfo slot;
  slot.GreatmanType = 3;
  // An end time equal to the present already counts as finished, while one nanosecond later, as
  // set below, the training is still running.
  slot.EndTime = net_.time;  // ends now
  men.getTrainingGreatmanInfoList->TrainingList = std::vector<pc::GreatmanTrainingSlotInfo>{slot};
  MyTownUI* town = Open();
  EXPECT_EQ(PartNames(town, 20), std::vector<std::string>{"GreatmTrainCompleteObj"});
  Tap(town->FindBuildingParts(20, "GreatmTrainCompleteObj"));
  EXPECT_TRUE(Opened(ui::PopupType::GreatManTraining));
  (*men.getTrainingGreatmanInfoList->TrainingList)[0].EndTime = net_.time + 1;
  town->SetUniversityIcon();
  EXPECT_EQ(PartNames(town, 20), std::vector<std::string>{"buildingSleep"});
  // A free summon due: its icon replaces the marker.
  men.getGachaGreatmanInfo_data = std::make_shared<pc::RspGetGachaGreatmanInfo_data>();
  auto heroes = datatables::GreatmanTable();
  // One summon row together with a summon record in which nothing has been used is enough to make
  // a free summon due.
  nDataTables::cGreatmanFragment_SummonAttribute rare;
  rare.GreatmanFragmentSummonType = nDataTables::GreatmanFragmentSummonType::GFST_Rare;
  heroes->GreatmanFragment_SummonAttribute = {rare};
  town->SetUniversityIcon();
  EXPECT_EQ(PartNames(town, 20), std::vector<std::string>{"GreatmanFreeSummonObj"});
}

// Having an alliance to recommend is not enough: the content must also be open at the castle's
// level, and the flag must carry the emblem of the recommended alliance.
TEST_F(TownIconsTest, RecommendedAllianceFlagOnlyOnceTheContentOpens) {
  AddPoint(20, BuildingGroupType::BG_RecommendAlliance, BuildingType::BT_RecommendAlliance);
  nDataTables::cContentLimit_Data open;
  open.ContentTypeGroup = nDataTables::ContentTypeGroup::CTG_RecommendAlliance;
  open.OpenCastleLevel = 4;  // the castle is at 3
  // In place of the shipped row.
  std::erase_if(BuildingSheets().ContentLimit_Data, [](const auto& r) {
    return r.ContentTypeGroup == nDataTables::ContentTypeGroup::CTG_RecommendAlliance;
  });
  BuildingSheets().ContentLimit_Data.push_back(open);
  MyTownUI* town = Open();
  EXPECT_EQ(PartNames(town, 20), std::vector<std::string>{});
  // The first building is the castle. Raising it from 3 to 4 meets the opening level set above,
  // but the flag waits for its setter.
  Buildings()[0].Level = 4;
  auto& list = core::GameData::MyTownInfo->RecommendAllianceInfoList;
  list = std::make_shared<pc::RspGetRecommendAllianceInfoList_data>();
  pc::RecommendAllianceInfo4Ranking recommended;
  pc::AllianceSymbolOptionData option;
  // Arbitrary values: the 9 is looked for on the finished flag to prove that the emblem came from
  // this record.
  option.OptionType = 1;
  option.ValueType = 9;
  recommended.Symbol = std::vector<pc::AllianceSymbolOptionData>{option};
  list->AllianceList = std::vector<pc::RecommendAllianceInfo4Ranking>{recommended};
  alliance::InstallAllianceScreens();  // the flag's emblem belongs to the alliance screens
  town->SetRecommendAllianceFlagPart();
  // The screens are needed only while the flag is built. They are uninstalled before the checks so
  // that an early exit from a failed assertion cannot leave them installed for later tests.
  alliance::UninstallAllianceScreens();
  engine::Object* flag = town->FindBuildingParts(20, "RecommendAllianceFlag");
  ASSERT_NE(flag, nullptr);
  auto* symbol = flag->GetComponent<alliance::AllianceSymbol3DIcon>();
  ASSERT_NE(symbol, nullptr);
  ASSERT_EQ(symbol->optionList.size(), 1u);
  EXPECT_EQ(symbol->optionList[0].ValueType, 9);
}

// The ship is always the same part, but the icon it carries changes: the way in when nothing
// waits, and the reward icon when an area has profit to take.
TEST_F(TownIconsTest, WorldConquestShipCarriesTheWayInAndItsTapOpensTheEntry) {
  AddPoint(20, BuildingGroupType::BG_WorldConquest, BuildingType::BT_WorldConquest);
  nDataTables::cContentLimit_Data open;
  open.ContentTypeGroup = nDataTables::ContentTypeGroup::CTG_WorldConquest;
  open.OpenCastleLevel = 1;
  BuildingSheets().ContentLimit_Data.push_back(open);
  auto conquest = datatables::WorldConquestTable();
  nDataTables::cWorldConquest_AreaAttribute area;
  area.WorldConquestAreaType = nDataTables::WorldConquestAreaType(1);
  // The area's day type must equal the one the lord's record holds, 2 in both, for the ship to
  // find today's area.
  area.ContentScheduleDayType = nDataTables::ContentScheduleDayType(2);
  conquest->WorldConquest_AreaAttribute = {area};
  auto& held = core::GameData::WorldConquestData->LordConquestInfo;
  held = std::make_shared<pc::RspGetLordConquestInfo_data>();
  held->ContentScheduleDayType = 2;
  MyTownUI* town = Open();
  engine::Object* ship = town->FindBuildingParts(20, "WorldConquestShip");
  ASSERT_NE(ship, nullptr);
  EXPECT_EQ(ship->GetComponent<MyTownWorldConquestShipObj>()->contentScheduleDayType, 2);
  engine::Object* enter = ship->Find("iconRoot/enterConquestIconObj");
  Tap(enter);
  EXPECT_TRUE(Opened(ui::PopupType::WorldConquestReady));
  // Another day's area has a profit to take: the icon changes on the next refresh.
  pc::LordConquestInfo other;
  // Area 7 is not today's area, which is 1, so this shows that profit from any held area counts
  // and not just the current one.
  other.ExplorationType = 7;
  other.Profit = 3;
  held->ConquestInfo = std::vector<pc::LordConquestInfo>{other};
  town->OnRecieveWorldConquestProfit(nDataTables::WorldConquestAreaType(7));
  // The ship is looked up afresh because the refresh may have replaced the object, so the earlier
  // pointers are not used again.
  ship = town->FindBuildingParts(20, "WorldConquestShip");
  ASSERT_NE(ship, nullptr);
  EXPECT_EQ(ship->Find("iconRoot/enterConquestIconObj"), nullptr);
  EXPECT_NE(ship->Find("iconRoot/recieveRewardIconObj"), nullptr);
}

// Each hook that only refreshes a notice brings its part back after it was taken off.
TEST_F(TownIconsTest, NoticeHooksRunTheirRefreshes) {
  // Each building has its own point, so a part that reappears can be traced to one building.
  AddPoint(20, BuildingGroupType::BG_Pub, BuildingType::BT_Pub);
  AddPoint(21, BuildingGroupType::BG_University, BuildingType::BT_University);
  AddPoint(22, BuildingGroupType::BG_StoryDungeon, BuildingType::BT_StoryDungeon);
  AddPoint(23, BuildingGroupType::BG_RestingPlace, BuildingType::BT_RestingPlace);
  AddPoint(24, BuildingGroupType::BG_WorldConquest, BuildingType::BT_WorldConquest);
  AddPoint(25, BuildingGroupType::BG_RecommendAlliance, BuildingType::BT_RecommendAlliance);
  for (auto group : {nDataTables::ContentTypeGroup::CTG_RecommendAlliance,
                     nDataTables::ContentTypeGroup::CTG_WorldConquest}) {
    nDataTables::cContentLimit_Data open;
    open.ContentTypeGroup = group;
    open.OpenCastleLevel = 1;
    BuildingSheets().ContentLimit_Data.push_back(open);
  }
  ReadyDailyRewards(10);
  auto& t = *core::GameData::MyTownInfo;
  t.SpiritInfo = std::make_shared<pc::RspGetRestingPlaceInfo_data>();
  pc::UnitObj spirit;
  spirit.Count = 1;
  t.SpiritInfo->SpiritUnits = std::vector<pc::UnitObj>{spirit};
  core::GameData::StoryDungeonData->RspGetLordDungeonInfo =
      std::make_shared<pc::RspGetLordDungeonInfo_data>();
  core::GameData::StoryDungeonData->RspGetLordDungeonInfo->DungeonTicket = 1;
  // All the data is in place before the town opens, because the loop expects every part to be
  // there from the start.
  MyTownUI* town = Open();
  using Hook = void (*)(core::GameNotification&);
  struct Case {
    const char* hook;
    // Each hook is called through the notification interface, the way the game's own notices reach
    // the town. The lambdas capture nothing, so they convert to this plain function pointer.
    Hook call;
    int pos;
    const char* part;
  };
  // The inventory hook is listed twice because it refreshes two buildings, the pub and the
  // university, and each case watches only one part.
  const Case cases[] = {
      {"OnUpdateUniversityBubbleIcon",
       [](core::GameNotification& v) { v.OnUpdateUniversityBubbleIcon(); }, 21, "buildingSleep"},
      {"OnChangeStoryDungeonTicketCount",
       [](core::GameNotification& v) { v.OnChangeStoryDungeonTicketCount(); }, 22,
       "storyDungeonTicketIconObj"},
      {"OnUpdateSpiritInfo", [](core::GameNotification& v) { v.OnUpdateSpiritInfo(); }, 23,
       "SpiritIcon"},
      {"OnRecieveWorldConquestProfit",
       [](core::GameNotification& v) {
         v.OnRecieveWorldConquestProfit(nDataTables::WorldConquestAreaType(1));
       },
       24, "WorldConquestShip"},
      {"OnChangeCurrentWorldConquestAreaType",
       [](core::GameNotification& v) { v.OnChangeCurrentWorldConquestAreaType(); }, 24,
       "WorldConquestShip"},
      {"OnUpdateRecommendAlliance",
       [](core::GameNotification& v) { v.OnUpdateRecommendAlliance(); }, 25,
       "RecommendAllianceFlag"},
      {"OnNotiReciveDailyMissionReward",
       [](core::GameNotification& v) { v.OnNotiReciveDailyMissionReward(); }, 20, "PubIconObj"},
      {"OnNotiUpdateDailyMission", [](core::GameNotification& v) { v.OnNotiUpdateDailyMission(); },
       20, "PubIconObj"},
      {"OnUpdateNormalQuest", [](core::GameNotification& v) { v.OnUpdateNormalQuest(); }, 20,
       "PubIconObj"},
      {"OnUpdateRecommendQuest", [](core::GameNotification& v) { v.OnUpdateRecommendQuest(); }, 20,
       "PubIconObj"},
      {"OnChangeInvenItem", [](core::GameNotification& v) { v.OnChangeInvenItem(); }, 20,
       "PubIconObj"},
      {"OnChangeInvenItem", [](core::GameNotification& v) { v.OnChangeInvenItem(); }, 21,
       "buildingSleep"},
      {"OnUpdateAchievement", [](core::GameNotification& v) { v.OnUpdateAchievement(); }, 20,
       "PubIconObj"},
  };
  for (const Case& c : cases) {
    // The part must be present first, otherwise finding it after the hook would prove nothing.
    // This also checks that the previous case for the same building left it in place.
    ASSERT_NE(town->FindBuildingParts(c.pos, c.part), nullptr) << c.hook;
    town->RemoveBuildingParts(c.pos, c.part);
    c.call(*town);
    EXPECT_NE(town->FindBuildingParts(c.pos, c.part), nullptr) << c.hook;
  }
}

}  // namespace
}  // namespace town::testing
