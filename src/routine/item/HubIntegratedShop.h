// The integrated shop's share of the hub: the open shops of every group fetched before the
// popup opens, one kept record per open shop (GameData::integratedShopInfo) closed locally when
// its time runs out, an exchange of cost items for a product and its result, and the popup's tab
// and list selections relayed to the other open views.
//
//   routine::Hub<routine::HubIntegratedShop>()->OpenIntegratedShopPopup(IST_AllianceCoin);
//
// A family of the request hub: GameRoutine derives from it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Routine.h"
#include "routine/HubCore.h"
#include "tables/enums/ShopEventEnums.h"

namespace packet_client2continent {
struct IntegratedShopInfo;
struct ReqExchangeIntegratedShop_data;
struct RspExchangeIntegratedShop_data;
}  // namespace packet_client2continent

namespace nDataTables {
struct cIntegratedShop_GroupMatch;
}

namespace routine {

class HubIntegratedShop : public virtual HubCore {
 public:
  // The one running closing routine.
  engine::RoutineHandle integratedShopTimer;

  void OpenIntegratedShopPopup();
  void OpenIntegratedShopPopup(nDataTables::IntegrateShopType shopType);
  // One request per group; `_CB` runs once the seasonal group's reply is applied.
  void ReqGetIntegratedShopInfoByShopGroupType(core::voidDelegate _CB);
  void ReqGetIntegratedShopInfoByShopGroupType(
      nDataTables::IntegrateShopGroupType _Type,
      std::function<void(nDataTables::IntegrateShopGroupType)> _CB);
  void ReqGetIntegratedShopInfoByShopType(nDataTables::IntegrateShopType _Type);
  void ReqGetIntegratedShopInfoByShopType(nDataTables::IntegrateShopType _Type,
                                          core::voidDelegate _CB);
  // A count the 32-bit field cannot carry is not sent.
  void ReqExchangeIntegratedShop(nDataTables::IntegrateShopType _Type, int32_t _ProductIDX,
                                 int64_t _Count);
  void RspGetIntegratedShopInfoByShopType(
      const packet_client2continent::IntegratedShopInfo& _ShopInfo);
  void RspExchangeIntegratedShop(
      const packet_client2continent::ReqExchangeIntegratedShop_data& req,
      const packet_client2continent::RspExchangeIntegratedShop_data& rsp);
  void AddIntegratedShopInfo(const packet_client2continent::IntegratedShopInfo& _Info);
  // One pass of the closing routine: drops the records whose shop has no row or has closed.
  void CloseEndedIntegratedShops();

  void NotifyUpdateIntegratedShopInfo();
  void NotifyToggleIntegratedShopTab(const nDataTables::cIntegratedShop_GroupMatch& _GroupMatch);
  void NotifyToggleIntegratedExchangeList(nDataTables::IntegrateShopType _Type,
                                          int32_t _ProductIDX);
};

}  // namespace routine
