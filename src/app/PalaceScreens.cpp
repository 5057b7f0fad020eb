#include "app/PalaceScreens.h"

#include <string>

#include "engine/Log.h"
#include "protocol/BattleRecords.h"
#include "ui/PopupType.h"
#include "ui/UIManager.h"

namespace app {

namespace {

void Open(ui::PopupType type, const std::string& what) {
  engine::log::Info("PalaceScreens: " + what);
  ui::UIManager::instance()->MakePopup(type);
}

}  // namespace

void PalaceScreens::OpenPalaceField(
    const packet_client2continent::RspGetPalaceFieldObjDetailInfo_data* detail) {
  Open(ui::PopupType::PalaceField, detail ? "palace tile with details" : "palace tile");
}

void PalaceScreens::OpenPalaceBattleRecord(
    uint16_t fieldObjType,
    const std::vector<packet_client2continent::PalaceHistoryBattleInfo>& list) {
  Open(ui::PopupType::PalaceBattleRecord, "battle record of " + std::to_string(fieldObjType) +
                                              ", " + std::to_string(list.size()) + " entries");
}

void PalaceScreens::OpenPalaceGrantHistory(
    uint16_t royalGiftType,
    const std::vector<packet_client2continent::PalaceHistoryTreasureInfo>& list) {
  Open(ui::PopupType::PalaceGrantHistory, "grant history of " + std::to_string(royalGiftType) +
                                              ", " + std::to_string(list.size()) + " entries");
}

void PalaceScreens::OpenEmperorHall(
    const std::vector<packet_client2continent::PalaceHistoryEmperorInfo>& list) {
  Open(ui::PopupType::EmperorHall, "emperor hall, " + std::to_string(list.size()) + " entries");
}

}  // namespace app
