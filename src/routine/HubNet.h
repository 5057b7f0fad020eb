// The hub's road to the network manager: sending a record, the common error action, the
// server clock and the few transport calls the hub makes. The hub asks core::services for a
// HubNet first (tests install a recording one) and otherwise uses the network manager.
//
//   routine::HubNet& net = routine::HubNet::Current();
//   net.SendRecord(CommandID::MyWalletInfo, record, callback, SendType::NotIndicator, {});
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "core/Delegates.h"
#include "net/NetDefine.h"
#include "protocol/Client.h"

namespace routine {

class HubNet {
 public:
  virtual ~HubNet() = default;

  // Sends on the connection the client type names; the callback gets the request and reply as
  // the std::shared_ptr of their records (std::any).
  virtual void SendRecord(packet_client2continent::CommandID command, protocol::AnyRecord record,
                          core::NetworkCallBack callback, net::SendType sendType,
                          net::NetworkClientType clientType) = 0;
  // The common error action for a non-zero code; false for EC_None.
  virtual bool IsError(packet_client2continent::CommandID command, nDataTables::ErrorCode code) = 0;
  virtual int64_t GetServerTick() = 0;
  virtual int64_t GetServerTime() = 0;
  virtual void ReqRspServerTick() = 0;
  virtual void ShowErrorPopup(const std::string& text, core::voidDelegate ok) = 0;
  virtual void ResetReconnectCount() = 0;

  // ---- The login server and the sub connection (observing another continent) --------------
  // The defaults reach the network manager, so fakes override only what they watch.
  // A PUT of `json` to the login server (NetworkManager::WorldSend).
  virtual void WorldSend(net::WorldPacketType op, std::any request, std::string json,
                         std::string logText, core::NetworkCallBack callback,
                         core::stringDelegate onError);
  virtual net::eGameServer GameServer();
  // Opens the sub connection in place of any other; `connected` runs in the frame work once it
  // is up. False when the connect failed at once: nothing is left open then.
  virtual bool StartSubConnect(const std::string& host, uint16_t port,
                               core::voidDelegate connected);
  virtual void CloseSubConnection();
  virtual bool HasSubConnection();
  // NetworkManager::ShowErrorPopup(): a reconnect while allowed, else the disconnect popup.
  virtual void ShowNetworkError();

  // The installed one, else the network manager's (null without an engine).
  static HubNet* Current();
  // The current link's two clocks; 0 when there is none.
  static int64_t CurrentServerTick();
  static int64_t CurrentServerTime();
};

}  // namespace routine
