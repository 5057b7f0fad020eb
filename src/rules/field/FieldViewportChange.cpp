/*
 * Decides whether two short-info records of one kind still agree in a declared list of fields.
 * Each kind has a table of field paths with a way to compare them, and kComparators joins it to
 * the record's descriptor. The typed checks go through Check to CompareDeclaredFields, which
 * resolves each path by name in both records and stops at the first difference. Because fields are
 * found by name at run time, the compiler does not catch a misspelt path. Comparing is not
 * read-only: symbol lists are sorted in place in the records passed in.
 */
#include "rules/field/FieldViewportChange.h"

#include <algorithm>

#include "base/Record.h"
#include "core/Debug.h"
#include "protocol/FieldObjectRecords.h"

namespace rules {

namespace pc = packet_client2continent;

namespace {

// V compares the whole value, N the number of list entries, S alliance symbols regardless of their
// order.
constexpr auto V = CompareAs::Value;
constexpr auto N = CompareAs::Count;
constexpr auto S = CompareAs::Symbols;

// A field left out of a list does not count as a change. The two effect lists are compared by
// length, so one effect replaced by another leaves the town the same.
constexpr ComparedField kTown[] = {
    {"Pos", V},      {"AllianceUUID", V}, {"CastleLevel", V},        {"Fire", V},
    {"LordID", V},   {"NationType", V},   {"AllianceSymbol", S},     {"IsShieldOn", V},
    {"TownUUID", V}, {"LordNickname", V}, {"AllianceEffectList", N}, {"LordEffectList", N}};
constexpr ComparedField kCamp[] = {{"Pos", V}, {"OccupierLordUUID", V}, {"LordNickname", V}};
// A dotted path reaches into a nested record, which may be absent; absent on both sides counts as
// equal.
constexpr ComparedField kFarm[] = {{"Pos", V},
                                   {"GatherEndTick", V},
                                   {"GatherStartTick", V},
                                   {"Level", V},
                                   {"LordNickname", V},
                                   {"OccupierLordUUID", V},
                                   {"OccupyingMarchUUID", V},
                                   {"RemainResource.Amount", V},
                                   {"RemainResource.Type", V},
                                   {"Type", V},
                                   {"OccupyingTroopTypeList", N}};
constexpr ComparedField kMonster[] = {{"Pos", V}, {"Level", V}, {"Type", V}};
constexpr ComparedField kRuin[] = {{"Pos", V}, {"LifeStartTick", V}};
constexpr ComparedField kRaidMonster[] = {{"RaidMonsterType", V}, {"Level", V}, {"Pos", V}};
constexpr ComparedField kTreasureBox[] = {{"Level", V}, {"LifeStartTick", V}, {"Pos", V}};
constexpr ComparedField kFortress[] = {{"Level", V},
                                       {"FortressStateType", V},
                                       {"Durability", V},
                                       {"FortressName", V},
                                       {"OwnerAllianceSymbol", S},
                                       {"OwnerAllianceNationFlag", V},
                                       {"OwnerAllianceInitial", V},
                                       {"OccupierLordNickname", V},
                                       {"Pos", V},
                                       {"LeaderBuffInfo.LeaderBuffType", V},
                                       {"LeaderBuffInfo.LeaderBuffEndTick", V}};
constexpr ComparedField kAlFarm[] = {{"Level", V},
                                     {"FarmStateType", V},
                                     {"RemainResourceAmount", V},
                                     {"CurrentStateEndTick", V},
                                     {"TotalFarmingSpeed", V},
                                     {"Pos", V}};
constexpr ComparedField kDepot[] = {
    {"Level", V}, {"DepotStateType", V}, {"CurrentStateEndTick", V}, {"Pos", V}};
constexpr ComparedField kPalace[] = {{"FOType", V},
                                     {"OccupierLordUUID", V},
                                     {"OccupierNickname", V},
                                     {"OccupierGreatmanType", V},
                                     {"AllianceNationFlag", V},
                                     {"LeaderBuffInfo.LeaderBuffType", V},
                                     {"LeaderBuffInfo.LeaderBuffEndTick", V},
                                     {"AllianceUUID", V},
                                     {"AllianceName", V},
                                     {"AllianceInitial", V},
                                     {"AllianceSymbolType", S},
                                     {"Pos", V}};
constexpr ComparedField kWonder[] = {{"Pos", V},
                                     {"Level", V},
                                     {"Type", V},
                                     {"Durability", V},
                                     {"RemainWorkAmount", V},
                                     {"StateType", V},
                                     {"CurrentStateEndTick", V},
                                     {"ConstructedTick", V},
                                     {"OwnerAllianceUUID", V},
                                     {"OwnerAllianceInitial", V},
                                     {"OwnerAllianceSymbol", S},
                                     {"OwnerAllianceNationFlag", V},
                                     {"OccupierLordUUID", V},
                                     {"OccupierLordNickname", V},
                                     {"OccupierLordGreatmanType", V},
                                     {"OccupierAllianceUUID", V},
                                     {"LeaderBuffInfo.LeaderBuffType", V},
                                     {"LeaderBuffInfo.LeaderBuffEndTick", V},
                                     {"OccupierAllianceInitial", V},
                                     {"OccupierAllianceSymbol", S}};
constexpr ComparedField kAlMonster[] = {{"Pos", V},
                                        {"Level", V},
                                        {"CurrentMonsterPower", V},
                                        {"RemainWorkAmount", V},
                                        {"StateType", V},
                                        {"CurrentStateStartTick", V},
                                        {"CurrentStateEndTick", V},
                                        {"CurrentWorkerWps", V},
                                        {"OwnerAllianceUUID", V},
                                        {"OwnerAllianceInitial", V},
                                        {"AllianceMonsterLevel", V},
                                        {"AllianceMonsterStartTick", V}};
constexpr ComparedField kBandit[] = {
    {"Pos", V}, {"Level", V}, {"CanSendMarch", V}, {"EliteBanditList", N}};

// Position matters: Index picks entries by number, so both lists must keep the same order and grow
// together. Each entry's descriptor must also belong to the record type its typed check passes,
// because the comparison works on untyped pointers.
const ViewportComparator kComparators[] = {
    {"CheckSameTownViewportInfo", &pc::FieldTownShortInfo::kClientRecordDesc, kTown},
    {"CheckSameCampViewportInfo", &pc::FieldCampShortInfo::kClientRecordDesc, kCamp},
    {"CheckSameFarmViewportInfo", &pc::FieldFarmShortInfo::kClientRecordDesc, kFarm},
    {"CheckSameMonsterViewportInfo", &pc::FieldMonsterShortInfo::kClientRecordDesc, kMonster},
    {"CheckSameRuinViewportInfo", &pc::FieldRuinsShortInfo::kClientRecordDesc, kRuin},
    {"CheckSameRaidMonsterViewportInfo", &pc::FieldRaidMonsterShortInfo::kClientRecordDesc,
     kRaidMonster},
    {"CheckSameTreasureBoxViewportInfo", &pc::FieldTreasureBoxShortInfo::kClientRecordDesc,
     kTreasureBox},
    {"CheckSameAllianceFortressInfo", &pc::FieldAllianceFortressShortInfo::kClientRecordDesc,
     kFortress},
    {"CheckSameAllianceFarmInfo", &pc::FieldAllianceFarmShortInfo::kClientRecordDesc, kAlFarm},
    {"CheckSameAllianceDepotInfo", &pc::FieldAllianceDepotShortInfo::kClientRecordDesc, kDepot},
    {"CheckSamePalaceBallistaInfo", &pc::FieldPalaceObjShortInfo::kClientRecordDesc, kPalace},
    {"CheckSameAllianceWonderInfo", &pc::FieldAllianceWonderShortInfo::kClientRecordDesc, kWonder},
    {"CheckSameAllianceMonsterInfo", &pc::FieldAllianceMonsterShortInfo::kClientRecordDesc,
     kAlMonster},
    {"CheckSameBanditInfo", &pc::FieldBanditNestShortInfo::kClientRecordDesc, kBandit},
};

// Subscripts into kComparators, from kTownIdx at 0 to kBanditIdx at 13.
enum Index {
  kTownIdx,
  kCampIdx,
  kFarmIdx,
  kMonsterIdx,
  kRuinIdx,
  kRaidIdx,
  kBoxIdx,
  kFortressIdx,
  kAlFarmIdx,
  kDepotIdx,
  kPalaceIdx,
  kWonderIdx,
  kAlMonsterIdx,
  kBanditIdx,
};

// The field a path names and the record holding it; null when a nested record is absent or
// the path names nothing (a declaration fault, logged).
const base::FieldDesc* Resolve(const base::RecordDesc& desc, std::string_view path, void*& record,
                               bool& missing) {
  // Lets the caller tell an absent nested record from a path that cannot be followed, as both
  // return null.
  missing = false;
  const base::RecordDesc* cur = &desc;
  // Each pass takes one step of the path. For RemainResource.Amount the first finds
  // RemainResource, moves record to the nested object and leaves Amount; the second finds no dot
  // and returns that field.
  for (;;) {
    const auto dot = path.find('.');
    const auto* f = cur->FindField(path.substr(0, dot));
    if (!f) {
      core::Debug::Log("viewport comparator: no field " + std::string(path));
      return nullptr;
    }
    if (dot == std::string_view::npos) return f;
    if (f->type->kind != base::FieldKind::kRecordPtr) return nullptr;
    // record is the caller's own pointer and must end on the direct holder of the field, because
    // the returned descriptor's In is applied to it.
    record = f->type->record->ops->shared_get(f->In(record));
    if (!record) {
      missing = true;
      return nullptr;
    }
    cur = f->type->record;
    path = path.substr(dot + 1);
  }
}

// An absent optional list counts as 0, the same as an empty one, so going from absent to empty is
// no change. A field that is no list also gives 0.
std::size_t Count(const base::FieldDesc& f, void* record) {
  const base::TypeDesc* t = f.type;
  void* list = f.In(record);
  if (t->kind == base::FieldKind::kOptional) {
    list = const_cast<void*>(t->optional->get(list));
    if (!list) return 0;
    t = t->elem;
  }
  return t->kind == base::FieldKind::kList ? t->list->size(list) : 0;
}

bool SameField(const base::RecordDesc& desc, const ComparedField& field, void* a, void* b) {
  bool missingA = false, missingB = false;
  // Resolve moves these to the nested holder, so each side needs its own copy.
  void* ra = a;
  void* rb = b;
  const auto* fa = Resolve(desc, field.path, ra, missingA);
  const auto* fb = Resolve(desc, field.path, rb, missingB);
  // Must come before the null test below: an absent record also yields a null field, and two
  // absent ones are equal while one alone is a difference.
  if (missingA || missingB) return missingA && missingB;
  // A path that cannot be followed makes the records differ, so a misspelt name shows up as
  // constant change rather than as a missed one.
  if (!fa || !fb) return false;
  switch (field.as) {
    case CompareAs::Value:
      return base::ValueEquals(*fa->type, fa->In(ra), fb->In(rb));
    case CompareAs::Count:
      return Count(*fa, ra) == Count(*fb, rb);
    case CompareAs::Symbols:
      // The cast is unchecked, so Symbols may be declared only for fields stored as a SymbolList.
      return GameUtils::CheckSameSymbol(*static_cast<GameUtils::SymbolList*>(fa->In(ra)),
                                        *static_cast<GameUtils::SymbolList*>(fb->In(rb)));
  }
  return false;
}

// One R for both sides keeps records of different kinds from being compared; the index must still
// be the one for R. A null on either side, or on both, means not the same.
template <class R>
bool Check(Index i, R* a, R* b) {
  return a && b && CompareDeclaredFields(kComparators[i], a, b);
}

}  // namespace

std::span<const ViewportComparator> ViewportComparators() { return kComparators; }

// Both pointers must be non-null and of the type c.record describes. The first difference ends the
// loop, so symbol lists declared after it stay unsorted.
bool CompareDeclaredFields(const ViewportComparator& c, void* oldRecord, void* newRecord) {
  for (const auto& f : c.fields)
    if (!SameField(*c.record, f, oldRecord, newRecord)) return false;
  return true;
}

namespace GameUtils {

// Ignores the order of the entries by sorting both lists, which reorders the caller's data; hence
// the non-const parameters. Options 2, 1 against 1, 2 match when the values agree for each option.
bool CheckSameSymbol(SymbolList& a, SymbolList& b) {
  // Unset lists do not match even each other, while two empty ones below do.
  if (!a || !b) return false;
  if (a->size() != b->size()) return false;
  if (a->empty()) return true;
  auto byOption = [](const pc::AllianceSymbolOptionData& x, const pc::AllianceSymbolOptionData& y) {
    return x.OptionType < y.OptionType;
  };
  std::sort(a->begin(), a->end(), byOption);
  std::sort(b->begin(), b->end(), byOption);
  // Equal sizes were checked above, so i is in range for both lists.
  for (std::size_t i = 0; i < a->size(); ++i)
    if ((*a)[i].OptionType != (*b)[i].OptionType || (*a)[i].ValueType != (*b)[i].ValueType)
      return false;
  return true;
}

// The typed checks from here on bind a record type to its index and leave the rest to Check. True
// means no declared field differs; a null record gives false.
bool CheckSameTownViewportInfo(pc::FieldTownShortInfo* a, pc::FieldTownShortInfo* b) {
  return Check(kTownIdx, a, b);
}
bool CheckSameCampViewportInfo(pc::FieldCampShortInfo* a, pc::FieldCampShortInfo* b) {
  return Check(kCampIdx, a, b);
}
bool CheckSameFarmViewportInfo(pc::FieldFarmShortInfo* a, pc::FieldFarmShortInfo* b) {
  return Check(kFarmIdx, a, b);
}
bool CheckSameMonsterViewportInfo(pc::FieldMonsterShortInfo* a, pc::FieldMonsterShortInfo* b) {
  return Check(kMonsterIdx, a, b);
}
bool CheckSameRuinViewportInfo(pc::FieldRuinsShortInfo* a, pc::FieldRuinsShortInfo* b) {
  return Check(kRuinIdx, a, b);
}
bool CheckSameRaidMonsterViewportInfo(pc::FieldRaidMonsterShortInfo* a,
                                      pc::FieldRaidMonsterShortInfo* b) {
  return Check(kRaidIdx, a, b);
}
bool CheckSameTreasureBoxViewportInfo(pc::FieldTreasureBoxShortInfo* a,
                                      pc::FieldTreasureBoxShortInfo* b) {
  return Check(kBoxIdx, a, b);
}
bool CheckSameAllianceFortressInfo(pc::FieldAllianceFortressShortInfo* a,
                                   pc::FieldAllianceFortressShortInfo* b) {
  return Check(kFortressIdx, a, b);
}
bool CheckSameAllianceFarmInfo(pc::FieldAllianceFarmShortInfo* a,
                               pc::FieldAllianceFarmShortInfo* b) {
  return Check(kAlFarmIdx, a, b);
}
bool CheckSameAllianceDepotInfo(pc::FieldAllianceDepotShortInfo* a,
                                pc::FieldAllianceDepotShortInfo* b) {
  return Check(kDepotIdx, a, b);
}
// The kind is held in FOType and compared too, so one palace object replaced by another of a
// different kind counts as a change.
bool CheckSamePalaceBallistaInfo(pc::FieldPalaceObjShortInfo* a, pc::FieldPalaceObjShortInfo* b) {
  return Check(kPalaceIdx, a, b);
}
// The record has two symbol lists, the owner's and the occupier's, so a comparison that reaches
// them may reorder both in a and in b.
bool CheckSameAllianceWonderInfo(pc::FieldAllianceWonderShortInfo* a,
                                 pc::FieldAllianceWonderShortInfo* b) {
  return Check(kWonderIdx, a, b);
}
bool CheckSameAllianceMonsterInfo(pc::FieldAllianceMonsterShortInfo* a,
                                  pc::FieldAllianceMonsterShortInfo* b) {
  return Check(kAlMonsterIdx, a, b);
}
// EliteBanditList is compared by length alone, so a changed entry in a list of the same length
// still counts as the same.
bool CheckSameBanditInfo(pc::FieldBanditNestShortInfo* a, pc::FieldBanditNestShortInfo* b) {
  return Check(kBanditIdx, a, b);
}

}  // namespace GameUtils
}  // namespace rules
