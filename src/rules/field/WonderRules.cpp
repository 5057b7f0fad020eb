/*
 * Answers questions about wonders from three sources: the alliance's field-object reply, the
 * alliance building sheets and the server clock. The build check runs from the reply through the
 * existing-wonder and privilege tests to the sheet's start condition. The protection functions
 * share one end tick, the construction tick plus the configured protect time, and differ in which
 * clock they compare it with.
 */
#include "rules/field/WonderRules.h"

#include "base/SaturatingCast.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "rules/alliance/AllianceFieldBuildings.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/TableCache.h"
#include "rules/hero/EffectTexts.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/readers/AllianceReaders.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::WonderFieldObjStateType;

namespace {

// Null when the lord has no alliance or the reply has not arrived. The pointer is borrowed from
// the alliance data, so use it at once instead of storing it.
const pc::AllianceFieldObjInfo* FieldObjects() {
  if (!CheckJoinAlliance()) return nullptr;
  const auto& alliance = core::GameData::MyAllianceInfo;
  if (!alliance || !alliance->rspGetAllianceFieldObjInfo_data) return nullptr;
  return alliance->rspGetAllianceFieldObjInfo_data->AlFOInfo.get();
}

int64_t ProtectTicks() {
  // Widened to 64 bits before multiplying, since a tick count soon outgrows an int.
  return int64_t{GetConstIntValue(nDataTables::ConstValueType::CVT_WonderProtectTimeSec)} * BaseSec;
}

const core::services::Transport* Net() { return core::services::Get<core::services::Transport>(); }

// Adds two strings per matching row, in sheet order, so callers can read the list in pairs.
template <class Rows, class Key>
std::vector<std::string> EffectTexts(const Rows& rows, Key key) {
  std::vector<std::string> texts;
  for (const auto& row : rows) {
    if (key(row)) {
      texts.push_back(GetEffectExplainString(row.EffectTypeID));
      texts.push_back(GetEffectValueString(row.EffectTypeID, row.EffectValue));
    }
  }
  return texts;
}

}  // namespace

std::string GetWonderStateString(WonderFieldObjStateType type) {
  // Indexed by the state's number; slot 0 is a filler that the range check below keeps out of use.
  static constexpr int kKeys[] = {0, 10176, 10174, 10177, 10178, 10183, 10179, 10184};
  const int t = static_cast<int>(type);
  if (t < 1 || t > 7) return "??상태";
  return LocalText("String_UI_Alliance", kKeys[t]);
}

bool CheckExistWonder() {
  const auto* info = FieldObjects();
  if (!info || !info->WonderInfoList) return false;
  for (const auto& w : *info->WonderInfoList)
    if (CheckAlreadyBuildWonder(static_cast<WonderFieldObjStateType>(w.StateType))) return true;
  return false;
}

// The order decides which notice the lord sees: an existing wonder is reported before a missing
// privilege. A failed start condition returns false without a notice from here.
bool CheckPossibleWonderBuild(nDataTables::FieldObjType type) {
  const auto* info = FieldObjects();
  if (!info) return false;
  if (CheckExistWonder()) {
    ShowToast(LocalText("String_UI_Alliance", 16));
    return false;
  }
  if (!CheckPossiblePrivilegeGroup(
          nDataTables::AlliancePrivilegeFunction::ALPF_ConstructAllianceBuilding, true))
    return false;
  for (const auto& row :
       datatables::AllianceBuildingTable()->AllianceFieldBuilding_StartCondition) {
    if (row.FieldObjType != type) continue;
    // The first row of this type settles the answer; later ones are not tried.
    return datatables::MeetsStartCondition(row, info->AllianceMemberCount,
                                           info->TotalAllianceTownLevel,
                                           info->TotalAllianceTechnologyLevel);
  }
  return false;  // no start condition: nothing tells that the alliance qualifies
}

std::vector<std::string> GetWonderEffectStringList(nDataTables::FieldObjType type) {
  return EffectTexts(datatables::AllianceBuildingTable()->Wonder_EffectAttribute,
                     [type](const auto& row) { return row.FieldObjType == type; });
}

std::vector<std::string> GetWonderGuardianEffectStringList(
    nDataTables::WonderObjGuardianType guardian) {
  return EffectTexts(datatables::AllianceBuildingTable()->WonderGuardian_EffectAttribute,
                     [guardian](const auto& row) { return row.WonderObjGuardianType == guardian; });
}

bool CheckProtectedWonderAt(int64_t constructed, int64_t now) {
  if (constructed < 1) return false;
  // Saturating, so a huge construction tick cannot wrap negative and end the protection. Built at
  // 1000 with 500 ticks of protection, the wonder is protected at 1500 but not at 1501.
  return base::SaturatingAdd(constructed, ProtectTicks()) >= now;
}

bool CheckProtectedWonder(int64_t constructed, bool observed) {
  const auto* net = Net();
  const int64_t now =
      net ? (observed ? net->CurServerTickCheckObserve() : net->CurServerTick()) : 0;
  return CheckProtectedWonderAt(constructed, now);
}

// Defaults to the observed continent's clock, unlike the one-argument
// GetWonderProtectedRemainTick.
bool CheckProtectedWonder(int64_t constructed) { return CheckProtectedWonder(constructed, true); }

int64_t GetWonderProtectedRemainTick(int64_t constructed, int64_t now) {
  if (constructed < 1) return -1;
  // Built at 1000 with 500 ticks, this gives 200 at 1300 and 0 at 1500, where
  // CheckProtectedWonderAt still says protected. At 1501 it gives -1, the same value as before
  // construction, so -1 alone does not mean unbuilt.
  return base::SaturatingSub(base::SaturatingAdd(constructed, ProtectTicks()), now);
}

int64_t GetWonderProtectedRemainTick(int64_t constructed) {
  const auto* net = Net();
  return GetWonderProtectedRemainTick(constructed, net ? net->CurServerTick() : 0);
}

}  // namespace rules::GameUtils
