// The cash packages: the lord's offers and states of the six package kinds fetched into
// GameData, the openers of the package and gold shops, the countdowns that drop ended offers,
// the representative package's choice, the store purchase and its result popup.
// A family of the request hub: GameRoutine derives from it. Main thread only.
//
//   hub->OpenLimitPackageShop(PackageCategoryType::PCT_BuffPackage);
//   hub->ReqPurchaseNormalCashPackage(3);      // the store buys it; the result popup follows
//   hub->OpenPopup_CashPackageResult(CashPackagePopupType::Result, productId);
//
// Every reply handler runs only for a reply without error; the server judges every state.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "routine/HubCore.h"

namespace packet_client2continent {
struct LordActionCashPackageState;
struct InvenItem;
struct RspGetGoldCashPackageStateList_data;
struct VoucherCashPackageScheduleInfo;
}  // namespace packet_client2continent

namespace nDataTables {
enum class CashSalesGroupType : int32_t;
enum class PackageCategoryType : int32_t;
enum class NormalCashPackageUIGroupType : int32_t;
enum class VoucherCashPackageType : int32_t;
enum class VoucherPackageBuyPopup : int32_t;
struct cVoucherCashPackage_Buff;
}  // namespace nDataTables

namespace routine {

// What the package requests ask of the package screens; unset, the step is logged.
struct CashPackageHooks {
  // LimitPackageShopUI::SetTargetTab on the package shop just opened.
  std::function<void(nDataTables::PackageCategoryType)> setLimitShopTab;
  // GoldPackageShopUI::SetTargetTab on the gold shop just opened (tab 0 normal, 1 gold).
  std::function<void(int32_t, nDataTables::NormalCashPackageUIGroupType)> setGoldShopTab;
  // Opens CashPackageResultUI (popup 340) and hands it what was granted.
  struct Result {
    int32_t kind = 0;  // CashPackageResultUI::CashPackagePopupType: 0 Result, 1 Restore
    nDataTables::CashSalesGroupType group{};
    int32_t type = 0;
    int64_t gold = 0, bonusGold = 0;
    std::vector<packet_client2continent::InvenItem> items;
    std::vector<nDataTables::cVoucherCashPackage_Buff> buffs;
  };
  std::function<void(const Result&)> openResult;
  // Opens VoucherBuffUI (popup 350) on a buyable voucher for a place in the game.
  std::function<void(nDataTables::VoucherPackageBuyPopup,
                     const packet_client2continent::VoucherCashPackageScheduleInfo&)>
      openVoucherBuff;
  // The store purchase of a product id; `done` gets an empty text on success, else the store's
  // error. Unset, nothing can be bought.
  std::function<void(const std::string& productId, std::function<void(const std::string&)> done)>
      purchase;
};
CashPackageHooks& GetCashPackageHooks();

class HubCashPackage : public virtual HubCore {
 public:
  // The tab the package shop opens on, and the gold shop's tab (0 normal, 1 gold) and category.
  nDataTables::PackageCategoryType LimitShopCategoryType{};
  int32_t GoldShopTabType = 0;
  nDataTables::NormalCashPackageUIGroupType GoldShopCategoryType{1};

  void OpenLimitPackageShop();
  void OpenLimitPackageShop(nDataTables::PackageCategoryType categoryType);
  void OpenGoldShop();
  void OpenGoldShop(int32_t tabType, nDataTables::NormalCashPackageUIGroupType categoryType);
  // Keeps the gold states, opens the gold shop and gives it the tab asked for.
  void RspOpenGoldShop(const std::shared_ptr<packet_client2continent::RspGetGoldCashPackageStateList_data>& rsp);

  void ReqGetActionCashPackageStateInfo(core::voidDelegate _CB = {});
  void ReqGetActionCashPackageStateInfo(net::SendType _SendType, core::voidDelegate _CB);
  void ReqGetVoucherCashPackageInfo();
  void ReqGetVoucherCashPackageInfo(net::SendType _SendType);
  void ReqGetNormalCashPackageInfo();
  void ReqGetNormalCashPackageInfo(net::SendType _SendType);
  void ReqGetGroupCashPackageStateList();
  void ReqUpdateGetGoldCashPackageStateList();
  void ReqUpdateGetNormalRecommendCashPackageInfo();
  void ReqGetInitialLimitUsePackageList();
  void ReqUpdateGetGrowthCashPackageInfo();
  void ReqUpdateGetGrowthCashPackageInfo(net::SendType _SendType);

  // Clears the new marks of the action packages; one notice when any was set.
  void SetActionPackageNewState();
  // Chooses the representative package again and tells the views.
  void SetRepresentativePackageData(bool _skipNextPackage);

  // Countdowns, each replacing the one in its slot; the first step runs at once.
  engine::RoutineHandle IELordActionCashPackage;
  engine::RoutineHandle IEVoucherCashPackageTimer;
  engine::RoutineHandle IENormalCashPackageTimer;
  void LordActionCashPackageTimer();
  void StartVoucherCashPackageTimer();
  void StartNormalPackageTimer();

  // What a granted package gave: refreshes its kind (kind 0) and shows the result when there
  // is something to show.
  void OpenPopup_CashPackageResult(int32_t _casPopupType, const std::string& productId);

  // The store purchase of a package by kind and type; one path for all kinds.
  void ReqPurchaseCashPackage(nDataTables::CashSalesGroupType group, int32_t type);
  void ReqPurchaseNormalCashPackage(int32_t type);
  void ReqPurchaseGoldCashPackage(int32_t type);
  void ReqPurchaseActionCashPackage(int32_t type);
  void ReqPurchaseGrowthCashPackage(int32_t type);
  void ReqPurchaseVoucherCashPackage(int32_t type);
  void ReqGroupCashPackage(int32_t type);

  // The day's reward of a running voucher; the state is marked at once, the server's follows.
  void ReqTakeVoucherCashPackageReward(nDataTables::VoucherCashPackageType _Type);
  // The first voucher on offer for a place; nothing when none is.
  void OpenUI_VoucherBuffPopup(nDataTables::VoucherPackageBuyPopup _voucherPackageBuyPopup);
  // Drops the lord's voucher buffs as they end and tells the views.
  void StartVoucherPackageBuffTimer();
  engine::RoutineHandle IEVoucherPackageBuffTimer;
  static engine::Routine VoucherBuffTimer(HubCashPackage* self);

  void NotifyGetActionCashPackageStateInfo();
  void NotifyChangeActionCashPackageNewState();
  void NotifyEndLordActionCashPackage();
  void NotifyGetVoucherCashPackageInfo();
  void NotifyGetNormalCashPackageInfo();
  void NotifyChangeRepresentativePackage();
  void NotifyGetGroupCashPackageStateList();
  void NotifyOnUpdateGoldCashPackageStateList();
  void NotifyOnUpdateNormalCashPackageStateList();
  void NotifyOnUpdateInitialLimitUsePackageList();
  void NotifyOnUpdateGrowthCashPackageStateList();
};

}  // namespace routine
