// Voucher package rows as the package shop and the voucher buff popup show them: the sale form
// (a schedule on offer), the owned form (a running voucher, with its day's receive button) and
// the period form (a bundle, chosen in the period popup). The row class decides the reward
// layout: the same items every day, daily gold with the bought period, items that change by
// day, or buffs plus the same items; GetVoucherRowKind picks it from the voucher's rewards.
//
//   auto* row = AddVoucherRow(engine, display, parent, "0");
//   row->SetInfo(schedule, *rules::GameUtils::VoucherCashPackageDisplayRow(type));
//
// Parts: Title, Gold (+Label), Sale (+Label), Explain (+Label), Info (+Label), Texture, BuyButton,
// OldCost, CurCost, SelectBuyType, DetailButton, ReceiveButton (+Label), LimitLevel,
// GoldValueSmall, GoldValueBig (+Label); item cells Slots/0..2 with ItemCount; buff cells
// Buffs/0..2; the daily gold row's period marks Periods/0..2 and BuyType.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "content/items/ItemSlot.h"
#include "content/package/PackageShopParts.h"
#include "protocol/QuestEventRecords.h"
#include "tables/groups/CashPackageTable.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace content {

class VoucherBuffSlot : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> IconSprite{this, "Icon"};
  widgets::Part<widgets::UILabel> ValueLabel{this, "Value"};
  widgets::Part<widgets::UILabel> NameLabel{this, "Name"};

  void SetData(const nDataTables::cVoucherCashPackageBuffDisplay& row);
};

class VoucherPackageBaseList : public widgets::View {
 public:
  nDataTables::cVoucherCashPackage voucherCashPackage;
  std::optional<packet_client2continent::LordVoucherCashPackageState> lordVoucherCashPackageState;
  bool isMinePackage = false;
  nDataTables::cVoucherCashPackageDisplay voucherCashPackageDisplay;
  std::optional<packet_client2continent::VoucherCashPackageScheduleInfo>
      voucherCashPackageScheduleInfo;

  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<engine::Object> goldObj{this, "Gold"};
  widgets::Part<widgets::UILabel> goldLabel{this, "Gold/Label"};
  widgets::Part<engine::Object> SaleObj{this, "Sale"};
  widgets::Part<widgets::UILabel> saleLabel{this, "Sale/Label"};
  widgets::Part<engine::Object> explainObj{this, "Explain"};
  widgets::Part<widgets::UILabel> ExplainLabel{this, "Explain/Label"};
  widgets::Part<engine::Object> InfoObj{this, "Info"};
  widgets::Part<widgets::UILabel> InfoLabel{this, "Info/Label"};
  widgets::Part<widgets::UITexture> texture{this, "Texture"};
  widgets::Part<widgets::UIButton> BuyBtnObj{this, "BuyButton"};
  widgets::Part<widgets::UILabel> oldCostLabel{this, "BuyButton/OldCost"};
  widgets::Part<widgets::UILabel> curCostLabel{this, "BuyButton/CurCost"};
  widgets::Part<widgets::UIButton> selectBuyType{this, "SelectBuyType"};
  widgets::Part<widgets::UIButton> detailButton{this, "DetailButton"};
  widgets::Part<widgets::UIButton> ReceiveBtnObj{this, "ReceiveButton"};
  widgets::Part<widgets::UILabel> receiveLabel{this, "ReceiveButton/Label"};
  widgets::Part<widgets::UILabel> limitLevelLabel{this, "LimitLevel"};
  widgets::Part<widgets::UILabel> GoldValueLabel_small{this, "GoldValueSmall"};
  widgets::Part<engine::Object> goldValueBigObj{this, "GoldValueBig"};
  widgets::Part<widgets::UILabel> GoldValueLabel_big{this, "GoldValueBig/Label"};

  virtual void SetInfo(const packet_client2continent::VoucherCashPackageScheduleInfo& schedule,
                       const nDataTables::cVoucherCashPackageDisplay& display);
  virtual void SetInfo(const packet_client2continent::LordVoucherCashPackageState& state,
                       const nDataTables::cVoucherCashPackageDisplay& display);
  virtual void SetList();
  void SetInfoSelectPeriod(const packet_client2continent::VoucherCashPackageScheduleInfo& schedule,
                           const nDataTables::cVoucherCashPackageDisplay& display);

  void OnBuy();
  void OnReceive();
  void OnSelectBuyType();
  void OnDetailInfo();

 protected:
  void Awake() override;

 private:
  void KeepDisplay(const nDataTables::cVoucherCashPackageDisplay& display);
};

// The same items every day: the shown cells and the count of every reward row.
class VoucherFixPackageList : public VoucherPackageBaseList {
 public:
  std::array<widgets::Part<CashPackageItemSlot>, 3> RepresentativeSlotList{
      {{this, "Slots/0"}, {this, "Slots/1"}, {this, "Slots/2"}}};
  widgets::Part<widgets::UILabel> itemCountExplainLabel{this, "ItemCount"};

  void SetList() override;

 protected:
  void SetItemCells();
};

class VoucherBuffPackageList : public VoucherFixPackageList {
 public:
  std::array<widgets::Part<VoucherBuffSlot>, 3> BuffSlotList{
      {{this, "Buffs/0"}, {this, "Buffs/1"}, {this, "Buffs/2"}}};

  void SetList() override;
};

// Daily gold: the group's first reward in the first cell; the period bought, or the bundle's
// name and sale while on offer.
class VoucherFixDailyGoldPackageList : public VoucherPackageBaseList {
 public:
  std::array<widgets::Part<CashPackageItemSlot>, 1> RepresentativeSlotList{{{this, "Slots/0"}}};
  std::array<widgets::Part<engine::Object>, 3> EffObjList{
      {{this, "Periods/0"}, {this, "Periods/1"}, {this, "Periods/2"}}};
  widgets::Part<widgets::UILabel> BuyTypeLabel{this, "BuyType"};

  void SetList() override;
};

// Items that change by day: the shown rewards of every day.
class VoucherChangePackageList : public VoucherPackageBaseList {
 public:
  std::array<widgets::Part<CashPackageItemSlot>, 3> RepresentativeSlotList{
      {{this, "Slots/0"}, {this, "Slots/1"}, {this, "Slots/2"}}};

  void SetList() override;
};

// A voucher with buff rows shows them; a various-reward group changes by day; a group paying
// gold at purchase is a daily-gold voucher; any other gives the same items every day.
enum class VoucherRowKind { Fix, DailyGold, Change, Buff };
VoucherRowKind GetVoucherRowKind(nDataTables::VoucherCashPackageType type);

// The row of a voucher's kind under `parent`, from the display's row template.
VoucherPackageBaseList* AddVoucherRow(engine::Engine& engine,
                                      const nDataTables::cVoucherCashPackageDisplay& display,
                                      engine::Object* parent, std::string name);

}  // namespace content
