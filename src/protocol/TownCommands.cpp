/*
 * Defines the request and response records of the town commands and publishes them in two forms.
 * Each command contributes a Req..._data and a Rsp..._data record, defined from the REC_ field
 * lists that the header supplies. One file-local table lists the descriptors flat, for callers
 * that treat all records alike; the other groups them by command name, for callers that need to
 * know which response belongs to which request. Both tables point at the same kClientRecordDesc
 * objects, so a descriptor reached either way is the same object. Adding a command means two
 * definitions, two flat rows and one command row.
 */
#include "protocol/TownCommands.h"

#include <iterator>

namespace packet_client2continent {

// clang-format off
CLIENT_RECORD_DEFINE(ReqMyTownInfo_data, REC_ReqMyTownInfo_data)
CLIENT_RECORD_DEFINE(RspMyTownInfo_data, REC_RspMyTownInfo_data)
CLIENT_RECORD_DEFINE(ReqMyBuildingInfo_data, REC_ReqMyBuildingInfo_data)
CLIENT_RECORD_DEFINE(RspMyBuildingInfo_data, REC_RspMyBuildingInfo_data)
CLIENT_RECORD_DEFINE(ReqMyHammerInfo_data, REC_ReqMyHammerInfo_data)
CLIENT_RECORD_DEFINE(RspMyHammerInfo_data, REC_RspMyHammerInfo_data)
CLIENT_RECORD_DEFINE(ReqConstructBuilding_data, REC_ReqConstructBuilding_data)
CLIENT_RECORD_DEFINE(RspConstructBuilding_data, REC_RspConstructBuilding_data)
CLIENT_RECORD_DEFINE(ReqConstructBuildingWithGoldCoin_data, REC_ReqConstructBuildingWithGoldCoin_data)
CLIENT_RECORD_DEFINE(RspConstructBuildingWithGoldCoin_data, REC_RspConstructBuildingWithGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqConstructBuildingImmediately_data, REC_ReqConstructBuildingImmediately_data)
CLIENT_RECORD_DEFINE(RspConstructBuildingImmediately_data, REC_RspConstructBuildingImmediately_data)
CLIENT_RECORD_DEFINE(ReqUpgradeBuilding_data, REC_ReqUpgradeBuilding_data)
CLIENT_RECORD_DEFINE(RspUpgradeBuilding_data, REC_RspUpgradeBuilding_data)
CLIENT_RECORD_DEFINE(ReqUpgradeBuildingWithGoldCoin_data, REC_ReqUpgradeBuildingWithGoldCoin_data)
CLIENT_RECORD_DEFINE(RspUpgradeBuildingWithGoldCoin_data, REC_RspUpgradeBuildingWithGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqUpgradeBuildingImmediately_data, REC_ReqUpgradeBuildingImmediately_data)
CLIENT_RECORD_DEFINE(RspUpgradeBuildingImmediately_data, REC_RspUpgradeBuildingImmediately_data)
CLIENT_RECORD_DEFINE(ReqWannabeNation_data, REC_ReqWannabeNation_data)
CLIENT_RECORD_DEFINE(RspWannabeNation_data, REC_RspWannabeNation_data)
CLIENT_RECORD_DEFINE(ReqWannabeNationWithGoldCoin_data, REC_ReqWannabeNationWithGoldCoin_data)
CLIENT_RECORD_DEFINE(RspWannabeNationWithGoldCoin_data, REC_RspWannabeNationWithGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqWannabeNationImmediately_data, REC_ReqWannabeNationImmediately_data)
CLIENT_RECORD_DEFINE(RspWannabeNationImmediately_data, REC_RspWannabeNationImmediately_data)
CLIENT_RECORD_DEFINE(ReqDemolishBuilding_data, REC_ReqDemolishBuilding_data)
CLIENT_RECORD_DEFINE(RspDemolishBuilding_data, REC_RspDemolishBuilding_data)
CLIENT_RECORD_DEFINE(ReqFinishHammerTask_data, REC_ReqFinishHammerTask_data)
CLIENT_RECORD_DEFINE(RspFinishHammerTask_data, REC_RspFinishHammerTask_data)
CLIENT_RECORD_DEFINE(ReqFinishHammerTaskFree_data, REC_ReqFinishHammerTaskFree_data)
CLIENT_RECORD_DEFINE(RspFinishHammerTaskFree_data, REC_RspFinishHammerTaskFree_data)
CLIENT_RECORD_DEFINE(ReqCancelHammerTask_data, REC_ReqCancelHammerTask_data)
CLIENT_RECORD_DEFINE(RspCancelHammerTask_data, REC_RspCancelHammerTask_data)
CLIENT_RECORD_DEFINE(ReqExtendPeriodHammerByItem_data, REC_ReqExtendPeriodHammerByItem_data)
CLIENT_RECORD_DEFINE(RspExtendPeriodHammerByItem_data, REC_RspExtendPeriodHammerByItem_data)
CLIENT_RECORD_DEFINE(ReqExtendPeriodHammerByGoldCoin_data, REC_ReqExtendPeriodHammerByGoldCoin_data)
CLIENT_RECORD_DEFINE(RspExtendPeriodHammerByGoldCoin_data, REC_RspExtendPeriodHammerByGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqCollectResource_data, REC_ReqCollectResource_data)
CLIENT_RECORD_DEFINE(RspCollectResource_data, REC_RspCollectResource_data)
CLIENT_RECORD_DEFINE(ReqResearchTownTech_data, REC_ReqResearchTownTech_data)
CLIENT_RECORD_DEFINE(RspResearchTownTech_data, REC_RspResearchTownTech_data)
CLIENT_RECORD_DEFINE(ReqResearchTownTechWithGoldCoin_data, REC_ReqResearchTownTechWithGoldCoin_data)
CLIENT_RECORD_DEFINE(RspResearchTownTechWithGoldCoin_data, REC_RspResearchTownTechWithGoldCoin_data)
CLIENT_RECORD_DEFINE(ReqResearchTownTechImmediately_data, REC_ReqResearchTownTechImmediately_data)
CLIENT_RECORD_DEFINE(RspResearchTownTechImmediately_data, REC_RspResearchTownTechImmediately_data)
CLIENT_RECORD_DEFINE(ReqFinishResearchTownTechInProgress_data, REC_ReqFinishResearchTownTechInProgress_data)
CLIENT_RECORD_DEFINE(RspFinishResearchTownTechInProgress_data, REC_RspFinishResearchTownTechInProgress_data)
CLIENT_RECORD_DEFINE(ReqCancelResearchTownTech_data, REC_ReqCancelResearchTownTech_data)
CLIENT_RECORD_DEFINE(RspCancelResearchTownTech_data, REC_RspCancelResearchTownTech_data)
CLIENT_RECORD_DEFINE(ReqMyLearnedTechnologies_data, REC_ReqMyLearnedTechnologies_data)
CLIENT_RECORD_DEFINE(RspMyLearnedTechnologies_data, REC_RspMyLearnedTechnologies_data)
CLIENT_RECORD_DEFINE(ReqCollectTownTech_data, REC_ReqCollectTownTech_data)
CLIENT_RECORD_DEFINE(RspCollectTownTech_data, REC_RspCollectTownTech_data)
CLIENT_RECORD_DEFINE(ReqEndHomeTownWallFire_data, REC_ReqEndHomeTownWallFire_data)
CLIENT_RECORD_DEFINE(RspEndHomeTownWallFire_data, REC_RspEndHomeTownWallFire_data)
CLIENT_RECORD_DEFINE(ReqHealHomeTownWall_data, REC_ReqHealHomeTownWall_data)
CLIENT_RECORD_DEFINE(RspHealHomeTownWall_data, REC_RspHealHomeTownWall_data)
CLIENT_RECORD_DEFINE(ReqTownCoachInfo_data, REC_ReqTownCoachInfo_data)
CLIENT_RECORD_DEFINE(RspTownCoachInfo_data, REC_RspTownCoachInfo_data)
CLIENT_RECORD_DEFINE(ReqGatherTownCoachItem_data, REC_ReqGatherTownCoachItem_data)
CLIENT_RECORD_DEFINE(RspGatherTownCoachItem_data, REC_RspGatherTownCoachItem_data)
CLIENT_RECORD_DEFINE(ReqTownRuinsInfo_data, REC_ReqTownRuinsInfo_data)
CLIENT_RECORD_DEFINE(RspTownRuinsInfo_data, REC_RspTownRuinsInfo_data)
CLIENT_RECORD_DEFINE(ReqAccelerateHammer_data, REC_ReqAccelerateHammer_data)
CLIENT_RECORD_DEFINE(RspAccelerateHammer_data, REC_RspAccelerateHammer_data)
CLIENT_RECORD_DEFINE(ReqAccelerateTownTech_data, REC_ReqAccelerateTownTech_data)
CLIENT_RECORD_DEFINE(RspAccelerateTownTech_data, REC_RspAccelerateTownTech_data)
CLIENT_RECORD_DEFINE(ReqRequestAllianceHelp_data, REC_ReqRequestAllianceHelp_data)
CLIENT_RECORD_DEFINE(RspRequestAllianceHelp_data, REC_RspRequestAllianceHelp_data)
CLIENT_RECORD_DEFINE(ReqGetStatueInfo_data, REC_ReqGetStatueInfo_data)
CLIENT_RECORD_DEFINE(RspGetStatueInfo_data, REC_RspGetStatueInfo_data)
CLIENT_RECORD_DEFINE(ReqUseStatueSkill_data, REC_ReqUseStatueSkill_data)
CLIENT_RECORD_DEFINE(RspUseStatueSkill_data, REC_RspUseStatueSkill_data)
CLIENT_RECORD_DEFINE(ReqMyTownFarmInfoList_data, REC_ReqMyTownFarmInfoList_data)
CLIENT_RECORD_DEFINE(RspMyTownFarmInfoList_data, REC_RspMyTownFarmInfoList_data)
CLIENT_RECORD_DEFINE(ReqMyTownTechResearchInfo_data, REC_ReqMyTownTechResearchInfo_data)
CLIENT_RECORD_DEFINE(RspMyTownTechResearchInfo_data, REC_RspMyTownTechResearchInfo_data)
CLIENT_RECORD_DEFINE(ReqTownShipwreckInfo_data, REC_ReqTownShipwreckInfo_data)
CLIENT_RECORD_DEFINE(RspTownShipwreckInfo_data, REC_RspTownShipwreckInfo_data)
CLIENT_RECORD_DEFINE(ReqGatherTownShipwreckItem_data, REC_ReqGatherTownShipwreckItem_data)
CLIENT_RECORD_DEFINE(RspGatherTownShipwreckItem_data, REC_RspGatherTownShipwreckItem_data)
CLIENT_RECORD_DEFINE(ReqOpenBuildingPointGroup_data, REC_ReqOpenBuildingPointGroup_data)
CLIENT_RECORD_DEFINE(RspOpenBuildingPointGroup_data, REC_RspOpenBuildingPointGroup_data)
CLIENT_RECORD_DEFINE(ReqMoveBuildings_data, REC_ReqMoveBuildings_data)
CLIENT_RECORD_DEFINE(RspMoveBuildings_data, REC_RspMoveBuildings_data)
CLIENT_RECORD_DEFINE(ReqTakeCatchThiefReward_data, REC_ReqTakeCatchThiefReward_data)
CLIENT_RECORD_DEFINE(RspTakeCatchThiefReward_data, REC_RspTakeCatchThiefReward_data)
// clang-format on

}  // namespace packet_client2continent

namespace protocol {
namespace {

using namespace ::packet_client2continent;

// Requests and responses alternate, in the same order as the definitions above and the commands
// below. The command at zero-based index i thus has its request at 2 * i and its response at 2 * i
// + 1: CollectResource is command 18, so its records sit at 36 and 37. The 43 commands give 86
// rows. Nothing in the code enforces this pairing, so insert both rows of a new command together
// and at the matching place. A record missing from this table still compiles, even when kCommands
// refers to it, and the two accessors then disagree about which records exist.
constexpr const ::base::RecordDesc* kRecords[] = {
    &ReqMyTownInfo_data::kClientRecordDesc,
    &RspMyTownInfo_data::kClientRecordDesc,
    &ReqMyBuildingInfo_data::kClientRecordDesc,
    &RspMyBuildingInfo_data::kClientRecordDesc,
    &ReqMyHammerInfo_data::kClientRecordDesc,
    &RspMyHammerInfo_data::kClientRecordDesc,
    &ReqConstructBuilding_data::kClientRecordDesc,
    &RspConstructBuilding_data::kClientRecordDesc,
    &ReqConstructBuildingWithGoldCoin_data::kClientRecordDesc,
    &RspConstructBuildingWithGoldCoin_data::kClientRecordDesc,
    &ReqConstructBuildingImmediately_data::kClientRecordDesc,
    &RspConstructBuildingImmediately_data::kClientRecordDesc,
    &ReqUpgradeBuilding_data::kClientRecordDesc,
    &RspUpgradeBuilding_data::kClientRecordDesc,
    &ReqUpgradeBuildingWithGoldCoin_data::kClientRecordDesc,
    &RspUpgradeBuildingWithGoldCoin_data::kClientRecordDesc,
    &ReqUpgradeBuildingImmediately_data::kClientRecordDesc,
    &RspUpgradeBuildingImmediately_data::kClientRecordDesc,
    &ReqWannabeNation_data::kClientRecordDesc,
    &RspWannabeNation_data::kClientRecordDesc,
    &ReqWannabeNationWithGoldCoin_data::kClientRecordDesc,
    &RspWannabeNationWithGoldCoin_data::kClientRecordDesc,
    &ReqWannabeNationImmediately_data::kClientRecordDesc,
    &RspWannabeNationImmediately_data::kClientRecordDesc,
    &ReqDemolishBuilding_data::kClientRecordDesc,
    &RspDemolishBuilding_data::kClientRecordDesc,
    &ReqFinishHammerTask_data::kClientRecordDesc,
    &RspFinishHammerTask_data::kClientRecordDesc,
    &ReqFinishHammerTaskFree_data::kClientRecordDesc,
    &RspFinishHammerTaskFree_data::kClientRecordDesc,
    &ReqCancelHammerTask_data::kClientRecordDesc,
    &RspCancelHammerTask_data::kClientRecordDesc,
    &ReqExtendPeriodHammerByItem_data::kClientRecordDesc,
    &RspExtendPeriodHammerByItem_data::kClientRecordDesc,
    &ReqExtendPeriodHammerByGoldCoin_data::kClientRecordDesc,
    &RspExtendPeriodHammerByGoldCoin_data::kClientRecordDesc,
    &ReqCollectResource_data::kClientRecordDesc,
    &RspCollectResource_data::kClientRecordDesc,
    &ReqResearchTownTech_data::kClientRecordDesc,
    &RspResearchTownTech_data::kClientRecordDesc,
    &ReqResearchTownTechWithGoldCoin_data::kClientRecordDesc,
    &RspResearchTownTechWithGoldCoin_data::kClientRecordDesc,
    &ReqResearchTownTechImmediately_data::kClientRecordDesc,
    &RspResearchTownTechImmediately_data::kClientRecordDesc,
    &ReqFinishResearchTownTechInProgress_data::kClientRecordDesc,
    &RspFinishResearchTownTechInProgress_data::kClientRecordDesc,
    &ReqCancelResearchTownTech_data::kClientRecordDesc,
    &RspCancelResearchTownTech_data::kClientRecordDesc,
    &ReqMyLearnedTechnologies_data::kClientRecordDesc,
    &RspMyLearnedTechnologies_data::kClientRecordDesc,
    &ReqCollectTownTech_data::kClientRecordDesc,
    &RspCollectTownTech_data::kClientRecordDesc,
    &ReqEndHomeTownWallFire_data::kClientRecordDesc,
    &RspEndHomeTownWallFire_data::kClientRecordDesc,
    &ReqHealHomeTownWall_data::kClientRecordDesc,
    &RspHealHomeTownWall_data::kClientRecordDesc,
    &ReqTownCoachInfo_data::kClientRecordDesc,
    &RspTownCoachInfo_data::kClientRecordDesc,
    &ReqGatherTownCoachItem_data::kClientRecordDesc,
    &RspGatherTownCoachItem_data::kClientRecordDesc,
    &ReqTownRuinsInfo_data::kClientRecordDesc,
    &RspTownRuinsInfo_data::kClientRecordDesc,
    &ReqAccelerateHammer_data::kClientRecordDesc,
    &RspAccelerateHammer_data::kClientRecordDesc,
    &ReqAccelerateTownTech_data::kClientRecordDesc,
    &RspAccelerateTownTech_data::kClientRecordDesc,
    &ReqRequestAllianceHelp_data::kClientRecordDesc,
    &RspRequestAllianceHelp_data::kClientRecordDesc,
    &ReqGetStatueInfo_data::kClientRecordDesc,
    &RspGetStatueInfo_data::kClientRecordDesc,
    &ReqUseStatueSkill_data::kClientRecordDesc,
    &RspUseStatueSkill_data::kClientRecordDesc,
    &ReqMyTownFarmInfoList_data::kClientRecordDesc,
    &RspMyTownFarmInfoList_data::kClientRecordDesc,
    &ReqMyTownTechResearchInfo_data::kClientRecordDesc,
    &RspMyTownTechResearchInfo_data::kClientRecordDesc,
    &ReqTownShipwreckInfo_data::kClientRecordDesc,
    &RspTownShipwreckInfo_data::kClientRecordDesc,
    &ReqGatherTownShipwreckItem_data::kClientRecordDesc,
    &RspGatherTownShipwreckItem_data::kClientRecordDesc,
    &ReqOpenBuildingPointGroup_data::kClientRecordDesc,
    &RspOpenBuildingPointGroup_data::kClientRecordDesc,
    &ReqMoveBuildings_data::kClientRecordDesc,
    &RspMoveBuildings_data::kClientRecordDesc,
    &ReqTakeCatchThiefReward_data::kClientRecordDesc,
    &RspTakeCatchThiefReward_data::kClientRecordDesc,
};

// Each row is the command name, the request descriptor and the response descriptor, in that order.
// Both descriptors have the same pointer type, so swapping them would compile and silently
// exchange the two directions. The name is the record name without the leading Req or Rsp and the
// trailing _data; only the first prefix goes, so ReqRequestAllianceHelp_data belongs to
// "RequestAllianceHelp". The names are literals that the compiler does not compare with the record
// types, so a renamed record needs its string checked by hand. Rows are not sorted by name, which
// rules out a binary search, and each name occurs once.
constexpr CommandRecords kCommands[] = {
    {"MyTownInfo", &ReqMyTownInfo_data::kClientRecordDesc, &RspMyTownInfo_data::kClientRecordDesc},
    {"MyBuildingInfo", &ReqMyBuildingInfo_data::kClientRecordDesc,
     &RspMyBuildingInfo_data::kClientRecordDesc},
    {"MyHammerInfo", &ReqMyHammerInfo_data::kClientRecordDesc,
     &RspMyHammerInfo_data::kClientRecordDesc},
    {"ConstructBuilding", &ReqConstructBuilding_data::kClientRecordDesc,
     &RspConstructBuilding_data::kClientRecordDesc},
    {"ConstructBuildingWithGoldCoin", &ReqConstructBuildingWithGoldCoin_data::kClientRecordDesc,
     &RspConstructBuildingWithGoldCoin_data::kClientRecordDesc},
    {"ConstructBuildingImmediately", &ReqConstructBuildingImmediately_data::kClientRecordDesc,
     &RspConstructBuildingImmediately_data::kClientRecordDesc},
    {"UpgradeBuilding", &ReqUpgradeBuilding_data::kClientRecordDesc,
     &RspUpgradeBuilding_data::kClientRecordDesc},
    {"UpgradeBuildingWithGoldCoin", &ReqUpgradeBuildingWithGoldCoin_data::kClientRecordDesc,
     &RspUpgradeBuildingWithGoldCoin_data::kClientRecordDesc},
    {"UpgradeBuildingImmediately", &ReqUpgradeBuildingImmediately_data::kClientRecordDesc,
     &RspUpgradeBuildingImmediately_data::kClientRecordDesc},
    {"WannabeNation", &ReqWannabeNation_data::kClientRecordDesc,
     &RspWannabeNation_data::kClientRecordDesc},
    {"WannabeNationWithGoldCoin", &ReqWannabeNationWithGoldCoin_data::kClientRecordDesc,
     &RspWannabeNationWithGoldCoin_data::kClientRecordDesc},
    {"WannabeNationImmediately", &ReqWannabeNationImmediately_data::kClientRecordDesc,
     &RspWannabeNationImmediately_data::kClientRecordDesc},
    {"DemolishBuilding", &ReqDemolishBuilding_data::kClientRecordDesc,
     &RspDemolishBuilding_data::kClientRecordDesc},
    {"FinishHammerTask", &ReqFinishHammerTask_data::kClientRecordDesc,
     &RspFinishHammerTask_data::kClientRecordDesc},
    {"FinishHammerTaskFree", &ReqFinishHammerTaskFree_data::kClientRecordDesc,
     &RspFinishHammerTaskFree_data::kClientRecordDesc},
    {"CancelHammerTask", &ReqCancelHammerTask_data::kClientRecordDesc,
     &RspCancelHammerTask_data::kClientRecordDesc},
    {"ExtendPeriodHammerByItem", &ReqExtendPeriodHammerByItem_data::kClientRecordDesc,
     &RspExtendPeriodHammerByItem_data::kClientRecordDesc},
    {"ExtendPeriodHammerByGoldCoin", &ReqExtendPeriodHammerByGoldCoin_data::kClientRecordDesc,
     &RspExtendPeriodHammerByGoldCoin_data::kClientRecordDesc},
    {"CollectResource", &ReqCollectResource_data::kClientRecordDesc,
     &RspCollectResource_data::kClientRecordDesc},
    {"ResearchTownTech", &ReqResearchTownTech_data::kClientRecordDesc,
     &RspResearchTownTech_data::kClientRecordDesc},
    {"ResearchTownTechWithGoldCoin", &ReqResearchTownTechWithGoldCoin_data::kClientRecordDesc,
     &RspResearchTownTechWithGoldCoin_data::kClientRecordDesc},
    {"ResearchTownTechImmediately", &ReqResearchTownTechImmediately_data::kClientRecordDesc,
     &RspResearchTownTechImmediately_data::kClientRecordDesc},
    {"FinishResearchTownTechInProgress",
     &ReqFinishResearchTownTechInProgress_data::kClientRecordDesc,
     &RspFinishResearchTownTechInProgress_data::kClientRecordDesc},
    {"CancelResearchTownTech", &ReqCancelResearchTownTech_data::kClientRecordDesc,
     &RspCancelResearchTownTech_data::kClientRecordDesc},
    {"MyLearnedTechnologies", &ReqMyLearnedTechnologies_data::kClientRecordDesc,
     &RspMyLearnedTechnologies_data::kClientRecordDesc},
    {"CollectTownTech", &ReqCollectTownTech_data::kClientRecordDesc,
     &RspCollectTownTech_data::kClientRecordDesc},
    {"EndHomeTownWallFire", &ReqEndHomeTownWallFire_data::kClientRecordDesc,
     &RspEndHomeTownWallFire_data::kClientRecordDesc},
    {"HealHomeTownWall", &ReqHealHomeTownWall_data::kClientRecordDesc,
     &RspHealHomeTownWall_data::kClientRecordDesc},
    {"TownCoachInfo", &ReqTownCoachInfo_data::kClientRecordDesc,
     &RspTownCoachInfo_data::kClientRecordDesc},
    {"GatherTownCoachItem", &ReqGatherTownCoachItem_data::kClientRecordDesc,
     &RspGatherTownCoachItem_data::kClientRecordDesc},
    {"TownRuinsInfo", &ReqTownRuinsInfo_data::kClientRecordDesc,
     &RspTownRuinsInfo_data::kClientRecordDesc},
    {"AccelerateHammer", &ReqAccelerateHammer_data::kClientRecordDesc,
     &RspAccelerateHammer_data::kClientRecordDesc},
    {"AccelerateTownTech", &ReqAccelerateTownTech_data::kClientRecordDesc,
     &RspAccelerateTownTech_data::kClientRecordDesc},
    {"RequestAllianceHelp", &ReqRequestAllianceHelp_data::kClientRecordDesc,
     &RspRequestAllianceHelp_data::kClientRecordDesc},
    {"GetStatueInfo", &ReqGetStatueInfo_data::kClientRecordDesc,
     &RspGetStatueInfo_data::kClientRecordDesc},
    {"UseStatueSkill", &ReqUseStatueSkill_data::kClientRecordDesc,
     &RspUseStatueSkill_data::kClientRecordDesc},
    {"MyTownFarmInfoList", &ReqMyTownFarmInfoList_data::kClientRecordDesc,
     &RspMyTownFarmInfoList_data::kClientRecordDesc},
    {"MyTownTechResearchInfo", &ReqMyTownTechResearchInfo_data::kClientRecordDesc,
     &RspMyTownTechResearchInfo_data::kClientRecordDesc},
    {"TownShipwreckInfo", &ReqTownShipwreckInfo_data::kClientRecordDesc,
     &RspTownShipwreckInfo_data::kClientRecordDesc},
    {"GatherTownShipwreckItem", &ReqGatherTownShipwreckItem_data::kClientRecordDesc,
     &RspGatherTownShipwreckItem_data::kClientRecordDesc},
    {"OpenBuildingPointGroup", &ReqOpenBuildingPointGroup_data::kClientRecordDesc,
     &RspOpenBuildingPointGroup_data::kClientRecordDesc},
    {"MoveBuildings", &ReqMoveBuildings_data::kClientRecordDesc,
     &RspMoveBuildings_data::kClientRecordDesc},
    {"TakeCatchThiefReward", &ReqTakeCatchThiefReward_data::kClientRecordDesc,
     &RspTakeCatchThiefReward_data::kClientRecordDesc},
};

}  // namespace

// Converts the flat table to a span whose length comes from the array type, 86 at present. The
// array has static storage, so the span stays valid for the whole run and the call neither
// allocates nor copies descriptors. Callers that need a request matched to its response should
// take TownCommands() instead of relying on positions here.
std::span<const ::base::RecordDesc* const> TownCommandsRecords() noexcept { return kRecords; }

// Exposes the same descriptors grouped by command, 43 rows at present, with the same lifetime as
// the flat table. The rows are const and shared by all callers, so a pointer to a row can be kept
// instead of a copy. To find a command by name, scan the rows, since their order follows the
// definitions and not the alphabet.
std::span<const CommandRecords> TownCommands() noexcept { return kCommands; }

}  // namespace protocol
