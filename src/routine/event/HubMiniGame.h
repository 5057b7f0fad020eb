// The pub's two mini-games and the crown-coin shop: the free-ticket charge, the play counters,
// the plays, buying with crown coins, and the jackpot notice every lord receives.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "routine/HubCore.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"

namespace packet_client2continent {
struct RspPlayMiniGame_data;
struct MiniGamePlayResult;
struct NotiMinigameJackpot_data;
}  // namespace packet_client2continent

namespace routine {

class HubMiniGame : public virtual HubCore {
 public:
  using PlayCallback =
      std::function<void(const std::shared_ptr<packet_client2continent::RspPlayMiniGame_data>&)>;

  void ReqResetMiniGameFreeTicket();
  void ReqResetMiniGameFreeTicket(net::SendType sendType);
  void ReqGetSlotMachineInfo();
  void ReqGetCardGameInfo();
  // The slot machine's screen plays the result itself, so the reply goes to its callback.
  void ReqPlayMiniGameSlotMachine(PlayCallback onReply);
  void ReqPlayCardGame();
  // One more card game played today, then the result to the views.
  void RspPlayCardGame(const std::shared_ptr<packet_client2continent::RspPlayMiniGame_data>& rsp);
  void ReqBuyAtShopByCrownCoin(nDataTables::GoodsType goodsType, int goodsCount);

  void OnContinentJackpotNoti(const packet_client2continent::NotiMinigameJackpot_data& data);

  void NotifyResetMiniGameFreeTicket(nDataTables::MiniGameType type);
  void NotifyResetMiniGameFreeTicket();
  void NotifyPlayCardGameResult(const packet_client2continent::MiniGamePlayResult& result);
  void SetNotiDelayRoutine(float delaySec, core::voidDelegate del);
};

}  // namespace routine
