/*
 * Fills the shop block, its product cells and the detail body of group packages from the
 * CashPackageTable rows and the purchase counts in GameData::LimitCashPackageList. The block picks
 * the packages that share its group type and hands one to each cell, and a cell passes its package
 * and display row on to the detail popup. Purchases from a cell and from the detail body go
 * through one helper, so the alliance check is the same in both places. Both countdowns are worked
 * out again from server time on each Update.
 */
#include "content/package/GroupPackageRows.h"

#include <algorithm>

#include "base/Format.h"
#include "content/package/AllianceGiftBoxDetailUI.h"
#include "content/package/PackageDetailInfoUI.h"
#include "core/GameData.h"
#include "protocol/ItemShopCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/HubNet.h"
#include "routine/package/HubCashPackage.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/package/PackagePrices.h"
#include "rules/package/PackageRows.h"
#include "rules/social/MailNames.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/repeatperiodTable.h"
#include "ui/CommonList.h"

namespace content {

namespace {

using namespace nDataTables;
namespace G = rules::GameUtils;
namespace pc = packet_client2continent;
using G::package_rows::FirstOfType;
using G::package_rows::Listed;

// One mapping row of this type is enough to put the package under the alliance rule.
bool HasGiftBoxes(GroupCashPackageType type) {
  return FirstOfType(datatables::CashPackageTable()->AllianceGroupCashPackageMapping,
                     &cAllianceGroupCashPackageMapping::GroupCashPackageType,
                     static_cast<int>(type)) != nullptr;
}

// Gift boxes go to the buyer's alliance, so a lord outside one cannot buy them.
void PurchaseGroupPackage(GroupCashPackageType type) {
  // Packages without gift boxes skip the membership test. The return stands outside the hub check,
  // so a refused purchase sends no request even when there is no HubCore to show the notice.
  if (HasGiftBoxes(type) && !G::CheckJoinAlliance()) {
    if (auto* hub = routine::Hub<routine::HubCore>())
      hub->OpenNotifyPopup(rules::LocalText("String_UI_OK", 10002));
    return;
  }
  if (auto* hub = routine::Hub<routine::HubCashPackage>())
    hub->ReqGroupCashPackage(static_cast<int32_t>(type));
}

std::string TimeToReset(RepeatWorkType type) {
  const int64_t now = routine::HubNet::CurrentServerTime();
  const int64_t next = G::GetNextResetTime(*datatables::repeatperiodTable(), type, now);
  // The difference is held at zero, so a reset time already behind the server clock shows as no
  // time left: next 900 and now 1000 give -100, which becomes 0.
  return G::GetTimeTextUseNanoSec(std::max<int64_t>(0, next - now));
}

// Returns a pointer to the table's own row, or null when no group has this type; callers copy the
// row if they keep it.
const cGroupCashPackageGroup* GroupRowOf(GroupCashPackageGroupType type) {
  return FirstOfType(datatables::CashPackageTable()->GroupCashPackageGroup,
                     &cGroupCashPackageGroup::GroupCashPackageGroupType, static_cast<int>(type));
}

}  // namespace

// ---- Product cell --------------------------------------------------------------------------

void GroupCashPackageProduct::Awake() {
  widgets::View::Awake();
  widgets::EventDelegate::Set(detailButton->onClick, [this] { OnClickDetailInfoBtn(); });
  widgets::EventDelegate::Set(buyButton->onClick, [this] { OnClickPurchaseBtn(); });
}

// Keeps a copy of the row, because the click handlers read PackageData long after this call has
// returned.
void GroupCashPackageProduct::SetData(const cGroupCashPackage& package) {
  PackageData = package;
  InitUI();
}

void GroupCashPackageProduct::InitUI() {
  const auto tables = datatables::CashPackageTable();
  const int type = static_cast<int>(PackageData.GroupCashPackageType);
  const auto* display = FirstOfType(tables->GroupCashPackage_Display,
                                    &cGroupCashPackage_Display::GroupCashPackageType, type);
  // A package without a display row gets a default-constructed one, so values from an earlier
  // package never stay behind in the labels or reach the popup.
  DisplayData = display ? *display : cGroupCashPackage_Display{};
  TitleLabel->SetText(G::GetGroupCashPackageName(PackageData.GroupCashPackageType));
  ExplainLabel->SetText(
      rules::LocalText("String_UI_Package", 68, DisplayData.GoldValue));
  const auto& limit = core::GameData::LimitCashPackageList;
  // The discount badge stays visible while the limit data is absent; it is hidden only once that
  // data is there and IsRemoveBand is set.
  DiscountObj->SetActive(!(limit && limit->IsRemoveBand));
  DiscountLabel->SetText(rules::LocalText("String_UI_Package", 41, DisplayData.SaleValue));

  // All slots are hidden first and fill() shows those it uses, so a package with fewer rewards
  // leaves no slots over from the previous one.
  for (auto& cell : RepresentativeSlotList) cell->GetObject().SetActive(false);
  std::size_t i = 0;
  // Takes the next free slot and ignores rewards once the slots run out. The index is captured by
  // reference, so both loops below continue one count.
  auto fill = [&](ItemType item, int32_t amount, int32_t effect, bool gift) {
    if (i >= RepresentativeSlotList.size()) return;
    auto& cell = RepresentativeSlotList[i++];
    cell->SetData(item, amount);
    cell->GetObject().SetActive(true);
    cell->IsAlliancePackageReward(gift);
    cell->SetEffActive(effect == 1);
  };
  // Gift boxes are placed before items and so have first claim on the four slots. With 2 gift rows
  // and 3 item rows, both gifts and the first two items are shown and the third item is dropped.
  for (const auto& r : tables->AllianceGroupCashPackageMapping)
    if (static_cast<int>(r.GroupCashPackageType) == type)
      fill(r.ItemType, r.Amount, r.EffectUse, true);
  for (const auto& r : tables->GroupCashPackageReward_Item)
    if (static_cast<int>(r.GroupCashPackageType) == type)
      fill(r.ItemType, r.Amount, r.EffectUse, false);

  const auto& p = PackageData;
  PriceLabel->SetText(
      G::GetPackagePriceStr(p.GoogleProudctID, p.OneStoreProudctID, p.IOSProductID));
}

void GroupCashPackageProduct::OnClickDetailInfoBtn() {
  if (!ui::UIManager::HasInstance()) return;
  if (auto* d = ui::UIManager::instance()->MakePopup<PackageDetailInfoUI>(
          ui::PopupType::PackageDetailInfo))
    d->SetData(PackageData, DisplayData);
}

void GroupCashPackageProduct::OnClickPurchaseBtn() {
  PurchaseGroupPackage(PackageData.GroupCashPackageType);
}

// ---- Block ---------------------------------------------------------------------------------

void GroupCashPackageGroup::SetData(const cGroupCashPackageGroup& salePackage) {
  GroupData = salePackage;
  // Stays 0 when the limit data is absent or has no entry for this group, which shows the full
  // allowance. With MaxBuyCount 5 and BuyCnt 2 the label gets 3.
  int bought = 0;
  if (const auto& limit = core::GameData::LimitCashPackageList)
    for (const auto& s : Listed(limit->GroupCashPackageStateList))
      if (s.GroupCashPackageGroupType == static_cast<int>(GroupData.GroupCashPackageGroupType))
        bought = s.BuyCnt;
  LimitLabel->SetText(rules::LocalText("String_UI_Package", 118, GroupData.MaxBuyCount - bought));
  std::size_t i = 0;
  for (const auto& p : datatables::CashPackageTable()->GroupCashPackage) {
    if (p.GroupCashPackageGroupType != GroupData.GroupCashPackageGroupType) continue;
    // Packages beyond the block's three cells are not shown; those that fit keep table order.
    if (i >= ProductList.size()) break;
    ProductList[i++]->SetData(p);
  }
  // Continues from the last filled index: with two packages, i is 2 and the third cell is hidden.
  for (; i < ProductList.size(); ++i) ProductList[i]->GetObject().SetActive(false);
  // Writes the countdown at once instead of leaving old text until the next Update.
  Update();
}

void GroupCashPackageGroup::Update() {
  RemainTimeLabel->SetText(TimeToReset(GroupData.RepeatWorkType));
}

// ---- Detail body ---------------------------------------------------------------------------

void GroupPackageDetailInfoGroup::Awake() {
  widgets::View::Awake();
  widgets::EventDelegate::Set(buyButton->onClick, [this] { OnClickPurchaseBtn(); });
}

void GroupPackageDetailInfoGroup::SetData(const cGroupCashPackage& package,
                                          const cGroupCashPackage_Display&) {
  PackageData = package;
  const auto* group = GroupRowOf(package.GroupCashPackageGroupType);
  // The reset period and the countdown switch live in the group row, not in the package row, so
  // the group is looked up here and kept for Update.
  GroupData = group ? *group : cGroupCashPackageGroup{};
  TitleLabel->SetText(G::GetGroupCashPackageName(package.GroupCashPackageType));
  RemainTimeObj->SetActive(GroupData.DisplayStandardTime_Day == 1);
  oriPriceLabel->SetText(G::GetProductOriPrice(package.GoogleProudctID, package.OneStoreProudctID,
                                               package.IOSProductID));
  PriceLabel->SetText(G::GetPackagePriceStr(package.GoogleProudctID, package.OneStoreProudctID,
                                            package.IOSProductID));
  // Rows of the previous package are removed before numbering starts again at 0.
  ClearChildren(GetEngine(), ItemGrid->GetObject());
  const auto tables = datatables::CashPackageTable();
  int n = 0;
  // The counter runs across both loops, so item rows follow the gift boxes: two gift boxes take 0
  // and 1, and the first item takes 2.
  auto add = [&](const pc::InvenItem& item, bool gift) {
    AddPackageRewardLine(GetEngine(), ItemGrid->GetObject(), n++, item, gift,
                         [this](const pc::InvenItem& box) { OnClickAlliancePackageReward(box); });
  };
  for (const auto& r : tables->AllianceGroupCashPackageMapping)
    if (r.GroupCashPackageType == package.GroupCashPackageType)
      add(PackageRewardItem(r.ItemType, r.Amount), true);
  for (const auto& r : tables->GroupCashPackageReward_Item)
    if (r.GroupCashPackageType == package.GroupCashPackageType)
      add(PackageRewardItem(r.ItemType, r.Amount), false);
  // Laid out once, after all rows have been added.
  ItemGrid->Reposition();
  Update();
}

void GroupPackageDetailInfoGroup::Update() {
  // Same condition that shows RemainTimeObj in SetData; keep the two in step, or a visible
  // countdown would stop being refreshed.
  if (GroupData.DisplayStandardTime_Day == 1)
    RemainTimeLabel->SetText(TimeToReset(GroupData.RepeatWorkType));
}

void GroupPackageDetailInfoGroup::OnClickAlliancePackageReward(const pc::InvenItem& item) {
  OpenAllianceGiftBoxDetail(item);
}

void GroupPackageDetailInfoGroup::OnClickPurchaseBtn() {
  PurchaseGroupPackage(PackageData.GroupCashPackageType);
}

void SetGroupPackageBlock(engine::Object& row, const cGroupCashPackageGroup& group) {
  // Reuses the component if the row already has one, so calling this again on a row refreshes it
  // rather than stacking a second block.
  auto* view = row.GetComponent<GroupCashPackageGroup>();
  if (!view) view = row.AddComponent<GroupCashPackageGroup>();
  view->SetData(group);
}

}  // namespace content
