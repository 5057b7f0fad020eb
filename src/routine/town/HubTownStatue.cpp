// The statue: using a skill starts its timed buff; one routine watches for the end of the buffs
// and for the daily reset of the free uses.
#include <algorithm>

#include "base/SaturatingCast.h"
#include "core/GameConst.h"
#include "core/services/HubRules.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/town/HubTownCommon.h"
#include "tables/enums/HeroEnums.h"

namespace routine {

using namespace town;

namespace {

// Creates the record and its skill list on first use, so callers can dereference StatueSkillList
// without a check. The reference belongs to the record TownInfo holds at that moment;
// RspGetStatueInfo swaps that record, so fetch it anew in each reply rather than keeping it.
pc::RspGetStatueInfo_data& Statue() {
  auto& info = TownInfo().StatueInfo;
  if (!info) info = std::make_shared<pc::RspGetStatueInfo_data>();
  if (!info->StatueSkillList) info->StatueSkillList.emplace();
  return *info;
}

// Without the rules service the reset lies at INT64_MAX, a time the countdown does not reach, so
// the free uses are then not refilled here.
int64_t NextStatueReset() {
  auto* rules = core::services::Get<core::services::HubRules>();
  return rules ? rules->GetNextResetTime(nDataTables::RepeatWorkType::RWT_LeaderStatueBuffResetTime,
                                         HubNet::CurrentServerTime())
               : INT64_MAX;
}

}  // namespace

// The counts change only when the reply arrives. A skill without an entry in the list gets no use
// count and no end tick, while the free count still goes down if it is above zero.
void HubTownStatue::ReqUseStatueSkill(nDataTables::StatueBuffSkillType skillType) {
  pc::ReqUseStatueSkill_data req;
  req.StatueSkillType = static_cast<uint16_t>(skillType);
  Send(req, [this, skillType](const std::shared_ptr<pc::RspUseStatueSkill_data>&) {
    pc::RspGetStatueInfo_data& statue = Statue();
    pc::StatueSkillInfo* entry = nullptr;
    for (pc::StatueSkillInfo& s : *statue.StatueSkillList) {
      if (s.StatueSkillType == static_cast<uint16_t>(skillType)) {
        entry = &s;
        break;
      }
    }
    if (entry) ++entry->UsedCount;
    if (statue.RemainFreeCount > 0) {
      --statue.RemainFreeCount;
      NotifyOnChangeFreeStatueBuff();
    }
    auto* t = Town();
    const auto duration = t ? t->StatueBuffDurationSec(skillType) : std::nullopt;
    if (entry && duration)
      entry->CooldownEndTick = base::SaturatingAdd(ServerTick(), SecToNano(*duration));
    // Comes after CooldownEndTick is written, because the countdown reads the end ticks once, in
    // onStart, and would miss a later change.
    StartStatueBuffTimer();
    Self().UpdateWalletInfo();
    core::services::NotifyObj notice;
    notice.notifyType = core::services::NotifyKind::UseStatueSkill;
    notice.value = static_cast<int64_t>(skillType);
    OpenNotifyPopup(notice);
  });
}

void HubTownStatue::RspGetStatueInfo(const std::shared_ptr<pc::RspGetStatueInfo_data>& rsp) {
  TownInfo().StatueInfo = rsp;
  NotifyOnChangeFreeStatueBuff();
}

void HubTownStatue::StartStatueBuffTimer() {
  StartCountdown(IEStatueBuffTimer, StatueBuffTimer(&Self()));
}

void HubTownStatue::StopStatueBuffTimer() { StopCoroutineAfterNullCheck(IEStatueBuffTimer); }

// The countdown's end is the daily reset, not the end of a buff; buffs are watched from onUpdate
// through latestEnd. Held is shared by the callbacks and lives as long as they do.
std::shared_ptr<HubCore::Countdown> HubTownStatue::StatueBuffTimer(GameRoutine* self) {
  struct Held {
    int64_t nextReset = 0;
    // The list as it stood at the start; a newer statue reply waits for the next start.
    std::shared_ptr<pc::RspGetStatueInfo_data> info;
    int64_t latestEnd = 0;
  };
  auto held = std::make_shared<Held>();
  auto countdown = std::make_shared<Countdown>();
  // The same clock that NextStatueReset passes to the rules, so the reset time and the present are
  // comparable.
  countdown->now = [] { return HubNet::CurrentServerTime(); };
  countdown->onStart = [self, held] {
    held->nextReset = NextStatueReset();
    held->info = TownInfo().StatueInfo;
    if (!held->info) held->info = std::make_shared<pc::RspGetStatueInfo_data>();
    for (const pc::StatueSkillInfo& s :
         held->info->StatueSkillList.value_or(std::vector<pc::StatueSkillInfo>{})) {
      // Only the latest end matters: with buffs ending at 100 and 250, the finished state is
      // reported from 250 on. With no entries it stays 0 and no start is reported.
      held->latestEnd = std::max(held->latestEnd, s.CooldownEndTick);
    }
    self->NotifyOnChangeFreeStatueBuff();
    if (held->latestEnd > 0) self->NotifyOnStartStatueBuff();
  };
  countdown->endTick = [held] { return held->nextReset; };
  countdown->doneBelow = 0;  // the reset comes once its time is strictly past
  countdown->onCycle = [self, held] {
    Statue().RemainFreeCount = core::GameConst::StatueDailyFreeCount;
    self->NotifyOnChangeFreeStatueBuff();
    if (held->info->StatueSkillList) {
      for (pc::StatueSkillInfo& s : *held->info->StatueSkillList) s.UsedCount = 0;
    }
    self->NotifyOnResetStatueBuff();
    // Moves the end to the following reset; left as it was, the end would stay in the past and the
    // cycle would come due again at once.
    held->nextReset = NextStatueReset();
  };
  countdown->onUpdate = [self, held](int64_t, int64_t, int64_t, float) {
    if (ServerTick() >= held->latestEnd) self->NotifyOnFinishStatueBuffState();
  };
  return countdown;
}

void HubTownStatue::NotifyOnChangeFreeStatueBuff() {
  Notify([](core::GameNotification& v) { v.OnChangeFreeStatueBuff(); });
}

void HubTownStatue::NotifyOnStartStatueBuff() {
  Notify([](core::GameNotification& v) { v.OnStartStatueBuff(); });
}

void HubTownStatue::NotifyOnResetStatueBuff() {
  Notify([](core::GameNotification& v) { v.OnResetStatueBuff(); });
}

void HubTownStatue::NotifyOnFinishStatueBuffState() {
  NotifyHook(&core::GameNotification::OnFinishStatueBuffState);
}

void HubTownStatue::NotifyOnFinishStatueBuff() {
  Notify([](core::GameNotification& v) { v.OnFinishStatueBuff(); });
}

}  // namespace routine
