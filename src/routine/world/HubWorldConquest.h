// World conquest: entering an area, the explored-tile bit map, the lord's conquest state,
// exploring, island upgrade and reset, and the daily profit.
// A family of the request hub: GameRoutine derives from it. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "routine/HubCore.h"
#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct ReqConquestUpgradeIsland_data;
struct RspConquestUpgradeIsland_data;
struct InvenItem;
struct RspTakeConquestDailyProfitReward_data;
}  // namespace packet_client2continent

namespace routine {

class HubWorldConquest : public virtual HubCore {
 public:
  using Area = nDataTables::WorldConquestAreaType;
  using Island = nDataTables::WorldConquestIslandType;

  // The entry screen of the world conquest.
  void OpenWorldConquestReady();
  // The lord's rank in every area, then the progress popup with them.
  void OpenUI_WorldConquestProfitInfoPopup();
  void EnterWorldConquest(Area area, Island island = Island{});
  void ReqGetTileInfoByArea(Area area, core::voidDelegate callback = {});
  void ReqGetLordConquestInfo(net::SendType sendType = net::SendType::None);
  void ReqDailyProfitTakeReward(Area area);
  // The daily profit's reply: the item shown and counted, the area marked as taken.
  void RspDailyProfitTakeReward(Area area,
                                const packet_client2continent::RspTakeConquestDailyProfitReward_data& rsp);
  // `onError` runs before the common error action when the server refuses the tile.
  void ReqWorldConquestExplore(Area area, const std::vector<int32_t>& pos,
                               core::voidDelegate onError);
  void ReqUpgradeIsland(Area area, Island island, core::NetworkCallBack callback);
  void ProcessUpgradeIsland(Area area, Island island);
  void ReqResetUpgradeByUseTicket(Area area, Island island);

  // The scene's view moves; nothing while no scene lives.
  void WorldConquestViewPortMove(int32_t x, int32_t y);
  void WorldConquestViewPortMoveToShip();
  void WorldConquestViewPortMoveToIsland(Island island);
  // After a re-login that resent another request: a lock left by a lost exploration goes.
  void WorldConquestAfterReconnect();

  // An explored tile: its rewards and the island it completed (WCIT_None when none).
  void NotifyOnFinishWorldConquestExplore(
      Area area, const std::vector<int32_t>& pos,
      const std::vector<packet_client2continent::InvenItem>& reward, Island openIsland);
  void NotifyOnChangeWorldConquestShipPos(const std::vector<int32_t>& pos);
  void NotifyOnChangeWorldConquestViewPort(const std::vector<int32_t>& pos);
  void NotifyOnDragStartWorldConquestObject();
  void NotifyOnChangeCurrentWorldConquestAreaType();
  void NotifyOnRecieveWorldConquestProfit(Area area);
  void NotifyOnChangeIslandUpgradeTryCnt(Area area, Island island);
  void NotifyOnChangeIslandUpgradeStep(Area area, Island island);
};

}  // namespace routine
