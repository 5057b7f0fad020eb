/*
 * Turns a march or rally record into a position, direction and speed, and moves them on from tick
 * to tick. The constructors copy the record's line and let Place find the current spot; SetCurpos
 * then steps on from there, so it relies on what Place left behind. The speed and tileSpeed fields
 * belong together: the first is the pace on a tile of the second, and both change at a border.
 * Steps are run through CorrecCurpos, which keeps them from passing the end. Ticks are nanoseconds
 * and positions are in cells.
 */
#include "field/MarchInfo.h"

#include <algorithm>
#include <cmath>

#include "base/SaturatingCast.h"
#include "core/Debug.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/LoginCommands.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/march/MarchKinds.h"
#include "rules/text/TimeUtils.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;

namespace {

using namespace marchcode;

// These purposes let a single march walk right up to its target; Place never stops them short.
bool Transport(uint16_t purpose) {
  return purpose == kScout || purpose == kSupportResource || purpose == kWithdrawResource ||
         purpose == kDonateResource;
}

// The empty id is refused first, since a login without a lord id would otherwise match it.
bool IsMine(const std::string& lord) {
  const auto& login = core::GameData::rspLogin_data;
  return login && !lord.empty() && login->LordID.value_or("") == lord;
}

bool Finite(const std::vector<float>& p) {
  return p.size() >= 2 && std::isfinite(p[0]) && std::isfinite(p[1]);
}

// Keeps a coordinate on the map: with a side of 100, 99.7 becomes 99. NaN would pass through
// std::clamp, so non-finite values become 0 beforehand.
double ClampAxis(double v, int32_t side) {
  if (!std::isfinite(v)) return 0;
  return std::clamp(v, 0.0, static_cast<double>(side - 1));
}

// The map's y goes into the third component, the ground axis of the world. Equal or unusable
// points give the zero direction.
std::array<float, 3> Direction(const std::vector<float>& from, const std::vector<float>& to) {
  if (!Finite(from) || !Finite(to)) return {};
  const float dx = to[0] - from[0], dy = to[1] - from[1];
  const float len = std::sqrt(dx * dx + dy * dy);
  if (!(len > 0)) return {};
  return {dx / len, 0, dy / len};
}

double Length(const rules::MarchPoint& a, const rules::MarchPoint& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

const std::vector<float>* CurrentPosOf(const pc::MarchLineInfo* line) {
  return line && line->CurrentPos && line->CurrentPos->Pos ? &*line->CurrentPos->Pos : nullptr;
}

// Shared by both record kinds. A record without a line leaves positions and ticks untouched, which
// Place later treats as a broken line.
template <class Record>
void TakeLine(MarchInfo& i, const Record& r) {
  i.Progress = r.CurrentState;
  i.Purpose = r.Purpose;
  i.FOType = r.DstFOType;
  i.allianceID = r.AllianceUUID.value_or("");
  i.decoration = r.DecorationFlag;
  if (!r.Line) return;
  const pc::MarchLineInfo& line = *r.Line;
  i.BeginTick = line.BeginTick;
  i.EndTick = line.EndTick;
  i.MarchDuration = line.BaseDuration;
  if (line.PosFrom && line.PosFrom->Pos) i.PosFrom = *line.PosFrom->Pos;
  if (line.PosTo && line.PosTo->Pos) i.PosTo = *line.PosTo->Pos;
}

}  // namespace

// Without the transport service the tick is 0.
int64_t ObservedServerTick() {
  const auto* t = core::services::Get<core::services::Transport>();
  return t ? t->CurServerTickCheckObserve() : 0;
}

MarchInfo::MarchInfo(const core::FieldSingleMarch_Cla& r, int64_t now) {
  TakeLine(*this, r);
  if (r.Troop) Troop = *r.Troop;
  isMulti = false;
  invadeStage = r.InvadeStage;
  liEntryUnitObj.clear();
  isMine = IsMine(r.LordID.value_or(""));
  MarchUUID = r.MarchUUID.value_or("");
  lordID = r.LordID.value_or("");
  multiMarchUUID.clear();
  townLV = r.LordTownLevel;
  plunderedGreatManType = r.LootedGreatmanType;
  CargoStackableType = r.CargoStackableType;
  // An arrived single march needs no pieces or speed, so it is put on its end and Place is
  // skipped.
  if (Progress == kArrived) {
    StandAtEnd();
    return;
  }
  Place(now, CurrentPosOf(r.Line.get()));
}

MarchInfo::MarchInfo(const pc::FieldMultiMarch& m, int64_t now) {
  TakeLine(*this, m);
  if (m.EntryMarchObjs) liEntryUnitObj = *m.EntryMarchObjs;
  // Built from the entry list, so the list has to be copied first.
  Troop = GetLiEntryUnitObjToTroopObj(liEntryUnitObj);
  isMine = IsMine(m.LordID.value_or(""));
  MarchUUID = m.MultiMarchUUID.value_or("");
  lordID = m.LordID.value_or("");
  isMulti = true;
  multiMarchUUID = MarchUUID;
  attackLeader = m.LeaderBuffInfo && GU::CheckMarchLeaderBuff(*m.LeaderBuffInfo);
  // An arrived rally finds every piece behind it and stands at the end of the last one.
  Place(now, CurrentPosOf(m.Line.get()));
}

MarchInfo MarchInfo::From(const core::FieldSingleMarch_Cla& r) {
  return MarchInfo(r, ObservedServerTick());
}
MarchInfo MarchInfo::From(const pc::FieldMultiMarch& m) {
  return MarchInfo(m, ObservedServerTick());
}

bool MarchInfo::Broken() const {
  // A line without duration would walk at length / 0 and never finish.
  return !Finite(PosFrom) || !Finite(PosTo) || MarchDuration <= 0 ||
         base::SaturatingSub(EndTick, BeginTick) <= 0;
}

void MarchInfo::SetPos(double x, double y) {
  if (curPos.size() != 2) curPos.assign(2, 0.0);
  curPos[0] = x;
  curPos[1] = y;
}

// Speed 0 is what makes it stay: SetCurpos returns early on it. A PosTo that is too short leaves
// curPos as it was.
void MarchInfo::StandAtEnd() {
  direction = {};
  speed = 0;
  tileSpeed = 0;
  curTick = 0;
  if (PosTo.size() >= 2)
    SetPos(ClampAxis(PosTo[0], core::GameConst::ContinentW),
           ClampAxis(PosTo[1], core::GameConst::ContinentH));
}

// Finds where the march is at the given tick without knowing any earlier position. The usual way
// is by pieces of constant tile speed; the server's position or the start of the line serve when
// there are none.
void MarchInfo::Place(int64_t now, const std::vector<float>* serverPos) {
  curTick = now;
  if (Broken()) {
    core::Debug::Log("march " + MarchUUID +
                     ": a line without duration or position stands at its end");
    StandAtEnd();
    curTick = now;
    return;
  }
  direction = Direction(PosFrom, PosTo);
  std::optional<std::vector<rules::MarchSpeedByTile>> pieces;
  bool split = true, stopShort = false;
  // The order of the tests counts. A transport or a march to a treasure box goes the full way even
  // with an invade stage set; any other single march with a stage isn't split at all; the rest ask
  // whether they halt before the target.
  if (!isMulti &&
      (Transport(Purpose) || static_cast<FieldObjType>(FOType) == FieldObjType::FO_TreasureBox))
    stopShort = false;
  else if (!isMulti && invadeStage != 0)
    split = false;
  else
    stopShort = GetCheckStopForwardFromDestination();
  if (split)
    pieces =
        GU::GetMarchSpeedByTile(PosFrom, PosTo, MarchDuration, BeginTick, EndTick, stopShort, now);
  if (pieces && !pieces->empty()) {
    liMarchSpeedByTile = std::move(*pieces);
    // A piece's time is its end in seconds since BeginTick. With pieces ending at 4 and 10, a
    // march 6 seconds in is in the second one, 2 of its 6 seconds along, so a third of the way.
    // Past the last end the last piece is kept.
    const int64_t elapsed = base::SaturatingSub(now, BeginTick);
    std::size_t k = liMarchSpeedByTile.size() - 1;
    for (std::size_t n = 0; n < liMarchSpeedByTile.size(); ++n)
      if (base::TruncSaturate<int64_t>(liMarchSpeedByTile[n].time *
                                       static_cast<double>(GU::BaseSec)) >= elapsed) {
        k = n;
        break;
      }
    const auto& piece = liMarchSpeedByTile[k];
    const double prevEnd = k > 0 ? liMarchSpeedByTile[k - 1].time : 0.0;
    const auto at = GetCurpos(piece, BeginTick, prevEnd, now);
    SetPos(at[0], at[1]);
    const double span = piece.time - prevEnd;
    speed = span > 0 ? static_cast<float>(Length(piece.StartPos, piece.EndPos) / span) : 0.0f;
    tileSpeed = GU::GetTileSpeed(static_cast<float>(std::floor(curPos[0])),
                                 static_cast<float>(std::floor(curPos[1])));
    return;
  }
  core::Debug::Log("tileList == null");
  if (invadeStage != 0) {
    SetCurpos_MonsterInvade(now);
  } else if (serverPos && Finite(*serverPos)) {
    SetPos((*serverPos)[0], (*serverPos)[1]);
  } else {
    SetPos(PosFrom[0], PosFrom[1]);
  }
  // The speed below is the average over the whole line, 20 cells in 40 seconds giving 0.5, and
  // goes with a tile speed of 1. SetCurpos scales it to the real tile when a step next crosses a
  // border.
  tileSpeed = 1;
  const double dx = PosTo[0] - PosFrom[0], dy = PosTo[1] - PosFrom[1];
  speed = static_cast<float>(
      std::sqrt(dx * dx + dy * dy) /
      (static_cast<double>(base::SaturatingSub(EndTick, BeginTick)) * GU::BasePoint));
}

// A rally halts short only while moving to plunder. A single march does so on its way to a
// resource field or raid monster whatever its purpose, but to a town or normal monster only when
// it attacks.
bool MarchInfo::GetCheckStopForwardFromDestination() const {
  if (isMulti) return Progress == kMultiMovingToDest && Purpose == kPlunder;
  if (Progress != kMovingToDest) return false;
  const auto kind = static_cast<FieldObjType>(FOType);
  if (GU::CheckFieldTypeResource(kind)) return true;
  if (kind == FieldObjType::FO_Town || GU::CheckFieldTypeNormalMonster(kind))
    return Purpose == kAttack;
  return GU::CheckFieldTypeRaidmonster(kind);
}

// Adds up units of the same type over all entries, so 100 and 50 of one type become a single unit
// of 150. Counts saturate instead of overflowing, and types keep the order they first appear in.
pc::TroopObj MarchInfo::GetLiEntryUnitObjToTroopObj(const std::vector<pc::EntryMarchObj>& entries) {
  pc::TroopObj merged;
  merged.TroopUUID = "";
  merged.Units.emplace();
  for (const auto& e : entries)
    for (const auto& u : e.Units.value_or(std::vector<pc::UnitObj>{})) {
      auto same = std::find_if(merged.Units->begin(), merged.Units->end(),
                               [&](const pc::UnitObj& m) { return m.Type == u.Type; });
      if (same != merged.Units->end())
        same->Count = base::SaturatingAdd(same->Count, u.Count);
      else
        merged.Units->push_back(u);
    }
  return merged;
}

std::array<double, 2> MarchInfo::GetCurpos(const rules::MarchSpeedByTile& piece, int64_t beginTick,
                                           double prevPieceEndSec, int64_t now) const {
  const double span = piece.time - prevPieceEndSec;
  const double gone =
      static_cast<double>(base::SaturatingSub(now, beginTick)) * GU::BasePoint - prevPieceEndSec;
  // Clamped, so a tick before or after the piece stays on its ends; a piece that takes no time
  // counts as finished.
  const double t = span > 0 ? std::clamp(gone / span, 0.0, 1.0) : 1.0;
  return CorrecCurpos({piece.StartPos.x + (piece.EndPos.x - piece.StartPos.x) * t,
                       piece.StartPos.y + (piece.EndPos.y - piece.StartPos.y) * t});
}

// Compares distances from PosFrom, which works because the march keeps to a straight line. If the
// last piece ends 8 cells out, a step to 8.3 is put back to that end. PosTo is the limit when
// there are no pieces.
std::array<double, 2> MarchInfo::CorrecCurpos(std::array<double, 2> pos) const {
  if (PosTo.size() < 2 || PosFrom.size() < 2) return pos;
  auto from = [&](double x, double y) {
    return static_cast<float>(
        std::sqrt((x - PosFrom[0]) * (x - PosFrom[0]) + (y - PosFrom[1]) * (y - PosFrom[1])));
  };
  const float dist = from(pos[0], pos[1]);
  // A march that stops short halts at the end of its last piece, not on the target.
  if (!liMarchSpeedByTile.empty()) {
    const auto& end = liMarchSpeedByTile.back().EndPos;
    if (from(end.x, end.y) - dist < 0) return {end.x, end.y};
  }
  if (from(PosTo[0], PosTo[1]) - dist < 0) return {PosTo[0], PosTo[1]};
  return pos;
}

void MarchInfo::SetCurpos(int64_t now) {
  const int64_t ticks = base::SaturatingSub(now, curTick);
  // Moved on even when the march stands still, so time spent at speed 0 isn't walked later.
  curTick = now;
  // The same tick leaves the march where the last step put it (already corrected).
  if (ticks == 0 || curPos.size() < 2 || speed == 0) return;
  const double dtSec =
      static_cast<double>(static_cast<float>(static_cast<double>(ticks) * GU::BasePoint));
  const double cx = curPos[0], cy = curPos[1];
  const double nx = cx + direction[0] * speed * dtSec;
  const double ny = cy + direction[2] * speed * dtSec;
  // Within one cell the tile speed can't change, so the step is taken in one go.
  if (std::floor(nx) == std::floor(cx) && std::floor(ny) == std::floor(cy)) {
    const auto p = CorrecCurpos({nx, ny});
    SetPos(p[0], p[1]);
    return;
  }
  int64_t dt = ticks;
  double px = cx, py = cy;
  // The line y = m * x + c through the current position gives the crossing points below. Along a
  // column m isn't finite; the tests on direction keep it and c out of use there.
  const float m = static_cast<float>((ny - cy) / (nx - cx));
  const double c = cy - m * cx;
  const double sx = direction[0] > 0 ? 1 : -1, sy = direction[2] > 0 ? 1 : -1;
  if (nx == cx && direction[0] != 0 && direction[2] != 0) core::Debug::Log("0");
  const double maxX = core::GameConst::ContinentW - 1, maxY = core::GameConst::ContinentH - 1;
  // One step per border crossed; the pieces bound how many a line can have.
  const std::size_t cap = liMarchSpeedByTile.size() + 2;
  bool onBorder = false;
  for (std::size_t step = 0; dt > 0 && step < cap; ++step) {
    onBorder = false;
    if (px > maxX || px < 0 || py < 0 || py > maxY) break;
    const double cellX = std::floor(px), cellY = std::floor(py);
    const float ts = GU::GetTileSpeed(static_cast<float>(cellX), static_cast<float>(cellY));
    // Carries the pace over to the new tile: a speed of 2 on tile speed 1 becomes 1 on tile speed
    // 0.5. A tile speed of 0 or less is ignored and the march keeps its pace.
    if (ts > 0 && ts != tileSpeed) {
      if (tileSpeed > 0) speed = ts / tileSpeed * speed;
      tileSpeed = ts;
    }
    if (!(speed > 0)) break;
    double dX = 0, dY = 0, xX = px, yX = py, xY = px, yY = py;
    int64_t tX = 0, tY = 0;
    if (direction[0] != 0) {
      // Heading down the axis from exactly on a border, the next one is a full cell away: from 5.0
      // it is 4, from 5.3 it is 5. Taking 5 in the first case would give a distance of 0 and no
      // progress.
      const double bx = sx > 0 ? cellX + 1 : (px == cellX ? cellX - 1 : cellX);
      xX = bx;
      // A march along a row keeps its own row, not the cell's edge.
      yX = direction[2] == 0 ? py : m * bx + c;
      dX = std::hypot(xX - px, yX - py);
      tX = static_cast<int64_t>(static_cast<double>(GU::BaseSec) * (dX / speed));
    }
    if (direction[2] != 0) {
      const double by = sy > 0 ? cellY + 1 : (py == cellY ? cellY - 1 : cellY);
      yY = by;
      xY = direction[0] == 0 ? px : (by - c) / m;
      dY = std::hypot(xY - px, yY - py);
      tY = static_cast<int64_t>(static_cast<double>(GU::BaseSec) * (dY / speed));
    }
    // The nearer border is crossed first. A distance of 0 stands for an axis the march doesn't
    // move on, and an exact diagonal uses the column border.
    const bool vertical =
        std::fabs(direction[0]) == std::fabs(direction[2]) || (dX != 0 && (dY == 0 || dX < dY));
    const int64_t t = vertical ? tX : tY;
    // With 0.25 cells to the border at speed 0.5 the crossing takes half a second. If 0.2 seconds
    // are left, the march stops 0.1 cells further inside the cell; if 0.8 are left, it crosses and
    // goes on with 0.3.
    if (dt < t) {
      const double move = static_cast<double>(dt) * speed * GU::BasePoint;
      px += direction[0] * move;
      py += direction[2] * move;
      break;
    }
    px = vertical ? xX : xY;
    py = vertical ? yX : yY;
    dt -= t;
    onBorder = true;
  }
  // A frame that ends right on a border leaves the march in the new cell: its speed is that
  // cell's from now on, or the next frame would cross the whole cell at the old one.
  if (onBorder && dt <= 0 && px >= 0 && py >= 0 && px <= maxX && py <= maxY) {
    const float ts =
        GU::GetTileSpeed(static_cast<float>(std::floor(px)), static_cast<float>(std::floor(py)));
    if (ts > 0 && tileSpeed > 0 && ts != tileSpeed) {
      speed = ts / tileSpeed * speed;
      tileSpeed = ts;
    }
  }
  const auto p = CorrecCurpos({px, py});
  SetPos(p[0], p[1]);
}

void MarchInfo::SetCurpos_MonsterInvade(int64_t now) {
  if (PosTo.size() < 2 || PosFrom.size() < 2) return;
  if (now < BeginTick || MarchDuration <= 0) {
    SetPos(PosTo[0], PosTo[1]);
    return;
  }
  // The share of time gone isn't capped; past the end CorrecCurpos brings the position back.
  const float f =
      static_cast<float>(base::SaturatingSub(now, BeginTick)) / static_cast<float>(MarchDuration);
  const auto p = CorrecCurpos(
      {PosFrom[0] + (PosTo[0] - PosFrom[0]) * f, PosFrom[1] + (PosTo[1] - PosFrom[1]) * f});
  SetPos(p[0], p[1]);
}

// Changes the pace so the rest of the way fits the new time: 10 seconds left cut to 5 doubles the
// speed. Pieces and BeginTick stay as they are. If either remainder is 0 or less, only EndTick
// changes.
void MarchInfo::ResetliMarchSpeedByTile(int64_t newEndTick, int64_t now) {
  const int64_t oldLeft = base::SaturatingSub(EndTick, now),
                newLeft = base::SaturatingSub(newEndTick, now);
  if (oldLeft > 0 && newLeft > 0)
    speed *= static_cast<float>(oldLeft) / static_cast<float>(newLeft);
  EndTick = newEndTick;
}

}  // namespace field
