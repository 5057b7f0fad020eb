// The lord's own alliance: applying, accepting an invitation, founding, leaving, disbanding, the
// wipe of the alliance state, and the fixed chain of requests that loads a newly joined
// alliance. A family of the request hub (GameRoutine derives from it). Main thread only.
//
//   hub->ReqApplyToAlliance(info, "intro");   // free admission: the join chain, else a toast
//   hub->ReqMakeAlliance("Dawn Riders", "");  // the make chain, then the lobby
//   hub->ReqLeaveAlliance();                  // checks, asks during an invasion, then leaves
//
// Each chain step is started by the reply before it; an error reply runs the common error
// action and ends the chain where it is. A join, make or lobby chain started while another runs
// is ignored until that one ends, so two chains never interleave their replies.
#pragma once

#include <memory>
#include <string>

#include "routine/HubCore.h"

namespace packet_client2continent {
struct AllianceInfo4Join;
struct RspAllianceMemberPrivateList_data;
struct RspAlliancePrivilegeFunction_data;
struct RspAlliancePrivilegeLevelNamesByAllianceUUID_data;
struct RspApplyToAlliance_data;
struct RspGetAllianceBookmarkList_data;
}

namespace routine {

class HubAllianceMembership : public virtual HubCore {
 public:
  void ReqApplyToAlliance(const packet_client2continent::AllianceInfo4Join& allianceInfo,
                          const std::string& intro);
  void ReqAcceptAllianceInviteMail(const std::string& allianceUUID, const std::string& couponCode);
  void JoinInAlliance();
  void ReqMakeAlliance(const std::string& name, const std::string& declare);
  void ReqLeaveAlliance();
  void ReqDisbandAlliance();
  // False (after its message) when the lord may not leave, or with `checkAllianceLeader` may not
  // disband: other members, placed alliance buildings, marches bound to the alliance.
  bool CheckLeaveAlliance(bool checkAllianceLeader);
  // A fresh holder, no alliance effects, an empty alliance chat; the help views hear of it.
  void ClearAllianceInfo();
  // 190 goes out after the buff refresh, with the help-request record as its body.
  void ReqGetMyAllianceInfo();
  void ReqGetMyAllianceInfo(core::voidDelegate done);
  // With `newAlliance`: everything counts as seen, the package is recomputed, the join hook.
  void JoinedNewAlliance(bool newAlliance);
  // In an alliance: its record, the member list, then the lobby; else the alliance list.
  void OpenAlliancePopup();
  void ReqMyTownTerritoryInfoList();

  void NotifyJoinInAlliance();
  void NotifyOnLeaveAlliance();
  void NotifyOnModifiedAllianceInfo();

  std::string allianceNameForMakeAlliance;
  // A join, make or lobby chain is under way.
  bool allianceChainRunning = false;

 private:
  // Starts a chain unless one runs; false when this one is ignored.
  bool BeginAllianceChain();
  void EndAllianceChain() { allianceChainRunning = false; }
  void ReqGetMyAllianceInfo(core::voidDelegate done, bool inChain);
  void ReqLeaveAlliance_CB();
  void JoinInAlliance_CB();
  void RspFreeApplyToAlliance(
      const std::shared_ptr<packet_client2continent::RspApplyToAlliance_data>& rsp);
  void RspRequisiteApplyToAlliance(
      const std::shared_ptr<packet_client2continent::RspApplyToAlliance_data>& rsp);
  // The join chain, one reply after the other.
  void RspAllianceMemberPrivateListForJoinInAlliance(
      const std::shared_ptr<packet_client2continent::RspAllianceMemberPrivateList_data>& rsp);
  void RspGetAllianceFieldObjInfoForJoinInAlliance();
  void RspAlliancePrivilegeFunctionForJoinInAlliance(
      const std::shared_ptr<packet_client2continent::RspAlliancePrivilegeFunction_data>& rsp);
  void RspAlliancePrivilegeLevelNamesByAllianceUUIDForJoinAlliance(
      const std::shared_ptr<
          packet_client2continent::RspAlliancePrivilegeLevelNamesByAllianceUUID_data>& rsp);
  void RspGetAllianceBookmarkListForJoinInAlliance(
      const std::shared_ptr<packet_client2continent::RspGetAllianceBookmarkList_data>& rsp);
  void RspRecentChatListByRoomForJoinAlliance();
  void RspMakeAlliance_CB();
  void RspAllianceMemeberPrivateListForMakeAlliance(
      const std::shared_ptr<packet_client2continent::RspAllianceMemberPrivateList_data>& rsp);
  void RspAllianceMemberPrivateListForAllianceLobbyPopup(
      const std::shared_ptr<packet_client2continent::RspAllianceMemberPrivateList_data>& rsp);
  void OpenAllianceLobbyPopupForApplyToAlliance();
  void OpenAllianceLobbyPopupForMakeAlliance();
  // After leaving or disbanding: the recommendations, then the rest of the clean-up.
  void AfterAllianceEnded(bool territoryFirst);
};

}  // namespace routine
