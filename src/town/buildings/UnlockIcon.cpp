/*
 * Shows the picture for one thing a building's next level opens. The entry's kind decides which of
 * three sprites is used and which table names the image, and the sprites are then switched so that
 * the chosen one alone is active. Building entries take a further step that may put a common
 * picture in place of the building's own icon.
 */
#include "town/buildings/UnlockIcon.h"

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "rules/item/IconWidgets.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/DefenseWeaponTable.h"
#include "tables/groups/NationTable.h"
#include "tables/groups/TechnologyTable.h"
#include "tables/groups/UnitTable.h"
#include "town/buildings/BuildingsCommon.h"

namespace town {

using nDataTables::BuildBuildingInfoType;

// The common picture needs three things: an icon row, a flag of 1 in it, and a next castle level
// that falls in another age. At castle level 9, for example, the present age is compared with that
// of level 10. The ages are compared by address, so both lookups must yield rows of the same
// table.
void SetUnlockBuildingIcon(widgets::UISprite* sprite, nDataTables::BuildingType type) {
  std::string group;
  const auto* icon = datatables::BuildingTable()->GetBuildingIconMappingData(type, group);
  const auto& t = core::GameData::MyTownInfo;
  const int castle = t ? t->GetCastleLevel() : 0;
  const nDataTables::cAges* now = rules::GameUtils::GetMyAge();
  const nDataTables::cAges* next = datatables::NationTable()->GetAge(castle + 1);
  if (!icon || now == next || icon->IsUseCommonImg != 1) {
    buildings::SetBuildingIcon(sprite, type);
    return;
  }
  rules::GameUtils::SetSprite(sprite, "UIBuilding", icon->CommonImageName);
}

// Defence weapons share the unit's sprite. Any other kind returns before the switching below, so
// the three sprites stay as they were.
widgets::UISprite* ShowUnlockIcon(const nDataTables::cBuildnextLevelInfo_Buildings& info,
                                  widgets::UISprite* building, widgets::UISprite* skill,
                                  widgets::UISprite* unit) {
  widgets::UISprite* shown = nullptr;
  switch (info.BuildBuildingInfoType) {
    case BuildBuildingInfoType::BBIT_Building:
      shown = building;
      SetUnlockBuildingIcon(building, info.OpenFuncBuilding);
      break;
    case BuildBuildingInfoType::BBIT_Unit: {
      shown = unit;
      const auto* d = datatables::UnitTable()->FindUnitDisplay(info.OpenFuncUnit);
      rules::GameUtils::SetUnitIconSprite(unit, d ? d->UnitImage_File : std::string());
      break;
    }
    case BuildBuildingInfoType::BBIT_Technology: {
      shown = skill;
      for (const auto& row : datatables::TechnologyTable()->Technology_Attribute) {
        if (row.TechnologyType == info.OpenFuncTech) {
          rules::GameUtils::SetTechIconSprite(skill, row.IconName);
        }
      }
      break;
    }
    case BuildBuildingInfoType::BBIT_DefenseWeapon: {
      shown = unit;
      for (const auto& row : datatables::DefenseWeaponTable()->DefenseWeaponLineUp) {
        if (row.DefenseWeaponType == info.OpenFuncDefenseWeapon) {
          rules::GameUtils::SetUnitIconSprite(unit, row.DefenseWeaponImage_File);
        }
      }
      break;
    }
    default:
      return nullptr;
  }
  // Runs after the picture is set; a null sprite is skipped.
  for (widgets::UISprite* s : {building, skill, unit}) {
    if (s) s->GetObject().SetActive(s == shown);
  }
  return shown;
}

}  // namespace town
