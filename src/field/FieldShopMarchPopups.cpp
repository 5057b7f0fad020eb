/*
 * Keeps a popup's march, its countdown and its item buttons in step while the march runs. A
 * SetInfoFor call, made directly, through queued arguments or through the hooks set at
 * registration, stores the march in target, installs it for the hub's requests and runs Step. Step
 * then runs each frame from Update, works out the time left from endTick and the server tick, and
 * closes the popup at zero. Notifications arrive through the observer on the same object and move
 * endTick, rebuild the rows or close the popup. A target kind of None means no march is set, and
 * Update then leaves the clock alone.
 */
#include "field/FieldShopMarchPopups.h"

#include <algorithm>

#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/Log.h"
#include "field/FieldPopupBinding.h"
#include "field/MarchActionBtn.h"
#include "field/MarchInfo.h"
#include "field/MarchUI.h"
#include "protocol/FieldCommands.h"
#include "routine/HubAccess.h"
#include "routine/item/HubItemBuy.h"
#include "routine/item/HubItemUse.h"
#include "rules/device/TableCache.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/ItemTable.h"
#include "ui/PopupType.h"
#include "ui/UIText.h"
#include "ui/UseGoldCoinUI.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using core::services::HubPopup;
using nDataTables::ItemType;

namespace {

constexpr const char* kMarchShopSheet = "String_UI_Field";

// The guard on total keeps a march without a duration from dividing by zero and shows an empty bar
// instead. The division is done in double because nanosecond counts are too large for a float to
// hold exactly: 30 s left of 120 s gives 0.25.
void SetProgress(widgets::UIProgressBar& bar, widgets::UILabel& label, int64_t left,
                 int64_t total) {
  bar.SetValue(total > 0 ? static_cast<float>(static_cast<double>(left) / total) : 0.f);
  label.SetText(ui::LocalFormat(kMarchShopSheet, 10111, GU::GetTimeTextUseNanoSec(left)));
}

std::string ItemName(ItemType type) { return GU::GetItemName(type).value_or(std::string()); }

// Null when the object carries no such component. The observer relies on this to tell which popup
// it sits on.
template <class T>
T* OnSameObject(const engine::Component& c) {
  return c.GetObject().GetComponent<T>();
}

}  // namespace

// --- Speed-up rows -----------------------------------------------------------------------------

void FieldShopMarchAccList::Awake() {
  View::Awake();
  BindClick(useButton.Get(), this, &FieldShopMarchAccList::OnUse);
  BindClick(buyUseButton.Get(), this, &FieldShopMarchAccList::OnBuyUse);
}

// Looked up at each click rather than stored, so a row keeps no pointer to a popup that may have
// closed. Callers must handle null.
FieldShopMarchAccPopup* FieldShopMarchAccList::Popup() const {
  auto* ui = ui::UIManager::instance();
  return ui ? ui->GetPopupObj<FieldShopMarchAccPopup>(ui::PopupType::FieldShopMarchAcc) : nullptr;
}

// Shows exactly one of the two buttons, chosen by whether any of the item is held. It leaves
// buttonsDisabled and the enabled state alone, so SetScroll resets those before it calls this.
void FieldShopMarchAccList::SetInfo(ItemType _ItemType) {
  BindParts();
  itemType = _ItemType;
  heldCount = GU::GetItemCount(itemType);
  const bool held = heldCount > 0;
  nameLabel->SetText(ItemName(itemType));
  countLabel->SetText(ui::LocalFormat("String_UI_InventoryShop", 10090, heldCount));
  useButton->GetObject().SetActive(held);
  buyUseButton->GetObject().SetActive(!held);
  // The price sits under the buy button, so it is only filled in when that button shows. An item
  // without a table row is priced at 0.
  if (!held) {
    const auto* row = GU::GetItem_List(itemType);
    goldCoinLabel->SetText(GU::CheckNeedAmountStr(nDataTables::StackableType::ST_GoldCoin,
                                                  row ? row->GoldCoinCost : 0));
  }
}

// Called for each row on every Step. buttonsDisabled works as a latch: once set, later calls
// return at once, even if the march's end moves later, until SetScroll clears it.
void FieldShopMarchAccList::Refresh(int64_t remainTick) {
  if (buttonsDisabled || FieldShopMarchAccPopup::CanUseSpeedUp(remainTick)) return;
  buttonsDisabled = true;
  useButton->SetIsEnabled(false);
  buyUseButton->SetIsEnabled(false);
}

// Checks the time again instead of trusting the button's state, because SetScroll re-enables the
// buttons and they stay so until the next Step. The item count is fixed at one per click, and the
// march is not passed: the request finds it through the installed target.
void FieldShopMarchAccList::OnUse() {
  auto* popup = Popup();
  auto* hub = routine::Hub<routine::HubItemUse>();
  if (!popup || !hub || !FieldShopMarchAccPopup::CanUseSpeedUp(popup->remainTick)) return;
  hub->ReqUseItem_AfterCheck(static_cast<uint16_t>(itemType), 1);
}

void FieldShopMarchAccList::OnBuyUse() {
  auto* popup = Popup();
  auto* hub = routine::Hub<routine::HubItemBuy>();
  if (!popup || !hub || !FieldShopMarchAccPopup::CanUseSpeedUp(popup->remainTick)) return;
  hub->ReqBuyAndUseItem(static_cast<uint16_t>(itemType), 1);
}

// --- Speed-up popup ----------------------------------------------------------------------------

bool FieldShopMarchAccPopup::CanUseSpeedUp(int64_t remainTick) {
  return GU::ChangeNanoToSec(remainTick) >= core::GameConst::MarchAccItemNotUseTimeSec;
}

void FieldShopMarchAccPopup::Awake() {
  PopupController::Awake();
  AddObserverOnce<FieldShopMarchObserver>(GetObject());
  BindClick(backButton.Get(), this, &FieldShopMarchAccPopup::OnClickBackButton);
}

// Covers a popup destroyed without going through OnClickBackButton. The installed pointer is to a
// member of this popup, so it has to be withdrawn before the popup is gone.
void FieldShopMarchAccPopup::OnDestroy() {
  routine::FieldShopMarchTarget::Install(HubPopup::FieldShopMarchAcc, nullptr);
  PopupController::OnDestroy();
}

// The common end of the three SetInfoFor calls; a second call simply replaces the march. The rows
// are built before Step so that Step can grey them out in the same call when little time is left.
// If the end has already passed, Step closes the popup before this returns.
void FieldShopMarchAccPopup::SetTarget(FieldShopMarchAccType kind, const std::string& single,
                                       const std::string& multi, int64_t end, int64_t total) {
  BindParts();
  target = {kind, single, multi};
  endTick = end;
  totalTick = total;
  routine::FieldShopMarchTarget::Install(HubPopup::FieldShopMarchAcc, &target);
  SetScroll();
  Step();
}

void FieldShopMarchAccPopup::SetInfoForSingleMarch(const std::string& _SingleMarchUUID,
                                                   int64_t _EndTick, int64_t _TotalTick) {
  SetTarget(FieldShopMarchAccType::Single, _SingleMarchUUID, "", _EndTick, _TotalTick);
}

void FieldShopMarchAccPopup::SetInfoForMultiMarch(const std::string& _MultiMarchUUID,
                                                  int64_t _EndTick, int64_t _TotalTick) {
  SetTarget(FieldShopMarchAccType::Multi, "", _MultiMarchUUID, _EndTick, _TotalTick);
}

void FieldShopMarchAccPopup::SetInfoForParticipantMarch(const std::string& _SingleMarchUUID,
                                                        const std::string& _MultiMarchUUID,
                                                        int64_t _EndTick, int64_t _TotalTick) {
  SetTarget(FieldShopMarchAccType::Participant, _SingleMarchUUID, _MultiMarchUUID, _EndTick,
            _TotalTick);
}

// Walks the speed-up table and skips entries without an item row. For example, a held item with
// order 30 comes before an unheld, buyable one with order 10, while an unheld item whose Buyable
// is 0 is dropped. The stable sort keeps table order between equal items.
std::vector<FieldShopMarchAccPopup::MarchAccItemInfo> FieldShopMarchAccPopup::ListItems() {
  std::vector<MarchAccItemInfo> out;
  const auto table = datatables::ItemTable();
  if (!table) return out;
  for (const auto& acc : table->Item_MarchAcc) {
    const auto* row = GU::GetItem_List(acc.ItemTypeNum);
    if (!row) continue;
    const bool held = GU::GetItemCount(acc.ItemTypeNum) >= 1;
    if (!held && row->Buyable != 1) continue;
    out.push_back({acc.ItemTypeNum, row->ItemSortingOrder, held});
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const MarchAccItemInfo& a, const MarchAccItemInfo& b) {
                     if (a.isHaveItem != b.isHaveItem) return a.isHaveItem;
                     return a.sortingOrder < b.sortingOrder;
                   });
  return out;
}

// Rows are named from 1 while the list counts from 0, hence n + 1. After the loop n is the number
// of rows really shown, also when a row could not be made, so with three items rows 1 to 3 stay
// and later ones left from a longer list are hidden.
void FieldShopMarchAccPopup::SetScroll() {
  marchAccItemInfoList = ListItems();
  std::size_t n = 0;
  for (; n < marchAccItemInfoList.size(); ++n) {
    auto* row = ShowNumberedRow<FieldShopMarchAccList>(*grid, n + 1);
    if (!row) break;
    // A rebuilt row starts from the popup's time, not from an earlier row's grey-out.
    row->buttonsDisabled = false;
    row->useButton->SetIsEnabled(true);
    row->buyUseButton->SetIsEnabled(true);
    row->SetInfo(marchAccItemInfoList[n].itemType);
  }
  HideNumberedRowsAfter(*grid, n);
}

// Finds rows by name and stops at the current list's size, so hidden rows left from a longer list
// are not returned. Names that are missing are skipped.
std::vector<FieldShopMarchAccList*> FieldShopMarchAccPopup::Rows() {
  std::vector<FieldShopMarchAccList*> out;
  for (std::size_t i = 1; i <= marchAccItemInfoList.size(); ++i)
    if (engine::Object* o = widgets::FindByPath(*grid, std::to_string(i)))
      if (auto* row = o->GetComponent<FieldShopMarchAccList>()) out.push_back(row);
  return out;
}

bool FieldShopMarchAccPopup::Step() {
  // Kept in a field because the rows' click handlers read it. The popup closes as soon as this
  // reaches 0, so no zero or negative time is ever drawn.
  remainTick = endTick - ObservedServerTick();
  if (remainTick < 1) {
    OnClickBackButton();
    return false;
  }
  SetProgress(*progressBar, *progressLabel, remainTick, totalTick);
  for (auto* row : Rows()) row->Refresh(remainTick);
  return true;
}

void FieldShopMarchAccPopup::Update() {
  PopupController::Update();
  // endTick starts at 0, so without this check the first frame after opening would find the time
  // long past and close the popup before it is given its march.
  if (target.fieldShopMarchAccType != FieldShopMarchAccType::None) Step();
}

// Also the way out for an ended or vanished march. The kind is set to None before the popup is
// closed, so an Update that still follows does not run Step and close it again.
void FieldShopMarchAccPopup::OnClickBackButton() {
  routine::FieldShopMarchTarget::Install(HubPopup::FieldShopMarchAcc, nullptr);
  target.fieldShopMarchAccType = FieldShopMarchAccType::None;
  ui::UIManager::instance()->ClosePopup(ui::PopupType::FieldShopMarchAcc);
}

// Kind and id must both match, so news of other marches is ignored. totalTick stays as it was,
// which makes the bar jump: at tick 40 of 100, moving the end from 100 to 60 takes it from 0.6 to
// 0.2.
void FieldShopMarchAccPopup::OnSingleMarchAcceleration(const std::string& uuid, int64_t end) {
  if (target.fieldShopMarchAccType != FieldShopMarchAccType::Single ||
      uuid != target.singleMarchUUID)
    return;
  endTick = end;
  Step();
}

void FieldShopMarchAccPopup::OnMultiMarchAcceleration(const std::string& uuid, int64_t end) {
  if (target.fieldShopMarchAccType != FieldShopMarchAccType::Multi || uuid != target.multiMarchUUID)
    return;
  endTick = end;
  Step();
}

// The rally id comes first here and the march id second, the reverse of
// SetInfoForParticipantMarch. Both are strings, so the compiler will not notice a swap. Both must
// match the target.
void FieldShopMarchAccPopup::OnAccelerateOtherMarchFromRally(const std::string& multi,
                                                             const std::string& single,
                                                             int64_t end) {
  if (target.fieldShopMarchAccType != FieldShopMarchAccType::Participant ||
      single != target.singleMarchUUID || multi != target.multiMarchUUID)
    return;
  endTick = end;
  Step();
}

// A fresh march list is the authority for a single march: if the id is no longer in it, or there
// is no list at all, the popup closes. Rally and participant targets are left to their own
// notifications.
void FieldShopMarchAccPopup::OnMyMarchList() {
  if (target.fieldShopMarchAccType != FieldShopMarchAccType::Single) return;
  const auto& town = core::GameData::MyTownInfo;
  const pc::SingleMarchInfo* found = nullptr;
  if (town && town->MyMarchList_data && town->MyMarchList_data->SingleInfoList)
    for (const auto& m : *town->MyMarchList_data->SingleInfoList)
      if (m.MarchUUID.value_or("") == target.singleMarchUUID) found = &m;
  if (!found) {
    engine::log::Info("FieldShopMarchAccPopup OnMyMarchList 행군이 없어짐");
    OnClickBackButton();
    return;
  }
  // A march without a line keeps the times already known. Otherwise both values are replaced, so
  // the bar is measured against the march's own duration from here on.
  if (found->Line) {
    endTick = found->Line->EndTick;
    totalTick = found->Line->BaseDuration;
  }
  SetScroll();
  Step();
}

// The pointer form of any_cast gives null on a type mismatch instead of throwing. Types must match
// exactly: a string literal or a plain int in the list is refused. A wrong number of arguments is
// refused without a log line, wrong types or two empty ids with one.
std::optional<QueuedMarch> ReadQueuedMarch(const std::vector<std::any>& args) {
  if (args.size() != 4) return std::nullopt;
  const auto* single = std::any_cast<std::string>(&args[0]);
  const auto* multi = std::any_cast<std::string>(&args[1]);
  const auto* end = std::any_cast<int64_t>(&args[2]);
  const auto* total = std::any_cast<int64_t>(&args[3]);
  if (!single || !multi || !end || !total || (single->empty() && multi->empty())) {
    engine::log::Warning("field shop march popup: queued arguments name no march");
    return std::nullopt;
  }
  return QueuedMarch{*single, *multi, *end, *total};
}

// ReadQueuedMarch has already refused two empty ids, so an empty rally id means a single march, an
// empty march id means a rally, and the last branch has both.
void FieldShopMarchAccPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  const auto march = ReadQueuedMarch(args);
  if (!march) return;
  if (march->multi.empty())
    SetInfoForSingleMarch(march->single, march->endTick, march->totalTick);
  else if (march->single.empty())
    SetInfoForMultiMarch(march->multi, march->endTick, march->totalTick);
  else
    SetInfoForParticipantMarch(march->single, march->multi, march->endTick, march->totalTick);
}

// --- Return popup ------------------------------------------------------------------------------

void FieldShopMarchReturnPopup::Awake() {
  PopupController::Awake();
  AddObserverOnce<FieldShopMarchObserver>(GetObject());
  BindClick(useButton.Get(), this, &FieldShopMarchReturnPopup::OnUse);
  BindClick(buyUseButton.Get(), this, &FieldShopMarchReturnPopup::OnUse);
  BindClick(backButton.Get(), this, &FieldShopMarchReturnPopup::OnClickBackButton);
}

void FieldShopMarchReturnPopup::OnDestroy() {
  routine::FieldShopMarchTarget::Install(HubPopup::FieldShopMarchReturn, nullptr);
  PopupController::OnDestroy();
}

// The kind of march fixes the item: a single march takes IT_ReturnMarch, a rally IT_ReturnRegion.
// SetPopup reads target, itemType and the times, so all of them must be set before it runs.
void FieldShopMarchReturnPopup::SetInfoForSingleMarch(const std::string& _SingleMarchUUID,
                                                      int64_t _EndTick, int64_t _TotalTick) {
  target = {FieldShopMarchAccType::Single, _SingleMarchUUID, ""};
  itemType = ItemType::IT_ReturnMarch;
  endTick = _EndTick;
  totalTick = _TotalTick;
  SetPopup();
}

void FieldShopMarchReturnPopup::SetInfoForMultiMarch(const std::string& _MultiMarchUUID,
                                                     int64_t _EndTick, int64_t _TotalTick) {
  target = {FieldShopMarchAccType::Multi, "", _MultiMarchUUID};
  itemType = ItemType::IT_ReturnRegion;
  endTick = _EndTick;
  totalTick = _TotalTick;
  SetPopup();
}

void FieldShopMarchReturnPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  const auto march = ReadQueuedMarch(args);
  if (!march) return;
  if (!march->single.empty())
    SetInfoForSingleMarch(march->single, march->endTick, march->totalTick);
  else
    SetInfoForMultiMarch(march->multi, march->endTick, march->totalTick);
}

// held is a snapshot that picks the visible button. The observer does not refresh this popup on
// inventory changes, so only another SetInfoFor call brings the count up to date.
void FieldShopMarchReturnPopup::SetPopup() {
  BindParts();
  routine::FieldShopMarchTarget::Install(HubPopup::FieldShopMarchReturn, &target);
  const int64_t count = GU::GetItemCount(itemType);
  held = count > 0;
  itemNameLabel->SetText(ItemName(itemType));
  itemCountLabel->SetText(ui::LocalFormat("String_UI_InventoryShop", 10090, count));
  useButton->GetObject().SetActive(held);
  buyUseButton->GetObject().SetActive(!held);
  if (!held) {
    const auto* row = GU::GetItem_List(itemType);
    goldCoinLabel->SetText(std::to_string(row ? row->GoldCoinCost : 0));
  }
  Step();
}

// Counts the item afresh instead of reading held, so a stock that changed since SetPopup still
// takes the right path. A held item is used at once; otherwise the gold price has to be confirmed
// first.
void FieldShopMarchReturnPopup::OnUse() {
  auto* hub = routine::Hub<routine::HubItemUse>();
  if (!hub) return;
  if (GU::GetItemCount(itemType) > 0) {
    hub->ReqUseItem_AfterCheck(static_cast<uint16_t>(itemType), 1);
    return;
  }
  const auto* row = GU::GetItem_List(itemType);
  auto* gold = ui::UIManager::instance()->MakePopup<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin);
  if (!gold) return;
  // The confirmation can outlive this popup, so its callback holds a weak reference and does
  // nothing once the popup is gone.
  auto weak = WeakAs<FieldShopMarchReturnPopup>();
  gold->SetData(ui::LocalText(kMarchShopSheet, 10173), row ? row->GoldCoinCost : 0, [weak] {
    if (auto* self = weak.Get()) self->BuyAndUse_CB();
  });
}

void FieldShopMarchReturnPopup::BuyAndUse_CB() {
  if (auto* hub = routine::Hub<routine::HubItemBuy>())
    hub->ReqBuyAndUseItem(static_cast<uint16_t>(itemType), 1);
}

// Returns true while the march runs. At 0 or below it closes this popup first and then the item
// popups, each only if it is open.
bool FieldShopMarchReturnPopup::Step() {
  const int64_t left = endTick - ObservedServerTick();
  if (left > 0) {
    SetProgress(*progressBar, *progressLabel, left, totalTick);
    return true;
  }
  // The buy or use popup opened over this one goes with it; the gold confirmation stays.
  auto* ui = ui::UIManager::instance();
  OnClickBackButton();
  for (auto type : {ui::PopupType::OneItemBuy, ui::PopupType::OneItemUse})
    if (ui->IsOpenPopup(type)) ui->ClosePopup(type);
  return false;
}

void FieldShopMarchReturnPopup::Update() {
  PopupController::Update();
  // As in the speed-up popup, an endTick of 0 must not be read as a march that has ended before
  // one is set.
  if (target.fieldShopMarchAccType != FieldShopMarchAccType::None) Step();
}

void FieldShopMarchReturnPopup::OnClickBackButton() {
  routine::FieldShopMarchTarget::Install(HubPopup::FieldShopMarchReturn, nullptr);
  target.fieldShopMarchAccType = FieldShopMarchAccType::None;
  ui::UIManager::instance()->ClosePopup(ui::PopupType::FieldShopMarchReturn);
}

// --- Observer ----------------------------------------------------------------------------------

void FieldShopMarchObserver::OnSingleMarchAcceleration(const std::string& uuid, int64_t end) {
  if (auto* p = OnSameObject<FieldShopMarchAccPopup>(*this))
    p->OnSingleMarchAcceleration(uuid, end);
}
void FieldShopMarchObserver::OnMultiMarchAcceleration(const std::string& uuid, int64_t end) {
  if (auto* p = OnSameObject<FieldShopMarchAccPopup>(*this)) p->OnMultiMarchAcceleration(uuid, end);
}
void FieldShopMarchObserver::OnAccelerateOtherMarchFromRally(const std::string& multi,
                                                             const std::string& single,
                                                             int64_t end) {
  if (auto* p = OnSameObject<FieldShopMarchAccPopup>(*this))
    p->OnAccelerateOtherMarchFromRally(multi, single, end);
}
// The counts, the held-first order and the choice of button all depend on the inventory, so the
// whole list is rebuilt.
void FieldShopMarchObserver::OnChangeInvenItem() {
  if (auto* p = OnSameObject<FieldShopMarchAccPopup>(*this)) p->SetScroll();
}
void FieldShopMarchObserver::OnMyMarchList() {
  if (auto* p = OnSameObject<FieldShopMarchAccPopup>(*this)) p->OnMyMarchList();
}
// Any recall or rally cancellation closes the return popup, whichever march it names.
void FieldShopMarchObserver::OnRecallSingleMarch(const std::string&) {
  if (auto* p = OnSameObject<FieldShopMarchReturnPopup>(*this)) p->OnClickBackButton();
}
void FieldShopMarchObserver::OnCancelMultiMarch() {
  if (auto* p = OnSameObject<FieldShopMarchReturnPopup>(*this)) p->OnClickBackButton();
}

// Besides registering the controllers, this fills static hooks in MarchUI and MarchActionBtn, so
// those classes need not know the popups. It has to run before the hooks are used.
void RegisterFieldShopMarchPopups() {
  ui::UIManager::RegisterPopupController<FieldShopMarchAccPopup>(ui::PopupType::FieldShopMarchAcc);
  ui::UIManager::RegisterPopupController<FieldShopMarchReturnPopup>(
      ui::PopupType::FieldShopMarchReturn);
  // The march ring and the HUD rows open a popup by type, then hand it its march here.
  auto acc = [] {
    return ui::UIManager::instance()->GetPopupObj<FieldShopMarchAccPopup>(
        ui::PopupType::FieldShopMarchAcc);
  };
  auto recall = [] {
    return ui::UIManager::instance()->GetPopupObj<FieldShopMarchReturnPopup>(
        ui::PopupType::FieldShopMarchReturn);
  };
  MarchUI::setInfoForSingleMarch = [acc](const std::string& uuid, int64_t end, int64_t total) {
    if (auto* p = acc()) p->SetInfoForSingleMarch(uuid, end, total);
  };
  MarchUI::setInfoForMultiMarch = [acc](const std::string& uuid, int64_t end, int64_t total) {
    if (auto* p = acc()) p->SetInfoForMultiMarch(uuid, end, total);
  };
  MarchActionBtn::speedUpParticipantMarch = [acc](const std::string& uuid, const std::string& rally,
                                                  int64_t end, int64_t total) {
    if (auto* p = acc()) p->SetInfoForParticipantMarch(uuid, rally, end, total);
  };
  MarchActionBtn::returnSingleMarch = [recall](const std::string& uuid, int64_t end,
                                               int64_t total) {
    if (auto* p = recall()) p->SetInfoForSingleMarch(uuid, end, total);
  };
  MarchActionBtn::returnMultiMarch = [recall](const std::string& uuid, int64_t end, int64_t total) {
    if (auto* p = recall()) p->SetInfoForMultiMarch(uuid, end, total);
  };
}

}  // namespace field
