/*
 * Sells a lord the lead of a fortress's defence for gold and shows that purchase in later fortress
 * details. PlayDefenseLeader checks the request against the scripted fortress, takes the gold and
 * stores the end tick in defenseLeaders under the fortress cell. WithDefenseLeader reads that map
 * and lays a running purchase over the detail reply. Entries past their end tick are ignored on
 * reading, and the next purchase of the same cell overwrites them.
 */
#include "devserver/continent/ContinentServerImpl.h"

#include "base/SaturatingCast.h"
#include "engine/Log.h"
#include "rules/device/TableCache.h"

namespace devserver {

namespace {

constexpr int64_t kLeaderNanoPerSec = 1'000'000'000;
constexpr int64_t kDefenseLeader = 2;

int64_t LeaderConst(nDataTables::ConstValueType type) {
  return rules::GameUtils::GetConstIntValue(type);
}

std::optional<std::pair<int64_t, int64_t>> LeaderCell(const base::Json& pos) {
  // Items beyond the second are ignored; a null, a short list or a fractional coordinate gives
  // nullopt.
  if (!pos.is_array() || pos.size() < 2 || !pos[0].is_number_integer() ||
      !pos[1].is_number_integer())
    return std::nullopt;
  return std::make_pair(pos[0].get<int64_t>(), pos[1].get<int64_t>());
}

// A buff runs until its end tick; -1 never ends.
bool LeaderRuns(const base::Json& buff, int64_t now) {
  if (!buff.is_object() || buff.value("LeaderBuffType", int64_t{0}) == 0) return false;
  // The end tick itself is already outside the buff: with an end of 100 it runs at 99 and not at
  // 100. A missing end tick reads as 0.
  const int64_t end = buff.value("LeaderBuffEndTick", int64_t{0});
  return end == -1 || now < end;
}

}  // namespace

base::Json ContinentServer::Impl::PlayDefenseLeader(Session& s, const base::Json& request) {
  const auto refuse = [](const char* code) { return base::Json{{"Error", code}}; };
  const base::Json pos = request.value("Pos", base::Json::array());
  const auto cell = LeaderCell(pos);
  if (!cell) return refuse("EC_InvalidParam");
  const base::Json detail =
      Script(CommandID::GetAllianceFortressDetailInfo, base::Json{{"Pos", pos}}, s.lord);
  const base::Json fortress = detail.value("FortressInfo", base::Json::object());
  // A reply without a usable position yields nullopt, which differs from the valid cell and so is
  // refused too.
  if (!fortress.is_object() || LeaderCell(fortress.value("Pos", base::Json())) != cell)
    return refuse("EC_ObjectNotFound");
  const std::string& me = s.lord->lordID;
  if (fortress.value("OccupierLord", std::string()) != me) return refuse("EC_PermissionDenied");
  base::Json march;
  for (const auto& m : fortress.value("OccupyingMarchInfoList", base::Json::array()))
    if (m.is_object() && m.value("LordUUID", std::string()) == me) march = m;
  // Leading the defence takes troops in the fortress.
  if (!march.is_object()) return refuse("EC_ObjectNotFound");
  const int64_t now = Now();
  const auto bought = defenseLeaders.find(*cell);
  if (LeaderRuns(fortress.value("LeaderBuffInfo", base::Json()), now) ||
      (bought != defenseLeaders.end() && bought->second > now))
    return refuse("EC_ActionProhibited");
  if (CastleLevel(s) <
      LeaderConst(nDataTables::ConstValueType::CVT_DefenseLeaderBuffConditionCastleLV))
    return refuse("EC_ActionProhibited");
  const int64_t cost = LeaderConst(nDataTables::ConstValueType::CVT_DefenseLeaderGoldCost);
  // Payment is the last step that can refuse, so a lord turned down by an earlier check loses no
  // gold.
  if (cost > 0 && !PayGoldFrom(LordWallet(s), cost)) return refuse("EC_InsufficientWallet");
  // Seconds become nanosecond ticks, so 3600 adds 3,600,000,000,000 to now; saturating arithmetic
  // keeps a huge duration from overflowing.
  const int64_t end = base::SaturatingAdd(
      now, base::SaturatingMul(
               LeaderConst(nDataTables::ConstValueType::CVT_DefenseLeaderDurationTimeSec),
               kLeaderNanoPerSec));
  defenseLeaders[*cell] = end;
  engine::log::Info("leader play: " + me + " leads the defence of " + std::to_string(cell->first) +
                    "," + std::to_string(cell->second) + " for " + std::to_string(cost) + " gold");
  const base::Json buff{{"LeaderBuffType", kDefenseLeader}, {"LeaderBuffEndTick", end}};
  return base::Json{{"SingleMarchInfo",
                     {{"MarchUUID", march.value("MarchUUID", std::string())},
                      {"FOType", fortress.value("Type", int64_t{0})},
                      {"DstPos", pos},
                      {"LeaderBuffInfo", buff}}}};
}

std::optional<base::Json> ContinentServer::Impl::WithDefenseLeader(
    CommandID cmd, std::optional<base::Json> played, const base::Json& scripted) const {
  if (cmd != CommandID::GetAllianceFortressDetailInfo || defenseLeaders.empty()) return played;
  // Edits go into a copy, so each early return hands back the played reply unchanged. With nothing
  // played, the scripted reply is the base and becomes the answer once a buff is added.
  base::Json reply = played ? *played : scripted;
  if (!reply.is_object() || reply.contains("Error") || !reply.contains("FortressInfo") ||
      !reply["FortressInfo"].is_object())
    return played;
  base::Json& fortress = reply["FortressInfo"];
  const auto cell = LeaderCell(fortress.value("Pos", base::Json()));
  const auto bought = cell ? defenseLeaders.find(*cell) : defenseLeaders.end();
  if (bought == defenseLeaders.end() || bought->second <= Now()) return played;
  fortress["LeaderBuffInfo"] = {{"LeaderBuffType", kDefenseLeader},
                                {"LeaderBuffEndTick", bought->second}};
  return reply;
}

}  // namespace devserver
