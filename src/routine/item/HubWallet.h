// The wallet, the resource views and the shortage popups.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include "routine/HubCore.h"

namespace routine {

class HubWallet : public virtual HubCore {
 public:
  std::vector<OnUpdateResView> onUpdateResView;
  void UpdateWalletInfo();
  void UpdateWalletInfo(core::voidDelegate callback);
  void UpdateWalletInfo(const std::shared_ptr<packet_client2continent::Wallet>& wallet);
  void MyWalletInfoCB(const std::shared_ptr<packet_client2continent::RspMyWalletInfo_data>& rsp);
  void NotifyResView();
  OnUpdateResView AttachResView(core::voidDelegate callback);
  void AttachResView(const OnUpdateResView& callback);
  void DetachResView(const OnUpdateResView& callback);
  void OpenUI_BuyGoldCoinPopup();
  // The prompt wherever gold coins are short: the matching package on sale, else the way to the
  // gold shop.
  void OpenUI_BuyGoldCoinPopup(nDataTables::BuyGoldActionType type);
  void OpenUI_BuyPackagePopup(nDataTables::BuyGoldActionType reason, core::voidDelegate fallback);
  void OpenLackResourcePopup(nDataTables::StackableType type, int64_t lack);
  void OpenLackResourcePopup(nDataTables::StackableType type, int64_t lack,
                             const std::string& format, nDataTables::BuyGoldActionType reason);
  void OpenResourcesShop(core::services::ResourcesShopTab tab);
  void OpenResourcesShop(nDataTables::StackableType type,
                         const std::vector<core::services::NeededResource>& needed);
  void OpenResourcesShop(const core::services::NeededResource& needed);
  static core::services::ResourcesShopTab GetResourcesShopTap(nDataTables::StackableType type);
};

}  // namespace routine
