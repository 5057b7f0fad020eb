/*
 * Runs a lucky box popup from its layout, through the open request, to the animation that ends on
 * the prize. SetData stores one of two kinds of table row, and SetUI builds the cells from it once
 * the popup has started. A click on an open button goes through SendOpen, which sets waiting and
 * blocks input. The observer on the same object passes the reply to
 * StartRecievedItemEffectCoroutine only while waiting is set. That picks a landing cell and starts
 * the coroutine for the popup type, with revealing set until EndEffectCoroutine unblocks input and
 * launches the prizes. The coroutines share rewardItemList, selectIdx and the wheel or reel state
 * with the popup, and reach it through a weak handle they look up again after each wait.
 */
#include "content/items/UseGachaBoxPopup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/services/NetworkPopups.h"
#include "core/services/Services.h"
#include "core/services/UI.h"
#include "engine/Engine.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/item/HubItemUse.h"
#include "routine/item/HubLuckyBox.h"
#include "rules/device/TableCache.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/RewardTable.h"
#include "text/QorLocalize.h"
#include "ui/ListWidgets.h"
#include "ui/Sound.h"
#include "ui/UIText.h"
#include "widgets/Layout.h"
#include "widgets/Widget.h"

namespace content {

namespace pc = packet_client2continent;
using nDataTables::ExpressionType;
using ui::PopupType;

namespace {

constexpr const char* kGachaSheet = "String_UI_GachaBox";

// Counts across all the inventories MyInventories returns. The callers clamp the result at zero
// before they show or compare it.
int64_t HeldCount(uint16_t itemType) {
  return rules::GameUtils::GetItemCount(rules::GameUtils::MyInventories(),
                                        static_cast<nDataTables::ItemType>(itemType));
}

// An item without a name gives an empty string, so titles and toasts are still built.
std::string NameOf(uint16_t itemType) {
  return rules::GameUtils::GetItemName(static_cast<nDataTables::ItemType>(itemType))
      .value_or(std::string());
}

void PlaySound(const char* name) {
  if (ui::Sound::HasInstance()) ui::Sound::instance()->PlaySEOneShot(name);
}

void Toast(const std::string& text) {
  if (auto* hub = routine::Hub<routine::HubCore>()) hub->OpenNotifyPopup(text);
}

// Binds a button to a member function through a weak handle, so a click that arrives after the
// target is gone does nothing. A missing button is skipped.
template <class T>
void OnClick(widgets::UIButton* button, T* self, void (T::*method)()) {
  if (!button) return;
  widgets::EventDelegate::Set(button->onClick, [weak = self->template WeakAs<T>(), method] {
    if (T* s = weak.Get()) (s->*method)();
  });
}

using Weak = engine::WeakHandle<UseGachaBoxPopup>;

float FrameTime(UseGachaBoxPopup& p) { return p.GetEngine().DeltaTime(); }

// Switching the marker off first makes the activation happen anew, even on a cell whose marker is
// still on from an earlier lap. selectIdx must already lie inside rewardItemList.
void RestartMarker(UseGachaBoxPopup& p) {
  if (p.rewardItemList.empty()) return;
  UseGachaBoxItem* cell = p.rewardItemList[static_cast<std::size_t>(p.selectIdx)];
  cell->SetSelectedObj(false);
  cell->SetSelectedObj(true);
}

// A marker steps around the cells, one step at most a frame, slowing over the last five.
engine::Routine StartEffectCoroutine_Item15(Weak weak, std::vector<pc::InvenItem> rewards,
                                            int landing) {
  if (!weak.Get()) co_return;
  PlaySound("default_touch");
  co_await engine::WaitSeconds{0.8};
  // The popup can be closed during any wait, so the pointer is fetched again after each co_await
  // and the routine ends quietly if it is gone. A pointer kept from before a wait must not be
  // used.
  UseGachaBoxPopup* p = weak.Get();
  if (!p) co_return;
  const int n = static_cast<int>(p->rewardItemList.size());
  // This animation leaves its result effect on when it ends, so the one from the previous opening
  // is cleared here.
  for (auto* cell : p->rewardItemList) cell->SetResultEffect(false);
  float rollingTime = 0, stepTime = 0, delay = 0.05f;
  // The slow part begins five cells before the landing, wrapping past cell 0. With 15 cells and
  // landing 2, -3 becomes 12, and the marker slows through 12, 13, 14, 0 and 1 before it stops on
  // 2.
  int slowStart = landing - 5;
  if (slowStart < 0) slowStart += n;
  // selectIdx carries over from the last opening, so the marker sets off from where it stopped. A
  // landing index exists only if there is at least one cell, so n - 1 is not negative here.
  p->selectIdx = std::clamp(p->selectIdx, 0, n - 1);
  bool slow = false;
  RestartMarker(*p);
  // Both conditions are needed: while the marker is still fast it passes over the landing cell
  // without stopping.
  while (!(slow && p->selectIdx == landing)) {
    co_await engine::NextFrame{};
    p = weak.Get();
    if (!p) co_return;
    const float dt = FrameTime(*p);
    rollingTime += dt;
    stepTime += dt;
    if (stepTime <= delay) continue;
    PlaySound("randombox_normal_2");
    // The surplus time is dropped rather than carried over, which is what limits the marker to one
    // step a frame after a long frame.
    stepTime = 0;
    p->selectIdx = (p->selectIdx + 1) % n;
    if (!slow && rollingTime > 1 && p->selectIdx == slowStart) slow = true;
    // Each slow step adds 0.07 to the 0.05 second delay, so the waits between the last cells grow
    // as 0.12, 0.19, 0.26, 0.33 and 0.40 seconds.
    if (slow) delay += 0.07f;
    RestartMarker(*p);
  }
  p->rewardItemList[static_cast<std::size_t>(landing)]->SetResultEffect(true);
  co_await engine::WaitSeconds{1};
  if ((p = weak.Get())) p->EndEffectCoroutine(rewards);
}

// The wheel turns under a fixed pointer at a turn a second, then slows evenly over its last
// cells to stop with the landing cell under the pointer.
engine::Routine StartEffectCoroutine_Rulet(Weak weak, std::vector<pc::InvenItem> rewards,
                                           int landing) {
  UseGachaBoxPopup* p = weak.Get();
  if (!p) co_return;
  // The click effect is an optional part; without it the wheel starts at once, with no lever sound
  // and no 0.8 second pause.
  if (p->objUseKeyClickEff.Get()) {
    p->objUseKeyClickEff->GetObject().SetActive(false);
    p->objUseKeyClickEff->GetObject().SetActive(true);
    PlaySound("randombox_lever_full");
    co_await engine::WaitSeconds{0.8};
    if (!(p = weak.Get())) co_return;
  }
  const int n = static_cast<int>(p->rewardItemList.size());
  const float cellAngle = 360.f / static_cast<float>(n);
  float rollingTime = 0, speed = 1;
  // The wheel counts cells upward, so the cell after the landing is the furthest from it, and
  // slowing takes almost a full turn. With 8 cells and landing 2 it starts at cell 3 and runs
  // through 7, 0 and 1.
  const int slowStart = (landing + 1) % n;
  bool slow = false;
  int lastCell = -1;
  p->objRollingEff->GetObject().SetActive(true);
  PlaySound("randombox_fast");
  for (;;) {
    co_await engine::NextFrame{};
    if (!(p = weak.Get())) co_return;
    const float dt = FrameTime(*p);
    rollingTime += dt;
    ui::GridCircle& wheel = *p->circleGrid;
    // The angle falls as the wheel turns. At speed 1 and a frame of 1/60 second it drops by 6
    // degrees.
    wheel.StartAngle -= speed * 360.f * dt;
    // Adding the turn back keeps StartAngle within one turn below the origin, which the cell index
    // computed next relies on.
    if (wheel.StartAngle <= p->ruletOriginAngle - 360.f) wheel.StartAngle += 360.f;
    wheel.Reposition();
    // The angle turned since the origin, divided by the angle of one cell, gives the cell under
    // the pointer. With 8 cells of 45 degrees and 100 degrees turned, this is cell 2. The clamp
    // catches a quotient that rounds up to n.
    const int cur = std::clamp(
        static_cast<int>((p->ruletOriginAngle - wheel.StartAngle) / cellAngle), 0, n - 1);
    if (!slow && rollingTime > 1 && cur == slowStart) slow = true;
    if (slow) {
      if (cur != lastCell) PlaySound("randombox_normal_1");
      // Cells still to go, wrapped to 0..n-1. With 8 cells and landing 2, cell 3 gives 7 and keeps
      // speed 1, while cell 1 gives 1 and speed 1/7. Speed reaches 0 only on the landing cell,
      // where the loop ends, so the wheel cannot stall before it.
      const int remaining = ((landing - cur) % n + n) % n;
      speed = n > 1 ? static_cast<float>(remaining) / static_cast<float>(n - 1) : 0.f;
    }
    lastCell = cur;
    if (slow && cur == landing) break;
  }
  // The loop ends somewhere inside the landing cell, so the wheel is set to the exact angle where
  // that cell begins.
  p->circleGrid->StartAngle = p->ruletOriginAngle - static_cast<float>(landing) * cellAngle;
  p->circleGrid->Reposition();
  p->objRollingEff->GetObject().SetActive(false);
  p->rewardItemList[static_cast<std::size_t>(landing)]->SetResultEffect(true);
  co_await engine::WaitSeconds{1};
  if (!(p = weak.Get())) co_return;
  p->rewardItemList[static_cast<std::size_t>(landing)]->SetResultEffect(false);
  p->EndEffectCoroutine(rewards);
}

// Turns the scroll offset into the index of the cell in the middle of the window, which at rest is
// SLOTMACHINE_UI_POS. The offset goes negative as the reel scrolls down, so the index falls: with
// 10 cells of height 100, -120 gives cell 1 and -350 gives -1, wrapped to 9.
int ReelCell(const UseGachaBoxPopup& p, int n) {
  int cur =
      static_cast<int>(p.ReelOffset() / p.reelItemSize) + UseGachaBoxPopup::SLOTMACHINE_UI_POS;
  cur %= n;
  if (cur < 0) cur += n;
  if (cur >= n) cur -= n;
  return cur;
}

// The reel scrolls down a fixed distance a frame, then slows over its last lap.
engine::Routine StartEffectCoroutine_SlotMachine(Weak weak, std::vector<pc::InvenItem> rewards,
                                                 int landing) {
  UseGachaBoxPopup* p = weak.Get();
  if (!p) co_return;
  // Without a reel there is nothing to scroll, but the reveal must still be ended, or revealing
  // and the input block would stay on.
  if (!p->wrapContent) {
    p->EndEffectCoroutine(rewards);
    co_return;
  }
  PlaySound("default_touch");
  const int n = static_cast<int>(p->rewardItemList.size());
  const float cellHeight = p->reelItemSize;
  const float fullMove = -0.4f * cellHeight;
  // The index falls as the reel moves, so the cell just below the landing index comes up right
  // after it, and slowing from there covers nearly a whole lap.
  int slowStart = landing - 1;
  if (slowStart < 0) slowStart += n;
  p->objRollingEff->GetObject().SetActive(true);
  PlaySound("randombox_fast");
  float rollingTime = 0;
  bool slow = false;
  int lastCell = -1;
  for (;;) {
    const int cur = ReelCell(*p, n);
    if (!slow && rollingTime >= 0.5f && cur == slowStart) slow = true;
    float move = fullMove;
    if (slow) {
      if (cur == landing) break;
      if (cur != lastCell) PlaySound("randombox_normal_1");
      // Cells left to pass, wrapped to 0..n-1. With 10 cells of height 100 and landing 4, the slow
      // part starts at cell 3 with distance 9 and a move of -36. At distance 1 the move is -4, so
      // the reel keeps creeping until it lands.
      const int distance = ((cur - landing) % n + n) % n;
      move = std::clamp(static_cast<float>(distance) * fullMove / static_cast<float>(n), fullMove,
                        fullMove / static_cast<float>(n));
    }
    // lastCell limits the tick sound to one for each new cell in the slow part; its starting value
    // of -1 matches no cell.
    lastCell = cur;
    p->wrapContent->MoveContent(move);
    co_await engine::NextFrame{};
    if (!(p = weak.Get())) co_return;
    rollingTime += FrameTime(*p);
  }
  // Moves the reel back by the part of a cell it has overrun. An offset of -204 with cells of 100
  // moves by +4 to -200, which is still the same cell because ReelCell also truncates toward zero.
  p->wrapContent->MoveContent(-std::fmod(p->ReelOffset(), cellHeight));
  p->objRollingEff->GetObject().SetActive(false);
  p->rewardItemList[static_cast<std::size_t>(landing)]->SetResultEffect(true);
  co_await engine::WaitSeconds{1};
  if (!(p = weak.Get())) co_return;
  p->rewardItemList[static_cast<std::size_t>(landing)]->SetResultEffect(false);
  p->EndEffectCoroutine(rewards);
}

// A request that fails reaches no hook: the popup gives the input back after a while.
engine::Routine ReplyWait(Weak weak) {
  // The wait runs on real seconds. StartRecievedItemEffectCoroutine stops this routine when a
  // reply arrives, and the waiting test below keeps it from lifting the block of a running reveal.
  co_await engine::WaitRealSeconds{UseGachaBoxPopup::kReplyWaitSec};
  UseGachaBoxPopup* p = weak.Get();
  if (!p || !p->waiting) co_return;
  // Once this is cleared the observer ignores a late reply, so no reveal starts after the input
  // has been given back.
  p->waiting = false;
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->SetBlockInput(false);
}

}  // namespace

// --- the cell ---

void UseGachaBoxItem::Awake() {
  // The collider and trigger are added only if the cell's object lacks them, since cells may be
  // created at run time as bare objects. The callbacks hold a weak handle, so an event after the
  // cell is gone does nothing.
  View::Awake();
  if (!GetObject().GetComponent<widgets::BoxCollider>())
    GetObject().AddComponent<widgets::BoxCollider>();
  auto* trigger = GetObject().GetComponent<widgets::UIEventTrigger>();
  if (!trigger) trigger = GetObject().AddComponent<widgets::UIEventTrigger>();
  auto weak = WeakAs<UseGachaBoxItem>();
  widgets::EventDelegate::Set(trigger->onPress, [weak] {
    if (auto* s = weak.Get()) s->OnDownItemIcon();
  });
  widgets::EventDelegate::Set(trigger->onRelease, [weak] {
    if (auto* s = weak.Get()) s->OnUpItemIcon();
  });
}

// Fills a cell that may have shown another box's prize before, so the marker and result effect are
// switched off at the end. An item without a display row gets an empty amount text, while its name
// and count are still written.
void UseGachaBoxItem::SetData(const pc::InvenItem& _invenItem) {
  invenItem = _invenItem;
  const auto type = static_cast<nDataTables::ItemType>(invenItem.ItemType);
  const auto* display = rules::GameUtils::GetItem_Display(type);
  if (display) {
    rules::GameUtils::SetItemIconSprite(spItem.Get(), display->ItemIconName);
    // The grade color comes as bytes, and the sprite takes channels from 0 to 1, so 255 becomes 1.
    const rules::Color32 c = rules::GameUtils::GetItemBGColor(display->ItemIconGrade);
    spGrade->color = {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
  }
  lbItemName->SetText(rules::GameUtils::GetItemName(type).value_or(std::string()));
  lbAmount->SetText(display ? rules::GameUtils::GetItemAmount(display) : std::string());
  lbItemCount->SetText(std::to_string(invenItem.ItemCount));
  SetSelectedObj(false);
  SetResultEffect(false);
}

// Passing null for both callbacks makes the cell ignore presses, which is how SetUI clears a
// reused cell for the slot machine.
void UseGachaBoxItem::SetItemClickCB(GachaBoxItemOnDownCB _onDown, voidDelegate _onUp) {
  itemOncDownCB = std::move(_onDown);
  itemOnUpCB = std::move(_onUp);
}

void UseGachaBoxItem::SetSelectedObj(bool _isOn) {
  if (objSelected.Get()) objSelected->GetObject().SetActive(_isOn);
}

void UseGachaBoxItem::SetResultEffect(bool _onOff) {
  if (objResultEff.Get()) objResultEff->GetObject().SetActive(_onOff);
}

void UseGachaBoxItem::OnDownItemIcon() {
  if (itemOncDownCB) itemOncDownCB(GetObject(), invenItem);
}

void UseGachaBoxItem::OnUpItemIcon() {
  if (itemOnUpCB) itemOnUpCB();
}

// --- the popup ---

void UseGachaBoxPopup::Awake() {
  PopupController::Awake();
  // Nothing turns or shows a prize before the first opening.
  objRollingEff->GetObject().SetActive(false);
  objUseKeyClickEff->GetObject().SetActive(false);
  objItemInfo->SetActive(false);
  OnClick(btnOpenNeedKey.Get(), this, &UseGachaBoxPopup::OnClickOpenBox_NeedKey);
  OnClick(btnOpenNeedlessKey.Get(), this, &UseGachaBoxPopup::OnClickOpenBox_NeedlessKey);
  OnClick(btnBack.Get(), this, &UseGachaBoxPopup::OnClickBackButton);
  OnClick(btnCloseAll.Get(), this, &UseGachaBoxPopup::OnCloseAllPopup);
  text::KeyedLabel(GetObject(), "NeedKey/OpenButton/Label", kGachaSheet, 10);
  text::KeyedLabel(GetObject(), "NeedlessKey/OpenButton/Label", kGachaSheet, 10);
  // The observer finds the popup with GetComponent on its own object, so it has to be added to
  // this one.
  if (!GetObject().GetComponent<UseGachaBoxObserver>())
    GetObject().AddComponent<UseGachaBoxObserver>();
}

void UseGachaBoxPopup::Start() {
  PopupController::Start();
  // SetData may run before or after Start. Before, it only stores the row and the layout is built
  // here; after, it builds at once, and built_ prevents a second build.
  if (!built_ && (gachaBox || rfrBox)) SetUI();
}

void UseGachaBoxPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  // The pointer form of any_cast yields null for an argument of another type, so a wrong or empty
  // argument list leaves the popup unchanged. An offer whose box has no table row does the same.
  const auto* offer =
      args.empty() ? nullptr : std::any_cast<core::services::LuckyBoxOffer>(&args[0]);
  const auto items = datatables::ItemTable();
  if (!offer || !items) return;
  if (offer->gacha) {
    for (const auto& row : items->GachaBox_Attribute)
      if (static_cast<uint16_t>(row.GachaBoxItem) == offer->boxItemType)
        return SetData(popupType, row);
  } else {
    for (const auto& row : items->Item_RandomFixRewardBox)
      if (static_cast<uint16_t>(row.ItemTypeNum) == offer->boxItemType)
        return SetData(popupType, row);
  }
}

// Stores a copy of the row and clears the other kind, so at most one of gachaBox and rfrBox is
// set. SetUI and the choice of request depend on that.
void UseGachaBoxPopup::SetData(PopupType _popupType,
                               const nDataTables::cGachaBox_Attribute& _gachaBoxInfo) {
  popupType = _popupType;
  gachaBox = _gachaBoxInfo;
  rfrBox.reset();
  built_ = false;
  if (HasStarted()) SetUI();
}

void UseGachaBoxPopup::SetData(
    PopupType _popupType, const nDataTables::cItem_RandomFixRewardBox& _randomFixRewardBoxInfo) {
  popupType = _popupType;
  rfrBox = _randomFixRewardBoxInfo;
  gachaBox.reset();
  built_ = false;
  if (HasStarted()) SetUI();
}

void UseGachaBoxPopup::SetUI() {
  built_ = true;
  objRollingEff->GetObject().SetActive(false);
  objUseKeyClickEff->GetObject().SetActive(false);
  objItemInfo->SetActive(false);
  int32_t rewardIdx = 0;
  ExpressionType style = ExpressionType::EPT_None;
  if (gachaBox) {
    rewardIdx = gachaBox->RandomFixReward;
    boxItemType = static_cast<uint16_t>(gachaBox->GachaBoxItem);
    keyItemType = static_cast<uint16_t>(gachaBox->GachaKey);
    needKeyCount = gachaBox->GachaKey_Count;
    style = gachaBox->ExpressionType;
    lbNPCExplain->SetText(ui::LocalText(kGachaSheet, gachaBox->NpcStringKey));
  } else if (rfrBox) {
    rewardIdx = rfrBox->RandomFixRewardIDX;
    boxItemType = static_cast<uint16_t>(rfrBox->ItemTypeNum);
    // This kind of box takes no key; the zeros make SetLabelUI show the button without one.
    keyItemType = 0;
    needKeyCount = 0;
    style = rfrBox->ExpressionType;
    lbNPCExplain->SetText(ui::LocalFormat(kGachaSheet, 16, rfrBox->NpcStringKey));
  }
  const auto rewardTable = datatables::RewardTable();
  std::vector<pc::InvenItem> rewards =
      rewardTable ? rewardTable->GetRewardItemList(
                        nDataTables::CommonRewardTypeGroup::CRTG_FixedRandomReward, rewardIdx)
                  : std::vector<pc::InvenItem>{};
  // Reversing and then moving the last entry to the front three times puts the first prize at
  // index 2, the middle of the window. A B C D E becomes C B A E D, and since the reel's index
  // falls as it scrolls, the prizes then pass in table order.
  if (popupType == PopupType::LuckyBoxSlotMachine) {
    std::reverse(rewards.begin(), rewards.end());
    for (int i = 0; i < 3 && !rewards.empty(); ++i)
      std::rotate(rewards.rbegin(), rewards.rbegin() + 1, rewards.rend());
  }
  // A slot machine list of fewer than five prizes is laid out twice, so three prizes fill six
  // cells. The same prize then sits on two cells, and LandingIndex draws between them.
  std::vector<pc::InvenItem> laid = rewards;
  if (style == ExpressionType::EPT_SlotMachine && rewards.size() < 5)
    laid.insert(laid.end(), rewards.begin(), rewards.end());
  // Cells are kept between boxes and hidden past the list.
  engine::Object& parent = *objItemParent;
  rewardItemList.clear();
  const bool pressable = popupType != PopupType::LuckyBoxSlotMachine;
  auto weak = WeakAs<UseGachaBoxPopup>();
  // Cells are named by index, and a cell made for an earlier box is found again by that name.
  // rewardItemList holds plain pointers to components that belong to these objects.
  for (std::size_t i = 0; i < laid.size(); ++i) {
    engine::Object* o = widgets::FindOrCreatePath(parent, std::to_string(i));
    if (!o) break;
    o->SetActive(true);
    auto* cell = o->GetComponent<UseGachaBoxItem>();
    if (!cell) cell = o->AddComponent<UseGachaBoxItem>();
    cell->SetData(laid[i]);
    if (pressable)
      cell->SetItemClickCB(
          [weak](engine::Object& pos, const pc::InvenItem& item) {
            if (auto* s = weak.Get()) s->OnMouseDownCB(pos, item);
          },
          [weak] {
            if (auto* s = weak.Get()) s->OnCloseInfoObj();
          });
    else
      cell->SetItemClickCB(nullptr, nullptr);
    rewardItemList.push_back(cell);
  }
  // Hides what a longer list left behind and stops at the first missing name, so the names must
  // stay consecutive. Going from 15 prizes to 8 hides cells 8 to 14.
  for (std::size_t i = laid.size();; ++i) {
    engine::Object* o = widgets::FindByPath(parent, std::to_string(i));
    if (!o) break;
    o->SetActive(false);
  }
  // The marker's place is kept between boxes but pulled inside a shorter list; an empty list gives
  // 0.
  selectIdx = std::min<int>(selectIdx, std::max<int>(0, static_cast<int>(laid.size()) - 1));
  if (popupType == PopupType::LuckyBox15 || popupType == PopupType::LuckyBoxSlotMachine) {
    lbPopupExplain->SetText(ui::LocalFormat(kGachaSheet, 2, NameOf(boxItemType)));
    for (std::size_t i = 0; i < rewardItemList.size(); ++i) {
      // A grid of five a row for the marker; one column for the reel.
      const bool reel = popupType == PopupType::LuckyBoxSlotMachine;
      // Index 7 in the grid lies at x 240, y -120; index 3 on the reel lies at y -300 with the
      // default cell size. The reel cells must be in place before SetUpReel sorts them for
      // wrapping.
      const float x = reel ? 0.f : static_cast<float>(i % 5) * 120.f;
      const float y =
          reel ? -static_cast<float>(i) * reelItemSize : -static_cast<float>(i / 5) * 120.f;
      rewardItemList[i]->GetObject().SetLocalPosition({x, y, 0});
    }
    if (popupType == PopupType::LuckyBoxSlotMachine) SetUpReel(parent);
  } else if (popupType == PopupType::LuckyBoxRulet) {
    circleGrid = parent.GetComponent<ui::GridCircle>();
    if (!circleGrid) circleGrid = parent.AddComponent<ui::GridCircle>();
    // The circle places in world space: its radius follows the popup's scale.
    circleGrid->Radius_Width = kWheelRadius * parent.LossyScale().y;
    ruletOriginAngle = circleGrid->StartAngle;
    circleGrid->Reposition();
  }
  SetLabelUI();
}

// Builds the scrolling window on the parent of the cells, or on the cells' own object if it has no
// parent. A panel or scroll view that is already there keeps its settings, while the wrap settings
// are written again for each layout.
void UseGachaBoxPopup::SetUpReel(engine::Object& cells) {
  engine::Object& window = cells.Parent() ? *cells.Parent() : cells;
  scollPanel = window.GetComponent<widgets::UIPanel>();
  if (!scollPanel) {
    scollPanel = window.AddComponent<widgets::UIPanel>();
    // Within the popup's own depth; three cells show, the one under the marker in the middle.
    const auto* own = GetObject().GetComponentInParent<widgets::UIPanel>(true);
    scollPanel->depth = own ? own->depth : 0;
    scollPanel->clipping = widgets::Clipping::SoftClip;
    // The region is given by its center and size. With cells of 100 it is centered at -200 and 300
    // high, from -50 to -350, which shows cells 1, 2 and 3.
    scollPanel->baseClipRegion = {0, -reelItemSize * SLOTMACHINE_UI_POS, reelItemSize,
                                  reelItemSize * 3};
  }
  auto* scroll = window.GetComponent<widgets::UIScrollView>();
  if (!scroll) {
    scroll = window.AddComponent<widgets::UIScrollView>();
    scroll->movement = widgets::Movement::Vertical;
    scroll->restrictWithinPanel = false;
    scroll->dragEffect = widgets::DragEffect::None;
  }
  wrapContent = cells.GetComponent<ui::UIWrapContentExt>();
  if (!wrapContent) wrapContent = cells.AddComponent<ui::UIWrapContentExt>();
  wrapContent->itemSize = static_cast<int>(reelItemSize);
  wrapContent->cullContent = false;
  wrapContent->hideInactive = true;
  wrapContent->SortBasedOnScrollMovement();
  // The window's present height becomes the rest position, so ReelOffset reads zero after each
  // layout and cell 2 counts as the middle one.
  originYPos = window.LocalPosition().y;
}

float UseGachaBoxPopup::ReelOffset() const {
  return scollPanel ? scollPanel->GetObject().LocalPosition().y - originYPos : 0.f;
}

// Refreshes the counts that the click handlers test, so it runs after a layout, on a reply and on
// each inventory change notice. The key count is read only for a box that needs keys.
void UseGachaBoxPopup::SetLabelUI() {
  const bool needKey = gachaBox && keyItemType != 0 && needKeyCount > 0;
  objNeedKey->SetActive(needKey);
  objNeedlessKey->SetActive(!needKey);
  boxCount = std::max<int64_t>(0, HeldCount(boxItemType));
  rules::GameUtils::SetItemIconSprite(spBox.Get(), static_cast<nDataTables::ItemType>(boxItemType));
  const std::string title = NameOf(boxItemType);
  lbUITitle->SetText(title);
  lbBoxCount->SetText(ui::LocalFormat(kGachaSheet, 8, title, boxCount));
  if (!needKey) return;
  rules::GameUtils::SetItemIconSprite(spKey.Get(), static_cast<nDataTables::ItemType>(keyItemType));
  curKeyCount = std::max<int64_t>(0, HeldCount(keyItemType));
  // Text 6 is used when there are too few keys and text 5 when there are enough; holding exactly
  // needKeyCount counts as enough.
  lbKeyCount->SetText(
      ui::LocalFormat(kGachaSheet, curKeyCount < needKeyCount ? 6 : 5, curKeyCount, needKeyCount));
}

void UseGachaBoxPopup::NeedBoxItem() {
  Toast(ui::LocalFormat(kGachaSheet, 12, NameOf(boxItemType)));
}

void UseGachaBoxPopup::NeedKeyItem() {
  Toast(ui::LocalFormat(kGachaSheet, 14, NameOf(boxItemType), NameOf(keyItemType)));
}

void UseGachaBoxPopup::BlockInput(bool blocked) {
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->SetBlockInput(blocked);
}

// The guard stops a second request while one is pending or a reveal runs. The previous timer is
// stopped before a new one starts, because it would otherwise end the new wait too early. If the
// hub is not available nothing is sent, and the timer returns the input after kReplyWaitSec.
void UseGachaBoxPopup::SendOpen(bool gacha) {
  if (waiting || revealing) return;
  waiting = true;
  BlockInput(true);
  replyWait_.Stop();
  replyWait_ = StartRoutine(ReplyWait(WeakAs<UseGachaBoxPopup>()));
  if (gacha) {
    if (auto* hub = routine::Hub<routine::HubLuckyBox>()) hub->ReqOpenGachaBoxItem(boxItemType);
  } else if (auto* hub = routine::Hub<routine::HubItemUse>()) {
    hub->ReqUseItem_CheckPass(boxItemType, 1);
  }
}

void UseGachaBoxPopup::OnClickOpenBox_NeedKey() {
  // The box is tested before the key, so a player who lacks both is told about the box.
  if (boxCount < 1) return NeedBoxItem();
  if (curKeyCount < needKeyCount) return NeedKeyItem();
  SendOpen(true);
}

void UseGachaBoxPopup::OnClickOpenBox_NeedlessKey() {
  if (boxCount < 1) return NeedBoxItem();
  // A gacha box that needs no key still opens by the gacha request.
  SendOpen(gachaBox.has_value());
}

void UseGachaBoxPopup::OnClickBackButton() {
  if (waiting || revealing) return;  // input is the reveal's until it ends
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->ClosePopup(popupType);
}

void UseGachaBoxPopup::OnCloseAllPopup() {
  if (waiting || revealing) return;
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->CloseAllPopup();
}

void UseGachaBoxPopup::OnMouseDownCB(engine::Object& _pos, const pc::InvenItem& _itemInfo) {
  engine::Object& info = *objItemInfo;
  const engine::Vec3 at = info.LocalPosition();
  // Only the height follows the pressed cell; the panel keeps its own x and z.
  info.SetLocalPosition({at.x, _pos.LocalPosition().y, at.z});
  const auto type = static_cast<nDataTables::ItemType>(_itemInfo.ItemType);
  lbInfoItemName->SetText(rules::GameUtils::GetItemName(type).value_or(std::string()));
  lbInfoItemExplain->SetText(rules::GameUtils::GetItemExplain(type));
  info.SetActive(true);
}

void UseGachaBoxPopup::OnCloseInfoObj() { objItemInfo->SetActive(false); }

// Cells matching type and count win over cells matching the type alone. If cells 1, 4 and 6 show
// the type but only 4 and 6 show the count, the draw is between 4 and 6. A single candidate is
// returned without drawing a random number.
std::optional<int> UseGachaBoxPopup::LandingIndex(const pc::InvenItem& first) {
  std::vector<int> same, sameType;
  for (std::size_t i = 0; i < rewardItemList.size(); ++i) {
    const pc::InvenItem& shown = rewardItemList[i]->invenItem;
    if (shown.ItemType != first.ItemType) continue;
    sameType.push_back(static_cast<int>(i));
    if (shown.ItemCount == first.ItemCount) same.push_back(static_cast<int>(i));
  }
  const std::vector<int>& pool = same.empty() ? sameType : same;
  if (pool.empty()) return std::nullopt;
  if (pool.size() == 1) return pool[0];
  return pool[static_cast<std::size_t>(random_.Range(0, static_cast<int32_t>(pool.size())))];
}

void UseGachaBoxPopup::StartRecievedItemEffectCoroutine(const std::vector<pc::InvenItem>& rewards) {
  // Waiting ends and the timer stops before anything else, so the timeout cannot unblock input in
  // the middle of the reveal. The labels are refreshed before the animation begins.
  waiting = false;
  replyWait_.Stop();
  SetLabelUI();
  const std::optional<int> landing = rewards.empty() ? std::nullopt : LandingIndex(rewards.front());
  // With no prizes, or none whose type is on a cell, the reveal is skipped, and EndEffectCoroutine
  // still lifts the block set by SendOpen.
  if (!landing) return EndEffectCoroutine(rewards);
  revealing = true;
  BlockInput(true);
  auto weak = WeakAs<UseGachaBoxPopup>();
  reveal_.Stop();
  switch (popupType) {
    case PopupType::LuckyBox15:
      reveal_ = StartRoutine(StartEffectCoroutine_Item15(weak, rewards, *landing));
      break;
    case PopupType::LuckyBoxRulet:
      reveal_ = StartRoutine(StartEffectCoroutine_Rulet(weak, rewards, *landing));
      break;
    case PopupType::LuckyBoxSlotMachine:
      reveal_ = StartRoutine(StartEffectCoroutine_SlotMachine(weak, rewards, *landing));
      break;
    // A popup type without an animation of its own must still finish here, since revealing and the
    // block were set above.
    default:
      EndEffectCoroutine(rewards);
  }
}

// The common end of every completed reveal and of a skipped one. Input comes back first, so that
// does not depend on the flight service being present.
void UseGachaBoxPopup::EndEffectCoroutine(const std::vector<pc::InvenItem>& rewards) {
  revealing = false;
  BlockInput(false);
  if (auto* flight = core::services::Get<core::services::GatheringFlight>())
    flight->MakeGatheringItemEff(rewards, nullptr);
}

void UseGachaBoxObserver::OnNotiRecieveGachaItem(const std::vector<pc::InvenItem>& recieveItems) {
  auto* p = GetObject().GetComponent<UseGachaBoxPopup>();
  if (p && p->waiting) p->StartRecievedItemEffectCoroutine(recieveItems);
}

void UseGachaBoxObserver::OnNotiUseItem(const pc::InvenItem& useItem,
                                        const std::vector<pc::InvenItem>& recievedItems) {
  auto* p = GetObject().GetComponent<UseGachaBoxPopup>();
  // A use notice can concern some other item, so its type must match the box that was opened.
  if (p && p->waiting && useItem.ItemType == p->boxItemType)
    p->StartRecievedItemEffectCoroutine(recievedItems);
}

void UseGachaBoxObserver::OnChangeInvenItem() {
  if (auto* p = GetObject().GetComponent<UseGachaBoxPopup>()) p->SetLabelUI();
}

}  // namespace content
