/*
 * Answers from the cached alliance data which ranks hold a privilege and what each rank is called;
 * the name lookup reorders the stored list by rank, with localized defaults filling the gaps.
 */
#include "rules/AlliancePrivileges.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "rules/LocalText.h"

namespace rules::GameUtils {

std::vector<int> GetListGradePrivilege(nDataTables::AlliancePrivilegeFunction function) {
  std::vector<int> out;
  const auto& alliance = core::GameData::MyAllianceInfo;
  const auto& matrix = alliance ? alliance->rspAlliancePrivilegeFunction : nullptr;
  // A missing alliance, matrix or list gives the same empty result as a function that no rank
  // holds.
  if (!matrix || !matrix->List) return out;
  for (const auto& e : *matrix->List)
    if (e.Function == static_cast<uint16_t>(function) && e.Value) out.push_back(e.Group);
  std::stable_sort(out.begin(), out.end());
  return out;
}

std::string GetAlliancePrivilegeCommonLVName(nDataTables::AlliancePrivilegeLevelGroup group) {
  return LocalText("String_UI_Alliance", 10092, static_cast<int>(group));
}

std::vector<std::string> GetAlliancePrivilegeLVNameList(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  const int n = static_cast<int>(names.size());
  // The rank is n - i, so it must be worked out before the reverse: of five names, an empty one at
  // index 0 gets rank 5's default and ends at index 4.
  for (int i = 0; i < n; ++i)
    out.push_back(names[i].empty()
                      ? GetAlliancePrivilegeCommonLVName(
                            static_cast<nDataTables::AlliancePrivilegeLevelGroup>(n - i))
                      : names[i]);
  std::reverse(out.begin(), out.end());
  return out;
}

std::string GetAlliancePrivilegeLVName(nDataTables::AlliancePrivilegeLevelGroup group) {
  const auto& alliance = core::GameData::MyAllianceInfo;
  if (!alliance) return {};
  const auto names = GetAlliancePrivilegeLVNameList(alliance->privilegeLvNameList);
  const int rank = static_cast<int>(group);
  // The range check keeps rank 0 from indexing at -1.
  return rank >= 1 && rank <= static_cast<int>(names.size()) ? names[rank - 1] : std::string();
}

}  // namespace rules::GameUtils
