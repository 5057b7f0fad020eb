/*
 * Shows limited-time offers in a small and a large popup, plus the body of an action package's
 * detail popup. Both popups rebuild their lists from scratch: action packages from the player's
 * states, then buyable normal packages, sorted together by the rows' sort keys. Tapping a small
 * row closes the small popup and opens the large one scrolled to that offer. Rows keep copies of
 * their state and refresh the time left in Update. LimitedPackageObserver sits beside a popup or
 * detail body and passes on the hooks that end or change offers.
 */
#include "content/package/LimitedPackageUI.h"

#include <algorithm>
#include <vector>

#include "base/Format.h"
#include "content/package/PackageDetailInfoUI.h"
#include "content/package/PackageShopParts.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "protocol/ItemShopCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubNet.h"
#include "routine/package/HubCashPackage.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/package/PackagePrices.h"
#include "rules/package/PackageRows.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "ui/CommonList.h"
#include "widgets/Sprite.h"

namespace content {

namespace {

using namespace nDataTables;
namespace G = rules::GameUtils;
namespace pc = packet_client2continent;

// Falls back to a shared empty list, so callers can loop without a null check. Otherwise the
// reference is to the list in GameData itself and should not be held across anything that may
// replace it.
const std::vector<pc::LordActionCashPackageState>& ActionStates() {
  static const std::vector<pc::LordActionCashPackageState> none;
  const auto& list = core::GameData::lordActionCashPackageStateList;
  return list ? *list : none;
}

// Counts as false while the limited package list has not arrived, so sale bands show until it says
// otherwise.
bool BandRemoved() {
  const auto& limit = core::GameData::LimitCashPackageList;
  return limit && limit->IsRemoveBand;
}

int64_t Now() { return routine::HubNet::CurrentServerTime(); }

// Clamped at 0, so an offer whose end has passed reads as zero time: an end of 100 at time 130
// gives 0 and not -30.
std::string TimeLeft(int64_t end) {
  return G::GetTimeTextUseNanoSec(std::max<int64_t>(0, end - Now()));
}

// Null when the package has no gold row; callers treat that like a gold amount of 0.
const cActionCashPackage_Gold* ActionGold(int type) {
  return G::package_rows::FirstOfType(datatables::CashPackageTable()->ActionCashPackage_Gold,
                                      &cActionCashPackage_Gold::ActionCashPackageType, type);
}

// Reward lines of an action package, at most `limit` of them (0: all).
void AddActionItemLines(engine::Engine& engine, engine::Object& parent, int type, int limit,
                        bool hideExtras) {
  int n = 0;
  for (const auto& r : datatables::CashPackageTable()->ActionCashPackageReward_Item) {
    if (static_cast<int>(r.ActionCashPackageType) != type) continue;
    if (limit > 0 && n >= limit) break;
    auto* line = AddRewardLine(engine, parent, n++, RewardLineKind::Item);
    pc::InvenItem item;
    item.ItemType = static_cast<uint16_t>(r.ItemType);
    item.ItemCount = r.Amount;
    line->SetInfoForItem(item);
    if (hideExtras) line->InactvieObject(false);
  }
}

void OpenActionDetail(const pc::LordActionCashPackageState& state,
                      const cActionCashPackageDisplay& display) {
  // Without a UI manager, or if the popup cannot be made, the request is dropped quietly.
  if (!ui::UIManager::HasInstance()) return;
  if (auto* d = ui::UIManager::instance()->MakePopup<PackageDetailInfoUI>(
          ui::PopupType::PackageDetailInfo))
    d->SetData(state, display);
}

// Compares the schedule and not the package type, so a new schedule of the same package does not
// keep an old row alive. Two missing ids compare equal.
bool HasSchedule(const std::optional<std::string>& uuid) {
  const auto& states = ActionStates();
  return std::any_of(states.begin(), states.end(),
                     [&](const auto& s) { return s.ScheduleUUID == uuid; });
}

// Joins the server's info with its two table rows. A row that is not found leaves its part at the
// defaults, so callers always get the info but may get an empty package name.
G::cDisplayNormalPackageData NormalData(const pc::NormalCashPackageInfo& info) {
  G::cDisplayNormalPackageData data;
  data.PackageInfo = info;
  if (const auto* p = G::NormalCashPackageRow(info.NormalCashPackageType)) data.PackageData = *p;
  if (const auto* d = G::NormalCashPackageDisplayRow(info.NormalCashPackageType))
    data.DisplayData = *d;
  return data;
}

// The rows in the popups' order, their siblings and names following it.
void SortLimitedRows(std::vector<LimitedPackageBaseList*>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) {
    return G::LimitedPopupSort(a->SortKey(), b->SortKey()) < 0;
  });
  // Rows were named in the order they were made; renaming them here makes name and sibling order
  // agree with the sorted order, which the grid's Reposition afterwards relies on.
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i]->GetObject().SetSiblingIndex(-1);
    rows[i]->GetObject().SetName(std::to_string(i));
  }
}

}  // namespace

// Holds the fillers that other views set for normal package rows. It is one shared instance made
// on first use, and its hooks stay empty until assigned.
PackageRowHooks& GetPackageRowHooks() {
  static PackageRowHooks hooks;
  return hooks;
}

// ---- Normal rows ---------------------------------------------------------------------------

void NormalPackageRow::SetData(const G::cDisplayNormalPackageData& data, int uiType, bool small) {
  // Group and start value must be set before the popup sorts its rows, so they are filled here
  // whichever view draws the row.
  cashSalesGroupType = CashSalesGroupType::CSGT_NormalCashPackage;
  // For a normal package this holds its sales order number, whereas action rows put a start time
  // in the same field.
  startTime = data.PackageData.NormalCashPackageSalesOder;
  const auto& hooks = GetPackageRowHooks();
  // The hook has to match the row's size. A small row with only normalProduct set falls through to
  // the last branch and shows just its name.
  if (small && hooks.goldShopSmall) {
    hooks.goldShopSmall(GetObject(), data);
  } else if (!small && hooks.normalProduct) {
    hooks.normalProduct(GetObject(), data, uiType);
  } else {
    titleLabel->SetText(rules::LocalText("String_Name_CashPackage", data.DisplayData.PackageName));
  }
}

// ---- Small normal row ----------------------------------------------------------------------

void GoldShopPackageSmallList::Awake() {
  LimitedPackageBaseList::Awake();
  widgets::EventDelegate::Set(listButton->onClick, [this] { OnClickList(); });
}

void GoldShopPackageSmallList::SetInfo(const cNormalCashPackageDisplay& display,
                                       const cNormalCashPackage& package,
                                       const pc::NormalCashPackageInfo& packageInfo) {
  // Copies are kept because Update and the click handler need them long after the caller's data is
  // gone.
  PackageInfo = packageInfo;
  DisplayData = display;
  cashSalesGroupType = CashSalesGroupType::CSGT_NormalCashPackage;
  startTime = package.NormalCashPackageSalesOder;
  titleLabel->SetText(rules::LocalText("String_Name_CashPackage", display.PackageName));
  // Normal offers carry no new state here, so the mark is switched off and not left as the prefab
  // has it.
  newNoti->SetActive(false);
  G::SetPackageTexture(texture.Get(), display.PackageTexture);
  // Called at once so that the time is right from the start and not only from the next frame.
  Update();
}

void GoldShopPackageSmallList::Update() {
  // The time label may be absent from the row, in which case there is nothing to refresh.
  if (!remainTimeLabel.Get()) return;
  // The helper is given the current time itself, so its result is formatted as it is, unlike the
  // action rows, which subtract Now() in TimeLeft.
  const int64_t left =
      G::GetPackageDisplayEndTime(PackageInfo.EndTime, DisplayData.DisplayStandardTime_Day, Now());
  remainTimeLabel->SetText(
      rules::LocalText("String_UI_Package", 4, G::GetTimeTextUseNanoSec(left)));
}

void GoldShopPackageSmallList::OnClickList() {
  OpenLimitedPackageOn(CashSalesGroupType::CSGT_NormalCashPackage,
                       PackageInfo.NormalCashPackageType);
}

// ---- Large action row ----------------------------------------------------------------------

void LimitedActionPackageList::Awake() {
  LimitedPackageBaseList::Awake();
  widgets::EventDelegate::Set(buyButton->onClick, [this] { OnBuy(); });
  widgets::EventDelegate::Set(detailButton->onClick, [this] { OnDetailInfo(); });
}

void LimitedActionPackageList::SetInfo(const cActionCashPackageDisplay& _Display,
                                       const pc::LordActionCashPackageState& _State) {
  // Stored for later use: Update reads ExpireTime, the buy button the package type, and the end
  // hook the schedule id.
  actionCashPackageDisplay = _Display;
  lordActionCashPackageState = _State;
  const int type = _State.ActionCashPackageType;
  // Both lookups may give null. Without a table row the price labels keep their earlier text and
  // the purchase count is hidden; without a gold row the package counts as having no gold.
  const auto* row = G::ActionCashPackageRow(type);
  const auto* gold = ActionGold(type);
  saleObj->SetActive(!BandRemoved());
  saleLabel->SetText(rules::LocalText("String_UI_Package", 41, _Display.SaleValue));
  titleLabel->SetText(G::GetActionPackageName(ActionCashPackageType(type)));
  if (row) {
    curCostLabel->SetText(
        G::GetPackagePriceStr(row->GoogleProudctID, row->OneStoreProudctID, row->IOSProductID));
    oldCostLabel->SetText(
        G::GetProductOriPrice(row->GoogleProudctID, row->OneStoreProudctID, row->IOSProductID));
  }
  explainLabel->SetText(G::GetActionPackageExplain(ActionCashPackageType(type)));
  G::SetActionPackageTexture(texture.Get(), ActionCashPackageType(type));
  const std::string value = rules::LocalText("String_UI_Package", 68, _Display.GoldValue);
  GoldValueLabel_small->SetText(value);
  GoldValueLabel_big->SetText(value);
  // The gold amount and the big value mark exclude each other: 500 gold shows the amount, while 0
  // or no gold row shows the big value instead.
  const bool hasGold = gold && gold->GoldAmount > 0;
  if (hasGold) goldLabel->SetText(base::Format("{0:##,0}", gold->GoldAmount));
  goldObj->SetActive(hasGold);
  goldValueBigObj->SetActive(!hasGold);
  // Shown only for a package with a purchase limit and at least one purchase left. With 2 left of
  // 3 the label appears; with a MaxBuyCount of 0 it stays hidden whatever the state says.
  const bool countShown = _State.RemainBuyCnt >= 1 && row && row->MaxBuyCount > 0;
  remainCountObj->SetActive(countShown);
  if (countShown)
    remainCountLabel->SetText(rules::LocalText("String_UI_Package", 27, _State.RemainBuyCnt));
  // Together with the group below, this is what the popup sorts on, so SetInfo has to run before
  // the rows are sorted.
  startTime = G::GetStartTimeActionPackage(_State);
  cashSalesGroupType = CashSalesGroupType::CSGT_ActionCashPackage;
  // Lines from an earlier call are removed first, since a second SetInfo would otherwise add its
  // items after the old ones.
  ClearChildren(GetEngine(), grid->GetObject());
  // The row shows a limited preview of the items; the detail body passes 0 and lists them in full.
  AddActionItemLines(GetEngine(), grid->GetObject(), type,
                     core::GameConst::RecommendPackageViewItemCount, false);
  grid->Reposition();
  Update();
}

void LimitedActionPackageList::Update() {
  remainTimeLabel->SetText(TimeLeft(lordActionCashPackageState.ExpireTime));
}

// Only sends the request. Nothing on the row changes here; the popup is rebuilt when a state hook
// arrives.
void LimitedActionPackageList::OnBuy() {
  if (auto* hub = routine::Hub<routine::HubCashPackage>())
    hub->ReqPurchaseActionCashPackage(lordActionCashPackageState.ActionCashPackageType);
}

void LimitedActionPackageList::OnDetailInfo() {
  OpenActionDetail(lordActionCashPackageState, actionCashPackageDisplay);
}

// The hook does not say which package ended, so the row looks for its own schedule among the
// states and reacts only when it is gone.
void LimitedActionPackageList::OnEndLordActionCashPackage() {
  if (!HasSchedule(lordActionCashPackageState.ScheduleUUID)) CloseEndedPackageDetail();
}

// Shared by the large row and the detail body. It tells the player that the offer ended and closes
// the detail popup, so no one stays on a page for something no longer on sale.
void CloseEndedPackageDetail() {
  if (auto* hub = routine::Hub<routine::HubCore>())
    hub->OpenNotifyPopup(rules::LocalText("String_UI_Package", 22));
  if (ui::UIManager::HasInstance())
    ui::UIManager::instance()->ClosePopup(ui::PopupType::PackageDetailInfo);
}

// ---- Small action row ----------------------------------------------------------------------

void LimitedActionPackageSmallList::Awake() {
  LimitedPackageBaseList::Awake();
  widgets::EventDelegate::Set(listButton->onClick, [this] { OnClickList(); });
}

// The compact form of the large action row: name, texture, new mark and time left, without prices
// or items. It fills the same sort fields, so both popups order the package alike.
void LimitedActionPackageSmallList::SetInfo(const cActionCashPackageDisplay& _Display,
                                            const pc::LordActionCashPackageState& _State) {
  actionCashPackageDisplay = _Display;
  lordActionCashPackageState = _State;
  startTime = G::GetStartTimeActionPackage(_State);
  cashSalesGroupType = CashSalesGroupType::CSGT_ActionCashPackage;
  titleLabel->SetText(G::GetActionPackageName(ActionCashPackageType(_State.ActionCashPackageType)));
  // Read from the state as it was when the row was built, which is why Init tells the hub about
  // the new states only after making these rows.
  newNoti->SetActive(_State.IsNew);
  G::SetActionPackageTexture(texture.Get(), ActionCashPackageType(_State.ActionCashPackageType));
  Update();
}

void LimitedActionPackageSmallList::Update() {
  remainTimeLabel->SetText(
      rules::LocalText("String_UI_Package", 4, TimeLeft(lordActionCashPackageState.ExpireTime)));
}

void LimitedActionPackageSmallList::OnClickList() {
  OpenLimitedPackageOn(CashSalesGroupType::CSGT_ActionCashPackage,
                       lordActionCashPackageState.ActionCashPackageType);
}

// Group and type are passed by value, so they still hold after the small popup, which owns the
// tapped row, has been closed.
void OpenLimitedPackageOn(CashSalesGroupType group, int type) {
  if (!ui::UIManager::HasInstance()) return;
  auto* ui = ui::UIManager::instance();
  ui->ClosePopup(ui::PopupType::LimitedPackageSmall);
  // SetInfo only stores the focus; the large popup scrolls to it when InitUI builds the rows.
  if (auto* p = ui->MakePopup<LimitedPackageUI>(ui::PopupType::LimitedPackage))
    p->SetInfo(static_cast<int>(group), type);
}

// ---- Action detail body --------------------------------------------------------------------

void ActionPackageDetailInfoGroup::Awake() {
  widgets::View::Awake();
  widgets::EventDelegate::Set(buyButton->onClick, [this] { OnBuy(); });
}

// Fills the detail page. The package type is taken from the display row, while the time left and
// the schedule come from the state, so the two arguments must describe the same package.
void ActionPackageDetailInfoGroup::SetInfo(const cActionCashPackageDisplay& _Display,
                                           const pc::LordActionCashPackageState& _State) {
  actionCashPackageDisplay = _Display;
  lordActionCashPackageState = _State;
  const int type = static_cast<int>(_Display.ActionCashPackageType);
  const auto* row = G::ActionCashPackageRow(type);
  const auto* gold = ActionGold(type);
  titleLabel->SetText(G::GetActionPackageName(ActionCashPackageType(type)));
  const bool hasGold = gold && gold->GoldAmount > 0;
  goldObj->SetActive(hasGold);
  if (hasGold) goldLabel->SetText(base::Format("{0:##,0}", gold->GoldAmount));
  // The list background takes the smaller height when the gold line is shown, leaving room for it,
  // and the bigger one otherwise.
  scrollBG->SetHeight(hasGold ? smallScrollHeight : bigScrollHeight);
  scrollView->ResetPosition();
  if (row) {
    curCostLabel->SetText(
        G::GetPackagePriceStr(row->GoogleProudctID, row->OneStoreProudctID, row->IOSProductID));
    oldCostLabel->SetText(
        G::GetProductOriPrice(row->GoogleProudctID, row->OneStoreProudctID, row->IOSProductID));
  }
  ClearChildren(GetEngine(), grid->GetObject());
  // A limit of 0 means no limit, so the detail page lists each item of the package.
  AddActionItemLines(GetEngine(), grid->GetObject(), type, 0, true);
  grid->Reposition();
  Update();
}

void ActionPackageDetailInfoGroup::Update() {
  remainTimeLabel->SetText(
      rules::LocalText("String_UI_Package", 4, TimeLeft(lordActionCashPackageState.ExpireTime)));
}

// Buys by the display row's type, where the large row uses the type in its state.
void ActionPackageDetailInfoGroup::OnBuy() {
  if (auto* hub = routine::Hub<routine::HubCashPackage>())
    hub->ReqPurchaseActionCashPackage(
        static_cast<int>(actionCashPackageDisplay.ActionCashPackageType));
}

// Same test as the large row's: the page closes with a notice only when its own schedule is no
// longer among the states.
void ActionPackageDetailInfoGroup::OnEndLordActionCashPackage() {
  if (!HasSchedule(lordActionCashPackageState.ScheduleUUID)) CloseEndedPackageDetail();
}

// Matches by package type and not by schedule, and closes without a notice. A package that came
// back under a new schedule therefore keeps its page open here, unlike in the end hook.
void ActionPackageDetailInfoGroup::OnGetActionCashPackageStateInfo() {
  const auto& states = ActionStates();
  const bool still = std::any_of(states.begin(), states.end(), [&](const auto& s) {
    return s.ActionCashPackageType ==
           static_cast<int>(actionCashPackageDisplay.ActionCashPackageType);
  });
  if (!still && ui::UIManager::HasInstance())
    ui::UIManager::instance()->ClosePopup(ui::PopupType::PackageDetailInfo);
}

// ---- Small popup ---------------------------------------------------------------------------

void LimitedPackageSmallUI::Awake() {
  PopupController::Awake();
  // Added once per popup object; without it the list would not follow offers that end or change
  // while it is open.
  if (!GetObject().GetComponent<LimitedPackageObserver>())
    GetObject().AddComponent<LimitedPackageObserver>();
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
}

void LimitedPackageSmallUI::Start() {
  PopupController::Start();
  Init();
}

// Safe to call repeatedly, as it starts by clearing the grid; Start calls it first and the
// observer on later changes.
void LimitedPackageSmallUI::Init() {
  ClearChildren(GetEngine(), grid->GetObject());
  std::vector<LimitedPackageBaseList*> rows;
  // Numbers action and normal rows in one series. It is raised only for rows really made, so a
  // state without a display row leaves no gap.
  int n = 0;
  for (const auto& state : ActionStates()) {
    const auto* display = G::ActionCashPackageDisplayRow(state.ActionCashPackageType);
    if (!display) continue;
    auto* row = AddPackageView<LimitedActionPackageSmallList>(
        GetEngine(), display->SmallPrefabName, &grid->GetObject(), std::to_string(n++));
    row->SetInfo(*display, state);
    rows.push_back(row);
  }
  // Comes after the action rows are built, because they copy IsNew from the states and must see it
  // as it was before this call.
  if (auto* hub = routine::Hub<routine::HubCashPackage>()) hub->SetActionPackageNewState();
  for (const auto& info : G::GetBuyableNormalPackageInLimitedPopup()) {
    const auto data = NormalData(info);
    auto* row = AddPackageView<NormalPackageRow>(GetEngine(), data.DisplayData.PrefabName_Small,
                                                 &grid->GetObject(), std::to_string(n++), true);
    row->SetData(data, 2, true);
    rows.push_back(row);
  }
  // Sorting has to come before Reposition, which lays the rows out in their final order.
  SortLimitedRows(rows);
  grid->Reposition();
  scrollView->ResetPosition();
}

void LimitedPackageSmallUI::OnClickBackButton() {
  if (ui::UIManager::HasInstance())
    ui::UIManager::instance()->ClosePopup(ui::PopupType::LimitedPackageSmall);
}

// ---- Large popup ---------------------------------------------------------------------------

void LimitedPackageUI::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<LimitedPackageObserver>())
    GetObject().AddComponent<LimitedPackageObserver>();
  // The two buttons differ: back closes just the limited package popups, while close shuts every
  // popup open.
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  widgets::EventDelegate::Set(closeButton->onClick, [this] { OnClickCloseButton(); });
  // A pointing hand telling the player that more offers lie further down the list.
  if (!ScrollPointerObj->GetComponent<widgets::UISprite>())
    ScrollPointerObj->AddComponent<widgets::UISprite>()->SetSpriteName("Common_ScrollPointer");
  // This object is only a template. It stays hidden, and AddInduceScrollPointer activates a copy
  // of it.
  ScrollPointerObj->SetActive(false);
}

void LimitedPackageUI::Start() {
  PopupController::Start();
  InitUI();
}

// Names the offer to scroll to as a group and a product type. It takes effect at the next InitUI
// and does not move a list already built.
void LimitedPackageUI::SetInfo(int _GroupType, int _ProductType) {
  focusCashSalesGroupType = _GroupType;
  focusCashProductType = _ProductType;
}

// Takes the focus from untyped popup arguments, group first and product type second. An int 2 and
// a uint16_t 17 give SetInfo(2, 17), and an empty list gives SetInfo(0, 0).
void LimitedPackageUI::SetQueuedArgs(const std::vector<std::any>& args) {
  auto asInt = [&](size_t i) -> int {
    if (i >= args.size()) return 0;
    // any_cast needs the exact stored type, so int and uint16_t are tried in turn. A value of
    // another type, such as int64_t, reads as 0.
    if (auto* v = std::any_cast<int>(&args[i])) return *v;
    if (auto* v = std::any_cast<uint16_t>(&args[i])) return *v;
    return 0;
  };
  SetInfo(asInt(0), asInt(1));
}

// Both parts must match, because an action package and a normal package may carry the same type
// number.
bool LimitedPackageUI::CheckFocusPackage(CashSalesGroupType group, int type) const {
  return static_cast<int>(group) == focusCashSalesGroupType && type == focusCashProductType;
}

// Rebuilds the whole list, both on Start and on the hooks. The steps are ordered: make the rows,
// sort, lay out, then scroll, since each relies on the one before.
void LimitedPackageUI::InitUI() {
  // Reset with the grid, because it names the rows and afterwards decides on the pointer and on
  // closing the popup.
  totalPackageCnt = 0;
  ClearChildren(GetEngine(), listGrid->GetObject());
  std::vector<LimitedPackageBaseList*> rows;
  LimitedPackageBaseList* focusObject = nullptr;
  for (const auto& state : ActionStates()) {
    const auto* display = G::ActionCashPackageDisplayRow(state.ActionCashPackageType);
    if (!display) continue;
    auto* row = AddPackageView<LimitedActionPackageList>(GetEngine(), display->PrefabName,
                                                         &listGrid->GetObject(),
                                                         std::to_string(totalPackageCnt++));
    row->SetInfo(*display, state);
    if (CheckFocusPackage(CashSalesGroupType::CSGT_ActionCashPackage, state.ActionCashPackageType))
      focusObject = row;
    rows.push_back(row);
  }
  // Called after the loop has finished with the states, so the rows were filled from them as they
  // stood before it.
  if (auto* hub = routine::Hub<routine::HubCashPackage>()) hub->SetActionPackageNewState();
  for (const auto& info : G::GetBuyableNormalPackageInLimitedPopup()) {
    const auto data = NormalData(info);
    auto* row =
        AddPackageView<NormalPackageRow>(GetEngine(), data.DisplayData.PrefabName_LimitedPackage,
                                         &listGrid->GetObject(), std::to_string(totalPackageCnt++));
    row->SetData(data, 2, false);
    if (CheckFocusPackage(CashSalesGroupType::CSGT_NormalCashPackage, info.NormalCashPackageType))
      focusObject = row;
    rows.push_back(row);
  }
  SortGridChildObject(rows);
  listGrid->Reposition();
  scrollView->ResetPosition();
  // Stays null when no focus was set or its offer is no longer listed; the list then remains at
  // the top.
  if (focusObject) {
    const auto p = focusObject->GetObject().LocalPosition();
    const auto s = scrollView->GetObject().LocalPosition();
    // Moves the list by the negated sum of both positions. A row at y = -600 in a scroll view at y
    // = 50 gives -550, so the content moves up by 550.
    scrollView->MoveRelative({-(p.x + s.x), -(p.y + s.y), 0});
    // The focus is used once. Cleared here, it does not pull the player back to the same offer
    // when a hook rebuilds the list.
    focusCashSalesGroupType = 0;
    focusCashProductType = 0;
  }
  // Corrects the scroll when the focused row lies so near the end that the move went past the last
  // row.
  scrollView->RestrictWithinBounds(true);
  // A single offer needs no scroll hint, and the flag keeps later rebuilds from adding another
  // pointer.
  if (totalPackageCnt > 1 && !PlayedPointerAni) AddInduceScrollPointer();
  // With no offers left, as after the last one ended, the popup closes itself and does not stay
  // open empty.
  if (totalPackageCnt < 1) OnClickBackButton();
}

void LimitedPackageUI::SortGridChildObject(std::vector<LimitedPackageBaseList*>& rows) {
  SortLimitedRows(rows);
}

void LimitedPackageUI::AddInduceScrollPointer() {
  // Copies the hidden template under the pointer target, so the copy has to be activated
  // separately below.
  engine::Object* hint = GetEngine().Instantiate(*ScrollPointerObj, PointerTargetObj.Get());
  hint->SetName("ScrollPointer");
  hint->SetActive(true);
  // Raises the panel on the target's parent, if it has one, so that the pointer draws above panels
  // of lower depth.
  if (auto* parent = PointerTargetObj->Parent())
    if (auto* panel = parent->GetComponent<widgets::UIPanel>()) panel->depth = 100;
  PlayedPointerAni = true;
}

void LimitedPackageUI::OnClickBackButton() {
  if (!ui::UIManager::HasInstance()) return;
  // The small popup is closed as well, so going back from the large one does not uncover it.
  ui::UIManager::instance()->ClosePopup(ui::PopupType::LimitedPackageSmall);
  ui::UIManager::instance()->ClosePopup(ui::PopupType::LimitedPackage);
}

void LimitedPackageUI::OnClickCloseButton() {
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->CloseAllPopup();
}

// ---- Hooks ---------------------------------------------------------------------------------

void LimitedPackageObserver::OnEndLordActionCashPackage() {
  // The same observer class serves three kinds of object, so each hook asks which component is
  // present and skips those that are not.
  engine::Object& o = GetObject();
  if (auto* body = o.GetComponent<ActionPackageDetailInfoGroup>())
    body->OnEndLordActionCashPackage();
  // The popup and its rows are handled together: rows whose schedule is gone react first, and
  // InitUI then drops them from the list. Rows already destroyed are passed over.
  if (auto* large = o.GetComponent<LimitedPackageUI>()) {
    // The rows hear of their end before the rebuild replaces them.
    for (auto* row :
         large->listGrid->GetObject().GetComponentsInChildren<LimitedActionPackageList>())
      if (!row->GetObject().IsDestroyed()) row->OnEndLordActionCashPackage();
    large->InitUI();
  }
  if (auto* small = o.GetComponent<LimitedPackageSmallUI>()) small->Init();
}

void LimitedPackageObserver::OnGetActionCashPackageStateInfo() {
  engine::Object& o = GetObject();
  if (auto* body = o.GetComponent<ActionPackageDetailInfoGroup>())
    body->OnGetActionCashPackageStateInfo();
  // Both popups are rebuilt from the new states, while the detail body above only checks whether
  // its package is still there.
  if (auto* large = o.GetComponent<LimitedPackageUI>()) large->InitUI();
  if (auto* small = o.GetComponent<LimitedPackageSmallUI>()) small->Init();
}

void LimitedPackageObserver::OnUpdateGrowthCashPackageStateList() {
  // Only the large popup reacts to growth changes; the small one and the detail body are left as
  // they are.
  if (auto* large = GetObject().GetComponent<LimitedPackageUI>()) large->InitUI();
}

void LimitedPackageObserver::OnUpdateNormalCashPackageStateList() {
  if (auto* large = GetObject().GetComponent<LimitedPackageUI>()) large->InitUI();
  // The small list's normal rows go with the offers that ended.
  if (auto* small = GetObject().GetComponent<LimitedPackageSmallUI>()) small->Init();
}

// Links each popup type to its controller class so that the UI manager can make it by type. The
// detail popup is registered here too, since the rows open it through MakePopup.
void RegisterLimitedPackageScreens() {
  ui::UIManager::RegisterPopupController<LimitedPackageSmallUI>(ui::PopupType::LimitedPackageSmall);
  ui::UIManager::RegisterPopupController<LimitedPackageUI>(ui::PopupType::LimitedPackage);
  ui::UIManager::RegisterPopupController<PackageDetailInfoUI>(ui::PopupType::PackageDetailInfo);
}

}  // namespace content
