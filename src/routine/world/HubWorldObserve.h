// Observing other continents: the choice between observing, returning and refusing, the login
// server's calls that give another continent's address, the observer login on the sub
// connection with its own clock, the return home, the move of the town to the observed
// continent, and the paged world list with its clocks.
//
//   hub->ReqObserveOtherContinent(2, {600, 600});   // world login, observe, sub connect, login
//   hub->ReqObserveOtherContinent(own, centre);     // while observing: back home
//   hub->ReqListContinentByPage(1, [](const std::any& req, const std::any& rsp) { ... });
//
// The field info's observeContinentConn and checkObserveContinent are set together on the
// observer login and cleared together when the sub connection closes. Input is blocked from
// the observe reply until the observer login ends, whichever way it ends: a refused connect, an
// error reply or no reply within the packet wait all unblock it and leave no sub connection.
// A family of the request hub: GameRoutine derives from it. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "routine/HubCore.h"

namespace packet_client2login {
struct ContinentConn;
struct ReqListContinent;
struct RspListContinent;
}  // namespace packet_client2login
namespace packet_client2continent {
struct RspMoveOutContinent_data;
struct RspObserverLogin_data;
}  // namespace packet_client2continent

namespace routine {

class HubWorldObserve : public virtual HubCore {
 public:
  using Coordinate = std::vector<int32_t>;

  engine::RoutineHandle IEObserverTick;
  engine::RoutineHandle IEWorldTick;
  engine::RoutineHandle IEWorldListTimer;

  void ReqObserveOtherContinent(int32_t continentNumber, const Coordinate& coordinate);
  // The HTTP login again with the saved request; `done` runs on a successful reply.
  void WorldLogin(core::voidDelegate done);
  void MoveOtherContinent(int32_t continentNumber, const Coordinate& coordinate);
  // The observe reply's continent: the sub connection to its address, when it is host:port.
  void RspObserveContinent(const std::shared_ptr<packet_client2login::ContinentConn>& conn,
                           const Coordinate& coordinate);
  // Once connected: the observer login on the sub connection (for that connect attempt only).
  void ReqObserverLogin(const std::shared_ptr<packet_client2login::ContinentConn>& conn,
                        const Coordinate& coordinate, uint64_t attempt);
  void RspObserverLogin(const packet_client2continent::RspObserverLogin_data& rsp,
                        const std::shared_ptr<packet_client2login::ContinentConn>& conn,
                        const Coordinate& coordinate, uint64_t attempt);
  void ReturnMyContinent();
  void ReqMoveOutContinent();
  void RspMoveOutContinent(const packet_client2continent::RspMoveOutContinent_data& rsp);
  // `callback` gets the request and reply (std::shared_ptr of the login records).
  void ReqListContinentByPage(int32_t baseContinentNumber, core::NetworkCallBack callback);
  void RspListContinentByPage(const packet_client2login::ReqListContinent& req,
                              const packet_client2login::RspListContinent& rsp);
  void NotiWorldListUpdate(const std::vector<packet_client2login::ContinentConn>& list);
  void StopWorldTickCoroutine();
  void StartWorldListTimer();
  void StopWorldListTimer();
  void NotiWorldListTimer();
  void WorldSendError(const std::string& error);

  // The observer clock starts at `tick` and advances by the unscaled frame time, stepped as the
  // server clock is (net::ServerClock::Step).
  static engine::Routine CoroutineObserverTick(GameRoutine* self, int64_t tick);
  // Appends the page to the world list, then advances every listed continent's clock.
  static engine::Routine CoroutineWorldTick(GameRoutine* self,
                                            std::vector<packet_client2login::ContinentConn> page);
  static engine::Routine CoroutineWorldListTimer(GameRoutine* self);

 private:
  // The half-set-up observation ended without the observer login: input is unblocked and the
  // sub connection, if any, is closed; an observation that it replaced ends too.
  void AbandonObserve(const std::string& why);
  static engine::Routine CoroutineObserverLoginTimeout(GameRoutine* self, uint64_t attempt);
  uint64_t observeAttempt_ = 0;  // the observer login being waited for; 0 when none
  engine::RoutineHandle IEObserverLoginTimeout;
};

}  // namespace routine
