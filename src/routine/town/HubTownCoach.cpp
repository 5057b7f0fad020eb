// The town coach and the shipwreck box: rewards that come to the town by themselves, each with a
// routine watching its gather time on the server's time clock.
#include "core/services/HubTutorial.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/town/HubTownCommon.h"
#include "tables/readers/ContentReaders.h"

namespace routine {

using namespace town;

namespace {

// Creates the holder and the record on first use, so the returned pointer is not null, even before
// the server has sent a coach record. The caller shares ownership of the record and keeps the old
// one when a gather reply stores a new one.
std::shared_ptr<pc::MyTownCoachInfo> Coach() {
  auto& data = TownInfo().TownCoachInfo_data;
  if (!data) data = std::make_shared<pc::RspTownCoachInfo_data>();
  if (!data->Info) data->Info = std::make_shared<pc::MyTownCoachInfo>();
  return data->Info;
}

// Works as Coach() does, on the shipwreck's holder and record.
std::shared_ptr<pc::MyTownShipwreckInfo> Shipwreck() {
  auto& data = TownInfo().TownShipwreck;
  if (!data) data = std::make_shared<pc::RspTownShipwreckInfo_data>();
  if (!data->Info) data->Info = std::make_shared<pc::MyTownShipwreckInfo>();
  return data->Info;
}

}  // namespace

void HubTownCoach::ReqGatherTownCoachItem() {
  Send(pc::ReqGatherTownCoachItem_data{},
       [this](const std::shared_ptr<pc::RspGatherTownCoachItem_data>& rsp) {
         // The reward gathered is the one announced in the stored record, so it is read before the
         // reply's record replaces it. The call to Coach() also makes the holder that is
         // dereferenced further down.
         const auto reward = Coach()->NextReward;
         const uint16_t type = reward ? reward->ItemType : 0;
         const int64_t count = reward ? reward->ItemCount : 0;
         // Without the town service nothing is added to the inventory, but the new record is still
         // stored and the next countdown still started.
         if (auto* t = Town()) {
           t->IncreaseItem(type, count);
           t->MakeGatheringItemEff(type, count);
         }
         TownInfo().TownCoachInfo_data->Info = rsp->Info;
         // The old countdown holds a copy of the old gather time, so the new record needs a new
         // routine, started after the record is in place.
         StartTownCoachTimer();
         NotifyGatherTownCoachItem();
       });
}

void HubTownCoach::ReqGatherTownShipwreckItem() {
  Send(pc::ReqGatherTownShipwreckItem_data{},
       [this](const std::shared_ptr<pc::RspGatherTownShipwreckItem_data>& rsp) {
         auto* t = Town();
         // The kind of box comes from the reward in the stored record, which the reply has not
         // replaced yet. Without the town service the kind is unknown and the document list is not
         // requested.
         const auto group = t ? t->WreckItemGroupType(Shipwreck()->NextReward) : std::nullopt;
         if (group && datatables::WreckRefreshesDocuments(
                          static_cast<nDataTables::WreckItemGroupType>(*group)))
           t->ReqGetGreatmanDocumentaryCollectionList();
         // The observers read the opened box's kind from the stored record: replace it after.
         Notify([&](core::GameNotification& v) { v.OnNotiGetCompleteWreckBox(*rsp); });
         TownInfo().TownShipwreck->Info = rsp->Info;
         StartWreckBoxTimer();
       });
}

void HubTownCoach::StartTownCoachTimer() {
  auto* tutorial = core::services::Get<core::services::HubTutorial>();
  // During the forced tutorial no new countdown starts. If the tutorial service is missing, the
  // countdown starts as usual.
  if (tutorial && tutorial->IsForcedTutoState()) return;
  StartCoroutine(IETownCoachTimer, TownCoachTimer(&Self()));
}

void HubTownCoach::StopTownCoachTimer() { StopCoroutineAfterNullCheck(IETownCoachTimer); }

engine::Routine HubTownCoach::TownCoachTimer(GameRoutine* self) {
  auto countdown = std::make_shared<Countdown>();
  // Gather times are measured by CurrentServerTime, while ServerTick() reads CurrentServerTick.
  // The clock and the end must come from the same scale.
  countdown->now = [] { return HubNet::CurrentServerTime(); };
  // The gather time as it stood at the start; a gather reply starts a new routine.
  countdown->endTick = [gatherTime = Coach()->CanGatherTime] { return gatherTime; };
  countdown->onStart = [self] { self->NotifyStartTownCoachTimer(); };
  countdown->onUpdate = [self](int64_t, int64_t, int64_t remain, float) {
    self->NotifyUpdateTownCoachTimer(remain);
  };
  countdown->onFinish = [self](bool) { self->NotifyFinishTownCoachTimer(); };
  return CountdownTimer(self, countdown);
}

void HubTownCoach::StartWreckBoxTimer() {
  auto* t = Town();
  if (!t) return;
  // The first wreck box row decides. With an opening level of 8, castle level 7 starts nothing and
  // level 8 starts the countdown. If the table has no such row, nothing starts.
  for (const auto& row : t->ContentOpens()) {
    if (row.ContentTypeGroup != nDataTables::ContentTypeGroup::CTG_WreckBox) continue;
    if (TownInfo().GetCastleLevel() < row.OpenCastleLevel) return;
    StartCoroutine(IEWreckBoxTimer, WreckBoxTimer(&Self()));
    return;
  }
}

engine::Routine HubTownCoach::WreckBoxTimer(GameRoutine* self) {
  auto countdown = std::make_shared<Countdown>();
  countdown->now = [] { return HubNet::CurrentServerTime(); };
  // The capture keeps this record alive and reads its time at each call. A gather reply stores a
  // different record, which this routine does not see, so the reply handler starts a new one.
  countdown->endTick = [record = Shipwreck()] { return record->CanGatherTime; };
  // The box opens once its time has passed, not at the moment itself.
  countdown->doneBelow = 0;
  countdown->finishInSameStep = true;
  countdown->onFinish = [self](bool) { self->NotiOnNotiReciveAbleWreckBox(); };
  return CountdownTimer(self, countdown);
}

void HubTownCoach::NotifyStartTownCoachTimer() {
  Notify([](core::GameNotification& v) { v.OnStartTownCoachTimer(); });
}

void HubTownCoach::NotifyUpdateTownCoachTimer(int64_t remain) {
  NotifyHook(&core::GameNotification::OnUpdateTownCoachTimer, remain);
}

void HubTownCoach::NotifyFinishTownCoachTimer() {
  Notify([](core::GameNotification& v) { v.OnFinishTownCoachTimer(); });
}

void HubTownCoach::NotifyGatherTownCoachItem() {
  Notify([](core::GameNotification& v) { v.OnGatherTownCoachItem(); });
}

void HubTownCoach::NotiOnNotiReciveAbleWreckBox() {
  Notify([](core::GameNotification& v) { v.OnNotiReciveAbleWreckBox(); });
}

}  // namespace routine
