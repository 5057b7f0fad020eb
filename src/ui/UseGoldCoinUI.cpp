/*
 * Runs a popup that asks for gold, either at a fixed price or at one recomputed from the time a
 * running job still needs. The SetData overloads end in Fill, which stores texts, price and
 * callbacks; the timer ones then call SetTimer, which records the kind and position and prices
 * work already running. From then on UseGoldCoinObserver passes timer hooks in, and each handler
 * drops steps that are not for the recorded kind. OK compares the gold balance with needGoldCoin,
 * the last price shown. Balance, clock, pricing and the buy-gold screen are reached through the
 * shared rules() table.
 */
#include "ui/UseGoldCoinUI.h"

#include <algorithm>

#include "base/Format.h"
#include "base/NanoTicks.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/Hub.h"
#include "core/services/HubPopups.h"
#include "core/services/Localization.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/item/WalletUtils.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/WorkTimes.h"
#include "ui/LordWallet.h"
#include "ui/UIText.h"

namespace ui {

namespace {

constexpr const char* kSheet = "String_UI_UseGoldCoin";

// Null when there is no manager; callers then skip closing but still run their callbacks.
UIManager* Manager() { return UIManager::HasInstance() ? UIManager::instance() : nullptr; }

int32_t RuinsRemainFinishCount() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->TownRuinsInfo_data || !town->TownRuinsInfo_data->Info) return 0;
  return town->TownRuinsInfo_data->Info->RemainFinishCount;
}

// The result is the server tick at which the cooldown ends, not a length of time:
// OnUpdateAllianceMonsterCoolTime subtracts the current tick from it. Without alliance data it is
// 0.
int64_t SummonsPointCooldown() {
  const auto& alliance = core::GameData::MyAllianceInfo;
  if (!alliance || !alliance->MyAllianceInfo_data || !alliance->MyAllianceInfo_data->Info) return 0;
  return alliance->MyAllianceInfo_data->Info->MyAlSummonsPointCooldown;
}

// The running build or demolition on that point, if any.
const packet_client2continent::HammerObj* WorkingHammerAt(int32_t pos) {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyHammerInfo_data || !town->MyHammerInfo_data->Hammers) return nullptr;
  // The state test is a lower bound, so states after Upgrading count as running too. The returned
  // pointer leads into the hammer list itself; use it at once and do not keep it across an update
  // of the town data.
  for (const auto& h : *town->MyHammerInfo_data->Hammers)
    if (h.BuildingPos == pos &&
        h.State >= static_cast<uint16_t>(nDataTables::TownBuildHammerWorkState::TBHWS_Upgrading))
      return &h;
  return nullptr;
}

// The end of the running work a timed payment is for (training at pos, the workshop's craft, the
// academy's research); 0 when there is none.
int64_t RunningWorkEnd(UseGoldCoinUI::eTimerType type, int32_t pos) {
  using T = UseGoldCoinUI::eTimerType;
  const auto& town = core::GameData::MyTownInfo;
  if (!town) return 0;
  switch (type) {
    case T::UnitTraining: {
      const auto* training = town->GetTrainingAt(pos);
      return training ? training->EndTick : 0;
    }
    // Workshop and academy hold a single job each here, so pos plays no part in these two cases.
    case T::DefenseWeaponeCrafting:
      if (town->DefenseWeaponCraftInfo_data &&
          town->DefenseWeaponCraftInfo_data->BattleWorkshopInfo)
        return town->DefenseWeaponCraftInfo_data->BattleWorkshopInfo->CraftEndTick;
      return 0;
    case T::AcademyTech:
      if (town->MyTownTechResearchInfo_data && town->MyTownTechResearchInfo_data->Info)
        return town->MyTownTechResearchInfo_data->Info->EndTick;
      return 0;
    // The other kinds are not priced through this function. Hammer work is looked up separately in
    // SetTimer, and the rest wait for their first timer step.
    default:
      return 0;
  }
}

}  // namespace

int64_t UseGoldCoinUI::PriceOfTime(int64_t nanoSec) {
  const auto& price = rules().exchangeNanoSecToGoldCoin;
  return price ? price(nanoSec) : 0;
}

// Ticks are nanoseconds while the free window is in seconds, hence the conversion. Work ending in
// 900 seconds with a 300-second window is priced as 600 seconds. Past the end the remainder is
// negative and goes to the price rule as it is.
int64_t UseGoldCoinUI::PriceOfWork(int64_t endTick, bool lessFreeWindow) {
  int64_t remain = base::SaturatingSub(endTick, rules().serverTick());
  if (lessFreeWindow)
    remain = base::SaturatingSub(remain, base::SecToNano(int64_t{rules().freeBuildSecTime()}));
  return PriceOfTime(remain);
}

// The balance is read at the time of the call, so a label keeps its look until its text is set
// again.
std::string UseGoldCoinUI::PriceText(int64_t price) {
  return rules::GameUtils::CheckNeedAmountStr(rules().goldCoins(),
                                              nDataTables::StackableType::ST_GoldCoin, price, true);
}

// Created on first use and shared by reference. The exchange rule is left empty here, which is why
// PriceOfTime tests it; the other entries are called without a test, so a replacement must not be
// empty.
UseGoldCoinUI::Rules& UseGoldCoinUI::rules() {
  static Rules r = [] {
    Rules d;
    d.goldCoins = [] { return LordResourceAmount(nDataTables::StackableType::ST_GoldCoin); };
    // The price of time comes from the wallet rules, which the client installs.
    d.freeBuildSecTime = [] { return rules::GameUtils::GetFreeBuildSecTime(); };
    // Without a transport the clock reads 0, and remaining times then equal the full end tick.
    d.serverTick = [] {
      auto* t = core::services::Get<core::services::Transport>();
      return t ? t->CurServerTick() : int64_t{0};
    };
    d.timeText = [](int64_t ns) { return rules::GameUtils::GetTimeTextUseNanoSec(ns); };
    // The hub offers the package for the reason, or leads to the gold shop.
    d.openBuyGoldCoinPopup = [](nDataTables::BuyGoldActionType reason) {
      if (auto* hub = core::services::Get<core::services::Hub>())
        hub->OpenUI_BuyGoldCoinPopup(reason);
    };
    d.greatmanName = [](nDataTables::GreatManType type) {
      return rules::GameUtils::GetGreatmanName(type);
    };
    // Missing alliance data counts as not being a member, which closes the popup at its next
    // cooldown step.
    d.checkJoinAlliance = [] {
      const auto& alliance = core::GameData::MyAllianceInfo;
      return alliance && alliance->IsAllianceMember();
    };
    return d;
  }();
  return r;
}

void UseGoldCoinUI::Awake() {
  PopupController::Awake();
  // Added only when absent, since a second observer would forward each timer step twice.
  if (!GetObject().GetComponent<UseGoldCoinObserver>())
    GetObject().AddComponent<UseGoldCoinObserver>();
  // The click handlers hold a weak handle, so a press that arrives after the popup is gone does
  // nothing.
  auto weak = WeakAs<UseGoldCoinUI>();
  widgets::EventDelegate::Set(OKBtn->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnClickOKButton();
  });
  widgets::EventDelegate::Set(CancelBtn->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnClickBackButton();
  });
}

// Keeps the label and the amount OK checks in step; change a shown price through here, not through
// the label alone.
void UseGoldCoinUI::ShowPrice(int64_t price) {
  needGoldCoin = price;
  GoldCoinLabel->SetText(PriceText(price));
}

// Sets the texts, price and callbacks but not the timer fields, which belong to SetTimer.
void UseGoldCoinUI::Fill(const std::string& title, const std::string& explain,
                         const std::string& btn, int64_t price, core::voidDelegate ok,
                         core::voidDelegate close) {
  TitleLabel->SetText(title);
  ExplainLabel->SetText(explain);
  OKLabel->SetText(btn);
  ShowPrice(price);
  OKCallback = std::move(ok);
  CloseCallback = std::move(close);
}

void UseGoldCoinUI::SetTimer(eTimerType type, int32_t pos) {
  using B = nDataTables::BuyGoldActionType;
  // Kind and position must be stored first, because the handlers called further down compare
  // against them and would ignore the opening step.
  TimerType = type;
  BuildPos = pos;
  // The reason matters only when the lord has too little gold: OnClickOKButton hands it to the
  // buy-gold screen. Kinds not named here, demolition among them, go out as BGAT_None.
  switch (type) {
    case eTimerType::BuildBuilding:
      buyGoldActionType = B::BGAT_Immediately_Build;
      break;
    case eTimerType::UnitTraining:
      buyGoldActionType = B::BGAT_Immediately_Train;
      break;
    case eTimerType::AcademyTech:
      buyGoldActionType = B::BGAT_Immediately_TechResearch;
      break;
    case eTimerType::UnitTreatment:
      buyGoldActionType = B::BGAT_Immediately_Cure;
      break;
    // The observer forwards no step for this kind, so the price given to SetData stays as it was.
    case eTimerType::GreatmanResearch:
      buyGoldActionType = B::BGAT_Immediately_GreatmanResearch;
      break;
    default:
      buyGoldActionType = B::BGAT_None;
      break;
  }
  // Priced as it opens: the hammer's first step comes a frame later, and until then the popup
  // would show no time and a price of 0.
  if (type == eTimerType::BuildBuilding || type == eTimerType::BuildDestroing)
    if (const auto* hammer = WorkingHammerAt(pos))
      OnUpdateHammerTimer(pos, base::SaturatingSub(hammer->EndTick, rules().serverTick()));
  // The same for the other timed work, whose explanation would stay empty until its step.
  if (const int64_t end = RunningWorkEnd(type, pos); end > 0) {
    // An end that has already passed would give a negative time, so the text and price start from
    // 0 instead.
    const int64_t remain = std::max<int64_t>(0, base::SaturatingSub(end, rules().serverTick()));
    // Each kind uses the same text key as its later timer steps, so the wording does not change
    // after opening. The position check of OnUpdateUnitTrainingTimer is not needed, as the end was
    // looked up by this very pos.
    if (type == eTimerType::UnitTraining) OnRemainOf(type, 100009, remain);
    if (type == eTimerType::DefenseWeaponeCrafting) OnRemainOf(type, 50013, remain);
    if (type == eTimerType::AcademyTech) OnRemainOf(type, 50014, remain);
  }
}

void UseGoldCoinUI::SetData(const std::string& explain, int64_t price, core::voidDelegate ok,
                            core::voidDelegate close) {
  Fill(LocalText(kSheet, 50006), explain, LocalText(kSheet, 50007), price, std::move(ok),
       std::move(close));
}

void UseGoldCoinUI::SetData(const std::string& explain, const std::string& btnStr, int64_t price,
                            core::voidDelegate ok, core::voidDelegate close) {
  Fill(LocalText(kSheet, 50006), explain, btnStr, price, std::move(ok), std::move(close));
}

void UseGoldCoinUI::SetData(const std::string& title, const std::string& explain,
                            const std::string& btnStr, int64_t price, core::voidDelegate ok,
                            core::voidDelegate close) {
  Fill(title, explain, btnStr, price, std::move(ok), std::move(close));
}

// Price 0 and position 0 are placeholders: the price is replaced by the first step, and the
// position is ignored by kinds whose handlers do not compare BuildPos.
void UseGoldCoinUI::SetData(eTimerType type, core::voidDelegate ok, core::voidDelegate close) {
  SetData(int64_t{0}, type, 0, std::move(ok), std::move(close));
}

void UseGoldCoinUI::SetData(eTimerType type, int32_t pos, core::voidDelegate ok,
                            core::voidDelegate close) {
  SetData(int64_t{0}, type, pos, std::move(ok), std::move(close));
}

void UseGoldCoinUI::SetData(int64_t price, eTimerType type, int32_t pos, core::voidDelegate ok,
                            core::voidDelegate close) {
  // The explanation starts empty because a timer step writes it, in SetTimer if the work is found
  // there, otherwise when the first hook arrives.
  Fill(LocalText(kSheet, 50008), "", LocalText(kSheet, 50009), price, std::move(ok),
       std::move(close));
  // Must follow Fill. SetTimer overwrites the explanation and price, and for a hammer already
  // inside the free window it runs the close callback and closes the popup before SetData returns.
  SetTimer(type, pos);
}

// The given explanation and price last until a timer step replaces them; title and button text
// stay, except for GreatmanRestore, which rewrites those as well.
void UseGoldCoinUI::SetData(const std::string& title, const std::string& explain,
                            const std::string& btnStr, int64_t price, eTimerType type, int32_t pos,
                            core::voidDelegate ok, core::voidDelegate close) {
  Fill(title, explain, btnStr, price, std::move(ok), std::move(close));
  SetTimer(type, pos);
}

void UseGoldCoinUI::OnClickOKButton() {
  UIManager* m = Manager();
  // An exact balance is enough: 50 coins pay a price of 50. Nothing is deducted here; the OK
  // callback has to start the purchase.
  if (rules().goldCoins() >= needGoldCoin) {
    // Called through a copy, so the callback may replace OKCallback, for instance by filling this
    // popup again, while it is running.
    core::voidDelegate ok = OKCallback;
    if (ok) ok();
    if (m) m->ClosePopup(PopupType::UseGoldCoin);
    return;
  }
  // Copied before closing, so no member is read after ClosePopup, even if that ends the popup's
  // life.
  auto reason = buyGoldActionType;
  if (m) m->ClosePopup(PopupType::UseGoldCoin);
  rules().openBuyGoldCoinPopup(reason);
}

// Serves the cancel button and the timer endings alike, so the close callback cannot tell a cancel
// from finished work.
void UseGoldCoinUI::OnClickBackButton() {
  core::voidDelegate close = CloseCallback;
  if (close) close();
  if (UIManager* m = Manager()) m->ClosePopup(PopupType::UseGoldCoin);
}

// The text shows the whole remaining time, but the price leaves out the free window. With a
// 300-second window, 900 seconds left are priced as 600; at exactly 300 the popup stays open with
// the price of zero time, and at 299 it closes.
void UseGoldCoinUI::OnUpdateHammerTimer(int32_t buildingPos, int64_t remain) {
  if (TimerType != eTimerType::BuildBuilding && TimerType != eTimerType::BuildDestroing) return;
  if (buildingPos != BuildPos) return;
  int64_t freeSec = rules().freeBuildSecTime();
  int64_t freeNs = base::SecToNano(freeSec);
  int key = TimerType == eTimerType::BuildBuilding ? 50010 : 50011;
  ExplainLabel->SetText(
      LocalFormat(kSheet, key, rules().timeText(remain), rules().timeText(freeNs)));
  ShowPrice(PriceOfTime(base::SaturatingSub(remain, freeNs)));
  // Now free of charge: nothing left to pay for.
  if (remain < freeNs) OnClickBackButton();
}

void UseGoldCoinUI::OnFinishHammerTimer(int64_t endTick) {
  if (TimerType != eTimerType::BuildBuilding && TimerType != eTimerType::BuildDestroing) return;
  // Strictly less: a finish whose end tick equals the current server tick, or lies ahead of it,
  // leaves the popup open.
  if (endTick < rules().serverTick()) OnClickBackButton();
}

void UseGoldCoinUI::OnUpdateUnitTrainingTimer(int32_t buildingPos, int64_t remain) {
  // Trainings are kept per building, so steps from another building must not reprice this popup.
  if (TimerType != eTimerType::UnitTraining || buildingPos != BuildPos) return;
  OnRemainOf(eTimerType::UnitTraining, 100009, remain);
}

void UseGoldCoinUI::OnFinishUnitTrainingTimer(int32_t buildingPos, int64_t endTick) {
  if (TimerType != eTimerType::UnitTraining || buildingPos != BuildPos) return;
  if (endTick < rules().serverTick()) OnClickBackButton();
}

// Shared step for kinds with a one-value text. Unlike hammer work there is no free window here, so
// 900 seconds left are priced as 900.
void UseGoldCoinUI::OnRemainOf(eTimerType kind, int key, int64_t remain) {
  if (TimerType != kind) return;
  ExplainLabel->SetText(LocalFormat(kSheet, key, rules().timeText(remain)));
  ShowPrice(PriceOfTime(remain));
}

// Takes the hook's word that the work is over, without the tick comparison that hammer and
// training endings make.
void UseGoldCoinUI::OnFinishOf(eTimerType kind) {
  if (TimerType == kind) OnClickBackButton();
}

// Separate from OnRemainOf because its text takes a second value, the remaining finish count,
// which is read afresh at each step.
void UseGoldCoinUI::OnUpdateArtifactExploreTimer(int64_t remain) {
  if (TimerType != eTimerType::ArtifactImmediateExplore) return;
  ExplainLabel->SetText(
      LocalFormat(kSheet, 50016, rules().timeText(remain), RuinsRemainFinishCount()));
  ShowPrice(PriceOfTime(remain));
}

void UseGoldCoinUI::OnUpdateGreatmanRestoreTime(nDataTables::GreatManType type, int64_t remain) {
  if (TimerType != eTimerType::GreatmanRestore) return;
  // Title and button are rewritten too, since the short timer overloads of SetData fill in the
  // general wording.
  TitleLabel->SetText(LocalText(kSheet, 20001));
  ExplainLabel->SetText(
      LocalFormat(kSheet, 20002, rules().greatmanName(type), rules().timeText(remain)));
  OKLabel->SetText(LocalText(kSheet, 20003));
  ShowPrice(PriceOfTime(remain));
}

void UseGoldCoinUI::OnFinishGreatmanRestoreTime() {
  if (TimerType != eTimerType::GreatmanRestore) return;
  if (UIManager* m = Manager()) m->ClosePopup(PopupType::UseGoldCoin);
}

// This hook brings no remaining time, so the step works it out from the stored end tick.
void UseGoldCoinUI::OnUpdateAllianceMonsterCoolTime() {
  if (TimerType != eTimerType::BuyAllianceMonsterDonationInitTime) return;
  if (!rules().checkJoinAlliance()) {
    OnClickBackButton();
    return;
  }
  const int64_t remain = base::SaturatingSub(SummonsPointCooldown(), rules().serverTick());
  needGoldCoin = PriceOfTime(remain);
  // Tested before anything is shown. A price of 1 keeps the popup open; 0 closes it, which is also
  // what happens when no price rule is installed.
  if (needGoldCoin < 1) {
    OnClickBackButton();
    return;
  }
  ExplainLabel->SetText(LocalFormat("String_UI_Alliance", 69, rules().timeText(remain)));
  ShowPrice(needGoldCoin);
}

// ---------------------------------------------------------------------------------------------

using T = UseGoldCoinUI::eTimerType;

void UseGoldCoinObserver::OnUpdateHammerTimer(const packet_client2continent::HammerObj& hammer,
                                              int64_t, int64_t, int64_t remain, float) {
  // Popup() looks the component up at each call, and a hook arriving without a popup on the object
  // is dropped. The forwarders below work the same way.
  if (auto* p = Popup()) p->OnUpdateHammerTimer(hammer.BuildingPos, remain);
}
void UseGoldCoinObserver::OnFinishHammerTimer(const packet_client2continent::HammerObj& hammer,
                                              const packet_client2continent::BuildingObj&, bool) {
  if (auto* p = Popup()) p->OnFinishHammerTimer(hammer.EndTick);
}
void UseGoldCoinObserver::OnUpdateUnitTrainingTimer(
    const packet_client2continent::TownTrainingInfo& info, int64_t remain, float) {
  if (auto* p = Popup()) p->OnUpdateUnitTrainingTimer(info.BuildingPos, remain);
}
void UseGoldCoinObserver::OnFinishUnitTrainingTimer(
    const packet_client2continent::TownTrainingInfo& info) {
  if (auto* p = Popup()) p->OnFinishUnitTrainingTimer(info.BuildingPos, info.EndTick);
}
void UseGoldCoinObserver::OnNotiBattleWorkShopCrafting(int64_t remain, float) {
  // The text key is chosen here and again in SetTimer for the opening step; change both together.
  if (auto* p = Popup()) p->OnRemainOf(T::DefenseWeaponeCrafting, 50013, remain);
}
void UseGoldCoinObserver::OnNotiBattleWorkShopCraftDone() {
  if (auto* p = Popup()) p->OnFinishOf(T::DefenseWeaponeCrafting);
}
void UseGoldCoinObserver::OnUpdateResearchTownTechTimer(const packet_client2continent::BuildingObj&,
                                                        int64_t remain, float) {
  if (auto* p = Popup()) p->OnRemainOf(T::AcademyTech, 50014, remain);
}
void UseGoldCoinObserver::OnFinishResearchTownTechTimer(
    const packet_client2continent::BuildingObj&) {
  if (auto* p = Popup()) p->OnFinishOf(T::AcademyTech);
}
void UseGoldCoinObserver::OnUpdateUnitTreatmentTimer(int64_t, int64_t, int64_t remain, float) {
  // Treatment has no opening step in SetTimer, so this is what first fills in its explanation and
  // price.
  if (auto* p = Popup()) p->OnRemainOf(T::UnitTreatment, 50015, remain);
}
void UseGoldCoinObserver::OnFinishUnitTreatmentTimer() {
  if (auto* p = Popup()) p->OnFinishOf(T::UnitTreatment);
}
void UseGoldCoinObserver::OnUpdateTimeQeustRemainTimer(int64_t remain, int64_t) {
  if (auto* p = Popup()) p->OnRemainOf(T::TimeQuest, 50028, remain);
}
void UseGoldCoinObserver::OnFinishTimeQuest() {
  if (auto* p = Popup()) p->OnFinishOf(T::TimeQuest);
}

void UseGoldCoinObserver::OnUpdateArtifactExploreTimer(int64_t remain, float) {
  if (auto* p = Popup()) p->OnUpdateArtifactExploreTimer(remain);
}
void UseGoldCoinObserver::OnFinishArtifactExploreTimer() {
  // Exploration ends through OnFinishOf and so runs the close callback, unlike the great man's
  // restoration.
  if (auto* p = Popup()) p->OnFinishOf(T::ArtifactImmediateExplore);
}
void UseGoldCoinObserver::OnUpdateGreatmanRestoreTime(nDataTables::GreatManType type,
                                                      int64_t remain) {
  if (auto* p = Popup()) p->OnUpdateGreatmanRestoreTime(type, remain);
}
void UseGoldCoinObserver::OnFinishGreatmanRestoreTime() {
  if (auto* p = Popup()) p->OnFinishGreatmanRestoreTime();
}
void UseGoldCoinObserver::OnUpdateAllianceMonsterCoolTime() {
  if (auto* p = Popup()) p->OnUpdateAllianceMonsterCoolTime();
}

void UseGoldCoinUI::SetQueuedArgs(const std::vector<std::any>& args) {
  // The pointer form of any_cast gives null for another type instead of throwing, so empty or
  // foreign arguments leave the popup as it is. Arguments after the first are ignored.
  const auto* offer =
      args.empty() ? nullptr : std::any_cast<core::services::GoldCoinOffer>(&args[0]);
  // No close callback is passed, so cancelling an offer just closes the popup.
  if (offer) SetData(offer->title, offer->explanation, offer->button, offer->price, offer->onOk);
}

}  // namespace ui
