// The watch tower's list: what each level reveals (cumulative), the purpose and time texts,
// the bar over the base duration, the rebuild on a change, and approximate troop counts.
#include "ScreenTestSupport.h"
#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/ResourceTable.h"
#include "town/defence/WatchTowerPopup.h"

namespace town::testing {
namespace {

namespace pc = packet_client2continent;
using nDataTables::NotiInfoType;

// ApproximateCount cuts down to the leading digit instead of rounding to the nearest: 999 gives
// "900~", not "1,000~". A single digit stays as it is, and zero needs a case in the list because
// it has no leading power of ten.
TEST(WatchTowerCountTest, ApproximateCountsKeepTheLeadingDigit) {
  for (auto [n, text] : {std::pair<int64_t, const char*>{12345, "10,000~"},
                         {7, "7~"},
                         {10, "10~"},
                         {999, "900~"},
                         {0, "0~"}}) {
    EXPECT_EQ(ApproximateCount(n), text) << n;
  }
}

// Each test starts from the same two single-march rows, three texts and a server clock at 1000 s.
// The march store and the sheets are global, so a test that wants other rows changes the shared
// sheet in place.
class WatchTowerPopupTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    auto& rows = BuildingSheets().WatchTower_Single;
    rows.clear();
    // A row counts for a march when its purpose column is set and its level is reached. The
    // fixture sets the Attack column alone, so scouts and resource support find nothing here until
    // a test adds rows for them.
    auto row = [&](int level, NotiInfoType info) {
      nDataTables::cWatchTower_Single r;
      r.IdentificationFriendOrFoeType = nDataTables::IdentificationFriendOrFoeType::IFFT_Enemy;
      r.NotiInfoList = info;
      r.WatchTowerLevel = level;
      r.Attack = 1;
      rows.push_back(r);
    };
    // The gap between levels 1 and 3 lets the tests tell a cumulative lookup from one by equal
    // level: a level 3 tower must find both rows.
    row(1, NotiInfoType::NIT_TargetTownPos);
    row(3, NotiInfoType::NIT_RemainingMarchTime);
    // 40002 names the purpose, 40029 is the time text without a countdown, and 40034 takes the
    // remaining time in its placeholder.
    Text("String_UI_WatchTower", 40002, "Attack");
    Text("String_UI_WatchTower", 40029, "Coming");
    Text("String_UI_WatchTower", 40034, "Arrives in {0}");
    // Every "now" in these tests is measured from this tick. Marches ending at 1200 s have 200 s
    // left, and one that ended at 900 s is past.
    services_.transport.serverTick = 1000 * kSec;
    // The store outlives a test, so it is emptied both here and in TearDown. A march left behind
    // would shift the grid indexes the tests count on.
    core::GameData::FieldInfo()->watchMarchInfo = {};
  }
  void TearDown() override {
    core::GameData::FieldInfo()->watchMarchInfo = {};
    ScreenTest::TearDown();
  }
  // Builds an enemy attack on a town that differs between calls in the tower level alone, so a
  // difference between two cells can come from nothing else. Each call makes its own Line, and no
  // two marches share a timeline.
  static pc::SingleMarchInfoFromWatchTower Attack(int level) {
    pc::SingleMarchInfoFromWatchTower m;
    m.WatchTowerLv = static_cast<uint8_t>(level);
    m.LordNickname = "Raider";
    m.Purpose = 1;
    m.DstFOType = static_cast<uint16_t>(nDataTables::FieldObjType::FO_Town);
    m.LordTownPos = std::vector<int32_t>{12, 30};
    m.Line = std::make_shared<pc::MarchLineInfo>();
    // Sped up: it began 100 s ago with a base of 400 s and now ends in 200 s.
    m.Line->BeginTick = 900 * kSec;
    // The base duration is kept apart from EndTick - BeginTick, which is 300 s here, so that a bar
    // drawn over the wrong span gives a wrong value.
    m.Line->BaseDuration = 400 * kSec;
    m.Line->EndTick = 1200 * kSec;
    return m;
  }
  // Fill the store before calling this, since the list is built from what the store holds at
  // opening. The object is looked up again after two frames, so a popup that did not open or did
  // not stay comes back as null.
  engine::Object* Open() {
    ui_->MakePopup(ui::PopupType::WatchTower);
    Frames(2);
    return ui_->GetPopupObj(ui::PopupType::WatchTower);
  }
};

TEST_F(WatchTowerPopupTest, LevelsRevealMoreAndTheBarRunsOverTheBaseDuration) {
  auto& w = core::GameData::FieldInfo()->watchMarchInfo;
  // The grid keeps the order of the store: Grid/0 is the level 0 march, Grid/1 level 1 and Grid/2
  // level 3.
  w.single = {Attack(0), Attack(1), Attack(3)};
  engine::Object* p = Open();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(Shown(p, "Empty"));
  // The cells stand one under the other.
  EXPECT_LT(At(p, "Grid/1")->LocalPosition().y, At(p, "Grid/0")->LocalPosition().y);
  // Level 0: no rows; full bar and the plain text.
  EXPECT_EQ(Label(p, "Grid/0/Purpose"), "Attack");
  EXPECT_EQ(Label(p, "Grid/0/Time"), "Coming");
  EXPECT_FALSE(Shown(p, "Grid/0/Coordinate"));
  // Without a known remaining time the bar stands full rather than empty, as an empty bar would
  // read as an arrival.
  EXPECT_FLOAT_EQ(Get<widgets::UIProgressBar>(p, "Grid/0/Bar")->Value(), 1.0f);
  // Level 1: the coordinates, still no countdown.
  EXPECT_TRUE(Shown(p, "Grid/1/Coordinate"));
  EXPECT_EQ(Label(p, "Grid/1/Time"), "Coming");
  // Level 3 keeps the level-1 row and adds the countdown: 200 of 400 s left.
  auto* cell = Get<WatchTowerCommonList>(p, "Grid/2");
  EXPECT_TRUE(cell->IsExistenceNotiInfoType(NotiInfoType::NIT_TargetTownPos));
  // (1200 - 1000) / 400 = 0.5. Taken over the line's own 300 s it would be about 0.67.
  EXPECT_FLOAT_EQ(Get<widgets::UIProgressBar>(p, "Grid/2/Bar")->Value(), 0.5f);
  // rfind with start 0 is a "begins with" check. The time itself is left open so the test does not
  // depend on how a duration is written.
  EXPECT_EQ(Label(p, "Grid/2/Time").rfind("Arrives in ", 0), 0u) << Label(p, "Grid/2/Time");

  // A pushed cancel rebuilds the list.
  w.single.erase(w.single.begin(), w.single.begin() + 2);
  p->GetComponent<WatchTowerObserver>()->OnUpdateMarchFromWatchTower();
  Frames(1);
  EXPECT_NE(At(p, "Grid/0"), nullptr);
  // At() returning null means the cell is gone. A check with Shown() would also pass for a
  // leftover cell that is merely hidden.
  EXPECT_EQ(At(p, "Grid/1"), nullptr);
  w.single.clear();
  p->GetComponent<WatchTowerObserver>()->OnUpdateMarchFromWatchTower();
  // No frame runs in between: the rebuild itself has to switch the empty text on.
  EXPECT_TRUE(Shown(p, "Empty"));
}

TEST_F(WatchTowerPopupTest, PurposesOutsideTheTableHaveNoRows) {
  // Level 9 is above both rows of the fixture, so a missing result can come from the purpose alone
  // and not from a tower that is too low.
  pc::SingleMarchInfoFromWatchTower m = Attack(9);
  m.Purpose = 7;
  EXPECT_FALSE(WatchTowerSingleRows(m).has_value());
  pc::MultiMarchInfoFromWatchTower r;
  r.Purpose = 3;  // an elite-bandit rally
  EXPECT_FALSE(WatchTowerMultiRows(r).has_value());
  r.Purpose = 1;
  // The optional says whether the purpose has a column in the table, not whether rows were found.
  // This rally has its default tower level and the fixture adds no rally rows, yet a value must
  // come back.
  EXPECT_TRUE(WatchTowerMultiRows(r).has_value());
}

TEST_F(WatchTowerPopupTest, TroopDetailsFollowWhatTheTowerSees) {
  // The cell is made on its own, outside the popup's grid, and its row list is written directly.
  // That tests the troop texts for a given set of seen infos without going through levels or
  // purposes.
  auto* cell = widgets::CreateView<WatchTowerCommonList>(*engine_, "", root_, "Cell");
  auto seen = [&](std::vector<NotiInfoType> infos) {
    std::vector<nDataTables::cWatchTower_Single> rows;
    for (NotiInfoType t : infos) {
      nDataTables::cWatchTower_Single r;
      r.NotiInfoList = t;
      rows.push_back(r);
    }
    // Replaces the whole list, so a step sees exactly the infos named in its call and nothing from
    // the step before.
    cell->liWatchTower_Single = rows;
  };
  // The second unit has a count of zero on purpose: it must still get its own line in the unit
  // texts.
  const std::vector<pc::UnitObj> units = {{1, 12345}, {2, 0}};
  seen({NotiInfoType::NIT_ClearTroopCount, NotiInfoType::NIT_UnitType});
  EXPECT_FALSE(WatchTowerTroopTexts(units, *cell).known);  // no troop section without 13
  seen({NotiInfoType::NIT_UnclearTroopCount});
  // Seen, but no units: no section and no "no information" text either.
  const auto none = WatchTowerTroopTexts({}, *cell);
  EXPECT_TRUE(none.known);
  EXPECT_FALSE(none.shown);
  // With the total known only roughly, 12,345 reads "10,000~". The unit list stays empty because
  // the unit types are not seen yet.
  auto t = WatchTowerTroopTexts(units, *cell);
  EXPECT_EQ(t.total, "10,000~");
  EXPECT_TRUE(t.units.empty());
  seen({NotiInfoType::NIT_UnclearTroopCount, NotiInfoType::NIT_UnitType});
  EXPECT_EQ(WatchTowerTroopTexts(units, *cell).units, (std::vector<std::string>{"???", "???"}));
  seen({NotiInfoType::NIT_UnclearTroopCount, NotiInfoType::NIT_ClearTroopCount,
        NotiInfoType::NIT_UnitType, NotiInfoType::NIT_UnclearUnitCount});
  t = WatchTowerTroopTexts(units, *cell);
  // The unclear count is still in the set, as lower-level infos stay when a tower grows, so the
  // clear count has to win over it. The total turns exact while the counts per unit stay
  // approximate.
  EXPECT_EQ(t.total, "12,345");
  EXPECT_EQ(t.units, (std::vector<std::string>{"10,000~", "0~"}));
}

// A cell holds its own copy of the march, line included: a later change to the seen march
// reaches it only through a refill.
TEST_F(WatchTowerPopupTest, ACellKeepsItsOwnCopyOfTheMarch) {
  auto& w = core::GameData::FieldInfo()->watchMarchInfo;
  w.single = {Attack(3)};
  engine::Object* p = Open();
  auto* cell = Get<WatchTowerCommonList>(p, "Grid/0");
  ASSERT_NE(cell, nullptr);
  w.single[0].LordNickname = "Someone else";
  // Line is a shared pointer. A plain copy of the march would still point at this object and see
  // 5000 s, so the check on EndTick below fails unless the cell has cloned the line too.
  w.single[0].Line->EndTick = 5000 * kSec;
  ASSERT_TRUE(cell->singleMarchInfoFromWatchTower);
  const auto& kept = *cell->singleMarchInfoFromWatchTower;
  // A lost nickname turns into an empty string and fails the comparison, instead of reading an
  // empty optional.
  EXPECT_EQ(kept.LordNickname.value_or(""), "Raider");
  ASSERT_TRUE(kept.Line);
  EXPECT_EQ(kept.Line->EndTick, 1200 * kSec);
}

TEST_F(WatchTowerPopupTest, DetailsOfACountedMarchCloseWhenItLeavesTheStore) {
  auto m = Attack(3);
  // Attack() sets no id. The march gets one here because the open details have to be matched to an
  // entry of the store.
  m.SingleMarchUUID = "m1";
  auto& w = core::GameData::FieldInfo()->watchMarchInfo;
  w.single = {m};
  engine::Object* p = Open();
  Tap(p, "Grid/0/Button");
  Frames(2);
  ASSERT_TRUE(ui_->IsOpenPopup(ui::PopupType::WatchTowerDetail));
  EXPECT_TRUE(Shown(ui_->GetPopupObj(ui::PopupType::WatchTowerDetail), "SupportButton"));
  // Unlike in the list test, the observer is not called: the details must notice in their own
  // frame updates that the march is gone.
  w.single.clear();
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::WatchTowerDetail));
}

TEST_F(WatchTowerPopupTest, DetailsTellTheSenderCargoAndScoutsAsTheTowerAllows) {
  auto& rows = BuildingSheets().WatchTower_Single;
  // These rows are added to the fixture's two, not put in their place. The fixture's rows cover
  // attacks alone, so the remaining-time row is needed again for scouts and resource support.
  auto row = [&](int level, NotiInfoType info) {
    nDataTables::cWatchTower_Single r;
    r.IdentificationFriendOrFoeType = nDataTables::IdentificationFriendOrFoeType::IFFT_Enemy;
    r.NotiInfoList = info;
    r.WatchTowerLevel = level;
    r.Scout = r.ResourceSupport = r.Attack = 1;
    rows.push_back(r);
  };
  row(5, NotiInfoType::NIT_TargetLordLevel);
  row(7, NotiInfoType::NIT_TroopResource);
  row(3, NotiInfoType::NIT_RemainingMarchTime);
  // Both scout time texts are present, so picking "lands" where "arrives" belongs shows up as a
  // wrong label and not as a missing text.
  Text("String_UI_WatchTower", 40025, "Scouts");
  Text("String_UI_WatchTower", 40035, "Scout lands in {0}");
  Text("String_UI_WatchTower", 40036, "Scout arrives in {0}");
  auto& weights = datatables::ResourceTable()->Resource_Attribute;
  weights.clear();
  auto weight = [&](nDataTables::StackableType t, int w) {
    nDataTables::cResource_Attribute r;
    r.ResourceType = t;
    r.ResourceWeight = w;
    weights.push_back(r);
  };
  weight(nDataTables::StackableType::RT_Food, 1);
  weight(nDataTables::StackableType::RT_Iron, 5);
  weight(nDataTables::StackableType::ST_GoldCoin, 2);
  // Shows the details of one march from a fresh popup. The old popup is closed and given a frame
  // first, and the result is looked up after the last frame, so details that closed themselves
  // come back as null.
  auto open = [&](const pc::SingleMarchInfoFromWatchTower& m) {
    ui_->ClosePopup(ui::PopupType::WatchTowerDetail);
    Frames(1);
    auto* d = ui_->MakePopup<WatchTowerDetailPopup>(ui::PopupType::WatchTowerDetail);
    // The cast gives this return the same type as the last one. A bare nullptr would make the
    // lambda's return type ambiguous.
    if (!d) return static_cast<engine::Object*>(nullptr);
    // a march that has left the store closes its details
    core::GameData::FieldInfo()->watchMarchInfo.single = {m};
    d->SetSingMarch(m);
    Frames(1);
    return ui_->GetPopupObj(ui::PopupType::WatchTowerDetail);
  };

  // Level 5 tells the lord's level, level 4 not yet.
  auto m = Attack(4);
  m.SingleMarchUUID = "m1";
  m.LordLevel = 23;
  engine::Object* d = open(m);
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(Shown(d, "LordLevel"));
  // Equal is enough: a level 5 tower sees what a level 5 row tells.
  m.WatchTowerLv = 5;
  d = open(m);
  EXPECT_TRUE(Shown(d, "LordLevel"));
  EXPECT_EQ(Label(d, "LordLevel/Label"), "23");

  // Resources: amounts and the load once level 7 tells them; a coin counts in the load only.
  auto res = [](nDataTables::StackableType t, int64_t a) {
    pc::Resource r;
    r.Type = static_cast<uint16_t>(t);
    r.Amount = a;
    return r;
  };
  m.Purpose = static_cast<uint16_t>(nDataTables::SingleMarchPurpose::SMPP_SupportResource);
  m.Cargo = std::vector{res(nDataTables::StackableType::RT_Food, 12000),
                        res(nDataTables::StackableType::RT_Iron, 300),
                        res(nDataTables::StackableType::ST_GoldCoin, 50)};
  d = open(m);
  // At level 5 the cargo section is already there, but with a load of "0", since the row that
  // tells the resources starts at level 7.
  EXPECT_TRUE(Shown(d, "Cargo"));
  EXPECT_EQ(Label(d, "Cargo/Load"), "0");
  EXPECT_FALSE(Shown(d, "Troops"));
  m.WatchTowerLv = 7;
  d = open(m);
  EXPECT_EQ(Label(d, "Cargo/Food"), "12,000");
  EXPECT_EQ(Label(d, "Cargo/Iron"), "300");
  // Amount times weight, summed: 12000 x 1 + 300 x 5 + 50 x 2 = 13600. The load is written without
  // the thousands separator that the amounts have.
  EXPECT_EQ(Label(d, "Cargo/Load"), "13600");

  // A scout shows only that it carries no troops; on a resource tile the details (unlike the
  // list) run no countdown.
  m.Purpose = static_cast<uint16_t>(nDataTables::SingleMarchPurpose::SMPP_Scout);
  m.DstFOType = static_cast<uint16_t>(nDataTables::FieldObjType::FO_Food);
  d = open(m);
  EXPECT_EQ(Label(d, "NoInfo"), "Scouts");
  // The march still carries its cargo from the step before and the tower still has level 7, so it
  // is the scout purpose that hides the section.
  EXPECT_FALSE(Shown(d, "Cargo"));
  // Two more frames give a countdown the chance to overwrite the plain text, were one running.
  Frames(2);
  EXPECT_EQ(Label(d, "Entry/Time"), "Coming");
  m.DstFOType = static_cast<uint16_t>(nDataTables::FieldObjType::FO_Town);
  d = open(m);
  Frames(2);
  EXPECT_EQ(Label(d, "Entry/Time").rfind("Scout arrives in ", 0), 0u) << Label(d, "Entry/Time");
}

TEST_F(WatchTowerPopupTest, AnInvasionDetailClosesWithANoticeOnceItIsOver) {
  Text("String_UI_WatchTower", 40049, "Over");
  pc::MonsterMarchInfoFromWatchTower m;
  m.MarchUUID = "invade-1";
  m.MonsterMarchJson = "{\"InvadeStage\": 2}";
  m.DstPos = std::vector<int32_t>{500, 500};
  m.Line = std::make_shared<pc::MarchLineInfo>();
  // No base duration is set, so the bar runs over the line's own 200 s: at 1000 s, 100 of them are
  // left, which gives 0.5.
  m.Line->BeginTick = 900 * kSec;
  m.Line->EndTick = 1100 * kSec;
  auto* d = ui_->MakePopup<WatchTowerDetailMonsterInvadePopup>(
      ui::PopupType::WatchTowerDetailMonsterInvade);
  // The march goes straight into the popup and the store holds no invasion. What closes the popup
  // below is the clock.
  d->SetInfo(m);
  Frames(1);
  EXPECT_FLOAT_EQ(Get<widgets::UIProgressBar>(&d->GetObject(), "Bar")->Value(), 0.5f);
  // Exactly the end tick, not one past it: a march whose end equals the current time counts as
  // over.
  services_.transport.serverTick = 1100 * kSec;
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::WatchTowerDetailMonsterInvade));
  ASSERT_FALSE(actions_.toasts.empty());
  EXPECT_EQ(actions_.toasts.back(), "Over");
}

// The leader effect shows only for a rally whose leader buff still runs (-1: without end).
TEST_F(WatchTowerPopupTest, OnlyARallyWithARunningLeaderBuffShowsTheLeaderEffect) {
  struct Case {
    bool buff;
    int64_t end;
    bool shown;
  };
  // With the clock at 1000 s, an end of 1200 s still runs and one of 900 s is over. The -1 lies
  // below the clock too, so a plain "end after now" test would hide it; it needs its own case.
  const Case cases[] = {{false, 0, false}, {true, 1200 * kSec, true}, {true, -1, true},
                        {true, 900 * kSec, false}};
  auto& w = core::GameData::FieldInfo()->watchMarchInfo;
  // The store index serves as case index, rally id and grid index alike, so the list has to start
  // empty.
  w.multi.clear();
  for (const Case& c : cases) {
    pc::MultiMarchInfoFromWatchTower r;
    r.MultiMarchUUID = "r" + std::to_string(w.multi.size());
    r.Purpose = static_cast<uint16_t>(nDataTables::MultiMarchPurpose::MMPP_EliteBanditAttack);
    r.WatchTowerLv = 1;
    r.Line = std::make_shared<pc::MarchLineInfo>();
    r.Line->BeginTick = 1000 * kSec;
    r.Line->EndTick = 1300 * kSec;
    // Without a buff the pointer stays null, so the first case also shows that a cell copes with a
    // rally that has no buff record.
    if (c.buff) {
      r.LeaderBuffInfo = std::make_shared<pc::LeaderBuffInfo>();
      r.LeaderBuffInfo->LeaderBuffType = 1;
      r.LeaderBuffInfo->LeaderBuffEndTick = c.end;
    }
    w.multi.push_back(r);
  }
  engine::Object* p = Open();
  ASSERT_NE(p, nullptr);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(Shown(p, "Grid/" + std::to_string(i) + "/LeaderEffect"), cases[i].shown) << i;
  w.multi.clear();
}

// An invasion row in the list whose march is past its end: the bar empties and the time reads zero
// rather than running below it.
TEST_F(WatchTowerPopupTest, AnInvasionRowPastItsEndShowsAnEmptyBarAndZeroTime) {
  auto& w = core::GameData::FieldInfo()->watchMarchInfo;
  core::MarchInfoFromWatchTower_MonsterInvade invasion;
  invasion.monster.MarchUUID = "invade-1";
  invasion.monster.MonsterMarchJson = "{\"InvadeStage\": 2}";
  invasion.monster.DstPos = std::vector<int32_t>{500, 500};
  invasion.monster.Line = std::make_shared<pc::MarchLineInfo>();
  invasion.monster.Line->BeginTick = 900 * kSec;
  invasion.monster.Line->EndTick = 1100 * kSec;
  w.monsterInvade = {invasion};
  engine::Object* p = Open();
  ASSERT_NE(p, nullptr);
  // Half of the 200 s is left at first. This shows the bar is live before the clock jumps, so the
  // zero below is a real change.
  EXPECT_FLOAT_EQ(Get<widgets::UIProgressBar>(p, "Grid/0/Bar")->Value(), 0.5f);
  // The expected text is built with the same formatter the screen uses, so the test holds for
  // whatever zero looks like there.
  const std::string zero =
      "Arrives in " + rules::GameUtils::GetTimeTextWithoutSecText(0);
  EXPECT_NE(Label(p, "Grid/0/Time"), zero);
  // 400 s past the end: without a lower limit the bar would be at (1100 - 1500) / 200 = -2.
  // Nothing refills the list, so the cell has to follow the clock by itself.
  services_.transport.serverTick = 1500 * kSec;
  Frames(2);
  EXPECT_FLOAT_EQ(Get<widgets::UIProgressBar>(p, "Grid/0/Bar")->Value(), 0.0f);
  EXPECT_EQ(Label(p, "Grid/0/Time"), zero);
  w.monsterInvade.clear();
}

// A waiting rally reads "waiting" unless it plunders or captures: those name whose rally it is.
TEST_F(WatchTowerPopupTest, AWaitingPlunderOrCaptureNamesItsAllianceNeverTheWait) {
  Text("String_UI_WatchTower", 40004, "Rally waiting");
  Text("String_UI_WatchTower", 40005, "Enemy rally");
  Text("String_UI_WatchTower", 40043, "Our rally");
  auto& alliance = core::GameData::MyAllianceInfo;
  alliance->MyAllianceInfo_data = std::make_shared<pc::RspGetMyAllianceInfo_data>();
  alliance->MyAllianceInfo_data->Info = std::make_shared<pc::MyAllianceInfo>();
  alliance->MyAllianceInfo_data->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
  // This id decides whose rally it is: a rally with the same LordAllianceUUID is ours, another one
  // is the enemy's.
  alliance->MyAllianceInfo_data->Info->MyAlliance->UUID = "a-mine";
  using P = nDataTables::MultiMarchPurpose;
  struct Case {
    P purpose;
    const char* alliance;
    const char* shown;
  };
  // The two plunder cases differ in the alliance alone, which proves the text depends on it. The
  // bandit rally belongs to another alliance and still reads as waiting.
  const Case cases[] = {{P::MMPP_EliteBanditAttack, "a-other", "Rally waiting"},
                        {P::MMPP_Plunder, "a-other", "Enemy rally"},
                        {P::MMPP_Capture, "a-mine", "Our rally"},
                        {P::MMPP_Plunder, "a-mine", "Our rally"}};
  auto& w = core::GameData::FieldInfo()->watchMarchInfo;
  w.multi.clear();
  for (const Case& c : cases) {
    pc::MultiMarchInfoFromWatchTower r;
    r.MultiMarchUUID = "r" + std::to_string(w.multi.size());
    r.Purpose = static_cast<uint16_t>(c.purpose);
    r.MultiMarchCurrentState =
        static_cast<uint16_t>(nDataTables::MultiMarchCurrentState::MMCS_Waiting);
    r.LordAllianceUUID = c.alliance;
    r.WatchTowerLv = 1;
    r.Line = std::make_shared<pc::MarchLineInfo>();
    r.Line->BeginTick = 1000 * kSec;
    r.Line->EndTick = 1300 * kSec;
    w.multi.push_back(r);
  }
  engine::Object* p = Open();
  ASSERT_NE(p, nullptr);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(Label(p, "Grid/" + std::to_string(i) + "/Purpose"), cases[i].shown) << i;
  }
  // The alliance record is global and the fixture does not reset it; left in place, later tests
  // would run as members of "a-mine".
  alliance->MyAllianceInfo_data = nullptr;
  w.multi.clear();
}

TEST_F(WatchTowerPopupTest, RallyDetailsCountDownOnlyWhereTheAttackTimeIsSeen) {
  // The fixture does not touch the rally sheet, so this test clears it both before and after its
  // own rows.
  auto& rows = BuildingSheets().WatchTower_Multi;
  rows.clear();
  auto row = [&](int level, NotiInfoType info) {
    nDataTables::cWatchTower_Multi r;
    r.AssembleAttack = 1;
    r.NotiInfoList = info;
    r.WatchTowerLevel = level;
    rows.push_back(r);
  };
  // Level 1 sees the remaining march time, yet no countdown is expected there. For a rally it is
  // the attack-time info at level 3 that allows it.
  row(1, NotiInfoType::NIT_RemainingMarchTime);
  row(3, NotiInfoType::NIT_RemainingAssembleAttackTime);
  Text("String_UI_WatchTower", 40037, "Rally lands in {0}");
  pc::MultiMarchInfoFromWatchTower r;
  r.MultiMarchUUID = "r1";
  r.Purpose = static_cast<uint16_t>(nDataTables::MultiMarchPurpose::MMPP_Plunder);
  r.MarchStartTick = 950 * kSec;  // already marching
  r.Line = std::make_shared<pc::MarchLineInfo>();
  r.Line->BeginTick = 950 * kSec;
  r.Line->EndTick = 1200 * kSec;
  for (const auto& [level, counts] : {std::pair{1, false}, std::pair{3, true}}) {
    r.WatchTowerLv = static_cast<uint8_t>(level);
    // The store gets the march before the popup does, because details whose march is not in the
    // store close themselves.
    core::GameData::FieldInfo()->watchMarchInfo.multi = {r};
    ui_->ClosePopup(ui::PopupType::WatchTowerDetail);
    Frames(1);
    auto* d = ui_->MakePopup<WatchTowerDetailPopup>(ui::PopupType::WatchTowerDetail);
    ASSERT_NE(d, nullptr);
    d->SetMultiMarch(r);
    Frames(2);
    engine::Object* p = ui_->GetPopupObj(ui::PopupType::WatchTowerDetail);
    ASSERT_NE(p, nullptr) << level;
    // Compares two booleans, so the level 1 round proves that the countdown is absent just as the
    // level 3 round proves that it is there.
    EXPECT_EQ(Label(p, "Entry/Time").rfind("Rally lands in ", 0) == 0, counts)
        << level << ": " << Label(p, "Entry/Time");
  }
  rows.clear();
}

}  // namespace
}  // namespace town::testing
