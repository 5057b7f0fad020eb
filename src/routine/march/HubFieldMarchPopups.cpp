// March popup openers.
#include "routine/march/HubFieldMarchPopups.h"

#include <algorithm>

#include "protocol/AllianceRecords.h"
#include "protocol/FieldObjectRecords.h"
#include "routine/march/HubFieldCommon.h"
#include "rules/march/MarchChecks.h"
#include "rules/town/Capacities.h"
#include "tables/groups/RallyTable.h"

namespace routine {

using namespace field;
using nDataTables::FieldObjType;
using nDataTables::SingleMarchPurpose;

// One hook table serves the whole process, built on the first call and returned by reference, so a
// hook set through it is seen by later openers. An opener tests its hook before calling it, so an
// unset hook means that no popup opens.
MarchPopupHooks& GetMarchPopupHooks() {
  static MarchPopupHooks hooks;
  return hooks;
}

::field::SelectUnitPopup_Base* HubFieldMarchPopups::OpenPopup_SelectUnit(FieldObjType type) {
  // Runs no march check: the component has to be returned to the caller at once, which a
  // continuation passed to a check could not do.
  auto& open = GetMarchPopupHooks().selectUnit;
  return open ? open(type) : nullptr;
}

void HubFieldMarchPopups::OpenPopup_SelectMultiMarchTime(
    const Coordinate& pos, FieldObjType type, int32_t curSupportUnitCount,
    int32_t maxSupportUnitCount, int32_t subTargetType, bool onTownShield,
    int64_t wonderConstructedTick, uint8_t foLv, const std::string& lordNickname,
    const std::string& occupierAlName, const std::string& ownerAlName) {
  // The table supplies the march purpose for the check. Without the table the popup stays closed,
  // just as for a target that has no row.
  const auto rally = datatables::RallyTable();
  if (!rally) return;
  const auto& rows = rally->MultiMarchStartCondition;
  // The first row for the target type decides; a later row with the same type would be ignored.
  auto row = std::find_if(rows.begin(), rows.end(),
                          [&](const auto& r) { return r.TargetFieldObjectType == type; });
  if (row == rows.end()) return;  // no rally on such a target
  // The lambda copies its values, including the position and names that came in as references, so
  // it stays valid even if the check runs it after this method has returned. The shield flag and
  // the wonder tick serve the check alone and are not passed to the popup.
  rules::GameUtils::CheckMarch_Assemble(
      type, foLv, pos, row->MarchPurpose, onTownShield, wonderConstructedTick, [=] {
        // The hook is looked up when the march is allowed, not when the check starts, so the
        // current hook is the one used.
        if (auto& open = GetMarchPopupHooks().selectMultiMarchTime)
          open(pos, type, curSupportUnitCount, maxSupportUnitCount, subTargetType, foLv,
               lordNickname, occupierAlName, ownerAlName);
      });
}

// The last argument is ignored. The popup gets empty names, and maxTroopCount goes through
// unchanged, without the per-lord rally limit that the rally version applies.
void HubFieldMarchPopups::OpenPopup_SupportTroop_Single(const Coordinate& pos, FieldObjType type,
                                                        int32_t foLv, int32_t curTroopCount,
                                                        int32_t maxTroopCount, int32_t state,
                                                        SingleMarchPurpose purpose, int64_t) {
  rules::GameUtils::CheckMarch_Single(type, foLv, purpose, pos, [=] {
    if (auto& open = GetMarchPopupHooks().supportTroop)
      open(pos, type, foLv, curTroopCount, maxTroopCount, state, purpose, {}, {}, {});
  });
}

// Opens directly, without a march check. With a per-lord limit of 20000, a rally with
// maxTroopCount 50000 opens with 20000, while one with 5000 keeps 5000.
void HubFieldMarchPopups::OpenPopup_SupportTroop_Multi(
    const Coordinate& pos, FieldObjType type, int32_t foLv, int32_t curTroopCount,
    int32_t maxTroopCount, int32_t state, nDataTables::MultiMarchPurpose,
    const std::string& nickname, const std::string& alName, const std::string& ownerAlName) {
  // The ring sends no target without a rally row here; joining always marches as a rally join.
  // A lord may add no more than the per-lord rally limit, whatever the rally could still take.
  const int32_t cap = std::min(maxTroopCount, rules::GameUtils::GetMaxMultiMarchJoinUnit());
  if (auto& open = GetMarchPopupHooks().supportTroop)
    open(pos, type, foLv, curTroopCount, cap, state, SingleMarchPurpose::SMPP_JoinMultiMarch,
         nickname, alName, ownerAlName);
}

void HubFieldMarchPopups::OpenPopup_AllianceStorage(const pc::FieldAllianceDepotDetailInfo& depot,
                                                    SingleMarchPurpose purpose) {
  // The continuation carries its own copy of the record, so it does not depend on how long the
  // caller keeps the depot.
  const pc::FieldAllianceDepotDetailInfo kept = depot;
  rules::GameUtils::CheckMarch_AlStorage(depot.Level, purpose, List(depot.Pos), [kept, purpose] {
    // The flag is true for SMPP_SupportResource and false for any other purpose.
    if (auto& open = GetMarchPopupHooks().allianceStorage)
      open(kept, purpose == SingleMarchPurpose::SMPP_SupportResource);
  });
}

// Checked as a resource support march to a town, using the level and position from the profile.
// The popup receives a copy of the whole profile.
void HubFieldMarchPopups::OpenPopup_TradingPost(const pc::AllianceLordProfile& profile) {
  const pc::AllianceLordProfile kept = profile;
  rules::GameUtils::CheckMarch_Single(FieldObjType::FO_Town, profile.TownLv,
                                      SingleMarchPurpose::SMPP_SupportResource,
                                      List(profile.TownPos), [kept] {
                                        if (auto& open = GetMarchPopupHooks().tradingPost)
                                          open(kept);
                                      });
}

void HubFieldMarchPopups::OpenPopup_FieldScoutInfo(FieldObjType type, int32_t foLv,
                                                   const Coordinate& pos, int32_t greatmanType,
                                                   const std::string& allianceInit,
                                                   const std::string& nickname,
                                                   const std::string& lordID, bool onTownShield,
                                                   int64_t constructedTick) {
  // No check runs here: the shield flag and the constructed tick are handed on for the popup side
  // to use.
  if (auto& open = GetMarchPopupHooks().fieldScoutInfo)
    open(type, foLv, pos, greatmanType, allianceInit, nickname, lordID, onTownShield,
         constructedTick);
}

void HubFieldMarchPopups::NotifyChangeSelectUnitList() {
  Notify([](core::GameNotification& v) { v.OnChangeSelectUnitList(); });
}

void HubFieldMarchPopups::NotifyChangeTotalUnitCountInSelectUnitPopup(
    int32_t curSelectedUnitCount, int32_t maxSelectedUnitCount) {
  // The counts are captured by reference, so Notify has to run the lambda before it returns.
  Notify([&](core::GameNotification& v) {
    v.OnChangeTotalUnitCountInSelectUnitPopup(curSelectedUnitCount, maxSelectedUnitCount);
  });
}

}  // namespace routine
