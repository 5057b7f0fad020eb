// The pay-gold popup: a fixed price, or the price of finishing a running timer at once that
// follows the timer while open (re-priced each step, closed when the work ends or becomes
// free). Confirming with too little gold closes it and opens the buy-gold screen for the
// timer kind's reason.
//
//   auto* p = ui::UIManager::instance()->MakePopup<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin);
//   p->SetData(ui::UseGoldCoinUI::eTimerType::BuildBuilding, pos, [] { /* finish request */ });
//
// The hub's timer hooks reach it through its observer component on the same object.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/GameNotification.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "ui/UIManager.h"

namespace ui {

class UseGoldCoinUI : public PopupController {
 public:
  enum class eTimerType {
    None,
    BuildBuilding,
    UnitTraining,
    DefenseWeaponeCrafting,
    BuildDestroing,
    AcademyTech,
    UnitTreatment,
    GreatmanResearch,
    ArtifactImmediateExplore,
    GreatmanRestore,
    BuyAllianceMonsterDonationInitTime,
    TimeQuest
  };

  // What the popup asks of the wallet and the hub; the client installs the price rule.
  struct Rules {
    std::function<int64_t()> goldCoins;  // the lord's gold coins
    std::function<int64_t(int64_t nanoSec)> exchangeNanoSecToGoldCoin;
    std::function<int32_t()> freeBuildSecTime;  // free completion, seconds
    std::function<int64_t()> serverTick;
    std::function<std::string(int64_t nanoSec)> timeText;
    std::function<void(nDataTables::BuyGoldActionType)> openBuyGoldCoinPopup;
    std::function<std::string(nDataTables::GreatManType)> greatmanName;
    std::function<bool()> checkJoinAlliance;
  };
  static Rules& rules();
  // The price of finishing that much time now; 0 while no price rule is installed.
  static int64_t PriceOfTime(int64_t nanoSec);
  // The price of work ending at endTick; building and demolition leave out the free window.
  static int64_t PriceOfWork(int64_t endTick, bool lessFreeWindow);
  // A gold price as every cost label prints it: in full, red when the lord has less.
  static std::string PriceText(int64_t price);

  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> ExplainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> GoldCoinLabel{this, "GoldCoin"};
  widgets::Part<widgets::UIButton> OKBtn{this, "OkButton"};
  widgets::Part<widgets::UILabel> OKLabel{this, "OkButton/Label"};
  widgets::Part<widgets::UIButton> CancelBtn{this, "CancelButton"};
  eTimerType TimerType = eTimerType::None;
  nDataTables::BuyGoldActionType buyGoldActionType = nDataTables::BuyGoldActionType::BGAT_None;
  int32_t BuildPos = 0;
  int64_t needGoldCoin = 0;
  core::voidDelegate OKCallback;
  core::voidDelegate CloseCallback;

  // Fixed prices.
  void SetData(const std::string& explain, int64_t price, core::voidDelegate ok,
               core::voidDelegate close = nullptr);
  void SetData(const std::string& explain, const std::string& btnStr, int64_t price,
               core::voidDelegate ok, core::voidDelegate close = nullptr);
  void SetData(const std::string& title, const std::string& explain, const std::string& btnStr,
               int64_t price, core::voidDelegate ok, core::voidDelegate close = nullptr);
  // Following a timer.
  void SetData(eTimerType type, core::voidDelegate ok, core::voidDelegate close = nullptr);
  void SetData(eTimerType type, int32_t pos, core::voidDelegate ok,
               core::voidDelegate close = nullptr);
  void SetData(int64_t price, eTimerType type, int32_t pos, core::voidDelegate ok,
               core::voidDelegate close = nullptr);
  void SetData(const std::string& title, const std::string& explain, const std::string& btnStr,
               int64_t price, eTimerType type, int32_t pos, core::voidDelegate ok,
               core::voidDelegate close = nullptr);

  void OnClickOKButton();
  void OnClickBackButton() override;
  // {core::services::GoldCoinOffer}: a fixed price the hub asks to confirm.
  void SetQueuedArgs(const std::vector<std::any>& args) override;

  // The timer steps (the observer forwards the hub's hooks).
  void OnUpdateHammerTimer(int32_t buildingPos, int64_t remain);
  void OnFinishHammerTimer(int64_t endTick);
  void OnUpdateUnitTrainingTimer(int32_t buildingPos, int64_t remain);
  void OnFinishUnitTrainingTimer(int32_t buildingPos, int64_t endTick);
  void OnRemainOf(eTimerType kind, int key, int64_t remain);
  void OnFinishOf(eTimerType kind);
  void OnUpdateArtifactExploreTimer(int64_t remain);
  void OnUpdateGreatmanRestoreTime(nDataTables::GreatManType type, int64_t remain);
  // The restoration's end closes without the close callback: the great man is back.
  void OnFinishGreatmanRestoreTime();
  // Re-prices the alliance's summons-point cooldown; closes once the lord has left the
  // alliance or the cooldown costs less than a coin.
  void OnUpdateAllianceMonsterCoolTime();

 protected:
  void Awake() override;

 private:
  void Fill(const std::string& title, const std::string& explain, const std::string& btn,
            int64_t price, core::voidDelegate ok, core::voidDelegate close);
  void SetTimer(eTimerType type, int32_t pos);
  void ShowPrice(int64_t price);
};

// Forwards the hub's timer hooks to the pay-gold popup on its object.
class UseGoldCoinObserver : public core::GameNotification {
 public:
  void OnUpdateHammerTimer(const packet_client2continent::HammerObj& hammer, int64_t last,
                           int64_t total, int64_t remain, float progress) override;
  void OnFinishHammerTimer(const packet_client2continent::HammerObj& hammer,
                           const packet_client2continent::BuildingObj& building,
                           bool demolish) override;
  void OnUpdateUnitTrainingTimer(const packet_client2continent::TownTrainingInfo& info,
                                 int64_t remain, float progress) override;
  void OnFinishUnitTrainingTimer(const packet_client2continent::TownTrainingInfo& info) override;
  void OnNotiBattleWorkShopCrafting(int64_t remain, float progress) override;
  void OnNotiBattleWorkShopCraftDone() override;
  void OnUpdateResearchTownTechTimer(const packet_client2continent::BuildingObj& building,
                                     int64_t remain, float progress) override;
  void OnFinishResearchTownTechTimer(const packet_client2continent::BuildingObj& b) override;
  void OnUpdateUnitTreatmentTimer(int64_t last, int64_t total, int64_t remain,
                                  float progress) override;
  void OnFinishUnitTreatmentTimer() override;
  void OnUpdateTimeQeustRemainTimer(int64_t remain, int64_t total) override;
  void OnFinishTimeQuest() override;
  void OnUpdateArtifactExploreTimer(int64_t remain, float progress) override;
  void OnFinishArtifactExploreTimer() override;
  void OnUpdateGreatmanRestoreTime(nDataTables::GreatManType type, int64_t remain) override;
  void OnFinishGreatmanRestoreTime() override;
  void OnUpdateAllianceMonsterCoolTime() override;

 private:
  UseGoldCoinUI* Popup() const { return GetObject().GetComponent<UseGoldCoinUI>(); }
};

}  // namespace ui
