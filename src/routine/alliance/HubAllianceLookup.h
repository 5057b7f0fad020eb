// Finding alliances and lords from the outside: the joinable list by power and its search, the
// name and initial checks, the information popup by name or UUID (also from an invitation
// mail), the recommended alliances, inviting lords without an alliance, and the timed offer to
// join one. A family of the request hub: GameRoutine derives from it. Main thread only.
//
//   hub->ReqCheckAllianceName("Dawn");           // OnRspCheckAllianceName(free?)
//   hub->OpenAllianceInfoPopupByUUID(uuid);      // info, level names, members, then the popup
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "base/Random.h"
#include "routine/HubCore.h"

namespace packet_client2continent {
struct AllianceInfo4Join;
struct NotiRecvAllianceInvite_data;
struct RspAllianceListByPower4Join_data;
struct RspNoAllianceLordList_data;
struct RspNoAllianceRecommendLordList_data;
struct ReqNoAllianceLordList_data;
}  // namespace packet_client2continent

namespace routine {

class HubAllianceLookup : public virtual HubCore {
 public:
  using AllianceInfoCallback =
      std::function<void(const std::shared_ptr<packet_client2continent::AllianceInfo4Join>&)>;
  // The alliance a palace liberation picks from the list: its UUID and name.
  using SelectAllianceCB =
      std::function<void(const std::string& allianceUUID, const std::string& allianceName)>;
  using LordListCallback = std::function<void(
      const packet_client2continent::ReqNoAllianceLordList_data& request,
      const std::shared_ptr<packet_client2continent::RspNoAllianceLordList_data>& reply)>;

  void ReqAllianceListByPower4Join(int32_t page);
  void ReqAllianceListByPower4Join(
      int32_t page, ReplyCallback<packet_client2continent::RspAllianceListByPower4Join_data> cb);
  void OpenPopupForAllianceList();
  void OpenPopupForAllianceList(core::voidDelegate done);
  void OpenPopupForAllianceList(SelectAllianceCB popupCB, int32_t remainLiberationCount);
  void ReqSearchAllianceNameIniByPower4Join(int32_t page, const std::string& word);
  void ReqCheckAllianceName(const std::string& name);
  void ReqAllianceInfoByInitial(const std::string& initial);
  void ReqAllianceInfoByName(const std::string& allianceName);
  void ReqAllianceInfoByName(const std::string& allianceName, AllianceInfoCallback cb);
  void OpenAllianceInfoPopupByUUID(const std::string& uuid);
  // `mail` is the invitation mail the popup shows beside the alliance.
  void ReqAllianceInfoByUUIDForInvitedMailPopup(const std::string& uuid, std::any mail);
  void ReqGetRecommendAllianceInfoList();
  void ReqGetRecommendAllianceInfoList(core::voidDelegate done);
  void NotifyUpdateRecommendAlliance();
  void ReqSendAllianceInviteMail(const std::string& lordID);
  void ReqSendAllianceInviteTownMoveNearfield(const std::string& lordID);
  void OpenUI_AllianceInvitePopup();
  void ReqNoAllianceRecommendLordList(
      ReplyCallback<packet_client2continent::RspNoAllianceRecommendLordList_data> cb);
  void ReqNoAllianceLordList(int32_t page);
  void ReqNoAllianceLordList(int32_t page, LordListCallback cb);
  void ReqSearchNoAllianceLordList(int32_t page, const std::string& searchString);
  void NotifyOnGetAllianceInvite(const packet_client2continent::NotiRecvAllianceInvite_data& noti);

  // The offer to found or join an alliance, for lords below the town level limit.
  void StartRoutineSuggestionAlliance();
  void StartRoutineMakeAllianceBenefitPopup();
  engine::RoutineHandle IESuggestionAlliance;
  engine::RoutineHandle IEMakeAllianceBenefitPopup;

  // Draws the recommended alliance the screens show first.
  base::Random recommendRandom{std::random_device{}()};

 private:
  static engine::Routine RoutineSuggestionAlliance(GameRoutine* self);
  static engine::Routine MakeAllianceBenefitPopup(GameRoutine* self);
};

}  // namespace routine
