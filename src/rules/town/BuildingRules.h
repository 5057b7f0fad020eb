// The lord's buildings: names, the text asking for a higher level, the level and build point of
// a type, insignia levels and summed insignia effects, the production-boost check and the
// content opening with its notice.
//
//   std::string need = rules::GameUtils::GetLackBuildingLVText(BuildingType::BT_HallOfWar, 5);
//   if (!rules::GameUtils::CheckContentsLimit(ContentTypeGroup(3), true)) return;
//
// The forms without a holder read GameData::MyTownInfo and the table store at the call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/CoreRecords.h"
#include "tables/enums/TownEnums.h"
#include "tables/groups/BuildingTable.h"

namespace rules::GameUtils {

// The name of the type's first display row, whatever its nation; empty without one.
std::string GetBuildingName(nDataTables::BuildingType _BuildingType);
// The name of the display row for the own nation (else the default row); empty without one.
std::string GetBuildingNationName(const nDataTables::cBuildingTable& buildings,
                                  nDataTables::BuildingType _BuildingType);
// "String_UI_Field" 10144 with the own nation's building name and the level.
std::string GetLackBuildingLVText(nDataTables::BuildingType _BuildingType, int _LV);

// Build point of the first building of the type; 1 when there is none.
int GetBuildingPos(nDataTables::BuildingType type);

// The insignia effects of all buildings summed per effect id, in order of first appearance.
std::vector<packet_client2continent::Effect> GetBuildingInsigniaTotalEffectList();
int GetCurBuildingInsigniaLevel(nDataTables::BuildingType _buildingType);
int GetMaxBuildingInsigniaLevel(nDataTables::BuildingType _buildingType);

// A boost item may be used on the building at the point now; with _OpenPopup a refusal says why.
bool CheckPossibleReousrceBoost(int _BuildingPos, bool _OpenPopup, int64_t serverTick);
bool CheckPossibleReousrceBoost(int _BuildingPos, bool _OpenPopup);

// The castle level reaches the group's opening level; with _openNoti a refusal raises the
// notice with the content's name and level (a group without a row is closed).
bool CheckContentsLimit(nDataTables::ContentTypeGroup _contentTypeGroup, bool _openNoti);

}  // namespace rules::GameUtils
