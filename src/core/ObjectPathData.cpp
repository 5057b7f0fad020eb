/*
 * Builds the set of view template paths in two layers: the fixed paths written in code, then the
 * built-in JSON text read into the same record. LoadObjectPathData drives both steps and hands
 * back a shared record, or null after an error line. It stores no result of its own, so each call
 * asks Resmanager again and makes a separate record.
 */
#include "core/ObjectPathData.h"

#include "base/RecordJson.h"
#include "core/Resmanager.h"
#include "engine/AssetBundle.h"
#include "engine/Log.h"

namespace core {
// Takes the same field lists as the header's CLIENT_RECORD lines, so a field added to a list needs
// no edit here; a new record type does need its own line.
CLIENT_RECORD_DEFINE(cUIPath, REC_cUIPath)
CLIENT_RECORD_DEFINE(cAllianceMarkPath, REC_cAllianceMarkPath)
CLIENT_RECORD_DEFINE(cAllianceBuildingPath, REC_cAllianceBuildingPath)
CLIENT_RECORD_DEFINE(cAllianceResourceBuilingPath, REC_cAllianceResourceBuilingPath)
CLIENT_RECORD_DEFINE(cFieldObjectNameTagPath, REC_cFieldObjectNameTagPath)
CLIENT_RECORD_DEFINE(cFieldResourceObjectPath, REC_cFieldResourceObjectPath)
CLIENT_RECORD_DEFINE(cFieldMonsterPath, REC_cFieldMonsterPath)
CLIENT_RECORD_DEFINE(cFieldMountainPath, REC_cFieldMountainPath)
CLIENT_RECORD_DEFINE(cFieldRaidmonsterPath, REC_cFieldRaidmonsterPath)
CLIENT_RECORD_DEFINE(cFieldTownPath, REC_cFieldTownPath)
CLIENT_RECORD_DEFINE(cFieldUnitPath, REC_cFieldUnitPath)
CLIENT_RECORD_DEFINE(cFieldScoutUnitPath, REC_cFieldScoutUnitPath)
CLIENT_RECORD_DEFINE(cFieldGreatmanUnitPath, REC_cFieldGreatmanUnitPath)
CLIENT_RECORD_DEFINE(cFieldGatherNPCPath, REC_cFieldGatherNPCPath)
CLIENT_RECORD_DEFINE(cFieldWagonGoodsPath, REC_cFieldWagonGoodsPath)
CLIENT_RECORD_DEFINE(cFieldUnitMarchPath, REC_cFieldUnitMarchPath)
CLIENT_RECORD_DEFINE(cGroundUnitPath, REC_cGroundUnitPath)
CLIENT_RECORD_DEFINE(cFieldPalacePath, REC_cFieldPalacePath)
CLIENT_RECORD_DEFINE(cFieldPalaceBallistaPath, REC_cFieldPalaceBallistaPath)
CLIENT_RECORD_DEFINE(cFieldAllianceWonderPath, REC_cFieldAllianceWonderPath)
CLIENT_RECORD_DEFINE(cFieldBanditPath, REC_cFieldBanditPath)
CLIENT_RECORD_DEFINE(cFieldMonsterInvadePath, REC_cFieldMonsterInvadePath)
CLIENT_RECORD_DEFINE(cWorldConquestIslandPath, REC_cWorldConquestIslandPath)
CLIENT_RECORD_DEFINE(cWorldConquestShipMaterialPath, REC_cWorldConquestShipMaterialPath)
CLIENT_RECORD_DEFINE(cWorldConquestFlagMaterialPath, REC_cWorldConquestFlagMaterialPath)
CLIENT_RECORD_DEFINE(cWorldConquestIslandCoinMaterialPath, REC_cWorldConquestIslandCoinMaterialPath)
CLIENT_RECORD_DEFINE(ObjectPathData, REC_ObjectPathData)

ObjectPathData MakeDefaultObjectPathData() {
  // Sets the fixed paths only. The lookup lists start empty, so a record that has not been read
  // from the file yields no row from FindPathRow.
  ObjectPathData d;
  d.EmoticonSpritePath = "Emoticon_Sprite";
  d.EmoticonLabelPath = "Emoticon_Label";
  d.FieldMonsterPointerPath = "FieldObject/ETC/FieldMonsterPointer";
  d.FieldCampPath = "FieldObject/ETC/FO_Camp";
  d.FieldTreasureBoxPath = "FieldObject/ETC/Treasure_obj";
  d.FieldRuinPath = "FieldObject/ETC/FieldRuin";
  d.FieldMoveObjPath = "FieldObject/ETC/MoveObj";
  d.FieldMoveObjListPath = "FieldObject/ETC/MoveObjList";
  d.FieldCamelPath = "FieldObject/Unit/Common/Camel";
  d.FieldWagonPath = "FieldObject/Unit/Common/Wagon_obj";
  // The {0} is stored as it stands; nothing here fills it, so this value is a pattern and not yet
  // a loadable path.
  d.FieldBattlePosRootPath = "FieldObject/March/{0}";
  d.FieldMarchEffectPath = "FieldObject/March/E_MarchEffect";
  d.FieldGatherPosRootPath = "FieldObject/March/GatheringPosRoot";
  d.FieldMoveForGathering = "FieldObject/March/MoveForGathering";
  d.FieldGreatmanMarchPath = "FieldObject/March/UGT_Greatman_1";
  d.FieldMonsterInvadeMarchPath = "FieldObject/March/UGT_MonsterInvade_1";
  d.FieldBallistaAttackPath = "FieldObject/FO_KingCastle/BallistaAttack";
  d.FieldBattleIconPath = "FieldObject/ETC/FieldBattleIcon";
  d.FieldFlunderedArtifactIconPath = "FieldObject/ETC/PlunderedArtifactIcon";
  d.FieldAllianceMonsterPath = "FieldObject/AllianceBuilding/AllianceMonster";
  d.FieldMarchLeaderIconPath = "FieldObject/March/MarchLeaderIcon";
  return d;
}

std::shared_ptr<ObjectPathData> LoadObjectPathData() {
  auto asset = Resmanager::LoadBuiltIn("PathData", "json");
  if (!asset) {
    engine::log::Error("PathData is missing");
    return nullptr;
  }
  // The defaults must be in place before the read, which writes into this object: a fixed path the
  // read leaves untouched keeps its value from the code.
  auto data = std::make_shared<ObjectPathData>(MakeDefaultObjectPathData());
  // A failed read may already have changed some fields, so the whole record is dropped rather than
  // returned half filled.
  if (base::ReadStatus st = base::FromJsonText(asset->Text(), *data); !st) {
    engine::log::Error("PathData: " + st.error);
    return nullptr;
  }
  return data;
}

}  // namespace core
