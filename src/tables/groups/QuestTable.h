// Table group Quest: its container and the records of its sheets.
// Readers: datatables::QuestTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cAchievement_UI_Display(F) \
  F(::nDataTables::AchievementUIType, AchievementUIType, NONE) \
  F(::nDataTables::AchievementQuestType, AchievementQuestType, NONE)
// AchievementPurposeCount is 64 bits wide, so a goal such as 3,000,000,000, beyond int32_t, still
// fits; keep progress compared with it in int64_t too. Readers use the member names exactly as
// spelled here, AchivementNameStringKey included.
#define NDT_REC_cQuest_Achievement(F) \
  F(::nDataTables::AchievementQuestType, AchievementQuestType, NONE) \
  F(int32_t, AchievementSequence, NONE) \
  F(::nDataTables::UserActionType, UserActionType, NONE) \
  F(std::string, QuestPurpose, NONE) \
  F(int64_t, AchievementPurposeCount, NONE) \
  F(int32_t, FixRewardIDX, NONE) \
  F(std::string, QuestIcon, NONE) \
  F(int32_t, AchivementNameStringKey, NONE) \
  F(int32_t, AchivementExplainStringKey, NONE)
// AlliancePointType holds a UserActionType, and FameEXPName is a number, not text like SpriteName.
// IsAllianceTarget is an int32_t rather than a bool.
#define NDT_REC_cQuest_AllianceQuestPointTarget(F) \
  F(::nDataTables::QuestRecycleType, QuestRecycleType, NONE) \
  F(::nDataTables::UserActionType, AlliancePointType, NONE) \
  F(int32_t, IsAllianceTarget, NONE) \
  F(std::string, SpriteName, NONE) \
  F(int32_t, FameEXPName, NONE) \
  F(::nDataTables::ItemGradeType, ItemGradeType, NONE)
// GroupIDX is also a column of Quest_StepReward. Nothing in this container joins the two lists, so
// a reader has to carry the number across itself.
#define NDT_REC_cQuest_DaillyPointRewardMapping(F) \
  F(int32_t, CastleLevel, NONE) \
  F(int32_t, GroupIDX, NONE)
// QuestRecycleTime holds a QuestRecycleType value, not a duration. PrecedeBuildingType and
// BuildingType share one enumeration, so the compiler won't notice when one is read in place of
// the other.
#define NDT_REC_cQuest_Normal(F) \
  F(int32_t, QuestIDX, NONE) \
  F(::nDataTables::UserActionType, UserActionType, NONE) \
  F(std::string, QuestPurpose, NONE) \
  F(int64_t, QuestPurposeCount, NONE) \
  F(int32_t, PrecedeQuestIDX, NONE) \
  F(int32_t, PrecedeLordLevel, NONE) \
  F(::nDataTables::BuildingType, PrecedeBuildingType, NONE) \
  F(int32_t, PrecedeBuildingLevel, NONE) \
  F(int32_t, QuestRewardIDX, NONE) \
  F(int32_t, QuestRewardPoint, NONE) \
  F(int32_t, QuestRepeatCount, NONE) \
  F(::nDataTables::QuestRecycleType, QuestRecycleTime, NONE) \
  F(::nDataTables::QuestCompleteType, QuestCompleteType, NONE) \
  F(int32_t, QuestDisplayOder, NONE) \
  F(int32_t, QuestStringKey, NONE) \
  F(int32_t, QuestExplainStringKey, NONE) \
  F(int32_t, DailyQuestNameStringKey, NONE) \
  F(int32_t, DailyQuestExplainStringKey, NONE) \
  F(int32_t, DailyQuestGetPointExplain, NONE) \
  F(int32_t, BuildingDivision, NONE) \
  F(std::string, QuestIconDisplay, NONE) \
  F(::nDataTables::BuildingType, BuildingType, NONE)
// The recycle type and step type pair appears again in Quest_StepReward: this list holds the
// points needed, that one the reward. One recycle type can span several rows, so matching on it
// alone does not single out a step.
#define NDT_REC_cQuest_PointRewardStep(F) \
  F(::nDataTables::QuestRecycleType, QuestRecycleType, NONE) \
  F(::nDataTables::PointRewardStepType, PointRewardStepType, NONE) \
  F(int32_t, NeedQuestPoint, NONE) \
  F(int32_t, NeedAlliancePoint, NONE)
// A shorter relative of Quest_Normal with no Precede columns, repeat count or reward points. It is
// a record type of its own, and QuestIconDisplay comes before BuildingDivision here but after it
// there, so copy between the two by name and not by position.
#define NDT_REC_cQuest_Recommend(F) \
  F(int32_t, QuestIDX, NONE) \
  F(::nDataTables::UserActionType, UserActionType, NONE) \
  F(std::string, QuestPurpose, NONE) \
  F(int64_t, QuestPurposeCount, NONE) \
  F(int32_t, QuestRewardIDX, NONE) \
  F(int32_t, QuestStringKey, NONE) \
  F(int32_t, QuestExplainStringKey, NONE) \
  F(std::string, QuestIconDisplay, NONE) \
  F(int32_t, BuildingDivision, NONE) \
  F(::nDataTables::BuildingType, BuildingType, NONE)
// Compared with Quest_PointRewardStep, GroupIDX is an extra part of the key: the same recycle type
// and step can occur once per group with a different FixRewardIDX.
#define NDT_REC_cQuest_StepReward(F) \
  F(::nDataTables::QuestRecycleType, QuestRecycleType, NONE) \
  F(int32_t, GroupIDX, NONE) \
  F(::nDataTables::PointRewardStepType, PointRewardStepType, NONE) \
  F(int32_t, FixRewardIDX, NONE) \
  F(int32_t, HolyWaterAddionalReward, NONE) \
  F(int32_t, AllianceFameExpReward, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Quest(SHEET, GATHER, PART) \
  SHEET(Achievement_UI_Display) \
  SHEET(Quest_Achievement) \
  SHEET(Quest_AllianceQuestPointTarget) \
  SHEET(Quest_DaillyPointRewardMapping) \
  SHEET(Quest_Normal) \
  SHEET(Quest_PointRewardStep) \
  SHEET(Quest_Recommend) \
  SHEET(Quest_StepReward)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Quest)

class cQuestTable {
 public:
  // Each list is public and takes its SHEET name, while its record type adds a leading c:
  // Quest_Normal holds cQuest_Normal rows. A new sheet therefore needs both an NDT_REC_c macro and
  // a SHEET line.
  NDT_GROUP_LISTS(NDT_GROUP_Quest)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
// The pointer is returned by value and shares ownership, so a reader that keeps it in a local
// keeps the container alive even if Install hands the store another one meanwhile.
std::shared_ptr<nDataTables::cQuestTable> QuestTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cQuestTable> table);
}  // namespace datatables
