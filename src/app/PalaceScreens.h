// The palace screens the palace families open, each given the reply it was opened with: the
// palace tile's popup its detail, the battle record, grant history and emperor hall their first
// page.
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
  void AnnounceNewEmperor(const std::string& myLordID) override;
};

// The screens the world families open: the prisoner lists are the town's prison popups, given
// the reply's list; the world-treasure popups open as the plain popups of their types until the
// world-treasure screens land; the state change and the viewport move go to the UI manager and
// the world map.
class WorldScreens final : public core::services::WorldViews {
 public:
  void OpenPrisonerInfoList(
      const std::vector<packet_client2continent::PrisonerInfo>& list) override;
  void OpenPrisonerHistoryList(
      const std::vector<packet_client2continent::TownPrisonResult>& list) override;
  void ClosePopup(core::services::WorldPopup popup) override;
  void OpenWorldTreasure() override;
  void OpenWorldTreasureTaken(uint16_t worldTreasureType, const std::string& oldOwner) override;
  void OpenWorldTreasureRecord(
      const std::vector<packet_client2continent::WorldTreasureHistoryInfo>& history) override;
  void ChangeGameState(core::services::NetGameState state, core::voidDelegate built) override;
  void MoveFieldViewport(const std::vector<int32_t>& pos) override;
};

}  // namespace app
