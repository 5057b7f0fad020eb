#include "tables/groups/EffectTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cBattlEffect_Mapping_ATK, NDT_REC_cBattlEffect_Mapping_ATK)
CLIENT_RECORD_DEFINE(cBattlEffect_Mapping_DEF, NDT_REC_cBattlEffect_Mapping_DEF)
CLIENT_RECORD_DEFINE(cBattlEffect_Mapping_HP, NDT_REC_cBattlEffect_Mapping_HP)
CLIENT_RECORD_DEFINE(cBattlEffect_Synastry_ATK, NDT_REC_cBattlEffect_Synastry_ATK)
CLIENT_RECORD_DEFINE(cBattlEffect_Synastry_DEF, NDT_REC_cBattlEffect_Synastry_DEF)
CLIENT_RECORD_DEFINE(cBuff_AdvenceInform, NDT_REC_cBuff_AdvenceInform)
CLIENT_RECORD_DEFINE(cBuff_Attribute, NDT_REC_cBuff_Attribute)
CLIENT_RECORD_DEFINE(cBuffPopupList_Display, NDT_REC_cBuffPopupList_Display)
CLIENT_RECORD_DEFINE(cDurationActiveEffect, NDT_REC_cDurationActiveEffect)
CLIENT_RECORD_DEFINE(cEffect_Attribute, NDT_REC_cEffect_Attribute)
CLIENT_RECORD_DEFINE(cEffectGroupAttribute, NDT_REC_cEffectGroupAttribute)
CLIENT_RECORD_DEFINE(cTownBattleEffect_ArcherTower, NDT_REC_cTownBattleEffect_ArcherTower)
CLIENT_RECORD_DEFINE(cTownBattleEffect_DefWeapon, NDT_REC_cTownBattleEffect_DefWeapon)
CLIENT_RECORD_DEFINE(cTownBuff_Display, NDT_REC_cTownBuff_Display)
CLIENT_RECORD_DEFINE(cTownEffect_ViewportDisplayInfo, NDT_REC_cTownEffect_ViewportDisplayInfo)
CLIENT_RECORD_DEFINE(cVoucherBuff_Display, NDT_REC_cVoucherBuff_Display)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadEffectData() {
  auto table = std::make_shared<nDataTables::cEffectTable>();
  _EffectTable = table;
  table->BattlEffect_Mapping_ATK =
      TableLoader<nDataTables::cBattlEffect_Mapping_ATK>("Effect/BattlEffect_Mapping_ATK");
  table->BattlEffect_Mapping_DEF =
      TableLoader<nDataTables::cBattlEffect_Mapping_DEF>("Effect/BattlEffect_Mapping_DEF");
  table->BattlEffect_Mapping_HP =
      TableLoader<nDataTables::cBattlEffect_Mapping_HP>("Effect/BattlEffect_Mapping_HP");
  table->BattlEffect_Synastry_ATK =
      TableLoader<nDataTables::cBattlEffect_Synastry_ATK>("Effect/BattlEffect_Synastry_ATK");
  table->BattlEffect_Synastry_DEF =
      TableLoader<nDataTables::cBattlEffect_Synastry_DEF>("Effect/BattlEffect_Synastry_DEF");
  table->Buff_AdvenceInform =
      TableLoader<nDataTables::cBuff_AdvenceInform>("Effect/Buff_AdvenceInform");
  table->Buff_Attribute = TableLoader<nDataTables::cBuff_Attribute>("Effect/Buff_Attribute");
  table->BuffPopupList_Display =
      TableLoader<nDataTables::cBuffPopupList_Display>("Effect/BuffPopupList_Display");
  table->DurationActiveEffect =
      TableLoader<nDataTables::cDurationActiveEffect>("Effect/DurationActiveEffect");
  table->Effect_Attribute = TableLoader<nDataTables::cEffect_Attribute>("Effect/Effect_Attribute");
  table->EffectGroupAttribute =
      TableLoader<nDataTables::cEffectGroupAttribute>("Effect/EffectGroupAttribute");
  table->TownBattleEffect_ArcherTower = TableLoader<nDataTables::cTownBattleEffect_ArcherTower>(
      "Effect/TownBattleEffect_ArcherTower");
  table->TownBattleEffect_DefWeapon =
      TableLoader<nDataTables::cTownBattleEffect_DefWeapon>("Effect/TownBattleEffect_DefWeapon");
  table->TownBuff_Display = TableLoader<nDataTables::cTownBuff_Display>("Effect/TownBuff_Display");
  table->TownEffect_ViewportDisplayInfo = TableLoader<nDataTables::cTownEffect_ViewportDisplayInfo>(
      "Effect/TownEffect_ViewportDisplayInfo");
  table->VoucherBuff_Display =
      TableLoader<nDataTables::cVoucherBuff_Display>("Effect/VoucherBuff_Display");
}

}  // namespace datatables
