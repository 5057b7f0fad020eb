// The package detail popup (PackageDetailInfo): an empty frame whose body is the detail template
// of the package's kind, handed the package.
//
//   auto* d = ui->MakePopup<content::PackageDetailInfoUI>(ui::PopupType::PackageDetailInfo);
//   d->SetData(state, display);          // an action offer: ActionPackageDetailInfoGroup
//   d->SetData(info, row, display);      // a normal package: NormalCashPackageProduct
//   d->SetData(growthRow, display);      // a growth package: GrowthPackageDetailInfoGroup
//   d->SetData(groupRow, display);       // a group package: GroupPackageDetailInfoGroup
//   d->SetData(freeGiftDisplay);         // the gold shop's free gift: GoldShopFreeGiftInfo
//
// Parts: Root (the body, named by its template), BackButton, CloseButton. Any completed purchase
// closes it, and a free gift's detail closes once the gift can no longer be taken; the bodies
// may close it too.
#pragma once

#include <string>

#include "core/GameNotification.h"
#include "protocol/QuestEventRecords.h"
#include "tables/groups/CashPackageTable.h"
#include "tables/groups/ShopFreeGiftTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Widget.h"

namespace content {

class PackageDetailInfoUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> prefabRootObj{this, "Root"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  engine::Object* detailGroupObj = nullptr;

  void SetData(const packet_client2continent::LordActionCashPackageState& _Info,
               const nDataTables::cActionCashPackageDisplay& _Display);
  void SetData(const packet_client2continent::NormalCashPackageInfo& _info,
               const nDataTables::cNormalCashPackage& _packageData,
               const nDataTables::cNormalCashPackageDisplay& _displayData);
  void SetData(const packet_client2continent::VoucherCashPackageScheduleInfo& _Info,
               const nDataTables::cVoucherCashPackageDisplay& _Display);
  void SetData(const packet_client2continent::LordVoucherCashPackageState& _Info,
               const nDataTables::cVoucherCashPackageDisplay& _Display);
  void SetData(const nDataTables::cGrowthCashPackage& data,
               const nDataTables::cGrowthCashPackageDisplay& display);
  void SetData(const nDataTables::cGroupCashPackage& package,
               const nDataTables::cGroupCashPackage_Display& display);
  void SetData(const nDataTables::cGoldShopFreeGift_Display& display);
  void SetScrollPanelDepth();
  void OnClickBackButton() override;
  void OnClickCloseButton();

 protected:
  void Awake() override;
  void Start() override;

 private:
  template <class Body>
  Body* AddBody(const std::string& prefabName, bool goldShopFolder = false);
};

// Opens the detail popup on a normal package (its rows and the representative popup).
void OpenNormalPackageDetail(const packet_client2continent::NormalCashPackageInfo& info,
                             const nDataTables::cNormalCashPackage& packageData,
                             const nDataTables::cNormalCashPackageDisplay& displayData);

class PackageDetailInfoObserver : public core::GameNotification {
 public:
  void OnNotifySDK_PurchaseSuccess() override;
  void OnNotiUpdateGoldShopFreeGiftInfo() override;
  // A normal offer that ended leaves with its buy button, never sold at 00:00.
  void OnUpdateNormalCashPackageStateList() override;
};

}  // namespace content
