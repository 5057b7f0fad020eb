// The resource shop (PopupType::ResourcesShop), so far its use page: the lord's resource boxes
// of the open tab's resource, each with its count and a use button that opens one box through
// the hub's item use. Counts follow the inventory; the wallet follows the hub's refresh.
//
//   ui::UIManager::instance()->OpenResourcesShop(core::services::ResourcesShopTab::Food, {});
//
// Rows are "Items/<n>" (content::ItemUseRow); a tab without boxes shows none.
#pragma once

#include <any>
#include <vector>

#include "core/GameNotification.h"
#include "core/services/HubPopups.h"
#include "protocol/CoreRecords.h"
#include "ui/UIManager.h"

namespace content {

class ResourcesShopUI : public ui::PopupController {
 public:
  using eTabType = core::services::ResourcesShopTab;

  widgets::Part<engine::Object> Items{this, "Items"};
  eTabType tab = eTabType::Food;

  void SetData(eTabType tabType);
  // {ResourcesShopTab, std::vector<NeededResource>} from the UI manager's opener.
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  // The held boxes that give the tab's resource.
  static std::vector<packet_client2continent::InvenItem> ResourceItems(eTabType tabType);
  void Refresh();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

class ResourcesShopObserver : public core::GameNotification {
 public:
  void OnChangeInvenItem() override;
};

}  // namespace content
