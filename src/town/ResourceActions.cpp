// The ring handlers of the resource buildings that decide on their own: the collection, which
// sends only when the building has produced enough, and the production boost, which checks a
// running boost first and pays with the boost item when one is held, else with gold coins.
#include "base/NanoTicks.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubTown.h"
#include "core/services/Services.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "rules/device/TableCache.h"
#include "rules/item/ItemUtils.h"
#include "rules/town/BuildingRules.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/ItemTable.h"
#include "text/QorLocal.h"
#include "town/ActionButtons.h"
#include "town/MyTownUI.h"
#include "town/TownActions.h"
#include "town/TownData.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"
#include "ui/UseGoldCoinUI.h"

namespace town {

using nDataTables::BuildingType;

void MyTownUI::OnABT_ResourceBoost() {
  const int32_t pos = curBuildingObjData.Pos;
  if (!rules::GameUtils::CheckPossibleReousrceBoost(pos, true, ServerTick())) return;
  const auto item = rules::GameUtils::GetResourceBosstItemType(
      static_cast<BuildingType>(curBuildingObjData.Type));
  if (rules::GameUtils::CheckHaveItem(item)) {
    TownActions::Get().Request("ReqBoostResourceBuildingInPos", pos);
    return;
  }
  const auto* row = rules::GameUtils::GetItem_List(item);
  auto* gold = ui::UIManager::instance()->MakePopup<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin);
  if (!gold) return;
  // A fixed price: the item's, not a timer's.
  gold->SetData(text::QorLocal::Get("String_UI_UseGoldCoin", 50006),
                text::QorLocal::Get("String_UI_InventoryShop", 10040),
                text::QorLocal::Get("String_UI_UseGoldCoin", 50007), row ? row->GoldCoinCost : 0,
                [pos] {
                  TownActions::Get().Request("ReqBoostResourceBuildingInPosWithGoldCoin", pos);
                  ui::UIManager::instance()->ClosePopup(ui::PopupType::UseGoldCoin);
                });
}

void MyTownUI::OnABT_Gather() {
  if (GatherAble(curBuildingObjData)) {
    TownActions::Get().Request("ReqCollectResource", curBuildingObjData.Pos);
  }
}

}  // namespace town
