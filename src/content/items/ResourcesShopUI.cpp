#include "content/items/ResourcesShopUI.h"

#include "content/items/ItemUseRows.h"
#include "routine/HubAccess.h"
#include "routine/item/HubItemUse.h"
#include "tables/DataTables.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/groups/ItemTable.h"

namespace content {

namespace pc = packet_client2continent;
using nDataTables::StackableType;

namespace {

StackableType ResourceOfTab(ResourcesShopUI::eTabType tab) {
  using T = ResourcesShopUI::eTabType;
  switch (tab) {
    case T::Food:
      return StackableType::RT_Food;
    case T::Wood:
      return StackableType::RT_Wood;
    case T::Stone:
      return StackableType::RT_Stone;
    case T::Iron:
      return StackableType::RT_Iron;
    case T::Silver:
      return StackableType::RT_SilverCoin;
  }
  return StackableType::RT_Food;
}

}  // namespace

std::vector<pc::InvenItem> ResourcesShopUI::ResourceItems(eTabType tabType) {
  std::vector<pc::InvenItem> out;
  auto table = datatables::DataTables::instance().ItemTable();
  if (!table) return out;
  const StackableType want = ResourceOfTab(tabType);
  for (const pc::InvenItem& item : HeldItems()) {
    for (const auto& row : table->Item_ResourceItem) {
      if (static_cast<uint16_t>(row.ItemTypeNum) != item.ItemType) continue;
      if (row.ResourceType == want && row.UseItem == 1) out.push_back(item);
      break;
    }
  }
  return out;
}

void ResourcesShopUI::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<ResourcesShopObserver>())
    GetObject().AddComponent<ResourcesShopObserver>();
  // Opened without a tab (the ring's resource button), it shows the first.
  Refresh();
}

void ResourcesShopUI::SetData(eTabType tabType) {
  tab = tabType;
  Refresh();
}

void ResourcesShopUI::SetQueuedArgs(const std::vector<std::any>& args) {
  const auto* t = args.empty() ? nullptr : std::any_cast<eTabType>(&args[0]);
  SetData(t ? *t : eTabType::Food);
}

void ResourcesShopUI::Refresh() {
  ShowItemRows(*Items, ResourceItems(tab), [](uint16_t itemType) {
    if (auto* hub = routine::Hub<routine::HubItemUse>()) hub->ReqUseItem_AfterCheck(itemType, 1);
  });
}

void ResourcesShopUI::OnClickBackButton() {
  if (ui::UIManager::HasInstance())
    ui::UIManager::instance()->ClosePopup(ui::PopupType::ResourcesShop);
}

void ResourcesShopObserver::OnChangeInvenItem() {
  if (auto* p = GetObject().GetComponent<ResourcesShopUI>()) p->Refresh();
}

}  // namespace content
