// What a march object does at its destination: spreading to the battle positions and fighting
// for a few seconds, or spreading the gatherers over the field and gathering until the server's
// end, with the target monster borrowed from its tile during the fight.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/ObjectPathData.h"
#include "core/services/HubTown.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "field/FieldMarches.h"
#include "field/FieldObject.h"
#include "field/FieldObjects.h"
#include "field/MarchPosRoots.h"
#include "field/MarchTroops.h"
#include "field/Tile.h"
#include "field/TroopObject.h"
#include "protocol/FieldObjectRecords.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/FieldNames.h"
#include "rules/march/MarchKinds.h"
#include "tables/groups/DisplayEffectTable.h"
#include "ui/UIGameUtils.h"
#include "widgets/Label.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;
using nDataTables::UnitGroupType;

namespace {

using namespace marchcode;
// World size of one cell, and half of it. A PosTo is scaled by T and shifted back by kHalf, while
// a whole cell is scaled by T alone, so a PosTo of 10.5 and the cell 10 give the same spot.
constexpr float T = MarchObject::kTileSize, kHalf = MarchObject::kTileSize / 2;

// Null when no field is current or it has no such child; callers then make no formation and the
// figures keep their places.
engine::Object* MarchGroup() {
  FieldObject* v = FieldObject::Current();
  return v ? FieldChild(v->GetObject(), "tMarchGroup") : nullptr;
}

// The battle entries in the formation's order, each with a ring of places around the target.
constexpr UnitGroupType kBattleEntries[] = {
    UnitGroupType::UGT_Archer,     UnitGroupType::UGT_Spearman,    UnitGroupType::UGT_Cavalry,
    UnitGroupType::UGT_Swordman,   UnitGroupType::UGT_Mountarcher, UnitGroupType::UGT_Crossbowman,
    UnitGroupType::UGT_Siegeweapon};
// Runs parallel to kBattleEntries: SetLiObjects pairs the two by index, so a change of order or
// length has to be made in both.
constexpr const char* kBattleChildren[] = {"Archer",      "Spearman",    "Cavalry",    "Swordman",
                                           "Mountarcher", "Crossbowman", "Siegeweapon"};
// These names are compared with a squad's npcType, while kGatheringChildren holds the child
// objects at the same index. The last two differ: the places of UGT_Swordman lie under
// SDT_Swordman.
constexpr const char* kGatheringEntries[] = {"Npc_Axe",    "Npc_Hammer",   "Npc_Pickaxe",
                                             "Npc_Farmer", "UGT_Swordman", "UGT_Archer"};
constexpr const char* kGatheringChildren[] = {"Npc_Axe",    "Npc_Hammer",   "Npc_Pickaxe",
                                              "Npc_Farmer", "SDT_Swordman", "SDT_Archer"};
constexpr float kEffectStartDelay = 3.3f;
constexpr int kPlacesPerEntry = 12;

// Every entry starts at its own share of the circle and sets its places 0.15 rad apart, moving out
// by 14 after each four. With a radius of 140, places 0 to 3 lie at 140, 4 to 7 at 154 and 8 to 11
// at 168, so entries that overlap in angle do so at different distances.
std::vector<engine::Vec3> Ring(engine::Vec3 centre, std::size_t entry, std::size_t entries,
                               float radius) {
  std::vector<engine::Vec3> places;
  for (int k = 0; k < kPlacesPerEntry; ++k) {
    const float a =
        static_cast<float>(entry) * 2 * std::numbers::pi_v<float> / static_cast<float>(entries) +
        static_cast<float>(k) * 0.15f;
    const float r = radius + 14.0f * static_cast<float>(k / 4);
    places.push_back(centre + engine::Vec3{std::cos(a) * r, 0, std::sin(a) * r});
  }
  return places;
}

// A formation without its drawn layout gets its places laid out in rings around its centre.
void LayOutMissingPlaces(engine::Object& root, const char* const* children, std::size_t entries,
                         float radius) {
  // An existing PosRevision is kept whole, even when some of its entries are missing; those squads
  // then find no places.
  if (root.Find("PosRevision")) return;
  engine::Object* rev = root.CreateChild("PosRevision");
  for (std::size_t e = 0; e < entries; ++e) {
    engine::Object* entry = rev->CreateChild(children[e]);
    const auto places = Ring({}, e, entries, radius);
    for (std::size_t k = 0; k < places.size(); ++k)
      entry->CreateChild(std::to_string(k))->SetLocalPosition(places[k]);
  }
}

// The child order becomes the place index that figures are matched by. A missing entry gives an
// empty list, not an error.
std::vector<engine::WeakHandle<engine::Object>> PlacesUnder(engine::Object& root,
                                                            const std::string& child) {
  std::vector<engine::WeakHandle<engine::Object>> out;
  if (engine::Object* entry = root.Find("PosRevision/" + child))
    for (engine::Object* c : entry->Children()) out.push_back(c->Weak());
  return out;
}

// Copies positions out of the handles, so the figures' targets no longer depend on the formation
// object. A handle whose object is gone is skipped, which moves the later places up by one index.
template <class Places>
std::vector<engine::Vec3> WorldPlaces(const Places* places) {
  std::vector<engine::Vec3> out;
  if (places)
    for (const auto& h : *places)
      if (engine::Object* o = h.Get()) out.push_back(o->Position());
  return out;
}

// Turns the figure about the vertical axis only. A target straight above, below or on the figure
// has no heading, so the rotation stays as it was.
void Face(engine::Object& figure, engine::Vec3 target) {
  const engine::Vec3 d = target - figure.Position();
  if (d.x != 0 || d.z != 0) figure.SetRotation(engine::Quat::LookRotation({d.x, 0, d.z}));
}

// Kinds whose effect has no display row gather without one (and say nothing about it).
bool HasGatheringEffect(FieldObjType kind) {
  const auto effect = GU::FieldGatheringEffect(kind);
  const auto table = datatables::DisplayEffectTable();
  return effect && table && std::ranges::any_of(table->DisplayEffectMapping, [&](const auto& r) {
           return r.DisplayEffect == *effect;
         });
}

// Two equal points give the zero vector instead of a division by zero; with a distance of 0 the
// figure then simply stays put in SpreadStep.
engine::Vec3 Toward(engine::Vec3 from, engine::Vec3 to) {
  const engine::Vec3 d = to - from;
  const float len = d.Length();
  return len > 0 ? d / len : engine::Vec3{};
}

// A cell with fewer than two numbers gives an empty text.
std::string CellName(const std::vector<int32_t>& c) {
  return c.size() >= 2 ? "X:" + std::to_string(c[0]) + " Y:" + std::to_string(c[1]) : "";
}

}  // namespace

// Lays a formation drawn upright flat on the ground, at every depth: a child at (3, 5, 0) goes to
// (3, 0, 5). The test for y keeps children that are already flat, such as the places from
// LayOutMissingPlaces, and makes a second run harmless to them.
void SetYToZ(engine::Object& root) {
  for (engine::Object* c : root.Children()) {
    const engine::Vec3 p = c->LocalPosition();
    if (p.y != 0) c->SetLocalPosition({p.x, 0, p.y});
    SetYToZ(*c);
  }
}

// Reads the places from the object tree, so the layout must be complete before this runs. Clearing
// first lets it run again without doubled entries; an entry without places is still listed, with
// an empty list.
void BattlePosRootObject::SetLiObjects() {
  liBattlePosBySquadTypeInfo.clear();
  for (std::size_t e = 0; e < std::size(kBattleEntries); ++e)
    liBattlePosBySquadTypeInfo.push_back(
        {kBattleEntries[e], PlacesUnder(GetObject(), kBattleChildren[e])});
}

// Null means the type has no entry at all; a type whose entry has no places gives a pointer to an
// empty list.
const std::vector<engine::WeakHandle<engine::Object>>* BattlePosRootObject::Places(
    UnitGroupType type) const {
  for (const auto& entry : liBattlePosBySquadTypeInfo)
    if (entry.squadType == type) return &entry.liUnit;
  return nullptr;
}

void GatheringPosRootObject::SetLiObjects() {
  liBattlePosBySquadTypeInfo.clear();
  for (std::size_t e = 0; e < std::size(kGatheringEntries); ++e)
    liBattlePosBySquadTypeInfo.push_back(
        {kGatheringEntries[e], PlacesUnder(GetObject(), kGatheringChildren[e])});
}

// The name has to match exactly, so a type that carries a path must be cut to its last part first.
const std::vector<engine::WeakHandle<engine::Object>>* GatheringPosRootObject::Places(
    const std::string& name) const {
  for (const auto& entry : liBattlePosBySquadTypeInfo)
    if (entry.squadType == name) return &entry.liUnit;
  return nullptr;
}

void MarchObject::PlayBattleIcon() {
  if (engine::Object* root = battlePosRootObject.Get())
    if (auto* formation = root->GetComponent<BattlePosRootObject>()) formation->PlayBattleIcon();
}

void MarchObject::UpdateGen(float dt) { MarchTroops::UpdateGen(*this, dt); }

// A march counts as holding the monster from InitMonsterObj until ClearMonster drops the handle.
// Both the cell and the kind must match.
bool MarchObject::HoldsMonsterAt(const std::vector<int32_t>& cell, FieldObjType kind) {
  for (MarchObject* m : FieldMarches::Objects())
    if (m->monsterObj.Get() && static_cast<FieldObjType>(m->marchInfo.FOType) == kind &&
        GU::CheckSamePos(m->DstPos(), cell))
      return true;
  return false;
}

// Places each figure from its start and the share of time gone, not from its last position, so
// uneven frames add no drift. One second into a spread of four, a figure with 80 to go stands 20
// from its start. The share isn't capped here: the callers test the time limit first. A duration
// of 0 puts the figures on their targets.
void MarchObject::SpreadStep(int64_t start, float seconds, int64_t now) {
  const float e = static_cast<float>(now - start), total = seconds * 1e9f;
  for (auto& s : liSquadTypeInfo)
    for (auto& t : s.liMarchTroopInfo)
      if (engine::Object* o = t.troop.Get())
        o->SetPosition(t.startPos +
                       t.direction * (total > 0 ? e / total * t.totalDistance : t.totalDistance));
}

// Moves the tile's monster under the march object, keeping a weak handle to it. From then on it
// goes down with the march unless ClearMonster hands it back to the tile.
void MarchObject::InitMonsterObj() {
  if (!GU::CheckFieldTypeMonster(static_cast<FieldObjType>(marchInfo.FOType))) return;
  FieldObject* v = FieldObject::Current();
  Tile* tile = v ? v->GetTile(DstPos()) : nullptr;
  if (!tile) return;
  if (engine::Object* monster = tile->GetMonsterObj()) {
    monster->SetParent(&GetObject());
    monsterObj = monster->Weak();
  }
}

// Ends the loan in one of three ways: the tile keeps a monster of its own and the borrowed one is
// destroyed, the borrowed one goes back to the tile, or it is destroyed because the viewport has
// no match for it.
void MarchObject::ClearMonster() {
  engine::Object* monster = monsterObj.Get();
  FieldObject* v = FieldObject::Current();
  Tile* tile = v ? v->GetTile(DstPos()) : nullptr;
  const auto kind = static_cast<FieldObjType>(marchInfo.FOType);
  // Still on its way: the tile already shows the monster of its own, so it keeps that one.
  if (tile && !marchInfo.isMulti && marchInfo.Progress == kMovingToDest &&
      (GU::CheckFieldTypeNormalMonster(kind) || GU::CheckFieldTypeRaidmonster(kind)))
    if (auto* own = tile->GetObject().GetComponentInChildren<MonsterObject>(true)) {
      // The tile is pointed at its own monster before the borrowed one is destroyed, so it isn't
      // left with the object that is going away.
      tile->SetMonsterObj(&own->GetObject());
      monsterObj = {};
      if (monster) monster->GetEngine().Destroy(monster);
      return;
    }
  // Dropped before the outcome is known, so HoldsMonsterAt stops naming this march whichever way
  // the monster goes.
  monsterObj = {};
  if (!monster) return;
  bool back = false;
  // Without a tile there is nowhere to give the monster back to, and it falls through to Destroy.
  if (tile) {
    static const std::vector<pc::FieldMonsterShortInfo> kNoMonsters;
    static const std::vector<pc::FieldRaidMonsterShortInfo> kNoRaids;
    const auto data = GU::GetFieldData(DstPos());
    const auto* view = core::GameData::FieldInfo()->RspFieldViewport_data.get();
    // The field data is a variant of pointers, so both the alternative and the pointer inside it
    // are tested. The monster goes back if the viewport lists one with the level and type of the
    // cell's record; raid monsters are compared by their raid type.
    if (const auto* const* m = std::get_if<pc::FieldMonsterShortInfo*>(&data); m && *m && view)
      back = std::ranges::any_of(view->FieldMonsterObjs.value_or(kNoMonsters), [&](const auto& o) {
        return o.Level == (*m)->Level && o.Type == (*m)->Type;
      });
    else if (const auto* const* r = std::get_if<pc::FieldRaidMonsterShortInfo*>(&data);
             r && *r && view)
      back = std::ranges::any_of(view->FieldRaidMonsterObjs.value_or(kNoRaids), [&](const auto& o) {
        return o.Level == (*r)->Level && o.RaidMonsterType == (*r)->RaidMonsterType;
      });
  }
  if (back)
    tile->SetMonsterObj(monster);
  else
    monster->GetEngine().Destroy(monster);
}

// Tells whether the target still allows the arrival scene. On false it has already set the state
// to Destroy, so callers just return.
bool MarchObject::CheckExistObjectInFieldViewport() {
  const bool moving = marchInfo.isMulti ? marchInfo.Progress == kMultiMovingToDest
                                        : marchInfo.Progress == kMovingToDest;
  // A march that is past its way and past its end tick no longer needs its target, so the checks
  // below are skipped.
  if (!moving && marchInfo.EndTick < ObservedServerTick()) return true;
  const auto& cell = DstPos();
  const auto kind = static_cast<FieldObjType>(marchInfo.FOType);
  // For a rally only a town target is looked up; with other kinds it goes on unchecked.
  if (marchInfo.isMulti) {
    if (kind == FieldObjType::FO_Town && !GU::GetFieldTownShortInfo(cell)) {
      curMarchState = MarchState::Destroy;
      return false;
    }
    return true;
  }
  // A field is lost when its record is gone or another lord holds it. An empty occupier counts as
  // free, and the march's own lord may already be the occupier.
  if (GU::CheckFieldTypeResource(kind)) {
    const auto* farm = GU::GetFieldFarmShortInfo(cell);
    const std::string occupier = farm ? farm->OccupierLordUUID.value_or("") : "";
    if (!farm || (!occupier.empty() && occupier != marchInfo.lordID)) {
      curMarchState = MarchState::Destroy;
      return false;
    }
  } else if (kind == FieldObjType::FO_Town) {
    if (!GU::GetFieldTownShortInfo(cell)) {
      curMarchState = MarchState::Destroy;
      return false;
    }
  } else if (!monsterObj.Get() &&
             ((GU::CheckFieldTypeNormalMonster(kind) && !GU::GetFieldMonsterShortInfo(cell)) ||
              (GU::CheckFieldTypeRaidmonster(kind) && !GU::GetFieldRaidmonsterShortInfo(cell)))) {
    // Reached only when the march holds no monster and the viewport has none at the cell; a march
    // that borrowed one fights on even if the record has vanished. Unlike the town and resource
    // exits, this one also sets the reset flag, as the end of a battle does.
    checkResetMarchAfterDestroy = true;
    curMarchState = MarchState::Destroy;
    return false;
  }
  return true;
}

// A start tick of 0 marks the first frame, which borrows the monster, builds the formation and
// gives each figure a start, a direction and a distance. Later frames only move the figures until
// the time is up and the battle state takes over.
void MarchObject::UpdateMoveToBattlePos(int64_t now) {
  if (startMoveToBattlePosTick == 0) {
    MarchTroops::SetAllUnitActive(*this);
    // Must come before the check: a march that already holds the monster passes it even when the
    // viewport record is gone.
    InitMonsterObj();
    if (!CheckExistObjectInFieldViewport()) return;
    startMoveToBattlePosTick = now;
    engine::Object* group = MarchGroup();
    if (group && marchInfo.PosTo.size() >= 2) {
      engine::Object* root = InstantiateOrBare(
          *group, GU::GetMarchBattleObjectPath(static_cast<FieldObjType>(marchInfo.FOType)),
          "BattlePosRoot");
      root->SetLocalPosition({marchInfo.PosTo[0] * T - kHalf, 0, marchInfo.PosTo[1] * T - kHalf});
      root->SetLocalRotation(Troops()->LocalRotation());
      FieldPart<widgets::UILabel>(*root, "Info")->SetText("Battle at " + CellName(DstPos()));
      // The order matters: missing places are made before SetLiObjects collects them, and the
      // layout is laid flat before WorldPlaces reads world positions. The root was placed and
      // turned above for the same reason.
      LayOutMissingPlaces(*root, kBattleChildren, std::size(kBattleChildren), 140);
      auto* formation = root->GetComponent<BattlePosRootObject>();
      if (!formation) formation = root->AddComponent<BattlePosRootObject>();
      formation->SetLiObjects();
      formation->SetYToZ();
      battlePosRootObject = root->Weak();
      battlePos.clear();
      for (const auto& entry : formation->liBattlePosBySquadTypeInfo)
        battlePos.emplace_back(entry.squadType, WorldPlaces(&entry.liUnit));
    }
    for (auto& s : liSquadTypeInfo) {
      if (engine::Object* f = s.troopObject.Get())
        if (auto* troop = f->GetComponent<TroopObject>()) troop->SetActiveCollider(false);
      const std::vector<engine::Vec3>* places = nullptr;
      for (const auto& [type, list] : battlePos)
        if (type == s.squadType) places = &list;
      // Figure n takes place n of its squad type. With 12 places a figure at index 12 finds none,
      // so its target is its own position and its distance 0.
      for (std::size_t n = 0; n < s.liMarchTroopInfo.size(); ++n) {
        auto& t = s.liMarchTroopInfo[n];
        engine::Object* o = t.troop.Get();
        if (!o) continue;
        t.startPos = o->Position();
        // A group without places (siege rams) stays where it stands.
        const engine::Vec3 target = places && n < places->size() ? (*places)[n] : t.startPos;
        Face(*o, target);
        t.totalDistance = (target - t.startPos).Length();
        t.direction = Toward(t.startPos, target);
      }
    }
    MarchTroops::SetActiveFlags(*this, false);
    SetActiveEffectPathEffect(false);
    if (engine::Object* mark = Troops()->Find("LeaderIcon")) mark->SetActive(false);
  }
  // Ticks are nanoseconds, hence the 1e9. Testing the limit before SpreadStep keeps the share of
  // time at 1 or below.
  if (static_cast<float>(now - startMoveToBattlePosTick) > moveToBattlePosTime * 1e9f) {
    curMarchState = MarchState::Battle;
    return;
  }
  SpreadStep(startMoveToBattlePosTick, moveToBattlePosTime, now);
}

// The first frame, marked by a start tick of 0, turns the figures and starts the attack; after
// that the method only waits for battleTime to pass and then gives the march up for destruction.
void MarchObject::UpdateBattle(int64_t now) {
  if (startBattleTick == 0) {
    startBattleTick = now;
    MarchTroops::SetAllUnitActive(*this);
    // Everyone turns to the formation's centre. Without a formation the figures keep the direction
    // they walked in.
    if (engine::Object* root = battlePosRootObject.Get())
      for (auto& s : liSquadTypeInfo)
        for (auto& t : s.liMarchTroopInfo)
          if (engine::Object* o = t.troop.Get()) Face(*o, root->Position());
    for (auto& s : liSquadTypeInfo)
      if (engine::Object* f = s.troopObject.Get()) {
        // A figure without a TroopObject has nothing to drive its units, so the clip is played on
        // it directly.
        if (auto* troop = f->GetComponent<TroopObject>())
          troop->SetUnitAnimation(ui::UnitAnimationType::Attack);
        else
          PlayFigureClip(*f, "Attack");
      }
    MarchTroops::SetActiveFlags(*this, false);
    if (engine::Object* monster = monsterObj.Get())
      if (auto* view = monster->GetComponent<MonsterObject>()) view->PlayAnimation(1);
    PlayBattleIcon();
    if (engine::Object* mark = Troops()->Find("LeaderIcon")) mark->SetActive(false);
  }
  if (static_cast<float>(now - startBattleTick) > battleTime * 1e9f) {
    // The town's tile is found from the centre position in PosTo, converted to a cell for the town
    // kind. The fire starts from here because the battle is over at this point.
    if (static_cast<FieldObjType>(marchInfo.FOType) == FieldObjType::FO_Town)
      if (FieldObject* v = FieldObject::Current())
        if (Tile* tile = v->GetTile(
                GU::ConvertCenterPosToCoordinate(marchInfo.PosTo, FieldObjType::FO_Town)))
          for (engine::Object* c : tile->GetObject().Children())
            if (auto* town = c->GetComponent<TownObject>()) town->DelayFireEffect();
    checkResetMarchAfterDestroy = true;
    curMarchState = MarchState::Destroy;
  }
}

// Takes the position under the march group. One caller derives it from the destination cell, the
// other from PosTo less half a cell. As with the battle formation, places are laid out, collected
// and laid flat before their world positions are copied into gatheringPos.
void MarchObject::MakeGatheringFormation(engine::Vec3 local) {
  engine::Object* group = MarchGroup();
  if (!group) return;
  const auto& paths = core::GameData::PathData();
  engine::Object* root =
      InstantiateOrBare(*group, paths ? paths->FieldGatherPosRootPath : "", "GatheringPosRoot");
  root->SetLocalPosition(local);
  root->SetLocalRotation(Troops()->LocalRotation());
  FieldPart<widgets::UILabel>(*root, "Info")->SetText("Gathering at " + CellName(DstPos()));
  LayOutMissingPlaces(*root, kGatheringChildren, std::size(kGatheringChildren), 70);
  auto* formation = root->GetComponent<GatheringPosRootObject>();
  if (!formation) formation = root->AddComponent<GatheringPosRootObject>();
  formation->SetLiObjects();
  formation->SetYToZ();
  gatheringPosRootObject = root->Weak();
  gatheringPos.clear();
  for (const auto& entry : formation->liBattlePosBySquadTypeInfo)
    gatheringPos.emplace_back(entry.squadType, WorldPlaces(&entry.liUnit));
}

// The wagon stops and turns into the work at the field: the destination's gathering effect
// under the wagon's parent, at the formation, its particles held back while the figures spread.
void MarchObject::HideWagon(SquadTypeInfo& wagon, bool delayParticles) {
  // Runs when the spread begins and again when gathering begins. The march has one effect: the
  // first wagon figure with a parent makes it, and later figures or calls find it through the
  // handle and only move it.
  for (auto& t : wagon.liMarchTroopInfo) {
    engine::Object* o = t.troop.Get();
    if (!o) continue;
    o->SetActive(false);
    engine::Object* effect = curGatheringEffectObj.Get();
    if (!effect && o->Parent()) {
      const auto kind = static_cast<FieldObjType>(marchInfo.FOType);
      engine::Object* original =
          HasGatheringEffect(kind) ? ui::GameUtils::LoadFieldGatheringEffectObj(kind) : nullptr;
      if (original) effect = GetObject().GetEngine().Instantiate(*original, o->Parent());
      if (effect) {
        effect->SetName("GatheringEffect");
        effect->SetRotation(original->Rotation());
        effect->SetActive(true);
      }
      // With no effect to copy, an empty object takes its place, so the handle is filled and the
      // next figure doesn't try to load one again.
      if (!effect) effect = o->Parent()->CreateChild("GatheringEffect");
      curGatheringEffectObj = effect->Weak();
      if (delayParticles)
        for (auto* particles : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
          // The delay is written while the particle object is inactive. It reaches only an effect
          // made in this call, not one found from an earlier one.
          particles->GetObject().SetActive(false);
          particles->startDelayMultiplier = kEffectStartDelay;
          particles->GetObject().SetActive(true);
        }
    }
    // The formation has to exist by now; without it the effect stays where it was made.
    if (effect)
      if (engine::Object* root = gatheringPosRootObject.Get())
        effect->SetPosition(root->Position());
  }
}

// Works like the walk to the battle positions, with a start tick of 0 marking the setup frame. A
// failed target check returns before the tick is set.
void MarchObject::UpdateMoveToGathering(int64_t now) {
  if (startMoveToGatheringPosTick == 0) {
    if (!CheckExistObjectInFieldViewport()) return;
    startMoveToGatheringPosTick = now;
    if (!DstPos().empty()) MakeGatheringFormation({DstPos()[0] * T, 0, DstPos()[1] * T});
    // Lists the type of every figure handled so far; the count of a type is its next free place.
    // If one squad of Npc_Axe has three figures, a second squad of that type goes on at place 3
    // instead of sharing the first ones.
    std::vector<std::string> used;
    for (auto& s : liSquadTypeInfo) {
      if (s.npcType == "Wagon_obj") {
        HideWagon(s, true);
        continue;
      }
      const std::vector<engine::Vec3>* places = nullptr;
      for (const auto& [key, list] : gatheringPos)
        if (key == s.npcType) places = &list;
      for (auto& t : s.liMarchTroopInfo) {
        const auto k = static_cast<std::size_t>(std::count(used.begin(), used.end(), s.npcType));
        // Counted before the figure is looked up, so a figure that is gone still uses its place
        // and the others keep theirs.
        used.push_back(s.npcType);
        engine::Object* o = t.troop.Get();
        if (!o) continue;
        t.startPos = o->Position();
        const engine::Vec3 target = places && k < places->size() ? (*places)[k] : t.startPos;
        Face(*o, target);
        t.totalDistance = (target - t.startPos).Length();
        t.direction = Toward(t.startPos, target);
      }
    }
    SetActiveEffectPathEffect(false);
    if (!liSquadTypeInfo.empty())
      if (engine::Object* f = liSquadTypeInfo.front().troopObject.Get())
        if (auto* tap = f->GetComponent<TroopObject>()
                            ? f->GetComponent<TroopObject>()->GetCollider()
                            : nullptr)
          tap->SetIsEnabled(false);
  }
  if (static_cast<float>(now - startMoveToGatheringPosTick) > moveToGatheringePosTime * 1e9f) {
    // The copy of the march dates from before the arrival, so it is rebuilt from the current
    // record, whose progress and end tick UpdateGathering relies on. If the record has left the
    // list, there is nothing to gather for.
    if (const auto* record = FieldMarches::FindSingle(marchInfo.MarchUUID)) {
      marchInfo = MarchInfo(*record, now);
      curMarchState = MarchState::Gathering;
      isStartGathering = true;
    } else {
      curMarchState = MarchState::Destroy;
    }
    return;
  }
  SpreadStep(startMoveToGatheringPosTick, moveToGatheringePosTime, now);
}

// Sets the scene once while isStartGathering holds, then only watches for the end. A march may
// come here without the spread, so the setup doesn't count on anything UpdateMoveToGathering made.
void MarchObject::UpdateGathering(int64_t now) {
  if (isStartGathering) {
    // Made before the loop, because HideWagon puts the effect at this formation and the figures
    // read its places.
    if (!gatheringPosRootObject.Get() && marchInfo.PosTo.size() >= 2)
      MakeGatheringFormation({marchInfo.PosTo[0] * T - kHalf, 0, marchInfo.PosTo[1] * T - kHalf});
    std::vector<std::string> used;
    for (auto& s : liSquadTypeInfo) {
      if (s.npcType.find("Wagon_obj") != std::string::npos) {
        HideWagon(s);
        continue;
      }
      // Cuts a path down to its last part, so "a/b/Npc_Axe" looks up Npc_Axe; a type without a
      // slash is used whole.
      const std::string key = s.npcType.substr(
          s.npcType.rfind('/') == std::string::npos ? 0 : s.npcType.rfind('/') + 1);
      const std::vector<engine::Vec3>* places = nullptr;
      for (const auto& [name, list] : gatheringPos)
        if (name == key) places = &list;
      for (auto& t : s.liMarchTroopInfo) {
        const auto k = static_cast<std::size_t>(std::count(used.begin(), used.end(), s.npcType));
        used.push_back(s.npcType);
        if (engine::Object* o = t.troop.Get(); o && places && k < places->size()) {
          // The figures are set on their places at once. After a spread this is a small
          // correction; for a march that starts here it is the whole way.
          o->SetPosition((*places)[k]);
          if (engine::Object* root = gatheringPosRootObject.Get()) Face(*o, root->Position());
        }
      }
    }
    if (!liSquadTypeInfo.empty())
      if (engine::Object* f = liSquadTypeInfo.front().troopObject.Get())
        if (auto* troop = f->GetComponent<TroopObject>())
          troop->SetGatheringAnimation(static_cast<FieldObjType>(marchInfo.FOType));
    isStartGathering = false;
    SetActiveEffectPathEffect(false);
  }
  // Without the town service the timer counts as running.
  bool paused = false;
  if (auto* town = core::services::Get<core::services::HubTown>()) paused = town->IsPauseTimer();
  // Only a single march that has arrived ends here, once its end tick lies before now. A paused
  // timer holds it in place, and a rally is left alone.
  if (!marchInfo.isMulti && marchInfo.Progress == kArrived && !paused && marchInfo.EndTick < now)
    curMarchState = MarchState::Destroy;
}

}  // namespace field
