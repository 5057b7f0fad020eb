// What the network manager asks of the hub (core::services::NetworkHub), forwarded to the hub
// singleton. Requests of families that have not joined the hub yet only leave a debug line.
#include <string>

#include "core/Debug.h"
#include "core/services/HubRules.h"
#include "core/services/HubTutorial.h"
#include "core/services/NetworkHub.h"
#include "core/services/Services.h"
#include "engine/Engine.h"
#include "routine/GameRoutine.h"

namespace routine {

namespace {

GameRoutine* Hub() { return GameRoutine::instance(); }

class NetworkHubForwarderImpl final : public core::services::NetworkHub {
 public:
  void ReqLogin(core::voidDelegate done, core::voidDelegate failed) override {
    if (auto* hub = Hub()) hub->ReqLogin(std::move(done), {}, 0, 0, std::move(failed));
  }
  void ReqObserveOtherContinent(int32_t) override { LogNotInHubYet("ReqObserveOtherContinent"); }
  void NotifyOnReturnMyContinent() override {
    if (auto* hub = Hub()) hub->NotifyOnReturnMyContinent();
  }
  void NotifyFinishReconnect() override {
    if (auto* hub = Hub()) hub->NotifyFinishReconnect();
  }
  void NotifyNetworkErrorPopup() override {
    if (auto* hub = Hub()) hub->NotifyNetworkErrorPopup();
  }
  void ClearCallback() override {
    if (auto* hub = Hub()) hub->ClearCallback();
  }
  bool IsInAlliance() const override {
    auto* rules = core::services::Get<core::services::HubRules>();
    return rules && rules->CheckJoinAlliance();
  }
  void ReqRecentChatting(nDataTables::ChattingType) override {
    LogNotInHubYet("ReqRecentChatting");
  }
  void ReqMarchList() override {
    if (auto* hub = Hub()) hub->ReqMyMarchList();
  }
  void ReqTroopInTown() override {
    if (auto* hub = Hub()) hub->ReqMyTroopInTown();
  }
  void ReqFieldViewport() override {
    if (auto* hub = Hub()) hub->ReqFieldViewport();
  }
  void WorldConquestAfterReconnect() override { LogNotInHubYet("WorldConquestAfterReconnect"); }
  void ReqSingleMarchStaying() override {
    if (auto* hub = Hub()) hub->ReqMySingleMarchStayingInfo();
  }
  void RestartPeriodTimer() override {
    if (auto* hub = Hub()) hub->StartCoroutineRepeatPeriodTimer(false);
  }
  void UpdateWallet(const std::shared_ptr<packet_client2continent::Wallet>& wallet) override {
    if (auto* hub = Hub()) hub->UpdateWalletInfo(wallet);
  }
  void ReqWallet() override {
    if (auto* hub = Hub()) hub->UpdateWalletInfo();
  }
  void ReqInventory(nDataTables::InventoryLocationType) override {
    LogNotInHubYet("UpdateInventory");
  }
  void ReqMyLordInfo() override {
    if (auto* hub = Hub()) hub->ReqMyLordInfo();
  }
  void ReqAllianceInfo() override {
    if (auto* hub = Hub()) hub->ReqGetMyAllianceInfo();
  }
  void ReqAllianceAdmissionList() override { LogNotInHubYet("ReqAllianceAdmissionList"); }
  void ReqAccumAttendEvent() override { LogNotInHubYet("ReqGetAccumAttendEventInfo"); }
  void ResetPower() override { LogNotInHubYet("ResetPower"); }
  void OpenNotifyPopup(const std::string& text) override {
    if (auto* hub = Hub()) hub->OpenNotifyPopup(text);
  }
  void Quit() override {
    if (auto* engine = engine::Engine::Current()) engine->Quit();
  }
  void OpenMarketPage() override {
    if (auto* hub = Hub()) hub->OpenMarketPage();
  }
  bool IsForcedTutoState() const override {
    auto* tutorial = core::services::Get<core::services::HubTutorial>();
    return tutorial && tutorial->IsForcedTutoState();
  }
};

}  // namespace

core::services::NetworkHub& NetworkHubForwarder() {
  static NetworkHubForwarderImpl forwarder;
  return forwarder;
}

}  // namespace routine
