// The walk of a march along its straight line: the line is cut at every tile border and each
// piece takes time in proportion to its length over the terrain speed under it, scaled so the
// walk lasts as long as the server says. The unscaled walk is the terrain factor of the
// march-time estimates (MarchTime.h).
//
//   auto walk = rules::GameUtils::GetMarchSpeedByTile(from, to, line.BaseDuration,
//                                                     line.BeginTick, line.EndTick, false, now);
//   if (walk) auto piece = rules::GameUtils::GetCurMarchSpeedByTile(*walk, line.BeginTick, now);
//
// Times are seconds after the begin tick; ticks are nanoseconds.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace packet_client2continent {
struct SingleMarchInfo;
struct MultiMarchInfo;
struct UnitObj;
struct MarchLineInfo;
struct FieldSingleMarch;
struct FieldMultiMarch;
}  // namespace packet_client2continent

namespace rules {

struct MarchPoint {
  float x = 0;
  float y = 0;
  bool operator==(const MarchPoint&) const = default;
};

// One straight piece; `time` is when the march reaches EndPos.
struct MarchSpeedByTile {
  MarchPoint StartPos;
  MarchPoint EndPos;
  double time = 0;
};

namespace GameUtils {

std::array<double, 2> GetSignAbs(double value);
double GetNextStep(double value, double sign);
double GetLen(const std::array<double, 2>& pos1, const std::array<double, 2>& pos2);
double GetLenToTime(const std::array<double, 2>& pos1, const std::array<double, 2>& pos2);

// The timed walk trimmed to `now` (the observed server tick); nothing for a line off the
// continent or of no length.
std::optional<std::vector<MarchSpeedByTile>> GetMarchSpeedByTile(
    const std::vector<float>& _StartPos, const std::vector<float>& _EndPos, int64_t _Duration,
    int64_t _BeginTick, int64_t _EndTick, bool _CheckStopForwardFromDestination, int64_t now);
std::optional<std::vector<MarchSpeedByTile>> GetMarchSpeedByTile(
    const std::vector<float>& _StartPos, const std::vector<float>& _EndPos, int64_t _Duration,
    int64_t _BeginTick, int64_t _EndTick, bool _CheckStopForwardFromDestination);

// The piece the march is in at `now`; nothing for no walk.
std::optional<MarchSpeedByTile> GetCurMarchSpeedByTile(
    const std::optional<std::vector<MarchSpeedByTile>>& _LiMarchSpeedByTile, int64_t _BeginTick,
    int64_t now);
std::optional<MarchSpeedByTile> GetCurMarchSpeedByTile(
    const std::optional<std::vector<MarchSpeedByTile>>& _LiMarchSpeedByTile, int64_t _BeginTick);

// The terrain time of a line: the sum of each piece's length over its terrain speed; 0 for a
// line off the continent or of no length.
float GetMarchTime(const std::vector<float>& startPos, const std::vector<float>& endPos);

// The point `elapsed` seconds after the begin tick along a walk (trimmed or not); empty for
// no walk.
std::vector<float> GetMarchPosOnWalk(const std::vector<MarchSpeedByTile>& walk, double elapsed);
// A viewport march stops short of its target (an attack walks to the target's edge).
bool StopsShortOfTarget(const packet_client2continent::FieldSingleMarch& march);
bool StopsShortOfTarget(const packet_client2continent::FieldMultiMarch& march);

// Where a march is along its line's walk at `now`, moving at each piece's length over its
// duration; nothing without a walk.
std::optional<std::vector<float>> GetMarchCurPos(
    const packet_client2continent::MarchLineInfo* _Line, bool _CheckStopForwardFromDestination,
    int64_t now);
// The same for a march of the viewport march holder (a rally's when `multi`); empty when the
// holder has no such march.
std::vector<float> GetFieldMarchCurPos(std::string_view _MarchUUID, bool multi, int64_t now);

// The current position of the world map's shown march object with this id (a rally's when
// `multi`); nothing while none is shown. rules sits below the view, so the composition root
// fills this from the view's march objects.
inline std::function<std::optional<std::vector<float>>(std::string_view _MarchUUID, bool multi)>
    visibleMarchPos;

// The cell a march of mine is over at `now`: under its shown march object, else from its line;
// nothing without either.
std::optional<std::vector<int32_t>> GetCoordinateUnderMarch(
    const packet_client2continent::SingleMarchInfo& _SingleMarchInfo, int64_t now);
std::optional<std::vector<int32_t>> GetCoordinateUnderMarch(
    const packet_client2continent::MultiMarchInfo& _MultiMarchInfo, int64_t now);

// The largest Speed among the units' types (a larger Speed is a slower unit); 0 for none.
int GetSlowestUnitMarchSpeed(std::span<const packet_client2continent::UnitObj> _LiUnitObj);

}  // namespace GameUtils
}  // namespace rules
