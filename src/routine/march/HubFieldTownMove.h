// Moving the lord's town on the world map: to a random tile or a chosen one (by item or gold
// coins), into the alliance's territory, the refresh after every move, the move errors, and
// the server's forced moves. A family of the request hub: GameRoutine derives from it, so its
// members read as GameRoutine::Name. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "routine/HubCore.h"

namespace packet_client2continent {
struct RspMyTownInfo_data;
enum class CommandID : uint16_t;
}  // namespace packet_client2continent
namespace nDataTables {
enum class ItemType : int32_t;
}

namespace routine {

class HubFieldTownMove : public virtual HubCore {
 public:
  using Coordinate = std::vector<int32_t>;

  void TownMoveByItem(nDataTables::ItemType itemType);
  void OnTownMoveRandomByItem();
  void OnTownMoveRandomByGoldCoin();
  void OnTownMoveTargetByItem();
  void OnTownMoveAlliance();
  void ReqMoveHomeTownRandomByItem();
  void ReqMoveHomeTownRandomByGoldCoin();
  void ReqMoveHomeTownXYByItem(const Coordinate& coordinate);
  void ReqMoveHomeTownXYByGoldCoin(const Coordinate& coordinate);
  void ReqMoveHomeTownAlliance();
  void ReqMyTownInfo(net::SendType sendType, core::voidDelegate callback);
  void RspMyTownInfo(const std::shared_ptr<packet_client2continent::RspMyTownInfo_data>& rsp);

  void AfterMoveTown();
  void RspAfterMoveTown();
  void ReqMyTroopInTownForMoveTown();
  void RspMyTroopInTownForMoveTown();
  void StopTileActionButtonMoved();
  void AfterMoveTownByForced();
  void RspAfterMoveTownByForced();

  void MoveHomeError(packet_client2continent::CommandID command, nDataTables::ErrorCode error);
  void PlaceAllianceBuildingError(packet_client2continent::CommandID command,
                                  nDataTables::ErrorCode error);
  void NotifyMoveFieldObject();
  // Fans the own town's new cell out to the world map.
  void NotifyMoveTown(const std::vector<int32_t>& cell);
  void CheckForceMovedTown();
  void SetForceMoveTownEffect();

 private:
  // The refresh both kinds of move share; `troops` asks for the troops in town.
  void RefreshAfterMove(core::voidDelegate troops);
};

}  // namespace routine
