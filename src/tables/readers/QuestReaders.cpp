/*
 * Turns quest and event sheet rows plus the server's progress figures into what a screen shows:
 * the step on offer, its state, the boxes to open, the event to pop up, the rank brackets. The
 * functions keep no state, so every answer follows from the arguments alone. Row pointers they
 * return point into the caller's vectors and live no longer than those do. An achievement screen
 * can pass the row from OfferedAchievementStep to AchievementStepState with the same
 * lastRewardedStep, and the seasonal page checks build on the two seasonal lookups.
 */
#include "tables/readers/QuestReaders.h"

#include <algorithm>

#include "base/SaturatingCast.h"

namespace datatables {

using namespace nDataTables;

const cQuest_Achievement* OfferedAchievementStep(const std::vector<cQuest_Achievement>& rows,
                                                 AchievementQuestType type,
                                                 int32_t lastRewardedStep) {
  const cQuest_Achievement* last = nullptr;
  for (const cQuest_Achievement& row : rows) {
    if (row.AchievementQuestType != type) continue;
    if (row.AchievementSequence == lastRewardedStep + 1) return &row;
    // Only a fallback, so the scan goes on: the next step may come later in the sheet. With steps
    // 1 to 3 and lastRewardedStep 3 there is no step 4, so row 3 is returned and
    // AchievementStepState reports it as Rewarded.
    if (!last && row.AchievementSequence == lastRewardedStep) last = &row;
  }
  return last;
}

QuestStepState AchievementStepState(const cQuest_Achievement& row, int32_t lastRewardedStep,
                                    int64_t achievementCount) {
  // Tested before the count, because a rewarded step usually still meets its purpose count and
  // would otherwise show as Claimable again.
  if (row.AchievementSequence <= lastRewardedStep) return QuestStepState::Rewarded;
  return achievementCount >= row.AchievementPurposeCount ? QuestStepState::Claimable
                                                         : QuestStepState::InProgress;
}

int ReadyMissionBoxes(const std::vector<cQuest_StepReward>& stepRewards,
                      const std::vector<cQuest_PointRewardStep>& thresholds, QuestRecycleType kind,
                      int32_t groupIDX, int32_t questPoints,
                      std::span<const PointRewardStepType> rewardedSteps) {
  int ready = 0;
  for (const cQuest_StepReward& step : stepRewards) {
    if (step.QuestRecycleType != kind || step.GroupIDX != groupIDX) continue;
    if (std::find(rewardedSteps.begin(), rewardedSteps.end(), step.PointRewardStepType) !=
        rewardedSteps.end()) {
      continue;
    }
    // Thresholds are matched by recycle type and step type but not by group, so one threshold row
    // serves every group of that kind.
    const auto threshold = std::find_if(thresholds.begin(), thresholds.end(), [&](const auto& t) {
      return t.QuestRecycleType == kind && t.PointRewardStepType == step.PointRewardStepType;
    });
    // A step without a threshold row is not counted, however many points the lord has.
    if (threshold != thresholds.end() && questPoints >= threshold->NeedQuestPoint) ++ready;
  }
  return ready;
}

bool NeedsDailyMissionRefresh(const std::vector<cQuest_Normal>& quests, BuildingType building,
                              int32_t level) {
  return std::any_of(quests.begin(), quests.end(), [&](const cQuest_Normal& quest) {
    // The level must match exactly: a quest that names level 5 asks for a refresh when the
    // building reaches 5, not when it reaches 6.
    return quest.QuestRecycleTime == QuestRecycleType::QRT_Day &&
           quest.PrecedeBuildingType == building && quest.PrecedeBuildingLevel == level;
  });
}

int64_t ClampedProgress(int64_t value, int64_t target) {
  // std::clamp needs its lower bound not to exceed the upper one, so a negative target is raised
  // to 0 first and the result is then 0.
  return std::clamp<int64_t>(value, 0, std::max<int64_t>(target, 0));
}

int64_t AddActionProgress(int64_t current, int64_t reported, int64_t target) {
  // The sum saturates before it is clamped, so a huge report ends at the target instead of
  // wrapping below zero. With current 8, reported 5 and target 10 the result is 10.
  return ClampedProgress(base::SaturatingAdd(current, reported), target);
}

bool ShowsFixedReward(const cQuestBoard_Quest& quest) { return quest.RewardPer >= 100.0f; }

std::optional<PhaseQuestGroupType> PhaseChainInProgress(
    const cPhaseQuestTable& table, bool nationChains,
    const std::function<int32_t(PhaseQuestGroupType)>& currentStep) {
  std::vector<PhaseQuestGroupType> chains;
  for (const cPhaseQuest_Limit& row : table.PhaseQuest_Limit) {
    // Comparing the two booleans keeps nation rows when nationChains is true and the NT_None rows
    // when it is false.
    if ((row.LimitNationType != NationType::NT_None) == nationChains) {
      chains.push_back(row.PhaseQuestGroupType);
    }
  }
  // Sorting makes the choice independent of sheet order. A chain listed twice does no harm, as the
  // first match returns.
  std::sort(chains.begin(), chains.end());
  for (PhaseQuestGroupType chain : chains) {
    // Without a callback every chain counts as being at step 0.
    const int32_t step = currentStep ? currentStep(chain) : 0;
    for (const cPhaseQuest_PhaseReward& reward : table.PhaseQuest_PhaseReward) {
      // A chain whose step has no reward row is passed over. If the first chain is at step 4 with
      // rewards for 0 to 3, the next chain is tried.
      if (reward.PhaseQuestGroupType == chain && reward.PhaseQuestStep == step) return chain;
    }
  }
  return std::nullopt;
}

std::optional<int32_t> ChooseAttendancePopupEvent(
    const std::vector<cAccumAttendEvent_Reward>& rewards, std::span<const AttendEventState> events,
    int64_t now) {
  const AttendEventState* chosen = nullptr;
  for (const AttendEventState& event : events) {
    if (event.StartTick > now) continue;
    // One reached and unrewarded step is enough. With 5 attendances, steps at 3 and 7 and nothing
    // rewarded, step 3 opens the event; once 3 is in RewardedSteps it no longer does.
    const bool open = std::any_of(rewards.begin(), rewards.end(), [&](const auto& step) {
      return step.EventNum == event.EventNum && event.AttendanceCount >= step.PurposeCount &&
             std::find(event.RewardedSteps.begin(), event.RewardedSteps.end(), step.PurposeCount) ==
                 event.RewardedSteps.end();
    });
    if (!open) continue;
    // The EventNum tie-break keeps the choice independent of the order of events. Starts 100, 200,
    // 200 with numbers 1, 7, 4 choose event 4.
    if (!chosen || event.StartTick > chosen->StartTick ||
        (event.StartTick == chosen->StartTick && event.EventNum < chosen->EventNum)) {
      chosen = &event;
    }
  }
  if (!chosen) return std::nullopt;
  return chosen->EventNum;
}

bool CanTakeAttendStep(const cAccumAttendEvent_Reward& step, int32_t attendanceCount,
                       bool eventRunning) {
  return eventRunning && attendanceCount >= step.PurposeCount;
}

const cSeasonalEvent_Display* FindSeasonalEvent(const std::vector<cSeasonalEvent_Display>& rows,
                                                int32_t displayOder) {
  for (const cSeasonalEvent_Display& row : rows) {
    if (row.DisplayOder == displayOder) return &row;
  }
  return nullptr;
}

const cSeasonalEvent_Display* SeasonalPageEvent(const std::vector<cSeasonalEvent_Display>& rows,
                                                IntegrateShopType page) {
  for (const cSeasonalEvent_Display& row : rows) {
    if (row.IntegrateShopType == page) return &row;
  }
  return nullptr;
}

bool IsSeasonalPageOffered(const std::vector<cSeasonalEvent_Display>& rows,
                           IntegrateShopType page) {
  return SeasonalPageEvent(rows, page) != nullptr;
}

bool IsSeasonalPageRunning(const std::vector<cSeasonalEvent_Display>& rows, IntegrateShopType page,
                           std::span<const int32_t> runningDisplayOders) {
  for (int32_t displayOder : runningDisplayOders) {
    // A running number without a row is skipped, and where several rows share a number only the
    // first one's page counts.
    const cSeasonalEvent_Display* row = FindSeasonalEvent(rows, displayOder);
    if (row && row->IntegrateShopType == page) return true;
  }
  return false;
}

void SortDailyMissions(std::vector<DailyMissionEntry>& missions) {
  // Entries of equal stateRank are compared through quest, so it must not be null in the list.
  std::stable_sort(missions.begin(), missions.end(),
                   [](const DailyMissionEntry& a, const DailyMissionEntry& b) {
                     if (a.stateRank != b.stateRank) return a.stateRank < b.stateRank;
                     return a.quest->QuestDisplayOder < b.quest->QuestDisplayOder;
                   });
}

std::vector<RankBracket> MissionRankBrackets(
    const std::vector<cMissionEventMissionRankReward>& rows, MissionEventGradeType grade) {
  std::vector<const cMissionEventMissionRankReward*> ranks;
  for (const auto& row : rows) {
    if (row.MissionEventGradeType == grade) ranks.push_back(&row);
  }
  std::stable_sort(ranks.begin(), ranks.end(),
                   [](const auto* a, const auto* b) { return a->MissionRank < b->MissionRank; });
  std::vector<RankBracket> brackets;
  int32_t group = 0;
  for (const auto* row : ranks) {
    // The empty test is needed because group starts at 0, which could also be a row's
    // RewardGroupIDX. Ranks 1, 2, 3 in groups 5, 5, 6 give brackets 1-2 and 3-3; a group that
    // returns after another one starts a new bracket.
    if (brackets.empty() || row->RewardGroupIDX != group) {
      brackets.push_back({row->MissionRank, row->MissionRank, row->FixRewardIDX});
      group = row->RewardGroupIDX;
    } else {
      brackets.back().lastRank = row->MissionRank;
    }
  }
  return brackets;
}

}  // namespace datatables
