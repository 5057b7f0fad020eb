/*
 * Fills the voucher rows of the package lists. AddVoucherRow asks GetVoucherRowKind which class
 * the tables call for; a SetInfo form then stores a sale schedule or an owned state, switches the
 * buttons and texts to match and calls the virtual SetList. The base SetList writes what the kinds
 * share, such as prices, sale mark and gold, and each override then adds its reward or buff cells
 * and may replace some of those texts. Clicks go to the hub as requests, or open the period or
 * detail popup with the data the row keeps.
 */
#include "content/package/VoucherPackageRows.h"

#include <algorithm>
#include <vector>

#include "base/Format.h"
#include "content/package/PackageDetailInfoUI.h"
#include "content/package/PackageShopParts.h"
#include "content/package/VoucherSelectPeriodPopup.h"
#include "core/GameData.h"
#include "protocol/ItemShopCommands.h"
#include "routine/HubAccess.h"
#include "routine/package/HubCashPackage.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/package/PackagePrices.h"
#include "rules/package/PackageRows.h"
#include "rules/package/VoucherRules.h"
#include "rules/text/LocalText.h"
#include "widgets/UICamera.h"

namespace content {

namespace {

using namespace nDataTables;
using rules::GameUtils::package_rows::FirstOfType;
namespace G = rules::GameUtils;

void ShowVoucherPart(engine::Object& o, bool on) { o.SetActive(on); }

std::string VoucherPackageText(int key) { return rules::LocalText("String_UI_Package", key); }

// The rows marked for the cells fill them, lowest mark first; the cells left stay hidden.
template <class Row, std::size_t N>
void FillMarkedCells(std::array<widgets::Part<CashPackageItemSlot>, N>& cells,
                     std::vector<const Row*> rows) {
  // The vector is the function's own copy of pointers, so the sort does not disturb the table.
  // Rows with equal marks keep their table order.
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
    return a->MainDisplayImg < b->MainDisplayImg;
  });
  // Marked rows beyond the cells are left out: five rows for three cells show the three lowest
  // marks. Cells without a row are not touched, so callers hide the cells first.
  for (std::size_t i = 0; i < rows.size() && i < N; ++i) {
    cells[i]->SetData(rows[i]->ItemType, rows[i]->Amount);
    ShowVoucherPart(cells[i]->GetObject(), true);
    cells[i]->SetEffActive(rows[i]->EffectUse == 1);
  }
}

}  // namespace

// The value and the name are text keys, not finished texts; the icon is a sprite name used as it
// stands.
void VoucherBuffSlot::SetData(const cVoucherCashPackageBuffDisplay& row) {
  IconSprite->SetSpriteName(row.BuffIconName);
  ValueLabel->SetText(VoucherPackageText(row.BuffValueCSV));
  NameLabel->SetText(VoucherPackageText(row.BuffNameCSV));
}

void VoucherPackageBaseList::Awake() {
  widgets::View::Awake();
  widgets::EventDelegate::Set(BuyBtnObj->onClick, [this] { OnBuy(); });
  widgets::EventDelegate::Set(ReceiveBtnObj->onClick, [this] { OnReceive(); });
  widgets::EventDelegate::Set(selectBuyType->onClick, [this] { OnSelectBuyType(); });
  widgets::EventDelegate::Set(detailButton->onClick, [this] { OnDetailInfo(); });
  // The day's receipt is refused by a disabled button.
  EnsureButtonCollider(ReceiveBtnObj->GetObject());
}

// Both SetInfo forms call this before SetList, which reads the display row and package kept here.
// A type without a package row leaves a default package, so the previous voucher's data does not
// stay behind.
void VoucherPackageBaseList::KeepDisplay(const cVoucherCashPackageDisplay& display) {
  voucherCashPackageDisplay = display;
  const auto* v = G::VoucherCashPackageRow(static_cast<int>(display.VoucherCashPackageType));
  voucherCashPackage = v ? *v : cVoucherCashPackage{};
  G::SetPackageTexture(texture.Get(), G::GetVoucherPackageTexture(display.VoucherCashPackageType));
}

// Sale form. It resets the owned state, so that only one of the two optionals is set, and shows
// the buy button. For a bundle, SetInfoSelectPeriod changes the buttons afterwards.
void VoucherPackageBaseList::SetInfo(
    const packet_client2continent::VoucherCashPackageScheduleInfo& schedule,
    const cVoucherCashPackageDisplay& display) {
  voucherCashPackageScheduleInfo = schedule;
  lordVoucherCashPackageState.reset();
  KeepDisplay(display);
  isMinePackage = false;
  ShowVoucherPart(ReceiveBtnObj->GetObject(), false);
  ShowVoucherPart(selectBuyType->GetObject(), false);
  ShowVoucherPart(*InfoObj, false);
  ShowVoucherPart(BuyBtnObj->GetObject(), true);
  ShowVoucherPart(*explainObj, true);
  const auto* group = G::VoucherCashPackageGroupRow(
      static_cast<int>(voucherCashPackage.VoucherCashPackageGroupType));
  const std::string name = G::GetVoucherPackageName(display.VoucherCashPackageType);
  // The voucher's name is filled into the group's explanation text; without a group row the label
  // is emptied, since the row may have shown another voucher before.
  ExplainLabel->SetText(
      group ? rules::LocalText("String_UI_Package", group->PackageExplainStringKey, name) : "");
  // The town level range appears only for a group that asks for it, so a missing group row hides
  // the label.
  const bool levels = group && group->IsTownLvelLimitDisplay == 1;
  ShowVoucherPart(limitLevelLabel->GetObject(), levels);
  if (levels) {
    limitLevelLabel->SetText(
        rules::LocalText("String_UI_Package", 78, group->TownLevelMin, group->TownLevelMax));
  }
  SetList();
}

// Owned form, the counterpart of the sale form. It sets the same parts the other way round, so a
// row can pass from one form to the other without leftovers.
void VoucherPackageBaseList::SetInfo(
    const packet_client2continent::LordVoucherCashPackageState& state,
    const cVoucherCashPackageDisplay& display) {
  lordVoucherCashPackageState = state;
  voucherCashPackageScheduleInfo.reset();
  KeepDisplay(display);
  isMinePackage = true;
  ShowVoucherPart(ReceiveBtnObj->GetObject(), true);
  ShowVoucherPart(*InfoObj, true);
  ShowVoucherPart(selectBuyType->GetObject(), false);
  ShowVoucherPart(BuyBtnObj->GetObject(), false);
  ShowVoucherPart(*explainObj, false);
  // The button and its texts follow IsTakeToday together: disabled once the day's reward is taken,
  // otherwise labelled with the number of the day to receive.
  ReceiveBtnObj->SetIsEnabled(!state.IsTakeToday);
  if (state.IsTakeToday) {
    InfoLabel->SetText(VoucherPackageText(37));
    receiveLabel->SetText(VoucherPackageText(45));
  } else {
    InfoLabel->SetText(VoucherPackageText(36));
    receiveLabel->SetText(rules::LocalText("String_UI_Package", 39,
                                           G::GetReceiveDayNum(display.VoucherCashPackageType)));
  }
  // Level limits belong to the sale form; the label may still be on from an earlier call.
  ShowVoucherPart(limitLevelLabel->GetObject(), false);
  SetList();
}

void VoucherPackageBaseList::SetInfoSelectPeriod(
    const packet_client2continent::VoucherCashPackageScheduleInfo& schedule,
    const cVoucherCashPackageDisplay& display) {
  // SetInfo has to run first, because it hides the period button and shows the buy button. The
  // lines below swap the two.
  SetInfo(schedule, display);
  ShowVoucherPart(selectBuyType->GetObject(), true);
  ShowVoucherPart(BuyBtnObj->GetObject(), false);
  ShowVoucherPart(ReceiveBtnObj->GetObject(), false);
}

// Writes the parts common to the kinds. Overrides call it before their own work, because some of
// them replace the title and sale text set here.
void VoucherPackageBaseList::SetList() {
  const auto tables = datatables::CashPackageTable();
  const auto* immediate =
      FirstOfType(tables->VoucherCashPackageImmediatelyReward,
                  &cVoucherCashPackageImmediatelyReward::VoucherCashPackageGroupType,
                  static_cast<int>(voucherCashPackage.VoucherCashPackageGroupType));
  const auto& limit = core::GameData::LimitCashPackageList;
  // The sale mark is hidden only when the list is there and its IsRemoveBand is set; without a
  // list it stays visible.
  ShowVoucherPart(*SaleObj, !(limit && limit->IsRemoveBand));
  saleLabel->SetText(
      rules::LocalText("String_UI_Package", 41, voucherCashPackageDisplay.SaleValue));
  titleLabel->SetText(G::GetVoucherPackageName(voucherCashPackageDisplay.VoucherCashPackageType));
  // A missing row and an amount of 0 both mean no immediate gold. The gold part and the big value
  // part exclude each other: exactly one of them is shown.
  const bool gold = immediate && immediate->GoldAmount > 0;
  ShowVoucherPart(*goldObj, gold);
  if (gold) goldLabel->SetText(base::Format("{0:##,0}", immediate->GoldAmount));
  const std::string value = std::to_string(voucherCashPackageDisplay.GoldValue);
  // Both sizes get the same text, so it is right whichever of them is visible.
  GoldValueLabel_small->SetText(rules::LocalText("String_UI_Package", 70, value));
  GoldValueLabel_big->SetText(rules::LocalText("String_UI_Package", 70, value));
  ShowVoucherPart(*goldValueBigObj, !gold);
  const auto& v = voucherCashPackage;
  oldCostLabel->SetText(
      G::GetProductOriPrice(v.GoogleProudctID, v.OneStoreProudctID, v.IOSProductID));
  curCostLabel->SetText(
      G::GetPackagePriceStr(v.GoogleProudctID, v.OneStoreProudctID, v.IOSProductID));
}

void VoucherPackageBaseList::OnBuy() {
  // An owned row has no schedule, so nothing is bought from it.
  if (!voucherCashPackageScheduleInfo) return;
  if (auto* hub = routine::Hub<routine::HubCashPackage>())
    hub->ReqPurchaseVoucherCashPackage(voucherCashPackageScheduleInfo->VoucherCashPackageType);
}

void VoucherPackageBaseList::OnReceive() {
  // The request carries the voucher type alone and needs no owned state at hand.
  if (auto* hub = routine::Hub<routine::HubCashPackage>())
    hub->ReqTakeVoucherCashPackageReward(voucherCashPackageDisplay.VoucherCashPackageType);
}

void VoucherPackageBaseList::OnSelectBuyType() {
  OpenVoucherSelectPeriod(voucherCashPackage.VoucherCashPackageGroupType);
}

// Opens the detail popup in the form the row has: an owned state selects the owned overload, a
// schedule the sale one. The display row goes along, so the popup does not look it up again.
void VoucherPackageBaseList::OnDetailInfo() {
  if (!ui::UIManager::HasInstance()) return;
  auto* d =
      ui::UIManager::instance()->MakePopup<PackageDetailInfoUI>(ui::PopupType::PackageDetailInfo);
  if (!d) return;
  if (lordVoucherCashPackageState) {
    d->SetData(*lordVoucherCashPackageState, voucherCashPackageDisplay);
  } else if (voucherCashPackageScheduleInfo) {
    d->SetData(*voucherCashPackageScheduleInfo, voucherCashPackageDisplay);
  }
}

void VoucherFixPackageList::SetList() {
  VoucherPackageBaseList::SetList();
  SetItemCells();
}

// Fills the item cells and the item count; the buff row uses it too. The count takes in every item
// of the group, marked or not: with two marked items among five, two cells are filled and the text
// says 5.
void VoucherFixPackageList::SetItemCells() {
  // A row can be filled again with fewer items, so the cells are hidden before the marked ones are
  // shown.
  for (auto& cell : RepresentativeSlotList) ShowVoucherPart(cell->GetObject(), false);
  std::vector<const cVoucherCashPackageFixedReward_Item*> rows;
  int count = 0;
  for (const auto& r : datatables::CashPackageTable()->VoucherCashPackageFixedReward_Item) {
    if (r.VoucherCashPackageGroupType != voucherCashPackage.VoucherCashPackageGroupType) continue;
    ++count;
    if (r.MainDisplayImg != 0) rows.push_back(&r);
  }
  FillMarkedCells(RepresentativeSlotList, rows);
  itemCountExplainLabel->SetText(rules::LocalText("String_UI_Package", 82, count));
}

// Shows the group's first fixed item in cell 0, whatever its mark. An owned row then lights the
// mark of the package bought, while a bundle on sale takes its texts from the group.
void VoucherFixDailyGoldPackageList::SetList() {
  VoucherPackageBaseList::SetList();
  for (auto& mark : EffObjList) ShowVoucherPart(*mark, false);
  const auto tables = datatables::CashPackageTable();
  const auto groupType = voucherCashPackage.VoucherCashPackageGroupType;
  auto& cell = RepresentativeSlotList[0];
  const auto* first = FirstOfType(tables->VoucherCashPackageFixedReward_Item,
                                  &cVoucherCashPackageFixedReward_Item::VoucherCashPackageGroupType,
                                  static_cast<int>(groupType));
  ShowVoucherPart(cell->GetObject(), first != nullptr);
  if (first) cell->SetData(first->ItemType, first->Amount);
  if (isMinePackage) {
    // The index counts packages of the same group in table order: if the owned one is the second,
    // index ends at 1 and the second mark lights up. A position past the last mark lights none.
    std::size_t index = 0;
    for (const auto& v : tables->VoucherCashPackage) {
      if (v.VoucherCashPackageGroupType != groupType) continue;
      if (v.VoucherCashPackageType == voucherCashPackage.VoucherCashPackageType) {
        if (index < EffObjList.size()) ShowVoucherPart(*EffObjList[index], true);
        break;
      }
      ++index;
    }
    BuyTypeLabel->SetText(VoucherPackageText(voucherCashPackageDisplay.BuyTypeString));
    return;
  }
  const auto* group = G::VoucherCashPackageGroupRow(static_cast<int>(groupType));
  // A single package keeps the name and sale text the base wrote; only a bundle replaces them with
  // the group's.
  if (!group || group->IsPackageBundle == 0) return;
  titleLabel->SetText(VoucherPackageText(group->GroupName));
  saleLabel->SetText(rules::LocalText("String_UI_Package", 41, group->GroupSaleValue));
  BuyTypeLabel->SetText(VoucherPackageText(110));
}

// The cells draw on the marked rewards of the whole group, whichever reward day they belong to, so
// the row is a sample and not the day's reward.
void VoucherChangePackageList::SetList() {
  VoucherPackageBaseList::SetList();
  for (auto& cell : RepresentativeSlotList) ShowVoucherPart(cell->GetObject(), false);
  std::vector<const cVoucherCashPackageVariousReward_Item*> rows;
  for (const auto& r : datatables::CashPackageTable()->VoucherCashPackageVariousReward_Item)
    if (r.VoucherCashPackageGroupType == voucherCashPackage.VoucherCashPackageGroupType &&
        r.MainDisplayImg != 0)
      rows.push_back(&r);
  FillMarkedCells(RepresentativeSlotList, rows);
}

// The order of the tests decides. A voucher with buff display rows is Buff even if its group has
// various rewards or immediate gold, and various rewards come before gold. What matches none of
// them, including a type without a package row, is Fix.
VoucherRowKind GetVoucherRowKind(VoucherCashPackageType type) {
  const auto tables = datatables::CashPackageTable();
  const int typeNum = static_cast<int>(type);
  if (FirstOfType(tables->VoucherCashPackageBuffDisplay,
                  &cVoucherCashPackageBuffDisplay::VoucherCashPackageType, typeNum))
    return VoucherRowKind::Buff;
  const auto* v = G::VoucherCashPackageRow(typeNum);
  // The 0 is only a filler: without a package row neither of the lookups below takes place.
  const int groupNum = v ? static_cast<int>(v->VoucherCashPackageGroupType) : 0;
  const auto* group = v ? G::VoucherCashPackageGroupRow(groupNum) : nullptr;
  if (group &&
      group->VoucherCashPackageRewardType == VoucherCashPackageRewardType::VCPRT_VariousReward)
    return VoucherRowKind::Change;
  const auto* gold =
      v ? FirstOfType(tables->VoucherCashPackageImmediatelyReward,
                      &cVoucherCashPackageImmediatelyReward::VoucherCashPackageGroupType, groupNum)
        : nullptr;
  return gold && gold->GoldAmount > 0 ? VoucherRowKind::DailyGold : VoucherRowKind::Fix;
}

// The class follows from the tables but the prefab from the display row, so the two must agree:
// the prefab has to carry the parts of the kind the tables give.
VoucherPackageBaseList* AddVoucherRow(engine::Engine& engine,
                                      const cVoucherCashPackageDisplay& display,
                                      engine::Object* parent, std::string name) {
  const std::string& prefab = display.PrefabName;
  switch (GetVoucherRowKind(display.VoucherCashPackageType)) {
    case VoucherRowKind::Buff:
      return AddPackageView<VoucherBuffPackageList>(engine, prefab, parent, std::move(name));
    case VoucherRowKind::Change:
      return AddPackageView<VoucherChangePackageList>(engine, prefab, parent, std::move(name));
    case VoucherRowKind::DailyGold:
      return AddPackageView<VoucherFixDailyGoldPackageList>(engine, prefab, parent,
                                                            std::move(name));
    case VoucherRowKind::Fix:
      // Fix leaves the switch for the return below, which thus serves as the default as well.
      break;
  }
  return AddPackageView<VoucherFixPackageList>(engine, prefab, parent, std::move(name));
}

void VoucherBuffPackageList::SetList() {
  VoucherPackageBaseList::SetList();
  for (auto& cell : BuffSlotList) ShowVoucherPart(cell->GetObject(), false);
  std::vector<const cVoucherCashPackageBuffDisplay*> rows;
  for (const auto& r : datatables::CashPackageTable()->VoucherCashPackageBuffDisplay) {
    // Buff cells are matched by voucher type, unlike the item cells, which go by group.
    if (r.VoucherCashPackageType == voucherCashPackageDisplay.VoucherCashPackageType)
      rows.push_back(&r);
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto* a, const auto* b) { return a->OrderID < b->OrderID; });
  // Rows are shown by ascending OrderID; those beyond the number of slots are left out, and unused
  // slots stay hidden from the loop above.
  for (std::size_t i = 0; i < rows.size() && i < BuffSlotList.size(); ++i) {
    BuffSlotList[i]->SetData(*rows[i]);
    ShowVoucherPart(BuffSlotList[i]->GetObject(), true);
  }
  // This SetList calls the base version directly, so the item cells and their count have to be
  // filled here.
  SetItemCells();
}

}  // namespace content
