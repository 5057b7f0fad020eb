/*
 * Gives the record types declared in the header their definitions, then gathers the resulting
 * descriptors into two constant tables that other code reads through two accessor functions. Both
 * definition and declaration take the same REC_ field list, so a field edited in the header
 * reaches both without a change here. One table is a flat list of descriptors, the other groups
 * them by command name with request and reply side by side. Both hold pointers to the same static
 * kClientRecordDesc members, so nothing is copied or built at run time. The tables are written out
 * by hand, separately from the definitions.
 */
#include "protocol/AllianceWarCommands.h"

#include <iterator>

namespace packet_client2continent {

// clang-format off
CLIENT_RECORD_DEFINE(ReqMyBuffEffectInfo_data, REC_ReqMyBuffEffectInfo_data)
CLIENT_RECORD_DEFINE(RspMyBuffEffectInfo_data, REC_RspMyBuffEffectInfo_data)
CLIENT_RECORD_DEFINE(ReqMyTownTerritoryInfoList_data, REC_ReqMyTownTerritoryInfoList_data)
CLIENT_RECORD_DEFINE(RspMyTownTerritoryInfoList_data, REC_RspMyTownTerritoryInfoList_data)
CLIENT_RECORD_DEFINE(ReqGetAllianceFortressDetailInfo_data, REC_ReqGetAllianceFortressDetailInfo_data)
CLIENT_RECORD_DEFINE(RspGetAllianceFortressDetailInfo_data, REC_RspGetAllianceFortressDetailInfo_data)
CLIENT_RECORD_DEFINE(ReqGetAllianceFarmDetailInfo_data, REC_ReqGetAllianceFarmDetailInfo_data)
CLIENT_RECORD_DEFINE(RspGetAllianceFarmDetailInfo_data, REC_RspGetAllianceFarmDetailInfo_data)
CLIENT_RECORD_DEFINE(ReqGetAllianceDepotDetailInfo_data, REC_ReqGetAllianceDepotDetailInfo_data)
CLIENT_RECORD_DEFINE(RspGetAllianceDepotDetailInfo_data, REC_RspGetAllianceDepotDetailInfo_data)
CLIENT_RECORD_DEFINE(ReqGetAllianceMonsterDetailInfo_data, REC_ReqGetAllianceMonsterDetailInfo_data)
CLIENT_RECORD_DEFINE(RspGetAllianceMonsterDetailInfo_data, REC_RspGetAllianceMonsterDetailInfo_data)
CLIENT_RECORD_DEFINE(ReqAllianceGoingSingleMarchWarInfoList_data, REC_ReqAllianceGoingSingleMarchWarInfoList_data)
CLIENT_RECORD_DEFINE(RspAllianceGoingSingleMarchWarInfoList_data, REC_RspAllianceGoingSingleMarchWarInfoList_data)
CLIENT_RECORD_DEFINE(ReqAllianceCommingSingleMarchWarInfoList_data, REC_ReqAllianceCommingSingleMarchWarInfoList_data)
CLIENT_RECORD_DEFINE(RspAllianceCommingSingleMarchWarInfoList_data, REC_RspAllianceCommingSingleMarchWarInfoList_data)
CLIENT_RECORD_DEFINE(ReqAllianceGoingMultiMarchWarInfoList_data, REC_ReqAllianceGoingMultiMarchWarInfoList_data)
CLIENT_RECORD_DEFINE(RspAllianceGoingMultiMarchWarInfoList_data, REC_RspAllianceGoingMultiMarchWarInfoList_data)
CLIENT_RECORD_DEFINE(ReqAllianceCommingMultiMarchWarInfoList_data, REC_ReqAllianceCommingMultiMarchWarInfoList_data)
CLIENT_RECORD_DEFINE(RspAllianceCommingMultiMarchWarInfoList_data, REC_RspAllianceCommingMultiMarchWarInfoList_data)
CLIENT_RECORD_DEFINE(ReqAllianceWarHistoryList_data, REC_ReqAllianceWarHistoryList_data)
CLIENT_RECORD_DEFINE(RspAllianceWarHistoryList_data, REC_RspAllianceWarHistoryList_data)
CLIENT_RECORD_DEFINE(ReqGetAllianceTechnologyListByCategory_data, REC_ReqGetAllianceTechnologyListByCategory_data)
CLIENT_RECORD_DEFINE(RspGetAllianceTechnologyListByCategory_data, REC_RspGetAllianceTechnologyListByCategory_data)
CLIENT_RECORD_DEFINE(ReqGetAllianceTechnologyDetailInfo_data, REC_ReqGetAllianceTechnologyDetailInfo_data)
CLIENT_RECORD_DEFINE(RspGetAllianceTechnologyDetailInfo_data, REC_RspGetAllianceTechnologyDetailInfo_data)
CLIENT_RECORD_DEFINE(ReqContributeAllianceTechnology_data, REC_ReqContributeAllianceTechnology_data)
CLIENT_RECORD_DEFINE(RspContributeAllianceTechnology_data, REC_RspContributeAllianceTechnology_data)
CLIENT_RECORD_DEFINE(ReqResearchAllianceTechnology_data, REC_ReqResearchAllianceTechnology_data)
CLIENT_RECORD_DEFINE(RspResearchAllianceTechnology_data, REC_RspResearchAllianceTechnology_data)
CLIENT_RECORD_DEFINE(ReqRecommendAllianceTechnology_data, REC_ReqRecommendAllianceTechnology_data)
CLIENT_RECORD_DEFINE(RspRecommendAllianceTechnology_data, REC_RspRecommendAllianceTechnology_data)
CLIENT_RECORD_DEFINE(ReqRemoveRecommendAllianceTechnology_data, REC_ReqRemoveRecommendAllianceTechnology_data)
CLIENT_RECORD_DEFINE(RspRemoveRecommendAllianceTechnology_data, REC_RspRemoveRecommendAllianceTechnology_data)
CLIENT_RECORD_DEFINE(ReqResetContributeCooldownWithGoldCoin_data, REC_ReqResetContributeCooldownWithGoldCoin_data)
CLIENT_RECORD_DEFINE(RspResetContributeCooldownWithGoldCoin_data, REC_RspResetContributeCooldownWithGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqGetAllianceSupportTroopCount_data, REC_ReqGetAllianceSupportTroopCount_data)
CLIENT_RECORD_DEFINE(RspGetAllianceSupportTroopCount_data, REC_RspGetAllianceSupportTroopCount_data)
CLIENT_RECORD_DEFINE(ReqGetMyAllianceSupportTroops_data, REC_ReqGetMyAllianceSupportTroops_data)
CLIENT_RECORD_DEFINE(RspGetMyAllianceSupportTroops_data, REC_RspGetMyAllianceSupportTroops_data)
CLIENT_RECORD_DEFINE(ReqGetAllianceFieldObjInfo_data, REC_ReqGetAllianceFieldObjInfo_data)
CLIENT_RECORD_DEFINE(RspGetAllianceFieldObjInfo_data, REC_RspGetAllianceFieldObjInfo_data)
CLIENT_RECORD_DEFINE(ReqPlaceAllianceFieldObj_data, REC_ReqPlaceAllianceFieldObj_data)
CLIENT_RECORD_DEFINE(RspPlaceAllianceFieldObj_data, REC_RspPlaceAllianceFieldObj_data)
CLIENT_RECORD_DEFINE(ReqPlaceAllianceFarm_data, REC_ReqPlaceAllianceFarm_data)
CLIENT_RECORD_DEFINE(RspPlaceAllianceFarm_data, REC_RspPlaceAllianceFarm_data)
CLIENT_RECORD_DEFINE(ReqUnplaceAllianceFieldObj_data, REC_ReqUnplaceAllianceFieldObj_data)
CLIENT_RECORD_DEFINE(RspUnplaceAllianceFieldObj_data, REC_RspUnplaceAllianceFieldObj_data)
CLIENT_RECORD_DEFINE(ReqUpgradeAllianceFieldObj_data, REC_ReqUpgradeAllianceFieldObj_data)
CLIENT_RECORD_DEFINE(RspUpgradeAllianceFieldObj_data, REC_RspUpgradeAllianceFieldObj_data)
CLIENT_RECORD_DEFINE(ReqAccelerateAllianceFieldObj_data, REC_ReqAccelerateAllianceFieldObj_data)
CLIENT_RECORD_DEFINE(RspAccelerateAllianceFieldObj_data, REC_RspAccelerateAllianceFieldObj_data)
CLIENT_RECORD_DEFINE(ReqContributeSummonsPoint_data, REC_ReqContributeSummonsPoint_data)
CLIENT_RECORD_DEFINE(RspContributeSummonsPoint_data, REC_RspContributeSummonsPoint_data)
CLIENT_RECORD_DEFINE(ReqSummonMonster_data, REC_ReqSummonMonster_data)
CLIENT_RECORD_DEFINE(RspSummonMonster_data, REC_RspSummonMonster_data)
CLIENT_RECORD_DEFINE(ReqGetSummonHistory_data, REC_ReqGetSummonHistory_data)
CLIENT_RECORD_DEFINE(RspGetSummonHistory_data, REC_RspGetSummonHistory_data)
CLIENT_RECORD_DEFINE(ReqGetAllianceMonsterInvadeInfo_data, REC_ReqGetAllianceMonsterInvadeInfo_data)
CLIENT_RECORD_DEFINE(RspGetAllianceMonsterInvadeInfo_data, REC_RspGetAllianceMonsterInvadeInfo_data)
CLIENT_RECORD_DEFINE(ReqAllianceMemberForceRecall_data, REC_ReqAllianceMemberForceRecall_data)
CLIENT_RECORD_DEFINE(RspAllianceMemberForceRecall_data, REC_RspAllianceMemberForceRecall_data)
// clang-format on

}  // namespace packet_client2continent

namespace protocol {
namespace {

using namespace ::packet_client2continent;

// Flat list of the 62 descriptors, two for each of the 31 commands, in the order of the
// definitions above. The command at index i has its request at 2*i and its reply at 2*i + 1:
// GetAllianceFarmDetailInfo is command 3, so its descriptors sit at 6 and 7. Being constexpr, the
// array holds only addresses of static objects and is filled before any dynamic initialiser runs,
// so start-up code may read it. A record defined above but left out here still compiles; it is
// simply absent from what AllianceWarCommandsRecords() returns.
constexpr const ::base::RecordDesc* kRecords[] = {
    &ReqMyBuffEffectInfo_data::kClientRecordDesc,
    &RspMyBuffEffectInfo_data::kClientRecordDesc,
    &ReqMyTownTerritoryInfoList_data::kClientRecordDesc,
    &RspMyTownTerritoryInfoList_data::kClientRecordDesc,
    &ReqGetAllianceFortressDetailInfo_data::kClientRecordDesc,
    &RspGetAllianceFortressDetailInfo_data::kClientRecordDesc,
    &ReqGetAllianceFarmDetailInfo_data::kClientRecordDesc,
    &RspGetAllianceFarmDetailInfo_data::kClientRecordDesc,
    &ReqGetAllianceDepotDetailInfo_data::kClientRecordDesc,
    &RspGetAllianceDepotDetailInfo_data::kClientRecordDesc,
    &ReqGetAllianceMonsterDetailInfo_data::kClientRecordDesc,
    &RspGetAllianceMonsterDetailInfo_data::kClientRecordDesc,
    &ReqAllianceGoingSingleMarchWarInfoList_data::kClientRecordDesc,
    &RspAllianceGoingSingleMarchWarInfoList_data::kClientRecordDesc,
    &ReqAllianceCommingSingleMarchWarInfoList_data::kClientRecordDesc,
    &RspAllianceCommingSingleMarchWarInfoList_data::kClientRecordDesc,
    &ReqAllianceGoingMultiMarchWarInfoList_data::kClientRecordDesc,
    &RspAllianceGoingMultiMarchWarInfoList_data::kClientRecordDesc,
    &ReqAllianceCommingMultiMarchWarInfoList_data::kClientRecordDesc,
    &RspAllianceCommingMultiMarchWarInfoList_data::kClientRecordDesc,
    &ReqAllianceWarHistoryList_data::kClientRecordDesc,
    &RspAllianceWarHistoryList_data::kClientRecordDesc,
    &ReqGetAllianceTechnologyListByCategory_data::kClientRecordDesc,
    &RspGetAllianceTechnologyListByCategory_data::kClientRecordDesc,
    &ReqGetAllianceTechnologyDetailInfo_data::kClientRecordDesc,
    &RspGetAllianceTechnologyDetailInfo_data::kClientRecordDesc,
    &ReqContributeAllianceTechnology_data::kClientRecordDesc,
    &RspContributeAllianceTechnology_data::kClientRecordDesc,
    &ReqResearchAllianceTechnology_data::kClientRecordDesc,
    &RspResearchAllianceTechnology_data::kClientRecordDesc,
    &ReqRecommendAllianceTechnology_data::kClientRecordDesc,
    &RspRecommendAllianceTechnology_data::kClientRecordDesc,
    &ReqRemoveRecommendAllianceTechnology_data::kClientRecordDesc,
    &RspRemoveRecommendAllianceTechnology_data::kClientRecordDesc,
    &ReqResetContributeCooldownWithGoldCoin_data::kClientRecordDesc,
    &RspResetContributeCooldownWithGoldCoin_data::kClientRecordDesc,
    &ReqGetAllianceSupportTroopCount_data::kClientRecordDesc,
    &RspGetAllianceSupportTroopCount_data::kClientRecordDesc,
    &ReqGetMyAllianceSupportTroops_data::kClientRecordDesc,
    &RspGetMyAllianceSupportTroops_data::kClientRecordDesc,
    &ReqGetAllianceFieldObjInfo_data::kClientRecordDesc,
    &RspGetAllianceFieldObjInfo_data::kClientRecordDesc,
    &ReqPlaceAllianceFieldObj_data::kClientRecordDesc,
    &RspPlaceAllianceFieldObj_data::kClientRecordDesc,
    &ReqPlaceAllianceFarm_data::kClientRecordDesc,
    &RspPlaceAllianceFarm_data::kClientRecordDesc,
    &ReqUnplaceAllianceFieldObj_data::kClientRecordDesc,
    &RspUnplaceAllianceFieldObj_data::kClientRecordDesc,
    &ReqUpgradeAllianceFieldObj_data::kClientRecordDesc,
    &RspUpgradeAllianceFieldObj_data::kClientRecordDesc,
    &ReqAccelerateAllianceFieldObj_data::kClientRecordDesc,
    &RspAccelerateAllianceFieldObj_data::kClientRecordDesc,
    &ReqContributeSummonsPoint_data::kClientRecordDesc,
    &RspContributeSummonsPoint_data::kClientRecordDesc,
    &ReqSummonMonster_data::kClientRecordDesc,
    &RspSummonMonster_data::kClientRecordDesc,
    &ReqGetSummonHistory_data::kClientRecordDesc,
    &RspGetSummonHistory_data::kClientRecordDesc,
    &ReqGetAllianceMonsterInvadeInfo_data::kClientRecordDesc,
    &RspGetAllianceMonsterInvadeInfo_data::kClientRecordDesc,
    &ReqAllianceMemberForceRecall_data::kClientRecordDesc,
    &RspAllianceMemberForceRecall_data::kClientRecordDesc,
};

// Pairs each command name with its two descriptors, in the same command order as kRecords. The
// rows are positional: name, then the Req descriptor, then the Rsp one, so keep that order when
// adding a row. The name is the type name without its Req or Rsp prefix and its _data suffix,
// spelled exactly as in the types: ReqSummonMonster_data and RspSummonMonster_data give
// "SummonMonster". A new command therefore needs two field lists and declarations in the header,
// two definitions, two kRecords entries and one row here; nothing in these tables derives one from
// the other.
constexpr CommandRecords kCommands[] = {
    {"MyBuffEffectInfo", &ReqMyBuffEffectInfo_data::kClientRecordDesc,
     &RspMyBuffEffectInfo_data::kClientRecordDesc},
    {"MyTownTerritoryInfoList", &ReqMyTownTerritoryInfoList_data::kClientRecordDesc,
     &RspMyTownTerritoryInfoList_data::kClientRecordDesc},
    {"GetAllianceFortressDetailInfo", &ReqGetAllianceFortressDetailInfo_data::kClientRecordDesc,
     &RspGetAllianceFortressDetailInfo_data::kClientRecordDesc},
    {"GetAllianceFarmDetailInfo", &ReqGetAllianceFarmDetailInfo_data::kClientRecordDesc,
     &RspGetAllianceFarmDetailInfo_data::kClientRecordDesc},
    {"GetAllianceDepotDetailInfo", &ReqGetAllianceDepotDetailInfo_data::kClientRecordDesc,
     &RspGetAllianceDepotDetailInfo_data::kClientRecordDesc},
    {"GetAllianceMonsterDetailInfo", &ReqGetAllianceMonsterDetailInfo_data::kClientRecordDesc,
     &RspGetAllianceMonsterDetailInfo_data::kClientRecordDesc},
    {"AllianceGoingSingleMarchWarInfoList",
     &ReqAllianceGoingSingleMarchWarInfoList_data::kClientRecordDesc,
     &RspAllianceGoingSingleMarchWarInfoList_data::kClientRecordDesc},
    {"AllianceCommingSingleMarchWarInfoList",
     &ReqAllianceCommingSingleMarchWarInfoList_data::kClientRecordDesc,
     &RspAllianceCommingSingleMarchWarInfoList_data::kClientRecordDesc},
    {"AllianceGoingMultiMarchWarInfoList",
     &ReqAllianceGoingMultiMarchWarInfoList_data::kClientRecordDesc,
     &RspAllianceGoingMultiMarchWarInfoList_data::kClientRecordDesc},
    {"AllianceCommingMultiMarchWarInfoList",
     &ReqAllianceCommingMultiMarchWarInfoList_data::kClientRecordDesc,
     &RspAllianceCommingMultiMarchWarInfoList_data::kClientRecordDesc},
    {"AllianceWarHistoryList", &ReqAllianceWarHistoryList_data::kClientRecordDesc,
     &RspAllianceWarHistoryList_data::kClientRecordDesc},
    {"GetAllianceTechnologyListByCategory",
     &ReqGetAllianceTechnologyListByCategory_data::kClientRecordDesc,
     &RspGetAllianceTechnologyListByCategory_data::kClientRecordDesc},
    {"GetAllianceTechnologyDetailInfo", &ReqGetAllianceTechnologyDetailInfo_data::kClientRecordDesc,
     &RspGetAllianceTechnologyDetailInfo_data::kClientRecordDesc},
    {"ContributeAllianceTechnology", &ReqContributeAllianceTechnology_data::kClientRecordDesc,
     &RspContributeAllianceTechnology_data::kClientRecordDesc},
    {"ResearchAllianceTechnology", &ReqResearchAllianceTechnology_data::kClientRecordDesc,
     &RspResearchAllianceTechnology_data::kClientRecordDesc},
    {"RecommendAllianceTechnology", &ReqRecommendAllianceTechnology_data::kClientRecordDesc,
     &RspRecommendAllianceTechnology_data::kClientRecordDesc},
    {"RemoveRecommendAllianceTechnology",
     &ReqRemoveRecommendAllianceTechnology_data::kClientRecordDesc,
     &RspRemoveRecommendAllianceTechnology_data::kClientRecordDesc},
    {"ResetContributeCooldownWithGoldCoin",
     &ReqResetContributeCooldownWithGoldCoin_data::kClientRecordDesc,
     &RspResetContributeCooldownWithGoldCoin_data::kClientRecordDesc},
    {"GetAllianceSupportTroopCount", &ReqGetAllianceSupportTroopCount_data::kClientRecordDesc,
     &RspGetAllianceSupportTroopCount_data::kClientRecordDesc},
    {"GetMyAllianceSupportTroops", &ReqGetMyAllianceSupportTroops_data::kClientRecordDesc,
     &RspGetMyAllianceSupportTroops_data::kClientRecordDesc},
    {"GetAllianceFieldObjInfo", &ReqGetAllianceFieldObjInfo_data::kClientRecordDesc,
     &RspGetAllianceFieldObjInfo_data::kClientRecordDesc},
    {"PlaceAllianceFieldObj", &ReqPlaceAllianceFieldObj_data::kClientRecordDesc,
     &RspPlaceAllianceFieldObj_data::kClientRecordDesc},
    {"PlaceAllianceFarm", &ReqPlaceAllianceFarm_data::kClientRecordDesc,
     &RspPlaceAllianceFarm_data::kClientRecordDesc},
    {"UnplaceAllianceFieldObj", &ReqUnplaceAllianceFieldObj_data::kClientRecordDesc,
     &RspUnplaceAllianceFieldObj_data::kClientRecordDesc},
    {"UpgradeAllianceFieldObj", &ReqUpgradeAllianceFieldObj_data::kClientRecordDesc,
     &RspUpgradeAllianceFieldObj_data::kClientRecordDesc},
    {"AccelerateAllianceFieldObj", &ReqAccelerateAllianceFieldObj_data::kClientRecordDesc,
     &RspAccelerateAllianceFieldObj_data::kClientRecordDesc},
    {"ContributeSummonsPoint", &ReqContributeSummonsPoint_data::kClientRecordDesc,
     &RspContributeSummonsPoint_data::kClientRecordDesc},
    {"SummonMonster", &ReqSummonMonster_data::kClientRecordDesc,
     &RspSummonMonster_data::kClientRecordDesc},
    {"GetSummonHistory", &ReqGetSummonHistory_data::kClientRecordDesc,
     &RspGetSummonHistory_data::kClientRecordDesc},
    {"GetAllianceMonsterInvadeInfo", &ReqGetAllianceMonsterInvadeInfo_data::kClientRecordDesc,
     &RspGetAllianceMonsterInvadeInfo_data::kClientRecordDesc},
    {"AllianceMemberForceRecall", &ReqAllianceMemberForceRecall_data::kClientRecordDesc,
     &RspAllianceMemberForceRecall_data::kClientRecordDesc},
};

}  // namespace

// Exposes kRecords, which has internal linkage and so can't be named from other source files. The
// double const in the element type means a caller can neither repoint an entry nor change a
// descriptor through it. The span doesn't own its elements, but the array has static storage, so
// the view can be kept for the life of the program. The call allocates nothing and can't throw.
std::span<const ::base::RecordDesc* const> AllianceWarCommandsRecords() noexcept {
  // The array converts implicitly to a span that takes its length from the array type, here 62, so
  // adding or removing entries needs no separate count to be updated.
  return kRecords;
}

// Hands out the per-command view, 31 rows against the 62 single descriptors of
// AllianceWarCommandsRecords(). Use this one when a request has to be matched with its reply or a
// command with its name, and the flat one when each descriptor is handled alone. The span is
// read-only and points at static storage, so it stays valid after the call, and its length follows
// the number of rows in kCommands.
std::span<const CommandRecords> AllianceWarCommands() noexcept { return kCommands; }

}  // namespace protocol
