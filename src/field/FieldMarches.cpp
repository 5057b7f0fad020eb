#include "field/FieldMarches.h"

#include <algorithm>
#include <cmath>

#include "base/SaturatingCast.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/ObjectPathData.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "engine/Engine.h"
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

constexpr uint16_t kMovingToDest = 1, kArrived = 2, kReturning = 4;
constexpr uint16_t kAttack = 1, kScout = 2, kJoinMulti = 5, kAutoHunt = 8;
constexpr uint16_t kMultiMovingToDest = 2, kPlunder = 1;
constexpr double kSecPerTick = 1e-9;

int64_t Now() {
  auto* t = core::services::Get<core::services::Transport>();
  return t ? t->CurServerTickCheckObserve() : 0;
}

engine::Object* Group() {
  FieldObject* v = FieldObject::Current();
  return v ? FieldChild(v->GetObject(), "tMarchGroup") : nullptr;
}

engine::RoutineHandle& SingleSlot() {
  static engine::RoutineHandle h;
  return h;
}
engine::RoutineHandle& MultiSlot() {
  static engine::RoutineHandle h;
  return h;
}

std::vector<core::FieldSingleMarch_Cla>* Singles() {
  return FieldMarches::singleMarchList ? FieldMarches::singleMarchList() : nullptr;
}
const std::vector<pc::FieldMultiMarch>* Multis() {
  return FieldMarches::multiMarchList ? FieldMarches::multiMarchList() : nullptr;
}

const core::FieldSingleMarch_Cla* FindSingle(const std::string& id) {
  if (const auto* list = Singles())
    for (const auto& r : *list)
      if (r.MarchUUID.value_or("") == id) return &r;
  return nullptr;
}
const pc::FieldMultiMarch* FindMulti(const std::string& id) {
  if (const auto* list = Multis())
    for (const auto& r : *list)
      if (r.MultiMarchUUID.value_or("") == id) return &r;
  return nullptr;
}

const std::vector<float>* PosToOf(const pc::MarchLineInfo* line) {
  return line && line->PosTo && line->PosTo->Pos ? &*line->PosTo->Pos : nullptr;
}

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

std::vector<int32_t> OwnTownCell() {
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

std::string CellText(const std::vector<double>& pos) {
  if (pos.size() < 2) return "";
  return "X:" + std::to_string(base::TruncSaturate<int>(pos[0])) +
         " Y:" + std::to_string(base::TruncSaturate<int>(pos[1]));
}

}  // namespace

// --- The model ----------------------------------------------------------------------------------

MarchInfo MarchInfo::From(const core::FieldSingleMarch_Cla& r) {
  MarchInfo i;
  i.MarchUUID = r.MarchUUID.value_or("");
  i.multiMarchUUID = r.DstMultiMarchUUID.value_or("");
  TakeLine(i, r);
  return i;
}

MarchInfo MarchInfo::From(const pc::FieldMultiMarch& r) {
  MarchInfo i;
  i.isMulti = true;
  i.multiMarchUUID = r.MultiMarchUUID.value_or("");
  i.MarchUUID = i.multiMarchUUID;
  if (r.EntryMarchObjs) i.liEntryUnitObj = *r.EntryMarchObjs;
  TakeLine(i, r);
  return i;
}

void MarchInfo::ResetliMarchSpeedByTile(int64_t endTick, int64_t now) {
  const double elapsed = static_cast<double>(base::SaturatingSub(now, BeginTick)) * kSecPerTick;
  const double newEnd = static_cast<double>(base::SaturatingSub(endTick, BeginTick)) * kSecPerTick;
  auto& walk = liMarchSpeedByTile;
  // Split the piece under the march where it stands, so the change does not make it jump.
  for (std::size_t i = 0; i < walk.size(); ++i) {
    const double begin = i > 0 ? walk[i - 1].time : 0.0;
    if (walk[i].time <= elapsed || begin >= elapsed) continue;
    const std::vector<float> at = GU::GetMarchPosOnWalk(walk, elapsed);
    rules::MarchSpeedByTile head = walk[i];
    head.EndPos = {at[0], at[1]};
    head.time = elapsed;
    walk[i].StartPos = head.EndPos;
    walk.insert(walk.begin() + static_cast<std::ptrdiff_t>(i), head);
    break;
  }
  if (!walk.empty()) {
    const double oldLeft = walk.back().time - elapsed, newLeft = std::max(0.0, newEnd - elapsed);
    for (auto& p : walk)
      if (p.time > elapsed) p.time = elapsed + (p.time - elapsed) * (newLeft / oldLeft);
  }
  EndTick = endTick;
}

void MarchInfo::UpdateCurPos(int64_t now) {
  const double elapsed = static_cast<double>(base::SaturatingSub(now, BeginTick)) * kSecPerTick;
  std::vector<float> p;
  if (Progress != kArrived && !liMarchSpeedByTile.empty())
    p = GU::GetMarchPosOnWalk(liMarchSpeedByTile, elapsed);
  if (p.size() < 2) p = PosTo;
  if (p.size() < 2) return;
  curPos = {p[0], p[1]};
}

// --- The scene object ---------------------------------------------------------------------------

void MarchObject::InitInfo(const MarchInfo& info) {
  marchInfo = info;
  checkAllianceBookmarkMarch = false;
  curMarchState = MarchState::Gen;
  GetObject().SetName(info.isMulti ? "Rally" : "March");
  GetObject().SetActive(true);
  marchInfo.UpdateCurPos(Now());
  ShowProgress();
}

void MarchObject::InitInfoForAllianceBookmark(const pc::AllianceBookmark& bookmark) {
  const auto town = OwnTownCell();
  const auto cell = bookmark.Pos.value_or(std::vector<int32_t>{});
  if (town.size() < 2 || cell.size() < 2) return;
  marchInfo = MarchInfo{};
  marchInfo.PosFrom = GU::ConvertCoordinateToCenterPos(town, FieldObjType::FO_Town);
  marchInfo.PosTo = GU::ConvertCoordinateToCenterPos(cell, FieldObjType::FO_None);
  marchInfo.curPos = {marchInfo.PosTo[0], marchInfo.PosTo[1]};
  checkAllianceBookmarkMarch = true;
  curMarchState = MarchState::March;
  GetObject().SetName("BookmarkLine");
  GetObject().SetActive(true);
  FieldPart<widgets::UILabel>(GetObject(), "lbTime")
      ->SetText(CellText({marchInfo.PosTo[0], marchInfo.PosTo[1]}));
}

void MarchObject::SetColor(rules::MarchType type) {
  using T = rules::MarchType;
  widgets::Color c = widgets::Color::White();
  switch (type) {
    case T::AttackToMe:
      c = {1, 0.2f, 0.2f, 1};
      break;
    case T::Mine:
      c = {0.3f, 1, 0.3f, 1};
      break;
    case T::AttackToAlly:
      c = {1, 0.6f, 0.1f, 1};
      break;
    case T::Allys:
      c = {0.3f, 0.6f, 1, 1};
      break;
    case T::AttackFromMonsterInvade:
      c = {0.7f, 0.3f, 1, 1};
      break;
    default:
      break;
  }
  auto* line = FieldPart<widgets::UISprite>(GetObject(), "spLine");
  line->SetSpriteName("march_line_" + std::to_string(static_cast<int>(type)));
  line->color = c;
}

void MarchObject::SetMoveToBattle() {
  curMarchState = MarchState::MoveToBattlePos;
  ++battleSwitches;
  if (marchType == rules::MarchType::Mine)
    if (auto* sound = ui::Sound::instance()) sound->PlaySEOneShot("battle_start");
}

void MarchObject::ShowProgress() {
  int64_t end = marchInfo.EndTick;
  // A march staying on a resource field counts down its gathering, which the field holds.
  const bool staying = curMarchState == MarchState::Gathering || marchInfo.Progress == kArrived;
  if (staying && marchInfo.PosTo.size() >= 2)
    if (const auto* farm = GU::GetFieldFarmShortInfo(
            GU::ConvertCenterPosToCoordinate(marchInfo.PosTo, FieldObjType::FO_Food));
        farm && farm->GatherEndTick > 0)
      end = farm->GatherEndTick;
  const int64_t left = std::max<int64_t>(0, base::SaturatingSub(end, Now()));
  FieldPart<widgets::UILabel>(GetObject(), "lbTime")->SetText(GU::GetTimeTextUseNanoSec(left));
  FieldPart<widgets::UILabel>(GetObject(), "lbPos")->SetText(CellText(marchInfo.curPos));
}

void MarchObject::Update() {
  if (curMarchState == MarchState::Destroy) {
    curMarchState = MarchState::None;
    GetEngine().Destroy(&GetObject());
    return;
  }
  if (checkAllianceBookmarkMarch) return;
  const int64_t now = Now();
  if (curMarchState == MarchState::Gen) curMarchState = MarchState::March;
  if (marchInfo.EndTick <= now) {
    if (curMarchState == MarchState::MoveToGathering) curMarchState = MarchState::Gathering;
    if (curMarchState == MarchState::MoveToBattlePos) curMarchState = MarchState::Battle;
  }
  marchInfo.UpdateCurPos(now);
  ShowProgress();
}

// --- Reconciliation -----------------------------------------------------------------------------

std::vector<MarchObject*> FieldMarches::Objects() {
  std::vector<MarchObject*> out;
  if (engine::Object* g = Group())
    for (engine::Object* c : g->Children())
      if (auto* m = c->GetComponent<MarchObject>(); m && !c->IsDestroyed()) out.push_back(m);
  return out;
}

void FieldMarches::Install() {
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
  SingleSlot().Stop();
  MultiSlot().Stop();
  for (MarchObject* m : Objects()) m->GetEngine().Destroy(&m->GetObject());
}

void FieldMarches::ChangeMarchSpeed() {
  const int64_t now = Now();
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
  ChangeMarchObjectState();
  ChangeMarchSpeed();
  FieldObject* v = FieldObject::Current();
  if (!v) return;
  SingleSlot().Stop();
  SingleSlot() = v->StartRoutine(SingleCreation(_OpenActionBtn));
  MultiSlot().Stop();
  MultiSlot() = v->StartRoutine(MultiCreation(_OpenActionBtn));
  const auto* bookmarks = AllianceBookmarks();
  if (!InAlliance() || core::GameData::FieldInfo()->checkObserveContinent || !bookmarks ||
      OwnTownCell().size() < 2)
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

void FieldMarches::ChangeMarchObjectState() {
  const int64_t now = Now();
  const auto* singles = Singles();
  for (MarchObject* m : Objects()) {
    if (m->checkAllianceBookmarkMarch) continue;
    const MarchInfo& i = m->marchInfo;
    const auto kind = static_cast<FieldObjType>(i.FOType);
    if (i.isMulti) {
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
    if (i.Progress == kMovingToDest && i.EndTick <= now) {
      if (kind == FieldObjType::FO_Town || GU::CheckFieldTypeNormalMonster(kind) ||
          GU::CheckFieldTypeRaidmonster(kind)) {
        if ((i.Purpose == kAttack || i.Purpose == kAutoHunt) && !InBattle(*m)) {
          m->SetMoveToBattle();
          continue;
        }
      } else if (GU::CheckFieldTypeResource(kind)) {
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
    if (InBattle(*m)) continue;
    if (m->curMarchState == MarchState::MoveToGathering &&
        (!rec || rec->CurrentState != kReturning))
      continue;
    if (!rec || rec->CurrentState != i.Progress) m->SetDestroy();
  }
  if (InAlliance()) ReconcileBookmarkLines();
}

void FieldMarches::ReconcileBookmarkLines() {
  const auto town = OwnTownCell();
  for (MarchObject* m : Objects()) {
    if (!m->checkAllianceBookmarkMarch) continue;
    const auto end = GU::ConvertCenterPosToCoordinate(m->marchInfo.PosTo, FieldObjType::FO_None);
    const auto start =
        GU::ConvertCenterPosToCoordinate(m->marchInfo.PosFrom, FieldObjType::FO_Town);
    if (!GU::CheckAllianceBookmarkWhichHave(end) || !GU::CheckSamePos(start, town)) m->SetDestroy();
  }
}

MarchObject* FieldMarches::GetMarchEffect(rules::MarchType type) {
  for (MarchObject* m : Objects())
    if (m->marchType == type && !m->GetObject().ActiveSelf()) return m;
  engine::Object* g = Group();
  if (!g) return nullptr;
  engine::Object* o =
      InstantiateOrBare(*g, core::GameData::PathData()->FieldMarchEffectPath, "March");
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
    for (uint16_t type : f.OccupyingTroopTypeList.value_or(std::vector<uint16_t>{})) {
      pc::UnitObj u;
      u.Type = type;
      u.Count = 1;
      g.Troop->Units->push_back(u);
    }
    g.DstFOType = f.Type;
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
    if (same != list->end() && same->CurrentState != kArrived) {
      *same = g;
      std::erase_if(*list, [&](const auto& r) {
        return r.MarchUUID.value_or("") != id && r.CurrentState == kArrived && sameDst(r);
      });
      changed = true;
    } else if (same != list->end()) {
      continue;
    } else if (auto other = std::find_if(list->begin(), list->end(),
                                         [&](const auto& r) {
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
  if (changed) CreateMarchObject(false);
}

}  // namespace field
