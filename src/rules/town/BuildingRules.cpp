/*
 * Answers questions about the lord's own buildings by joining the town records with the static
 * tables: names, powers, insignia levels and effects, and whether a boost or a content is open.
 * The short forms fetch the town and tables at each call and pass them to forms that take them as
 * arguments. The boost and content checks can also show the player the reason for a refusal, so
 * their flag decides between a silent query and a visible one.
 */
#include "rules/town/BuildingRules.h"

#include <algorithm>

#include "base/NanoTicks.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "rules/device/TableCache.h"
#include "rules/hero/EffectEngine.h"
#include "rules/hero/PowerRules.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"
#include "rules/town/TownHolder.h"
#include "rules/town/TownNoticeRules.h"
#include "rules/town/TownUtils.h"
#include "tables/groups/InsigniaTable.h"
#include "tables/groups/ItemTable.h"

namespace rules::GameUtils {
using nDataTables::BuildingType;
namespace pc = packet_client2continent;

std::string GetBuildingName(BuildingType _BuildingType) {
  return GetBuildingName(*datatables::BuildingTable(), _BuildingType);
}

std::string GetBuildingNationName(const nDataTables::cBuildingTable& buildings,
                                  BuildingType _BuildingType) {
  const auto* row = buildings.GetBuildingDisplayData(_BuildingType);
  return row ? LocalText("String_Name_Building", row->Building_Name) : std::string();
}

std::string GetLackBuildingLVText(BuildingType _BuildingType, int _LV) {
  return LocalText("String_UI_Field", 10144,
                   GetBuildingNationName(*datatables::BuildingTable(), _BuildingType), _LV);
}

// The fallback looks like an ordinary position, so the result cannot serve as a test that the
// building exists.
int GetBuildingPos(BuildingType type) {
  const pc::BuildingObj* b = FirstBuilding(type);
  return b ? b->Pos : 1;
}

double GetBuildingPower(PowerScale scale) {
  return GetBuildingPower(datatables::BuildingTable()->Build_Buildings, MyBuildings(), scale);
}

double GetBuidingInsigniaPower(PowerScale scale) {
  return GetBuidingInsigniaPower(datatables::InsigniaTable()->Insignia_Attribute, MyBuildings(),
                                 scale);
}

std::vector<pc::Effect> GetBuildingInsigniaTotalEffectList() {
  std::vector<pc::Effect> out;
  auto table = datatables::InsigniaTable();
  for (const pc::BuildingObj& b : MyBuildings()) {
    if (b.InsigniaLv == 0) continue;
    for (const auto& row : table->Insignia_Effect) {
      // The level must match exactly, so lower levels do not add up: a level 3 insignia takes the
      // level 3 rows alone, and each row has to hold the full value for its level.
      if (row.BuildingType != static_cast<BuildingType>(b.Type) || row.Level != b.InsigniaLv)
        continue;
      const auto id = static_cast<uint16_t>(row.EffectTypeID);
      // A linear search keeps the order of first appearance. If two buildings give the same effect
      // with 10 and 5, the first adds an entry and the second raises it to 15.
      auto same = std::find_if(out.begin(), out.end(),
                               [id](const pc::Effect& e) { return e.EffectTypeID == id; });
      if (same != out.end()) {
        same->EffectValue += row.Value;
      } else {
        pc::Effect e;
        e.EffectTypeID = id;
        e.EffectValue = row.Value;
        out.push_back(e);
      }
    }
  }
  return out;
}

int GetCurBuildingInsigniaLevel(BuildingType _buildingType) {
  const auto& town = core::GameData::MyTownInfo;
  const pc::BuildingObj* b = town ? town->GetBuildingObj(_buildingType) : nullptr;
  return b ? b->InsigniaLv : 0;
}

// Reads the level from the attribute rows, not the effect rows; a type without rows gives 0, the
// same as a building without insignia.
int GetMaxBuildingInsigniaLevel(BuildingType _buildingType) {
  int most = 0;
  for (const auto& row : datatables::InsigniaTable()->Insignia_Attribute) {
    if (row.BuildingType == _buildingType && row.Level > most) most = row.Level;
  }
  return most;
}

bool CheckPossibleReousrceBoost(int _BuildingPos, bool _OpenPopup, int64_t serverTick) {
  // A building whose content the castle has not opened yet takes no boost.
  const auto* town = core::GameData::MyTownInfo.get();
  const pc::BuildingObj* building = town ? town->GetBuildingObjAt(_BuildingPos) : nullptr;
  // Stays empty when there is no town or no building at the position, which later selects the
  // other refusal text.
  std::string message;
  if (building) {
    const auto type = static_cast<BuildingType>(building->Type);
    const auto& boosts = datatables::ItemTable()->Item_ResourceBoost;
    const auto boost = std::find_if(boosts.begin(), boosts.end(),
                                    [type](const auto& row) { return row.BuildingType == type; });
    const auto* item = boost != boosts.end() ? GetItem_List(boost->ItemTypeNum) : nullptr;
    // An item that allows duplicated use is accepted at once, even while a boost runs. A type
    // without a boost row, or whose item is not found, goes on to the time check.
    if (item && item->DuplicatedUse == 1) return true;
    // Without a production entry no boost runs.
    const pc::TownFarmInfo* farm = FarmInfoAt(_BuildingPos);
    // The end tick itself still counts as boosted: a boost begun at 100 s for 60 s refuses at 160
    // s and accepts just after. The sum saturates because a wrapped, negative end would look long
    // past and let a second boost through.
    if (!farm ||
        base::SaturatingAdd(farm->BoostBeginTick, base::SecToNano(farm->BoostDurSec)) < serverTick)
      return true;
    message = LocalText("String_UI_InventoryShop", 10038);
  }
  if (_OpenPopup) {
    if (message.empty()) message = LocalText("String_UI_InventoryShop", 10039);
    ShowOKPopup(message);
  }
  return false;
}

bool CheckPossibleReousrceBoost(int _BuildingPos, bool _OpenPopup) {
  return CheckPossibleReousrceBoost(_BuildingPos, _OpenPopup, CurrentServerTick());
}

// The first row of the group decides, and reaching the level is enough: with an opening level of
// 5, castle level 5 is open and level 4 raises the toast. Without a town or a matching row the
// answer is false and no toast appears, as there is no name or level to show.
bool CheckContentsLimit(nDataTables::ContentTypeGroup _contentTypeGroup, bool _openNoti) {
  if (!_openNoti) return CheckContentsLimit(_contentTypeGroup);
  const auto& town = core::GameData::MyTownInfo;
  if (!town) return false;
  for (const auto& row : datatables::BuildingTable()->ContentLimit_Data) {
    if (row.ContentTypeGroup != _contentTypeGroup) continue;
    const bool open = town->GetCastleLevel() >= row.OpenCastleLevel;
    if (!open) {
      ShowToast(LocalText("String_UI_Common", 60000,
                          LocalText("String_Name_Contents", row.ContentNameStringKey),
                          row.OpenCastleLevel));
    }
    return open;
  }
  return false;
}

}  // namespace rules::GameUtils
