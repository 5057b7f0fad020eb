// Table group Effect: its container and the records of its sheets.
// Readers: DataTables::instance().EffectTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cBattlEffect_Mapping_ATK(F)
CLIENT_RECORD(cBattlEffect_Mapping_ATK, NDT_REC_cBattlEffect_Mapping_ATK)
#define NDT_REC_cBattlEffect_Mapping_DEF(F)
CLIENT_RECORD(cBattlEffect_Mapping_DEF, NDT_REC_cBattlEffect_Mapping_DEF)
#define NDT_REC_cBattlEffect_Mapping_HP(F)
CLIENT_RECORD(cBattlEffect_Mapping_HP, NDT_REC_cBattlEffect_Mapping_HP)
#define NDT_REC_cBattlEffect_Synastry_ATK(F)
CLIENT_RECORD(cBattlEffect_Synastry_ATK, NDT_REC_cBattlEffect_Synastry_ATK)
#define NDT_REC_cBattlEffect_Synastry_DEF(F)
CLIENT_RECORD(cBattlEffect_Synastry_DEF, NDT_REC_cBattlEffect_Synastry_DEF)
#define NDT_REC_cBuff_AdvenceInform(F)
CLIENT_RECORD(cBuff_AdvenceInform, NDT_REC_cBuff_AdvenceInform)
#define NDT_REC_cBuff_Attribute(F)
CLIENT_RECORD(cBuff_Attribute, NDT_REC_cBuff_Attribute)
#define NDT_REC_cBuffPopupList_Display(F)
CLIENT_RECORD(cBuffPopupList_Display, NDT_REC_cBuffPopupList_Display)
#define NDT_REC_cDurationActiveEffect(F)
CLIENT_RECORD(cDurationActiveEffect, NDT_REC_cDurationActiveEffect)
#define NDT_REC_cEffect_Attribute(F)
CLIENT_RECORD(cEffect_Attribute, NDT_REC_cEffect_Attribute)
#define NDT_REC_cEffectGroupAttribute(F)
CLIENT_RECORD(cEffectGroupAttribute, NDT_REC_cEffectGroupAttribute)
#define NDT_REC_cTownBattleEffect_ArcherTower(F)
CLIENT_RECORD(cTownBattleEffect_ArcherTower, NDT_REC_cTownBattleEffect_ArcherTower)
#define NDT_REC_cTownBattleEffect_DefWeapon(F)
CLIENT_RECORD(cTownBattleEffect_DefWeapon, NDT_REC_cTownBattleEffect_DefWeapon)
#define NDT_REC_cTownBuff_Display(F)
CLIENT_RECORD(cTownBuff_Display, NDT_REC_cTownBuff_Display)
#define NDT_REC_cTownEffect_ViewportDisplayInfo(F)
CLIENT_RECORD(cTownEffect_ViewportDisplayInfo, NDT_REC_cTownEffect_ViewportDisplayInfo)
#define NDT_REC_cVoucherBuff_Display(F)
CLIENT_RECORD(cVoucherBuff_Display, NDT_REC_cVoucherBuff_Display)
// clang-format on

class cEffectTable {
 public:
  std::vector<cBattlEffect_Mapping_ATK> BattlEffect_Mapping_ATK;
  std::vector<cBattlEffect_Mapping_DEF> BattlEffect_Mapping_DEF;
  std::vector<cBattlEffect_Mapping_HP> BattlEffect_Mapping_HP;
  std::vector<cBattlEffect_Synastry_ATK> BattlEffect_Synastry_ATK;
  std::vector<cBattlEffect_Synastry_DEF> BattlEffect_Synastry_DEF;
  std::vector<cBuff_AdvenceInform> Buff_AdvenceInform;
  std::vector<cBuff_Attribute> Buff_Attribute;
  std::vector<cBuffPopupList_Display> BuffPopupList_Display;
  std::vector<cDurationActiveEffect> DurationActiveEffect;
  std::vector<cEffect_Attribute> Effect_Attribute;
  std::vector<cEffectGroupAttribute> EffectGroupAttribute;
  std::vector<cTownBattleEffect_ArcherTower> TownBattleEffect_ArcherTower;
  std::vector<cTownBattleEffect_DefWeapon> TownBattleEffect_DefWeapon;
  std::vector<cTownBuff_Display> TownBuff_Display;
  std::vector<cTownEffect_ViewportDisplayInfo> TownEffect_ViewportDisplayInfo;
  std::vector<cVoucherBuff_Display> VoucherBuff_Display;
};

}  // namespace nDataTables
