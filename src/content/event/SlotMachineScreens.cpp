/*
 * Runs the slot machine popup, its help page and the view of a shared result. A play goes from
 * OnClickPlay through the hub's request to RspPlayMiniGameSlotMachine, which starts
 * PlaySlotmachineEffect: it takes the cost, rolls the reels and shows the win. Rewards are
 * credited after that, by RecieveEffect or, for a jackpot, by CreditJackpot. In between, crownCoin
 * and recieveTicket hold winnings not yet credited, curCrownCoin holds the coin count shown, and
 * playingSlotMachine, awaitingReply_ and playingRecievedCoinEffect keep clicks and inventory news
 * from cutting in. The machine and the shared view draw with the same SlotMachineItem cells and
 * MarkMatched.
 */
#include "content/event/SlotMachineScreens.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "base/NanoTicks.h"
#include "base/Random.h"
#include "base/RecordJson.h"
#include "base/SaturatingCast.h"
#include "core/ChatLinks.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyTownInfo.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "engine/Engine.h"
#include "protocol/LoginCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubAccess.h"
#include "routine/event/HubMiniGame.h"
#include "routine/item/HubIntegratedShop.h"
#include "routine/item/HubItems.h"
#include "rules/device/TableCache.h"
#include "rules/event/MiniGameRules.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/enums/SystemEnums.h"
#include "tables/readers/ShopReaders.h"
#include "ui/HudWidgets.h"
#include "ui/ListWidgets.h"
#include "ui/Popups.h"
#include "ui/RenderOrder.h"
#include "widgets/Layout.h"
#include "widgets/ViewTemplate.h"

namespace content {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using nDataTables::ItemType;
using nDataTables::MiniGameModeType;
using nDataTables::MiniGameType;
using nDataTables::SlotMachineSymbolType;
using ui::PopupType;

namespace {

// The bare numbers passed to LocalText with this name are text ids of this sheet, so they change
// only together with it.
constexpr const char* kSlotSheet = "String_UI_SlotMachine";

// Null when no UI manager exists, so callers test the result before use and a click then simply
// does nothing.
ui::UIManager* SlotManager() {
  return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
}

// A null object is accepted, so parts can be passed straight from Get().
void SlotShow(engine::Object* o, bool shown) {
  if (o) o->SetActive(shown);
}

void SlotPlay(const char* sound) {
  if (auto* m = SlotManager()) m->PlaySE(sound);
}

// The pointer aims into the table's own rows, and null means no row for the symbol. The callers
// here read or copy the row at once and do not keep the pointer.
const nDataTables::cSlotMachine_Display* SlotDisplayOf(SlotMachineSymbolType type) {
  for (const auto& r : datatables::MiniGameTable()->SlotMachine_Display)
    if (r.SlotMachineSymbolType == type) return &r;
  return nullptr;
}

// Returned by value: callers filter and sort their own rows without touching the table.
std::vector<nDataTables::cSlotMachine_Reward> SlotRewardRows() {
  return datatables::MiniGameTable()->SlotMachine_Reward;
}

int32_t SlotBigWinCount() {
  for (const auto& r : datatables::MiniGameTable()->MiniGame_Rule)
    if (r.MiniGameRuleType == nDataTables::MiniGameRuleType::MGRT_BigWinCrownCoinCount)
      return r.FactorValue;
  return 0;
}

// Hands out the shared record itself, not a copy: what PlaySlotmachineEffect writes through it is
// what later readers see. Null while there is no town info or no slot machine record in it.
std::shared_ptr<pc::RspGetLordMiniGameInfo_data> HeldSlotRecord() {
  const auto& t = core::GameData::MyTownInfo;
  return t ? t->SlotmachinePlayData : nullptr;
}

int64_t SlotJackpotHeld() {
  auto rec = HeldSlotRecord();
  return rec ? rec->JackpotRewardValue : 0;
}


// Reuses a component that is already there and adds one only when it is missing, so repeated
// set-up of the same object does not stack duplicates.
template <class T>
T* SlotComponentOn(engine::Object& o) {
  auto* c = o.GetComponent<T>();
  return c ? c : o.AddComponent<T>();
}

// Forwards the hub's announcements to the screen on its object.
class SlotMachineObserver : public core::GameNotification {
 public:
  void OnChangeInvenItem() override {
    Forward([](SlotMachineUI& s) { s.OnChangeInvenItem(); });
  }
  void OnChangeTicketInvenItem() override {
    Forward([](SlotMachineUI& s) { s.OnChangeInvenItem(); });
  }
  void OnResetMiniGameFreeTicket(MiniGameType type) override {
    Forward([type](SlotMachineUI& s) { s.OnResetMiniGameFreeTicket(type); });
  }
  void OnSendChatForShare() override {
    Forward([](SlotMachineUI& s) { s.OnSendChatForShare(); });
  }

 private:
  // The screen is looked up at each announcement instead of being stored, so no pointer to it can
  // go stale. With no SlotMachineUI on the object the announcement is dropped.
  template <class F>
  void Forward(F f) {
    if (auto* s = GetObject().GetComponent<SlotMachineUI>()) f(*s);
  }
};

}  // namespace

// ---- Cells -------------------------------------------------------------------------------

void SlotMachineItem::SetSymbol(SlotMachineSymbolType type) {
  // A repeated symbol ends here, so a rolling cell touches its sprite only when the symbol
  // changes.
  if (type == symbolType) return;
  symbolType = type;
  displayData.reset();
  if (const auto* row = SlotDisplayOf(type)) {
    displayData = *row;
    spSymbol->SetSpriteName(row->IconName);
  }
}

// Splits the particles into two depth groups: those on the effect's own object and those on its
// descendants. Clearing first lets it run again without listing a particle twice.
void SlotMachineEffect::Collect() {
  particleDepth1.clear();
  particleDepth2.clear();
  for (auto* p : GetObject().GetComponentsInChildren<ui::UIParticleManager>(true))
    (&p->GetObject() == &GetObject() ? particleDepth1 : particleDepth2).push_back(p);
}

engine::Object* SlotMachineItem::AddMark(const engine::Object& mark, int j) {
  auto* effect = widgets::CopyTemplate<SlotMachineEffect>(GetEngine(), mark, &GetObject(),
                                                          "Mark" + std::to_string(j));
  // Collect has to come first: SetEffectDepth walks the two lists it fills, and with empty lists
  // the copied particles would keep their old targets.
  effect->Collect();
  SetEffectDepth(*effect);
  return &effect->GetObject();
}

// Gives the two groups separate draw targets within this cell. The target is assigned before
// UpdateTarget, which is called to apply it.
void SlotMachineItem::SetEffectDepth(SlotMachineEffect& effect) {
  for (auto* particles : effect.particleDepth1) {
    particles->m_Target = effectDepthTarget1.Get();
    particles->UpdateTarget();
  }
  for (auto* particles : effect.particleDepth2) {
    particles->m_Target = effectDepthTarget2.Get();
    particles->UpdateTarget();
  }
}

namespace {

// The win marks a view's art would hold: without it each is a named sprite whose particles draw
// with the cell they sit on.
void EnsureWinMarks(engine::Object& root) {
  for (int j = 0; j < rules::kSlotMachineSymbolTypeCount; ++j) {
    const std::string name = std::to_string(j);
    if (root.Find(name)) continue;
    engine::Object* mark = root.CreateChild(name);
    mark->AddComponent<widgets::UISprite>()->SetSpriteName("fx_slot_win_" + name);
    mark->AddComponent<engine::Renderer>()->material = std::make_shared<engine::Material>();
    mark->AddComponent<ui::UIParticleManager>();
    mark->AddComponent<SlotMachineEffect>();
  }
  // The marks serve as templates only, so the root is hidden in either case, whether its children
  // came with the view or were made here.
  root.SetActive(false);
}

// Marks every cell showing a matched symbol with the template of its place in the match list.
template <class Cells>
void MarkMatched(const std::vector<int>& matched, engine::Object& marks, Cells&& cellsOf,
                 std::vector<engine::Object*>* added) {
  // The mark is picked by position in the match list, not by symbol number. With matched = {5, 2},
  // cells showing symbol 5 get a copy of mark "0" and cells showing symbol 2 a copy of mark "1". A
  // position without a mark is skipped.
  for (std::size_t j = 0; j < matched.size(); ++j) {
    const engine::Object* mark = marks.Find(std::to_string(j));
    if (!mark) continue;
    for (SlotMachineItem* cell : cellsOf())
      if (static_cast<int>(cell->symbolType) == matched[j]) {
        engine::Object* o = cell->AddMark(*mark, static_cast<int>(j));
        // A caller that must remove the marks itself passes a list; null means their lifetime is
        // left to the cells they hang on.
        if (added) added->push_back(o);
      }
  }
}

}  // namespace

// ---- Machine -----------------------------------------------------------------------------

void SlotMachineUI::Awake() {
  // The tickets the lord holds, with the way to the ticket shop (its parts are the machine's).
  if (!GetObject().Find("Ticket"))
    widgets::AddChild(GetObject(), "UI/MiniGame/SlotMachineTicketView");
  if (engine::Object* ticket = GetObject().Find("Ticket"))
    if (auto* view = ticket->GetComponent<ui::ItemViewUI>()) view->FillNow();
  PopupController::Awake();
  SlotMachineSymbolTypeCount = rules::kSlotMachineSymbolTypeCount;
  // Each button is paired with its handler and bound in one loop. The loop dereferences the parts
  // without a test, so every button named here must exist by now, which is one reason the ticket
  // view is added above.
  const std::pair<widgets::Part<widgets::UIButton>*, void (SlotMachineUI::*)()> buttons[] = {
      {&btnPlay, &SlotMachineUI::OnClickPlay},
      {&btnInfo, &SlotMachineUI::OnClickInfoBtn},
      {&btnBigWinClose, &SlotMachineUI::OnClickCloseBigWinObj},
      {&btnJackpotClose, &SlotMachineUI::OnClickCloseJackpotObj},
      {&btnBigWinShare, &SlotMachineUI::OnClickBigWinShare},
      {&btnJackpotShare, &SlotMachineUI::OnClickJackpotShare},
      {&btnCrownCoinBuy, &SlotMachineUI::OnClickCrownCoinBuyBtn},
      {&btnExchangeStore, &SlotMachineUI::OnClickExchangeStoreBtn},
      {&btnClose, &SlotMachineUI::OnClickCloseButton},
      {&btnBack, &SlotMachineUI::OnClickBackButton}};
  for (const auto& [part, fn] : buttons) {
    auto weak = WeakAs<SlotMachineUI>();
    // The handler holds a weak reference, so a click delivered after the screen is gone finds no
    // self and does nothing.
    widgets::EventDelegate::Set((*part)->onClick, [weak, fn] {
      if (auto* self = weak.Get()) (self->*fn)();
    });
  }
  // Without the view's art each effect is a named sprite, so a dump tells them apart.
  const std::pair<engine::Object*, const char*> looks[] = {
      {objCoinGlowEff.Get(), "fx_slot_coin_glow"},
      {objCrownCoinMoveEff.Get(), "fx_slot_coin_move"},
      {objCrownCoinRaiseEff.Get(), "fx_slot_coin_raise"},
      {objGetBonusTicketEff.Get(), "fx_slot_bonus_ticket"},
      {objOnBunusGame1.Get(), "slot_bonus_on_1"},
      {objOnBunusGame2.Get(), "slot_bonus_on_2"},
      {objOffBunusGame.Get(), "slot_bonus_off"}};
  // An object that already has a sprite keeps it.
  for (const auto& [o, sprite] : looks)
    if (o && !o->GetComponent<widgets::UISprite>())
      o->AddComponent<widgets::UISprite>()->SetSpriteName(sprite);
  for (engine::Object* o :
       {objWin.Get(), objBigWin.Get(), objBonus.Get(), objJackpot.Get(), objCoinGlowEff.Get(),
        objCrownCoinMoveEff.Get(), objCrownCoinRaiseEff.Get(), objGetBonusTicketEff.Get()})
    SlotShow(o, false);
  SlotComponentOn<SlotMachineObserver>(GetObject());
  EnsureWinMarks(*objMatchedEff);
  // The cell template gets its component and is hidden before Init, because SetUI copies the reel
  // cells from it.
  SlotComponentOn<SlotMachineItem>(*objSlotItem);
  objSlotItem->SetActive(false);
  // RecieveEffect reads this duration back for its count-up, so the pulse of the coin label and
  // the running number take equally long. Changing it here changes both.
  tsCrowonCoin->duration = kCoinCountUpSec;
  tsCrowonCoin->to = {1.2f, 1.2f, 1.0f};
  tsCrowonCoin->SetEnabled(false);
  tpCrownCoinMove->SetEnabled(false);
  objCrownCoinMoveTarget.Get();
  Init();
}

void SlotMachineUI::Init() {
  auto table = datatables::MiniGameTable();
  gameModeList = rules::MiniGameModes(table->MiniGame_Ticket, MiniGameType::MGT_SlotMachine);
  // Modes whose item has no display row are left out, so positions here need not match
  // gameModeList; SetGameCoinLabel therefore searches by item type.
  itemDisplayList.clear();
  for (const auto& m : gameModeList)
    if (const auto* display = G::GetItem_Display(m.ItemType)) itemDisplayList.push_back(*display);
  BigWinCrownCoinCount = SlotBigWinCount();
  // The first attribute row for the slot machine wins, and the limit stays 0 when there is none.
  PlayLimitCount = 0;
  for (const auto& r : table->MiniGame_Attribute)
    if (r.MiniGameType == MiniGameType::MGT_SlotMachine) {
      PlayLimitCount = r.PlayLimitCount;
      break;
    }
  // Read before SetUI, whose labels take the daily play count from this record.
  playData = HeldSlotRecord();
  SetUI();
}

void SlotMachineUI::SetUI() {
  G::SetItemIconSprite(spTicket.Get(), ItemType::IT_SlotMachineTicket);
  // The coin count is read before SetGameModeType, which prints it through LabelUpdate.
  GetCrownCoinCount();
  SetGameModeType();
  // Without a bonus mode in the list the rate is shown as 1.
  float rate = 1.0f;
  for (const auto& m : gameModeList)
    if (m.MiniGameModeType == MiniGameModeType::MGMT_SlotMachine_Bonus) {
      rate = datatables::SlotMachineBonusMultiplier(m);
      break;
    }
  lbBonusRate->SetText(rules::LocalText(kSlotSheet, 9, base::Format("{0}", rate)));
  // The lists below hold plain pointers into the reels being destroyed, so they are emptied
  // together with them. Afterwards slotItems, reels_ and slotScrollViewList are filled in the same
  // reel order, which PlaySlotmachineEffect relies on when it uses one index for both cells and
  // reels.
  GetEngine().DestroyChildren(slotList.Get());
  slotItems.clear();
  reels_.clear();
  slotScrollViewList.clear();
  // Reels draw within the machine's own panel depth.
  const auto* own = GetObject().GetComponentInParent<widgets::UIPanel>(true);
  for (int r = 0; r < SlotCount; ++r) {
    engine::Object* reel = slotList->CreateChild(std::to_string(r));
    // Each reel is a clipped vertical list that wraps its four cells; three show.
    auto* panel = reel->AddComponent<widgets::UIPanel>();
    panel->depth = own ? own->depth : 0;
    panel->clipping = widgets::Clipping::SoftClip;
    // The region is given as centre and size. With cells 100 high the centre lies at -100 and the
    // height is 300, so it spans +50 to -250: cells 0, 1 and 2, centred at 0, -100 and -200, fall
    // inside, and cell 3 at -300 waits below the edge.
    panel->baseClipRegion = {0, -kItemSize, kItemSize, kItemSize * SlotResultCountPerSlot};
    auto* scroll = reel->AddComponent<widgets::UIScrollView>();
    scroll->movement = widgets::Movement::Vertical;
    scroll->restrictWithinPanel = false;
    scroll->dragEffect = widgets::DragEffect::None;
    slotScrollViewList.push_back(scroll);
    for (int k = 0; k < SlotItemCount; ++k) {
      auto* item = widgets::CopyTemplate<SlotMachineItem>(GetEngine(), *objSlotItem, reel,
                                                          std::to_string(k));
      item->GetObject().SetLocalPosition({0, -kItemSize * static_cast<float>(k), 0});
      item->SetSymbol(GetRandomSymbol());
      slotItems[r].push_back(item);
    }
    auto* wrap = reel->AddComponent<ui::UIWrapContentExt>();
    wrap->itemSize = static_cast<int>(kItemSize);
    wrap->cullContent = false;
    // Runs after the four cells were added, since the wrap works on the reel's children.
    wrap->SortBasedOnScrollMovement();
    reels_.push_back(wrap);
  }
}

// The popup's depths are handed out when it opens, after the reels were made: they keep to the
// machine's own panel.
void SlotMachineUI::Start() {
  PopupController::Start();
  const auto* own = GetObject().GetComponentInParent<widgets::UIPanel>(true);
  for (ui::UIWrapContentExt* reel : reels_)
    if (auto* panel = reel->GetObject().GetComponent<widgets::UIPanel>())
      panel->depth = own ? own->depth : 0;
}

SlotMachineSymbolType SlotMachineUI::GetRandomSymbol() {
  // Static, so successive calls continue one sequence. A generator made anew in each call would
  // start from the same seed and return the same symbol for every cell.
  static base::Random random(0x5107);
  // Wanted, the last symbol, only ever comes from the server.
  return static_cast<SlotMachineSymbolType>(
      random.Range(SymbolStartIdx, rules::kSlotMachineSymbolTypeCount));
}

// Refreshes the shown count from the inventory. The two differ on purpose during a play:
// OnClickPlay lowers curCrownCoin before the inventory changes, and RecieveEffect raises it after
// the credit.
void SlotMachineUI::GetCrownCoinCount() { curCrownCoin = G::GetItemCount(ItemType::IT_CrownCoin); }

int64_t SlotMachineUI::HaveItemCount() const {
  return haveItemType == ItemType::IT_None ? 0 : G::GetItemCount(haveItemType);
}

// Decides what the next play costs. It sets gameMode, haveItemType and useForPlay together, and
// OnClickPlay trusts all three, so they should not be changed one by one.
void SlotMachineUI::SetGameModeType() {
  LabelUpdate();
  lbJackpotAccum->SetText(base::Grouped(SlotJackpotHeld()));
  const auto pick =
      rules::ChooseMiniGameMode(gameModeList, MiniGameModeType::MGMT_SlotMachine_Normal, true,
                                [](ItemType t) { return G::GetItemCount(t); });
  gameMode = pick.mode;
  haveItemType = pick.heldItem;
  // Emptied first so that a lord with no playable mode does not keep the cost of the previous one.
  useForPlay = {};
  if (gameMode) {
    useForPlay.ItemType = static_cast<uint16_t>(gameMode->ItemType);
    useForPlay.ItemCount = gameMode->Count;
    // With none of the payment items held, the mode's own item is taken. HaveItemCount then counts
    // that item, for instance 0 held against a cost of 1, and OnClickPlay offers the ticket shop.
    if (haveItemType == ItemType::IT_None) haveItemType = gameMode->ItemType;
  }
  SetGameCoinLabel();
  const bool bonus =
      gameMode && gameMode->MiniGameModeType == MiniGameModeType::MGMT_SlotMachine_Bonus;
  SlotShow(objOnBunusGame1.Get(), bonus);
  SlotShow(objOnBunusGame2.Get(), bonus);
  SlotShow(objOffBunusGame.Get(), !bonus);
}

// Chooses the mode afresh but leaves gameMode and useForPlay alone. PlaySlotmachineEffect can thus
// call it right after paying, and the button already shows what the next play would use.
void SlotMachineUI::SetGameCoinLabel() {
  lbTicket->SetText(std::to_string(G::GetItemCount(ItemType::IT_SlotMachineTicket)));
  const auto pick =
      rules::ChooseMiniGameMode(gameModeList, MiniGameModeType::MGMT_SlotMachine_Normal, true,
                                [](ItemType t) { return G::GetItemCount(t); });
  // With no mode to show, the button keeps its last look; only the ticket count above has been
  // updated.
  if (!pick.mode) return;
  const int64_t held = pick.heldItem == ItemType::IT_None ? 0 : G::GetItemCount(pick.heldItem);
  const char* middle = "button_minigame2_middle";
  const char* side = "button_minigame2";
  std::string modeText;
  // Bonus and free plays print how many are held, while the normal mode has a fixed text. Only the
  // bonus mode changes the button art.
  switch (pick.mode->MiniGameModeType) {
    case MiniGameModeType::MGMT_SlotMachine_Bonus:
      middle = "button_minigame_middle";
      side = "button_minigame";
      modeText = rules::LocalText(kSlotSheet, 2, std::to_string(held));
      break;
    case MiniGameModeType::MGMT_SlotMachine_Normal:
      modeText = rules::LocalText(kSlotSheet, 26);
      break;
    case MiniGameModeType::MGMT_SlotMachine_Free:
      modeText = rules::LocalText(kSlotSheet, 1, std::to_string(held));
      break;
    default:
      return;
  }
  btnPlay->SetNormalSprite(middle);
  spBtnPlayLeft->SetSpriteName(side);
  spBtnPlayRight->SetSpriteName(side);
  lbGameMode->SetText(modeText);
  // The icon shows the item that would really be spent, and falls back to the mode's item when
  // nothing is held.
  const ItemType iconItem =
      pick.heldItem == ItemType::IT_None ? pick.mode->ItemType : pick.heldItem;
  for (const auto& display : itemDisplayList)
    if (display.ItemTypeNum == iconItem) {
      spBtnItemIcon->SetSpriteName(display.ItemIconName);
      break;
    }
  lbBtnItemCount->SetText(rules::LocalText(kSlotSheet, 5, std::to_string(pick.mode->Count)));
}

void SlotMachineUI::LabelUpdate() {
  lbCrownCoin->SetText(std::to_string(curCrownCoin));
  SlotShow(objRemainPlayCount.Get(), PlayLimitCount != 0);
  // No record counts as no plays today. With a limit of 100 and 30 plays made the label shows 70.
  const int64_t daily = playData ? playData->DailyPlayCount : 0;
  lbRemainPlayCount->SetText(rules::LocalText(
      kSlotSheet, 28,
      std::to_string(base::SaturatingSub(static_cast<int64_t>(PlayLimitCount), daily))));
}

void SlotMachineUI::OnChangeInvenItem() {
  // Both flags are needed. RecieveEffect may clear playingSlotMachine early and then credit the
  // coins; reading the inventory at that moment would put the winnings into curCrownCoin, and the
  // end of the count-up would add them a second time.
  if (playingSlotMachine || playingRecievedCoinEffect) return;
  GetCrownCoinCount();
  SetGameModeType();
}

void SlotMachineUI::OnResetMiniGameFreeTicket(MiniGameType gameType) {
  // The notice is for the slot machine only, but the counters below are read again for any game
  // type.
  if (gameType == MiniGameType::MGT_SlotMachine)
    if (auto* hub = routine::HubIfAny<routine::HubCore>())
      hub->OpenNotifyPopup(rules::LocalText(kSlotSheet, 7));
  // The hub replaced the record: the counters read the new one.
  playData = HeldSlotRecord();
  LabelUpdate();
}

void SlotMachineUI::OnSendChatForShare() {
  if (playingSlotMachine) return;
  // After sharing, the open win panel is closed as the back button would do it, so the winnings
  // are still credited. Both panels clear playingSlotMachine when they open, which lets this call
  // through.
  if (objBigWin->ActiveSelf() || objJackpot->ActiveSelf()) OnClickBackButton();
}

// Reads the time left anew at each call, so the popup from OnClickPlay can use it as its running
// text.
std::string SlotMachineUI::GetTimerString() const {
  return rules::LocalText(kSlotSheet, 12, G::GetTimeTextUseNanoSec(rules::TimeToMiniGameReset()));
}

void SlotMachineUI::BlockInput(bool value) {
  if (auto* m = SlotManager()) m->SetBlockInput(value);
}

void SlotMachineUI::OnClickPlay() {
  // awaitingReply_ covers the time from the request to the reply, playingSlotMachine the reels and
  // rewards after it. Together they stop a second request during one play.
  if (playingSlotMachine || awaitingReply_) return;
  // The record held now: a recharge may have replaced the one found at opening.
  playData = HeldSlotRecord();
  const int64_t daily = playData ? playData->DailyPlayCount : 0;
  // With a limit of 100, 99 plays made leave 1 and the play goes on; 100 leave 0 and the notice is
  // shown.
  if (base::SaturatingSub(static_cast<int64_t>(PlayLimitCount), daily) < 1) {
    if (auto* hub = routine::HubIfAny<routine::HubCore>())
      hub->OpenNotifyPopup(rules::LocalText(kSlotSheet, 29));
    return;
  }
  // The mode is tested as well because without one useForPlay is empty: 0 held is not less than a
  // cost of 0, so the count alone would let the play pass.
  if (HaveItemCount() < useForPlay.ItemCount || !gameMode) {
    auto* m = SlotManager();
    auto* ok = m ? m->MakePopup<ui::OKPopup>(PopupType::OK) : nullptr;
    if (!ok) return;
    // Dividing and multiplying again drops the fraction, so the popup counts from a whole second:
    // 90.7 seconds left become 90.
    const int64_t wholeSec = rules::TimeToMiniGameReset() / base::kNanoPerSec;
    auto weak = WeakAs<SlotMachineUI>();
    ok->SetTimerPopup(
        rules::LocalText(kSlotSheet, 11),
        [weak] {
          auto* self = weak.Get();
          return self ? self->GetTimerString() : std::string();
        },
        rules::LocalText("String_UI_MiniGame", 6), base::SaturatingMul(wholeSec, base::kNanoPerSec),
        [] {
          if (auto* mm = SlotManager()) mm->MakePopup(PopupType::TicketShop);
        });
    return;
  }
  auto* hub = routine::HubIfAny<routine::HubMiniGame>();
  // Checked before anything is changed, so without a hub no coins leave the label and the input is
  // not blocked.
  if (!hub) return;
  // Only the shown count drops here; the inventory pays in PlaySlotmachineEffect. If the play
  // fails, GetCrownCoinCount brings the held count back.
  if (useForPlay.ItemType == static_cast<uint16_t>(ItemType::IT_CrownCoin)) {
    curCrownCoin = base::SaturatingSub(curCrownCoin, useForPlay.ItemCount);
    LabelUpdate();
  }
  BlockInput(true);
  awaitingReply_ = true;
  // Ties the reply and the watch to this one play. A callback carrying an older number is ignored.
  const int64_t serial = ++playSerial_;
  auto weak = WeakAs<SlotMachineUI>();
  hub->ReqPlayMiniGameSlotMachine(
      [weak, serial](const std::shared_ptr<pc::RspPlayMiniGame_data>& rsp) {
        auto* self = weak.Get();
        if (!self || serial != self->playSerial_) return;
        self->RspPlayMiniGameSlotMachine(rsp);
      });
  // The counter the hub raised is the one shown.
  playData = HeldSlotRecord();
  LabelUpdate();
  SlotPlay("default_touch");
  // Switched off and on again so that the click effect restarts even if it is still showing from
  // the last play.
  SlotShow(objBtnClickEff.Get(), false);
  SlotShow(objBtnClickEff.Get(), true);
  StartRoutine(ReplyWatch(this, serial));
}

// A refused play never calls back: after a while without a reply the screen lets go, shows the
// coins held again and plays nothing.
engine::Routine SlotMachineUI::ReplyWatch(SlotMachineUI* self, int64_t serial) {
  co_await engine::WaitRealSeconds{10.0};
  // An answered play has cleared awaitingReply_, and a newer one has raised the serial. In both
  // cases this watch has nothing left to release.
  if (!self->awaitingReply_ || serial != self->playSerial_) co_return;
  // Raising the serial makes a reply that still arrives fail its check, so it cannot start the
  // reels on a screen that has been handed back to the player.
  ++self->playSerial_;
  self->awaitingReply_ = false;
  self->BlockInput(false);
  self->GetCrownCoinCount();
  self->SetGameModeType();
}

void SlotMachineUI::RspPlayMiniGameSlotMachine(
    const std::shared_ptr<pc::RspPlayMiniGame_data>& rsp) {
  awaitingReply_ = false;
  // A reply without a result ends the play like a missing reply: input returns and the shown coins
  // go back to the held count.
  if (!rsp || !rsp->MiniGamePlayResult) {
    BlockInput(false);
    GetCrownCoinCount();
    SetGameModeType();
    return;
  }
  // Kept on the screen because Share reads the rewards and symbols later, when the routine has
  // ended.
  slotmachinePlayResult = *rsp->MiniGamePlayResult;
  StartRoutine(PlaySlotmachineEffect(this, slotmachinePlayResult));
}

// The result is taken by value, so the routine owns its copy across all its waits, whatever
// happens to slotmachinePlayResult meanwhile.
engine::Routine SlotMachineUI::PlaySlotmachineEffect(SlotMachineUI* self,
                                                     pc::MiniGamePlayResult result) {
  // Set before the cost is taken, so that an inventory announcement from DecreaseItem is ignored
  // by OnChangeInvenItem.
  self->playingSlotMachine = true;
  if (auto* items = routine::HubIfAny<routine::HubItems>())
    items->DecreaseItem(self->useForPlay.ItemType, self->useForPlay.ItemCount);
  self->SetGameCoinLabel();
  // The old jackpot has to be read before the record is overwritten two lines down; otherwise
  // start would equal end and nothing would count up.
  const float start = static_cast<float>(SlotJackpotHeld());
  const float end = static_cast<float>(result.JackpotRewardValue);
  if (auto rec = HeldSlotRecord()) rec->JackpotRewardValue = result.JackpotRewardValue;
  float t = 0;
  while (t <= 1.0f) {
    // At triple speed the count takes about a third of a second. From 1000 to 1600, t = 0.5 shows
    // 1300, and the frame that reaches t = 1 shows the end value itself.
    t += self->GetEngine().DeltaTime() * 3.0f;
    const float v = std::min(start + (end - start) * std::min(t, 1.0f), std::max(start, end));
    self->lbJackpotAccum->SetText(base::Grouped(static_cast<int64_t>(t >= 1.0f ? end : v)));
    co_await engine::NextFrame{};
  }
  // The marks of the previous play go before the cells roll again; they hang on the cells and
  // would otherwise travel with them.
  for (engine::Object* e : self->addedEffList) self->GetEngine().Destroy(e);
  self->addedEffList.clear();
  const std::vector<uint16_t> symbols = result.SelectedSymbolList.value_or(std::vector<uint16_t>{});
  // A position the server did not send gets a random symbol instead of reading past the list.
  const auto serverSymbol = [&symbols](std::size_t i) {
    return i < symbols.size() ? static_cast<SlotMachineSymbolType>(symbols[i]) : GetRandomSymbol();
  };
  // r is the reel being stopped, moved the cells passed in the current round, rolled the full
  // rounds of reel r. Reels before r stand still, and those from r on keep moving.
  int r = 0, moved = 0, rolled = 0;
  float soundTimer = 0;
  const auto& reels = self->reels_;
  if (static_cast<int>(reels.size()) < SlotCount) co_return;
  const float itemSize = static_cast<float>(reels[0]->itemSize);
  co_await engine::NextFrame{};
  while (r <= SlotCount - 1) {
    const float dt = self->GetEngine().DeltaTime();
    for (int k = r; k < SlotCount; ++k) reels[k]->MoveContent(-dt * movePerSec);
    soundTimer += dt;
    if (soundTimer >= 0.033f) {
      SlotPlay("randombox_normal_2");
      soundTimer = 0;
    }
    // The last reel is the clock for all of them, because it is the one that moves until the end.
    const int passed =
        static_cast<int>(std::fabs(reels[SlotCount - 1]->GetObject().LocalPosition().y / itemSize));
    // At most one step is handled per frame. After a long frame passed may be two ahead; moved
    // still rises by one and catches up in later frames, so no cell misses its new symbol.
    if (passed > moved) {
      const int d = moved;
      moved = d + 1;
      // Steps 0, 1, 2 and 3 of a round refresh cells 2, 1, 0 and 3, so the cells change from the
      // bottom of the view upwards and the hidden one comes last.
      int c = 2 - d;
      if (c < 0) c = 3;
      for (int k = r; k < SlotCount; ++k) {
        auto& cells = self->slotItems[k];
        if (cells.size() <= static_cast<std::size_t>(c)) continue;
        if (k != r) {
          cells[c]->SetSymbol(GetRandomSymbol());
          continue;
        }
        // The fourth step completes a round. The count and the positions of all reels start over
        // together, since passed is measured from the position and compared with moved.
        if (moved > 3) {
          rolled += 1;
          moved = 0;
          for (ui::UIWrapContentExt* reel : reels) reel->MoveContentReset();
        }
        // The first round of reel r writes the server's symbols, stored reel by reel with three
        // each: reel 1, cell 2 reads index 5. Cell 3 gets a random one, as it lies outside the
        // view.
        cells[c]->SetSymbol(c <= 2 && rolled == 0
                                ? serverSymbol(static_cast<std::size_t>(r * 3 + c))
                                : GetRandomSymbol());
        // Raising r ends this reel's movement and makes the next one the reel to stop. rolled
        // returns to 0 so that the next reel begins with its own server symbols.
        if (rolled == rollingCount) {
          SlotPlay(rules::ExistBonusSymbolAtSlot(symbols, r) ? "Slot_StopSymbol_Bonus"
                                                             : "Slot_StopSymbol_Normal_1");
          rolled = 0;
          r += 1;
        }
      }
    }
    if (r <= SlotCount - 1) co_await engine::NextFrame{};
  }
  // Matches are worked out from the server's list rather than from the cells, so what is marked
  // follows the result itself.
  const auto matched = rules::MatchedSlotSymbols(symbols, SlotRewardRows());
  if (!matched.empty()) {
    MarkMatched(
        matched, *self->objMatchedEff,
        [self] {
          std::vector<SlotMachineItem*> shown;
          for (int reel = 0; reel < SlotCount; ++reel)
            for (int c = 0; c < SlotResultCountPerSlot; ++c)
              if (static_cast<std::size_t>(c) < self->slotItems[reel].size())
                shown.push_back(self->slotItems[reel][c]);
          return shown;
        },
        &self->addedEffList);
    SlotPlay("Slot_WinSymbol");
    co_await engine::WaitSeconds{0.8};
  }
  const auto rewards = result.RewardItemList.value_or(std::vector<pc::InvenItem>{});
  // A ticket left from an earlier play must not be credited with this one. Only the first bonus
  // ticket entry in the rewards is taken.
  self->recieveTicket.reset();
  for (const auto& i : rewards)
    if (i.ItemType == static_cast<uint16_t>(ItemType::IT_SlotMachineBonusGameTicket)) {
      self->recieveTicket = i;
      break;
    }
  pc::InvenItem coins;
  coins.ItemType = static_cast<uint16_t>(ItemType::IT_CrownCoin);
  // Several coin entries are added up: 300 and 200 give one credit of 500. The sum may be 0, which
  // is why RecieveEffect tests the count and not just the presence.
  coins.ItemCount = rules::SumOfItem(rewards, coins.ItemType);
  self->crownCoin = coins;
  const bool jackpot = result.JackpotRewardItem &&
                       result.JackpotRewardItem->ItemType == coins.ItemType &&
                       result.JackpotRewardItem->ItemCount >= 1;
  if (jackpot) {
    SlotShow(self->objJackpot.Get(), true);
    SlotPlay("Slot_JackPot");
    self->lbJackpotGetCount->SetText(rules::LocalText(kSlotSheet, 5, base::Grouped(coins.ItemCount)));
    // The routine ends here with the winnings still held in crownCoin and recieveTicket. Input is
    // released so that the panel's buttons work, and closing the panel credits them through
    // CreditJackpot.
    self->playingSlotMachine = false;
    self->BlockInput(false);
    co_return;
  }
  switch (rules::SlotWinKindOf(coins.ItemCount, SlotBigWinCount())) {
    case rules::SlotWinKind::None:
      // Also needed without coins: the play may have won a ticket, and RecieveEffect is what
      // releases the input.
      self->StartRecieveEffect();
      co_return;
    case rules::SlotWinKind::Win:
      SlotShow(self->objWin.Get(), true);
      SlotPlay("get_reward");
      self->lbWinGetCount->SetText(rules::LocalText(kSlotSheet, 5, base::Grouped(coins.ItemCount)));
      co_await engine::WaitSeconds{1.0};
      SlotShow(self->objWin.Get(), false);
      self->StartRecieveEffect();
      co_return;
    case rules::SlotWinKind::BigWin:
      SlotShow(self->objBigWin.Get(), true);
      SlotPlay("Slot_BigWin");
      self->lbBigWinGetCount->SetText(rules::LocalText(kSlotSheet, 5, base::Grouped(coins.ItemCount)));
      SlotPlay("Slot_DropCoinPile");
      // As with the jackpot, the screen waits for the player; OnClickCloseBigWinObj starts
      // RecieveEffect, which credits the coins.
      self->BlockInput(false);
      self->playingSlotMachine = false;
      co_return;
  }
}

void SlotMachineUI::StartRecieveEffect() { StartRoutine(RecieveEffect(this)); }

// Credits what the play won and shows it, coins first and then the bonus ticket. Each of the three
// cases, coins alone, a ticket with or without coins, or neither, releases the input and
// playingSlotMachine at its own point.
engine::Routine SlotMachineUI::RecieveEffect(SlotMachineUI* self) {
  // Taken again here because a big win released both while its panel was open.
  self->BlockInput(true);
  self->playingSlotMachine = true;
  self->playingRecievedCoinEffect = true;
  const bool coins = self->crownCoin && self->crownCoin->ItemCount > 0;
  const bool ticket = self->recieveTicket && self->recieveTicket->ItemCount > 0;
  auto* items = routine::HubIfAny<routine::HubItems>();
  if (coins) {
    // With coins alone the player may start the next play while the coins still fly. With a ticket
    // as well, the screen stays locked until the ticket has been shown.
    if (!ticket) {
      self->SetGameModeType();
      self->BlockInput(false);
      self->playingSlotMachine = false;
    }
    SlotShow(self->objCoinGlowEff.Get(), true);
    SlotShow(self->objCrownCoinMoveEff.Get(), true);
    widgets::TweenPosition* flight = self->tpCrownCoinMove.Get();
    flight->from = self->objCrownCoinMoveEff->LocalPosition();
    flight->to = self->objCrownCoinMoveTarget->LocalPosition();
    flight->PlayForward();
    // The amount is copied and crownCoin emptied before the first wait, since a new play may fill
    // crownCoin during it. The inventory is credited before the animation too, so the winnings do
    // not depend on its finishing.
    const int64_t amount = self->crownCoin->ItemCount;
    if (items) items->IncreaseItem(*self->crownCoin);
    self->crownCoin.reset();
    co_await engine::WaitSeconds{0.5};
    SlotShow(self->objCrownCoinRaiseEff.Get(), true);
    SlotPlay("Slot_DropCoin_Short");
    self->tsCrowonCoin->PlayForward();
    const float duration = self->tsCrowonCoin->duration;
    const float from = static_cast<float>(self->curCrownCoin);
    const float to = static_cast<float>(base::SaturatingAdd(self->curCrownCoin, amount));
    // Halfway from 100 with 50 won the label reads 125. The loop stops short of the full duration,
    // so the exact total is written after it.
    for (float time = 0; time < duration; time += self->GetEngine().DeltaTime()) {
      self->lbCrownCoin->SetText(
          std::to_string(static_cast<int64_t>(from + (to - from) * (time / duration))));
      co_await engine::NextFrame{};
    }
    // Adds to the count as it stands now, not to the one the count-up began with. From 500 with
    // 200 won, a play paid with 50 coins in the meantime ends at 650.
    self->curCrownCoin = base::SaturatingAdd(self->curCrownCoin, amount);
    self->lbCrownCoin->SetText(std::to_string(self->curCrownCoin));
    self->tsCrowonCoin->ResetToBeginning();
    co_await engine::WaitSeconds{0.8};
    SlotShow(self->objCoinGlowEff.Get(), false);
    SlotShow(self->objCrownCoinMoveEff.Get(), false);
    SlotShow(self->objCrownCoinRaiseEff.Get(), false);
    self->tpCrownCoinMove->ResetToBeginning();
  }
  // If a ticket follows, playingSlotMachine is still set, so the inventory news of its credit
  // stays ignored until SetGameModeType below.
  self->playingRecievedCoinEffect = false;
  if (ticket) {
    SlotShow(self->objBonus.Get(), true);
    SlotPlay("get_reward");
    self->lbBonusGetCount->SetText(
        rules::LocalText(kSlotSheet, 5, base::Grouped(self->recieveTicket->ItemCount)));
    co_await engine::WaitSeconds{1.0};
    SlotShow(self->objBonus.Get(), false);
    SlotShow(self->objGetBonusTicketEff.Get(), true);
    co_await engine::WaitSeconds{0.5};
    SlotPlay("Slot_GetBonusTicket");
    // The hub is looked up again because several waits lie between this point and the first
    // lookup.
    if (auto* it = routine::HubIfAny<routine::HubItems>()) it->IncreaseItem(*self->recieveTicket);
    co_await engine::WaitSeconds{0.5};
    SlotShow(self->objGetBonusTicketEff.Get(), false);
    self->recieveTicket.reset();
    // Comes after the credit, so the mode choice already counts the new ticket.
    self->SetGameModeType();
    self->BlockInput(false);
    self->playingSlotMachine = false;
  }
  // Neither branch above ran, so the screen is released here; without this a losing play would
  // leave it locked.
  if (!coins && !ticket) {
    self->SetGameModeType();
    self->BlockInput(false);
    self->playingSlotMachine = false;
  }
}

// Credits a jackpot without the flying coins. playingSlotMachine is already clear by then, so the
// inventory news may refresh the screen at once.
void SlotMachineUI::CreditJackpot() {
  auto* items = routine::HubIfAny<routine::HubItems>();
  if (crownCoin && items) items->IncreaseItem(*crownCoin);
  // The bonus ticket a jackpot play won goes with its coins.
  if (recieveTicket && recieveTicket->ItemCount > 0 && items) items->IncreaseItem(*recieveTicket);
  // Emptied so that a second call has nothing more to credit.
  crownCoin.reset();
  recieveTicket.reset();
  SlotShow(objJackpot.Get(), false);
  // The credit already told the inventory hooks; read the count it left.
  GetCrownCoinCount();
  SetGameModeType();
}

void SlotMachineUI::OnClickCloseBigWinObj() {
  SlotShow(objBigWin.Get(), false);
  StartRecieveEffect();
}

void SlotMachineUI::OnClickCloseJackpotObj() { CreditJackpot(); }

// Steps back one level at a time: an open big win or jackpot panel is closed and its winnings
// credited, and only with neither open does the machine itself close.
void SlotMachineUI::OnClickBackButton() {
  if (objBigWin->ActiveSelf()) {
    OnClickCloseBigWinObj();
  } else if (!objJackpot->ActiveSelf()) {
    if (auto* m = SlotManager()) m->ClosePopup(PopupType::SlotMachine);
  } else {
    CreditJackpot();
  }
}

void SlotMachineUI::OnClickCloseButton() {
  if (auto* m = SlotManager()) m->CloseAllPopup();
}

void SlotMachineUI::OnClickInfoBtn() {
  if (auto* m = SlotManager()) m->MakePopup(PopupType::SlotMachineHelp);
}

void SlotMachineUI::OnClickCrownCoinBuyBtn() {
  if (auto* m = SlotManager()) m->MakePopup(PopupType::TicketShop);
}

void SlotMachineUI::OnClickExchangeStoreBtn() {
  if (auto* shop = routine::HubIfAny<routine::HubIntegratedShop>())
    shop->OpenIntegratedShopPopup(nDataTables::IntegrateShopType::IST_CrownCoin);
}

// Builds the link from the last result kept by RspPlayMiniGameSlotMachine. The nickname is filled
// in only when the town info holds the lord's data.
void SlotMachineUI::Share(nDataTables::ChattingMessageType type) {
  core::MinigameResultLink link;
  if (core::GameData::MyTownInfo) {
    const auto& lord = core::GameData::MyTownInfo->MyLordInfo_data;
    if (lord && lord->LordInfo) link.nickname = lord->LordInfo->Nickname;
  }
  link.reward = slotmachinePlayResult.RewardItemList.value_or(std::vector<pc::InvenItem>{});
  link.symbolList = slotmachinePlayResult.SelectedSymbolList.value_or(std::vector<uint16_t>{});
  auto* m = SlotManager();
  if (!m) return;
  engine::Object* popup = m->MakePopup(PopupType::MailShared);
  // The link and the message type travel as queued arguments in this order, and the receiving
  // popup reads them by position.
  if (auto* c = popup ? popup->GetComponent<ui::PopupController>() : nullptr)
    c->SetQueuedArgs({link, type});
}

void SlotMachineUI::OnClickBigWinShare() {
  Share(nDataTables::ChattingMessageType::CMT_MinigameReward);
}

void SlotMachineUI::OnClickJackpotShare() {
  Share(nDataTables::ChattingMessageType::CMT_SlotMachineJackPot);
}

// ---- Help --------------------------------------------------------------------------------

void SlotMachineHelpItem::SetData(SlotMachineSymbolType symbol) {
  if (const auto* d = SlotDisplayOf(symbol)) spSymbole->SetSpriteName(d->IconName);
  std::vector<nDataTables::cSlotMachine_Reward> rows;
  for (const auto& r : SlotRewardRows())
    if (r.SlotMachineSymbolType == symbol) rows.push_back(r);
  // Finds the line's object or creates it, so a view that lacks some lines still gets its full
  // set.
  auto line = [this](int i) {
    engine::Object* o = widgets::FindOrCreatePath(GetObject(), "Lines/" + std::to_string(i));
    return o;
  };
  auto label = [](engine::Object* o, const char* name) {
    return SlotComponentOn<widgets::UILabel>(*widgets::FindOrCreatePath(*o, name));
  };
  auto sprite = [](engine::Object* o, const char* name) {
    return SlotComponentOn<widgets::UISprite>(*widgets::FindOrCreatePath(*o, name));
  };
  // The three parallel lists, one entry per reward line.
  lbNeedSymbolCount.clear();
  spRewardIcon.clear();
  lbRewardCount.clear();
  for (int i = 0; i < kLines; ++i) {
    lbNeedSymbolCount.push_back(label(line(i), "Need"));
    spRewardIcon.push_back(sprite(line(i), "Icon"));
    lbRewardCount.push_back(label(line(i), "Count"));
  }
  if (symbol == SlotMachineSymbolType::SMST_Jackpot) {
    if (!rows.empty()) lbNeedSymbolCount[0]->SetText(std::to_string(rows.front().SymbolCount));
    for (const auto& j : datatables::MiniGameTable()->MiniGame_JackPot)
      if (j.MiniGameType == MiniGameType::MGT_SlotMachine) {
        G::SetItemIconSprite(spRewardIcon[0], j.JackPotRewardType);
        lbRewardCount[0]->SetText(rules::LocalText(
            kSlotSheet, 32, base::Grouped(j.JackPotBasicRewardValue), base::Grouped(j.JackPotRewardMaxValue)));
        break;
      }
    return;
  }
  // The highest symbol count comes first: rows with 3, 5 and 4 are listed as 5, 4, 3. Rows with
  // equal counts keep their table order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.SymbolCount > b.SymbolCount; });
  for (int i = 0; i < kLines; ++i) {
    // Lines beyond the rows are hidden, and rows beyond kLines are not shown.
    const bool shown = i < static_cast<int>(rows.size());
    lbNeedSymbolCount[i]->GetObject().SetActive(shown);
    spRewardIcon[i]->GetObject().SetActive(shown);
    lbRewardCount[i]->GetObject().SetActive(shown);
    if (!shown) continue;
    const auto& r = rows[i];
    lbNeedSymbolCount[i]->SetText(std::to_string(r.SymbolCount));
    G::SetItemIconSprite(spRewardIcon[i], r.RewardItem1);
    // Bonus tickets have a text of their own; other rewards use the same count text as the
    // machine's win panels.
    lbRewardCount[i]->SetText(rules::LocalText(
        kSlotSheet, r.RewardItem1 == ItemType::IT_SlotMachineBonusGameTicket ? 20 : 5,
        base::Grouped(r.RewardItem1Count)));
  }
}

void SlotMachineHelpUI::Awake() {
  PopupController::Awake();
  widgets::EventDelegate::Set(btnBack->onClick, [weak = WeakAs<SlotMachineHelpUI>()] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
  Build();
}

void SlotMachineHelpUI::Build() {
  auto table = datatables::MiniGameTable();
  for (const auto& f : table->MiniGame_Free)
    if (f.MiniGameType == MiniGameType::MGT_SlotMachine) {
      lbHowToPlay->SetText(rules::LocalText(kSlotSheet, 16, std::to_string(f.ChargeCount)));
      break;
    }
  for (const auto& j : table->MiniGame_JackPot)
    if (j.MiniGameType == MiniGameType::MGT_SlotMachine) {
      lbJackpotInfo->SetText(rules::LocalText(kSlotSheet, 31, base::Grouped(j.JackPotRewardMaxValue)));
      break;
    }
  // The jackpot entry is filled in place, whereas the bonus and the remaining symbols are copies
  // of hidden templates.
  SlotComponentOn<SlotMachineHelpItem>(*jackpotItem)->SetData(SlotMachineSymbolType::SMST_Jackpot);
  GetEngine().DestroyChildren(bigItemParent.Get());
  GetEngine().DestroyChildren(smallItemParent.Get());
  objHelpBigItem->SetActive(false);
  objHelpSmallItem->SetActive(false);
  widgets::CopyTemplate<SlotMachineHelpItem>(GetEngine(), *objHelpBigItem, bigItemParent.Get(), "1")
      ->SetData(SlotMachineSymbolType::SMST_Bonus);
  // Runs up to and including the count, because symbol values start at 1. Each copy is named after
  // its symbol number.
  for (int s = 3; s <= rules::kSlotMachineSymbolTypeCount; ++s)
    widgets::CopyTemplate<SlotMachineHelpItem>(GetEngine(), *objHelpSmallItem,
                                               smallItemParent.Get(), std::to_string(s))
        ->SetData(static_cast<SlotMachineSymbolType>(s));
  SlotComponentOn<widgets::UIGrid>(*smallItemParent)->Reposition();
  // The local variable table hides the member of the same name, so this-> is needed to reach the
  // layout.
  SlotComponentOn<widgets::UITable>(*this->table)->Reposition();
}

void SlotMachineHelpUI::OnClickBackButton() {
  if (auto* m = SlotManager()) m->ClosePopup(PopupType::SlotMachineHelp);
}

// ---- Shared result -----------------------------------------------------------------------

void SlotMachineShareInfoPopup::Awake() {
  PopupController::Awake();
  EnsureWinMarks(*effectList);
  // The template gets its component before SetInfo copies cells from it, and is then hidden.
  SlotComponentOn<SlotMachineItem>(*itemObj);
  itemObj->SetActive(false);
  widgets::EventDelegate::Set(btnBack->onClick, [weak = WeakAs<SlotMachineShareInfoPopup>()] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
}

void SlotMachineShareInfoPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  // The pointer form of any_cast gives null for another type, so an argument that is not exactly a
  // list of uint16_t is ignored instead of throwing.
  if (const auto* list = std::any_cast<std::vector<uint16_t>>(&args[0])) SetInfo(*list);
}

void SlotMachineShareInfoPopup::SetInfo(const std::vector<uint16_t>& symbols) {
  // The old cells go before the new list is checked, so a rejected list leaves an empty grid
  // rather than the previous result.
  GetEngine().DestroyChildren(&grid->GetObject());
  slotInfo.clear();
  // Another lord's link: only a whole result of real symbols is drawn.
  const std::size_t cells = SlotMachineUI::SlotCount * SlotMachineUI::SlotResultCountPerSlot;
  if (symbols.size() != cells) return;
  // Valid symbols run from 1 to the symbol count; a single 0 or a higher value rejects the whole
  // list.
  for (uint16_t s : symbols)
    if (s < 1 || s > rules::kSlotMachineSymbolTypeCount) return;
  slotInfo = symbols;
  std::vector<SlotMachineItem*> items;
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    auto* item = widgets::CopyTemplate<SlotMachineItem>(GetEngine(), *itemObj, &grid->GetObject(),
                                                        std::to_string(i));
    item->SetSymbol(static_cast<SlotMachineSymbolType>(symbols[i]));
    items.push_back(item);
  }
  grid->Reposition();
  // No list of marks is kept: they are children of the cells, which the next SetInfo destroys
  // along with the grid's content.
  MarkMatched(
      rules::MatchedSlotSymbols(symbols, SlotRewardRows()), *effectList, [&items] { return items; },
      nullptr);
}

void SlotMachineShareInfoPopup::OnClickBackButton() {
  if (auto* m = SlotManager()) m->ClosePopup(PopupType::SlotMachineShareInfo);
}

// Ties the three popup types to their controllers, so that MakePopup calls such as the one in
// OnClickInfoBtn have a class to open.
void RegisterSlotMachineScreens() {
  ui::UIManager::RegisterPopupController<SlotMachineUI>(PopupType::SlotMachine);
  ui::UIManager::RegisterPopupController<SlotMachineHelpUI>(PopupType::SlotMachineHelp);
  ui::UIManager::RegisterPopupController<SlotMachineShareInfoPopup>(
      PopupType::SlotMachineShareInfo);
}

}  // namespace content
