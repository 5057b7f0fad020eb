// The trade coach of the town: it drives in during the last appearSec seconds before its goods
// can be gathered, stands at its stop until they are gathered, drives away for appearSec
// seconds and stays out of sight until it is due again. Its place is computed from the server
// clock every frame, so it is right whenever the town is opened.
//
//   auto* coach = coachObj->AddComponent<town::CoachMoving>();
//   coach->waypointList = {entry, stop};
//   coach->cargo = goods;
//
// The schedule is GameData::MyTownInfo->TownCoachInfo_data; the clock is
// TownServices::GetServerTime (nanoseconds).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "engine/Math.h"
#include "widgets/ScreenDump.h"

namespace town {

class CoachMoving : public core::GameNotification, public widgets::DumpDetail {
 public:
  enum class CoachType { In = 0, Wait = 1, Out = 2, Blind = 3 };

  std::vector<engine::Object*> waypointList;  // 0: entry and exit, 1: the stop
  int appearSec = 30;
  engine::Object* cargo = nullptr;
  engine::Vec3 inEuler, outEuler;
  int64_t appearNanoSec = 0;
  CoachType coachType = CoachType::Blind;

  void SetCoachType(CoachType type);
  void TownCoachMove();

  void OnFinishTownCoachTimer() override { SetCoachType(CoachType::Wait); }
  void OnGatherTownCoachItem() override { SetCoachType(CoachType::Out); }
  // Where the coach is in its round: its place alone does not tell "away" from "coming".
  std::string DumpText() const override;

 protected:
  void Init() override;
  void OnEnable() override;
  void Update() override { TownCoachMove(); }

 private:
  bool Schedule(int64_t& last, int64_t& can) const;
  void Place(int from, int to, float fraction);
  void Play(const char* clip);
};

}  // namespace town
