// What the tile ring knows of the object it opened on (copies of the short records, the
// details it asked for, the lord it is about), and the rules that take out of the sheet's
// buttons those the live state rules out: the own marches at the cell, the state and
// durability of alliance objects, the palace siege, timed skills and alliance bookmarks.
//
//   field::ModifyActionButton(type, groups, records, cell);   // removes in place, keeps order
//
// Hazards: reads GameData (own marches, palace, alliance, bookmarks) and the table store.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "field/BaseTileActionBtn.h"

namespace packet_client2continent {
struct FieldFarmShortInfo;
struct FieldCampShortInfo;
struct FieldTownShortInfo;
struct RspGetAllianceSupportTroopCount_data;
struct FieldAllianceFortressShortInfo;
struct RspGetAllianceFortressDetailInfo_data;
struct FieldAllianceFarmShortInfo;
struct RspGetAllianceFarmDetailInfo_data;
struct FieldAllianceDepotShortInfo;
struct RspGetAllianceDepotDetailInfo_data;
struct FieldPalaceObjShortInfo;
struct RspGetPalaceFieldObjDetailInfo_data;
struct FieldAllianceWonderShortInfo;
struct FieldAllianceWonderDetailInfo;
struct FieldAllianceMonsterShortInfo;
struct FieldAllianceMonsterDetailInfo;
}  // namespace packet_client2continent

namespace field {

struct TileActionRecords {
  template <class T>
  using P = std::shared_ptr<T>;
  P<packet_client2continent::FieldFarmShortInfo> farmShort;
  P<packet_client2continent::FieldCampShortInfo> campShort;
  P<packet_client2continent::FieldTownShortInfo> townShort;
  P<packet_client2continent::RspGetAllianceSupportTroopCount_data> townDetail;
  P<packet_client2continent::FieldAllianceFortressShortInfo> fortressShort;
  P<packet_client2continent::RspGetAllianceFortressDetailInfo_data> fortressDetail;
  P<packet_client2continent::FieldAllianceFarmShortInfo> alFarmShort;
  P<packet_client2continent::RspGetAllianceFarmDetailInfo_data> alFarmDetail;
  P<packet_client2continent::FieldAllianceDepotShortInfo> alDepotShort;
  P<packet_client2continent::RspGetAllianceDepotDetailInfo_data> alDepotDetail;
  P<packet_client2continent::FieldPalaceObjShortInfo> ballistaShort;
  P<packet_client2continent::RspGetPalaceFieldObjDetailInfo_data> ballistaDetail;
  P<packet_client2continent::FieldAllianceWonderShortInfo> wonderShort;
  P<packet_client2continent::FieldAllianceWonderDetailInfo> wonderDetail;
  P<packet_client2continent::FieldAllianceMonsterShortInfo> alMonsterShort;
  P<packet_client2continent::FieldAllianceMonsterDetailInfo> alMonsterDetail;
  // The lord the ring is about (occupier or town owner).
  std::string lordID;

  void ClearRecords() { *this = TileActionRecords{}; }
};

void ModifyActionButton(nDataTables::FieldObjType type, std::vector<TileActionBtnDataGroup>& groups,
                        const TileActionRecords& records, const std::vector<int32_t>& cell);

}  // namespace field
