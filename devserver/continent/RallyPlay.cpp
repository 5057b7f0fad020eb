// Other lords in the lord's rallies: a scripted lord joins with a march from its own town, and
// every change of that march and of its rally reaches that lord's sessions as a real server
// sends it, while the leader hears each member reach the rally point.
#include <algorithm>
#include <set>

#include "devserver/continent/ContinentWorld.h"
#include "devserver/continent/WorldCodes.h"
#include "tables/enums/SystemEnums.h"

namespace devserver {

using namespace worldcodes;
using packet_client2continent::NotiID;

namespace {
// The map asks again for the marches in view: another lord's march came or went.
std::pair<NotiID, base::Json> MarchesChanged() {
  return {NotiID::UpdateChangedFlags,
          base::Json{
              {"Flags", uint64_t{1} << static_cast<int>(nDataTables::ChangeDataFlag::CDF_March)}}};
}
}  // namespace

bool ContinentWorld::JoinWaitingRally(const std::string& nickname, const base::Json& units,
                                      int64_t now) {
  const base::Json* town = nullptr;
  if (auto towns = viewport_.find("FieldTownObjs"); towns != viewport_.end() && towns->is_array())
    for (const auto& t : *towns)
      if (t.is_object() && t.value("LordNickname", std::string()) == nickname) town = &t;
  for (Rally& r : rallies_) {
    if (!r.mine || r.state != kWaiting) continue;
    for (const auto& ally : r.allies)
      if (ally.value("LordNickname", std::string()) == nickname) return false;
    for (const March& m : marches_)
      if (m.rally == r.uuid && !m.mine && m.nickname == nickname) return false;
    const base::Json list = units.is_array() ? units : base::Json::array();
    Pos from;
    if (town && town->contains("Pos")) {
      const auto& p = (*town)["Pos"];
      if (p.is_array() && p.size() == 2 && p[0].is_number_integer() && p[1].is_number_integer())
        from = {p[0].get<int32_t>(), p[1].get<int32_t>()};
    }
    if (from.empty()) {
      // A lord without a town on the map stands in the rally at once.
      r.allies.push_back(base::Json{{"SingleMarchUUID", "ally-" + std::to_string(next_++)},
                                    {"LordNickname", nickname},
                                    {"Units", list}});
    } else {
      March m;
      m.mine = false;
      m.lordID = town->value("LordID", std::string("lord-other"));
      m.nickname = nickname;
      m.from = from;
      m.dst = r.from;  // the leader's town, where the rally gathers
      m.purpose = kJoinRally;
      m.foType = kFoTown;
      m.units = list;
      m.job = Job::Rally;
      m.rally = r.uuid;
      Send(std::move(m), now);
      pending_.push_back(MarchesChanged());
    }
    pending_.emplace_back(NotiID::ChangeMultiMarch, base::Json{{"MarchInfo", RallyInfo(r)}});
    return true;
  }
  return false;
}

std::vector<ContinentWorld::LordPush> ContinentWorld::TakeLordPushes() {
  std::vector<LordPush> out;
  out.swap(lordPending_);
  return out;
}

void ContinentWorld::ReportRallyMembers(Pushes& out) {
  std::set<std::string> live;
  for (const March& m : marches_) {
    if (m.mine || m.job != Job::Rally) continue;
    live.insert(m.uuid);
    auto [seen, first] = membersSeen_.try_emplace(m.uuid);
    if (!first && seen->second.state == m.state && seen->second.begin == m.begin) continue;
    seen->second = {m.lordID, m.state, m.begin, MarchInfo(m)};
    lordPending_.push_back(
        {m.lordID, NotiID::ChangeSingleMarch, base::Json{{"MarchInfo", seen->second.info}}});
    if (m.state != kArrived || m.rally.empty()) continue;
    for (const Rally& r : rallies_)
      if (r.uuid == m.rally && r.mine && r.state == kWaiting) {
        out.emplace_back(NotiID::ChangeMultiMarch, base::Json{{"MarchInfo", RallyInfo(r)}});
        out.push_back(MarchesChanged());
      }
  }
  // Home: the march leaves the lists with its last report, as the lord's own does.
  for (auto it = membersSeen_.begin(); it != membersSeen_.end();) {
    if (live.count(it->first)) {
      ++it;
      continue;
    }
    lordPending_.push_back(
        {it->second.lordID, NotiID::ChangeSingleMarch, base::Json{{"MarchInfo", it->second.info}}});
    it = membersSeen_.erase(it);
  }
  std::set<std::string> heard;
  for (const Rally& r : rallies_) {
    for (const March& m : marches_) {
      if (m.mine || m.rally != r.uuid) continue;
      const std::string key = r.uuid + "/" + m.lordID;
      heard.insert(key);
      auto [seen, first] = rallySeen_.try_emplace(key);
      if (!first && seen->second.state == r.state && seen->second.begin == r.begin) continue;
      seen->second = {m.lordID, r.state, r.begin, RallyInfo(r)};
      lordPending_.push_back(
          {m.lordID, NotiID::ChangeMultiMarch, base::Json{{"MarchInfo", seen->second.info}}});
    }
  }
  // A rally its member no longer belongs to has dispersed for that member.
  for (auto it = rallySeen_.begin(); it != rallySeen_.end();) {
    if (heard.count(it->first)) {
      ++it;
      continue;
    }
    base::Json info = it->second.info;
    info["CurrentState"] = kDispersed;
    lordPending_.push_back(
        {it->second.lordID, NotiID::ChangeMultiMarch, base::Json{{"MarchInfo", std::move(info)}}});
    it = rallySeen_.erase(it);
  }
}

}  // namespace devserver
