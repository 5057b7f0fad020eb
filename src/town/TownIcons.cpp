// The notices that buildings carry on their points: icons that wait for a tap and display
// effects, each refreshed by drawing, by the view's start and by the hub's hooks.
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/Object.h"
#include "protocol/CoreRecords.h"
#include "tables/enums/TownEnums.h"
#include "town/MyTownUI.h"
#include "town/TownWorkParts.h"

namespace town {

namespace pc = packet_client2continent;
using nDataTables::BuildingType;

void MyTownUI::SetBuildingTypeParts(int pointIdx, pc::BuildingObj& building) {
  switch (static_cast<BuildingType>(building.Type)) {
    case BuildingType::BT_Hospital:
      DrawHospitalParts(*this, pointIdx, building);
      return;
    default:
      return;
  }
}

}  // namespace town
