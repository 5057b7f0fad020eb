// The town-buff list (PopupType::TownBuff): one row per buff group with its name, explanation
// or running value and remaining-time bar; a row opens the group's buff items
// (PopupType::TownBuffDetail), each with its use-or-buy button.
//
//   ui::UIManager::instance()->MakePopup(ui::PopupType::TownBuff);
//
// Rows are "Grid/<i>" ("Name", "Explain", "Slider", "Slider/Label"); items "Grid/<i>".
// Hazards: the shield group counts its raise delay down every frame; a tap during the delay
// only shows a toast.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "protocol/CoreRecords.h"
#include "tables/groups/EffectTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace town {

class TownBuffPopupList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> iconSprite{this, "Icon"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UIProgressBar> slider{this, "Slider"};
  widgets::Part<widgets::UILabel> sliderLabel{this, "Slider/Label"};
  widgets::Part<widgets::UIButton> button{this, "Button"};

  std::vector<nDataTables::cBuff_Attribute> buffAttributeList;
  std::vector<packet_client2continent::Buff> curBuff;
  nDataTables::cTownBuff_Display townBuff_Display{};
  std::string BuffName;

  void Setinfo(const nDataTables::cTownBuff_Display& display,
               const std::vector<nDataTables::cBuff_Attribute>& attributes);
  void SetSlider();
  void OnClickList();

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool IsShieldGroup() const;
  void ShowShieldDelay();
};

class TownBuffPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  std::vector<nDataTables::cTownBuff_Display> townBuffDisplayList;
  std::map<nDataTables::BuffEffectGroupType, std::vector<nDataTables::cBuff_Attribute>>
      buffAttributeDic;

  void SetData();
  void SetScroll();
  void OnClickBackButton() override;
  void OnChangeBuffInfo() { SetScroll(); }

 protected:
  void Awake() override;
  void Start() override;
};

struct TownBuffItemInfo {
  nDataTables::ItemType itemType{};
  int32_t sortingOrder = 0;
  bool isHaveItem = false;
};

class TownBuffDetailPopupList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> countLabel{this, "Count"};
  widgets::Part<widgets::UILabel> amountLabel{this, "Amount"};
  widgets::Part<widgets::UISprite> iconSprite{this, "Icon"};
  widgets::Part<widgets::UISprite> iconBGSprite{this, "IconBG"};
  nDataTables::ItemType itemType{};

  void SetInfo(nDataTables::BuffEffectGroupType group, nDataTables::ItemType type, bool have);
};

class TownBuffDetailPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  std::vector<nDataTables::cBuff_Attribute> buffAttrList;
  nDataTables::BuffEffectGroupType buffEffectGroupType{};
  std::vector<TownBuffItemInfo> townBuffItemInfoList;

  void SetInfo(nDataTables::BuffEffectGroupType group,
               const std::vector<nDataTables::cBuff_Attribute>& attributes);
  void SetData();
  void SetScroll();
  void Rebuild() {
    SetData();
    SetScroll();
  }
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

// Hands the hub's buff, wallet and item hooks to the buff popups on its object.
class TownBuffObserver : public core::GameNotification {
 public:
  void OnChangeBuffInfo() override;
  void OnUpdateWalletInfo() override;
  void OnNotiUseItem(
      const packet_client2continent::InvenItem& _useItem,
      const std::vector<packet_client2continent::InvenItem>& _recievedItems) override;
};

}  // namespace town
