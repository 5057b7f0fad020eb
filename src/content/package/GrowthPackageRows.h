// Growth packages: bought once, then a reward per castle level, taken once the castle reaches it.
// The shop's row (GrowthPackageProduct) shows a strip of level cells (GrowthPackageReward) with
// their receive buttons, scrolled to the lowest level ready; the detail body
// (GrowthPackageDetailInfoGroup) lists every level (GrowthPackageItemGroup) with its items.
//
//   auto* row = obj.AddComponent<content::GrowthPackageProduct>();
//   row->SetInfo(display);       // and again on every growth hook
//
// Row parts: Texture, GoldValueSmall, Explain (+Label), AfterExplain, LimitLevel, RemainTime,
// BuyButton (+OldCost, CurCost), DummyButton, DetailButton, Rewards/Grid (cells "0".."n").
// Cell parts: Level, Slots/0..2, ReceiveButton (+Label, Eff).
// Detail parts: Title, ImmediatelyGold (+Label), ScrollBG, Scroll/Table (a level group, then
// its receive button, per level), BuyButton (+OldCost, CurCost), BottomInfo, RemainTime (+Label).
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "content/package/LimitedPackageUI.h"
#include "content/package/PackageShopParts.h"

namespace content {

class GrowthPackageReward : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> LevelLabel{this, "Level"};
  std::array<widgets::Part<CashPackageItemSlot>, 3> RepresentativeSlotList{
      {{this, "Slots/0"}, {this, "Slots/1"}, {this, "Slots/2"}}};
  widgets::Part<widgets::UIButton> ReceiveBtn{this, "ReceiveButton"};
  widgets::Part<widgets::UILabel> ReceiveBtnLabel{this, "ReceiveButton/Label"};
  widgets::Part<engine::Object> ReceiveBtnEffObj{this, "ReceiveButton/Eff"};

  nDataTables::GrowthCashPackageType packageType{};
  int rewardTownLevel = 0;

  // True when this level's reward can be taken now.
  bool SetData(nDataTables::GrowthCashPackageType type, int townLevel);
  void OnClickReceiveButton();

 protected:
  void Awake() override;
};

// A growth package as a small row: on sale (its time left in the display cycle) or bought (a
// new mark while a level's reward waits); a tap opens the large limited popup on it.
class LimitedGrowthPackageSmallList : public LimitedPackageBaseList {
 public:
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> stateLabel{this, "State"};
  widgets::Part<engine::Object> newNotiObj{this, "New"};
  widgets::Part<widgets::UITexture> packageTexture{this, "Texture"};
  widgets::Part<widgets::UIButton> listButton{this, "Button"};

  nDataTables::cGrowthCashPackageDisplay display;
  std::optional<packet_client2continent::GrowthCashPackageScheduleInfo>
      growthCashPackageScheduleInfo;
  bool isMinePackage = false;

  void SetInfo(const packet_client2continent::GrowthCashPackageScheduleInfo& schedule,
               const nDataTables::cGrowthCashPackageDisplay& row);
  void SetInfo(const packet_client2continent::LordGrowthCashPackageState& state,
               const nDataTables::cGrowthCashPackageDisplay& row);
  void SetRemainTimeLabel();
  void OnClickList();

 protected:
  void Awake() override;
  void Update() override { SetRemainTimeLabel(); }

 private:
  void SetCommon(const nDataTables::cGrowthCashPackageDisplay& row);
};

class GrowthPackageProduct : public LimitedPackageBaseList {
 public:
  widgets::Part<widgets::UILabel> GoldValueLabel_small{this, "GoldValueSmall"};
  widgets::Part<engine::Object> explainObj{this, "Explain"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain/Label"};
  widgets::Part<widgets::UITexture> packageTexture{this, "Texture"};
  widgets::Part<engine::Object> ReaminTimeObj{this, "RemainTime"};
  widgets::Part<widgets::UILabel> ReaminTimeLabel{this, "RemainTime/Label"};
  widgets::Part<widgets::UIButton> buyBtnObj{this, "BuyButton"};
  widgets::Part<widgets::UILabel> discountLabel{this, "BuyButton/OldCost"};
  widgets::Part<widgets::UILabel> priceLabel{this, "BuyButton/CurCost"};
  widgets::Part<engine::Object> DummyBtnObj{this, "DummyButton"};
  widgets::Part<widgets::UIButton> detailBtnObj{this, "DetailButton"};
  widgets::Part<widgets::UILabel> limitLevelLabel{this, "LimitLevel"};
  widgets::Part<engine::Object> afterExplainLabel{this, "AfterExplain"};
  widgets::Part<widgets::UIScrollView> RewardScroll{this, "Rewards"};
  widgets::Part<widgets::UIGrid> RewardGrid{this, "Rewards/Grid"};

  nDataTables::cGrowthCashPackageDisplay display;
  nDataTables::GrowthCashPackageType growthCashPackageType{};
  nDataTables::cGrowthCashPackage growthCashPackage;
  std::optional<packet_client2continent::GrowthCashPackageScheduleInfo>
      growthCashPackageScheduleInfo;
  bool isPurchasedPackage = false;

  void SetInfo(const nDataTables::cGrowthCashPackageDisplay& display);
  void InitUI();
  void OnClickBuyButton();
  void OnClickDetailPopupButton();

 protected:
  void Awake() override;
  void Update() override;
};

class GrowthPackageItemGroup : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};

  nDataTables::GrowthCashPackageType growthCashPackageType{};
  int townLevel = 0;

  // state: 0 taken, 1 receivable, 2 locked or not bought.
  void SetInfo(nDataTables::GrowthCashPackageType type, int level,
               const std::vector<packet_client2continent::InvenItem>& rewardList, int state);
};

class GrowthPackageDetailInfoGroup : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<engine::Object> ImmediatelyGoldObj{this, "ImmediatelyGold"};
  widgets::Part<widgets::UILabel> ImmediatelyGoldLabel{this, "ImmediatelyGold/Label"};
  widgets::Part<widgets::UIWidget> scrollBG{this, "ScrollBG"};
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UITable> table{this, "Scroll/Table"};
  widgets::Part<widgets::UIButton> buyBtnObj{this, "BuyButton"};
  widgets::Part<widgets::UILabel> discountLabel{this, "BuyButton/OldCost"};
  widgets::Part<widgets::UILabel> priceLabel{this, "BuyButton/CurCost"};
  widgets::Part<engine::Object> bottomInfoObj{this, "BottomInfo"};
  widgets::Part<engine::Object> remainTimeLabelObj{this, "RemainTime"};
  widgets::Part<widgets::UILabel> remainTimeLabel{this, "RemainTime/Label"};
  int bigScrollHeight = 420, smallScrollHeight = 340;

  nDataTables::cGrowthCashPackage data;
  nDataTables::cGrowthCashPackageDisplay display;
  std::optional<packet_client2continent::GrowthCashPackageScheduleInfo>
      growthCashPackageScheduleInfo;
  nDataTables::GrowthCashPackageType growthCashPackageType{};
  bool isMinePackage = false;
  std::vector<int> RewardTownLevelList;

  void SetInfo(const nDataTables::cGrowthCashPackage& data,
               const nDataTables::cGrowthCashPackageDisplay& display);
  int GetRewardState(int townLevel) const;
  void OnClickBuyButton();
  void OnClickRecieveRewardButton(int townLevel);

 protected:
  void Awake() override;
  void Update() override;
};

// The hooks of a growth row or body on the same object.
class GrowthPackageObserver : public core::GameNotification {
 public:
  void OnTakeGrowthCashPackageReward(nDataTables::GrowthCashPackageType type) override;
  void OnUpdateGrowthCashPackageStateList() override;
  void OnNotiCastleLevelUp() override;
};

// The row of a growth package on `row`, made a GrowthPackageProduct.
void SetGrowthPackageRow(engine::Object& row,
                         const nDataTables::cGrowthCashPackageDisplay& display);

}  // namespace content
