// The lord: level-ups and experience from the pushes, the lord record, the stamina that
// regenerates between server updates, the nickname change, the show-great-man and
// show-artifact options, the lord profiles and the lord skill upgrade. A lord's information popup
// opens through login::OpenLordPopup, which the lists above the hub call.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
//
//   hub->UpdateLordLevel(noti);            // stamina grows with the cap, the popup opens
//   hub->StartLordStaminaRegenTimer();     // one point per regeneration period, up to the cap
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "routine/HubCore.h"

namespace packet_client2continent {
struct NotiLevelup_data;
struct ReqSetLordOptionData_data;
struct NotiGetExperience_data;
struct RspMyLordInfo_data;
struct RspGetLordProfile_data;
struct RspGetNeighborLordInfo_data;
}  // namespace packet_client2continent

namespace nDataTables {
enum class LordSkillType : int32_t;
enum class LordOptionDataType : int32_t;
enum class ErrorCode : int32_t;
}  // namespace nDataTables

namespace routine {

class HubLord : public virtual HubCore {
 public:
  // The coupon server took the code: the toast, then the views.
  void RspUseCoupon();
  void NotifyUseCoupon();
  engine::RoutineHandle IELordStaminaRegenTimer;

  void UpdateLordLevel(const packet_client2continent::NotiLevelup_data& noti);
  void UpdateLordExperience(const packet_client2continent::NotiGetExperience_data& noti);
  // Replaces the held lord record; a changed stamina restarts the regeneration.
  void RspMyLordInfo(const std::shared_ptr<packet_client2continent::RspMyLordInfo_data>& result);

  void StartLordStaminaRegenTimer();
  void StopLordStaminaRegenTimer();
  // One step of the regeneration at server tick `now` (what the routine runs each interval).
  void LordStaminaRegenStep(int64_t now);

  void ReqChangeNicknameByItem(const std::string& newNickname);
  void ReqChangeNicknameByGoldCoin(const std::string& newNickname);
  void SetNicknameInAlliance();
  void ReqSetLordOptionDataForGreatmanArtifact(nDataTables::LordOptionDataType type,
                                               bool checkShowGreatman);
  // The accepted choice mirrored into the town's show flags, then the views.
  void RspSetLordOptionDataForGreatmanArtifact(
      const packet_client2continent::ReqSetLordOptionData_data& req);
  void ReqGetLordProfile(const std::vector<std::string>& lordIDList,
                         ReplyCallback<packet_client2continent::RspGetLordProfile_data> callback);
  // Another lord's public information (command GetNeighborLordInfo); the reply goes to the
  // caller. Every screen that shows or checks another lord asks through here.
  void ReqGetNeighborLordInfo(
      const std::string& lordID,
      ReplyCallback<packet_client2continent::RspGetNeighborLordInfo_data> callback);
  void ReqLordSkillUpgrade(nDataTables::LordSkillType skillType, int levelUpCount);

  void NotifyLordLevelUp(const packet_client2continent::NotiLevelup_data& noti);
  void NotifyUpdateStaminaRegenTimer(int64_t remain);
  void NotifyChangeNicknameSuccess();
  void NotifyChangeNicknameFail(nDataTables::ErrorCode error);
  void NotifySetLordOptionDataForGreatmanArtifact();
  void NotifyLordSkillUpgrade(int upgradeCount, nDataTables::LordSkillType type);

 private:
  void NicknameChanged(nDataTables::ErrorCode error, const std::string& newNickname, bool byItem);
};

}  // namespace routine
