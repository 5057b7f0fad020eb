// What the network manager needs of the request hub (GameRoutine), the game rules, the tutorial
// and the feature holders of GameData that later subsystems own.
//
//   if (auto* hub = core::services::Get<core::services::NetworkHub>())
//     hub->ReqLogin([] { /* logged in */ }, [] { /* failed */ });
//
// Every request method sends through the network manager; none blocks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Delegates.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/SystemEnums.h"

namespace packet_client2continent {
struct Wallet;
}

namespace core::services {

class NetworkHub {
 public:
  virtual ~NetworkHub() = default;

  // Sends Login with GameData::reqLogin_data; a successful reply sets GameData::bLoginState and
  // runs `done`; any other end (error reply, no reply) runs `failed`.
  virtual void ReqLogin(core::voidDelegate done, core::voidDelegate failed) = 0;
  virtual void ReqObserveOtherContinent(int32_t continentNumber) = 0;

  // Observer fan-out.
  virtual void NotifyOnReturnMyContinent() = 0;
  virtual void NotifyFinishReconnect() = 0;
  virtual void NotifyNetworkErrorPopup() = 0;

  // Forgets queued recent-chat callbacks and the march-acceleration flag.
  virtual void ClearCallback() = 0;

  // What may have changed while the link was down.
  virtual bool IsInAlliance() const = 0;
  virtual void ReqRecentChatting(nDataTables::ChattingType room) = 0;
  virtual void ReqMarchList() = 0;
  virtual void ReqTroopInTown() = 0;
  virtual void ReqFieldViewport() = 0;
  virtual void WorldConquestAfterReconnect() = 0;
  virtual void ReqSingleMarchStaying() = 0;
  virtual void RestartPeriodTimer() = 0;

  // Refreshes asked for by error actions and the coupon reply.
  virtual void UpdateWallet(const std::shared_ptr<packet_client2continent::Wallet>& wallet) = 0;
  virtual void ReqWallet() = 0;
  virtual void ReqInventory(nDataTables::InventoryLocationType location) = 0;
  virtual void ReqMyLordInfo() = 0;
  virtual void ReqAllianceInfo() = 0;
  virtual void ReqAllianceAdmissionList() = 0;
  virtual void ReqAccumAttendEvent() = 0;
  virtual void ResetPower() = 0;

  // A toast with this text.
  virtual void OpenNotifyPopup(const std::string& text) = 0;
  // The toast of alliance help received: the helper's nickname and the kind of job helped
  // (an AllianceHelpType).
  virtual void OpenAllianceHelpNotify(uint16_t helpType, const std::string& helper) = 0;
  // The toast of an alliance's monster invasion, in its own slot.
  virtual void OpenMonsterInvadeNotify(const std::string& text) = 0;

  // Rules: quit the application; open the application's store page.
  virtual void Quit() = 0;
  virtual void OpenMarketPage() = 0;

  // The forced tutorial runs on simulated data.
  virtual bool IsForcedTutoState() const = 0;
};

// The feature holders of GameData that the network reads and writes (field, town, chat).
class NetworkWorld {
 public:
  virtual ~NetworkWorld() = default;

  // The field info: the player observes another continent (checkObserveContinent), which one,
  // and its clock.
  virtual bool IsObservingContinent() const = 0;
  virtual int32_t ObservedContinentNumber() const = 0;
  virtual int64_t ObserverTick() const = 0;
  // Clears the observed continent connection and the observe flag.
  virtual void ClearObservedContinent() = 0;
  // A move of the town to another continent is under way.
  virtual bool IsMovingContinent() const = 0;

  // The lord's stamina in the town holder.
  virtual void SetLordStamina(int32_t stamina) = 0;
  // Empties the chat holder's lord profile list.
  virtual void ClearChatLordProfiles() = 0;
};

}  // namespace core::services
