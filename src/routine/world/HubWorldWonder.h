// Wonders: the detail of a wonder tile, the alliances building a wonder, its guardians and
// their appointment, the histories, and the openers of the wonder popups. Nothing is kept in
// GameData: replies go to the callers, the popups and the views' hooks, always the views first.
// A family of the request hub: GameRoutine derives from it. Main thread only.
//
//   hub->ReqGetWonderInfoByFOType(FieldObjType::FO_Wonder1);     // OnUpdateWonderBuildingAlliance
//   hub->OpenPopup_WonderDetailInfoPopup(FieldObjType::FO_Wonder1);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "routine/HubCore.h"
#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct AllianceWonderInfo;
struct WonderInfoForAllianceView;
struct RspGetAllianceWonderDetailInfo_data;
struct RspGetWonderInfoByFOType_data;
struct RspGetWonderGuardianInfoByFOType_data;
struct RspGetWonderHistoryPage_data;
struct RspGetWonderHistoryPageByFOType_data;
struct NotiChangeWonderState_data;
}  // namespace packet_client2continent

namespace routine {

class HubWorldWonder : public virtual HubCore {
 public:
  using FieldObjType = nDataTables::FieldObjType;

  void ReqGetAllianceWonderDetailInfo(
      const std::vector<int32_t>& pos,
      ReplyCallback<packet_client2continent::RspGetAllianceWonderDetailInfo_data> callback,
      core::voidDelegate failed = {});
  void ReqGetWonderInfoByFOType(
      FieldObjType type,
      ReplyCallback<packet_client2continent::RspGetWonderInfoByFOType_data> callback = {});
  void ReqGetWonderGuardianInfoByFOType(
      FieldObjType type,
      ReplyCallback<packet_client2continent::RspGetWonderGuardianInfoByFOType_data> callback = {});
  void ReqSetWonderGuardian(FieldObjType type, nDataTables::WonderObjGuardianType guardian,
                            const std::string& lordUUID);
  void ReqClearWonderGuardian(FieldObjType type, nDataTables::WonderObjGuardianType guardian);
  void ReqGetWonderHistoryPage(
      FieldObjType type, int64_t page,
      ReplyCallback<packet_client2continent::RspGetWonderHistoryPageByFOType_data> callback);
  void ReqGetWonderHistoryPage(
      int64_t page, ReplyCallback<packet_client2continent::RspGetWonderHistoryPage_data> callback);

  // For a member: my alliance's view of the wonder decides between the guardians and the
  // building alliances.
  void OpenPopup_WonderDetailInfoPopup(FieldObjType type);
  // For a lord outside any alliance, about the alliance that owns the tapped wonder.
  void OpenPopup_WonderDetailInfoPopup(FieldObjType type, const std::string& allianceUUID);
  // The view the second opener builds from the building alliances.
  static packet_client2continent::WonderInfoForAllianceView BuildWonderView(
      FieldObjType type, const std::vector<packet_client2continent::AllianceWonderInfo>& list,
      const std::string& allianceUUID);
  void OpenPopup_WondersHistoryPopup(FieldObjType type);
  void OpenPopup_WondersOverallInfoPopup();

  // The alliance's field-object overview (GameData's MyAllianceInfo), announced, then `done`;
  // the wonder views read their alliance's view of each wonder from it. `failed` hears an error
  // reply, which reaches here only with the send types that skip the common error action.
  void ReqGetAllianceFieldObjInfo(core::voidDelegate done = {},
                                  net::SendType sendType = net::SendType::None,
                                  std::function<void(nDataTables::ErrorCode)> failed = {});

  // Push: a wonder changed state. A toast for building, damage and repair; then OnCompleteWonder,
  // for a member once the alliance's field objects are fresh.
  void OnNotiChangeWonderState(const packet_client2continent::NotiChangeWonderState_data& noti);

  void NotifyGetAllianceWonderDetailInfo();
  void NotifyUpdateWonderBuildingAlliance(
      const std::vector<packet_client2continent::AllianceWonderInfo>& list);
};

}  // namespace routine
