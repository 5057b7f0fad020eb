// The troops standing in the town, and the auto-hunt loop: each time an auto-hunting march
// comes home the server is asked to find the nearest monster of the same kind and level and to
// send the same troop again, until tickets, stamina, march slots or units run out.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "routine/HubCore.h"

namespace packet_client2continent {
struct ReqSearchAndHuntMonster_data;
struct RspSearchAndHuntMonster_data;
}  // namespace packet_client2continent
namespace core {
struct AutoHuntMonster;
}

namespace routine {

class HubFieldTroops : public virtual HubCore {
 public:
  using HuntCompletion =
      std::function<void(const packet_client2continent::ReqSearchAndHuntMonster_data&,
                         const packet_client2continent::RspSearchAndHuntMonster_data&)>;

  void ReqMyTroopInTown();
  void ReqMyTroopInTown(core::voidDelegate callback);
  void ReqMyTroopInTown(core::voidDelegate callback, net::SendType sendType);
  void ReqMyTroopInTownForEndRecallMarchOfMe(const std::string& marchUUID);
  void ReqSearchAndHuntMonster(const std::string& marchUUID);
  void ReqSearchAndHuntMonster(const std::shared_ptr<core::AutoHuntMonster>& entry,
                               HuntCompletion completion, net::SendType sendType);
  void AutoHuntMarch(const std::string& marchUUID);
  void AddAutoHunt(const std::shared_ptr<core::AutoHuntMonster>& entry);
  void RemoveAutoHuntMonster(const std::string& marchUUID);
  void RemoveAutoHuntMonsterUseTroopUUID(const std::string& troopUUID);
  void RemoveAutoHuntMonster();
  std::shared_ptr<core::AutoHuntMonster> FindAutoHunt(const std::string& marchUUID) const;
};

}  // namespace routine
