// Table group Effect: its container and the records of its sheets.
// Readers: datatables::EffectTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/UnitEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cBattlEffect_Mapping_ATK(F) \
  F(::nDataTables::BattleTypeGroup, BattleTypeGroup, NONE) \
  F(::nDataTables::BattleRollTypeGroup, BattleRollTypeGroup, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroupType, NONE) \
  F(::nDataTables::EffectType, EffectType1, NONE) \
  F(::nDataTables::EffectType, EffectType2, NONE) \
  F(::nDataTables::EffectType, EffectType3, NONE) \
  F(::nDataTables::EffectType, EffectType4, NONE) \
  F(::nDataTables::EffectType, EffectType5, NONE) \
  F(::nDataTables::EffectType, EffectType6, NONE) \
  F(::nDataTables::EffectType, EffectType7, NONE) \
  F(::nDataTables::EffectType, EffectType8, NONE) \
  F(::nDataTables::EffectType, EffectType9, NONE) \
  F(::nDataTables::EffectType, EffectType10, NONE) \
  F(::nDataTables::EffectType, EffectType11, NONE) \
  F(::nDataTables::EffectType, EffectType12, NONE) \
  F(::nDataTables::EffectType, EffectType13, NONE) \
  F(::nDataTables::EffectType, EffectType14, NONE) \
  F(::nDataTables::EffectType, EffectType15, NONE) \
  F(::nDataTables::EffectType, EffectType16, NONE) \
  F(::nDataTables::EffectType, EffectType17, NONE) \
  F(::nDataTables::EffectType, EffectType18, NONE) \
  F(::nDataTables::EffectType, EffectType19, NONE) \
  F(::nDataTables::EffectType, EffectType20, NONE)
// Forwards F to the ATK list, so a DEF row has the same 23 fields in the same order: three
// selectors and twenty effect slots. A column added to or removed from ATK changes DEF and HP with
// it; a sheet that has to differ needs a list of its own.
#define NDT_REC_cBattlEffect_Mapping_DEF(F) NDT_REC_cBattlEffect_Mapping_ATK(F)
#define NDT_REC_cBattlEffect_Mapping_HP(F) NDT_REC_cBattlEffect_Mapping_ATK(F)
// Both unit groups have the same enum type, so swapping source and destination in a reader still
// compiles. Only the member names tell the two directions apart.
#define NDT_REC_cBattlEffect_Synastry_ATK(F) \
  F(::nDataTables::UnitGroupType, SrcUnitGroupType, NONE) \
  F(::nDataTables::UnitGroupType, DstUnitGroupType, NONE) \
  F(::nDataTables::EffectType, EffectType1, NONE) \
  F(::nDataTables::EffectType, EffectType2, NONE) \
  F(::nDataTables::EffectType, EffectType3, NONE) \
  F(::nDataTables::EffectType, EffectType4, NONE) \
  F(::nDataTables::EffectType, EffectType5, NONE) \
  F(::nDataTables::EffectType, EffectType6, NONE) \
  F(::nDataTables::EffectType, EffectType7, NONE)
// Shares the ATK columns, two unit groups and seven effect slots, so the two sheets must keep the
// same layout.
#define NDT_REC_cBattlEffect_Synastry_DEF(F) NDT_REC_cBattlEffect_Synastry_ATK(F)
// Holds two parallel sets of content, switch and string key, one for the warning and one for the
// end. The Use columns are int32_t, not bool, and the texts are integer keys rather than strings.
#define NDT_REC_cBuff_AdvenceInform(F) \
  F(::nDataTables::BuffEffectGroupType, BuffEffectGroupType, NONE) \
  F(int32_t, ForewarnNotificationTime, NONE) \
  F(::nDataTables::PushContentType, WarningPushContent, NONE) \
  F(int32_t, UseWarningNoti, NONE) \
  F(int32_t, WarningStringKey, NONE) \
  F(::nDataTables::PushContentType, EndPushContent, NONE) \
  F(int32_t, UseEndNoti, NONE) \
  F(int32_t, EndStringKey, NONE)
// A row names its effect by EffectTypeID only. A reader that needs the EffectType goes on to
// Effect_Attribute, whose rows carry both.
#define NDT_REC_cBuff_Attribute(F) \
  F(::nDataTables::BuffEffectIDType, BuffEffectIDType, NONE) \
  F(::nDataTables::BuffEffectGroupType, BuffEffectGroupType, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(float, BuffEffectValue, NONE) \
  F(int32_t, BuffTimeOverlap, NONE) \
  F(int32_t, UseEvent, NONE) \
  F(::nDataTables::IconDisplayAtlasType, IconDisplayAtlasType, NONE) \
  F(std::string, BuffIcon, NONE)
// The order column is DisplayListorder here, Displayorder in TownBuff_Display and DisplayOrder in
// VoucherBuff_Display, so code written for one of these records does not compile unchanged for
// another.
#define NDT_REC_cBuffPopupList_Display(F) \
  F(::nDataTables::BuffEffectGroupType, BuffEffectGroupType, NONE) \
  F(int32_t, DisplayListorder, NONE) \
  F(::nDataTables::IconDisplayAtlasType, IconDisplayAtlasType, NONE) \
  F(std::string, TownBuffIcon, NONE) \
  F(int32_t, TownBuffName, NONE) \
  F(int32_t, TownBuffExplain, NONE)
// The duration is a 32-bit count of seconds; widen it before converting to milliseconds. Thirty
// days is 2,592,000 seconds and fits, but times 1000 it is 2,592,000,000, above the int32_t limit
// of 2,147,483,647.
#define NDT_REC_cDurationActiveEffect(F) \
  F(::nDataTables::DurationActiveSkillType, DurationActiveSkillType, NONE) \
  F(int32_t, EffectApplyCount, NONE) \
  F(int32_t, DurationTimeSec, NONE)
// Links an EffectTypeID to its EffectType. Several fields bear the name of their own enum, which
// is why the types are written with the full ::nDataTables:: path: inside the record the bare name
// would find the member instead of the enum.
#define NDT_REC_cEffect_Attribute(F) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(::nDataTables::EffectType, EffectType, NONE) \
  F(::nDataTables::EffectArgApplyType, EffectArgApplyType, NONE) \
  F(::nDataTables::EffectApplyRangeType, EffectApplyRangeType, NONE) \
  F(int32_t, EffectNameStringKey, NONE) \
  F(int32_t, StringColorValue, NONE) \
  F(::nDataTables::EffectDisplayType, EffectDisplayType, NONE)
// The five effects are separate numbered members, not an array. A sixth column would also need a
// change in any reader that names the slots one by one.
#define NDT_REC_cEffectGroupAttribute(F) \
  F(::nDataTables::EffectGroupType, EffectGroupType, NONE) \
  F(::nDataTables::EffectType, EffectType1, NONE) \
  F(::nDataTables::EffectType, EffectType2, NONE) \
  F(::nDataTables::EffectType, EffectType3, NONE) \
  F(::nDataTables::EffectType, EffectType4, NONE) \
  F(::nDataTables::EffectType, EffectType5, NONE)
// There is no selector column: a row consists of ten effect slots only, so a reader cannot pick a
// row by tower type or level.
#define NDT_REC_cTownBattleEffect_ArcherTower(F) \
  F(::nDataTables::EffectType, EffectType1, NONE) \
  F(::nDataTables::EffectType, EffectType2, NONE) \
  F(::nDataTables::EffectType, EffectType3, NONE) \
  F(::nDataTables::EffectType, EffectType4, NONE) \
  F(::nDataTables::EffectType, EffectType5, NONE) \
  F(::nDataTables::EffectType, EffectType6, NONE) \
  F(::nDataTables::EffectType, EffectType7, NONE) \
  F(::nDataTables::EffectType, EffectType8, NONE) \
  F(::nDataTables::EffectType, EffectType9, NONE) \
  F(::nDataTables::EffectType, EffectType10, NONE)
// The same ten slots as the archer tower sheet, preceded by the weapon group that selects the row.
// The slots are written out in both lists, so a change to one does not reach the other.
#define NDT_REC_cTownBattleEffect_DefWeapon(F) \
  F(::nDataTables::DefenseWeaponGroupType, DefenseWeaponGroupType, NONE) \
  F(::nDataTables::EffectType, EffectType1, NONE) \
  F(::nDataTables::EffectType, EffectType2, NONE) \
  F(::nDataTables::EffectType, EffectType3, NONE) \
  F(::nDataTables::EffectType, EffectType4, NONE) \
  F(::nDataTables::EffectType, EffectType5, NONE) \
  F(::nDataTables::EffectType, EffectType6, NONE) \
  F(::nDataTables::EffectType, EffectType7, NONE) \
  F(::nDataTables::EffectType, EffectType8, NONE) \
  F(::nDataTables::EffectType, EffectType9, NONE) \
  F(::nDataTables::EffectType, EffectType10, NONE)
// Has the columns of BuffPopupList_Display except the atlas type, so the row itself does not say
// which atlas TownBuffIcon belongs to.
#define NDT_REC_cTownBuff_Display(F) \
  F(::nDataTables::BuffEffectGroupType, BuffEffectGroupType, NONE) \
  F(int32_t, Displayorder, NONE) \
  F(std::string, TownBuffIcon, NONE) \
  F(int32_t, TownBuffName, NONE) \
  F(int32_t, TownBuffExplain, NONE)
// With the id as the only column, a row tells a reader no more than that this effect is listed,
// and at which position.
#define NDT_REC_cTownEffect_ViewportDisplayInfo(F) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE)
// Ties a buff group to a voucher package, so a lookup by buff group alone may meet several rows
// with different packages.
#define NDT_REC_cVoucherBuff_Display(F) \
  F(::nDataTables::BuffEffectGroupType, BuffEffectGroupType, NONE) \
  F(::nDataTables::VoucherCashPackageType, VoucherCashPackageType, NONE) \
  F(std::string, PackageIcon, NONE) \
  F(int32_t, DisplayOrder, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Effect(SHEET, GATHER, PART) \
  SHEET(BattlEffect_Mapping_ATK) \
  SHEET(BattlEffect_Mapping_DEF) \
  SHEET(BattlEffect_Mapping_HP) \
  SHEET(BattlEffect_Synastry_ATK) \
  SHEET(BattlEffect_Synastry_DEF) \
  SHEET(Buff_AdvenceInform) \
  SHEET(Buff_Attribute) \
  SHEET(BuffPopupList_Display) \
  SHEET(DurationActiveEffect) \
  SHEET(Effect_Attribute) \
  SHEET(EffectGroupAttribute) \
  SHEET(TownBattleEffect_ArcherTower) \
  SHEET(TownBattleEffect_DefWeapon) \
  SHEET(TownBuff_Display) \
  SHEET(TownEffect_ViewportDisplayInfo) \
  SHEET(VoucherBuff_Display)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Effect)

class cEffectTable {
 public:
  // Each list member takes its sheet's name without the c of the record type: Buff_Attribute holds
  // cBuff_Attribute rows. A new sheet therefore needs both an NDT_REC_c list and a SHEET entry,
  // spelled alike.
  NDT_GROUP_LISTS(NDT_GROUP_Effect)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
// Returns a shared pointer by value. Keep it in a local variable while looping over a list or
// holding a reference to a row; the temporary in EffectTable()->Buff_Attribute does not keep the
// container alive through a range-for body.
std::shared_ptr<nDataTables::cEffectTable> EffectTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cEffectTable> table);
}  // namespace datatables
