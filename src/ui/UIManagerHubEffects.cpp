// What the hub plays on the UI: sound effects, the flight of received items and the power
// label under a popup.
#include "ui/GatheringItemIconEffect.h"
#include "ui/MainUI.h"
#include "ui/PopupType.h"
#include "ui/Sound.h"
#include "ui/UIManager.h"

namespace ui {

void UIManager::PlaySE(const std::string& clip) {
  if (clip.empty()) return;
  Sound::instance()->PlaySE(clip);
}

void UIManager::PlaySEOneShot(const std::string& clip) {
  if (clip.empty()) return;
  Sound::instance()->PlaySEOneShot(clip);
}

void UIManager::MakeGatheringItemEff(int32_t itemType, int64_t count) {
  const std::vector<GatheredItem> items{{itemType, count}};
  if (ExistFullDisplayPopup()) {
    // A full-screen UI hides the HUD: the icons fly to a target of the effect's own view.
    if (auto* fx = MakePopup<GatheringItemIconEffectUI2>(PopupType::GatheringItemIconEff2))
      fx->SetData(items);
    return;
  }
  auto* hud = GetEngine().FindComponent<MainUIView>();
  if (!hud || !hud->InventoryBtn) return;
  if (auto* fx = MakePopup<GatheringItemIconEffectUI>(PopupType::GatheringItemIconEff))
    fx->SetData(items, &hud->InventoryBtn->GetObject());
}

void UIManager::SetLordPowerUnderPopup() {
  if (!IsOpenPopup()) return;
  if (MainUI* hud = MainUI::Current()) hud->SetLordPower();
}

void UIManager::SetMainHudContinentChatting() {
  if (MainUI* hud = MainUI::Current()) hud->SetContinentChatting();
}

}  // namespace ui
