/*
 * Defines the records of the world content commands, such as palace, wonder, prison, treasure,
 * monster and conquest requests with their replies, and publishes their descriptors in two
 * read-only tables. The first block expands each record's `REC_` field list, taken from the
 * included header, through `CLIENT_RECORD_DEFINE`. The tables then refer to the resulting types by
 * the address of their `kClientRecordDesc`: one is a flat list of records, the other groups them
 * by command name. Two accessors in `protocol` hand out views of these tables, which are otherwise
 * private to this unit. A new command therefore needs a request and a reply in the definitions and
 * in both tables, since nothing here derives one list from another.
 */
#include "protocol/WorldContentCommands.h"

#include <iterator>

namespace packet_client2continent {

// clang-format off
CLIENT_RECORD_DEFINE(ReqMyAllianceNationalTreasureInfo_data, REC_ReqMyAllianceNationalTreasureInfo_data)
CLIENT_RECORD_DEFINE(RspMyAllianceNationalTreasureInfo_data, REC_RspMyAllianceNationalTreasureInfo_data)
CLIENT_RECORD_DEFINE(ReqGetRaidMonsterDetailInfo_data, REC_ReqGetRaidMonsterDetailInfo_data)
CLIENT_RECORD_DEFINE(RspGetRaidMonsterDetailInfo_data, REC_RspGetRaidMonsterDetailInfo_data)
CLIENT_RECORD_DEFINE(ReqUseGreatmanSkill_data, REC_ReqUseGreatmanSkill_data)
CLIENT_RECORD_DEFINE(RspUseGreatmanSkill_data, REC_RspUseGreatmanSkill_data)
CLIENT_RECORD_DEFINE(ReqGetGreatmanSkillCoolTimeInfo_data, REC_ReqGetGreatmanSkillCoolTimeInfo_data)
CLIENT_RECORD_DEFINE(RspGetGreatmanSkillCoolTimeInfo_data, REC_RspGetGreatmanSkillCoolTimeInfo_data)
CLIENT_RECORD_DEFINE(ReqGetPrisonerInfoList_data, REC_ReqGetPrisonerInfoList_data)
CLIENT_RECORD_DEFINE(RspGetPrisonerInfoList_data, REC_RspGetPrisonerInfoList_data)
CLIENT_RECORD_DEFINE(ReqGetPrisonHistory_data, REC_ReqGetPrisonHistory_data)
CLIENT_RECORD_DEFINE(RspGetPrisonHistory_data, REC_RspGetPrisonHistory_data)
CLIENT_RECORD_DEFINE(ReqReleaseImprisonmentBySlot_data, REC_ReqReleaseImprisonmentBySlot_data)
CLIENT_RECORD_DEFINE(RspReleaseImprisonmentBySlot_data, REC_RspReleaseImprisonmentBySlot_data)
CLIENT_RECORD_DEFINE(ReqAllReleasedPrisoner_data, REC_ReqAllReleasedPrisoner_data)
CLIENT_RECORD_DEFINE(RspAllReleasedPrisoner_data, REC_RspAllReleasedPrisoner_data)
CLIENT_RECORD_DEFINE(ReqGetShortPalaceSummaryInfo_data, REC_ReqGetShortPalaceSummaryInfo_data)
CLIENT_RECORD_DEFINE(RspGetShortPalaceSummaryInfo_data, REC_RspGetShortPalaceSummaryInfo_data)
CLIENT_RECORD_DEFINE(ReqGetDetailPalaceSummaryInfo_data, REC_ReqGetDetailPalaceSummaryInfo_data)
CLIENT_RECORD_DEFINE(RspGetDetailPalaceSummaryInfo_data, REC_RspGetDetailPalaceSummaryInfo_data)
CLIENT_RECORD_DEFINE(ReqGetPalaceFieldObjDetailInfo_data, REC_ReqGetPalaceFieldObjDetailInfo_data)
CLIENT_RECORD_DEFINE(RspGetPalaceFieldObjDetailInfo_data, REC_RspGetPalaceFieldObjDetailInfo_data)
CLIENT_RECORD_DEFINE(ReqGetPalaceHistoryBattleRecentPage_data, REC_ReqGetPalaceHistoryBattleRecentPage_data)
CLIENT_RECORD_DEFINE(RspGetPalaceHistoryBattleRecentPage_data, REC_RspGetPalaceHistoryBattleRecentPage_data)
CLIENT_RECORD_DEFINE(ReqGetPalaceHistoryBattleBackwardPage_data, REC_ReqGetPalaceHistoryBattleBackwardPage_data)
CLIENT_RECORD_DEFINE(RspGetPalaceHistoryBattleBackwardPage_data, REC_RspGetPalaceHistoryBattleBackwardPage_data)
CLIENT_RECORD_DEFINE(ReqGetPalaceHistoryTreasureRecentPage_data, REC_ReqGetPalaceHistoryTreasureRecentPage_data)
CLIENT_RECORD_DEFINE(RspGetPalaceHistoryTreasureRecentPage_data, REC_RspGetPalaceHistoryTreasureRecentPage_data)
CLIENT_RECORD_DEFINE(ReqGetPalaceHistoryTreasureBackwardPage_data, REC_ReqGetPalaceHistoryTreasureBackwardPage_data)
CLIENT_RECORD_DEFINE(RspGetPalaceHistoryTreasureBackwardPage_data, REC_RspGetPalaceHistoryTreasureBackwardPage_data)
CLIENT_RECORD_DEFINE(ReqGetPalaceHistoryEmperorPage_data, REC_ReqGetPalaceHistoryEmperorPage_data)
CLIENT_RECORD_DEFINE(RspGetPalaceHistoryEmperorPage_data, REC_RspGetPalaceHistoryEmperorPage_data)
CLIENT_RECORD_DEFINE(ReqChangeEmperor_data, REC_ReqChangeEmperor_data)
CLIENT_RECORD_DEFINE(RspChangeEmperor_data, REC_RspChangeEmperor_data)
CLIENT_RECORD_DEFINE(ReqClearPalacePostByType_data, REC_ReqClearPalacePostByType_data)
CLIENT_RECORD_DEFINE(RspClearPalacePostByType_data, REC_RspClearPalacePostByType_data)
CLIENT_RECORD_DEFINE(ReqSetPalacePost_data, REC_ReqSetPalacePost_data)
CLIENT_RECORD_DEFINE(RspSetPalacePost_data, REC_RspSetPalacePost_data)
CLIENT_RECORD_DEFINE(ReqUsePalaceTreasure_data, REC_ReqUsePalaceTreasure_data)
CLIENT_RECORD_DEFINE(RspUsePalaceTreasure_data, REC_RspUsePalaceTreasure_data)
CLIENT_RECORD_DEFINE(ReqExecuteGreatmanAmnesty_data, REC_ReqExecuteGreatmanAmnesty_data)
CLIENT_RECORD_DEFINE(RspExecuteGreatmanAmnesty_data, REC_RspExecuteGreatmanAmnesty_data)
CLIENT_RECORD_DEFINE(ReqChangeResourceRate_data, REC_ReqChangeResourceRate_data)
CLIENT_RECORD_DEFINE(RspChangeResourceRate_data, REC_RspChangeResourceRate_data)
CLIENT_RECORD_DEFINE(ReqChangeContinentName_data, REC_ReqChangeContinentName_data)
CLIENT_RECORD_DEFINE(RspChangeContinentName_data, REC_RspChangeContinentName_data)
CLIENT_RECORD_DEFINE(ReqChangeContinentPalaceType_data, REC_ReqChangeContinentPalaceType_data)
CLIENT_RECORD_DEFINE(RspChangeContinentPalaceType_data, REC_RspChangeContinentPalaceType_data)
CLIENT_RECORD_DEFINE(ReqSetOneWord_data, REC_ReqSetOneWord_data)
CLIENT_RECORD_DEFINE(RspSetOneWord_data, REC_RspSetOneWord_data)
CLIENT_RECORD_DEFINE(ReqGetAllianceWonderDetailInfo_data, REC_ReqGetAllianceWonderDetailInfo_data)
CLIENT_RECORD_DEFINE(RspGetAllianceWonderDetailInfo_data, REC_RspGetAllianceWonderDetailInfo_data)
CLIENT_RECORD_DEFINE(ReqGetWonderHistoryPage_data, REC_ReqGetWonderHistoryPage_data)
CLIENT_RECORD_DEFINE(RspGetWonderHistoryPage_data, REC_RspGetWonderHistoryPage_data)
CLIENT_RECORD_DEFINE(ReqGetWonderInfoByFOType_data, REC_ReqGetWonderInfoByFOType_data)
CLIENT_RECORD_DEFINE(RspGetWonderInfoByFOType_data, REC_RspGetWonderInfoByFOType_data)
CLIENT_RECORD_DEFINE(ReqGetWonderGuardianInfoByFOType_data, REC_ReqGetWonderGuardianInfoByFOType_data)
CLIENT_RECORD_DEFINE(RspGetWonderGuardianInfoByFOType_data, REC_RspGetWonderGuardianInfoByFOType_data)
CLIENT_RECORD_DEFINE(ReqSetWonderGuardian_data, REC_ReqSetWonderGuardian_data)
CLIENT_RECORD_DEFINE(RspSetWonderGuardian_data, REC_RspSetWonderGuardian_data)
CLIENT_RECORD_DEFINE(ReqClearWonderGuardian_data, REC_ReqClearWonderGuardian_data)
CLIENT_RECORD_DEFINE(RspClearWonderGuardian_data, REC_RspClearWonderGuardian_data)
CLIENT_RECORD_DEFINE(ReqGetWonderHistoryPageByFOType_data, REC_ReqGetWonderHistoryPageByFOType_data)
CLIENT_RECORD_DEFINE(RspGetWonderHistoryPageByFOType_data, REC_RspGetWonderHistoryPageByFOType_data)
CLIENT_RECORD_DEFINE(ReqGetRaidMonsterPos_data, REC_ReqGetRaidMonsterPos_data)
CLIENT_RECORD_DEFINE(RspGetRaidMonsterPos_data, REC_RspGetRaidMonsterPos_data)
CLIENT_RECORD_DEFINE(ReqGetWorldTreasureInfo_data, REC_ReqGetWorldTreasureInfo_data)
CLIENT_RECORD_DEFINE(RspGetWorldTreasureInfo_data, REC_RspGetWorldTreasureInfo_data)
CLIENT_RECORD_DEFINE(ReqGetWorldTreasureHistory_data, REC_ReqGetWorldTreasureHistory_data)
CLIENT_RECORD_DEFINE(RspGetWorldTreasureHistory_data, REC_RspGetWorldTreasureHistory_data)
CLIENT_RECORD_DEFINE(ReqGetWorldTreasureSkillCoolTimeInfo_data, REC_ReqGetWorldTreasureSkillCoolTimeInfo_data)
CLIENT_RECORD_DEFINE(RspGetWorldTreasureSkillCoolTimeInfo_data, REC_RspGetWorldTreasureSkillCoolTimeInfo_data)
CLIENT_RECORD_DEFINE(ReqUseWorldTreasureSkill_data, REC_ReqUseWorldTreasureSkill_data)
CLIENT_RECORD_DEFINE(RspUseWorldTreasureSkill_data, REC_RspUseWorldTreasureSkill_data)
CLIENT_RECORD_DEFINE(ReqGetDurationActiveSkillInfo_data, REC_ReqGetDurationActiveSkillInfo_data)
CLIENT_RECORD_DEFINE(RspGetDurationActiveSkillInfo_data, REC_RspGetDurationActiveSkillInfo_data)
CLIENT_RECORD_DEFINE(ReqGetMonsterInvadeInfo_data, REC_ReqGetMonsterInvadeInfo_data)
CLIENT_RECORD_DEFINE(RspGetMonsterInvadeInfo_data, REC_RspGetMonsterInvadeInfo_data)
CLIENT_RECORD_DEFINE(ReqStartMonsterInvade_data, REC_ReqStartMonsterInvade_data)
CLIENT_RECORD_DEFINE(RspStartMonsterInvade_data, REC_RspStartMonsterInvade_data)
CLIENT_RECORD_DEFINE(ReqGetLordConquestInfo_data, REC_ReqGetLordConquestInfo_data)
CLIENT_RECORD_DEFINE(RspGetLordConquestInfo_data, REC_RspGetLordConquestInfo_data)
CLIENT_RECORD_DEFINE(ReqGetConquestTileInfoByArea_data, REC_ReqGetConquestTileInfoByArea_data)
CLIENT_RECORD_DEFINE(RspGetConquestTileInfoByArea_data, REC_RspGetConquestTileInfoByArea_data)
CLIENT_RECORD_DEFINE(ReqConquestExplore_data, REC_ReqConquestExplore_data)
CLIENT_RECORD_DEFINE(RspConquestExplore_data, REC_RspConquestExplore_data)
CLIENT_RECORD_DEFINE(ReqConquestUpgradeIsland_data, REC_ReqConquestUpgradeIsland_data)
CLIENT_RECORD_DEFINE(RspConquestUpgradeIsland_data, REC_RspConquestUpgradeIsland_data)
CLIENT_RECORD_DEFINE(ReqConquestResetUpgradeByUseTicket_data, REC_ReqConquestResetUpgradeByUseTicket_data)
CLIENT_RECORD_DEFINE(RspConquestResetUpgradeByUseTicket_data, REC_RspConquestResetUpgradeByUseTicket_data)
CLIENT_RECORD_DEFINE(ReqTakeConquestDailyProfitReward_data, REC_ReqTakeConquestDailyProfitReward_data)
CLIENT_RECORD_DEFINE(RspTakeConquestDailyProfitReward_data, REC_RspTakeConquestDailyProfitReward_data)
CLIENT_RECORD_DEFINE(ReqLordRankInfoListBy_data, REC_ReqLordRankInfoListBy_data)
CLIENT_RECORD_DEFINE(RspLordRankInfoListBy_data, REC_RspLordRankInfoListBy_data)
// clang-format on

}  // namespace packet_client2continent

namespace protocol {
namespace {

using namespace ::packet_client2continent;

// Flat table of descriptors, in the same order as the definitions above, with each request
// directly followed by its reply. The 47 commands give 94 entries, so the command at index n of
// `kCommands` has its records at 2n and 2n + 1: `UseGreatmanSkill` is command 2 and sits at 4 and
// 5. No code here checks that the two tables agree, so an entry left out of one still compiles.
// Only addresses of static members are stored, which makes the table a compile-time constant:
// building it reads no descriptor and does not depend on the order in which other units are
// initialised. The unqualified type names resolve through the using-directive above.
constexpr const ::base::RecordDesc* kRecords[] = {
    &ReqMyAllianceNationalTreasureInfo_data::kClientRecordDesc,
    &RspMyAllianceNationalTreasureInfo_data::kClientRecordDesc,
    &ReqGetRaidMonsterDetailInfo_data::kClientRecordDesc,
    &RspGetRaidMonsterDetailInfo_data::kClientRecordDesc,
    &ReqUseGreatmanSkill_data::kClientRecordDesc,
    &RspUseGreatmanSkill_data::kClientRecordDesc,
    &ReqGetGreatmanSkillCoolTimeInfo_data::kClientRecordDesc,
    &RspGetGreatmanSkillCoolTimeInfo_data::kClientRecordDesc,
    &ReqGetPrisonerInfoList_data::kClientRecordDesc,
    &RspGetPrisonerInfoList_data::kClientRecordDesc,
    &ReqGetPrisonHistory_data::kClientRecordDesc,
    &RspGetPrisonHistory_data::kClientRecordDesc,
    &ReqReleaseImprisonmentBySlot_data::kClientRecordDesc,
    &RspReleaseImprisonmentBySlot_data::kClientRecordDesc,
    &ReqAllReleasedPrisoner_data::kClientRecordDesc,
    &RspAllReleasedPrisoner_data::kClientRecordDesc,
    &ReqGetShortPalaceSummaryInfo_data::kClientRecordDesc,
    &RspGetShortPalaceSummaryInfo_data::kClientRecordDesc,
    &ReqGetDetailPalaceSummaryInfo_data::kClientRecordDesc,
    &RspGetDetailPalaceSummaryInfo_data::kClientRecordDesc,
    &ReqGetPalaceFieldObjDetailInfo_data::kClientRecordDesc,
    &RspGetPalaceFieldObjDetailInfo_data::kClientRecordDesc,
    &ReqGetPalaceHistoryBattleRecentPage_data::kClientRecordDesc,
    &RspGetPalaceHistoryBattleRecentPage_data::kClientRecordDesc,
    &ReqGetPalaceHistoryBattleBackwardPage_data::kClientRecordDesc,
    &RspGetPalaceHistoryBattleBackwardPage_data::kClientRecordDesc,
    &ReqGetPalaceHistoryTreasureRecentPage_data::kClientRecordDesc,
    &RspGetPalaceHistoryTreasureRecentPage_data::kClientRecordDesc,
    &ReqGetPalaceHistoryTreasureBackwardPage_data::kClientRecordDesc,
    &RspGetPalaceHistoryTreasureBackwardPage_data::kClientRecordDesc,
    &ReqGetPalaceHistoryEmperorPage_data::kClientRecordDesc,
    &RspGetPalaceHistoryEmperorPage_data::kClientRecordDesc,
    &ReqChangeEmperor_data::kClientRecordDesc,
    &RspChangeEmperor_data::kClientRecordDesc,
    &ReqClearPalacePostByType_data::kClientRecordDesc,
    &RspClearPalacePostByType_data::kClientRecordDesc,
    &ReqSetPalacePost_data::kClientRecordDesc,
    &RspSetPalacePost_data::kClientRecordDesc,
    &ReqUsePalaceTreasure_data::kClientRecordDesc,
    &RspUsePalaceTreasure_data::kClientRecordDesc,
    &ReqExecuteGreatmanAmnesty_data::kClientRecordDesc,
    &RspExecuteGreatmanAmnesty_data::kClientRecordDesc,
    &ReqChangeResourceRate_data::kClientRecordDesc,
    &RspChangeResourceRate_data::kClientRecordDesc,
    &ReqChangeContinentName_data::kClientRecordDesc,
    &RspChangeContinentName_data::kClientRecordDesc,
    &ReqChangeContinentPalaceType_data::kClientRecordDesc,
    &RspChangeContinentPalaceType_data::kClientRecordDesc,
    &ReqSetOneWord_data::kClientRecordDesc,
    &RspSetOneWord_data::kClientRecordDesc,
    &ReqGetAllianceWonderDetailInfo_data::kClientRecordDesc,
    &RspGetAllianceWonderDetailInfo_data::kClientRecordDesc,
    &ReqGetWonderHistoryPage_data::kClientRecordDesc,
    &RspGetWonderHistoryPage_data::kClientRecordDesc,
    &ReqGetWonderInfoByFOType_data::kClientRecordDesc,
    &RspGetWonderInfoByFOType_data::kClientRecordDesc,
    &ReqGetWonderGuardianInfoByFOType_data::kClientRecordDesc,
    &RspGetWonderGuardianInfoByFOType_data::kClientRecordDesc,
    &ReqSetWonderGuardian_data::kClientRecordDesc,
    &RspSetWonderGuardian_data::kClientRecordDesc,
    &ReqClearWonderGuardian_data::kClientRecordDesc,
    &RspClearWonderGuardian_data::kClientRecordDesc,
    &ReqGetWonderHistoryPageByFOType_data::kClientRecordDesc,
    &RspGetWonderHistoryPageByFOType_data::kClientRecordDesc,
    &ReqGetRaidMonsterPos_data::kClientRecordDesc,
    &RspGetRaidMonsterPos_data::kClientRecordDesc,
    &ReqGetWorldTreasureInfo_data::kClientRecordDesc,
    &RspGetWorldTreasureInfo_data::kClientRecordDesc,
    &ReqGetWorldTreasureHistory_data::kClientRecordDesc,
    &RspGetWorldTreasureHistory_data::kClientRecordDesc,
    &ReqGetWorldTreasureSkillCoolTimeInfo_data::kClientRecordDesc,
    &RspGetWorldTreasureSkillCoolTimeInfo_data::kClientRecordDesc,
    &ReqUseWorldTreasureSkill_data::kClientRecordDesc,
    &RspUseWorldTreasureSkill_data::kClientRecordDesc,
    &ReqGetDurationActiveSkillInfo_data::kClientRecordDesc,
    &RspGetDurationActiveSkillInfo_data::kClientRecordDesc,
    &ReqGetMonsterInvadeInfo_data::kClientRecordDesc,
    &RspGetMonsterInvadeInfo_data::kClientRecordDesc,
    &ReqStartMonsterInvade_data::kClientRecordDesc,
    &RspStartMonsterInvade_data::kClientRecordDesc,
    &ReqGetLordConquestInfo_data::kClientRecordDesc,
    &RspGetLordConquestInfo_data::kClientRecordDesc,
    &ReqGetConquestTileInfoByArea_data::kClientRecordDesc,
    &RspGetConquestTileInfoByArea_data::kClientRecordDesc,
    &ReqConquestExplore_data::kClientRecordDesc,
    &RspConquestExplore_data::kClientRecordDesc,
    &ReqConquestUpgradeIsland_data::kClientRecordDesc,
    &RspConquestUpgradeIsland_data::kClientRecordDesc,
    &ReqConquestResetUpgradeByUseTicket_data::kClientRecordDesc,
    &RspConquestResetUpgradeByUseTicket_data::kClientRecordDesc,
    &ReqTakeConquestDailyProfitReward_data::kClientRecordDesc,
    &RspTakeConquestDailyProfitReward_data::kClientRecordDesc,
    &ReqLordRankInfoListBy_data::kClientRecordDesc,
    &RspLordRankInfoListBy_data::kClientRecordDesc,
};

// Ties a command name to its two descriptors, request first and reply second. Both pointers have
// the same type, so the compiler accepts a swapped pair or a reply taken from another command;
// check the three parts of a new row against each other. The name is the record type's name
// without its `Req` or `Rsp` prefix and `_data` suffix: `ReqSetOneWord_data` and
// `RspSetOneWord_data` appear under "SetOneWord". The text is written by hand, so renaming a type
// does not change it. Names are unique within the table, but "GetWonderHistoryPage" is also the
// beginning of "GetWonderHistoryPageByFOType", so a search has to compare whole names.
constexpr CommandRecords kCommands[] = {
    {"MyAllianceNationalTreasureInfo", &ReqMyAllianceNationalTreasureInfo_data::kClientRecordDesc,
     &RspMyAllianceNationalTreasureInfo_data::kClientRecordDesc},
    {"GetRaidMonsterDetailInfo", &ReqGetRaidMonsterDetailInfo_data::kClientRecordDesc,
     &RspGetRaidMonsterDetailInfo_data::kClientRecordDesc},
    {"UseGreatmanSkill", &ReqUseGreatmanSkill_data::kClientRecordDesc,
     &RspUseGreatmanSkill_data::kClientRecordDesc},
    {"GetGreatmanSkillCoolTimeInfo", &ReqGetGreatmanSkillCoolTimeInfo_data::kClientRecordDesc,
     &RspGetGreatmanSkillCoolTimeInfo_data::kClientRecordDesc},
    {"GetPrisonerInfoList", &ReqGetPrisonerInfoList_data::kClientRecordDesc,
     &RspGetPrisonerInfoList_data::kClientRecordDesc},
    {"GetPrisonHistory", &ReqGetPrisonHistory_data::kClientRecordDesc,
     &RspGetPrisonHistory_data::kClientRecordDesc},
    {"ReleaseImprisonmentBySlot", &ReqReleaseImprisonmentBySlot_data::kClientRecordDesc,
     &RspReleaseImprisonmentBySlot_data::kClientRecordDesc},
    {"AllReleasedPrisoner", &ReqAllReleasedPrisoner_data::kClientRecordDesc,
     &RspAllReleasedPrisoner_data::kClientRecordDesc},
    {"GetShortPalaceSummaryInfo", &ReqGetShortPalaceSummaryInfo_data::kClientRecordDesc,
     &RspGetShortPalaceSummaryInfo_data::kClientRecordDesc},
    {"GetDetailPalaceSummaryInfo", &ReqGetDetailPalaceSummaryInfo_data::kClientRecordDesc,
     &RspGetDetailPalaceSummaryInfo_data::kClientRecordDesc},
    {"GetPalaceFieldObjDetailInfo", &ReqGetPalaceFieldObjDetailInfo_data::kClientRecordDesc,
     &RspGetPalaceFieldObjDetailInfo_data::kClientRecordDesc},
    {"GetPalaceHistoryBattleRecentPage",
     &ReqGetPalaceHistoryBattleRecentPage_data::kClientRecordDesc,
     &RspGetPalaceHistoryBattleRecentPage_data::kClientRecordDesc},
    {"GetPalaceHistoryBattleBackwardPage",
     &ReqGetPalaceHistoryBattleBackwardPage_data::kClientRecordDesc,
     &RspGetPalaceHistoryBattleBackwardPage_data::kClientRecordDesc},
    {"GetPalaceHistoryTreasureRecentPage",
     &ReqGetPalaceHistoryTreasureRecentPage_data::kClientRecordDesc,
     &RspGetPalaceHistoryTreasureRecentPage_data::kClientRecordDesc},
    {"GetPalaceHistoryTreasureBackwardPage",
     &ReqGetPalaceHistoryTreasureBackwardPage_data::kClientRecordDesc,
     &RspGetPalaceHistoryTreasureBackwardPage_data::kClientRecordDesc},
    {"GetPalaceHistoryEmperorPage", &ReqGetPalaceHistoryEmperorPage_data::kClientRecordDesc,
     &RspGetPalaceHistoryEmperorPage_data::kClientRecordDesc},
    {"ChangeEmperor", &ReqChangeEmperor_data::kClientRecordDesc,
     &RspChangeEmperor_data::kClientRecordDesc},
    {"ClearPalacePostByType", &ReqClearPalacePostByType_data::kClientRecordDesc,
     &RspClearPalacePostByType_data::kClientRecordDesc},
    {"SetPalacePost", &ReqSetPalacePost_data::kClientRecordDesc,
     &RspSetPalacePost_data::kClientRecordDesc},
    {"UsePalaceTreasure", &ReqUsePalaceTreasure_data::kClientRecordDesc,
     &RspUsePalaceTreasure_data::kClientRecordDesc},
    {"ExecuteGreatmanAmnesty", &ReqExecuteGreatmanAmnesty_data::kClientRecordDesc,
     &RspExecuteGreatmanAmnesty_data::kClientRecordDesc},
    {"ChangeResourceRate", &ReqChangeResourceRate_data::kClientRecordDesc,
     &RspChangeResourceRate_data::kClientRecordDesc},
    {"ChangeContinentName", &ReqChangeContinentName_data::kClientRecordDesc,
     &RspChangeContinentName_data::kClientRecordDesc},
    {"ChangeContinentPalaceType", &ReqChangeContinentPalaceType_data::kClientRecordDesc,
     &RspChangeContinentPalaceType_data::kClientRecordDesc},
    {"SetOneWord", &ReqSetOneWord_data::kClientRecordDesc, &RspSetOneWord_data::kClientRecordDesc},
    {"GetAllianceWonderDetailInfo", &ReqGetAllianceWonderDetailInfo_data::kClientRecordDesc,
     &RspGetAllianceWonderDetailInfo_data::kClientRecordDesc},
    {"GetWonderHistoryPage", &ReqGetWonderHistoryPage_data::kClientRecordDesc,
     &RspGetWonderHistoryPage_data::kClientRecordDesc},
    {"GetWonderInfoByFOType", &ReqGetWonderInfoByFOType_data::kClientRecordDesc,
     &RspGetWonderInfoByFOType_data::kClientRecordDesc},
    {"GetWonderGuardianInfoByFOType", &ReqGetWonderGuardianInfoByFOType_data::kClientRecordDesc,
     &RspGetWonderGuardianInfoByFOType_data::kClientRecordDesc},
    {"SetWonderGuardian", &ReqSetWonderGuardian_data::kClientRecordDesc,
     &RspSetWonderGuardian_data::kClientRecordDesc},
    {"ClearWonderGuardian", &ReqClearWonderGuardian_data::kClientRecordDesc,
     &RspClearWonderGuardian_data::kClientRecordDesc},
    {"GetWonderHistoryPageByFOType", &ReqGetWonderHistoryPageByFOType_data::kClientRecordDesc,
     &RspGetWonderHistoryPageByFOType_data::kClientRecordDesc},
    {"GetRaidMonsterPos", &ReqGetRaidMonsterPos_data::kClientRecordDesc,
     &RspGetRaidMonsterPos_data::kClientRecordDesc},
    {"GetWorldTreasureInfo", &ReqGetWorldTreasureInfo_data::kClientRecordDesc,
     &RspGetWorldTreasureInfo_data::kClientRecordDesc},
    {"GetWorldTreasureHistory", &ReqGetWorldTreasureHistory_data::kClientRecordDesc,
     &RspGetWorldTreasureHistory_data::kClientRecordDesc},
    {"GetWorldTreasureSkillCoolTimeInfo",
     &ReqGetWorldTreasureSkillCoolTimeInfo_data::kClientRecordDesc,
     &RspGetWorldTreasureSkillCoolTimeInfo_data::kClientRecordDesc},
    {"UseWorldTreasureSkill", &ReqUseWorldTreasureSkill_data::kClientRecordDesc,
     &RspUseWorldTreasureSkill_data::kClientRecordDesc},
    {"GetDurationActiveSkillInfo", &ReqGetDurationActiveSkillInfo_data::kClientRecordDesc,
     &RspGetDurationActiveSkillInfo_data::kClientRecordDesc},
    {"GetMonsterInvadeInfo", &ReqGetMonsterInvadeInfo_data::kClientRecordDesc,
     &RspGetMonsterInvadeInfo_data::kClientRecordDesc},
    {"StartMonsterInvade", &ReqStartMonsterInvade_data::kClientRecordDesc,
     &RspStartMonsterInvade_data::kClientRecordDesc},
    {"GetLordConquestInfo", &ReqGetLordConquestInfo_data::kClientRecordDesc,
     &RspGetLordConquestInfo_data::kClientRecordDesc},
    {"GetConquestTileInfoByArea", &ReqGetConquestTileInfoByArea_data::kClientRecordDesc,
     &RspGetConquestTileInfoByArea_data::kClientRecordDesc},
    {"ConquestExplore", &ReqConquestExplore_data::kClientRecordDesc,
     &RspConquestExplore_data::kClientRecordDesc},
    {"ConquestUpgradeIsland", &ReqConquestUpgradeIsland_data::kClientRecordDesc,
     &RspConquestUpgradeIsland_data::kClientRecordDesc},
    {"ConquestResetUpgradeByUseTicket", &ReqConquestResetUpgradeByUseTicket_data::kClientRecordDesc,
     &RspConquestResetUpgradeByUseTicket_data::kClientRecordDesc},
    {"TakeConquestDailyProfitReward", &ReqTakeConquestDailyProfitReward_data::kClientRecordDesc,
     &RspTakeConquestDailyProfitReward_data::kClientRecordDesc},
    {"LordRankInfoListBy", &ReqLordRankInfoListBy_data::kClientRecordDesc,
     &RspLordRankInfoListBy_data::kClientRecordDesc},
};

}  // namespace

// Gives other units a view of every record in `kRecords`, requests and replies alike, without
// saying which command they belong to; `WorldContentCommands` supplies that grouping. The two
// `const`s in the element type protect both the descriptors and the pointers in the table, so a
// caller can change neither through the span. The call allocates nothing and yields the same view
// each time.
std::span<const ::base::RecordDesc* const> WorldContentCommandsRecords() noexcept {
  // The span is built from the array itself, so its length comes from the array type and follows
  // the table when rows are added or removed, with no count to update. It holds only a pointer and
  // a size. That remains valid after the return because `kRecords` has static storage and lives as
  // long as the program; a local array in its place would leave the caller with a dangling view.
  return kRecords;
}

// Returns the same descriptors as `WorldContentCommandsRecords`, but one row per command, for
// callers that need the name or have to match a request with its reply. The view has 47 rows
// against 94 in the flat list, and its size likewise follows the array. The rows are not copied
// and belong to this unit, so callers may keep the span or pointers into it but have nothing to
// release. Rows are in declaration order rather than sorted by name, so a binary search by name
// would not work on them.
std::span<const CommandRecords> WorldContentCommands() noexcept { return kCommands; }

}  // namespace protocol
