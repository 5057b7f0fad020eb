/*
 * Settles a finished gathering inside the farm detail reply. The work is done on a copy of the
 * reply, and the result depends only on the arguments, so the same call gives the same answer. The
 * farm is first brought forward to the moment the gathering ended, at the old speed, and only then
 * is the lord's share taken out.
 */
#include "devserver/continent/TerritoryPlay.h"

#include <algorithm>
#include <cmath>

namespace devserver {

namespace {

constexpr int64_t kTerritoryPlayNanoPerSec = 1'000'000'000;

// A missing key or a number with a fraction reads as 0, which the callers below take as not set.
int64_t TerritoryPlayNumber(const base::Json& j, const char* key) {
  return j.is_object() && j.contains(key) && j[key].is_number_integer() ? j[key].get<int64_t>() : 0;
}

double TerritoryPlayReal(const base::Json& j, const char* key) {
  return j.is_object() && j.contains(key) && j[key].is_number() ? j[key].get<double>() : 0.0;
}

}  // namespace

std::optional<base::Json> PlayTerritoryFarm(const std::string& lordID,
                                            packet_client2continent::CommandID cmd,
                                            const std::optional<base::Json>& played,
                                            const base::Json& scripted, int64_t now) {
  using packet_client2continent::CommandID;
  if (cmd != CommandID::GetAllianceFarmDetailInfo) return played;
  // What was already played goes before the scripted reply, so earlier changes are kept.
  const base::Json& base = played ? *played : scripted;
  if (!base.is_object() || base.contains("Error") || !base.contains("FarmInfo") ||
      !base["FarmInfo"].is_object())
    return played;
  const base::Json& farm = base["FarmInfo"];
  const base::Json mine = farm.value("MyFarmingInfo", base::Json::object());
  const int64_t end = TerritoryPlayNumber(mine, "EndTick");
  // An `EndTick` of 0 means no gathering. A gathering ending exactly at `now` counts as ended.
  if (end == 0 || now < end) return played;
  base::Json reply = base;
  base::Json& f = reply["FarmInfo"];
  const double rate = TerritoryPlayReal(mine, "GatheringAmountPerSec");
  const double speed = TerritoryPlayReal(f, "TotalFarmingSpeed");
  const int64_t start = TerritoryPlayNumber(f, "CurrentStateStartTick");
  // Only whole seconds count, at the full speed that still includes the lord's rate. For 90.5 s at
  // speed 2.5 that is 90 * 2.5 = 225, so 1000 remaining becomes 775.
  const double gone = std::max<int64_t>(0, (end - start) / kTerritoryPlayNanoPerSec) * speed;
  const int64_t remain = TerritoryPlayNumber(f, "RemainResourceAmount");
  f["RemainResourceAmount"] =
      std::max<int64_t>(0, remain - static_cast<int64_t>(std::llround(gone)));
  f["TotalFarmingSpeed"] = std::max(0.0, speed - rate);
  // The new state starts at the end of the gathering, not at `now`, so the time since then is
  // still to be counted at the reduced speed.
  f["CurrentStateStartTick"] = end;
  // With `EndTick` at 0, passing this reply in again returns it unchanged instead of deducting
  // twice.
  f["MyFarmingInfo"] = base::Json{
      {"StartTick", 0}, {"EndTick", 0}, {"GatheringAmountPerSec", 0.0}, {"GainAmount", 0}};
  if (f.contains("OccupyingMarchInfoList") && f["OccupyingMarchInfoList"].is_array()) {
    auto& list = f["OccupyingMarchInfoList"];
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const base::Json& m) {
                                return m.is_object() &&
                                       m.value("LordUUID", std::string()) == lordID;
                              }),
               list.end());
  }
  return reply;
}

}  // namespace devserver
