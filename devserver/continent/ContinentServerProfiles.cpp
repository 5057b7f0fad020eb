// Other lords' profiles (GetNeighborLordInfo), answered from that lord's state now: the lord's
// own records (its MyLordInfo, buildings, troops and alliance, as its own client reads them),
// what the roster keeps of it (its name, alliance and chosen great man), what its plays changed
// (level, medal, town) and the figures the rankings count (power, kills).
#include <algorithm>

#include "devserver/continent/ContinentServerImpl.h"
#include "engine/Log.h"

namespace devserver {

namespace {

int64_t IntOf(const base::Json& j, const char* key) {
  if (!j.is_object()) return 0;
  const auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<int64_t>() : 0;
}

// The level of the first building of a type in a BuildingObj list, `none` without one.
int LevelIn(const base::Json& buildings, int type, int none) {
  if (buildings.is_array())
    for (const auto& b : buildings)
      if (b.is_object() && b.value("Type", 0) == type) return b.value("Level", 1);
  return none;
}

// The units of a UnitObj list added to `all`.
void AddUnitsTo(base::Json& all, const base::Json& units) {
  if (units.is_array())
    for (const auto& u : units)
      if (u.is_object()) all.push_back(u);
}

}  // namespace

std::optional<base::Json> ContinentServer::Impl::OwnRecord(const std::string& lordID,
                                                           CommandID cmd) const {
  const LordEntry* entry = nullptr;
  {
    std::lock_guard<std::mutex> lock(mutex);
    for (const auto& [name, lord] : lordsByName)
      if (lord.lordID == lordID) entry = &lord;
  }
  if (entry) return ScriptOf(cmd, {}, entry, true).value_or(base::Json());
  const auto other = otherLords.find(lordID);
  if (other == otherLords.end() || !other->is_object()) return std::nullopt;
  const auto it = other->find(std::string(base::EnumNameView(cmd)));
  return it != other->end() ? *it : base::Json();
}

RankingPlay::Figures ContinentServer::Impl::StateFigures(const std::string& lordID) {
  RankingPlay::Figures f;
  const std::optional<base::Json> buildingReply = OwnRecord(lordID, CommandID::MyBuildingInfo);
  if (!buildingReply) return f;  // nobody this server knows
  const base::Json buildings = buildingReply->is_object()
                                   ? buildingReply->value("Buildings", base::Json::array())
                                   : base::Json::array();
  // Its troops as the world has them: at home and out on marches.
  base::Json units = base::Json::array();
  if (world && world->HasLord(lordID)) {
    const int64_t now = Now();
    if (auto town = world->Reply(lordID, CommandID::MyTroopInTown, {}, now);
        town && town->contains("Troop") && (*town)["Troop"].is_object())
      AddUnitsTo(units, (*town)["Troop"].value("Units", base::Json::array()));
    if (auto marches = world->Reply(lordID, CommandID::MyMarchList, {}, now); marches)
      for (const auto& m : marches->value("SingleInfoList", base::Json::array()))
        if (m.is_object() && m.contains("Troop") && m["Troop"].is_object())
          AddUnitsTo(units, m["Troop"].value("Units", base::Json::array()));
  } else if (const auto town = OwnRecord(lordID, CommandID::MyTroopInTown);
             town && town->is_object() && town->contains("Troop") && (*town)["Troop"].is_object()) {
    AddUnitsTo(units, (*town)["Troop"].value("Units", base::Json::array()));
  }
  f.power = Rankings().StatePower(buildings, units);
  const base::Json lord = OwnRecord(lordID, CommandID::MyLordInfo).value_or(base::Json());
  if (lord.is_object() && lord.contains("LordInfo"))
    f.kills = IntOf(lord["LordInfo"], "KillUnitCount");
  return f;
}

base::Json ContinentServer::Impl::NeighborLordInfo(const std::string& lordID) {
  const base::Json start = Rankings().StartRow(lordID);
  const bool known = OwnRecord(lordID, CommandID::MyLordInfo).has_value();
  if (lordID.empty() || (!known && !start.is_object()))
    return base::Json{{"Error", "EC_ObjectNotFound"}};
  // The lord's own record of a command: its replies when it is a lord of this server, else
  // the starting state the fixture keeps for a lord nobody signs in as.
  auto own = [&](CommandID cmd) { return OwnRecord(lordID, cmd).value_or(base::Json()); };
  const base::Json lordReply = own(CommandID::MyLordInfo);
  const base::Json lord = lordReply.is_object() ? lordReply.value("LordInfo", base::Json::object())
                                                : base::Json::object();
  const auto playIt = lordPlays.find(lordID);
  LordPlay* play = playIt == lordPlays.end() ? nullptr : playIt->second.get();

  base::Json info = base::Json::object();
  info["Nickname"] = lord.value("Nickname", start.is_object() ? start.value("Nickname", "") : "");
  info["MainGreatManType"] =
      lord.value("MainGreatManType",
                 start.is_object() ? start.value("MainGreatmanType", uint16_t{1}) : uint16_t{1});
  info["LordLevel"] =
      play && play->growth && play->growth->Loaded()
          ? play->growth->Level()
          : lord.value("Level", start.is_object() ? start.value("LordLevel", 1) : 1);
  for (const char* key :
       {"BattleVictories", "BattleLosses", "TownAttackVictories", "TownAttackLosses",
        "TownDefenseVictories", "KillUnitCount", "DeathUnitCount", "TreatmentUnitCount"})
    info[key] = IntOf(lord, key);
  if (play && play->medal)
    info["ActiveMedalInfo"] = *play->medal;
  else if (lord.contains("ActiveMedalInfo"))
    info["ActiveMedalInfo"] = lord["ActiveMedalInfo"];
  const base::Json alliance = own(CommandID::GetMyAllianceInfo);
  if (alliance.is_object() && alliance.contains("Info") && alliance["Info"].is_object()) {
    const base::Json mine = alliance["Info"].value("MyAlliance", base::Json::object());
    if (mine.is_object() && !mine.value("UUID", std::string()).empty()) {
      info["AllianceUUID"] = mine.value("UUID", std::string());
      info["AllianceInitial"] = mine.value("Initial", std::string());
    }
  } else if (start.is_object() && !start.value("AllianceUUID", std::string()).empty()) {
    info["AllianceUUID"] = start.value("AllianceUUID", std::string());
    info["AllianceInitial"] = start.value("AllianceInitial", std::string());
  }
  // What the roster keeps now: a new name, the alliance joined or left, the chosen great man.
  if (const ContinentLords::Lord* r = lords.FindLord(lordID)) {
    info["Nickname"] = r->nickname;
    if (r->Greatman()) info["MainGreatManType"] = r->Greatman();
    if (r->allianceUUID.empty()) {
      info.erase("AllianceUUID");
      info.erase("AllianceInitial");
    } else {
      info["AllianceUUID"] = r->allianceUUID;
      info["AllianceInitial"] = r->allianceInitial;
    }
  }
  // The town: its castle as the lord's town work has it.
  base::Json buildings = own(CommandID::MyBuildingInfo);
  buildings = buildings.is_object() ? buildings.value("Buildings", base::Json::array())
                                    : base::Json::array();
  int castle = LevelIn(buildings, 1, start.is_object() ? start.value("TownLevel", 1) : 1);
  if (play && play->work.Loaded()) castle = play->work.BuildingLevel(1).value_or(castle);
  info["TownLevel"] = std::clamp(castle, 1, 255);
  const RankingPlay::Figures figures = Rankings().FiguresOf(lordID);
  info["Power"] = figures.power;
  info["KillUnitCount"] = figures.kills;
  // Its great men as its dictionary would show them: those it holds, else the one it shows.
  base::Json heroes = base::Json::array();
  if (play && play->greatmen)
    for (uint16_t type : play->greatmen->Held())
      heroes.push_back(base::Json{{"GreatmanType", type}});
  if (heroes.empty()) heroes.push_back(base::Json{{"GreatmanType", info["MainGreatManType"]}});
  // What the lord lets others see, as its settings saved it (shown until it says "false").
  const auto shown = [&](int optionType) {
    std::lock_guard<std::mutex> lock(mutex);
    const auto it = lordOptions.find(lordID + "/" + std::to_string(optionType));
    return it == lordOptions.end() || it->second != "false";
  };
  constexpr int kShowArtifactOption = 4, kShowGreatmanOption = 5;
  info["IsShowGreatman"] = shown(kShowGreatmanOption);
  info["GreatmanShortInfoList"] = std::move(heroes);
  info["IsShowArtifact"] = shown(kShowArtifactOption);
  // The artifacts of the preset the lord wears, with the grade and experience it holds them at.
  base::Json equipped = base::Json::array();
  if (const base::Json arts = own(CommandID::GetMyArtifactList); arts.is_object()) {
    const int preset = arts.value("EquipPresetType", 1);
    const base::Json have = arts.value("HaveArtifactList", base::Json::array());
    for (const auto& e : arts.value("EquipArtifactList", base::Json::array())) {
      if (!e.is_object() || e.value("ArtifactPresetType", 0) != preset) continue;
      const std::string uuid = e.value("ArtifactUUID", std::string());
      for (const auto& h : have) {
        if (!h.is_object() || h.value("ArtifactUUID", std::string()) != uuid) continue;
        equipped.push_back(
            {{"ArtifactEquipmentSlotType", e.value("ArtifactEquipmentSlotType", 0)},
             {"ArtifactType", h.value("ArtifactType", 0)},
             {"ArtifactGrade", h.value("ArtifactGrade", 0)},
             {"ArtifactAccumulratedCurrentExp", h.value("ArtifactAccumulratedCurrentExp", 0)}});
        break;
      }
    }
  }
  info["EquipArtifactList"] = std::move(equipped);
  // Each achievement counts the stages whose reward the lord has taken.
  int64_t achieved = 0;
  if (const base::Json list = own(CommandID::GetAchievementList); list.is_object())
    for (const auto& a : list.value("AchievementList", base::Json::array()))
      if (a.is_object()) achieved += std::max<int64_t>(0, a.value("LastRewardAchievementIdx", 0));
  info["TotalCompleteAchievementCount"] = achieved;
  engine::log::Info("continent server: the profile of " + lordID + " shows power " +
                    std::to_string(figures.power) + " and great man " +
                    std::to_string(info["MainGreatManType"].get<int64_t>()));
  return base::Json{{"LordInfo", std::move(info)}};
}

}  // namespace devserver
