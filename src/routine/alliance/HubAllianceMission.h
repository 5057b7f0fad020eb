// The alliance's shared progress: the mission (points, grades, the reward per grade, the period
// that ends at a fixed reset), its countdown, the invasion flag that an enemy's move on the
// territory raises for a while, the weekly quests and their point steps, the achievements and the
// fame-grade contributions. A family of the request hub (GameRoutine derives from it). Main
// thread only.
//
//   hub->ReqGetAllianceMissionInfo();          // stored, countdown started,
//   OnGetAllianceMissionInfo hub->ReqContributeForAlFameGrade(slot);    //
//   OnContributeForAlFameGrade(true) on a grade-up
//
// The countdown re-requests by itself: after AllianceMissionNotiTimeSec steps (observers told
// anew) and at the period's end (observers told without the notice); a countdown whose first
// step already finds the period over asks at most once a minute.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Routine.h"
#include "routine/HubCore.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct NotiEnemyMoveOnAllianceTerritory_data;
struct RspGetAllianceMissionInfo_data;
struct RspGetQuestList_data;
}  // namespace packet_client2continent

namespace routine {

class HubAllianceMission : public virtual HubCore {
 public:
  engine::RoutineHandle allianceMissionTimer;
  engine::RoutineHandle invasionInMyTerritoryTimer;
  // The server time of the last re-request at the period's end; 0: none yet.
  int64_t missionPastResetAskTime = 0;
  // The period's end as a server tick; unset, the next RWT_AllianceMissionReset of the tables.
  static inline std::function<int64_t()> missionResetTick;

  void ReqGetAllianceMissionInfo(bool resetNoti);
  void ReqGetAllianceMissionInfo();
  void RspGetAllianceMissionInfo(
      const std::shared_ptr<packet_client2continent::RspGetAllianceMissionInfo_data>& rsp,
      bool resetNoti);
  void ReqTakeAllianceMissionReward();
  void OpenPopup_AllianceMissionReward(int32_t count);
  void StartAllianceMissionTimer();
  static engine::Routine AllianceMissionTimer(GameRoutine* self);
  void StartInvasionInMyTerritoryTimer();
  static engine::Routine InvasionInMyTerritoryTimer(GameRoutine* self);
  // The push of an enemy on the territory: the flag at once, the toast when it lowers.
  void OnNotiEnemyMoveOnAllianceTerritory(
      const packet_client2continent::NotiEnemyMoveOnAllianceTerritory_data& noti);

  void ReqGetAllianceWeeklyQuestList(core::voidDelegate callback);
  void ReqGetAllianceWeeklyQuestList();
  void RspGetAllianceWeeklyQuestList(
      const std::shared_ptr<packet_client2continent::RspGetQuestList_data>& rsp);
  void OpenUI_AllianceWeeklyMission();
  // The reward taken: the alliance record, the inventory, the weekly list, then the rewards'
  // flight.
  void RspTakeAllianceWeeklyQuestPointReward(nDataTables::QuestRecycleType questRecycleType,
                                             nDataTables::PointRewardStepType rewardStep);
  void ReqTakeAllianceWeeklyQuestPointReward(nDataTables::QuestRecycleType questRecycleType,
                                             nDataTables::PointRewardStepType rewardStep);

  void ReqGetAllianceAchievementInfo(core::voidDelegate callback);
  void ReqGetAllianceAchievementInfo();
  void OnenUI_AllianceAchievement();

  void ReqContributeForAlFameGrade(nDataTables::AllianceContributeSlotType type);
  void ReqResetAlFameGradeContributeCoolTime();

  void NotifyUpdateAllianceMissionTimer(int64_t remainSec);
};

}  // namespace routine
