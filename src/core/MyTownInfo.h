// The player's own town and lord: the replies of the town, lord, wallet, inventory, troop, march
// and work requests, a few client options, and the queries nearly every screen asks of them.
// GameData::MyTownInfo holds the live one (renewed each time the login screen starts).
//
//   auto town = core::GameData::MyTownInfo;
//   int castle = town->GetCastleLevel();
//   auto* academy = town->GetBuildingObj(nDataTables::BuildingType::BT_Academy);  // or null
//   int64_t ready = town->GetTotalUnitCount(nDataTables::UnitType::UT_None);
//
// Reply fields are never null after construction; a newer reply replaces one whole. The queries
// read the data tables through core::services::HolderTables (none installed: empty sheets) and
// change nothing, except GetHighestCatchMonsterLevel, which sorts the kill list.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "tables/enums/BuffEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct BuildingObj;
struct TownTrainingInfo;
struct UnitObj;
struct InvenSlot;
struct LordRelation;
struct SequentialAttendanceInfo;
struct RspMyTownInfo_data;
struct RspMyBuffEffectInfo_data;
struct RspMyWalletInfo_data;
struct RspMyBuildingInfo_data;
struct RspMyHammerInfo_data;
struct RspMyTownFarmInfoList_data;
struct RspMyTroopInTown_data;
struct RspMyMarchList_data;
struct RspMyTownTrainingInfoList_data;
struct RspGetMyDefenseWeaponInfo_data;
struct RspGetDefenseWeaponCraftInfo_data;
struct RspMyTownTreatmentInfo_data;
struct RspMyLearnedTechnologies_data;
struct RspMyTownTechResearchInfo_data;
struct RspMyLordInfo_data;
struct RspInventory_data;
struct RspTownCoachInfo_data;
struct RspTownMarketInfo_data;
struct RspGetStatueInfo_data;
struct RspGetLordMonthlyRewardInfo_data;
struct RspMyTownTerritoryInfoList_data;
struct RspTownRuinsInfo_data;
struct RspGetMyArtifactList_data;
struct RspGetFountainInfo_data;
struct RspTownShipwreckInfo_data;
struct RspGetGoldShopFreeGiftInfo_data;
struct RspGetLordMiniGameInfo_data;
struct RspGetRestingPlaceInfo_data;
struct RspGetBankInfo_data;
struct RspGetRecommendAllianceInfoList_data;
}  // namespace packet_client2continent

namespace core {

struct MarchPresetData;  // core/MarchPreset.h

// Which of an overlapping march and building a tap selects first.
enum class PriorityWithMarchAndBuilding { March = 0, Building = 1 };

class cMyTownInfo {
 public:
  template <class T>
  using Ptr = std::shared_ptr<T>;
  using BuildingObj = packet_client2continent::BuildingObj;
  using UnitObj = packet_client2continent::UnitObj;
  using TownTrainingInfo = packet_client2continent::TownTrainingInfo;

  cMyTownInfo();
  ~cMyTownInfo();

  Ptr<packet_client2continent::RspMyTownInfo_data> MyTownInfo_data;
  Ptr<packet_client2continent::RspMyBuffEffectInfo_data> MyBuffEffectInfo_data;
  Ptr<packet_client2continent::RspMyWalletInfo_data> MyWalletInfo_data;
  Ptr<packet_client2continent::RspMyBuildingInfo_data> MyBuildingInfo_data;
  Ptr<packet_client2continent::RspMyHammerInfo_data> MyHammerInfo_data;
  Ptr<packet_client2continent::RspMyTownFarmInfoList_data> MyTownFarmInfoList_data;
  Ptr<packet_client2continent::RspMyTroopInTown_data> MyTroopInTown_data;
  Ptr<packet_client2continent::RspMyMarchList_data> MyMarchList_data;
  Ptr<packet_client2continent::RspMyTownTrainingInfoList_data> MyTownTrainingInfoList_data;
  Ptr<packet_client2continent::RspGetMyDefenseWeaponInfo_data> DefenseWeaponInfo_data;
  Ptr<packet_client2continent::RspGetDefenseWeaponCraftInfo_data> DefenseWeaponCraftInfo_data;
  Ptr<packet_client2continent::RspMyTownTreatmentInfo_data> MyTownTreatmentInfo_data;
  Ptr<packet_client2continent::RspMyLearnedTechnologies_data> MyLearnedTechnologies_data;
  Ptr<packet_client2continent::RspMyTownTechResearchInfo_data> MyTownTechResearchInfo_data;
  Ptr<packet_client2continent::RspMyLordInfo_data> MyLordInfo_data;
  Ptr<packet_client2continent::RspInventory_data> Inventory_data;
  std::vector<packet_client2continent::InvenSlot> TicketInventoryList;
  std::vector<packet_client2continent::InvenSlot> SlotMaterialInventoryList;
  Ptr<packet_client2continent::RspTownCoachInfo_data> TownCoachInfo_data;
  Ptr<packet_client2continent::RspTownMarketInfo_data> marketInfo;
  Ptr<packet_client2continent::RspGetStatueInfo_data> StatueInfo;
  Ptr<packet_client2continent::RspGetLordMonthlyRewardInfo_data> MonthlyRewardInfo;
  Ptr<packet_client2continent::SequentialAttendanceInfo> sequentialAttendanceInfo;
  Ptr<packet_client2continent::RspMyTownTerritoryInfoList_data> MyTownTerritoryInfoList;
  int64_t TotalPower = 0;
  Ptr<packet_client2continent::RspTownRuinsInfo_data> TownRuinsInfo_data;
  Ptr<packet_client2continent::RspGetMyArtifactList_data> MyArtifactList;
  std::vector<packet_client2continent::InvenSlot> ArtifactFragmentList;
  Ptr<packet_client2continent::RspGetFountainInfo_data> FountainInfo;
  Ptr<packet_client2continent::RspTownShipwreckInfo_data> TownShipwreck;
  std::vector<packet_client2continent::LordRelation> FriendLordList;
  std::vector<packet_client2continent::LordRelation> BlockLordList;
  Ptr<packet_client2continent::RspGetGoldShopFreeGiftInfo_data> GetGoldShopFreeGiftInfo_data;
  Ptr<packet_client2continent::RspGetLordMiniGameInfo_data> SlotmachinePlayData;
  Ptr<packet_client2continent::RspGetLordMiniGameInfo_data> CardGamePlayData;
  Ptr<packet_client2continent::RspGetRestingPlaceInfo_data> SpiritInfo;
  int32_t TownThiefCount = 0;
  // The drill ground's presets by slot; a slot without a saved preset holds null.
  std::map<nDataTables::MarchPresetType, std::shared_ptr<MarchPresetData>> TroopPresetList;
  std::vector<nDataTables::PlayTimeRewardType> gettablePlayTimeRewardType;
  bool checkGettableTipReward = false;
  bool checkForceMoveTownEffectReady = false;
  bool checkShowGreatman = false;
  bool checkShowArtifact = false;
  bool checkCorrectionColor = false;
  bool checkShowBuildingNameOnDrag = false;
  PriorityWithMarchAndBuilding priorityWithMarchAndBuilding = PriorityWithMarchAndBuilding::March;
  Ptr<packet_client2continent::RspGetBankInfo_data> rspGetBankInfo;
  bool townBuildingMoving = false;
  Ptr<packet_client2continent::RspGetRecommendAllianceInfoList_data> RecommendAllianceInfoList;
  int32_t recommendAllianceIdx = 0;
  bool invasionInMyTerritory = false;

  int64_t GetPower() const { return TotalPower; }
  // Level of the first castle; 0 without one.
  int GetCastleLevel() const;
  bool CheckVIPActivated(int64_t serverTick) const;
  int GetVIPLevel() const;
  static int GetVIPLevel(int point);
  bool CheckApplyBuffEff(nDataTables::BuffEffectIDType buffType, int64_t serverTick) const;
  // The preset stored under the type, or null. The age row needs the tables above this layer:
  // rules::GameUtils::GetMyAge.
  std::shared_ptr<MarchPresetData> GetPresetData(nDataTables::MarchPresetType type) const;
  // inAlliance: the lord is in an alliance (the hub knows). Help already asked for, as
  // GameData::MyAllianceInfo records it, is not asked again.
  bool CheckAllowedRequestAllianceHelp(nDataTables::AllianceHelpType type, bool inAlliance) const;

  int64_t GetTotalUnitCount(nDataTables::UnitType type) const;
  int64_t GetTotalInjuredUnitCount(nDataTables::UnitType type) const;
  int64_t GetTotalIncludePowerUnitCount(nDataTables::UnitType type) const;
  std::vector<UnitObj> GetTroopStateUnitList(nDataTables::UnitType type,
                                             const std::vector<nDataTables::TroopState>& states);
  std::vector<UnitObj> GetTotalTrainingUnitList(nDataTables::UnitType type) const;
  // For UT_None the stored lists themselves (changing them changes the holder); else filtered
  // copies.
  std::vector<UnitObj>& GetTotalReadyInTownUnitList();
  std::vector<UnitObj> GetTotalReadyInTownUnitList(nDataTables::UnitType type);
  std::vector<UnitObj> GetTotalInMarchUnitList(nDataTables::UnitType type) const;
  std::vector<UnitObj> GetTotalWaitTreatmentUnitList(nDataTables::UnitType type);
  std::vector<UnitObj> GetTotalTreatmentUnitList(nDataTables::UnitType type);
  int64_t GetMaxInjured() const;

  // Buildings of a type the castle level has not opened yet are invisible to these.
  std::vector<BuildingObj*> GetBuildingObjList(nDataTables::BuildingType type) const;
  // The highest level; among equals the later one in the list.
  BuildingObj* GetBuildingObj(nDataTables::BuildingType type) const;
  // The first whose level is at least `level` (both as unsigned 8-bit values).
  BuildingObj* GetBuildingObj(nDataTables::BuildingType type, int level) const;
  BuildingObj* GetBuildingObjAt(int32_t pos) const;
  // The training running in the barrack on that build point, or null.
  TownTrainingInfo* GetTrainingAt(int32_t pos) const;
  bool IsLocked(uint16_t buildingType) const;

  int GetHighestCatchMonsterLevel(nDataTables::FieldObjType type);
  std::vector<int32_t> GetPermissionMarketItem() const;

 private:
  int64_t SumUnits(nDataTables::UnitType type, int column) const;
  std::vector<UnitObj> UnitsOfState(nDataTables::UnitType type, nDataTables::TroopState state);
};

}  // namespace core
