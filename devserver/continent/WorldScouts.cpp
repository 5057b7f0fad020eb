// A scout by march: at its target it files a scout report in its lord's mailbox, and the
// scouted lord of this world hears of it in their own.
#include <algorithm>

#include "devserver/continent/ContinentWorld.h"
#include "devserver/continent/WorldCodes.h"
#include "tables/enums/SystemEnums.h"

namespace devserver {

using namespace worldcodes;
using packet_client2continent::NotiID;

namespace {
constexpr int kMailScout = 6, kMailSufferedScout = 7;  // MailType
constexpr int kMailCategoryPvP = 2;                    // MailCategoryType MCT_PvPReport
constexpr int kScoutSuccess = 1, kScoutNoLord = 3;     // ScoutResultType

int64_t CountSum(const base::Json& units) {
  int64_t n = 0;
  if (units.is_array())
    for (const auto& u : units) n += u.value("Count", int64_t{0});
  return n;
}

base::Json UnitTypes(const base::Json& units) {
  base::Json out = base::Json::array();
  if (units.is_array())
    for (const auto& u : units) out.push_back(u.value("Type", 0));
  return out;
}

base::Json ReportMail(int64_t id, const std::string& uuid, int64_t when, int type,
                      const base::Json& body) {
  base::Json mail = base::Json::object();
  mail["ID"] = id;
  mail["UUID"] = uuid;
  mail["SendTime"] = when;
  mail["MailType"] = type;
  mail["Body"] = body.dump();
  mail["Category"] = kMailCategoryPvP;  // not sent
  return mail;
}
}  // namespace

void ContinentWorld::Scouted(const March& m, int64_t when, Pushes& out) {
  if (!m.mine) return;
  LordState* scouting = StateOf(m.lordID);
  if (!scouting) return;
  const base::Json* target = ObjectAt(m.dst);
  LordState* lord = m.foType == kFoTown ? TownLordAt(m.dst) : nullptr;
  if (lord == scouting) lord = nullptr;
  base::Json body = base::Json::object();
  body["ScoutTime"] = when;
  body["TargetFOType"] = m.foType;
  body["TargetFOPos"] = m.dst;
  // The scouting lord's tower decides how much the report shows its reader.
  body["WatchTowerLv"] = std::max(1, scouting->watchTowerLevel);
  const bool occupied = lord || (target && target->contains("LordID"));
  body["Result"] = occupied ? kScoutSuccess : kScoutNoLord;
  if (target) {
    body["TargetLordNickname"] = target->value("LordNickname", std::string());
    body["TargetLordAllianceInitial"] = target->value("AllianceInitial", std::string());
    body["TargetLordTownLv"] = target->value("CastleLevel", 0);
    // A scouted town stands on the scouted tile, a lord of this world's or not.
    if (m.foType == kFoTown) body["TargetLordTownPos"] = m.dst;
  }
  if (lord) {
    body["TargetLordNickname"] = lord->nickname;
    body["TargetLordTownPos"] = lord->town;
    body["TownResource"] = lord->wallet.value("RcsWallet", base::Json::array());
    body["DefenderUnits"] = lord->troops;
    body["DefenderUnitTypes"] = UnitTypes(lord->troops);
    body["TotalDefenderUnitCount"] = CountSum(lord->troops);
    base::Json support = SupportIn(lord->lordID), supportUnits = base::Json::array();
    for (const auto& s : support)
      for (const auto& u : s.value("Units", base::Json::array())) supportUnits.push_back(u);
    body["SupportUnits"] = supportUnits;
    body["SupportUnitTypes"] = UnitTypes(supportUnits);
    body["TotalSupportUnitCount"] = CountSum(supportUnits);
    // The weapons and arrow towers the town holds now (a fight may have spent some).
    body["DefenseWeapons"] = lord->defenseWeapons;
    body["TotalDefenseWeaponCount"] = CountSum(lord->defenseWeapons);
    const auto& towers = lord->archerTowerLevels;
    body["ArrowTower1Lv"] = towers.size() > 0 ? towers[0] : 0;
    body["ArrowTower2Lv"] = towers.size() > 1 ? towers[1] : 0;
    // The wall as the town's own wall screen shows it: the gate's durability under the lord's
    // effects, less the damage the town has taken.
    if (battleplay::Judge::HasSheets()) {
      int64_t damage = 0;
      if (lord->townInfo.is_object() && lord->townInfo.contains("TownInfo") &&
          lord->townInfo["TownInfo"].is_object())
        damage = lord->townInfo["TownInfo"].value("WallDamage", int64_t{0});
      const auto [left, max] = Judge().WallPoints(lord->gateLevel, damage, lord->effects);
      body["WallPoint"] = left;
      body["MaxWallPoint"] = max;
    }
  } else if (target && target->contains("Units")) {
    body["DefenderUnits"] = (*target)["Units"];
    body["DefenderUnitTypes"] = UnitTypes((*target)["Units"]);
    body["TotalDefenderUnitCount"] = CountSum((*target)["Units"]);
  }
  scouting->reports.insert(scouting->reports.begin(),
                           ReportMail(nextMail_++, "mail-scout-" + m.uuid, when, kMailScout, body));
  const auto flag = [](nDataTables::ChangeDataFlag f) {
    return uint64_t{1} << static_cast<int>(f);
  };
  Emit(out, m.lordID, NotiID::UpdateChangedFlags,
       base::Json{{"Flags", flag(nDataTables::ChangeDataFlag::CDF_NewMail)}});
  if (!lord) return;
  // The scouted lord: the sighting ends and the mailbox tells who looked.
  Unsighted(*lord, m.uuid, out);
  base::Json suffered = base::Json::object();
  suffered["Result"] = kScoutSuccess;
  suffered["ScoutTime"] = when;
  suffered["FOType"] = kFoTown;
  suffered["FOPos"] = scouting->town;
  suffered["AllianceInitial"] = scouting->alliance.value("Initial", std::string());
  suffered["Nickname"] = scouting->nickname;
  lord->reports.insert(lord->reports.begin(), ReportMail(nextMail_++, "mail-scouted-" + m.uuid,
                                                         when, kMailSufferedScout, suffered));
  Emit(out, lord->lordID, NotiID::UpdateChangedFlags,
       base::Json{{"Flags", flag(nDataTables::ChangeDataFlag::CDF_NewMail)}});
}

}  // namespace devserver
