/*
 * Keeps an account of each lord's alliance depot beside the world's own play of marches. Around
 * checks a march's load against the limits, lets the world play it, and books the amounts only
 * when the reply carries no error. Reply then completes or answers the depot, member and support
 * commands from that account, the world's map and the stationed troops. Both take their settings
 * from the world through Seed on first use, and the accounts live only in this object's memory.
 */
#include "devserver/continent/AlliancePostPlay.h"

#include <algorithm>
#include <cmath>

#include "devserver/continent/ContinentWorld.h"
#include "devserver/continent/WorldCodes.h"
#include "tables/DataTables.h"
#include "tables/groups/repeatperiodTable.h"

namespace devserver {

using packet_client2continent::CommandID;
using worldcodes::kSec;

namespace {

constexpr int64_t kDay = 86400 * kSec;

// A depot's day turns at the reset time of the client's sheet, when the client asks again.
int64_t DepotDayTurn() {
  // Worked out on the first call and kept for the process. A reset row of 5:30 gives (5 * 60 + 30)
  // * 60 = 19800 seconds into the day; without such a row the day turns at 0.
  static const int64_t turn = [] {
    datatables::DataTables::ThreadStore store;
    datatables::DataTables::ThreadStore::Use use(store);
    for (const auto& row : datatables::repeatperiodTable()->RepeatPeriod_Week)
      if (row.RepeatWorkType ==
          nDataTables::RepeatWorkType::RWT_AllianceDepotDailyCapacityResetTime)
        return (int64_t{row.RepeatTimeHour} * 60 + row.RepeatTimeMin) * 60 * kSec;
    return int64_t{0};
  }();
  return turn;
}

base::Json PostRefusal(const char* code) { return base::Json{{"Error", code}}; }

// The sign is reported apart from the sum because a negative row can hide in it: 100 and -40 add
// up to 60, yet the march must be refused. Anything but an array counts as an empty load.
int64_t LoadOf(const base::Json& resources, bool& negative) {
  int64_t sum = 0;
  negative = false;
  if (!resources.is_array()) return 0;
  for (const auto& r : resources) {
    const int64_t a = r.value("Amount", int64_t{0});
    if (a < 0) negative = true;
    sum += a;
  }
  return sum;
}

}  // namespace

std::optional<base::Json> PlacedTownOf(const ContinentWorld& world, const std::string& lordID) {
  const auto& viewport = world.Viewport();
  auto towns = viewport.find("FieldTownObjs");
  if (towns == viewport.end() || !towns->is_array()) return std::nullopt;
  for (const auto& t : *towns)
    if (t.is_object() && t.value("LordID", std::string()) == lordID) return t;
  return std::nullopt;
}

// Runs once, so later changes to the world's settings do not reach this object, and a troop erased
// from stationed_ is not seeded again.
void AlliancePostPlay::Seed(const ContinentWorld& world) {
  if (seeded_) return;
  seeded_ = true;
  settings_ = world.AlliancePost();
  stationed_ = settings_.value("supportTroops", base::Json::array());
  if (!stationed_.is_array()) stationed_ = base::Json::array();
}

// The day rolls over here and not on a timer, so the day's deposits must be read through this
// method to be current. The first call takes the depot's stock as the lord's starting part; Around
// therefore calls it before the march is played and adds or subtracts the load afterwards.
AlliancePostPlay::Ledger& AlliancePostPlay::LedgerOf(const std::string& lordID,
                                                     const ContinentWorld& world, int64_t now) {
  Ledger& l = ledgers_[lordID];
  if (!l.seeded) {
    l.seeded = true;
    bool negative = false;
    l.stored = LoadOf(world.DepotStock(), negative);
  }
  // With the turn at 5:00, hour 4 of day 10 gives (244 - 5) / 24 = 9, still the day before, and
  // hour 5 gives 10.
  const int64_t day = (now - DepotDayTurn()) / kDay;
  if (l.day != day) {
    l.day = day;
    l.today = 0;
  }
  return l;
}

// Rounds down: 15 at 10 percent leaves 13.5, so 13 arrives. Single precision is part of the
// result, since a float cannot hold every whole number above 16777216; computing in double would
// change some amounts.
int64_t AlliancePostPlay::AfterTax(int64_t sent, double percent) {
  const auto s = static_cast<float>(sent);
  return static_cast<int64_t>(std::floor(s - static_cast<float>(percent) * 0.01f * s));
}

// An unknown lord gets a shared empty map, which keeps the returned reference valid and adds no
// entry to received_.
const std::map<uint16_t, int64_t>& AlliancePostPlay::ReceivedBy(const std::string& lordID) const {
  static const std::map<uint16_t, int64_t> kNone;
  auto it = received_.find(lordID);
  return it == received_.end() ? kNone : it->second;
}

std::optional<base::Json> AlliancePostPlay::Around(
    const std::string& lordID, CommandID cmd, const base::Json& request,
    const ContinentWorld& world, int64_t now,
    const std::function<std::optional<base::Json>(const base::Json&)>& play) {
  const bool deposit = cmd == CommandID::SingleMarchDepositToAllianceDepot;
  const bool withdraw = cmd == CommandID::SingleMarchWithdrawToAllianceDepot;
  const bool support = cmd == CommandID::SingleMarchToTradingpost;
  if (!deposit && !withdraw && !support) return play(request);
  Seed(world);
  // A row of nothing carries nothing: the world sees only what moves.
  base::Json resources = base::Json::array();
  for (const auto& r : request.value("Resources", base::Json::array()))
    if (!r.is_object() || r.value("Amount", int64_t{0}) != 0) resources.push_back(r);
  base::Json carried = request;
  carried["Resources"] = resources;
  bool negative = false;
  const int64_t load = LoadOf(resources, negative);
  // A missing, empty or all-zero resource list has a load of 0 and is refused here too.
  if (negative || load <= 0) return PostRefusal("EC_InvalidParam");
  // The reference may be held across play because a std::map does not move its entries when others
  // are added.
  Ledger& ledger = LedgerOf(lordID, world, now);
  if (deposit) {
    // A missing capacity reads as -1 and means no limit, while 0 is a real limit that refuses
    // every deposit. Reaching a limit exactly is allowed: with a total of 1000 and 900 stored, a
    // load of 100 passes and 101 does not.
    const int64_t total = settings_.value("depotTotalCapacity", int64_t{-1});
    const int64_t daily = settings_.value("depotDailyCapacity", int64_t{-1});
    if ((total >= 0 && ledger.stored + load > total) || (daily >= 0 && ledger.today + load > daily))
      return PostRefusal("EC_NoSpace");
  }
  if (withdraw && load > ledger.stored) return PostRefusal("EC_ResourceNotAvailable");
  std::optional<base::Json> reply = play(carried);
  // Nothing is booked for a march the world refused or did not answer, so the account follows
  // accepted marches only.
  if (!reply || reply->contains("Error")) return reply;
  if (deposit) {
    ledger.today += load;
    ledger.stored += load;
  } else if (withdraw) {
    // A withdrawal frees total room but gives back none of the day's deposit allowance.
    ledger.stored -= load;
  } else {
    // The member gets each amount less the trading post's tax.
    const auto pos = request.value("FieldPos", base::Json::array());
    // The request names a place and not a lord, so the receiver is the lord whose town's Pos
    // equals the march's FieldPos.
    std::string receiver;
    const base::Json towns = world.Viewport().value("FieldTownObjs", base::Json::array());
    for (const auto& t : towns)
      if (t.is_object() && t.value("Pos", base::Json::array()) == pos)
        receiver = t.value("LordID", std::string());
    const double tax = settings_.value("tradingTaxPercent", 0.0);
    // Tax is rounded row by row: two rows of 15 at 10 percent bring 13 + 13 = 26, where one row of
    // 30 would bring 27.
    for (const auto& r : resources)
      received_[receiver][r.value("Type", uint16_t{0})] +=
          AfterTax(r.value("Amount", int64_t{0}), tax);
  }
  return reply;
}

std::optional<base::Json> AlliancePostPlay::Reply(const std::string& lordID, CommandID cmd,
                                                  const base::Json& request,
                                                  const std::optional<base::Json>& played,
                                                  const base::Json& scripted, ContinentWorld* world,
                                                  int64_t now) {
  if (!world) return played;
  Seed(*world);
  const base::Json base = played ? *played : scripted;
  const bool usable = base.is_object() && !base.contains("Error");
  switch (cmd) {
    case CommandID::GetAllianceDepotDetailInfo: {
      if (!usable) return played;
      base::Json reply = base;
      // Indexing adds a null where the key is absent, but only in the copy; the check below then
      // returns the untouched reply.
      base::Json& depot = reply["DepotInfo"];
      if (!depot.is_object()) return played;
      base::Json& mine = depot["MyStoredDepotInfo"];
      if (!mine.is_object()) mine = base::Json::object();
      const Ledger& ledger = LedgerOf(lordID, *world, now);
      mine["StoredWallet"] = world->DepotStock();
      // Only the day's count comes from the account, and LedgerOf has already set it to 0 if the
      // day has turned. The wallet above is the world's stock.
      mine["CurrentDailyStoredAmount"] = ledger.today;
      return reply;
    }
    case CommandID::AllianceMemberPrivateList: {
      // Members' towns as the world places them, for marches to a member.
      if (!usable || !base.contains("List")) return played;
      base::Json reply = base;
      base::Json& list = reply["List"];
      if (!list.is_array()) return played;
      for (auto& m : list) {
        if (!m.is_object()) continue;
        const auto town = PlacedTownOf(*world, m.value("LordID", std::string()));
        if (!town) continue;
        if (!m.contains("TownPos")) m["TownPos"] = town->value("Pos", base::Json::array());
        if (!m.contains("TownLv")) m["TownLv"] = town->value("CastleLevel", 1);
      }
      // The alliance's towns the world places whose lords play no membership here.
      const auto mine = PlacedTownOf(*world, lordID);
      if (settings_.value("viewportMembers", false) && mine) {
        const std::string uuid = mine->value("AllianceUUID", std::string());
        const base::Json towns = world->Viewport().value("FieldTownObjs", base::Json::array());
        for (const auto& t : towns) {
          // Without the check for an empty id, a lord in no alliance would match every town that
          // has none either.
          if (!t.is_object() || uuid.empty() || t.value("AllianceUUID", std::string()) != uuid)
            continue;
          const std::string id = t.value("LordID", std::string());
          // The search covers rows added in this loop as well, so a lord with two towns on the map
          // is listed once.
          const bool listed = std::any_of(list.begin(), list.end(), [&](const base::Json& m) {
            return m.is_object() && m.value("LordID", std::string()) == id;
          });
          if (listed) continue;
          list.push_back({{"LordID", id},
                          {"Nickname", t.value("LordNickname", std::string())},
                          {"PGLevel", 1},
                          {"TownPos", t.value("Pos", base::Json::array())},
                          {"TownLv", t.value("CastleLevel", 1)}});
        }
      }
      return reply;
    }
    case CommandID::GetMyAllianceSupportTroops: {
      // The fixture's troops stay in the owner's town; the marches of the world in the lord's.
      base::Json list = lordID == world->Owner() ? stationed_ : base::Json::array();
      for (auto& t : world->SupportIn(lordID)) list.push_back(std::move(t));
      return base::Json{{"SupportTroops", list}};
    }
    case CommandID::GiveBackSupportMarchToOwner: {
      const std::string uuid = request.value("MarchUUID", std::string());
      // Marches of the world are tried first; only when none is sent home is the id looked up
      // among the seeded troops.
      if (world->SendSupportHome(lordID, uuid, now)) return base::Json::object();
      auto it = std::find_if(stationed_.begin(), stationed_.end(), [&](const base::Json& t) {
        return t.value("MarchUUID", std::string()) == uuid;
      });
      if (it == stationed_.end()) return PostRefusal("EC_ObjectNotFound");
      stationed_.erase(it);
      return base::Json::object();
    }
    // Other commands get played back as it is, even when empty; the scripted reply is not put in
    // its place.
    default:
      return played;
  }
}

}  // namespace devserver
