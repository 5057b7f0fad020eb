// The speed-up item popup (PopupType::UseBoostItem): the lord's speed-up items usable for one
// kind of running work, shortest first, each with its count and a use button that spends one
// through the work's speed-up request. With none held it closes at once with a notice; it
// closes as well when the last item is spent or the work has ended.
//
//   auto* p = ui::UIManager::instance()->MakePopup<content::UseBoostItemUI>(
//       ui::PopupType::UseBoostItem);
//   p->SetData(content::UseBoostItemUI::eBoostType::BuildingUpgrade, &building);
//
// Rows are "Items/<n>" (content::ItemUseRow). The hub's inventory and speed-up hooks reach it
// through its observer component on the same object.
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameNotification.h"
#include "protocol/CoreRecords.h"
#include "ui/UIManager.h"

namespace content {

class UseBoostItemUI : public ui::PopupController {
 public:
  enum class eBoostType : int32_t {
    BuildingUpgrade = 0,
    TownTechResearch = 1,
    UnitTraining = 2,
    UnitTreatment = 3,
    BuildingDemolish = 4,
    DefenseWeaponCraft = 5
  };

  widgets::Part<engine::Object> Items{this, "Items"};

  eBoostType boostType = eBoostType::BuildingUpgrade;
  int32_t buildingPos = 0;

  void SetData(eBoostType type, const packet_client2continent::BuildingObj* buildingObjData);
  // The held items usable for that work, shortest speed-up first.
  static std::vector<packet_client2continent::InvenItem> UsableItems(eBoostType type);
  // Sends one item's speed-up request for the popup's work.
  void UseItem(uint16_t itemType);

  void OnChangeInvenItem();
  void OnUsedBoosItem(int64_t remainTime);
  void OnClickBackButton() override;

 protected:
  void Awake() override;

 private:
  // False when nothing is left to show.
  bool Refresh();
};

class UseBoostItemObserver : public core::GameNotification {
 public:
  void OnChangeInvenItem() override;
  void OnUsedBoosItem(int64_t _remainTime) override;
};

}  // namespace content
