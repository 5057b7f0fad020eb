// The lord skill tree of one category: every skill row placed on a floor (floor 0 the skills
// without prerequisite, each later floor the skills whose prerequisites lie above), with the
// links up to the prerequisites and down to the dependents, and the lord's level in each.
//
//   int32_t spent = 0;
//   auto tree = rules::GameUtils::MakeSkillListTree(LSCT_Resource, rows, learnt, spent);
//   if (rules::GameUtils::CheckCurrendSkilUnlock(tree, i)) ...
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "protocol/SocialRecords.h"
#include "tables/groups/LordSkillTable.h"

namespace rules::GameUtils {

struct Node_LordSkill {
  int Floor = -1;
  int FloorNum = -1;
  std::array<float, 3> ObjectPosition{};
  int CurrentSkillLevel = 0;
  const nDataTables::cLordSkillAttribute* AttrData = nullptr;
  std::vector<int> UP;
  std::vector<int> DOWN;
};

// The category's nodes, floor by floor, each floor in `SkillSlot` order. A row is placed once,
// on the first floor it qualifies for; rows no start row leads to are left out with one log
// line. `usedPoints` gets the levels the lord holds in the category's skills.
std::vector<Node_LordSkill> MakeSkillListTree(
    nDataTables::LordSkillCategoryType category,
    std::span<const nDataTables::cLordSkillAttribute> rows,
    std::span<const packet_client2continent::LordSkillInfo> learnt, int32_t& usedPoints);
// The index of the first node of that skill, or -1 (also for LST_None).
int GetIdxOfLordSkillType(const std::vector<Node_LordSkill>& list, nDataTables::LordSkillType type);
// The first node of that skill is at its maximum level; LST_None or a missing node is not.
bool CheckMaster(const std::vector<Node_LordSkill>& list, nDataTables::LordSkillType type);
// A node without prerequisites is open; otherwise one mastered prerequisite opens it.
bool CheckCurrendSkilUnlock(const std::vector<Node_LordSkill>& list, int nodeIdx);
// The levels "all points" asks for: the free points, at most up to the skill's maximum.
int AllPointsLevels(int freePoints, int level, int maxLevel);

}  // namespace rules::GameUtils
