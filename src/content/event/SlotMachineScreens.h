// The slot machine (PopupType::SlotMachine), its help (SlotMachineHelp) and the read-only view
// of a result shared to chat (SlotMachineShareInfo). The server decides every play; the screen
// checks the daily limit and the cost, then turns the reply into the reels' run, the win marks
// and the reward display, crediting the won crown coins and bonus ticket locally.
//
//   ui->MakePopup(ui::PopupType::SlotMachine);                    // the pub ring, the HUD
//   controllerOf(ui->MakePopup(SlotMachineShareInfo))->SetQueuedArgs({symbolList});  // a chat link
//
// Parts: Slots/<reel>/<cell> (Symbol, Mark<j>), RemainPlay/Label, CrownCoin, JackpotAccum,
// Ticket/Icon, Ticket/Count, PlayButton (Left, Right, ItemIcon, ItemCount), BonusRate, GameMode,
// the panels Win, BigWin, Bonus, Jackpot (Count, Share, Close), the effects CoinGlowEff,
// CrownCoinMoveEff, CrownCoinRaiseEff, GetBonusTicketEff, the bonus marks OnBonusGame1/2 and
// OffBonusGame, and InfoButton, CrownCoinBuyButton, ExchangeStoreButton, CloseButton, BackButton.
// Main thread only; the play animation is a routine of the screen and ends with it.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Routine.h"
#include "protocol/EventCommands.h"
#include "protocol/QuestEventRecords.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/MiniGameTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"

namespace ui {
class UIParticleManager;
class UIWrapContentExt;
}  // namespace ui

namespace content {

// The win mark's effect: its particle-depth components, those on the mark itself (drawn with
// the cell's first target) and those below it (with the second).
class SlotMachineEffect : public engine::Clonable<SlotMachineEffect> {
 public:
  SlotMachineEffect() = default;
  // A copy gathers its own particles.
  SlotMachineEffect(const SlotMachineEffect& other) : Clonable(other) {}
  std::vector<ui::UIParticleManager*> particleDepth1;
  std::vector<ui::UIParticleManager*> particleDepth2;
  void Collect();
};

class SlotMachineItem : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> spSymbol{this, "Symbol"};
  // The widgets whose depth the attached effect's particles follow.
  widgets::Part<widgets::UISprite> effectDepthTarget1{this, "Symbol"};
  widgets::Part<widgets::UISprite> effectDepthTarget2{this, "Symbol"};
  nDataTables::SlotMachineSymbolType symbolType = nDataTables::SlotMachineSymbolType::SMST_None;
  std::optional<nDataTables::cSlotMachine_Display> displayData;

  void SetSymbol(nDataTables::SlotMachineSymbolType type);
  // Adds a copy of the win-mark template `mark` (the j-th matched symbol's) under the cell.
  engine::Object* AddMark(const engine::Object& mark, int j);
  // Points the effect's particle-depth components at this cell's two targets.
  void SetEffectDepth(SlotMachineEffect& effect);
};

class SlotMachineUI : public ui::PopupController {
 public:
  static constexpr int SlotCount = 5;
  static constexpr int SymbolStartIdx = 1;
  static constexpr int SlotItemCount = 4;
  static constexpr int SlotResultCountPerSlot = 3;
  static constexpr int rollingCount = 1;
  static constexpr float movePerSec = 2000.0f;
  // The reel cell's height in view units (the wrap content's item size).
  static constexpr float kItemSize = 100.0f;
  // Length of the crown-coin count-up (the scale tween's duration).
  static constexpr float kCoinCountUpSec = 1.0f;

  widgets::Part<engine::Object> slotList{this, "Slots"};
  // Hidden templates: a reel cell, and the win marks by matched position (MatchedEff/<j>).
  widgets::Part<engine::Object> objSlotItem{this, "SlotItem"};
  widgets::Part<engine::Object> objMatchedEff{this, "MatchedEff"};
  std::vector<widgets::UIScrollView*> slotScrollViewList;
  widgets::Part<engine::Object> objRemainPlayCount{this, "RemainPlay"};
  widgets::Part<widgets::UILabel> lbRemainPlayCount{this, "RemainPlay/Label"};
  widgets::Part<widgets::UILabel> lbCrownCoin{this, "CrownCoin"};
  // Its duration is the length of the coins' count-up.
  widgets::Part<widgets::TweenScale> tsCrowonCoin{this, "CrownCoin"};
  widgets::Part<widgets::UILabel> lbJackpotAccum{this, "JackpotAccum"};
  widgets::Part<widgets::UISprite> spTicket{this, "Ticket/Icon"};
  widgets::Part<widgets::UILabel> lbTicket{this, "Ticket/Count"};
  widgets::Part<widgets::UIButton> btnPlay{this, "PlayButton"};
  widgets::Part<widgets::UISprite> spBtnPlay{this, "PlayButton"};
  widgets::Part<widgets::UISprite> spBtnPlayLeft{this, "PlayButton/Left"};
  widgets::Part<widgets::UISprite> spBtnPlayRight{this, "PlayButton/Right"};
  widgets::Part<widgets::UISprite> spBtnItemIcon{this, "PlayButton/ItemIcon"};
  widgets::Part<widgets::UILabel> lbBtnItemCount{this, "PlayButton/ItemCount"};
  widgets::Part<engine::Object> objBtnClickEff{this, "PlayButton/ClickEff"};
  widgets::Part<widgets::UILabel> lbBonusRate{this, "BonusRate"};
  widgets::Part<widgets::UILabel> lbGameMode{this, "GameMode"};
  widgets::Part<engine::Object> objWin{this, "Win"};
  widgets::Part<widgets::UILabel> lbWinGetCount{this, "Win/Count"};
  widgets::Part<engine::Object> objBigWin{this, "BigWin"};
  widgets::Part<widgets::UILabel> lbBigWinGetCount{this, "BigWin/Count"};
  widgets::Part<widgets::UIButton> btnBigWinShare{this, "BigWin/Share"};
  widgets::Part<widgets::UIButton> btnBigWinClose{this, "BigWin/Close"};
  widgets::Part<engine::Object> objBonus{this, "Bonus"};
  widgets::Part<widgets::UILabel> lbBonusGetCount{this, "Bonus/Count"};
  widgets::Part<engine::Object> objJackpot{this, "Jackpot"};
  widgets::Part<widgets::UILabel> lbJackpotGetCount{this, "Jackpot/Count"};
  widgets::Part<widgets::UIButton> btnJackpotShare{this, "Jackpot/Share"};
  widgets::Part<widgets::UIButton> btnJackpotClose{this, "Jackpot/Close"};
  widgets::Part<engine::Object> objCoinGlowEff{this, "CoinGlowEff"};
  widgets::Part<engine::Object> objCrownCoinMoveEff{this, "CrownCoinMoveEff"};
  widgets::Part<widgets::TweenPosition> tpCrownCoinMove{this, "CrownCoinMoveEff"};
  widgets::Part<engine::Object> objCrownCoinMoveTarget{this, "CrownCoinMoveTarget"};
  widgets::Part<engine::Object> objCrownCoinRaiseEff{this, "CrownCoinRaiseEff"};
  widgets::Part<engine::Object> objGetBonusTicketEff{this, "GetBonusTicketEff"};
  widgets::Part<engine::Object> objOnBunusGame1{this, "OnBonusGame1"};
  widgets::Part<engine::Object> objOnBunusGame2{this, "OnBonusGame2"};
  widgets::Part<engine::Object> objOffBunusGame{this, "OffBonusGame"};
  widgets::Part<widgets::UIButton> btnInfo{this, "InfoButton"};
  widgets::Part<widgets::UIButton> btnCrownCoinBuy{this, "CrownCoinBuyButton"};
  widgets::Part<widgets::UIButton> btnExchangeStore{this, "ExchangeStoreButton"};
  widgets::Part<widgets::UIButton> btnClose{this, "CloseButton"};
  widgets::Part<widgets::UIButton> btnBack{this, "BackButton"};

  int32_t SlotMachineSymbolTypeCount = 0;
  std::map<int, std::vector<SlotMachineItem*>> slotItems;
  int32_t BigWinCrownCoinCount = 0;
  int32_t PlayLimitCount = 0;
  std::optional<nDataTables::cMiniGame_Ticket> gameMode;
  nDataTables::ItemType haveItemType = nDataTables::ItemType::IT_None;  // haveItem's item
  packet_client2continent::InvenItem useForPlay;
  std::vector<nDataTables::cMiniGame_Ticket> gameModeList;
  std::vector<nDataTables::cItem_Display> itemDisplayList;
  std::shared_ptr<packet_client2continent::RspGetLordMiniGameInfo_data> playData;
  packet_client2continent::MiniGamePlayResult slotmachinePlayResult;
  bool playingSlotMachine = false;
  bool playingRecievedCoinEffect = false;
  int64_t curCrownCoin = 0;
  std::optional<packet_client2continent::InvenItem> recieveTicket;
  std::optional<packet_client2continent::InvenItem> crownCoin;
  std::vector<engine::Object*> addedEffList;

  void Init();
  void SetUI();
  void OnChangeInvenItem();
  void OnResetMiniGameFreeTicket(nDataTables::MiniGameType gameType);
  void OnSendChatForShare();
  void OnClickPlay();
  void OnClickInfoBtn();
  void OnClickCloseBigWinObj();
  void OnClickCloseJackpotObj();
  void OnClickBigWinShare();
  void OnClickJackpotShare();
  void OnClickCrownCoinBuyBtn();
  void OnClickExchangeStoreBtn();
  void OnClickCloseButton();
  void OnClickBackButton() override;
  void RspPlayMiniGameSlotMachine(
      const std::shared_ptr<packet_client2continent::RspPlayMiniGame_data>& rsp);

  void GetCrownCoinCount();
  void SetGameModeType();
  void SetGameCoinLabel();
  void LabelUpdate();
  static nDataTables::SlotMachineSymbolType GetRandomSymbol();
  std::string GetTimerString() const;
  // Held count of the slot the cost is compared with.
  int64_t HaveItemCount() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  static engine::Routine PlaySlotmachineEffect(SlotMachineUI* self,
                                               packet_client2continent::MiniGamePlayResult result);
  static engine::Routine RecieveEffect(SlotMachineUI* self);
  static engine::Routine ReplyWatch(SlotMachineUI* self, int64_t serial);
  void StartRecieveEffect();
  void CreditJackpot();
  void Share(nDataTables::ChattingMessageType type);
  void BlockInput(bool value);
  int64_t playSerial_ = 0;
  bool awaitingReply_ = false;
  std::vector<ui::UIWrapContentExt*> reels_;  // the reels' wrap contents, left to right
};

class SlotMachineHelpItem : public widgets::View {
 public:
  static constexpr int kLines = 3;
  widgets::Part<widgets::UISprite> spSymbole{this, "Symbol"};
  std::vector<widgets::UILabel*> lbNeedSymbolCount;
  std::vector<widgets::UISprite*> spRewardIcon;
  std::vector<widgets::UILabel*> lbRewardCount;
  // Line i: Lines/<i>/Need, Lines/<i>/Icon, Lines/<i>/Count.
  void SetData(nDataTables::SlotMachineSymbolType symbol);
};

class SlotMachineHelpUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> table{this, "Table"};
  widgets::Part<engine::Object> bigItemParent{this, "Table/Big"};
  widgets::Part<engine::Object> smallItemParent{this, "Table/Small"};
  widgets::Part<widgets::UILabel> lbHowToPlay{this, "Table/HowToPlay"};
  widgets::Part<widgets::UILabel> lbJackpotInfo{this, "Table/JackpotInfo"};
  widgets::Part<engine::Object> jackpotItem{this, "Table/Jackpot"};
  // Hidden line templates of the bonus symbol and of the ordinary ones.
  widgets::Part<engine::Object> objHelpBigItem{this, "BigItem"};
  widgets::Part<engine::Object> objHelpSmallItem{this, "SmallItem"};
  widgets::Part<widgets::UIButton> btnBack{this, "BackButton"};

  void Build();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

class SlotMachineShareInfoPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  // Hidden templates: a symbol cell, and the win marks by matched position (MatchedEff/<j>).
  widgets::Part<engine::Object> itemObj{this, "SlotItem"};
  widgets::Part<engine::Object> effectList{this, "MatchedEff"};
  widgets::Part<widgets::UIButton> btnBack{this, "BackButton"};
  std::vector<uint16_t> slotInfo;

  // Only a full result of known symbols is shown; anything else leaves the view empty.
  void SetInfo(const std::vector<uint16_t>& symbols);
  // {std::vector<uint16_t> symbols}
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

void RegisterSlotMachineScreens();

}  // namespace content
