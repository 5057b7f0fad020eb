// What the hub plays on the UI: sound effects, the flight of received items and the power
// label under a popup.
#include "core/services/UI.h"
#include "protocol/CoreRecords.h"
#include "rules/item/RewardUtils.h"
#include "ui/GatheringItemIconEffect.h"
#include "ui/MainUI.h"
#include "ui/PopupType.h"
#include "ui/Sound.h"
#include "ui/UIManager.h"

namespace ui {

namespace pc = packet_client2continent;

void UIManager::PlaySE(const std::string& clip) {
  if (clip.empty()) return;
  Sound::instance()->PlaySE(clip);
}

void UIManager::PlaySEOneShot(const std::string& clip) {
  if (clip.empty()) return;
  Sound::instance()->PlaySEOneShot(clip);
}

namespace {

void FlyItems(UIManager& ui, const std::vector<pc::InvenItem>& items, engine::Object* target) {
  // One icon a kind, however many entries the reward repeats it in.
  std::vector<GatheredItem> icons;
  for (const pc::InvenItem& item : rules::GameUtils::MergedByItem(items))
    icons.push_back({item.ItemType, item.ItemCount});
  if (!target && ui.ExistFullDisplayPopup()) {
    // A full-screen UI hides the HUD: the icons fly to a target of the effect's own view.
    if (auto* fx = ui.MakePopup<GatheringItemIconEffectUI2>(PopupType::GatheringItemIconEff2))
      fx->SetData(icons);
    return;
  }
  if (!target) {
    auto* hud = ui.GetEngine().FindComponent<MainUIView>();
    if (!hud || !hud->InventoryBtn) return;
    target = &hud->InventoryBtn->GetObject();
  }
  if (auto* fx = ui.MakePopup<GatheringItemIconEffectUI>(PopupType::GatheringItemIconEff))
    fx->SetData(icons, target);
}

class UIGatheringFlight : public core::services::GatheringFlight {
 public:
  void MakeGatheringItemEff(const std::vector<pc::InvenItem>& items,
                            engine::Object* target) override {
    if (UIManager::HasInstance()) FlyItems(*UIManager::instance(), items, target);
  }
};

}  // namespace

core::services::GatheringFlight& TheGatheringFlight() {
  static UIGatheringFlight flight;
  return flight;
}

void UIManager::MakeGatheringItemEff(int32_t itemType, int64_t count) {
  pc::InvenItem item;
  item.ItemType = static_cast<uint16_t>(itemType);
  item.ItemCount = count;
  FlyItems(*this, {item}, nullptr);
}

void UIManager::SetLordPowerUnderPopup() {
  if (!IsOpenPopup()) return;
  if (MainUI* hud = MainUI::Current()) hud->SetLordPower();
}

void UIManager::SetMainHudContinentChatting() {
  if (MainUI* hud = MainUI::Current()) hud->SetContinentChatting();
}

}  // namespace ui
