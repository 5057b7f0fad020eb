/*
 * Ties popup types to controller classes in the UIManager, and fills or empties three callbacks
 * reached through ui::UseBuyButton::hooks(). The callbacks take plain int32_t numbers and cast
 * them to the item, goods and tab types that the hub components expect. A callback added to the
 * install function belongs in the uninstall function too.
 */
#include "content/items/ItemPopups.h"

#include "content/items/ComposeItemPopups.h"
#include "content/items/InventoryItemInfo.h"
#include "content/items/InventoryShopPopupUI.h"
#include "content/items/ItemUseBuyPopups.h"
#include "content/items/ResourcesShopUI.h"
#include "content/items/UseBoostItemUI.h"
#include "content/items/UseGachaBoxPopup.h"
#include "content/items/UseWorkAmountBoostItemPopup.h"
#include "content/items/WreckBoxPopups.h"
#include "routine/HubAccess.h"
#include "routine/item/HubItemBuy.h"
#include "routine/item/HubItemPopups.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "ui/UIManager.h"
#include "ui/UseBuyButton.h"

namespace content {

void RegisterItemPopups() {
  using ui::PopupType;
  ui::UIManager::RegisterPopupController<UseBoostItemUI>(PopupType::UseBoostItem);
  ui::UIManager::RegisterPopupController<UseWorkAmountBoostItemPopup>(
      PopupType::UseWorkAmountBoostItem);
  ui::UIManager::RegisterPopupController<ResourcesShopUI>(PopupType::ResourcesShop);
  ui::UIManager::RegisterPopupController<InventoryShopPopupUI>(PopupType::InventoryShop);
  ui::UIManager::RegisterPopupController<InventoryResourcesInfoUI>(
      PopupType::InventoryResourcesInfo);
  RegisterComposeItemPopups();
  RegisterWreckBoxPopups();
  // One controller class serves both types here, yet each type is registered on its own; the three
  // LuckyBox types below share a class in the same way.
  for (PopupType type : {PopupType::ManyItemUse, PopupType::OneItemUse})
    ui::UIManager::RegisterPopupController<ItemUsePopupUI>(type);
  for (PopupType type : {PopupType::ManyItemBuy, PopupType::OneItemBuy})
    ui::UIManager::RegisterPopupController<ItemBuyUI>(type);
  for (PopupType type :
       {PopupType::LuckyBox15, PopupType::LuckyBoxRulet, PopupType::LuckyBoxSlotMachine})
    ui::UIManager::RegisterPopupController<UseGachaBoxPopup>(type);
}

void InstallItemHooks() {
  auto& button = ui::UseBuyButton::hooks();
  // The hub component is looked up on each call and not captured, so a press does nothing while
  // the lookup gives null. The cast keeps the low 16 bits: 65537 would arrive as 1.
  button.openPopupItemUseBuy = [](int32_t itemType) {
    if (auto* hub = routine::Hub<routine::HubItemPopups>())
      hub->OpenPopupItemUseBuy(static_cast<uint16_t>(itemType));
  };
  button.openPopupItemShopBuy = [](int32_t goodsType) {
    if (auto* hub = routine::Hub<routine::HubItemBuy>())
      hub->OpenPopupItemShopBuy(static_cast<nDataTables::GoodsType>(goodsType));
  };
  button.buyAtShopByGoldCoin = [](int32_t shopTapType, int32_t goodsType, int32_t count) {
    if (auto* hub = routine::Hub<routine::HubItemBuy>())
      hub->ReqBuyAtShopByGoldCoin(static_cast<nDataTables::ShopTapType>(shopTapType),
                                  static_cast<nDataTables::GoodsType>(goodsType), count);
  };
}

void UninstallItemHooks() {
  auto& button = ui::UseBuyButton::hooks();
  // The lambdas capture nothing, so clearing the three callbacks is all the teardown they need.
  button.openPopupItemUseBuy = nullptr;
  button.openPopupItemShopBuy = nullptr;
  button.buyAtShopByGoldCoin = nullptr;
}

}  // namespace content
