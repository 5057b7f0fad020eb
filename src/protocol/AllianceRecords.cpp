/*
 * Supplies the out-of-line half of the alliance records and gathers their descriptors into one
 * list that other code can walk. Each field list macro from the header is passed here to
 * CLIENT_RECORD_DEFINE, after the header passed the same macro to CLIENT_RECORD, so a field is
 * written once and reaches both expansions. The address of each record's kClientRecordDesc then
 * goes into a constant table, and a single function hands that table out as a read-only span. A
 * new record therefore needs three matching edits: its list and declaration in the header, a
 * define line here, and a table entry.
 */
#include "protocol/AllianceRecords.h"

#include <iterator>

namespace packet_client2continent {

// clang-format off
CLIENT_RECORD_DEFINE(AllianceSummonHistory, REC_AllianceSummonHistory)
CLIENT_RECORD_DEFINE(AllianceRankingPointInfo, REC_AllianceRankingPointInfo)
CLIENT_RECORD_DEFINE(AllianceLordProfile, REC_AllianceLordProfile)
CLIENT_RECORD_DEFINE(AllianceFameInfo, REC_AllianceFameInfo)
CLIENT_RECORD_DEFINE(AllianceSymbolOptionData, REC_AllianceSymbolOptionData)
CLIENT_RECORD_DEFINE(AllianceInfo4Join, REC_AllianceInfo4Join)
CLIENT_RECORD_DEFINE(MyAllianceInfo, REC_MyAllianceInfo)
CLIENT_RECORD_DEFINE(AllianceGroup2Function, REC_AllianceGroup2Function)
CLIENT_RECORD_DEFINE(AllianceAdmission, REC_AllianceAdmission)
CLIENT_RECORD_DEFINE(AllianceHelp, REC_AllianceHelp)
CLIENT_RECORD_DEFINE(AllianceShopHistory, REC_AllianceShopHistory)
CLIENT_RECORD_DEFINE(AllianceHonorShopGoodsInfo, REC_AllianceHonorShopGoodsInfo)
CLIENT_RECORD_DEFINE(NoAllianceLordInfo, REC_NoAllianceLordInfo)
CLIENT_RECORD_DEFINE(AllianceTechnologyShortInfo, REC_AllianceTechnologyShortInfo)
CLIENT_RECORD_DEFINE(AllianceTechnologyCategoryInfo, REC_AllianceTechnologyCategoryInfo)
CLIENT_RECORD_DEFINE(AllianceContributeSlotInfo, REC_AllianceContributeSlotInfo)
CLIENT_RECORD_DEFINE(AllianceTechnologyDetailInfo, REC_AllianceTechnologyDetailInfo)
CLIENT_RECORD_DEFINE(AllianceInfo4Ranking, REC_AllianceInfo4Ranking)
CLIENT_RECORD_DEFINE(AllianceNationalTreasure, REC_AllianceNationalTreasure)
CLIENT_RECORD_DEFINE(AllianceWonderInfo, REC_AllianceWonderInfo)
CLIENT_RECORD_DEFINE(AllianceFortressInfo, REC_AllianceFortressInfo)
CLIENT_RECORD_DEFINE(AllianceFarmInfo, REC_AllianceFarmInfo)
CLIENT_RECORD_DEFINE(AllianceDepotInfo, REC_AllianceDepotInfo)
CLIENT_RECORD_DEFINE(AllianceMonsterInfo, REC_AllianceMonsterInfo)
CLIENT_RECORD_DEFINE(WonderInfoForAllianceView, REC_WonderInfoForAllianceView)
CLIENT_RECORD_DEFINE(AllianceFieldObjInfo, REC_AllianceFieldObjInfo)
CLIENT_RECORD_DEFINE(AllianceBookmark, REC_AllianceBookmark)
CLIENT_RECORD_DEFINE(RecommendAllianceInfo4Ranking, REC_RecommendAllianceInfo4Ranking)
CLIENT_RECORD_DEFINE(AllianceFameGradeContributeSlotInfo, REC_AllianceFameGradeContributeSlotInfo)
CLIENT_RECORD_DEFINE(AllianceAchievement, REC_AllianceAchievement)
// clang-format on

}  // namespace packet_client2continent

namespace protocol {
namespace {

using namespace ::packet_client2continent;

// Nothing ties this table to the define lines above, so the two are kept in step by hand. A record
// left out here would still compile, but its descriptor would be missing from the span returned
// below. The entries follow the order of the header, as the declaration of AllianceRecordDescs
// promises, so a record inserted in the middle there belongs at the same place here. Being
// constexpr, the table is filled with addresses at compile time, so reading the pointers does not
// depend on the order in which static objects of different source files are initialized.
constexpr const ::base::RecordDesc* kAllianceRecordDescs[] = {
    &AllianceSummonHistory::kClientRecordDesc,
    &AllianceRankingPointInfo::kClientRecordDesc,
    &AllianceLordProfile::kClientRecordDesc,
    &AllianceFameInfo::kClientRecordDesc,
    &AllianceSymbolOptionData::kClientRecordDesc,
    &AllianceInfo4Join::kClientRecordDesc,
    &MyAllianceInfo::kClientRecordDesc,
    &AllianceGroup2Function::kClientRecordDesc,
    &AllianceAdmission::kClientRecordDesc,
    &AllianceHelp::kClientRecordDesc,
    &AllianceShopHistory::kClientRecordDesc,
    &AllianceHonorShopGoodsInfo::kClientRecordDesc,
    &NoAllianceLordInfo::kClientRecordDesc,
    &AllianceTechnologyShortInfo::kClientRecordDesc,
    &AllianceTechnologyCategoryInfo::kClientRecordDesc,
    &AllianceContributeSlotInfo::kClientRecordDesc,
    &AllianceTechnologyDetailInfo::kClientRecordDesc,
    &AllianceInfo4Ranking::kClientRecordDesc,
    &AllianceNationalTreasure::kClientRecordDesc,
    &AllianceWonderInfo::kClientRecordDesc,
    &AllianceFortressInfo::kClientRecordDesc,
    &AllianceFarmInfo::kClientRecordDesc,
    &AllianceDepotInfo::kClientRecordDesc,
    &AllianceMonsterInfo::kClientRecordDesc,
    &WonderInfoForAllianceView::kClientRecordDesc,
    &AllianceFieldObjInfo::kClientRecordDesc,
    &AllianceBookmark::kClientRecordDesc,
    &RecommendAllianceInfo4Ranking::kClientRecordDesc,
    &AllianceFameGradeContributeSlotInfo::kClientRecordDesc,
    &AllianceAchievement::kClientRecordDesc,
};

}  // namespace

// The array converts to the span implicitly, and the length comes from the array type, so adding
// or removing an entry needs no separate count to be updated. Nothing is copied or allocated: the
// span points straight at the table, which has static storage duration, so callers may keep it for
// the life of the program. Both the pointers and the descriptors they lead to are const through
// this view. Repeated calls return the same range.
std::span<const ::base::RecordDesc* const> AllianceRecordDescs() noexcept {
  return kAllianceRecordDescs;
}

}  // namespace protocol
