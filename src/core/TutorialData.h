// The live values the forced tutorial sets aside while the store holds its simulated ones
// (GameData::tutorialData): taken once, at the first install, and handed back when the
// tutorial ends. Every value is a deep copy of what the login loaded.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/MarchPreset.h"
#include "core/MyTownInfo.h"
#include "protocol/CoreRecords.h"
#include "protocol/SocialRecords.h"

namespace packet_client2continent {
struct RspGetQuestList_data;
struct RspGetAchievementList_data;
}  // namespace packet_client2continent

namespace core {

struct cTutorialData {
  template <class T>
  using Ptr = std::shared_ptr<T>;
  Ptr<packet_client2continent::MyLordObj> LordInfo;
  Ptr<packet_client2continent::RspMyBuildingInfo_data> MyBuildingInfo_data;
  Ptr<packet_client2continent::RspMyHammerInfo_data> MyHammerInfo_data;
  Ptr<packet_client2continent::RspMyTownFarmInfoList_data> MyTownFarmInfoList_data;
  Ptr<packet_client2continent::RspMyTroopInTown_data> MyTroopInTown_data;
  Ptr<packet_client2continent::RspMyLearnedTechnologies_data> MyLearnedTechnologies_data;
  Ptr<packet_client2continent::RspInventory_data> Inventory_data;
  std::vector<packet_client2continent::InvenSlot> ArtifactFragmentList;
  Ptr<packet_client2continent::RspGetQuestList_data> DailyMissionList_data;
  Ptr<packet_client2continent::RspGetAchievementList_data> AchievementList_data;
  Ptr<packet_client2continent::RspTownShipwreckInfo_data> TownShipwreck;
  Ptr<packet_client2continent::RspTownCoachInfo_data> TownCoachInfo_data;
  std::vector<packet_client2continent::GreatmanInfo> greatmanInfoList;
  std::vector<packet_client2continent::GreatmanBuyConditionInfo> greatmanBuyConditionInfoList;
  std::vector<packet_client2continent::GreatmanSkillCoolTimeInfo> greatmanSkillCoolTimeInfoList;
  std::map<nDataTables::MarchPresetType, Ptr<MarchPresetData>> TroopPresetList;
  int32_t TownThiefCount = 0;
  bool checkCorrectionColor = false;
  PriorityWithMarchAndBuilding priorityWithMarchAndBuilding = PriorityWithMarchAndBuilding::March;
  bool checkShowBuildingNameOnDrag = false;
};

}  // namespace core
