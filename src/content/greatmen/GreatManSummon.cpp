/*
 * Runs the fragment summon popup and its result popup. Each summon panel copies the last free tick
 * and free count from the game data, runs them through CheckFreeSummon, and either offers a free
 * summon or starts a one-second countdown that repeats the check when it ends. A tap sends a
 * request through the hub or opens the ticket buy popup; the panels change only when SummonHooks
 * reports new summon data or a changed inventory. The popup's Awake must set each panel's
 * summonType before that panel's Start, because Start picks table rows by it. Routines and stored
 * callbacks hold weak handles, as a view can be gone by the time they run.
 */
#include "content/greatmen/GreatManSummon.h"

#include <algorithm>
#include <any>
#include <set>

#include "base/DateTime.h"
#include "base/Format.h"
#include "base/NanoTicks.h"
#include "base/TimeSpan.h"
#include "content/greatmen/GreatmenCommon.h"
#include "content/items/ItemSlot.h"
#include "content/items/ItemUseBuyPopups.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "engine/Log.h"
#include "protocol/DataLoadCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubNet.h"
#include "rules/device/TableCache.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "ui/RewardItemInfoPopup.h"
#include "ui/Sound.h"
#include "widgets/ClippedScroll.h"
#include "widgets/Layout.h"

namespace content {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
namespace gm = greatmen;
using nDataTables::GreatmanFragmentSummonStateType;
using nDataTables::GreatmanFragmentSummonType;
using nDataTables::ItemType;

namespace {

constexpr const char* kSummonSheet = "String_UI_SummonGreatman";

// Returns the first ticket row of the kind, or null when the table has none. The pointer goes
// straight into the table's storage, and the helpers below take null as "no ticket".
const nDataTables::cItem_GreatmanSummon* SummonTicketRow(GreatmanFragmentSummonType type) {
  for (const auto& row : datatables::ItemTable()->Item_GreatmanSummon)
    if (row.GreatmanFragmentSummonType == type) return &row;
  return nullptr;
}

// A missing row counts as zero tickets, which sends a tap down the buy path; OpenSummonTicketBuy
// then returns on the same null row, so nothing opens.
int64_t SummonTicketCount(const nDataTables::cItem_GreatmanSummon* ticket) {
  return ticket ? GU::GetItemCount(ticket->ItemTypeNum) : 0;
}

std::string TicketName(const nDataTables::cItem_GreatmanSummon* ticket) {
  return ticket ? GU::GetItemName(ticket->ItemTypeNum).value_or("") : "";
}

// Items without a list row get order 0 and so sort ahead of those with a positive order.
int SortingOrderOf(ItemType item) {
  const auto* row = GU::GetItem_List(item);
  return row ? row->ItemSortingOrder : 0;
}

// Turns the next reset date into a server tick by adding the distance from now. The cast drops the
// fraction of a second: a reset 90.7 s away gives now + 90 s, so the result can be up to a second
// early.
int64_t NextFreeCountReset(int64_t now) {
  using nDataTables::RepeatWorkType;
  const base::DateTime next =
      GU::GetNextResetDateTime(RepeatWorkType::RWT_GreatmanFreeSummonCountReset, now);
  const double sec = (next - GU::ConvertNanoToUTCDateTime(now)).TotalSeconds();
  return base::SaturatingAdd(now, base::SecToNano(static_cast<int64_t>(sec)));
}

// A cell made from the card or icon template under a grid, shown.
template <class T>
T* AddCell(engine::Object& grid, std::size_t n) {
  // Cells are numbered from 1, so callers increment their counter before the call and can hand the
  // final count to HideRowsAfter.
  return gm::ShowRow<T>(grid, n);
}

// The reward panel's two scrolling lists.
constexpr float kRewardListWidth = 600.0f;
constexpr float kRewardListHeight = 260.0f;

void RepositionGrid(engine::Object& grid) {
  if (auto* g = grid.GetComponent<widgets::UIGrid>()) g->Reposition();
}

// Writes the label, waits a second, then acts on the result taken before the wait. Once the target
// is reached the label therefore shows zero for one more second before the panel is checked again.
engine::Routine FreeGachaCountdown(engine::WeakHandle<GreatManSummonObject> weak, int64_t target) {
  for (;;) {
    auto* self = weak.Get();
    if (!self) co_return;
    const bool left = self->FreeGachaRemainStep(target);
    engine::WaitSeconds wait{1.0};
    co_await wait;
    // The panel may have been destroyed during the wait, so the pointer from before it must not be
    // reused.
    self = weak.Get();
    if (!self) co_return;
    if (!left) {
      // The check may start a new countdown in this slot; this one ends here.
      self->StartFreeGachaRemainTimer();
      co_return;
    }
  }
}

// Plays the effect with the cards hidden, then shows them and keeps input blocked while they turn.
// Ten rewards give a second wait of 1.5 + 0.2 * 10 = 3.5 s. Both early exits after a wait leave
// the block on; the popup's OnDestroy releases it in that case.
engine::Routine SummonResultSequence(engine::WeakHandle<GreatManSummonResultPopup> weak,
                                     std::size_t rewards) {
  auto* self = weak.Get();
  if (!self) co_return;
  gm::Show(self->objFullScreenEffect, true);
  if (ui::Sound::HasInstance()) ui::Sound::instance()->PlaySEOneShot("Gm_summon_effect");
  gm::Show(self->gridRewards, false);
  self->BlockInput(true);
  {
    engine::WaitSeconds wait{1.7};
    co_await wait;
  }
  self = weak.Get();
  if (!self) co_return;
  gm::Show(self->gridRewards, true);
  {
    engine::WaitSeconds wait{1.5 + 0.2 * static_cast<double>(rewards)};
    co_await wait;
  }
  self = weak.Get();
  if (!self) co_return;
  gm::Show(self->objFullScreenEffect, false);
  self->BlockInput(false);
}

}  // namespace

// Decides between a free summon now and a countdown target. Example for the normal kind, in
// seconds: last free at 1000 and a regeneration of 300 end at 1300, so at 1301 with 2 of 5 used
// the summon is free. With 5 of 5 used the target is the reset, however long ago the regeneration
// ended.
FreeSummonState CheckFreeSummon(GreatmanFragmentSummonType kind, int64_t lastFreeTick,
                                int64_t freeCount, int32_t maxFree, int32_t regenSec, int64_t now,
                                int64_t resetTick) {
  const int64_t regenEnd = base::SaturatingAdd(lastFreeTick, base::SecToNano(int64_t{regenSec}));
  // Only the normal kind counts its free summons against the row's maximum.
  const bool rare = kind == GreatmanFragmentSummonType::GFST_Rare;
  // The comparison is strict: at exactly regenEnd the summon is not yet free and the target equals
  // now. The countdown then finds no time left and checks again a second later.
  if (regenEnd < now && (rare || freeCount < maxFree)) return {true, 0};
  if (rare) return {false, regenEnd};
  if (freeCount >= maxFree) return {false, resetTick};
  // Whichever comes first ends the countdown: regeneration at 1300 and a reset at 1200 give 1200.
  // The check made then works out a fresh target if the summon is still not free.
  return {false, std::min(regenEnd, resetTick)};
}

// --- Summon panel ------------------------------------------------------------------------------

void GreatManSummonObject::Awake() {
  View::Awake();
  // Reuses a hooks component already on the object, so its callbacks are replaced and not
  // registered a second time.
  auto* hooks = GetObject().GetComponent<SummonHooks>();
  if (!hooks) hooks = GetObject().AddComponent<SummonHooks>();
  auto weak = WeakAs<GreatManSummonObject>();
  hooks->onGacha = [weak] {
    if (auto* s = weak.Get()) {
      // The new tick and count must be copied in first, since the timer start reads only the
      // panel's own fields.
      s->UpdateGachaInfo();
      s->StartFreeGachaRemainTimer();
    }
  };
  hooks->onInven = [weak] {
    if (auto* s = weak.Get()) s->ItemCountUpdate();
  };
}

void GreatManSummonObject::Start() {
  View::Start();
  SetUI();
}

// Binds the buttons, finds the kind's attribute row and fills the panel. The timer start comes
// last because it needs both that row and the copied summon state.
void GreatManSummonObject::SetUI() {
  gm::BindClick(btnSummon1.Get(), this, &GreatManSummonObject::OnClick1SummonButton);
  gm::BindClick(btnSummon10.Get(), this, &GreatManSummonObject::OnClick10SummonButton);
  // Cleared before the search so that a kind without a row ends up null, which
  // StartFreeGachaRemainTimer handles as tickets only.
  summonAttr = nullptr;
  for (const auto& row : datatables::GreatmanTable()->GreatmanFragment_SummonAttribute)
    if (row.GreatmanFragmentSummonType == summonType) {
      summonAttr = &row;
      break;
    }
  UpdateGachaInfo();
  ItemCountUpdate();
  StartFreeGachaRemainTimer();
}

void GreatManSummonObject::UpdateGachaInfo() {
  const auto& men = core::GameData::GreatmanInfo;
  const pc::RspGetGachaGreatmanInfo_data* gacha =
      men ? men->getGachaGreatmanInfo_data.get() : nullptr;
  // With no summon state held, the fields keep their earlier values.
  if (!gacha) return;
  if (summonType == GreatmanFragmentSummonType::GFST_Rare) {
    lastFreeGachaTick = gacha->LastFreeRareGachaGreatmanTick;
    // The rare kind has no counted limit. Zero keeps the number of free summons left in its label
    // equal to the row's maximum.
    freeGachaPlayCount = 0;
  } else {
    lastFreeGachaTick = gacha->LastFreeNormalGachaGreatmanTick;
    freeGachaPlayCount = gacha->FreeNormalGachaCount;
  }
}

// Both summon buttons decide by the count cached here, so it has to be refreshed on each inventory
// change; the onInven hook does that.
void GreatManSummonObject::ItemCountUpdate() {
  ticketItemData = SummonTicketRow(summonType);
  ticketItemCount = SummonTicketCount(ticketItemData);
  lbTicketCount->SetText(rules::LocalText(kSummonSheet, 17, ticketItemCount));
}

// Checks the free summon again and shows either the free summons left or a new countdown. It runs
// at start, on new summon data and when a countdown ends.
void GreatManSummonObject::StartFreeGachaRemainTimer() {
  // The old countdown is stopped first, so that two routines don't write the same label with
  // different targets.
  FreeGachaRemainTimer.Stop();
  if (!summonAttr) {
    // Without its row the panel offers tickets only.
    freeGachaAble = false;
    lbBtnSummon1->SetText(rules::LocalText(kSummonSheet, 16));
    engine::log::Warning("GreatManSummonObject: no summon attribute row for kind " +
                         std::to_string(static_cast<int>(summonType)));
    return;
  }
  const int64_t now = routine::HubNet::CurrentServerTick();
  const bool rare = summonType == GreatmanFragmentSummonType::GFST_Rare;
  const FreeSummonState state = CheckFreeSummon(
      summonType, lastFreeGachaTick, freeGachaPlayCount, summonAttr->MaxFreeSummonCount,
      summonAttr->FreeSummonRegenTimeSec, now, rare ? 0 : NextFreeCountReset(now));
  freeGachaAble = state.freeGachaAble;
  if (freeGachaAble) {
    // Shows free summons left, then the maximum: 2 used of 5 gives 3 and 5. No countdown runs in
    // this state.
    lbFreeSummonTimer->SetText(rules::LocalText(kSummonSheet, 14,
                                                summonAttr->MaxFreeSummonCount - freeGachaPlayCount,
                                                summonAttr->MaxFreeSummonCount));
  } else {
    FreeGachaRemainTimer =
        StartRoutine(FreeGachaCountdown(WeakAs<GreatManSummonObject>(), state.target));
  }
  lbBtnSummon1->SetText(rules::LocalText(kSummonSheet, freeGachaAble ? 15 : 16));
}

// Only the displayed time is clamped at zero. The return value uses the raw difference, so a
// target already passed shows zero and returns false.
bool GreatManSummonObject::FreeGachaRemainStep(int64_t target) {
  const int64_t remain = target - routine::HubNet::CurrentServerTick();
  const bool rare = summonType == GreatmanFragmentSummonType::GFST_Rare;
  lbFreeSummonTimer->SetText(rules::LocalText(
      kSummonSheet, rare ? 8 : 4, GU::GetTimeTextUseNanoSec(std::max<int64_t>(0, remain))));
  return remain > 0;
}

void OpenSummonTicketBuy(const nDataTables::cItem_GreatmanSummon* ticket, int64_t maxCount) {
  auto* ui = gm::Manager();
  if (!ticket || !ui) return;
  const auto* item = GU::GetItem_List(ticket->ItemTypeNum);
  auto* buy = ui->MakePopup<ItemBuyUI>(ui::PopupType::ManyItemBuy);
  if (!buy) return;
  // The callback captures the item type by value and asks for the hub again when the purchase is
  // confirmed, so it holds neither the table row nor an old hub pointer.
  const auto type = ticket->ItemTypeNum;
  buy->SetData(nDataTables::BuyConditionResourceType::BCRT_GoldCoin, type,
               item ? item->GoldCoinCost : 0, maxCount, [type](int count) {
                 if (auto* hub = gm::Hub())
                   hub->ReqBuyAtShopByGoldCoin(static_cast<uint16_t>(type), count);
               });
}

// A free summon is used before a ticket, and the buy popup opens only when there is neither.
// Nothing is deducted here: the cached state stays as it is until the hooks report a change.
void GreatManSummonObject::OnClick1SummonButton() {
  auto* hub = gm::Hub();
  if (!hub) return;
  // Only the normal kind depends on the reset of the free count, so only it asks the guard. When
  // the guard returns true the tap ends here and no request is sent.
  if (summonType == GreatmanFragmentSummonType::GFST_Normal &&
      hub->GuardDelayedResetData(nDataTables::RepeatWorkType::RWT_GreatmanFreeSummonCountReset))
    return;
  if (freeGachaAble) {
    hub->ReqGachaGreatman(summonType, GreatmanFragmentSummonStateType::GFSST_Free, 1);
  } else if (ticketItemCount < 1) {
    OpenSummonTicketBuy(ticketItemData, core::GameConst::GreatmanFragmentGachaManyCount);
  } else {
    hub->ReqGachaGreatman(summonType, GreatmanFragmentSummonStateType::GFSST_Ticket, 1);
  }
}

// Takes tickets only, even while a free summon is due. Holding one ticket fewer than the
// many-count opens the buy popup, and no smaller summon is sent.
void GreatManSummonObject::OnClick10SummonButton() {
  auto* hub = gm::Hub();
  if (!hub) return;
  if (summonType == GreatmanFragmentSummonType::GFST_Normal &&
      hub->GuardDelayedResetData(nDataTables::RepeatWorkType::RWT_GreatmanFreeSummonCountReset))
    return;
  const int many = core::GameConst::GreatmanFragmentGachaManyCount;
  if (ticketItemCount < many) return OpenSummonTicketBuy(ticketItemData, many);
  hub->ReqGachaGreatman(summonType, GreatmanFragmentSummonStateType::GFSST_Ticket, many);
}

// --- Reward panel ------------------------------------------------------------------------------

void GreatManSummonRewardObject::Awake() {
  View::Awake();
  // A long list of what a kind can give scrolls inside its part of the panel.
  widgets::MakeVerticalScroll(*scGreatmanPiece, kRewardListWidth, kRewardListHeight);
  widgets::MakeVerticalScroll(*scItem, kRewardListWidth, kRewardListHeight);
  gm::BindClick(closeButton.Get(), this, &GreatManSummonRewardObject::RewardObjClose);
}

// Builds the lists once and then hides the panel. Opening it later only makes it active again, so
// summonType must be right before this runs.
void GreatManSummonRewardObject::Start() {
  View::Start();
  SetRewardList();
  RewardObjClose();
}

// Fills the fragment grid and the item grid from two table sheets, keeping the rows of this
// panel's kind.
void GreatManSummonRewardObject::SetRewardList() {
  const auto& table = *datatables::GreatmanTable();
  std::vector<ItemType> fragments;
  // Several rows may name the same fragment, and only the first is kept: rows A, B, A give cells
  // A, B. Item rows further down are not merged, since each carries its own count.
  std::set<ItemType> seen;
  for (const auto& row : table.GreatmanFragment_GetFragment)
    if (row.GreatmanFragmentSummonType == summonType && seen.insert(row.ItemTypeNum).second)
      fragments.push_back(row.ItemTypeNum);
  std::stable_sort(fragments.begin(), fragments.end(),
                   [](ItemType a, ItemType b) { return SortingOrderOf(a) < SortingOrderOf(b); });
  auto weak = WeakAs<GreatManSummonRewardObject>();
  auto onClick = [weak](ItemSlot& cell) {
    if (auto* s = weak.Get()) s->OnClickRewardIconCB(cell);
  };
  std::size_t n = 0;
  for (ItemType item : fragments)
    if (auto* cell = AddCell<ItemSlot>(*gridGreatmanPiece, ++n)) {
      cell->SetData(item, 0);
      cell->SetOnClickCallBack(onClick);
    }
  // Hides cells left beyond the last one filled, which matters when a later fill is shorter than
  // an earlier one.
  gm::HideRowsAfter(*gridGreatmanPiece, n);
  RepositionGrid(*gridGreatmanPiece);
  scGreatmanPiece->ResetPosition();
  n = 0;
  for (const auto& row : table.GreatmanFragment_GetItem) {
    if (row.GreatmanFragmentSummonType != summonType) continue;
    if (auto* cell = AddCell<ItemSlot>(*gridItem, ++n)) {
      cell->SetData(row.ItemTypeNum, row.GetCount);
      cell->SetOnClickCallBack(onClick);
    }
  }
  gm::HideRowsAfter(*gridItem, n);
  RepositionGrid(*gridItem);
  scItem->ResetPosition();
}

void GreatManSummonRewardObject::RewardObjOpen() { GetObject().SetActive(true); }
void GreatManSummonRewardObject::RewardObjClose() { GetObject().SetActive(false); }

void GreatManSummonRewardObject::OnClickRewardIconCB(ItemSlot& cell) {
  auto* ui = gm::Manager();
  if (!ui) return;
  if (auto* info = ui->MakePopup<ui::RewardItemInfoPopup>(ui::PopupType::RewardItemInfo)) {
    // The info popup takes an inventory record, so a temporary one carries the tapped cell's item
    // type with a count of zero.
    pc::InvenItem item;
    item.ItemType = static_cast<uint16_t>(cell.Type());
    item.ItemCount = 0;
    info->SetInfo(item);
  }
}

// --- Rate panel --------------------------------------------------------------------------------

void GreatManSummonRewardRateObject::Awake() {
  View::Awake();
  gm::BindClick(closeButton.Get(), this, &GreatManSummonRewardRateObject::RewardRateObjClose);
}

void GreatManSummonRewardRateObject::Start() {
  View::Start();
  SetRateList();
  RewardRateObjClose();
}

// Builds a two-level list: a numbered group for each category with a title, and under it a
// numbered line for each reward with name and chance. Groups follow Category_Orderid and lines
// follow Name_Orderid; equal ids keep table order.
void GreatManSummonRewardRateObject::SetRateList() {
  auto& sheets = *datatables::GreatmanTable();
  std::vector<const nDataTables::cDrawChance_DisPlay*> rates;
  for (const auto& row : sheets.DrawChance_DisPlay)
    if (row.GreatmanFragmentSummonType == summonType) rates.push_back(&row);
  auto& categories = sheets.DrawChanceCategory_DisPlay;
  // This sorts the rows of the shared table itself, not a copy, so other readers see the new order
  // too.
  std::stable_sort(categories.begin(), categories.end(), [](const auto& a, const auto& b) {
    return a.Category_Orderid < b.Category_Orderid;
  });
  std::size_t groups = 0;
  for (const auto& category : categories) {
    std::vector<const nDataTables::cDrawChance_DisPlay*> lines;
    for (const auto* row : rates)
      if (row->GreatmanFragmentDrawRewardType == category.GreatmanFragmentDrawRewardType)
        lines.push_back(row);
    // Empty categories are skipped before the group number goes up, so numbering has no gaps: if
    // only the first and third categories have lines, they become groups 1 and 2.
    if (lines.empty()) continue;
    engine::Object* group = widgets::FindOrCreatePath(*table, std::to_string(++groups));
    if (!group) continue;
    group->SetActive(true);
    if (auto* title = widgets::FindOrCreatePath(*group, "Label"))
      if (auto* label = title->GetComponent<widgets::UILabel>()
                            ? title->GetComponent<widgets::UILabel>()
                            : title->AddComponent<widgets::UILabel>())
        label->SetText(gm::Text(category.Category_Csv));
    engine::Object* grid = widgets::FindOrCreatePath(*group, "Grid");
    if (!grid) continue;
    std::stable_sort(lines.begin(), lines.end(), [](const auto* a, const auto* b) {
      return a->Name_Orderid < b->Name_Orderid;
    });
    std::size_t n = 0;
    for (const auto* row : lines) {
      engine::Object* line = widgets::FindOrCreatePath(*grid, std::to_string(++n));
      if (!line) continue;
      line->SetActive(true);
      // Finds or creates the object at the path and gives it a label component if it has none, so
      // a line works with or without prepared children.
      auto labelAt = [line](const char* path) -> widgets::UILabel* {
        engine::Object* o = widgets::FindOrCreatePath(*line, path);
        if (!o) return nullptr;
        auto* l = o->GetComponent<widgets::UILabel>();
        return l ? l : o->AddComponent<widgets::UILabel>();
      };
      if (auto* name = labelAt("name label")) name->SetText(gm::Text(row->Name_Csv));
      // The chance is printed as stored with a percent sign added; no scaling is done.
      if (auto* percent = labelAt("percent label"))
        percent->SetText(base::Format("{0}%", row->Chance));
    }
    gm::HideRowsAfter(*grid, n);
    RepositionGrid(*grid);
  }
  gm::HideRowsAfter(*table, groups);
  // The outer table is laid out last, after every group's lines are filled in and the unused
  // groups are hidden.
  if (auto* t = table->GetComponent<widgets::UITable>()) t->Reposition();
}

void GreatManSummonRewardRateObject::RewardRateObjOpen() { GetObject().SetActive(true); }
void GreatManSummonRewardRateObject::RewardRateObjClose() { GetObject().SetActive(false); }

// --- Summon popup ------------------------------------------------------------------------------

void GreatManSummonPopup::Awake() {
  PopupController::Awake();
  normalObj->summonType = GreatmanFragmentSummonType::GFST_Normal;
  rareObj->summonType = GreatmanFragmentSummonType::GFST_Rare;
  normalReward->summonType = GreatmanFragmentSummonType::GFST_Normal;
  rareReward->summonType = GreatmanFragmentSummonType::GFST_Rare;
  normalRate->summonType = GreatmanFragmentSummonType::GFST_Normal;
  rareRate->summonType = GreatmanFragmentSummonType::GFST_Rare;
  summonObjs = {normalObj.Get(), rareObj.Get()};
  summonRewardObjs = {normalReward.Get(), rareReward.Get()};
  summonRewardRateObjs = {normalRate.Get(), rareRate.Get()};
  // Partners are matched by summonType and not by position, so the order within the lists doesn't
  // matter. The rate button sits on the reward panel, so without a reward panel neither button is
  // bound.
  for (GreatManSummonObject* panel : summonObjs) {
    auto reward = std::find_if(summonRewardObjs.begin(), summonRewardObjs.end(),
                               [panel](auto* r) { return r->summonType == panel->summonType; });
    auto rate = std::find_if(summonRewardRateObjs.begin(), summonRewardRateObjs.end(),
                             [panel](auto* r) { return r->summonType == panel->summonType; });
    if (reward == summonRewardObjs.end()) continue;
    gm::BindClick(panel->rewardInfoBtn.Get(), *reward, &GreatManSummonRewardObject::RewardObjOpen);
    if (rate != summonRewardRateObjs.end())
      gm::BindClick((*reward)->rewardRateInfoBtn.Get(), *rate,
                    &GreatManSummonRewardRateObject::RewardRateObjOpen);
  }
  gm::BindClick(backButton.Get(), this, &GreatManSummonPopup::OnClickBackButton);
  gm::BindClick(closeAllButton.Get(), this, &GreatManSummonPopup::OnCloseAllPopup);
}

void GreatManSummonPopup::OnCloseAllPopup() {
  if (auto* ui = gm::Manager()) ui->CloseAllPopup();
}

// --- Result popup ------------------------------------------------------------------------------

void GreatManSummonResultPopup::Awake() {
  PopupController::Awake();
  auto* hooks = GetObject().GetComponent<SummonHooks>();
  if (!hooks) hooks = GetObject().AddComponent<SummonHooks>();
  auto weak = WeakAs<GreatManSummonResultPopup>();
  // Only the inventory hook is set here; onGacha stays empty, and SummonHooks skips an empty
  // callback.
  hooks->onInven = [weak] {
    if (auto* s = weak.Get()) s->ItemCountUpdate();
  };
  gm::BindClick(reGachaButton.Get(), this, &GreatManSummonResultPopup::OnClickReGacha);
  gm::BindClick(okButton.Get(), this, &GreatManSummonResultPopup::OnClickBackButton);
  gm::BindClick(closeAllButton.Get(), this, &GreatManSummonResultPopup::OnCloseAllPopup);
}

void GreatManSummonResultPopup::OnDestroy() {
  // A close mid-sequence takes its input block with it.
  BlockInput(false);
  PopupController::OnDestroy();
}

// The flag records whether this popup holds the block, so the manager is called only on a change.
// Closing after the sequence has finished therefore doesn't release input a second time, when the
// block could belong to something else.
void GreatManSummonResultPopup::BlockInput(bool on) {
  if (blocking == on) return;
  blocking = on;
  if (auto* ui = gm::Manager()) ui->SetBlockInput(on);
}

// Expects kind, count and rewards in that order. The pointer form of any_cast returns null on a
// type mismatch instead of throwing, and types must match exactly: a count stored as int64_t would
// be ignored along with the rest.
void GreatManSummonResultPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.size() < 3) return;
  const auto* type = std::any_cast<GreatmanFragmentSummonType>(&args[0]);
  const auto* count = std::any_cast<int>(&args[1]);
  const auto* rewards = std::any_cast<std::vector<pc::InvenItem>>(&args[2]);
  if (type && count && rewards) SetData(*type, *count, *rewards);
}

// Shows one summon reply: rebuilds the cards, adds the rewards to the inventory and starts the
// opening sequence. Because it adds the rewards, it must run just once for each reply.
void GreatManSummonResultPopup::SetData(GreatmanFragmentSummonType type, int count,
                                        const std::vector<pc::InvenItem>& rewards) {
  summonType = type;
  gachaCount = count;
  rewardItemList = rewards;
  lbGachaButton->SetText(rules::LocalText(kSummonSheet, 10, gachaCount));
  engine::Object& grid = *gridRewards;
  // Fresh cards each time, as a card turns over only once (destroyed ones leave at once).
  std::vector<engine::Object*> old = grid.Children();
  for (engine::Object* child : old) GetEngine().Destroy(child);
  const bool single = rewardItemList.size() < 2;
  for (std::size_t i = 0; i < rewardItemList.size(); ++i) {
    engine::Object* o = grid.CreateChild(std::to_string(i + 1));
    auto* card = o ? o->AddComponent<ItemGreatmanFragment>() : nullptr;
    if (!card) continue;
    card->SetData(static_cast<ItemType>(rewardItemList[i].ItemType), rewardItemList[i].ItemCount);
    // Each card starts a little after the one before: 0.5 s for the first, 0.6 s for the second,
    // 1.4 s for the tenth. The flag tells the card whether it is the only one.
    card->SetEffectDelayTime(startDealy + gapTimeDealy * static_cast<float>(i), single);
  }
  RepositionGrid(grid);
  ItemCountUpdate();
  if (auto* hub = gm::Hub()) hub->IncreaseItem(rewardItemList);
  // A sequence still running from an earlier reply has to end first, or it would unblock input in
  // the middle of the new one.
  openSequence.Stop();
  openSequence = StartRoutine(
      SummonResultSequence(WeakAs<GreatManSummonResultPopup>(), rewardItemList.size()));
}

void GreatManSummonResultPopup::ItemCountUpdate() {
  ticketItemData = SummonTicketRow(summonType);
  ticketItemCount = SummonTicketCount(ticketItemData);
  // Without a ticket row the icon keeps its previous picture, while the text below gets an empty
  // name and a count of zero.
  if (ticketItemData) GU::SetItemIconSprite(spTicket.Get(), ticketItemData->ItemTypeNum);
  lbTicketCount->SetText(
      rules::LocalText(kSummonSheet, 5, TicketName(ticketItemData), ticketItemCount));
}

// Repeats the summon with the same count and always pays with tickets, even if the first one was
// free. When short, the buy popup's limit is the many-count even for a repeat of one.
void GreatManSummonResultPopup::OnClickReGacha() {
  if (ticketItemCount < gachaCount) {
    OpenSummonTicketBuy(ticketItemData, core::GameConst::GreatmanFragmentGachaManyCount);
    return;
  }
  if (auto* hub = gm::Hub())
    hub->ReqGachaGreatman(summonType, GreatmanFragmentSummonStateType::GFSST_Ticket, gachaCount);
}

void GreatManSummonResultPopup::OnCloseAllPopup() {
  if (auto* ui = gm::Manager()) ui->CloseAllPopup();
}

}  // namespace content
