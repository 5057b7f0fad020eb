// What a march object does at its destination: spreading to the battle positions and fighting
// for a few seconds, or spreading the gatherers over the field and gathering until the server's
// end, with the target monster borrowed from its tile during the fight.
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
#include "field/FieldMarches.h"
#include "field/FieldObject.h"
#include "field/FieldObjects.h"
#include "field/MarchTroops.h"
#include "field/Tile.h"
#include "field/TroopObject.h"
#include "protocol/FieldObjectRecords.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/march/MarchKinds.h"
#include "widgets/Label.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;
using nDataTables::UnitGroupType;

namespace {

using namespace marchcode;
constexpr float T = MarchObject::kTileSize, kHalf = MarchObject::kTileSize / 2;

engine::Object* MarchGroup() {
  FieldObject* v = FieldObject::Current();
  return v ? FieldChild(v->GetObject(), "tMarchGroup") : nullptr;
}

// The battle entries in the formation's order, each with a ring of places around the target.
constexpr UnitGroupType kBattleEntries[] = {
    UnitGroupType::UGT_Archer,     UnitGroupType::UGT_Spearman,    UnitGroupType::UGT_Cavalry,
    UnitGroupType::UGT_Swordman,   UnitGroupType::UGT_Mountarcher, UnitGroupType::UGT_Crossbowman,
    UnitGroupType::UGT_Siegeweapon};
constexpr const char* kGatheringEntries[] = {"Npc_Axe",    "Npc_Hammer",   "Npc_Pickaxe",
                                             "Npc_Farmer", "UGT_Swordman", "UGT_Archer"};
constexpr int kPlacesPerEntry = 12;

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

engine::Vec3 Toward(engine::Vec3 from, engine::Vec3 to) {
  const engine::Vec3 d = to - from;
  const float len = d.Length();
  return len > 0 ? d / len : engine::Vec3{};
}

std::string CellName(const std::vector<int32_t>& c) {
  return c.size() >= 2 ? "X:" + std::to_string(c[0]) + " Y:" + std::to_string(c[1]) : "";
}

}  // namespace

void MarchObject::UpdateGen(float dt) { MarchTroops::UpdateGen(*this, dt); }

bool MarchObject::HoldsMonsterAt(const std::vector<int32_t>& cell, FieldObjType kind) {
  for (MarchObject* m : FieldMarches::Objects())
    if (m->monsterObj.Get() && static_cast<FieldObjType>(m->marchInfo.FOType) == kind &&
        GU::CheckSamePos(m->DstPos(), cell))
      return true;
  return false;
}

void MarchObject::SpreadStep(int64_t start, float seconds, int64_t now) {
  const float e = static_cast<float>(now - start), total = seconds * 1e9f;
  for (auto& s : liSquadTypeInfo)
    for (auto& t : s.liMarchTroopInfo)
      if (engine::Object* o = t.troop.Get())
        o->SetPosition(t.startPos +
                       t.direction * (total > 0 ? e / total * t.totalDistance : t.totalDistance));
}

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

void MarchObject::ClearMonster() {
  engine::Object* monster = monsterObj.Get();
  monsterObj = {};
  if (!monster) return;
  FieldObject* v = FieldObject::Current();
  Tile* tile = v ? v->GetTile(DstPos()) : nullptr;
  bool back = false;
  if (tile) {
    const auto data = GU::GetFieldData(DstPos());
    const auto kind = GU::ConvertFieldDataToFieldObjType(data);
    if (GU::CheckFieldTypeNormalMonster(kind))
      back = GU::GetFieldMonsterShortInfo(DstPos()) != nullptr;
    else if (GU::CheckFieldTypeRaidmonster(kind))
      back = GU::GetFieldRaidmonsterShortInfo(DstPos()) != nullptr;
  }
  if (back)
    tile->SetMonsterObj(monster);
  else
    monster->GetEngine().Destroy(monster);
}

bool MarchObject::CheckExistObjectInFieldViewport() {
  const bool moving = marchInfo.isMulti ? marchInfo.Progress == kMultiMovingToDest
                                        : marchInfo.Progress == kMovingToDest;
  if (!moving && marchInfo.EndTick < ObservedServerTick()) return true;
  const auto& cell = DstPos();
  const auto kind = static_cast<FieldObjType>(marchInfo.FOType);
  if (marchInfo.isMulti) {
    if (kind == FieldObjType::FO_Town && !GU::GetFieldTownShortInfo(cell)) {
      curMarchState = MarchState::Destroy;
      return false;
    }
    return true;
  }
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
    checkResetMarchAfterDestroy = true;
    curMarchState = MarchState::Destroy;
    return false;
  }
  return true;
}

void MarchObject::UpdateMoveToBattlePos(int64_t now) {
  if (startMoveToBattlePosTick == 0) {
    MarchTroops::SetAllUnitActive(*this);
    InitMonsterObj();
    if (!CheckExistObjectInFieldViewport()) return;
    startMoveToBattlePosTick = now;
    engine::Object* group = MarchGroup();
    if (group && marchInfo.PosTo.size() >= 2) {
      const std::string path =
          GU::GetMarchBattleObjectPath(static_cast<FieldObjType>(marchInfo.FOType));
      engine::Object* root =
          group->CreateChild(path.empty() ? "BattlePosRoot" : path.substr(path.rfind('/') + 1));
      root->SetLocalPosition({marchInfo.PosTo[0] * T - kHalf, 0, marchInfo.PosTo[1] * T - kHalf});
      FieldPart<widgets::UILabel>(*root, "Info")->SetText("Battle at " + CellName(DstPos()));
      battlePosRootObject = root->Weak();
      battlePos.clear();
      const engine::Vec3 centre = root->Position();
      for (std::size_t e = 0; e < std::size(kBattleEntries); ++e)
        battlePos.emplace_back(kBattleEntries[e], Ring(centre, e, std::size(kBattleEntries), 140));
    }
    for (auto& s : liSquadTypeInfo) {
      const std::vector<engine::Vec3>* places = nullptr;
      for (const auto& [type, list] : battlePos)
        if (type == s.squadType) places = &list;
      for (std::size_t n = 0; n < s.liMarchTroopInfo.size(); ++n) {
        auto& t = s.liMarchTroopInfo[n];
        engine::Object* o = t.troop.Get();
        if (!o) continue;
        t.startPos = o->Position();
        // A group without places (siege rams) stays where it stands.
        const engine::Vec3 target = places && n < places->size() ? (*places)[n] : t.startPos;
        t.totalDistance = (target - t.startPos).Length();
        t.direction = Toward(t.startPos, target);
      }
    }
    MarchTroops::SetActiveFlags(*this, false);
    ShowLine(false);
    if (engine::Object* mark = Troops()->Find("LeaderIcon")) mark->SetActive(false);
  }
  if (static_cast<float>(now - startMoveToBattlePosTick) > moveToBattlePosTime * 1e9f) {
    curMarchState = MarchState::Battle;
    return;
  }
  SpreadStep(startMoveToBattlePosTick, moveToBattlePosTime, now);
}

void MarchObject::UpdateBattle(int64_t now) {
  if (startBattleTick == 0) {
    startBattleTick = now;
    MarchTroops::SetAllUnitActive(*this);
    for (auto& s : liSquadTypeInfo)
      if (engine::Object* f = s.troopObject.Get()) {
        if (auto* troop = f->GetComponent<TroopObject>())
          troop->SetUnitAnimation(ui::UnitAnimationType::Attack);
        else
          PlayFigureClip(*f, "Attack");
      }
    MarchTroops::SetActiveFlags(*this, false);
    if (engine::Object* monster = monsterObj.Get())
      if (auto* view = monster->GetComponent<MonsterObject>()) view->PlayAnimation(1);
    if (engine::Object* mark = Troops()->Find("LeaderIcon")) mark->SetActive(false);
  }
  if (static_cast<float>(now - startBattleTick) > battleTime * 1e9f) {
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

void MarchObject::MakeGatheringFormation(engine::Vec3 local) {
  engine::Object* group = MarchGroup();
  if (!group) return;
  engine::Object* root = group->CreateChild("GatheringPosRoot");
  root->SetLocalPosition(local);
  FieldPart<widgets::UILabel>(*root, "Info")->SetText("Gathering at " + CellName(DstPos()));
  gatheringPosRootObject = root->Weak();
  gatheringPos.clear();
  for (std::size_t e = 0; e < std::size(kGatheringEntries); ++e)
    gatheringPos.emplace_back(kGatheringEntries[e],
                              Ring(root->Position(), e, std::size(kGatheringEntries), 70));
}

// The wagon stops and turns into the work at the field.
void MarchObject::HideWagon(SquadTypeInfo& wagon) {
  for (auto& t : wagon.liMarchTroopInfo)
    if (engine::Object* o = t.troop.Get()) {
      o->SetActive(false);
      if (!curGatheringEffectObj.Get() && o->Parent())
        curGatheringEffectObj = o->Parent()->CreateChild("GatheringEffect")->Weak();
    }
}

void MarchObject::UpdateMoveToGathering(int64_t now) {
  if (startMoveToGatheringPosTick == 0) {
    if (!CheckExistObjectInFieldViewport()) return;
    startMoveToGatheringPosTick = now;
    if (!DstPos().empty()) MakeGatheringFormation({DstPos()[0] * T, 0, DstPos()[1] * T});
    std::vector<std::string> used;
    for (auto& s : liSquadTypeInfo) {
      if (s.npcType == "Wagon_obj") {
        HideWagon(s);
        continue;
      }
      const std::vector<engine::Vec3>* places = nullptr;
      for (const auto& [key, list] : gatheringPos)
        if (key == s.npcType) places = &list;
      for (auto& t : s.liMarchTroopInfo) {
        const auto k = static_cast<std::size_t>(std::count(used.begin(), used.end(), s.npcType));
        used.push_back(s.npcType);
        engine::Object* o = t.troop.Get();
        if (!o) continue;
        t.startPos = o->Position();
        const engine::Vec3 target = places && k < places->size() ? (*places)[k] : t.startPos;
        t.totalDistance = (target - t.startPos).Length();
        t.direction = Toward(t.startPos, target);
      }
    }
    ShowLine(false);
  }
  if (static_cast<float>(now - startMoveToGatheringPosTick) > moveToGatheringePosTime * 1e9f) {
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

void MarchObject::UpdateGathering(int64_t now) {
  if (isStartGathering) {
    if (!gatheringPosRootObject.Get() && marchInfo.PosTo.size() >= 2)
      MakeGatheringFormation({marchInfo.PosTo[0] * T - kHalf, 0, marchInfo.PosTo[1] * T - kHalf});
    std::vector<std::string> used;
    for (auto& s : liSquadTypeInfo) {
      if (s.npcType.find("Wagon_obj") != std::string::npos) {
        HideWagon(s);
        continue;
      }
      const std::string key = s.npcType.substr(
          s.npcType.rfind('/') == std::string::npos ? 0 : s.npcType.rfind('/') + 1);
      const std::vector<engine::Vec3>* places = nullptr;
      for (const auto& [name, list] : gatheringPos)
        if (name == key) places = &list;
      for (auto& t : s.liMarchTroopInfo) {
        const auto k = static_cast<std::size_t>(std::count(used.begin(), used.end(), s.npcType));
        used.push_back(s.npcType);
        if (engine::Object* o = t.troop.Get(); o && places && k < places->size())
          o->SetPosition((*places)[k]);
      }
    }
    if (!liSquadTypeInfo.empty())
      if (engine::Object* f = liSquadTypeInfo.front().troopObject.Get())
        if (auto* troop = f->GetComponent<TroopObject>())
          troop->SetGatheringAnimation(static_cast<FieldObjType>(marchInfo.FOType));
    isStartGathering = false;
    ShowLine(false);
  }
  bool paused = false;
  if (auto* town = core::services::Get<core::services::HubTown>()) paused = town->IsPauseTimer();
  if (!marchInfo.isMulti && marchInfo.Progress == kArrived && !paused && marchInfo.EndTick < now)
    curMarchState = MarchState::Destroy;
}

}  // namespace field
