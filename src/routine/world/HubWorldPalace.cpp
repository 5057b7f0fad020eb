// Palace summaries and the siege clock. The volley clock runs every frame, so an overdue shot
// asks for the viewport once and then waits (for the answer, or a back-off when none comes),
// never once per frame.
#include "routine/world/HubWorldPalace.h"

#include <algorithm>
#include <string>

#include "base/NanoTicks.h"
#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "core/services/HubTown.h"
#include "core/services/NetworkPopups.h"
#include "core/services/Services.h"
#include "core/services/WorldViews.h"
#include "engine/Log.h"
#include "protocol/BattleRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/WorldContentCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/field/PalaceRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/PalaceTable.h"

namespace routine {

namespace pc = packet_client2continent;

namespace {

// Keeps the stored palace summaries fresh and turns them into a war state, timed warnings and
// ballista volleys. A summary reply is stored in one of two slots, the home one or the observing
// one, and then restarts the warning countdown, which reads the slot that matches the current
// observe state. While a continent is observed, a second timer asks again once the stored siege
// time has passed. The volley clock reads the home summary and the palace record of the viewport,
// so it stays idle until both are there and a siege runs.
constexpr int64_t kSec = 1000000000;
// How long an unanswered overdue-shot request blocks the next one, and the pause after an
// answer that still leaves the shot overdue.
constexpr int64_t kShotRequestTimeout = 5 * kSec;
constexpr int64_t kShotRequestBackOff = 1 * kSec;

core::cPalaceInfo* Palace() { return core::GameData::PalaceInfo.get(); }

bool Observing() { return core::GameData::FieldInfo()->checkObserveContinent; }

// Works on a copy, so filling in the default palace type leaves the reply's own record unchanged.
// A null summary stays null, which clears the slot it is assigned to.
std::shared_ptr<pc::ShortPalaceSummaryInfo> Stored(
    const std::shared_ptr<pc::ShortPalaceSummaryInfo>& s) {
  if (!s) return nullptr;
  auto copy = std::make_shared<pc::ShortPalaceSummaryInfo>(*s);
  if (copy->ContinentPalaceType == 0) copy->ContinentPalaceType = 1;  // CPTG_Default
  return copy;
}

// Returns the viewport's palace only when it has a type and stands exactly on the palace
// coordinate; otherwise null. The pointer belongs to the viewport data, so use it at once and do
// not keep it across a new viewport reply.
const pc::FieldPalaceObjShortInfo* ViewportPalace() {
  const auto& view = core::GameData::FieldInfo()->RspFieldViewport_data;
  if (!view || !view->FieldPalace || view->FieldPalace->FOType == 0) return nullptr;
  const auto& pos = view->FieldPalace->Pos;
  if (!pos || pos->size() < 2 || (*pos)[0] != core::GameConst::PalacePositioX ||
      (*pos)[1] != core::GameConst::PalacePositioY)
    return nullptr;
  return view->FieldPalace.get();
}

// Also false when the popup service is not registered.
bool InField() {
  auto* ui = core::services::Get<core::services::NetworkPopups>();
  return ui && ui->CurrentGameState() == core::services::NetGameState::Field;
}

}  // namespace

// Derives the state in order of precedence: a running siege is War; otherwise the state starts as
// Protected and is raised to WarReady or, failing that, EnthronmentReady. Protected is written
// first, so the early returns below never leave a stale state behind.
void HubWorldPalace::SetPalaceWarType() {
  core::cPalaceInfo* palace = Palace();
  if (!palace) return;
  using core::PalaceWarType;
  const pc::ShortPalaceSummaryInfo* s = palace->shortPalaceSummaryInfo.get();
  const bool siege = s && s->IsStartSiege;
  palace->palaceWarType = siege ? PalaceWarType::War : PalaceWarType::Protected;
  if (siege) return;
  const auto& view = core::GameData::FieldInfo()->RspFieldViewport_data;
  const std::string occupier =
      view && view->FieldPalace ? view->FieldPalace->OccupierLordUUID.value_or("") : "";
  using nDataTables::IdentificationFriendOrFoeType;
  const auto side = rules::GameUtils::GetIdentificationFriendOrFoeTypeUseLordID(occupier);
  const bool friendly = side == IdentificationFriendOrFoeType::IFFT_User ||
                        side == IdentificationFriendOrFoeType::IFFT_Ally;
  // A missing summary counts as siege time 0, so the difference is negative and falls below the
  // ready time just as a siege time already past does.
  const int64_t untilSiege =
      base::SaturatingSub(s ? s->SiegeNextTime : 0, HubNet::CurrentServerTime());
  if (untilSiege < base::SecToNano(core::GameConst::PalaceWarDefenseReadyTimeSec) && friendly) {
    palace->palaceWarType = PalaceWarType::WarReady;
    return;
  }
  const bool noEmperor = !s || s->EmperorLordUUID.value_or("").empty();
  // Enthronement needs all three: time left on the enthronement clock, a lord holding the palace,
  // and no emperor named in the summary.
  if (rules::GameUtils::GetRemainEmperorEnthronmentTick() >= 1 && !occupier.empty() && noEmperor)
    palace->palaceWarType = PalaceWarType::EnthronmentReady;
}

void HubWorldPalace::ReqGetShortPalaceSummaryInfo(net::NetworkClientType clientType,
                                                  core::voidDelegate done) {
  Send(
      pc::ReqGetShortPalaceSummaryInfo_data{},
      [this, clientType,
       done = std::move(done)](const std::shared_ptr<pc::RspGetShortPalaceSummaryInfo_data>& rsp) {
        // The observe state is read when the reply arrives, not when the request was sent. A reply
        // on another connection than Main fills the home slot and starts the war timer; a Main
        // reply received while observing goes to the observing slot and sends no notification.
        if (clientType != net::NetworkClientType::Main) {
          RspGetShortPalaceSummaryInfo(*rsp);
          StartCoroutine(IEPalaceWarTimer, CoroutinePalaceWarTimer(&Self()));
        } else if (Observing()) {
          RspGetShortPalaceSummaryInfoObserving(*rsp);
        } else {
          RspGetShortPalaceSummaryInfo(*rsp);
        }
        // Must follow the store above, because the countdown takes its siege flag and time from
        // the stored summary.
        StartPalaceNotiTimer();
        if (done) done();
      },
      net::SendType::None, clientType);
}

void HubWorldPalace::RspGetShortPalaceSummaryInfo(
    const pc::RspGetShortPalaceSummaryInfo_data& rsp) {
  if (auto* palace = Palace()) palace->shortPalaceSummaryInfo = Stored(rsp.ShortPalaceSummaryInfo);
  NotifyGetShortPalaceSummaryInfo();
}

void HubWorldPalace::RspGetShortPalaceSummaryInfoObserving(
    const pc::RspGetShortPalaceSummaryInfo_data& rsp) {
  if (auto* palace = Palace())
    palace->shortPalaceSummaryInfoForObserving = Stored(rsp.ShortPalaceSummaryInfo);
}

void HubWorldPalace::ReqGetDetailPalaceSummaryInfo(net::SendType sendType,
                                                   core::voidDelegate done) {
  Send(
      pc::ReqGetDetailPalaceSummaryInfo_data{},
      [this,
       done = std::move(done)](const std::shared_ptr<pc::RspGetDetailPalaceSummaryInfo_data>& rsp) {
        RspGetDetailPalaceSummaryInfo(*rsp);
        if (done) done();
      },
      sendType);
}

void HubWorldPalace::RspGetDetailPalaceSummaryInfo(
    const pc::RspGetDetailPalaceSummaryInfo_data& rsp) {
  auto* palace = Palace();
  if (!palace) return;
  // A list missing from the reply empties the stored one, so old posts do not survive. Treasures
  // differ: an empty list is replaced below by the one built from the table.
  palace->palacePostList = rsp.PalacePostInfoList.value_or(std::vector<pc::PalacePostInfo>{});
  palace->palaceTreasureList =
      rsp.PalaceTreasureInfoList.value_or(std::vector<pc::PalaceTreasureInfo>{});
  (Observing() ? palace->shortPalaceSummaryInfoForObserving : palace->shortPalaceSummaryInfo) =
      Stored(rsp.ShortPalaceSummaryInfo);
  if (palace->palaceTreasureList.empty())
    palace->palaceTreasureList = rules::GameUtils::GetPalaceTreasureListFromTable();
  StartPalaceNotiTimer();
  NotifyGetDetailPalaceSummaryInfo();
}

void HubWorldPalace::StartPalaceNotiTimer() {
  auto* palace = Palace();
  if (!palace) return;
  // With no summary the siege time passed on is 0, which lies far in the past, so no row with a
  // positive time qualifies and the countdown ends at once.
  const auto& summary =
      Observing() ? palace->shortPalaceSummaryInfoForObserving : palace->shortPalaceSummaryInfo;
  StartCoroutine(IEPalaceNotiTimer,
                 CoroutinePalaceNotiTimer(&Self(), summary && summary->IsStartSiege,
                                          summary ? summary->SiegeNextTime : 0));
}

// Siege flag and time are fixed when the routine starts; a changed siege time takes effect only
// through StartPalaceNotiTimer.
engine::Routine HubWorldPalace::CoroutinePalaceNotiTimer(GameRoutine* self, bool isStartSiege,
                                                         int64_t siegeNextTime) {
  auto* town = core::services::Get<core::services::HubTown>();
  if (isStartSiege || (town && town->IsPlayingForcedTuto())) co_return;
  auto remain = [siegeNextTime] {
    return (siegeNextTime - HubNet::CurrentServerTime()) / kSec;  // truncated toward zero
  };
  std::vector<int64_t> times;
  const int64_t r = remain();
  // Keeps only warnings still ahead. With 700 s left, rows of 900, 600 and 60 leave 600 and 60, so
  // joining late does not replay the 900 s warning.
  for (const auto& row : datatables::PalaceTable()->PalaceBattle_NotiTime)
    if (row.NotiTimeSec <= r) times.push_back(row.NotiTimeSec);
  std::sort(times.begin(), times.end(), std::greater<>());
  while (!times.empty()) {
    // Strictly less, on truncated seconds: the 600 s warning waits while 600.5 s (read as 600)
    // remain and opens at 599.9 s (read as 599). One entry is removed per pass, so popups come at
    // least a second apart.
    if (remain() < times.front()) {
      self->OpenNotifyPopup(rules::LocalText(
          "String_Explain_NotiPopup", 58,
          rules::GameUtils::GetTimeTextUseSec4(static_cast<int32_t>(times.front()))));
      times.erase(times.begin());
    }
    engine::WaitSeconds second{1};
    co_await second;
  }
}

engine::Routine HubWorldPalace::CoroutinePalaceWarTimer(GameRoutine* self) {
  for (;;) {
    // Ends by itself once observing stops, so leaving the observed continent needs no explicit
    // stop.
    if (!Observing()) co_return;
    auto* palace = Palace();
    const auto* s = palace ? palace->shortPalaceSummaryInfo.get() : nullptr;
    if (s && !s->IsStartSiege && s->SiegeNextTime != 0 &&
        s->SiegeNextTime < HubNet::CurrentServerTime()) {
      self->ReqGetShortPalaceSummaryInfo(net::NetworkClientType::Sub);
      // Ends after asking once; a successful Sub reply starts this timer again with the new siege
      // time. Staying in the loop would repeat the request every second until the answer came.
      co_return;
    }
    engine::WaitSeconds second{1};
    co_await second;
  }
}

void HubWorldPalace::UpdatePalaceBallistaAttack() {
  auto* palace = Palace();
  if (!InField() || !palace || !palace->shortPalaceSummaryInfo ||
      !palace->shortPalaceSummaryInfo->IsStartSiege)
    return;
  const pc::FieldPalaceObjShortInfo* record = ViewportPalace();
  if (!record) return;
  const int64_t now = HubNet::CurrentServerTick();
  const int64_t next =
      base::SaturatingAdd(record->BallistaShotTick,
                          base::SecToNano(core::GameConst::BallistaAttackToPalacePeriodTimeSec));
  const int64_t remaining = base::SaturatingSub(next, now);
  // Truncation makes the volley start earlier than the animation length suggests: with 2.9 s left
  // this is 2, which is within the default 2.5, so the trigger falls just under 3 s before the
  // shot.
  const int64_t remainingSec = remaining / kSec;
  NotifyUpdatePalaceBallistaAttackSec(remainingSec);
  if (static_cast<float>(remainingSec) <= attackAnimationSec && !attackedBallista) {
    const int64_t start = palace->shortPalaceSummaryInfo->SiegeStartTick;
    core::Debug::Log("GameRoutine: ballista volley; siege start " + std::to_string(start) + ", " +
                     std::to_string(base::SaturatingSub(now, start) / kSec) + " s in, " +
                     std::to_string(remainingSec) + " s left, next " + std::to_string(next));
    // This runs every frame, so the flag holds the volley to one per shot. It is lifted after the
    // animation time plus 5 s, 7.5 s by default.
    attackedBallista = true;
    CheckAttackPalaceBallista();
    DelayVoidDelegate(attackAnimationSec + 5.0f, [] {
      // The hub may be gone when the delay ends, hence the lookup by instance instead of a
      // captured pointer.
      if (!GameRoutine::HasInstance()) return;
      GameRoutine::instance()->attackedBallista = false;
      core::Debug::Log("GameRoutine: the ballistas may shoot again");
    });
  }
  // Tests the exact remainder, since the truncated seconds already read 0 during the last second
  // before the shot.
  if (remaining > 0) return;
  if (now < shotRequestAllowedTick_) return;
  auto* field = core::services::Get<core::services::WorldField>();
  if (!field) return;
  core::Debug::Log("GameRoutine: the ballista shot is due; asking for the palace's next one");
  shotRequestInFlight_ = true;
  // Set before the request so that the next frame is already blocked. The answer then replaces the
  // 5 s block with a shorter one: asked at 100 s and answered at 100.2 s, the next request may go
  // out at 101.2 s instead of 105 s.
  shotRequestAllowedTick_ = now + kShotRequestTimeout;
  field->ReqObjectByFieldViewportBoth([] {
    if (!GameRoutine::HasInstance()) return;
    auto* hub = GameRoutine::instance();
    hub->HubWorldPalace::shotRequestInFlight_ = false;
    hub->HubWorldPalace::shotRequestAllowedTick_ =
        HubNet::CurrentServerTick() + kShotRequestBackOff;
  });
}

void HubWorldPalace::CheckAttackPalaceBallista() {
  // Skips the volley only when both the palace and the ballista records are empty; either one is
  // enough to go on.
  if (rules::GameUtils::CheckEmptyFieldPalaceObjShortInfo() &&
      rules::GameUtils::CheckEmptyFieldPalaceBallistaInfo())
    return;
  AttackPalaceBallista();
}

void HubWorldPalace::AttackPalaceBallista() { NotifyFieldPalaceBallistaAttack(); }

void HubWorldPalace::NotifyFieldPalaceBallistaAttack() {
  const auto& view = core::GameData::FieldInfo()->RspFieldViewport_data;
  if (!view) return;
  // Stands in for an absent palace. Its empty holder matches nobody, so every ballista with a lord
  // then counts as a shooter.
  const pc::FieldPalaceObjShortInfo none;
  const pc::FieldPalaceObjShortInfo& palace = view->FieldPalace ? *view->FieldPalace : none;
  std::vector<uint16_t> shooters;
  for (const auto& b :
       view->FieldPalaceFortress.value_or(std::vector<pc::FieldPalaceObjShortInfo>{})) {
    const std::string occupier = b.OccupierLordUUID.value_or("");
    if (occupier.empty()) continue;
    const std::string alliance = b.AllianceUUID.value_or("");
    // Ballistas held by the palace's own side do not shoot. With an alliance the alliances are
    // compared, so two lords of one alliance are the same side; without one, the lord IDs are.
    const bool sameHolder = alliance.empty() ? occupier == palace.OccupierLordUUID.value_or("")
                                             : alliance == palace.AllianceUUID.value_or("");
    if (!sameHolder) shooters.push_back(b.FOType);
  }
  if (auto* volley = core::services::Get<core::services::PalaceVolley>())
    volley->AttackPalaceBallista(shooters);
}

// The value turns negative once the shot is a full second or more overdue, so listeners must cope
// with that.
void HubWorldPalace::NotifyUpdatePalaceBallistaAttackSec(int64_t remainSec) {
  Notify([remainSec](core::GameNotification& v) { v.OnUpdatePalaceBallistaAttackSec(remainSec); });
}
void HubWorldPalace::NotifyGetShortPalaceSummaryInfo() {
  Notify([](core::GameNotification& v) { v.OnGetShortPalaceSummaryInfo(); });
}
void HubWorldPalace::NotifyGetDetailPalaceSummaryInfo() {
  Notify([](core::GameNotification& v) { v.OnGetDetailPalaceSummaryInfo(); });
}

}  // namespace routine
