// Names, level names, pictures and name-tag templates of field objects by kind and level or by
// short-info record: monsters, raid monsters, resource tiles, towns, alliance buildings, units,
// and the name a new bookmark is offered. Reads the monster, raid-monster, field and unit
// sheets, the template paths and the localized texts.
//
//   label->SetText(rules::GameUtils::GetMonsterLevelName(FieldObjType::FO_SmallMonster, 3));
//   rules::GameUtils::SetFieldResourceSprite(sprite, FieldObjType::FO_Food, 2);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/field/FieldCoordinates.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace engine {
class Asset;
}
namespace widgets {
class UISprite;
}
namespace packet_client2continent {
struct UnitObj;
}
namespace nDataTables {
struct cMonster;
}

namespace rules::GameUtils {

std::string GetMonsterName(FieldObjType _FieldObjType);
std::string GetMonsterLevelName(FieldObjType _FieldObjType, int _MonsterLV);
std::string GetRaidMonsterLevelName(nDataTables::RaidMonsterType _RaidMonsterType, int _LV);
std::string GetFieldObjectLevelName(FieldObjType _FieldObjType, int _LV);
std::string GetFieldObjectDetailName(FieldObjType fieldObjType, int _level);
std::string GetAllianceBuildingNameForBookmark(FieldObjType _FieldObjType,
                                               std::string_view _OwnerAllianceInitial, int _LV);
std::string GetMonsterUnitName(nDataTables::UnitType _UnitType);
std::string GetMonsterUnitName(uint16_t _UnitType);
std::string GetMonsterExplainText(FieldObjType _FieldObjType, int _LV);
// The name offered for a new bookmark of the field data; `storedBookmarks` counts the ones
// kept, for the name of an empty tile.
std::string GetBookMarkDefaultText(const FieldData& fieldData, int storedBookmarks);

std::string GetMonsterSpriteName(FieldObjType _FieldObjType, int _MonsterLV);
void SetMonsterSprite(widgets::UISprite* _UISprite, FieldObjType _FieldObjType, int _LV);
std::shared_ptr<engine::Asset> GetMonsterTexture(FieldObjType _FieldObjType, int _LV);
std::shared_ptr<engine::Asset> GetMonsterTexture(const std::string& _textureName);
void SetMonsterUnitSprite(widgets::UISprite* _UISprite, nDataTables::UnitType _UnitType);
void SetMonsterUnitSprite(widgets::UISprite* _UISprite, uint16_t _UnitType);
void SetFieldResourceSprite(widgets::UISprite* _UISprite, FieldObjType _FieldObjType, int _LV);
void SetTownSprite(widgets::UISprite* _UISprite, int _LV, nDataTables::NationType _NationType);
// Without the kind's attribute row the sprite is left as it was.
void SetFieldObjectSprite(widgets::UISprite* _Sprite, FieldObjType _Type);
// The gathering effect a resource tile shows; none for other kinds. The effect player gives
// its cached template (ui::EffectManager::GetOriginalObject).
std::optional<nDataTables::DisplayEffect> FieldGatheringEffect(FieldObjType _foType);
// The name tag's template: the right-to-left one when the Arabic UI is on and it has one.
std::string GetObjectNameTagPath(FieldObjType _fieldObjType);
// Exactly eight slots, empty ones included.
std::vector<packet_client2continent::UnitObj> GetMonsterUnitObjList(
    const nDataTables::cMonster& _Monster);

}  // namespace rules::GameUtils
