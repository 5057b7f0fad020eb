// The client's model of one march on the world map: the server's straight line cut into pieces
// at the tile borders (each taking time by its terrain), placed by the server clock when it is
// built and then walked border by border every frame, changing speed where the terrain does.
//
//   field::MarchInfo info(record, now);   // a single march or a rally
//   info.SetCurpos(now);                  // every frame; info.curPos is where it stands
//   info.ResetliMarchSpeedByTile(newEndTick, now);   // after a speed-up
//
// Hazards: a broken line (no length, off the continent, no duration, not finite) stands still
// at its end; main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/FieldMarches.h"
#include "protocol/CoreRecords.h"
#include "protocol/MarchRecords.h"
#include "rules/march/MarchPath.h"

namespace field {

// The state and purpose numbers of the march records (SingleMarchCurrentState,
// SingleMarchPurpose, MultiMarchCurrentState, MultiMarchPurpose) the march views compare.
namespace marchcode {
inline constexpr uint16_t kMovingToDest = 1, kArrived = 2, kReturning = 4;
inline constexpr uint16_t kAttack = 1, kScout = 2, kSupportTroop = 3, kSupportResource = 4,
                          kJoinMulti = 5, kWithdrawResource = 6, kDonateResource = 7, kAutoHunt = 8;
inline constexpr uint16_t kMultiMovingToDest = 2, kMultiArrived = 3, kPlunder = 1;
}  // namespace marchcode

// "Now" for everything on the field: the observed continent's server tick (0 without a link).
int64_t ObservedServerTick();

struct MarchInfo {
  std::vector<packet_client2continent::EntryMarchObj> liEntryUnitObj;
  std::string MarchUUID, lordID, multiMarchUUID, allianceID;
  uint16_t plunderedGreatManType = 0;
  int32_t invadeStage = 0;
  packet_client2continent::TroopObj Troop;
  // Unit vector of the line in the ground plane as (dx, 0, dy).
  std::array<float, 3> direction{};
  std::vector<float> PosFrom, PosTo;
  std::vector<double> curPos;
  float tileSpeed = 0;
  float speed = 0;
  int64_t BeginTick = 0, EndTick = 0, MarchDuration = 0, curTick = 0;
  uint16_t Progress = 0, Purpose = 0, FOType = 0;
  bool isMine = false, isMulti = false, attackLeader = false;
  uint8_t townLV = 0;
  uint64_t decoration = 0;
  uint16_t CargoStackableType = 0;
  // The pieces the model was built from; the end of the last one is where the walk halts.
  std::vector<rules::MarchSpeedByTile> liMarchSpeedByTile;

  MarchInfo() = default;
  MarchInfo(const core::FieldSingleMarch_Cla& r, int64_t now);
  MarchInfo(const packet_client2continent::FieldMultiMarch& m, int64_t now);
  // The same at the observed server tick.
  static MarchInfo From(const core::FieldSingleMarch_Cla& r);
  static MarchInfo From(const packet_client2continent::FieldMultiMarch& m);

  bool GetCheckStopForwardFromDestination() const;
  static packet_client2continent::TroopObj GetLiEntryUnitObjToTroopObj(
      const std::vector<packet_client2continent::EntryMarchObj>& entries);
  std::array<double, 2> GetCurpos(const rules::MarchSpeedByTile& piece, int64_t beginTick,
                                  double prevPieceEndSec, int64_t now) const;
  std::array<double, 2> CorrecCurpos(std::array<double, 2> pos) const;
  void SetCurpos(int64_t now);
  void SetCurpos_MonsterInvade(int64_t now);
  void ResetliMarchSpeedByTile(int64_t newEndTick, int64_t now);

 private:
  void Place(int64_t now, const std::vector<float>* serverPos);
  bool Broken() const;
  void StandAtEnd();
  void SetPos(double x, double y);
};

}  // namespace field
