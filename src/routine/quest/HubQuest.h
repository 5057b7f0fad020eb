// The quest requests: the normal, daily, recommended and achievement lists and their rewards,
// the quest pushes, the quest popup's openers and the user-action toast; and the quest board:
// its five requests, the merge of every board reply into GameData::QuestInfo.QuestBoardData,
// the local progress counts, the once-per-quest announcement and the great men's badges.
//
//   hub->OpenUI_QuestInfoPopup_QuestBoardTab();   // board, then the recommended list, then open
//   hub->ReqStartQuestBoardQuest(5);              // refused with a toast at two active quests
//   hub->QuestBoardDataUpdate(reply.InfoList);    // merge, badges, sort, OnUpdateQuestBoardData
//
// The town fills GetQuestBoardNpcHooks() while its figures live; without it no badge shows. A
// family of the request hub: GameRoutine derives from it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameConst.h"
#include "core/QuestEventHolders.h"
#include "routine/HubCore.h"
#include "routine/PastDueAsks.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ShopEventEnums.h"

namespace packet_client2continent {
struct NotiCompleteNormalQuest_data;
struct NotiProceedRecommendQuest_data;
struct NotiCompleteAchievement_data;
struct RspGetQuestList_data;
}  // namespace packet_client2continent

namespace routine {

// The great men's quest-board badges in town. `setPart` shows or hides one badge (parts 2
// complete, 3 progress, 4 wait) on the first figure of the great man, false when none stands in
// town; `hideAll` hides the three on every figure.
struct QuestBoardNpcHooks {
  std::function<bool(nDataTables::GreatManType, int part, bool visible)> setPart;
  std::function<void()> hideAll;
};
QuestBoardNpcHooks& GetQuestBoardNpcHooks();

class HubQuest : public virtual HubCore {
 public:
  // The most board quests in progress or complete at once.
  static constexpr int kQuestBoardMaxActiveQuestCount =
      core::GameConst::QuestBoardMaxActiveQuestCount;

  // ---- Lists and rewards
  void ReqGetNormalQuestList();
  void RspGetNormalQuestList(
      const std::shared_ptr<packet_client2continent::RspGetQuestList_data>& rsp);
  // Only for a quest that does not repeat; a repeating one is refused with a log.
  void ReqGetNormalQuestReward(int32_t questID);
  // The reward's flight, then the list again.
  void RspGetNormalQuestReward(int32_t questID);
  void ReqGetDailyMIssionReward(nDataTables::PointRewardStepType step);
  void ReqGetRecommendQuestList(net::SendType sendType = net::SendType::None);
  // Claims the recommended quest's reward; the lists that follow move the chain on.
  void ReqGetRecommendQuestReward(int32_t questId);
  void ReqGetAchievementList(net::SendType sendType = net::SendType::None);
  void ReqGetAchievementReward(nDataTables::AchievementQuestType achieveType, int32_t sequence);
  // The daily list's reply (ReqDailyMissionList): stored, then OnNotiUpdateDailyMission.
  void RspDailyMissionList(const std::shared_ptr<packet_client2continent::RspGetQuestList_data>& r);

  // ---- Openers
  void OpenUI_QuestInfoPopup();
  void OpenUI_QuestInfoPopup_QuestBoardTab();
  void OpenUI_AchievementInfo(bool startMedalTab = false);
  // The toast that says what a user action asks; nothing without its explanation row.
  void OpenQuestInfoNotiPopup(nDataTables::UserActionType userActionType,
                              const std::string& purpose, int64_t purposeCnt);

  // ---- Pushes
  void NotifyOnNotiCompleteNormalQuest(
      const packet_client2continent::NotiCompleteNormalQuest_data& noti);
  void NotifyOnNotiProceedRecommendQuest(
      const packet_client2continent::NotiProceedRecommendQuest_data& noti);
  // The push of a completed achievement, looked up in Achievement_UI_Display first.
  void OnNotiCompleteAchievement(const packet_client2continent::NotiCompleteAchievement_data& noti);
  void NotifyOnNotiCompleteAchievement(nDataTables::AchievementUIType type);

  void NotifyUpdateDailyMission();
  void NotifyRecieveDailyMissionReward();
  void NotifyOnUpdateRecommendQuest();
  void NotifyOnUpdateNormalQuest();
  void NotifyOnUpdateAchievement();
  void NotifyOnNotiRecievedCastleLevelUpReward(nDataTables::AchievementQuestType type,
                                               int32_t sequence);

  // ---- The quest board
  void ReqGetQuestBoardInfo(core::voidDelegate cb = nullptr);
  void ReqStartQuestBoardQuest(int32_t questIDX);
  void ReqCancelQuestBoardQuest(int32_t questIDX);
  void ReqTryCompleteQuestBoardQuest(int32_t questIDX);
  void ReqRegenQuestBoardQuestByGold(int32_t questIDX);
  void QuestBoardDataUpdate(
      const std::vector<packet_client2continent::QuestBoardQuestInfo>& resData);
  // Re-counts the consumption quests from the wallet and the inventory.
  void UpdateQuestBoardProgressData();
  void AddQuestBoardProgressCount(nDataTables::UserActionType userActionType, int addCount);
  void NotifyOnQuestBoardQuestCompleteAble(int32_t clearedQuestIDX);
  void NotifyOnUpdateQuestBoardData();
  void NotifyCompleteQuestBoardQuest(int32_t questIDX);
  int ActiveQuestBoardCount() const;
  // A closed slot's countdown has run out: one board request, and only a few more while the
  // server keeps answering with the same past reset time.
  void ReqGetQuestBoardInfoAfterReset(int32_t questIDX, int64_t nextResetTime);
  PastDueAsks pastDueQuestBoardAsks;

 private:
  void OpenQuestInfo(core::QuestPopupTabType tab);
  void RefreshBoardBadges();
};

// The board order: closed slots last, else the higher state, the higher grade, the lower index.
bool QuestBoardOrder(const core::QuestBoardProgressData& a, const core::QuestBoardProgressData& b);

}  // namespace routine
