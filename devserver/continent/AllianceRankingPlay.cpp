/*
 * Fills in ranking points and a join time for members whose row lacks them, deriving both from a
 * hash of the lord id. The same id therefore gives the same values on every call, with nothing
 * stored.
 */
#include "devserver/continent/AllianceRankingPlay.h"

#include <cstdint>
#include <string>

namespace devserver {

using packet_client2continent::CommandID;

namespace {

// Steady across runs and platforms, unlike std::hash.
uint64_t Fnv(const std::string& text) {
  uint64_t h = 1469598103934665603ull;
  // Read as unsigned so that bytes above 127 hash alike whether or not the platform's char is
  // signed.
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// The kind salts the hash, giving one lord unrelated values per use. A range of 500 yields
// multiples of 10 from 0 to 4990; the range must be above 0.
int64_t Share(const std::string& lordID, const char* kind, int64_t range) {
  return static_cast<int64_t>(Fnv(lordID + "/" + kind) % static_cast<uint64_t>(range)) * 10;
}

// The sample world's first alliance was founded then; members joined over the days after.
constexpr int64_t kFoundedNs = 1699500000000000000;
constexpr int64_t kNsPerSecond = 1000000000;
constexpr int64_t kJoinSpreadSeconds = 30 * 24 * 3600;

base::Json PointsOf(const std::string& lordID) {
  base::Json p = base::Json::object();
  for (const char* kind : {"Honor", "Contribute", "SummonsPoint"}) {
    const std::string k = kind;
    const int64_t daily = Share(lordID, (k + "/day").c_str(), 500);
    // Each period adds a share to the shorter one, which keeps day <= week <= total. The week
    // reaches at most 4990 + 29990 = 34980.
    const int64_t weekly = daily + Share(lordID, (k + "/week").c_str(), 3000);
    const int64_t total = weekly + Share(lordID, (k + "/total").c_str(), 20000);
    p["AlDaily" + k + "RankingPoint"] = daily;
    p["AlWeekly" + k + "RankingPoint"] = weekly;
    p["AlTotal" + k + "RankingPoint"] = total;
  }
  return p;
}

}  // namespace

std::optional<base::Json> PlayAllianceRanking(CommandID cmd,
                                              const std::optional<base::Json>& played) {
  if (cmd != CommandID::AllianceMemberPrivateList || !played || !played->is_object() ||
      played->contains("Error"))
    return played;
  base::Json reply = *played;
  auto list = reply.find("List");
  if (list == reply.end() || !list->is_array()) return played;
  for (base::Json& member : *list) {
    if (!member.is_object() || !member.contains("LordID") || !member["LordID"].is_string())
      continue;
    const std::string id = member["LordID"].get<std::string>();
    // Points and join time are checked separately, so a row carrying one still gets the other.
    if (!member.contains("AlRankingPoint")) member["AlRankingPoint"] = PointsOf(id);
    if (!member.contains("AlJoinTime"))
      member["AlJoinTime"] =
          kFoundedNs + static_cast<int64_t>(Fnv(id + "/join") % kJoinSpreadSeconds) * kNsPerSecond;
  }
  return reply;
}

}  // namespace devserver
