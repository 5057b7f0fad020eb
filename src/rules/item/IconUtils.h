// Which atlas and sprite belong to an item, a resource or a building of the lord's nation and
// era, the background colour of an item grade, and the paths of the textures found by name.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "rules/text/ColorAndFlags.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/groups/NationTable.h"
#include "tables/groups/ResourceTable.h"

namespace rules {

namespace GameUtils {

Color32 GetItemBGColor(nDataTables::ItemGradeType grade);
Color32 GetItemBGColor(int grade);

std::string GetBuildingAtlasName(std::string_view atlasName, nDataTables::NationType _NationType,
                                 nDataTables::NationType _WannabeNation,
                                 std::span<const nDataTables::cNation> nations);
std::string GetBuildingAtlasFolder(std::string_view buildingAtlasName);

std::string GetItemIconName(nDataTables::ItemType _ItemType);
inline std::string GetLeaderSpriteName(bool _AttackLeader) {
  return _AttackLeader ? "Leader_Attack" : "Leader_Defense";
}

int32_t GetBuyConditionResourceType(
    std::span<const nDataTables::cBuyConditionResourceType_Mapping> rows,
    nDataTables::StackableType type);
std::string GetResourceIcon(std::span<const nDataTables::cBuyConditionResourceType_Display> rows,
                            int32_t displayType);
std::string GetResourceIcon(std::span<const nDataTables::cBuyConditionResourceType_Mapping> mapping,
                            std::span<const nDataTables::cBuyConditionResourceType_Display> display,
                            nDataTables::StackableType type);

// Resource paths and file kinds of the textures found by name.
struct TexturePath {
  std::string path;
  std::string kind;
};
TexturePath GetEventTexturePath(std::string_view _TextureName);
TexturePath GetBGTexturePath(std::string_view _TextureName);
TexturePath GetPackageTexturePath(std::string_view _TextureName);
TexturePath GetGMProfileImagePath();
TexturePath GetGMBigProfileImagePath();

}  // namespace GameUtils
}  // namespace rules
