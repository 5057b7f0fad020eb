// Single marches of the lord (attacks, scouting, support, gathering, camps, ruins, trading
// posts, alliance depots), their recall, the auto-hunt send's reply, and the local stamina
// charges that mirror the server's as soon as it accepts a march.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "routine/HubCore.h"
#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct Resource;
struct SingleMarchInfo;
struct ReqSingleMarch_data;
struct RspSingleMarch_data;
struct ReqSingleMarchToTradingpost_data;
struct RspSingleMarchToTradingpost_data;
struct ReqSearchAndHuntMonster_data;
struct RspSearchAndHuntMonster_data;
struct RspCancelSingleMarchByGoldCoin_data;
struct RspCancelSingleMarchByItem_data;
}  // namespace packet_client2continent
namespace core {
struct AutoHuntMonster;
}

namespace routine {

class HubFieldSingleMarch : public virtual HubCore {
 public:
  using Coordinate = std::vector<int32_t>;
  using ResourceList = std::vector<packet_client2continent::Resource>;
  // The caller's completion with the request and reply records.
  using SingleMarchCallback =
      std::function<void(const packet_client2continent::ReqSingleMarch_data&,
                         const packet_client2continent::RspSingleMarch_data&)>;
  using TradingpostCallback =
      std::function<void(const packet_client2continent::ReqSingleMarchToTradingpost_data&,
                         const packet_client2continent::RspSingleMarchToTradingpost_data&)>;

  void ReqSingleMarch(nDataTables::FieldObjType type, uint8_t level,
                      nDataTables::SingleMarchPurpose purpose, const Coordinate& coordinate,
                      const UnitList& units, SingleMarchCallback callback);
  void ReqSingleMarch(nDataTables::FieldObjType type, uint8_t level,
                      nDataTables::SingleMarchPurpose purpose, const Coordinate& coordinate,
                      const UnitList& units, core::voidDelegate callback);
  void ReqSingleMarchToCamp(const UnitList& units, const Coordinate& coordinate, uint8_t level,
                            core::voidDelegate callback);
  void ReqSingleMarchToRuin(nDataTables::RuinsExploreTimeType time, const UnitList& units,
                            const Coordinate& coordinate, uint8_t level,
                            core::voidDelegate callback);
  void ReqSingleMarchToTradingpost(const ResourceList& resources, const Coordinate& coordinate,
                                   uint8_t level, TradingpostCallback callback);
  void ReqSingleMarchDepositToAllianceDepot(const Coordinate& pos, const ResourceList& curWallet);
  void ReqSingleMarchWithdrawToAllianceDepot(const Coordinate& pos, const ResourceList& curWallet);
  void ReqSingleMarchDonateToAllianceDepot(const Coordinate& pos, const ResourceList& resources);
  void RspSingleMarchDonateToAllianceDepot();
  void RspSearchAndHuntMonster(const packet_client2continent::ReqSearchAndHuntMonster_data& req,
                               const packet_client2continent::RspSearchAndHuntMonster_data& rsp,
                               core::AutoHuntMonster& entry);
  // Asks first: the leader-buff text for an occupier carrying the defence buff.
  void ReqRecallSingleMarch(const std::string& singleUUID, bool occupierLord, bool onDefLeader);
  void ReqRecallSingleMarch(const std::string& singleMarchUUID);
  void RspCancelSingleMarchByGoldCoin();
  void RspCancelSingleMarchByItem();
  void ReqGiveBackSupportMarchToOwner(const std::string& marchUUID);
  void ReqImmediatelyScout(const Coordinate& tartgetPos);
  static void PlaySound(nDataTables::FieldObjType type, nDataTables::SingleMarchPurpose purpose);

  void NotifySingleMarch(nDataTables::FieldObjType type, const std::string& marchUUID);
  void NotifyStartAutoHuntMarch(const std::string& singleMarchUUID);
  void NotifyRecallSingleMarch(const std::string& marchUUID);
  void NotifyGiveBackSupportMarchToOwner();

  // ---- Stamina -----------------------------------------------------------------------------
  void ConsumeSteminaForSinglemMarch(nDataTables::FieldObjType type, int level,
                                     nDataTables::SingleMarchPurpose purpose);
  void ConsumeSteminaForMultiMarch(nDataTables::FieldObjType type, int level);
  void NotifyUpdateLordStamina();

 private:
  // What every reply carrying a new march does: list, town units, stamina, HUD.
  void TakeOnMarch(const packet_client2continent::SingleMarchInfo& march,
                   nDataTables::FieldObjType type, int level,
                   nDataTables::SingleMarchPurpose purpose);
};

}  // namespace routine
