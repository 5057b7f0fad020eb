// The town coach and the shipwreck box: rewards that come to the town by themselves, each with a
// routine watching its gather time on the server's time clock.
#include "core/services/HubTutorial.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/HubTownCommon.h"

namespace routine {

using namespace town;

namespace {

// Makes the holder and its Info on demand, so a caller can read through the result without a null
// check. A record made here holds default values until a reply replaces it.
std::shared_ptr<pc::MyTownCoachInfo> Coach() {
  auto& data = TownInfo().TownCoachInfo_data;
  if (!data) data = std::make_shared<pc::RspTownCoachInfo_data>();
  if (!data->Info) data->Info = std::make_shared<pc::MyTownCoachInfo>();
  return data->Info;
}

std::shared_ptr<pc::MyTownShipwreckInfo> Shipwreck() {
  auto& data = TownInfo().TownShipwreck;
  if (!data) data = std::make_shared<pc::RspTownShipwreckInfo_data>();
  if (!data->Info) data->Info = std::make_shared<pc::MyTownShipwreckInfo>();
  return data->Info;
}

constexpr int32_t kWreckBottle = 2;  // WIGT_WreckBottle

}  // namespace

void GameRoutine::ReqGatherTownCoachItem() {
  Send(pc::ReqGatherTownCoachItem_data{},
       [this](const std::shared_ptr<pc::RspGatherTownCoachItem_data>& rsp) {
         // The reward is read before rsp->Info is stored below, because afterwards NextReward
         // would belong to the new record. Without a reward both type and count are 0.
         const auto reward = Coach()->NextReward;
         const uint16_t type = reward ? reward->ItemType : 0;
         const int64_t count = reward ? reward->ItemCount : 0;
         if (auto* t = Town()) {
           t->IncreaseItem(type, count);
           t->MakeGatheringItemEff(type, count);
         }
         TownInfo().TownCoachInfo_data->Info = rsp->Info;
         // The timer starts after the new Info is stored, since TownCoachTimer copies
         // CanGatherTime once and would otherwise count toward the old time.
         StartTownCoachTimer();
         Notify([](core::GameNotification& v) { v.OnGatherTownCoachItem(); });
       });
}

void GameRoutine::ReqGatherTownShipwreckItem() {
  Send(pc::ReqGatherTownShipwreckItem_data{},
       [this](const std::shared_ptr<pc::RspGatherTownShipwreckItem_data>& rsp) {
         auto* t = Town();
         const auto group = t ? t->WreckItemGroupType(Shipwreck()->NextReward) : std::nullopt;
         if (group && *group == kWreckBottle) t->ReqGetGreatmanDocumentaryCollectionList();
         // The observers read the opened box's kind from the stored record: replace it after.
         Notify([&](core::GameNotification& v) { v.OnNotiGetCompleteWreckBox(*rsp); });
         TownInfo().TownShipwreck->Info = rsp->Info;
         StartWreckBoxTimer();
       });
}

// During the forced tutorial nothing is started, and a timer that is already running is left as it
// is.
void GameRoutine::StartTownCoachTimer() {
  auto* tutorial = core::services::Get<core::services::HubTutorial>();
  if (tutorial && tutorial->IsForcedTutoState()) return;
  StartCoroutine(IETownCoachTimer, TownCoachTimer(this));
}

void GameRoutine::StopTownCoachTimer() { StopCoroutineAfterNullCheck(IETownCoachTimer); }

engine::Routine GameRoutine::TownCoachTimer(GameRoutine* self) {
  // The gather time as it stood at the start; a gather reply starts a new routine.
  const int64_t gatherTime = Coach()->CanGatherTime;
  self->Notify([](core::GameNotification& v) { v.OnStartTownCoachTimer(); });
  // The update goes out before the wait and the end test comes after it, so observers also get the
  // last value of 0 or less. With 2 remaining and a step of 1 they see 2, 1 and 0, and the finish
  // follows one step later.
  for (;;) {
    const int64_t remain = gatherTime - HubNet::CurrentServerTime();
    self->Notify([remain](core::GameNotification& v) { v.OnUpdateTownCoachTimer(remain); });
    engine::WaitSeconds step = self->UpdateTimeStamp;
    co_await step;
    if (remain < 1) break;
  }
  self->Notify([](core::GameNotification& v) { v.OnFinishTownCoachTimer(); });
}

void GameRoutine::StartWreckBoxTimer() {
  auto* t = Town();
  if (!t) return;
  for (const auto& row : t->ContentOpens()) {
    // The first wreck box row decides: below its castle level nothing starts, and without such a
    // row the loop ends with nothing started.
    if (row.ContentTypeGroup != nDataTables::ContentTypeGroup::CTG_WreckBox) continue;
    if (TownInfo().GetCastleLevel() < row.OpenCastleLevel) return;
    StartCoroutine(IEWreckBoxTimer, WreckBoxTimer(this));
    return;
  }
}

engine::Routine GameRoutine::WreckBoxTimer(GameRoutine* self) {
  // The routine holds this record for its whole run. When a gather reply puts another Info in
  // place, this routine still watches the old one, so StartWreckBoxTimer has to run again.
  const std::shared_ptr<pc::MyTownShipwreckInfo> record = Shipwreck();
  for (;;) {
    // The comparison is strict: for a gather time of 100 the loop still waits at 100 and ends at
    // 101. It comes before the wait, so a box already due is announced without delay.
    if (record->CanGatherTime < HubNet::CurrentServerTime()) break;
    engine::WaitSeconds step = self->UpdateTimeStamp;
    co_await step;
  }
  self->Notify([](core::GameNotification& v) { v.OnNotiReciveAbleWreckBox(); });
}

}  // namespace routine
