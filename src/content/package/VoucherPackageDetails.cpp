/*
 * Builds and runs the voucher bodies of the package detail popup. AddVoucherDetailBody picks the
 * class from the prefab name and attaches an observer; one of the two SetInfo forms then stores a
 * sale schedule or an owned state, sets the buttons to match and calls the virtual SetList. Each
 * override runs the base SetList first for title, prices and gold, then refills the table with its
 * own content. Purchases and receipts go out through the hub, and the notice of new voucher
 * information comes back through the observer, which may turn the body to the owned form or close
 * the popup.
 */
#include "content/package/VoucherPackageDetails.h"

#include <algorithm>

#include "base/Format.h"
#include "content/package/PackageShopParts.h"
#include "content/package/VoucherSelectPeriodPopup.h"
#include "core/GameData.h"
#include "protocol/ItemShopCommands.h"
#include "routine/HubAccess.h"
#include "routine/package/HubCashPackage.h"
#include "rules/package/PackagePrices.h"
#include "rules/package/PackageRows.h"
#include "rules/package/VoucherRules.h"
#include "rules/text/LocalText.h"
#include "ui/CommonList.h"
#include "ui/UIManager.h"

namespace content {

namespace {

using namespace nDataTables;
namespace G = rules::GameUtils;
namespace pc = packet_client2continent;
using G::package_rows::FirstOfType;

std::string DetailText(int key) { return rules::LocalText("String_UI_Package", key); }

// Collects a group's fixed rewards as inventory items. With shownOnly, rows whose MainDisplayImg
// is 0 are dropped and the rest sorted by it, so marks 2, 0, 1 give the rows marked 1 and 2.
// Otherwise every row of the group comes back in table order.
std::vector<pc::InvenItem> GroupItems(VoucherCashPackageGroupType group, bool shownOnly) {
  std::vector<const cVoucherCashPackageFixedReward_Item*> rows;
  for (const auto& r : datatables::CashPackageTable()->VoucherCashPackageFixedReward_Item)
    if (r.VoucherCashPackageGroupType == group && (!shownOnly || r.MainDisplayImg != 0))
      rows.push_back(&r);
  // Only the pointers are sorted, so the table keeps its order; rows with equal marks stay in
  // table order.
  if (shownOnly)
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
      return a->MainDisplayImg < b->MainDisplayImg;
    });
  std::vector<pc::InvenItem> out;
  for (const auto* r : rows) out.push_back(PackageRewardItem(r->ItemType, r->Amount));
  return out;
}

}  // namespace

// ---- Blocks --------------------------------------------------------------------------------

void VoucherPackageListGroup::SetInfo(const std::string& title,
                                      const std::vector<cVoucherCashPackage_Buff>& buffs,
                                      bool activeTime) {
  numLabel->SetText(title);
  // A block can be filled more than once, so the old lines go before new ones are numbered from 0.
  ClearChildren(GetEngine(), grid->GetObject());
  int n = 0;
  for (const auto& b : buffs) {
    auto* line = AddRewardLine(GetEngine(), grid->GetObject(), n++, RewardLineKind::Buff);
    line->SetInfoForBuff(b.BuffEffectIDType, b.BuffEffectApplySecond);
    line->SetActiveBuffTimeLabel(activeTime);
  }
  // This follows the loop so that the layout takes in each new line.
  grid->Reposition();
}

void VoucherPackageListGroup::SetInfo(const std::string& title,
                                      const std::vector<pc::InvenItem>& items) {
  numLabel->SetText(title);
  ClearChildren(GetEngine(), grid->GetObject());
  int n = 0;
  for (const auto& item : items)
    AddRewardLine(GetEngine(), grid->GetObject(), n++, RewardLineKind::Item)->SetInfoForItem(item);
  grid->Reposition();
}

// Fills a block for one package: the heading comes from its display row, or is empty without one.
// The items hang on the group, so packages of one group list the same items under their own
// headings.
void VoucherPackageListGroup::SetInfo(const cVoucherCashPackage& package) {
  const auto* display =
      G::VoucherCashPackageDisplayRow(static_cast<int>(package.VoucherCashPackageType));
  SetInfo(display ? DetailText(display->PackageExplain2) : std::string(),
          GroupItems(package.VoucherCashPackageGroupType, true));
}

// ---- Base ----------------------------------------------------------------------------------

void VoucherBasePackageDetailInfoGroup::Awake() {
  widgets::View::Awake();
  widgets::EventDelegate::Set(buy->onClick, [this] { OnBuy(); });
  widgets::EventDelegate::Set(selectPeriod->onClick, [this] { OnSelectPeriod(); });
  widgets::EventDelegate::Set(receive->onClick, [this] { OnReceive(); });
  EnsureButtonCollider(receive->GetObject());
}

// Sale form. Storing the schedule and resetting the owned state keeps only one of the two
// optionals set, in step with isMinePackage. A bundle shows the period button where a single
// package shows the buy button.
void VoucherBasePackageDetailInfoGroup::SetInfo(const pc::VoucherCashPackageScheduleInfo& schedule,
                                                const cVoucherCashPackageDisplay& display) {
  voucherCashPackageScheduleInfo = schedule;
  lordVoucherCashPackageState.reset();
  voucherCashPackageDisplay = display;
  const auto* v = G::VoucherCashPackageRow(static_cast<int>(display.VoucherCashPackageType));
  voucherCashPackage = v ? *v : cVoucherCashPackage{};
  isMinePackage = false;
  receive->GetObject().SetActive(false);
  const bool bundle = G::CheckSelectPeriodVoucherPackage(display.VoucherCashPackageType);
  selectPeriod->GetObject().SetActive(bundle);
  buy->GetObject().SetActive(!bundle);
  explainObj->SetActive(false);
  // This call comes last because the overrides read the package, the display row and isMinePackage
  // set above.
  SetList();
}

// Owned form, also reached from the sale form once the voucher is owned. Both forms set the
// visibility of the same buttons and of the explanation, so either can follow the other on one
// body.
void VoucherBasePackageDetailInfoGroup::SetInfo(const pc::LordVoucherCashPackageState& state,
                                                const cVoucherCashPackageDisplay& display) {
  lordVoucherCashPackageState = state;
  voucherCashPackageScheduleInfo.reset();
  voucherCashPackageDisplay = display;
  const auto* v = G::VoucherCashPackageRow(static_cast<int>(display.VoucherCashPackageType));
  voucherCashPackage = v ? *v : cVoucherCashPackage{};
  isMinePackage = true;
  receive->GetObject().SetActive(true);
  explainObj->SetActive(true);
  buy->GetObject().SetActive(false);
  selectPeriod->GetObject().SetActive(false);
  // IsTakeToday drives the button and both texts together: once the day's reward is taken the
  // button is disabled, before that its label carries the day number.
  receive->SetIsEnabled(!state.IsTakeToday);
  if (state.IsTakeToday) {
    explainLabel->SetText(DetailText(37));
    receiveLabel->SetText(DetailText(45));
  } else {
    explainLabel->SetText(DetailText(36));
    receiveLabel->SetText(rules::LocalText("String_UI_Package", 39,
                                           G::GetReceiveDayNum(display.VoucherCashPackageType)));
  }
  SetList();
}

void VoucherBasePackageDetailInfoGroup::SetList() {
  // Immediate gold is looked up by the package's group, not its type. A missing row and an amount
  // of 0 both count as no gold.
  const auto* immediate =
      FirstOfType(datatables::CashPackageTable()->VoucherCashPackageImmediatelyReward,
                  &cVoucherCashPackageImmediatelyReward::VoucherCashPackageGroupType,
                  static_cast<int>(voucherCashPackage.VoucherCashPackageGroupType));
  const bool hasGold = immediate && immediate->GoldAmount > 0;
  gold->SetActive(hasGold);
  if (hasGold) goldLabel->SetText(base::Format("{0:##,0}", immediate->GoldAmount));
  // The background gives up height for the gold part: 340 instead of 420 with the default values.
  scrollBG->SetHeight(hasGold ? smallScrollHeight : bigScrollHeight);
  scrollView->ResetPosition();
  // Overrides that stand for a whole group replace this title after the base call, so the base has
  // to run first.
  titleLabel->SetText(G::GetVoucherPackageName(voucherCashPackageDisplay.VoucherCashPackageType));
  const auto& v = voucherCashPackage;
  curCostLabel->SetText(
      G::GetPackagePriceStr(v.GoogleProudctID, v.OneStoreProudctID, v.IOSProductID));
  oldCostLabel->SetText(
      G::GetProductOriPrice(v.GoogleProudctID, v.OneStoreProudctID, v.IOSProductID));
}

void VoucherBasePackageDetailInfoGroup::ClearTable() {
  ClearChildren(GetEngine(), table->GetObject());
}

// The index becomes the object's name, so callers count up from 0 in the order they add blocks.
VoucherPackageListGroup* VoucherBasePackageDetailInfoGroup::AddBlock(int index) {
  return AddPackageView<VoucherPackageListGroup>(GetEngine(), "VoucherPackageListGroup",
                                                 &table->GetObject(), std::to_string(index));
}

void VoucherBasePackageDetailInfoGroup::OnBuy() {
  // The owned form holds no schedule, so a buy call there sends nothing.
  if (!voucherCashPackageScheduleInfo) return;
  if (auto* hub = routine::Hub<routine::HubCashPackage>())
    hub->ReqPurchaseVoucherCashPackage(voucherCashPackageScheduleInfo->VoucherCashPackageType);
}

void VoucherBasePackageDetailInfoGroup::OnSelectPeriod() {
  OpenVoucherSelectPeriod(voucherCashPackage.VoucherCashPackageGroupType);
}

// The request names the voucher but no day, which is why the day list offers only today's button.
void VoucherBasePackageDetailInfoGroup::OnReceive() {
  if (auto* hub = routine::Hub<routine::HubCashPackage>())
    hub->ReqTakeVoucherCashPackageReward(voucherCashPackageDisplay.VoucherCashPackageType);
}

// Looks for the shown type among the vouchers on sale and the owned ones. In neither, the popup
// closes; only owned, the body turns to the owned form; still on sale, nothing changes, even if
// the type is in the owned list too.
void VoucherBasePackageDetailInfoGroup::OnGetVoucherCashPackageInfo() {
  const int type = static_cast<int>(voucherCashPackageDisplay.VoucherCashPackageType);
  const auto sale = G::GetBuyableVoucherPackage();
  const auto owned = G::GetShowableBuyVoucherPackage();
  const bool onSale = std::any_of(sale.begin(), sale.end(),
                                  [&](const auto& s) { return s.VoucherCashPackageType == type; });
  const auto running = std::find_if(
      owned.begin(), owned.end(), [&](const auto& s) { return s.VoucherCashPackageType == type; });
  if (!onSale && running == owned.end()) {
    if (ui::UIManager::HasInstance())
      ui::UIManager::instance()->ClosePopup(ui::PopupType::PackageDetailInfo);
    return;
  }
  // The iterator is valid here: not on sale and not owned has already returned above.
  if (!onSale) SetInfo(*running, voucherCashPackageDisplay);
}

// ---- Kinds ---------------------------------------------------------------------------------

void VoucherFixPackageDetailInfoGroup::SetList() {
  // The items go into the table as plain lines, without a titled block around them.
  VoucherBasePackageDetailInfoGroup::SetList();
  ClearTable();
  int n = 0;
  for (const auto& item : GroupItems(voucherCashPackage.VoucherCashPackageGroupType, false))
    AddRewardLine(GetEngine(), table->GetObject(), n++, RewardLineKind::Item)->SetInfoForItem(item);
  table->Reposition();
}

// An owned voucher gets a single block for its own package. On sale, each package of the same
// group gets one in table order, so a group of three packages gives blocks 0, 1 and 2.
void VoucherFixDailyGoldPackageDetailInfoGroup::SetList() {
  VoucherBasePackageDetailInfoGroup::SetList();
  ClearTable();
  if (isMinePackage) {
    AddBlock(0)->SetInfo(voucherCashPackage);
  } else {
    // The blocks may cover several packages, so a common title replaces the single package's name.
    titleLabel->SetText(DetailText(60));
    int n = 0;
    for (const auto& p : datatables::CashPackageTable()->VoucherCashPackage)
      if (p.VoucherCashPackageGroupType == voucherCashPackage.VoucherCashPackageGroupType)
        AddBlock(n++)->SetInfo(p);
  }
  table->Reposition();
  // The base reset the scroll before the table was refilled, so it is reset again with the blocks
  // in place.
  scrollView->ResetPosition();
}

// Adds a block for each reward day and, on an owned voucher, a button under each day up to today.
// Blocks and buttons share the counter n: with three days and today being day 2, the blocks are 0,
// 2 and 4 and the buttons 1 and 3.
void VoucherChangePackageDetailInfoGroup::SetList() {
  VoucherBasePackageDetailInfoGroup::SetList();
  ClearTable();
  const int today =
      isMinePackage ? G::GetReceiveDayNum(voucherCashPackageDisplay.VoucherCashPackageType) : 0;
  int n = 0;
  for (int day = 1; day <= voucherCashPackage.RewardDayCount; ++day) {
    std::vector<pc::InvenItem> items;
    for (const auto& r : datatables::CashPackageTable()->VoucherCashPackageVariousReward_Item)
      if (r.VoucherCashPackageGroupType == voucherCashPackage.VoucherCashPackageGroupType &&
          r.RewardDay == day)
        items.push_back(PackageRewardItem(r.ItemType, r.Amount));
    // A day without reward rows still gets its titled block, with an empty grid.
    AddBlock(n++)->SetInfo(rules::LocalText("String_UI_Package", 25, day), items);
    if (!isMinePackage || day > today) continue;
    auto* button = AddPackageView<PackageReceiveButton>(GetEngine(), "PackageReceiveButton",
                                                        &table->GetObject(), std::to_string(n++));
    EnsureButtonCollider(button->GetObject());
    const bool taken = lordVoucherCashPackageState && lordVoucherCashPackageState->IsTakeToday;
    // TakeHistory is optional in itself; when absent it is read as an empty list.
    const std::vector<int32_t> history =
        lordVoucherCashPackageState
            ? lordVoucherCashPackageState->TakeHistory.value_or(std::vector<int32_t>{})
            : std::vector<int32_t>{};
    // An earlier day was taken or missed; only today's may be taken.
    const bool open = day == today && !taken;
    button->button->SetIsEnabled(open);
    // Take day 3 with only day 1 in the history: day 1 shows text 45 and day 2 text 48, while day
    // 3 shows text 8 as long as it is open and 45 once taken.
    button->label->SetText(
        DetailText(open ? 8 : (day == today || HoldsStep(history, day) ? 45 : 48)));
    // Only the open day's button gets a handler, so the others send no request.
    if (open) widgets::EventDelegate::Set(button->button->onClick, [this] { OnReceive(); });
  }
  table->Reposition();
}

void VoucherBuffPackageDetailInfoGroup::SetList() {
  VoucherBasePackageDetailInfoGroup::SetList();
  const auto* group = G::VoucherCashPackageGroupRow(
      static_cast<int>(voucherCashPackage.VoucherCashPackageGroupType));
  groupData = group ? *group : cVoucherCashPackageGroup{};
  const bool bundle = groupData.IsPackageBundle == 1;
  // On sale a bundle stands for its whole group, so the group's name replaces the package's. An
  // owned one keeps the name of the package bought.
  if (bundle && !isMinePackage) titleLabel->SetText(DetailText(groupData.GroupName));
  ClearTable();
  std::vector<cVoucherCashPackage_Buff> buffs;
  // Buffs are matched by package type, while the items of the second block are matched by group
  // and so are shared by its packages.
  for (const auto& b : datatables::CashPackageTable()->VoucherCashPackage_Buff)
    if (b.VoucherCashPackageType == voucherCashPackage.VoucherCashPackageType) buffs.push_back(b);
  // A bundle's duration depends on the period chosen.
  AddBlock(0)->SetInfo(DetailText(83), buffs, !(bundle && !isMinePackage));
  AddBlock(1)->SetInfo(DetailText(84),
                       GroupItems(voucherCashPackage.VoucherCashPackageGroupType, false));
  table->Reposition();
  scrollView->ResetPosition();
}

// The body is asked for by its base class, so the observer need not know which kind it sits
// beside.
void VoucherDetailObserver::OnGetVoucherCashPackageInfo() {
  if (auto* body = GetObject().GetComponent<VoucherBasePackageDetailInfoGroup>())
    body->OnGetVoucherCashPackageInfo();
}

// A name not listed here gives the fixed item body, still built from the prefab of that name. The
// caller must follow with SetInfo, which fills the body.
VoucherBasePackageDetailInfoGroup* AddVoucherDetailBody(engine::Engine& engine,
                                                        const std::string& prefabName,
                                                        engine::Object* parent) {
  VoucherBasePackageDetailInfoGroup* body = nullptr;
  if (prefabName == "VoucherBuffPackageDetail") {
    body = AddPackageView<VoucherBuffPackageDetailInfoGroup>(engine, prefabName, parent, "Body");
  } else if (prefabName == "VoucherDailyGoldPackageDetail") {
    body = AddPackageView<VoucherFixDailyGoldPackageDetailInfoGroup>(engine, prefabName, parent,
                                                                     "Body");
  } else if (prefabName == "VoucherChangePackageDetail") {
    body = AddPackageView<VoucherChangePackageDetailInfoGroup>(engine, prefabName, parent, "Body");
  } else {
    body = AddPackageView<VoucherFixPackageDetailInfoGroup>(engine, prefabName, parent, "Body");
  }
  body->GetObject().SetName("Body");
  // A view that already carries an observer gets no second one, which would handle each notice
  // twice.
  if (!body->GetObject().GetComponent<VoucherDetailObserver>())
    body->GetObject().AddComponent<VoucherDetailObserver>();
  return body;
}

}  // namespace content
