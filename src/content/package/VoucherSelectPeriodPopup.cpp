/*
 * Fills a popup with one buy row per select-period voucher on sale in a group and keeps it in step
 * with new voucher information. Opening stores the group on the new popup, and Start then builds
 * the rows through Init. Later notifications arrive at an observer component on the same object,
 * which passes them to the popup to rebuild or close. The list on sale is asked for afresh each
 * time, so no copy of it can go stale between builds.
 */
#include "content/package/VoucherSelectPeriodPopup.h"

#include <vector>

#include "protocol/QuestEventRecords.h"
#include "routine/HubAccess.h"
#include "routine/package/HubCashPackage.h"
#include "rules/device/TableCache.h"
#include "rules/package/PackagePrices.h"
#include "rules/package/VoucherRules.h"

namespace content {

namespace {

using namespace nDataTables;
namespace G = rules::GameUtils;

// The group's periods on sale, by type.
std::vector<packet_client2continent::VoucherCashPackageScheduleInfo> PeriodsOnSale(
    VoucherCashPackageGroupType group) {
  std::vector<packet_client2continent::VoucherCashPackageScheduleInfo> bundles;
  for (const auto& s : G::GetBuyableVoucherPackage()) {
    // Vouchers that fail the select-period check are dropped before the group filter, so another
    // voucher of the same group gets no row.
    if (G::CheckSelectPeriodVoucherPackage(VoucherCashPackageType(s.VoucherCashPackageType)))
      bundles.push_back(s);
  }
  return G::GetVoucherCashPackageScheduleInfoListSameGroup(bundles, group);
}

}  // namespace

void VoucherSelectPeriodList::Awake() {
  widgets::View::Awake();
  widgets::EventDelegate::Set(buyButton->onClick, [this] { OnBuy(); });
}

void VoucherSelectPeriodList::SetInfo(VoucherCashPackageType type) {
  voucherCashPackageType = type;
  nameLabel->SetText(G::GetVoucherPackageName(type));
  explainLabel->SetText(G::GetVoucherPackageExplain(type));
  // Without a table row for the type, the name, explanation and icon are still set but both price
  // labels keep their former text.
  if (const auto* v = G::VoucherCashPackageRow(static_cast<int>(type))) {
    oldCostLabel->SetText(
        G::GetProductOriPrice(v->GoogleProudctID, v->OneStoreProudctID, v->IOSProductID));
    curCostLabel->SetText(
        G::GetPackagePriceStr(v->GoogleProudctID, v->OneStoreProudctID, v->IOSProductID));
  }
  G::SetSelectPeriodVoucherSprite(iconSprite.Get(), type);
}

void VoucherSelectPeriodList::OnBuy() {
  if (auto* hub = routine::Hub<routine::HubCashPackage>())
    hub->ReqPurchaseVoucherCashPackage(static_cast<int32_t>(voucherCashPackageType));
}

void VoucherSelectPeriodPopup::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<VoucherSelectPeriodObserver>())
    GetObject().AddComponent<VoucherSelectPeriodObserver>();
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
}

void VoucherSelectPeriodPopup::Start() {
  PopupController::Start();
  Init();
}

// Stores the group and draws nothing, so it has to be called before Start runs Init for the first
// build to show the right group.
void VoucherSelectPeriodPopup::SetInfo(VoucherCashPackageGroupType group) {
  voucherCashPackageGroupType = group;
}

void VoucherSelectPeriodPopup::Init() {
  // The loop walks a copy of the child list, so it holds even if Destroy changes the list at once.
  for (engine::Object* c : std::vector<engine::Object*>(grid->GetObject().Children()))
    GetEngine().Destroy(c);
  int n = 0;
  for (const auto& s : PeriodsOnSale(voucherCashPackageGroupType)) {
    auto* row = widgets::CreateView<VoucherSelectPeriodList>(GetEngine(), "", &grid->GetObject(),
                                                             std::to_string(n++));
    row->SetInfo(VoucherCashPackageType(s.VoucherCashPackageType));
  }
  grid->Reposition();
  scrollView->ResetPosition();
}

void VoucherSelectPeriodPopup::OnGetVoucherCashPackageInfo() {
  if (PeriodsOnSale(voucherCashPackageGroupType).empty()) {
    OnClickBackButton();
  } else {
    Init();
  }
}

void VoucherSelectPeriodPopup::OnClickBackButton() {
  if (!ui::UIManager::HasInstance()) return;
  // Either type may have been opened for the group and the popup doesn't record which, so both are
  // closed.
  ui::UIManager::instance()->ClosePopup(ui::PopupType::VoucherSelectPeriod);
  ui::UIManager::instance()->ClosePopup(ui::PopupType::VoucherBuffSelectPeriod);
}

void VoucherSelectPeriodObserver::OnGetVoucherCashPackageInfo() {
  if (auto* p = GetObject().GetComponent<VoucherSelectPeriodPopup>())
    p->OnGetVoucherCashPackageInfo();
}

ui::PopupType VoucherSelectPeriodPopupType(VoucherCashPackageGroupType group) {
  // Counts the group's rows in the whole table, on sale or not, so the popup type stays the same
  // as periods sell out. With a constant of 3, a group of 3 packages opens VoucherBuffSelectPeriod
  // and a group of 4 opens VoucherSelectPeriod.
  int count = 0;
  for (const auto& v : datatables::CashPackageTable()->VoucherCashPackage)
    count += v.VoucherCashPackageGroupType == group;
  return count <= G::GetConstIntValue(ConstValueType::CVT_VoucherPackageSelectPopupStandard)
             ? ui::PopupType::VoucherBuffSelectPeriod
             : ui::PopupType::VoucherSelectPeriod;
}

void OpenVoucherSelectPeriod(VoucherCashPackageGroupType group) {
  if (!ui::UIManager::HasInstance()) return;
  if (auto* popup = ui::UIManager::instance()->MakePopup<VoucherSelectPeriodPopup>(
          VoucherSelectPeriodPopupType(group)))
    popup->SetInfo(group);
}

}  // namespace content
