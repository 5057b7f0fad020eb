/*
 * Forwards what the screens ask for to the routine hubs for troops, crafting, spirits, wallet and
 * admission, looking the hub up on each call. Screens reach it through Get, which prefers an
 * installed replacement over the built-in forwarding object. Where a request can be paid in
 * several ways, Pay picks which of three hub requests is sent. The methods return nothing, so
 * screens learn of results by other means than the return value.
 */
#include "town/troops/TroopHub.h"

#include <utility>

#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/item/HubWallet.h"
#include "routine/session/HubAdmission.h"
#include "routine/town/HubTownCraft.h"
#include "routine/town/HubTownSpirit.h"
#include "routine/town/HubTownTroops.h"
#include "town/TownActions.h"
#include "ui/MainUI.h"

namespace town {

namespace {

// Returns the pointer by reference so that Set can overwrite it. As a function-local static it is
// initialised on first use, whatever the order in which other files' statics are set up.
TroopHub*& Installed() {
  static TroopHub* hub = nullptr;
  return hub;
}

}  // namespace

// The installed hub is not owned here: whoever installs one must keep it alive until it is
// replaced. With null installed, calls go to the forwarding object.
TroopHub& TroopHub::Get() {
  static TroopHub forwarding;
  return Installed() ? *Installed() : forwarding;
}

// Hands back the previous pointer so a caller can restore it. From the initial state, Set(&fake)
// returns null, and a later Set(nullptr) returns &fake and brings the forwarding object back.
TroopHub* TroopHub::Set(TroopHub* hub) { return std::exchange(Installed(), hub); }

// The three requests take the same arguments and differ only in payment. The switch has no
// default, so a value outside Pay sends nothing; a new way to pay needs its own case here, in
// TreatTroop and in CraftDefenseWeapon.
void TroopHub::TrainUnit(Pay pay, int32_t pos, nDataTables::UnitType type, int32_t count,
                         uint16_t item) {
  switch (pay) {
    case Pay::Resources:
      return routine::Hub<routine::HubTownTroops>()->ReqTrainUnit(pos, type, count, item);
    case Pay::GoldForResources:
      return routine::Hub<routine::HubTownTroops>()->ReqTrainUnitWithGoldCoin(pos, type, count,
                                                                              item);
    case Pay::Immediately:
      return routine::Hub<routine::HubTownTroops>()->ReqTrainUnitImmediately(pos, type, count,
                                                                             item);
  }
}

void TroopHub::FinishTrainingInPos(int32_t pos) {
  routine::Hub<routine::HubTownTroops>()->ReqFinishTrainingInPos(pos);
}
void TroopHub::CollectTrainedUnit(int32_t pos) {
  routine::Hub<routine::HubTownTroops>()->ReqCollectTrainedUnit(pos);
}

void TroopHub::TreatTroop(Pay pay, const Units& units) {
  switch (pay) {
    case Pay::Resources:
      return routine::Hub<routine::HubTownTroops>()->ReqTreatTroop(units);
    case Pay::GoldForResources:
      return routine::Hub<routine::HubTownTroops>()->ReqTreatTroopWithGoldCoin(units);
    case Pay::Immediately:
      return routine::Hub<routine::HubTownTroops>()->ReqTreatTroopImmediately(units);
  }
}

void TroopHub::FinishTreatment() { routine::Hub<routine::HubTownTroops>()->ReqFinishTreatment(); }
void TroopHub::CancelTreatment() { routine::Hub<routine::HubTownTroops>()->ReqCancelTreatment(); }
void TroopHub::CollectTreatedTroop() {
  routine::Hub<routine::HubTownTroops>()->ReqCollectTreatedTroop();
}
void TroopHub::DismissTroopInTown(const packet_client2continent::UnitObj& unit) {
  routine::Hub<routine::HubTownTroops>()->ReqDismissTroopInTown(unit);
}
void TroopHub::DismissTroopWaitTreatmentTroop(const packet_client2continent::UnitObj& unit) {
  routine::Hub<routine::HubTownTroops>()->ReqDismissTroopWaitTreatmentTroop(unit);
}
void TroopHub::DismissSpirit(const packet_client2continent::UnitObj& unit) {
  routine::Hub<routine::HubTownSpirit>()->ReqDismissSpirit(unit);
}

// Unlike training, a craft names no build point, only the weapon type and the count.
void TroopHub::CraftDefenseWeapon(Pay pay, uint16_t type, int32_t count) {
  switch (pay) {
    case Pay::Resources:
      return routine::Hub<routine::HubTownCraft>()->ReqCraftDefenseWeapon(type, count);
    case Pay::GoldForResources:
      return routine::Hub<routine::HubTownCraft>()->ReqCraftDefenseWeaponWithGoldCoin(type, count);
    case Pay::Immediately:
      return routine::Hub<routine::HubTownCraft>()->ReqCraftDefenseWeaponImmediately(type, count);
  }
}

void TroopHub::FinishCraftDefenseWeapon() {
  routine::Hub<routine::HubTownCraft>()->ReqFinishCraftDefenseWeapon();
}
void TroopHub::CollectDefenseWeapon() {
  routine::Hub<routine::HubTownCraft>()->ReqCollectDefenseWeapon();
}
void TroopHub::DiscardDefenseWeapon(uint16_t type, int32_t count) {
  routine::Hub<routine::HubTownCraft>()->ReqDiscardDefenseWeapon(type, count);
}

void TroopHub::OpenBuyGoldCoin(nDataTables::BuyGoldActionType reason) {
  // The fallback captures this raw pointer, so the hub must still exist when the offer popup
  // decides to call it.
  auto* hub = routine::Hub<routine::HubWallet>();
  // A package offer of the reason comes first; the plain gold shop when there is none.
  hub->OpenUI_BuyPackagePopup(reason, [hub] { hub->OpenUI_BuyGoldCoinPopup(); });
}

void TroopHub::Notify(const std::string& text) {
  routine::Hub<routine::HubCore>()->OpenNotifyPopup(text);
}

// The notice carries the unit type as its value instead of finished text, unlike Notify.
void TroopHub::NotifyUnitTrained(uint16_t unitType) {
  core::services::NotifyObj notice;
  notice.notifyType = core::services::NotifyKind::UnitTrainning;
  notice.value = unitType;
  routine::Hub<routine::HubCore>()->OpenNotifyPopup(notice);
}

void TroopHub::UpdateWalletInfo(std::function<void()> done) {
  routine::Hub<routine::HubWallet>()->UpdateWalletInfo(std::move(done));
}

void TroopHub::MakePopupAbleCheck(nDataTables::BuildingType type, std::function<void()> open) {
  routine::Hub<routine::HubAdmission>()->MakePopupAbleCheck(type, std::move(open));
}

// Every name is sent with the same second argument, -1; callers cannot choose another through this
// method.
void TroopHub::Request(std::string_view name) { TownActions::Get().Request(name, -1); }

void TroopHub::MoveTownCamera(nDataTables::BuildingType type) {
  // The hook is optional: while none is set, the request is dropped silently.
  if (ui::MainUI::noticeRules.moveTownCamera) ui::MainUI::noticeRules.moveTownCamera(type, true);
}

}  // namespace town
