// How the quest, quest board, phase quest and event screens read their sheets: pure functions
// over the rows and the server's progress figures.
//
//   auto* step = datatables::OfferedAchievementStep(quest->Quest_Achievement, kind, lastRewarded);
//   int64_t shown = datatables::ClampedProgress(heldFood, objective.ConsumeValue);
//   auto event = datatables::ChooseAttendancePopupEvent(attend->AccumAttendEvent_Reward, events);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "tables/groups/AccumAttendEventTable.h"
#include "tables/groups/MissonEventTable.h"
#include "tables/groups/PhaseQuestTable.h"
#include "tables/groups/QuestBoardTable.h"
#include "tables/groups/QuestTable.h"
#include "tables/groups/SeasonalEventTable.h"

namespace datatables {

// The achievement step on offer: the step after the last rewarded one, else (all rewarded) the
// row of the last rewarded step; null when the kind has neither.
const nDataTables::cQuest_Achievement* OfferedAchievementStep(
    const std::vector<nDataTables::cQuest_Achievement>& rows,
    nDataTables::AchievementQuestType type, int32_t lastRewardedStep);

enum class QuestStepState { InProgress, Claimable, Rewarded };
QuestStepState AchievementStepState(const nDataTables::cQuest_Achievement& row,
                                    int32_t lastRewardedStep, int64_t achievementCount);

// Mission boxes ready to open: steps of the current group not yet rewarded whose point
// threshold the lord's quest points have reached.
int ReadyMissionBoxes(const std::vector<nDataTables::cQuest_StepReward>& stepRewards,
                      const std::vector<nDataTables::cQuest_PointRewardStep>& thresholds,
                      nDataTables::QuestRecycleType kind, int32_t groupIDX, int32_t questPoints,
                      std::span<const nDataTables::PointRewardStepType> rewardedSteps);

// Whether a building reaching this type and level asks for a new daily mission list: some
// daily quest names exactly that building and level as its condition.
bool NeedsDailyMissionRefresh(const std::vector<nDataTables::cQuest_Normal>& quests,
                              nDataTables::BuildingType building, int32_t level);

// Progress shown against a target: the value held between 0 and the target.
int64_t ClampedProgress(int64_t value, int64_t target);
// An action report added to a quest's shown progress, never beyond the target.
int64_t AddActionProgress(int64_t current, int64_t reported, int64_t target);
// Whether a board quest's detail lists its fixed reward (else only the random-reward panel).
bool ShowsFixedReward(const nDataTables::cQuestBoard_Quest& quest);

// The phase quest chain in progress among the chains of one kind (hero acts: nation NT_None;
// nation chains: any other): in ascending chain order, the first whose current step still has
// a reward row. `currentStep` gives the server's step of a chain.
std::optional<nDataTables::PhaseQuestGroupType> PhaseChainInProgress(
    const nDataTables::cPhaseQuestTable& table, bool nationChains,
    const std::function<int32_t(nDataTables::PhaseQuestGroupType)>& currentStep);

// The server's figures for one accumulated attendance event.
struct AttendEventState {
  int32_t EventNum = 0;
  int64_t StartTick = 0;
  int32_t AttendanceCount = 0;
  std::vector<int32_t> RewardedSteps;  // by PurposeCount
};
// The event the attendance popup opens after login: among started events with a reached step
// not yet rewarded, the latest start, the lower EventNum between equal starts.
std::optional<int32_t> ChooseAttendancePopupEvent(
    const std::vector<nDataTables::cAccumAttendEvent_Reward>& rewards,
    std::span<const AttendEventState> events, int64_t now);
// Whether a step can be taken: the event runs and the attendance count has reached it.
bool CanTakeAttendStep(const nDataTables::cAccumAttendEvent_Reward& step, int32_t attendanceCount,
                       bool eventRunning);

// The first seasonal row with that display number; null when none.
const nDataTables::cSeasonalEvent_Display* FindSeasonalEvent(
    const std::vector<nDataTables::cSeasonalEvent_Display>& rows, int32_t displayOder);

// The integrated shop's seasonal pages: the event a page names (the first row with it), whether
// the page is offered (some row names it) and whether it runs (a running event's row names it).
const nDataTables::cSeasonalEvent_Display* SeasonalPageEvent(
    const std::vector<nDataTables::cSeasonalEvent_Display>& rows,
    nDataTables::IntegrateShopType page);
bool IsSeasonalPageOffered(const std::vector<nDataTables::cSeasonalEvent_Display>& rows,
                           nDataTables::IntegrateShopType page);
bool IsSeasonalPageRunning(const std::vector<nDataTables::cSeasonalEvent_Display>& rows,
                           nDataTables::IntegrateShopType page,
                           std::span<const int32_t> runningDisplayOders);

// A daily mission box: its quest and the rank of its state (lower first).
struct DailyMissionEntry {
  const nDataTables::cQuest_Normal* quest = nullptr;
  int32_t stateRank = 0;
};
// Orders the boxes by state first, then by ascending QuestDisplayOder, keeping ties in order.
void SortDailyMissions(std::vector<DailyMissionEntry>& missions);

// The stage ranking brackets of a mission event grade: in ascending MissionRank, neighbouring
// rows of one RewardGroupIDX form a bracket paying its first row's reward.
struct RankBracket {
  int32_t firstRank = 0;
  int32_t lastRank = 0;
  int32_t FixRewardIDX = 0;
};
std::vector<RankBracket> MissionRankBrackets(
    const std::vector<nDataTables::cMissionEventMissionRankReward>& rows,
    nDataTables::MissionEventGradeType grade);

}  // namespace datatables
