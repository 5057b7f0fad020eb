/*
 * Carries the hub's network calls to the NetworkManager singleton and turns a missing manager into
 * a no-op or a neutral value. Current() picks the link: a HubNet registered with core::services
 * wins, otherwise a static ManagerNet is handed out. The login-server and sub-connection calls
 * have bodies in the base class, so a replacement that implements just the pure virtual ones still
 * reaches the manager through them. The manager is looked up again in each call and no pointer to
 * it is kept here.
 */
#include "routine/HubNet.h"

#include "core/services/Services.h"
#include "net/NetworkManager.h"

namespace routine {

namespace {

class ManagerNet final : public HubNet {
 public:
  void SendRecord(packet_client2continent::CommandID command, protocol::AnyRecord record,
                  core::NetworkCallBack callback, net::SendType sendType,
                  net::NetworkClientType clientType) override {
    if (auto* m = net::NetworkManager::instance()) {
      m->SendRecord(command, std::move(record), std::move(callback), sendType, clientType);
    }
  }
  // With no manager to ask, a code other than EC_None still counts as an error, so a caller that
  // stops on true also stops then.
  bool IsError(packet_client2continent::CommandID command, nDataTables::ErrorCode code) override {
    auto* m = net::NetworkManager::instance();
    return m ? m->IsError(command, code) : code != nDataTables::ErrorCode::EC_None;
  }
  int64_t GetServerTick() override {
    auto* m = net::NetworkManager::instance();
    return m ? m->GetServerTick() : 0;
  }
  int64_t GetServerTime() override {
    auto* m = net::NetworkManager::instance();
    return m ? m->GetServerTime() : 0;
  }
  void ReqRspServerTick() override {
    if (auto* m = net::NetworkManager::instance()) m->ReqRspServerTick();
  }
  void ShowErrorPopup(const std::string& text, core::voidDelegate ok) override {
    if (auto* m = net::NetworkManager::instance()) m->ShowErrorPopup(text, std::move(ok));
  }
  void ResetReconnectCount() override {
    if (auto* m = net::NetworkManager::instance()) m->reconnectCount = 0;
  }
};

}  // namespace

// The manager takes the text arguments before the request, so the order differs from this
// signature. With no manager neither callback runs.
void HubNet::WorldSend(net::WorldPacketType op, std::any request, std::string json,
                       std::string logText, core::NetworkCallBack callback,
                       core::stringDelegate onError) {
  if (auto* m = net::NetworkManager::instance())
    m->WorldSendRaw(op, std::move(json), std::move(logText), std::move(request),
                    std::move(callback), std::move(onError), nullptr);
}

net::eGameServer HubNet::GameServer() {
  auto* m = net::NetworkManager::instance();
  return m ? m->GameServer() : net::eGameServer::Developer;
}

// Without a manager the result is false and `connected` is dropped unrun.
bool HubNet::StartSubConnect(const std::string& host, uint16_t port, core::voidDelegate connected) {
  auto* m = net::NetworkManager::instance();
  return m && m->StartSubConnect(host, port, std::move(connected));
}

void HubNet::CloseSubConnection() {
  if (auto* m = net::NetworkManager::instance()) m->CloseSubConnection();
}

bool HubNet::HasSubConnection() {
  auto* m = net::NetworkManager::instance();
  return m && m->HasSubConnection();
}

void HubNet::ShowNetworkError() {
  if (auto* m = net::NetworkManager::instance()) m->ShowErrorPopup();
}

HubNet* HubNet::Current() {
  if (auto* installed = core::services::Get<HubNet>()) return installed;
  static ManagerNet manager;
  return &manager;
}

int64_t HubNet::CurrentServerTick() {
  HubNet* net = Current();
  return net ? net->GetServerTick() : 0;
}

int64_t HubNet::CurrentServerTime() {
  HubNet* net = Current();
  return net ? net->GetServerTime() : 0;
}

}  // namespace routine
