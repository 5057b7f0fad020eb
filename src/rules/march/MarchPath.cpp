/*
 * Computes where a march is at a given tick by cutting its straight line into one piece per
 * crossed tile and timing each piece by the terrain's speed. Walk builds the pieces with
 * cumulative raw times; GetMarchSpeedByTile fits them to the march's duration and ticks,
 * optionally halts the march before its target, and drops pieces already passed. The position and
 * cell functions then pick the current piece from that result. Times handed between these steps
 * are cumulative, so each piece starts when the one before it ends, and that order must be kept.
 */
#include "rules/march/MarchPath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/SaturatingCast.h"
#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "core/GameData.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/CoreRecords.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/MarchRecords.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/march/MarchKinds.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/FieldTable.h"
#include "tables/groups/UnitTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using Vec = std::array<double, 2>;

namespace {

// Returns 0 without a transport, like ServerTick in MarchKinds.cpp, but asks for the tick through
// CurServerTickCheckObserve. The overloads that take now bypass it.
int64_t ObservedTick() {
  const auto* net = core::services::Get<core::services::Transport>();
  return net ? net->CurServerTickCheckObserve() : 0;
}

std::string Four(float a, float b, float c, float d) {
  return std::to_string(a) + " / " + std::to_string(b) + " / " + std::to_string(c) + " / " +
         std::to_string(d);
}

// The slowest positive speed the terrain table lists; a tile whose factor is 0 (or less) moves
// at it, so the walk never divides by zero.
float SlowestTerrainSpeed() {
  // Here 0 means that no speed has been found yet. Speeds 0, 2 and 0.5 give 0.5; a table with no
  // positive speed gives 1.
  float slowest = 0;
  for (const auto& row : datatables::FieldTable()->Tile_Attribute)
    if (row.Tile_MarchSpeed > 0 && (slowest == 0 || row.Tile_MarchSpeed < slowest))
      slowest = row.Tile_MarchSpeed;
  return slowest > 0 ? slowest : 1.0f;
}

float TerrainSpeedAt(int32_t x, int32_t y) {
  const auto* row = GetTileAttribute({x, y});
  // A tile without a row counts as speed 1, whereas a row with a speed of 0 or less is logged and
  // gets the slowest listed speed.
  if (!row) return 1.0f;
  if (row->Tile_MarchSpeed > 0) return row->Tile_MarchSpeed;
  core::Debug::Log("terrain speed " + std::to_string(row->Tile_MarchSpeed) + " at " +
                   std::to_string(x) + "," + std::to_string(y) + ": the slowest terrain is used");
  return SlowestTerrainSpeed();
}

bool LineOnContinent(float x0, float y0, float ex, float ey) {
  return IsInContinentIndex(x0) && IsInContinentIndex(y0) && IsInContinentIndex(ex) &&
         IsInContinentIndex(ey);
}

// Only the stored points are narrowed to float; Walk carries on from the double values.
MarchPoint Point(const Vec& v) { return {static_cast<float>(v[0]), static_cast<float>(v[1])}; }

// Steps 2 to 4 of the walk: the pieces with unscaled cumulative times (the last is the end).
std::vector<MarchSpeedByTile> Walk(float x0, float y0, float ex, float ey) {
  // The two ends must differ. With dx and dy both 0 neither end test in the loop applies, and it
  // would run to its guard, so callers reject equal points first.
  const float dx = ex - x0;
  const float dy = ey - y0;
  const auto [sx, ax] = GetSignAbs(dx);
  const auto [sy, ay] = GetSignAbs(dy);
  std::vector<MarchSpeedByTile> pieces;
  Vec c{x0, y0};
  double t = 0;
  // A line on the continent crosses at most two borders per tile of its length.
  for (int guard = 0; guard < 4 * 1024; ++guard) {
    // Two candidates are worked out from c: where the line meets the next horizontal border, and
    // where it meets the next vertical one. Both are derived from the original start and not from
    // the previous piece, so rounding errors do not add up.
    const double ny = GetNextStep(c[1], sy);
    const Vec atY{dy != 0 ? x0 + dx * static_cast<float>(ny - y0) / dy : c[0], ny};
    const double lenY = GetLen(c, atY);
    const double nx = GetNextStep(c[0], sx);
    const Vec atX{nx, dx != 0 ? y0 + dy * static_cast<float>(nx - x0) / dx : c[1]};
    const double lenX = GetLen(c, atX);
    // The nearer border wins, and an axis without movement is never chosen. At a tile corner both
    // are equally far and atY is taken; it lies on both borders, so the next step leaves both
    // behind. From (0.5, 0.5) to (3.5, 3.5) the pieces end at 1, 2, 3 and 3.5 on both axes.
    const Vec p = (dy == 0 || (dx != 0 && lenX < lenY)) ? atX : atY;
    // Stops before a border beyond the target; the stretch left over is added after the loop, so
    // the list is never empty.
    if ((dx != 0 && std::fabs(p[0] - x0) >= ax) || (dy != 0 && std::fabs(p[1] - y0) > ay)) break;
    t += GetLenToTime(c, p);
    pieces.push_back({Point(c), Point(p), t});
    c = p;
  }
  const Vec e{ex, ey};
  pieces.push_back({Point(c), Point(e), t + GetLenToTime(c, e)});
  return pieces;
}

// Times are cumulative, so one factor stretches the whole walk and keeps the proportions between
// pieces.
void ScaleAll(std::vector<MarchSpeedByTile>& pieces, double factor) {
  for (auto& p : pieces) p.time *= factor;
}

MarchPoint Mid(const MarchSpeedByTile& p) {
  return {(p.StartPos.x + p.EndPos.x) * 0.5f, (p.StartPos.y + p.EndPos.y) * 0.5f};
}

// Halts the march in the middle of the tile before the target's, at the same arrival time.
void StopShort(std::vector<MarchSpeedByTile>& pieces) {
  if (pieces.size() == 1) {
    // No tile before the target's: halt at the centre of the start tile.
    auto& only = pieces.front();
    // The arrival time stays as it was; only the end point moves, for example from a start of
    // (7.2, 3.9) to a halt at (7.5, 3.5).
    only.EndPos = {std::floor(only.StartPos.x) + 0.5f, std::floor(only.StartPos.y) + 0.5f};
    return;
  }
  // The target's piece is removed and the rest stretched to its arrival time. Cumulative times 2,
  // 4, 6 become 3, 6.
  const double lastTime = pieces.back().time;
  pieces.pop_back();
  const double prevTime = pieces.back().time;
  if (prevTime > 0) ScaleAll(pieces, static_cast<float>(lastTime) / static_cast<float>(prevTime));
  if (pieces.size() == 1) {
    pieces.front().EndPos = Mid(pieces.front());
    return;
  }
  // Halving the last piece also halves its time, so a second stretch restores the arrival: 3, 6
  // becomes 3, 4.5 and then 4, 6.
  auto& last = pieces.back();
  const auto& before = pieces[pieces.size() - 2];
  const double arrival = last.time;
  last.EndPos = Mid(last);
  last.time = before.time + (last.time - before.time) * 0.5;
  if (last.time > 0) ScaleAll(pieces, arrival / last.time);
}

std::optional<std::vector<int32_t>> CellOfWalk(const pc::MarchLineInfo* line, bool stopShort,
                                               int64_t now) {
  // A line without both ends has no cell; positions that are unset or too short are refused by
  // GetMarchSpeedByTile.
  if (!line || !line->PosFrom || !line->PosTo) return std::nullopt;
  const std::vector<float> from = line->PosFrom->Pos.value_or(std::vector<float>{});
  const std::vector<float> to = line->PosTo->Pos.value_or(std::vector<float>{});
  const auto walk = GetMarchSpeedByTile(from, to, line->BaseDuration, line->BeginTick,
                                        line->EndTick, stopShort, now);
  const auto piece = GetCurMarchSpeedByTile(walk, line->BeginTick, now);
  if (!piece) return std::nullopt;
  // The cell comes from the middle of the current piece, not from the march's exact position, so
  // it stays the same while the march is on that piece.
  const MarchPoint mid = Mid(*piece);
  return std::vector<int32_t>{static_cast<int32_t>(std::nearbyint(mid.x)),
                              static_cast<int32_t>(std::nearbyint(mid.y))};
}

// A march without units never stops short of its target.
template <class March>
bool SingleStopsShort(const March& m, uint16_t foType) {
  const bool hasUnits = m.Troop && m.Troop->Units && !m.Troop->Units->empty();
  return hasUnits && CheckAttackMarchForAnimation(
                         static_cast<nDataTables::SingleMarchCurrentState>(m.CurrentState),
                         static_cast<nDataTables::FieldObjType>(foType),
                         static_cast<nDataTables::SingleMarchPurpose>(m.Purpose));
}
// The two record types name the target's type differently, FOType and DstFOType; these overloads
// pass the right one to the shared test.
bool SingleStopsShort(const pc::SingleMarchInfo& m) { return SingleStopsShort(m, m.FOType); }
bool SingleStopsShort(const pc::FieldSingleMarch& m) { return SingleStopsShort(m, m.DstFOType); }

// Cuts off the fraction, so (12.7, 4.2) gives cell (12, 4). Fewer than two numbers give no cell.
std::optional<std::vector<int32_t>> CellUnder(const std::vector<float>& pos) {
  if (pos.size() < 2) return std::nullopt;
  return std::vector<int32_t>{base::TruncSaturate<int32_t>(pos[0]),
                              base::TruncSaturate<int32_t>(pos[1])};
}

}  // namespace

// Zero gets the sign -1. Walk still computes a border for such an axis but does not choose it.
std::array<double, 2> GetSignAbs(double value) {
  return {value > 0 ? 1.0 : -1.0, std::fabs(static_cast<float>(value))};
}

// Gives the next whole number in the direction of sign. Upwards, 2.3 gives 3 and 3 gives 4.
// Downwards, 2.3 first gives 1, which is more than one away, so 2 is returned, while 3 gives 2.
// Rounding to float lets a value a hair below a border count as on it going up, which avoids a
// sliver of a piece.
double GetNextStep(double value, double sign) {
  const double next = std::floor(static_cast<float>(value + sign));
  if (sign < 0 && std::fabs(next - value) > 1) return std::floor(value);
  return next;
}

double GetLen(const Vec& a, const Vec& b) {
  const float ddy = static_cast<float>(b[1] - a[1]);
  const float ddx = static_cast<float>(b[0] - a[0]);
  return std::sqrt(ddy * ddy + ddx * ddx);
}

// The middle of the piece names the tile, because its ends may lie on borders shared by two tiles.
// From (1, 1) to (2, 2) the middle 1.5 is cut to tile (1, 1); at speed 2 the length 1.414 takes
// 0.707.
double GetLenToTime(const Vec& a, const Vec& b) {
  const auto x = static_cast<int32_t>(std::trunc((a[0] + b[0]) / 2));
  const auto y = static_cast<int32_t>(std::trunc((a[1] + b[1]) / 2));
  return GetLen(a, b) / TerrainSpeedAt(x, y);
}

std::optional<std::vector<MarchSpeedByTile>> GetMarchSpeedByTile(
    const std::vector<float>& _StartPos, const std::vector<float>& _EndPos, int64_t _Duration,
    int64_t _BeginTick, int64_t _EndTick, bool _CheckStopForwardFromDestination, int64_t now) {
  if (_StartPos.size() < 2 || _EndPos.size() < 2) return std::nullopt;
  const float x0 = _StartPos[0], y0 = _StartPos[1], ex = _EndPos[0], ey = _EndPos[1];
  if (!LineOnContinent(x0, y0, ex, ey)) {
    core::Debug::Log("대륙에 없는 위치 또는 행군이 아닌 데이터 임 " + Four(x0, y0, ex, ey));
    return std::nullopt;
  }
  if (x0 == ex && y0 == ey) {
    core::Debug::Log("시작점과 도착점이 같음. " + Four(x0, y0, ex, ey));
    return std::nullopt;
  }
  auto pieces = Walk(x0, y0, ex, ey);
  // Turns raw times into shares of _Duration. With raw times 1, 3, 4 and a duration of 8000 the
  // pieces end at 2000, 6000 and 8000, each times BasePoint.
  const double total = pieces.back().time;
  for (auto& p : pieces)
    p.time = total > 0 ? static_cast<double>(_Duration) * (p.time / total) * BasePoint : 0;
  // Must come before the trimming below, since it needs the target's piece and the one before it.
  if (_CheckStopForwardFromDestination) StopShort(pieces);
  // Fits the walk to the real tick span when it differs from the base duration: a span of 4000 for
  // a duration of 8000 halves every time. A duration of 0 is left out because it would be the
  // divisor.
  const int64_t span = base::SaturatingSub(_EndTick, _BeginTick);
  if (span != _Duration && _Duration != 0)
    ScaleAll(pieces, static_cast<float>(span) / static_cast<float>(_Duration));
  // Finds the first piece that ends after now; k stays at the size when the march has arrived, and
  // then nothing is trimmed.
  std::size_t k = pieces.size();
  for (std::size_t i = 0; i < pieces.size(); ++i)
    if (static_cast<double>(_BeginTick) + static_cast<double>(BaseSec) * pieces[i].time >
        static_cast<double>(now)) {
      k = i;
      break;
    }
  // The piece before the current one is kept, since GetMarchPosOnWalk takes the current piece's
  // start time from it. With k 3, two pieces go and the current one is at index 1.
  if (k < pieces.size() && k >= 2)
    pieces.erase(pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(k - 1));
  return pieces;
}

std::optional<std::vector<MarchSpeedByTile>> GetMarchSpeedByTile(
    const std::vector<float>& _StartPos, const std::vector<float>& _EndPos, int64_t _Duration,
    int64_t _BeginTick, int64_t _EndTick, bool _CheckStopForwardFromDestination) {
  return GetMarchSpeedByTile(_StartPos, _EndPos, _Duration, _BeginTick, _EndTick,
                             _CheckStopForwardFromDestination, ObservedTick());
}

std::optional<MarchSpeedByTile> GetCurMarchSpeedByTile(
    const std::optional<std::vector<MarchSpeedByTile>>& _LiMarchSpeedByTile, int64_t _BeginTick,
    int64_t now) {
  if (!_LiMarchSpeedByTile || _LiMarchSpeedByTile->empty()) return std::nullopt;
  // A tick before the start gives the first piece, and one after the arrival gives the last. A
  // piece that ends exactly at now is still the current one.
  const int64_t elapsed = base::SaturatingSub(now, _BeginTick);
  for (const auto& p : *_LiMarchSpeedByTile) {
    const int64_t end = base::TruncSaturate<int64_t>(p.time * static_cast<double>(BaseSec));
    if (end >= elapsed) return p;
  }
  return _LiMarchSpeedByTile->back();
}

std::optional<MarchSpeedByTile> GetCurMarchSpeedByTile(
    const std::optional<std::vector<MarchSpeedByTile>>& _LiMarchSpeedByTile, int64_t _BeginTick) {
  return GetCurMarchSpeedByTile(_LiMarchSpeedByTile, _BeginTick, ObservedTick());
}

// Returns the raw terrain time of the whole line, not fitted to any duration or scaled by
// BasePoint, so it must not be mixed with the times from GetMarchSpeedByTile. Refused input gives
// 0.
float GetMarchTime(const std::vector<float>& startPos, const std::vector<float>& endPos) {
  if (startPos.size() < 2 || endPos.size() < 2) return 0;
  const float x0 = startPos[0], y0 = startPos[1], ex = endPos[0], ey = endPos[1];
  if (!LineOnContinent(x0, y0, ex, ey)) {
    core::Debug::Log("대륙에 없는 위치");
    return 0;
  }
  if (x0 == ex && y0 == ey) {
    core::Debug::Log("시작점과 도착점이 같음.");
    return 0;
  }
  return static_cast<float>(Walk(x0, y0, ex, ey).back().time);
}

// elapsed must be in the same unit as the piece times. With pieces ending at 4 and 10, an elapsed
// value of 7 lies in the second at (7 - 4) / 6, halfway along it.
std::vector<float> GetMarchPosOnWalk(const std::vector<MarchSpeedByTile>& walk, double elapsed) {
  if (walk.empty()) return {};
  std::size_t i = 0;
  while (i + 1 < walk.size() && walk[i].time < elapsed) ++i;
  const MarchSpeedByTile& p = walk[i];
  // The first piece of a trimmed walk is already behind, so only an untrimmed one starts at 0.
  const double begin = i > 0 ? walk[i - 1].time : 0.0;
  const double span = p.time - begin;
  // The clamp keeps the march at the start before it sets off and at the end after it arrives; a
  // piece that takes no time puts it at its end.
  const double f = span > 0 ? std::clamp((elapsed - begin) / span, 0.0, 1.0) : 1.0;
  return std::vector<float>{static_cast<float>(p.StartPos.x + (p.EndPos.x - p.StartPos.x) * f),
                            static_cast<float>(p.StartPos.y + (p.EndPos.y - p.StartPos.y) * f)};
}

std::optional<std::vector<float>> GetMarchCurPos(const pc::MarchLineInfo* _Line, bool stopShort,
                                                 int64_t now) {
  if (!_Line || !_Line->PosFrom || !_Line->PosTo) return std::nullopt;
  const auto walk =
      GetMarchSpeedByTile(_Line->PosFrom->Pos.value_or(std::vector<float>{}),
                          _Line->PosTo->Pos.value_or(std::vector<float>{}), _Line->BaseDuration,
                          _Line->BeginTick, _Line->EndTick, stopShort, now);
  if (!walk || walk->empty()) return std::nullopt;
  // The elapsed ticks are multiplied by BasePoint because the piece times were scaled the same
  // way.
  return GetMarchPosOnWalk(
      *walk, static_cast<double>(base::SaturatingSub(now, _Line->BeginTick)) * BasePoint);
}

bool StopsShortOfTarget(const pc::FieldSingleMarch& march) { return SingleStopsShort(march); }

bool StopsShortOfTarget(const pc::FieldMultiMarch& m) {
  return m.CurrentState ==
             static_cast<uint16_t>(nDataTables::MultiMarchCurrentState::MMCS_MovingToDest) &&
         m.Purpose == static_cast<uint16_t>(nDataTables::MultiMarchPurpose::MMPP_Plunder);
}

// An empty result covers a missing viewport holder, an unknown UUID and a line that gives no walk.
// An unset UUID is read as empty, so an empty _MarchUUID matches the first march that has none.
std::vector<float> GetFieldMarchCurPos(std::string_view _MarchUUID, bool multi, int64_t now) {
  const auto& field = core::GameData::FieldInfo();
  if (!field || !field->rspMarchListByViewport_data) return {};
  const auto& marches = *field->rspMarchListByViewport_data;
  std::optional<std::vector<float>> pos;
  if (multi) {
    for (const auto& m : marches.MultiMarchList)
      if (m.MultiMarchUUID.value_or("") == _MarchUUID) {
        pos = GetMarchCurPos(m.Line.get(), StopsShortOfTarget(m), now);
        break;
      }
  } else {
    for (const auto& m : marches.SingleMarchList)
      if (m.MarchUUID.value_or("") == _MarchUUID) {
        pos = GetMarchCurPos(m.Line.get(), SingleStopsShort(m), now);
        break;
      }
  }
  return pos.value_or(std::vector<float>{});
}

std::optional<std::vector<int32_t>> GetCoordinateUnderMarch(const pc::SingleMarchInfo& _Single,
                                                            int64_t now) {
  // A position from visibleMarchPos takes precedence over the computed walk, so the cell agrees
  // with what is shown. If that position has fewer than two numbers the answer is none, without
  // falling back to the walk.
  if (visibleMarchPos)
    if (const auto shown = visibleMarchPos(_Single.MarchUUID.value_or(""), false))
      return CellUnder(*shown);
  return CellOfWalk(_Single.Line.get(), SingleStopsShort(_Single), now);
}

std::optional<std::vector<int32_t>> GetCoordinateUnderMarch(const pc::MultiMarchInfo& _Multi,
                                                            int64_t now) {
  if (visibleMarchPos)
    if (const auto shown = visibleMarchPos(_Multi.MultiMarchUUID.value_or(""), true)) {
      // The size is logged before the coordinates are, and those are read only when both exist.
      core::Debug::Log("curpos count : " + std::to_string(shown->size()));
      if (shown->size() >= 2)
        core::Debug::Log("exist march objecct : " + std::to_string((*shown)[0]) + " / " +
                         std::to_string((*shown)[1]));
      return CellUnder(*shown);
    }
  return CellOfWalk(_Multi.Line.get(), CheckAttackMarchForAnimation(_Multi), now);
}

// Takes the largest Speed value among the matching rows: 3 and 5 give 5. Unit types without a row
// are skipped, the number of units plays no part, and an empty list gives 0.
int GetSlowestUnitMarchSpeed(std::span<const pc::UnitObj> _LiUnitObj) {
  int slowest = 0;
  const auto& rows = datatables::UnitTable()->Unit_Attribute;
  for (const auto& unit : _LiUnitObj)
    for (const auto& row : rows)
      if (static_cast<int64_t>(row.UnitTypeName) == unit.Type) {
        slowest = std::max(slowest, row.Speed);
        break;
      }
  return slowest;
}

}  // namespace rules::GameUtils
