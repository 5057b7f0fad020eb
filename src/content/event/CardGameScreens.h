// The card game (PopupType::CardGame) and its help page (CardGameHelp). A play costs a free or a
// normal card ticket; the server draws the cards, the screen opens them left to right:
// multiplier cards build a chain that multiplies the next item card, a lose card blows up every
// card after it, and when the last card is done the won items are credited and the table resets.
//
//   ui->MakePopup(ui::PopupType::CardGame);    // the pub ring, the HUD
//
// Parts: LuckyCoin, RemainCount, GameState, PlayButton (Label, Cost), Acceleration (a toggle),
// Cards/<i> (the slots: Front, Back, OpenEff, Gold, GoldEff, Red, RedEff, MultipleCard,
// MultipleEff, DestroyEff, Item, Amount, Count, Multiple, Out, MultiCalc, ChainPlusEff,
// ChainResultEff), ExchangeStoreButton, HelpButton, CloseButton, BackButton; Ticket (the held
// tickets, from its own template). Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Routine.h"
#include "protocol/EventCommands.h"
#include "protocol/QuestEventRecords.h"
#include "tables/groups/MiniGameTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"

namespace content {

class CardGameSlot : public widgets::View {
 public:
  enum class eAnimationState { Idle = 0, Open = 1, MultipleEff = 2, Destroy = 3 };
  static constexpr float OpenTime = 0.7f;

  widgets::Part<engine::Object> FrontObj{this, "Front"};
  widgets::Part<engine::Object> BackObj{this, "Back"};
  widgets::Part<engine::Object> OpenEffObj{this, "OpenEff"};
  widgets::Part<engine::Object> GoldCardObj{this, "Gold"};
  widgets::Part<engine::Object> GoldCardEffObj{this, "GoldEff"};
  widgets::Part<engine::Object> RedCardObj{this, "Red"};
  widgets::Part<engine::Object> RedCardEffObj{this, "RedEff"};
  widgets::Part<engine::Object> MultipleCardObj{this, "MultipleCard"};
  widgets::Part<engine::Object> MultipleEffObj{this, "MultipleEff"};
  widgets::Part<engine::Object> DestoryEffObj{this, "DestroyEff"};
  widgets::Part<widgets::UISprite> ItemSprite{this, "Item"};
  widgets::Part<widgets::UILabel> ItemAmountLabel{this, "Amount"};
  widgets::Part<widgets::UILabel> ItemCountLabel{this, "Count"};
  widgets::Part<widgets::UILabel> MulitpleLabel{this, "Multiple"};
  widgets::Part<engine::Object> OutObj{this, "Out"};
  widgets::Part<widgets::UILabel> MulitCalcLabel{this, "MultiCalc"};
  widgets::Part<engine::Object> ChainPlusEffObj{this, "ChainPlusEff"};
  widgets::Part<engine::Object> ChainResultEffObj{this, "ChainResultEff"};
  widgets::Part<widgets::TweenScale> ItemCardTween{this, "ItemCard"};
  widgets::Part<widgets::TweenScale> MultipleCardTween{this, "MultipleCard"};
  widgets::Part<widgets::TweenScale> MultipleEffTween{this, "MultipleEff"};
  widgets::Part<widgets::TweenScale> MulitlpeLabelTween{this, "Multiple"};
  // The chain effects' tweens are optional parts of the art: found, never made.
  widgets::UITweener* ChainPlusEffTween() { return TweenOn(ChainPlusEffObj.Get()); }
  widgets::UITweener* ChainResultEffTween() { return TweenOn(ChainResultEffObj.Get()); }

  int32_t curIdx = 0;
  std::vector<const nDataTables::cCardGame_SymbolMatchList*> cardDataList;
  std::vector<CardGameSlot*> cardSlotList;
  const nDataTables::cCardGame_SymbolMatchList* curCardData = nullptr;
  int32_t multipleValue = 0;
  std::function<void()> EndCallback;
  float openDelay = 0, chainDelay = 0, multiCalcDelay = 0, multiCardEffDelay = 0, destroyDelay = 0;

  void Init();
  void SetData(int32_t index,
               const std::vector<const nDataTables::cCardGame_SymbolMatchList*>& rows,
               const std::vector<CardGameSlot*>& slots, int32_t multiple);
  void SetCallBack(std::function<void()> callback) { EndCallback = std::move(callback); }
  void PlayAni(eAnimationState state);
  void PlayAni(eAnimationState state, float open, float chain, float multiCalc, float multiCardEff,
               float destroy);
  void StopAnimation();

 protected:
  void Awake() override;

 private:
  static engine::Routine OpenAnimation(CardGameSlot* self);
  static engine::Routine DestroyAnimation(CardGameSlot* self, float delay);
  void End();
  static widgets::UITweener* TweenOn(engine::Object* o);
  engine::RoutineHandle CardAnimation;
};

class CardGameUI : public ui::PopupController {
 public:
  // The view's slots; cards beyond them are not shown.
  static constexpr int kSlotCount = 3;

  widgets::Part<widgets::UILabel> LuckyCoinLabel{this, "LuckyCoin"};
  widgets::Part<widgets::UILabel> RemainCountLabel{this, "RemainCount"};
  widgets::Part<widgets::UILabel> GameStateLabel{this, "GameState"};
  widgets::Part<widgets::UIButton> PlayBtn{this, "PlayButton"};
  widgets::Part<widgets::UILabel> PlayBtnLabel{this, "PlayButton/Label"};
  widgets::Part<widgets::UISprite> PlayBtnSprite{this, "PlayButton/Cost"};
  widgets::Part<widgets::UIToggle> AccelerationToggle{this, "Acceleration"};
  widgets::Part<engine::Object> Cards{this, "Cards"};
  // Replayed when the table resets.
  widgets::Part<widgets::TweenScale> AniTween{this, "Cards"};
  widgets::Part<widgets::UIButton> ExchangeStoreBtn{this, "ExchangeStoreButton"};
  widgets::Part<widgets::UIButton> HelpBtn{this, "HelpButton"};
  widgets::Part<widgets::UIButton> CloseBtn{this, "CloseButton"};
  widgets::Part<widgets::UIButton> BackBtn{this, "BackButton"};

  float CardOpenDelay = 0.2f;
  float ChainDelay = 0.2f;
  float MultiCalcDelay = 0.1f;
  float MultiCardEffDelay = 0.1f;
  float RewardDelay = 1.0f;
  float CardResetDelay = 2.0f;
  float DestroyDelay = 0.5f;
  // A local test play without a request; off in every shipped view.
  bool isTestMode = false;
  std::vector<nDataTables::CardSymbolType> TestCardList;

  std::vector<CardGameSlot*> CardSlotList;
  // The play record found when the screen started.
  std::shared_ptr<packet_client2continent::RspGetLordMiniGameInfo_data> CardGamePlayData;
  int32_t PlayLimitCount = 0;
  std::optional<nDataTables::cMiniGame_Ticket> Need_ticket;
  nDataTables::ItemType useItemType = nDataTables::ItemType::IT_None;  // Use_InvenSlot's item
  int64_t useItemCount = 0;                                            // and its count
  packet_client2continent::MiniGamePlayResult GameResult;

  void Init();
  void SetUI();
  void OnResetMiniGameFreeTicket(nDataTables::MiniGameType gameType);
  void OnPlayCardGameResult(const packet_client2continent::MiniGamePlayResult& result);
  void OnClickPlayBtn();
  void OnChangeAccelerationToggle();
  void OnClickExchangeStoreBtn();
  void OnClickHelpBtn();
  void OnClickCloseButton();
  void OnClickBackButton() override;
  std::string GetTimerString() const;
  void SetCardData(const std::vector<uint16_t>& symbols);
  void PlayAnimation();
  void CardReset();
  bool playing() const { return playing_; }

 protected:
  void Awake() override;

 private:
  static engine::Routine CardResetAni(CardGameUI* self);
  void BlockInput(bool value);
  bool playing_ = false;
  std::vector<const nDataTables::cCardGame_SymbolMatchList*> rows_;
};

class CardGameHelpUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> TargetGrid{this, "Grid"};
  // The hidden item cell each reward is copied from.
  widgets::Part<engine::Object> ItemObj{this, "ItemTemplate"};
  widgets::Part<widgets::UIButton> BackBtn{this, "BackButton"};
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

void RegisterCardGameScreens();

}  // namespace content
