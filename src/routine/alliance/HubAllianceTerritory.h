// The alliance's buildings on the field (fortresses, farms, the depot, the monster gate,
// wonders): the overview reply, renaming a fortress, placing, upgrading, demolishing and
// speeding up a building, force-recalling a member's march from one, the farm's detail popup,
// the lord's own territory list, and the fan-out of building events. A family of the request
// hub (GameRoutine derives from it). Main thread only.
//
//   hub->ReqPlaceAllianceFieldObj(FieldObjType::FO_AllianceFortress1, {120, 455});
//   hub->ReqUnplaceAllianceFieldObj(FieldObjType::FO_AllianceDepot, false);  // asks first
//
// A demolish or a recall the player does not confirm sends nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "routine/HubCore.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct FieldAllianceFarmShortInfo;
struct InvenItem;
struct RspGetAllianceFieldObjInfo_data;
struct RspMyTownTerritoryInfoList_data;
}  // namespace packet_client2continent

namespace routine {

class HubAllianceTerritory : public virtual HubCore {
 public:
  using Cell = std::vector<int32_t>;

  // The overview reply: a den is always listed, the reply kept, the seen snapshot pruned, the
  // hook told. ReqGetAllianceFieldObjInfo's caller's step runs after this.
  void RspGetAllianceFieldObjInfo(
      const std::shared_ptr<packet_client2continent::RspGetAllianceFieldObjInfo_data>& rsp);
  // The overview, then the territory popup anew on that cell (the own town without one).
  void ReqGetAllianceFieldObjInfoForPopup(const Cell& coordinate);
  void ReqGetAllianceFieldObjInfoForPopup();

  void ReqChangeAllianceFortressName(nDataTables::FieldObjType fieldObjType,
                                     const std::string& name);
  void ReqGetAllianceFarmDetailInfoForOpenPopup(const Cell& cell);
  // Refills the open detail popup; nothing when it closed meanwhile.
  void ReqGetAllianceFarmDetailInfoForResetPopup(const Cell& cell);
  void ReqPlaceAllianceFieldObj(nDataTables::FieldObjType fieldObjType, const Cell& coord);
  void ReqPlaceAllianceFarm(nDataTables::FieldObjType fieldObjType, const Cell& coord,
                            nDataTables::StackableType stackableType);
  void ReqUpgradeAllianceFieldObj(nDataTables::FieldObjType fieldObjType);
  // Asks first (the defence leader's own text when its march holds the building).
  void ReqUnplaceAllianceFieldObj(nDataTables::FieldObjType type, bool onDefLeader);
  void ReqUnplaceAllianceFieldObj(nDataTables::FieldObjType fieldObjType);
  void ReqAccelerateAllianceFieldObj(const packet_client2continent::InvenItem& invenItem,
                                     nDataTables::FieldObjType fieldObjType);
  void ReqAllianceMemberForceRecall(nDataTables::FieldObjType type, const std::string& lordUUID,
                                    const std::string& marchUUID, const std::string& nickname,
                                    bool leaderBuff, bool occupiered);
  void ReqAllianceMemberForceRecall_CB(nDataTables::FieldObjType type, const std::string& lordUUID,
                                       const std::string& marchUUID, const std::string& nickname);
  void RspMyTownTerritoryInfoList(
      const std::shared_ptr<packet_client2continent::RspMyTownTerritoryInfoList_data>& rsp);
  void OpenAllianceFarmFunctionPopup(
      const packet_client2continent::FieldAllianceFarmShortInfo& farm);

  void NotifyGetAllianceFieldObjInfo();
  void NotifyChangeAllianceFortressName();
  void NotifyMoveFieldObject();
  void NotifyUpdateAllianceBuildingInfo();
  void NotifyCompleteWonder(nDataTables::FieldObjType type);
  void NotifyUpdateAllianceBuildingForBoostPopup(float remain, float current, float total,
                                                 float progress);
  void NotifyFinishAllianceBuildingForBoostPopup();
};

}  // namespace routine
