/*
 * Drives the popup that offers one voucher for a place. SetInfo keeps the place, the schedule and
 * the voucher's display row, and hands the last two to the row widget. An observer on the same
 * object forwards the notice of new voucher information, and the popup then stays as it is, moves
 * on to the next voucher for the kept place, or closes.
 */
#include "content/package/VoucherBuffUI.h"

#include "content/package/VoucherSelectPeriodPopup.h"

#include <algorithm>

#include "routine/HubAccess.h"
#include "routine/package/HubCashPackage.h"
#include "rules/package/VoucherRules.h"

namespace content {

namespace G = rules::GameUtils;

void VoucherBuffUI::Awake() {
  PopupController::Awake();
  // The check keeps one observer on the object; a second would forward each notice twice.
  if (!GetObject().GetComponent<VoucherBuffObserver>())
    GetObject().AddComponent<VoucherBuffObserver>();
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  widgets::EventDelegate::Set(goToShopButton->onClick, [this] { OnClickGoToShopBtn(); });
}

void VoucherBuffUI::SetInfo(
    nDataTables::VoucherPackageBuyPopup place,
    const packet_client2continent::VoucherCashPackageScheduleInfo& schedule) {
  voucherPackageBuyPopup = place;
  packageSchedule = schedule;
  const auto* row = G::VoucherCashPackageDisplayRow(schedule.VoucherCashPackageType);
  // A type without a display row gets a default one, so nothing of the previous voucher lingers.
  display = row ? *row : nDataTables::cVoucherCashPackageDisplay{};
  packageList->SetInfo(schedule, display);
}

void VoucherBuffUI::OnClickBackButton() {
  if (ui::UIManager::HasInstance())
    ui::UIManager::instance()->ClosePopup(ui::PopupType::VoucherBuff);
}

void VoucherBuffUI::OnClickGoToShopBtn() {
  if (auto* hub = routine::Hub<routine::HubCashPackage>())
    hub->OpenLimitPackageShop(nDataTables::PackageCategoryType::PCT_BuffPackage);
}

void VoucherBuffUI::OnGetVoucherCashPackageInfo() {
  // The match goes by voucher type alone; while that type is buyable nothing is redrawn.
  const auto buyable = G::GetBuyableVoucherPackage();
  const bool still = std::any_of(buyable.begin(), buyable.end(), [&](const auto& s) {
    return s.VoucherCashPackageType == packageSchedule.VoucherCashPackageType;
  });
  if (still) return;
  packet_client2continent::VoucherCashPackageScheduleInfo next;
  if (G::GetBuyableVoucherPackageByBuyPopupType(voucherPackageBuyPopup, next)) {
    SetInfo(voucherPackageBuyPopup, next);
  } else {
    OnClickBackButton();
  }
}

void VoucherBuffObserver::OnGetVoucherCashPackageInfo() {
  if (auto* p = GetObject().GetComponent<VoucherBuffUI>()) p->OnGetVoucherCashPackageInfo();
}

void RegisterVoucherScreens() {
  ui::UIManager::RegisterPopupController<VoucherBuffUI>(ui::PopupType::VoucherBuff);
  // One controller class serves both period popups.
  ui::UIManager::RegisterPopupController<VoucherSelectPeriodPopup>(
      ui::PopupType::VoucherSelectPeriod);
  ui::UIManager::RegisterPopupController<VoucherSelectPeriodPopup>(
      ui::PopupType::VoucherBuffSelectPeriod);
}

}  // namespace content
