/*
 * Runs the card game popup, its three card slots and its help page. A click on play is checked
 * against the daily limit and the held tickets, then sent to the server; the answer returns
 * through an observer on the same object. The table turns the drawn symbols into rows, fills the
 * slots and starts one opening routine per row with staggered delays. The slot of the last row
 * holds a callback that credits the rewards, resets the slots and unlocks input. The flag playing_
 * spans that path, so a second play cannot start before the reset has run.
 */
#include "content/event/CardGameScreens.h"

#include <algorithm>

#include "base/Format.h"
#include "base/NanoTicks.h"
#include "base/SaturatingCast.h"
#include "content/items/ItemSlot.h"
#include "content/shop/TicketShopUI.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyTownInfo.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "engine/Engine.h"
#include "routine/HubAccess.h"
#include "routine/event/HubMiniGame.h"
#include "routine/item/HubIntegratedShop.h"
#include "routine/item/HubItems.h"
#include "rules/device/LocalSave.h"
#include "rules/device/TableCache.h"
#include "rules/event/MiniGameRules.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/enums/SystemEnums.h"
#include "ui/HelpPopups.h"
#include "ui/HudWidgets.h"
#include "ui/Popups.h"
#include "widgets/Layout.h"
#include "widgets/ViewTemplate.h"

namespace content {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using nDataTables::CardGameWinType;
using nDataTables::ItemType;
using nDataTables::MiniGameModeType;
using nDataTables::MiniGameType;
using ui::PopupType;
using CardState = CardGameSlot::eAnimationState;

namespace {

constexpr const char* kCardSheet = "String_UI_SlotMachine";

// Null while no UI manager exists; the callers below test for that and drop the sound, popup or
// input block.
ui::UIManager* CardManager() {
  return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
}

void CardShow(engine::Object* o, bool shown) {
  if (o) o->SetActive(shown);
}

void CardSound(const char* name) {
  if (auto* m = CardManager()) m->PlaySE(name);
}

// Finds the table row of a symbol by a linear scan; the first match wins and an unknown symbol
// gives null. The pointer goes into the table itself, so the rows kept in the slots and in rows_
// are valid for as long as that table stays in place.
const nDataTables::cCardGame_SymbolMatchList* CardRowOf(uint16_t symbol) {
  for (const auto& r : datatables::MiniGameTable()->CardGame_SymbolMatchList)
    if (static_cast<uint16_t>(r.CardSymbolType) == symbol) return &r;
  return nullptr;
}

// Fetches the record anew at each call, since the held one can be replaced. Null means no town
// info or no record, which the callers count as zero plays. The shared_ptr keeps the record alive
// while it is in use.
std::shared_ptr<pc::RspGetLordMiniGameInfo_data> HeldCardRecord() {
  const auto& t = core::GameData::MyTownInfo;
  return t ? t->CardGamePlayData : nullptr;
}

// Sits on the same object as CardGameUI and passes game notifications on to it. Both inventory
// hooks lead to SetUI, because a changed item count can alter the coin label, the chosen ticket
// and the play button.
class CardGameObserver : public core::GameNotification {
 public:
  void OnChangeInvenItem() override {
    Forward([](CardGameUI& s) { s.SetUI(); });
  }
  void OnChangeTicketInvenItem() override {
    Forward([](CardGameUI& s) { s.SetUI(); });
  }
  void OnResetMiniGameFreeTicket(MiniGameType type) override {
    Forward([type](CardGameUI& s) { s.OnResetMiniGameFreeTicket(type); });
  }
  void OnPlayCardGameResult(const pc::MiniGamePlayResult& result) override {
    Forward([&result](CardGameUI& s) { s.OnPlayCardGameResult(result); });
  }

 private:
  template <class F>
  void Forward(F f) {
    // Looked up at each notification instead of stored, so nothing is called when the object has
    // no CardGameUI.
    if (auto* s = GetObject().GetComponent<CardGameUI>()) f(*s);
  }
};

}  // namespace

// ---- Slot --------------------------------------------------------------------------------

void CardGameSlot::Awake() {
  View::Awake();
  // Without the view's art each face and effect is a named sprite, so a dump tells them apart.
  const std::pair<engine::Object*, const char*> looks[] = {
      {FrontObj.Get(), "card_front"},
      {BackObj.Get(), "card_back"},
      {OpenEffObj.Get(), "fx_card_open"},
      {GoldCardObj.Get(), "card_frame_gold"},
      {GoldCardEffObj.Get(), "fx_card_gold"},
      {RedCardObj.Get(), "card_frame_red"},
      {RedCardEffObj.Get(), "fx_card_red"},
      {MultipleCardObj.Get(), "card_multiple"},
      {MultipleEffObj.Get(), "fx_card_multiple"},
      {DestoryEffObj.Get(), "fx_card_destroy"},
      {OutObj.Get(), "card_out"},
      {ChainPlusEffObj.Get(), "fx_card_chain_plus"},
      {ChainResultEffObj.Get(), "fx_card_chain_result"}};
  for (const auto& [o, sprite] : looks)
    if (o && !o->GetComponent<widgets::UISprite>())
      o->AddComponent<widgets::UISprite>()->SetSpriteName(sprite);
  Init();
}

// Puts the card face down and hides what a play may have switched on. Awake uses it for the first
// state, Idle between plays, and DestroyAnimation to wipe a half-opened card. An effect added to
// the slot must join this list, or it stays visible into the next play.
void CardGameSlot::Init() {
  for (engine::Object* o :
       {OpenEffObj.Get(), MultipleCardObj.Get(), MultipleEffObj.Get(), DestoryEffObj.Get(),
        FrontObj.Get(), OutObj.Get(), GoldCardObj.Get(), GoldCardEffObj.Get(), RedCardObj.Get(),
        RedCardEffObj.Get(), &ItemSprite->GetObject(), &ItemAmountLabel->GetObject(),
        &ItemCountLabel->GetObject(), &MulitpleLabel->GetObject(), &MulitCalcLabel->GetObject(),
        ChainPlusEffObj.Get(), ChainResultEffObj.Get()})
    CardShow(o, false);
  MulitlpeLabelTween->ResetToBeginning();
  CardShow(BackObj.Get(), true);
  // OpenAnimation hides this object for a red card without a multiplier, so it has to come back
  // here.
  CardShow(&ItemCardTween->GetObject(), true);
}

widgets::UITweener* CardGameSlot::TweenOn(engine::Object* o) {
  return o ? o->GetComponent<widgets::UITweener>() : nullptr;
}

namespace {

// Rewinds first, because a tween that reached its end in an earlier play would have nothing left
// to run. Null is accepted, as TweenOn returns it for an effect without a tween.
void ReplayTween(widgets::UITweener* t) {
  if (!t) return;
  t->ResetToBeginning();
  t->PlayForward();
}

}  // namespace

// Loads one card for the coming play without showing anything; OpenAnimation switches the labels
// on later. The card gets the whole row and slot lists to reach its neighbours: a lose card
// destroys those after it, an item card replays the multiplier cards before it. An index past the
// rows, as slot 2 has when two cards were drawn, gets a null row.
void CardGameSlot::SetData(int32_t index,
                           const std::vector<const nDataTables::cCardGame_SymbolMatchList*>& rows,
                           const std::vector<CardGameSlot*>& slots, int32_t multiple) {
  curIdx = index;
  cardDataList = rows;
  cardSlotList = slots;
  curCardData = index < static_cast<int32_t>(rows.size()) ? rows[index] : nullptr;
  multipleValue = multiple;
  // Drops the callback of the previous play, whose last card may have been in another slot.
  // SetCardData therefore has to install the new one after its SetData loop.
  EndCallback = nullptr;
  if (curCardData && curCardData->CardGameWinType == CardGameWinType::CGWT_MultipleType)
    MulitpleLabel->SetText(
        rules::LocalText(kCardSheet, 37, std::to_string(curCardData->MultipleValue)));
  if (curCardData && curCardData->CardGameWinType == CardGameWinType::CGWT_ItemType) {
    const auto* display = G::GetItem_Display(curCardData->ItemType);
    G::SetItemIconSprite(ItemSprite.Get(), display, curCardData->ItemType);
    // Without an icon text key the label is emptied, so the amount of an earlier item does not
    // linger.
    ItemAmountLabel->SetText(display && display->ItemIconStringKey != 0 ? G::GetItemAmount(display)
                                                                        : std::string());
    ItemCountLabel->SetText(
        rules::LocalText(kCardSheet, 37, base::Format("{0:N0}", curCardData->ItemCount)));
  }
  MulitCalcLabel->SetText(rules::LocalText(kCardSheet, 37, std::to_string(multipleValue)));
}

void CardGameSlot::StopAnimation() { CardAnimation.Stop(); }

// Plays a state with the delays stored by the last full call. A lose card uses this on later
// slots, which works because PlayAnimation has given those slots their delays before the first
// card turns.
void CardGameSlot::PlayAni(eAnimationState state) {
  PlayAni(state, openDelay, chainDelay, multiCalcDelay, multiCardEffDelay, destroyDelay);
}

// Stores the delays, then switches state. Idle, Open and Destroy stop the running routine first,
// so two of them do not move the same card at once; MultipleEff leaves it alone and adds its
// effects on top of a card that is already open.
void CardGameSlot::PlayAni(eAnimationState state, float open, float chain, float multiCalc,
                           float multiCardEff, float destroy) {
  openDelay = open;
  chainDelay = chain;
  multiCalcDelay = multiCalc;
  multiCardEffDelay = multiCardEff;
  destroyDelay = destroy;
  switch (state) {
    case eAnimationState::Idle:
      StopAnimation();
      Init();
      return;
    case eAnimationState::Open:
      StopAnimation();
      CardAnimation = StartRoutine(OpenAnimation(this));
      return;
    case eAnimationState::MultipleEff:
      CardShow(MultipleEffObj.Get(), true);
      CardShow(MultipleCardObj.Get(), true);
      ReplayTween(MulitlpeLabelTween.Get());
      ReplayTween(MultipleCardTween.Get());
      return;
    case eAnimationState::Destroy:
      StopAnimation();
      CardAnimation = StartRoutine(DestroyAnimation(this, destroyDelay));
      return;
  }
}

void CardGameSlot::End() {
  // The callback may reset every slot, this one included: call a copy.
  if (auto cb = EndCallback) cb();
}

// Turns one card over in timed steps and finishes with End. With an openDelay of 0.4 the effect
// starts at 0.4 s and the front shows at 1.1 s, after the OpenTime of 0.7. Destroy or Idle can
// cancel it at a wait, and End is then not reached from here; a destroyed card reports its end
// from DestroyAnimation instead.
engine::Routine CardGameSlot::OpenAnimation(CardGameSlot* self) {
  co_await engine::WaitSeconds{self->openDelay};
  CardShow(self->OpenEffObj.Get(), true);
  co_await engine::WaitSeconds{OpenTime};
  CardShow(self->FrontObj.Get(), true);
  CardShow(self->BackObj.Get(), false);
  const auto* row = self->curCardData;
  // A card without a row stays face down and ends.
  if (!row) {
    CardShow(self->FrontObj.Get(), false);
    CardShow(self->BackObj.Get(), true);
    self->End();
    co_return;
  }
  switch (row->CardGameWinType) {
    case CardGameWinType::CGWT_MultipleType:
      CardShow(&self->MulitpleLabel->GetObject(), true);
      CardShow(self->MultipleCardObj.Get(), true);
      self->MultipleCardTween->ResetToBeginning();
      CardSound("CardOpen");
      // The value was set by SetCardData from the chain of the whole draw; at 0 the card ends
      // without the chain effect and its extra wait.
      if (self->multipleValue > 0) {
        co_await engine::WaitSeconds{self->chainDelay};
        CardShow(self->ChainPlusEffObj.Get(), true);
        ReplayTween(self->ChainPlusEffTween());
      }
      break;
    case CardGameWinType::CGWT_LoseType: {
      CardShow(self->OutObj.Get(), true);
      for (auto* t : self->OutObj->GetComponentsInChildren<widgets::UITweener>(true))
        ReplayTween(t);
      // The smaller size bounds the loop: with two rows and three slots n is 2, so slot 2, which
      // holds no card, is left alone.
      const int n =
          static_cast<int>(std::min(self->cardDataList.size(), self->cardSlotList.size()));
      // Destroy cancels openings that are still waiting. With openings 0.2 s apart, a lose card in
      // slot 0 turns at 0.7 s, while slots 1 and 2 would turn at 0.9 and 1.1 s; both blow up
      // instead, and slot 2 still fires the callback that ends the play. If the lose card is
      // itself the last, the loop does nothing and End below fires it.
      for (int i = self->curIdx + 1; i < n; ++i) self->cardSlotList[i]->PlayAni(CardState::Destroy);
      break;
    }
    case CardGameWinType::CGWT_ItemType: {
      CardSound("CardOpen");
      self->ItemCardTween->ResetToBeginning();
      CardShow(&self->ItemSprite->GetObject(), true);
      CardShow(&self->ItemAmountLabel->GetObject(), true);
      CardShow(&self->ItemCountLabel->GetObject(), true);
      const int64_t standard =
          G::GetConstIntValue(nDataTables::ConstValueType::CVT_CardGameRewardStandard);
      const int64_t value = rules::CardItemValue(row->ItemCount, self->multipleValue);
      // Below the configured standard the frame is gold, from it upward red: with a standard of
      // 1000, a value of 999 is gold and 1000 is red. The value includes the multiplier, so the
      // same item can get either frame.
      const bool gold = value < standard;
      CardShow(gold ? self->GoldCardObj.Get() : self->RedCardObj.Get(), true);
      if (self->multipleValue > 0) {
        ReplayTween(self->MultipleEffTween.Get());
        co_await engine::WaitSeconds{self->chainDelay};
        CardShow(self->ChainResultEffObj.Get(), true);
        ReplayTween(self->ChainResultEffTween());
        co_await engine::WaitSeconds{self->multiCalcDelay};
        self->ItemCardTween->PlayForward();
        CardShow(gold ? self->GoldCardEffObj.Get() : self->RedCardEffObj.Get(), true);
        CardShow(&self->MulitCalcLabel->GetObject(), true);
        co_await engine::WaitSeconds{self->multiCardEffDelay};
        // Walks back over the unbroken run of multiplier cards in front of this item and replays
        // their effect. For item, multiplier, item with this card at index 2, slot 1 replays and
        // slot 0 ends the walk; a card without a row ends it too.
        for (int i = self->curIdx - 1; i >= 0; --i) {
          const auto* before =
              i < static_cast<int>(self->cardDataList.size()) ? self->cardDataList[i] : nullptr;
          if (!before || before->CardGameWinType != CardGameWinType::CGWT_MultipleType) break;
          if (i < static_cast<int>(self->cardSlotList.size()))
            self->cardSlotList[i]->PlayAni(CardState::MultipleEff);
        }
      } else if (!gold) {
        // Without a multiplier a red card shows its effect at once and gives up the ItemCard
        // object; a gold one gets no effect.
        CardShow(self->RedCardEffObj.Get(), true);
        CardShow(&self->ItemCardTween->GetObject(), false);
      }
      break;
    }
    default:
      break;
  }
  self->End();
}

// Blows up a card instead of opening it. Init wipes what a cancelled opening left, so the back
// shows during the blast; after the delay both faces go, leaving a gap until Idle resets the slot.
// End still runs, since this may be the last card of the play.
engine::Routine CardGameSlot::DestroyAnimation(CardGameSlot* self, float delay) {
  self->Init();
  CardShow(self->DestoryEffObj.Get(), true);
  CardSound("battle_explosion");
  co_await engine::WaitSeconds{delay};
  CardShow(self->FrontObj.Get(), false);
  CardShow(self->BackObj.Get(), false);
  self->End();
}

// ---- Table -------------------------------------------------------------------------------

void CardGameUI::Awake() {
  PopupController::Awake();
  const std::pair<widgets::Part<widgets::UIButton>*, void (CardGameUI::*)()> buttons[] = {
      {&PlayBtn, &CardGameUI::OnClickPlayBtn},
      {&ExchangeStoreBtn, &CardGameUI::OnClickExchangeStoreBtn},
      {&HelpBtn, &CardGameUI::OnClickHelpBtn},
      {&CloseBtn, &CardGameUI::OnClickCloseButton},
      {&BackBtn, &CardGameUI::OnClickBackButton}};
  for (const auto& [part, fn] : buttons) {
    // The handlers hold a weak reference, so a click that arrives after the screen is gone does
    // nothing.
    auto weak = WeakAs<CardGameUI>();
    widgets::EventDelegate::Set((*part)->onClick, [weak, fn] {
      if (auto* self = weak.Get()) (self->*fn)();
    });
  }
  // Clears the children the view came with, so that slot i is the child named i. CardSlotList
  // keeps plain pointers to components on these children and does not own them.
  GetEngine().DestroyChildren(Cards.Get());
  CardSlotList.clear();
  for (int i = 0; i < kSlotCount; ++i)
    CardSlotList.push_back(Cards->CreateChild(std::to_string(i))->AddComponent<CardGameSlot>());
  if (!GetObject().GetComponent<CardGameObserver>()) GetObject().AddComponent<CardGameObserver>();
  // The tickets the lord holds, with the way to the ticket shop.
  if (!GetObject().Find("Ticket")) widgets::AddChild(GetObject(), "UI/MiniGame/CardGameTicketView");
  if (engine::Object* ticket = GetObject().Find("Ticket"))
    if (auto* view = ticket->GetComponent<ui::ItemViewUI>()) view->FillNow();
  Init();
  // Attached after Init, whose SetUI call has already put the toggle into its saved state, so that
  // first setting cannot reach this handler.
  widgets::EventDelegate::Set(AccelerationToggle->onChange, [weak = WeakAs<CardGameUI>()] {
    if (auto* self = weak.Get()) self->OnChangeAccelerationToggle();
  });
}

void CardGameUI::Init() {
  // Without an attribute row for the card game the limit stays 0, and OnClickPlayBtn then refuses
  // to play, as 0 minus 0 is below 1.
  PlayLimitCount = 0;
  for (const auto& r : datatables::MiniGameTable()->MiniGame_Attribute)
    if (r.MiniGameType == MiniGameType::MGT_CardGame) {
      PlayLimitCount = r.PlayLimitCount;
      break;
    }
  CardGamePlayData = HeldCardRecord();
  SetUI();
}

// Redraws the counters, the toggle and the play button from the data held now, and chooses the
// ticket for the next play. It may also run during a play, as it leaves the slots and playing_
// alone.
void CardGameUI::SetUI() {
  LuckyCoinLabel->SetText(std::to_string(G::GetItemCount(ItemType::IT_LuckyCoin)));
  // A recharge replaces the held record; the counts shown follow the one held now.
  CardGamePlayData = HeldCardRecord();
  const auto& rec = CardGamePlayData;
  // A missing record counts as no plays: a limit of 10 then shows 10, while 3 recorded plays leave
  // 7.
  const int64_t daily = rec ? rec->DailyPlayCount : 0;
  RemainCountLabel->SetText(rules::LocalText(
      kCardSheet, 28,
      std::to_string(base::SaturatingSub(static_cast<int64_t>(PlayLimitCount), daily))));
  int32_t acc = 0;
  rules::GameUtils::LoadLocalData(nDataTables::LocalSaveKey::LSK_CardGameAcc, acc);
  AccelerationToggle->Set(acc == 1, false);
  const auto modes = rules::MiniGameModes(datatables::MiniGameTable()->MiniGame_Ticket,
                                          MiniGameType::MGT_CardGame);
  // Mode, item and count come from one pick and belong together. OnClickPlayBtn compares the count
  // with the ticket's price, and OnPlayCardGameResult takes that price off.
  const auto pick = rules::ChooseMiniGameMode(modes, MiniGameModeType::MGMT_CardGame_Normal, false,
                                              [](ItemType t) { return G::GetItemCount(t); });
  Need_ticket = pick.mode;
  useItemType = pick.heldItem;
  useItemCount = pick.heldCount;
  // With no mode to offer, the state label and the button keep their former look, and a click
  // leads to the ticket popup.
  if (!Need_ticket) return;
  switch (Need_ticket->MiniGameModeType) {
    case MiniGameModeType::MGMT_CardGame_Normal:
      GameStateLabel->SetText(rules::LocalText(kCardSheet, 26));
      CardShow(&PlayBtnSprite->GetObject(), true);
      PlayBtnLabel->SetText(rules::LocalText(kCardSheet, 6));
      break;
    case MiniGameModeType::MGMT_CardGame_Free:
      GameStateLabel->SetText(rules::LocalText(kCardSheet, 1, std::to_string(useItemCount)));
      CardShow(&PlayBtnSprite->GetObject(), false);
      PlayBtnLabel->SetText(rules::LocalText(kCardSheet, 34));
      break;
    default:
      break;
  }
}

void CardGameUI::OnResetMiniGameFreeTicket(MiniGameType gameType) {
  if (gameType == MiniGameType::MGT_CardGame)
    if (auto* hub = routine::HubIfAny<routine::HubCore>())
      hub->OpenNotifyPopup(rules::LocalText(kCardSheet, 7));
  SetUI();
}

void CardGameUI::OnChangeAccelerationToggle() {
  // Stored as 1 or 0, the form SetUI reads back. A running play keeps its speed, because
  // PlayAnimation reads the toggle once at its start.
  rules::GameUtils::SaveLocalData(nDataTables::LocalSaveKey::LSK_CardGameAcc,
                                  int32_t{AccelerationToggle->Value() ? 1 : 0});
}

std::string CardGameUI::GetTimerString() const {
  return rules::LocalText(kCardSheet, 35, G::GetTimeTextUseNanoSec(rules::TimeToMiniGameReset()));
}

void CardGameUI::BlockInput(bool value) {
  if (auto* m = CardManager()) m->SetBlockInput(value);
}

// Starts a play if none is running. The daily limit is tested before the tickets, so a player who
// is out of both is told about the limit and not sent to the ticket shop.
void CardGameUI::OnClickPlayBtn() {
  if (playing_) return;
  // Test mode deals TestCardList locally and skips the limit, the tickets and the server. The
  // result is emptied first, so no reward of an earlier play is left in it.
  if (isTestMode) {
    playing_ = true;
    BlockInput(true);
    GameResult = {};
    std::vector<uint16_t> cards;
    for (auto c : TestCardList) cards.push_back(static_cast<uint16_t>(c));
    SetCardData(cards);
    PlayAnimation();
    return;
  }
  const auto rec = HeldCardRecord();
  const int64_t daily = rec ? rec->DailyPlayCount : 0;
  if (base::SaturatingSub(static_cast<int64_t>(PlayLimitCount), daily) < 1) {
    if (auto* hub = routine::HubIfAny<routine::HubCore>())
      hub->OpenNotifyPopup(rules::LocalText(kCardSheet, 29));
    return;
  }
  if (!Need_ticket || useItemCount < Need_ticket->Count) {
    auto* m = CardManager();
    auto* ok = m ? m->MakePopup<ui::OKPopup>(PopupType::OK) : nullptr;
    if (!ok) return;
    // Rounds down to whole seconds, so 90.5 s becomes 90 s before it is turned back into
    // nanoseconds.
    const int64_t wholeSec = rules::TimeToMiniGameReset() / base::kNanoPerSec;
    auto weak = WeakAs<CardGameUI>();
    ok->SetTimerPopup(
        rules::LocalText(kCardSheet, 36),
        [weak] {
          auto* self = weak.Get();
          return self ? self->GetTimerString() : std::string();
        },
        rules::LocalText("String_UI_MiniGame", 6), base::SaturatingMul(wholeSec, base::kNanoPerSec),
        [] {
          auto* mm = CardManager();
          if (auto* shop = mm ? mm->MakePopup<TicketShopUI>(PopupType::TicketShop) : nullptr)
            shop->SetStartTab(TicketShopUI::TicketShopType::CardGameTicket);
        });
    return;
  }
  auto* hub = routine::HubIfAny<routine::HubMiniGame>();
  if (!hub) return;
  // Set before the request goes out, so a second click is ignored while the answer is on its way.
  // CardResetAni clears the flag and lifts the input block.
  playing_ = true;
  BlockInput(true);
  hub->ReqPlayCardGame();
  CardSound("default_touch");
}

void CardGameUI::OnPlayCardGameResult(const pc::MiniGamePlayResult& result) {
  if (result.MiniGameType != static_cast<uint16_t>(MiniGameType::MGT_CardGame)) return;
  GameResult = result;
  // The ticket has to be taken before SetUI below, which picks Need_ticket anew and may settle on
  // another mode, such as normal after the last free ticket. The rewards wait for CardResetAni, so
  // the counters do not show them before the cards turn.
  if (Need_ticket)
    if (auto* items = routine::HubIfAny<routine::HubItems>())
      items->DecreaseItem(static_cast<uint16_t>(Need_ticket->ItemType), Need_ticket->Count);
  playing_ = true;
  SetUI();
  SetCardData(result.SelectedSymbolList.value_or(std::vector<uint16_t>{}));
  PlayAnimation();
}

// Unknown symbols stay in the list as null, so positions still match the slots. The cut to the
// slot count comes before the chain is computed: five symbols on three slots count as three cards,
// for the multipliers as well.
void CardGameUI::SetCardData(const std::vector<uint16_t>& symbols) {
  rows_.clear();
  for (uint16_t s : symbols) rows_.push_back(CardRowOf(s));
  if (rows_.size() > CardSlotList.size()) rows_.resize(CardSlotList.size());
  const auto chain = rules::CardChainMultipliers(rows_);
  for (std::size_t i = 0; i < CardSlotList.size(); ++i) {
    CardSlotList[i]->SetData(static_cast<int32_t>(i), rows_, CardSlotList,
                             i < chain.size() ? chain[i] : 0);
  }
  // The play ends with the last card, opened or destroyed; with no cards it ends at once.
  if (!rows_.empty()) {
    auto weak = WeakAs<CardGameUI>();
    CardSlotList[rows_.size() - 1]->SetCallBack([weak] {
      if (auto* self = weak.Get()) self->CardReset();
    });
  }
}

void CardGameUI::PlayAnimation() {
  if (!isTestMode)
    CardOpenDelay = G::GetConstFloatValue(
        AccelerationToggle->Value() ? nDataTables::ConstValueType::CVT_CardGameAcceleration
                                    : nDataTables::ConstValueType::CVT_CardGameDefault);
  if (rows_.empty()) {
    CardReset();
    return;
  }
  // At a delay of 0.2 the slots begin at 0, 0.2 and 0.4 s. The openings overlap, since one takes
  // at least 0.7 s.
  for (std::size_t i = 0; i < rows_.size(); ++i)
    CardSlotList[i]->PlayAni(CardState::Open, static_cast<float>(i) * CardOpenDelay, ChainDelay,
                             MultiCalcDelay, MultiCardEffDelay, DestroyDelay);
}

void CardGameUI::CardReset() { StartRoutine(CardResetAni(this)); }

// Closes a play. With the default delays the table resets 3 s after the last card when there are
// rewards, 1 s before the gathering effect and 2 s after it; without rewards it resets after 2 s.
engine::Routine CardGameUI::CardResetAni(CardGameUI* self) {
  // A local copy, since the routine is suspended at the waits below and the member could change
  // meanwhile.
  const auto rewards = self->GameResult.RewardItemList.value_or(std::vector<pc::InvenItem>{});
  if (!self->isTestMode && !rewards.empty()) {
    if (auto* items = routine::HubIfAny<routine::HubItems>()) items->IncreaseItem(rewards);
    co_await engine::WaitSeconds{self->RewardDelay};
    if (auto* items = routine::HubIfAny<routine::HubItems>()) items->MakeGatheringItemEff(rewards);
  }
  co_await engine::WaitSeconds{self->CardResetDelay};
  for (CardGameSlot* slot : self->CardSlotList) slot->PlayAni(CardState::Idle);
  self->AniTween->PlayForward();
  self->playing_ = false;
  self->BlockInput(false);
  self->SetUI();
}

void CardGameUI::OnClickExchangeStoreBtn() {
  if (auto* shop = routine::HubIfAny<routine::HubIntegratedShop>())
    shop->OpenIntegratedShopPopup(nDataTables::IntegrateShopType::IST_LuckyCoin);
}

void CardGameUI::OnClickHelpBtn() {
  if (auto* m = CardManager())
    if (auto* help = m->MakePopup<ui::HelpPopup>(PopupType::Help))
      help->SetInfo(nDataTables::ContentHelpGroupType::CHGT_CardGame);
}

void CardGameUI::OnClickCloseButton() {
  if (auto* m = CardManager()) m->CloseAllPopup();
}

void CardGameUI::OnClickBackButton() {
  // Refused during a play, so the routine that credits the rewards and lifts the input block can
  // finish.
  if (playing_) return;
  if (auto* m = CardManager()) m->ClosePopup(PopupType::CardGame);
}

// ---- Help --------------------------------------------------------------------------------

void CardGameHelpUI::Awake() {
  PopupController::Awake();
  widgets::EventDelegate::Set(BackBtn->onClick, [weak = WeakAs<CardGameHelpUI>()] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
  // Rows are copied because they get sorted, and the shared table must keep its order. The stable
  // sort leaves rows with an equal OrderIDX in table order: 2, 1a, 1b becomes 1a, 1b, 2.
  std::vector<nDataTables::cCardGame_SymbolMatchList> rows;
  for (const auto& r : datatables::MiniGameTable()->CardGame_SymbolMatchList)
    if (r.CardGameWinType == CardGameWinType::CGWT_ItemType) rows.push_back(r);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.OrderIDX < b.OrderIDX; });
  GetEngine().DestroyChildren(TargetGrid.Get());
  ItemObj->SetActive(false);
  for (std::size_t i = 0; i < rows.size(); ++i)
    widgets::CopyTemplate<ItemSlot>(GetEngine(), *ItemObj, TargetGrid.Get(), std::to_string(i + 1))
        ->SetData(rows[i].ItemType, rows[i].ItemCount);
}

void CardGameHelpUI::OnClickBackButton() {
  if (auto* m = CardManager()) m->ClosePopup(PopupType::CardGameHelp);
}

// Ties the two popup types to their controllers; it has to run before either popup is made.
void RegisterCardGameScreens() {
  ui::UIManager::RegisterPopupController<CardGameUI>(PopupType::CardGame);
  ui::UIManager::RegisterPopupController<CardGameHelpUI>(PopupType::CardGameHelp);
}

}  // namespace content
