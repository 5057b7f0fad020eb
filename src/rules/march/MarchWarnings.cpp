/*
 * Puts a check in front of risky steps and hands the step on as a callback. Attack checks compare
 * a table row's threshold with the target's level or power, and either run the callback or leave
 * it to a popup. The town move chains two such questions, the second asked from the first one's
 * OK. The continent move asks nothing: its conditions are tested in turn, and the first that fails
 * shows a toast and ends the step.
 */
#include "rules/march/MarchWarnings.h"

#include <memory>
#include <string>

#include "base/NanoTicks.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/NetworkPopups.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/AllianceRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/LoginServerRecords.h"
#include "protocol/MarchRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/TableCache.h"
#include "rules/field/FieldNames.h"
#include "rules/field/MonsterInvade.h"
#include "rules/hero/UnitRules.h"
#include "rules/march/MarchKinds.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/BattleTable.h"
#include "tables/groups/MonsterTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;

namespace {

constexpr std::string_view kField = "String_UI_Field";
constexpr int64_t kSec = 1'000'000'000;

// Null when the group has no row, which both attack checks take as nothing to warn about.
const nDataTables::cBattleWarningMsg* WarningRow(nDataTables::BattleTypeGroup group) {
  for (const auto& row : datatables::BattleTable()->BattleWarningMsg)
    if (row.BattleTypeGroup == group) return &row;
  return nullptr;
}

void Warn(const nDataTables::cBattleWarningMsg& row, StepCallback cb) {
  ShowTitledActionPopup(LocalText("String_UI_Ok", 100036),
                        LocalText(kField, row.BattleWarningMsgStringKey),
                        LocalText("String_UI_Ok", 100037), std::move(cb));
}

// An empty std::function throws when called, so callers may pass no step at all.
void Run(const StepCallback& cb) {
  if (cb) cb();
}

// Reads 0 before the town is loaded, which makes the level gap the target's full level.
int CastleLevel() {
  const auto& town = core::GameData::MyTownInfo;
  return town ? town->GetCastleLevel() : 0;
}

// Looks at single marches only; rallies are not searched.
bool AnyMarchLeaderBuffed() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyMarchList_data || !town->MyMarchList_data->SingleInfoList) return false;
  for (const auto& m : *town->MyMarchList_data->SingleInfoList)
    if (m.LeaderBuffInfo && CheckMarchLeaderBuff(*m.LeaderBuffInfo)) return true;
  return false;
}

void ConfirmInvasion(StepCallback cb) {
  if (!CheckMonsterInvadeEventStartInAlliance()) return Run(cb);
  constexpr std::string_view kHall = "String_UI_EventHall";
  ShowTitledActionPopup(LocalText(kHall, 117), LocalText(kHall, 118), LocalText(kHall, 121),
                        std::move(cb));
}

// Both ids must be present and mine non-empty, so two blank ids never pass as a match.
bool IAmAllianceLeader() {
  if (!CheckJoinAlliance()) return false;
  const auto& alliance = core::GameData::MyAllianceInfo;
  const auto* leader = alliance ? alliance->GetLeaderProfile() : nullptr;
  const auto& login = core::GameData::rspLogin_data;
  return leader && leader->LordID && login && login->LordID && !login->LordID->empty() &&
         *leader->LordID == *login->LordID;
}

}  // namespace

void CheckAttackWarning(nDataTables::BattleTypeGroup group, int targetLevel, StepCallback cb) {
  const auto* row = WarningRow(group);
  // The bound is inclusive: with a LevelRange of 5 and a castle at 10, a level 15 target warns and
  // a level 14 one doesn't.
  if (row && targetLevel - CastleLevel() >= row->LevelRange) return Warn(*row, std::move(cb));
  Run(cb);
}

void CheckAttackWarning(nDataTables::BattleTypeGroup group, nDataTables::FieldObjType type,
                        int level, float curPower, StepCallback cb) {
  const auto* row = WarningRow(group);
  if (!row) return Run(cb);
  const nDataTables::cMonster* monster = nullptr;
  for (const auto& m : datatables::MonsterTable()->Monster)
    if (m.FieldObjType == type && m.MonsterLevel == level) {
      monster = &m;
      break;
    }
  // A monster missing from the table has power 0, so the floor is 0 and no real power falls below
  // it.
  const float power =
      monster ? GetPower(std::optional<std::vector<pc::UnitObj>>(GetMonsterUnitObjList(*monster)))
              : 0.0f;
  // With a monster power of 1000 and a PowerRange of 20 the floor is about 800: bringing 700
  // warns, 900 goes straight on.
  const float floor = power * static_cast<float>(100 - row->PowerRange) * 0.01f;
  if (curPower < floor) return Warn(*row, std::move(cb));
  Run(cb);
}

void CheckConfirmMoveTown(StepCallback cb) {
  if (AnyMarchLeaderBuffed()) {
    // The callback moves into the popup's lambda, which outlives this call. OK leads to the
    // invasion question, not directly to the step.
    ShowActionPopup(LocalText("String_UI_LeaderBuff", 25), "",
                    [cb = std::move(cb)] { ConfirmInvasion(cb); });
    return;
  }
  ConfirmInvasion(std::move(cb));
}

// The order of the tests decides which notice a player sees when several conditions fail, as only
// the first is shown.
bool PossibleMoveContinent(const StepCallback& cb, int64_t now) {
  if (IAmAllianceLeader()) {
    ShowToast(LocalText(kField, 10097));
    return false;
  }
  if (GetItemCount(nDataTables::ItemType::IT_ContinentMoveRandom) <= 0) {
    ShowToast(LocalText(kField, 10096));
    return false;
  }
  const int limitLevel = core::GameConst::ContinentMoveLimitLevel;
  if (CastleLevel() > limitLevel) {
    // The limit level itself is still allowed, so the notice names the first refused one: with a
    // limit of 10, level 10 passes and the text says 11.
    ShowToast(LocalText(kField, 10095, limitLevel + 1));
    return false;
  }
  const int64_t limitSec =
      GetConstIntValue(nDataTables::ConstValueType::CVT_ContinentMoveLimit_AccountCreateTime);
  const auto& login = core::GameData::rspLoginByExtAuthkey;
  // Without login data the creation time is 0, so the age equals the whole server time. The
  // subtraction saturates instead of overflowing.
  const int64_t age = base::SaturatingSub(now, login ? login->AccountCreateTime : 0);
  // Only accounts younger than or exactly at the limit may move. The limit is in seconds and the
  // age in nanoseconds, so one is converted here and the other for the text.
  if (age > base::SecToNano(limitSec)) {
    ShowToast(LocalText(kField, 61, GetTimeTextUseSec(limitSec), GetTimeTextUseSec(age / kSec)));
    return false;
  }
  Run(cb);
  return true;
}

bool PossibleMoveContinent(const StepCallback& cb) {
  const auto* net = core::services::Get<core::services::Transport>();
  return PossibleMoveContinent(cb, net ? net->CurServerTime() : 0);
}

void OpenNotiPopupForFieldObjectNotExist() {
  if (auto* ui = core::services::Get<core::services::NetworkPopups>()) ui->CloseAllPopups();
  ShowToast(LocalText(kField, 10107));
}

}  // namespace rules::GameUtils
