// The lord's artifacts: what a UUID names, what the active preset equips, level curves and
// experience targets, promotion, set tiers and pieces, the equipped power, list order, the
// nation and grade filter, the restoration cost, and the effect dictionaries of artifacts and
// sets. Names and the display row are in HeroAndArtifact.h.
//
//   double power = rules::GameUtils::GetEquipArtifactPower();
//   std::sort(list.begin(), list.end(),
//             [](auto& a, auto& b) { return rules::GameUtils::ArtifactSortRule(a, b) < 0; });
//
// Equipped means a record of the active preset carries the artifact's UUID. Records and UUIDs
// that name no owned artifact are skipped everywhere.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/CoreRecords.h"
#include "protocol/SocialRecords.h"
#include "rules/hero/PowerScale.h"
#include "tables/groups/ArtifactTable.h"

namespace widgets {
class UILabel;
}

namespace rules::GameUtils {

// An artifact the lists can show: a displayed type of a filtered category and a grade the
// filter offers.
bool IsShownArtifact(const packet_client2continent::Artifact& artifact);
// The owned list as kept: one artifact a UUID (the later wins), none the lists cannot show;
// what is merged or dropped is logged, so the counter is the rows shown.
std::vector<packet_client2continent::Artifact> KeptArtifacts(
    std::vector<packet_client2continent::Artifact> list);

using packet_client2continent::Artifact;

const Artifact* GetArtifact(const std::string& uuid);
bool CheckEquipArtifact(const std::string& uuid);
bool CheckEquipSameArtifactType(const std::string& uuid);
bool CheckFullEquipArtifact();
nDataTables::ArtifactEquipmentSlotType GetEmptyArtifactEquipSlot();
std::optional<std::string> GetArtifactPresetStr(nDataTables::ArtifactPresetType preset);
nDataTables::ArtifactDisplayCategoryType GetArtifactDisplayCategoryType(
    nDataTables::NationType nation);
// "common" or the nation's artifact text by the display row's category; empty for none.
std::string GetArtifatctTypeString(nDataTables::ArtifactType type);

const nDataTables::cArtifact_Attribute* GetArtifactAttribute_usingLevel(
    nDataTables::ArtifactFragmentNationType nation, int32_t grade, int32_t level);
int GetArtifactLevel(nDataTables::ArtifactType type, int32_t grade, int32_t exp);
int GetArtifactMaxLevel(nDataTables::ArtifactFragmentNationType nation, int32_t grade);
int GetArtifactMaxLevel(nDataTables::ArtifactType type, int32_t grade);
// The total experience that reaches the level.
int GetArtifactAccumulrateExp(nDataTables::ArtifactType type, int32_t grade, int32_t level);
int GetArtifactMaxAccumulrateExp(nDataTables::ArtifactFragmentNationType nation, int32_t grade);
nDataTables::ArtifactStateType GetArtifactStateType(nDataTables::ArtifactType type, int32_t grade,
                                                    int32_t exp);
int GetArtifactLevelAfterPromotion(nDataTables::ArtifactType type, int32_t gradeBefore);

// Artifactpower of each equipped artifact's level, each truncated, summed (or the level rows'
// world-conquest power).
double GetEquipArtifactPower(PowerScale scale = PowerScale::Ordinary);

bool CheckContainArtifactInSet(nDataTables::ArtifactSetGroupType group,
                               nDataTables::ArtifactType type);
// Every tier each set row's qualifying pieces reach, not only the highest.
std::vector<nDataTables::cArtifactSet_Effect> GetLiArtifactSetEffectInSet(
    const std::vector<std::string>& uuids);
std::vector<nDataTables::cArtifactSet_Effect> GetLiArtifactSetEffectInSet();
std::vector<nDataTables::cArtifactSet_Effect> GetHaveArtifactSetEffect();
bool CheckHaveArtifactSetEffect();
std::map<nDataTables::ArtifactSetGroupType, int> GetEffectedArtifactSetInfo();

// Negative when a comes first: equipped first (by preset, then slot), then types with fragment
// rows, by grade, experience and count (higher first), type, UUID.
int ArtifactSortRule(const Artifact& a, const Artifact& b);
int ArtifactSortRule(const Artifact& a, const Artifact& b, int64_t countA, int64_t countB);
int ArtifactSortRule(const packet_client2continent::InvenSlot& a,
                     const packet_client2continent::InvenSlot& b);

std::vector<nDataTables::ArtifactDisplayCategoryType> GetAllArtifactNationTypeList();
std::vector<int> GetAllArtifactGradeList();
bool CheckArtifactFilteringPass(
    const std::vector<nDataTables::ArtifactDisplayCategoryType>& nations,
    const std::vector<int>& grades, nDataTables::ArtifactDisplayCategoryType category, int grade);
bool CheckArtifactFilteringPass(
    const std::vector<nDataTables::ArtifactDisplayCategoryType>& nations,
    const std::vector<int>& grades, const Artifact& artifact);
bool CheckArtifactFilteringPass(
    const std::vector<nDataTables::ArtifactDisplayCategoryType>& nations,
    const std::vector<int>& grades, const packet_client2continent::InvenSlot& fragment);
// The resource restoring from these fragments costs, by the exact point total's row.
nDataTables::StackableType GetArtifactRestoreResourceInfo(
    const std::vector<packet_client2continent::InvenItem>& fragments, int32_t& amount);

using ArtifactEffectDictionary = std::map<nDataTables::EffectTypeID, float>;
ArtifactEffectDictionary GetArtifactEffectDictionary(const Artifact& artifact);
ArtifactEffectDictionary GetArtifactEquipEffectDictionary();
ArtifactEffectDictionary GetArtifactSetEffectDictionary();

// Label i shows effect slot i + 1: open slots with their value, slots that open at a higher
// grade with that grade; labels past the last filled slot keep their texts.
void SetArtifactEffectLabels(std::vector<widgets::UILabel*>& titles,
                             std::vector<widgets::UILabel*>& values, nDataTables::ArtifactType type,
                             int32_t grade, int32_t exp);
void SetArtifactEffectLabels(std::vector<widgets::UILabel*>& titles,
                             std::vector<widgets::UILabel*>& values, const Artifact& artifact);

}  // namespace rules::GameUtils
