// The resource shop (PopupType::ResourcesShop), so far its use page: the lord's resource boxes
// of the open tab's resource, each with its count and a use button that opens one box through
// the hub's item use. Counts follow the inventory; the wallet follows the hub's refresh. Its
// board ("Info/Title", "Info/Value") shows what the lord holds against what the opener needs of
// the tab's resource, or the protected amount when nothing of it is needed.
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
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace content {

class ResourcesShopUI : public ui::PopupController {
 public:
  using eTabType = core::services::ResourcesShopTab;

  widgets::Part<engine::Object> Items{this, "Items"};
  widgets::Part<widgets::UISprite> ResInfoIconSprite{this, "Info/Icon"};
  widgets::Part<widgets::UILabel> ResInfoTitleLabel{this, "Info/Title"};
  widgets::Part<widgets::UILabel> ResInfoValueLabel{this, "Info/Value"};
  eTabType tab = eTabType::Food;
  std::vector<core::services::NeededResource> needResList;

  void SetData(eTabType tabType);
  void SetData(const std::vector<core::services::NeededResource>& needs, eTabType tabType);
  // {ResourcesShopTab, std::vector<NeededResource>} from the UI manager's opener.
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  // The held boxes that give the tab's resource.
  static std::vector<packet_client2continent::InvenItem> ResourceItems(eTabType tabType);
  void Refresh();
  void SetInfoBoard();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

class ResourcesShopObserver : public core::GameNotification {
 public:
  void OnChangeInvenItem() override;
  void OnUpdateWalletInfo() override;
};

}  // namespace content
