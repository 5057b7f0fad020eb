// One product of the inventory's shop page: the goods' item and amount per purchase (a common
// row), the price and the ribbon; a tap hands goods, ribbon, rate, price and icon to the page.
//
//   product->SetData(goods, GoodsRibbonType::GRT_HotSale, 0, 300);
//   product->SetOnClick([](auto goods, auto ribbon, int rate, int price, auto* icon) { ... });
//
// Parts: Item (a ui::CommonList row; its icon "Item/ItemIcon" is where the fly-in starts), Price,
// Ribbon (+Label), Button.
#pragma once

#include <functional>

#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "ui/CommonList.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace nDataTables {
struct cItem_Goods_Mapping;
}

namespace content {

class ItemShopProduct : public widgets::View {
 public:
  using OnSelectProduct =
      std::function<void(nDataTables::GoodsType goodsType, nDataTables::GoodsRibbonType ribbon,
                         int discountRate, int salesPrice, widgets::UISprite* IconSprite)>;

  widgets::Part<widgets::UILabel> PriceLabel{this, "Price"};
  widgets::Part<widgets::UISprite> RibbonSprite{this, "Ribbon"};
  widgets::Part<widgets::UILabel> RibbonLabel{this, "Ribbon/Label"};
  widgets::Part<ui::CommonList> commonList{this, "Item"};
  widgets::Part<widgets::UISprite> iconSprite{this, "Item/ItemIcon"};
  widgets::Part<widgets::UIButton> button{this, "Button"};

  const nDataTables::cItem_Goods_Mapping* Item_Goods_Mapping = nullptr;
  nDataTables::GoodsType goodsType{};
  nDataTables::GoodsRibbonType goodsRibbonType{};
  int discountRate = 0;
  int salesPrice = 0;

  void SetData(nDataTables::GoodsType goodsType, nDataTables::GoodsRibbonType ribbonType,
               int dcRate, int price);
  void SetOnClick(OnSelectProduct Callback) { onSelect = std::move(Callback); }
  void SelectProduct();

 protected:
  void Awake() override;

 private:
  OnSelectProduct onSelect;
};

}  // namespace content
