/*
 * Builds the skill tree floor by floor from the table rows and answers questions about the
 * finished list. Nodes refer to each other by index in that list, so sorting it or removing nodes
 * afterwards breaks the UP and DOWN links. AttrData points into the rows passed in, which must
 * outlive the tree. The level in each node is a copy taken while building, so newly learnt levels
 * need a new tree or an update of the node.
 */
#include "rules/hero/LordSkillTree.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace rules::GameUtils {

using nDataTables::cLordSkillAttribute;
using nDataTables::LordSkillType;

namespace {

std::array<LordSkillType, 4> Requirements(const cLordSkillAttribute& row) {
  return {row.SkillReq1, row.SkillReq2, row.SkillReq3, row.SkillReq4};
}

// A skill missing from the learnt list has level 0.
int LevelOf(std::span<const packet_client2continent::LordSkillInfo> learnt, LordSkillType type) {
  for (const auto& s : learnt)
    if (s.SkillType == static_cast<uint16_t>(type)) return s.Level;
  return 0;
}

void BySlot(std::vector<const cLordSkillAttribute*>& rows) {
  std::sort(rows.begin(), rows.end(),
            [](const auto* a, const auto* b) { return a->SkillSlot < b->SkillSlot; });
}

}  // namespace

int GetIdxOfLordSkillType(const std::vector<Node_LordSkill>& list, LordSkillType type) {
  // LST_None marks an empty prerequisite, so it must not match a node; the -1 lets callers skip
  // it.
  if (type == LordSkillType::LST_None) return -1;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].AttrData && list[i].AttrData->LordSkillType == type) return static_cast<int>(i);
  return -1;
}

// Each pass places the rows that name a skill of the floor finished last. If B needs A and C needs
// B, then A lands on floor 0, B on 1 and C on 2.
std::vector<Node_LordSkill> MakeSkillListTree(
    nDataTables::LordSkillCategoryType category, std::span<const cLordSkillAttribute> rows,
    std::span<const packet_client2continent::LordSkillInfo> learnt, int32_t& usedPoints) {
  usedPoints = 0;
  std::vector<const cLordSkillAttribute*> all, starts;
  for (const auto& row : rows) {
    if (row.LordSkillCategoryType != category) continue;
    all.push_back(&row);
    // SkillReq1 alone decides whether a row is a start row.
    if (row.SkillReq1 == LordSkillType::LST_None) starts.push_back(&row);
  }
  BySlot(all);
  std::vector<Node_LordSkill> list;
  std::vector<const cLordSkillAttribute*> placed;
  // Each placed row passes through here once, so its levels count once toward usedPoints, at one
  // point per level. Rows left out of the tree add nothing.
  auto add = [&](const cLordSkillAttribute* row, int floor, int num) {
    Node_LordSkill n;
    n.Floor = floor;
    n.FloorNum = num;
    n.AttrData = row;
    n.CurrentSkillLevel = LevelOf(learnt, row->LordSkillType);
    usedPoints += n.CurrentSkillLevel;
    placed.push_back(row);
    return n;
  };
  for (std::size_t i = 0; i < starts.size(); ++i)
    list.push_back(add(starts[i], 0, static_cast<int>(i)));
  int floor = 0;
  while (list.size() < all.size()) {
    std::vector<const cLordSkillAttribute*> next;
    for (const auto& node : list) {
      // Nodes of earlier floors have already had their dependents placed.
      if (node.Floor != floor) continue;
      for (const auto* row : all) {
        const auto reqs = Requirements(*row);
        const bool names =
            std::find(reqs.begin(), reqs.end(), node.AttrData->LordSkillType) != reqs.end();
        // A row whose prerequisites lie on two floors is placed once, on the first.
        if (!names || std::find(placed.begin(), placed.end(), row) != placed.end() ||
            std::find(next.begin(), next.end(), row) != next.end())
          continue;
        next.push_back(row);
      }
    }
    if (next.empty()) {
      // Rows no start row leads to would keep the loop going for ever.
      engine::log::Warning("Lord skill tree: " + std::to_string(all.size() - list.size()) +
                           " skills of category " + std::to_string(static_cast<int>(category)) +
                           " cannot be reached and are left out");
      break;
    }
    // Sorting comes before the numbering, because FloorNum is the position within this floor.
    BySlot(next);
    ++floor;
    for (std::size_t i = 0; i < next.size(); ++i) {
      Node_LordSkill n = add(next[i], floor, static_cast<int>(i));
      // The index the node will have after the push_back below, needed now for the links down from
      // its prerequisites.
      const int self = static_cast<int>(list.size());
      for (LordSkillType req : Requirements(*next[i])) {
        const int up = GetIdxOfLordSkillType(list, req);
        // An empty prerequisite, or one that is not in the list at this moment, gives no link.
        if (up < 0) continue;
        n.UP.push_back(up);
        list[up].DOWN.push_back(self);
      }
      list.push_back(std::move(n));
    }
  }
  return list;
}

bool CheckMaster(const std::vector<Node_LordSkill>& list, LordSkillType type) {
  const int i = GetIdxOfLordSkillType(list, type);
  return i >= 0 && list[i].CurrentSkillLevel >= list[i].AttrData->SkillMaxLev;
}

bool CheckCurrendSkilUnlock(const std::vector<Node_LordSkill>& list, int nodeIdx) {
  if (nodeIdx < 0 || nodeIdx >= static_cast<int>(list.size())) return false;
  const auto& node = list[nodeIdx];
  if (node.UP.empty()) return true;
  for (int up : node.UP)
    if (list[up].CurrentSkillLevel >= list[up].AttrData->SkillMaxLev) return true;
  return false;
}

// With level 3 of 5, 10 free points give 2 and 1 free point gives 1. A level above the maximum
// gives 0, not a negative count.
int AllPointsLevels(int freePoints, int level, int maxLevel) {
  return std::max(0, std::min(freePoints, maxLevel - level));
}

}  // namespace rules::GameUtils
