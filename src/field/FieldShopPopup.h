// The field's small item shop (PopupType::FieldShop) with five tabs: more units per march,
// auto-hunt tickets, stamina, gathering speed and story-dungeon tickets. A tab lists the items
// of its kind the lord holds (first) or may buy, each row with its use-or-buy button; the
// unit-count and gathering-speed tabs count the running buff down every frame.
//
//   auto* shop =
//   ui::UIManager::instance()->MakePopup<field::FieldShopPopup>(ui::PopupType::FieldShop);
//   shop->SetStartFieldShopPopupType(field::FieldShopPopupType::Stamina);
//   rules::ShowPopupByName("FieldShop:Stamina");     // the same from the rule helpers
//
// Rows are "Grid/<n>" (FieldShopList), tab toggles "Tabs/<n>" in tab order. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/GameNotification.h"
#include "protocol/CoreRecords.h"
#include "tables/enums/ItemEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace field {

enum class FieldShopPopupType : int32_t {
  IncreaseMarchUnitCount = 0,
  AutoTicket = 1,
  Stamina = 2,
  ResourceGatherSpeed = 3,
  StoryDungeonTicket = 4,
};
inline constexpr int kFieldShopTabs = 5;
// "Stamina" and the other member names; nullopt for anything else.
std::optional<FieldShopPopupType> ParseFieldShopPopupType(std::string_view name);

class FieldShopList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> itemIconSprite{this, "Icon"};
  widgets::Part<widgets::UISprite> itemBGSprite{this, "IconBG"};
  widgets::Part<widgets::UILabel> itemNameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> itemExplainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> itemAmountLabel{this, "Amount"};
  widgets::Part<widgets::UILabel> itemCountLabel{this, "Count"};
  nDataTables::ItemType itemType{};

  void SetList(nDataTables::ItemType type);
};

class FieldShopPopup : public ui::PopupController {
 public:
  struct FieldItemInfo {
    nDataTables::ItemType itemType{};
    int32_t sortingOrder = 0;
    bool isHaveItem = false;
  };

  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  widgets::Part<widgets::UILabel> increaseMarchUnitCountEffectTimeLabel{this,
                                                                        "Header/UnitCountTime"};
  widgets::Part<widgets::UILabel> autoTicketCountLabel{this, "Header/AutoTicketCount"};
  widgets::Part<widgets::UILabel> staminaLabel{this, "Header/Stamina"};
  widgets::Part<widgets::UILabel> resourceGatherSpeedTimeLabel{this, "Header/GatherSpeedTime"};
  widgets::Part<widgets::UILabel> StoryDungeonTicketCountLabel{this,
                                                               "Header/StoryDungeonTicketCount"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  FieldShopPopupType fieldShopPopupType = FieldShopPopupType::IncreaseMarchUnitCount;
  std::vector<FieldItemInfo> FieldItemInfoList;
  std::optional<packet_client2continent::Buff> increaseMarchUnitCountBuff;
  std::optional<packet_client2continent::Buff> resourceGatherSpeedBuff;

  void SetStartFieldShopPopupType(FieldShopPopupType _FieldShopPopupType);
  void SetFieldShopPopupType(FieldShopPopupType _FieldShopPopupType) {
    fieldShopPopupType = _FieldShopPopupType;
  }
  // {"<tab name>"} from the popup opener by name.
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetPopup();
  void OnToggle(FieldShopPopupType type);
  void OnClickBackButton() override;
  void OnClickCloseButton();
  widgets::UIToggle* Toggle(FieldShopPopupType type);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool started_ = false;
  void AddItemList(nDataTables::ItemType itemType);
  void ShowHeader(FieldShopPopupType shown);
};

class FieldShopObserver : public core::GameNotification {
 public:
  void OnNotiBuyAndUseItem(nDataTables::ItemType, int64_t) override;
  void OnNotiUseItem(const packet_client2continent::InvenItem&,
                     const std::vector<packet_client2continent::InvenItem>&) override;
  void OnChangeInvenItem() override;
  void OnChangeStoryDungeonTicketCount() override;
};

void RegisterFieldShopPopup();

}  // namespace field
