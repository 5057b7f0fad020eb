// The palace screens the palace families open. Until the palace and emperor screens have their
// own views, each opens as the plain popup of its type and the reply it was given is logged by
// size only.
//
//   app::PalaceScreens screens;
//   core::services::Set<core::services::PalaceViews>(&screens);
//
// Hazards: main thread only; needs the UI manager.
#pragma once

#include "core/services/WorldViews.h"

namespace app {

class PalaceScreens final : public core::services::PalaceViews {
 public:
  void OpenPalaceField(
      const packet_client2continent::RspGetPalaceFieldObjDetailInfo_data* detail) override;
  void OpenPalaceBattleRecord(
      uint16_t fieldObjType,
      const std::vector<packet_client2continent::PalaceHistoryBattleInfo>& list) override;
  void OpenPalaceGrantHistory(
      uint16_t royalGiftType,
      const std::vector<packet_client2continent::PalaceHistoryTreasureInfo>& list) override;
  void OpenEmperorHall(
      const std::vector<packet_client2continent::PalaceHistoryEmperorInfo>& list) override;
};

}  // namespace app
