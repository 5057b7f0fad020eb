// What the troop and defence screens ask of the hub: the training, treatment, dismissal and
// crafting requests, the buy-gold offer, toasts, the wallet refresh and the building check of
// the academy. The default forwards to routine::GameRoutine; tests install a recording one.
//
//   town::TroopHub::Get().TrainUnit(town::TroopHub::Pay::Resources, 4, UT_Axeman, 10, 0);
//   town::TroopHub::Set(&fake);
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/CoreRecords.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"

namespace town {

class TroopHub {
 public:
  // How a training, treatment or craft is paid: resources, gold for the missing resources, or
  // gold for all of it at once.
  enum class Pay { Resources, GoldForResources, Immediately };
  using Units = std::vector<packet_client2continent::UnitObj>;

  virtual ~TroopHub() = default;
  virtual void TrainUnit(Pay pay, int32_t pos, nDataTables::UnitType type, int32_t count,
                         uint16_t item);
  virtual void FinishTrainingInPos(int32_t pos);
  virtual void CollectTrainedUnit(int32_t pos);
  virtual void TreatTroop(Pay pay, const Units& units);
  virtual void FinishTreatment();
  virtual void CancelTreatment();
  virtual void CollectTreatedTroop();
  virtual void DismissTroopInTown(const packet_client2continent::UnitObj& unit);
  virtual void DismissTroopWaitTreatmentTroop(const packet_client2continent::UnitObj& unit);
  virtual void DismissSpirit(const packet_client2continent::UnitObj& unit);
  virtual void CraftDefenseWeapon(Pay pay, uint16_t type, int32_t count);
  virtual void FinishCraftDefenseWeapon();
  virtual void CollectDefenseWeapon();
  virtual void DiscardDefenseWeapon(uint16_t type, int32_t count);
  virtual void OpenBuyGoldCoin(nDataTables::BuyGoldActionType reason);
  virtual void Notify(const std::string& text);
  // The toast of units that joined the town.
  virtual void NotifyUnitTrained(uint16_t unitType);
  virtual void UpdateWalletInfo(std::function<void()> done);
  // Opens through `open` when the building can serve; the hub's notice otherwise.
  virtual void MakePopupAbleCheck(nDataTables::BuildingType type, std::function<void()> open);
  // A town request by name (the hub's table), such as "OpenUI_NationalTreasureInfoUI".
  virtual void Request(std::string_view name);
  // Moves the town camera to where the building of the type stands or would stand, with the
  // pointer shown.
  virtual void MoveTownCamera(nDataTables::BuildingType type);

  static TroopHub& Get();
  static TroopHub* Set(TroopHub* hub);
};

}  // namespace town
