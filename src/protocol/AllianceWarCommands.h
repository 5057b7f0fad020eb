// Requests and replies of the alliance's territory, technology, war board and support.
//
// A request `Req<Command>_data` and its reply `Rsp<Command>_data` per command; a reply's `Error`
// travels as the member's name; strings, lists and records a sender leaves alone go out as nil,
// an empty array and a map of defaults. See base/Record.h for the declaration form.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Record.h"
#include "protocol/AllianceRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/MarchRecords.h"
#include "tables/enums/SystemEnums.h"

namespace packet_client2continent {

// clang-format off

#define REC_ReqMyBuffEffectInfo_data(F) \
  F(uint8_t, Dummy, NONE)
// Each REC_ macro applies F to its fields as type, name and default tag, and must stay defined
// because the source file expands it again. In these lists NEW goes with shared_ptr records, EMPTY
// with optional vectors, BYNAME with Error, and NONE with scalars and optional strings. Requests
// without parameters carry a single Dummy byte, as here. Every line of a list but the last needs
// its trailing backslash, or the list ends early. A field type can't contain a comma outside
// parentheses: the preprocessor would split std::map<K, V> into two arguments.
CLIENT_RECORD(ReqMyBuffEffectInfo_data, REC_ReqMyBuffEffectInfo_data)

#define REC_RspMyBuffEffectInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::MyBuffEffectObj>, BuffEffectInfo, NEW)
CLIENT_RECORD(RspMyBuffEffectInfo_data, REC_RspMyBuffEffectInfo_data)

#define REC_ReqMyTownTerritoryInfoList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqMyTownTerritoryInfoList_data, REC_ReqMyTownTerritoryInfoList_data)

#define REC_RspMyTownTerritoryInfoList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::TerritoryInfo>>, TerritoryInfoList, EMPTY)
CLIENT_RECORD(RspMyTownTerritoryInfoList_data, REC_RspMyTownTerritoryInfoList_data)

#define REC_ReqGetAllianceFortressDetailInfo_data(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY)
CLIENT_RECORD(ReqGetAllianceFortressDetailInfo_data, REC_ReqGetAllianceFortressDetailInfo_data)

#define REC_RspGetAllianceFortressDetailInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::FieldAllianceFortressDetailInfo>, FortressInfo, NEW)
CLIENT_RECORD(RspGetAllianceFortressDetailInfo_data, REC_RspGetAllianceFortressDetailInfo_data)

#define REC_ReqGetAllianceFarmDetailInfo_data(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY)
CLIENT_RECORD(ReqGetAllianceFarmDetailInfo_data, REC_ReqGetAllianceFarmDetailInfo_data)

#define REC_RspGetAllianceFarmDetailInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::FieldAllianceFarmDetailInfo>, FarmInfo, NEW)
CLIENT_RECORD(RspGetAllianceFarmDetailInfo_data, REC_RspGetAllianceFarmDetailInfo_data)

#define REC_ReqGetAllianceDepotDetailInfo_data(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY)
CLIENT_RECORD(ReqGetAllianceDepotDetailInfo_data, REC_ReqGetAllianceDepotDetailInfo_data)

#define REC_RspGetAllianceDepotDetailInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::FieldAllianceDepotDetailInfo>, DepotInfo, NEW)
CLIENT_RECORD(RspGetAllianceDepotDetailInfo_data, REC_RspGetAllianceDepotDetailInfo_data)

#define REC_ReqGetAllianceMonsterDetailInfo_data(F) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY)
CLIENT_RECORD(ReqGetAllianceMonsterDetailInfo_data, REC_ReqGetAllianceMonsterDetailInfo_data)

#define REC_RspGetAllianceMonsterDetailInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::FieldAllianceMonsterDetailInfo>, AlMonsterInfo, NEW)
CLIENT_RECORD(RspGetAllianceMonsterDetailInfo_data, REC_RspGetAllianceMonsterDetailInfo_data)

#define REC_ReqAllianceGoingSingleMarchWarInfoList_data(F) \
  F(int32_t, Page, NONE)
CLIENT_RECORD(ReqAllianceGoingSingleMarchWarInfoList_data, REC_ReqAllianceGoingSingleMarchWarInfoList_data)

#define REC_RspAllianceGoingSingleMarchWarInfoList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::AllianceSingleWarInfo>, SingleWarInfo, NEW)
CLIENT_RECORD(RspAllianceGoingSingleMarchWarInfoList_data, REC_RspAllianceGoingSingleMarchWarInfoList_data)

#define REC_ReqAllianceCommingSingleMarchWarInfoList_data(F) \
  F(int32_t, Page, NONE)
CLIENT_RECORD(ReqAllianceCommingSingleMarchWarInfoList_data, REC_ReqAllianceCommingSingleMarchWarInfoList_data)

#define REC_RspAllianceCommingSingleMarchWarInfoList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::AllianceSingleWarInfo>, SingleWarInfo, NEW)
CLIENT_RECORD(RspAllianceCommingSingleMarchWarInfoList_data, REC_RspAllianceCommingSingleMarchWarInfoList_data)

#define REC_ReqAllianceGoingMultiMarchWarInfoList_data(F) \
  F(int32_t, Page, NONE)
CLIENT_RECORD(ReqAllianceGoingMultiMarchWarInfoList_data, REC_ReqAllianceGoingMultiMarchWarInfoList_data)

#define REC_RspAllianceGoingMultiMarchWarInfoList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::AllianceMultiWarInfo>, MultiWarInfo, NEW)
CLIENT_RECORD(RspAllianceGoingMultiMarchWarInfoList_data, REC_RspAllianceGoingMultiMarchWarInfoList_data)

#define REC_ReqAllianceCommingMultiMarchWarInfoList_data(F) \
  F(int32_t, Page, NONE)
CLIENT_RECORD(ReqAllianceCommingMultiMarchWarInfoList_data, REC_ReqAllianceCommingMultiMarchWarInfoList_data)

#define REC_RspAllianceCommingMultiMarchWarInfoList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::AllianceMultiWarInfo>, MultiWarInfo, NEW)
CLIENT_RECORD(RspAllianceCommingMultiMarchWarInfoList_data, REC_RspAllianceCommingMultiMarchWarInfoList_data)

#define REC_ReqAllianceWarHistoryList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqAllianceWarHistoryList_data, REC_ReqAllianceWarHistoryList_data)

#define REC_RspAllianceWarHistoryList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::AllianceWarResult>>, WarList, EMPTY)
CLIENT_RECORD(RspAllianceWarHistoryList_data, REC_RspAllianceWarHistoryList_data)

#define REC_ReqGetAllianceTechnologyListByCategory_data(F) \
  F(uint16_t, CategoryType, NONE)
CLIENT_RECORD(ReqGetAllianceTechnologyListByCategory_data, REC_ReqGetAllianceTechnologyListByCategory_data)

#define REC_RspGetAllianceTechnologyListByCategory_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::AllianceTechnologyCategoryInfo>, CategoryInfo, NEW)
CLIENT_RECORD(RspGetAllianceTechnologyListByCategory_data, REC_RspGetAllianceTechnologyListByCategory_data)

#define REC_ReqGetAllianceTechnologyDetailInfo_data(F) \
  F(uint16_t, CategoryType, NONE) \
  F(uint16_t, TechType, NONE)
CLIENT_RECORD(ReqGetAllianceTechnologyDetailInfo_data, REC_ReqGetAllianceTechnologyDetailInfo_data)

#define REC_RspGetAllianceTechnologyDetailInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::AllianceTechnologyDetailInfo>, TechInfo, NEW)
CLIENT_RECORD(RspGetAllianceTechnologyDetailInfo_data, REC_RspGetAllianceTechnologyDetailInfo_data)

#define REC_ReqContributeAllianceTechnology_data(F) \
  F(uint16_t, CategoryType, NONE) \
  F(uint16_t, TechType, NONE) \
  F(uint16_t, SlotType, NONE)
CLIENT_RECORD(ReqContributeAllianceTechnology_data, REC_ReqContributeAllianceTechnology_data)

#define REC_RspContributeAllianceTechnology_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::AllianceContributeSlotInfo>>, SlotInfo, EMPTY)
CLIENT_RECORD(RspContributeAllianceTechnology_data, REC_RspContributeAllianceTechnology_data)

#define REC_ReqResearchAllianceTechnology_data(F) \
  F(uint16_t, CategoryType, NONE) \
  F(uint16_t, TechType, NONE)
CLIENT_RECORD(ReqResearchAllianceTechnology_data, REC_ReqResearchAllianceTechnology_data)

#define REC_RspResearchAllianceTechnology_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, EndTick, NONE)
CLIENT_RECORD(RspResearchAllianceTechnology_data, REC_RspResearchAllianceTechnology_data)

#define REC_ReqRecommendAllianceTechnology_data(F) \
  F(uint16_t, CategoryType, NONE) \
  F(uint16_t, TechType, NONE)
CLIENT_RECORD(ReqRecommendAllianceTechnology_data, REC_ReqRecommendAllianceTechnology_data)

#define REC_RspRecommendAllianceTechnology_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspRecommendAllianceTechnology_data, REC_RspRecommendAllianceTechnology_data)

#define REC_ReqRemoveRecommendAllianceTechnology_data(F) \
  F(uint16_t, TechType, NONE)
CLIENT_RECORD(ReqRemoveRecommendAllianceTechnology_data, REC_ReqRemoveRecommendAllianceTechnology_data)

#define REC_RspRemoveRecommendAllianceTechnology_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspRemoveRecommendAllianceTechnology_data, REC_RspRemoveRecommendAllianceTechnology_data)

#define REC_ReqResetContributeCooldownWithGoldCoin_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqResetContributeCooldownWithGoldCoin_data, REC_ReqResetContributeCooldownWithGoldCoin_data)

#define REC_RspResetContributeCooldownWithGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspResetContributeCooldownWithGoldCoin_data, REC_RspResetContributeCooldownWithGoldCoin_data)

#define REC_ReqGetAllianceSupportTroopCount_data(F) \
  F(std::optional<std::string>, LordID, NONE)
CLIENT_RECORD(ReqGetAllianceSupportTroopCount_data, REC_ReqGetAllianceSupportTroopCount_data)

#define REC_RspGetAllianceSupportTroopCount_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int32_t, CurrentStayTroopCnt, NONE) \
  F(int32_t, MaxStayTroopCnt, NONE)
CLIENT_RECORD(RspGetAllianceSupportTroopCount_data, REC_RspGetAllianceSupportTroopCount_data)

#define REC_ReqGetMyAllianceSupportTroops_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetMyAllianceSupportTroops_data, REC_ReqGetMyAllianceSupportTroops_data)

#define REC_RspGetMyAllianceSupportTroops_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::SupportTroopInfo>>, SupportTroops, EMPTY)
CLIENT_RECORD(RspGetMyAllianceSupportTroops_data, REC_RspGetMyAllianceSupportTroops_data)

#define REC_ReqGetAllianceFieldObjInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetAllianceFieldObjInfo_data, REC_ReqGetAllianceFieldObjInfo_data)

#define REC_RspGetAllianceFieldObjInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::AllianceFieldObjInfo>, AlFOInfo, NEW)
CLIENT_RECORD(RspGetAllianceFieldObjInfo_data, REC_RspGetAllianceFieldObjInfo_data)

#define REC_ReqPlaceAllianceFieldObj_data(F) \
  F(uint16_t, FOType, NONE) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY)
CLIENT_RECORD(ReqPlaceAllianceFieldObj_data, REC_ReqPlaceAllianceFieldObj_data)

#define REC_RspPlaceAllianceFieldObj_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspPlaceAllianceFieldObj_data, REC_RspPlaceAllianceFieldObj_data)

#define REC_ReqPlaceAllianceFarm_data(F) \
  F(uint16_t, FOType, NONE) \
  F(uint16_t, ResourceType, NONE) \
  F(std::optional<std::vector<int32_t>>, Pos, EMPTY)
CLIENT_RECORD(ReqPlaceAllianceFarm_data, REC_ReqPlaceAllianceFarm_data)

#define REC_RspPlaceAllianceFarm_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspPlaceAllianceFarm_data, REC_RspPlaceAllianceFarm_data)

#define REC_ReqUnplaceAllianceFieldObj_data(F) \
  F(uint16_t, FOType, NONE)
CLIENT_RECORD(ReqUnplaceAllianceFieldObj_data, REC_ReqUnplaceAllianceFieldObj_data)

#define REC_RspUnplaceAllianceFieldObj_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspUnplaceAllianceFieldObj_data, REC_RspUnplaceAllianceFieldObj_data)

#define REC_ReqUpgradeAllianceFieldObj_data(F) \
  F(uint16_t, FOType, NONE)
CLIENT_RECORD(ReqUpgradeAllianceFieldObj_data, REC_ReqUpgradeAllianceFieldObj_data)

#define REC_RspUpgradeAllianceFieldObj_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspUpgradeAllianceFieldObj_data, REC_RspUpgradeAllianceFieldObj_data)

#define REC_ReqAccelerateAllianceFieldObj_data(F) \
  F(uint16_t, FOType, NONE) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, UseItem, NEW)
CLIENT_RECORD(ReqAccelerateAllianceFieldObj_data, REC_ReqAccelerateAllianceFieldObj_data)

#define REC_RspAccelerateAllianceFieldObj_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAccelerateAllianceFieldObj_data, REC_RspAccelerateAllianceFieldObj_data)

#define REC_ReqContributeSummonsPoint_data(F) \
  F(uint16_t, ItemType, NONE)
CLIENT_RECORD(ReqContributeSummonsPoint_data, REC_ReqContributeSummonsPoint_data)

#define REC_RspContributeSummonsPoint_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspContributeSummonsPoint_data, REC_RspContributeSummonsPoint_data)

#define REC_ReqSummonMonster_data(F) \
  F(int32_t, AllianceMonsterLevel, NONE)
CLIENT_RECORD(ReqSummonMonster_data, REC_ReqSummonMonster_data)

#define REC_RspSummonMonster_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspSummonMonster_data, REC_RspSummonMonster_data)

#define REC_ReqGetSummonHistory_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetSummonHistory_data, REC_ReqGetSummonHistory_data)

#define REC_RspGetSummonHistory_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::AllianceSummonHistory>>, HistoryList, EMPTY)
CLIENT_RECORD(RspGetSummonHistory_data, REC_RspGetSummonHistory_data)

#define REC_ReqGetAllianceMonsterInvadeInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetAllianceMonsterInvadeInfo_data, REC_ReqGetAllianceMonsterInvadeInfo_data)

#define REC_RspGetAllianceMonsterInvadeInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(bool, IsStart, NONE) \
  F(uint16_t, MonsterInvadeConditionType, NONE) \
  F(int64_t, StartTime, NONE)
CLIENT_RECORD(RspGetAllianceMonsterInvadeInfo_data, REC_RspGetAllianceMonsterInvadeInfo_data)

#define REC_ReqAllianceMemberForceRecall_data(F) \
  F(uint16_t, FOType, NONE) \
  F(std::optional<std::string>, LordUUID, NONE) \
  F(std::optional<std::string>, MarchUUID, NONE)
CLIENT_RECORD(ReqAllianceMemberForceRecall_data, REC_ReqAllianceMemberForceRecall_data)

#define REC_RspAllianceMemberForceRecall_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::SingleMarchInfo>, MarchInfo, NEW)
CLIENT_RECORD(RspAllianceMemberForceRecall_data, REC_RspAllianceMemberForceRecall_data)

// clang-format on

}  // namespace packet_client2continent
