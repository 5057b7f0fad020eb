/*
 * Keeps the lord's cash package lists current, opens the limit and gold shops and carries a
 * purchase from the store to its result popup. A reply is stored in core::GameData first; then the
 * countdown that depends on it, if there is one, is restarted and the listeners are notified. The
 * countdowns run on server time and take ended offers and buffs out of those same shared lists.
 * Purchases of all groups share one path: product id, store hook, refresh of the group's list,
 * popup of the grant. Store and screens are reached through hooks that may be unset, so each use
 * tests its hook first.
 */
#include "routine/package/HubCashPackage.h"

#include <algorithm>

#include "base/Enum.h"
#include "core/CashPackageHolders.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyTownInfo.h"
#include "core/services/HubPopups.h"
#include "core/services/Localization.h"
#include "core/services/Services.h"
#include "engine/Log.h"
#include "net/NetworkErrorActionManager.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/QuestEventRecords.h"
#include "routine/GameRoutine.h"
#include "routine/HubNet.h"
#include "routine/HubSend.h"
#include "rules/device/LocalSave.h"
#include "rules/package/CashPackageGrant.h"
#include "rules/package/CashPackageRules.h"
#include "rules/package/PackagePrices.h"
#include "rules/package/RepresentativePackage.h"
#include "rules/package/VoucherRules.h"
#include "tables/enums/ItemEnums.h"

namespace routine {

namespace pc = packet_client2continent;
using core::services::HubPopup;
using nDataTables::CashSalesGroupType;

// One set of hooks for the whole program, made at the first call. The reference is mutable:
// whoever provides the store or a screen fills its hook in here.
CashPackageHooks& GetCashPackageHooks() {
  static CashPackageHooks hooks;
  return hooks;
}

namespace {

// Does nothing when the popup service is not registered; the lists stored before the call stay
// valid all the same.
void OpenPackagePopup(HubPopup popup) {
  if (auto* ui = core::services::Get<core::services::HubPopups>())
    ui->OpenPopupOfType(popup, false);
}

// Turns an absent list into an empty one. Code that stores the result can then use it without a
// test, as the voucher reply does when it sorts right after storing.
template <class T>
std::optional<std::vector<T>> Copied(const std::optional<std::vector<T>>& list) {
  return list ? list : std::optional<std::vector<T>>(std::vector<T>{});
}

// Creates the shared object on first use, so a reply that comes before the limit shop was ever
// opened has a place to go. Do not keep the reference for later: opening the limit shop puts a new
// object in its place. The countdowns read the pointer directly and test it, so they never create
// one.
pc::RspGetLimitCashPackageList_data& Limit() {
  auto& limit = core::GameData::LimitCashPackageList;
  if (!limit) limit = std::make_shared<pc::RspGetLimitCashPackageList_data>();
  return *limit;
}

}  // namespace

// ---- Shops ---------------------------------------------------------------------------------

void HubCashPackage::OpenLimitPackageShop() {
  OpenLimitPackageShop(nDataTables::PackageCategoryType::PCT_None);
}

void HubCashPackage::OpenLimitPackageShop(nDataTables::PackageCategoryType categoryType) {
  // Kept in a member because the tab is chosen only when the reply is in. If the shop is asked for
  // twice before the first reply, both replies select the later category.
  LimitShopCategoryType = categoryType;
  Send(pc::ReqGetLimitCashPackageList_data{},
       [this](const std::shared_ptr<pc::RspGetLimitCashPackageList_data>& rsp) {
         // The order matters: the list is in place before the popup opens, and the popup is open
         // before its tab is set.
         core::GameData::LimitCashPackageList = rsp;
         OpenPackagePopup(HubPopup::LimitPackageShop);
         if (const auto& tab = GetCashPackageHooks().setLimitShopTab) tab(LimitShopCategoryType);
       });
}

void HubCashPackage::OpenGoldShop() {
  OpenGoldShop(0, nDataTables::NormalCashPackageUIGroupType::NCPUGT_Recommend);
}

// Two requests in a chain: the states are asked for inside the reply to the recommendations, so
// the popup opens only when both lists are stored. Tab and category wait in members meanwhile.
void HubCashPackage::OpenGoldShop(int32_t tabType,
                                  nDataTables::NormalCashPackageUIGroupType categoryType) {
  GoldShopTabType = tabType;
  GoldShopCategoryType = categoryType;
  Send(pc::ReqGetNormalRecommendCashPackageInfo_data{},
       [this](const std::shared_ptr<pc::RspGetNormalRecommendCashPackageInfo_data>& recommend) {
         core::GameData::RecommendCashPackageInfoList = recommend;
         Send(pc::ReqGetGoldCashPackageStateList_data{},
              [this](const std::shared_ptr<pc::RspGetGoldCashPackageStateList_data>& states) {
                RspOpenGoldShop(states);
              });
       });
}

void HubCashPackage::RspOpenGoldShop(
    const std::shared_ptr<pc::RspGetGoldCashPackageStateList_data>& rsp) {
  core::GameData::GoldCashPackageStateList = rsp;
  OpenPackagePopup(HubPopup::GoldPackageShop);
  if (const auto& tab = GetCashPackageHooks().setGoldShopTab)
    tab(GoldShopTabType, GoldShopCategoryType);
}

// ---- Lists ---------------------------------------------------------------------------------

void HubCashPackage::ReqGetActionCashPackageStateInfo(core::voidDelegate _CB) {
  ReqGetActionCashPackageStateInfo(net::SendType::None, std::move(_CB));
}

// Stores the action package states, restarts their countdown and notifies. The callback comes
// last, so it finds everything updated, and it may be empty.
void HubCashPackage::ReqGetActionCashPackageStateInfo(net::SendType _SendType,
                                                      core::voidDelegate _CB) {
  Send(
      pc::ReqGetActionCashPackageStateInfo_data{},
      [this, _CB](const std::shared_ptr<pc::RspGetActionCashPackageStateInfo_data>& rsp) {
        Limit().IsRemoveBand = rsp->IsRemoveBand;
        // A reply without a list counts as an empty one, so the states of the former reply do not
        // linger.
        rules::GameUtils::SetActionCashPackageStateInfo(
            rsp->StateList.value_or(std::vector<pc::LordActionCashPackageState>{}));
        // Must follow the storing of the states: the countdown keeps the list it finds when it
        // starts and would otherwise work on the former one.
        LordActionCashPackageTimer();
        NotifyGetActionCashPackageStateInfo();
        if (_CB) _CB();
      },
      _SendType);
}

void HubCashPackage::ReqGetVoucherCashPackageInfo() {
  ReqGetVoucherCashPackageInfo(net::SendType::None);
}

// Stores the voucher schedules and the lord's voucher states together, sorts both, then restarts
// the countdown and notifies. The voucher reward and a successful voucher purchase both come back
// through here.
void HubCashPackage::ReqGetVoucherCashPackageInfo(net::SendType _SendType) {
  Send(
      pc::ReqGetVoucherCashPackageInfo_data{},
      [this](const std::shared_ptr<pc::RspGetVoucherCashPackageInfo_data>& rsp) {
        auto& limit = Limit();
        limit.IsRemoveBand = rsp->IsRemoveBand;
        limit.VoucherCashPackageList = Copied(rsp->PackageList);
        limit.VoucherCashPackageStateList = Copied(rsp->StateList);
        // Latest start first: start times 100, 300, 200 become 300, 200, 100. The states below are
        // ordered the same way by the time of purchase.
        std::stable_sort(limit.VoucherCashPackageList->begin(), limit.VoucherCashPackageList->end(),
                         [](const auto& a, const auto& b) { return a.StartTime > b.StartTime; });
        std::stable_sort(limit.VoucherCashPackageStateList->begin(),
                         limit.VoucherCashPackageStateList->end(),
                         [](const auto& a, const auto& b) { return a.BuyTime > b.BuyTime; });
        StartVoucherCashPackageTimer();
        NotifyGetVoucherCashPackageInfo();
      },
      _SendType);
}

void HubCashPackage::ReqGetNormalCashPackageInfo() {
  ReqGetNormalCashPackageInfo(net::SendType::None);
}

void HubCashPackage::ReqGetNormalCashPackageInfo(net::SendType _SendType) {
  Send(
      pc::ReqGetNormalCashPackageInfo_data{},
      [this](const std::shared_ptr<pc::RspGetNormalCashPackageInfo_data>& rsp) {
        core::GameData::NormalCashPackageInfoList = rsp;
        // Started after the new list is stored, because the countdown holds on to the list it
        // finds at its start.
        StartNormalPackageTimer();
        NotifyGetNormalCashPackageInfo();
        // The representative offer is chosen from the current packages, so it is worked out again
        // after each reply, here without skipping one.
        SetRepresentativePackageData(false);
      },
      _SendType);
}

void HubCashPackage::ReqGetGroupCashPackageStateList() {
  Send(pc::ReqGetGroupCashPackageStateList_data{},
       [this](const std::shared_ptr<pc::RspGetGroupCashPackageStateList_data>& rsp) {
         Limit().GroupCashPackageStateList = Copied(rsp->StateList);
         NotifyGetGroupCashPackageStateList();
       });
}

// Refreshes the same list that the gold shop loads, but opens no popup; used after a gold
// purchase.
void HubCashPackage::ReqUpdateGetGoldCashPackageStateList() {
  Send(pc::ReqGetGoldCashPackageStateList_data{},
       [this](const std::shared_ptr<pc::RspGetGoldCashPackageStateList_data>& rsp) {
         core::GameData::GoldCashPackageStateList = rsp;
         NotifyOnUpdateGoldCashPackageStateList();
       });
}

// Sends two independent requests, for the normal packages and for the recommended ones. The second
// does not wait for the reply to the first, so a listener to the notice below must not assume that
// the normal list is already new.
void HubCashPackage::ReqUpdateGetNormalRecommendCashPackageInfo() {
  ReqGetNormalCashPackageInfo();
  Send(pc::ReqGetNormalRecommendCashPackageInfo_data{},
       [this](const std::shared_ptr<pc::RspGetNormalRecommendCashPackageInfo_data>& rsp) {
         core::GameData::RecommendCashPackageInfoList = rsp;
         NotifyOnUpdateNormalCashPackageStateList();
       });
}

void HubCashPackage::ReqGetInitialLimitUsePackageList() {
  Send(pc::ReqGetInitialLimitUsePackageList_data{},
       [this](const std::shared_ptr<pc::RspGetInitialLimitUsePackageList_data>& rsp) {
         Limit().InitialLimitUsePackageList = Copied(rsp->NormalCashPackageTypeList);
         NotifyOnUpdateInitialLimitUsePackageList();
       });
}

void HubCashPackage::ReqUpdateGetGrowthCashPackageInfo() {
  ReqUpdateGetGrowthCashPackageInfo(net::SendType::None);
}

// Stores packages and states from one reply before notifying, so listeners see a matching pair. No
// countdown belongs to this group here.
void HubCashPackage::ReqUpdateGetGrowthCashPackageInfo(net::SendType _SendType) {
  Send(
      pc::ReqGetGrowthCashPackageInfo_data{},
      [this](const std::shared_ptr<pc::RspGetGrowthCashPackageInfo_data>& rsp) {
        auto& limit = Limit();
        limit.IsRemoveBand = rsp->IsRemoveBand;
        limit.GrowthCashPackageList = Copied(rsp->PackageList);
        limit.GrowthCashPackageStateList = Copied(rsp->StateList);
        NotifyOnUpdateGrowthCashPackageStateList();
      },
      _SendType);
}

// ---- States --------------------------------------------------------------------------------

void HubCashPackage::SetActionPackageNewState() {
  const auto& list = core::GameData::lordActionCashPackageStateList;
  if (!list) return;
  bool changed = false;
  for (auto& s : *list) {
    // The flag is read before the next line clears it. One notice goes out after the loop however
    // many were new, and none if none was.
    changed = changed || s.IsNew;
    s.IsNew = false;
  }
  if (changed) NotifyChangeActionCashPackageNewState();
}

void HubCashPackage::SetRepresentativePackageData(bool _skipNextPackage) {
  using namespace rules::GameUtils;
  // Skipping takes both the caller's wish and a saved sales order. Without the saved key, passing
  // true gives the same choice as passing false.
  const bool skip =
      _skipNextPackage && HasKey(nDataTables::LocalSaveKey::LSK_RepresentativePackageSalesOder);
  // Stored before the notice, so that listeners read the new choice from the holder.
  core::CashPackageHolders::RepresentativePackage =
      GetRepresentativePackage(skip, HubNet::CurrentServerTick());
  NotifyChangeRepresentativePackage();
}

// ---- Countdowns ----------------------------------------------------------------------------

void HubCashPackage::LordActionCashPackageTimer() {
  // The list held at the start is the one worked on; a new reply restarts the routine.
  auto held = core::GameData::lordActionCashPackageStateList;
  // Steps once a second. With no list at the start it keeps stepping without effect until a new
  // reply restarts it.
  StartCoroutine(IELordActionCashPackage, Timer(1.0f, [this, held] {
                   if (!held) return;
                   const int64_t now = HubNet::CurrentServerTime();
                   // From the back, so that erasing does not shift the entries still to be looked
                   // at.
                   for (std::size_t i = held->size(); i-- > 0;) {
                     // A package lasts through its expiry second: with ExpireTime 100 it stays at
                     // 100 and goes at 101. Each package that goes sends its own notice.
                     if ((*held)[i].ExpireTime >= now) continue;
                     held->erase(held->begin() + static_cast<std::ptrdiff_t>(i));
                     NotifyEndLordActionCashPackage();
                   }
                 }));
}

// Removes ended normal packages from the two lists that hold them, with a single update notice per
// step however many ended.
void HubCashPackage::StartNormalPackageTimer() {
  auto held = core::GameData::NormalCashPackageInfoList;
  StartCoroutine(IENormalCashPackageTimer, Timer(1.0f, [this, held] {
                   const int64_t now = HubNet::CurrentServerTime();
                   bool ended = false;
                   if (held && held->PackageList) {
                     auto& list = *held->PackageList;
                     for (std::size_t i = list.size(); i-- > 0;) {
                       if (list[i].EndTime >= now) continue;
                       list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                       ended = true;
                       // Chosen again after the erasure, so that the ended package is no longer a
                       // candidate from this list.
                       SetRepresentativePackageData(false);
                     }
                   }
                   // The package shop holds the same offers in its own list.
                   auto& limit = core::GameData::LimitCashPackageList;
                   // Read anew at each step instead of being held like the list above, since
                   // opening the limit shop replaces this object without restarting the countdown.
                   if (limit && limit->NormalCashPackageList) {
                     auto& list = *limit->NormalCashPackageList;
                     const auto kept =
                         std::remove_if(list.begin(), list.end(),
                                        [now](const auto& p) { return p.EndTime < now; });
                     // Must be tested before the erase on the next line, which invalidates kept.
                     // remove_if has moved the running offers to the front, so kept differs from
                     // the end exactly when something has ended.
                     ended = ended || kept != list.end();
                     list.erase(kept, list.end());
                   }
                   // An ended offer leaves every screen that sells it, never a row at 00:00.
                   if (ended) NotifyOnUpdateNormalCashPackageStateList();
                 }));
}

// Watches how many vouchers can be bought and how many can be received. Either number can change
// with the time alone, without a reply, and the screens then need a notice.
void HubCashPackage::StartVoucherCashPackageTimer() {
  auto counts = [] {
    const int64_t now = HubNet::CurrentServerTime();
    return std::pair<std::size_t, std::size_t>{
        rules::GameUtils::GetBuyableVoucherPackage(now).size(),
        rules::GameUtils::GetReceiveableVouncherPackage(now).size()};
  };
  // Lives on the heap so the numbers last from step to step. It is filled at the start, so the
  // first step does not announce what the reply has just announced.
  auto seen = std::make_shared<std::pair<std::size_t, std::size_t>>(counts());
  StartCoroutine(IEVoucherCashPackageTimer, Timer(1.0f, [this, counts, seen] {
                   const auto now = counts();
                   // Only the number is compared: going from 3 buyable vouchers to 2 sends the
                   // notice. If the receivable number changes in the same step, a second notice
                   // follows.
                   if (now.first != seen->first) {
                     seen->first = now.first;
                     NotifyGetVoucherCashPackageInfo();
                   }
                   if (now.second != seen->second) {
                     seen->second = now.second;
                     NotifyGetVoucherCashPackageInfo();
                   }
                   auto& limit = core::GameData::LimitCashPackageList;
                   // Tested at each step because the shared object may have been replaced by one
                   // without a voucher list.
                   if (!limit || !limit->VoucherCashPackageList) return;
                   auto& list = *limit->VoucherCashPackageList;
                   const int64_t at = HubNet::CurrentServerTime();
                   // One ended schedule leaves per step.
                   auto ended = std::find_if(list.begin(), list.end(),
                                             [at](const auto& s) { return s.EndTime < at; });
                   if (ended != list.end()) list.erase(ended);
                 }));
}

// Has to be started again whenever buffs are granted: the routine lists the active ones once, at
// its beginning, and does not notice later ones.
void HubCashPackage::StartVoucherPackageBuffTimer() {
  StartCoroutine(IEVoucherPackageBuffTimer, VoucherBuffTimer(this));
}

// Watches the active voucher buffs and takes each out of the lord's buff list when it ends. It is
// static and reaches the hub through self, which must outlive it.
engine::Routine HubCashPackage::VoucherBuffTimer(HubCashPackage* self) {
  // Named so the buffs are found again by id and start in the lord's list: the list may have
  // been replaced by a newer reply since the routine began.
  struct Kept {
    uint16_t id;
    int64_t start, end;
  };
  std::vector<Kept> kept;
  for (const auto* b : rules::GameUtils::GetActiveVoucherPackageBuffList())
    kept.push_back({b->BuffID, b->StartTick, b->EndTick});
  for (;;) {
    // Ends the routine once the last buff is gone, or at once when there was none.
    if (kept.empty()) co_return;
    const int64_t now = HubNet::CurrentServerTick();
    bool removed = false;
    for (std::size_t i = 0; i < kept.size();) {
      // A buff ends on its end tick: with an end of 500 it is already removed at 500, whereas the
      // package countdowns above keep an offer through its last second.
      if (kept[i].end > now) {
        ++i;
        continue;
      }
      auto& town = core::GameData::MyTownInfo;
      // Each link of this chain may be absent. The buff then only leaves the routine's own list,
      // which still counts as a removal and sends the notice.
      if (town && town->MyBuffEffectInfo_data && town->MyBuffEffectInfo_data->BuffEffectInfo &&
          town->MyBuffEffectInfo_data->BuffEffectInfo->BuffList) {
        auto& list = *town->MyBuffEffectInfo_data->BuffEffectInfo->BuffList;
        // The id alone is not enough: the same buff may be present twice with different starts,
        // and only the one that ended may go.
        auto it = std::find_if(list.begin(), list.end(), [&](const pc::Buff& b) {
          return b.BuffID == kept[i].id && b.StartTick == kept[i].start;
        });
        if (it != list.end()) list.erase(it);
      }
      // The index stays where it is, because the next entry has moved into this place.
      kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
      removed = true;
    }
    // Sent after the loop, so several buffs ending together cause one notice, and listeners see
    // the list with all of them gone.
    if (removed) self->Notify([](core::GameNotification& v) { v.OnChangeBuffInfo(); });
    auto step = self->UpdateTimeStamp;
    co_await step;
  }
}

// ---- Purchase and result -------------------------------------------------------------------

void HubCashPackage::OpenPopup_CashPackageResult(int32_t _casPopupType,
                                                 const std::string& productId) {
  using namespace rules::GameUtils;
  // The product id is all the store hands back, so group and type are derived from it; the type
  // has a meaning only within its group.
  const auto group = GetCashSalesGroupType(productId);
  const int type = GetCashPackageType(group, productId);
  // Zero stands for success. Other values skip the refresh of the lists but may still open the
  // result popup, which receives the value.
  const bool result = _casPopupType == 0;
  const auto tables = datatables::CashPackageTable();
  switch (group) {
    case CashSalesGroupType::CSGT_GoldCashPackage:
      if (result) ReqUpdateGetGoldCashPackageStateList();
      break;
    case CashSalesGroupType::CSGT_NormalCashPackage: {
      // Does not depend on the result: the schedule is saved for a failed purchase of the
      // representative package as well.
      if (CheckIsRepresentativePackage(type))
        SaveRepresentativePackageSchedule(HubNet::CurrentServerTick());
      const auto* row = NormalCashPackageRow(type);
      // A package limited to its initial use refreshes only the list of such packages; other
      // normal packages refresh the normal and recommended lists instead.
      if (result && row && row->InitialLimitUse != 0) {
        ReqGetInitialLimitUsePackageList();
      } else if (result) {
        ReqUpdateGetNormalRecommendCashPackageInfo();
      }
      break;
    }
    case CashSalesGroupType::CSGT_GrowthCashPackage:
      if (result) ReqUpdateGetGrowthCashPackageInfo(net::SendType::None);
      break;
    case CashSalesGroupType::CSGT_VoucherCashPackage:
      if (result) ReqGetVoucherCashPackageInfo(net::SendType::None);
      break;
    case CashSalesGroupType::CSGT_ActionCashPackage:
      if (result) ReqGetActionCashPackageStateInfo(net::SendType::None, {});
      break;
    case CashSalesGroupType::CSGT_GroupCashPackage:
      if (result) ReqGetGroupCashPackageStateList();
      break;
    default:
      // A product of an unknown group ends here, with no refresh and no popup.
      return;
  }
  auto grant = GetCashPackageGrant(*tables, group, type);
  // Must come before the popup call below, which moves the buffs out of the grant.
  if (!grant.buffs.empty()) StartVoucherPackageBuffTimer();
  // An empty grant opens no popup; the refresh requested above still goes on.
  if (grant.Empty()) return;
  const auto& open = GetCashPackageHooks().openResult;
  if (!open) return;  // no screens (a test of the hub alone)
  open({_casPopupType, group, type, grant.gold, grant.bonusGold, std::move(grant.items),
        std::move(grant.buffs)});
}

namespace {
constexpr const char* kNoStoreSheet = "String_UI_Package";
constexpr int32_t kNoStoreKey = 3400;

// The list that says whether a package of the group can still be bought: a server's refusal of
// a purchase is looked up in the error sheet under it.
pc::CommandID StateCommandOf(CashSalesGroupType group) {
  // Normal packages have no case of their own: they share the default with unknown groups.
  switch (group) {
    case CashSalesGroupType::CSGT_GoldCashPackage:
      return pc::CommandID::GetGoldCashPackageStateList;
    case CashSalesGroupType::CSGT_ActionCashPackage:
      return pc::CommandID::GetActionCashPackageStateInfo;
    case CashSalesGroupType::CSGT_GrowthCashPackage:
      return pc::CommandID::GetGrowthCashPackageInfo;
    case CashSalesGroupType::CSGT_GroupCashPackage:
      return pc::CommandID::GetGroupCashPackageStateList;
    case CashSalesGroupType::CSGT_VoucherCashPackage:
      return pc::CommandID::GetVoucherCashPackageInfo;
    default:
      return pc::CommandID::GetNormalCashPackageInfo;
  }
}
}  // namespace

// The path shared by all groups. The store hook answers later through a callback, where an empty
// error means success.
void HubCashPackage::ReqPurchaseCashPackage(CashSalesGroupType group, int32_t type) {
  const std::string productId = rules::GameUtils::GetProductId(group, type);
  const auto& purchase = GetCashPackageHooks().purchase;
  if (productId.empty() || !purchase) {
    engine::log::Warning("cash package " + std::to_string(static_cast<int>(group)) + "/" +
                         std::to_string(type) + " has no store product here");
    // No store on this device, or its product list never came: the player reads why.
    auto* texts = core::services::Get<core::services::Localization>();
    // Without the localization service the popup still opens, with an empty text.
    Self().OpenNotifyPopup(texts ? texts->Get(kNoStoreSheet, kNoStoreKey) : std::string());
    return;
  }
  // The callback keeps its own copies of group and product id, since it may run after this method
  // has returned.
  purchase(productId, [this, group, productId](const std::string& error) {
    if (!error.empty()) {
      // A refusal grants nothing. The server refuses with a code, which the player reads in the
      // error sheet's words; the store's own refusals are words already.
      if (const auto code = base::ParseEnum<nDataTables::ErrorCode>(error);
          code && *code != nDataTables::ErrorCode::EC_None) {
        // The group's state command is passed along because the same code can have different words
        // for different commands. An error that names no code, or names EC_None, goes on to the
        // plain popup below.
        net::NetworkErrorActionManager::UseCommonErrorAction(StateCommandOf(group), *code);
        return;
      }
      Self().OpenNotifyPopup(error);
      return;
    }
    Notify([](core::GameNotification& v) { v.OnNotifySDK_PurchaseSuccess(); });
    // Refreshes the group's list and shows the grant; the 0 tells it that the purchase succeeded.
    OpenPopup_CashPackageResult(0, productId);
    // The package's items went into the inventory with the purchase: read it again, so the
    // counts the result lists show on every screen.
    Self().UpdateInventory();
  });
}

// This and the methods below only fix the group. The type numbers of different groups are
// unrelated, so a type must go to the method of its own group.
void HubCashPackage::ReqPurchaseNormalCashPackage(int32_t type) {
  ReqPurchaseCashPackage(CashSalesGroupType::CSGT_NormalCashPackage, type);
}
void HubCashPackage::ReqPurchaseGoldCashPackage(int32_t type) {
  ReqPurchaseCashPackage(CashSalesGroupType::CSGT_GoldCashPackage, type);
}
void HubCashPackage::ReqPurchaseActionCashPackage(int32_t type) {
  ReqPurchaseCashPackage(CashSalesGroupType::CSGT_ActionCashPackage, type);
}
void HubCashPackage::ReqPurchaseGrowthCashPackage(int32_t type) {
  ReqPurchaseCashPackage(CashSalesGroupType::CSGT_GrowthCashPackage, type);
}
void HubCashPackage::ReqGroupCashPackage(int32_t type) {
  ReqPurchaseCashPackage(CashSalesGroupType::CSGT_GroupCashPackage, type);
}
void HubCashPackage::ReqPurchaseVoucherCashPackage(int32_t type) {
  ReqPurchaseCashPackage(CashSalesGroupType::CSGT_VoucherCashPackage, type);
}

// ---- Voucher receipt and offer -------------------------------------------------------------

void HubCashPackage::ReqTakeVoucherCashPackageReward(nDataTables::VoucherCashPackageType _Type) {
  // Takes today's voucher reward. The reply's content is not read: its arrival means success, and
  // the lord's state is then marked locally until the refreshed list arrives.
  pc::ReqTakeVoucherCashPackageReward_data req;
  req.VoucherCashPackageType = static_cast<uint16_t>(_Type);
  Send(req, [this, _Type](const std::shared_ptr<pc::RspTakeVoucherCashPackageReward_data>&) {
    namespace G = rules::GameUtils;
    const int type = static_cast<int>(_Type);
    const auto* v = G::VoucherCashPackageRow(type);
    auto& limit = Limit();
    pc::LordVoucherCashPackageState* state = nullptr;
    if (limit.VoucherCashPackageStateList) {
      for (auto& s : *limit.VoucherCashPackageStateList) {
        // The first state of the type is the one marked. The list is sorted by latest purchase, so
        // with several of one type this is the newest.
        if (s.VoucherCashPackageType == type) {
          state = &s;
          break;
        }
      }
    }
    if (!v || !state) {
      // Nothing to mark; the server's list will say what it holds.
      engine::log::Warning("voucher take: no row or state for type " + std::to_string(type));
      // Without a row or a state neither day nor rewards can be worked out, so the method asks for
      // the list again and leaves the rest undone.
      ReqGetVoucherCashPackageInfo(net::SendType::None);
      NotifyGetVoucherCashPackageInfo();
      return;
    }
    state->IsTakeToday = true;
    // Worked out once and used twice, so the day written to the history is the day whose rewards
    // are shown.
    const int day = G::GetReceiveDayNum(_Type);
    if (!state->TakeHistory) state->TakeHistory.emplace();
    state->TakeHistory->push_back(day);
    const auto& history = *state->TakeHistory;
    // The voucher is over once its last day is in the history, not when enough days are. With a
    // RewardDayCount of 7, the history 1, 2, 7 ends it, while 1 to 6 does not.
    if (std::find(history.begin(), history.end(), v->RewardDayCount) != history.end())
      state->IsEnd = true;
    const auto rewards = G::GetVoucherDayRewards(*datatables::CashPackageTable(),
                                                 v->VoucherCashPackageGroupType, day);
    // A day without rewards in the table shows no gathering effect, but the refreshes below still
    // run.
    if (!rewards.empty()) Self().MakeGatheringItemEff(rewards);
    using IL = nDataTables::InventoryLocationType;
    // The rewards may land in different stores, so each of the four is read again rather than the
    // inventory alone.
    for (IL where : {IL::ILT_Inventory, IL::ILT_Ticket, IL::ILT_ArtifactFragmentStoreroom,
                     IL::ILT_SlotEquipmentMaterial})
      Self().UpdateInventory(where);
    // The reply to this replaces the marks made above with the server's own state. The notice on
    // the next line does not wait for it, so listeners can show the taken reward at once and are
    // notified again when the reply is in.
    ReqGetVoucherCashPackageInfo(net::SendType::None);
    NotifyGetVoucherCashPackageInfo();
  });
}

void HubCashPackage::OpenUI_VoucherBuffPopup(
    nDataTables::VoucherPackageBuyPopup _voucherPackageBuyPopup) {
  pc::VoucherCashPackageScheduleInfo schedule;
  // Fills schedule and returns true only when a voucher for this popup can be bought. Otherwise
  // the method ends quietly, since having nothing to offer is an ordinary case.
  if (!rules::GameUtils::GetBuyableVoucherPackageByBuyPopupType(_voucherPackageBuyPopup, schedule))
    return;
  const auto& open = GetCashPackageHooks().openVoucherBuff;
  if (!open) {
    engine::log::Warning("OpenUI_VoucherBuffPopup: no voucher buff popup");
    return;
  }
  open(_voucherPackageBuyPopup, schedule);
}

// ---- Notices -------------------------------------------------------------------------------

#define CASH_PACKAGE_NOTIFY_(Method, Hook)               \
  void HubCashPackage::Method() {                        \
    Notify([](core::GameNotification& v) { v.Hook(); }); \
  }
// Each line below defines one method that forwards to the listener hook named beside it. The two
// names do not always follow one pattern, so both are written out; a new notice needs its line
// here and its declaration in the class.
CASH_PACKAGE_NOTIFY_(NotifyGetActionCashPackageStateInfo, OnGetActionCashPackageStateInfo)
CASH_PACKAGE_NOTIFY_(NotifyChangeActionCashPackageNewState, OnChangeActionCashPackageNewState)
CASH_PACKAGE_NOTIFY_(NotifyEndLordActionCashPackage, OnEndLordActionCashPackage)
CASH_PACKAGE_NOTIFY_(NotifyGetVoucherCashPackageInfo, OnGetVoucherCashPackageInfo)
CASH_PACKAGE_NOTIFY_(NotifyGetNormalCashPackageInfo, OnGetNormalCashPackageInfo)
CASH_PACKAGE_NOTIFY_(NotifyChangeRepresentativePackage, OnChangeRepresentativePackage)
CASH_PACKAGE_NOTIFY_(NotifyGetGroupCashPackageStateList, OnGetGroupCashPackageStateList)
CASH_PACKAGE_NOTIFY_(NotifyOnUpdateGoldCashPackageStateList, OnUpdateGoldCashPackageStateList)
CASH_PACKAGE_NOTIFY_(NotifyOnUpdateNormalCashPackageStateList, OnUpdateNormalCashPackageStateList)
CASH_PACKAGE_NOTIFY_(NotifyOnUpdateInitialLimitUsePackageList, OnUpdateInitialLimitUsePackageList)
CASH_PACKAGE_NOTIFY_(NotifyOnUpdateGrowthCashPackageStateList, OnUpdateGrowthCashPackageStateList)
#undef CASH_PACKAGE_NOTIFY_

}  // namespace routine
