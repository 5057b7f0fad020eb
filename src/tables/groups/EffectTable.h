// Table group Effect: its container and the records of its sheets.
// Readers: DataTables::instance().EffectTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cBattlEffect_Mapping_ATK(F)
#define NDT_REC_cBattlEffect_Mapping_DEF(F)
#define NDT_REC_cBattlEffect_Mapping_HP(F)
#define NDT_REC_cBattlEffect_Synastry_ATK(F)
#define NDT_REC_cBattlEffect_Synastry_DEF(F)
#define NDT_REC_cBuff_AdvenceInform(F)
#define NDT_REC_cBuff_Attribute(F)
#define NDT_REC_cBuffPopupList_Display(F)
#define NDT_REC_cDurationActiveEffect(F)
#define NDT_REC_cEffect_Attribute(F)
#define NDT_REC_cEffectGroupAttribute(F)
#define NDT_REC_cTownBattleEffect_ArcherTower(F)
#define NDT_REC_cTownBattleEffect_DefWeapon(F)
#define NDT_REC_cTownBuff_Display(F)
#define NDT_REC_cTownEffect_ViewportDisplayInfo(F)
#define NDT_REC_cVoucherBuff_Display(F)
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
  NDT_GROUP_LISTS(NDT_GROUP_Effect)
};

}  // namespace nDataTables
