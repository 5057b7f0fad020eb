// March objects on the map: reconciliation with the march list and creation one per frame.
#include <filesystem>

#include "core/MyAllianceInfo.h"
#include "core/Resmanager.h"
#include "engine/Animation.h"
#include "engine/Renderer.h"
#include "field/FieldMarches.h"
#include "field/FieldObjects.h"
#include "field/FieldTestSupport.h"
#include "field/MarchPosRoots.h"
#include "field/MarchTroops.h"
#include "field/Tile.h"
#include "field/TroopObject.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/MarchRecords.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/TroopTable.h"
#include "support/LogCapture.h"
#include "support/NotificationFakes.h"
#include "support/Ticks.h"
#include "ui/Animations.h"
#include "widgets/Label.h"
#include "widgets/UICamera.h"

namespace field::testing {
namespace {

using nDataTables::FieldObjType;
namespace GU = rules::GameUtils;
using testsupport::kSec;

// Drives the march objects of an entered field view through their life and checks them by id. A
// test fills list_ (single marches) and multi_ (rallies), calls OnMarchListByViewportOfBoth to
// reconcile the objects with those lists, and then runs frames, in which objects are made, step on
// and are removed. Arrival, spreading, fighting and gathering depend on the server clock, which
// tests set by hand, so a state change usually needs both a new serverTick and a round or a frame.
// The march code reaches the fixture through static hooks, set in SetUp and cleared in TearDown.
class FieldMarchesTest : public FieldViewTest {
 protected:
  void SetUp() override {
    FieldViewTest::SetUp();
    // Both sources hand out the address of the fixture's own vector, so a test's edit is seen
    // without installing anything again, and the gathering fill-in writes its records straight
    // into list_.
    FieldMarches::singleMarchList = [this] { return &list_; };
    FieldMarches::multiMarchList = [this] { return &multi_; };
    FieldMarches::Install();
    view_ = Enter();
    // The clock starts at 100 s, and the end times in the tests are chosen around it: 200 s is a
    // march still on its way, 101 s one about to arrive, 90 s one that is already past its end.
    services_.transport.serverTick = 100 * kSec;
  }
  void TearDown() override {
    // The sources capture this fixture and are static, so if they stayed set they would point into
    // a destroyed object once the next test runs.
    FieldMarches::singleMarchList = nullptr;
    FieldMarches::multiMarchList = nullptr;
    FieldObject::gatherMarchesFromViewport = nullptr;
    FieldObject::marchFightsAt = nullptr;
    FieldObject::createMarchObject = nullptr;
    FieldObject::clearMarches = nullptr;
    FieldViewTest::TearDown();
  }
  // Builds a record that ends in the middle of cell (505, 505) at endSec seconds. It sets no
  // start, duration or units; East and Attack add what they need. Line and PosTo are shared
  // pointers, so a copied record shares them with its source, and changing a time or position
  // through the copy changes both.
  static core::FieldSingleMarch_Cla March(const std::string& id, FieldObjType to, uint16_t state,
                                          uint16_t purpose, int64_t endSec) {
    core::FieldSingleMarch_Cla m;
    m.MarchUUID = id;
    m.LordID = "lord-" + id;
    m.DstFOType = static_cast<uint16_t>(to);
    m.CurrentState = state;
    m.Purpose = purpose;
    m.Line = std::make_shared<pc::MarchLineInfo>();
    m.Line->EndTick = endSec * kSec;
    m.Line->PosTo = std::make_shared<pc::MarchLinePos>();
    m.Line->PosTo->Pos = std::vector<float>{505.5f, 505.5f};
    return m;
  }
  // A walk east along row 500 from the town to (510, 500), 100 s to 120 s.
  static void East(core::FieldSingleMarch_Cla& m) {
    // Ten cells in 20 s, so half of the time is gone at 110 s. The record must come from March,
    // because Line and PosTo are written through and have to exist already.
    m.Line->BeginTick = 100 * kSec;
    m.Line->EndTick = 120 * kSec;
    m.Line->BaseDuration = 20 * kSec;
    m.Line->PosFrom = std::make_shared<pc::MarchLinePos>();
    m.Line->PosFrom->Pos = std::vector<float>{500.5f, 500.5f};
    m.Line->PosTo->Pos = std::vector<float>{510.5f, 500.5f};
  }
  static pc::FieldMultiMarch Rally(const std::string& id, uint16_t state,
                                   std::vector<std::string> members) {
    pc::FieldMultiMarch r;
    r.MultiMarchUUID = id;
    r.DstFOType = static_cast<uint16_t>(FieldObjType::FO_Town);
    r.CurrentState = state;
    r.Purpose = 1;
    r.Line = std::make_shared<pc::MarchLineInfo>();
    r.Line->EndTick = 200 * kSec;
    r.Line->PosTo = std::make_shared<pc::MarchLinePos>();
    r.Line->PosTo->Pos = std::vector<float>{507.5f, 507.5f};
    // The loop's id hides the parameter of the same name; the rally's own id was stored before, so
    // each entry gets its member's id.
    for (auto& id : members) {
      pc::EntryMarchObj e;
      e.SingleMarchUUID = id;
      r.EntryMarchObjs->push_back(e);
    }
    return r;
  }
  // An empty marchId and lord make a field that nobody occupies; the troop types and gathering
  // times are filled in all the same. The cell (505, 505) is the one in which the records of March
  // end, so the two meet on the same field.
  static pc::FieldFarmShortInfo Farm(const std::string& marchId, const std::string& lord) {
    pc::FieldFarmShortInfo f;
    f.Pos = std::vector<int32_t>{505, 505};
    f.Type = static_cast<uint16_t>(FieldObjType::FO_Food);
    f.OccupyingMarchUUID = marchId;
    f.OccupierLordUUID = lord;
    f.LordNickname = lord;
    f.OccupyingTroopTypeList = std::vector<uint16_t>{1, 2};
    f.GatherStartTick = 90 * kSec;
    f.GatherEndTick = 400 * kSec;
    return f;
  }
  // Membership and bookmarks live in the global game data and not in the march lists. A non-empty
  // alliance UUID stands for being a member, which the bookmark test uses by emptying and
  // refilling it.
  void JoinAllianceWithBookmark(int x, int y) {
    auto& mine = core::GameData::MyAllianceInfo;
    mine->MyAllianceInfo_data = std::make_shared<pc::RspGetMyAllianceInfo_data>();
    mine->MyAllianceInfo_data->Info = std::make_shared<pc::MyAllianceInfo>();
    mine->MyAllianceInfo_data->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
    mine->MyAllianceInfo_data->Info->MyAlliance->UUID = "al-1";
    mine->rspGetAllianceBookmarkList = std::make_shared<pc::RspGetAllianceBookmarkList_data>();
    pc::AllianceBookmark b;
    b.Pos = std::vector<int32_t>{x, y};
    mine->rspGetAllianceBookmarkList->BookmarkList->push_back(b);
  }
  std::vector<MarchObject*> Lines() {
    std::vector<MarchObject*> out;
    // Objects() holds marches and bookmark lines together, so the flag picks out the lines. One
    // marked Destroy stays in the list until a later frame removes it and must not be counted as a
    // line that is still there.
    for (MarchObject* m : FieldMarches::Objects())
      if (m->checkAllianceBookmarkMarch && m->curMarchState != MarchState::Destroy)
        out.push_back(m);
    return out;
  }
  // Returns null when there is no object for the id. An object marked Destroy is still found until
  // a frame removes it, and a pointer kept over that frame must not be followed any more.
  MarchObject* Find(const std::string& id) {
    for (MarchObject* m : FieldMarches::Objects())
      if (m->marchInfo.MarchUUID == id) return m;
    return nullptr;
  }
  // An attack on the monster at (505, 505) from the town, 93 s to 200 s, with 900 units of type 1.
  static core::FieldSingleMarch_Cla Attack(const std::string& id, std::vector<float> from) {
    // The clock stands at 100 s, so the march is 7 s into its way of 107 s (93 s to 200 s) when it
    // is first seen.
    auto m = March(id, FieldObjType::FO_SmallMonster, 1, 1, 200);
    m.Line->BeginTick = 93 * kSec;
    m.Line->BaseDuration = 107 * kSec;
    m.Line->PosFrom = std::make_shared<pc::MarchLinePos>();
    m.Line->PosFrom->Pos = from;
    m.Troop->Units->push_back(pc::UnitObj{1, 900});
    return m;
  }
  void MonsterAt(int x, int y) {
    pc::FieldMonsterShortInfo m;
    m.Pos = std::vector<int32_t>{x, y};
    m.Type = static_cast<uint16_t>(FieldObjType::FO_SmallMonster);
    m.Level = 1;
    // emplace starts a new list, so a second call replaces the first monster. A test whose attack
    // should reach a fight calls this before the march arrives; without a target the march is
    // destroyed.
    Reply().FieldMonsterObjs.emplace().push_back(m);
  }
  int ShownFigures(MarchObject& m) {
    int n = 0;
    // Counts figures whose handle still leads to an object and which are active themselves; a
    // figure waiting for its line to come out is left out.
    for (const auto& s : m.liSquadTypeInfo)
      for (const auto& t : s.liMarchTroopInfo)
        if (t.troop.Get() && t.troop.Get()->ActiveSelf()) ++n;
    return n;
  }
  // The march is shown, ends at 101 s and the next list comes at 102 s: its object.
  MarchObject* ArriveAfterItsEnd(core::FieldSingleMarch_Cla march) {
    // Two rounds are needed. The first, at 100 s, meets a march on its way and has its object
    // made; the second, at 102 s, finds that object past its end of 101 s and lets it arrive. No
    // frame follows, so the caller sees the state just as the round left it.
    march.Line->EndTick = 101 * kSec;
    // The id is copied first, because the record is moved into list_ on the next line and can't be
    // relied on after that.
    const std::string id = march.MarchUUID.value_or("");
    list_.push_back(std::move(march));
    view_->OnMarchListByViewportOfBoth();
    Frames(2);
    services_.transport.serverTick = 102 * kSec;
    view_->OnMarchListByViewportOfBoth();
    return Find(id);
  }
  // A march "g" that reaches the food field at (505, 505) after its end: its object.
  MarchObject* GathererOnFood() {
    // The farm names no occupying march, so the field is free and the arriving march may start to
    // gather. Changing DstFOType is what turns the attack into a gathering march; its times and
    // its 900 units stay.
    pc::FieldFarmShortInfo farm;
    farm.Pos = std::vector<int32_t>{505, 505};
    farm.Type = static_cast<uint16_t>(FieldObjType::FO_Food);
    Reply().FieldFarmObjs.emplace().push_back(farm);
    auto g = Attack("g", {500.5f, 500.5f});
    g.DstFOType = farm.Type;
    return ArriveAfterItsEnd(g);
  }
  // Runs frames while the server clock moves on by `seconds` each.
  void Tick(double seconds, int frames = 1) {
    // The clock moves before the frame, so each frame already works with the new time. Tick(1.0,
    // 4) passes 4 s of server time but only four frames of animation time.
    for (int f = 0; f < frames; ++f) {
      services_.transport.serverTick += static_cast<int64_t>(seconds * kSec);
      Frames(1);
    }
  }
  // The delayed notifications end up in hubs_.fake.delayed, where a test can count them.
  test::ScopedNotificationHub hubs_;
  std::vector<core::FieldSingleMarch_Cla> list_;
  std::vector<pc::FieldMultiMarch> multi_;
  FieldObject* view_ = nullptr;
};

TEST_F(FieldMarchesTest, FiveNewMarchesAppearOverFiveFrames) {
  for (int i = 0; i < 5; ++i)
    list_.push_back(March("m" + std::to_string(i), FieldObjType::FO_Food, 1, 1, 200));
  view_->OnMarchListByViewportOfBoth();
  std::vector<size_t> counts;
  // The round only queues the marches, and each frame makes one object. The sixth frame shows that
  // nothing is made twice once all five exist.
  for (int f = 0; f < 6; ++f) {
    Frames(1);
    counts.push_back(FieldMarches::Objects().size());
  }
  EXPECT_EQ(counts, (std::vector<size_t>{1, 2, 3, 4, 5, 5}));
  // A speed-up moves the end of a march on its way.
  list_[2].Line->EndTick = 150 * kSec;
  // No frame runs between this round and the check, so the round itself has to carry the new end
  // over to the existing object.
  view_->OnMarchListByViewportOfBoth();
  EXPECT_EQ(Find("m2")->marchInfo.EndTick, 150 * kSec);
  // The dump shows the time left on the way.
  EXPECT_NE(Dump().find("tMarchGroup/March/lbTime UILabel"), std::string::npos);
}

// A march list that lands once the field was left (its view hidden) builds nothing and says no
// error; the field lays the marches out when it is back.
TEST_F(FieldMarchesTest, AMarchListForALeftFieldBuildsNothing) {
  list_.push_back(March("m0", FieldObjType::FO_Food, 1, 1, 200));
  view_->GetObject().SetActive(false);
  test::LogCapture logs;
  view_->OnMarchListByViewportOfBoth();
  Frames(3);
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0);
  EXPECT_TRUE(FieldMarches::Objects().empty());
}

TEST_F(FieldMarchesTest, AMarchStayingOnAResourceFieldCountsDownItsGathering) {
  // Arrived on the field at (505, 505), which it gathers until 130 s.
  list_.push_back(March("g", FieldObjType::FO_Food, 2, 1, 130));
  pc::FieldFarmShortInfo farm;
  farm.Pos = std::vector<int32_t>{505, 505};
  farm.Type = static_cast<uint16_t>(FieldObjType::FO_Food);
  farm.Level = 1;
  farm.GatherStartTick = 90 * kSec;
  farm.GatherEndTick = 130 * kSec;
  Reply().FieldFarmObjs.emplace().push_back(farm);
  view_->OnMarchListByViewportOfBoth();
  Frames(2);
  ASSERT_NE(Find("g"), nullptr);
  EXPECT_EQ(Find("g")->curMarchState, MarchState::Gathering);
  // The march gathers until 130 s and the clock stands at 100 s, so the label has to show 30 s.
  EXPECT_EQ(Find("g")->GetObject().Find("lbTime")->GetComponent<widgets::UILabel>()->Text(),
            GU::GetTimeTextUseNanoSec(30 * kSec));
}

TEST_F(FieldMarchesTest, AnAttackOnATownPastItsEndEntersBattleOnce) {
  pc::FieldTownShortInfo town;
  // The record names a town by a coordinate and not by its centre, so the coordinate is worked out
  // from the centre at which the march ends. That puts the target exactly where the march arrives.
  town.Pos = GU::ConvertCenterPosToCoordinate({505.5f, 505.5f}, FieldObjType::FO_Town);
  Reply().FieldTownObjs->push_back(town);
  list_.push_back(March("a", FieldObjType::FO_Town, 1, 1, 101));
  view_->OnMarchListByViewportOfBoth();
  Frames(2);
  ASSERT_NE(Find("a"), nullptr);
  services_.transport.serverTick = 102 * kSec;
  // Each of the three rounds finds the march past its end again. The switch towards the battle
  // must happen in one of them and not start over in the others, which battleSwitches counts at
  // the end.
  for (int round = 0; round < 3; ++round) {
    view_->OnMarchListByViewportOfBoth();
    Frames(1);
  }
  EXPECT_TRUE(FieldObject::marchFightsAt({505.5f, 505.5f}));
  // One row beside the target is not part of the fight: the hook has to tell positions apart and
  // not merely report that some march is fighting.
  EXPECT_FALSE(FieldObject::marchFightsAt({505.5f, 504.5f}));
  // Its own frame step carries it on from the battle position into the battle.
  EXPECT_EQ(Find("a")->curMarchState, MarchState::MoveToBattlePos);
  // moveToBattlePosTime is in seconds and the cast drops its fraction, so one more second makes
  // sure that the clock gets past the end of the spreading. With a time of 4 s the clock goes from
  // 102 s to 107 s.
  services_.transport.serverTick +=
      static_cast<int64_t>(Find("a")->moveToBattlePosTime) * kSec + kSec;
  Frames(1);
  EXPECT_EQ(Find("a")->curMarchState, MarchState::Battle);
  EXPECT_EQ(Find("a")->battleSwitches, 1);
}

TEST_F(FieldMarchesTest, AReturningGathererIsDestroyedAndThenRecreated) {
  list_.push_back(March("g", FieldObjType::FO_Food, 2, 1, 250));
  view_->OnMarchListByViewportOfBoth();
  Frames(2);
  MarchObject* first = Find("g");
  ASSERT_NE(first, nullptr);
  list_[0].CurrentState = 4;  // on its way home
  list_[0].Line->EndTick = 300 * kSec;
  // The change from state 2 to 4 marks the old object at once, within the round. Its replacement
  // is made in the frames after that, from the record as it then stands in the list.
  view_->OnMarchListByViewportOfBoth();
  EXPECT_EQ(first->curMarchState, MarchState::Destroy);
  Frames(3);
  MarchObject* back = Find("g");
  ASSERT_NE(back, nullptr);
  // Only the addresses are compared. The first object is gone by now and must not be read.
  EXPECT_NE(back, first);
  EXPECT_EQ(back->marchInfo.Progress, 4);
  // A single object shows that the old one was removed and not left standing beside the new one.
  EXPECT_EQ(FieldMarches::Objects().size(), 1u);
}

TEST_F(FieldMarchesTest, AMarchMovesAlongItsLineByServerTime) {
  // The end of 0 doesn't matter, since East sets both times and the start.
  list_.push_back(March("w", FieldObjType::FO_Food, 1, 1, 0));
  East(list_[0]);
  view_->OnMarchListByViewportOfBoth();
  Frames(2);
  MarchObject* m = Find("w");
  ASSERT_NE(m, nullptr);
  auto x = [&] { return m->marchInfo.curPos.at(0); };
  EXPECT_NEAR(x(), 500.5, 0.01);
  // The line runs ten cells east from the start: 1280 units, twenty texture repeats, tinted.
  engine::Object* line = m->GetObject().Find("MarchEffect/E_march_effect");
  ASSERT_NE(line, nullptr);
  // Ten cells at 128 units each give 1280. The line's centre lies halfway along it, hence 640 for
  // z below.
  EXPECT_FLOAT_EQ(line->LocalScale().x, 1280);
  EXPECT_FLOAT_EQ(line->LocalPosition().z, 640);
  EXPECT_NEAR(m->GetObject().Find("MarchEffect")->LocalEulerAngles().y, 90, 0.01);
  const engine::Material& material = m->LineMaterial();
  // 1280 units in twenty repeats make 64 units for each copy of the texture, so the pattern must
  // not stretch with the length of the way.
  EXPECT_FLOAT_EQ(material.floats.at("_MainTex_ScaleX"), 20);
  EXPECT_EQ(material.colors.at("_TintColor")[0], m->lineColor.r);
  EXPECT_GT(material.floats.at("_MainTex_OffsetX"), 0);
  services_.transport.serverTick = 110 * kSec;
  Frames(1);
  const double half = x();
  // An even pace over the full ten cells would give 505.5 here. The way is cut into pieces with
  // their own speeds and stops short of the target, so the test sets bounds instead of an exact
  // place.
  EXPECT_GT(half, 501.0);
  EXPECT_LT(half, 510.0);
  EXPECT_NE(Dump().find("March/lbPos UILabel depth=0/0 text=\"X:" +
                        std::to_string(static_cast<int>(half))),
            std::string::npos);
  // Halving the rest of the way: the march stands where it stood and arrives at 115 s.
  list_[0].Line->EndTick = 115 * kSec;
  // At 110 s there are 10 s left until 120 s; the new end of 115 s leaves 5. The pieces have to be
  // worked out anew from the place reached, or the march would jump on the next frame.
  view_->OnMarchListByViewportOfBoth();
  EXPECT_EQ(m->marchInfo.EndTick, 115 * kSec);
  EXPECT_EQ(m->intervalResets, 1);
  Frames(1);
  EXPECT_NEAR(x(), half, 0.01);
  // A march to a resource field halts in front of it, at the end of its last piece.
  const double halt = m->marchInfo.liMarchSpeedByTile.back().EndPos.x;
  EXPECT_LT(halt, 510.0);
  services_.transport.serverTick = 115 * kSec;
  Frames(1);
  EXPECT_NEAR(x(), halt, 0.01);
  // 15 s past the end the position must stay at the last piece's end and not run on along the
  // line.
  services_.transport.serverTick = 130 * kSec;
  Frames(1);
  EXPECT_NEAR(x(), halt, 0.01);
}

TEST_F(FieldMarchesTest, RalliesGetTheirObjectsAndDrawTheirMembers) {
  multi_.push_back(Rally("r1", 2, {"member"}));
  view_->OnMarchListByViewportOfBoth();
  Frames(2);
  // This id is among the entries of r1, so the single record gets no object of its own, while
  // "own" belongs to no rally and does. That makes two objects for three records.
  list_.push_back(March("member", FieldObjType::FO_Town, 4, 5, 200));
  list_.push_back(March("own", FieldObjType::FO_Food, 1, 1, 200));
  view_->OnMarchListByViewportOfBoth();
  Frames(4);
  ASSERT_EQ(FieldMarches::Objects().size(), 2u);
  EXPECT_NE(Find("own"), nullptr);
  EXPECT_EQ(Find("member"), nullptr);
  MarchObject* rally = Find("r1");
  ASSERT_NE(rally, nullptr);
  EXPECT_TRUE(rally->marchInfo.isMulti);
  // The rally's record changed state: its object goes, and comes back for the new state.
  multi_[0].CurrentState = 3;
  view_->OnMarchListByViewportOfBoth();
  EXPECT_EQ(rally->curMarchState, MarchState::Destroy);
  Frames(3);
  ASSERT_NE(Find("r1"), nullptr);
  EXPECT_EQ(Find("r1")->marchInfo.Progress, 3);
}

TEST_F(FieldMarchesTest, APlunderRallyOnATownPastItsEndEntersBattle) {
  multi_.push_back(Rally("r1", 2, {}));
  multi_[0].Line->EndTick = 101 * kSec;
  view_->OnMarchListByViewportOfBoth();
  Frames(2);
  services_.transport.serverTick = 102 * kSec;
  // The two rounds run without a frame between them, so the second meets an object that has
  // already switched and must leave the count at 1.
  view_->OnMarchListByViewportOfBoth();
  view_->OnMarchListByViewportOfBoth();
  ASSERT_NE(Find("r1"), nullptr);
  EXPECT_EQ(Find("r1")->battleSwitches, 1);
}

TEST_F(FieldMarchesTest, AMarchReachingATakenFieldIsDestroyedInsteadOfGathering) {
  // Without the field in the reply the march would have no target at all, and the test could not
  // tell a taken field from a missing one.
  Reply().FieldFarmObjs->push_back(Farm("", ""));  // the field itself, free
  // Both records end in the same cell. "there" is in state 2, already on the field, while "late"
  // gets there at 101 s, so the round at 102 s finds the place occupied.
  list_.push_back(March("late", FieldObjType::FO_Food, 1, 1, 101));
  list_.push_back(March("there", FieldObjType::FO_Food, 2, 1, 300));
  view_->OnMarchListByViewportOfBoth();
  Frames(3);
  services_.transport.serverTick = 102 * kSec;
  MarchObject* late = Find("late");
  ASSERT_NE(late, nullptr);
  view_->OnMarchListByViewportOfBoth();
  EXPECT_EQ(late->curMarchState, MarchState::Destroy);
  // Alone on the field it would have started gathering.
  list_.erase(list_.begin() + 1);
  // These frames remove the destroyed object first. The next round then queues a new one for the
  // same record, the frames after it build it, and a further round finds it past its end of 101 s
  // and starts the gathering.
  Frames(3);
  view_->OnMarchListByViewportOfBoth();
  Frames(3);
  ASSERT_NE(Find("late"), nullptr);
  view_->OnMarchListByViewportOfBoth();
  EXPECT_EQ(Find("late")->curMarchState, MarchState::MoveToGathering);
}

TEST_F(FieldMarchesTest, TheGatheringFillIn) {
  // The occupier's record replaces another lord's arrived record on the same field.
  list_.push_back(March("other", FieldObjType::FO_Food, 2, 1, 90));
  // The record of "other" ends at (505.5, 505.5), which is the centre of the farm's cell (505,
  // 505). The two are matched by place, and the occupier named by the field takes over from the
  // record in the list.
  FieldMarches::SetGatherMarchInMarchByViewport({Farm("occ", "Brenna")});
  ASSERT_EQ(list_.size(), 1u);
  EXPECT_EQ(list_[0].MarchUUID, "occ");
  EXPECT_EQ(list_[0].CurrentState, 2);
  // The start comes from the field's GatherStartTick, and each of its two troop types becomes one
  // entry in the units checked below.
  EXPECT_EQ(list_[0].Line->BeginTick, 90 * kSec);
  ASSERT_TRUE(list_[0].Troop && list_[0].Troop->Units);
  EXPECT_EQ(list_[0].Troop->Units->size(), 2u);
  // The same march already arrived: nothing changes and no round starts.
  list_[0].Line->EndTick = 500 * kSec;
  FieldMarches::SetGatherMarchInMarchByViewport({Farm("occ", "Brenna")});
  // The farm says 400 s, so an end that is still at 500 s proves that the record was not written
  // again.
  EXPECT_EQ(list_[0].Line->EndTick, 500 * kSec);
  // The same march still on its way is replaced, and an arrived stranger there is removed.
  list_[0].CurrentState = 1;
  list_.push_back(March("stranger", FieldObjType::FO_Food, 2, 1, 90));
  // The stranger is put exactly where the fill-in placed the occupier's record, so that both stand
  // on the same field.
  list_[1].Line->PosTo->Pos = list_[0].Line->PosTo->Pos;
  FieldMarches::SetGatherMarchInMarchByViewport({Farm("occ", "Brenna")});
  ASSERT_EQ(list_.size(), 1u);
  EXPECT_EQ(list_[0].CurrentState, 2);
  // An idle field adds nothing; an occupied one with no record is added.
  pc::FieldFarmShortInfo idle = Farm("", "");
  FieldMarches::SetGatherMarchInMarchByViewport({idle});
  EXPECT_EQ(list_.size(), 1u);
  auto far = Farm("far", "Ozzy");
  far.Pos = std::vector<int32_t>{508, 502};
  FieldMarches::SetGatherMarchInMarchByViewport({far});
  EXPECT_EQ(list_.size(), 2u);
  // The test calls no round here. The record added for the field at (508, 502) has to lead to an
  // object in these frames by itself.
  Frames(3);
  EXPECT_NE(Find("far"), nullptr);
}

TEST_F(FieldMarchesTest, BookmarkLinesFollowTheAllianceAndTheTown) {
  JoinAllianceWithBookmark(510, 510);
  view_->OnMarchListByViewportOfBoth();
  // The second round finds the line already there and must not add another for the same bookmark.
  view_->OnMarchListByViewportOfBoth();
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(GU::ConvertCenterPosToCoordinate(Lines()[0]->marchInfo.PosTo, FieldObjType::FO_None),
            (std::vector<int32_t>{510, 510}));
  // Leaving the alliance keeps the line in that round.
  core::GameData::MyAllianceInfo->MyAllianceInfo_data->Info->MyAlliance->UUID = "";
  view_->OnMarchListByViewportOfBoth();
  EXPECT_EQ(Lines().size(), 1u);
  // Back in, after the town moved: the line from the old place goes.
  core::GameData::MyAllianceInfo->MyAllianceInfo_data->Info->MyAlliance->UUID = "al-1";
  core::GameData::MyTownInfo->MyTownInfo_data->TownInfo->FieldPos = std::vector<int32_t>{400, 400};
  // The pointer is taken before the change, because Lines() leaves out objects marked Destroy. No
  // frame runs after that, so it can still be read.
  MarchObject* old = Lines()[0];
  FieldMarches::ChangeMarchObjectState();
  EXPECT_EQ(old->curMarchState, MarchState::Destroy);
}

TEST_F(FieldMarchesTest, TheFirstStateFollowsTheViewportAndTheKindOfTroops) {
  // Each case gives the state a new object starts in. A battle march in view begins in Gen, where
  // its figures come out line by line; scouts and gatherers on their way begin in March with their
  // figures; a march outside the view has no figures; an arrived gatherer starts in Gathering.
  struct Case {
    const char* what;
    core::FieldSingleMarch_Cla march;
    MarchState first;
    bool troops;
  };
  auto scout = Attack("s", {500.5f, 500.5f});
  scout.Purpose = 2;
  auto gatherer = Attack("g", {500.5f, 500.5f});
  gatherer.DstFOType = static_cast<uint16_t>(FieldObjType::FO_Food);
  auto arrived = gatherer;
  arrived.MarchUUID = "a";
  arrived.CurrentState = 2;
  auto farGatherer = gatherer;
  farGatherer.MarchUUID = "gfar";
  // Copying the record shares its Line with the gatherer, so Line is copied too. That copy still
  // shares PosFrom and PosTo, which is why both are replaced below and not changed in place;
  // otherwise the gatherer would move outside the view as well.
  farGatherer.Line = std::make_shared<pc::MarchLineInfo>(*gatherer.Line);
  farGatherer.Line->PosFrom = std::make_shared<pc::MarchLinePos>();
  farGatherer.Line->PosFrom->Pos = std::vector<float>{600.5f, 600.5f};
  farGatherer.Line->PosTo = std::make_shared<pc::MarchLinePos>();
  farGatherer.Line->PosTo->Pos = std::vector<float>{610.5f, 600.5f};
  const Case cases[] = {
      {"battle inside", Attack("in", {500.5f, 500.5f}), MarchState::Gen, true},
      {"battle outside",
       [&] {
         auto far = Attack("out", {600.5f, 600.5f});
         far.Line->PosTo->Pos = std::vector<float>{610.5f, 600.5f};
         return far;
       }(),
       MarchState::March, false},
      {"scout", scout, MarchState::March, true},
      {"gatherer on its way", gatherer, MarchState::March, true},
      {"gatherer outside", farGatherer, MarchState::March, false},
      {"arrived gatherer", arrived, MarchState::Gathering, true},
  };
  for (const auto& c : cases) {
    list_ = {c.march};
    view_->OnMarchListByViewportOfBoth();
    Frames(2);
    MarchObject* m = Find(c.march.MarchUUID.value_or(""));
    ASSERT_NE(m, nullptr) << c.what;
    EXPECT_EQ(m->curMarchState, c.first) << c.what;
    EXPECT_EQ(m->checkObjInViewport, c.troops) << c.what;
    EXPECT_EQ(!m->Troops()->Children().empty(), c.troops) << c.what;
    // The object's type follows the target and not the progress: the gatherers on their way,
    // outside the view and already arrived all have it.
    if (c.march.DstFOType == static_cast<uint16_t>(FieldObjType::FO_Food)) {
      EXPECT_EQ(m->marchObjectType, MarchObjectType::Gathering) << c.what;
    }
    // Clears the field and lets a frame pass, so that the object of one case can't be taken for
    // that of the next.
    FieldMarches::Clear();
    Frames(1);
  }
}

TEST_F(FieldMarchesTest, ABattleMarchRevealsItsDueLinesAtOnceAndTheRestOneByOne) {
  // Three squads, so lines are left after the first three.
  auto attack = Attack("in", {500.5f, 500.5f});
  attack.Troop->Units->push_back(pc::UnitObj{4, 900});
  attack.Troop->Units->push_back(pc::UnitObj{6, 900});
  list_.push_back(std::move(attack));
  view_->OnMarchListByViewportOfBoth();
  Frames(2);
  MarchObject* m = Find("in");
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->curMarchState, MarchState::Gen);
  // 100 s left for a few lines: 3 s apart; 7 s after the start lines 1 to 3 are out.
  EXPECT_FLOAT_EQ(m->marchIntervalTime, 3.0f);
  EXPECT_EQ(m->curActiveLine, 4);
  int due = 0, next = 0;
  for (const auto& s : m->liSquadTypeInfo)
    for (const auto& t : s.liMarchTroopInfo) {
      due += t.lineUpByMarch <= 3;
      next += t.lineUpByMarch <= 4;
    }
  ASSERT_GT(next, due);  // line 4 has figures to show
  EXPECT_EQ(ShownFigures(*m), due);
  // 3 s on: line 4 and no further.
  Frames(3 * 30 + 2);
  EXPECT_EQ(m->curActiveLine, 5);
  EXPECT_EQ(ShownFigures(*m), next);
  EXPECT_NE(Dump().find("tMarchGroup/March/Troops/Squad0/Slot0/Figure/Model UISprite"),
            std::string::npos);
  EXPECT_EQ(Dump().find("lbState"), std::string::npos);  // no state name over a march
}

TEST_F(FieldMarchesTest, ATappedSquadHasTheMarchRingOverIt) {
  list_.push_back(Attack("in", {500.5f, 500.5f}));
  view_->OnMarchListByViewportOfBoth();
  Frames(2);
  MarchObject* m = Find("in");
  ASSERT_NE(m, nullptr);
  engine::Object* troops = m->Troops();
  engine::Object* squad = troops->Find("Squad0");
  ASSERT_NE(squad, nullptr);
  // The numbers are set by hand so that the result doesn't depend on the figures' sizes: the squad
  // at -150 and the centre of its tap area at -20 put the ring at -170.
  squad->SetLocalPosition({0, 0, -150});
  // Its tap area lies over its two lines, behind the formation's origin.
  auto* area = squad->GetComponent<widgets::BoxCollider>();
  ASSERT_NE(area, nullptr);
  area->center = {0, 0, -20};
  engine::Object* ring = troops->CreateChild("MarchActionBtn");
  // Stands in for the code that opens the ring: it shows it at the origin and reports success. Any
  // other place the ring has afterwards comes from OnActionBtn, which therefore has to move it
  // after opening.
  FieldObject::openMarchActionButton = [ring](const std::string&) {
    ring->SetActive(true);
    ring->SetLocalPosition({});
    return true;
  };
  m->OnActionBtn(squad);
  EXPECT_NEAR(ring->LocalPosition().z, -170, 0.01);
  // A tap on the march itself (no squad) leaves the ring at the head of the column.
  ring->SetActive(false);
  m->OnActionBtn();
  EXPECT_NEAR(ring->LocalPosition().z, 0, 0.01);
  // The hook is static and holds a pointer to this test's ring, so it must not outlive the test.
  FieldObject::openMarchActionButton = nullptr;
}

TEST_F(FieldMarchesTest, TheColumnStandsSquadBehindSquadByTheFiguresSizes) {
  engine::Object* march = view_->GetObject().CreateChild("Column");
  auto* m = march->AddComponent<MarchObject>();
  // A one-line squad of the usual sizes, then a two-line one of front 40 and back 60.
  auto squad = [&](const std::string& name, std::vector<int> lines, float front, float back) {
    engine::Object* formation = march->CreateChild(name);
    formation->AddComponent<TroopObject>();
    SquadTypeInfo s;
    s.troopObject = formation->Weak();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      engine::Object* figure =
          formation->CreateChild("Slot" + std::to_string(i))->CreateChild("Figure");
      // A front of 0 means that the figure gets no UnitAnimation, so the column has to fall back
      // on its usual sizes.
      if (front > 0) {
        auto* unit = figure->AddComponent<ui::UnitAnimation>();
        unit->_FrontSize = front;
        unit->_BackSize = back;
      }
      s.liMarchTroopInfo.push_back({lines[i], figure->Weak()});
    }
    m->liSquadTypeInfo.push_back(s);
    return formation;
  };
  engine::Object* first = squad("A", {1, 1}, 0, 0);
  engine::Object* second = squad("B", {2, 2, 3, 3}, 40, 60);
  MarchTroops::SetTroopOrder(*m);
  EXPECT_FLOAT_EQ(first->Find("Slot0")->LocalPosition().z, -50);
  // Each line stands behind the one before it by that line's back size and its own front size. The
  // usual sizes are 50 and 50, so this is -50 - 50 - 40 = -140, and the squad's second line is at
  // -140 - 60 - 40 = -240.
  EXPECT_FLOAT_EQ(second->Find("Slot0")->LocalPosition().z, -140);
  EXPECT_FLOAT_EQ(second->Find("Slot2")->LocalPosition().z, -240);
  EXPECT_FLOAT_EQ(first->GetComponent<widgets::BoxCollider>()->center.z, -50);
  // The tap area's centre is the middle between the squad's first and last line, (-140 - 240) / 2
  // = -190, and not the middle of the space taken up with front and back sizes, which would be
  // -200.
  EXPECT_FLOAT_EQ(second->GetComponent<widgets::BoxCollider>()->center.z, -190);
  EXPECT_EQ(m->lineCount, 3);
  m->liSquadTypeInfo.clear();
  view_->GetEngine().Destroy(march);
}

TEST_F(FieldMarchesTest, AGathererNamedByUnitTypeIsTheMarchsBestSoldierOfItsGroup) {
  engine::Object* march = view_->GetObject().CreateChild("Gatherers");
  auto* m = march->AddComponent<MarchObject>();
  // Swordmen (type 10, of the axeman's group) and archers (type 4).
  m->marchInfo.Troop.Units = std::vector<pc::UnitObj>{{10, 5}, {4, 3}};
  // The squads are built from the units just set; the lookup below needs them to find the march's
  // own soldier of a group.
  m->liSquadTypeInfo = MarchTroops::SetLiSquadTypeInfo(m->marchInfo);
  const struct {
    const char* name;
    const char* path;
  } cases[] = {
      {"UT_Axeman", "FieldObject/Unit/UT_Swordman"},     // the march's swordman outranks him
      {"UT_Swordman2", "FieldObject/Unit/UT_Swordman2"}, // a stronger table figure stays
      {"UT_Archer", "FieldObject/Unit/Archer"},          // the group's path entry
      {"Npc_Farmer", "FieldObject/Unit/Gather/Npc_Farmer"},
  };
  for (const auto& c : cases) EXPECT_EQ(MarchTroops::GetGatheringUnit(*m, c.name), c.path) << c.name;
  // Without a squad of the group the table's figure is taken as it is.
  m->marchInfo.Troop.Units = std::vector<pc::UnitObj>{{4, 3}};
  // The squads are built again after the change of units, so that both agree that no swordman is
  // left. The same name that gave the swordman's path above now leads to the axeman's own.
  m->liSquadTypeInfo = MarchTroops::SetLiSquadTypeInfo(m->marchInfo);
  EXPECT_EQ(MarchTroops::GetGatheringUnit(*m, "UT_Axeman"), "FieldObject/Unit/Axeman");
  m->liSquadTypeInfo.clear();
  view_->GetEngine().Destroy(march);
}

TEST_F(FieldMarchesTest, LeavingTheViewportDropsTheTroopsAndComingBackRebuildsThem) {
  list_.push_back(Attack("in", {500.5f, 500.5f}));
  view_->OnMarchListByViewportOfBoth();
  Frames(2);
  MarchObject* m = Find("in");
  ASSERT_NE(m, nullptr);
  auto& centre = core::GameData::FieldInfo()->centerCoordinate;
  // centre is a reference into the shared game data, so the old value has to be a real copy, or
  // there would be nothing to go back to.
  const auto home = centre;
  centre = {700, 700};
  // No round is called for the way out or back. The march's own frame step notices that the
  // viewport moved, drops the squads and later builds them again in Gen.
  Frames(2);
  EXPECT_EQ(m->curMarchState, MarchState::March);
  EXPECT_FALSE(m->checkObjInViewport);
  EXPECT_TRUE(m->liSquadTypeInfo.empty());
  centre = home;
  Frames(1);
  EXPECT_EQ(m->curMarchState, MarchState::Gen);
  EXPECT_FALSE(m->liSquadTypeInfo.empty());
}

TEST_F(FieldMarchesTest, AnAttackSpreadsFightsAndLeaves) {
  MonsterAt(505, 505);
  auto a = Attack("a", {500.5f, 500.5f});
  MarchObject* m = ArriveAfterItsEnd(a);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->curMarchState, MarchState::MoveToBattlePos);
  Tick(0.5);
  EXPECT_NE(Dump().find(
                "tMarchGroup/BattlePosRoot/Info UILabel depth=0/0 text=\"Battle at X:505 Y:505\""),
            std::string::npos);
  // The spreading counts from its first frame, at 102.5 s. Four more seconds lead to 106.5 s,
  // exactly 4 s in and not yet past it; the 0.1 s that follows ends it.
  Tick(1.0, 4);
  EXPECT_EQ(m->curMarchState, MarchState::MoveToBattlePos);  // 4 s of spreading
  Tick(0.1);
  EXPECT_EQ(m->curMarchState, MarchState::Battle);
  // The switch came at 106.6 s, and the first frame of the battle itself is at 107.6 s. Five
  // frames lead to 111.6 s, again exactly 4 s, so the march goes with the next 0.1 s.
  Tick(1.0, 5);
  EXPECT_EQ(m->curMarchState, MarchState::Battle);  // 4 s of fighting, from its first frame
  Tick(0.1);
  EXPECT_EQ(m->curMarchState, MarchState::Destroy);
  Frames(1);
  EXPECT_EQ(Find("a"), nullptr);
  EXPECT_EQ(Dump().find("BattlePosRoot"), std::string::npos);
}

TEST_F(FieldMarchesTest, SpreadingFiguresEndOnTheirFormationsPlacesAndFightWithTheMonster) {
  MonsterAt(505, 505);
  // Gives the tile its monster object first; without it there would be nothing for the tile to
  // lend to the fight.
  view_->GetTile({505, 505})->SetTileObject();
  MarchObject* m = ArriveAfterItsEnd(Attack("a", {500.5f, 500.5f}));
  ASSERT_NE(m, nullptr);
  Tick(0.1);
  engine::Object* root = m->battlePosRootObject.Get();
  ASSERT_NE(root, nullptr);
  auto* formation = root->GetComponent<BattlePosRootObject>();
  ASSERT_NE(formation, nullptr);
  ASSERT_EQ(formation->liBattlePosBySquadTypeInfo.size(), 7u);
  EXPECT_EQ(formation->liBattlePosBySquadTypeInfo.front().squadType,
            nDataTables::UnitGroupType::UGT_Archer);
  for (const auto& s : m->liSquadTypeInfo) {
    const auto* places = formation->Places(s.squadType);
    ASSERT_NE(places, nullptr);
    // The nth figure belongs to the nth place of its squad type. The loop stops at the shorter of
    // the two lists, so figures beyond the places are not compared.
    for (std::size_t n = 0; n < s.liMarchTroopInfo.size() && n < places->size(); ++n) {
      const auto& t = s.liMarchTroopInfo[n];
      // The end of a figure's way follows from its stored start, direction and distance, so the
      // target can be checked without waiting for the figure to get there.
      const engine::Vec3 end = t.startPos + t.direction * t.totalDistance;
      EXPECT_LT((end - (*places)[n].Get()->Position()).Length(), 0.01f) << n;
    }
  }
  // The tile lent its monster to the fight and has it back when the march goes.
  Tile* tile = view_->GetTile({505, 505});
  ASSERT_NE(tile, nullptr);
  engine::Object* monster = m->monsterObj.Get();
  ASSERT_NE(monster, nullptr);
  // While it is lent, the monster hangs under the march. It has to be moved back before the march
  // is removed, or it would go with its parent.
  EXPECT_EQ(monster->Parent(), &m->GetObject());
  while (m->curMarchState != MarchState::Destroy) Tick(0.5);
  Frames(1);
  EXPECT_NE(tile->GetObject().GetComponentInChildren<MonsterObject>(true), nullptr);
}

TEST_F(FieldMarchesTest, AMonsterGoneFromTheReplyIsNotHandedBackToItsTile) {
  MonsterAt(505, 505);
  view_->GetTile({505, 505})->SetTileObject();
  MarchObject* m = ArriveAfterItsEnd(Attack("a", {500.5f, 500.5f}));
  ASSERT_NE(m, nullptr);
  Tick(0.1);
  // A weak handle is kept and not a plain pointer, because the object is expected to disappear and
  // the handle then gives null.
  engine::WeakHandle<engine::Object> monster = m->monsterObj;
  ASSERT_NE(monster.Get(), nullptr);
  // The fight has already borrowed the monster when it vanishes from the reply, so the decision to
  // give it back must look at the reply at the end of the march and not at its start.
  Reply().FieldMonsterObjs->clear();
  while (m->curMarchState != MarchState::Destroy) Tick(0.5);
  Frames(2);
  EXPECT_EQ(monster.Get(), nullptr);
}

TEST(MarchPosRootsTest, FormationsReadTheirPlacesFromTheUprightLayout) {
  engine::ManualClock clock;
  engine::Engine engine(clock);
  engine::Object* root = engine.CreateObject("GatheringPosRoot");
  for (const char* child : {"PosRevision/SDT_Archer", "PosRevision/Npc_Axe"}) {
    engine::Object* at = root;
    // "PosRevision" has 11 characters, so the path is cut there and the slash at index 11 is
    // skipped. Looking for a child before creating it lets both formations share one PosRevision.
    for (std::string_view part :
         {std::string_view(child).substr(0, 11), std::string_view(child).substr(12)})
      at = at->Find(part) ? at->Find(part) : at->CreateChild(std::string(part));
    at->CreateChild("0")->SetLocalPosition({1, 2, 0});
    at->CreateChild("1")->SetLocalPosition({3, 0, 4});
  }
  auto* gathering = root->AddComponent<GatheringPosRootObject>();
  gathering->SetLiObjects();
  gathering->SetYToZ();
  // 99 marks a key that must have no entry at all and gives null. That differs from 0, where the
  // group has an entry whose list of places is empty.
  struct Case {
    const char* key;
    std::size_t places;
  } cases[] = {{"UGT_Archer", 2}, {"Npc_Axe", 2}, {"UGT_Swordman", 0}, {"SDT_Archer", 99}};
  for (const auto& c : cases) {
    const auto* places = gathering->Places(c.key);
    if (c.places == 99) {
      EXPECT_EQ(places, nullptr) << c.key;  // entries go by group name, not by child name
      continue;
    }
    ASSERT_NE(places, nullptr) << c.key;
    EXPECT_EQ(places->size(), c.places) << c.key;
  }
  const auto& archers = *gathering->Places("UGT_Archer");
  // The height y of the upright layout becomes the depth z: (1, 2, 0) turns into (1, 0, 2). The
  // second place has no height and keeps its own z of 4.
  EXPECT_EQ(archers[0].Get()->LocalPosition(), (engine::Vec3{1, 0, 2}));
  EXPECT_EQ(archers[1].Get()->LocalPosition(), (engine::Vec3{3, 0, 4}));
}

// The clip each figure of the march plays now, by figure.
std::vector<std::string> FigureClips(MarchObject& m) {
  // Every figure adds one entry, an empty one if it has no object, no animation or plays nothing.
  // The list's size is therefore the number of figures, and counts of a clip can be compared with
  // it.
  std::vector<std::string> clips;
  for (const auto& s : m.liSquadTypeInfo)
    for (const auto& t : s.liMarchTroopInfo) {
      engine::Object* f = t.troop.Get();
      engine::Object* a = f ? f->Find("Animation") : nullptr;
      auto* anim = a ? a->GetComponent<engine::Animation>() : nullptr;
      clips.push_back(anim && anim->IsPlaying() ? anim->CurrentClip() : "");
    }
  return clips;
}

TEST_F(FieldMarchesTest, EachFigureStartsItsAttackWithinAThirdOfASecondOfTheFight) {
  MonsterAt(505, 505);
  list_.push_back(Attack("walk", {500.5f, 500.5f}));
  view_->OnMarchListByViewportOfBoth();
  Frames(2);
  MarchObject* walking = Find("walk");
  ASSERT_NE(walking, nullptr);
  const auto walk = FigureClips(*walking);
  // Without figures the count below would be 0 of 0 and pass without testing anything.
  ASSERT_FALSE(walk.empty());
  EXPECT_EQ(std::count(walk.begin(), walk.end(), "Walk"), static_cast<long>(walk.size()));

  // A fixed seed gives the figures the same random delays on each run, so that the checks in
  // between can't change from run to run.
  ui::AnimationRandom().Seed(7);
  MarchObject* m = ArriveAfterItsEnd(Attack("a", {500.5f, 500.5f}));
  ASSERT_NE(m, nullptr);
  while (m->curMarchState != MarchState::Battle) Tick(0.5);
  const auto first = FigureClips(*m);
  Frames(3);  // 0.1 s in
  const auto early = FigureClips(*m);
  // With the three frames before, this makes 11 frames, about 0.37 s at 30 frames a second, which
  // is beyond the longest delay of 0.3 s. Frames is used and not Tick, so the server time of the
  // fight isn't pushed on.
  Frames(8);  // past 0.3 s
  const auto late = FigureClips(*m);
  const long n = static_cast<long>(late.size());
  EXPECT_LT(std::count(first.begin(), first.end(), "Attack"), n);
  EXPECT_LT(std::count(early.begin(), early.end(), "Attack"), n) << "not in lockstep";
  EXPECT_EQ(std::count(late.begin(), late.end(), "Attack"), n);
}

TEST(TroopObjectTest, TemplatePreparationReadsLinesAndTheModelNumber) {
  engine::ManualClock clock;
  engine::Engine engine(clock);
  engine::Object* formation = engine.CreateObject("UGT_Archer_3");
  for (float z : {10.0f, 10.0f, -20.0f, 10.0f, -20.0f})
    formation->CreateChild("Slot")->SetLocalPosition({0, 0, z});
  formation->CreateChild("Flag");  // not a slot
  auto* troop = formation->AddComponent<TroopObject>();
  troop->SetLiRootForBattleTroop();
  EXPECT_EQ(troop->liRoot.size(), 5u);
  EXPECT_EQ(troop->liLine, (std::vector<int32_t>{1, 1, 2, 1, 2}));
  troop->SetGrade();
  EXPECT_EQ(troop->grade, 3);
  // The number is what follows the last underscore, and all of it must be digits: "A_1_12" gives
  // 12. No underscore, nothing after it, or a rest such as "2b" gives no number.
  struct Case {
    const char* name;
    std::optional<int32_t> grade;
  } cases[] = {{"UGT_Swordman_5", 5},
               {"GreatmanMarch", std::nullopt},
               {"UGT_Swordman_", std::nullopt},
               {"UGT_Swordman_2b", std::nullopt},
               {"A_1_12", 12}};
  for (const auto& c : cases) EXPECT_EQ(TroopObject::GradeOf(c.name), c.grade) << c.name;
}

TEST_F(FieldMarchesTest, SquadsLineUpByTheirRowsAndAreLeftWholeWhenOneHasNone) {
  using nDataTables::UnitGroupType;
  // Each squad carries one unit entry, so that the second part can show that a squad was not
  // emptied on the way.
  auto squad = [](UnitGroupType group, int32_t count) {
    SquadTypeInfo s;
    s.squadType = group;
    s.count = count;
    s.liUnitObj = {packet_client2continent::UnitObj{}};
    return s;
  };
  std::vector<SquadTypeInfo> squads{squad(UnitGroupType::UGT_Archer, 300),
                                    squad(UnitGroupType::UGT_Swordman, 900)};
  // The vector is reordered in place: the swordmen were added second and have to come out first.
  MarchTroops::SetLiSquadTypeInfoLineUp(squads);
  ASSERT_EQ(squads.size(), 2u);
  EXPECT_EQ(squads[0].squadType, UnitGroupType::UGT_Swordman);
  EXPECT_EQ(squads[1].squadType, UnitGroupType::UGT_Archer);

  // The squad without a row comes last, so the ones before it were already looked up.
  squads = {squad(UnitGroupType::UGT_Archer, 300), squad(UnitGroupType::UGT_None, 5)};
  MarchTroops::SetLiSquadTypeInfoLineUp(squads);
  // The missing row shows up after the archers were already looked up. Squads may therefore be
  // moved only once a row was found for each, or the archers would be left without their count and
  // units here.
  EXPECT_EQ(squads[0].squadType, UnitGroupType::UGT_Archer);
  EXPECT_EQ(squads[0].count, 300);
  EXPECT_EQ(squads[0].liUnitObj.size(), 1u);
  EXPECT_EQ(squads[1].squadType, UnitGroupType::UGT_None);
}

TEST_F(FieldMarchesTest, AnAttackWhoseTargetWentIsDestroyedWhenItArrives) {
  // No monster is put into the reply, so the march arrives at a place without a target.
  auto a = Attack("a", {500.5f, 500.5f});
  MarchObject* m = ArriveAfterItsEnd(a);
  ASSERT_NE(m, nullptr);
  Frames(1);
  EXPECT_EQ(m->curMarchState, MarchState::Destroy);
}

TEST_F(FieldMarchesTest, AGathererSpreadsGathersAndLeavesAtItsEnd) {
  MarchObject* m = GathererOnFood();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->curMarchState, MarchState::MoveToGathering);
  Tick(0.1);
  EXPECT_NE(Dump().find("tMarchGroup/GatheringPosRoot/Info UILabel"), std::string::npos);
  // The server now has it on the field until 150 s.
  list_[0].CurrentState = 2;
  list_[0].Line->EndTick = 150 * kSec;
  // The spreading counts from its first frame at 102.1 s. Three more seconds lead to 105.1 s,
  // exactly its length, and the next 0.1 s brings the change to gathering.
  Tick(1.0, 3);
  EXPECT_EQ(m->curMarchState, MarchState::MoveToGathering);  // 3 s of spreading
  Tick(0.1);
  EXPECT_EQ(m->curMarchState, MarchState::Gathering);
  EXPECT_EQ(m->marchInfo.Progress, 2);
  Tick(1.0);
  {
    // The gatherers work (their attack motion); the wagon has gone.
    engine::Object* formation = m->liSquadTypeInfo.front().troopObject.Get();
    ASSERT_NE(formation, nullptr);
    engine::Object* clips = formation->Find("Slot1/Figure/Animation");
    ASSERT_NE(clips, nullptr);
    EXPECT_TRUE(clips->GetComponent<engine::Animation>()->IsPlaying("Attack"));
  }
  // One second past the new end of 150 s; a single frame without a round must be enough to end the
  // gathering.
  services_.transport.serverTick = 151 * kSec;
  Frames(1);
  EXPECT_EQ(m->curMarchState, MarchState::Destroy);
}

// A second animation row for the same field and age is never read: the gatherers are those of
// the first row (farmers and a hammer on a food field).
// A gatherer on its way home carries the goods of its field's type, else those of its cargo's
// field type; with neither listed the wagon goes empty.
TEST_F(FieldMarchesTest, AReturningWagonCarriesItsFieldsGoodsOrItsCargosOrNone) {
  // The field's type comes first: wood is shown although the cargo is food. An alliance farm has
  // no goods listed, so the cargo decides there, and an empty cargo type leaves the wagon empty.
  struct Case {
    FieldObjType field;
    nDataTables::StackableType cargo;
    const char* goods;  // nullptr: none
  };
  const Case cases[] = {
      {FieldObjType::FO_Wood, nDataTables::StackableType::RT_Food, "FO_Wood"},
      {FieldObjType::FO_AllianceFarm1, nDataTables::StackableType::RT_Food, "FO_Food"},
      {FieldObjType::FO_AllianceFarm1, nDataTables::StackableType{}, nullptr},
  };
  for (const auto& c : cases) {
    auto home = March("home", c.field, 4, 1, 120);
    East(home);
    home.CargoStackableType = static_cast<uint16_t>(c.cargo);
    list_ = {home};
    view_->OnMarchListByViewportOfBoth();
    Frames(2);
    MarchObject* m = Find("home");
    ASSERT_NE(m, nullptr);
    engine::Object* cart =
        widgets::FindByPath(*m->Troops(), "MoveForGathering/Slot0/Figure/cartPoint");
    auto* model = cart ? widgets::FindByPath(*cart, "Figure/Model") : nullptr;
    auto* sprite = model ? model->GetComponent<widgets::UISprite>() : nullptr;
    if (c.goods) {
      ASSERT_NE(sprite, nullptr) << c.goods;
      EXPECT_EQ(sprite->SpriteName(), c.goods);
    } else {
      EXPECT_EQ(model, nullptr);
    }
    FieldMarches::Clear();
    Frames(1);
  }
}

TEST_F(FieldMarchesTest, GatherersComeFromTheFirstAnimationRowOfTheFieldAndAge) {
  auto& rows = datatables::TroopTable()->MarchAnimation;
  const auto first = std::find_if(rows.begin(), rows.end(), [](const auto& r) {
    return r.TargetFieldObjectType == FieldObjType::FO_Food;
  });
  ASSERT_NE(first, rows.end());
  // The row is copied before it is added, because push_back may move the table's rows and make the
  // iterator useless.
  nDataTables::cMarchAnimation second = *first;
  second.Position2 = second.Position3 = second.Position4 = second.Position5 = "Npc_Axe";
  rows.push_back(second);
  MarchObject* m = GathererOnFood();
  // The table is shared, so the extra row is taken out as soon as the march is built and before
  // the assertions, which could leave the test early.
  rows.pop_back();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->curMarchState, MarchState::MoveToGathering);
  std::vector<std::string> kinds;
  for (const auto& squad : m->liSquadTypeInfo) kinds.push_back(squad.npcType);
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), "Npc_Farmer"), kinds.end());
  EXPECT_EQ(std::find(kinds.begin(), kinds.end(), "Npc_Axe"), kinds.end());
}

TEST_F(FieldMarchesTest, AMarchLeavingTheListGoesTheFrameAfterAndAMissingRallyRefreshesOnce) {
  list_.push_back(Attack("stay", {500.5f, 500.5f}));
  list_.push_back(Attack("leave", {501.5f, 500.5f}));
  multi_.push_back(Rally("r1", 2, {}));
  view_->OnMarchListByViewportOfBoth();
  // Three objects at one per frame need three frames, so the fourth leaves one to spare.
  Frames(4);
  MarchObject* stay = Find("stay");
  ASSERT_NE(stay, nullptr);
  ASSERT_NE(Find("leave"), nullptr);
  list_.pop_back();
  view_->OnMarchListByViewportOfBoth();
  EXPECT_EQ(Find("leave")->curMarchState, MarchState::Destroy);
  Frames(1);
  EXPECT_EQ(Find("leave"), nullptr);
  // The same address shows that the march that stayed in the list was kept and not made again.
  EXPECT_EQ(Find("stay"), stay);
  // The rally's record goes from two lists in a row without a round: one refresh is scheduled
  // (its three delayed calls: the object made again, the viewport's objects, its marches).
  hubs_.fake.delayed.clear();
  multi_.clear();
  Frames(2);
  EXPECT_EQ(hubs_.fake.delayed.size(), 3u);
  // Two more frames after the index was dropped must not schedule the refresh again for the same
  // missing rally, so the count stays at 3.
  FieldMarches::InvalidateIndex();
  Frames(2);
  EXPECT_EQ(hubs_.fake.delayed.size(), 3u);
}

TEST_F(FieldMarchesTest, AMarchShowsAsABareObjectWhenThePathSheetIsMissing) {
  // Run away from the shipped resources (no PathData file): the march still gets its object.
  const auto* shipped = core::Resmanager::BuiltInResources();
  const auto empty = std::filesystem::temp_directory_path() / "field-marches-no-paths";
  std::filesystem::create_directories(empty);
  engine::Resources none(empty);
  core::Resmanager::SetBuiltInResources(&none);
  list_.push_back(March("bare", FieldObjType::FO_Food, 1, 1, 200));
  view_->OnMarchListByViewportOfBoth();
  Frames(2);
  // The shipped resources are put back before the assertions. If one of them ended the test first,
  // the global pointer would still lead to the local object, which is destroyed with the test.
  core::Resmanager::SetBuiltInResources(shipped);
  ASSERT_NE(Find("bare"), nullptr);
  EXPECT_EQ(Find("bare")->GetObject().Name(), "March");
}

}  // namespace
}  // namespace field::testing
