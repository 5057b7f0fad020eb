// The ballista volleys at the palace. A ballista in view shoots from its own tile; one out of
// view is shown by the attack group's proxy of its kind, which hides again when its attack ends.
// Without clips that report the end, the attack lasts attackSec.
#include <algorithm>
#include <string>

#include "base/Enum.h"
#include "core/GameData.h"
#include "core/ObjectPathData.h"
#include "engine/Engine.h"
#include "field/FieldObject.h"
#include "field/FieldObjects.h"
#include "ui/ObjectAnimations.h"

namespace field {

namespace pc = packet_client2continent;
using nDataTables::FieldObjType;
using Anim = ui::PalaceBallistaAnimation::BallistaAnimationType;

namespace {

// The proxies' kinds and their places in the group (594 and 604 tiles of 128).
struct ProxyPlace {
  FieldObjType kind;
  engine::Vec3 position;
};
constexpr float kNear = 594 * 128.0f;
constexpr float kFar = 604 * 128.0f;
const ProxyPlace kProxies[] = {
    {FieldObjType::FO_SiegeBallista, {kNear, 0, kNear}},
    {FieldObjType::FO_FootmanBallista, {kFar, 0, kFar}},
    {FieldObjType::FO_CavalryBallista, {kFar, 0, kNear}},
    {FieldObjType::FO_ArcheryBallista, {kNear, 0, kFar}},
};

FieldObjType KindOf(const PalaceBallistaObject& b) {
  return b.fieldPalaceFortressInfo ? static_cast<FieldObjType>(b.fieldPalaceFortressInfo->FOType)
                                   : FieldObjType::FO_None;
}

// A kind without its "FO_": the proxies' names and the dump's.
std::string ShortKindName(FieldObjType kind) {
  std::string name = base::EnumName(kind);
  if (name.rfind("FO_", 0) == 0) name = name.substr(3);
  return name;
}

void Prune(std::vector<engine::WeakHandle<PalaceBallistaObject>>& list) {
  list.erase(std::remove_if(list.begin(), list.end(), [](const auto& h) { return !h.Get(); }),
             list.end());
}

}  // namespace

std::vector<engine::WeakHandle<PalaceBallistaObject>>& FieldPalaceBallistaList() {
  static std::vector<engine::WeakHandle<PalaceBallistaObject>> list;
  return list;
}

void PalaceBallistaObject::AddComponent() {
  auto& list = FieldPalaceBallistaList();
  Prune(list);
  const bool there =
      std::any_of(list.begin(), list.end(), [this](const auto& h) { return h.Get() == this; });
  if (!there) list.push_back(WeakAs<PalaceBallistaObject>());
}

void PalaceBallistaObject::SetActive(bool _Active) { GetObject().SetActive(_Active); }

ui::PalaceBallistaAnimation* PalaceBallistaObject::GetBallistaAnimation() {
  if (!ballistaAnimation_.Get())
    if (auto* a = GetObject().GetComponentInChildren<ui::PalaceBallistaAnimation>(true))
      ballistaAnimation_ = a->WeakAs<ui::PalaceBallistaAnimation>();
  // The end of its attack hides a one-shot proxy, never a ballista standing on its tile.
  if (auto* a = ballistaAnimation_.Get()) a->effectObject = isEffect ? &GetObject() : nullptr;
  return ballistaAnimation_.Get();
}

void PalaceBallistaObject::AttackToPalace(
    const std::vector<PalaceBallistObjectEffect>& _PalaceBallistObjectEffectList) {
  const FieldObjType kind = KindOf(*this);
  for (const auto& e : _PalaceBallistObjectEffectList) {
    if (e.fieldObjType != kind || e.isEffect != isEffect) continue;
    SetActive(true);
    if (attacking_) return;  // already shooting: one attack per volley
    attacking_ = true;
    if (auto* anim = GetBallistaAnimation()) anim->PlayAnimation(Anim::Attack);
    attack_ = StartRoutine(FinishAttack(this));
    return;
  }
}

engine::Routine PalaceBallistaObject::FinishAttack(PalaceBallistaObject* self) {
  const double length = self->attackSec;
  co_await engine::WaitSeconds{length};
  self->attacking_ = false;
  if (auto* anim = self->GetBallistaAnimation())
    anim->OnFinishAttack();
  else if (self->isEffect)
    self->SetActive(false);
}

void PalaceBallistaObject::OnDestroy() {
  auto& list = FieldPalaceBallistaList();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [this](const auto& h) { return !h.Get() || h.Get() == this; }),
             list.end());
  BaseObject::OnDestroy();
}

void PalaceBallistaAttackObject::SetPos() {
  ballistaObjList.clear();
  fieldObjTypeList.clear();
  for (const ProxyPlace& p : kProxies) {
    const std::string name = ShortKindName(p.kind);
    // A group with its art names its proxies after their kinds.
    engine::Object* o = nullptr;
    for (engine::Object* c : GetObject().Children())
      if (c->Name().find(name) != std::string::npos) {
        o = c;
        break;
      }
    if (!o) o = GetObject().CreateChild(name);
    o->SetLocalPosition(p.position);
    o->SetLocalEulerAngles({90, 0, 0});
    // A proxy without its model still plays the attack's end through its animation.
    if (!o->GetComponentInChildren<ui::PalaceBallistaAnimation>(true))
      o->AddComponent<ui::PalaceBallistaAnimation>();
    auto* b = o->GetComponent<PalaceBallistaObject>();
    if (!b) b = o->AddComponent<PalaceBallistaObject>();
    b->isEffect = true;
    ballistaObjList.push_back(b);
    fieldObjTypeList.push_back(p.kind);
  }
}

std::string PalaceBallistaAttackObject::DumpText() const {
  std::string names;
  for (const FieldObjType kind : lastVolley)
    names += (names.empty() ? "" : ",") + ShortKindName(kind);
  return names.empty() ? std::string() : "fired=" + names;
}

void PalaceBallistaAttackObject::Init() {
  // A group without its prepared proxies prepares them now.
  if (ballistaObjList.empty()) SetPos();
  for (std::size_t i = 0; i < ballistaObjList.size(); ++i) {
    PalaceBallistaObject* b = ballistaObjList[i];
    if (!b) continue;
    b->AddComponent();
    pc::FieldPalaceObjShortInfo record;
    record.FOType =
        i < fieldObjTypeList.size() ? static_cast<uint16_t>(fieldObjTypeList[i]) : uint16_t{0};
    b->fieldPalaceFortressInfo = record;
    b->SetActive(false);
  }
}

void FieldPalaceVolley::AttackPalaceBallista(const std::vector<uint16_t>& shooterTypes) {
  FieldObject* view = FieldObject::Current();
  if (!view) return;
  if (!view->palaceBallistaAttackObject.Get()) {
    engine::Object* map = view->tileGroup.Get();
    if (!map) map = FieldChild(view->GetObject(), "TileMap");
    const auto& paths = core::GameData::PathData();
    engine::Object* o = InstantiateOrBare(
        *map, paths ? paths->FieldBallistaAttackPath : std::string(), "BallistaAttack");
    auto* group = o->GetComponent<PalaceBallistaAttackObject>();
    if (!group) group = o->AddComponent<PalaceBallistaAttackObject>();
    group->Init();
    view->palaceBallistaAttackObject = group->WeakAs<PalaceBallistaAttackObject>();
  }
  auto& list = FieldPalaceBallistaList();
  Prune(list);
  if (auto* group = view->palaceBallistaAttackObject.Get()) {
    group->lastVolley.clear();
    for (uint16_t t : shooterTypes) group->lastVolley.push_back(static_cast<FieldObjType>(t));
  }
  std::vector<PalaceBallistObjectEffect> entries;
  for (uint16_t t : shooterTypes) {
    const auto kind = static_cast<FieldObjType>(t);
    const bool onTile = std::any_of(list.begin(), list.end(), [&](const auto& h) {
      const PalaceBallistaObject* b = h.Get();
      return b && !b->isEffect && KindOf(*b) == kind;
    });
    entries.push_back({kind, !onTile});
  }
  // Over a copy: a ballista's attack may not change the list under the loop.
  const auto registered = list;
  for (const auto& h : registered)
    if (PalaceBallistaObject* b = h.Get()) b->AttackToPalace(entries);
}

}  // namespace field
