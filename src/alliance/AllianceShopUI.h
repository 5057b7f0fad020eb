// The alliance shop: the shop tab (the goods in stock, bought with the member's honour) and
// the stock list (every good, stocked with the alliance's tokens by the ranks allowed to),
// each with its purchase history.
//
//   hub->OpenUI_AllianceShop();   // fetches the stock, then opens this with the reply
//
// A purchase opens the count popup when the balance pays for one; the token side's right is
// checked only at the confirmation. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tables/enums/TownEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace packet_client2continent {
struct RspGetListShopByAllianceHonor_data;
struct AllianceShopHistory;
}  // namespace packet_client2continent
namespace nDataTables {
struct cAllianceTokenShop_GoodsMapping;
}

namespace alliance {

class AllianceShopUI : public ui::PopupController {
 public:
  enum class eTabType { Shop = 0, ItemList = 1 };
  widgets::Part<widgets::UILabel> HonorLabel{this, "Honor"};
  widgets::Part<widgets::UILabel> TokenLabel{this, "Token"};
  widgets::Part<engine::Object> ShopGrid{this, "ShopPanel/Grid"};
  widgets::Part<engine::Object> ItemListGrid{this, "ItemListPanel/Grid"};
  widgets::Part<engine::Object> Empty{this, "ShopPanel/Empty"};
  widgets::Part<widgets::UIToggle> shopTab{this, "Tabs/Shop"};
  widgets::Part<widgets::UIToggle> itemListTab{this, "Tabs/ItemList"};
  eTabType curTabType = eTabType::Shop;
  std::shared_ptr<packet_client2continent::RspGetListShopByAllianceHonor_data>
      ListShopByAllianceHonor;

  void SetData(const std::shared_ptr<packet_client2continent::RspGetListShopByAllianceHonor_data>&);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void Init();
  void InitUI() { Init(); }
  void OnChangeToggle(eTabType tab);
  void SelectShopHistoryBtn();
  void SelectItemListHistoryBtn();
  void OnClickTokenBtn() {}
  void OnClickHonorBtn() {}
  void OnClickBackButton() override;
  void OnCloseAllPopup();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowShop();
  void ShowItemList();
  void Refresh();
};

class AllianceShopProduct : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UISprite> ItemIconSprite{this, "Icon"};
  widgets::Part<widgets::UISprite> ItemBGSprite{this, "IconBG"};
  widgets::Part<widgets::UILabel> NumLabel{this, "Num"};
  widgets::Part<widgets::UISprite> CashIconSprite{this, "CashIcon"};
  widgets::Part<widgets::UILabel> PriceLabel{this, "Price"};
  widgets::Part<widgets::UILabel> remainCountLabel{this, "Remain/Label"};
  widgets::Part<engine::Object> remainCount{this, "Remain"};
  widgets::Part<widgets::UIButton> buyButton{this, "BuyButton"};
  uint16_t goodsType = 0;
  uint16_t itemType = 0;
  int32_t GoodsAmount = 0;
  int32_t GoodsPrice = 0;
  int64_t MyCash = 0;
  nDataTables::BuyConditionResourceType cashType =
      nDataTables::BuyConditionResourceType::BCRT_AllianceHonor;

  void SetData(const nDataTables::cAllianceTokenShop_GoodsMapping& row, int amount);
  void SelectBuyBtn();
  void OnSelectBuyBtn(int buyCount);

 protected:
  void Awake() override;
};

class AllianceShopHistoryUI : public ui::PopupController {
 public:
  enum class AllianceShopHistoryPopupType { AllianceShop = 0, ItemList = 1 };
  widgets::Part<engine::Object> EmptyObj{this, "Empty"};
  widgets::Part<engine::Object> HistoryGrid{this, "Scroll/Grid"};
  widgets::Part<widgets::UILabel> historyHelpLabel{this, "Help"};
  std::vector<packet_client2continent::AllianceShopHistory> ShopHistory;
  AllianceShopHistoryPopupType allianceShopHistoryPopupType{};

  void SetData(std::vector<packet_client2continent::AllianceShopHistory> list,
               AllianceShopHistoryPopupType kind);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
};

void RegisterAllianceShopPopups();

}  // namespace alliance
