// The fountain's prayers and bonus, and the elder's tip and the secretary's play-time steps:
// their requests, replies and one-second routines.
#include "routine/town/HubFountain.h"

#include "base/Format.h"
#include "core/Debug.h"
#include "core/GameConst.h"
#include "protocol/EventCommands.h"
#include "protocol/LoginCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/item/HubItems.h"
#include "routine/item/HubWallet.h"
#include "routine/town/HubTownCommon.h"
#include "rules/town/FountainRules.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/FountainOfGoddessTable.h"
#include "tables/groups/NPCTable.h"
#include "tables/groups/RewardTable.h"

namespace routine {

using namespace town;
using core::services::HubPopup;
using nDataTables::ContentTypeGroup;
using nDataTables::PlayTimeRewardType;
using nDataTables::StackableType;

namespace {

core::services::HubPopups* Popups() { return core::services::Get<core::services::HubPopups>(); }

// Null until the login data holds a lord, so callers test it on each use. The pointer is borrowed
// from the shared town data; the timers fetch it again on each pass and don't keep it across a
// wait.
pc::MyLordObj* Lord() {
  auto& data = TownInfo().MyLordInfo_data;
  if (!data) return nullptr;
  return data->LordInfo.get();
}

// The castle level a content opens at; none without its row (the content stays shut).
std::optional<int32_t> OpenLevelOf(ContentTypeGroup group) {
  for (const auto& row : datatables::BuildingTable()->ContentLimit_Data)
    if (row.ContentTypeGroup == group) return row.OpenCastleLevel;
  return std::nullopt;
}

}  // namespace

// ---- Fountain ---------------------------------------------------------------------------

void HubFountain::ReqPrayForGoddess(StackableType type) {
  pc::ReqPrayForGoddess_data req;
  req.ResourceType = static_cast<uint16_t>(type);
  Send(req, [this, type](const std::shared_ptr<pc::RspPrayForGoddess_data>& rsp) {
    // The screens count the prayer from the record they share, before the wallet moves.
    NotifyPrayForGoddess(type, rsp->LuckyChances);
    // Read before the refresh is asked for and captured by value, so the callback can log the
    // difference: 1,000 before and 1,500 after logs (+500). The amounts serve the log only.
    const int64_t before = rules::GameUtils::GetMyTotalResourceAmount(type);
    core::Debug::Log(base::Format("(실제 값)소원의 샘 전 {0} x{1}", before, rsp->LuckyChances));
    As<HubWallet>().UpdateWalletInfo([type, before] {
      const int64_t after = rules::GameUtils::GetMyTotalResourceAmount(type);
      core::Debug::Log(base::Format("(실제 값)소원의 샘 후 {0} (+{1})", after, after - before));
    });
  });
}

// The reply's own content isn't used: the reward shown comes from the fountain table, looked up by
// the points still held locally. The notice goes out last because its listeners lower those
// points, and an earlier notice would change the grade found here.
void HubFountain::ReqGetGoddessBonus() {
  Send(pc::ReqGetGoddessBonus_data{}, [this](const std::shared_ptr<pc::RspGetGoddessBonus_data>&) {
    // The grade of the points held before the bonus; the screen takes them off on the notice.
    const auto& info = TownInfo().FountainInfo;
    // Without a fountain record, or without a matching grade, only the effect is skipped; the
    // popup still closes, the inventories refresh and the notice goes out.
    const auto* grade =
        info ? datatables::FountainOfGoddessTable()->GetFountainOfGoddess_MileageData(
                   info->GoddessPoint)
             : nullptr;
    if (grade) As<HubItems>().MakeGatheringItemEff(grade->MileageFixReward);
    if (auto* p = Popups()) p->ClosePopupOfType(HubPopup::FountainOfGoddessRewardList);
    auto& items = As<HubItems>();
    // These three locations are refreshed whatever the grade paid, so a reward kept in another
    // location would need its own call here.
    items.UpdateInventory(nDataTables::InventoryLocationType::ILT_Inventory);
    items.UpdateInventory(nDataTables::InventoryLocationType::ILT_Ticket);
    items.UpdateInventory(nDataTables::InventoryLocationType::ILT_SlotEquipmentMaterial);
    NotifyGetGoddessBonus();
  });
}

void HubFountain::NotifyPrayForGoddess(StackableType type, int32_t luckyChance) {
  Notify([type, luckyChance](core::GameNotification& v) {
    v.OnNotiPrayForGoddess(type, luckyChance);
  });
}

void HubFountain::NotifyGetGoddessBonus() {
  Notify([](core::GameNotification& v) { v.OnNotiGetGoddessBonus(); });
}

// ---- Tip --------------------------------------------------------------------------------

void HubFountain::StartCoroutineTipReward() {
  // The timer is static and takes the whole GameRoutine, hence Self(). Its handle stays in
  // IETipReward, which is what StopCoroutineTipReward ends.
  StartCoroutine(IETipReward, TipRewardTimer(&Self()));
}

void HubFountain::StopCoroutineTipReward() { StopCoroutineAfterNullCheck(IETipReward); }

void HubFountain::NotifyFinishTipRewardTimer() {
  // Set before the notice, so a view that reads the flag while handling it already sees the tip as
  // ready. The reply to ReqTakeTipReward clears it.
  TownInfo().checkGettableTipReward = true;
  Notify([](core::GameNotification& v) { v.OnNotiFinishTipRewardTimer(); });
}

void HubFountain::ReqTakeTipReward() {
  Send(pc::ReqTakeTipReward_data{}, [this](const std::shared_ptr<pc::RspTakeTipReward_data>& rsp) {
    if (auto* p = Popups()) {
      std::vector<std::any> args;
      // A reply without an item still opens the popup, with an empty argument list.
      if (rsp->RewardItem) args.emplace_back(*rsp->RewardItem);
      p->OpenPopupWithArgs(HubPopup::TipReward, false, args);
    }
    // The flag and the take time must both change before NotifyCollectionTipReward, which starts
    // the timer again. The timer tests before its first wait, so with the old take time it could
    // find the tip ready at once and raise the flag again.
    TownInfo().checkGettableTipReward = false;
    if (auto* lord = Lord()) lord->LastTakeTipRewardTime = HubNet::CurrentServerTime();
    NotifyCollectionTipReward();
    As<HubWallet>().UpdateWalletInfo();
  });
}

void HubFountain::NotifyCollectionTipReward() {
  // Collecting is what begins the next wait: the previous timer run ended when it announced the
  // tip.
  StartCoroutineTipReward();
  Notify([](core::GameNotification& v) { v.OnNotiCollectionTipReward(); });
}

// Tests first and waits after, so a tip that is already due is announced without a second's delay.
// The castle level and the lord are read on each pass, so a level gained during the run counts.
// Without a row for the opening level the loop keeps waiting and announces nothing.
engine::Routine HubFountain::TipRewardTimer(GameRoutine* self) {
  // Read once: the opening level does not change while the timer runs.
  const std::optional<int32_t> openLevel = OpenLevelOf(ContentTypeGroup::CTG_TipReward);
  auto& hub = self->As<HubFountain>();
  for (;;) {
    const pc::MyLordObj* lord = Lord();
    if (openLevel && lord && TownInfo().GetCastleLevel() >= *openLevel &&
        rules::GameUtils::TipRewardReady(lord->LastTakeTipRewardTime, lord->DailyPlaytimeSec,
                                         HubNet::CurrentServerTime(),
                                         core::GameConst::TipRewardCoolTimeSec)) {
      hub.NotifyFinishTipRewardTimer();
      // One run gives one notice; the next run starts from NotifyCollectionTipReward.
      co_return;
    }
    co_await engine::WaitSeconds{1.0};
  }
}

// ---- Play time --------------------------------------------------------------------------

void HubFountain::StartCoroutinePlayTimeReward() {
  StartCoroutine(IEPlayTimeReward, PlayTimeRewardTimer(&Self()));
}

void HubFountain::StopCoroutinePlayTimeReward() { StopCoroutineAfterNullCheck(IEPlayTimeReward); }

void HubFountain::NotifyFinishPlayTimeRewardTimer() {
  Notify([](core::GameNotification& v) { v.OnNotiFinishPlayTimeRewardTimer(); });
}

// The type only goes out with the request. The reply moves the local record one step on, drops
// that step from the ready list and adds its items to the local inventory.
void HubFountain::ReqTakePlaytimeReward(PlayTimeRewardType type) {
  pc::ReqTakePlaytimeReward_data req;
  req.PlayTimeRewardType = static_cast<uint16_t>(type);
  Send(req, [this](const std::shared_ptr<pc::RspTakePlaytimeReward_data>&) {
    pc::MyLordObj* lord = Lord();
    // Without a lord there is no step to advance, so nothing is paid locally and no notice is
    // sent.
    if (!lord) return;
    // The step after the last collected one, whichever was asked: steps go in order.
    lord->LastPlaytimeReward = static_cast<uint16_t>(lord->LastPlaytimeReward + 1);
    auto& ready = TownInfo().gettablePlayTimeRewardType;
    // With LastPlaytimeReward at 2, the line above makes it 3, so step 3 leaves the ready list and
    // the row of type 3 pays. Erasing a step that isn't in the list does nothing.
    const auto taken = static_cast<PlayTimeRewardType>(lord->LastPlaytimeReward);
    std::erase(ready, taken);
    for (const auto* row :
         datatables::NPCTable()->GetPlaytimeRewardList(TownInfo().GetCastleLevel())) {
      // The rows are those of the current castle level, and the first one of the taken step pays.
      // If none matches, no items are added but the collection notice still goes out.
      if (row->PlayTimeRewardType != taken) continue;
      const auto items = datatables::RewardTable()->GetRewardItemList(
          nDataTables::CommonRewardTypeGroup::CRTG_FixReward, row->FixRewardIDX);
      auto& hubItems = As<HubItems>();
      hubItems.IncreaseItem(items);
      if (!items.empty()) hubItems.MakeGatheringItemEff(items, nullptr);
      break;
    }
    NotifyCollectionPlayTimeReward();
  });
}

void HubFountain::NotifyCollectionPlayTimeReward() {
  Notify([](core::GameNotification& v) { v.OnNotiCollectionPlayTimeReward(); });
}

// Counts the lord's play time locally, a second per pass, and moves due steps into the shared
// ready list. The rows are picked once, for the castle level at the start, and serve the whole
// run. Unlike the tip timer it goes on after a notice and ends only when PlayTimeStepsDone says
// so.
engine::Routine HubFountain::PlayTimeRewardTimer(GameRoutine* self) {
  const auto rows = datatables::NPCTable()->GetPlaytimeRewardList(TownInfo().GetCastleLevel());
  const std::optional<int32_t> openLevel = OpenLevelOf(ContentTypeGroup::CTG_PlayTimeReward);
  auto& hub = self->As<HubFountain>();
  bool first = true;
  for (;;) {
    pc::MyLordObj* lord = Lord();
    auto& ready = TownInfo().gettablePlayTimeRewardType;
    if (lord) {
      // The first pass has no wait behind it, so it adds nothing: a lord starting at 59 is tested
      // at 59, then at 60 a second later. The limit keeps the signed counter from overflowing.
      // TipRewardTimer reads this same counter.
      if (!first && lord->DailyPlaytimeSec < INT32_MAX) ++lord->DailyPlaytimeSec;
      if (rules::GameUtils::PlayTimeStepsDone(rows, ready, lord->LastPlaytimeReward)) co_return;
      // Seconds are counted even while the content is shut; only the handing out of steps waits
      // for the castle level.
      if (openLevel && TownInfo().GetCastleLevel() >= *openLevel) {
        if (auto next = rules::GameUtils::NextPlayTimeStep(rows, ready, lord->LastPlaytimeReward,
                                                           lord->DailyPlaytimeSec)) {
          // At most one step is added per pass. It goes into the list before the notice, so
          // listeners find it there, and the next pass hands the longer list to the lookup.
          ready.push_back(*next);
          hub.NotifyFinishPlayTimeRewardTimer();
        }
      }
    }
    first = false;
    co_await engine::WaitSeconds{1.0};
  }
}

}  // namespace routine
