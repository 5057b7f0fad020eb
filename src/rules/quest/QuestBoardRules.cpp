/*
 * Builds the texts and grade looks of board quests, counts those ready to claim, and keeps a
 * per-quest notice flag on the device. A text starts from the quest's objective type, which
 * selects the sheet to search for the row with the same quest index. The flags live in the shared
 * quest info: the first use loads them, and each change is written back at once as JSON. Reading
 * is lenient, so a damaged save costs flags but does not stop the board.
 */
#include "rules/quest/QuestBoardRules.h"

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "core/GameData.h"
#include "core/services/HubRules.h"
#include "core/services/Services.h"
#include "engine/Log.h"
#include "protocol/QuestEventRecords.h"
#include "rules/device/LocalSave.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/LocalText.h"
#include "rules/text/QuestTexts.h"
#include "rules/town/TownNoticeRules.h"

namespace rules::GameUtils {

namespace {

using O = nDataTables::QuestBoardObjectiveType;
constexpr const char* kNameSheet = "String_Name_QuestBoard";
constexpr const char* kExplainSheet = "String_Explain_QuestBoard";

// Without the hub the name is empty, and the sentence is still built around it.
std::string ResourceName(nDataTables::StackableType type) {
  auto* hub = core::services::Get<core::services::HubRules>();
  return hub ? hub->GetResourceName(type) : std::string();
}

// Title (true) or explanation (false) of a board quest by its objective row.
std::string BoardText(const nDataTables::cQuestBoard_Quest& quest, bool title) {
  const auto board = datatables::QuestBoardTable();
  const int32_t idx = quest.QuestBoardQuestIDX;
  const char* sheet = title ? kNameSheet : kExplainSheet;
  // Each objective type has its own sheet, all searched by the quest index. A missing row or an
  // unlisted type gives an empty text.
  switch (quest.QuestBoardObjectiveType) {
    case O::QBOT_UserAction:
      if (const auto* r = FindQuestBoardObjective(board->QuestBoard_UserAction, idx)) {
        const std::string purpose = GetPurposeStr(r->UserActionType, r->Purpose);
        // Only the title takes the count; the explanation is formatted with the purpose alone, so
        // the arguments differ between the two sheets.
        return title ? LocalText(sheet, r->QuestTitle, purpose, r->PurposeCount)
                     : LocalText(sheet, r->QuestExplain, purpose);
      }
      return {};
    case O::QBOT_ConsumeResource:
      if (const auto* r = FindQuestBoardObjective(board->QuestBoard_ConsumeResource, idx))
        return LocalText(sheet, title ? r->QuestTitle : r->QuestExplain,
                         ResourceName(r->StackableType), r->ConsumeValue);
      return {};
    case O::QBOT_ConsumeItem:
      // An unknown item leaves an empty name in the text, and the amount still appears.
      if (const auto* r = FindQuestBoardObjective(board->QuestBoard_ConsumeItem, idx))
        return LocalText(sheet, title ? r->QuestTitle : r->QuestExplain,
                         GetItemName(r->ItemType).value_or(""), r->ConsumeValue);
      return {};
    case O::QBOT_QuestItem:
      // The third argument is the quest item's own name, and it comes from the name sheet even
      // when the explanation is being built.
      if (const auto* r = FindQuestBoardObjective(board->QuestBoard_QuestItem, idx))
        return LocalText(sheet, title ? r->QuestTitle : r->QuestExplain,
                         GetPurposeStr(r->UserActionType, r->Purpose), r->CompleteValue,
                         LocalText(kNameSheet, r->QuestItemName));
      return {};
    default:
      return {};
  }
}

// Null for a grade without a display row; both callers replace it with an empty string.
const nDataTables::cQuestBoard_Display* Display(nDataTables::QuestBoardGradeType grade) {
  for (const auto& r : datatables::QuestBoardTable()->QuestBoard_Display)
    if (r.QuestBoardGrade == grade) return &r;
  return nullptr;
}

// Loads from the device only while the holder has no list. Later calls return that same list, so
// changes made through the reference are what gets saved.
std::vector<core::QuestBoardNotiData>& NotiList() {
  auto& info = core::GameData::QuestInfo;
  if (!info->QuestBoardNotiCheckList) info->QuestBoardNotiCheckList = LoadQuestBoardNotiCheckList();
  return *info->QuestBoardNotiCheckList;
}

// Updates the first flag of the quest or appends a new one, so repeated calls do not add
// duplicates. The whole list is saved every time, even when the value did not change.
void SetNoti(int32_t questIDX, bool noticed) {
  auto& list = NotiList();
  bool found = false;
  for (auto& flag : list)
    if (flag.questIDX == questIDX) {
      flag.isNoticed = noticed;
      found = true;
      break;
    }
  if (!found) list.push_back({questIDX, noticed});
  SaveQuestBoardNotiCheckList();
}

}  // namespace

const nDataTables::cQuestBoard_Quest* FindQuestBoardQuest(int32_t questIDX) {
  return FindQuestBoardObjective(datatables::QuestBoardTable()->QuestBoard_Quest, questIDX);
}

std::string GetQuestBoardQuestTitle(const nDataTables::cQuestBoard_Quest& quest) {
  return BoardText(quest, true);
}

std::string GetQuestBoardQuestExplain(const nDataTables::cQuestBoard_Quest& quest) {
  return BoardText(quest, false);
}

std::string GetQuestBoardGradeSpriteName(nDataTables::QuestBoardGradeType grade) {
  const auto* row = Display(grade);
  return row ? row->QuestBoardIcon : std::string();
}

// Without a display row the converter is given an empty string, so the fallback colour is whatever
// it returns for that.
Color32 GetQuestBoardGradeBGColor(nDataTables::QuestBoardGradeType grade) {
  const auto* row = Display(grade);
  return ConvertHexCodeToColor32(row ? row->QuestBoardIconBG : std::string());
}

std::string GetQuestBoardGradeString(nDataTables::QuestBoardGradeType grade) {
  // The grade number is the index: 1 gives D and 5 gives S. Slot 0 is a filler, and a grade
  // outside 1 to 5 gets an empty letter but still goes through the text lookup.
  static constexpr const char* kLetters[] = {"", "D", "C", "B", "A", "S"};
  const auto g = static_cast<int>(grade);
  const char* letter = g >= 1 && g <= 5 ? kLetters[g] : "";
  return LocalText("String_UI_QuestBoard", 0, std::string(letter));
}

// Returns 0 while the board is locked for the lord, whatever the held quests say. Entries without
// reply data are passed over, and only progress equal to complete counts.
int32_t GetQuestBoardClearAbleCount() {
  if (!CheckContentsLimit(nDataTables::ContentTypeGroup::CTG_QuestBoard)) return 0;
  const auto& info = core::GameData::QuestInfo;
  if (!info) return 0;
  int32_t count = 0;
  for (const auto& entry : info->QuestBoardData)
    if (entry.resData &&
        entry.resData->Progress ==
            static_cast<uint16_t>(nDataTables::QuestBoardProgressType::QBPT_Complete))
      ++count;
  return count;
}

// A quest without a flag reads as not noticed, the same as one that was turned off.
bool IsNoticedQuestBoardQuest(int32_t questIDX) {
  for (const auto& flag : NotiList())
    if (flag.questIDX == questIDX) return flag.isNoticed;
  return false;
}

void TurnOnQuestBoardNotiData(int32_t clearAbleQuestIDX) { SetNoti(clearAbleQuestIDX, true); }
// Turning off a quest that has no flag yet still stores one, set to false.
void TurnOffQuestBoardNotiData(int32_t clearAbleQuestIDX) { SetNoti(clearAbleQuestIDX, false); }

// Writes an array with one object per flag, holding questIDX and isNoticed. ParseQuestBoardNoti
// looks up these exact keys, so renaming one here would lose the saved flags.
std::string QuestBoardNotiText(const std::vector<core::QuestBoardNotiData>& list) {
  base::Json array = base::Json::array();
  for (const auto& flag : list)
    array.push_back(base::Json{{"questIDX", flag.questIDX}, {"isNoticed", flag.isNoticed}});
  return array.dump();
}

std::vector<core::QuestBoardNotiData> ParseQuestBoardNoti(const std::string& text) {
  std::vector<core::QuestBoardNotiData> list;
  // An empty text means that nothing is stored, so it returns before the warning meant for damaged
  // text.
  if (text.empty()) return list;
  // With exceptions off, bad text gives a discarded value, which is not an array and so ends in
  // the warning branch.
  const base::Json parsed = base::Json::parse(text, nullptr, false);
  if (!parsed.is_array()) {
    engine::log::Warning("quest board notices: the stored list does not parse; starting empty");
    return list;
  }
  for (const auto& item : parsed) {
    if (!item.is_object()) continue;
    const auto idx = item.find("questIDX");
    const auto noticed = item.find("isNoticed");
    // The index is required, so an item without an integer one is dropped, and the rest of the
    // list is still read.
    if (idx == item.end() || !idx->is_number_integer()) continue;
    // The type is tested before the value is read, so a missing or non-boolean flag becomes false
    // and does not throw.
    list.push_back({idx->get<int32_t>(),
                    noticed != item.end() && noticed->is_boolean() && noticed->get<bool>()});
  }
  return list;
}

void SaveQuestBoardNotiCheckList() {
  const auto& info = core::GameData::QuestInfo;
  // A list that was never loaded is not written, which keeps the stored flags from being replaced
  // by nothing.
  if (!info || !info->QuestBoardNotiCheckList) return;
  SaveLocalData(nDataTables::LocalSaveKey::LSK_QuestBoardNotice,
                std::string_view(QuestBoardNotiText(*info->QuestBoardNotiCheckList)));
}

// Always returns a list, possibly empty, so the holder is filled after one load and NotiList does
// not read the device again.
std::shared_ptr<std::vector<core::QuestBoardNotiData>> LoadQuestBoardNotiCheckList() {
  std::string text;
  LoadLocalData(nDataTables::LocalSaveKey::LSK_QuestBoardNotice, text);
  return std::make_shared<std::vector<core::QuestBoardNotiData>>(ParseQuestBoardNoti(text));
}

}  // namespace rules::GameUtils
