// Requests and replies of the town: buildings, work slots, resources and research.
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
#include "protocol/CoreRecords.h"
#include "tables/enums/SystemEnums.h"

namespace packet_client2continent {

// clang-format off

#define REC_ReqMyTownInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqMyTownInfo_data, REC_ReqMyTownInfo_data)

#define REC_RspMyTownInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::MyTownObj>, TownInfo, NEW)
CLIENT_RECORD(RspMyTownInfo_data, REC_RspMyTownInfo_data)

#define REC_ReqMyBuildingInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqMyBuildingInfo_data, REC_ReqMyBuildingInfo_data)

#define REC_RspMyBuildingInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::BuildingObj>>, Buildings, EMPTY)
CLIENT_RECORD(RspMyBuildingInfo_data, REC_RspMyBuildingInfo_data)

#define REC_ReqMyHammerInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqMyHammerInfo_data, REC_ReqMyHammerInfo_data)

#define REC_RspMyHammerInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::HammerObj>>, Hammers, EMPTY)
CLIENT_RECORD(RspMyHammerInfo_data, REC_RspMyHammerInfo_data)

#define REC_ReqConstructBuilding_data(F) \
  F(uint16_t, BuildingType, NONE) \
  F(int32_t, BuildingPos, NONE)
CLIENT_RECORD(ReqConstructBuilding_data, REC_ReqConstructBuilding_data)

#define REC_RspConstructBuilding_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::string>, BuildingUUID, NONE) \
  F(uint16_t, HammerSlot, NONE) \
  F(int64_t, EndTick, NONE)
CLIENT_RECORD(RspConstructBuilding_data, REC_RspConstructBuilding_data)

#define REC_ReqConstructBuildingWithGoldCoin_data(F) \
  F(uint16_t, BuildingType, NONE) \
  F(int32_t, BuildingPos, NONE)
CLIENT_RECORD(ReqConstructBuildingWithGoldCoin_data, REC_ReqConstructBuildingWithGoldCoin_data)

#define REC_RspConstructBuildingWithGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(uint16_t, HammerSlot, NONE) \
  F(std::optional<std::string>, BuildingUUID, NONE) \
  F(int64_t, EndTick, NONE)
CLIENT_RECORD(RspConstructBuildingWithGoldCoin_data, REC_RspConstructBuildingWithGoldCoin_data)

#define REC_ReqConstructBuildingImmediately_data(F) \
  F(uint16_t, BuildingType, NONE) \
  F(int32_t, BuildingPos, NONE)
CLIENT_RECORD(ReqConstructBuildingImmediately_data, REC_ReqConstructBuildingImmediately_data)

#define REC_RspConstructBuildingImmediately_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::string>, BuildingUUID, NONE)
CLIENT_RECORD(RspConstructBuildingImmediately_data, REC_RspConstructBuildingImmediately_data)

#define REC_ReqUpgradeBuilding_data(F) \
  F(int32_t, BuildingPos, NONE)
CLIENT_RECORD(ReqUpgradeBuilding_data, REC_ReqUpgradeBuilding_data)

#define REC_RspUpgradeBuilding_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(uint16_t, HammerSlot, NONE) \
  F(int64_t, EndTick, NONE)
CLIENT_RECORD(RspUpgradeBuilding_data, REC_RspUpgradeBuilding_data)

#define REC_ReqUpgradeBuildingWithGoldCoin_data(F) \
  F(int32_t, BuildingPos, NONE)
CLIENT_RECORD(ReqUpgradeBuildingWithGoldCoin_data, REC_ReqUpgradeBuildingWithGoldCoin_data)

#define REC_RspUpgradeBuildingWithGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(uint16_t, HammerSlot, NONE) \
  F(int64_t, EndTick, NONE)
CLIENT_RECORD(RspUpgradeBuildingWithGoldCoin_data, REC_RspUpgradeBuildingWithGoldCoin_data)

#define REC_ReqUpgradeBuildingImmediately_data(F) \
  F(int32_t, BuildingPos, NONE)
CLIENT_RECORD(ReqUpgradeBuildingImmediately_data, REC_ReqUpgradeBuildingImmediately_data)

#define REC_RspUpgradeBuildingImmediately_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspUpgradeBuildingImmediately_data, REC_RspUpgradeBuildingImmediately_data)

#define REC_ReqWannabeNation_data(F) \
  F(uint16_t, Nation, NONE)
CLIENT_RECORD(ReqWannabeNation_data, REC_ReqWannabeNation_data)

#define REC_RspWannabeNation_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(uint16_t, HammerSlot, NONE) \
  F(int64_t, EndTick, NONE)
CLIENT_RECORD(RspWannabeNation_data, REC_RspWannabeNation_data)

#define REC_ReqWannabeNationWithGoldCoin_data(F) \
  F(uint16_t, Nation, NONE)
CLIENT_RECORD(ReqWannabeNationWithGoldCoin_data, REC_ReqWannabeNationWithGoldCoin_data)

#define REC_RspWannabeNationWithGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(uint16_t, HammerSlot, NONE) \
  F(int64_t, EndTick, NONE)
CLIENT_RECORD(RspWannabeNationWithGoldCoin_data, REC_RspWannabeNationWithGoldCoin_data)

#define REC_ReqWannabeNationImmediately_data(F) \
  F(uint16_t, Nation, NONE)
CLIENT_RECORD(ReqWannabeNationImmediately_data, REC_ReqWannabeNationImmediately_data)

#define REC_RspWannabeNationImmediately_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspWannabeNationImmediately_data, REC_RspWannabeNationImmediately_data)

#define REC_ReqDemolishBuilding_data(F) \
  F(int32_t, BuildingPos, NONE)
CLIENT_RECORD(ReqDemolishBuilding_data, REC_ReqDemolishBuilding_data)

#define REC_RspDemolishBuilding_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(uint16_t, HammerSlot, NONE) \
  F(int64_t, EndTick, NONE)
CLIENT_RECORD(RspDemolishBuilding_data, REC_RspDemolishBuilding_data)

#define REC_ReqFinishHammerTask_data(F) \
  F(uint16_t, HammerSlot, NONE)
CLIENT_RECORD(ReqFinishHammerTask_data, REC_ReqFinishHammerTask_data)

#define REC_RspFinishHammerTask_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspFinishHammerTask_data, REC_RspFinishHammerTask_data)

#define REC_ReqFinishHammerTaskFree_data(F) \
  F(uint16_t, HammerSlot, NONE)
CLIENT_RECORD(ReqFinishHammerTaskFree_data, REC_ReqFinishHammerTaskFree_data)

#define REC_RspFinishHammerTaskFree_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspFinishHammerTaskFree_data, REC_RspFinishHammerTaskFree_data)

#define REC_ReqCancelHammerTask_data(F) \
  F(uint16_t, HammerSlot, NONE)
CLIENT_RECORD(ReqCancelHammerTask_data, REC_ReqCancelHammerTask_data)

#define REC_RspCancelHammerTask_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspCancelHammerTask_data, REC_RspCancelHammerTask_data)

#define REC_ReqExtendPeriodHammerByItem_data(F) \
  F(uint16_t, HammerSlot, NONE) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, UseItem, NEW)
CLIENT_RECORD(ReqExtendPeriodHammerByItem_data, REC_ReqExtendPeriodHammerByItem_data)

#define REC_RspExtendPeriodHammerByItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, ActiveEndTick, NONE)
CLIENT_RECORD(RspExtendPeriodHammerByItem_data, REC_RspExtendPeriodHammerByItem_data)

#define REC_ReqExtendPeriodHammerByGoldCoin_data(F) \
  F(uint16_t, HammerSlot, NONE) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, UseItem, NEW)
CLIENT_RECORD(ReqExtendPeriodHammerByGoldCoin_data, REC_ReqExtendPeriodHammerByGoldCoin_data)

#define REC_RspExtendPeriodHammerByGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, ActiveEndTick, NONE)
CLIENT_RECORD(RspExtendPeriodHammerByGoldCoin_data, REC_RspExtendPeriodHammerByGoldCoin_data)

#define REC_ReqCollectResource_data(F) \
  F(int32_t, BuildingPos, NONE)
CLIENT_RECORD(ReqCollectResource_data, REC_ReqCollectResource_data)

#define REC_RspCollectResource_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int32_t, BuildingPos, NONE) \
  F(std::shared_ptr<::packet_client2continent::CollectedResource>, CollectedResource, NEW)
CLIENT_RECORD(RspCollectResource_data, REC_RspCollectResource_data)

#define REC_ReqResearchTownTech_data(F) \
  F(uint16_t, TechnologyType, NONE)
CLIENT_RECORD(ReqResearchTownTech_data, REC_ReqResearchTownTech_data)

#define REC_RspResearchTownTech_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, EndTick, NONE)
CLIENT_RECORD(RspResearchTownTech_data, REC_RspResearchTownTech_data)

#define REC_ReqResearchTownTechWithGoldCoin_data(F) \
  F(uint16_t, TechnologyType, NONE)
CLIENT_RECORD(ReqResearchTownTechWithGoldCoin_data, REC_ReqResearchTownTechWithGoldCoin_data)

#define REC_RspResearchTownTechWithGoldCoin_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int64_t, EndTick, NONE)
CLIENT_RECORD(RspResearchTownTechWithGoldCoin_data, REC_RspResearchTownTechWithGoldCoin_data)

#define REC_ReqResearchTownTechImmediately_data(F) \
  F(uint16_t, TechnologyType, NONE)
CLIENT_RECORD(ReqResearchTownTechImmediately_data, REC_ReqResearchTownTechImmediately_data)

#define REC_RspResearchTownTechImmediately_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspResearchTownTechImmediately_data, REC_RspResearchTownTechImmediately_data)

#define REC_ReqFinishResearchTownTechInProgress_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqFinishResearchTownTechInProgress_data, REC_ReqFinishResearchTownTechInProgress_data)

#define REC_RspFinishResearchTownTechInProgress_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspFinishResearchTownTechInProgress_data, REC_RspFinishResearchTownTechInProgress_data)

#define REC_ReqCancelResearchTownTech_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqCancelResearchTownTech_data, REC_ReqCancelResearchTownTech_data)

#define REC_RspCancelResearchTownTech_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspCancelResearchTownTech_data, REC_RspCancelResearchTownTech_data)

#define REC_ReqMyLearnedTechnologies_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqMyLearnedTechnologies_data, REC_ReqMyLearnedTechnologies_data)

#define REC_RspMyLearnedTechnologies_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::TechnologyInfo>>, TechInfoList, EMPTY)
CLIENT_RECORD(RspMyLearnedTechnologies_data, REC_RspMyLearnedTechnologies_data)

#define REC_ReqCollectTownTech_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqCollectTownTech_data, REC_ReqCollectTownTech_data)

#define REC_RspCollectTownTech_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::TechnologyInfo>, Tech, NEW)
CLIENT_RECORD(RspCollectTownTech_data, REC_RspCollectTownTech_data)

#define REC_ReqEndHomeTownWallFire_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqEndHomeTownWallFire_data, REC_ReqEndHomeTownWallFire_data)

#define REC_RspEndHomeTownWallFire_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspEndHomeTownWallFire_data, REC_RspEndHomeTownWallFire_data)

#define REC_ReqHealHomeTownWall_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqHealHomeTownWall_data, REC_ReqHealHomeTownWall_data)

#define REC_RspHealHomeTownWall_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspHealHomeTownWall_data, REC_RspHealHomeTownWall_data)

#define REC_ReqTownCoachInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqTownCoachInfo_data, REC_ReqTownCoachInfo_data)

#define REC_RspTownCoachInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::MyTownCoachInfo>, Info, NEW)
CLIENT_RECORD(RspTownCoachInfo_data, REC_RspTownCoachInfo_data)

#define REC_ReqGatherTownCoachItem_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGatherTownCoachItem_data, REC_ReqGatherTownCoachItem_data)

#define REC_RspGatherTownCoachItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::MyTownCoachInfo>, Info, NEW)
CLIENT_RECORD(RspGatherTownCoachItem_data, REC_RspGatherTownCoachItem_data)

#define REC_ReqTownRuinsInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqTownRuinsInfo_data, REC_ReqTownRuinsInfo_data)

#define REC_RspTownRuinsInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::MyTownRuinsInfo>, Info, NEW)
CLIENT_RECORD(RspTownRuinsInfo_data, REC_RspTownRuinsInfo_data)

#define REC_ReqAccelerateHammer_data(F) \
  F(uint16_t, HammerSlot, NONE) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, UseItem, NEW)
CLIENT_RECORD(ReqAccelerateHammer_data, REC_ReqAccelerateHammer_data)

#define REC_RspAccelerateHammer_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAccelerateHammer_data, REC_RspAccelerateHammer_data)

#define REC_ReqAccelerateTownTech_data(F) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, UseItem, NEW)
CLIENT_RECORD(ReqAccelerateTownTech_data, REC_ReqAccelerateTownTech_data)

#define REC_RspAccelerateTownTech_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspAccelerateTownTech_data, REC_RspAccelerateTownTech_data)

#define REC_ReqRequestAllianceHelp_data(F) \
  F(uint16_t, HelpType, NONE)
CLIENT_RECORD(ReqRequestAllianceHelp_data, REC_ReqRequestAllianceHelp_data)

#define REC_RspRequestAllianceHelp_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(uint16_t, HelpType, NONE)
CLIENT_RECORD(RspRequestAllianceHelp_data, REC_RspRequestAllianceHelp_data)

#define REC_ReqGetStatueInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGetStatueInfo_data, REC_ReqGetStatueInfo_data)

#define REC_RspGetStatueInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(int32_t, RemainFreeCount, NONE) \
  F(std::optional<std::vector<::packet_client2continent::StatueSkillInfo>>, StatueSkillList, EMPTY)
CLIENT_RECORD(RspGetStatueInfo_data, REC_RspGetStatueInfo_data)

#define REC_ReqUseStatueSkill_data(F) \
  F(uint16_t, StatueSkillType, NONE)
CLIENT_RECORD(ReqUseStatueSkill_data, REC_ReqUseStatueSkill_data)

#define REC_RspUseStatueSkill_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspUseStatueSkill_data, REC_RspUseStatueSkill_data)

#define REC_ReqMyTownFarmInfoList_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqMyTownFarmInfoList_data, REC_ReqMyTownFarmInfoList_data)

#define REC_RspMyTownFarmInfoList_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::optional<std::vector<::packet_client2continent::TownFarmInfo>>, InfoList, EMPTY)
CLIENT_RECORD(RspMyTownFarmInfoList_data, REC_RspMyTownFarmInfoList_data)

#define REC_ReqMyTownTechResearchInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqMyTownTechResearchInfo_data, REC_ReqMyTownTechResearchInfo_data)

#define REC_RspMyTownTechResearchInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::TownTechResearchInfo>, Info, NEW)
CLIENT_RECORD(RspMyTownTechResearchInfo_data, REC_RspMyTownTechResearchInfo_data)

#define REC_ReqTownShipwreckInfo_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqTownShipwreckInfo_data, REC_ReqTownShipwreckInfo_data)

#define REC_RspTownShipwreckInfo_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::MyTownShipwreckInfo>, Info, NEW)
CLIENT_RECORD(RspTownShipwreckInfo_data, REC_RspTownShipwreckInfo_data)

#define REC_ReqGatherTownShipwreckItem_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqGatherTownShipwreckItem_data, REC_ReqGatherTownShipwreckItem_data)

#define REC_RspGatherTownShipwreckItem_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::MyTownShipwreckInfo>, Info, NEW) \
  F(std::optional<std::vector<::packet_client2continent::InvenItem>>, Rewards, EMPTY) \
  F(uint16_t, RewardGreatmanDocumentaryType, NONE)
CLIENT_RECORD(RspGatherTownShipwreckItem_data, REC_RspGatherTownShipwreckItem_data)

#define REC_ReqOpenBuildingPointGroup_data(F) \
  F(uint16_t, OpenBuildingPointGroup, NONE)
CLIENT_RECORD(ReqOpenBuildingPointGroup_data, REC_ReqOpenBuildingPointGroup_data)

#define REC_RspOpenBuildingPointGroup_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspOpenBuildingPointGroup_data, REC_RspOpenBuildingPointGroup_data)

#define REC_ReqMoveBuildings_data(F) \
  F(std::optional<std::vector<::packet_client2continent::BuildingMoveInfo>>, BuildingMoveInfoList, EMPTY)
CLIENT_RECORD(ReqMoveBuildings_data, REC_ReqMoveBuildings_data)

#define REC_RspMoveBuildings_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME)
CLIENT_RECORD(RspMoveBuildings_data, REC_RspMoveBuildings_data)

#define REC_ReqTakeCatchThiefReward_data(F) \
  F(uint8_t, Dummy, NONE)
CLIENT_RECORD(ReqTakeCatchThiefReward_data, REC_ReqTakeCatchThiefReward_data)

#define REC_RspTakeCatchThiefReward_data(F) \
  F(::nDataTables::ErrorCode, Error, BYNAME) \
  F(std::shared_ptr<::packet_client2continent::InvenItem>, RewardItem, NEW)
CLIENT_RECORD(RspTakeCatchThiefReward_data, REC_RspTakeCatchThiefReward_data)

// clang-format on

}  // namespace packet_client2continent
