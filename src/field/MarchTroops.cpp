/*
 * Builds a march's figures on the field, sets them out in a column and brings them out line by
 * line. Build picks a scout, gathering or battle layout; each turns the troop root along the
 * march, creates figures only while the march is in view, sets the march state and ends with
 * Update. The squads in liSquadTypeInfo are the shared state: they hold weak handles to formations
 * and figures, which the later steps go through. For a battle the order matters: SetTroopOrder
 * counts the lines, SetMarchIntervalTime turns that count into a pace, and UpdateGen shows one
 * line per interval. Clear takes it all down again.
 */
#include "field/MarchTroops.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/Enum.h"
#include "base/Format.h"
#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/ObjectPathData.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "engine/Engine.h"
#include "field/FieldObject.h"
#include "field/FieldObjects.h"
#include "field/MoveObj.h"
#include "field/TroopObject.h"
#include "rules/field/MonsterInvade.h"
#include "rules/item/IconWidgets.h"
#include "rules/town/DefenseWeaponDeck.h"
#include "tables/groups/ArtifactTable.h"
#include "tables/groups/DeckManagerTable.h"
#include "tables/groups/MonsterInvadeTable.h"
#include "tables/groups/NationTable.h"
#include "tables/groups/TroopTable.h"
#include "tables/groups/TutorialTable.h"
#include "tables/groups/UnitTable.h"
#include "tables/readers/WorldReaders.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/UICamera.h"

namespace field {

namespace pc = packet_client2continent;
using nDataTables::FieldObjType;
using nDataTables::UnitGroupType;
using nDataTables::UnitType;

namespace {

using namespace marchcode;
// Serves as front and back size of a squad with no unit animations, and as the distance the
// gathering workers keep behind the wagon.
constexpr float kDefaultSize = 50;
constexpr float kSlotSpacing = 30;

// These purposes go through InitScoutTroops like a scout, but are drawn with the figure of
// FieldCamelPath.
bool Transport(uint16_t p) {
  return p == kSupportResource || p == kWithdrawResource || p == kDonateResource;
}

// "FieldObject/Unit/Scout/Scout_2" gives "Scout_2"; a path without a slash comes back whole.
std::string Leaf(const std::string& path) {
  const auto at = path.rfind('/');
  return at == std::string::npos ? path : path.substr(at + 1);
}

// A type without a row gives UGT_None, so SetLiSquadTypeInfo gathers all such units in one squad.
UnitGroupType GroupOf(uint16_t unitType) {
  const auto units = datatables::UnitTable();
  if (const auto* row = units->FindUnitAttribute(static_cast<UnitType>(unitType)))
    return row->UnitGroupTypeName;
  return UnitGroupType::UGT_None;
}

// The first matching row wins. Callers must handle null: SetLiSquadTypeInfo takes it as place 0,
// SizeStep as step 1, and SetLiSquadTypeInfoLineUp gives up sorting.
const nDataTables::cTroopLineUp* LineUpRow(UnitGroupType group) {
  for (const auto& row : datatables::UnitTable()->TroopLineUp)
    if (row.UnitGroupTypeName == group) return &row;
  return nullptr;
}

// A town level without an age row counts as Bronze, so a figure path can still be formed.
int32_t AgeOf(int townLV) {
  const auto* age = datatables::NationTable()->GetAge(townLV);
  return age ? static_cast<int32_t>(age->AgeType)
             : static_cast<int32_t>(nDataTables::AgeType::AT_Bronze);
}

// The fallback is used only when no row has the key. A matching row with an empty path returns
// that empty path, so callers that need a figure still have to check for it.
template <class Row>
std::string PathOr(const std::vector<Row>& rows, auto key, std::string fallback) {
  for (const auto& r : rows)
    if (r.type == key) return r.path;
  return fallback;
}

// The path asset, or its built-in defaults while it cannot be read.
const core::ObjectPathData& Paths() {
  // The defaults are built once, on the first call. The loaded asset is looked at on each call, so
  // it takes over as soon as it is there.
  static const core::ObjectPathData defaults = core::MakeDefaultObjectPathData();
  const auto& loaded = core::GameData::PathData();
  return loaded ? *loaded : defaults;
}

// Puts the highest type number in front, where InitBattleTroops takes the squad's figure and name
// from. Units of equal type keep their order.
void SortUnitsByTypeDescending(std::vector<pc::UnitObj>& units) {
  std::stable_sort(units.begin(), units.end(),
                   [](const pc::UnitObj& a, const pc::UnitObj& b) { return a.Type > b.Type; });
}

widgets::UIButton* TapArea(engine::Object& o) {
  auto* b = o.GetComponent<widgets::UIButton>();
  return b ? b : o.AddComponent<widgets::UIButton>();
}

// The tap area of a squad's formation, looked up once per formation.
widgets::UIButton* TapArea(SquadTypeInfo& s, engine::Object& formation) {
  // The kept button counts only while it is alive and sits on this very formation; otherwise it is
  // looked up again and the handle replaced.
  if (widgets::UIButton* b = s.tapArea.Get(); b && &b->GetObject() == &formation) return b;
  widgets::UIButton* b = TapArea(formation);
  s.tapArea = b->WeakAs<widgets::UIButton>();
  return b;
}

// A squad's tap area on or off (never on while another continent is looked at).
void EnableTap(SquadTypeInfo& s, engine::Object& formation, bool on) {
  // The flag is set even when no TroopObject is found, so a formation without one is not searched
  // again for each line shown. The component must therefore be attached before the first call for
  // a squad.
  if (!s.troopComponentLooked) {
    s.troopComponentLooked = true;
    if (auto* found = formation.GetComponent<TroopObject>())
      s.troopComponent = found->WeakAs<TroopObject>();
  }
  // With a TroopObject the switching is left to its collider; TapArea is called only so that the
  // button exists and is remembered.
  if (auto* troop = s.troopComponent.Get()) {
    TapArea(s, formation);
    troop->SetActiveCollider(on);
    return;
  }
  TapArea(s, formation)->SetIsEnabled(on && !core::GameData::FieldInfo()->checkObserveContinent);
}

// The click handler keeps weak handles, as it may outlive the march or the formation: a click
// after the march is gone does nothing, and a squad that is gone is passed as null. Without
// withSquad the action always gets null, meaning the march as a whole.
void BindTap(MarchObject& m, engine::Object& o, bool withSquad) {
  auto weak = m.WeakAs<MarchObject>();
  engine::WeakHandle<engine::Object> squad = o.Weak();
  widgets::EventDelegate::Set(TapArea(o)->onClick, [weak, squad, withSquad] {
    if (MarchObject* self = weak.Get()) self->OnActionBtn(withSquad ? squad.Get() : nullptr);
  });
  // Another continent's marches are looked at, not touched.
  TapArea(o)->SetIsEnabled(!core::GameData::FieldInfo()->checkObserveContinent);
}

// A formation's widgets drawn above the field's tiles and marks.
constexpr int kFormationDepth = 20;

// Reaches only the widgets that exist at the time of the call, so it has to come after the figures
// are placed.
void SetFormationDepth(engine::Object& formation) {
  for (widgets::UIWidget* w : formation.GetComponentsInChildren<widgets::UIWidget>(true))
    w->SetDepth(kFormationDepth);
}

// A figure under a slot: a bare object named after its template, with its line in the dump.
engine::Object* PlaceFigure(engine::Object& slot, const std::string& path,
                            const std::string& text) {
  // The name is relied on elsewhere: InitBattleTroops skips a slot that already has a "Figure",
  // and InitGatheringTroops finds the wagon by it.
  engine::Object* f = slot.CreateChild("Figure");
  // The model is art: its template's name is a sprite, never a text a player reads.
  FieldPart<widgets::UISprite>(*f, "Model")->SetSpriteName(Leaf(path));
  if (!text.empty()) f->CreateChild(text);
  return f;
}

// The slots of a formation of that size step: one line for the smallest, two lines otherwise.
std::vector<int32_t> FormationLines(int32_t step) {
  // One entry per slot, holding its line number. Step 1 gives {1, 1}, step 3 gives {1, 1, 1, 2, 2,
  // 2}. A step below 1 is treated as 1, so the list is never empty.
  std::vector<int32_t> lines;
  const int32_t perLine = std::max(1, step);
  for (int i = 0; i < perLine; ++i) lines.push_back(1);
  if (step >= 2)
    for (int i = 0; i < perLine; ++i) lines.push_back(2);
  else
    lines.push_back(1);
  return lines;
}

}  // namespace

// Merges units of one group into one squad, in order of first appearance: entries of 300 and 200
// from the same group become a squad with count 500 and both entries in liUnitObj. An extra squad
// for a plundered great man or an invader may follow.
std::vector<SquadTypeInfo> MarchTroops::SetLiSquadTypeInfo(const MarchInfo& info) {
  std::vector<SquadTypeInfo> squads;
  for (const auto& u : info.Troop.Units.value_or(std::vector<pc::UnitObj>{})) {
    const UnitGroupType group = GroupOf(u.Type);
    auto same = std::find_if(squads.begin(), squads.end(),
                             [&](const SquadTypeInfo& s) { return s.squadType == group; });
    if (same != squads.end()) {
      same->count += u.Count;
      same->liUnitObj.push_back(u);
      continue;
    }
    SquadTypeInfo s;
    s.squadType = group;
    s.count = u.Count;
    const auto* row = LineUpRow(group);
    s.lineUpBySquadType = row ? row->TroopLineUp : 0;
    s.liUnitObj = {u};
    squads.push_back(std::move(s));
  }
  // INT_MAX keeps this squad at the end of the column once InitBattleTroops sorts. Its squadType
  // reads as swordsmen, so code that wants real soldiers must also test npcType, as
  // GetGatheringUnit does. A plundered great man takes precedence over an invade stage; the two
  // are never added together.
  SquadTypeInfo last;
  last.squadType = UnitGroupType::UGT_Swordman;
  last.count = 1;
  last.lineUpBySquadType = INT_MAX;
  if (info.plunderedGreatManType != 0) {
    last.npcType = std::string(
        base::EnumName(static_cast<nDataTables::GreatManType>(info.plunderedGreatManType)));
    squads.push_back(last);
  } else if (info.invadeStage != 0) {
    if (const auto* stage = datatables::FindInvadeStage(
            datatables::MonsterInvadeTable()->MonsterInvade_Stage, info.invadeStage))
      last.npcType = stage->MonsterInvadePrefabName;
    squads.push_back(last);
  }
  return squads;
}

// Sorts by the place in the table, not by the stored lineUpBySquadType. An extra squad is
// therefore placed with the group it carries, not at the end.
void MarchTroops::SetLiSquadTypeInfoLineUp(std::vector<SquadTypeInfo>& squads) {
  // Every row is looked up before any squad moves: a squad without a row keeps the whole
  // list as it is, with nothing moved out of it.
  std::vector<int32_t> places;
  places.reserve(squads.size());
  for (const auto& s : squads) {
    const auto* row = LineUpRow(s.squadType);
    if (!row) return;
    places.push_back(row->TroopLineUp);
  }
  std::vector<std::pair<int32_t, SquadTypeInfo>> ordered;
  ordered.reserve(squads.size());
  for (std::size_t i = 0; i < squads.size(); ++i)
    ordered.emplace_back(places[i], std::move(squads[i]));
  // Only the places are compared, and equal ones keep their order: squads with places 3, 1, 3 come
  // out as second, first, third.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < ordered.size(); ++i) squads[i] = std::move(ordered[i].second);
}

// Tested from the top down, so the highest threshold reached wins, and a threshold of 0 switches
// its step off. With grades 2 to 5 at 100, 500, 0 and 5000, a count of 800 gives step 3 and 6000
// gives step 5.
int32_t MarchTroops::SizeStep(UnitGroupType group, int32_t count) {
  const auto* row = LineUpRow(group);
  if (!row) return 1;
  if (row->DisplayGrade5 != 0 && count >= row->DisplayGrade5) return 5;
  if (row->DisplayGrade4 != 0 && count >= row->DisplayGrade4) return 4;
  if (row->DisplayGrade3 != 0 && count >= row->DisplayGrade3) return 3;
  if (row->DisplayGrade2 != 0 && count >= row->DisplayGrade2) return 2;
  return 1;
}

// The order of the tests matters. A scout or transport march heading for a resource must be caught
// before the resource test, or it would be drawn as gatherers. An isMulti march never takes the
// scout layout, and whatever matches neither test is a battle.
void MarchTroops::Build(MarchObject& m) {
  const MarchInfo& i = m.marchInfo;
  if (!i.isMulti && (i.Purpose == kScout || Transport(i.Purpose) ||
                     (i.Purpose == kAttack &&
                      static_cast<FieldObjType>(i.FOType) == FieldObjType::FO_TreasureBox)))
    InitScoutTroops(m);
  else if (rules::GameUtils::CheckFieldTypeTotalResource(static_cast<FieldObjType>(i.FOType)))
    InitGatheringTroops(m);
  else
    InitBattleTroops(m);
}

void MarchTroops::SetTroopMoving(MarchObject& m) {
  // The height part is dropped so the column stays level. Without a horizontal part there is no
  // facing to work out, and the root keeps its rotation.
  const auto& d = m.marchInfo.direction;
  // The column walks along its local +z: the troop root faces the way the march goes.
  if (d[0] != 0 || d[2] != 0)
    m.Troops()->SetLocalRotation(engine::Quat::LookRotation({d[0], 0, d[2]}));
}

// Out of view no figure is made, yet the march still enters March and gets its Update.
void MarchTroops::InitScoutTroops(MarchObject& m) {
  SetTroopMoving(m);
  m.checkObjInViewport = m.CheckTroopInViewport();
  if (m.checkObjInViewport) {
    std::string path;
    if (Transport(m.marchInfo.Purpose)) {
      path = Paths().FieldCamelPath;
      m.marchObjectType = MarchObjectType::SupportResource;
    } else {
      path = PathOr(Paths().FieldScoutUnitPathList,
                    static_cast<nDataTables::AgeType>(AgeOf(m.marchInfo.townLV)),
                    "FieldObject/Unit/Scout/Scout_" + std::to_string(AgeOf(m.marchInfo.townLV)));
      m.marchObjectType = MarchObjectType::Scout;
    }
    engine::Object* scout = m.Troops()->CreateChild("Scout");
    // An asset row may match with an empty path; "Camel" then keeps the sprite name from being
    // empty.
    PlaceFigure(*scout, path.empty() ? "Camel" : path, "");
    BindTap(m, *scout, false);
    SetFormationDepth(*scout);
  }
  m.curMarchState = MarchState::March;
  m.Update();
}

// Turns a name from the animation table into a figure path. It reads the soldier squads in
// liSquadTypeInfo, so it must run while they are still there. A name that is neither an Npc nor a
// unit type gives an empty path.
std::string MarchTroops::GetGatheringUnit(const MarchObject& m, const std::string& name) {
  if (name.find("Npc") != std::string::npos) {
    static const char* const kNpcs[] = {"Npc_Farmer", "Npc_Axe", "Npc_Hammer", "Npc_Pickaxe"};
    // The asset lists the four workers by index. An Npc name outside the list keeps -1, a key none
    // of the four uses.
    int32_t key = -1;
    for (int32_t n = 0; n < 4; ++n)
      if (name == kNpcs[n]) key = n;
    return PathOr(Paths().FieldGatherNPCPathList, key, "FieldObject/Unit/Gather/" + name);
  }
  const auto parsed = base::ParseEnum<UnitType>(name);
  if (!parsed) return "";
  int32_t type = static_cast<int32_t>(*parsed);
  const UnitGroupType group = GroupOf(static_cast<uint16_t>(type));
  // The named unit only fixes the group; the figure shown is the highest type the march has in it.
  // If the name is type 3 and the march brings types 4 and 5 of that group, type 5 is drawn. With
  // none of the group present, the named type stays.
  for (const auto& s : m.liSquadTypeInfo)
    if (s.squadType == group && s.npcType.empty())
      for (const auto& u : s.liUnitObj) type = std::max<int32_t>(type, u.Type);
  const auto best = static_cast<UnitType>(type);
  return PathOr(Paths().FieldUnitPathList, best,
                "FieldObject/Unit/" + std::string(base::EnumName(best)));
}

// Sets up one formation of five slots, a wagon and four workers or soldiers. liSquadTypeInfo is
// filled twice: first with the march's soldiers, to choose the figures, then with squads made from
// the figures themselves.
void MarchTroops::InitGatheringTroops(MarchObject& m) {
  m.marchObjectType = MarchObjectType::Gathering;
  SetTroopMoving(m);
  m.checkObjInViewport = m.CheckTroopInViewport();
  if (!m.checkObjInViewport) {
    m.curMarchState = MarchState::March;
    m.Update();
    return;
  }
  const MarchInfo& info = m.marchInfo;
  m.liSquadTypeInfo = SetLiSquadTypeInfo(info);
  for (auto& s : m.liSquadTypeInfo) SortUnitsByTypeDescending(s.liUnitObj);
  engine::Object* formation = m.Troops()->CreateChild(Leaf(Paths().FieldMoveForGathering));
  // The soldier squads keep their units for GetGatheringUnit; the figures form new squads.
  std::vector<SquadTypeInfo> soldiers = std::move(m.liSquadTypeInfo);
  m.liSquadTypeInfo = soldiers;
  const int32_t age = AgeOf(info.townLV);
  const nDataTables::cMarchAnimation* row = nullptr;
  for (const auto& r : datatables::TroopTable()->MarchAnimation)
    if (static_cast<uint16_t>(r.TargetFieldObjectType) == info.FOType &&
        static_cast<int32_t>(r.MyAgeType) == age) {
      row = &r;
      break;
    }
  // The wagon has to stay at index 0: slot 0 is placed ahead of the rest, and a returning march
  // loads its goods there.
  std::vector<std::string> paths{Paths().FieldWagonPath};
  if (row)
    for (const std::string* name :
         {&row->Position2, &row->Position3, &row->Position4, &row->Position5})
      paths.push_back(GetGatheringUnit(m, *name));
  else
    for (const char* name : {"Npc_Farmer", "Npc_Axe", "Npc_Hammer", "Npc_Pickaxe"})
      paths.push_back(GetGatheringUnit(m, name));
  // Cleared only after the last GetGatheringUnit call, which reads these squads.
  m.liSquadTypeInfo.clear();
  for (std::size_t s = 0; s < paths.size(); ++s) {
    engine::Object* slot = formation->CreateChild("Slot" + std::to_string(s));
    // Slots 0 to 4 stand at x -60, -30, 0, 30 and 60; the wagon at z 0, the others at -50 behind
    // it.
    slot->SetLocalPosition(
        {(static_cast<float>(s) - 2) * kSlotSpacing, 0, s == 0 ? 0.0f : -kDefaultSize});
    const std::string& path = paths[s];
    const std::string name = Leaf(path);
    engine::Object* figure = PlaceFigure(*slot, path, "");
    PlayFigureClip(*figure, TroopObject::ClipName(ui::UnitAnimationType::Walk));
    SquadTypeInfo::MarchTroopInfo t;
    t.troop = figure->Weak();
    // The wagon and the Npc workers belong to no unit group, so their squads are known by npcType
    // alone.
    if (path.find("Npc") != std::string::npos || path.find("Wagon_obj") != std::string::npos) {
      auto same = std::find_if(m.liSquadTypeInfo.begin(), m.liSquadTypeInfo.end(),
                               [&](const SquadTypeInfo& q) { return q.npcType == path; });
      if (same != m.liSquadTypeInfo.end()) {
        same->liMarchTroopInfo.push_back(t);
        continue;
      }
      SquadTypeInfo q;
      q.npcType = name;
      q.liMarchTroopInfo.push_back(t);
      m.liSquadTypeInfo.push_back(std::move(q));
      continue;
    }
    // Works back from the figure's file name to its unit type and so to the group. There is no
    // break, so the last matching row decides; without one the group stays UGT_None.
    UnitGroupType group = UnitGroupType::UGT_None;
    for (const auto& d : datatables::UnitTable()->UnitDisplay)
      if (d.UnitPrefab_File == name) group = GroupOf(static_cast<uint16_t>(d.UnitTypeName));
    // The wagon and Npc squads never had their squadType set, so its initial value might equal
    // this group. Testing the names as well keeps soldiers out of them.
    auto same = std::find_if(
        m.liSquadTypeInfo.begin(), m.liSquadTypeInfo.end(), [&](const SquadTypeInfo& q) {
          return q.squadType == group && q.npcType.find("Npc") == std::string::npos &&
                 q.npcType != "Wagon_obj";
        });
    if (same == m.liSquadTypeInfo.end()) {
      SquadTypeInfo q;
      q.squadType = group;
      m.liSquadTypeInfo.push_back(std::move(q));
      // push_back may move the vector's storage, so the iterator is taken anew.
      same = m.liSquadTypeInfo.end() - 1;
    }
    same->npcType = std::string(base::EnumName(group));
    same->liMarchTroopInfo.push_back(t);
  }
  // All squads here stand in one formation. Only the first holds its handle, so loops over
  // troopObject, such as the one in Clear, meet it once.
  if (!m.liSquadTypeInfo.empty()) m.liSquadTypeInfo.front().troopObject = formation->Weak();
  formation->AddComponent<TroopObject>()->SetLiRootForBattleTroop();
  BindTap(m, *formation, false);
  // A march already at work starts in Gathering: wagon hidden, path effect and tap area off. It
  // returns early, as the goods and the March state below are for troops on the move.
  if (!info.isMulti && info.Progress == kArrived) {
    for (auto& q : m.liSquadTypeInfo)
      if (q.npcType == "Wagon_obj") {
        m.HideWagon(q);
        break;
      }
    m.SetActiveEffectPathEffect(false);
    TapArea(*formation)->SetIsEnabled(false);
    m.curMarchState = MarchState::Gathering;
    m.isStartGathering = true;
    m.Update();
    return;
  }
  if (!info.isMulti && info.Progress == kReturning)
    if (engine::Object* slot0 = formation->Find("Slot0")) {
      // The target's own type decides the goods. Only when it has no path is the type matching the
      // cargo tried, and if that has none either, the cart stays empty.
      std::string goods =
          PathOr(Paths().FieldWagonGoodsPathList, static_cast<FieldObjType>(info.FOType), "");
      const auto cargo = rules::GameUtils::ConvertStackableTypeToFieldObjType(
          static_cast<nDataTables::StackableType>(info.CargoStackableType));
      if (goods.empty() && cargo != FieldObjType::FO_None)
        goods = PathOr(Paths().FieldWagonGoodsPathList, cargo, "");
      // The wagon carries them on its cart: the goods stand under its cart point.
      if (engine::Object* wagon = slot0->Find("Figure"); wagon && !goods.empty()) {
        engine::Object* cart = wagon->Find("cartPoint");
        if (!cart) cart = wagon->CreateChild("cartPoint");
        PlaceFigure(*cart, goods, "");
      }
    }
  // Comes after the goods are placed, so that they get the same depth as the figures.
  SetFormationDepth(*formation);
  m.curMarchState = MarchState::March;
  m.Update();
}

// Makes one formation per squad, front to back, then spaces them, works out the pace and shows the
// lines that should already be out. A march built partway along its route thus starts with the
// right part of the column visible.
void MarchTroops::InitBattleTroops(MarchObject& m) {
  m.marchObjectType = MarchObjectType::Battle;
  SetTroopMoving(m);
  m.checkObjInViewport = m.CheckTroopInViewport();
  if (m.checkObjInViewport) {
    m.liSquadTypeInfo = SetLiSquadTypeInfo(m.marchInfo);
    std::stable_sort(m.liSquadTypeInfo.begin(), m.liSquadTypeInfo.end(),
                     [](const SquadTypeInfo& a, const SquadTypeInfo& b) {
                       return a.lineUpBySquadType < b.lineUpBySquadType;
                     });
    int32_t offset = 0;
    for (std::size_t k = 0; k < m.liSquadTypeInfo.size(); ++k) {
      SquadTypeInfo& s = m.liSquadTypeInfo[k];
      s.grade = SizeStep(s.squadType, s.count);
      const std::string group(base::EnumName(s.squadType));
      std::string formationPath, figurePath;
      // A name containing "GMT" marks a great man. If it does not parse, the figure path is empty;
      // that is logged below, and the figure is still placed. The invade branch tests the march,
      // not the squad, so it covers every other squad of an invading march.
      if (s.npcType.find("GMT") != std::string::npos) {
        formationPath = Paths().FieldGreatmanMarchPath;
        const auto hero = base::ParseEnum<nDataTables::GreatManType>(s.npcType);
        figurePath =
            hero ? PathOr(Paths().FieldGreatmanUnitPath, *hero, "FieldObject/Greatman/" + s.npcType)
                 : "";
      } else if (m.marchInfo.invadeStage != 0) {
        formationPath = Paths().FieldMonsterInvadeMarchPath.empty()
                            ? std::string("FieldObject/March/MonsterInvadeMarch")
                            : Paths().FieldMonsterInvadeMarchPath;
        figurePath = rules::GameUtils::GetMonsterInvadePrefabPath(m.marchInfo.invadeStage);
      } else {
        // The built path is group name, underscore and grade; an asset row for the same group and
        // step replaces it.
        formationPath = "FieldObject/March/" + group + "_" + std::to_string(s.grade);
        for (const auto& r : Paths().FieldUnitMarchPathList)
          if (r.type == s.squadType && r.step == s.grade) formationPath = r.path;
        // Has to precede both the choice of figure and the squad name below, since both take the
        // front unit.
        SortUnitsByTypeDescending(s.liUnitObj);
        const auto best = static_cast<UnitType>(s.liUnitObj.empty() ? 0 : s.liUnitObj.front().Type);
        figurePath = PathOr(Paths().FieldUnitPathList, best,
                            "FieldObject/Unit/" + std::string(base::EnumName(best)));
      }
      engine::Object* formation = m.Troops()->CreateChild("Squad" + std::to_string(k));
      s.troopObject = formation->Weak();
      // The squad's strongest soldiers name it; a hero's or an invader's squad shows its count.
      const std::string squadName =
          s.npcType.empty() && !s.liUnitObj.empty()
              ? nDataTables::cUnitTable::GetUnitName(s.liUnitObj.front().Type)
              : std::string();
      FieldPart<widgets::UILabel>(*formation, "Info")
          ->SetText((squadName.empty() ? "" : squadName + " ") + "x" +
                    base::Format("{0:##,##0}", s.count));
      // The work display draws the formation's slots as its template would, a line a step
      // back, and prepares it as a template is prepared.
      const std::vector<int32_t> drawn =
          s.npcType.empty() ? FormationLines(s.grade) : std::vector<int32_t>{1};
      for (std::size_t n = 0; n < drawn.size(); ++n)
        formation->CreateChild("Slot" + std::to_string(n))
            ->SetLocalPosition({0, 0, -static_cast<float>(drawn[n] - 1)});
      auto* troop = formation->AddComponent<TroopObject>();
      troop->squadType = s.squadType;
      troop->SetLiRootForBattleTroop();
      if (s.npcType.empty())
        troop->SetGrade(Leaf(formationPath));
      else
        troop->grade = s.grade;
      // lines[n] belongs to liRoot[n], so the two lists must match in length. The max_element at
      // the end of the loop also needs at least one entry.
      const std::vector<int32_t> lines = troop->liLine;
      BindTap(m, *formation, true);
      if (figurePath.empty()) core::Debug::Log("no figure for squad " + group);
      for (std::size_t n = 0; n < troop->liRoot.size(); ++n) {
        engine::Object* slot = troop->liRoot[n].Get();
        if (!slot || slot->Find("Figure")) continue;
        SquadTypeInfo::MarchTroopInfo t;
        t.lineUpByMarch = lines[n] + offset;
        engine::Object* figure =
            PlaceFigure(*slot, figurePath, "line " + std::to_string(t.lineUpByMarch));
        PlayFigureClip(*figure, TroopObject::ClipName(ui::UnitAnimationType::Walk));
        t.troop = figure->Weak();
        s.liMarchTroopInfo.push_back(t);
      }
      // Flags go only to squads with units. They are numbered from 1 in column order, and the last
      // argument is true for the front squad alone.
      if (!s.liUnitObj.empty())
        troop->SetFlag(m.marchInfo.decoration, static_cast<int>(k) + 1, k == 0);
      SetFormationDepth(*formation);
      offset += *std::max_element(lines.begin(), lines.end());
    }
    // SetTroopOrder must come first: it sets lineCount, from which the interval is worked out.
    SetTroopOrder(m);
    SetMarchIntervalTime(m, m.marchInfo.curTick);
    // A zero interval sends every line at once; the clamp keeps the line count representable.
    const double gone = m.marchIntervalTime > 0
                            ? static_cast<double>(m.marchInfo.curTick - m.marchInfo.BeginTick) /
                                  (static_cast<double>(m.marchIntervalTime) * 1e9)
                            : 1e6;
    const int32_t b = static_cast<int32_t>(std::nearbyint(std::clamp(gone, -1e6, 1e6)));
    m.curActiveLine = b + 2;
    for (auto& s : m.liSquadTypeInfo) {
      bool any = false;
      for (auto& t : s.liMarchTroopInfo)
        if (engine::Object* o = t.troop.Get()) {
          any = t.lineUpByMarch <= b + 1;
          o->SetActive(any);
        }
      if (engine::Object* f = s.troopObject.Get()) EnableTap(s, *f, any);
    }
    m.curMarchState = MarchState::Gen;
  } else {
    // No figures were made, so there are no lines to bring out and the Gen state is skipped.
    m.curMarchState = MarchState::March;
  }
  // Needs the squads built above, as the icon hangs on the front squad's formation; with an empty
  // list it does nothing.
  SetPlunderedArtifact_Tutorial(m);
  SetLeaderMarch(m);
  m.Update();
}

// Acts only during the forced tutorial. The current tutorial group leads to its scenario row,
// whose step and this march's MarchUUID together find the artifact to show. If a link is missing
// before that, no icon is made.
void MarchTroops::SetPlunderedArtifact_Tutorial(MarchObject& m) {
  auto* tuto = core::services::Get<core::services::HubTutorial>();
  if (!tuto || !tuto->IsForcedTutoState()) return;
  const auto group = tuto->CurForcedTutorialGroup();
  const auto table = datatables::TutorialTable();
  if (!group || !table || m.liSquadTypeInfo.empty()) return;
  const nDataTables::cForcedTutorial_Scenario* scenario = nullptr;
  for (const auto& r : table->ForcedTutorial_Scenario)
    if (r.ForcedTutorialGroupType == *group) {
      scenario = &r;
      break;
    }
  if (!scenario) return;
  const nDataTables::cForcedTutorial_Field_March* row = nullptr;
  for (const auto& r : table->ForcedTutorial_Field_March)
    if (r.StepIDX == scenario->StepIDX && r.MarchUUID == m.marchInfo.MarchUUID &&
        r.ArtifactType != nDataTables::ArtifactType::AFT_None) {
      row = &r;
      break;
    }
  engine::Object* formation = m.liSquadTypeInfo.front().troopObject.Get();
  if (!row || !formation) return;
  std::string img;
  if (const auto artifacts = datatables::ArtifactTable())
    for (const auto& d : artifacts->ArtifactDisplay)
      if (d.ArtifactType == row->ArtifactType) img = d.ArtifactImg;
  engine::Object* icon = InstantiateOrBare(*formation, Paths().FieldFlunderedArtifactIconPath,
                                           "PlunderedArtifactIcon");
  const auto atlas =
      rules::GameUtils::GetAtlas(nDataTables::IconDisplayAtlasType::IDAT_ArtifactIcon);
  auto sprites = icon->GetComponentsInChildren<widgets::UISprite>(true);
  // A bare icon (no template) is its one artifact picture.
  if (sprites.empty()) {
    auto* picture = FieldPart<widgets::UISprite>(*icon, "Icon");
    picture->SetAtlas(atlas);
    sprites.push_back(picture);
  }
  // Only sprites drawn from the artifact atlas get the picture, so other parts of the template
  // keep theirs. The bare icon was given that atlas above and passes the test.
  for (auto* sprite : sprites)
    if (sprite->Atlas() == atlas) sprite->SetSpriteName(img);
}

// Lays the squads one behind the other towards negative z and counts their lines. Between squads,
// c holds the z of the last line laid and b that squad's back size.
void MarchTroops::SetTroopOrder(MarchObject& m) {
  m.lineCount = 0;
  float c = 0, b = 0;
  for (auto& s : m.liSquadTypeInfo) {
    engine::Object* formation = s.troopObject.Get();
    if (!formation) continue;
    // The squad's sizes are its first figure's; a squad of bare figures takes the usual ones.
    float d = kDefaultSize, e = kDefaultSize;
    if (auto* troop = formation->GetComponent<TroopObject>(); troop)
      if (const auto& units = troop->liUnitAnimation(); !units.empty()) {
        d = units.front()->frontSize();
        e = units.front()->backSize();
      }
    // With sizes of 50 the first squad's front line lies at -50 and its second at -150. The next
    // squad then starts at -150 - 50 - 50 = -250.
    const float f = c - d - b;
    bool two = false;
    for (const auto& t : s.liMarchTroopInfo)
      two = two || t.lineUpByMarch > s.liMarchTroopInfo.front().lineUpByMarch;
    const float second = f - d - e;
    std::vector<engine::Object*> line1, line2;
    // Figures on the first figure's line form the front row and all others the second, so a squad
    // is laid out in two rows at most. The slots are moved, not the figures in them.
    const int32_t front = s.liMarchTroopInfo.empty() ? 0 : s.liMarchTroopInfo.front().lineUpByMarch;
    for (const auto& t : s.liMarchTroopInfo)
      if (engine::Object* o = t.troop.Get())
        (t.lineUpByMarch == front ? line1 : line2).push_back(o->Parent());
    // Centres the row on the column's axis: two slots stand at x -15 and 15, three at -30, 0 and
    // 30.
    auto lay = [](std::vector<engine::Object*>& slots, float z) {
      for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i]->SetLocalPosition(
            {(static_cast<float>(i) - (static_cast<float>(slots.size()) - 1) / 2) * kSlotSpacing, 0,
             z});
    };
    lay(line1, f);
    // The tap area sits over the squad's lines.
    auto* area = formation->GetComponent<widgets::BoxCollider>();
    if (!area) area = formation->AddComponent<widgets::BoxCollider>();
    // The centre of the tap area lies midway between two rows, at -100 for rows at -50 and -150,
    // or on the row itself if there is just one.
    if (two) {
      lay(line2, second);
      m.lineCount += 2;
      c = second;
      area->center = {0, 0, (f + second) * 0.5f};
    } else {
      m.lineCount += 1;
      c = f;
      area->center = {0, 0, f};
    }
    b = e;
  }
}

void MarchTroops::SetMarchIntervalTime(MarchObject& m, int64_t now) {
  if (m.marchObjectType != MarchObjectType::Battle) return;
  const double r = static_cast<double>(m.marchInfo.EndTick - now) * 1e-9;
  const int32_t n =
      m.curMarchState == MarchState::Gen ? m.lineCount + 1 - m.curActiveLine : m.lineCount;
  m.marchIntervalTime = r > n * 3.0 ? 3.0f : static_cast<float>(std::max(0.0, r) / (n + 1));
}

// Shows at most one line per call: the timer restarts from 0 and time beyond the interval is
// dropped. After the last line the counter keeps rising without matching a figure; leaving Gen is
// not done here.
void MarchTroops::UpdateGen(MarchObject& m, float dt) {
  m.activeTime += dt;
  if (m.activeTime < m.marchIntervalTime) return;
  m.activeTime = 0;
  for (auto& s : m.liSquadTypeInfo) {
    bool any = false;
    for (auto& t : s.liMarchTroopInfo)
      if (t.lineUpByMarch == m.curActiveLine)
        if (engine::Object* o = t.troop.Get()) {
          o->SetActive(true);
          any = true;
        }
    // A squad can be tapped as soon as its first line is out.
    if (any)
      if (engine::Object* f = s.troopObject.Get()) EnableTap(s, *f, true);
  }
  ++m.curActiveLine;
}

// Shows the whole column at once without moving curActiveLine, so a later UpdateGen would only
// activate figures that are active already.
void MarchTroops::SetAllUnitActive(MarchObject& m) {
  for (auto& s : m.liSquadTypeInfo) {
    for (auto& t : s.liMarchTroopInfo)
      if (engine::Object* o = t.troop.Get()) o->SetActive(true);
    if (engine::Object* f = s.troopObject.Get()) EnableTap(s, *f, true);
  }
}

// Squads without a formation handle are passed over; after InitGatheringTroops that is all but the
// first.
void MarchTroops::SetActiveFlags(MarchObject& m, bool shown) {
  for (auto& s : m.liSquadTypeInfo)
    if (engine::Object* f = s.troopObject.Get())
      if (auto* troop = f->GetComponent<TroopObject>()) troop->SetActiveFlag(shown);
}

// The mark is made once and then found by name, since Clear hides it instead of destroying it.
// Position and visibility are set on each call, which brings a hidden mark back.
void MarchTroops::SetLeaderMarch(MarchObject& m) {
  if (!m.marchInfo.attackLeader) return;
  engine::Object* mark = m.Troops()->Find("LeaderIcon");
  if (!mark) {
    mark = m.Troops()->CreateChild("LeaderIcon");
    FieldPart<widgets::UISprite>(*mark, "Icon")
        ->SetSpriteName(Leaf(Paths().FieldMarchLeaderIconPath));
    // Drawn with the action buttons, facing the map camera.
    mark->SetLayer(MoveObj::kTileActionBtnLayer);
    if (FieldObject* v = FieldObject::Current()) v->LookCamera(*mark);
  }
  // Behind the troops along the line.
  mark->SetLocalPosition({0, 0, static_cast<float>(m.moveBackDistanceForLeaderIcon)});
  mark->SetActive(true);
}

// Destroys the formations through the squads before the list, and with it the handles, is emptied.
// The pass over the children then takes what belongs to no squad, such as the scout figure, and
// spares only the leader mark for SetLeaderMarch to reuse.
void MarchTroops::Clear(MarchObject& m) {
  for (auto& s : m.liSquadTypeInfo)
    if (engine::Object* f = s.troopObject.Get()) f->GetEngine().Destroy(f);
  m.liSquadTypeInfo.clear();
  if (engine::Object* troops = m.GetObject().Find("Troops")) {
    for (engine::Object* c : troops->Children()) {
      if (c->Name() == "LeaderIcon")
        c->SetActive(false);
      else
        c->GetEngine().Destroy(c);
    }
  }
  // These objects are held by the march itself and not by a squad, so they are destroyed
  // separately; handles that are empty or whose object is gone are skipped.
  for (auto* h : {&m.battlePosRootObject, &m.gatheringPosRootObject, &m.curGatheringEffectObj})
    if (engine::Object* o = h->Get()) o->GetEngine().Destroy(o);
  m.battlePos.clear();
  m.gatheringPos.clear();
}

}  // namespace field
