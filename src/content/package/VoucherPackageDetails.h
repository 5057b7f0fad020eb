// The voucher bodies of the package detail popup: the name, prices, immediate gold and the full
// reward list of the voucher's kind, with a buy button, a period button (a bundle) or, for a
// running voucher, the day's receive button. The template names the kind:
// "VoucherBuffPackageDetail" (buffs and items), "VoucherDailyGoldPackageDetail" (a block per
// period), "VoucherChangePackageDetail" (a block per reward day), anything else the fixed items.
//
//   auto* body = AddVoucherDetailBody(engine, display.DeteilInfoPrefabName, root);
//   body->SetInfo(schedule, display);      // or (state, display) for a running voucher
//
// Parts: Title, Gold (+Label), Explain (+Label), BuyButton (+OldCost, CurCost), SelectPeriod,
// ReceiveButton (+Label), ScrollBG, Scroll/Table (blocks "0".."n": Title, Grid of lines).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "protocol/QuestEventRecords.h"
#include "tables/groups/CashPackageTable.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/View.h"

namespace content {

// One titled block of item or buff lines.
class VoucherPackageListGroup : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> numLabel{this, "Title"};
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};

  void SetInfo(const std::string& title,
               const std::vector<nDataTables::cVoucherCashPackage_Buff>& buffs, bool activeTime);
  void SetInfo(const std::string& title,
               const std::vector<nDataTables::cVoucherCashPackage_Buff>& buffs) {
    SetInfo(title, buffs, true);
  }
  void SetInfo(const std::string& title,
               const std::vector<packet_client2continent::InvenItem>& items);
  void SetInfo(const nDataTables::cVoucherCashPackage& package);
};

class VoucherBasePackageDetailInfoGroup : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<engine::Object> gold{this, "Gold"};
  widgets::Part<widgets::UILabel> goldLabel{this, "Gold/Label"};
  widgets::Part<engine::Object> explainObj{this, "Explain"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain/Label"};
  widgets::Part<widgets::UIButton> buy{this, "BuyButton"};
  widgets::Part<widgets::UILabel> oldCostLabel{this, "BuyButton/OldCost"};
  widgets::Part<widgets::UILabel> curCostLabel{this, "BuyButton/CurCost"};
  widgets::Part<widgets::UIButton> selectPeriod{this, "SelectPeriod"};
  widgets::Part<widgets::UIButton> receive{this, "ReceiveButton"};
  widgets::Part<widgets::UILabel> receiveLabel{this, "ReceiveButton/Label"};
  widgets::Part<widgets::UIWidget> scrollBG{this, "ScrollBG"};
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UITable> table{this, "Scroll/Table"};
  int bigScrollHeight = 420, smallScrollHeight = 340;

  nDataTables::cVoucherCashPackage voucherCashPackage;
  std::optional<packet_client2continent::LordVoucherCashPackageState> lordVoucherCashPackageState;
  std::optional<packet_client2continent::VoucherCashPackageScheduleInfo>
      voucherCashPackageScheduleInfo;
  nDataTables::cVoucherCashPackageDisplay voucherCashPackageDisplay;
  bool isMinePackage = false;

  virtual void SetInfo(const packet_client2continent::VoucherCashPackageScheduleInfo& schedule,
                       const nDataTables::cVoucherCashPackageDisplay& display);
  virtual void SetInfo(const packet_client2continent::LordVoucherCashPackageState& state,
                       const nDataTables::cVoucherCashPackageDisplay& display);
  virtual void SetList();
  void OnBuy();
  void OnSelectPeriod();
  void OnReceive();
  // The hub's new voucher information: the owned form once bought, a close once gone.
  void OnGetVoucherCashPackageInfo();

 protected:
  void Awake() override;
  VoucherPackageListGroup* AddBlock(int index);
  void ClearTable();
};

class VoucherFixPackageDetailInfoGroup : public VoucherBasePackageDetailInfoGroup {
 public:
  void SetList() override;
};

class VoucherFixDailyGoldPackageDetailInfoGroup : public VoucherBasePackageDetailInfoGroup {
 public:
  void SetList() override;
};

class VoucherChangePackageDetailInfoGroup : public VoucherBasePackageDetailInfoGroup {
 public:
  void SetList() override;
};

class VoucherBuffPackageDetailInfoGroup : public VoucherBasePackageDetailInfoGroup {
 public:
  nDataTables::cVoucherCashPackageGroup groupData;
  void SetList() override;
};

class VoucherDetailObserver : public core::GameNotification {
 public:
  void OnGetVoucherCashPackageInfo() override;
};

// The body its template names, under `parent`, named "Body".
VoucherBasePackageDetailInfoGroup* AddVoucherDetailBody(engine::Engine& engine,
                                                        const std::string& prefabName,
                                                        engine::Object* parent);

}  // namespace content
