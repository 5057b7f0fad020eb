/*
 * Picks one phase-quest group of the wanted kind out of the held list by matching it against the
 * phase-quest table. The forms taking only a flag fetch the held list and the shipped table, then
 * call the forms that take both. Each lookup sorts the list in place and returns a pointer into
 * it, so callers share the held data and do not get a copy.
 */
#include "rules/quest/PhaseQuestRules.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/QuestEventHolders.h"
#include "protocol/EventCommands.h"
#include "protocol/QuestEventRecords.h"
#include "tables/groups/PhaseQuestTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;

namespace {

// Whether the group's limit row marks it a hero act; a group without a row is neither kind.
bool IsKind(const nDataTables::cPhaseQuestTable& table, uint16_t type, bool hero) {
  for (const auto& row : table.PhaseQuest_Limit) {
    if (static_cast<uint16_t>(row.PhaseQuestGroupType) != type) continue;
    // The first limit row of the type decides. A row naming no nation matches hero = true, and a
    // row naming one matches hero = false.
    return (row.LimitNationType == nDataTables::NationType::NT_None) == hero;
  }
  return false;
}

// Group and step must match in the same row, so a grade beyond the last rewarded step finds
// nothing.
bool HasStep(const nDataTables::cPhaseQuestTable& table, const pc::PhaseQuestGroupInfo& g) {
  return std::any_of(table.PhaseQuest_PhaseReward.begin(), table.PhaseQuest_PhaseReward.end(),
                     [&](const auto& row) {
                       return static_cast<uint16_t>(row.PhaseQuestGroupType) == g.QuestType &&
                              row.PhaseQuestStep == g.Grade;
                     });
}

// Sorting moves elements, so a pointer from an earlier lookup may lead to a different group if the
// list was not yet in order. Groups of equal type keep their order.
pc::PhaseQuestGroupInfo* Find(std::vector<pc::PhaseQuestGroupInfo>& groups,
                              const nDataTables::cPhaseQuestTable& table, bool hero,
                              bool progressing) {
  std::stable_sort(groups.begin(), groups.end(),
                   [](const auto& a, const auto& b) { return a.QuestType < b.QuestType; });
  for (auto& g : groups)
    if (IsKind(table, g.QuestType, hero) && (!progressing || HasStep(table, g))) return &g;
  return nullptr;
}

// Each level of the reply is tested because any of them can be absent; null tells the callers that
// there is nothing to search.
std::vector<pc::PhaseQuestGroupInfo>* HeldGroups() {
  auto& q = core::GameData::QuestInfo;
  if (!q || !q->PhaseQuestInfo_data || !q->PhaseQuestInfo_data->QuestManList) return nullptr;
  return &*q->PhaseQuestInfo_data->QuestManList;
}

}  // namespace

pc::PhaseQuestGroupInfo* GetHeroQuest(std::vector<pc::PhaseQuestGroupInfo>& groups,
                                      const nDataTables::cPhaseQuestTable& table,
                                      bool isHeroQuest) {
  return Find(groups, table, isHeroQuest, false);
}

pc::PhaseQuestGroupInfo* GetProgressingHeroQuest(std::vector<pc::PhaseQuestGroupInfo>& groups,
                                                 const nDataTables::cPhaseQuestTable& table,
                                                 bool isHeroQuest) {
  return Find(groups, table, isHeroQuest, true);
}

pc::PhaseQuestGroupInfo* GetHeroQuest(bool isHeroQuest) {
  auto* groups = HeldGroups();
  auto table = datatables::PhaseQuestTable();
  return groups && table ? GetHeroQuest(*groups, *table, isHeroQuest) : nullptr;
}

pc::PhaseQuestGroupInfo* GetProgressingHeroQuest(bool isHeroQuest) {
  auto* groups = HeldGroups();
  auto table = datatables::PhaseQuestTable();
  return groups && table ? GetProgressingHeroQuest(*groups, *table, isHeroQuest) : nullptr;
}

// An absent quest list counts as 0. Quests that are finished but not yet rewarded are not counted.
int32_t GetClearedHeroQuestCount(const pc::PhaseQuestGroupInfo& _targetQuest) {
  if (!_targetQuest.QuestList) return 0;
  return static_cast<int32_t>(
      std::count_if(_targetQuest.QuestList->begin(), _targetQuest.QuestList->end(),
                    [](const pc::PhaseQuestInfo& q) { return q.IsReward; }));
}

}  // namespace rules::GameUtils
