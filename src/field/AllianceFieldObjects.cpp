// Alliance fortresses, farms, the depot and the summoned alliance monster; wonders; the palace
// and its ballistas.
#include <algorithm>
#include <cmath>

#include "base/SaturatingCast.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/ObjectPathData.h"
#include "core/SmallHolders.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "engine/Engine.h"
#include "field/FieldObject.h"
#include "field/FieldObjects.h"
#include "field/Tile.h"
#include "protocol/BattleRecords.h"
#include "protocol/FieldCommands.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AllianceFieldBuildings.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/alliance/AllianceSymbols.h"
#include "rules/device/TableCache.h"
#include "rules/field/FieldNames.h"
#include "rules/field/FieldViewportChange.h"
#include "rules/field/WonderRules.h"
#include "rules/march/MarchChecks.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/PalaceTable.h"
#include "text/QorLocal.h"
#include "ui/ObjectAnimations.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/ViewTemplate.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::DisplayEffect;
using nDataTables::FieldObjType;

namespace {

// An absent string and an empty one become the same here, so callers test only empty() to learn
// whether there is an owner or occupier.
std::string Opt(const std::optional<std::string>& s) { return s.value_or(""); }

// The order must match the flags of BuildingLooks::Show: normal, building, damaged, destroying.
// Swapping two names would show the wrong look without any error.
const char* const kBuildingLooks[4] = {"normalState", "buildingState", "damagedState",
                                       "destroyingState"};
// Same order as kBuildingLooks, but with the child names used by the alliance monster's model.
const char* const kMonsterLooks[4] = {"normal", "building", "damaged", "destroying"};

// Key 0 stands for no state text and gives the bare name; any other key is a String_UI_Alliance
// row formatted with the name.
std::string StateText(int key, const std::string& name) {
  return key ? text::QorLocal::Format("String_UI_Alliance", key, name) : name;
}

// Without a Transport service the tick is 0, so a countdown measured against it shows the whole
// end tick instead of failing.
int64_t ObservedTick() {
  auto* t = core::services::Get<core::services::Transport>();
  return t ? t->CurServerTickCheckObserve() : 0;
}

// Null while the holder or its summary has not been set. The pointer is borrowed from GameData, so
// callers use it within the call and copy what they want to keep.
const pc::ShortPalaceSummaryInfo* PalaceSummary() {
  const auto& holder = core::GameData::PalaceInfo;
  return holder ? holder->shortPalaceSummaryInfo.get() : nullptr;
}

// A missing summary counts as no siege, so the palace and ballistas then get their shields.
bool SiegeRunning() {
  const auto* s = PalaceSummary();
  return s && s->IsStartSiege;
}

// Shown looks and the state text of a farm, depot or monster: the territory around it first.
struct LookAndText {
  bool normal = false, building = false, damaged = false, destroying = false;
  // 0 leaves the name without a state text, see StateText.
  int key = 0;
  // Set when the surrounding territory has settled the look; the object's own state is then not
  // consulted.
  bool decided = false;
};

// Damage is tested before destruction, so when both checks hold, the result is the damaged look
// alone with key 10206. When neither holds, everything stays false and the caller goes on to its
// own state. For example, a farm in state 2 beside a damaged fortress shows damaged with 10206,
// not normal and building with 10203.
LookAndText TerritoryFirst(const std::vector<int32_t>& pos) {
  LookAndText l;
  if (GU::CheckSurroundFortressDamaged(pos)) {
    l.damaged = l.decided = true;
    l.key = 10206;
  } else if (GU::CheckSurroundFortressDestroying(pos)) {
    l.damaged = l.destroying = l.decided = true;
    l.key = 10205;
  }
  return l;
}

void Apply(engine::Object& root, const LookAndText& l, const char* const names[4]) {
  BuildingLooks::Show(root, l.normal, l.building, l.damaged, l.destroying, names);
}

}  // namespace

// Writes all four children on every call, so looks from an earlier state never linger. Several
// flags may be true at once, since the building and destroying looks are laid over another look.
void BuildingLooks::Show(engine::Object& root, bool normal, bool building, bool damaged,
                         bool destroying, const char* const names[4]) {
  const bool shown[4] = {normal, building, damaged, destroying};
  for (int i = 0; i < 4; ++i) FieldChild(root, names[i])->SetActive(shown[i]);
}

// --- Fortress ----------------------------------------------------------------------------------

void AllianceFortressObject::Init(const std::vector<int32_t>& _LiCoordinate,
                                  const rules::FieldData& _ViewPortData) {
  engine::Object& root = GetObject();
  // Clearing the looks first means that a record of another type, or a state above 7, leaves no
  // look from an earlier Init standing.
  BuildingLooks::Show(root, false, false, false, false, kBuildingLooks);
  BaseObject::Init(_LiCoordinate, _ViewPortData);
  auto* f = rules::FieldDataAs<pc::FieldAllianceFortressShortInfo>(_ViewPortData);
  if (!f) return;
  // The name tag is loaded on the first Init only; later calls refill the same one.
  if (!townNameTag)
    townNameTag = LoadNameTag<TownObjectInfo>(
        *FieldChild(root, "tag"), GU::GetObjectNameTagPath(FieldObjType::FO_AllianceFortress1),
        "TownObjectInfo");
  townNameTag->Init(_LiCoordinate, _ViewPortData);
  townNameTag->SetInfoForAllianceBuilding(Opt(f->OwnerAllianceInitial), f->FortressStateType,
                                          Opt(f->FortressName), static_cast<FieldObjType>(f->Type),
                                          f->OwnerAllianceSymbol.value_or(GU::SymbolOptions{}),
                                          Opt(f->OwnerAllianceUUID), Opt(f->OccupierAllianceUUID),
                                          Opt(f->OccupierLordUUID), f->LeaderBuffInfo.get());
  auto* flag = FieldPart<widgets::UISprite>(root, "flag");
  const uint16_t s = f->FortressStateType;
  if (s > 7) return;  // an unknown state keeps the flag as it was
  // The state ranges below do not overlap, so exactly one of these calls runs for a state from 0
  // to 7. State 7 shows damaged and destroying together, state 2 normal and building.
  if (s <= 1) BuildingLooks::Show(root, false, false, true, false, kBuildingLooks);
  if (s == 2) BuildingLooks::Show(root, true, true, false, false, kBuildingLooks);
  if (s == 3 || s == 4) BuildingLooks::Show(root, true, false, false, false, kBuildingLooks);
  if (s == 5 || s == 6) BuildingLooks::Show(root, false, false, true, false, kBuildingLooks);
  if (s == 7) BuildingLooks::Show(root, false, false, true, true, kBuildingLooks);
  // The owner's flag flies from state 3 on, including the damaged states 5 to 7; in states 0 to 2
  // it is hidden.
  flag->GetObject().SetActive(s >= 3);
  if (s >= 3) SetNationalFlag(flag, f->OwnerAllianceNationFlag);
}

// --- Farm and depot ----------------------------------------------------------------------------

void AllianceFarmObject::Init(const std::vector<int32_t>& _LiCoordinate,
                              const rules::FieldData& _ViewPortData) {
  engine::Object& root = GetObject();
  FieldChild(root, "info")->SetActive(true);
  BaseObject::Init(_LiCoordinate, _ViewPortData);
  auto* f = rules::FieldDataAs<pc::FieldAllianceFarmShortInfo>(_ViewPortData);
  if (!f) return;
  // Kept so that OnMarchListByViewportOfBoth can draw the farm again without a new record. On such
  // a redraw f already points into alFarm and this assigns the record to itself.
  alFarm = *f;
  const std::string name =
      GU::GetAllianceResourceName(static_cast<nDataTables::StackableType>(f->ResourceType));
  auto* label = FieldPart<widgets::UILabel>(root, "info/nameLabel");
  label->SetDepth(GetDepthByTableIndex() + 1);
  SetIdentify(Opt(f->OwnerAllianceUUID), "", label);
  // The territory outranks the farm's own state, so the switch on FarmStateType below is reached
  // only when no surrounding fortress is damaged or being destroyed.
  LookAndText l = TerritoryFirst(_LiCoordinate);
  if (!l.decided) {
    const uint16_t s = f->FarmStateType;
    if (s > 5) return;  // an unknown state changes neither looks nor text
    // The comma keeps both assignments under the one condition; a semicolon there would set the
    // key for every state.
    if (s <= 1) l.damaged = true, l.key = 10204;
    if (s == 2) l.normal = l.building = true, l.key = 10203;
    if (s == 3 || s == 4) l.normal = true;
    // State 5 looks like 3 and 4 and differs only in its text.
    if (s == 5) l.normal = true, l.key = 40;
  }
  Apply(root, l, kBuildingLooks);
  label->SetText(StateText(l.key, name));
}

// Replays the last record through Init, because the look also depends on the surrounding
// fortresses, which may have changed while the farm's record did not. Does nothing before the
// first valid Init.
void AllianceFarmObject::OnMarchListByViewportOfBoth() {
  if (alFarm) Init(liCoordinate, rules::FieldData{&*alFarm});
}

void AllianceDepotObject::ActiveFalseAll() {
  BuildingLooks::Show(GetObject(), false, false, false, false, kBuildingLooks);
}

void AllianceDepotObject::Init(const std::vector<int32_t>& _LiCoordinate,
                               const rules::FieldData& _ViewPortData) {
  engine::Object& root = GetObject();
  // Cleared before anything can return early, so a wrong record type or an unknown state ends with
  // no look, where a farm in an unknown state keeps its old one.
  ActiveFalseAll();
  FieldChild(root, "info")->SetActive(true);
  BaseObject::Init(_LiCoordinate, _ViewPortData);
  auto* d = rules::FieldDataAs<pc::FieldAllianceDepotShortInfo>(_ViewPortData);
  if (!d) return;
  // The copy feeds the redraw in OnMarchListByViewportOfBoth and outlives the caller's record.
  fieldAllianceDepotShortInfo = *d;
  const std::string name = GU::GetFieldObjectName(FieldObjType::FO_AllianceDepot);
  auto* label = FieldPart<widgets::UILabel>(root, "info/nameLabel");
  label->SetDepth(GetDepthByTableIndex() + 1);
  SetIdentify(Opt(d->OwnerAllianceUUID), "", label);
  LookAndText l = TerritoryFirst(_LiCoordinate);
  if (!l.decided) {
    const uint16_t s = d->DepotStateType;
    if (s <= 1) l.damaged = true, l.key = 10204;
    if (s == 2) l.normal = l.building = true, l.key = 10203;
    // State 3 leaves the key at 0, so the label shows just the depot's name.
    if (s == 3) l.normal = true;
    if (s > 3) return;  // an unknown state shows no look and keeps the text
  }
  Apply(root, l, kBuildingLooks);
  label->SetText(StateText(l.key, name));
}

// Same replay as for the farm: the stored record goes through Init again to pick up changes in the
// surrounding territory.
void AllianceDepotObject::OnMarchListByViewportOfBoth() {
  if (fieldAllianceDepotShortInfo)
    Init(liCoordinate, rules::FieldData{&*fieldAllianceDepotShortInfo});
}

// --- Alliance monster --------------------------------------------------------------------------

namespace {
// The state in which the power tag and the hero are shown. Other states above 2 still get the
// normal look, but neither of these.
constexpr uint16_t kSummon = 4;
}

// Percent of full power for the label, rounded up so that a monster with any power left never
// reads 0: 1 of 1000 is 0.1 and becomes 1. Rounding up alone would also show 995 of 1000 as 100,
// so anything below full is held to 99.
int AllianceMonsterObjectInfo::PowerPercent(int64_t current, float full) {
  // A level without troops has no full power: nothing is left to show.
  if (!(full > 0)) return 0;
  const double ratio = static_cast<double>(current) / full;
  int percent = base::TruncSaturate<int>(std::ceil(ratio * 100.0));
  // Full is cut to a whole number for the comparison because the current power is whole: with a
  // full power of 1000.5, a monster at 1000 counts as full and reads 100 rather than 99.
  if (current < base::TruncSaturate<int64_t>(full)) percent = std::min(percent, 99);
  return percent;
}

// Hides the whole tag outside the summoned state. It reads the stored info, so SetInfo has to come
// first, as AllianceMonsterObject::Init does.
void AllianceMonsterObjectInfo::Set() {
  const bool shown = info && info->StateType == kSummon;
  GetObject().SetActive(shown);
  if (shown) Refresh();
}

// Repeats Refresh so that the remaining time keeps moving between records. The test also guards
// Refresh, which dereferences info without checking it.
void AllianceMonsterObjectInfo::Update() {
  if (info && info->StateType == kSummon) Refresh();
}

// Needs info to be set; Set and Update both check that before calling.
void AllianceMonsterObjectInfo::Refresh() {
  const float full = GU::GetAllianceMonsterPower(info->AllianceMonsterLevel);
  const int percent = PowerPercent(info->CurrentMonsterPower, full);
  FieldPart<widgets::UILabel>(GetObject(), "progressLabel")
      ->SetText(text::QorLocal::Format("String_UI_Alliance", 90, percent));
  // The bar takes the plain ratio without the rounding of PowerPercent, so 995 of 1000 fills it to
  // 0.995 beside a label of 99. The test on full avoids dividing by zero for a level without
  // troops.
  FieldPart<widgets::UIProgressBar>(GetObject(), "progressBar")
      ->SetValue(full > 0 ? static_cast<float>(info->CurrentMonsterPower / full) : 0.0f);
  FieldPart<widgets::UILabel>(GetObject(), "remainTimeLabel")
      ->SetText(GU::GetAllianceMonsterRemainTimeText(info->AllianceMonsterStartTick));
}

void AllianceMonsterObject::Init(const std::vector<int32_t>& _LiCoordinate,
                                 const rules::FieldData& _ViewPortData) {
  BaseObject::Init(_LiCoordinate, _ViewPortData);
  auto* m = rules::FieldDataAs<pc::FieldAllianceMonsterShortInfo>(_ViewPortData);
  if (!m) return;
  // Stored before anything is drawn: OnFieldViewport compares new records with it, and
  // OnMarchListByViewportOfBoth replays it.
  data = *m;
  engine::Object& root = GetObject();
  if (!tag)
    tag = LoadNameTag<AllianceMonsterObjectInfo>(
        root, GU::GetObjectNameTagPath(FieldObjType::FO_AllianceMonster1),
        "AllianceMonsterObjectInfo");
  FieldChild(root, "info")->SetActive(true);
  tag->SetInfo(*m);
  tag->Set();
  SetSpriteDepth(
      {FieldChild(root, "normal"), FieldChild(root, "damaged"), FieldChild(root, "destroying")});
  // The building look is drawn one step above the others, because in state 2 it is shown together
  // with the normal look and would otherwise share its depth.
  SetSpriteDepth(1, {FieldChild(root, "building")});
  AllActiveFalse();
  const std::string name = GU::GetAllianceInitialWithText(
      Opt(m->OwnerAllianceInitial), GU::GetFieldObjectName(FieldObjType::FO_AllianceMonster1));
  auto* label = FieldPart<widgets::UILabel>(root, "info/nameLabel");
  SetIdentify(Opt(m->OwnerAllianceUUID), "", label);
  // As with farm and depot, a damaged or falling fortress nearby decides look and text before the
  // monster's own state does. It does not affect the hero below, which depends on StateType alone.
  LookAndText l = TerritoryFirst(_LiCoordinate);
  if (!l.decided) {
    if (m->StateType <= 1)
      l.damaged = true, l.key = 10204;
    else if (m->StateType == 2)
      l.normal = l.building = true, l.key = 10203;
    else
      l.normal = true;
  }
  Apply(root, l, kMonsterLooks);
  label->SetText(StateText(l.key, name));
  FieldPart<widgets::UILabel>(root, "info/lvLabel")->SetText(std::to_string(m->Level));
  engine::Object* heroRoot = FieldChild(root, "greatmanRoot");
  auto clearHero = [&] {
    // Walks a copy of the child list, so destroying children cannot disturb the loop whatever
    // Destroy does to the original list.
    for (engine::Object* c : std::vector<engine::Object*>(heroRoot->Children()))
      GetEngine().Destroy(c);
  };
  if (m->StateType != kSummon) {
    clearHero();
    // No hero type is remembered once the hero is gone.
    greatmanType = -1;
    return;
  }
  const auto& rows = datatables::AllianceBuildingTable()->AllianceMonster_Attribute;
  auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
    return r.AllianceMonsterLevel == m->AllianceMonsterLevel;
  });
  // A level missing from the table falls back to type 0, which is then looked up like any other
  // type.
  const int type = row == rows.end() ? 0 : static_cast<int>(row->GreatManType);
  // Init runs again on every replay, so a hero of the right type that already stands is left
  // alone; rebuilding it would restart its pose and its effect. The child count is checked too,
  // since a matching type with an empty root still needs a hero.
  if (heroRoot->ChildCount() > 0 && greatmanType == type) return;
  clearHero();
  // Has to follow clearHero: this effect is given greatmanRoot as its parent and would be removed
  // with the old hero if it came first.
  CreateEffect(DisplayEffect::DE_AllianceMonster_Keep);
  greatmanType = type;
  const auto* entry = core::FindPathRow(
      core::GameData::PathData()->FieldGreatmanUnitPath,
      [&](const core::cFieldGreatmanUnitPath& p) { return static_cast<int>(p.type) == type; });
  engine::Object* hero = InstantiateOrBare(*heroRoot, entry ? entry->path : "", "Greatman");
  // A hero without this animation component simply stands there.
  if (auto* pose = hero->GetComponentInChildren<ui::FieldGreatmanAnimation>(true))
    pose->StartCoroutineAlMonster();
}

// Gives every sprite under the given objects one common depth, the table depth plus _AddedDepth:
// with a table depth of 50 and 1 added, each becomes 51. Null entries are skipped.
void AllianceMonsterObject::SetSpriteDepth(int _AddedDepth,
                                           const std::vector<engine::Object*>& _Objs) {
  const int depth = GetDepthByTableIndex() + _AddedDepth;
  for (engine::Object* o : _Objs) {
    if (!o) continue;
    auto sprites = o->GetComponentsInChildren<widgets::UISprite>(true);
    // Without the art the look's one sprite stands in.
    if (sprites.empty()) sprites.push_back(FieldPart<widgets::UISprite>(*o, "sprite"));
    for (auto* sp : sprites) sp->SetDepth(depth);
  }
}

void AllianceMonsterObject::AllActiveFalse() {
  BuildingLooks::Show(GetObject(), false, false, false, false, kMonsterLooks);
}

// Does nothing when there is no current field view or no tile at this position. The tile is
// required even for the Keep effect, which is attached to greatmanRoot; the other effects go on
// the tile, so they are not cleared along with the hero.
void AllianceMonsterObject::CreateEffect(DisplayEffect _DisplayEffect) {
  FieldObject* view = FieldObject::Current();
  Tile* tile = view ? view->GetTile(liCoordinate) : nullptr;
  if (!tile) return;
  engine::Object& parent = _DisplayEffect == DisplayEffect::DE_AllianceMonster_Keep
                               ? *FieldChild(GetObject(), "greatmanRoot")
                               : tile->GetObject();
  AddDisplayEffect(parent, _DisplayEffect);
}

// Looks for this monster's position in the newest viewport reply and redraws only if its record
// changed. Records without a position are skipped, and the first one at the same position ends the
// search.
void AllianceMonsterObject::OnFieldViewport() {
  if (!data) return;
  auto reply = core::GameData::FieldInfo()->RspFieldViewport_data;
  if (!reply || !reply->FieldAlMonster) return;
  for (auto& r : *reply->FieldAlMonster) {
    if (!r.Pos || !data->Pos || !GU::CheckSamePos(*r.Pos, *data->Pos)) continue;
    if (GU::CheckSameAllianceMonsterInfo(&*data, &r)) return;
    // Both states are taken before data is overwritten, since the appear and disappear effects
    // depend on the step between them. A change from 2 to 4 plays appear, from 4 to another state
    // disappear, and a change of power within 4 plays neither.
    const bool was = data->StateType == kSummon, now = r.StateType == kSummon;
    if (!was && now) CreateEffect(DisplayEffect::DE_AllianceMonster_Appear);
    if (was && !now) CreateEffect(DisplayEffect::DE_AllianceMonster_Disappear);
    pc::FieldAllianceMonsterShortInfo copy = r;
    data = copy;
    // Init gets a pointer to the stored record, not to the reply's entry, so the later replays and
    // this one take the same path.
    Init(liCoordinate, rules::FieldData{&*data});
    return;
  }
}

// Replays the stored record; the hero survives this when its type is unchanged.
void AllianceMonsterObject::OnMarchListByViewportOfBoth() {
  if (data) Init(liCoordinate, rules::FieldData{&*data});
}

// --- Wonder ------------------------------------------------------------------------------------

void WonderObject::Init(const std::vector<int32_t>& _LiCoordinate,
                        const rules::FieldData& _ViewPortData) {
  engine::Object& root = GetObject();
  // All three looks are switched off first because the code below only ever switches them on.
  // States 3 and 4 therefore show none of them.
  for (const char* n : {"building", "fire", "damaged"}) FieldChild(root, n)->SetActive(false);
  BaseObject::Init(_LiCoordinate, _ViewPortData);
  auto* w = rules::FieldDataAs<pc::FieldAllianceWonderShortInfo>(_ViewPortData);
  if (!w) return;
  wonder = *w;
  const auto kind = static_cast<FieldObjType>(w->Type);
  if (!wonderObjectInfo)
    wonderObjectInfo =
        LoadNameTag<WonderObjectInfo>(root, GU::GetObjectNameTagPath(kind), "WonderObjectInfo");
  // The qualified call runs BaseObject's own Init on the tag; the wonder's data then arrives
  // through SetInfo.
  wonderObjectInfo->BaseObject::Init(_LiCoordinate, _ViewPortData);
  wonderObjectInfo->SetInfo(*w);
  const uint16_t s = w->StateType;
  auto* flag = FieldPart<widgets::UISprite>(root, "flag");
  if (s <= 1) FieldChild(root, "damaged")->SetActive(true);
  if (s == 2) FieldChild(root, "building")->SetActive(true);
  if (s == 5 || s == 6 || s == 7) FieldChild(root, "damaged")->SetActive(true);
  // State 7 adds the fire to the damaged look switched on just above.
  if (s == 7) FieldChild(root, "fire")->SetActive(true);
  flag->GetObject().SetActive(s >= 3);
  if (s >= 3) SetNationalFlag(flag, w->OwnerAllianceNationFlag);
  // The old protection effect is dropped on every Init and made again only if the wonder is still
  // protected, so repeated calls never stack effects. The handle is weak, so an effect that is
  // already gone is simply passed over.
  if (engine::Object* old = protectEffect.Get()) GetEngine().Destroy(old);
  protectEffect = {};
  if (GU::CheckProtectedWonder(w->ConstructedTick)) {
    const auto& rows = datatables::AllianceBuildingTable()->Wonde_FieldDisplayEffect;
    auto row = std::find_if(rows.begin(), rows.end(),
                            [&](const auto& r) { return r.FieldObjType == kind; });
    // A wonder type without a row in the table stays without an effect, and the handle stays
    // empty.
    if (row != rows.end())
      protectEffect = AddDisplayEffect(*FieldChild(root, "effectRoot"), row->DisplayEffect)->Weak();
  }
}

// Renames the model's parts to the names Init looks up and hides them. The first loop gathers all
// descendants, however deep, with an explicit stack; renaming starts only when the list is
// complete. A child called "x_building" becomes "building" and "x_Effect" becomes "fire"; the
// match is case-sensitive.
void WonderObject::SetInspector() {
  std::vector<engine::Object*> all;
  std::vector<engine::Object*> open{&GetObject()};
  while (!open.empty()) {
    engine::Object* o = open.back();
    open.pop_back();
    for (engine::Object* c : o->Children()) {
      all.push_back(c);
      open.push_back(c);
    }
  }
  auto endsWith = [](const std::string& n, std::string_view tail) {
    return n.size() >= tail.size() && n.compare(n.size() - tail.size(), tail.size(), tail) == 0;
  };
  // The looks keep their art's names; Init finds them under the names it uses.
  for (engine::Object* o : all) {
    if (endsWith(o->Name(), "building")) {
      o->SetName("building");
      o->SetActive(false);
    } else if (endsWith(o->Name(), "Effect")) {
      o->SetName("fire");
      o->SetActive(false);
    }
  }
}

// Removes the protection effect once the protection time is over, without waiting for a new
// record. After that the handle is empty and further calls have nothing to destroy.
void WonderObject::Update() {
  if (!wonder || GU::CheckProtectedWonder(wonder->ConstructedTick)) return;
  if (engine::Object* o = protectEffect.Get()) GetEngine().Destroy(o);
  protectEffect = {};
}

void WonderObjectInfo::SetInfo(const pc::FieldAllianceWonderShortInfo& record) {
  wonder = record;
  engine::Object& root = GetObject();
  // Remembered so that Update counts down only while protection lasts and hides the panel once.
  isProtected = GU::CheckProtectedWonder(record.ConstructedTick);
  FieldChild(root, "protectInfo")->SetActive(isProtected);
  engine::Object* leader = FieldChild(root, "defLeaderIcon");
  if (record.LeaderBuffInfo)
    SetTimer(record.LeaderBuffInfo->LeaderBuffEndTick, leader);
  else
    leader->SetActive(false);
  const auto kind = static_cast<FieldObjType>(record.Type);
  const std::string name = GU::GetAllianceInitialWithText(Opt(record.OwnerAllianceInitial),
                                                          GU::GetFieldObjectName(kind));
  const GU::SymbolOptions symbol = record.OwnerAllianceSymbol.value_or(GU::SymbolOptions{});
  GU::CreateAllianceSymbolIcon(FieldChild(root, "symbolPos"), &symbol);
  auto* state = FieldPart<widgets::UILabel>(root, "stateLabel");
  state->SetDepth(GetDepthByTableIndex() + 1);
  SetIdentify(Opt(record.OwnerAllianceUUID), Opt(record.OccupierAllianceUUID),
              Opt(record.OccupierLordUUID), state, nullptr);
  // States not listed, such as 3, 4 and 6, keep key 0 and show the name alone.
  int key = 0;
  switch (record.StateType) {
    case 1:
      key = 10204;
      break;
    case 2:
      key = 10203;
      break;
    case 5:
      key = 10206;
      break;
    case 7:
      key = 10205;
      break;
    default:
      break;
  }
  state->SetText(StateText(key, name));
  // Fills the countdown at once, so the panel does not show an old time until the next frame. It
  // relies on wonder and isProtected, both set above.
  Update();
}

void WonderObjectInfo::Update() {
  if (!isProtected || !wonder) return;
  // The end is the construction tick plus the protection seconds times GU::BaseSec. The 64-bit
  // factor keeps the product from being computed in int, and the saturating sum stops at the limit
  // instead of wrapping to a time in the past.
  const int64_t end = base::SaturatingAdd(
      wonder->ConstructedTick,
      int64_t{GU::GetConstIntValue(nDataTables::ConstValueType::CVT_WonderProtectTimeSec)} *
          GU::BaseSec);
  const int64_t remain = base::SaturatingSub(end, ObservedTick());
  if (remain > 0) {
    protectTime_.On(GetObject(), "protectInfo/protectTimeLabel")
        ->SetText(GU::GetTimeTextUseNanoSec(remain));
    return;
  }
  FieldChild(GetObject(), "protectInfo")->SetActive(false);
  // From here on Update returns at its first test, until SetInfo finds the wonder protected again.
  isProtected = false;
}

// --- Palace and ballistas ----------------------------------------------------------------------

void PalaceObject::Init(const std::vector<int32_t>& _LiCoordinate,
                        const rules::FieldData& _ViewPortData) {
  BaseObject::Init(_LiCoordinate, _ViewPortData);
  auto* p = rules::FieldDataAs<pc::FieldPalaceObjShortInfo>(_ViewPortData);
  if (!p) return;
  fieldPalaceInfo = *p;
  engine::Object& root = GetObject();
  const auto* summary = PalaceSummary();
  const bool siege = SiegeRunning();
  if (!palaceObjectInfo)
    palaceObjectInfo = LoadNameTag<PalaceObjectInfo>(
        root, GU::GetObjectNameTagPath(FieldObjType::FO_Palace), "PalaceObjectInfo");
  // The shield stands whenever no siege runs. Testing the weak handle first keeps a repeated Init
  // from adding a second one.
  if (!siege && !shield.Get())
    shield = AddDisplayEffect(root, DisplayEffect::DE_Palace_Protect)->Weak();
  if (siege) {
    if (engine::Object* s = shield.Get()) GetEngine().Destroy(s);
    shield = {};
  }
  auto* flag = FieldPart<widgets::UISprite>(root, "flag");
  // The flag needs a summary with both an emperor and an alliance, and it is taken down during a
  // siege. The check of summary comes first because the later terms dereference it.
  const bool flown = summary && !Opt(summary->EmperorLordUUID).empty() &&
                     !Opt(summary->AllianceUUID).empty() && !siege;
  flag->GetObject().SetActive(flown);
  if (flown) SetNationalFlag(flag, summary->AllianceNationFlagType);
  palaceObjectInfo->BaseObject::Init(_LiCoordinate, _ViewPortData);
  palaceObjectInfo->SetInfo(*fieldPalaceInfo);
}

// Draws the palace again from its stored record, which picks up a changed summary, such as a siege
// that has begun or ended. Nothing happens before the first valid Init.
void PalaceObject::Reinit() {
  if (fieldPalaceInfo) Init(liCoordinate, rules::FieldData{&*fieldPalaceInfo});
}

void PalaceObjectInfo::SetInfo(const pc::FieldPalaceObjShortInfo& record) {
  palace = record;
  engine::Object& root = GetObject();
  engine::Object* leader = FieldChild(root, "defLeaderIcon");
  if (record.LeaderBuffInfo)
    SetTimer(record.LeaderBuffInfo->LeaderBuffEndTick, leader);
  else
    leader->SetActive(false);
  const auto* summary = PalaceSummary();
  const bool siege = SiegeRunning();
  std::string alliance, lord, initial, nick;
  GU::SymbolOptions symbol;
  // During a siege the tag names whoever holds the palace now, from the field record. In peace it
  // names the emperor from the summary, and without a summary the record is the only source left.
  if (siege || !summary) {
    alliance = Opt(record.AllianceUUID);
    lord = Opt(record.OccupierLordUUID);
    initial = Opt(record.AllianceInitial);
    nick = Opt(record.OccupierNickname);
    symbol = record.AllianceSymbolType.value_or(GU::SymbolOptions{});
  } else {
    alliance = Opt(summary->AllianceUUID);
    lord = Opt(summary->EmperorLordUUID);
    initial = Opt(summary->AllianceInitial);
    nick = Opt(summary->EmperorNickname);
    symbol = summary->AllianceSymbolType.value_or(GU::SymbolOptions{});
  }
  engine::Object* symbolPos = FieldChild(root, "symbolPos");
  symbolPos->SetActive(!alliance.empty());
  FieldChild(root, "occupierLordInfo")->SetActive(!lord.empty());
  auto* label = FieldPart<widgets::UILabel>(root, "occupierLordInfo/nicknameLabel");
  label->SetText(GU::GetAllianceInitialWithText(initial, nick));
  if (!alliance.empty()) GU::CreateAllianceSymbolIcon(symbolPos, &symbol);
  SetIdentify("", Opt(record.AllianceUUID), Opt(record.OccupierLordUUID), label);
  FieldChild(root, "protectInfo")->SetActive(!siege);
  // Writes the countdown straight away rather than a frame later.
  Update();
}

void PalaceObjectInfo::Update() {
  const auto* summary = PalaceSummary();
  // There is a countdown only in peace; during a siege SetInfo hides the panel.
  if (!summary || summary->IsStartSiege) return;
  // Clamped at 0 so an overdue siege does not show a negative time: a next tick of 500 at tick 620
  // gives -120 and is shown as 0.
  const int64_t left =
      std::max<int64_t>(0, base::SaturatingSub(summary->SiegeNextTick, ObservedTick()));
  protectTime_.On(GetObject(), "protectInfo/protectTimeLabel")
      ->SetText(GU::GetTimeTextUseNanoSec(left));
}

void PalaceBallistaObject::Init(const std::vector<int32_t>& _LiCoordinate,
                                const rules::FieldData& _ViewPortData) {
  BaseObject::Init(_LiCoordinate, _ViewPortData);
  auto* b = rules::FieldDataAs<pc::FieldPalaceObjShortInfo>(_ViewPortData);
  if (!b) return;
  fieldPalaceFortressInfo = *b;
  // Copied, or cleared when there is no summary, so that values from an earlier Init do not stay
  // behind.
  if (const auto* summary = PalaceSummary())
    shortPalaceInfo = *summary;
  else
    shortPalaceInfo.reset();
  AddComponent();
  engine::Object& root = GetObject();
  const auto kind = static_cast<FieldObjType>(b->FOType);
  const bool siege = SiegeRunning();
  if (!palaceBallistaObjectInfo)
    palaceBallistaObjectInfo = LoadNameTag<PalaceBallistaObjectInfo>(
        root, GU::GetObjectNameTagPath(kind), "PalaceBallistaObjectInfo");
  palaceBallistaObjectInfo->BaseObject::Init(_LiCoordinate, _ViewPortData);
  palaceBallistaObjectInfo->SetInfo(*b);
  if (!siege && !shield.Get()) {
    const auto& rows = datatables::PalaceTable()->Ballista_Attribute;
    auto row = std::find_if(rows.begin(), rows.end(),
                            [&](const auto& r) { return r.FieldObjType == kind; });
    // Each ballista type has its own shield effect in the table; without a row no shield is made
    // and the next Init looks again.
    if (row != rows.end()) shield = AddDisplayEffect(root, row->DisplayEffectType)->Weak();
  }
  if (siege) {
    if (engine::Object* s = shield.Get()) GetEngine().Destroy(s);
    shield = {};
  }
  // The crew stands at its ballista only during a siege.
  FieldChild(root, "crew")->SetActive(siege);
  // The handles are weak, so units destroyed since SetAnimation collected them are skipped.
  for (const auto& h : unitAnimationList)
    if (ui::UnitAnimation* a = h.Get()) a->GetObject().SetActive(siege);
}

// Rebuilds the list from scratch, so calling it again adds no duplicates. Init uses the list to
// show or hide the units.
void PalaceBallistaObject::SetAnimation() {
  unitAnimationList.clear();
  for (auto* a : GetObject().GetComponentsInChildren<ui::UnitAnimation>(true))
    unitAnimationList.push_back(a->WeakAs<ui::UnitAnimation>());
}

// Replays the stored record so that shield and crew follow the current siege state.
void PalaceBallistaObject::Reinit() {
  if (fieldPalaceFortressInfo) Init(liCoordinate, rules::FieldData{&*fieldPalaceFortressInfo});
}

void PalaceBallistaObjectInfo::SetInfo(const pc::FieldPalaceObjShortInfo& record) {
  engine::Object& root = GetObject();
  auto* label = FieldPart<widgets::UILabel>(root, "nicknameLabel");
  const bool held = !Opt(record.OccupierLordUUID).empty();
  if (held) {
    label->SetText(
        GU::GetAllianceInitialWithText(Opt(record.AllianceInitial), Opt(record.OccupierNickname)));
    engine::Object* symbolPos = FieldChild(root, "symbolPos");
    symbolPos->SetActive(!Opt(record.AllianceUUID).empty());
    if (!Opt(record.AllianceUUID).empty()) {
      const GU::SymbolOptions symbol = record.AllianceSymbolType.value_or(GU::SymbolOptions{});
      GU::CreateAllianceSymbolIcon(symbolPos, &symbol);
    }
  }
  engine::Object* leader = FieldChild(root, "defLeaderIcon");
  if (record.LeaderBuffInfo)
    SetTimer(record.LeaderBuffInfo->LeaderBuffEndTick, leader);
  else
    leader->SetActive(false);
  SetIdentify("", Opt(record.AllianceUUID), Opt(record.OccupierLordUUID), label);
  // The battle marker needs both a running siege and an occupier.
  FieldChild(root, "battleInfo")->SetActive(SiegeRunning() && held);
}

// --- Alliance bookmark flag --------------------------------------------------------------------

void AllianceBookmarkObject::SetInfo(const std::vector<int32_t>& _Pos) {
  pos = _Pos;
  engine::Object* waving = FieldChild(GetObject(), "wavingEffect");
  auto& created = core::GameData::MyAllianceInfo->bookmarkToCreated;
  auto it = std::find_if(created.begin(), created.end(),
                         [&](const std::vector<int32_t>& c) { return GU::CheckSamePos(c, _Pos); });
  if (it == created.end()) {
    waving->SetActive(true);
    return;
  }
  waving->SetActive(false);
  created.erase(it);
  EnsureClips();
  // Must come before StartRoutine, which runs FallThenWave up to its first suspension at once: if
  // the fall were not playing yet, the loop would end immediately and the wave would start without
  // it.
  PlayAnimation(static_cast<int>(AllianceBookmarkAnimationType::Fall));
  // Ends a routine left from an earlier call, so that two of them never drive the same flag.
  // Stopping an ended or empty handle does nothing.
  fall_.Stop();
  fall_ = StartRoutine(FallThenWave(this));
}

// A flag model without its clips gets a fall that ends and a wave that loops, so the fall
// still hands over to the wave.
void AllianceBookmarkObject::EnsureClips() {
  if (GetObject().GetComponentInChildren<engine::Animation>(true)) return;
  auto* anim = FieldPart<engine::Animation>(GetObject(), "Animation");
  anim->playAutomatically = false;
  anim->AddClip(std::make_shared<engine::AnimationClip>("Fall", fallSec, engine::WrapMode::Once));
  anim->AddClip(std::make_shared<engine::AnimationClip>("Waving", 1.0f, engine::WrapMode::Loop));
  InitAnimation();
}

// Checks once a frame whether the fall still plays, then switches to the wave and its effect. The
// object comes in as a pointer because a reference parameter would not be kept in the coroutine
// frame; the routine is stopped with its owner, so self is not used after that.
engine::Routine AllianceBookmarkObject::FallThenWave(AllianceBookmarkObject* self) {
  while (self->CheckPlayingAnimation(static_cast<int>(AllianceBookmarkAnimationType::Fall)))
    co_await engine::NextFrame{};
  self->PlayAnimation(static_cast<int>(AllianceBookmarkAnimationType::Waving));
  FieldChild(self->GetObject(), "wavingEffect")->SetActive(true);
}

}  // namespace field
