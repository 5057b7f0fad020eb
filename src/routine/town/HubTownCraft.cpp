// Defence weapons of the battle workshop: crafting one batch at a time with its countdown, the
// finish, speed-up, cancel and collect, discarding from the stock and reloading it.
#include <string>

#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "core/services/Localization.h"
#include "protocol/TroopCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/town/HubTownCommon.h"

namespace routine {

using namespace town;
using nDataTables::BuildingState;

namespace {

// Creates the holder and the record as needed and returns shared ownership. A running countdown
// can therefore go on holding a record that has since been replaced in the holder.
std::shared_ptr<pc::MyTownBattleWorkshopInfo> Workshop() {
  auto& data = TownInfo().DefenseWeaponCraftInfo_data;
  if (!data) data = std::make_shared<pc::RspGetDefenseWeaponCraftInfo_data>();
  if (!data->BattleWorkshopInfo)
    data->BattleWorkshopInfo = std::make_shared<pc::MyTownBattleWorkshopInfo>();
  return data->BattleWorkshopInfo;
}

// Puts a new record in the holder instead of clearing the old one, so a countdown holding the old
// record is not affected by this call. Callers that need that countdown ended must stop it
// themselves.
void ResetWorkshop() {
  auto idle = std::make_shared<pc::MyTownBattleWorkshopInfo>();
  // A new record comes with a weapon object, which SetCraftDefenseWeponInfo relies on. Idle is
  // marked by removing it, and CraftDefenseWeaponTimer checks for that null.
  idle->CraftDefenseWeapon = nullptr;
  // Called only for its side effect: it makes sure the holder exists before the next line
  // dereferences it.
  Workshop();
  TownInfo().DefenseWeaponCraftInfo_data->BattleWorkshopInfo = idle;
}

// Does nothing when the town has no battle workshop.
void SetWorkshopState(BuildingState state) {
  if (pc::BuildingObj* b =
          TownInfo().GetBuildingObj(nDataTables::BuildingType::BT_BattleWorkshop)) {
    b->State = U16(state);
  }
}

// Returns a reference into the holder. A reply that replaces the holder, as in
// ReqGetMyDefenseWeaponInfo, can leave an earlier reference dangling, so call this again instead
// of keeping the result.
std::vector<pc::DefenseWeaponObj>& Stock() {
  auto& data = TownInfo().DefenseWeaponInfo_data;
  if (!data) data = std::make_shared<pc::RspGetMyDefenseWeaponInfo_data>();
  if (!data->DefenseWeapon) data->DefenseWeapon.emplace();
  return *data->DefenseWeapon;
}

template <class Req>
Req CraftRequest(uint16_t type, int32_t count) {
  // The crafting and discard requests all carry the same weapon object with a type and a count, so
  // one template fills it for each of them.
  Req req;
  req.DefenseWeapon = std::make_shared<pc::DefenseWeaponObj>();
  req.DefenseWeapon->Type = type;
  req.DefenseWeapon->Count = count;
  return req;
}

}  // namespace

void HubTownCraft::ReqCraftDefenseWeapon(uint16_t type, int32_t count) {
  Send(CraftRequest<pc::ReqCraftDefenseWeapon_data>(type, count),
       [this, type, count](const std::shared_ptr<pc::RspCraftDefenseWeapon_data>& rsp) {
         // Only the end tick is taken from the reply. The type and count are those of the request,
         // captured by value because the reply arrives after this method has returned.
         SetCraftDefenseWeponInfo(type, count, rsp->EndTick);
       });
}

void HubTownCraft::ReqCraftDefenseWeaponWithGoldCoin(uint16_t type, int32_t count) {
  Send(CraftRequest<pc::ReqCraftDefenseWeaponWithGoldCoin_data>(type, count),
       [this, type, count](const std::shared_ptr<pc::RspCraftDefenseWeaponWithGoldCoin_data>& rsp) {
         SetCraftDefenseWeponInfo(type, count, rsp->EndTick);
       });
}

void HubTownCraft::ReqCraftDefenseWeaponImmediately(uint16_t type, int32_t count) {
  Send(CraftRequest<pc::ReqCraftDefenseWeaponImmediately_data>(type, count),
       [this, type, count](const std::shared_ptr<pc::RspCraftDefenseWeaponImmediately_data>&) {
         // The batch is recorded with an end tick of now, so that the record, the wallet and the
         // saved last type are handled as for a timed batch. The lines below then apply the
         // completion directly instead of leaving it to the countdown.
         SetCraftDefenseWeponInfo(type, count, ServerTick());
         for (pc::BuildingObj& b : Buildings()) {
           if (b.Type == U16(nDataTables::BuildingType::BT_BattleWorkshop)) {
             b.State = U16(BuildingState::BuildingState_CraftingDone);
             break;
           }
         }
         // Passing true asks for the popup, as if the countdown had been seen running.
         NotiBattleWorkShopCraftDone(type, true);
         // SetCraftDefenseWeponInfo started a countdown for this batch. It is stopped because the
         // completion has just been announced here, and collecting is about to replace the record.
         StopCraftDefenseWeaponTimer();
         ReqCollectDefenseWeapon();
       });
}

void HubTownCraft::ReqFinishCraftDefenseWeapon() {
  Send(pc::ReqFinishCraftDefenseWeapon_data{},
       [this](const std::shared_ptr<pc::RspFinishCraftDefenseWeapon_data>&) {
         // Only the end tick moves. The running countdown reads it from this same record and then
         // does the completion itself, so the workshop state and the observers are left to it.
         Workshop()->CraftEndTick = ServerTick();
         Self().UpdateWalletInfo();
       });
}

void HubTownCraft::ReqCollectDefenseWeapon() {
  Send(pc::ReqCollectDefenseWeapon_data{},
       [this](const std::shared_ptr<pc::RspCollectDefenseWeapon_data>& rsp) {
         // The reply carries the whole stock, not just the new batch, so the list is replaced
         // rather than added to. A reply without a list empties the stock.
         Stock() = rsp->TotalDefenseWeapon.value_or(std::vector<pc::DefenseWeaponObj>{});
         ResetWorkshop();
         SetWorkshopState(BuildingState::BuildingState_None);
         // Power is reset once the new stock is in place, and the observers are told last, when
         // the stock, the record and the building state agree.
         Self().ResetPower();
         NotifyOnCollectedDefenseWeapon();
       });
}

void HubTownCraft::ReqDiscardDefenseWeapon(uint16_t type, int32_t count) {
  Send(CraftRequest<pc::ReqDiscardDefenseWeapon_data>(type, count),
       [this, type, count](const std::shared_ptr<pc::RspDiscardDefenseWeapon_data>&) {
         auto& stock = Stock();
         for (auto it = stock.begin(); it != stock.end(); ++it) {
           // Only the first entry of the type is reduced. Discarding 3 of 5 leaves an entry with
           // 2, and discarding all 5 removes the entry. The loop ends right after the erase
           // because the iterator is no longer valid.
           if (it->Type != type) continue;
           it->Count -= count;
           if (it->Count < 1) stock.erase(it);
           break;
         }
         core::services::NotifyObj notice;
         notice.notifyType = core::services::NotifyKind::DefenseWeaponDiscard;
         notice.value = type;
         OpenNotifyPopup(notice);
         Self().ResetPower();
         Self().NotifyUpdateTownUnit();
       });
}

void HubTownCraft::ReqCancelCraftDefenseWeapon() {
  Send(pc::ReqCancelCraftDefenseWeapon_data{},
       [this](const std::shared_ptr<pc::RspCancelCraftDefenseWeapon_data>&) {
         // The countdown goes first: it holds the old record and could otherwise still reach its
         // end and report a cancelled batch as done.
         StopCraftDefenseWeaponTimer();
         ResetWorkshop();
         SetWorkshopState(BuildingState::BuildingState_None);
         Self().UpdateWalletInfo();
         NotifyCancelCraftDefenseWeaponTimer();
       });
}

void HubTownCraft::ReqGetMyDefenseWeaponInfo() {
  Send(pc::ReqGetMyDefenseWeaponInfo_data{},
       [this](const std::shared_ptr<pc::RspGetMyDefenseWeaponInfo_data>& rsp) {
         // The reply itself becomes the holder. If it came without a list, Stock() adds an empty
         // one at the next use.
         TownInfo().DefenseWeaponInfo_data = rsp;
         Self().ResetPower();
       });
}

void HubTownCraft::ReqAccelerateCraftDefenseWeapon(const pc::InvenItem& useItem) {
  pc::ReqAccelerateCraftDefenseWeapon_data req;
  // The request keeps its own copy of the item, and the lambda keeps the request, so the caller's
  // item need not live until the reply.
  req.UseItem = std::make_shared<pc::InvenItem>(useItem);
  Send(req, [this, req](const std::shared_ptr<pc::RspAccelerateCraftDefenseWeapon_data>&) {
    auto* t = Town();
    const auto shorten = t ? t->AccelerationTimeShorten(req.UseItem->ItemType) : std::nullopt;
    // A value here also proves that the town service exists, so t is used below without another
    // check. An item with no shortening time changes nothing, not even its count in the inventory.
    if (!shorten) return;
    auto workshop = Workshop();
    // The time taken off is the item's seconds times the count: two items of 300 seconds move the
    // end 600 seconds earlier. The change is made in place because the running countdown reads its
    // end from this record.
    workshop->CraftEndTick = base::SaturatingSub(
        workshop->CraftEndTick,
        SecToNano(base::SaturatingMul(int64_t{*shorten}, req.UseItem->ItemCount)));
    Self().NotifyUsedBoostItem(base::SaturatingSub(workshop->CraftEndTick, ServerTick()));
    t->DecreaseItem(req.UseItem->ItemType, req.UseItem->ItemCount);
  });
}

void HubTownCraft::SetCraftDefenseWeponInfo(uint16_t defenseWeaponType, int32_t craftCount,
                                            int64_t craftEndTick) {
  // Each batch gets a record of its own, so a countdown still holding the previous one cannot pick
  // up the new batch's ticks.
  auto record = std::make_shared<pc::MyTownBattleWorkshopInfo>();
  record->IsCrafting = true;
  record->CraftStartTick = ServerTick();
  record->CraftEndTick = craftEndTick;
  record->CraftDefenseWeapon->Type = defenseWeaponType;
  record->CraftDefenseWeapon->Count = craftCount;
  Workshop();
  TownInfo().DefenseWeaponCraftInfo_data->BattleWorkshopInfo = record;
  SaveLastCraftDefenseWeapon(defenseWeaponType);
  Self().UpdateWalletInfo();
  // The countdown takes whatever record is stored when it starts, so this must come after the new
  // record is in the holder.
  StartCraftDefenseWeaponTimer();
}

void HubTownCraft::SaveLastCraftDefenseWeapon(uint16_t type) {
  SaveLocalData(nDataTables::LocalSaveKey::LSK_LastCraftDefenseWeapon, type);
}

void HubTownCraft::StartCraftDefenseWeaponTimer() {
  // The old countdown ends even if nothing is being crafted now. With an idle record this call
  // therefore only stops.
  StopCraftDefenseWeaponTimer();
  if (!Workshop()->IsCrafting) return;
  StartCoroutine(IECraftDefenseWeaponTimer, CraftDefenseWeaponTimer(&Self()));
}

void HubTownCraft::StopCraftDefenseWeaponTimer() {
  StopCoroutineAfterNullCheck(IECraftDefenseWeaponTimer);
}

engine::Routine HubTownCraft::CraftDefenseWeaponTimer(GameRoutine* self) {
  // The record as it stood at the start: a finish or speed-up changes its end tick in place.
  const std::shared_ptr<pc::MyTownBattleWorkshopInfo> record = Workshop();
  // Copied now for the completion popup. An idle record has no weapon and gives 0.
  const uint16_t type = record->CraftDefenseWeapon ? record->CraftDefenseWeapon->Type : 0;
  auto countdown = std::make_shared<Countdown>();
  countdown->beginTick = [record] { return record->CraftStartTick; };
  countdown->endTick = [record] { return record->CraftEndTick; };
  countdown->clampRemain = true;
  countdown->onStart = [self] {
    SetWorkshopState(BuildingState::BuildingState_CraftingDefenseWeapon);
    self->NotiBattleWorkShopCraftingStart();
  };
  countdown->onUpdate = [self](int64_t, int64_t, int64_t remain, float progress) {
    self->NotiBattleWorkShopCrafting(remain, progress);
  };
  // seenRunning is passed on so that the popup can be left out for a batch whose countdown was not
  // seen running. The building state and the observers are updated either way.
  countdown->onFinish = [self, type](bool seenRunning) {
    SetWorkshopState(BuildingState::BuildingState_CraftingDone);
    self->NotiBattleWorkShopCraftDone(type, seenRunning);
  };
  return CountdownTimer(self, countdown);
}

void HubTownCraft::NotiBattleWorkShopCraftingStart() {
  Notify([](core::GameNotification& v) { v.OnNotiBattleWorkShopCraftingStart(); });
}

void HubTownCraft::NotiBattleWorkShopCrafting(int64_t remain, float progress) {
  Notify([&](core::GameNotification& v) { v.OnNotiBattleWorkShopCrafting(remain, progress); });
}

void HubTownCraft::NotifyOnCollectedDefenseWeapon() {
  Notify([](core::GameNotification& v) { v.OnCollectedDefenseWeapon(); });
}

void HubTownCraft::NotifyCancelCraftDefenseWeaponTimer() {
  Notify([](core::GameNotification& v) { v.OnCancelCraftDefenseWeaponTimer(); });
}

void HubTownCraft::NotiBattleWorkShopCraftDone(uint16_t type, bool seenRunning) {
  // Only the popup depends on this flag. The observers are told in both cases.
  if (seenRunning) {
    auto* texts = core::services::Get<core::services::Localization>();
    auto* t = Town();
    const std::string format = texts ? texts->Get("String_Explain_NotiPopUp", 33) : std::string();
    // The text comes from the localization table, so its placeholders may not fit the argument.
    // The error is caught here and a fixed text shown, because an escaping exception would skip
    // the observers below.
    try {
      OpenNotifyPopup(base::Format(format, t ? t->GetDefenseWeponName(type) : std::string()));
    } catch (const base::FormatError&) {
      OpenNotifyPopup(std::string("ERR:FormatException"));
    }
  }
  Notify([](core::GameNotification& v) { v.OnNotiBattleWorkShopCraftDone(); });
}

}  // namespace routine
