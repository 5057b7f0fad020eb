/*
 * Keeps the march objects on the map in step with the single and rally march lists. A new list
 * goes through CreateMarchObject: it drops the id index, moves existing objects on to battle,
 * gathering or destruction, adopts changed end times, and starts two routines that draw the
 * marches without an object, one per frame. Occupied farms in the viewport become arrived marches
 * in the single list and take the same path. Lines to alliance bookmarks share the object group
 * but have no march record, so the record-based steps skip them.
 */
#include "field/FieldMarches.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "base/SaturatingCast.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/ObjectPathData.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "engine/Engine.h"
#include "field/FieldBattleIcon.h"
#include "field/FieldObject.h"
#include "field/FieldObjects.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/TownCommands.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/text/TimeUtils.h"
#include "ui/Sound.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;

namespace {

using namespace marchcode;

engine::Object* Group() {
  FieldObject* v = FieldObject::Current();
  return v ? FieldChild(v->GetObject(), "tMarchGroup") : nullptr;
}

// Holds the running creation routine so that the next list can stop it; two at once could draw the
// same march twice.
engine::RoutineHandle& SingleSlot() {
  static engine::RoutineHandle h;
  return h;
}
engine::RoutineHandle& MultiSlot() {
  static engine::RoutineHandle h;
  return h;
}

std::vector<core::FieldSingleMarch_Cla>* Singles();
const std::vector<pc::FieldMultiMarch>* Multis();

std::vector<core::FieldSingleMarch_Cla>* Singles() {
  return FieldMarches::singleMarchList ? FieldMarches::singleMarchList() : nullptr;
}
const std::vector<pc::FieldMultiMarch>* Multis() {
  return FieldMarches::multiMarchList ? FieldMarches::multiMarchList() : nullptr;
}

// The lists by id, built once per list and rebuilt when the list changes under it.
struct MarchIndex {
  // Address and size of the list the index was built from. An edit in place changes neither, so it
  // needs InvalidateIndex.
  const void* data = nullptr;
  std::size_t size = 0;
  std::unordered_map<std::string, std::size_t> at;
  bool valid = false;
};
MarchIndex& SingleIndex() {
  static MarchIndex i;
  return i;
}
MarchIndex& MultiIndex() {
  static MarchIndex i;
  return i;
}

// Finds a record through the index, rebuilding it first when it is invalid or the list has moved
// or changed size. emplace keeps the first of duplicate ids, and records without an id share the
// empty key. The result points into the list, so it lasts only until the list changes.
template <class Record, class Key>
const Record* Lookup(MarchIndex& index, const std::vector<Record>* list, const std::string& id,
                     Key key) {
  if (!list) return nullptr;
  if (!index.valid || index.data != list->data() || index.size != list->size()) {
    index.at.clear();
    for (std::size_t n = 0; n < list->size(); ++n)
      index.at.emplace(((*list)[n].*key).value_or(""), n);
    index.data = list->data();
    index.size = list->size();
    index.valid = true;
  }
  const auto found = index.at.find(id);
  if (found == index.at.end() || found->second >= list->size()) return nullptr;
  const Record& r = (*list)[found->second];
  // Guards against an index that went stale unnoticed: if ids A, B were replaced in place by C, D,
  // looking up A still finds slot 0 but reads C there and returns null.
  return (r.*key).value_or("") == id ? &r : nullptr;
}

const std::vector<float>* PosToOf(const pc::MarchLineInfo* line) {
  return line && line->PosTo && line->PosTo->Pos ? &*line->PosTo->Pos : nullptr;
}

// Walking to the battle position already counts as battle, so callers don't start the approach a
// second time.
bool InBattle(const MarchObject& m) {
  return m.curMarchState == MarchState::MoveToBattlePos || m.curMarchState == MarchState::Battle;
}

template <class Record>
void TakeLine(MarchInfo& i, const Record& r) {
  i.Progress = r.CurrentState;
  i.Purpose = r.Purpose;
  i.FOType = r.DstFOType;
  if (!r.Line) return;
  const pc::MarchLineInfo& line = *r.Line;
  i.BeginTick = line.BeginTick;
  i.EndTick = line.EndTick;
  if (line.PosFrom && line.PosFrom->Pos) i.PosFrom = *line.PosFrom->Pos;
  if (line.PosTo && line.PosTo->Pos) i.PosTo = *line.PosTo->Pos;
  // The walk from the begin tick: trimming it at the begin keeps every piece.
  if (auto walk = GU::GetMarchSpeedByTile(i.PosFrom, i.PosTo, line.BaseDuration, line.BeginTick,
                                          line.EndTick, GU::StopsShortOfTarget(r), line.BeginTick))
    i.liMarchSpeedByTile = std::move(*walk);
}

std::vector<int32_t> TownCell() {
  const auto& town = core::GameData::MyTownInfo;
  if (town && town->MyTownInfo_data && town->MyTownInfo_data->TownInfo &&
      town->MyTownInfo_data->TownInfo->FieldPos)
    return *town->MyTownInfo_data->TownInfo->FieldPos;
  return {};
}

bool InAlliance() {
  const auto& a = core::GameData::MyAllianceInfo;
  return a && a->IsAllianceMember();
}

const std::vector<pc::AllianceBookmark>* AllianceBookmarks() {
  const auto& a = core::GameData::MyAllianceInfo;
  return a && a->rspGetAllianceBookmarkList && a->rspGetAllianceBookmarkList->BookmarkList
             ? &*a->rspGetAllianceBookmarkList->BookmarkList
             : nullptr;
}

}  // namespace

std::vector<int32_t> FieldMarches::OwnTownCell() { return TownCell(); }

const core::FieldSingleMarch_Cla* FieldMarches::FindSingle(const std::string& id) {
  return Lookup(SingleIndex(), Singles(), id, &pc::FieldSingleMarch::MarchUUID);
}
const pc::FieldMultiMarch* FieldMarches::FindMulti(const std::string& id) {
  return Lookup(MultiIndex(), Multis(), id, &pc::FieldMultiMarch::MultiMarchUUID);
}
namespace {
uint64_t& Generation() {
  static uint64_t g = 1;
  return g;
}
}  // namespace

// Needed after an edit of the lists that Lookup can't detect. The raised generation tells a holder
// of an earlier lookup result that it may be outdated.
void FieldMarches::InvalidateIndex() {
  SingleIndex().valid = false;
  MultiIndex().valid = false;
  ++Generation();
}

uint64_t FieldMarches::IndexGeneration() { return Generation(); }

// --- Reconciliation -----------------------------------------------------------------------------

std::vector<MarchObject*> FieldMarches::Objects() {
  // A snapshot in child order, inactive objects included. Loops over it can create or destroy
  // marches without disturbing an iteration over the children.
  std::vector<MarchObject*> out;
  if (engine::Object* g = Group())
    for (engine::Object* c : g->Children())
      if (auto* m = c->GetComponent<MarchObject>(); m && !c->IsDestroyed()) out.push_back(m);
  return out;
}

void FieldMarches::StopMoveCamera() {
  for (MarchObject* m : Objects()) m->SetStopMoveCamera();
}

void FieldMarches::Install() {
  FieldObject::stopMarchCamera = &StopMoveCamera;
  FieldObject::marchHoldsMonster = &MarchObject::HoldsMonsterAt;
  FieldBattleIcon::Install();
  FieldObject::createMarchObject = &CreateMarchObject;
  FieldObject::clearMarches = &Clear;
  FieldObject::gatherMarchesFromViewport = &SetGatherMarchInMarchByViewport;
  FieldObject::marchFightsAt = [](const std::vector<float>& pos) {
    for (MarchObject* m : Objects())
      if (InBattle(*m) && pos.size() >= 2 && m->marchInfo.PosTo.size() >= 2 &&
          m->marchInfo.PosTo[0] == pos[0] && m->marchInfo.PosTo[1] == pos[1])
        return true;
    return false;
  };
  // Answers with the first march in child order that ends exactly at the position. Bookmark lines
  // are passed over, and a state outside the four cases, such as Gathering, is reported as Other.
  FieldMarchLookup::hooks().FirstAtTarget =
      [](const std::vector<float>& pos) -> std::optional<FieldMarchLookup::AtTarget> {
    using P = FieldMarchLookup::Phase;
    for (MarchObject* m : Objects()) {
      if (m->checkAllianceBookmarkMarch || m->marchInfo.PosTo.size() < 2 || pos.size() < 2 ||
          m->marchInfo.PosTo[0] != pos[0] || m->marchInfo.PosTo[1] != pos[1])
        continue;
      P phase = P::Other;
      switch (m->curMarchState) {
        case MarchState::Gen:
          phase = P::Gen;
          break;
        case MarchState::March:
          phase = P::March;
          break;
        case MarchState::MoveToBattlePos:
          phase = P::MoveToBattlePos;
          break;
        case MarchState::Battle:
          phase = P::Battle;
          break;
        default:
          break;
      }
      return FieldMarchLookup::AtTarget{m->marchInfo.Purpose, phase};
    }
    return std::nullopt;
  };
}

void FieldMarches::Clear() {
  // Routines first: one still running could draw a march again after the objects were cleared.
  SingleSlot().Stop();
  MultiSlot().Stop();
  for (MarchObject* m : Objects()) m->Clear(true);
}

// Adjusts moving marches whose end time changed in the record. If an object ends at tick 900 and
// its record now says 700, the path is reset with 700 and the current tick; equal end ticks leave
// it alone. Rallies qualify only on the way out, single marches also on the way back.
void FieldMarches::ChangeMarchSpeed() {
  const int64_t now = ObservedServerTick();
  for (MarchObject* m : Objects()) {
    if (m->checkAllianceBookmarkMarch) continue;
    MarchInfo& i = m->marchInfo;
    const pc::MarchLineInfo* line = nullptr;
    if (i.isMulti) {
      if (i.Progress != kMultiMovingToDest) continue;
      if (const auto* rec = FindMulti(i.multiMarchUUID)) line = rec->Line.get();
    } else {
      if (i.Progress != kMovingToDest && i.Progress != kReturning) continue;
      if (const auto* rec = FindSingle(i.MarchUUID)) line = rec->Line.get();
    }
    if (!line || line->EndTick == i.EndTick) continue;
    i.ResetliMarchSpeedByTile(line->EndTick, now);
    m->SetMarchIntervalTime();
  }
}

void FieldMarches::CreateMarchObject(bool _OpenActionBtn) {
  // The order matters. The index goes first, as the lookups below rely on it; objects are then
  // retired before creation runs, because creation draws a march again only if its object is
  // absent or in the Destroy state.
  InvalidateIndex();
  ChangeMarchObjectState();
  ChangeMarchSpeed();
  FieldObject* v = FieldObject::Current();
  // A march list that lands after the field was left builds nothing: the field lays its marches
  // out again when it next opens.
  if (!v || !v->GetObject().ActiveInHierarchy()) return;
  SingleSlot().Stop();
  SingleSlot() = v->StartRoutine(SingleCreation(_OpenActionBtn));
  MultiSlot().Stop();
  MultiSlot() = v->StartRoutine(MultiCreation(_OpenActionBtn));
  const auto* bookmarks = AllianceBookmarks();
  if (!InAlliance() || core::GameData::FieldInfo()->checkObserveContinent || !bookmarks ||
      FieldMarches::OwnTownCell().size() < 2)
    return;
  for (const auto& b : *bookmarks) {
    const auto cell = b.Pos.value_or(std::vector<int32_t>{});
    bool drawn = false;
    for (MarchObject* m : Objects())
      if (m->checkAllianceBookmarkMarch && m->curMarchState != MarchState::Destroy &&
          GU::CheckSamePos(
              GU::ConvertCenterPosToCoordinate(m->marchInfo.PosTo, FieldObjType::FO_None), cell))
        drawn = true;
    if (!drawn) CreateMarchForAllianceBookmark(b);
  }
}

// Takes the colour from the current record, whose alliance, lord or invade stage may differ from
// when the march was drawn. Hidden and finished objects are passed over, and one whose record is
// gone keeps its colour.
void FieldMarches::Recolour(MarchObject& m) {
  if (m.curMarchState == MarchState::None || m.curMarchState == MarchState::Destroy ||
      !m.GetObject().ActiveSelf())
    return;
  const MarchInfo& i = m.marchInfo;
  if (i.isMulti) {
    if (const auto* rec = FindMulti(i.multiMarchUUID))
      m.SetColor(GU::GetMarchType(false, static_cast<FieldObjType>(rec->DstFOType), i.PosTo,
                                  rec->AllianceUUID.value_or(""), "", false));
  } else if (const auto* rec = FindSingle(i.MarchUUID)) {
    m.SetColor(GU::GetMarchType(false, static_cast<FieldObjType>(rec->DstFOType), i.PosTo,
                                rec->AllianceUUID.value_or(""), rec->LordID.value_or(""),
                                rec->InvadeStage != 0));
  }
}

// Decides whether an object plays on, changes phase or is destroyed, by comparing its stored
// progress with the record and its end tick with the server time. Branches that settle an object
// leave with continue; the rest reach the last test, which destroys one whose record is missing or
// in another state.
void FieldMarches::ChangeMarchObjectState() {
  const int64_t now = ObservedServerTick();
  const auto* singles = Singles();
  for (MarchObject* m : Objects()) {
    if (m->checkAllianceBookmarkMarch) continue;
    Recolour(*m);
    const MarchInfo& i = m->marchInfo;
    const auto kind = static_cast<FieldObjType>(i.FOType);
    if (i.isMulti) {
      // A plundering rally whose time is up goes to battle before the record is looked at, so the
      // fight is shown even when the record has already left the list. An end tick equal to now
      // counts as arrived.
      if (i.EndTick <= now && kind == FieldObjType::FO_Town && i.Progress == kMultiMovingToDest &&
          i.Purpose == kPlunder && !InBattle(*m)) {
        m->SetMoveToBattle();
        continue;
      }
      if (InBattle(*m)) continue;
      const pc::FieldMultiMarch* rec = FindMulti(i.multiMarchUUID);
      if (!rec || rec->CurrentState != i.Progress) m->SetDestroy();
      continue;
    }
    const core::FieldSingleMarch_Cla* rec = FindSingle(i.MarchUUID);
    // Arrival by time: the stored progress still says moving, but the end tick has been reached.
    // Attacks on towns and monsters now go to battle, while marches to resources go on to
    // gathering.
    if (i.Progress == kMovingToDest && i.EndTick <= now) {
      if (kind == FieldObjType::FO_Town || GU::CheckFieldTypeNormalMonster(kind) ||
          GU::CheckFieldTypeRaidmonster(kind)) {
        if ((i.Purpose == kAttack || i.Purpose == kAutoHunt) && !InBattle(*m)) {
          m->SetMoveToBattle();
          continue;
        }
      } else if (GU::CheckFieldTypeResource(kind)) {
        // Gathering is already over in the record, so the outbound object goes and creation can
        // draw the return march.
        if (rec && rec->CurrentState == kReturning) {
          m->SetDestroy();
          continue;
        }
        if (m->curMarchState != MarchState::MoveToGathering &&
            m->curMarchState != MarchState::Gathering) {
          if (i.Purpose == kScout) {
            m->SetDestroy();
            continue;
          }
          // The farm may already be held: if another march has arrived on the same cell, this one
          // is destroyed. Both centres are converted with the same kind, FO_Food, so they are
          // compared as cells rather than as floats.
          const auto mine = GU::ConvertCenterPosToCoordinate(i.PosTo, FieldObjType::FO_Food);
          bool taken = false;
          if (singles)
            for (const auto& r : *singles)
              if (const auto* to = PosToOf(r.Line.get());
                  to && r.MarchUUID.value_or("") != i.MarchUUID && r.CurrentState == kArrived &&
                  GU::CheckSamePos(GU::ConvertCenterPosToCoordinate(*to, FieldObjType::FO_Food),
                                   mine))
                taken = true;
          if (taken)
            m->SetDestroy();
          else
            m->SetMoveToGathering();
          continue;
        }
      }
    } else if (i.Progress == kArrived && GU::CheckFieldTypeResource(kind) && rec &&
               rec->CurrentState == kReturning) {
      m->SetDestroy();
      continue;
    }
    // A fight plays on whatever the record says, even if it is gone.
    if (InBattle(*m)) continue;
    // The walk to the gathering spot is kept as well until the record reports the return; the
    // plain comparison below would destroy it as soon as the states differ.
    if (m->curMarchState == MarchState::MoveToGathering &&
        (!rec || rec->CurrentState != kReturning))
      continue;
    if (!rec || rec->CurrentState != i.Progress) m->SetDestroy();
  }
  if (InAlliance()) ReconcileBookmarkLines();
}

// A line holds while its end is still a bookmark and its start is still the own town. After a town
// move the old lines are destroyed, and CreateMarchObject can draw them from the new cell.
void FieldMarches::ReconcileBookmarkLines() {
  const auto town = FieldMarches::OwnTownCell();
  for (MarchObject* m : Objects()) {
    if (!m->checkAllianceBookmarkMarch) continue;
    const auto end = GU::ConvertCenterPosToCoordinate(m->marchInfo.PosTo, FieldObjType::FO_None);
    const auto start =
        GU::ConvertCenterPosToCoordinate(m->marchInfo.PosFrom, FieldObjType::FO_Town);
    if (!GU::CheckAllianceBookmarkWhichHave(end) || !GU::CheckSamePos(start, town)) m->SetDestroy();
  }
}

// Reuses an inactive object of the same type before making a new one, and returns null without a
// march group. The caller must fill the result, since a reused object belonged to an earlier
// march.
MarchObject* FieldMarches::GetMarchEffect(rules::MarchType type) {
  for (MarchObject* m : Objects())
    if (m->marchType == type && !m->GetObject().ActiveSelf()) return m;
  engine::Object* g = Group();
  if (!g) return nullptr;
  // Without the path sheet (resources not found) the march still shows, as a bare object.
  const auto& paths = core::GameData::PathData();
  engine::Object* o =
      InstantiateOrBare(*g, paths ? paths->FieldMarchEffectPath : std::string(), "March");
  auto* m = o->GetComponent<MarchObject>();
  if (!m) m = o->AddComponent<MarchObject>();
  m->marchType = type;
  m->SetColor(type);
  return m;
}

void FieldMarches::CreateMarch(const core::FieldSingleMarch_Cla& record) {
  MarchInfo info = MarchInfo::From(record);
  const auto type = GU::GetMarchType(false, static_cast<FieldObjType>(record.DstFOType), info.PosTo,
                                     record.AllianceUUID.value_or(""), record.LordID.value_or(""),
                                     record.InvadeStage != 0);
  if (MarchObject* m = GetMarchEffect(type)) m->InitInfo(info);
}

void FieldMarches::CreateMarch(const pc::FieldMultiMarch& record) {
  MarchInfo info = MarchInfo::From(record);
  const auto type = GU::GetMarchType(false, static_cast<FieldObjType>(record.DstFOType), info.PosTo,
                                     record.AllianceUUID.value_or(""), "", false);
  if (MarchObject* m = GetMarchEffect(type)) m->InitInfo(info);
}

void FieldMarches::CreateMarchForAllianceBookmark(const pc::AllianceBookmark& bookmark) {
  if (MarchObject* m = GetMarchEffect(rules::MarchType::Allys))
    m->InitInfoForAllianceBookmark(bookmark);
}

// Works on a copy, since the routine sleeps between marches and the stored list may change
// meanwhile. A march without a live object costs one frame, so ten new ones spread over ten
// frames. The action button step also runs for marches already drawn, though not for members left
// to their rally.
engine::Routine FieldMarches::SingleCreation(bool openActionBtn) {
  const auto* stored = Singles();
  const std::vector<core::FieldSingleMarch_Cla> list =
      stored ? *stored : std::vector<core::FieldSingleMarch_Cla>{};
  for (const auto& r : list) {
    const std::string id = r.MarchUUID.value_or("");
    MarchObject* found = nullptr;
    for (MarchObject* m : Objects())
      if (!m->checkAllianceBookmarkMarch && !m->marchInfo.isMulti && m->marchInfo.MarchUUID == id &&
          m->GetObject().ActiveSelf())
        found = m;
    if (!found) {
      // A member of a moving rally is drawn by the rally.
      bool inRally = false;
      // Concerns returning members only: such a march gets no object of its own while a rally on
      // its way out lists its id among the entries.
      if (r.Purpose == kJoinMulti && r.CurrentState == kReturning)
        for (MarchObject* m : Objects()) {
          if (m->checkAllianceBookmarkMarch) break;
          if (!m->marchInfo.isMulti || m->marchInfo.Progress != kMultiMovingToDest) continue;
          for (const auto& e : m->marchInfo.liEntryUnitObj)
            if (e.SingleMarchUUID.value_or("") == id) inRally = true;
        }
      if (inRally) continue;
    }
    if (!found || found->curMarchState == MarchState::Destroy) {
      co_await engine::NextFrame{};
      CreateMarch(r);
    }
    if (FieldObject* v = FieldObject::Current())
      v->OpenActionButtonAfterMoveTile(openActionBtn, id);
  }
}

// Reads the list anew at each step and copies the one record it needs, so a list that shrinks or
// vanishes during a wait just ends the routine.
engine::Routine FieldMarches::MultiCreation(bool openActionBtn) {
  for (std::size_t n = 0;; ++n) {
    const auto* list = Multis();
    if (!list || n >= list->size()) co_return;
    const pc::FieldMultiMarch record = (*list)[n];
    const std::string id = record.MultiMarchUUID.value_or("");
    MarchObject* found = nullptr;
    for (MarchObject* m : Objects())
      if (m->marchInfo.isMulti && m->marchInfo.multiMarchUUID == id) found = m;
    if (!found || found->curMarchState == MarchState::Destroy) {
      co_await engine::NextFrame{};
      CreateMarch(record);
    }
    if (FieldObject* v = FieldObject::Current())
      v->OpenActionButtonAfterMoveTile(openActionBtn, id);
  }
}

// --- Gathering fill-in --------------------------------------------------------------------------

void FieldMarches::SetGatherMarchInMarchByViewport(
    const std::vector<pc::FieldFarmShortInfo>& farms) {
  // Edits the stored list itself, and redraws once at the end however many farms changed.
  auto* list = Singles();
  if (!list) return;
  bool changed = false;
  for (const auto& f : farms) {
    if (f.LordNickname.value_or("").empty() || !f.Pos) continue;
    core::FieldSingleMarch_Cla g;
    g.MarchUUID = f.OccupyingMarchUUID;
    g.LordID = f.OccupierLordUUID;
    g.LordNickname = f.LordNickname;
    g.LordTownLevel = f.OccupierLordTownLv;
    g.Troop = std::make_shared<pc::TroopObj>();
    g.Troop->TroopUUID = "";
    g.Troop->Units.emplace();
    // Only the troop types are taken over from the farm, so each listed type stands as one unit.
    for (uint16_t type : f.OccupyingTroopTypeList.value_or(std::vector<uint16_t>{})) {
      pc::UnitObj u;
      u.Type = type;
      u.Count = 1;
      g.Troop->Units->push_back(u);
    }
    g.DstFOType = f.Type;
    // Stands for a march that has reached the farm; its line spans the gathering time instead of a
    // walk.
    g.CurrentState = kArrived;
    g.Purpose = kAttack;
    g.Line = std::make_shared<pc::MarchLineInfo>();
    g.Line->PosFrom = std::make_shared<pc::MarchLinePos>();
    g.Line->PosFrom->Pos = std::vector<float>{0, 0};
    g.Line->PosTo = std::make_shared<pc::MarchLinePos>();
    g.Line->PosTo->Pos = GU::ConvertCoordinateToCenterPos(*f.Pos, FieldObjType::FO_Food);
    g.Line->BeginTick = f.GatherStartTick;
    g.Line->EndTick = f.GatherEndTick;
    const std::string id = g.MarchUUID.value_or("");
    const std::vector<float>& dst = *g.Line->PosTo->Pos;
    auto sameDst = [&](const core::FieldSingleMarch_Cla& r) {
      const auto* to = PosToOf(r.Line.get());
      return to && to->size() >= 2 && (*to)[0] == dst[0] && (*to)[1] == dst[1];
    };
    auto same = std::find_if(list->begin(), list->end(),
                             [&](const auto& r) { return r.MarchUUID.value_or("") == id; });
    // The known march has now arrived: its record is overwritten, and other arrived marches on
    // that farm are dropped. The overwrite must come first, because erase_if invalidates the
    // iterator.
    if (same != list->end() && same->CurrentState != kArrived) {
      *same = g;
      std::erase_if(*list, [&](const auto& r) {
        return r.MarchUUID.value_or("") != id && r.CurrentState == kArrived && sameDst(r);
      });
      changed = true;
    } else if (same != list->end()) {
      // Already recorded as arrived; leaving it alone keeps a repeated viewport reply from causing
      // a redraw.
      continue;
    } else if (auto other = std::find_if(list->begin(), list->end(),
                                         [&](const auto& r) {
                                           // Matches another lord's record with the same target,
                                           // which the reported occupant then replaces.
                                           return r.LordID.value_or("") != g.LordID.value_or("") &&
                                                  sameDst(r);
                                         });
               other != list->end()) {
      *other = g;
      changed = true;
    } else {
      list->push_back(g);
      changed = true;
    }
  }
  // CreateMarchObject also drops the index, which an overwrite in place would leave outdated.
  if (changed) CreateMarchObject(false);
}

}  // namespace field
