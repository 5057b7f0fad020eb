// The time quests and the hero (phase) quests: their requests, the held state in
// GameData::QuestInfo (myTimeQuestInfo, PhaseQuestInfo_data), the time quests' countdown and the
// fan-out of both.
//
//   hub->ReqStartTimeQuest(id);              // the reply asks for the info, which restarts
//   hub->ReqAccelerateTimeQuest(item);       // the countdown; acceleration moves the end in place
//   hub->ReqPhaseQuestReward(type, questID); // marks the quest taken, maybe the step's reward
//
// The countdown tells the views the remaining time every hub step, the finish once per run, and
// asks for new info once the reset time has passed. A family of the request hub. Main thread.
#pragma once

#include <cstdint>
#include <memory>

#include "routine/HubCore.h"
#include "routine/PastDueAsks.h"
#include "tables/enums/ShopEventEnums.h"

namespace packet_client2continent {
struct InvenItem;
struct MyTimeQuestInfo;
}  // namespace packet_client2continent

namespace routine {

class HubTimeQuest : public virtual HubCore {
 public:
  // ---- Time quests
  void ReqTimeQuestInfo(net::SendType sendType = net::SendType::None);
  void ReqStartTimeQuest(int32_t timeQuestID);
  void ReqTakeTimeQuestReward();
  void ReqFinishTimeQuest();
  void ReqAccelerateTimeQuest(const packet_client2continent::InvenItem& useItem);
  // Replaces the running countdown with a new one over the held info.
  void StartTimeQuestResetTimer();
  void StopTimeQuestResetTimer();
  static engine::Routine CoroutineTimeQuestResetTimer(GameRoutine* self);
  engine::RoutineHandle coroutineTimeQuestResetTimer;
  // A reset time the server keeps answering in the past is asked for only a few times.
  PastDueAsks pastDueTimeQuestAsks;

  void NotifyUpdateTimeQuestInfo();
  void NotifyUpdateTimeQeustRemainTimer(int64_t remainTime, int64_t totalTime);
  void NotifyFinishTimeQuest();
  void NotifyAccelerateTimeQuest(const packet_client2continent::InvenItem& item);

  // ---- Hero (phase) quests
  void ReqGetPhaseQuestInfo(net::SendType sendType = net::SendType::None);
  void ReqPhaseQuestReward(nDataTables::PhaseQuestGroupType questType, int32_t questID);
  void ReqPhaseQuestGradeReward(nDataTables::PhaseQuestGroupType questType);
  void NotifyUpdatePhaseQuestData();
};

}  // namespace routine
