// The alliance mission and its countdown, the invasion flag, the weekly quests, the achievements
// and the fame-grade contributions.
#include "routine/alliance/HubAllianceMission.h"

#include <any>
#include <memory>

#include "base/DateTime.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/HubPopups.h"
#include "core/services/Services.h"
#include "core/services/UI.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/NotificationRecords.h"
#include "routine/GameRoutine.h"
#include "routine/HubNet.h"
#include "routine/HubSend.h"
#include "routine/alliance/AllianceActivityData.h"
#include "routine/alliance/HubAllianceSteps.h"
#include "rules/alliance/AllianceScreenRules.h"
#include "rules/alliance/AllianceWorldReplies.h"
#include "rules/device/TableCache.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/QuestTable.h"
#include "tables/groups/RewardTable.h"

namespace routine {

namespace {

namespace pc = packet_client2continent;

using core::services::HubPopup;

// A fresh countdown that finds the period already over asks again at most this often, so a
// server whose reset lags its clock is not asked every frame.
constexpr int64_t kPastResetAskGapSec = 60;
// The server clock is read as nanoseconds here, so dividing a difference of two readings by this
// gives whole seconds, with the fraction dropped.
constexpr int64_t kMissionNanoPerSec = 1'000'000'000;

// Each link of the held alliance record may be missing, so the whole path is checked and a gap
// reads as grade 0. The contribution reply calls this before and after a refresh and compares the
// two numbers.
int32_t AllianceFameGradeNow() {
  const auto& mine = alliance_steps::Holder().MyAllianceInfo_data;
  if (!mine || !mine->Info || !mine->Info->MyAlliance || !mine->Info->MyAlliance->FameInfo)
    return 0;
  return mine->Info->MyAlliance->FameInfo->AlFameGrade;
}

}  // namespace

void HubAllianceMission::ReqGetAllianceMissionInfo() { ReqGetAllianceMissionInfo(true); }

// The flag travels in the reply closure and only chooses which of two observer events is raised.
// Storing the reply and restarting the countdown happen either way.
void HubAllianceMission::ReqGetAllianceMissionInfo(bool resetNoti) {
  Send(pc::ReqGetAllianceMissionInfo_data{},
       [this, resetNoti](const std::shared_ptr<pc::RspGetAllianceMissionInfo_data>& rsp) {
         RspGetAllianceMissionInfo(rsp, resetNoti);
       });
}

void HubAllianceMission::RspGetAllianceMissionInfo(
    const std::shared_ptr<pc::RspGetAllianceMissionInfo_data>& rsp, bool resetNoti) {
  // The reply is stored before anyone is told, so an observer that reads the holder from its event
  // finds the new mission.
  alliance_steps::Holder().rspGetAllianceMissionInfo = rsp;
  // This closes the loop: a countdown ends by sending a request, and the reply to that request
  // starts the next countdown from here.
  StartAllianceMissionTimer();
  if (resetNoti) {
    Notify([](core::GameNotification& v) { v.OnGetAllianceMissionInfo(); });
  } else {
    Notify([](core::GameNotification& v) { v.OnGetAllianceMissionInfo_NotNoti(); });
  }
}

void HubAllianceMission::StartAllianceMissionTimer() {
  StartCoroutine(allianceMissionTimer, AllianceMissionTimer(&Self()));
}

// Runs one pass a second and ends in one of three ways: the lord is no longer in an alliance,
// enough steps have passed for a regular refresh, or the period is over. The last two send a
// request and stop, leaving the restart to the reply handler. The routine is static, so the hub
// comes in as a pointer.
engine::Routine HubAllianceMission::AllianceMissionTimer(GameRoutine* self) {
  int64_t elapsed = 0;
  // Read once for the whole countdown. A reset that moves later is picked up only by the next
  // countdown.
  const base::DateTime reset = missionResetTick
                                   ? base::DateTime::FromServerTicks(missionResetTick())
                                   : rules::GameUtils::GetNextResetDateTime(
                                         nDataTables::RepeatWorkType::RWT_AllianceMissionReset);
  for (;;) {
    // Checked again on every pass, because the lord can leave the alliance between two waits. The
    // countdown then ends without a request.
    if (!InAllianceNow()) co_return;
    // The counter holds finished waits, not clock time. If the constant were 300, passes 1 to 300
    // would show the remaining time and pass 301 would send the request.
    if (elapsed >= core::GameConst::AllianceMissionNotiTimeSec) {
      self->ReqGetAllianceMissionInfo(true);
      co_return;
    }
    const int64_t now = HubNet::CurrentServerTime();
    const auto remaining = reset - base::DateTime::FromServerTicks(now);
    if (remaining.Ticks() <= 0) {
      // Zero elapsed steps means this countdown began with the period already over, as happens
      // when the reply to the last request still leaves the old reset in place. If that request
      // went out 20 seconds ago, the routine rests 40 more; after 60 or more it asks at once. A
      // countdown that reached the end by itself skips the rest, and so does the first request,
      // when the stored time is still 0.
      if (elapsed == 0 && self->missionPastResetAskTime != 0) {
        const int64_t since = (now - self->missionPastResetAskTime) / kMissionNanoPerSec;
        if (since < kPastResetAskGapSec) {
          engine::WaitSeconds rest{static_cast<float>(kPastResetAskGapSec - since)};
          co_await rest;
        }
      }
      // The clock is read anew because the rest above may have made the earlier reading up to a
      // minute old, which would shorten the next gap.
      self->missionPastResetAskTime = HubNet::CurrentServerTime();
      self->ReqGetAllianceMissionInfo(false);
      co_return;
    }
    // A reset no sheet row times never comes: the screens say so instead of a count.
    self->NotifyUpdateAllianceMissionTimer(reset == base::DateTime::MaxValue()
                                               ? rules::GameUtils::kNeverDueSec
                                               : static_cast<int64_t>(remaining.TotalSeconds()));
    engine::WaitSeconds second{1};
    co_await second;
    ++elapsed;
  }
}

void HubAllianceMission::NotifyUpdateAllianceMissionTimer(int64_t remainSec) {
  Notify([remainSec](core::GameNotification& v) { v.OnUpdateAllianceMissionTimer(remainSec); });
}

void HubAllianceMission::ReqTakeAllianceMissionReward() {
  Send(pc::ReqTakeAllianceMissionReward_data{},
       [this](const std::shared_ptr<pc::RspTakeAllianceMissionReward_data>& rsp) {
         if (rsp->Error != nDataTables::ErrorCode::EC_None) return;
         // The held mission's count is raised locally, so the screens can show the reward as taken
         // without asking for the mission again. With no mission held there is nothing to raise,
         // and the popup still opens.
         if (auto& mission = alliance_steps::Holder().rspGetAllianceMissionInfo)
           ++mission->RewardTakeCount;
         OpenPopup_AllianceMissionReward(rsp->GoldCoin);
         Notify([](core::GameNotification& v) { v.OnTakeAllianceMissionReward(); });
         Self().UpdateWalletInfo();
       });
}

// The grade comes from the held mission, or is 0 when none is held, while the count is the gold
// coin amount from the reply. The popup takes them by position, grade first.
void HubAllianceMission::OpenPopup_AllianceMissionReward(int32_t count) {
  const auto& mission = alliance_steps::Holder().rspGetAllianceMissionInfo;
  const uint16_t grade = mission ? mission->LastAllianceMissionGradeType : 0;
  OpenHubPopup(HubPopup::AllianceMissionReward, {std::any(grade), std::any(count)});
}

void HubAllianceMission::StartInvasionInMyTerritoryTimer() {
  StartCoroutine(invasionInMyTerritoryTimer, InvasionInMyTerritoryTimer(&Self()));
}

// Observers are told twice, once after the flag rises and once after it falls, with the same
// event, so they have to read the flag to know which it was.
engine::Routine HubAllianceMission::InvasionInMyTerritoryTimer(GameRoutine* self) {
  auto& town = core::GameData::MyTownInfo;
  if (town) town->invasionInMyTerritory = true;
  self->NotifyInvasionMyTerritory();
  engine::WaitSeconds notice{static_cast<float>(rules::GameUtils::GetConstIntValue(
      nDataTables::ConstValueType::CVT_EnermyMoveNoticeTimeSec))};
  co_await notice;
  // The town record is looked up again because it may have been replaced or cleared during the
  // wait.
  if (auto& held = core::GameData::MyTownInfo) held->invasionInMyTerritory = false;
  self->NotifyInvasionMyTerritory();
}

void HubAllianceMission::OnNotiEnemyMoveOnAllianceTerritory(
    const pc::NotiEnemyMoveOnAllianceTerritory_data& noti) {
  StartInvasionInMyTerritoryTimer();
  // The position is optional in the push. With fewer than two numbers the place text stays empty
  // and the toast is still shown.
  const auto pos = noti.Pos.value_or(std::vector<int32_t>{});
  const std::string where =
      pos.size() >= 2 ? rules::GameUtils::GetCoordinateText(pos[0], pos[1]) : std::string();
  const std::string lord = noti.LordNickname.value_or("");
  // The delay uses the same constant as the flag's wait. The two texts are captured by value
  // because the push is only a reference and the closure runs after this call has returned.
  DelayVoidDelegate(static_cast<float>(rules::GameUtils::GetConstIntValue(
                        nDataTables::ConstValueType::CVT_EnermyMoveNoticeTimeSec)),
                    [this, lord, where] {
                      OpenNotifyPopup(rules::LocalText("String_UI_Field", 56, lord, where));
                    });
}

void HubAllianceMission::ReqGetAllianceWeeklyQuestList() { ReqGetAllianceWeeklyQuestList({}); }

void HubAllianceMission::ReqGetAllianceWeeklyQuestList(core::voidDelegate callback) {
  pc::ReqGetQuestList_data req;
  req.QuestRecycleType = static_cast<uint16_t>(nDataTables::QuestRecycleType::QRT_AllianceWeek);
  Send(req, [this,
             callback = std::move(callback)](const std::shared_ptr<pc::RspGetQuestList_data>& rsp) {
    // The list is sorted and stored before the callback runs, so a popup opened from the callback
    // finds it in the holder.
    RspGetAllianceWeeklyQuestList(rsp);
    if (callback) callback();
  });
}

void HubAllianceMission::RspGetAllianceWeeklyQuestList(
    const std::shared_ptr<pc::RspGetQuestList_data>& rsp) {
  rules::GameUtils::SortAllianceWeeklyQuestList(*rsp);
  alliance_steps::Holder().GetQuestList = rsp;
  Notify([](core::GameNotification& v) { v.OnGetAllianceWeeklyQuestList(); });
}

void HubAllianceMission::OpenUI_AllianceWeeklyMission() {
  ReqGetAllianceWeeklyQuestList([] { OpenHubPopup(HubPopup::AllianceWeeklyMission); });
}

void HubAllianceMission::ReqTakeAllianceWeeklyQuestPointReward(
    nDataTables::QuestRecycleType questRecycleType, nDataTables::PointRewardStepType rewardStep) {
  pc::ReqTakeQuestPointReward_data req;
  req.QuestRecycleType = static_cast<uint16_t>(questRecycleType);
  req.RewardStep = static_cast<uint16_t>(rewardStep);
  // The reply's content is not read, so the quest type and the step are carried along in the
  // closure to find the reward row later.
  Send(req, [this, questRecycleType,
             rewardStep](const std::shared_ptr<pc::RspTakeQuestPointReward_data>&) {
    RspTakeAllianceWeeklyQuestPointReward(questRecycleType, rewardStep);
  });
}

void HubAllianceMission::RspTakeAllianceWeeklyQuestPointReward(
    nDataTables::QuestRecycleType questRecycleType, nDataTables::PointRewardStepType rewardStep) {
  // The steps are nested so that the reward display and the final event wait for both the
  // refreshed alliance record and the refreshed weekly list.
  Self().ReqGetMyAllianceInfo([this, questRecycleType, rewardStep] {
    Self().UpdateInventory(nDataTables::InventoryLocationType::ILT_Inventory);
    ReqGetAllianceWeeklyQuestList([this, questRecycleType, rewardStep] {
      const auto quests = datatables::QuestTable();
      const nDataTables::cQuest_StepReward* row = nullptr;
      if (quests) {
        // A step number repeats across quest types, so both fields must match; the first matching
        // row wins.
        for (const auto& r : quests->Quest_StepReward)
          if (r.PointRewardStepType == rewardStep && r.QuestRecycleType == questRecycleType) {
            row = &r;
            break;
          }
      }
      // Without a matching row the flight and the fame notice are skipped, but the observers below
      // are still told that the reward was taken.
      if (row) {
        const auto rewards = datatables::RewardTable();
        const auto items =
            rewards ? rewards->GetRewardItemList(
                          nDataTables::CommonRewardTypeGroup::CRTG_FixReward, row->FixRewardIDX)
                    : std::vector<pc::InvenItem>{};
        if (auto* flight = core::services::Get<core::services::GatheringFlight>())
          flight->MakeGatheringItemEff(items, nullptr);
        if (row->AllianceFameExpReward > 0) {
          core::services::NotifyObj notice;
          notice.notifyType = core::services::NotifyKind::AllianceFameExp;
          notice.value = row->AllianceFameExpReward;
          OpenNotifyPopup(notice);
        }
      }
      Notify([](core::GameNotification& v) { v.OnTakeAllianceWeeklyQuestPointReward(); });
    });
  });
}

void HubAllianceMission::ReqGetAllianceAchievementInfo() { ReqGetAllianceAchievementInfo({}); }

void HubAllianceMission::ReqGetAllianceAchievementInfo(core::voidDelegate callback) {
  Send(pc::ReqGetAllianceAchievementInfo_data{},
       [this, callback = std::move(callback)](
           const std::shared_ptr<pc::RspGetAllianceAchievementInfo_data>& rsp) {
         alliance_steps::Holder().achievementList = rsp;
         Notify([](core::GameNotification& v) { v.OnGetAllianceAchievementInfo(); });
         if (callback) callback();
       });
}

void HubAllianceMission::OnenUI_AllianceAchievement() {
  ReqGetAllianceAchievementInfo([] { OpenHubPopup(HubPopup::AllianceAchievement); });
}

void HubAllianceMission::ReqContributeForAlFameGrade(nDataTables::AllianceContributeSlotType type) {
  pc::ReqContributeForAlFameGrade_data req;
  req.AlFameGradeContributeSlotType = static_cast<uint16_t>(type);
  Send(req, [this](const std::shared_ptr<pc::RspContributeForAlFameGrade_data>&) {
    Self().UpdateWalletInfo();
    Self().UpdateInventory(nDataTables::InventoryLocationType::ILT_Inventory);
    // The old grade has to be read before the refresh replaces the record. A grade going from 3 to
    // 4 reports true; 3 before and after reports false.
    const int32_t before = AllianceFameGradeNow();
    Self().ReqGetMyAllianceInfo([this, before] {
      const bool up = AllianceFameGradeNow() != before;
      Notify([up](core::GameNotification& v) { v.OnContributeForAlFameGrade(up); });
      Self().ReqGetAlFameGradeContributeInfo();
    });
  });
}

void HubAllianceMission::ReqResetAlFameGradeContributeCoolTime() {
  Send(pc::ReqResetAlFameGradeContributeCoolTime_data{},
       [this](const std::shared_ptr<pc::RspResetAlFameGradeContributeCoolTime_data>&) {
         // Only the contribution request waits for the alliance record. The wallet update and the
         // event below are outside that callback and do not wait for it.
         Self().ReqGetMyAllianceInfo([this] { Self().ReqGetAlFameGradeContributeInfo(); });
         Self().UpdateWalletInfo();
         Notify([](core::GameNotification& v) { v.OnResetAlFameGradeContributeInfo(); });
       });
}

}  // namespace routine
