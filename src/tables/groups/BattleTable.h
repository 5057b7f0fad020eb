// Table group Battle: its container and the records of its sheets.
// Readers: datatables::BattleTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cBattle_AttackSynastry(F) \
  F(::nDataTables::UnitGroupType, AtkUnitGroupType, NONE) \
  F(::nDataTables::UnitGroupType, DefUnitGroupType, NONE) \
  F(float, AttackSynastryPer, NONE)
// The defender's group comes before the attacker's, the reverse of Battle_AttackSynastry. Both
// columns have the same enum type, so the compiler does not notice when the two are swapped.
#define NDT_REC_cBattle_DefenseSynastry(F) \
  F(::nDataTables::UnitGroupType, DefUnitGroupType, NONE) \
  F(::nDataTables::UnitGroupType, AtkUnitGroupType, NONE) \
  F(float, DefenseSynastryPer, NONE)
// The first two fields bear the names of their enum types; the ::nDataTables:: qualifier keeps the
// type reachable where the field hides it. The eight slots are separate fields, not an array, so a
// loop over them needs its own list of members.
#define NDT_REC_cBattle_Formation(F) \
  F(::nDataTables::BattleTypeGroup, BattleTypeGroup, NONE) \
  F(::nDataTables::BattleRollTypeGroup, BattleRollTypeGroup, NONE) \
  F(::nDataTables::UnitGroupType, BattleOder1, NONE) \
  F(::nDataTables::UnitGroupType, BattleOder2, NONE) \
  F(::nDataTables::UnitGroupType, BattleOder3, NONE) \
  F(::nDataTables::UnitGroupType, BattleOder4, NONE) \
  F(::nDataTables::UnitGroupType, BattleOder5, NONE) \
  F(::nDataTables::UnitGroupType, BattleOder6, NONE) \
  F(::nDataTables::UnitGroupType, BattleOder7, NONE) \
  F(::nDataTables::UnitGroupType, BattleOder8, NONE)
#define NDT_REC_cBattle_RoundCount(F) \
  F(int32_t, DefenseLordCastleLevel, NONE) \
  F(int32_t, TotalBattleRound, NONE)
// The two Use...RestingPlace columns are int32_t, not bool, so a reader tests them as numbers.
#define NDT_REC_cBattleInjureRate(F) \
  F(::nDataTables::BattleTypeGroup, BattleTypeGroup, NONE) \
  F(float, AttackerinjuredRate, NONE) \
  F(float, DefenderinjuredRate, NONE) \
  F(int32_t, UseAttackerRestingPlace, NONE) \
  F(float, AttackerSpiritRate, NONE) \
  F(int32_t, UseDefenderRestingPlace, NONE) \
  F(float, DefenderSpiritRate, NONE)
// The text after NDT_REC_c has to be spelled like the SHEET entry, small "injured" included,
// because macro names are case-sensitive.
#define NDT_REC_cBattleOder_injured(F) \
  F(::nDataTables::UnitGroupType, UnitGroupTypeName, NONE) \
  F(int32_t, InjuredOder, NONE)
#define NDT_REC_cBattleReportAnnihilationMail(F) \
  F(::nDataTables::BattleTypeGroup, BattleTypeGroup, NONE) \
  F(::nDataTables::BattleRollTypeGroup, ReceiverRollTypeGroup, NONE) \
  F(::nDataTables::MailType, MailType, NONE)
// One row carries four mail types: BattleTypeGroup picks the row, then side and outcome pick the
// column. BattleReportAnnihilationMail instead has one mail type per row and a column for the
// receiver's side.
#define NDT_REC_cBattleReportMailType(F) \
  F(::nDataTables::BattleTypeGroup, BattleTypeGroup, NONE) \
  F(::nDataTables::MailType, AttackWinMT, NONE) \
  F(::nDataTables::MailType, AttackLoseMT, NONE) \
  F(::nDataTables::MailType, DefenseWinMT, NONE) \
  F(::nDataTables::MailType, DefenseLoseMT, NONE)
// The step from a FieldObjType to the sheets that carry a BattleTypeGroup column, such as
// Battle_Formation and BattleInjureRate.
#define NDT_REC_cBattleType_Mapping(F) \
  F(::nDataTables::FieldObjType, FOType, NONE) \
  F(::nDataTables::BattleTypeGroup, BattleTypeGroup, NONE)
#define NDT_REC_cBattleWarningMsg(F) \
  F(::nDataTables::BattleTypeGroup, BattleTypeGroup, NONE) \
  F(int32_t, LevelRange, NONE) \
  F(int32_t, PowerRange, NONE) \
  F(int32_t, BattleWarningMsgStringKey, NONE)
// WallDurabilityReductionRate is an int32_t, whereas the rates in BattleInjureRate are floats, so
// the two should not share conversion code.
#define NDT_REC_cGateWallBurnType(F) \
  F(::nDataTables::WallBattleBurnType, WallBattleBurnType, NONE) \
  F(int32_t, BurningTimeSec, NONE) \
  F(int32_t, WallDefenseValueDecreaseCycleSec, NONE) \
  F(int32_t, DecreaseWallDefenseValue, NONE) \
  F(int32_t, WallDurabilityReductionRate, NONE)
// ScoutInfoList holds a single ScoutInfoType value, in spite of its name.
#define NDT_REC_cScoutInfo_Data(F) \
  F(::nDataTables::ScoutInfoType, ScoutInfoList, NONE) \
  F(int32_t, ScoutBuildingLimitLevel, NONE) \
  F(int32_t, ScoutTown, NONE) \
  F(int32_t, ScoutResource, NONE) \
  F(int32_t, ScoutCamp, NONE) \
  F(int32_t, ScoutPalace, NONE) \
  F(int32_t, ScoutBallista, NONE) \
  F(int32_t, AllianceBuilding, NONE) \
  F(int32_t, WonderBuilding, NONE) \
  F(int32_t, ProtectionFromScout, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Battle(SHEET, GATHER, PART) \
  SHEET(Battle_AttackSynastry) \
  SHEET(Battle_DefenseSynastry) \
  SHEET(Battle_Formation) \
  SHEET(Battle_RoundCount) \
  SHEET(BattleInjureRate) \
  SHEET(BattleOder_injured) \
  SHEET(BattleReportAnnihilationMail) \
  SHEET(BattleReportMailType) \
  SHEET(BattleType_Mapping) \
  SHEET(BattleWarningMsg) \
  SHEET(GateWallBurnType) \
  SHEET(ScoutInfo_Data)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Battle)

class cBattleTable {
 public:
  // Uses the same NDT_GROUP_Battle list as NDT_GROUP_RECORDS above. A new sheet therefore needs
  // two additions: its NDT_REC_c column list and one SHEET entry.
  NDT_GROUP_LISTS(NDT_GROUP_Battle)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
// Keep the returned shared_ptr for as long as rows of its lists are referenced; it is what keeps
// the container alive.
std::shared_ptr<nDataTables::cBattleTable> BattleTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cBattleTable> table);
}  // namespace datatables
