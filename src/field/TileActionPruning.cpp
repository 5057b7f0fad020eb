/*
 * Prunes the tile ring's button list down to what the live state of the object allows.
 * ModifyActionButton is the way in: it picks one Check function by object type, and that function
 * works out facts from the records, the player's march list and the tables, then calls Remove on
 * the same list. Nothing is put back once removed, so the rules combine as a series of exclusions,
 * and a button survives only if no rule names it. The bookmark step runs last for each object
 * type, including types with no Check function.
 */
#include "field/TileActionPruning.h"

#include <algorithm>
#include <initializer_list>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/MarchRecords.h"
#include "protocol/WorldContentCommands.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/hero/SkillUseChecks.h"
#include "tables/groups/AllianceBuildingTable.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using B = nDataTables::FieldActionButtonType;
using nDataTables::FieldObjType;
using IFFT = nDataTables::IdentificationFriendOrFoeType;

namespace {

using Groups = std::vector<TileActionBtnDataGroup>;

// Groups without a data row are kept, because there is no button type to compare. Naming a button
// the list does not hold is harmless, so callers can pass the full set a state rules out. The
// order of the survivors does not change.
void Remove(Groups& groups, std::initializer_list<B> buttons) {
  groups.erase(std::remove_if(groups.begin(), groups.end(),
                              [&](const TileActionBtnDataGroup& g) {
                                return g.data &&
                                       std::find(buttons.begin(), buttons.end(),
                                                 g.data->FieldActionButtonType) != buttons.end();
                              }),
               groups.end());
}

// Returns null when the town, its march data or the single-march list is not there. The pointer
// looks straight into GameData, so use it at once and do not store it.
const std::vector<pc::SingleMarchInfo>* MySingleMarches() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyMarchList_data || !town->MyMarchList_data->SingleInfoList) return nullptr;
  return &*town->MyMarchList_data->SingleInfoList;
}

// A march counts only when it has a destination, that destination is this cell and its state is
// arrived; one still on the way does not. The extra test runs last, on marches that passed the
// others, and the first match ends the search.
bool MyMarchHere(const std::vector<int32_t>& cell, auto&& also) {
  if (const auto* list = MySingleMarches())
    for (const auto& m : *list)
      if (m.DstPos && GU::CheckSamePos(*m.DstPos, cell) &&
          m.CurrentState ==
              static_cast<uint16_t>(nDataTables::SingleMarchCurrentState::SMCS_ArrivedAtDest) &&
          also(m))
        return true;
  return false;
}

// An own march that has arrived at the cell and targets this kind of object.
bool ArrivedHere(const std::vector<int32_t>& cell, FieldObjType type) {
  return MyMarchHere(
      cell, [&](const pc::SingleMarchInfo& m) { return m.FOType == static_cast<uint16_t>(type); });
}

// A missing owner is passed on as empty text, so CheckMyAlliance decides that case too.
bool Mine(const std::optional<std::string>& ownerAlliance) {
  return GU::CheckMyAlliance(ownerAlliance.value_or(""));
}

// Looks for the row with exactly this type and level. The value is compared with a record's
// durability by equality, so it must come from the table unrounded.
float Durability(FieldObjType type, int32_t level) {
  for (const auto& r : datatables::AllianceBuildingTable()->AllianceBuilding_RequirementsPerLevel)
    if (r.FieldObjType == type && r.AllianceBuildingLevel == level) return r.Durability;
  return 0;
}

// A missing list counts as no march of mine, the same as an empty one.
bool AnyMarchOfMine(const std::optional<std::vector<pc::OccupyingMarchInfo>>& list) {
  if (list)
    for (const auto& m : *list)
      if (GU::CheckMeUseLordID(m.LordUUID.value_or(""))) return true;
  return false;
}

// Two independent prunings: support buttons depend on the player's own marches, skill buttons on
// whether their timed skill is running.
void CheckTown(Groups& groups, const TileActionRecords&, const std::vector<int32_t>& cell) {
  // The purpose matters here, not the object type: a march that arrived at the town for another
  // reason does not keep the support buttons.
  const bool supporting = MyMarchHere(cell, [](const pc::SingleMarchInfo& m) {
    return m.Purpose == static_cast<uint16_t>(nDataTables::SingleMarchPurpose::SMPP_SupportTroop);
  });
  if (!supporting) Remove(groups, {B::FABT_MySupportTroopInfo, B::FABT_Return});
  groups.erase(
      std::remove_if(groups.begin(), groups.end(),
                     [](const TileActionBtnDataGroup& g) {
                       // Buttons tied to no timed skill carry DAST_None and always pass; the
                       // others stay only while their skill is active.
                       return g.data &&
                              g.data->DurationActiveSkillType !=
                                  nDataTables::DurationActiveSkillType::DAST_None &&
                              !GU::CheckDurationActiveskillActive(g.data->DurationActiveSkillType);
                     }),
      groups.end());
}

// Sorts the buttons by owner, state and durability. Suppose the level 1 value is 1000 and the own
// fortress is level 1. Building at 600 keeps Build and drops Station, Repair and Upgrade; building
// at 1000 keeps Upgrade instead of Build. Once it is neither building nor being destroyed, 1000
// keeps Station and 600 keeps Repair.
void CheckAllianceFortress(Groups& groups, const TileActionRecords& r,
                           const std::vector<int32_t>& cell, FieldObjType type) {
  // Done before the record check, because it needs only the own march list; Return is pruned even
  // when there is no short record.
  if (!ArrivedHere(cell, type)) Remove(groups, {B::FABT_Return});
  if (!r.fortressShort) return;
  const auto& f = *r.fortressShort;
  using S = nDataTables::AllanceFortressStateType;
  const auto state = static_cast<S>(f.FortressStateType);
  // The relation takes in both the owner alliance and the occupying lord, while mine below looks
  // at the owner alliance alone. The two can differ, so they are not interchangeable.
  const IFFT rel = GU::GetIdentificationFriendOrFoeType(f.OwnerAllianceUUID.value_or(""),
                                                        f.OccupierLordUUID.value_or(""));
  const bool mine = Mine(f.OwnerAllianceUUID);
  // Full is the value for this fortress's own type and level. The Build rule instead measures
  // against the first fortress at level 1, whatever the type at hand.
  const float full = Durability(static_cast<FieldObjType>(f.Type), f.Level);
  const float first = Durability(FieldObjType::FO_AllianceFortress1, 1);
  const bool building = state == S::AFST_Incomplete || state == S::AFST_Building;
  // Reinforcing stays only for a fortress that is being destroyed and whose relation is not enemy.
  if (rel == IFFT::IFFT_Enemy || state != S::AFST_Destroying)
    Remove(groups, {B::FABT_SupportTroop});
  if (rel == IFFT::IFFT_Ally) Remove(groups, {B::FABT_Attack, B::FABT_Declare});
  if (!mine || f.Durability != full || building || state == S::AFST_Destroying)
    Remove(groups, {B::FABT_Station, B::FABT_AssembleStation});
  // Being destroyed does not exclude repair: an own fortress below full durability keeps these
  // buttons in that state, while Station goes.
  if (!mine || building || f.Durability == full)
    Remove(groups, {B::FABT_Repair, B::FABT_AssembleRepair});
  if (!mine || !building || !(f.Durability < first))
    Remove(groups, {B::FABT_Build, B::FABT_AssembleBuild});
  // Written as the negation of what must hold: own, full durability and still in a building state.
  if (!(mine && f.Durability == full && building))
    Remove(groups, {B::FABT_Upgrade, B::FABT_AssembleUpgrade});
}

// An own march already on the farm works both ways: it keeps Return and takes out Gather, so the
// two are never left together.
void CheckAllianceFarm(Groups& groups, const TileActionRecords& r, const std::vector<int32_t>& cell,
                       FieldObjType type) {
  const bool here = ArrivedHere(cell, type);
  if (!here) Remove(groups, {B::FABT_Return});
  if (!r.alFarmShort) return;
  using S = nDataTables::AllianceFarmStateType;
  const auto state = static_cast<S>(r.alFarmShort->FarmStateType);
  const bool mine = Mine(r.alFarmShort->OwnerAllianceUUID);
  // Incomplete and Building are treated alike: both allow Build and forbid Gather.
  const bool building = state == S::AFAST_Incomplete || state == S::AFAST_Building;
  if (!mine || !building) Remove(groups, {B::FABT_Build});
  if (!mine || building || state == S::AFAST_Exhausted || here) Remove(groups, {B::FABT_Gather});
}

// The short record decides Build and the deposit buttons; Withdraw also needs the detail, which
// may be absent while the short record is there.
void CheckAllianceDepot(Groups& groups, const TileActionRecords& r,
                        const std::vector<int32_t>& cell, FieldObjType type) {
  if (!ArrivedHere(cell, type)) Remove(groups, {B::FABT_Return});
  if (!r.alDepotShort) return;
  using S = nDataTables::AllianceDepotStateType;
  const auto state = static_cast<S>(r.alDepotShort->DepotStateType);
  const bool mine = Mine(r.alDepotShort->OwnerAllianceUUID);
  if (!mine || (state != S::ADST_Incomplete && state != S::ADST_Building))
    Remove(groups, {B::FABT_Build});
  if (!mine || state != S::ADST_Active)
    Remove(groups, {B::FABT_Deposit, B::FABT_ResourceContribution});
  const auto* info = r.alDepotDetail ? r.alDepotDetail->DepotInfo.get() : nullptr;
  // A gap anywhere on the way to the wallet counts as an empty wallet, so Withdraw stays hidden
  // until the detail shows something stored.
  const bool emptyWallet = !info || !info->MyStoredDepotInfo ||
                           !info->MyStoredDepotInfo->AlliancePublicWallet ||
                           info->MyStoredDepotInfo->AlliancePublicWallet->empty();
  if (!mine || state != S::ADST_Active || emptyWallet) Remove(groups, {B::FABT_Withdraw});
}

// Without palace information the siege counts as not started, and the hostile buttons go.
void CheckPalaceBallista(Groups& groups) {
  const auto& palace = core::GameData::PalaceInfo;
  const bool siege =
      palace && palace->shortPalaceSummaryInfo && palace->shortPalaceSummaryInfo->IsStartSiege;
  if (!siege) Remove(groups, {B::FABT_Attack, B::FABT_Scout, B::FABT_Declare});
}

// Runs in three steps: Return by the marches in the detail, then the buttons for a wonder the
// alliance does not own, then the state rules for one it does.
void CheckWonder(Groups& groups, const TileActionRecords& r) {
  // The own marches are looked up in the wonder's detail rather than in the town's march list, so
  // without a detail Return is removed.
  if (!r.wonderDetail || !AnyMarchOfMine(r.wonderDetail->OccupyingMarchInfoList))
    Remove(groups, {B::FABT_Return});
  if (!r.wonderShort) return;
  const auto& w = *r.wonderShort;
  const bool ours = GU::GetIdentificationFriendOrFoeTypeUseAllianceUUID(
                        w.OwnerAllianceUUID.value_or("")) == IFFT::IFFT_Ally;
  // For a wonder that is not ours, the building and stationing buttons go in both branches. The
  // only difference is SupportTroop, which stays when the own alliance is the occupier.
  if (!ours) {
    const std::string occupier = w.OccupierAllianceUUID.value_or("");
    if (occupier.empty() || !GU::CheckMyAlliance(occupier))
      Remove(groups, {B::FABT_Station, B::FABT_AssembleStation, B::FABT_Build,
                      B::FABT_AssembleBuild, B::FABT_Repair, B::FABT_AssembleRepair,
                      B::FABT_Upgrade, B::FABT_AssembleUpgrade, B::FABT_SupportTroop});
    else
      Remove(groups,
             {B::FABT_Station, B::FABT_AssembleStation, B::FABT_Build, B::FABT_AssembleBuild,
              B::FABT_Repair, B::FABT_AssembleRepair, B::FABT_Upgrade, B::FABT_AssembleUpgrade});
    // The state rules below are meant for an own wonder only; falling through would prune the rows
    // of others by state as well.
    return;
  }
  using S = nDataTables::WonderFieldObjStateType;
  // Each state pair leaves one kind of work: Build while incomplete or building, Station while
  // empty or occupied, Repair while damaged or repairing. Upgrade goes in all of them.
  switch (static_cast<S>(w.StateType)) {
    case S::WFST_Incomplete:
    case S::WFST_Building:
      Remove(groups, {B::FABT_Station, B::FABT_AssembleStation, B::FABT_Repair,
                      B::FABT_AssembleRepair, B::FABT_Attack, B::FABT_Declare, B::FABT_Upgrade,
                      B::FABT_AssembleUpgrade, B::FABT_SupportTroop});
      break;
    case S::WFST_Empty:
    case S::WFST_Occupied:
      Remove(groups, {B::FABT_Build, B::FABT_AssembleBuild, B::FABT_Repair, B::FABT_AssembleRepair,
                      B::FABT_Attack, B::FABT_Declare, B::FABT_Upgrade, B::FABT_AssembleUpgrade,
                      B::FABT_SupportTroop});
      break;
    case S::WFST_Damaged:
    case S::WFST_Repairing:
      Remove(groups, {B::FABT_Station, B::FABT_AssembleStation, B::FABT_Build,
                      B::FABT_AssembleBuild, B::FABT_Attack, B::FABT_Declare, B::FABT_Upgrade,
                      B::FABT_AssembleUpgrade, B::FABT_SupportTroop});
      break;
    // The one listed state in which an own wonder keeps Attack, Declare and SupportTroop; Return
    // is dropped here even if an own march is present.
    case S::WFST_Destroying:
      Remove(groups, {B::FABT_Station, B::FABT_AssembleStation, B::FABT_Build,
                      B::FABT_AssembleBuild, B::FABT_Repair, B::FABT_AssembleRepair,
                      B::FABT_Upgrade, B::FABT_AssembleUpgrade, B::FABT_Return});
      break;
    // A state not listed prunes nothing further.
    default:
      break;
  }
}

void CheckAllianceMonster(Groups& groups, const TileActionRecords& r) {
  // Only the own alliance's monster has a detail; others keep their rows.
  if (!r.alMonsterDetail) return;
  const auto& m = *r.alMonsterDetail;
  if (!AnyMarchOfMine(m.OccupyingMarchInfoList)) Remove(groups, {B::FABT_Return});
  using S = nDataTables::AllianceMonsterStateType;
  // Build stays until the monster is idle, the gate button appears from idle on, and Attack and
  // Declare remain only once it is summoned.
  switch (static_cast<S>(m.StateType)) {
    case S::AMST_None:
    case S::AMST_Incomplete:
    case S::AMST_Building:
      Remove(groups, {B::FABT_Attack, B::FABT_Declare, B::FABT_AllianceMonsterGate});
      break;
    case S::AMST_Idle:
      Remove(groups, {B::FABT_Attack, B::FABT_Declare, B::FABT_Build});
      break;
    case S::AMST_Summon:
      Remove(groups, {B::FABT_Build});
      break;
  }
}

}  // namespace

void ModifyActionButton(FieldObjType type, Groups& groups, const TileActionRecords& records,
                        const std::vector<int32_t>& cell) {
  // The range tests compare enum values as integers, so they depend on the fortress, ballista and
  // wonder types each staying in one unbroken run. A type placed between two end points would get
  // that run's rules.
  const int k = static_cast<int>(type);
  if (type == FieldObjType::FO_Town)
    CheckTown(groups, records, cell);
  else if (k >= static_cast<int>(FieldObjType::FO_AllianceFortress1) &&
           k <= static_cast<int>(FieldObjType::FO_AllianceFortress5))
    CheckAllianceFortress(groups, records, cell, type);
  else if (type == FieldObjType::FO_AllianceFarm1)
    CheckAllianceFarm(groups, records, cell, type);
  else if (type == FieldObjType::FO_AllianceDepot)
    CheckAllianceDepot(groups, records, cell, type);
  else if (k >= static_cast<int>(FieldObjType::FO_FootmanBallista) &&
           k <= static_cast<int>(FieldObjType::FO_SiegeBallista))
    CheckPalaceBallista(groups);
  else if (k >= static_cast<int>(FieldObjType::FO_Wonder1) &&
           k <= static_cast<int>(FieldObjType::FO_Wonder7))
    CheckWonder(groups, records);
  else if (type == FieldObjType::FO_AllianceMonster1)
    CheckAllianceMonster(groups, records);
  // Only one of the two bookmark buttons can survive, chosen by whether this cell is already
  // bookmarked.
  if (GU::CheckAllianceBookmarkWhichHave(cell))
    Remove(groups, {B::FABT_AllianceMark});
  else
    Remove(groups, {B::FABT_Unmark});
}

}  // namespace field
