/*
 * Turns quest data into short display names. The core is ReadPurpose: it finds the row of an
 * action type, learns from it which enumeration the purpose belongs to, and asks that
 * enumeration's name function. The two GetPurposeStr overloads differ just in how they read the
 * purpose, and the daily missions and the user-action kind of board quests build on them. A failed
 * lookup ends in an empty text, zero points or, from GetUnitName, no value.
 */
#include "rules/text/QuestTexts.h"

#include "base/Enum.h"
#include "core/services/HubRules.h"
#include "core/services/Services.h"
#include "engine/Log.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/hero/UnitRules.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/DisplayNames.h"
#include "rules/text/LocalText.h"
#include "rules/town/ResearchNames.h"
#include "rules/town/SpiritsAndNation.h"
#include "rules/town/TownUtils.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/DefenseWeaponTable.h"
#include "tables/groups/UnitTable.h"
#include "tables/groups/UserTable.h"

namespace rules::GameUtils {

namespace {

// A purpose that E does not hold leaves a warning with the action type's name, so the table entry
// can be found; the result is none and the display name comes out empty.
template <class E>
std::optional<E> Parse(nDataTables::UserActionType actionType, std::string_view purpose) {
  auto value = base::ParseEnum<E>(purpose);
  if (!value)
    engine::log::Warning("purpose \"" + std::string(purpose) + "\" of " +
                         base::EnumName(actionType) + " names nothing");
  return value;
}

// Resource names come from the hub service; while none is installed the name is empty.
std::string ResourceName(nDataTables::StackableType type) {
  auto* hub = core::services::Get<core::services::HubRules>();
  return hub ? hub->GetResourceName(type) : std::string();
}

}  // namespace

// The first display row of the type decides, and it supplies a text key, not the name itself.
std::optional<std::string> GetUnitName(nDataTables::UnitType type) {
  for (const auto& r : datatables::UnitTable()->UnitDisplay)
    if (r.UnitTypeName == type) return LocalText("String_Name_Unit", r.Unit_Namestring_IDX);
  return std::nullopt;
}

namespace {

// One reading for both forms: `as<E>()` gives the purpose as a member of E, or none; `number`
// is the purpose as the plain-number kind shows it.
template <class As>
std::string ReadPurpose(nDataTables::UserActionType actionType, As as, std::string number) {
  using Q = nDataTables::ClientQuestUseType;
  namespace T = nDataTables;
  // The zero action type leaves before the search, so even a table row holding that value would
  // not be used.
  if (actionType == T::UserActionType{}) return {};
  const T::cUserActionType_Attribute* row = nullptr;
  for (const auto& r : datatables::UserTable()->UserActionType_Attribute)
    if (r.UserActionType == actionType) {
      row = &r;
      break;
    }
  // Without a row the enumeration of the purpose is unknown, so not even a plain number is shown.
  if (!row) return {};
  switch (row->ClientQuestUseType) {
    case Q::CQUT_BuildingType:
      // The row picks the enumeration at run time, and each case instantiates the reader for its
      // own type. The template keyword is needed because the type of `as` is itself a template
      // parameter.
      if (auto t = as.template operator()<T::BuildingType>())
        return GetBuildingName(*datatables::BuildingTable(), *t);
      return {};
    case Q::CQUT_UnitType:
      if (auto t = as.template operator()<T::UnitType>()) return GetUnitName(*t).value_or("");
      return {};
    case Q::CQUT_TechnologyType:
      if (auto t = as.template operator()<T::TechnologyType>())
        return GetTechnologyName(*t).value_or("");
      return {};
    case Q::CQUT_StackableType:
      if (auto t = as.template operator()<T::StackableType>()) return ResourceName(*t);
      return {};
    case Q::CQUT_ItemType:
      if (auto t = as.template operator()<T::ItemType>()) return GetItemName(*t).value_or("");
      return {};
    case Q::CQUT_DefenseWeaponType:
      if (auto t = as.template operator()<T::DefenseWeaponType>())
        return GetDefenseWeponName(datatables::DefenseWeaponTable()->DefenseWeaponLineUp, *t)
            .value_or("");
      return {};
    case Q::CQUT_int:
      // No reader runs here: the text "5" comes back as written, and the value 5 arrives already
      // turned into "5".
      return number;
    case Q::CQUT_NationType:
      if (auto t = as.template operator()<T::NationType>()) return GetNationName(*t);
      return {};
    case Q::CQUT_GreatManType:
      if (auto t = as.template operator()<T::GreatManType>()) return GetGreatmanName(*t);
      return {};
    case Q::CQUT_UnitGroupType:
      if (auto t = as.template operator()<T::UnitGroupType>()) return GetUnitGroupName(*t);
      return {};
    case Q::CQUT_TechnologyCategoryType:
      if (auto t = as.template operator()<T::TechnologyCategoryType>())
        return GetTechnologyCategoryName(*t);
      return {};
    default:
      return {};
  }
}

}  // namespace

std::string GetPurposeStr(nDataTables::UserActionType actionType, std::string_view purpose) {
  // The lambda leaves E open, so "BT_Castle" is parsed as a building only when the row says
  // CQUT_BuildingType.
  return ReadPurpose(
      actionType, [&]<class E>() { return Parse<E>(actionType, purpose); }, std::string(purpose));
}

std::string GetPurposeStr(nDataTables::UserActionType actionType, uint16_t purpose) {
  return ReadPurpose(
      actionType,
      [&]<class E>() -> std::optional<E> {
        // The cast accepts any number, so IsDefined has to sort out values that are no member
        // before a name function sees them.
        const auto value = static_cast<E>(purpose);
        if (base::IsDefined(value)) return value;
        engine::log::Warning("purpose " + std::to_string(purpose) + " of " +
                             base::EnumName(actionType) + " names nothing");
        return std::nullopt;
      },
      std::to_string(purpose));
}

QuestPointInfo GetQuestPointInfo(int32_t questID) {
  for (const auto& r : datatables::QuestTable()->Quest_Normal)
    if (r.QuestIDX == questID) return {r.QuestRecycleTime, r.QuestRewardPoint};
  return {};
}

// The points are looked up again by index: if two rows share one, they come from the first, which
// need not be this row.
std::string GetDailyMissionName(const nDataTables::cQuest_Normal& row) {
  return LocalText("String_Name_DailyQuest", row.DailyQuestNameStringKey,
                   GetPurposeStr(row.UserActionType, row.QuestPurpose), row.QuestPurposeCount,
                   GetQuestPointInfo(row.QuestIDX).amount, row.QuestRepeatCount);
}

std::string GetQuestBoardNeedConditionStr(const nDataTables::cQuestBoard_Quest& quest) {
  using O = nDataTables::QuestBoardObjectiveType;
  const auto board = datatables::QuestBoardTable();
  // Each objective kind keeps its details in a table of its own, joined by QuestBoardQuestIDX. The
  // return type follows the table passed in, so one lambda serves all four and gives null when the
  // quest has no row there.
  const auto find = [&](const auto& rows) -> decltype(&rows.front()) {
    for (const auto& r : rows)
      if (r.QuestBoardQuestIDX == quest.QuestBoardQuestIDX) return &r;
    return nullptr;
  };
  switch (quest.QuestBoardObjectiveType) {
    case O::QBOT_UserAction:
      // An empty purpose name does not stop the title: the text is still built, with nothing in
      // that place.
      if (const auto* r = find(board->QuestBoard_UserAction))
        return LocalText("String_Name_QuestBoard", r->QuestPurposeTitle,
                         GetPurposeStr(r->UserActionType, r->Purpose));
      return {};
    case O::QBOT_ConsumeResource:
      if (const auto* r = find(board->QuestBoard_ConsumeResource))
        return ResourceName(r->StackableType);
      return {};
    case O::QBOT_ConsumeItem:
      if (const auto* r = find(board->QuestBoard_ConsumeItem))
        return GetItemName(r->ItemType).value_or("");
      return {};
    case O::QBOT_QuestItem:
      if (const auto* r = find(board->QuestBoard_QuestItem))
        return LocalText("String_Name_QuestBoard", r->QuestItemName);
      return {};
    default:
      return {};
  }
}

}  // namespace rules::GameUtils
