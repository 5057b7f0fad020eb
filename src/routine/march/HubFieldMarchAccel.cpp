// March acceleration and the defence leader buff.
#include "routine/march/HubFieldMarchAccel.h"

#include "core/GameConst.h"
#include "core/services/NetworkPopups.h"
#include "protocol/ItemShopCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/march/FieldShopMarchTarget.h"
#include "routine/march/HubFieldCommon.h"
#include "rules/alliance/AllianceWarLists.h"

namespace routine {

using namespace field;

// One flag on the hub serves all six speed-up sends, so a single march, a rally and a participant
// shut each other out. While it is set this returns false and changes nothing; the caller then
// returns before it builds a request, so the call is dropped and not queued. Otherwise the flag is
// set, the delay that will clear it starts, and the caller may send.
bool HubFieldMarchAccel::TakeMarchAccelLock() {
  if (Self().checkNetworkForMarchAccel) return false;
  StartDelayTimeForMarchAccel();
  return true;
}

// Sets the flag without looking at it, which is why TakeMarchAccelLock tests it first: a second
// call while it is set would leave two delays pending, and the earlier one would free the lock.
// The delayed lambda keeps the this pointer, so the hub has to outlive the interval.
void HubFieldMarchAccel::StartDelayTimeForMarchAccel() {
  Self().checkNetworkForMarchAccel = true;
  // Only the delay frees the lock (and a network clear): a slow reply does not hold it.
  DelayVoidDelegate(core::GameConst::MarchAccItemUseIntervalTime,
                    [this] { Self().checkNetworkForMarchAccel = false; });
}

// Runs for the same interval as the lock, but holds back input instead of sends. Without the popup
// service nothing is blocked and no delay is started.
void HubFieldMarchAccel::BlockInputForMarchAccel() {
  auto* ui = core::services::Get<core::services::NetworkPopups>();
  if (!ui) return;
  ui->SetInputBlocked(true);
  DelayVoidDelegate(core::GameConst::MarchAccItemUseIntervalTime, [] {
    // Looked up again because the service may be gone by the time the delay ends; the pointer from
    // above is not kept.
    if (auto* popups = core::services::Get<core::services::NetworkPopups>())
      popups->SetInputBlocked(false);
  });
}

// Chooses one of the six requests by the kind of march the popup names and by the means of
// payment. For a Participant target with useItemType 7 and byGoldCoin false it calls
// ReqMultiMarchParticipantAccelerationByItem(multi, single, 7). The lock can still drop the
// request there.
void HubFieldMarchAccel::SpeedUpFieldShopMarch(uint16_t useItemType, bool byGoldCoin) {
  // Comes before the popup is looked up, so input stays blocked for the interval even when no
  // speed-up leaves.
  BlockInputForMarchAccel();
  const auto* target = FieldShopMarchTarget::Open(core::services::HubPopup::FieldShopMarchAcc);
  if (!target) return;
  const std::string& single = target->singleMarchUUID;
  const std::string& multi = target->multiMarchUUID;
  switch (target->fieldShopMarchAccType) {
    case FieldShopMarchAccType::Single:
      byGoldCoin ? ReqSingleMarchAccelerationByGoldCoin(single, useItemType)
                 : ReqSingleMarchAccelerationByItem(single, useItemType);
      break;
    case FieldShopMarchAccType::Multi:
      byGoldCoin ? ReqMultiMarchAccelerationByGoldCoin(multi, useItemType)
                 : ReqMultiMarchAccelerationByItem(multi, useItemType);
      break;
    // A participant needs both ids, the rally first and then the march. Both are strings, so the
    // compiler would accept them swapped.
    case FieldShopMarchAccType::Participant:
      byGoldCoin ? ReqMultiMarchParticipantAccelerationByGoldCoin(multi, single, useItemType)
                 : ReqMultiMarchParticipantAccelerationByItem(multi, single, useItemType);
      break;
    default:
      break;
  }
}

// All six sends work this way: take the lock, fill the request, send it with a handler. The
// handler keeps a copy of the request, because the reply is read only for the new end tick, while
// the march id and the item type come from what was asked.
void HubFieldMarchAccel::ReqSingleMarchAccelerationByItem(const std::string& marchUUID,
                                                          uint16_t useItemType) {
  if (!TakeMarchAccelLock()) return;
  pc::ReqSingleMarchAccelerationByItem_data req;
  req.MarchUUID = marchUUID;
  req.UseItemType = useItemType;
  Send(req, [this, req](const std::shared_ptr<pc::RspSingleMarchAccelerationByItem_data>& rsp) {
    RspSingleMarchAccelerationByItem(req, *rsp);
  });
}

void HubFieldMarchAccel::ReqSingleMarchAccelerationByGoldCoin(const std::string& marchUUID,
                                                              uint16_t useItemType) {
  if (!TakeMarchAccelLock()) return;
  pc::ReqSingleMarchAccelerationByGoldCoin_data req;
  req.MarchUUID = marchUUID;
  req.UseItemType = useItemType;
  Send(req, [this, req](const std::shared_ptr<pc::RspSingleMarchAccelerationByGoldCoin_data>& rsp) {
    RspSingleMarchAccelerationByGoldCoin(req, *rsp);
  });
}

void HubFieldMarchAccel::ReqMultiMarchAccelerationByItem(const std::string& multiMarchUUID,
                                                         uint16_t useItemType) {
  if (!TakeMarchAccelLock()) return;
  pc::ReqMultiMarchAccelerationByItem_data req;
  req.MultiMarchUUID = multiMarchUUID;
  req.UseItemType = useItemType;
  Send(req, [this, req](const std::shared_ptr<pc::RspMultiMarchAccelerationByItem_data>& rsp) {
    RspMultiMarchAccelerationByItem(req, *rsp);
  });
}

void HubFieldMarchAccel::ReqMultiMarchAccelerationByGoldCoin(const std::string& multiMarchUUID,
                                                             uint16_t useItemType) {
  if (!TakeMarchAccelLock()) return;
  pc::ReqMultiMarchAccelerationByGoldCoin_data req;
  req.MultiMarchUUID = multiMarchUUID;
  req.UseItemType = useItemType;
  Send(req, [this, req](const std::shared_ptr<pc::RspMultiMarchAccelerationByGoldCoin_data>& rsp) {
    RspMultiMarchAccelerationByGoldCoin(req, *rsp);
  });
}

void HubFieldMarchAccel::ReqMultiMarchParticipantAccelerationByItem(
    const std::string& multiMarchUUID, const std::string& singleMarchUUID, uint16_t useItemType) {
  if (!TakeMarchAccelLock()) return;
  pc::ReqMultiMarchParticipantAccelerationByItem_data req;
  req.MultiMarchUUID = multiMarchUUID;
  req.SingleMarchUUID = singleMarchUUID;
  req.UseItemType = useItemType;
  Send(req, [this,
             req](const std::shared_ptr<pc::RspMultiMarchParticipantAccelerationByItem_data>& rsp) {
    RspMultiMarchParticipantAccelerationByItem(req, *rsp);
  });
}

void HubFieldMarchAccel::ReqMultiMarchParticipantAccelerationByGoldCoin(
    const std::string& multiMarchUUID, const std::string& singleMarchUUID, uint16_t useItemType) {
  if (!TakeMarchAccelLock()) return;
  pc::ReqMultiMarchParticipantAccelerationByGoldCoin_data req;
  req.MultiMarchUUID = multiMarchUUID;
  req.SingleMarchUUID = singleMarchUUID;
  req.UseItemType = useItemType;
  Send(req,
       [this,
        req](const std::shared_ptr<pc::RspMultiMarchParticipantAccelerationByGoldCoin_data>& rsp) {
         RspMultiMarchParticipantAccelerationByGoldCoin(req, *rsp);
       });
}

// The march list is asked for again but not waited for: the notification carries the new end tick
// itself, so listeners should take it from there and not from the stored list.
void HubFieldMarchAccel::RspSingleMarchAccelerationByItem(
    const pc::ReqSingleMarchAccelerationByItem_data& req,
    const pc::RspSingleMarchAccelerationByItem_data& rsp) {
  Self().ReqMyMarchList({}, net::SendType::None);
  DecreaseItem(req.UseItemType, 1);
  NotifySingleMarchAcceleration(Str(req.MarchUUID), rsp.MarchEndTick);
}

// Paying with gold coin uses up no item, so the wallet is refreshed where the item variant lowers
// the item count by one.
void HubFieldMarchAccel::RspSingleMarchAccelerationByGoldCoin(
    const pc::ReqSingleMarchAccelerationByGoldCoin_data& req,
    const pc::RspSingleMarchAccelerationByGoldCoin_data& rsp) {
  Self().ReqMyMarchList({}, net::SendType::None);
  Self().UpdateWalletInfo();
  NotifySingleMarchAcceleration(Str(req.MarchUUID), rsp.MarchEndTick);
}

void HubFieldMarchAccel::RspMultiMarchAccelerationByItem(
    const pc::ReqMultiMarchAccelerationByItem_data& req,
    const pc::RspMultiMarchAccelerationByItem_data& rsp) {
  DecreaseItem(req.UseItemType, 1);
  // Written before the notification, so that a listener reading the war records back finds the
  // tick it was told. This call also asks for the march list again.
  SetMultiMarchAccelerationEndtick(Str(req.MultiMarchUUID), rsp.MultiMarchEndTick);
  NotifyMultiMarchAcceleration(Str(req.MultiMarchUUID), rsp.MultiMarchEndTick);
}

void HubFieldMarchAccel::RspMultiMarchAccelerationByGoldCoin(
    const pc::ReqMultiMarchAccelerationByGoldCoin_data& req,
    const pc::RspMultiMarchAccelerationByGoldCoin_data& rsp) {
  SetMultiMarchAccelerationEndtick(Str(req.MultiMarchUUID), rsp.MultiMarchEndTick);
  Self().UpdateWalletInfo();
  NotifyMultiMarchAcceleration(Str(req.MultiMarchUUID), rsp.MultiMarchEndTick);
}

// Sends no notification of its own: the setter it calls does that, and a second one here would
// tell listeners twice.
void HubFieldMarchAccel::RspMultiMarchParticipantAccelerationByItem(
    const pc::ReqMultiMarchParticipantAccelerationByItem_data& req,
    const pc::RspMultiMarchParticipantAccelerationByItem_data& rsp) {
  DecreaseItem(req.UseItemType, 1);
  SetMultiMarchParticipantAccelerationEndTick(Str(req.MultiMarchUUID), Str(req.SingleMarchUUID),
                                              rsp.ParticipantEndTick);
}

void HubFieldMarchAccel::RspMultiMarchParticipantAccelerationByGoldCoin(
    const pc::ReqMultiMarchParticipantAccelerationByGoldCoin_data& req,
    const pc::RspMultiMarchParticipantAccelerationByGoldCoin_data& rsp) {
  Self().UpdateWalletInfo();
  SetMultiMarchParticipantAccelerationEndTick(Str(req.MultiMarchUUID), Str(req.SingleMarchUUID),
                                              rsp.ParticipantEndTick);
}

namespace {

template <class War>
void SetFirstRallyEnd(const std::vector<War>& wars, const std::string& uuid, int64_t endTick) {
  for (const War& war : wars) {
    // Entries without base information are passed over. The search ends at the first match even
    // when that record has no line, so at most one record in each list is written.
    if (!war.BaseWarInfo || Str(war.BaseWarInfo->MarchUUID) != uuid) continue;
    // The war lists share their records with the alliance holder.
    if (war.BaseWarInfo->Line) war.BaseWarInfo->Line->EndTick = endTick;
    return;
  }
}

}  // namespace

// The rally may be in the town list or the raid monster list, so both are searched. An id found in
// neither changes no record, yet the march list is still requested.
void HubFieldMarchAccel::SetMultiMarchAccelerationEndtick(const std::string& multiMarchUUID,
                                                          int64_t endTick) {
  SetFirstRallyEnd(rules::GameUtils::GetTownMultiWarInfoList(), multiMarchUUID, endTick);
  SetFirstRallyEnd(rules::GameUtils::GetRaidMonsterMultiWarInfoList(), multiMarchUUID, endTick);
  Self().ReqMyMarchList({}, net::SendType::None);
}

// Finds the participant in two steps, first the rally by its id, then the entry by its march id.
// The break leaves only the inner loop, so with two records of the same rally that both hold the
// march, the entry of the second gets the new tick.
void HubFieldMarchAccel::SetMultiMarchParticipantAccelerationEndTick(
    const std::string& multiMarchUUID, const std::string& singleMarchUUID, int64_t endTick) {
  pc::EntryMarchInfo* found = nullptr;
  for (const auto& rally : rules::GameUtils::GetBaseMultiWarInfoList()) {
    if (!rally || Str(rally->MarchUUID) != multiMarchUUID || !rally->SrcEntries) continue;
    for (pc::EntryMarchInfo& entry : *rally->SrcEntries) {
      if (Str(entry.SingleMarchUUID) == singleMarchUUID) {
        found = &entry;  // the last rally that has it wins
        break;
      }
    }
  }
  if (found && found->Line) found->Line->EndTick = endTick;
  // Sent even when no entry was found or it has no line, so listeners must cope with a march the
  // war lists do not show.
  NotifyAccelerateOtherMarchFromRally(multiMarchUUID, singleMarchUUID, endTick);
}

// Does not take the speed-up lock, so it neither waits for a running interval nor starts one.
void HubFieldMarchAccel::ReqUseDefenseLeaderBuff(const std::vector<int32_t>& pos) {
  pc::ReqUseDefenseLeaderBuff_data req;
  req.Pos = pos;
  Send(req, [this](const std::shared_ptr<pc::RspUseDefenseLeaderBuff_data>& rsp) {
    RspUseDefenseLeaderBuff(rsp);
  });
}

// The state is tested when the reply arrives, not when the request left, since the player may have
// left the field in between.
void HubFieldMarchAccel::RspUseDefenseLeaderBuff(
    const std::shared_ptr<pc::RspUseDefenseLeaderBuff_data>& rsp) {
  if (GameState() != NetGameState::Field) return;
  Self().UpdateWalletInfo();
  Self().ReqFieldViewport();
  // The notification waits for the list reply, so listeners already find the new march list
  // stored. The lambda shares ownership of the reply, which has to live until then. A list reply
  // with an error skips the callback, and so the notification.
  Self().ReqMyMarchList([this, rsp] {
    if (rsp->SingleMarchInfo) NotifyUseDefenseLeaderBuff(*rsp->SingleMarchInfo);
  });
}

void HubFieldMarchAccel::NotifySingleMarchAcceleration(const std::string& uuid, int64_t endTick) {
  // The arguments are captured by reference, which holds only as long as the listeners run within
  // this call; the same goes for the relays below.
  Notify([&](core::GameNotification& v) { v.OnSingleMarchAcceleration(uuid, endTick); });
}

void HubFieldMarchAccel::NotifyMultiMarchAcceleration(const std::string& uuid, int64_t endTick) {
  Notify([&](core::GameNotification& v) { v.OnMultiMarchAcceleration(uuid, endTick); });
}

void HubFieldMarchAccel::NotifyAccelerateOtherMarchFromRally(const std::string& multiUUID,
                                                             const std::string& singleUUID,
                                                             int64_t changedEndTick) {
  Notify([&](core::GameNotification& v) {
    v.OnAccelerateOtherMarchFromRally(multiUUID, singleUUID, changedEndTick);
  });
}

void HubFieldMarchAccel::NotifyUseDefenseLeaderBuff(const pc::SingleMarchInfo& single) {
  Notify([&](core::GameNotification& v) { v.OnUseDefenseLeaderBuff(single); });
}

}  // namespace routine
