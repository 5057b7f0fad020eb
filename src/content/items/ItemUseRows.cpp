/*
 * Fills a list object with numbered item rows and hands a click on a row's button back to the
 * caller with the item's type. ShowItemRows finds or creates the rows and binds them through
 * ItemUseRow::SetData, while HeldItems gathers the stacks to pass in from the shared town data.
 * Spending an item is left to the callback.
 */
#include "content/items/ItemUseRows.h"

#include <string>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/DataLoadCommands.h"
#include "rules/item/ItemUtils.h"
#include "tables/enums/ItemEnums.h"
#include "ui/UIText.h"

namespace content {

namespace pc = packet_client2continent;

void ItemUseRow::SetData(const pc::InvenItem& item, std::function<void(uint16_t)> use) {
  const auto type = static_cast<nDataTables::ItemType>(item.ItemType);
  Name->SetText(rules::GameUtils::GetItemName(type).value_or(std::string()));
  Count->SetText(ui::LocalFormat("String_UI_InventoryShop", 10090, item.ItemCount));
  UseLabel->SetText(ui::LocalText("String_UI_InventoryShop", 10030));
  // The handler owns copies of the callback and the type, so the caller's item list may go away
  // after the call.
  widgets::EventDelegate::Set(UseButton->onClick, [use = std::move(use), t = item.ItemType] {
    if (use) use(t);
  });
}

std::size_t ShowItemRows(engine::Object& list, const std::vector<pc::InvenItem>& items,
                         const std::function<void(uint16_t)>& use) {
  std::size_t n = 0;
  for (; n < items.size(); ++n) {
    engine::Object* o = widgets::FindOrCreatePath(list, std::to_string(n + 1));
    if (!o) break;
    o->SetActive(true);
    auto* row = o->GetComponent<ItemUseRow>();
    if (!row) row = o->AddComponent<ItemUseRow>();
    row->SetData(items[n], use);
  }
  // Rows of a longer list before stay, hidden.
  for (std::size_t i = n + 1;; ++i) {
    // With five old rows and three items this hides 4 and 5 and stops at the missing 6, so row
    // names must run without a gap.
    engine::Object* o = widgets::FindByPath(list, std::to_string(i));
    if (!o) break;
    o->SetActive(false);
  }
  return n;
}

std::vector<pc::InvenItem> HeldItems() {
  std::vector<pc::InvenItem> out;
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->Inventory_data || !town->Inventory_data->Inven) return out;
  for (const pc::InvenSlot& slot : *town->Inventory_data->Inven) {
    if (slot.Item && slot.Item->ItemCount > 0) out.push_back(*slot.Item);
  }
  return out;
}

}  // namespace content
