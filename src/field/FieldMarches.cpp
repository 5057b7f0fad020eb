#include "field/FieldMarches.h"

#include <algorithm>

#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "engine/Engine.h"
#include "field/FieldObject.h"
#include "field/FieldObjects.h"
#include "rules/FieldCoordinates.h"
#include "rules/TimeUtils.h"
#include "widgets/Label.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;

namespace {

constexpr uint16_t kMovingToDest = 1, kArrived = 2, kReturning = 4;
constexpr uint16_t kAttack = 1, kScout = 2, kAutoHunt = 8;

int64_t Now() {
  auto* t = core::services::Get<core::services::Transport>();
  return t ? t->CurServerTickCheckObserve() : 0;
}

engine::Object* Group() {
  FieldObject* v = FieldObject::Current();
  return v ? FieldChild(v->GetObject(), "tMarchGroup") : nullptr;
}

engine::RoutineHandle& CreationSlot() {
  static engine::RoutineHandle h;
  return h;
}

const pc::FieldSingleMarch* FindRecord(const std::string& id) {
  const auto* list = FieldMarches::singleMarchList ? FieldMarches::singleMarchList() : nullptr;
  if (!list) return nullptr;
  for (const auto& r : *list)
    if (r.MarchUUID.value_or("") == id) return &r;
  return nullptr;
}

bool InBattle(const MarchObject& m) {
  return m.curMarchState == MarchState::MoveToBattlePos || m.curMarchState == MarchState::Battle;
}

MarchInfo InfoOf(const pc::FieldSingleMarch& r) {
  MarchInfo i;
  i.MarchUUID = r.MarchUUID.value_or("");
  i.Progress = r.CurrentState;
  i.Purpose = r.Purpose;
  i.FOType = r.DstFOType;
  if (r.Line) {
    i.EndTick = r.Line->EndTick;
    if (r.Line->PosFrom && r.Line->PosFrom->Pos) i.PosFrom = *r.Line->PosFrom->Pos;
    if (r.Line->PosTo && r.Line->PosTo->Pos) i.PosTo = *r.Line->PosTo->Pos;
  }
  return i;
}

}  // namespace

void MarchObject::InitInfo(const MarchInfo& info) {
  marchInfo = info;
  curMarchState = MarchState::Gen;
  GetObject().SetActive(true);
  const int64_t left = std::max<int64_t>(0, info.EndTick - Now());
  FieldPart<widgets::UILabel>(GetObject(), "lbTime")->SetText(GU::GetTimeTextUseNanoSec(left));
}

void MarchObject::SetMoveToBattle() {
  curMarchState = MarchState::MoveToBattlePos;
  ++battleSwitches;
}

void MarchObject::Update() {
  if (curMarchState == MarchState::Destroy) {
    curMarchState = MarchState::None;
    GetEngine().Destroy(&GetObject());
    return;
  }
  if (curMarchState == MarchState::Gen) curMarchState = MarchState::March;
  const int64_t left = std::max<int64_t>(0, marchInfo.EndTick - Now());
  FieldPart<widgets::UILabel>(GetObject(), "lbTime")->SetText(GU::GetTimeTextUseNanoSec(left));
}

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
  FieldMarchLookup::hooks().FirstAtTarget =
      [](const std::vector<float>& pos) -> std::optional<FieldMarchLookup::AtTarget> {
    using P = FieldMarchLookup::Phase;
    for (MarchObject* m : Objects()) {
      if (m->marchInfo.PosTo.size() < 2 || pos.size() < 2 || m->marchInfo.PosTo[0] != pos[0] ||
          m->marchInfo.PosTo[1] != pos[1])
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
  CreationSlot().Stop();
  for (MarchObject* m : Objects()) m->GetEngine().Destroy(&m->GetObject());
}

void FieldMarches::ChangeMarchSpeed() {
  for (MarchObject* m : Objects()) {
    MarchInfo& i = m->marchInfo;
    if (i.isMulti || (i.Progress != kMovingToDest && i.Progress != kReturning)) continue;
    const pc::FieldSingleMarch* rec = FindRecord(i.MarchUUID);
    // A speed-up moves the end; the rest of the way is rescaled by the march's own step.
    if (rec && rec->Line && rec->Line->EndTick != i.EndTick) i.EndTick = rec->Line->EndTick;
  }
}

void FieldMarches::CreateMarchObject(bool _OpenActionBtn) {
  ChangeMarchObjectState();
  ChangeMarchSpeed();
  FieldObject* v = FieldObject::Current();
  if (!v) return;
  CreationSlot().Stop();
  CreationSlot() = v->StartRoutine(SingleCreation(_OpenActionBtn));
}

void FieldMarches::ChangeMarchObjectState() {
  const int64_t now = Now();
  for (MarchObject* m : Objects()) {
    if (m->marchInfo.isMulti) continue;
    const MarchInfo& i = m->marchInfo;
    const auto kind = static_cast<FieldObjType>(i.FOType);
    const pc::FieldSingleMarch* rec = FindRecord(i.MarchUUID);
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
          bool taken = false;
          if (const auto* list = singleMarchList ? singleMarchList() : nullptr)
            for (const auto& r : *list)
              if (r.MarchUUID.value_or("") != i.MarchUUID && r.CurrentState == kArrived && r.Line &&
                  r.Line->PosTo && r.Line->PosTo->Pos &&
                  GU::CheckSamePos(*r.Line->PosTo->Pos, i.PosTo))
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
}

MarchObject* FieldMarches::GetMarchEffect(rules::MarchType type) {
  for (MarchObject* m : Objects())
    if (m->marchType == type && !m->GetObject().ActiveSelf()) return m;
  engine::Object* g = Group();
  if (!g) return nullptr;
  auto* m = g->CreateChild("March")->AddComponent<MarchObject>();
  m->marchType = type;
  return m;
}

void FieldMarches::CreateMarch(const pc::FieldSingleMarch& record) {
  const MarchInfo info = InfoOf(record);
  const auto type =
      GU::GetMarchType(false, static_cast<FieldObjType>(record.DstFOType), info.PosTo,
                       record.AllianceUUID.value_or(""), record.LordID.value_or(""), false);
  if (MarchObject* m = GetMarchEffect(type)) m->InitInfo(info);
}

engine::Routine FieldMarches::SingleCreation(bool openActionBtn) {
  const auto* stored = singleMarchList ? singleMarchList() : nullptr;
  const std::vector<pc::FieldSingleMarch> list =
      stored ? *stored : std::vector<pc::FieldSingleMarch>{};
  for (const auto& r : list) {
    const std::string id = r.MarchUUID.value_or("");
    MarchObject* found = nullptr;
    for (MarchObject* m : Objects())
      if (!m->marchInfo.isMulti && m->marchInfo.MarchUUID == id && m->GetObject().ActiveSelf())
        found = m;
    if (!found || found->curMarchState == MarchState::Destroy) {
      co_await engine::NextFrame{};
      CreateMarch(r);
    }
    if (FieldObject* v = FieldObject::Current())
      v->OpenActionButtonAfterMoveTile(openActionBtn, id);
  }
}

}  // namespace field
