// The war lists, the war history and the assembly end of the own alliance.
#include "routine/alliance/HubAllianceWar.h"

#include <memory>

#include "core/AllianceWarInfo.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AllianceWarCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/alliance/AllianceActivityData.h"
#include "rules/alliance/AllianceWarLists.h"
#include "rules/alliance/AllianceWarReplies.h"

namespace routine {

namespace {

namespace pc = packet_client2continent;

// Gives the war record, making an empty one on first use, so callers can write a list without
// testing for it. MyAllianceInfo itself must already exist.
core::AllianceWarInfo& WarInfo() {
  auto& info = core::GameData::MyAllianceInfo->AllianceWarInfo;
  if (!info) info = std::make_shared<core::AllianceWarInfo>();
  return *info;
}

// Sends the first page of one war list without the indicator; the reply lands in `slot`.
template <class Request, class Reply>
void SendWarList(GameRoutine& hub, std::shared_ptr<Reply> core::AllianceWarInfo::*slot,
                 core::voidDelegate arrived) {
  // The pointer to member tells which list the reply belongs to, which lets one function serve all
  // five requests.
  Request req;
  req.Page = 0;
  hub.Send(
      req,
      [slot, arrived](const std::shared_ptr<Reply>& rsp) {
        // The record is looked up again when the reply arrives instead of being captured at the
        // send, so the list lands in whichever record is current by then. The follow-up step comes
        // after the store and can read the new list.
        WarInfo().*slot = rsp;
        if (arrived) arrived();
      },
      net::SendType::NotIndicator);
}

}  // namespace

// Sends five independent requests in a row. The first four pass no follow-up step: their replies
// are stored quietly, and the screens are told once instead of five times.
void HubAllianceWar::UpdateAllianceWarInfo(core::voidDelegate done) {
  using W = core::AllianceWarInfo;
  SendWarList<pc::ReqAllianceGoingSingleMarchWarInfoList_data>(
      Self(), &W::rspAllianceGoingSingleMarchWarInfoList_data, nullptr);
  SendWarList<pc::ReqAllianceCommingSingleMarchWarInfoList_data>(
      Self(), &W::rspAllianceCommingSingleMarchWarInfoList_data, nullptr);
  SendWarList<pc::ReqAllianceGoingMultiMarchWarInfoList_data>(
      Self(), &W::rspAllianceGoingMultiMarchWarInfoList_data, nullptr);
  SendWarList<pc::ReqAllianceCommingMultiMarchWarInfoList_data>(
      Self(), &W::rspAllianceCommingMultiMarchWarInfoList_data, nullptr);
  // The screens refresh on the last list, the monsters marching on members.
  SendWarList<pc::ReqAllianceCommingMonsterMarchWarInfoList_data>(Self(), &W::monsterInvade,
                                                                  [this, done] {
                                                                    // The hook goes out before the caller's step, so
                                                                    // views have been told of the new lists by the time
                                                                    // that step opens a popup or reads them.
                                                                    NotifyUpdateAllianceWarInfo();
                                                                    if (done) done();
                                                                  });
}

void HubAllianceWar::UpdateAllianceWarInfo() { UpdateAllianceWarInfo(nullptr); }

// The board opens from the follow-up step, not at the call, so there is a pause of one round trip
// before it appears.
void HubAllianceWar::OpenPopupForAllianceWarInfo() {
  UpdateAllianceWarInfo([] { OpenHubPopup(core::services::HubPopup::AllianceWarInfo); });
}

void HubAllianceWar::UpdateAllianceWarInfoEndTime() {
  if (!InAllianceNow()) return;
  UpdateAllianceWarInfo([this] {
    // The list is read from the war record, where SendWarList put it. If it is missing, or no
    // rally in it is waiting, the assembly end keeps its former value and its hook stays silent.
    const auto& going = WarInfo().rspAllianceGoingMultiMarchWarInfoList_data;
    if (!going || !going->MultiWarInfo) return;
    if (auto tick = rules::GameUtils::FirstWaitingRallyStartTick(*going->MultiWarInfo))
      SetAssembleEndTick(*tick);
  });
}

// Counts what is held at this moment and requests nothing, so the lists should be brought up to
// date first.
void HubAllianceWar::SetAllianceWarCount() {
  if (!InAllianceNow()) return;
  core::GameData::MyAllianceInfo->warListCount = rules::GameUtils::AllianceWarEntryCount();
}

// The callback is chosen when the reply arrives. If one was given, it takes over completely: the
// history is not stored, sorted or announced unless the callback does so.
void HubAllianceWar::ReqAllianceWarHistoryList(WarHistoryCallback callback) {
  Send(pc::ReqAllianceWarHistoryList_data{},
       [this, callback = std::move(callback)](
           const std::shared_ptr<pc::RspAllianceWarHistoryList_data>& rsp) {
         if (callback) {
           callback(rsp);
         } else {
           RspAllianceWarHistoryList(rsp);
         }
       });
}

// The null callback becomes an empty function, which selects the default reply handling.
void HubAllianceWar::ReqAllianceWarHistoryList() { ReqAllianceWarHistoryList(nullptr); }

void HubAllianceWar::RspAllianceWarHistoryList(
    const std::shared_ptr<pc::RspAllianceWarHistoryList_data>& rsp) {
  // The record and rsp share one object, so sorting after the store also orders the stored
  // history. A null reply clears the stored history, and the hook still goes out.
  core::GameData::MyAllianceInfo->rspAllianceWarHistoryList_data = rsp;
  if (rsp) rules::GameUtils::SortWarHistory(*rsp);
  NotifyAllianceWarHistoryList();
}

// The tick is written before the hook because OnAssembleEndTime carries no value; views have to
// read it from MyAllianceInfo.
void HubAllianceWar::SetAssembleEndTick(int64_t tick) {
  core::GameData::MyAllianceInfo->assembleEndTick = tick;
  NotifyAssembleEndTime();
}

void HubAllianceWar::NotifyUpdateAllianceWarInfo() {
  Notify([](core::GameNotification& v) { v.OnUpdateAllianceWarInfo(); });
}

void HubAllianceWar::NotifyAllianceWarHistoryList() {
  Notify([](core::GameNotification& v) { v.OnAllianceWarHistoryList(); });
}

void HubAllianceWar::NotifyAssembleEndTime() {
  Notify([](core::GameNotification& v) { v.OnAssembleEndTime(); });
}

void HubAllianceWar::NotifyInvasionMyTerritory() {
  Notify([](core::GameNotification& v) { v.OnInvasionMyTerritory(); });
}

}  // namespace routine
