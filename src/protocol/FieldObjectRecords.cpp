/*
 * Builds the runtime descriptors for the continent map records and publishes them as one list. The
 * macro block expands each REC_ field list a second time, after its first use in the header, so a
 * field is edited once in the header and both expansions pick it up. The addresses of the
 * resulting kClientRecordDesc objects are then collected in a constant array, in the header's
 * declaration order. FieldObjectRecordDescs is the way out: callers get a read-only view of that
 * array and reach the records through their descriptors, without naming the record types.
 */
#include "protocol/FieldObjectRecords.h"

#include <iterator>

namespace packet_client2continent {

// clang-format off
CLIENT_RECORD_DEFINE(FieldFarmShortInfo, REC_FieldFarmShortInfo)
CLIENT_RECORD_DEFINE(FieldMonsterShortInfo, REC_FieldMonsterShortInfo)
CLIENT_RECORD_DEFINE(FieldRaidMonsterShortInfo, REC_FieldRaidMonsterShortInfo)
CLIENT_RECORD_DEFINE(FieldRaidMonsterDetailInfo, REC_FieldRaidMonsterDetailInfo)
CLIENT_RECORD_DEFINE(FieldTreasureBoxShortInfo, REC_FieldTreasureBoxShortInfo)
CLIENT_RECORD_DEFINE(FieldRuinsShortInfo, REC_FieldRuinsShortInfo)
CLIENT_RECORD_DEFINE(FieldBanditNestShortInfo, REC_FieldBanditNestShortInfo)
CLIENT_RECORD_DEFINE(LeaderBuffInfo, REC_LeaderBuffInfo)
CLIENT_RECORD_DEFINE(FieldAllianceWonderShortInfo, REC_FieldAllianceWonderShortInfo)
CLIENT_RECORD_DEFINE(OccupyingMarchInfo, REC_OccupyingMarchInfo)
CLIENT_RECORD_DEFINE(FieldAllianceWonderDetailInfo, REC_FieldAllianceWonderDetailInfo)
CLIENT_RECORD_DEFINE(FieldAllianceFortressShortInfo, REC_FieldAllianceFortressShortInfo)
CLIENT_RECORD_DEFINE(FieldAllianceFortressDetailInfo, REC_FieldAllianceFortressDetailInfo)
CLIENT_RECORD_DEFINE(FieldAllianceFarmShortInfo, REC_FieldAllianceFarmShortInfo)
CLIENT_RECORD_DEFINE(FarmingInfo, REC_FarmingInfo)
CLIENT_RECORD_DEFINE(FieldAllianceFarmDetailInfo, REC_FieldAllianceFarmDetailInfo)
CLIENT_RECORD_DEFINE(FieldAllianceMonsterShortInfo, REC_FieldAllianceMonsterShortInfo)
CLIENT_RECORD_DEFINE(FieldAllianceDepotShortInfo, REC_FieldAllianceDepotShortInfo)
CLIENT_RECORD_DEFINE(FieldPalaceObjShortInfo, REC_FieldPalaceObjShortInfo)
CLIENT_RECORD_DEFINE(FieldAllianceMonsterDetailInfo, REC_FieldAllianceMonsterDetailInfo)
CLIENT_RECORD_DEFINE(StoredDepotInfo, REC_StoredDepotInfo)
CLIENT_RECORD_DEFINE(FieldAllianceDepotDetailInfo, REC_FieldAllianceDepotDetailInfo)
CLIENT_RECORD_DEFINE(MyFieldRuinsDetailInfo, REC_MyFieldRuinsDetailInfo)
CLIENT_RECORD_DEFINE(MyFieldFarmGatheringInfo, REC_MyFieldFarmGatheringInfo)
CLIENT_RECORD_DEFINE(MyFieldCampOccupyingInfo, REC_MyFieldCampOccupyingInfo)
CLIENT_RECORD_DEFINE(MyFieldTownTroopSupportInfo, REC_MyFieldTownTroopSupportInfo)
CLIENT_RECORD_DEFINE(MyFieldPalaceObjOccupyingInfo, REC_MyFieldPalaceObjOccupyingInfo)
CLIENT_RECORD_DEFINE(MyFieldAllianceWonderOccupyingInfo, REC_MyFieldAllianceWonderOccupyingInfo)
CLIENT_RECORD_DEFINE(MyFieldAllianceFortressOccupyingInfo, REC_MyFieldAllianceFortressOccupyingInfo)
CLIENT_RECORD_DEFINE(MyFieldAllianceFarmOccupyingInfo, REC_MyFieldAllianceFarmOccupyingInfo)
CLIENT_RECORD_DEFINE(MyFieldAllianceDepotOccupyingInfo, REC_MyFieldAllianceDepotOccupyingInfo)
CLIENT_RECORD_DEFINE(MyFieldAllianceMonsterOccupyingInfo, REC_MyFieldAllianceMonsterOccupyingInfo)
CLIENT_RECORD_DEFINE(FieldTownShortInfo, REC_FieldTownShortInfo)
CLIENT_RECORD_DEFINE(FieldCampShortInfo, REC_FieldCampShortInfo)
CLIENT_RECORD_DEFINE(ContinentMinimapInfo, REC_ContinentMinimapInfo)
CLIENT_RECORD_DEFINE(SearchFOPos, REC_SearchFOPos)
CLIENT_RECORD_DEFINE(MarchLinePos, REC_MarchLinePos)
CLIENT_RECORD_DEFINE(NeighborLordInfo, REC_NeighborLordInfo)
// clang-format on

}  // namespace packet_client2continent

namespace protocol {
namespace {

using namespace ::packet_client2continent;

// One descriptor address for each of the 38 records, in the order the header declares them, from
// FieldFarmShortInfo at index 0 to NeighborLordInfo at index 37. The list is kept by hand and
// nothing ties it to the macro block above: a record left out here still compiles, but is absent
// from what FieldObjectRecordDescs returns. A new record therefore needs a line in both places, at
// the same position as in the header. Being constexpr, the array holds addresses fixed before any
// dynamic initialisation runs, and its pointers cannot be reseated.
constexpr const ::base::RecordDesc* kFieldObjectRecordDescs[] = {
    &FieldFarmShortInfo::kClientRecordDesc,
    &FieldMonsterShortInfo::kClientRecordDesc,
    &FieldRaidMonsterShortInfo::kClientRecordDesc,
    &FieldRaidMonsterDetailInfo::kClientRecordDesc,
    &FieldTreasureBoxShortInfo::kClientRecordDesc,
    &FieldRuinsShortInfo::kClientRecordDesc,
    &FieldBanditNestShortInfo::kClientRecordDesc,
    &LeaderBuffInfo::kClientRecordDesc,
    &FieldAllianceWonderShortInfo::kClientRecordDesc,
    &OccupyingMarchInfo::kClientRecordDesc,
    &FieldAllianceWonderDetailInfo::kClientRecordDesc,
    &FieldAllianceFortressShortInfo::kClientRecordDesc,
    &FieldAllianceFortressDetailInfo::kClientRecordDesc,
    &FieldAllianceFarmShortInfo::kClientRecordDesc,
    &FarmingInfo::kClientRecordDesc,
    &FieldAllianceFarmDetailInfo::kClientRecordDesc,
    &FieldAllianceMonsterShortInfo::kClientRecordDesc,
    &FieldAllianceDepotShortInfo::kClientRecordDesc,
    &FieldPalaceObjShortInfo::kClientRecordDesc,
    &FieldAllianceMonsterDetailInfo::kClientRecordDesc,
    &StoredDepotInfo::kClientRecordDesc,
    &FieldAllianceDepotDetailInfo::kClientRecordDesc,
    &MyFieldRuinsDetailInfo::kClientRecordDesc,
    &MyFieldFarmGatheringInfo::kClientRecordDesc,
    &MyFieldCampOccupyingInfo::kClientRecordDesc,
    &MyFieldTownTroopSupportInfo::kClientRecordDesc,
    &MyFieldPalaceObjOccupyingInfo::kClientRecordDesc,
    &MyFieldAllianceWonderOccupyingInfo::kClientRecordDesc,
    &MyFieldAllianceFortressOccupyingInfo::kClientRecordDesc,
    &MyFieldAllianceFarmOccupyingInfo::kClientRecordDesc,
    &MyFieldAllianceDepotOccupyingInfo::kClientRecordDesc,
    &MyFieldAllianceMonsterOccupyingInfo::kClientRecordDesc,
    &FieldTownShortInfo::kClientRecordDesc,
    &FieldCampShortInfo::kClientRecordDesc,
    &ContinentMinimapInfo::kClientRecordDesc,
    &SearchFOPos::kClientRecordDesc,
    &MarchLinePos::kClientRecordDesc,
    &NeighborLordInfo::kClientRecordDesc,
};

}  // namespace

// Gives a view, not a copy: the span refers to an array with static storage duration, so it stays
// valid for the whole run and the caller has nothing to free. Repeated calls return the same
// elements in the same order, and no call allocates or changes state, which is why noexcept holds.
// Both the pointers and the descriptors behind them are const to the caller.
std::span<const ::base::RecordDesc* const> FieldObjectRecordDescs() noexcept {
  // The array converts implicitly to a span whose length comes from the array type, 38 at present,
  // so adding or removing an entry needs no separate count to be updated. The constexpr on the
  // array makes its elements const pointers, which matches the element type of the returned span.
  return kFieldObjectRecordDescs;
}

}  // namespace protocol
