// The great men's training slots: the list, a training started, cancelled or completed, and the
// countdown that refreshes the University's bubble when the earliest training ends. A reply
// naming a slot or a great man not held patches nothing (one log line).
#include <limits>
#include <string>

#include "base/NanoTicks.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "engine/Log.h"
#include "protocol/HeroCommands.h"
#include "protocol/SocialRecords.h"
#include "routine/GameRoutine.h"
#include "routine/HubNet.h"
#include "routine/HubSend.h"
#include "routine/hero/HubHero.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/text/LocalText.h"
#include "tables/enums/HeroEnums.h"
#include "tables/groups/GreatmanTable.h"

namespace routine {

namespace pc = packet_client2continent;
using nDataTables::GreatmanGetExpType;
using nDataTables::GreatmanTrainingSlotType;
using nDataTables::GreatManType;

namespace {

using State = nDataTables::GreatmanStateGroupType;

// Finds a slot by number in the kept training list. The pointer leads into that list, which
// ReqGetTrainingGreatmanInfoList replaces whole, so look the slot up afresh inside each reply and
// do not keep the pointer across a request.
pc::GreatmanTrainingSlotInfo* HeldSlot(uint16_t slotNum) {
  const auto& men = core::GameData::GreatmanInfo;
  if (!men || !men->getTrainingGreatmanInfoList || !men->getTrainingGreatmanInfoList->TrainingList)
    return nullptr;
  for (auto& slot : *men->getTrainingGreatmanInfoList->TrainingList)
    if (slot.SlotNum == slotNum) return &slot;
  return nullptr;
}

void LogNotHeld(const char* reply, const std::string& what) {
  engine::log::Warning(std::string("GameRoutine: ") + reply + " names " + what +
                       " not held; nothing patched");
}

// Unlike the summon countdown this one compares against the server time, not the server tick, and
// EndTime is built from the same clock. A due time already past meets the condition on the first
// check, so a finished training still refreshes the bubble.
engine::Routine TrainBubbleRoutine(GameRoutine* self, int64_t due) {
  // The due time is taken once: a change of the slots restarts the routine.
  engine::WaitUntil until{[due] { return due < HubNet::CurrentServerTime(); }};
  co_await until;
  self->NotifyOnUpdateUniversityBubbleIcon();
}

}  // namespace

void HubHero::ReqGetTrainingGreatmanInfoList() {
  Send(pc::ReqGetTrainingGreatmanInfoList_data{},
       [this](const std::shared_ptr<pc::RspGetTrainingGreatmanInfoList_data>& rsp) {
         // The reply object itself becomes the kept list, with no merging, so patches made earlier
         // to the old slots go with it.
         if (const auto& men = core::GameData::GreatmanInfo) men->getTrainingGreatmanInfoList = rsp;
         // No single slot changed here, so GTST_None is passed in place of a slot.
         NotifyOnUpdateGreatmanTrainInfo(GreatmanTrainingSlotType::GTST_None);
       });
}

void HubHero::ReqTrainGreatman(GreatmanTrainingSlotType _slotType, GreatManType _greatmanType,
                               GreatmanGetExpType _trainType) {
  pc::ReqTrainGreatman_data req;
  req.GreatmanType = static_cast<uint16_t>(_greatmanType);
  req.SlotType = static_cast<uint16_t>(_slotType);
  req.TrainType = static_cast<uint16_t>(_trainType);
  // The handler reads nothing from the reply. The request is copied into the lambda because its
  // slot, great man and length are all there is to patch from.
  Send(req, [this, req](const std::shared_ptr<pc::RspTrainGreatman_data>&) {
    pc::GreatmanTrainingSlotInfo* slot = HeldSlot(req.SlotType);
    pc::GreatmanInfo* man = HeldGreatman(static_cast<GreatManType>(req.GreatmanType));
    const nDataTables::cGreatman_GetEXP* row = nullptr;
    // The row of the chosen length supplies both the duration and the experience written to the
    // slot below.
    for (const auto& r : datatables::GreatmanTable()->Greatman_GetEXP)
      if (r.GreatmanGetExpType == static_cast<GreatmanGetExpType>(req.TrainType)) {
        row = &r;
        break;
      }
    // All three are checked before the first write, so the slot and the great man change together
    // or not at all.
    if (!slot || !man || !row)
      return LogNotHeld("RspTrainGreatman", "slot " + std::to_string(req.SlotType) +
                                                ", great man " + std::to_string(req.GreatmanType) +
                                                " or length " + std::to_string(req.TrainType));
    slot->GreatmanType = req.GreatmanType;
    // The end is worked out locally from the server time at the moment the reply is handled: a
    // TrainingTimeSec of 600 puts it 600,000,000,000 nanoseconds ahead.
    slot->EndTime = base::SaturatingAdd(HubNet::CurrentServerTime(),
                                        base::SecToNano(int64_t{row->TrainingTimeSec}));
    // Kept for the popup at completion, which reads the gained amount from the slot.
    slot->AddExp = row->GetExpAmount;
    man->State = static_cast<uint16_t>(State::GSGT_Training);
    NotifyOnUpdateGreatmanTrainInfo(static_cast<GreatmanTrainingSlotType>(req.SlotType));
    // Last, because it looks for the earliest EndTime among the slots and has to see the one just
    // written.
    StartGreatManTrainTimer();
  });
}

void HubHero::ReqCancleTrainingGreatman(GreatmanTrainingSlotType _slotType) {
  pc::ReqCancleTrainingGreatman_data req;
  req.SlotType = static_cast<uint16_t>(_slotType);
  Send(req, [this, req](const std::shared_ptr<pc::RspCancleTrainingGreatman_data>&) {
    pc::GreatmanTrainingSlotInfo* slot = HeldSlot(req.SlotType);
    // The request names only the slot, so the great man is found through it. This must come before
    // the slot is cleared, or the link between the two is lost.
    pc::GreatmanInfo* man =
        slot ? HeldGreatman(static_cast<GreatManType>(slot->GreatmanType)) : nullptr;
    if (!slot || !man)
      return LogNotHeld("RspCancleTrainingGreatman",
                        "slot " + std::to_string(req.SlotType) + " or its great man");
    // A GreatmanType of 0 marks the slot as empty, and NextTrainingEndTime skips it. EndTime and
    // AddExp keep their old values and mean nothing until the next training overwrites them.
    slot->GreatmanType = 0;
    man->State = static_cast<uint16_t>(State::GSGT_Idle);
    NotifyOnUpdateGreatmanTrainInfo(static_cast<GreatmanTrainingSlotType>(req.SlotType));
    StartGreatManTrainTimer();
  });
}

// Completes a training. Here the great man comes from the reply's record and not from the slot, so
// a reply without Info ends in the log line and leaves the slot as it was.
void HubHero::ReqCompleteTrainedGreatman(GreatmanTrainingSlotType _slotType) {
  pc::ReqCompleteTrainedGreatman_data req;
  req.SlotType = static_cast<uint16_t>(_slotType);
  Send(req, [this, req](const std::shared_ptr<pc::RspCompleteTrainedGreatman_data>& rsp) {
    pc::GreatmanTrainingSlotInfo* slot = HeldSlot(req.SlotType);
    pc::GreatmanInfo* man =
        rsp->Info ? HeldGreatman(static_cast<GreatManType>(rsp->Info->GreatmanType)) : nullptr;
    if (!slot || !man)
      return LogNotHeld("RspCompleteTrainedGreatman",
                        "slot " + std::to_string(req.SlotType) + " or its great man");
    const int64_t addExp = slot->AddExp;
    slot->GreatmanType = 0;
    // The server's record, not a local sum: it knows the levels the experience crossed.
    *man = *rsp->Info;
    const auto type = static_cast<GreatManType>(man->GreatmanType);
    // Built after the record was replaced, so the level name is the one reached with this
    // training, next to the experience noted in the slot.
    OpenNotifyPopup(rules::LocalText("String_UI_GreatMan", 50069,
                                     rules::GameUtils::GetGreatmanLevelName(man->Level, type),
                                     std::to_string(addExp)));
    // The views hear of it only now, with the slot empty and the new record in place, so whatever
    // they read back is already up to date.
    NotifyOnCompleteTrainedGreatman(static_cast<GreatmanTrainingSlotType>(req.SlotType));
    NotifyChangeGreatmanInfo();
    StartGreatManTrainTimer();
    // Sent directly, since the restarted countdown speaks up only when another training ends and
    // starts no routine at all when every slot is empty.
    NotifyOnUpdateUniversityBubbleIcon();
  });
}

// The earliest end among the occupied slots. Slots ending at 500 and 300 beside an empty one with
// an old EndTime of 100 give 300.
std::optional<int64_t> HubHero::NextTrainingEndTime() {
  const auto& men = core::GameData::GreatmanInfo;
  if (!men || !men->getTrainingGreatmanInfoList || !men->getTrainingGreatmanInfoList->TrainingList)
    return std::nullopt;
  int64_t due = std::numeric_limits<int64_t>::max();
  // Tells "no training" apart from a training whose end is the largest value, which the saturating
  // addition can produce; due alone would look the same in both cases.
  bool any = false;
  for (const auto& slot : *men->getTrainingGreatmanInfoList->TrainingList) {
    if (slot.GreatmanType == 0) continue;
    any = true;
    if (slot.EndTime < due) due = slot.EndTime;
  }
  if (!any) return std::nullopt;
  return due;
}

// Call after each change to a slot. The running routine knows only the due time it was given, so
// it is stopped and replaced; with no training left it is just stopped.
void HubHero::StartGreatManTrainTimer() {
  StopCoroutineAfterNullCheck(GreatManTrainTimer);
  const std::optional<int64_t> due = NextTrainingEndTime();
  if (!due) return;
  StartCoroutine(GreatManTrainTimer, TrainBubbleRoutine(&Self(), *due));
}

void HubHero::NotifyOnUpdateGreatmanTrainInfo(GreatmanTrainingSlotType _trainSlotType) {
  Notify(
      [_trainSlotType](core::GameNotification& v) { v.OnUpdateGreatmanTrainInfo(_trainSlotType); });
}

void HubHero::NotifyOnCompleteTrainedGreatman(GreatmanTrainingSlotType _trainSlotType) {
  Notify(
      [_trainSlotType](core::GameNotification& v) { v.OnCompleteTrainedGreatman(_trainSlotType); });
}

}  // namespace routine
