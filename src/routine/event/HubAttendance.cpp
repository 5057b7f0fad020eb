// The daily reward streams and what their replies change.
#include "routine/event/HubAttendance.h"

#include <algorithm>

#include "core/EventInfo.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/Log.h"
#include "protocol/EventCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/QuestEventRecords.h"
#include "routine/GameRoutine.h"
#include "routine/HubNet.h"
#include "routine/HubSend.h"
#include "routine/PastDueAsks.h"
#include "rules/item/RewardUtils.h"
#include "tables/groups/CashPackageTable.h"

namespace routine {

namespace pc = packet_client2continent;
using nDataTables::InventoryLocationType;

namespace {

// A taken gift whose next time the server keeps reporting as past is asked about a few times;
// the hub is one, so one record serves.
PastDueAsks& PastDueFreeGiftAsks() {
  // The record is built on the first call and lives until the program ends, so the asks it has
  // counted carry over from one wait coroutine to the next.
  static PastDueAsks asks;
  return asks;
}

}  // namespace

// The reply replaces the stored attendance record if MyTownInfo exists; the refreshes, the
// announcement and the delegate run either way. The delegate comes last, when the observers have
// already been told.
void HubAttendance::ReqGetSequentialAttendanceInfo(net::SendType _SendType,
                                                   core::voidDelegate _voidDelegate) {
  Send(
      pc::ReqGetSequentialAttendanceInfo_data{},
      [this, done = std::move(_voidDelegate)](
          const std::shared_ptr<pc::RspGetSequentialAttendanceInfo_data>& rsp) {
        if (core::GameData::MyTownInfo)
          core::GameData::MyTownInfo->sequentialAttendanceInfo = rsp->AttendanceInfo;
        auto& items = As<HubItems>();
        items.UpdateInventory(InventoryLocationType::ILT_Inventory);
        items.UpdateInventory(InventoryLocationType::ILT_Ticket);
        items.UpdateInventory(InventoryLocationType::ILT_SlotEquipmentMaterial);
        NotifyGetSequentialAttendanceInfo();
        if (done) done();
      },
      _SendType);
}

// The claim's reply is not read. The new state comes from a second request, and the reward is
// announced from that request's delegate, so observers get OnGetSequentialAttendanceInfo first and
// OnSequentialAttendanceReward after it. If the refetch is refused, neither announcement comes.
void HubAttendance::ReqSequentialAttendanceReward() {
  Send(pc::ReqSequentialAttendanceReward_data{},
       [this](const std::shared_ptr<pc::RspSequentialAttendanceReward_data>&) {
         ReqGetSequentialAttendanceInfo(net::SendType::None,
                                        [this] { NotifySequentialAttendanceReward(); });
       });
}

// The reply object itself becomes the stored calendar. CB runs before the observers are told, so
// it can already read the new MonthlyRewardInfo while the screens still show the old one.
void HubAttendance::ReqGetLordMonthlyRewardInfo(net::SendType _SendType, core::voidDelegate CB) {
  Send(
      pc::ReqGetLordMonthlyRewardInfo_data{},
      [this, CB = std::move(CB)](const std::shared_ptr<pc::RspGetLordMonthlyRewardInfo_data>& rsp) {
        if (core::GameData::MyTownInfo) core::GameData::MyTownInfo->MonthlyRewardInfo = rsp;
        if (CB) CB();
        NotiUpdateLordMonthlyRewardInfo();
      },
      _SendType);
}

void HubAttendance::ReqGetLordMonthlyRewardInfo(core::voidDelegate CB) {
  ReqGetLordMonthlyRewardInfo(net::SendType::None, std::move(CB));
}

void HubAttendance::ReqTakeLordMonthlyReward(int today, core::voidDelegate CB) {
  pc::ReqTakeLordMonthlyReward_data req;
  req.Day = static_cast<uint16_t>(today);
  Send(req, [this, CB = std::move(CB)](const std::shared_ptr<pc::RspTakeLordMonthlyReward_data>&) {
    // CB runs as soon as the claim is granted, before the refetch is sent, so MonthlyRewardInfo
    // does not yet show this day as taken when CB reads it.
    if (CB) CB();
    // With a single argument the braces select the overload without a send type and pass an empty
    // delegate. The observers learn of the claim when this refetch is answered.
    ReqGetLordMonthlyRewardInfo({});
  });
}

void HubAttendance::ReqTakeLordMonthlyRewardByGoldCoin(int day, core::voidDelegate CB) {
  pc::ReqTakeLordMonthlyRewardByGoldCoin_data req;
  req.Day = static_cast<uint16_t>(day);
  Send(req, [this, CB = std::move(CB)](
                const std::shared_ptr<pc::RspTakeLordMonthlyRewardByGoldCoin_data>&) {
    if (CB) CB();
    // The wallet refresh waits in the refetch's delegate, so it is started after the new calendar
    // is stored and just before OnNotiUpdateLordMonthlyRewardInfo goes out.
    ReqGetLordMonthlyRewardInfo([this] { As<HubWallet>().UpdateWalletInfo(); });
  });
}

// The same sequence as for a single day, keyed by a count of days instead of a day: the claim,
// then CB, then the refetch that brings the new calendar.
void HubAttendance::ReqTakeLordMonthlyAccumulateReward(int dayCount, core::voidDelegate CB) {
  pc::ReqTakeLordMonthlyAccumulateReward_data req;
  req.DayCount = static_cast<uint16_t>(dayCount);
  Send(req, [this, CB = std::move(CB)](
                const std::shared_ptr<pc::RspTakeLordMonthlyAccumulateReward_data>&) {
    if (CB) CB();
    ReqGetLordMonthlyRewardInfo({});
  });
}

// The reply does not say what was granted: the items are looked up in the local cash package table
// by package type and town level. Both values are captured by copy because the reply arrives after
// this call has returned.
void HubAttendance::ReqTakeGrowthCashPackageReward(
    nDataTables::GrowthCashPackageType _GrowthCashPackageType, int _TownLevel) {
  pc::ReqTakeGrowthCashPackageReward_data req;
  req.GrowthCashPackageType = static_cast<uint16_t>(_GrowthCashPackageType);
  req.TownLevel = _TownLevel;
  Send(req, [this, _GrowthCashPackageType,
             _TownLevel](const std::shared_ptr<pc::RspTakeGrowthCashPackageReward_data>&) {
    // Each row that fits both type and level adds one item, so two rows for the same level give
    // two items from one claim. Without a table or a fitting row the list stays empty, and the
    // package state is still updated below.
    std::vector<pc::InvenItem> items;
    if (auto table = datatables::CashPackageTable())
      for (const auto& row : table->GrowthCashPackageTownLevelReward)
        if (row.GrowthCashPackageType == _GrowthCashPackageType && row.TownLevel == _TownLevel) {
          pc::InvenItem item;
          item.ItemType = static_cast<uint16_t>(row.ItemType);
          item.ItemCount = row.Amount;
          items.push_back(item);
        }
    auto& hubItems = As<HubItems>();
    hubItems.IncreaseItem(items);
    hubItems.MakeGatheringItemEff(items);
    // This points into the list that GameData owns, so it must not be kept beyond this handler. It
    // stays null when the list is absent or holds no entry of this type.
    pc::LordGrowthCashPackageState* state = nullptr;
    if (auto& list = core::GameData::LimitCashPackageList; list && list->GrowthCashPackageStateList)
      for (auto& s : *list->GrowthCashPackageStateList)
        if (s.GrowthCashPackageType == static_cast<uint16_t>(_GrowthCashPackageType)) state = &s;
    if (state) {
      // The level list is optional and is created at the first claim. A level is entered once:
      // with {5, 10} stored, a claim for 10 changes nothing and one for 15 gives {5, 10, 15}.
      auto& levels = state->TownLevelRewardList;
      if (!levels) levels.emplace();
      if (std::find(levels->begin(), levels->end(), _TownLevel) == levels->end())
        levels->push_back(_TownLevel);
    } else {
      // The server grants only what is owned: a reward for a package not held is still added.
      engine::log::Warning("growth package reward for a package not held: " +
                           std::to_string(static_cast<int>(_GrowthCashPackageType)));
    }
    NotifyTakeGrowthCashPackageReward(_GrowthCashPackageType);
  });
}

void HubAttendance::ReqGetGoldShopFreeGiftInfo(net::SendType _SendType) {
  Send(
      pc::ReqGetGoldShopFreeGiftInfo_data{},
      [this](const std::shared_ptr<pc::RspGetGoldShopFreeGiftInfo_data>& rsp) {
        // The gift is held merged by item: its cells, its count and its flight show kinds.
        if (rsp->RewardList) rsp->RewardList = rules::GameUtils::MergedByItem(*rsp->RewardList);
        // Storing comes before the timer start, because StartGoldShopFreeGiftTimer takes the next
        // time and the gift's content from this record.
        if (core::GameData::MyTownInfo)
          core::GameData::MyTownInfo->GetGoldShopFreeGiftInfo_data = rsp;
        StartGoldShopFreeGiftTimer();
        NotifyUpdateGoldShopFreeGiftInfo();
      },
      _SendType);
}

void HubAttendance::ReqTakeGoldShopFreeGiftItem() {
  Send(pc::ReqTakeGoldShopFreeGiftItem_data{},
       [this](const std::shared_ptr<pc::RspTakeGoldShopFreeGiftItem_data>& rsp) {
         auto& gift = core::GameData::MyTownInfo->GetGoldShopFreeGiftInfo_data;
         // Without an earlier info reply there is no gift to add, but the next take time still
         // needs a place, so an empty record is made.
         if (!gift) gift = std::make_shared<pc::RspGetGoldShopFreeGiftInfo_data>();
         // This is a copy, not a reference, since the stored list is replaced with an empty one a
         // few lines below.
         const auto items = gift->RewardList.value_or(std::vector<pc::InvenItem>{});
         auto& hubItems = As<HubItems>();
         hubItems.IncreaseItem(items);
         hubItems.MakeGatheringItemEff(items);
         // The emptied list marks the gift as taken. It must be set, together with the new time,
         // before the timer starts, because the timer asks the server for the next gift only when
         // the list is empty.
         gift->RewardList = std::vector<pc::InvenItem>{};
         gift->NextTakeTime = rsp->NextTakeTime;
         StartGoldShopFreeGiftTimer();
         NotifyUpdateGoldShopFreeGiftInfo();
       });
}

// Call this after each change of the stored gift: the coroutine receives the time and the empty
// flag by value and does not see later changes. Without a stored gift nothing is started.
void HubAttendance::StartGoldShopFreeGiftTimer() {
  const auto& gift = core::GameData::MyTownInfo
                         ? core::GameData::MyTownInfo->GetGoldShopFreeGiftInfo_data
                         : nullptr;
  if (!gift) return;
  const bool empty = !gift->RewardList || gift->RewardList->empty();
  StartCoroutine(goldShopFreeGiftTimer, CoroutineGoldShopFreeGift(this, gift->NextTakeTime, empty));
}

// The wait owns copies of its two values but holds `self` as a plain pointer, so the hub must
// outlive it. It ends at the first check that finds the time reached.
engine::Routine HubAttendance::CoroutineGoldShopFreeGift(HubAttendance* self, int64_t nextTakeTime,
                                                         bool giftEmpty) {
  for (;;) {
    // The time itself counts as reached: for 1000 the wait goes on at 999 and ends at 1000.
    if (HubNet::CurrentServerTime() >= nextTakeTime) {
      // A gift still waiting keeps its time passed; only a taken one asks for the next.
      if (giftEmpty &&
          PastDueFreeGiftAsks().Allow("gift", nextTakeTime, self->Self().GetEngine().Time(),
                                      "the gold shop's free gift"))
        self->ReqGetGoldShopFreeGiftInfo(net::SendType::None);
      // The wait ends even after asking, because the info reply starts a new one with the new
      // time. A server that repeats a past time would make this an endless chain of requests,
      // which the limit in Allow cuts off. The empty flag is tested first, so a gift still waiting
      // uses up none of the allowed asks.
      co_return;
    }
    co_await self->UpdateTimeStamp;
  }
}

// Nothing is stored or announced here, so `done` is the place for a caller to refresh the event's
// state or show the reward.
void HubAttendance::ReqGetAccumAttendEventReward(int32_t eventNum, int32_t purposeCount,
                                                 core::voidDelegate done) {
  pc::ReqGetAccumAttendEventReward_data req;
  req.EventNum = eventNum;
  req.PurposeCount = purposeCount;
  Send(req,
       [done = std::move(done)](const std::shared_ptr<pc::RspGetAccumAttendEventReward_data>&) {
         if (done) done();
       });
}

void HubAttendance::NotifyGetSequentialAttendanceInfo() {
  Notify([](core::GameNotification& v) { v.OnGetSequentialAttendanceInfo(); });
}
void HubAttendance::NotifySequentialAttendanceReward() {
  Notify([](core::GameNotification& v) { v.OnSequentialAttendanceReward(); });
}
void HubAttendance::NotiUpdateLordMonthlyRewardInfo() {
  Notify([](core::GameNotification& v) { v.OnNotiUpdateLordMonthlyRewardInfo(); });
}
void HubAttendance::NotifyTakeGrowthCashPackageReward(nDataTables::GrowthCashPackageType type) {
  Notify([type](core::GameNotification& v) { v.OnTakeGrowthCashPackageReward(type); });
}
void HubAttendance::NotifyUpdateGoldShopFreeGiftInfo() {
  Notify([](core::GameNotification& v) { v.OnNotiUpdateGoldShopFreeGiftInfo(); });
}

}  // namespace routine
