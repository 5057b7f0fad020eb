#include "rules/text/QuestTexts.h"

#include "base/Enum.h"
#include "core/services/HubRules.h"
#include "core/services/Services.h"
#include "engine/Log.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/DisplayNames.h"
#include "rules/text/LocalText.h"
#include "rules/town/ResearchNames.h"
#include "rules/town/TownUtils.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/DefenseWeaponTable.h"
#include "tables/groups/UnitTable.h"
#include "tables/groups/UserTable.h"

namespace rules::GameUtils {

namespace {

template <class E>
std::optional<E> Parse(nDataTables::UserActionType actionType, std::string_view purpose) {
  auto value = base::ParseEnum<E>(purpose);
  if (!value)
    engine::log::Warning("purpose \"" + std::string(purpose) + "\" of " +
                         base::EnumName(actionType) + " names nothing");
  return value;
}

std::string ResourceName(nDataTables::StackableType type) {
  auto* hub = core::services::Get<core::services::HubRules>();
  return hub ? hub->GetResourceName(type) : std::string();
}

}  // namespace

std::optional<std::string> GetUnitName(nDataTables::UnitType type) {
  for (const auto& r : datatables::UnitTable()->UnitDisplay)
    if (r.UnitTypeName == type) return LocalText("String_Name_Unit", r.Unit_Namestring_IDX);
  return std::nullopt;
}

std::string GetPurposeStr(nDataTables::UserActionType actionType, std::string_view purpose) {
  using Q = nDataTables::ClientQuestUseType;
  if (actionType == nDataTables::UserActionType{}) return {};
  const nDataTables::cUserActionType_Attribute* row = nullptr;
  for (const auto& r : datatables::UserTable()->UserActionType_Attribute)
    if (r.UserActionType == actionType) {
      row = &r;
      break;
    }
  if (!row) return {};
  switch (row->ClientQuestUseType) {
    case Q::CQUT_BuildingType:
      if (auto t = Parse<nDataTables::BuildingType>(actionType, purpose))
        return GetBuildingName(*datatables::BuildingTable(), *t);
      return {};
    case Q::CQUT_UnitType:
      if (auto t = Parse<nDataTables::UnitType>(actionType, purpose))
        return GetUnitName(*t).value_or("");
      return {};
    case Q::CQUT_TechnologyType:
      if (auto t = Parse<nDataTables::TechnologyType>(actionType, purpose))
        return GetTechnologyName(*t).value_or("");
      return {};
    case Q::CQUT_StackableType:
      if (auto t = Parse<nDataTables::StackableType>(actionType, purpose)) return ResourceName(*t);
      return {};
    case Q::CQUT_ItemType:
      if (auto t = Parse<nDataTables::ItemType>(actionType, purpose))
        return GetItemName(*t).value_or("");
      return {};
    case Q::CQUT_DefenseWeaponType:
      if (auto t = Parse<nDataTables::DefenseWeaponType>(actionType, purpose))
        return GetDefenseWeponName(datatables::DefenseWeaponTable()->DefenseWeaponLineUp, *t)
            .value_or("");
      return {};
    case Q::CQUT_int:
      return std::string(purpose);
    default:
      return {};
  }
}

QuestPointInfo GetQuestPointInfo(int32_t questID) {
  for (const auto& r : datatables::QuestTable()->Quest_Normal)
    if (r.QuestIDX == questID) return {r.QuestRecycleTime, r.QuestRewardPoint};
  return {};
}

std::string GetDailyMissionName(const nDataTables::cQuest_Normal& row) {
  return LocalText("String_Name_DailyQuest", row.DailyQuestNameStringKey,
                   GetPurposeStr(row.UserActionType, row.QuestPurpose), row.QuestPurposeCount,
                   GetQuestPointInfo(row.QuestIDX).amount, row.QuestRepeatCount);
}

std::string GetQuestBoardNeedConditionStr(const nDataTables::cQuestBoard_Quest& quest) {
  using O = nDataTables::QuestBoardObjectiveType;
  const auto board = datatables::QuestBoardTable();
  const auto find = [&](const auto& rows) -> decltype(&rows.front()) {
    for (const auto& r : rows)
      if (r.QuestBoardQuestIDX == quest.QuestBoardQuestIDX) return &r;
    return nullptr;
  };
  switch (quest.QuestBoardObjectiveType) {
    case O::QBOT_UserAction:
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
