// The voucher buff popup (VoucherBuff): one voucher on offer for a place in the game (the resting
// place), shown as a buff row with its buy button, and a way to the package shop's buff tab.
//
//   popup->SetInfo(VoucherPackageBuyPopup::VPBP_RestingPlace, schedule);
//
// Parts: PackageList (a VoucherBuffPackageList row), GoToShopButton, BackButton. When the shown
// voucher is no longer on offer it shows the next one for the place, or closes.
#pragma once

#include "content/package/VoucherPackageRows.h"
#include "core/GameNotification.h"
#include "ui/UIManager.h"

namespace content {

class VoucherBuffUI : public ui::PopupController {
 public:
  widgets::Part<VoucherBuffPackageList> packageList{this, "PackageList"};
  widgets::Part<widgets::UIButton> goToShopButton{this, "GoToShopButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  nDataTables::VoucherPackageBuyPopup voucherPackageBuyPopup{};
  packet_client2continent::VoucherCashPackageScheduleInfo packageSchedule;
  nDataTables::cVoucherCashPackageDisplay display;

  void SetInfo(nDataTables::VoucherPackageBuyPopup place,
               const packet_client2continent::VoucherCashPackageScheduleInfo& schedule);
  void OnClickBackButton() override;
  void OnClickGoToShopBtn();
  void OnGetVoucherCashPackageInfo();

 protected:
  void Awake() override;
};

class VoucherBuffObserver : public core::GameNotification {
 public:
  void OnGetVoucherCashPackageInfo() override;
};

void RegisterVoucherScreens();

}  // namespace content
