#include "content/items/ItemPopups.h"

#include "content/items/ResourcesShopUI.h"
#include "content/items/UseBoostItemUI.h"
#include "ui/UIManager.h"

namespace content {

void RegisterItemPopups() {
  ui::UIManager::RegisterPopupController<UseBoostItemUI>(ui::PopupType::UseBoostItem);
  ui::UIManager::RegisterPopupController<ResourcesShopUI>(ui::PopupType::ResourcesShop);
}

}  // namespace content
