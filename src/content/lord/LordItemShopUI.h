// The lord's item shop (PopupType::LordItemShop): the items that give the lord experience or
// stamina on two tabs ("Tabs/0" experience, "Tabs/1" stamina), a header with the progress toward
// the next level or the stamina against its cap, and one row per item the lord holds or may
// buy ("Scroll/Grid/<item type>"), each with its use-or-buy button. The shop sends nothing of its
// own: the button hands over to the item-use and item-buy popups.
//
//   content::lord::OpenLordItemShop(content::lord::LordItemShopTabType::LordStamina);
#pragma once

#include <vector>

#include "content/lord/LordScreens.h"
#include "core/GameNotification.h"
#include "tables/enums/ItemEnums.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"

namespace content::lord {

class LordItemShopUI : public ui::PopupController {
 public:
  struct LordItemInfo {
    nDataTables::ItemType itemType{};
    int32_t sortingOrder = 0;
    bool isHaveItem = false;
  };

  widgets::Part<engine::Object> emptyObj{this, "Empty"};
  widgets::Part<widgets::UILabel> emptyListLabel{this, "Empty/Label"};
  widgets::Part<widgets::UILabel> infoTitleLabel{this, "Info/Title"};
  widgets::Part<widgets::UILabel> infoLabel{this, "Info/Label"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  std::vector<widgets::UIToggle*> tabButtonList;

  LordItemShopTabType tabType = LordItemShopTabType::LordEXP;
  std::vector<LordItemInfo> lordItemInfoList;

  void SetInfo(LordItemShopTabType tab);
  void SetPopup(bool resetScrollView);
  void AddItemData(nDataTables::ItemType itemType);
  void SetInfoLabel();
  void OnClickTabButton(int index);
  void OnClickBackButton() override;
  void OnClickCloseButton();

 protected:
  void Awake() override;
  void Start() override;
};

// Every change of the lord or the inventory redraws the list where it is.
class LordItemShopObserver : public core::GameNotification {
 public:
  void OnUpdateLordStamina() override { Refresh(); }
  void OnUpdateLordLevelUp(const packet_client2continent::NotiLevelup_data&) override { Refresh(); }
  void OnUpdateLordExperience() override { Refresh(); }
  void OnChangeInvenItem() override { Refresh(); }
  void OnNotiUseItem(const packet_client2continent::InvenItem&,
                     const std::vector<packet_client2continent::InvenItem>&) override {
    Refresh();
  }
  void OnNotiBuyAndUseItem(nDataTables::ItemType, int64_t) override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace content::lord
