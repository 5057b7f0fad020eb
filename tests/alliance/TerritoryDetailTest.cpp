// The territory detail popup and its neighbours: the help line of every kind, the work bar
// (destruction by whole seconds, never below 0, no division by a zero durability), the farm's
// figures (halves to even, the remainder clamped at 0) and its paced re-fetch, the effect
// value's choice, and the popup's refresh, march rows and troop popup on the real hub.
#include <limits>

#include "AllianceScreensFixture.h"

#include "alliance/territory/AllianceMonsterActivationPopup.h"
#include "alliance/territory/StayTroopPopup.h"
#include "alliance/territory/TerritoryDetailInfoPopup.h"
#include "alliance/territory/TerritoryDetailRules.h"
#include "alliance/territory/TerritoryEffectPopups.h"
#include "core/FieldInfo.h"
#include "core/MyTownInfo.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/LoginCommands.h"
#include "routine/march/HubFieldHooks.h"
#include "rules/text/LocalText.h"
#include "support/CoreServices.h"

namespace alliancetest {
namespace {

namespace tr = alliance::territory;
using nDataTables::EffectTypeID;
using nDataTables::FieldObjType;
using tr::TerritoryKind;
// Ticks in these tests count nanoseconds, so a whole second is 1,000,000,000 of them. Durations
// are built as a number of seconds times this constant.
constexpr int64_t kTerritorySec = 1'000'000'000;
// A fixed "now" of 1.7e18 nanoseconds. It fits in int64_t with room to add or subtract the minutes
// the tests need, and the screen tests hand the same value to the fake transport as server time.
constexpr int64_t kTerritoryStart = 1'700'000'000 * kTerritorySec;
// The trailing slash lets a child's path be appended directly when an object is looked up.
constexpr const char* kTerritoryPopup = "AllianceTerritoryDetailInfoPopup(Clone)/";

// Each row gives the kind, whether the lord has a march there, whether the building is owned, its
// state and the expected text key. State numbers are read per kind: state 4 without a march gives
// 10081 for a farm, while a fortress that is not owned gives 10050 in the same state. A key of 0
// stands for no help line.
TEST(TerritoryDetailRulesTest, HelpLineByKindOwnershipMarchAndState) {
  struct Case {
    TerritoryKind kind;
    bool ownMarch, isOwner;
    uint16_t state;
    int key;
  } cases[] = {
      {TerritoryKind::Depot, true, true, 2, 10082},
      {TerritoryKind::Depot, false, true, 1, 10036},
      {TerritoryKind::Depot, false, true, 3, 10082},
      {TerritoryKind::Farm, true, true, 2, 10081},
      {TerritoryKind::Farm, false, true, 2, 10036},
      {TerritoryKind::Farm, false, true, 4, 10081},
      {TerritoryKind::Fortress, false, false, 4, 10050},
      {TerritoryKind::Fortress, false, true, 7, 10048},
      {TerritoryKind::Fortress, false, true, 5, 10036},
      {TerritoryKind::Wonder, false, false, 3, 10050},
      {TerritoryKind::Wonder, true, true, 4, 6},
      {TerritoryKind::Wonder, false, true, 2, 10036},
      {TerritoryKind::Monster, true, false, 3, 10036},
      {TerritoryKind::Other, false, true, 3, 0},
  };
  // EXPECT lets the loop go on after a mismatch, so the kind and state are streamed to tell which
  // row failed.
  for (const auto& c : cases)
    EXPECT_EQ(tr::TerritoryHelpKey(c.kind, c.ownMarch, c.isOwner, c.state), c.key)
        << static_cast<int>(c.kind) << " state " << c.state;
  // Numbered object types fold into one kind, here the fifth fortress and the seventh wonder. A
  // type that is no territory, such as a town, falls to Other, whose help key in the table above
  // is 0.
  EXPECT_EQ(tr::TerritoryKindOf(FieldObjType::FO_AllianceFortress5), TerritoryKind::Fortress);
  EXPECT_EQ(tr::TerritoryKindOf(FieldObjType::FO_Wonder7), TerritoryKind::Wonder);
  EXPECT_EQ(tr::TerritoryKindOf(FieldObjType::FO_Town), TerritoryKind::Other);
}

// One work record is reused and edited step by step, so the order of the blocks matters: each
// later check runs on what the earlier ones left in it.
TEST(TerritoryDetailRulesTest, DestructionFallsByWholeSecondsAndStopsAtZero) {
  tr::TerritoryWork w;
  w.curDurability = 10;
  w.maxDurability = 100;
  w.workAmountPerDurability = 2;
  w.currentWorkerWps = 4;  // two durability a second
  w.currentStateStartTick = kTerritoryStart;
  w.currentStateEndTick = kTerritoryStart + 60 * kTerritorySec;
  // State 7 is destruction, and the argument is the time since the state began. The lambda holds
  // the record by reference, so a call made after an edit would see the edited figures.
  auto at = [&](int64_t nano) { return tr::WorkProgress(7, w, kTerritoryStart + nano); };
  // One and a half seconds count as one: 10 - 1 * 2 = 8. Counting the fraction would give 7.
  EXPECT_EQ(at(kTerritorySec * 3 / 2).durability, 8.f);  // only whole seconds count
  // Three whole seconds at two durability each: 10 - 6 = 4.
  EXPECT_EQ(at(3 * kTerritorySec).durability, 4.f);
  EXPECT_EQ(at(9 * kTerritorySec).durability, 0.f);  // 10 - 18, shown as 0
  EXPECT_EQ(at(0).textKey, 100039);
  EXPECT_EQ(at(0).sprite, "gauge_02");
  // The bar is the durability left over the maximum, 10 / 100, so it shrinks as the destruction
  // goes on.
  EXPECT_EQ(at(0).progress, 0.1f);
  // Building: from the work done so far, growing with whole seconds.
  w.maxWorkAmount = 1000;
  // With 600 of 1000 left, 400 is already done. Five seconds at 10 a second add 50, so the bar
  // checked below stands at 450 / 1000 = 0.45.
  w.remainWorkAmount = 600;
  w.currentWorkerWps = 10;
  auto b = tr::WorkProgress(2, w, kTerritoryStart + 5 * kTerritorySec);
  EXPECT_TRUE(b.working);
  EXPECT_FLOAT_EQ(b.progress, 0.45f);
  EXPECT_EQ(b.sprite, "gauge_front");
  // A row without durability moves nothing and divides by nothing.
  w.workAmountPerDurability = tr::TerritoryWorkPerDurability(1000, 0);
  // With a maximum durability of 0 the quotient has no meaning, so the helper answers 0, and the
  // callers must in turn accept 0 as a divisor.
  EXPECT_EQ(w.workAmountPerDurability, 0.f);
  w.maxDurability = 0;
  // The current durability is still 10 in this record, yet both results must come out as plain 0,
  // not as infinity or NaN.
  auto z = tr::WorkProgress(6, w, kTerritoryStart + 5 * kTerritorySec);
  EXPECT_EQ(z.progress, 0.f);
  EXPECT_EQ(z.durability, 0.f);
  // The second amount exceeds the first by 200, which at 2 per durability would come to -100. The
  // result is held at 0.
  EXPECT_EQ(tr::TerritoryDurabilityFromWork(1000, 1200, 2), 0.f);
  // State 4 is not a working state, even though the record still carries a worker speed and an
  // amount of work left.
  EXPECT_FALSE(tr::WorkProgress(4, w, kTerritoryStart).working);
  // An end tick from the far past gives no time left rather than a wrapped one.
  w.currentStateEndTick = std::numeric_limits<int64_t>::min();
  // The lowest int64_t minus a start of 1.7e18 does not fit in 64 bits, so a bare subtraction
  // would overflow. The end has to be compared with the present before the difference is taken.
  EXPECT_EQ(tr::WorkProgress(7, w, kTerritoryStart).remainNano, 0);
}

TEST(TerritoryDetailRulesTest, FarmFiguresRoundHalvesToEvenAndNeverGoBelowZero) {
  EXPECT_EQ(tr::FarmGathered(0.5f, kTerritoryStart, kTerritoryStart + 5 * kTerritorySec), 2);
  EXPECT_EQ(tr::FarmGathered(0.5f, kTerritoryStart, kTerritoryStart + 7 * kTerritorySec), 4);
  // 5000 - 10 * 100 = 4000. With only 500 in stock the same drain would reach -500, which the next
  // line expects as 0.
  EXPECT_EQ(tr::FarmRemain(5000, 10, kTerritoryStart, kTerritoryStart + 100 * kTerritorySec), 4000);
  EXPECT_EQ(tr::FarmRemain(500, 10, kTerritoryStart, kTerritoryStart + 100 * kTerritorySec), 0);
  // A start in the future counts no time.
  EXPECT_EQ(tr::FarmRemain(500, 10, kTerritoryStart, kTerritoryStart - 9 * kTerritorySec), 500);
  // Past 2^24 every unit still counts: a float would give 16,777,216 and 16,777,220 here.
  EXPECT_EQ(tr::FarmRemain(16'777'217, 0, kTerritoryStart, kTerritoryStart), 16'777'217);
  EXPECT_EQ(tr::FarmRemain(16'777'219, 1, kTerritoryStart, kTerritoryStart + kTerritorySec),
            16'777'218);
}

// The pacer takes the time in seconds from its caller, so the test can walk through the pauses
// without waiting. Ask returns true when a request may go out and records that moment itself.
TEST(TerritoryDetailRulesTest, FarmRefetchWaitsForTheReplyOrABackOff) {
  tr::FarmResetPacer pacer;
  EXPECT_TRUE(pacer.Ask(0));
  // Asks come about as often as frames do. A refused ask must not restart the pause, or the ask at
  // 2 seconds below would be refused too.
  for (double t = 0.03; t < 2; t += 0.03) EXPECT_FALSE(pacer.Ask(t));
  EXPECT_TRUE(pacer.Ask(2));     // no reply: again after 2 s
  EXPECT_FALSE(pacer.Ask(5.9));  // then after 4 s
  // The second request went out at 2, and the pause had doubled to 4 seconds, so 5.9 is still too
  // early and 6 is not.
  EXPECT_TRUE(pacer.Ask(6));
  pacer.Replaced();
  // Without the call to Replaced, a request at 6.1 would fall inside the pause begun at 6.
  EXPECT_TRUE(pacer.Ask(6.1));  // a new record ends: asked at once
  // Granted asks are counted, at 0, 2, 6 and 6.1. Refused ones leave the count alone, and Replaced
  // does not set it back.
  EXPECT_EQ(pacer.asked, 4);
}

// The values are exact binary fractions and differ from one another, so a plain comparison shows
// which list the answer came from.
TEST(TerritoryDetailRulesTest, FortressEffectTakesTheEnemyValueThenTheAllyValueThenZero) {
  std::vector<nDataTables::cAllianceTerritory_AllyEffect> ally(2);
  ally[0] = {1, EffectTypeID::ETI_User_IncreaseTroopAttack_Per, 0.25f};
  ally[1] = {1, EffectTypeID::ETI_User_IncreaseArcherAtk_Per, 0.5f};
  std::vector<nDataTables::cAllianceTerritory_EnemyEffect> enemy(1);
  enemy[0] = {1, EffectTypeID::ETI_User_IncreaseTroopAttack_Per, 0.75f};
  // Both lists have a row for this effect at level 1. The enemy's 0.75 wins over the ally's 0.25.
  EXPECT_EQ(alliance::TerritoryFortressEffectValue(ally, enemy, 1,
                                                   EffectTypeID::ETI_User_IncreaseTroopAttack_Per),
            0.75f);
  // The enemy list has no row for this effect, so the search goes on to the ally list.
  EXPECT_EQ(alliance::TerritoryFortressEffectValue(ally, enemy, 1,
                                                   EffectTypeID::ETI_User_IncreaseArcherAtk_Per),
            0.5f);
  // The effect exists, but for 1 and not for 2. Both the number and the effect have to match,
  // otherwise the value is 0.
  EXPECT_EQ(alliance::TerritoryFortressEffectValue(ally, enemy, 2,
                                                   EffectTypeID::ETI_User_IncreaseArcherAtk_Per),
            0.f);
}

// The march id is built from the nickname, so a test can name a march without keeping the record:
// "Aldwin" gives "march-Aldwin", the id used in the recall below. Each march carries a single kind
// of unit, which makes its troop total equal to count.
pc::OccupyingMarchInfo TerritoryMarch(const char* lord, const char* nickname, int32_t count) {
  pc::OccupyingMarchInfo m;
  m.MarchUUID = std::string("march-") + nickname;
  m.LordUUID = lord;
  m.LordNickname = nickname;
  m.AllianceInitial = "DAWN";
  m.MaxStayTroopCnt = 6000;
  m.Units = std::vector<pc::UnitObj>{{1, count}};
  return m;
}

// Sets the shared services up for the popup tests: a fake transport with a fixed server time, the
// registered popups, a named lord and an empty map view. Tests fill a popup through SetInfo, run
// frames, then read the objects by path or count the commands sent.
class TerritoryDetailScreenTest : public AllianceScreensTest {
 protected:
  void SetUp() override {
    AllianceScreensTest::SetUp();
    // Set hands back the transport that was in place. It is kept so that TearDown can restore it.
    previousTransport_ = core::services::Set<core::services::Transport>(&transport_);
    // Server time stands at the start constant, so a tick written as the start minus some seconds
    // lies that far in the past.
    transport_.serverTick = kTerritoryStart;
    alliance::RegisterTerritoryDetailInfoPopup();
    alliance::RegisterStayTroopPopup();
    auto lord = std::make_shared<pc::RspMyLordInfo_data>();
    lord->LordInfo = std::make_shared<pc::MyLordObj>();
    lord->LordInfo->Nickname = "Aldwin";
    core::GameData::MyTownInfo->MyLordInfo_data = lord;
    // A fresh, empty view for each test. Tests write buildings into it through this pointer, so it
    // must not be null, and nothing carries over from the test before.
    core::GameData::FieldInfo()->RspFieldViewport_data =
        std::make_shared<pc::RspFieldViewport_data>();
  }
  void TearDown() override {
    // The fake is a member of the fixture and dies with it, so the global service must stop
    // pointing at it before then.
    core::services::Set<core::services::Transport>(previousTransport_);
    AllianceScreensTest::TearDown();
  }
  // The popup comes back empty after one frame; the caller fills it with SetInfo. The pointer does
  // not own the popup.
  alliance::AllianceTerritoryDetailInfoPopup* Open() {
    auto* p = ui_->MakePopup<alliance::AllianceTerritoryDetailInfoPopup>(
        ui::PopupType::AllianceTerritoryDetailInfo);
    Frames(1);
    return p;
  }
  // Counts from the record of everything sent, so the figure is cumulative: a later check in the
  // same test includes the earlier requests.
  int Sent(pc::CommandID cmd) const {
    int n = 0;
    for (const auto& s : svc_.net.sent) n += s.command == cmd;
    return n;
  }
  // A standing fortress of the lord's own alliance, with two marches inside. The position and
  // owner matter to the refresh test, which puts a map record with the same values into the view.
  pc::FieldAllianceFortressDetailInfo Fortress() {
    pc::FieldAllianceFortressDetailInfo f;
    f.Pos = std::vector<int32_t>{520, 480};
    f.Level = 1;
    f.Type = static_cast<uint16_t>(FieldObjType::FO_AllianceFortress1);
    f.FortressStateType = 4;
    f.Durability = 10000;
    f.OwnerAllianceUUID = "alliance-sample-1";
    f.OccupierLord = "lord-friend-1";
    f.OccupierLordNickname = "Brenna";
    // The occupier has the smaller troop and still comes first.
    f.OccupyingMarchInfoList = std::vector<pc::OccupyingMarchInfo>{
        TerritoryMarch("lord-me", "Aldwin", 3000), TerritoryMarch("lord-friend-1", "Brenna", 100)};
    return f;
  }
  test::FakeTransport transport_;
  core::services::Transport* previousTransport_ = nullptr;
};

TEST_F(TerritoryDetailScreenTest, MarchRowsPutTheOccupierFirstAndOfferOnlyOwnRecall) {
  auto* p = Open();
  ASSERT_NE(p, nullptr);
  p->SetInfo(Fortress());
  Frames(1);
  const std::string grid = std::string(kTerritoryPopup) + "Table/Scroll/Grid/";
  // The occupier is found by matching the occupier's lord id, not by list order or troop size:
  // Brenna is second in the list and has 100 troops against 3000.
  EXPECT_EQ(Text(grid + "1/Name"), "(DAWN)Brenna (occupier)");
  EXPECT_EQ(Text(grid + "2/Name"), "(DAWN)Aldwin");
  EXPECT_FALSE(Find(grid + "1/ReturnButton")->ActiveSelf());
  EXPECT_TRUE(Find(grid + "2/ReturnButton")->ActiveSelf());
  // The lord's own march is there: no invitation, and the help of a standing fortress.
  EXPECT_FALSE(Find(std::string(kTerritoryPopup) + "Table/Support")->ActiveSelf());
  // The fortress is in state 4 and owned, and the lord has a march in it. The table of help keys
  // above does not cover that mix.
  EXPECT_EQ(Text(std::string(kTerritoryPopup) + "Help"),
            rules::LocalText("String_UI_Alliance", 10048));
  // One march's troops, and its recall closes that popup before asking.
  Press(grid + "2/TroopButton");
  Frames(1);
  ASSERT_TRUE(ui_->IsOpenPopup(ui::PopupType::AllianceTerritoryStayTroop));
  EXPECT_EQ(Text("AllianceTerritoryStayTroopPopup(Clone)/Scroll/Grid/1/UnitCount"), "3,000");
  Press("AllianceTerritoryStayTroopPopup(Clone)/ReturnButton");
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AllianceTerritoryStayTroop));
  // A recall of any march of the lord closes the detail popup.
  p->OnRecallSingleMarch("march-Aldwin");
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AllianceTerritoryDetailInfo));
}

TEST_F(TerritoryDetailScreenTest, AnotherAlliancesFortressShowsNoRowsNoButtonsNoBar) {
  auto* p = Open();
  pc::FieldAllianceFortressShortInfo other;
  other.Pos = std::vector<int32_t>{530, 470};
  other.Level = 1;
  other.Type = static_cast<uint16_t>(FieldObjType::FO_AllianceFortress1);
  other.FortressStateType = 7;  // being destroyed, but not ours to follow
  // A start time and a worker speed are given so that a bar would have something to show. Its
  // absence then comes from the ownership, not from missing figures.
  other.CurrentStateStartTick = kTerritoryStart - 10 * kTerritorySec;
  other.CurrentWorkerWps = 5;
  other.OwnerAllianceUUID = "alliance-iron-1";
  p->SetInfo(other);
  Frames(1);
  const std::string s = kTerritoryPopup;
  EXPECT_TRUE(Find(s + "Table/NoList")->ActiveSelf());
  EXPECT_EQ(Text(s + "Help"), rules::LocalText("String_UI_Alliance", 10050));
  EXPECT_FALSE(Find(s + "DemolishButton")->ActiveSelf());
  // This button is hidden by a vertical scale of 0 rather than by switching it off, so its active
  // flag would not tell.
  EXPECT_EQ(Find(s + "TransferButton")->LocalScale().y, 0.f);
  EXPECT_FALSE(Find(s + "Progress")->ActiveSelf());
  EXPECT_FALSE(Find(s + "BuildingInfo/Troop")->ActiveSelf());
  EXPECT_FALSE(Find(s + "Table/Support")->ActiveSelf());
}

TEST_F(TerritoryDetailScreenTest, RefreshWithoutTheBuildingToastsAndCloses) {
  auto* p = Open();
  p->SetInfo(Fortress());
  Frames(1);
  // Still there: the detail is asked for again, and a refused reply changes nothing.
  pc::FieldAllianceFortressShortInfo shortInfo;
  // Position and owner repeat those of Fortress(), so the refresh can recognise the open building
  // in the map view.
  shortInfo.Pos = std::vector<int32_t>{520, 480};
  shortInfo.OwnerAllianceUUID = "alliance-sample-1";
  core::GameData::FieldInfo()->RspFieldViewport_data->FieldAlFortress =
      std::vector<pc::FieldAllianceFortressShortInfo>{shortInfo};
  p->OnFieldViewport();
  Frames(1);
  EXPECT_EQ(Sent(pc::CommandID::GetAllianceFortressDetailInfo), 1);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::AllianceTerritoryDetailInfo));
  // The rows from the first fill must stay while the new detail is outstanding; the list is not
  // emptied on asking.
  EXPECT_EQ(Text(std::string(kTerritoryPopup) + "Table/Scroll/Grid/2/Name"), "(DAWN)Aldwin");
  // Gone from the viewport: the notice, and the popup closes.
  core::GameData::FieldInfo()->RspFieldViewport_data->FieldAlFortress->clear();
  // The list is now present but empty, which has to count as the building being gone.
  p->OnFieldViewport();
  Frames(2);
  // The notice is searched for in the dump of the whole screen, since it is not part of the popup.
  // Its text takes the building's name with the level as a Roman numeral.
  EXPECT_NE(Dump().find(rules::LocalText("String_UI_Field", 12, "Alliance Fortress I")),
            std::string::npos);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AllianceTerritoryDetailInfo));
}

TEST_F(TerritoryDetailScreenTest, EndedGatheringAsksOncePerPauseUntilANewRecordComes) {
  auto* p = Open();
  pc::FieldAllianceFarmDetailInfo farm;
  farm.Pos = std::vector<int32_t>{518, 487};
  farm.Level = 1;
  farm.FarmStateType = 4;
  farm.RemainResourceAmount = 50;
  farm.TotalFarmingSpeed = 10;
  // 100 seconds at 10 a second would take 1000 from a stock of 50, so the remainder shown is 0.
  farm.CurrentStateStartTick = kTerritoryStart - 100 * kTerritorySec;
  farm.MyFarmingInfo->StartTick = kTerritoryStart - 10 * kTerritorySec;
  // The lord's gathering ended one second before server time. That is what makes the popup ask for
  // a new record.
  farm.MyFarmingInfo->EndTick = kTerritoryStart - kTerritorySec;
  farm.MyFarmingInfo->GatheringAmountPerSec = 0.5f;
  p->SetInfo(farm);
  // The first request goes out at once and the pause after it is 2 seconds, so the remaining
  // frames of this second add none.
  Frames(30);  // one second of frames, no reply
  EXPECT_EQ(Sent(pc::CommandID::GetAllianceFarmDetailInfo), 1);
  EXPECT_EQ(Text(std::string(kTerritoryPopup) + "FarmInfo/Remain"), "0");
  // The rate is stored per second and shown per hour: 0.5 * 3600 = 1800.
  EXPECT_EQ(Text(std::string(kTerritoryPopup) + "FarmInfo/Speed"), "1800 /h");
  // 70 frames are about 2.3 seconds, past the first pause but well short of the 4 seconds that
  // follow the second request.
  Frames(40);  // past the pause
  EXPECT_EQ(Sent(pc::CommandID::GetAllianceFarmDetailInfo), 2);
  // The new record: the lord no longer gathers, nothing more is asked.
  farm.MyFarmingInfo->EndTick = 0;
  // A new record lifts the pause, so if the popup still took the gathering as ended it would ask
  // again at once. An end tick of 0 must therefore mean no gathering, not one that ended long ago.
  p->SetInfo(farm);
  Frames(90);
  EXPECT_EQ(Sent(pc::CommandID::GetAllianceFarmDetailInfo), 2);
  EXPECT_EQ(Text(std::string(kTerritoryPopup) + "FarmInfo/Speed"), "");
}

// An idle gate at (494, 494), gathering points.
pc::FieldAllianceMonsterDetailInfo IdleGate() {
  pc::FieldAllianceMonsterDetailInfo gate;
  gate.Pos = std::vector<int32_t>{494, 494};
  gate.Level = 1;
  gate.StateType = 3;
  return gate;
}

TEST_F(TerritoryDetailScreenTest, TheMonsterGateShowsItsPointsOrItsLifeLeft) {
  alliance::RegisterAllianceMonsterActivationPopup();
  core::GameData::MyAllianceInfo->MyAllianceInfo_data->Info->MyAlSummonsPoint = 250;
  auto* p = ui_->MakePopup<alliance::AllianceTerritoryMonsterActivePopup>(
      ui::PopupType::AllianceTerritoryMonsterActive);
  ASSERT_NE(p, nullptr);
  pc::FieldAllianceMonsterDetailInfo gate = IdleGate();
  p->SetInfo(gate);
  Frames(1);
  const std::string popup = "AllianceTerritoryMonsterActivePopup(Clone)/";
  EXPECT_EQ(Text(popup + "PointState/Points"), "250/1000");
  // 250 of 1000 points fill a quarter of the bar.
  EXPECT_FLOAT_EQ(p->pointProgressBar->Value(), 0.25f);
  EXPECT_FALSE(Shown(popup + "SummonState"));
  // The life span follows from the first row: 900 seconds gone and 45:00 left make one hour, and
  // 2700 / 3600 = 0.75. A start of 0 lies far more than an hour back, so the bar and the time are
  // both held at zero, and the zero time is written with hours.
  struct Case {
    int64_t start;
    float bar;
    const char* left;
  } cases[] = {{kTerritoryStart - 900 * kTerritorySec, 0.75f, "45:00"}, {0, 0.f, "00:00:00"}};
  for (const auto& c : cases) {
    gate.StateType = 4;  // summoned
    gate.AllianceMonsterStartTick = c.start;
    // The same popup is filled again for each case, so the second pass also checks that nothing
    // from the first is left on screen.
    p->SetInfo(gate);
    Frames(1);
    EXPECT_TRUE(Shown(popup + "SummonState")) << c.left;
    EXPECT_FLOAT_EQ(p->summonProgressBar->Value(), c.bar) << c.left;
    EXPECT_EQ(Text(popup + "SummonState/Remain"), c.left);
  }
}

// The invitation under another alliance's building sends an attack, under one's own a station
// march; both with the building's figures.
TEST_F(TerritoryDetailScreenTest, TheSupportEntrySendsAnAttackOrAStationMarch) {
  auto* p = Open();
  ASSERT_NE(p, nullptr);
  p->SetInfo(Fortress());
  Frames(1);
  std::vector<nDataTables::SingleMarchPurpose> sent;
  auto& hooks = routine::GetMarchPopupHooks();
  // The hooks are shared by the whole program, and the replacement below captures a local vector
  // by reference. The old hook must be put back before this test ends.
  auto previous = hooks.supportTroop;
  // The hook takes the current troops before the maximum, while the entry's setters take the
  // maximum first: 6000, 100 there has to arrive here as 100 and 6000.
  hooks.supportTroop = [&](const std::vector<int32_t>& pos, FieldObjType, int32_t, int32_t cur,
                           int32_t max, int32_t, nDataTables::SingleMarchPurpose purpose,
                           const std::string&, const std::string&, const std::string&) {
    EXPECT_EQ(pos, (std::vector<int32_t>{520, 480}));
    EXPECT_EQ(cur, 100);
    EXPECT_EQ(max, 6000);
    sent.push_back(purpose);
  };
  alliance::AllianceTerritoryDetailInfoEmptyList* entry = p->supportList.Get();
  ASSERT_NE(entry, nullptr);
  entry->SetInfoForAttack(FieldObjType::FO_AllianceFortress1, 1, {520, 480}, 6000, 100, 4);
  entry->OnOpenSelectUnitPopup();
  Frames(1);
  // The pointer is taken anew from a second Open, and the entry of the first popup is not used
  // again. This popup gets no SetInfo: the entry works from the figures it is given itself.
  p = Open();
  ASSERT_NE(p, nullptr);
  p->supportList->SetInfoForBuild(FieldObjType::FO_AllianceFortress1, 1, {520, 480}, 6000, 100, 4);
  p->supportList->OnOpenSelectUnitPopup();
  Frames(1);
  hooks.supportTroop = previous;
  EXPECT_EQ(sent, (std::vector{nDataTables::SingleMarchPurpose::SMPP_Attack,
                               nDataTables::SingleMarchPurpose::SMPP_SupportTroop}));
}

// The gate's popup follows the map: asked again only when the map's record of the gate changed,
// and never when the map did not hold the gate as the popup was filled.
TEST_F(TerritoryDetailScreenTest, TheMonsterGateAsksAgainOnlyWhenTheMapsRecordChanged) {
  alliance::RegisterAllianceMonsterActivationPopup();
  auto* p = ui_->MakePopup<alliance::AllianceTerritoryMonsterActivePopup>(
      ui::PopupType::AllianceTerritoryMonsterActive);
  ASSERT_NE(p, nullptr);
  const pc::FieldAllianceMonsterDetailInfo gate = IdleGate();
  // A reference to the shared pointer, so the edits below change the very view that the popup
  // reads.
  auto& view = core::GameData::FieldInfo()->RspFieldViewport_data;
  p->SetInfo(gate);  // the map holds no gate
  view->FieldAlMonster = std::vector<pc::FieldAllianceMonsterShortInfo>(1);
  (*view->FieldAlMonster)[0].Pos = gate.Pos;
  (*view->FieldAlMonster)[0].StateType = 4;
  // The map says state 4 and the popup was filled with 3, but there was no map record at that time
  // to compare with, so no request may go out.
  p->OnFieldViewport();
  EXPECT_EQ(Sent(pc::CommandID::GetAllianceMonsterDetailInfo), 0);

  (*view->FieldAlMonster)[0].StateType = 3;
  // Filling the popup again takes the map's present record, in state 3, as the one to compare
  // with. An unchanged map then asks for nothing.
  p->SetInfo(gate);  // now with the map's record
  p->OnFieldViewport();
  EXPECT_EQ(Sent(pc::CommandID::GetAllianceMonsterDetailInfo), 0);
  (*view->FieldAlMonster)[0].StateType = 4;  // summoned since
  // The comparison is now 3 against 4, which sends the one request of this test.
  p->OnFieldViewport();
  EXPECT_EQ(Sent(pc::CommandID::GetAllianceMonsterDetailInfo), 1);
}

// The alliance's own depot line: its symbol in place of a portrait, its name, and the shared
// wallet in plain figures (never the question marks of another member's row).
TEST_F(TerritoryDetailScreenTest, TheDepotsAllianceRowShowsTheSharedWalletPlainly) {
  ASSERT_NE(Open(), nullptr);
  engine::Object* grid = Find(std::string(kTerritoryPopup) + "Table/Scroll/Grid");
  ASSERT_NE(grid, nullptr);
  // The row is attached to a bare child of the grid, so it can be filled without the popup's own
  // list. The name 9 merely gives it a path.
  auto* row =
      grid->CreateChild("9")->AddComponent<alliance::AllianceTerritoryDetailInfoDepotList>();
  pc::FieldAllianceDepotDetailInfo depot;
  depot.OwnerAllianceInitial = "DAWN";
  depot.MyStoredDepotInfo = std::make_shared<pc::StoredDepotInfo>();
  depot.MyStoredDepotInfo->AlliancePublicWallet = std::vector<pc::Resource>{
      {.Type = static_cast<uint16_t>(nDataTables::StackableType::RT_Food), .Amount = 12000},
      {.Type = static_cast<uint16_t>(nDataTables::StackableType::RT_Iron), .Amount = 0}};
  depot.MyStoredDepotInfo->AllianceTotalStoredAmount = 12000;
  // The 4 is the line number to show. It comes from this argument and not from the object's name,
  // which is 9.
  row->SetInfoByAlliance(4, depot);
  Frames(1);
  const std::string r = std::string(kTerritoryPopup) + "Table/Scroll/Grid/9/";
  EXPECT_EQ(Text(r + "Index"), "4");
  EXPECT_FALSE(Find(r + "Portrait")->ActiveSelf());
  EXPECT_TRUE(Find(r + "Symbol")->ActiveSelf());
  // The short name comes from the depot record. The full name is not in that record and has to
  // come from the lord's own alliance data.
  EXPECT_EQ(Text(r + "Name"), "(DAWN)Dawn Riders");
  // Single resources are shortened, 12000 to 12.0K, while the total below is written out in full
  // as 12,000. A resource of 0 still shows a figure.
  EXPECT_EQ(Text(r + "Food"), "12.0K");
  EXPECT_EQ(Text(r + "Iron"), "0");
  EXPECT_EQ(Text(r + "Total"), rules::LocalText("String_UI_Alliance", 10089, "12,000"));
}

}  // namespace
}  // namespace alliancetest
