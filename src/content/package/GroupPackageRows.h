// Group packages: a few packages sold together for a number of purchases per reset period. The
// shop's block (GroupCashPackageGroup) shows the purchases left, the time to the next reset and
// one cell per package (GroupCashPackageProduct); the detail body (GroupPackageDetailInfoGroup)
// lists the alliance gift boxes, then the items. A package with gift boxes needs an alliance.
//
//   SetGroupPackageBlock(rowObject, groupRow);    // the shop's row becomes the block
//
// Block parts: Limit, RemainTime, Products/0..2. Cell parts: Title, Explain, Discount (+Label),
// Price, Slots/0..3, DetailButton, BuyButton. Detail parts: Title, RemainTime (+Label), OriPrice,
// Price, Items (rows "0".."n"), BuyButton.
#pragma once

#include <array>

#include "content/package/PackageShopParts.h"
#include "tables/groups/CashPackageTable.h"
#include "widgets/Layout.h"

namespace content {

class GroupCashPackageProduct : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> ExplainLabel{this, "Explain"};
  widgets::Part<engine::Object> DiscountObj{this, "Discount"};
  widgets::Part<widgets::UILabel> DiscountLabel{this, "Discount/Label"};
  widgets::Part<widgets::UILabel> PriceLabel{this, "Price"};
  std::array<widgets::Part<CashPackageItemSlot>, 4> RepresentativeSlotList{
      {{this, "Slots/0"}, {this, "Slots/1"}, {this, "Slots/2"}, {this, "Slots/3"}}};
  widgets::Part<widgets::UIButton> detailButton{this, "DetailButton"};
  widgets::Part<widgets::UIButton> buyButton{this, "BuyButton"};

  nDataTables::cGroupCashPackage PackageData;
  nDataTables::cGroupCashPackage_Display DisplayData;

  void SetData(const nDataTables::cGroupCashPackage& package);
  void InitUI();
  void OnClickDetailInfoBtn();
  void OnClickPurchaseBtn();

 protected:
  void Awake() override;
};

class GroupCashPackageGroup : public widgets::View {
 public:
  std::array<widgets::Part<GroupCashPackageProduct>, 3> ProductList{
      {{this, "Products/0"}, {this, "Products/1"}, {this, "Products/2"}}};
  widgets::Part<widgets::UILabel> LimitLabel{this, "Limit"};
  widgets::Part<widgets::UILabel> RemainTimeLabel{this, "RemainTime"};

  nDataTables::cGroupCashPackageGroup GroupData;

  void SetData(const nDataTables::cGroupCashPackageGroup& salePackage);

 protected:
  void Update() override;
};

class GroupPackageDetailInfoGroup : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<engine::Object> RemainTimeObj{this, "RemainTime"};
  widgets::Part<widgets::UILabel> RemainTimeLabel{this, "RemainTime/Label"};
  widgets::Part<widgets::UIGrid> ItemGrid{this, "Items"};
  widgets::Part<widgets::UILabel> oriPriceLabel{this, "OriPrice"};
  widgets::Part<widgets::UILabel> PriceLabel{this, "Price"};
  widgets::Part<widgets::UIButton> buyButton{this, "BuyButton"};

  nDataTables::cGroupCashPackageGroup GroupData;
  nDataTables::cGroupCashPackage PackageData;

  void SetData(const nDataTables::cGroupCashPackage& package,
               const nDataTables::cGroupCashPackage_Display& display);
  void OnClickAlliancePackageReward(const packet_client2continent::InvenItem& item);
  void OnClickPurchaseBtn();

 protected:
  void Awake() override;
  void Update() override;
};

// The shop's row of a group made the group's block.
void SetGroupPackageBlock(engine::Object& row, const nDataTables::cGroupCashPackageGroup& group);

}  // namespace content
