/*
 * Finds ranking rows, works out when a lord may join an alliance event, and raises the start
 * notices. The join checks share one helper that yields the allowed moment, and the forms without
 * `now` feed them the server clock. Notices run in two stages: a delayed callback filters the
 * groups, then the one-group form checks castle level and event state before calling a hook. The
 * hooks live in one shared object, so they must be filled before the delay runs out for a toast to
 * appear.
 */
#include "rules/event/RankingEventRules.h"

#include <optional>

#include "base/Enum.h"
#include "base/NanoTicks.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/services/NotificationHub.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/TableCache.h"
#include "rules/event/EventRules.h"
#include "rules/field/MonsterInvade.h"
#include "rules/field/RaidMonsterRules.h"
#include "rules/text/LocalText.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/MailTable.h"
#include "tables/groups/RankingTable.h"

namespace rules::GameUtils {

using nDataTables::ActionPointRankingGroupType;
using nDataTables::ActionPointRankingType;

namespace {

// Without a Transport the time is 0, and the short forms then compare against tick 0.
int64_t Now() {
  const auto* net = core::services::Get<core::services::Transport>();
  return net ? net->CurServerTime() : 0;
}

// When the lord may take part: the join time moved by the group's limit; nullopt when no
// event is stored or the lord is in no alliance.
std::optional<int64_t> AllianceJoinAllowedAt(ActionPointRankingGroupType group) {
  // Both tests come before the alliance pointers are followed; the join time is read only for a
  // lord who is in an alliance.
  if (!GetActionRankingInfo(group) || !CheckJoinAlliance()) return std::nullopt;
  const auto& alliance = core::GameData::MyAllianceInfo;
  const int64_t joined = alliance->MyAllianceInfo_data->Info->MyAlJoinTime;
  const auto* row = FindRankingGroupAttribute(group);
  // The limit is in seconds while the join time is in nanosecond ticks, hence the conversion: 3600
  // becomes 3,600,000,000,000. Without a group row the limit is 0 and the join time itself is the
  // allowed moment.
  const int64_t limit = row ? row->EventAllianceJoinTimeLimit : 0;
  return base::SaturatingAdd(joined, base::SecToNano(limit));
}

}  // namespace

// The result points into the table's own row, so it must not be used after that table is gone.
const nDataTables::cRanking_Attribute* FindRankingAttribute(ActionPointRankingType type) {
  const auto table = datatables::RankingTable();
  if (!table) return nullptr;
  for (const auto& row : table->Ranking_Attribute)
    if (row.ActionPointRankingType == type) return &row;
  return nullptr;
}

const nDataTables::cRankingGroup_Attribute* FindRankingGroupAttribute(
    ActionPointRankingGroupType group) {
  const auto table = datatables::RankingTable();
  if (!table) return nullptr;
  for (const auto& row : table->RankingGroup_Attribute)
    if (row.ActionPointRankingGroupType == group) return &row;
  return nullptr;
}

const nDataTables::cRankingGroup_Attribute* FindRankingGroupOfRanking(ActionPointRankingType type) {
  const auto* row = FindRankingAttribute(type);
  return row ? FindRankingGroupAttribute(row->ActionPointRankingGroupType) : nullptr;
}

std::vector<ActionPointRankingGroupType> GetAllRankingGroupList() {
  return {ActionPointRankingGroupType::APRGT_RaidEvent,
          ActionPointRankingGroupType::APRGT_MonsterInvadeEvent};
}

std::string GetActionRankingName(ActionPointRankingType type) {
  const auto table = datatables::MailTable();
  if (!table) return {};
  for (const auto& row : table->Mail_RankMailMapping)
    if (row.ActionPointRankingType == type)
      return LocalText("String_Name_Mail", row.RankMailTitleStringKey);
  return {};
}

bool CheckPossibleAllianceJoinActionEventTime(ActionPointRankingGroupType group, int64_t now) {
  const auto allowed = AllianceJoinAllowedAt(group);
  // Strictly later: with an allowed moment of 100, `now` 100 still gives false and 101 gives true,
  // although the remaining time is already 0 at 100.
  return allowed && *allowed < now;
}
bool CheckPossibleAllianceJoinActionEventTime(ActionPointRankingGroupType group) {
  return CheckPossibleAllianceJoinActionEventTime(group, Now());
}

int64_t GetRemainTimePossibleAllianceJoinTime(ActionPointRankingGroupType group, int64_t now) {
  const auto allowed = AllianceJoinAllowedAt(group);
  if (!allowed) return 0;
  // Saturating, so extreme times cannot wrap round into a false remainder.
  const int64_t left = base::SaturatingSub(*allowed, now);
  return left < 1 ? 0 : left;
}
int64_t GetRemainTimePossibleAllianceJoinTime(ActionPointRankingGroupType group) {
  return GetRemainTimePossibleAllianceJoinTime(group, Now());
}

StartEventNoticeHooks& GetStartEventNoticeHooks() {
  // Built on the first call and shared from then on; callers get a reference, so filling it
  // changes what later notices call.
  static StartEventNoticeHooks hooks;
  return hooks;
}

void SetNotifyPopupWithStartEventTime() {
  auto* hub = core::services::Get<core::services::NotificationHub>();
  if (!hub) return;
  const int delay = GetConstIntValue(nDataTables::ConstValueType::CVT_EventNotiDelayTimeSec);
  // The callback captures nothing: tickets, invasion state, castle level and hooks are all read
  // when it fires, not when it is scheduled.
  hub->DelayVoidDelegate(static_cast<float>(delay), [] {
    // In declaration order, so the raid's toast comes before the invasion's.
    for (const auto& member : base::EnumMembers<ActionPointRankingGroupType>()) {
      const auto group = static_cast<ActionPointRankingGroupType>(member.value);
      switch (group) {
        // None is a member of the enumeration too, so it needs its own case to stay out of the
        // default branch.
        case ActionPointRankingGroupType::APRGT_None:
          break;
        case ActionPointRankingGroupType::APRGT_RaidEvent:
          if (GetRaidTicketCount() > 0) SetNotifyPopupWithStartEventTime(group);
          break;
        case ActionPointRankingGroupType::APRGT_MonsterInvadeEvent:
          // Both must be false; an invasion already begun or finished in the alliance gets no
          // start notice.
          if (!CheckMonsterInvadeEventStartInAlliance() && !CheckMonsterInvadeEventEndInAlliance())
            SetNotifyPopupWithStartEventTime(group);
          break;
        // Other groups pass through the same checks, but the one-group form has a toast for the
        // raid and the invasion only.
        default:
          SetNotifyPopupWithStartEventTime(group);
          break;
      }
    }
  });
}

void SetNotifyPopupWithStartEventTime(ActionPointRankingGroupType group) {
  if (GetBuildingLevel(nDataTables::BuildingType::BT_Castle) <
      GetConstIntValue(nDataTables::ConstValueType::CVT_EventNotiCastleLv))
    return;
  if (!CheckOpenActionEvent(group)) return;
  const auto& hooks = GetStartEventNoticeHooks();
  if (group == ActionPointRankingGroupType::APRGT_MonsterInvadeEvent) {
    // The text is looked up only when a hook is there to take it.
    if (hooks.invade) hooks.invade(LocalText("String_UI_EventHall", 96));
  } else if (group == ActionPointRankingGroupType::APRGT_RaidEvent) {
    if (hooks.raid) hooks.raid();
  }
}

}  // namespace rules::GameUtils
