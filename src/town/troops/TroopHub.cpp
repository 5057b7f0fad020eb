#include "town/troops/TroopHub.h"

#include <utility>

#include "routine/GameRoutine.h"
#include "town/TownActions.h"
#include "ui/MainUI.h"

namespace town {

namespace {

using routine::GameRoutine;

TroopHub*& Installed() {
  static TroopHub* hub = nullptr;
  return hub;
}

GameRoutine* Hub() { return GameRoutine::instance(); }

}  // namespace

TroopHub& TroopHub::Get() {
  static TroopHub forwarding;
  return Installed() ? *Installed() : forwarding;
}

TroopHub* TroopHub::Set(TroopHub* hub) { return std::exchange(Installed(), hub); }

void TroopHub::TrainUnit(Pay pay, int32_t pos, nDataTables::UnitType type, int32_t count,
                         uint16_t item) {
  switch (pay) {
    case Pay::Resources:
      return Hub()->ReqTrainUnit(pos, type, count, item);
    case Pay::GoldForResources:
      return Hub()->ReqTrainUnitWithGoldCoin(pos, type, count, item);
    case Pay::Immediately:
      return Hub()->ReqTrainUnitImmediately(pos, type, count, item);
  }
}

void TroopHub::FinishTrainingInPos(int32_t pos) { Hub()->ReqFinishTrainingInPos(pos); }
void TroopHub::CollectTrainedUnit(int32_t pos) { Hub()->ReqCollectTrainedUnit(pos); }

void TroopHub::TreatTroop(Pay pay, const Units& units) {
  switch (pay) {
    case Pay::Resources:
      return Hub()->ReqTreatTroop(units);
    case Pay::GoldForResources:
      return Hub()->ReqTreatTroopWithGoldCoin(units);
    case Pay::Immediately:
      return Hub()->ReqTreatTroopImmediately(units);
  }
}

void TroopHub::FinishTreatment() { Hub()->ReqFinishTreatment(); }
void TroopHub::CancelTreatment() { Hub()->ReqCancelTreatment(); }
void TroopHub::CollectTreatedTroop() { Hub()->ReqCollectTreatedTroop(); }
void TroopHub::DismissTroopInTown(const packet_client2continent::UnitObj& unit) {
  Hub()->ReqDismissTroopInTown(unit);
}
void TroopHub::DismissTroopWaitTreatmentTroop(const packet_client2continent::UnitObj& unit) {
  Hub()->ReqDismissTroopWaitTreatmentTroop(unit);
}
void TroopHub::DismissSpirit(const packet_client2continent::UnitObj& unit) {
  Hub()->ReqDismissSpirit(unit);
}

void TroopHub::CraftDefenseWeapon(Pay pay, uint16_t type, int32_t count) {
  switch (pay) {
    case Pay::Resources:
      return Hub()->ReqCraftDefenseWeapon(type, count);
    case Pay::GoldForResources:
      return Hub()->ReqCraftDefenseWeaponWithGoldCoin(type, count);
    case Pay::Immediately:
      return Hub()->ReqCraftDefenseWeaponImmediately(type, count);
  }
}

void TroopHub::FinishCraftDefenseWeapon() { Hub()->ReqFinishCraftDefenseWeapon(); }
void TroopHub::CollectDefenseWeapon() { Hub()->ReqCollectDefenseWeapon(); }
void TroopHub::DiscardDefenseWeapon(uint16_t type, int32_t count) {
  Hub()->ReqDiscardDefenseWeapon(type, count);
}

void TroopHub::OpenBuyGoldCoin(nDataTables::BuyGoldActionType reason) {
  GameRoutine* hub = Hub();
  // A package offer of the reason comes first; the plain gold shop when there is none.
  hub->OpenUI_BuyPackagePopup(reason, [hub] { hub->OpenUI_BuyGoldCoinPopup(); });
}

void TroopHub::Notify(const std::string& text) { Hub()->OpenNotifyPopup(text); }

void TroopHub::NotifyUnitTrained(uint16_t unitType) {
  core::services::NotifyObj notice;
  notice.notifyType = core::services::NotifyKind::UnitTrainning;
  notice.value = unitType;
  Hub()->OpenNotifyPopup(notice);
}

void TroopHub::UpdateWalletInfo(std::function<void()> done) {
  Hub()->UpdateWalletInfo(std::move(done));
}

void TroopHub::MakePopupAbleCheck(nDataTables::BuildingType type, std::function<void()> open) {
  Hub()->MakePopupAbleCheck(type, std::move(open));
}

void TroopHub::Request(std::string_view name) { TownActions::Get().Request(name, -1); }

void TroopHub::MoveTownCamera(nDataTables::BuildingType type) {
  if (ui::MainUI::noticeRules.moveTownCamera) ui::MainUI::noticeRules.moveTownCamera(type, true);
}

}  // namespace town
