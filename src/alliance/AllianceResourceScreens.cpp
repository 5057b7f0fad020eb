/*
 * Registers three groups of popups and then fills the march code's shared hook table with
 * functions that open them. Two hooks are the popups' own Open functions, while the third makes
 * its popup and passes the details on.
 */
#include "alliance/AllianceResourceScreens.h"

#include "alliance/AllianceStoragePopup.h"
#include "alliance/AllianceTradingPostUI.h"
#include "alliance/SupportTroopPopups.h"
#include "routine/march/HubFieldHooks.h"

namespace alliance {

void RegisterAllianceResourceScreens() {
  RegisterAllianceStoragePopup();
  RegisterAllianceTradingPostUI();
  RegisterSupportTroopPopups();
  auto& hooks = routine::GetMarchPopupHooks();
  hooks.allianceStorage = &AllianceStoragePopup::Open;
  hooks.tradingPost = &AllianceTradingPostUI::Open;
  // Without a UI manager, or when no popup comes back, the call does nothing. `state` is narrowed
  // to 16 bits, so 65537 would arrive as 1.
  hooks.supportTroop = [](const std::vector<int32_t>& pos, nDataTables::FieldObjType type,
                          int32_t foLv, int32_t cur, int32_t max, int32_t state,
                          nDataTables::SingleMarchPurpose purpose, const std::string& nickname,
                          const std::string& alName, const std::string& ownerAlName) {
    auto* ui = ui::UIManager::instance();
    if (!ui) return;
    if (auto* p = ui->MakePopup<SupportTroopPopup>(ui::PopupType::SupportTroop))
      p->SetInfo(pos, type, foLv, cur, max, static_cast<uint16_t>(state), purpose, nickname, alName,
                 ownerAlName);
  };
}

}  // namespace alliance
