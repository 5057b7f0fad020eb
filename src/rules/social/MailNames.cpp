/*
 * Turns event, package and ranking keys into display text or group values by looking up a table
 * row on every call; nothing is cached. The misses differ: the newbie and seasonal lookups answer
 * with the number and a note in Korean, while the cash-charge and package lookups answer with an
 * empty string that callers can test.
 */
#include "rules/social/MailNames.h"
#include "rules/event/RankingEventRules.h"

#include "rules/text/LocalText.h"
#include "tables/groups/CashPackageTable.h"
#include "tables/groups/CashchargeEventTable.h"
#include "tables/groups/RankingTable.h"
#include "tables/groups/SeasonalEventTable.h"
#include "tables/groups/SpecialEventTable.h"
#include "tables/readers/QuestReaders.h"

namespace rules::GameUtils {

std::string GetNewbieEventName(int eventIdx) {
  for (const auto& row : datatables::SpecialEventTable()->EventNewbie_Attribute)
    if (row.EventNewbieIDX == eventIdx) return LocalText("String_Name_Event", row.EventName);
  return std::to_string(eventIdx) + " 이 테이블에 정의되어있지 않습니다.";
}

std::string GetSeasonEventName(int displayType) {
  if (const auto* row = datatables::FindSeasonalEvent(
          datatables::SeasonalEventTable()->SeasonalEvent_Display, displayType))
    return LocalText("String_Name_Event", row->EventName);
  return std::to_string(displayType) + " 디스플레이 타입 없음";
}

std::string GetCashChargeEventName(int64_t eventType) {
  // The row's enum is widened to int64_t instead of narrowing the argument, so a number too large
  // for the enum matches no row rather than wrapping onto a real event.
  for (const auto& row : datatables::CashchargeEventTable()->CashChargeEvent)
    if (static_cast<int64_t>(row.CashChargeEventType) == eventType)
      return LocalText("String_Name_Event", row.EventName);
  return {};
}

std::string GetGroupCashPackageName(nDataTables::GroupCashPackageType type) {
  for (const auto& row : datatables::CashPackageTable()->GroupCashPackage_Display)
    if (row.GroupCashPackageType == type)
      return LocalText("String_Name_CashPackage", row.DetailPackageName);
  return {};
}

nDataTables::ActionPointRankingGroupType ConvertRankTypeToRankGroupType(
    nDataTables::ActionPointRankingType type) {
  const auto* row = FindRankingAttribute(type);
  // Without a row the result is the enum's value 0, which a caller cannot tell from a row that
  // holds 0.
  return row ? row->ActionPointRankingGroupType : nDataTables::ActionPointRankingGroupType{};
}

}  // namespace rules::GameUtils
