// The members of the own alliance: the private member list, raising and lowering a member's
// level, the applications with approval and rejection, removing a member, and handing over or
// buying the leadership. A family of the request hub (GameRoutine derives from it). Main thread
// only.
//
//   hub->ReqApproveAllianceAdmission(admission.UUID.value_or(""));  // record, members, then the
//   list hub->OpenOkPopupForKickAllianceMember(profile);                   // asks, then removes
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "routine/HubCore.h"

namespace packet_client2continent {
struct AllianceLordProfile;
struct RspAllianceMemberPrivateList_data;
}  // namespace packet_client2continent

namespace routine {

class HubAllianceMembers : public virtual HubCore {
 public:
  using MemberListCallback = std::function<void(
      const std::shared_ptr<packet_client2continent::RspAllianceMemberPrivateList_data>&)>;

  // A member list as the client keeps it: each lord once (the later entry wins), at most as
  // many as an alliance can hold, its spare room freed; what was dropped is logged.
  static void KeepMemberList(std::vector<packet_client2continent::AllianceLordProfile>& list);

  void ReqAllianceMemberPrivateList();
  // The reply goes to `callback` only.
  void ReqAllianceMemberPrivateList(MemberListCallback callback);
  // Stores the list, recomputes the palace-war type, then the two hooks.
  void RspAllianceMemberPrivateList(
      const std::shared_ptr<packet_client2continent::RspAllianceMemberPrivateList_data>& rsp);
  void ReqUpAllianceMemberPrivilegeGroupLevel(const std::string& lordID);
  void ReqDownAllianceMemberPrivilegeGroupLevel(const std::string& lordID);
  // The whole list is one page: every caller passes 0.
  void ReqAllianceAdmissionList(int32_t page);
  void ReqApproveAllianceAdmission(const std::string& admissionUUID);
  void ReqRejectAllianceAdmission(const std::string& admissionUUID);
  // A withdrawn application (7) shows its table text and refreshes the list; any other error
  // takes the common error action.
  void AllianceAdmissionError(packet_client2continent::CommandID command,
                              nDataTables::ErrorCode error);
  void OpenOkPopupForKickAllianceMember(const packet_client2continent::AllianceLordProfile& lord);
  void ReqKickAllianceMember(const packet_client2continent::AllianceLordProfile& lord);
  void ReqGiveAllianceLeader(const std::string& lordID);
  // `done` runs on the accepted reply, before the record and member list it asks for arrive.
  void ReqBuyAllianceLeader(core::voidDelegate done);
  // The leader bought: the member list again once the alliance record is back.
  void ReqGetMyAllianceInfo_CB();
  void RspAllianceMemberPrivateListForBuyAllianceLeader(
      const std::shared_ptr<packet_client2continent::RspAllianceMemberPrivateList_data>& rsp);
  void RspAllianceMemberPrivateListForApproveAllianceAdmission(
      const std::shared_ptr<packet_client2continent::RspAllianceMemberPrivateList_data>& rsp);
  void RspKickAllianceMember_CB();

  void NotifyOnUpdateAllianceMemberPrivateList();
  void NofifyOnUpdateAllianceAdmissionList();
  void NotifyRejectAllianceAdmission();
  void NotifyGiveAllianceLeader();
  void NotifyUpAllianceMemberPrivilegeGroupLevel();
  void NotifyBuyAllianceLeader();
};

}  // namespace routine
