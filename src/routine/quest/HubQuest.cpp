/*
 * Sends the lord's quest requests, keeps each list that comes back in GameData::QuestInfo and then
 * tells the views, so a view reads the new state from there. Rewards are shown from the quest
 * tables when a claim is answered, and most claims ask for their list again rather than patching
 * it. Server pushes adjust the kept lists in place. The quest board goes further:
 * QuestBoardDataUpdate merges the server's records with table goals and held counts, and
 * UpdateQuestBoardProgressData judges the same entries again between replies. Both end in the same
 * badge refresh and notice.
 */
#include "routine/quest/HubQuest.h"

#include <algorithm>

#include "base/SaturatingCast.h"
#include "core/GameData.h"
#include "core/services/HubPopups.h"
#include "core/services/Services.h"
#include "engine/Log.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/QuestEventRecords.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "rules/device/TableCache.h"
#include "rules/quest/QuestBoardRules.h"
#include "rules/quest/QuestRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/QuestTexts.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/QuestBoardTable.h"
#include "tables/groups/QuestTable.h"
#include "tables/groups/UserTable.h"
#include "tables/readers/QuestReaders.h"

namespace routine {

namespace pc = packet_client2continent;
using core::QuestBoardProgressData;
using core::services::HubPopup;
using nDataTables::QuestBoardObjectiveType;
using nDataTables::QuestBoardProgressType;
using nDataTables::QuestRecycleType;

// One shared set of hooks for the whole program, handed out by reference so that a hook installed
// later is seen by the next call.
QuestBoardNpcHooks& GetQuestBoardNpcHooks() {
  static QuestBoardNpcHooks hooks;
  return hooks;
}

namespace {

constexpr const char* kBoardSheet = "String_UI_QuestBoard";
// Part numbers passed to the setPart hook, one for each board state that shows a mark on its
// character.
constexpr int kPartComplete = 2, kPartProgress = 3, kPartWait = 4;

// Needs QuestInfo to exist before any handler runs. The lists inside it may still be null until a
// first reply fills them.
core::cQusetInfo& Info() { return *core::GameData::QuestInfo; }

uint16_t P(QuestBoardProgressType p) { return static_cast<uint16_t>(p); }

// An entry without a server record counts as None. A result of Progress or Complete therefore
// proves that resData is set, and the update loops rely on this when they write through it.
QuestBoardProgressType StateOf(const QuestBoardProgressData& e) {
  return e.resData ? static_cast<QuestBoardProgressType>(e.resData->Progress)
                   : QuestBoardProgressType::QBPT_None;
}

// Without the hook this does nothing and returns false, so board data is kept up to date even when
// no scene shows the badges.
bool SetPart(nDataTables::GreatManType gm, int part, bool visible) {
  auto& hooks = GetQuestBoardNpcHooks();
  return hooks.setPart && hooks.setPart(gm, part, visible);
}

// The wallet's or the inventory's count behind a consumption quest; false for other objectives.
bool HeldCount(const QuestBoardProgressData& e, int64_t& count) {
  // At most one of the two rows is set, because QuestBoardDataUpdate fills them by objective type.
  // On false the caller's count is left as it was.
  if (e.questBoard_ConsumeResource) {
    count = rules::GameUtils::GetMyTotalResourceAmount(e.questBoard_ConsumeResource->StackableType);
    return true;
  }
  if (e.questBoard_ConsumeItem) {
    count = rules::GameUtils::GetItemCount(e.questBoard_ConsumeItem->ItemType);
    return true;
  }
  return false;
}

// Without a popup service the request is dropped silently. The receiving screen gets the arguments
// by position, so their order is part of the call.
void OpenQuestPopup(HubPopup popup, std::vector<std::any> args = {}) {
  auto* ui = core::services::Get<core::services::HubPopups>();
  if (!ui) return;
  if (args.empty())
    ui->OpenPopupOfType(popup, false);
  else
    ui->OpenPopupWithArgs(popup, false, args);
}

}  // namespace

// List order of the board: state first, then higher grade, then smaller quest id. For two quests
// in the same state, grade 3 comes before grade 1, and with equal grades id 12 comes before id 15.
// The id makes the order complete, so the list doesn't jump between refreshes.
bool QuestBoardOrder(const QuestBoardProgressData& a, const QuestBoardProgressData& b) {
  const auto pa = StateOf(a), pb = StateOf(b);
  if (pa != pb) {
    // WaitClose goes last whatever its enum value; the other states sort from the highest value
    // down. Both sides can't be WaitClose here, since the states differ, which keeps the
    // comparison valid for sorting.
    if (pa == QuestBoardProgressType::QBPT_WaitClose) return false;
    if (pb == QuestBoardProgressType::QBPT_WaitClose) return true;
    return pa > pb;
  }
  // An entry without a table row takes the zero grade rather than being dereferenced.
  const auto ga =
      a.tableData ? a.tableData->QuestBoardGradeType : nDataTables::QuestBoardGradeType{};
  const auto gb =
      b.tableData ? b.tableData->QuestBoardGradeType : nDataTables::QuestBoardGradeType{};
  if (ga != gb) return ga > gb;
  return a.questIDX < b.questIDX;
}

// ---- Lists and rewards ------------------------------------------------------------------

void HubQuest::ReqGetNormalQuestList() {
  Send(pc::ReqGetQuestList_data{}, [this](const std::shared_ptr<pc::RspGetQuestList_data>& rsp) {
    RspGetNormalQuestList(rsp);
  });
}

// The whole list is replaced before the views are told, so none of them reads the old one on this
// notice.
void HubQuest::RspGetNormalQuestList(const std::shared_ptr<pc::RspGetQuestList_data>& rsp) {
  Info().NormalQuestList_data = rsp;
  NotifyOnUpdateNormalQuest();
}

void HubQuest::ReqGetNormalQuestReward(int32_t questID) {
  const auto* row = rules::GameUtils::FindNormalQuest(questID);
  // Only a quest known to recur is refused here. An id without a row is still sent, and the reply
  // handler logs it.
  if (row && row->QuestRecycleTime != QuestRecycleType::QRT_None) {
    engine::log::Error("ReqGetNormalQuestReward, 잘못된 호출임");
    return;
  }
  pc::ReqGetQuestReward_data req;
  req.QuestID = questID;
  Send(req, [this, questID](const std::shared_ptr<pc::RspGetQuestReward_data>&) {
    RspGetNormalQuestReward(questID);
  });
}

void HubQuest::RspGetNormalQuestReward(int32_t questID) {
  if (rules::GameUtils::FindNormalQuest(questID))
    Self().RecieveQuestReward(rules::GameUtils::GetNormalReward(questID));
  else
    engine::log::Warning("quest reward: no Quest_Normal row " + std::to_string(questID));
  // Asked for even when the row is missing, since the claim was answered and the kept list still
  // shows the quest as unclaimed.
  ReqGetNormalQuestList();
}

void HubQuest::ReqGetDailyMIssionReward(nDataTables::PointRewardStepType step) {
  pc::ReqTakeQuestPointReward_data req;
  req.QuestRecycleType = static_cast<uint16_t>(QuestRecycleType::QRT_Day);
  req.RewardStep = static_cast<uint16_t>(step);
  Send(req, [this, step](const std::shared_ptr<pc::RspTakeQuestPointReward_data>&) {
    auto& daily = Info().DailyMissionList_data;
    // A claim can be answered before any daily list has arrived; an empty list gives the claimed
    // step a place to be recorded.
    if (!daily) daily = std::make_shared<pc::RspGetQuestList_data>();
    const nDataTables::cQuest_StepReward* row = nullptr;
    // The row is chosen by the group held when the reply arrives, together with the step that was
    // asked for.
    for (const auto& r : datatables::QuestTable()->Quest_StepReward)
      if (r.QuestRecycleType == QuestRecycleType::QRT_Day &&
          r.GroupIDX == daily->CurrentPointRewardGroupIdx && r.PointRewardStepType == step) {
        row = &r;
        break;
      }
    if (!daily->PointRewardStep2RewardInfo) daily->PointRewardStep2RewardInfo.emplace();
    // Recorded before the notice and even without a table row, so the views see the step as taken.
    // This claim is patched locally and doesn't ask for the list again.
    daily->PointRewardStep2RewardInfo->push_back(static_cast<uint16_t>(step));
    if (row)
      Self().RecieveQuestReward(row->FixRewardIDX);
    else
      engine::log::Warning("daily point reward: no Quest_StepReward row for step " +
                           std::to_string(static_cast<int>(step)));
    NotifyRecieveDailyMissionReward();
  });
}

void HubQuest::ReqGetRecommendQuestList(net::SendType sendType) {
  Send(
      pc::ReqGetRecommendQuestList_data{},
      [this](const std::shared_ptr<pc::RspGetRecommendQuestList_data>& rsp) {
        Info().RecommendQuestList_data = rsp;
        NotifyOnUpdateRecommendQuest();
      },
      sendType);
}

void HubQuest::ReqGetRecommendQuestReward(int32_t questId) {
  pc::ReqGetRecommendQuestReward_data req;
  req.QuestID = questId;
  Send(req, [this, questId](const std::shared_ptr<pc::RspGetRecommendQuestReward_data>&) {
    // A quest the table lacks pays nothing here; the lists still move the chain on.
    if (const auto* row = rules::GameUtils::FindRecommendQuest(questId)) {
      Self().RecieveQuestReward(row->QuestRewardIDX);
      Self().SendAttributionLog(AttributionLogType::RecommendQuestEnd, int64_t{row->QuestIDX});
    } else {
      engine::log::Warning("recommended quest reward: no row " + std::to_string(questId));
    }
    // The new recommended list brings the LastRewardIdx from which the progress push derives the
    // current quest. Until it arrives, pushes are still matched against the quest just claimed.
    ReqGetAchievementList();
    ReqGetRecommendQuestList();
  });
}

void HubQuest::ReqGetAchievementList(net::SendType sendType) {
  Send(
      pc::ReqGetAchievementList_data{},
      [this](const std::shared_ptr<pc::RspGetAchievementList_data>& rsp) {
        Info().AchievementList_data = rsp;
        NotifyOnUpdateAchievement();
      },
      sendType);
}

void HubQuest::ReqGetAchievementReward(nDataTables::AchievementQuestType achieveType,
                                       int32_t sequence) {
  pc::ReqGetAchievementReward_data req;
  req.AchievementType = static_cast<uint16_t>(achieveType);
  req.AchievementIdx = sequence;
  Send(req,
       [this, achieveType, sequence](const std::shared_ptr<pc::RspGetAchievementReward_data>&) {
         const nDataTables::cQuest_Achievement* row = nullptr;
         // Type and sequence together pick the row; the sequence alone is not enough to compare.
         for (const auto& r : datatables::QuestTable()->Quest_Achievement)
           if (r.AchievementQuestType == achieveType && r.AchievementSequence == sequence) {
             row = &r;
             break;
           }
         if (row)
           Self().RecieveQuestReward(row->FixRewardIDX);
         else
           engine::log::Warning("achievement reward: no Quest_Achievement row " +
                                std::to_string(sequence));
         ReqGetAchievementList();
         // This notice doesn't wait for the list requested above, so a view may still read the old
         // list here. OnUpdateAchievement follows once the new one is stored.
         NotifyOnNotiRecievedCastleLevelUpReward(achieveType, sequence);
       });
}

void HubQuest::RspDailyMissionList(const std::shared_ptr<pc::RspGetQuestList_data>& r) {
  // A null reply keeps the list already held, yet the views are still told to redraw.
  if (r) Info().DailyMissionList_data = r;
  NotifyUpdateDailyMission();
}

// ---- Openers ----------------------------------------------------------------------------

void HubQuest::OpenQuestInfo(core::QuestPopupTabType tab) {
  // The popup waits only for the recommended list below. The board's reply is merged on its own
  // and reaches an open screen through its notice, whichever comes first.
  ReqGetQuestBoardInfo();
  Send(pc::ReqGetRecommendQuestList_data{},
       [tab](const std::shared_ptr<pc::RspGetRecommendQuestList_data>& rsp) {
         Info().RecommendQuestList_data = rsp;
         // The screen reads the tab once, when it is first shown.
         Info().QuestOpenTabType = tab;
         OpenQuestPopup(HubPopup::QuestInfo);
       });
}

void HubQuest::OpenUI_QuestInfoPopup() {
  OpenQuestInfo(core::QuestPopupTabType::RecommandQuestTab);
}

void HubQuest::OpenUI_QuestInfoPopup_QuestBoardTab() {
  OpenQuestInfo(core::QuestPopupTabType::QuestBoardTab);
}

void HubQuest::OpenUI_AchievementInfo(bool startMedalTab) {
  Send(pc::ReqGetAchievementList_data{},
       [startMedalTab](const std::shared_ptr<pc::RspGetAchievementList_data>& rsp) {
         // Stored without the update notice that ReqGetAchievementList sends; the popup opened
         // next starts on this list.
         Info().AchievementList_data = rsp;
         OpenQuestPopup(HubPopup::AchievementInfo, {std::any(startMedalTab)});
       });
}

void HubQuest::OpenQuestInfoNotiPopup(nDataTables::UserActionType userActionType,
                                      const std::string& purpose, int64_t purposeCnt) {
  for (const auto& row : datatables::UserTable()->UserActionType_Attribute) {
    if (row.UserActionType != userActionType) continue;
    // A text key of 0 marks an action that has no explanation, so no toast is opened for it.
    if (row.UATExplainStringKey == 0) return;
    OpenNotifyPopup(
        "IDAT_ActionIcon", row.UATIconDisplay,
        rules::LocalText("String_Explain_UATInfo", row.UATExplainStringKey,
                         rules::GameUtils::GetPurposeStr(userActionType, purpose), purposeCnt));
    return;
  }
}

// ---- Pushes -----------------------------------------------------------------------------

void HubQuest::NotifyOnNotiCompleteNormalQuest(const pc::NotiCompleteNormalQuest_data& noti) {
  const auto* row = rules::GameUtils::FindNormalQuest(noti.QuestID);
  if (!row) {
    engine::log::Warning("quest push: no Quest_Normal row " + std::to_string(noti.QuestID));
    return;
  }
  auto& info = Info();
  if (row->QuestRecycleTime == QuestRecycleType::QRT_None) {
    if (info.NormalQuestList_data && info.NormalQuestList_data->OpenedQuestList)
      for (auto& q : *info.NormalQuestList_data->OpenedQuestList)
        if (q.QuestID == noti.QuestID) {
          q.CurrentCount = row->QuestPurposeCount;
          break;
        }
  } else if (row->QuestRecycleTime == QuestRecycleType::QRT_Day) {
    auto& daily = info.DailyMissionList_data;
    if (!daily) daily = std::make_shared<pc::RspGetQuestList_data>();
    // Points are per completion: a quest worth 10 completed 2 times adds 20. They are added before
    // the quest is looked up, so they count even if it is not in the open list. The saturating
    // helpers keep large counts from wrapping.
    const int32_t points = rules::GameUtils::GetQuestPointInfo(row->QuestIDX).amount;
    daily->LordQuestPoint =
        base::SaturatingAdd(daily->LordQuestPoint, base::SaturatingMul(points, noti.CompleteCount));
    auto* opened = daily->OpenedQuestList ? &*daily->OpenedQuestList : nullptr;
    // Without an open list this is an empty iterator that must not be compared; the test of opened
    // below comes first for that reason.
    auto entry = opened
                     ? std::find_if(opened->begin(), opened->end(),
                                    [&](const pc::Quest& q) { return q.QuestID == noti.QuestID; })
                     : std::vector<pc::Quest>::iterator{};
    if (opened && entry != opened->end()) {
      entry->RepeatCount = base::SaturatingAdd(entry->RepeatCount, noti.CompleteCount);
      // With a repeat limit of 3, a count of 2 and one more completion gives 3, and the quest
      // moves from the open to the closed list.
      if (entry->RepeatCount >= row->QuestRepeatCount) {
        // The id is copied first because erase invalidates the entry.
        const int32_t id = entry->QuestID;
        opened->erase(entry);
        if (!daily->ClosedQuestList) daily->ClosedQuestList.emplace();
        daily->ClosedQuestList->push_back(id);
      }
      core::services::NotifyObj toast;
      toast.notifyType = core::services::NotifyKind::DailyMissionClear;
      toast.value = row->QuestIDX;
      toast.count = noti.CompleteCount;
      OpenNotifyPopup(toast);
    } else {
      engine::log::Warning("daily mission push: quest " + std::to_string(noti.QuestID) +
                           " is not in the open list");
      // The kept list doesn't match the server's, so it is asked for anew instead of being guessed
      // at.
      Self().ReqDailyMissionList();
    }
  }
  NotifyOnUpdateNormalQuest();
}

void HubQuest::NotifyOnNotiProceedRecommendQuest(const pc::NotiProceedRecommendQuest_data& noti) {
  const auto& list = Info().RecommendQuestList_data;
  // The current quest is the one after the last rewarded: with LastRewardIdx 41 only a push for
  // quest 42 counts. Without a list it is 0. The quantity is capped at the goal, so 55 of 50 is
  // kept as 50.
  const int32_t current = list ? list->LastRewardIdx + 1 : 0;
  if (noti.QuestID == current)
    if (const auto* row = rules::GameUtils::FindRecommendQuest(current))
      rules::GameUtils::SetCurrentRecommendQuestCnt(
          std::min<int64_t>(noti.CurrentQuantity, row->QuestPurposeCount));
  NotifyOnUpdateRecommendQuest();
}

void HubQuest::OnNotiCompleteAchievement(const pc::NotiCompleteAchievement_data& noti) {
  auto type = nDataTables::AchievementUIType::AUIT_None;
  for (const auto& r : datatables::QuestTable()->Achievement_UI_Display)
    if (static_cast<uint16_t>(r.AchievementQuestType) == noti.AchievementType) {
      type = r.AchievementUIType;
      break;
    }
  // Achievements shown on the achievement screen only raise a flag. All others, including a type
  // with no display row, refresh the list at once.
  if (type == nDataTables::AchievementUIType::AUIT_Achievement_UI)
    core::GameData::bCompleteAchievement = true;
  else
    ReqGetAchievementList();
  NotifyOnNotiCompleteAchievement(type);
}

void HubQuest::NotifyOnNotiCompleteAchievement(nDataTables::AchievementUIType type) {
  Notify([type](core::GameNotification& v) { v.OnCompleteAchievement(type); });
}

void HubQuest::NotifyUpdateDailyMission() {
  Notify([](core::GameNotification& v) { v.OnNotiUpdateDailyMission(); });
}
void HubQuest::NotifyRecieveDailyMissionReward() {
  Notify([](core::GameNotification& v) { v.OnNotiReciveDailyMissionReward(); });
}
void HubQuest::NotifyOnUpdateRecommendQuest() {
  Notify([](core::GameNotification& v) { v.OnUpdateRecommendQuest(); });
}
void HubQuest::NotifyOnUpdateNormalQuest() {
  Notify([](core::GameNotification& v) { v.OnUpdateNormalQuest(); });
}
void HubQuest::NotifyOnUpdateAchievement() {
  Notify([](core::GameNotification& v) { v.OnUpdateAchievement(); });
}
void HubQuest::NotifyOnNotiRecievedCastleLevelUpReward(nDataTables::AchievementQuestType type,
                                                       int32_t sequence) {
  Notify([type, sequence](core::GameNotification& v) {
    v.OnNotiRecievedCastleLevelUpReward(type, sequence);
  });
}

// ---- The quest board --------------------------------------------------------------------

int HubQuest::ActiveQuestBoardCount() const {
  int count = 0;
  for (const auto& e : core::GameData::QuestInfo->QuestBoardData) {
    const auto s = StateOf(e);
    if (s == QuestBoardProgressType::QBPT_Progress || s == QuestBoardProgressType::QBPT_Complete)
      ++count;
  }
  return count;
}

void HubQuest::ReqGetQuestBoardInfo(core::voidDelegate cb) {
  Send(pc::ReqGetQuestBoardInfo_data{},
       [this, cb](const std::shared_ptr<pc::RspGetQuestBoardInfo_data>& rsp) {
         QuestBoardDataUpdate(rsp->InfoList.value_or(std::vector<pc::QuestBoardQuestInfo>{}));
         // Runs after the merge and its notices, so the callback sees the new board.
         if (cb) cb();
       });
}

void HubQuest::ReqGetQuestBoardInfoAfterReset(int32_t questIDX, int64_t nextResetTime) {
  // The gate is keyed by quest, as in "board:7", and gets the reset time and the engine's clock.
  // When it refuses, nothing is sent and the board stays as it is.
  if (!pastDueQuestBoardAsks.Allow("board:" + std::to_string(questIDX), nextResetTime,
                                   Self().GetEngine().Time(), "quest board reset"))
    return;
  ReqGetQuestBoardInfo();
}

void HubQuest::ReqStartQuestBoardQuest(int32_t questIDX) {
  // Checked against the kept board, so at the limit only a toast appears and no request goes out.
  if (ActiveQuestBoardCount() >= kQuestBoardMaxActiveQuestCount) {
    OpenNotifyPopup(rules::LocalText(kBoardSheet, 21));
    return;
  }
  pc::ReqStartQuestBoardQuest_data req;
  req.QuestIDX = questIDX;
  Send(req, [this, questIDX](const std::shared_ptr<pc::RspStartQuestBoardQuest_data>&) {
    OpenNotifyPopup(rules::LocalText(kBoardSheet, 9));
    ReqGetQuestBoardInfo();
    // Clears the quest's announced mark, so that this run can announce its completion even if an
    // earlier run did.
    rules::GameUtils::TurnOffQuestBoardNotiData(questIDX);
  });
}

void HubQuest::ReqCancelQuestBoardQuest(int32_t questIDX) {
  pc::ReqCancelQuestBoardQuest_data req;
  req.QuestIDX = questIDX;
  Send(req, [this, questIDX](const std::shared_ptr<pc::RspCancelQuestBoardQuest_data>&) {
    if (const auto* row = rules::GameUtils::FindQuestBoardQuest(questIDX)) {
      // The quest may have been in progress or completable, so both marks are hidden at once. The
      // list reply then rebuilds all badges.
      SetPart(row->GreatManType, kPartComplete, false);
      SetPart(row->GreatManType, kPartProgress, false);
    }
    OpenNotifyPopup(rules::LocalText(kBoardSheet, 17));
    ReqGetQuestBoardInfo();
  });
}

void HubQuest::ReqTryCompleteQuestBoardQuest(int32_t questIDX) {
  pc::ReqTryCompleteQuestBoardQuest_data req;
  req.QuestIDX = questIDX;
  Send(req, [this, questIDX](const std::shared_ptr<pc::RspTryCompleteQuestBoardQuest_data>& rsp) {
    const auto* row = rules::GameUtils::FindQuestBoardQuest(questIDX);
    // Only handed-in items are taken off here; a consumed resource is left to the wallet update
    // below.
    if (row && row->QuestBoardObjectiveType == QuestBoardObjectiveType::QBOT_ConsumeItem) {
      if (const auto* item = rules::GameUtils::FindQuestBoardObjective(
              datatables::QuestBoardTable()->QuestBoard_ConsumeItem, questIDX))
        Self().DecreaseItem(static_cast<uint16_t>(item->ItemType), item->ConsumeValue);
    }
    const auto items = rsp->TakeItemList.value_or(std::vector<pc::InvenItem>{});
    Self().UpdateWalletInfo();
    // Inventory changes come before the popup, the notice and the new board request, because the
    // merge counts held items to judge the remaining consumption quests.
    Self().IncreaseItem(items);
    OpenQuestPopup(HubPopup::QuestBoardNPC, {std::any(questIDX), std::any(items)});
    NotifyCompleteQuestBoardQuest(questIDX);
    ReqGetQuestBoardInfo();
  });
}

void HubQuest::ReqRegenQuestBoardQuestByGold(int32_t questIDX) {
  pc::ReqRegenQuestBoardQuestByGold_data req;
  req.QuestIDX = questIDX;
  Send(req, [this](const std::shared_ptr<pc::RspRegenQuestBoardQuestByGold_data>& rsp) {
    Self().UpdateWalletInfo();
    // This reply carries the board list itself, so it is merged directly without another request.
    QuestBoardDataUpdate(rsp->InfoList.value_or(std::vector<pc::QuestBoardQuestInfo>{}));
  });
}

// Merges a full board list into the kept entries. Entries missing from it are dropped, so an empty
// list clears the board; known ones take the new record but keep their table data, and new ones
// get their goal from the objective tables. Started quests are then judged by their counts, which
// can override the server's state.
void HubQuest::QuestBoardDataUpdate(const std::vector<pc::QuestBoardQuestInfo>& resData) {
  auto& info = Info();
  // Loaded once, before the loop below consults and clears the announced marks.
  if (!info.QuestBoardNotiCheckList)
    info.QuestBoardNotiCheckList = rules::GameUtils::LoadQuestBoardNotiCheckList();
  auto& entries = info.QuestBoardData;
  std::erase_if(entries, [&](const QuestBoardProgressData& e) {
    return std::none_of(resData.begin(), resData.end(),
                        [&](const pc::QuestBoardQuestInfo& r) { return r.QuestIDX == e.questIDX; });
  });
  const auto board = datatables::QuestBoardTable();
  std::vector<int32_t> announce;
  for (const auto& record : resData) {
    // A copy of its own for each entry, since the state in it is overwritten below and the
    // caller's list is const.
    auto shared = std::make_shared<pc::QuestBoardQuestInfo>(record);
    auto it = std::find_if(entries.begin(), entries.end(), [&](const QuestBoardProgressData& e) {
      return e.questIDX == record.QuestIDX;
    });
    QuestBoardProgressData* entry = nullptr;
    if (it != entries.end()) {
      entry = &*it;
      entry->resData = shared;
      int64_t held = 0;
      // For consumption quests what the lord holds now decides the progress; the server's quantity
      // is used only for action and quest item objectives.
      if (HeldCount(*entry, held))
        entry->progressCount = datatables::ClampedProgress(held, entry->purposeCount);
      else if (entry->tableData && (entry->tableData->QuestBoardObjectiveType ==
                                        QuestBoardObjectiveType::QBOT_UserAction ||
                                    entry->tableData->QuestBoardObjectiveType ==
                                        QuestBoardObjectiveType::QBOT_QuestItem))
        entry->progressCount = record.ProgressQuantity;
    } else {
      const auto* row = rules::GameUtils::FindQuestBoardQuest(record.QuestIDX);
      if (!row) {
        // A quest the tables lack cannot be shown or counted.
        engine::log::Warning("quest board: no QuestBoard_Quest row " +
                             std::to_string(record.QuestIDX));
        continue;
      }
      QuestBoardProgressData added;
      added.questIDX = record.QuestIDX;
      added.resData = shared;
      added.tableData = std::make_shared<const nDataTables::cQuestBoard_Quest>(*row);
      const int32_t idx = record.QuestIDX;
      switch (row->QuestBoardObjectiveType) {
        case QuestBoardObjectiveType::QBOT_UserAction:
          if (const auto* o =
                  rules::GameUtils::FindQuestBoardObjective(board->QuestBoard_UserAction, idx))
            added.purposeCount = o->PurposeCount;
          added.progressCount = record.ProgressQuantity;
          break;
        case QuestBoardObjectiveType::QBOT_ConsumeResource:
          if (const auto* o = rules::GameUtils::FindQuestBoardObjective(
                  board->QuestBoard_ConsumeResource, idx)) {
            // Keeping this row is what makes HeldCount treat the entry as a consumption quest, now
            // and in later recounts.
            added.questBoard_ConsumeResource =
                std::make_shared<const nDataTables::cQuestBoard_ConsumeResource>(*o);
            added.purposeCount = o->ConsumeValue;
          }
          break;
        case QuestBoardObjectiveType::QBOT_ConsumeItem:
          if (const auto* o =
                  rules::GameUtils::FindQuestBoardObjective(board->QuestBoard_ConsumeItem, idx)) {
            added.questBoard_ConsumeItem =
                std::make_shared<const nDataTables::cQuestBoard_ConsumeItem>(*o);
            added.purposeCount = o->ConsumeValue;
          }
          break;
        case QuestBoardObjectiveType::QBOT_QuestItem:
          if (const auto* o =
                  rules::GameUtils::FindQuestBoardObjective(board->QuestBoard_QuestItem, idx))
            added.purposeCount = o->CompleteValue;
          added.progressCount = record.ProgressQuantity;
          break;
        default:
          break;
      }
      int64_t held = 0;
      if (HeldCount(added, held))
        added.progressCount = datatables::ClampedProgress(held, added.purposeCount);
      entries.push_back(std::move(added));
      // Taken after push_back, which may move the elements. The pointer is valid only for this
      // pass of the loop.
      entry = &entries.back();
    }
    const auto state = StateOf(*entry);
    // Quests that are waiting or closing keep the state the server gave them.
    if (state != QuestBoardProgressType::QBPT_Progress &&
        state != QuestBoardProgressType::QBPT_Complete)
      continue;
    // With a goal of 10, holding 7 puts the quest back to Progress even if it was Complete before,
    // as after spending the resource. Clearing the mark lets it be announced again when 10 is
    // reached.
    if (entry->progressCount < entry->purposeCount) {
      entry->resData->Progress = P(QuestBoardProgressType::QBPT_Progress);
      rules::GameUtils::TurnOffQuestBoardNotiData(entry->questIDX);
    } else {
      // Anything above the goal is shown as the goal: 13 of 10 becomes 10.
      entry->progressCount = entry->purposeCount;
      entry->resData->Progress = P(QuestBoardProgressType::QBPT_Complete);
      if (!rules::GameUtils::IsNoticedQuestBoardQuest(entry->questIDX))
        announce.push_back(entry->questIDX);
    }
  }
  // Announced after the merge, so that the toast and the views see the whole new list.
  for (int32_t idx : announce) NotifyOnQuestBoardQuestCompleteAble(idx);
  RefreshBoardBadges();
  // Sorted only after the states are settled, since the order depends on them.
  std::stable_sort(entries.begin(), entries.end(), QuestBoardOrder);
  NotifyOnUpdateQuestBoardData();
}

void HubQuest::RefreshBoardBadges() {
  auto& hooks = GetQuestBoardNpcHooks();
  // Everything is hidden first because the loop only touches the part of each quest's present
  // state; a mark from an earlier state would otherwise stay on.
  if (hooks.hideAll) hooks.hideAll();
  const int active = ActiveQuestBoardCount();
  for (const auto& e : Info().QuestBoardData) {
    if (!e.tableData) continue;
    const auto gm = e.tableData->GreatManType;
    switch (StateOf(e)) {
      case QuestBoardProgressType::QBPT_Progress:
        SetPart(gm, kPartProgress, true);
        break;
      case QuestBoardProgressType::QBPT_Complete:
        SetPart(gm, kPartComplete, true);
        break;
      case QuestBoardProgressType::QBPT_Wait:
        // A waiting quest is marked only while another can be accepted. At the limit its part is
        // set to hidden.
        SetPart(gm, kPartWait, active < kQuestBoardMaxActiveQuestCount);
        break;
      default:
        break;
    }
  }
}

// Judges the kept entries again without asking the server, using present holdings for consumption
// quests and the stored count for the rest. The list is not sorted again, so a quest whose state
// changes keeps its place until the next merge.
void HubQuest::UpdateQuestBoardProgressData() {
  auto& entries = Info().QuestBoardData;
  std::vector<int32_t> announce;
  for (auto& e : entries) {
    int64_t held = 0;
    if (HeldCount(e, held)) e.progressCount = datatables::ClampedProgress(held, e.purposeCount);
    const auto state = StateOf(e);
    if (state == QuestBoardProgressType::QBPT_Progress ||
        state == QuestBoardProgressType::QBPT_Complete) {
      if (e.progressCount < e.purposeCount) {
        e.resData->Progress = P(QuestBoardProgressType::QBPT_Progress);
        rules::GameUtils::TurnOffQuestBoardNotiData(e.questIDX);
      } else {
        e.resData->Progress = P(QuestBoardProgressType::QBPT_Complete);
        if (!rules::GameUtils::IsNoticedQuestBoardQuest(e.questIDX)) announce.push_back(e.questIDX);
      }
    }
  }
  // Announced after the loop, so views see every entry already judged and a handler that changes
  // the list can't disturb the iteration.
  for (int32_t idx : announce) NotifyOnQuestBoardQuestCompleteAble(idx);
  if (!entries.empty()) RefreshBoardBadges();
  NotifyOnUpdateQuestBoardData();
}

// Adds an action to the matching quests in progress. It changes only the count: the state, badges
// and notices follow when UpdateQuestBoardProgressData runs.
void HubQuest::AddQuestBoardProgressCount(nDataTables::UserActionType userActionType,
                                          int addCount) {
  const auto board = datatables::QuestBoardTable();
  for (auto& e : Info().QuestBoardData) {
    if (StateOf(e) != QuestBoardProgressType::QBPT_Progress) continue;
    const auto* row =
        rules::GameUtils::FindQuestBoardObjective(board->QuestBoard_UserAction, e.questIDX);
    if (!row || row->UserActionType != userActionType) continue;
    e.progressCount = datatables::AddActionProgress(e.progressCount, addCount, e.purposeCount);
  }
}

void HubQuest::NotifyOnQuestBoardQuestCompleteAble(int32_t clearedQuestIDX) {
  // Marked before the toast and the notice, so a recount started by a view doesn't announce the
  // same quest twice.
  rules::GameUtils::TurnOnQuestBoardNotiData(clearedQuestIDX);
  core::services::NotifyObj toast;
  toast.notifyType = core::services::NotifyKind::QuestBoardCompleteAble;
  toast.value = clearedQuestIDX;
  OpenNotifyPopup(toast);
  Notify([clearedQuestIDX](core::GameNotification& v) {
    v.OnQuestBoardQuestCompleteAble(clearedQuestIDX);
  });
}

void HubQuest::NotifyOnUpdateQuestBoardData() {
  Notify([](core::GameNotification& v) { v.OnUpdateQuestBoardData(); });
}

void HubQuest::NotifyCompleteQuestBoardQuest(int32_t questIDX) {
  Notify([questIDX](core::GameNotification& v) { v.OnQuestBoardQuestComplete(questIDX); });
}

}  // namespace routine
