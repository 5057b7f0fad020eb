// Raid monster requests and timers. The raid's appearance has no push of its own: the next raid
// start is taken every second, and it jumps ahead once a start has passed.
#include "routine/world/HubWorldRaid.h"

#include <any>
#include <cmath>
#include <limits>
#include <string>

#include "core/Debug.h"
#include "core/GameConst.h"
#include "core/services/HubRules.h"
#include "core/services/HubTutorial.h"
#include "engine/Engine.h"
#include "protocol/EventCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/NotificationRecords.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/WorldContentCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/march/HubFieldCommon.h"
#include "rules/text/LocalText.h"
#include "tables/groups/BuildingTable.h"

namespace routine {

namespace pc = packet_client2continent;
using core::services::HubPopup;
using field::GameState;
using field::InAlliance;
using field::NetGameState;
using field::OpenPopup;
using nDataTables::ActionPointRankingType;
using nDataTables::ContentsTutorialGroupType;

namespace {

// The remaining time grows by at least this much only when a raid start has passed and the
// next one is a period away; clock corrections move it by far less.
constexpr double kAppearJumpSec = 60;

int CastleLevel() { return field::TownHolder().GetCastleLevel(); }

// The castle level from which the raid popup's tutorial plays: the hall of war's first
// requirement; no row, no tutorial.
std::optional<int> RaidTutorialCastleLevel() {
  // The first level 1 hall of war row in table order decides. Without a loaded table there is no
  // level either, and the caller then skips the tutorial but still opens the popup.
  const auto table = datatables::BuildingTable();
  if (!table) return std::nullopt;
  for (const auto& row : table->Build_Buildings)
    if (row.BuildingType == nDataTables::BuildingType::BT_HallOfWar && row.Level == 1)
      return row.BuildingLevel1;
  return std::nullopt;
}

// Both times are in nanoseconds, so the difference is divided by 1e9. Without the rules service
// the next start lies at the largest int64, which gives a huge wait that shrinks second by second
// and so never looks like a start that has passed. Each side becomes a double before the
// subtraction, which keeps the integers from overflowing.
double SecondsToNextRaidStart() {
  const int64_t now = HubNet::CurrentServerTime();
  auto* rules = core::services::Get<core::services::HubRules>();
  const int64_t next =
      rules ? rules->GetNextResetTime(nDataTables::RepeatWorkType::RWT_RaidEventStartDate, now)
            : std::numeric_limits<int64_t>::max();
  return (static_cast<double>(next) - static_cast<double>(now)) / 1e9;
}

const core::services::HubTutorial* Tutorial() {
  return core::services::Get<core::services::HubTutorial>();
}

}  // namespace

void HubWorldRaid::ReqGetRaidMonsterDetailInfo(
    const Tile& pos, ReplyCallback<pc::RspGetRaidMonsterDetailInfo_data> cb) {
  pc::ReqGetRaidMonsterDetailInfo_data req;
  req.Pos = pos;
  Send(req, std::move(cb));
}

std::optional<HubWorldRaid::Tile> HubWorldRaid::NearestRaidMonster(
    const std::vector<pc::FieldPos>& positions, const Tile& origin) {
  // A missing origin coordinate counts as 0, so an unknown town position measures distances from
  // the map's corner instead of failing.
  const float ox = origin.size() > 0 ? static_cast<float>(origin[0]) : 0.0f;
  const float oy = origin.size() > 1 ? static_cast<float>(origin[1]) : 0.0f;
  std::optional<Tile> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (const auto& p : positions) {
    const auto& pos = field::List(p.Pos);
    if (pos.size() < 2) continue;
    const float dx = static_cast<float>(pos[0]) - ox;
    const float dy = static_cast<float>(pos[1]) - oy;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // The strict comparison keeps the earlier entry on a tie. From origin (10, 10), tiles (13, 14)
    // and (10, 15) both lie 5 away, and whichever comes first in the list stays.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = pos;
    }
  }
  return best;
}

void HubWorldRaid::ReqGetRaidMonsterPos(TileCallback cb) {
  Send(pc::ReqGetRaidMonsterPos_data{},
       [this, cb = std::move(cb)](const std::shared_ptr<pc::RspGetRaidMonsterPos_data>& rsp) {
         const auto nearest =
             NearestRaidMonster(field::List(rsp->RaidMonsterPosInfo), field::MyTownTile());
         // There is also no nearest tile when every position in the reply has fewer than two
         // coordinates, and that case ends in the same toast.
         if (!nearest) {
           OpenNotifyPopup(rules::LocalText("String_UI_EventHall", 87));
           return;
         }
         if (cb) cb(*nearest);
       });
}

void HubWorldRaid::OpenFieldRaidMonsterInfoPopup(const Tile& coordinate) {
  using Ranking = std::shared_ptr<pc::RankingInfoForActionPoint>;
  // Two requests run in sequence: the rankings first, then the monster's detail, and only the
  // second reply opens the popup. The coordinate and both rankings are captured by value because
  // the caller's reference may be gone when the replies arrive.
  Self().ReqGetCurrentRankings(
      ActionPointRankingType::APRT_RaidEvent_Lord, ActionPointRankingType::APRT_RaidEvent_Alliance,
      [this, coordinate](const Ranking& lord, const Ranking& al) {
        ReqGetRaidMonsterDetailInfo(
            coordinate, [coordinate, lord,
                         al](const std::shared_ptr<pc::RspGetRaidMonsterDetailInfo_data>& rsp) {
              const auto level = RaidTutorialCastleLevel();
              if (InAlliance() && level && CastleLevel() >= *level)
                if (auto* town = field::TownService())
                  town->PlayContentsTuto(ContentsTutorialGroupType::CTGT_RaidMonster);
              OpenPopup(
                  HubPopup::FieldRaidMonsterInfo,
                  {std::any(rsp->RaidInfo), std::any(coordinate), std::any(lord), std::any(al)});
            });
      });
}

void HubWorldRaid::OpenRaidEventRewardPopup() {
  using Ranking = std::shared_ptr<pc::RankingInfoForActionPoint>;
  Self().ReqGetCurrentRankings(
      ActionPointRankingType::APRT_RaidEvent_Lord, ActionPointRankingType::APRT_RaidEvent_Alliance,
      [](const Ranking& lord, const Ranking& al) {
        OpenPopup(HubPopup::RaidEventReward, {std::any(lord), std::any(al)});
      });
}

void HubWorldRaid::MoveToRaidMonster() {
  ReqGetRaidMonsterPos([this](const Tile& tile) { MoveToRaidMonsterTile(tile); });
}

// On the world map the view moves at once. From my town the centre is stored first and the state
// changed afterwards. In any other state the call does nothing.
void HubWorldRaid::MoveToRaidMonsterTile(const Tile& tile) {
  const NetGameState state = GameState();
  if (state == NetGameState::Field) {
    if (auto* ui = core::services::Get<core::services::NetworkPopups>()) ui->CloseAllPopups();
    if (auto& move = GetFieldHooks().moveViewport) move(tile);
  } else if (state == NetGameState::MyTown) {
    // The map is laid around the centre when it comes up.
    field::Field().centerCoordinate = tile;
    if (auto& before = GetFieldHooks().setBeforeCenterCoordinate) before(tile);
    // The state change comes last, since the new map reads the centre as it comes up. The march
    // list around the tile is requested from the callback, and the tile is copied into it because
    // it runs later.
    auto& change = GetFieldHooks().changeStateToField;
    if (!change) return;
    change([this, tile] { Self().NotifyMarchListByViewportOfBothForMonsterPointer(tile); });
  }
}

// ---- The continent map's tick ----------------------------------------------------------------

void HubWorldRaid::StartContinentMapRaidTimer() {
  StartCoroutine(IEContinentMapRaidTimer, ContinentMapRaidTimer(&Self()));
}

void HubWorldRaid::StopContinentMapRaidTimer() {
  StopCoroutineAfterNullCheck(IEContinentMapRaidTimer);
}

// Ticks the views once per frame and never ends by itself; StopContinentMapRaidTimer has to stop
// it through its handle.
engine::Routine HubWorldRaid::ContinentMapRaidTimer(GameRoutine* self) {
  for (;;) {
    self->NotiContinentMapRaidTimer();
    co_await engine::NextFrame{};
  }
}

void HubWorldRaid::NotiContinentMapRaidTimer() {
  Notify([](core::GameNotification& v) { v.OnUpdateContinentMapRaidTimer(); });
}

// ---- The appearance ----------------------------------------------------------------------------

void HubWorldRaid::StartCoroutineNotiAppearRaidMonster() {
  StartCoroutine(IENotiAppearRaidMonster, CoroutineNotiAppearRaidMonster(&Self()));
}

// Detects a start by comparing two readings a second apart. Normally 100 is followed by 99, and 99
// > 160 is false. When a start passes, a reading of 0.4 may be followed by 86399.4, which exceeds
// 60.4 and counts as an appearance.
engine::Routine HubWorldRaid::CoroutineNotiAppearRaidMonster(GameRoutine* self) {
  double last = SecondsToNextRaidStart();
  for (;;) {
    const double remain = SecondsToNextRaidStart();
    const bool appeared = remain > last + kAppearJumpSec;
    // Updated before the tutorial and castle level are tested, so a start that passes during a
    // forced tutorial or below the level limit is dropped and not announced late.
    last = remain;
    const auto* tutorial = Tutorial();
    const bool forced = tutorial && tutorial->IsForcedTutoState();
    if (!forced && appeared && CastleLevel() >= core::GameConst::RaidMonsterNotiLimitTownLv) {
      engine::WaitSeconds second{1};
      co_await second;
      // The fresh routine waits for the start after this one.
      self->StartCoroutineNotiAppearRaidMonster();
      core::Debug::Log("CoroutineNotiAppearRaidMonster: the raid monster appeared");
      self->NotifyAppearRaidMonster();
      if (tutorial &&
          tutorial->CheckPlayableTutorial(ContentsTutorialGroupType::CTGT_RaidMonsterAppear))
        self->StartCoroutine(self->IERaidMonsterTutorial, CheckRaidMonsterTutorialTimer(self));
      // The routine started above has taken over the watch, so this one must end here; looping on
      // would announce later raids twice.
      co_return;
    }
    engine::WaitSeconds second{1};
    co_await second;
  }
}

// Waits frame by frame for a moment when the tutorial can play: in my town, no popup open, in an
// alliance. Once the summed frame times exceed the limit it gives up without playing.
engine::Routine HubWorldRaid::CheckRaidMonsterTutorialTimer(GameRoutine* self) {
  double waited = 0;
  for (;;) {
    waited += self->GetEngine().DeltaTime();
    if (waited > core::GameConst::RaidMonsterTutorialTimeLimit) co_return;
    auto* ui = core::services::Get<core::services::HubPopups>();
    // Without the popup service no popup counts as open. Once the conditions hold the wait ends,
    // even if there is no town service to play the tutorial.
    if (GameState() == NetGameState::MyTown && !(ui && ui->IsAnyPopupOpen()) && InAlliance()) {
      if (auto* town = field::TownService())
        town->PlayContentsTuto(ContentsTutorialGroupType::CTGT_RaidMonsterAppear);
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

void HubWorldRaid::NotifyAppearRaidMonster() {
  Notify([](core::GameNotification& v) { v.OnAppearRaidMonster(); });
}

void HubWorldRaid::NotifyOnKillRaidMonster(const pc::NotiKillRaidMonster_data& data) {
  Notify([&](core::GameNotification& v) { v.OnKillRaidMonster(data); });
}

}  // namespace routine
