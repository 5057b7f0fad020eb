// Monster invasion and national treasure requests. Both invasion records are kept whole; the
// end routine lives from an alliance record to the end of that record's run.
#include "routine/world/HubWorldInvasion.h"

#include <any>
#include <cmath>
#include <memory>

#include "base/SaturatingCast.h"
#include "core/Debug.h"
#include "core/FieldMarches.h"
#include "core/SmallHolders.h"
#include "core/services/HubPopups.h"
#include "core/services/HubRules.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/WorldContentCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/march/HubFieldCommon.h"
#include "rules/field/MonsterInvade.h"
#include "rules/march/MarchPath.h"
#include "rules/text/LocalText.h"
#include "tables/groups/TroopTable.h"

namespace routine {

namespace pc = packet_client2continent;
using core::services::HubPopup;
using field::GameState;
using field::InAlliance;
using field::NetGameState;
using field::OpenPopup;
using nDataTables::ActionPointRankingType;

namespace {

// Creates the holder on first use, so a reply can store its record without a null test. Both
// invasion records live in this one object.
core::cMonsterInvadeInfo& Holder() {
  auto& holder = core::GameData::MonsterInvadeInfo;
  if (!holder) holder = std::make_shared<core::cMonsterInvadeInfo>();
  return *holder;
}

// The invasion march time of the troop table; 0 without a row.
int32_t InvadeMarchTimeSec() {
  // A missing table gives the same 0 as a missing row, and MonsterInvadeLookTarget then aims at
  // the march itself with no lead. The first matching row decides.
  const auto table = datatables::TroopTable();
  if (!table) return 0;
  for (const auto& row : table->March_Monster)
    if (row.MonsterMarchType == nDataTables::MonsterMarchType::MMT_MonsterInvade)
      return row.MarchTimeSec;
  return 0;
}

// A missing point becomes an empty list, which the caller's size test rejects along with points
// that are too short.
std::vector<float> LinePos(const std::shared_ptr<pc::MarchLinePos>& p) {
  return p ? field::List(p->Pos) : std::vector<float>{};
}

}  // namespace

// Stores the lord's record without notifying or touching the end routine; both of those hang on
// the alliance record.
void HubWorldInvasion::ReqGetMonsterInvadeInfo() {
  Send(pc::ReqGetMonsterInvadeInfo_data{},
       [](const std::shared_ptr<pc::RspGetMonsterInvadeInfo_data>& rsp) {
         Holder().MonsterInvadeInfo = rsp;
       });
}

void HubWorldInvasion::ReqGetAllianceMonsterInvadeInfo(core::voidDelegate applied,
                                                       net::SendType sendType) {
  if (!InAlliance()) return;
  Send(
      pc::ReqGetAllianceMonsterInvadeInfo_data{},
      [this, applied = std::move(applied)](
          const std::shared_ptr<pc::RspGetAllianceMonsterInvadeInfo_data>& rsp) {
        // A refusal keeps the old record and the running routine, and neither the views nor
        // `applied` hear of it.
        if (rsp->Error != nDataTables::ErrorCode::EC_None) return;
        Holder().AllianceMonsterInvadeInfo = rsp;
        // Restarted only after the record is stored, since the routine decides from the invasion
        // state whether to wait, ask again or end.
        StartEndAllianceMonsterInvadeTimer();
        NotifyGetAllianceMonsterInvadeInfo();
        if (applied) applied();
      },
      sendType);
}

void HubWorldInvasion::ReqStartMonsterInvade() {
  // Only a granted start leaves the screens for the lord's town on the field.
  Send(pc::ReqStartMonsterInvade_data{},
       [](const std::shared_ptr<pc::RspStartMonsterInvade_data>& rsp) {
         if (rsp->Error != nDataTables::ErrorCode::EC_None) return;
         if (auto* ui = core::services::Get<core::services::HubPopups>()) ui->CloseAllPopups();
         field::MoveField();
       });
}

void HubWorldInvasion::StartEndAllianceMonsterInvadeTimer() {
  // The shared handle keeps this to one end routine: a newer alliance record starts the wait over
  // instead of adding a second one.
  StartCoroutine(IEEndAllianceMonsterInvadeTimer, EndAllianceMonsterInvadeTimer(&Self()));
}

// Looks at the invasion state once a second and ends in one of three ways: the reward delay is
// over, no run is on, or the run's time is up. The alliance reply restarts this routine, so each
// branch that sends requests also returns and leaves the further waiting to the new one.
engine::Routine HubWorldInvasion::EndAllianceMonsterInvadeTimer(GameRoutine* self) {
  bool testAlliance = true;
  // Tells a delay that ran out during this routine from one that was already over when it started.
  bool waitedForRewards = false;
  for (;;) {
    if (testAlliance && !InAlliance()) {
      // Asked once: the run check below answers for a lord who left meanwhile.
      testAlliance = false;
      engine::WaitSeconds second{1};
      co_await second;
    }
    if (rules::GameUtils::CheckWaitRewardTimeMonsterInvade()) {
      // The rewards come after the delay; the records are asked again only after a wait here,
      // so a server still reporting the delay cannot make the reply restart this in a loop.
      if (rules::GameUtils::GetWaitRewardTimeMonsterInvade(HubNet::CurrentServerTime()) > 0) {
        waitedForRewards = true;
        engine::WaitSeconds second{1};
        co_await second;
        // The alliance is tested again after a wait, since the lord may have left meanwhile.
        testAlliance = true;
        continue;
      }
      // With 2 seconds left at the first look, the routine waits and then asks for both records.
      // With 0 left at the first look it ends without asking.
      if (waitedForRewards) {
        core::Debug::Log("EndAllianceMonsterInvadeTimer: the invasion's rewards are due");
        self->ReqGetMonsterInvadeInfo();
        self->ReqGetAllianceMonsterInvadeInfo();
      }
      co_return;
    }
    if (!rules::GameUtils::CheckMonsterInvadeEventStartInAlliance()) {
      core::Debug::Log("EndAllianceMonsterInvadeTimer: no invasion runs");
      co_return;
    }
    // Waits in steps of one second instead of sleeping through the remainder, so a changed record
    // or server time counts at the next look.
    if (rules::GameUtils::GetRemainAllianceMonsterInvadeTime(HubNet::CurrentServerTime()) > 0) {
      engine::WaitSeconds second{1};
      co_await second;
      testAlliance = true;
      continue;
    }
    core::Debug::Log("EndAllianceMonsterInvadeTimer: the invasion's run is over");
    // Both records are asked for, but only the alliance reply starts this routine again. A lord
    // who has left the alliance gets just the first request, as the second one returns early.
    self->ReqGetMonsterInvadeInfo();
    self->ReqGetAllianceMonsterInvadeInfo();
    co_return;
  }
}

void HubWorldInvasion::OpenEventRewardMonsterInvadePopup() {
  using Ranking = std::shared_ptr<pc::RankingInfoForActionPoint>;
  Self().ReqGetCurrentRankings(
      ActionPointRankingType::APRT_MonsterInvadeEvent_Lord,
      ActionPointRankingType::APRT_MonsterInvadeEvent_Alliance,
      [](const Ranking& lord, const Ranking& al) {
        // The popup opens once both rankings are there; it receives the lord's first and the
        // alliance's second, and has to read them in that order.
        OpenPopup(HubPopup::EventRewardMonsterInvade, {std::any(lord), std::any(al)});
      });
}

std::optional<std::vector<int32_t>> HubWorldInvasion::MonsterInvadeLookTarget(
    const pc::MarchLineInfo& line, bool onField, int64_t now) {
  const std::vector<float> from = LinePos(line.PosFrom);
  const std::vector<float> to = LinePos(line.PosTo);
  // Both ends need an x and a y; without them there is no direction to look along and no target.
  if (from.size() < 2 || to.size() < 2) return std::nullopt;
  const int32_t t = InvadeMarchTimeSec();
  // Half a second of movement on the map, two seconds elsewhere (t / 2 in whole seconds); a
  // march time too short to divide leaves the camera on the march.
  const double divisor = onField ? 2.0 * t : static_cast<double>(t / 2);
  // For a march from (0,0) to (100,50) in 10 seconds, the divisor on the field is 20, which leads
  // by (5, 2.5). Elsewhere it is 5, which leads by (20, 10). A time of 1 second gives a divisor of
  // 0 elsewhere and so no lead.
  const double dx = divisor > 0 ? (to[0] - from[0]) / divisor : 0.0;
  const double dy = divisor > 0 ? (to[1] - from[1]) / divisor : 0.0;
  // When no current position can be worked out, the march's starting point stands in for it.
  const auto cur = rules::GameUtils::GetMarchCurPos(&line, false, now).value_or(from);
  if (cur.size() < 2) return std::nullopt;
  // The fraction is cut off, not rounded: a march at (30,15) with a lead of (5, 2.5) gives tile
  // (35,17). Values beyond the int32 range are held at its limits.
  return std::vector<int32_t>{base::TruncSaturate<int32_t>(cur[0] + dx),
                              base::TruncSaturate<int32_t>(cur[1] + dy)};
}

// Asks for the watch tower's list first and searches it in the callback, so the jump uses the
// march's latest line and not an older one.
void HubWorldInvasion::MoveCurrentMonsterInvadePos(const std::string& MarchUUID) {
  Self().ReqDetectMarchingToWatchTower(false, [this, MarchUUID] {
    const auto& watched = field::Field().watchMarchInfo.monsterInvade;
    const pc::MonsterMarchInfoFromWatchTower* march = nullptr;
    // The loop does not stop at a match, so with duplicate ids the last one counts. The pointer
    // reaches into the watch list and is used only inside this callback.
    for (const auto& m : watched)
      if (m.monster.MarchUUID.value_or("") == MarchUUID) march = &m.monster;
    if (!march) {
      OpenNotifyPopup(rules::LocalText("String_UI_WatchTower", 40048));
      return;
    }
    // A march that is listed but has no line ends quietly; the message above is for one that is no
    // longer listed.
    if (!march->Line) return;
    const auto target = MonsterInvadeLookTarget(*march->Line, GameState() == NetGameState::Field,
                                                field::ServerTickCheckObserve());
    if (!target) return;
    core::Debug::Log("MoveCurrentMonsterInvadePos: " + std::to_string((*target)[0]) + "," +
                     std::to_string((*target)[1]));
    field::MoveField(*target);
  });
}

void HubWorldInvasion::OpenUI_NationalTreasureInfoUI() {
  // Without an alliance there is nothing to ask the server, so the screen opens at once with no
  // treasure list.
  if (!InAlliance()) {
    OpenPopup(HubPopup::NationalTreasureInfo, {}, true);
    return;
  }
  Send(pc::ReqMyAllianceNationalTreasureInfo_data{},
       [](const std::shared_ptr<pc::RspMyAllianceNationalTreasureInfo_data>& rsp) {
         OpenPopup(HubPopup::NationalTreasureInfo, {std::any(field::List(rsp->TreasureList))},
                   true);
       });
}

// The delegate is taken by value so that the coroutine keeps its own copy across the wait; a
// reference could be gone by the time the delay ends.
engine::Routine HubWorldInvasion::NotiDelayRoutine(GameRoutine*, float delaySec,
                                                   core::voidDelegate del) {
  engine::WaitSeconds wait{delaySec};
  co_await wait;
  if (del) del();
}

void HubWorldInvasion::NotifyGetAllianceMonsterInvadeInfo() {
  Notify([](core::GameNotification& v) { v.OnGetAllianceMonsterInvadeInfo(); });
}

void HubWorldInvasion::NotifyStartMonsterInvadeMarch() {
  Notify([](core::GameNotification& v) { v.OnStartMonsterInvadeMarch(); });
}

void HubWorldInvasion::NotifyEndMonsterInvadeMarch() {
  Notify([](core::GameNotification& v) { v.OnEndMonsterInvadeMarch(); });
}

}  // namespace routine
