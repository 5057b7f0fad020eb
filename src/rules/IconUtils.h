// Which atlas and sprite belong to an item, a resource or a building of the lord's nation and
// era, the background colour of an item grade, and the paths of the textures found by name.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "rules/ColorAndFlags.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/TownEnums.h"

namespace rules {

// Resource display rows with the columns the icons read.
struct cBuyConditionResourceType_Mapping {
  nDataTables::StackableType ResourceType{};
  int32_t DisplayResourceEnum = 0;
};
struct cBuyConditionResourceType_Display {
  int32_t DisplayResourceEnum = 0;
  std::string Icon_name;
  int32_t IconDisplayAtlasType = 0;
};
// Nation rows: the side a country belongs to.
struct cNation {
  nDataTables::NationType NationType{};
  nDataTables::NationType NationReq{};
};

namespace GameUtils {

Color32 GetItemBGColor(nDataTables::ItemGradeType grade);
Color32 GetItemBGColor(int grade);

std::string GetBuildingAtlasName(std::string_view atlasName, nDataTables::NationType _NationType,
                                 nDataTables::NationType _WannabeNation,
                                 std::span<const cNation> nations);
std::string GetBuildingAtlasFolder(std::string_view buildingAtlasName);

std::string GetItemIconName(nDataTables::ItemType _ItemType);
inline std::string GetLeaderSpriteName(bool _AttackLeader) {
  return _AttackLeader ? "Leader_Attack" : "Leader_Defense";
}

int32_t GetBuyConditionResourceType(std::span<const cBuyConditionResourceType_Mapping> rows,
                                    nDataTables::StackableType type);
std::string GetResourceIcon(std::span<const cBuyConditionResourceType_Display> rows,
                            int32_t displayType);
std::string GetResourceIcon(std::span<const cBuyConditionResourceType_Mapping> mapping,
                            std::span<const cBuyConditionResourceType_Display> display,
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
