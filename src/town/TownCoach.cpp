/*
 * Places the town's coach purely from the server time and the last and next gather times, so it
 * needs no stored progress. Init picks the state when the coach is enabled again, SetCoachType
 * applies its pose, and TownCoachMove then moves the coach between two waypoints or changes its
 * state.
 */
#include "town/TownCoach.h"

#include <algorithm>

#include "base/NanoTicks.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/Animation.h"
#include "engine/Object.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "town/TownServices.h"

namespace town {

namespace {
int64_t Now() {
  auto* s = Services();
  return s ? s->GetServerTime() : 0;
}
}  // namespace

bool CoachMoving::Schedule(int64_t& last, int64_t& can) const {
  const auto& town = core::GameData::MyTownInfo;
  // Any missing part of the town data gives false, and the callers then leave the coach as it is.
  if (!town || !town->TownCoachInfo_data || !town->TownCoachInfo_data->Info) return false;
  last = town->TownCoachInfo_data->Info->LastGatherTime;
  can = town->TownCoachInfo_data->Info->CanGatherTime;
  return true;
}

std::string CoachMoving::DumpText() const {
  switch (coachType) {
    case CoachType::In:
      return "coach=In";
    case CoachType::Wait:
      return "coach=Wait";
    case CoachType::Out:
      return "coach=Out";
    case CoachType::Blind:
      return "coach=Blind";
  }
  return {};
}

void CoachMoving::OnEnable() {
  // The hub's countdown restarts with the coach; the state follows from the clock.
  if (auto* s = Services()) s->StartTownCoachTimer();
  // Before the component has started, this call is skipped.
  if (HasStarted()) Init();
}

void CoachMoving::Init() {
  appearNanoSec = base::SecToNano(static_cast<int64_t>(appearSec));
  int64_t last = 0, can = 0;
  if (!Schedule(last, can)) return;
  int64_t now = Now();
  // With appearSec 10, a gather due in 4 s gives In. Due in 30 s with the last one 3 s ago gives
  // Out, and with the last one 20 s ago Blind. The saturating subtraction keeps extreme times from
  // wrapping round.
  if (base::SaturatingSub(can, now) < appearNanoSec) {
    SetCoachType(CoachType::In);
  } else if (base::SaturatingSub(now, last) < appearNanoSec) {
    SetCoachType(CoachType::Out);
  } else {
    SetCoachType(can < now ? CoachType::Wait : CoachType::Blind);
  }
}

void CoachMoving::Play(const char* clip) {
  if (auto* a = GetObject().GetComponent<engine::Animation>()) a->Play(clip);
}

void CoachMoving::Place(int from, int to, float fraction) {
  // Both waypoints must exist, as from and to are the indexes 0 and 1.
  if (waypointList.size() < 2 || !waypointList[0] || !waypointList[1]) return;
  engine::Vec3 a = waypointList[from]->Position(), b = waypointList[to]->Position();
  GetObject().SetPosition(a + (b - a) * std::clamp(fraction, 0.0f, 1.0f));
}

void CoachMoving::SetCoachType(CoachType type) {
  coachType = type;
  engine::Object& o = GetObject();
  switch (type) {
    case CoachType::In:
      o.SetLocalEulerAngles(inEuler);
      if (cargo) cargo->SetActive(true);
      Play("Walk");
      break;
    case CoachType::Wait:
      if (waypointList.size() > 1 && waypointList[1]) o.SetPosition(waypointList[1]->Position());
      Play("Idle");
      break;
    case CoachType::Out:
      o.SetLocalEulerAngles(outEuler);
      if (cargo) cargo->SetActive(false);
      Play("Walk");
      break;
    case CoachType::Blind:
      // Hidden by distance while the object stays active; Place brings it back during In.
      o.SetPosition({10000, 10000, 10000});
      break;
  }
}

void CoachMoving::TownCoachMove() {
  int64_t last = 0, can = 0;
  // appearNanoSec is the divisor below, so zero or less must stop here.
  if (!Schedule(last, can) || appearNanoSec <= 0) return;
  int64_t now = Now();
  auto a = static_cast<float>(appearNanoSec);
  switch (coachType) {
    case CoachType::Blind:
      if (base::SaturatingSub(can, now) < appearNanoSec) SetCoachType(CoachType::In);
      break;
    case CoachType::Out:
      if (base::SaturatingAdd(last, appearNanoSec) < now) {
        SetCoachType(CoachType::Blind);
      } else {
        // Leaves from waypoint 1 to 0: 4 s after the last gather, with a window of 10 s, it has
        // covered 0.4 of the way.
        Place(1, 0, static_cast<float>(base::SaturatingSub(now, last)) / a);
      }
      break;
    case CoachType::In:
      // With 4 s left of 10 the coach is at 0.6 of the way from waypoint 0 to 1. Once the time has
      // passed the fraction exceeds 1, and Place clamps it so the coach stands at waypoint 1.
      if (appearNanoSec >= base::SaturatingSub(can, now))
        Place(
            0, 1,
            static_cast<float>(base::SaturatingSub(appearNanoSec, base::SaturatingSub(can, now))) /
                a);
      break;
    case CoachType::Wait:
      break;
  }
}

}  // namespace town
