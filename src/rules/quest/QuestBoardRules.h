// Rules of the quest board: a board quest's title, explanation and condition by its objective,
// the grade's icon, letter and colour, the count of quests ready to hand in, and the notice
// list that remembers, per lord on the device, which quests were already announced.
//
//   std::string title = GameUtils::GetQuestBoardQuestTitle(*entry.tableData);
//   if (!GameUtils::IsNoticedQuestBoardQuest(7)) GameUtils::TurnOnQuestBoardNotiData(7);
//
// The notice list is GameData::QuestInfo.QuestBoardNotiCheckList; the flag rules load it first
// when it is still null, and every change rewrites the stored value at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/QuestEventHolders.h"
#include "rules/text/ColorAndFlags.h"
#include "tables/groups/QuestBoardTable.h"

namespace rules::GameUtils {

std::string GetQuestBoardQuestTitle(const nDataTables::cQuestBoard_Quest& quest);
std::string GetQuestBoardQuestExplain(const nDataTables::cQuestBoard_Quest& quest);
std::string GetQuestBoardGradeSpriteName(nDataTables::QuestBoardGradeType grade);
std::string GetQuestBoardGradeString(nDataTables::QuestBoardGradeType grade);
Color32 GetQuestBoardGradeBGColor(nDataTables::QuestBoardGradeType grade);
// Board entries ready to hand in; 0 while the board is locked.
int32_t GetQuestBoardClearAbleCount();

bool IsNoticedQuestBoardQuest(int32_t questIDX);
void TurnOnQuestBoardNotiData(int32_t clearAbleQuestIDX);
void TurnOffQuestBoardNotiData(int32_t clearAbleQuestIDX);
void SaveQuestBoardNotiCheckList();
// A new list from the device; an absent, empty or damaged value gives an empty list.
std::shared_ptr<std::vector<core::QuestBoardNotiData>> LoadQuestBoardNotiCheckList();
// The stored form: [{"questIDX":7,"isNoticed":false},...] without spaces.
std::string QuestBoardNotiText(const std::vector<core::QuestBoardNotiData>& list);
std::vector<core::QuestBoardNotiData> ParseQuestBoardNoti(const std::string& text);

// The first row of the index in its objective's table; null without one.
const nDataTables::cQuestBoard_Quest* FindQuestBoardQuest(int32_t questIDX);
template <class Row>
const Row* FindQuestBoardObjective(const std::vector<Row>& rows, int32_t questIDX) {
  for (const auto& r : rows)
    if (r.QuestBoardQuestIDX == questIDX) return &r;
  return nullptr;
}

}  // namespace rules::GameUtils
