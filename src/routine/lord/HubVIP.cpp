// The VIP family: the re-read on a VIP flag and the active-time countdown.
#include "routine/lord/HubVIP.h"

#include <any>
#include <vector>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/CoreRecords.h"
#include "routine/GameRoutine.h"
#include "routine/HubNet.h"
#include "tables/groups/VIPTable.h"

namespace routine {

namespace pc = packet_client2continent;

namespace {

pc::MyLordObj* Lord() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyLordInfo_data || !town->MyLordInfo_data->LordInfo) return nullptr;
  return town->MyLordInfo_data->LordInfo.get();
}

constexpr auto kVIPLevelUpPopup = static_cast<core::services::HubPopup>(27);

}  // namespace

// Points and level are noted before the request because the reply replaces the lord record. The
// callback then has the old values to compare with the new ones. Without a lord record the noted
// points are 0.
void HubVIP::UpdateVIPPoint() {
  const pc::MyLordObj* lord = Lord();
  const int32_t point = lord ? lord->VipPoint : 0;
  const int32_t level = core::cMyTownInfo::GetVIPLevel(point);
  Self().ReqMyLordInfo([this, point, level] {
    const VIPPointChange change = ApplyVIPPoint(point, level);
    if (!change.levelUp) return;
    if (auto* ui = core::services::Get<core::services::HubPopups>()) {
      // An open popup of this type keeps a second one from being queued. The popup is given the
      // old level, not the new one.
      if (!ui->IsPopupOfTypeOpen(kVIPLevelUpPopup))
        ui->QueuePopupWithArgs(kVIPLevelUpPopup, {std::any(change.fromLevel)});
    }
    // Reached only when the level changed; a change of points alone leaves the countdown as it
    // was.
    StartVIPActiveTimer();
  });
}

// Compares the current record with the noted values. If level 2 started at 100 points, going from
// 90 to 120 would announce the points and return levelUp with fromLevel 1. Without a lord record
// it reports no change.
HubVIP::VIPPointChange HubVIP::ApplyVIPPoint(int32_t notedPoint, int32_t notedLevel) {
  VIPPointChange change;
  pc::MyLordObj* lord = Lord();
  if (!lord) return change;
  const int32_t level = core::cMyTownInfo::GetVIPLevel(lord->VipPoint);
  if (lord->VipPoint != notedPoint) {
    change.pointChanged = true;
    NotifyOnUpdateVIPPoint();
  }
  // Points beyond the top level are not kept.
  if (datatables::VIPTable()->CheckMaxVIPLevel(level))
    lord->VipPoint = nDataTables::cVIPTable::GetVIPStartPoint(level);
  if (level == notedLevel) return change;
  change.levelUp = true;
  change.fromLevel = notedLevel;
  return change;
}

// Reads the lord again on each turn, so a later end tick lengthens the countdown under way. The
// time left is taken before the wait, so views receive a value below 1 first and the finish call
// one interval later. A missing record counts as an end tick of 0.
engine::Routine HubVIP::VIPActiveTimer(HubVIP* self) {
  self->NotifyStartVIPActiveTimer();
  for (;;) {
    const pc::MyLordObj* lord = Lord();
    const int64_t remain = (lord ? lord->VipEndTick : 0) - HubNet::CurrentServerTick();
    self->NotifyUpdateVIPActiveTimer(remain);
    co_await self->UpdateTimeStamp;
    if (remain < 1) {
      self->NotifyFinishVIPActiveTimer();
      co_return;
    }
  }
}

void HubVIP::StartVIPActiveTimer() { StartCoroutine(IEVIPActiveTimer, VIPActiveTimer(this)); }

void HubVIP::StopVIPActiveTimer() { StopCoroutineAfterNullCheck(IEVIPActiveTimer); }

void HubVIP::NotifyOnUpdateVIPPoint() {
  Notify([](core::GameNotification& v) { v.OnUpdateVIPPoint(); });
}

void HubVIP::NotifyStartVIPActiveTimer() {
  Notify([](core::GameNotification& v) { v.OnStartVIPActiveTimer(); });
}

void HubVIP::NotifyUpdateVIPActiveTimer(int64_t remain) {
  NotifyHook(&core::GameNotification::OnUpdateVIPActiveTimer, remain);
}

void HubVIP::NotifyFinishVIPActiveTimer() {
  Notify([](core::GameNotification& v) { v.OnFinishVIPActiveTimer(); });
}

}  // namespace routine
