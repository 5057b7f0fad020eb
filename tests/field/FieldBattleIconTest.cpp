// Battle icons on the map's tiles, inferred from the lists the hub compares.
#include "field/FieldBattleIcon.h"
#include "field/FieldMarches.h"
#include "field/FieldTestSupport.h"
#include "protocol/MarchRecords.h"
#include "support/Ticks.h"

namespace field::testing {
namespace {

using nDataTables::FieldObjType;
namespace GU = rules::GameUtils;
using testsupport::kSec;

// Enters the field once per test and keeps the view, whose tile pool carries the icons. The server
// clock stands at 100 s, and the marches made below end at 99 s, so by default they have arrived.
class FieldBattleIconTest : public FieldViewTest {
 protected:
  void SetUp() override {
    FieldViewTest::SetUp();
    view_ = Enter();
    services_.transport.serverTick = 100 * kSec;
    // The town's size has to be set before a march or an icon is made, because the conversion
    // between a cell and the centre of an object depends on it.
    SetSize(FieldObjType::FO_Town, 2, 2);
  }
  Tile* TileAt(int x, int y) { return view_->GetTile({x, y}); }
  // Builds an attack that has arrived. The target is stored as the centre point of the object, as
  // for real marches, so the icon code must turn it back into a cell by using the kind. The march
  // id comes from the lord, so marches of different lords stay distinct.
  static core::FieldSingleMarch_Cla MarchTo(FieldObjType type, std::vector<int32_t> cell,
                                            const std::string& lord, const std::string& alliance,
                                            uint16_t purpose = 1) {
    core::FieldSingleMarch_Cla m;
    m.MarchUUID = "m-" + lord;
    m.LordID = lord;
    m.AllianceUUID = alliance;
    m.CurrentState = 1;
    m.Purpose = purpose;
    m.DstFOType = static_cast<uint16_t>(type);
    m.Line = std::make_shared<pc::MarchLineInfo>();
    m.Line->EndTick = 99 * kSec;
    m.Line->PosTo = std::make_shared<pc::MarchLinePos>();
    m.Line->PosTo->Pos = GU::ConvertCoordinateToCenterPos(cell, type);
    return m;
  }
  // Adds the town to the reply that the icon code searches, so it has to be called before
  // CreateFieldBattleIcon, not after it.
  void TownAt(int x, int y, const std::string& lord, const std::string& alliance) {
    pc::FieldTownShortInfo t;
    t.Pos = std::vector<int32_t>{x, y};
    t.LordID = lord;
    t.AllianceUUID = alliance;
    Reply().FieldTownObjs->push_back(t);
  }
  // The cell is fixed at (503,500): the before and after records must describe the same farm for a
  // change of occupier to be seen.
  static pc::FieldFarmShortInfo Farm(const std::string& lord, const std::string& alliance) {
    pc::FieldFarmShortInfo f;
    f.Pos = std::vector<int32_t>{503, 500};
    f.Type = static_cast<uint16_t>(FieldObjType::FO_Food);
    f.OccupierLordUUID = lord;
    f.AllianceUUID = alliance;
    return f;
  }
  // Reports cells in the order of the tile pool, not by coordinates, so a test that expects
  // several icons sorts the result first.
  std::vector<std::pair<int, int>> IconCells() {
    std::vector<std::pair<int, int>> out;
    for (Tile* t : view_->liTile)
      if (FieldBattleIcon::GetIcon(t)) out.emplace_back(t->coordinate[0], t->coordinate[1]);
    return out;
  }
  FieldObject* view_ = nullptr;
};

TEST(FieldBattleIconEnemyTest, WhoCountsAsAnEnemy) {
  struct Case {
    // The fields stand in the order of CheckEnemy's arguments, so a row can be read as a call.
    const char *owner, *occAlliance, *occupier, *marchAlliance, *marchLord;
    bool enemy;
  };
  const Case cases[] = {
      {"", "al-1", "me", "al-2", "me", false},  // my own object
      {"", "al-1", "x", "", "me", true},        // a lord without an alliance
      {"", "", "", "al-1", "me", false},        // nobody's
      {"al-2", "", "", "al-1", "me", true},     // another alliance owns it
      {"al-1", "", "", "al-1", "me", false},
      {"", "", "x", "al-1", "me", true},       // held by a lord without an alliance
      {"", "al-1", "x", "al-1", "me", false},  // held by a friend
      {"", "al-2", "x", "al-1", "me", true},
  };
  // The occupier being me decides first, even against another alliance's name in row one. Among
  // the rest, equal alliance names mean friend, while an empty name never matches: a lord without
  // an alliance is an enemy to everybody else.
  for (const auto& c : cases)
    EXPECT_EQ(FieldBattleIcon::CheckEnemy(c.owner, c.occAlliance, c.occupier, c.marchAlliance,
                                          c.marchLord),
              c.enemy)
        << c.owner << "/" << c.occAlliance << "/" << c.occupier << " vs " << c.marchAlliance;
  // For farms and camps an empty occupier settles it: nobody holds the place, so "al-2" against
  // "al-1" is no enemy.
  EXPECT_FALSE(FieldBattleIcon::CheckEnemy_FarmCamp("al-2", "", "al-1", "me"));
}

TEST_F(FieldBattleIconTest, AFarmTakenByAnEnemyGetsAnIcon) {
  struct Case {
    pc::FieldFarmShortInfo before, after;
    bool icon;
  };
  const Case cases[] = {
      {Farm("a", "al-1"), Farm("b", "al-1"), false},  // within one alliance
      {Farm("a", "al-1"), Farm("b", ""), true},       // by a lord without alliance
      {Farm("a", ""), Farm("b", "al-1"), true},       // from a lord without alliance
      {Farm("a", "al-1"), Farm("a", "al-1"), false},  // the same occupier
      {Farm("", ""), Farm("b", "al-2"), false},       // it was free
  };
  for (const auto& c : cases) {
    // Takes away the icon of the previous case and lets a frame pass, so that the count below
    // belongs to this case alone.
    FieldBattleIcon::Clear(TileAt(503, 500));
    Frames(1);
    // This overload infers a battle from two snapshots of the farms: only a change of occupier
    // across alliances counts, and a farm that was free has nobody to fight.
    FieldBattleIcon::CreateFieldBattleIcon(std::vector{c.before}, std::vector{c.after});
    EXPECT_EQ(IconCells().size(), c.icon ? 1u : 0u)
        << *c.before.OccupierLordUUID << " -> " << *c.after.OccupierLordUUID;
  }
}

TEST_F(FieldBattleIconTest, MarchesThatReachedAHostileTargetGetOneIconPerCell) {
  TownAt(506, 502, "enemy", "al-2");
  pc::FieldAllianceWonderShortInfo wonder;
  wonder.Pos = std::vector<int32_t>{496, 496};
  wonder.Type = static_cast<uint16_t>(FieldObjType::FO_Wonder1);
  wonder.OwnerAllianceUUID = "al-2";
  Reply().FieldAlWonder->push_back(wonder);
  // Two attacks share the town's cell and must end in one icon. The treasure box gives none, the
  // support march counts because another alliance holds the wonder, and the monster needs no
  // friend-or-foe record.
  std::vector<core::FieldSingleMarch_Cla> marches{
      MarchTo(FieldObjType::FO_Town, {506, 502}, "a", "al-1"),
      MarchTo(FieldObjType::FO_Town, {506, 502}, "b", "al-1"),
      MarchTo(FieldObjType::FO_TreasureBox, {498, 503}, "c", "al-1"),
      MarchTo(FieldObjType::FO_Wonder1, {496, 496}, "d", "al-1", 3),  // support to a held wonder
      MarchTo(FieldObjType::FO_Town, {506, 502}, "e", "al-1", 3),     // support to a town: never
      MarchTo(FieldObjType::FO_SmallMonster, {502, 503}, "f", "al-1"),
  };
  FieldBattleIcon::CreateFieldBattleIcon(marches, {}, true);
  auto cells = IconCells();
  std::sort(cells.begin(), cells.end());
  EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{496, 496}, {502, 503}, {506, 502}}));
  // A march not yet arrived gives none with the end check, one without it.
  for (Tile* t : view_->liTile) FieldBattleIcon::Clear(t);
  Frames(1);
  marches = {MarchTo(FieldObjType::FO_Town, {506, 502}, "a", "al-1")};
  // The clock stands at 100 s, so a march ending at 200 s is still on its way. The last argument
  // decides whether that matters: true skips it, false gives it an icon at once.
  marches[0].Line->EndTick = 200 * kSec;
  FieldBattleIcon::CreateFieldBattleIcon(marches, {}, true);
  EXPECT_TRUE(IconCells().empty());
  FieldBattleIcon::CreateFieldBattleIcon(marches, {}, false);
  EXPECT_EQ(IconCells().size(), 1u);
}

TEST_F(FieldBattleIconTest, ATargetMissingFromTheReplyGetsNoIcon) {
  // Attacks on kinds whose record decides friend or foe (13: a palace ballista); none of them
  // is in the reply.
  const FieldObjType kinds[] = {FieldObjType::FO_Town,      FieldObjType::FO_Camp,
                                FieldObjType::FO_Food,      FieldObjType::FO_Palace,
                                FieldObjType::FO_Wonder1,   FieldObjType::FO_AllianceFortress1,
                                static_cast<FieldObjType>(13)};
  // Clears the whole pool before each kind, so an icon made wrongly for one kind is not blamed on
  // the next.
  for (FieldObjType kind : kinds) {
    for (Tile* t : view_->liTile) FieldBattleIcon::Clear(t);
    Frames(1);
    FieldBattleIcon::CreateFieldBattleIcon({MarchTo(kind, {504, 504}, "a", "al-1")}, {}, true);
    EXPECT_TRUE(IconCells().empty()) << static_cast<int>(kind);
  }
  // The same attack on a hostile town that is there does get one.
  TownAt(504, 504, "enemy", "al-2");
  // Same cell and same attacker as in the loop, with the town's record now present. It shows that
  // the empty results above come from the missing record and not from a march that could never
  // give an icon.
  FieldBattleIcon::CreateFieldBattleIcon({MarchTo(FieldObjType::FO_Town, {504, 504}, "a", "al-1")},
                                         {}, true);
  EXPECT_EQ(IconCells().size(), 1u);
}

TEST_F(FieldBattleIconTest, IconsStayOnTheirCellsWhenThePoolIsLaidOutAgain) {
  TownAt(506, 502, "enemy", "al-2");
  FieldBattleIcon::CreateFieldBattleIcon({MarchTo(FieldObjType::FO_Town, {506, 502}, "a", "al-1")},
                                         {}, true);
  // The second call passes only the new march, and the first icon stays: creating icons adds to
  // those on the map and does not replace them.
  TownAt(494, 494, "enemy", "al-2");
  FieldBattleIcon::CreateFieldBattleIcon({MarchTo(FieldObjType::FO_Town, {494, 494}, "b", "al-1")},
                                         {}, true);
  ASSERT_EQ(IconCells().size(), 2u);
  // Moving the centre to (510,505) gives pool tiles new cells. An icon that stayed with its tile
  // object would turn up on a wrong cell; it has to stay with (506,502), and the one for (494,494)
  // has to go.
  view_->InitTileMap({510, 505});  // (494, 494) leaves the pool
  Frames(1);
  EXPECT_EQ(IconCells(), (std::vector<std::pair<int, int>>{{506, 502}}));
  // Checks the object tree as well: the icon must hang under the tile that now carries the cell's
  // name, not merely be found through a lookup.
  EXPECT_NE(Dump().find("Tile(506,502)/BattleIconRoot/FieldBattleIcon"), std::string::npos);
}

}  // namespace
}  // namespace field::testing
