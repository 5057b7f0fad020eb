// Troops of the town: training in the barracks, treatment of the injured in the hospitals,
// dismissal, and the bookkeeping that moves unit counts between the town troops and the injured.
//
// The countdowns look their entry up again at every step: the lists belong to GameData and a
// newer reply may replace them; an entry gone means the work is over.
#include <string>

#include "base/NanoTicks.h"
#include "base/SaturatingCast.h"
#include "core/ApplicationData.h"
#include "core/services/HubPopups.h"
#include "core/services/Localization.h"
#include "core/services/Services.h"
#include "engine/Engine.h"
#include "protocol/LoginCommands.h"
#include "protocol/TroopCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/town/HubTownCommon.h"
#include "rules/device/LocalSave.h"
#include "rules/text/TimeUtils.h"

namespace routine {

using namespace town;
using nDataTables::BuildingState;
using nDataTables::TownUnitTreatmentWorkState;

namespace {

// Creates the reply record and its list when absent. Adding or erasing an entry can move the
// others, so references into the list must not outlive such a change.
std::vector<pc::TownTrainingInfo>& Trainings() {
  auto& data = TownInfo().MyTownTrainingInfoList_data;
  if (!data) data = std::make_shared<pc::RspMyTownTrainingInfoList_data>();
  if (!data->InfoList) data->InfoList.emplace();
  return *data->InfoList;
}

// Null means no training at that position. Use the pointer at once and look it up again after
// anything that can change the list, observers included.
pc::TownTrainingInfo* TrainingAt(int32_t pos) {
  Trainings();  // the list exists from here on, as the replies below expect
  return TownInfo().GetTrainingAt(pos);
}

// Removes the first match only and returns at once, because the erase invalidates the iterator. A
// position without an entry is left as it is.
void EraseTrainingAt(int32_t pos) {
  auto& list = Trainings();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->BuildingPos == pos) {
      list.erase(it);
      return;
    }
  }
}

// After this call the record, both troops and both unit lists exist, which is why the callers
// dereference TreatingTroop and WaitingTroop without checks.
pc::TownTreatmentInfo& Treatment() {
  auto& data = TownInfo().MyTownTreatmentInfo_data;
  if (!data) data = std::make_shared<pc::RspMyTownTreatmentInfo_data>();
  if (!data->Info) data->Info = std::make_shared<pc::TownTreatmentInfo>();
  // Walks over the addresses of the two pointers, so a new troop is stored in the record itself
  // and not in a loop copy.
  for (auto* troop : {&data->Info->TreatingTroop, &data->Info->WaitingTroop}) {
    if (!*troop) *troop = std::make_shared<pc::TroopObj>();
    if (!(*troop)->Units) (*troop)->Units.emplace();
  }
  return *data->Info;
}

// Also called just for its effect: it fills in a troop or unit list that a reply left out.
std::vector<pc::UnitObj>& TownUnits() {
  auto& data = TownInfo().MyTroopInTown_data;
  if (!data) data = std::make_shared<pc::RspMyTroopInTown_data>();
  if (!data->Troop) data->Troop = std::make_shared<pc::TroopObj>();
  if (!data->Troop->Units) data->Troop->Units.emplace();
  return *data->Troop->Units;
}

// `skipEmpty`: a kind not yet in the list is only added with a count.
void MergeUnits(std::vector<pc::UnitObj>& into, const std::vector<pc::UnitObj>& units,
                bool skipEmpty = false) {
  // Kinds are matched by Type. Merging 5 of type 1 and 0 of type 2 into 10 of type 1 gives 15 of
  // type 1; the empty type 2 is appended too unless skipEmpty is set.
  for (const pc::UnitObj& unit : units) {
    auto it = std::find_if(into.begin(), into.end(),
                           [&](const pc::UnitObj& u) { return u.Type == unit.Type; });
    if (it != into.end()) {
      it->Count = base::SaturatingAdd(it->Count, unit.Count);
    } else if (!skipEmpty || unit.Count > 0) {
      into.push_back(unit);
    }
  }
}

// A kind that falls below 1 leaves the list, so no zero or negative rows remain for it: 10 less 4
// leaves 6, and 10 less 12 erases the row. Kinds not in the list are skipped.
void SubtractUnits(std::vector<pc::UnitObj>& from, const std::vector<pc::UnitObj>& units) {
  for (const pc::UnitObj& unit : units) {
    auto it = std::find_if(from.begin(), from.end(),
                           [&](const pc::UnitObj& u) { return u.Type == unit.Type; });
    if (it == from.end()) continue;
    it->Count = base::SaturatingSub(it->Count, unit.Count);
    if (it->Count < 1) from.erase(it);
  }
}

std::vector<pc::BuildingObj*> Hospitals() {
  return TownInfo().GetBuildingObjList(nDataTables::BuildingType::BT_Hospital);
}

// A position without a building is ignored, so callers need not check first.
void SetBuildingState(int32_t pos, BuildingState state) {
  if (pc::BuildingObj* b = TownInfo().GetBuildingObjAt(pos)) b->State = U16(state);
}

// Drops zero and negative counts. The treatment requests keep the filtered list, so the server and
// the local bookkeeping work from the same units.
std::vector<pc::UnitObj> Positive(const std::vector<pc::UnitObj>& units) {
  std::vector<pc::UnitObj> out;
  for (const pc::UnitObj& u : units) {
    if (u.Count > 0) out.push_back(u);
  }
  return out;
}

// Serves the request types that share these fields. Req appears only as the return type and cannot
// be deduced, so the caller has to name it.
template <class Req>
Req TrainRequest(int32_t pos, nDataTables::UnitType type, int32_t count, uint16_t item) {
  Req req;
  req.BuildingPos = pos;
  req.Unit = std::make_shared<pc::UnitObj>();
  req.Unit->Type = U16(type);
  req.Unit->Count = count;
  req.ItemType = item;
  return req;
}

}  // namespace

// ---- Training ------------------------------------------------------------------------------

namespace {

// The training entry a train reply starts; the training-count item is spent once.
template <class Req>
pc::TownTrainingInfo& RecordTraining(GameRoutine* hub, const Req& req, int64_t endTick) {
  // The reference points into the training list and holds only until that list changes; the
  // callers use it straight away.
  pc::TownTrainingInfo& entry =
      hub->SetTrainingUnitInfo(req.Unit->Type, req.Unit->Count, req.BuildingPos, endTick);
  // An item type of 0 means none was used. One item goes per training, however many units it
  // covers.
  if (req.ItemType != 0) {
    if (auto* t = Town()) t->DecreaseItem(req.ItemType, 1);
  }
  hub->UpdateWalletInfo();
  return entry;
}

}  // namespace

void HubTownTroops::ReqTrainUnit(int32_t pos, nDataTables::UnitType type, int32_t count,
                                 uint16_t trainingCntItem) {
  auto req = TrainRequest<pc::ReqTrainUnit_data>(pos, type, count, trainingCntItem);
  // The request is captured by value, so the entry is built from what was sent even though the
  // call has long returned when the reply comes.
  Send(req, [this, req](const std::shared_ptr<pc::RspTrainUnit_data>& rsp) {
    StartUnitTrainingTimer(RecordTraining(&Self(), req, rsp->EndTick));
  });
}

void HubTownTroops::ReqTrainUnitWithGoldCoin(int32_t pos, nDataTables::UnitType type, int32_t count,
                                             uint16_t trainingCntItem) {
  auto req = TrainRequest<pc::ReqTrainUnitWithGoldCoin_data>(pos, type, count, trainingCntItem);
  Send(req, [this, req](const std::shared_ptr<pc::RspTrainUnitWithGoldCoin_data>& rsp) {
    StartUnitTrainingTimer(RecordTraining(&Self(), req, rsp->EndTick));
  });
}

// No countdown is started: the entry is recorded with its end at the present tick and collected at
// once. The reply to the collection erases it again.
void HubTownTroops::ReqTrainUnitImmediately(int32_t pos, nDataTables::UnitType type, int32_t count,
                                            uint16_t trainingCntItem) {
  auto req = TrainRequest<pc::ReqTrainUnitImmediately_data>(pos, type, count, trainingCntItem);
  Send(req, [this, req](const std::shared_ptr<pc::RspTrainUnitImmediately_data>&) {
    RecordTraining(&Self(), req, ServerTick());
    ReqCollectTrainedUnit(req.BuildingPos);
  });
}

void HubTownTroops::ReqFinishTrainingInPos(int32_t pos) {
  pc::ReqFinishTrainingInPos_data req;
  req.BuildingPos = pos;
  Send(req, [this, pos](const std::shared_ptr<pc::RspFinishTrainingInPos_data>&) {
    // Only the end moves. A running countdown looks the entry up at its next step, sees the new
    // end and finishes in the usual way, with its state change and notifications.
    if (pc::TownTrainingInfo* entry = TrainingAt(pos)) entry->EndTick = ServerTick();
    Self().UpdateWalletInfo();
  });
}

void HubTownTroops::ReqCancelTrainingInPos(int32_t pos) {
  pc::ReqCancelTrainingInPos_data req;
  req.BuildingPos = pos;
  Send(req, [this, pos](const std::shared_ptr<pc::RspCancelTrainingInPos_data>&) {
    CancelTraingingInPos(pos);
  });
}

void HubTownTroops::ReqCollectTrainedUnit(int32_t pointIdx) {
  pc::ReqCollectTrainedUnit_data req;
  req.BuildingPos = pointIdx;
  Send(req, [this](const std::shared_ptr<pc::RspCollectTrainedUnit_data>& rsp) {
    RspCollectTrainedUnit(rsp);
  });
}

void HubTownTroops::RspCollectTrainedUnit(
    const std::shared_ptr<pc::RspCollectTrainedUnit_data>& rsp) {
  if (!rsp) return;
  // The observers get a copy of their own; the town keeps the server's totals.
  const auto copy = Deserialize<pc::RspCollectTrainedUnit_data>(Serialize(*rsp));
  EraseTrainingAt(rsp->BuildingPos);
  // Merges the trained units first, which also resets the power and tells observers; the server's
  // total then replaces the merged list, so the units are not counted twice.
  if (rsp->TrainedUnit) AddTownUnit({*rsp->TrainedUnit});
  TownInfo().MyTroopInTown_data->Troop = rsp->TotalTroop;
  // Called for its effect: a total without a troop or unit list becomes an empty one that can be
  // used at once.
  TownUnits();
  SetBuildingState(rsp->BuildingPos, BuildingState::BuildingState_None);
  if (auto* ui = core::services::Get<core::services::HubPopups>()) ui->SetLordPowerUnderPopup();
  // If the copy could not be made, observers get the reply itself.
  const pc::RspCollectTrainedUnit_data& shown = copy ? *copy : *rsp;
  NotifyOnCollectedUnitTrainining(shown);
}

// The end moves forward by the item's seconds times the number used: 3 items of 300 s take 900 s
// off. The arithmetic saturates, so extreme values stop at the limits of the type instead of
// wrapping.
void HubTownTroops::ReqAccelerateTraining(int32_t buildPos, const pc::InvenItem& useItem) {
  pc::ReqAccelerateTraining_data req;
  req.BuildingPos = buildPos;
  req.UseItem = std::make_shared<pc::InvenItem>(useItem);
  Send(req, [this, req](const std::shared_ptr<pc::RspAccelerateTraining_data>&) {
    auto* t = Town();
    const auto shorten = t ? t->AccelerationTimeShorten(req.UseItem->ItemType) : std::nullopt;
    pc::TownTrainingInfo* entry = TrainingAt(req.BuildingPos);
    // An unknown item, or an entry collected or cancelled in the meantime, leaves the end tick and
    // the item count here as they are.
    if (!shorten || !entry) return;
    entry->EndTick = base::SaturatingSub(
        entry->EndTick, SecToNano(base::SaturatingMul(int64_t{*shorten}, req.UseItem->ItemCount)));
    // The remainder is negative when the items take off more than was left: 600 s remaining and
    // 900 s of items give minus 300 s.
    Self().NotifyUsedBoostItem(base::SaturatingSub(entry->EndTick, ServerTick()));
    // The town cannot be null here, since shorten has a value only when there was one to ask.
    t->DecreaseItem(req.UseItem->ItemType, req.UseItem->ItemCount);
  });
}

// BeginTick is the tick at which the reply is handled, while the end comes from the caller. The
// entry has to be stored before a timer starts, because the timer finds its data by position.
pc::TownTrainingInfo& HubTownTroops::SetTrainingUnitInfo(uint16_t unitType, int32_t unitCount,
                                                         int32_t buildPos, int64_t trainEndTick) {
  pc::TownTrainingInfo entry;
  entry.Unit = std::make_shared<pc::UnitObj>();
  entry.Unit->Type = unitType;
  entry.Unit->Count = unitCount;
  entry.BuildingPos = buildPos;
  entry.BeginTick = ServerTick();
  entry.EndTick = trainEndTick;
  Trainings().push_back(entry);
  SaveLastTrainedUnit(buildPos, unitType);
  // Returns the stored entry and not the local one, which was copied into the list and ends with
  // this call.
  return Trainings().back();
}

void HubTownTroops::SaveLastTrainedUnit(int32_t buildingPos, uint16_t type) {
  rules::GameUtils::SaveLocalData(nDataTables::LocalSaveKey::LSK_LastTrainedUnit, buildingPos,
                                  int32_t{type});
}

// The timer gets the position rather than the entry, as a pointer into the list could dangle by a
// later step. Indexing creates the handle the first time a position trains.
void HubTownTroops::StartUnitTrainingTimer(const pc::TownTrainingInfo& trainInfo) {
  const int32_t pos = trainInfo.BuildingPos;
  StartCoroutine(UnitTrainingTimerDic[pos], UnitTrainingTimer(&Self(), pos));
}

void HubTownTroops::StopUnitTrainingTimer(const pc::TownTrainingInfo& trainInfo) {
  // Searches instead of indexing, so that stopping an unknown position adds no handle; the
  // tutorial clock divides by the number of handles.
  if (auto it = UnitTrainingTimerDic.find(trainInfo.BuildingPos);
      it != UnitTrainingTimerDic.end()) {
    StopCoroutineAfterNullCheck(it->second);
  }
}

// One countdown per building position. beginTick, endTick and onUpdate dereference the entry
// unchecked and so depend on alive having confirmed it in the same step. Erasing the entry
// therefore ends the work without a finish.
engine::Routine HubTownTroops::UnitTrainingTimer(GameRoutine* self, int32_t pos) {
  auto* town = Town();
  auto countdown = std::make_shared<Countdown>();
  countdown->alive = [pos] { return TrainingAt(pos) != nullptr; };
  countdown->beginTick = [pos] { return TrainingAt(pos)->BeginTick; };
  countdown->endTick = [pos] { return TrainingAt(pos)->EndTick; };
  countdown->onStart = [self, pos] {
    SetBuildingState(pos, BuildingState::BuildingState_Training);
    if (const pc::TownTrainingInfo* entry = TrainingAt(pos)) {
      // A copy, since an observer may change the list while it is being told.
      const pc::TownTrainingInfo shown = *entry;
      self->NotifyStartUnitTrainingTimer(shown);
    }
    // Clears the shared tutorial clock, so this countdown does not begin with time left over from
    // another.
    ClearTutoTimerPauseTick();
  };
  // Returns false outside the forced tutorial and leaves remain alone. In the tutorial it returns
  // true even while paused; remain then keeps the value it came with and the clock does not
  // advance.
  countdown->ownClock = [self, town](int64_t total, int64_t& remain) {
    if (!PlayingForcedTuto() || !town) return false;
    if (!town->IsPauseTimer()) {
      // Read before this step's time is added, so the step shows at the next one. With a total of
      // 10 s and 4 s on the clock, 6 s remain.
      remain = base::SaturatingSub(total, town->TutoTimerPauseTick());
      auto* engine = engine::Engine::Current();
      const double step =
          (engine ? engine->UnscaledDeltaTime() : 0.0) + self->UpdateTimeStamp.seconds;
      // Every barracks countdown advances the shared clock; each adds its share.
      const double share =
          step / static_cast<double>(std::max<std::size_t>(1, self->UnitTrainingTimerDic.size()));
      // With two handles and a step of 0.1 s, each countdown adds 0.05 s, so together they add one
      // step and not two. The lower bound of 1 keeps the divisor from being zero.
      town->AddTutoTimerPauseTick(rules::GameUtils::ChangeSecToNanoSec(static_cast<float>(share)));
    }
    return true;
  };
  countdown->onUpdate = [self, pos](int64_t, int64_t, int64_t remain, float progress) {
    const pc::TownTrainingInfo shown = *TrainingAt(pos);
    self->NotifyUpdateUnitTrainingTimer(shown, remain, progress);
  };
  // The entry stays in the list after the finish; collecting erases it. The popup opens only when
  // the countdown was seen running, whereas the finish notification goes out either way.
  countdown->onFinish = [self, pos](bool seenRunning) {
    ClearTutoTimerPauseTick();
    // Set before the entry is looked up, so the building turns to done even if the entry has gone.
    SetBuildingState(pos, BuildingState::BuildingState_TrainingDone);
    const pc::TownTrainingInfo* entry = TrainingAt(pos);
    if (!entry) return;
    const pc::TownTrainingInfo shown = *entry;
    if (seenRunning) {
      core::services::NotifyObj notice;
      notice.notifyType = core::services::NotifyKind::UnitTrainning;
      notice.value = shown.Unit ? shown.Unit->Type : 0;
      self->OpenNotifyPopup(notice);
    }
    self->NotifyFinishUnitTrainingTimer(shown);
  };
  return CountdownTimer(self, countdown);
}

void HubTownTroops::CancelTraingingInPos(int32_t buildingPos) {
  const pc::TownTrainingInfo* entry = TrainingAt(buildingPos);
  if (!entry) return;
  // Copied before the erase destroys the entry, because both the stop and the notification still
  // need its data.
  const pc::TownTrainingInfo removed = *entry;
  // Stopped before the entry goes, so no further step of the countdown works on a cancelled
  // training.
  StopUnitTrainingTimer(removed);
  EraseTrainingAt(buildingPos);
  SetBuildingState(buildingPos, BuildingState::BuildingState_None);
  Self().UpdateWalletInfo();
  NotifyOnCancelUnitTrainingTimer(removed);
}

// Differs from the normal cancel in that the building state and wallet are refreshed even without
// a training entry, and observers are told only when a building stands at the position.
void HubTownTroops::CancelTraingingInPos_Tuto(int32_t buildingPos) {
  const bool hasBuilding = TownInfo().GetBuildingObjAt(buildingPos) != nullptr;
  SetBuildingState(buildingPos, BuildingState::BuildingState_None);
  Self().UpdateWalletInfo();
  const pc::TownTrainingInfo* entry = TrainingAt(buildingPos);
  if (!entry) return;
  const pc::TownTrainingInfo removed = *entry;
  StopUnitTrainingTimer(removed);
  EraseTrainingAt(buildingPos);
  if (hasBuilding) NotifyOnCancelUnitTrainingTimer(removed);
}

// ---- Treatment -----------------------------------------------------------------------------

void HubTownTroops::ReqTreatTroop(const UnitList& unitList) {
  pc::ReqTreatTroop_data req;
  req.Units = Positive(unitList);
  Send(req, [this, req](const std::shared_ptr<pc::RspTreatTroop_data>& rsp) {
    // The record must hold the new ticks before the timer starts, since the timer reads its begin
    // and end from there.
    SetTreatUnitInfo(*req.Units, rsp->EndTick);
    StartUnitTreatmentTimer();
    Self().UpdateWalletInfo();
  });
}

void HubTownTroops::ReqTreatTroopWithGoldCoin(const UnitList& unitList) {
  pc::ReqTreatTroopWithGoldCoin_data req;
  req.Units = Positive(unitList);
  Send(req, [this, req](const std::shared_ptr<pc::RspTreatTroopWithGoldCoin_data>& rsp) {
    SetTreatUnitInfo(*req.Units, rsp->EndTick);
    StartUnitTreatmentTimer();
    Self().UpdateWalletInfo();
  });
}

// Skips the countdown: the units become the treating troop with an end at the present tick, and
// the collection is requested at once. The hospitals are not marked, as the timer's onStart does
// that.
void HubTownTroops::ReqTreatTroopImmediately(const UnitList& unitList) {
  pc::ReqTreatTroopImmediately_data req;
  req.Units = Positive(unitList);
  Send(req, [this, req](const std::shared_ptr<pc::RspTreatTroopImmediately_data>&) {
    SetTreatUnitInfo(*req.Units, ServerTick());
    ReqCollectTreatedTroop();
    Self().UpdateWalletInfo();
  });
}

void HubTownTroops::ReqFinishTreatment() {
  Send(pc::ReqFinishTreatment_data{}, [this](const std::shared_ptr<pc::RspFinishTreatment_data>&) {
    // A running countdown reads the end afresh and finishes at its next step, which marks the
    // hospitals and the record as done.
    Treatment().EndTick = ServerTick();
    Self().UpdateWalletInfo();
  });
}

void HubTownTroops::ReqCancelTreatment() {
  Send(pc::ReqCancelTreatment_data{}, [this](const std::shared_ptr<pc::RspCancelTreatment_data>&) {
    // Stopped first, so the countdown cannot mark as done what is being cancelled.
    StopUnitTreatmentTimer();
    pc::TownTreatmentInfo& record = Treatment();
    record.State = U16(TownUnitTreatmentWorkState::TUTWS_Idle);
    for (pc::BuildingObj* h : Hospitals()) {
      // Hospitals in other states keep them, so a cancel does not wipe out unrelated work on a
      // building.
      if (h->State == U16(BuildingState::BuildingState_None) ||
          h->State == U16(BuildingState::BuildingState_TreatmentInjured)) {
        h->State = U16(BuildingState::BuildingState_None);
      }
    }
    // Copied before the units go back to the waiting list, because the treating list is cleared
    // afterwards. With 20 waiting and 30 in treatment, 50 wait again.
    const UnitList back = *record.TreatingTroop->Units;
    AddInjuredUnit(back);
    // Fetched again instead of using record, because AddInjuredUnit has run observers in between.
    Treatment().TreatingTroop->Units->clear();
    RemoveRequestedHelp(nDataTables::AllianceHelpType::ALHT_Treat);
    NotifyOnCancelUnitTreatmentTimer();
    Self().UpdateWalletInfo();
  });
}

void HubTownTroops::ReqCollectTreatedTroop() {
  Send(pc::ReqCollectTreatedTroop_data{},
       [this](const std::shared_ptr<pc::RspCollectTreatedTroop_data>&) {
         // A copy keeps the units steady while AddTownUnit notifies observers; the treating list
         // is emptied only after they have joined the town troops.
         const UnitList treated = *Treatment().TreatingTroop->Units;
         AddTownUnit(treated);
         pc::TownTreatmentInfo& record = Treatment();
         record.TreatingTroop->Units->clear();
         for (pc::BuildingObj* h : Hospitals()) {
           // Only hospitals marked done become free again; those busy with something else are not
           // touched.
           if (h->State == U16(BuildingState::BuildingState_TreatmentInjuredDone)) {
             h->State = U16(BuildingState::BuildingState_None);
           }
         }
         record.State = U16(TownUnitTreatmentWorkState::TUTWS_Idle);
         NotifyOnCollectedTreatedTroop();
       });
}

void HubTownTroops::ReqAccelerateTreatment(const pc::InvenItem& useItem) {
  pc::ReqAccelerateTreatment_data req;
  req.UseItem = std::make_shared<pc::InvenItem>(useItem);
  Send(req, [this, req](const std::shared_ptr<pc::RspAccelerateTreatment_data>&) {
    auto* t = Town();
    const auto shorten = t ? t->AccelerationTimeShorten(req.UseItem->ItemType) : std::nullopt;
    if (!shorten) return;
    pc::TownTreatmentInfo& record = Treatment();
    // Works as in training, with the seconds multiplied by the item count. No entry check is
    // needed, as Treatment() creates the record when there is none.
    record.EndTick = base::SaturatingSub(
        record.EndTick,
        SecToNano(base::SaturatingMul(static_cast<int64_t>(*shorten), req.UseItem->ItemCount)));
    Self().NotifyUsedBoostItem(base::SaturatingSub(record.EndTick, ServerTick()));
    t->DecreaseItem(req.UseItem->ItemType, req.UseItem->ItemCount);
  });
}

// Moves units from the waiting to the treating troop: of 50 waiting, treating 30 leaves 20. The
// treating list is replaced and not merged, so units still in it from earlier work must be
// collected or returned before this.
void HubTownTroops::SetTreatUnitInfo(const UnitList& unitList, int64_t endTick) {
  // Taken first because the caller's list could be the very waiting list that the removal shrinks.
  const UnitList copies = unitList;
  RemoveInjuredUnit(copies);
  pc::TownTreatmentInfo& record = Treatment();
  record.State = U16(TownUnitTreatmentWorkState::TUTWS_Treating);
  record.TreatingTroop->Units = copies;
  record.BeginTick = ServerTick();
  record.EndTick = endTick;
  RemoveRequestedHelp(nDataTables::AllianceHelpType::ALHT_Treat);
}

// A single handle serves all hospitals, as they share one treatment record, unlike training with
// its handle per position.
void HubTownTroops::StartUnitTreatmentTimer() {
  StartCoroutine(IEUnitTreatmentTimer, UnitTreatmentTimer(&Self()));
}

void HubTownTroops::StopUnitTreatmentTimer() { StopCoroutineAfterNullCheck(IEUnitTreatmentTimer); }

// Reads both ticks from the record at each call, so a reply that shortens or ends the treatment
// takes effect without a restart.
engine::Routine HubTownTroops::UnitTreatmentTimer(GameRoutine* self) {
  auto countdown = std::make_shared<Countdown>();
  countdown->beginTick = [] { return Treatment().BeginTick; };
  countdown->endTick = [] { return Treatment().EndTick; };
  countdown->onStart = [self] {
    for (pc::BuildingObj* h : Hospitals()) {
      // Only idle hospitals join the treatment. onFinish then turns just the joined ones to done,
      // so a building in another state passes through both unchanged.
      if (h->State == U16(BuildingState::BuildingState_None)) {
        h->State = U16(BuildingState::BuildingState_TreatmentInjured);
      }
    }
    Treatment().State = U16(TownUnitTreatmentWorkState::TUTWS_Treating);
    self->NotifyStartUnitTreatmentTimer();
  };
  countdown->onUpdate = [self](int64_t elapsed, int64_t total, int64_t remain, float progress) {
    self->NotifyUpdateUnitTreatmentTimer(elapsed, total, remain, progress);
  };
  countdown->onFinish = [self](bool seenRunning) {
    RemoveRequestedHelp(nDataTables::AllianceHelpType::ALHT_Treat);
    for (pc::BuildingObj* h : Hospitals()) {
      if (h->State == U16(BuildingState::BuildingState_TreatmentInjured)) {
        h->State = U16(BuildingState::BuildingState_TreatmentInjuredDone);
      }
    }
    // Stays at done until the collection's reply sets it back to idle; the units remain in the
    // treating troop until then.
    Treatment().State = U16(TownUnitTreatmentWorkState::TUTWS_TreatmentDone);
    if (seenRunning) {
      auto* texts = core::services::Get<core::services::Localization>();
      // Without the text service the popup opens with an empty text.
      self->OpenNotifyPopup(texts ? texts->Get("String_Explain_NotiPopUp", 11) : std::string());
    }
    self->NotifyFinishUnitTreatmentTimer();
  };
  return CountdownTimer(self, countdown);
}

// ---- Dismissal and unit bookkeeping ----------------------------------------------------------

void HubTownTroops::ReqDismissTroopInTown(const pc::UnitObj& unit) {
  pc::ReqDismissTroopInTown_data req;
  req.Unit = std::make_shared<pc::UnitObj>(unit);
  Send(req, [this, req](const std::shared_ptr<pc::RspDismissTroopInTown_data>&) {
    // Subtracts directly rather than through RemoveTownUnit, which would notify at once; this way
    // observers are told after the power has been reset.
    SubtractUnits(TownUnits(), {*req.Unit});
    Self().ResetPower();
    NotifyUpdateTownUnit();
    NotifyUpdateDrillGroundUnit();
    core::services::NotifyObj notice;
    notice.notifyType = core::services::NotifyKind::UnitDismissal;
    notice.value = req.Unit->Type;
    OpenNotifyPopup(notice);
  });
}

void HubTownTroops::ReqDismissTroopWaitTreatmentTroop(const pc::UnitObj& unit) {
  pc::ReqDismissTroopWaitTreatmentTroop_data req;
  req.Unit = std::make_shared<pc::UnitObj>(unit);
  Send(req, [this, req](const std::shared_ptr<pc::RspDismissTroopWaitTreatmentTroop_data>&) {
    // Takes the units from the waiting troop only. Units already in treatment are held in the
    // other list and do not change.
    RemoveInjuredUnit(*req.Unit);
    core::services::NotifyObj notice;
    notice.notifyType = core::services::NotifyKind::UnitDismissal;
    notice.value = req.Unit->Type;
    OpenNotifyPopup(notice);
  });
}

// The power is reset before the notification, so observers that show it read the new value.
void HubTownTroops::AddTownUnit(const UnitList& units) {
  MergeUnits(TownUnits(), units);
  Self().ResetPower();
  NotifyUpdateTownUnit();
}

// Does not reset the power; a caller that needs it updated has to do so itself.
void HubTownTroops::RemoveTownUnit(const UnitList& units) {
  SubtractUnits(TownUnits(), units);
  NotifyUpdateTownUnit();
}

void HubTownTroops::AddInjuredUnit(const UnitList& units) {
  // Skips kinds with a zero count, so the waiting list gains no empty rows, whereas the town list
  // accepts them.
  MergeUnits(*Treatment().WaitingTroop->Units, units, true);
  NotifyUpdateInjuredUnit();
}

void HubTownTroops::RemoveInjuredUnit(const UnitList& units) {
  SubtractUnits(*Treatment().WaitingTroop->Units, units);
  NotifyUpdateInjuredUnit();
}

void HubTownTroops::RemoveInjuredUnit(const pc::UnitObj& unit) {
  // Naming UnitList selects the list overload; passing the bare unit would call this method again
  // without end.
  RemoveInjuredUnit(UnitList{unit});
}

void HubTownTroops::NotifyStartUnitTrainingTimer(const pc::TownTrainingInfo& info) {
  Notify([&](core::GameNotification& v) { v.OnStartUnitTrainingTimer(info); });
}

void HubTownTroops::NotifyUpdateUnitTrainingTimer(const pc::TownTrainingInfo& info, int64_t remain,
                                                  float progress) {
  NotifyHook(&core::GameNotification::OnUpdateUnitTrainingTimer, info, remain, progress);
}

void HubTownTroops::NotifyFinishUnitTrainingTimer(const pc::TownTrainingInfo& info) {
  Notify([&](core::GameNotification& v) { v.OnFinishUnitTrainingTimer(info); });
}

// The entry has already been erased by now, so info must be the caller's own copy and not a
// reference into the training list.
void HubTownTroops::NotifyOnCancelUnitTrainingTimer(const pc::TownTrainingInfo& info) {
  Notify([&](core::GameNotification& v) { v.OnCancelUnitTrainingTimer(info); });
}

void HubTownTroops::NotifyOnCollectedUnitTrainining(const pc::RspCollectTrainedUnit_data& rsp) {
  Notify([&](core::GameNotification& v) { v.OnCollectedUnitTrainining(rsp); });
}

void HubTownTroops::NotifyStartUnitTreatmentTimer() {
  Notify([](core::GameNotification& v) { v.OnStartUnitTreatmentTimer(); });
}

// The three times are in nanoseconds, the unit of the begin and end ticks they derive from.
void HubTownTroops::NotifyUpdateUnitTreatmentTimer(int64_t elapsed, int64_t total, int64_t remain,
                                                   float progress) {
  Notify([&](core::GameNotification& v) {
    v.OnUpdateUnitTreatmentTimer(elapsed, total, remain, progress);
  });
}

void HubTownTroops::NotifyFinishUnitTreatmentTimer() {
  Notify([](core::GameNotification& v) { v.OnFinishUnitTreatmentTimer(); });
}

void HubTownTroops::NotifyOnCancelUnitTreatmentTimer() {
  Notify([](core::GameNotification& v) { v.OnCancelUnitTreatmentTimer(); });
}

void HubTownTroops::NotifyOnCollectedTreatedTroop() {
  Notify([](core::GameNotification& v) { v.OnCollectedTreatedTroop(); });
}

void HubTownTroops::NotifyUpdateTownUnit() {
  Notify([](core::GameNotification& v) { v.OnUpdateTownUnit(); });
}

void HubTownTroops::NotifyUpdateInjuredUnit() {
  Notify([](core::GameNotification& v) { v.OnUpdateMyWaitTreatmentTroop(); });
}

void HubTownTroops::NotifyUpdateDrillGroundUnit() {
  Notify([](core::GameNotification& v) { v.OnUpdateDrillGroundUnit(); });
}

void HubTownTroops::NotifyUpdateFieldUnit() {
  Notify([](core::GameNotification& v) { v.OnUpdateFieldUnit(); });
}

}  // namespace routine
