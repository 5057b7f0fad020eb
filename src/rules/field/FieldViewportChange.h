// Whether a viewport record changed in anything its field object shows. Each test is one
// declaration naming the fields it compares (ViewportComparators); the tile rebuilds its object
// only when the test answers false. A missing record on either side is a change.
//
//   if (!rules::GameUtils::CheckSameTownViewportInfo(shown, fresh)) Rebuild(fresh);
//
// Hazard: alliance symbols compare by content, which sorts both records' symbol lists in place.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace base {
struct RecordDesc;
}
namespace packet_client2continent {
struct AllianceSymbolOptionData;
struct FieldTownShortInfo;
struct FieldCampShortInfo;
struct FieldFarmShortInfo;
struct FieldMonsterShortInfo;
struct FieldRuinsShortInfo;
struct FieldRaidMonsterShortInfo;
struct FieldTreasureBoxShortInfo;
struct FieldAllianceFortressShortInfo;
struct FieldAllianceFarmShortInfo;
struct FieldAllianceDepotShortInfo;
struct FieldPalaceObjShortInfo;
struct FieldAllianceWonderShortInfo;
struct FieldAllianceMonsterShortInfo;
struct FieldBanditNestShortInfo;
}  // namespace packet_client2continent

namespace rules {

// How a field is compared: by value (strings exactly, absent equal only to absent), a list by
// its number of entries, an alliance symbol by content.
enum class CompareAs : uint8_t { Value, Count, Symbols };
struct ComparedField {
  std::string_view path;  // a field, or "Nested.Field" inside a nested record
  CompareAs as;
};
struct ViewportComparator {
  std::string_view name;  // the operation that uses it
  const base::RecordDesc* record;
  std::span<const ComparedField> fields;
};

// Every test's declaration, in the order of the operations below.
std::span<const ViewportComparator> ViewportComparators();
// The declared fields of two records of the comparator's class, in order, stopping at the
// first difference.
bool CompareDeclaredFields(const ViewportComparator& comparator, void* oldRecord, void* newRecord);

namespace GameUtils {

namespace pc = packet_client2continent;
using SymbolList = std::optional<std::vector<pc::AllianceSymbolOptionData>>;

bool CheckSameTownViewportInfo(pc::FieldTownShortInfo* _old, pc::FieldTownShortInfo* _new);
bool CheckSameCampViewportInfo(pc::FieldCampShortInfo* _old, pc::FieldCampShortInfo* _new);
bool CheckSameFarmViewportInfo(pc::FieldFarmShortInfo* _old, pc::FieldFarmShortInfo* _new);
bool CheckSameMonsterViewportInfo(pc::FieldMonsterShortInfo* _old, pc::FieldMonsterShortInfo* _new);
bool CheckSameRuinViewportInfo(pc::FieldRuinsShortInfo* _old, pc::FieldRuinsShortInfo* _new);
bool CheckSameRaidMonsterViewportInfo(pc::FieldRaidMonsterShortInfo* _old,
                                      pc::FieldRaidMonsterShortInfo* _new);
bool CheckSameTreasureBoxViewportInfo(pc::FieldTreasureBoxShortInfo* _old,
                                      pc::FieldTreasureBoxShortInfo* _new);
bool CheckSameAllianceFortressInfo(pc::FieldAllianceFortressShortInfo* _old,
                                   pc::FieldAllianceFortressShortInfo* _new);
bool CheckSameAllianceFarmInfo(pc::FieldAllianceFarmShortInfo* _old,
                               pc::FieldAllianceFarmShortInfo* _new);
bool CheckSameAllianceDepotInfo(pc::FieldAllianceDepotShortInfo* _old,
                                pc::FieldAllianceDepotShortInfo* _new);
bool CheckSamePalaceBallistaInfo(pc::FieldPalaceObjShortInfo* _old,
                                 pc::FieldPalaceObjShortInfo* _new);
bool CheckSameAllianceWonderInfo(pc::FieldAllianceWonderShortInfo* _old,
                                 pc::FieldAllianceWonderShortInfo* _new);
bool CheckSameAllianceMonsterInfo(pc::FieldAllianceMonsterShortInfo* _old,
                                  pc::FieldAllianceMonsterShortInfo* _new);
bool CheckSameBanditInfo(pc::FieldBanditNestShortInfo* _old, pc::FieldBanditNestShortInfo* _new);

// Same options regardless of order; an absent list equals nothing. Sorts both by OptionType.
bool CheckSameSymbol(SymbolList& _Data1, SymbolList& _Data2);

}  // namespace GameUtils
}  // namespace rules
