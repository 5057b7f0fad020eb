/*
 * Answers tutorial queries by scanning the sheet lists. The scenario list getters share one filter
 * and sort helper, while the step and group lookups take the first match in table order. Returned
 * row pointers aim into the table's lists, so they last only as long as those lists stay
 * unchanged.
 */
#include "tables/groups/TutorialTable.h"

#include <algorithm>

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Tutorial)

namespace nDataTables {

namespace {

// Works for any row type with a SceneNum; match picks the rows.
template <class Row, class Match>
std::vector<const Row*> ScenesOf(const std::vector<Row>& rows, Match match) {
  std::vector<const Row*> scenes;
  for (const Row& row : rows) {
    if (match(row)) scenes.push_back(&row);
  }
  // The stable sort keeps rows with equal SceneNum in sheet order.
  std::stable_sort(scenes.begin(), scenes.end(),
                   [](const Row* a, const Row* b) { return a->SceneNum < b->SceneNum; });
  return scenes;
}

}  // namespace

std::vector<const cContents_Tutorial*> cTutorialTable::GetContentsScenarioList(
    ContentsTutorialGroupType type) const {
  return ScenesOf(Contents_Tutorial,
                  [&](const cContents_Tutorial& r) { return r.ContentsTutorialGroupType == type; });
}

std::vector<const cMonsterScenario*> cTutorialTable::GetMonsterScenarioList(
    ContentsTutorialGroupType type) const {
  return ScenesOf(MonsterScenario,
                  [&](const cMonsterScenario& r) { return r.ContentsTutorialGroupType == type; });
}

std::vector<const cForcedTutorial_Scenario*> cTutorialTable::GetForcedScenarioList(
    int32_t stepIdx) const {
  return ScenesOf(ForcedTutorial_Scenario,
                  [&](const cForcedTutorial_Scenario& r) { return r.StepIDX == stepIdx; });
}

ForcedTutorialGroupType cTutorialTable::GetForcedTutorialGroupType(int32_t stepIdx) const {
  for (const cForcedTutorial_Scenario& row : ForcedTutorial_Scenario) {
    if (row.StepIDX == stepIdx) return row.ForcedTutorialGroupType;
  }
  return ForcedTutorialGroupType{};
}

std::optional<int32_t> cTutorialTable::GetFirstStepOfGroup(ForcedTutorialGroupType group) const {
  for (const cForcedTutorial_Scenario& row : ForcedTutorial_Scenario) {
    if (row.ForcedTutorialGroupType == group) return row.StepIDX;
  }
  return std::nullopt;
}

std::optional<ForcedTutorialGroupType> cTutorialTable::GetResumeGroup(int32_t currentStep) const {
  const auto& rows = ForcedTutorial_Scenario;
  // This check also protects rows.back() below, which is undefined on an empty list.
  if (rows.empty()) return std::nullopt;
  const cForcedTutorial_Scenario* next = nullptr;
  for (const cForcedTutorial_Scenario& row : rows) {
    if (row.StepIDX == currentStep) return row.ForcedTutorialGroupType;
    // Keeps the smallest step above currentStep, yet the scan goes on because a later row may
    // still match exactly.
    if (row.StepIDX > currentStep && (!next || row.StepIDX < next->StepIDX)) next = &row;
  }
  // The bound is the last row's step, not the largest. With steps 10, 20, 30, a saved 15 resumes
  // at 20 and 35 gives none; with 10, 40, 20, a saved 25 gives none although 40 is larger.
  if (currentStep > rows.back().StepIDX || !next) return std::nullopt;
  return next->ForcedTutorialGroupType;
}

}  // namespace nDataTables
