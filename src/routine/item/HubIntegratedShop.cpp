/*
 * Fetches the open shops group by group, keeps one record per shop type in
 * GameData::integratedShopInfo and drops records whose time has passed. Group and single-shop
 * replies both go through RspGetIntegratedShopInfoByShopType, which stores the record, starts the
 * closing timer and tells the views. A successful exchange does not patch the record itself but
 * asks for that shop again, so it ends on the same path. The requests opt out of the common error
 * action, which leaves each reply handler to sort its own error codes.
 */
#include "routine/item/HubIntegratedShop.h"

#include <algorithm>
#include <any>
#include <limits>
#include <string>

#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/SmallHolders.h"
#include "core/services/HubPopups.h"
#include "engine/Log.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/QuestEventRecords.h"
#include "routine/HubPopupsAccess.h"
#include "routine/HubSend.h"
#include "routine/item/HubItems.h"
#include "rules/shop/IntegratedShopRules.h"
#include "rules/text/LocalText.h"
#include "rules/town/TownHolder.h"
#include "tables/enums/TownEnums.h"
#include "tables/groups/IntegratedShopTable.h"

namespace routine {

namespace pc = packet_client2continent;
using nDataTables::ErrorCode;
using nDataTables::IntegrateShopGroupType;
using nDataTables::IntegrateShopScheduleType;
using nDataTables::IntegrateShopType;
using nDataTables::IntegrateShopUseType;

namespace {

constexpr std::string_view kShopSheet = "String_UI_IntegratedShop";
constexpr int32_t kIntegratedShopPopup = 200;

// The two fetches take "action prohibited" as an answer like any other.
bool Applies(ErrorCode e) { return e == ErrorCode::EC_None || e == ErrorCode::EC_ActionProhibited; }

// Passes on the errors the handlers do not deal with themselves. With no current HubNet the error
// is dropped.
void ReportError(pc::CommandID command, ErrorCode e) {
  if (HubNet* net = HubNet::Current()) net->IsError(command, e);
}

}  // namespace

void HubIntegratedShop::OpenIntegratedShopPopup() {
  OpenIntegratedShopPopup(IntegrateShopType::IST_None);
}

void HubIntegratedShop::OpenIntegratedShopPopup(IntegrateShopType shopType) {
  // Used when the shop type has no group row, so a popup opened without a particular shop can
  // still be given a use type.
  IntegrateShopUseType useType = IntegrateShopUseType::ISUT_MainShop;
  if (const auto* row = rules::GameUtils::GetIntegratedShopGroupMatch(shopType))
    useType = row->IntegrateShopUseType;
  ReqGetIntegratedShopInfoByShopGroupType([this, shopType, useType] {
    // Looked at only after the fetch, because the list may have been empty or out of date before
    // it. With no shop open the player gets a notice in place of an empty popup.
    if (core::GameData::integratedShopInfo->integrateShopInfoList.empty()) {
      OpenNotifyPopup(rules::LocalText(kShopSheet, 25));
      return;
    }
    if (auto* ui = Popups())
      ui->OpenPopupWithArgs(static_cast<core::services::HubPopup>(kIntegratedShopPopup), false,
                            {std::any(shopType), std::any(useType)});
  });
}

// Sends the three groups at once and ties the callback to the last one sent. The other two groups
// are in place by then as long as replies come in sending order, so a group added here must go
// before the seasonal one or take over its test.
void HubIntegratedShop::ReqGetIntegratedShopInfoByShopGroupType(core::voidDelegate _CB) {
  for (auto group : {IntegrateShopGroupType::ISGT_Always, IntegrateShopGroupType::ISGT_Exchange,
                     IntegrateShopGroupType::ISGT_Seasonal}) {
    ReqGetIntegratedShopInfoByShopGroupType(group, [_CB](IntegrateShopGroupType done) {
      if (done == IntegrateShopGroupType::ISGT_Seasonal && _CB) _CB();
    });
  }
}

void HubIntegratedShop::ReqGetIntegratedShopInfoByShopGroupType(
    IntegrateShopGroupType _Type, std::function<void(IntegrateShopGroupType)> _CB) {
  pc::ReqGetIntegratedShopInfoByShopGroupType_data req;
  req.ShopGroupType = static_cast<uint16_t>(_Type);
  Send(
      req,
      [this, _Type,
       _CB](const std::shared_ptr<pc::RspGetIntegratedShopInfoByShopGroupType_data>& r) {
        // A real error ends here without the callback. For the seasonal group this means the popup
        // waiting on the fetch does not open.
        if (!Applies(r->Error)) {
          ReportError(pc::CommandID::GetIntegratedShopInfoByShopGroupType, r->Error);
          return;
        }
        // A reply without a list, which a prohibited group may well send, counts as no shops and
        // still reaches the callback.
        if (r->ShopInfoList)
          for (const auto& info : *r->ShopInfoList) RspGetIntegratedShopInfoByShopType(info);
        if (_CB) _CB(_Type);
      },
      net::SendType::NotUseCommonErrorAction);
}

void HubIntegratedShop::ReqGetIntegratedShopInfoByShopType(IntegrateShopType _Type) {
  ReqGetIntegratedShopInfoByShopType(_Type, nullptr);
}

void HubIntegratedShop::ReqGetIntegratedShopInfoByShopType(IntegrateShopType _Type,
                                                           core::voidDelegate _CB) {
  pc::ReqGetIntegratedShopInfoByShopType_data req;
  req.ShopType = static_cast<uint16_t>(_Type);
  Send(
      req,
      [this, _CB](const std::shared_ptr<pc::RspGetIntegratedShopInfoByShopType_data>& r) {
        if (!Applies(r->Error))
          ReportError(pc::CommandID::GetIntegratedShopInfoByShopType, r->Error);
        else if (r->ShopInfo)
          RspGetIntegratedShopInfoByShopType(*r->ShopInfo);
        // Unlike the group fetch, this runs after an error too, so a caller learns that the
        // request is over but not that the record is fresh.
        if (_CB) _CB();
      },
      net::SendType::NotUseCommonErrorAction);
}

void HubIntegratedShop::ReqExchangeIntegratedShop(IntegrateShopType _Type, int32_t _ProductIDX,
                                                  int64_t _Count) {
  // Callers hold the count in 64 bits while the request field has 32. A count of 3,000,000,000 is
  // above 2,147,483,647 and would turn into a different number in the cast below, so it is refused
  // here.
  if (_Count > std::numeric_limits<int32_t>::max() ||
      _Count < std::numeric_limits<int32_t>::min()) {
    engine::log::Warning("integrated shop: an exchange count of " + std::to_string(_Count) +
                         " does not fit the request; not sent");
    return;
  }
  pc::ReqExchangeIntegratedShop_data req;
  req.ShopType = static_cast<uint16_t>(_Type);
  req.ProductIdx = _ProductIDX;
  req.PurchaseCount = static_cast<int32_t>(_Count);
  Send(
      req,
      [this, req](const std::shared_ptr<pc::RspExchangeIntegratedShop_data>& r) {
        RspExchangeIntegratedShop(req, *r);
      },
      net::SendType::NotUseCommonErrorAction);
}

void HubIntegratedShop::RspExchangeIntegratedShop(const pc::ReqExchangeIntegratedShop_data& req,
                                                  const pc::RspExchangeIntegratedShop_data& rsp) {
  // May be null when the product has no row; the messages below then show 0 for the amount or the
  // castle level.
  const auto* product = rules::GameUtils::GetIntegratedShopAttribute(req.ProductIdx);
  switch (rsp.Error) {
    case ErrorCode::EC_None: {
      // Widened before multiplying: a BuyCount of 100,000 bought 30,000 times is 3,000,000,000,
      // which a 32-bit product could not hold.
      const int64_t gained =
          static_cast<int64_t>(product ? product->BuyCount : 0) * req.PurchaseCount;
      OpenNotifyPopup(rules::LocalText(
          kShopSheet, 14, rules::GameUtils::GetIntegratedProductName(req.ProductIdx), gained));
      ReqGetIntegratedShopInfoByShopType(static_cast<IntegrateShopType>(req.ShopType));
      As<HubItems>().UpdateInventory();
      break;
    }
    // Has its own message, which sets the present castle level beside the one the product asks
    // for.
    case ErrorCode::EC_NeedBuildingPrerequisite:
      OpenNotifyPopup(rules::LocalText(
          kShopSheet, 29, rules::GameUtils::GetBuildingLevel(nDataTables::BuildingType::BT_Castle),
          product ? product->CastleLv : 0));
      break;
    default:
      ReportError(pc::CommandID::ExchangeIntegratedShop, rsp.Error);
      break;
  }
}

// Runs once per record, so a group reply with three shops starts the timer and tells the views
// three times. The record goes in first, so the closing pass and the views both find it.
void HubIntegratedShop::RspGetIntegratedShopInfoByShopType(
    const pc::IntegratedShopInfo& _ShopInfo) {
  AddIntegratedShopInfo(_ShopInfo);
  StartCoroutine(integratedShopTimer, Timer(1.0f, [this] { CloseEndedIntegratedShops(); }));
  NotifyUpdateIntegratedShopInfo();
}

// Keeps at most one record per ShopType. The old one is erased and the new one appended, so
// refreshing A in A, B, C gives B, C, A; do not rely on the order of the list.
void HubIntegratedShop::AddIntegratedShopInfo(const pc::IntegratedShopInfo& _Info) {
  auto& list = core::GameData::integratedShopInfo->integrateShopInfoList;
  auto same = std::find_if(list.begin(), list.end(), [&](const pc::IntegratedShopInfo& i) {
    return i.ShopType == _Info.ShopType;
  });
  if (same != list.end()) list.erase(same);
  list.push_back(_Info);
}

void HubIntegratedShop::CloseEndedIntegratedShops() {
  auto& list = core::GameData::integratedShopInfo->integrateShopInfoList;
  const int64_t now = HubNet::CurrentServerTime();
  // Goes by index because the list shrinks on the way. After erasing entry 1 of three, the old
  // entry 2 sits at 1, so the index moves on only when a record is kept.
  for (std::size_t i = 0; i < list.size();) {
    const auto type = static_cast<IntegrateShopType>(list[i].ShopType);
    const auto* row = rules::GameUtils::GetIntegratedShopGroupMatch(type);
    // Serves as both the decision and the log text: while it stays empty the shop is kept.
    std::string why;
    if (!row) {
      why = "has no table row; closed";
    } else {
      const auto* schedule =
          rules::GameUtils::GetIntegratedShopScheduleMatch(row->IntegrateShopGroupType);
      const bool always =
          schedule && schedule->IntegrateShopScheduleType == IntegrateShopScheduleType::ISST_Always;
      // A shop on the always schedule ignores CloseTime, while one without a schedule row is
      // treated as timed. The closing moment itself still counts as open: a CloseTime of 1000
      // survives at 1000 and goes at 1001.
      if (!always && list[i].CloseTime < now) why = "closed";
    }
    if (why.empty()) {
      ++i;
      continue;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    engine::log::Info("integrated shop " + std::to_string(static_cast<int>(type)) + " " + why);
    // Sent for each closed shop after its record is gone, so the views never redraw a shop that
    // has just been dropped.
    NotifyUpdateIntegratedShopInfo();
  }
}

void HubIntegratedShop::NotifyUpdateIntegratedShopInfo() {
  Notify([](core::GameNotification& v) { v.OnUpdateIntegratedShopInfo(); });
}

void HubIntegratedShop::NotifyToggleIntegratedShopTab(
    const nDataTables::cIntegratedShop_GroupMatch& _GroupMatch) {
  // Captures the row by reference and makes no copy, so the caller's row has to live until the
  // views have been called.
  Notify([&_GroupMatch](core::GameNotification& v) { v.OnToggleIntegratedShopTab(_GroupMatch); });
}

void HubIntegratedShop::NotifyToggleIntegratedExchangeList(IntegrateShopType _Type,
                                                           int32_t _ProductIDX) {
  Notify([_Type, _ProductIDX](core::GameNotification& v) {
    v.OnToggleIntegratedExchangeList(_Type, _ProductIDX);
  });
}

}  // namespace routine
