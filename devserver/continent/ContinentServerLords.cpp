/*
 * Ties sessions to lords and keeps what belongs to a lord beyond one session: options, push
 * switches, wallet and play state. Lords are registered by name through AddLord, AdoptLord or
 * AddNewLord, and SignIn later maps a session key to a typed id and from there to a lord, falling
 * back to the default one. The mutex guards the registry, the scripted replies and the kept
 * settings, while the public calls post work on the lords, sessions and world to the I/O thread.
 * Some of those calls wait for the posted work and others return at once, so an empty error string
 * does not always mean the effect has happened.
 */
#include "devserver/continent/ContinentServerImpl.h"

#include <algorithm>

#include "tables/enums/SystemEnums.h"
#include "tables/groups/AllianceTable.h"
#include "tables/groups/Init_DataTable.h"

namespace devserver {

// The lord's option data outlives the session, so what was saved comes back at the next login;
// a refused save keeps nothing.
void ContinentServer::Impl::KeepLordOption(CommandID cmd, const base::Json& request,
                                           std::optional<base::Json>& played,
                                           const LordEntry* lord) {
  if (cmd != CommandID::SetLordOptionData && cmd != CommandID::GetLordOptionData) return;
  if (!request.is_object() || !request.contains("LordOptionDataType")) return;
  std::lock_guard<std::mutex> lock(mutex);
  std::string key;
  // Without a signed-in lord the owner is the LordID of the scripted Login reply; if that is
  // missing too, the key starts with an empty owner.
  if (lord) {
    key = lord->lordID;
  } else if (auto it = replies.find(CommandID::Login);
             it != replies.end() && it->second.is_object() && it->second.contains("LordID") &&
             it->second["LordID"].is_string()) {
    key = it->second["LordID"].get<std::string>();
  }
  // The type is keyed by its JSON text, so lord L1 with type 3 gives L1/3, while the string "3"
  // keeps its quotes and gets a separate slot.
  key += "/" + request["LordOptionDataType"].dump();
  if (cmd == CommandID::SetLordOptionData) {
    const auto& text = request.contains("OptionData") ? request["OptionData"] : base::Json();
    // Option data that is missing or not a string is kept as an empty string, which a later read
    // returns as a saved value.
    lordOptions[key] = text.is_string() ? text.get<std::string>() : std::string();
    return;
  }
  // Reply cases are a test's own script and answer as written.
  if (auto it = replies.find(CommandID::GetLordOptionData);
      it != replies.end() && it->second.is_array())
    return;
  // A type that was never saved leaves the reply as it came in.
  if (auto it = lordOptions.find(key); it != lordOptions.end())
    played = base::Json{{"OptionData", it->second}};
}

// The lord's push switches live on the server: a change of one group is kept over the
// fixture's list, and the next login reads the kept list.
void ContinentServer::Impl::KeepLordPushConfig(CommandID cmd, const base::Json& request,
                                               std::optional<base::Json>& played,
                                               const LordEntry* lord) {
  if (cmd != CommandID::SetLordPushConfigGroup && cmd != CommandID::GetLordPushConfigGroup) return;
  // PlayerID takes the mutex through DefaultLord, and a std::mutex can't be locked twice by one
  // thread, so the key is worked out before any lock here.
  const std::string key = lord ? lord->lordID : PlayerID();
  if (cmd == CommandID::GetLordPushConfigGroup) {
    std::lock_guard<std::mutex> lock(mutex);
    if (auto it = lordPushConfig.find(key); it != lordPushConfig.end())
      played = base::Json{{"PushConfigGroupList", it->second}};
    return;
  }
  if (!request.is_object() || !request.contains("PushConfigGroupList") ||
      !request["PushConfigGroupList"].is_array())
    return;
  // The fixture's list is the starting point only for the lord's first change; if it scripts none,
  // the kept list starts empty.
  base::Json start = base::Json::array();
  if (const auto fixture = ScriptOf(CommandID::GetLordPushConfigGroup, base::Json::object(), lord);
      fixture && fixture->is_object() && fixture->contains("PushConfigGroupList") &&
      (*fixture)["PushConfigGroupList"].is_array())
    start = (*fixture)["PushConfigGroupList"];
  std::lock_guard<std::mutex> lock(mutex);
  // try_emplace leaves an existing list alone, so earlier changes are not reset to the fixture's.
  // With a fixture of type 1 on, a request for 1 off and 2 on keeps 1 off and appends 2 on; a
  // later request for 2 off touches only that entry.
  auto& kept = lordPushConfig.try_emplace(key, std::move(start)).first->second;
  for (const auto& group : request["PushConfigGroupList"]) {
    if (!group.is_object() || !group.contains("Type")) continue;
    auto same = std::find_if(kept.begin(), kept.end(), [&](const base::Json& g) {
      return g.is_object() && g.contains("Type") && g["Type"] == group["Type"];
    });
    // A known type is switched in place, so it stays listed once; a group sent without IsActive
    // counts as off.
    if (same != kept.end()) {
      (*same)["IsActive"] = group.value("IsActive", false);
    } else {
      kept.push_back({{"Type", group["Type"]}, {"IsActive", group.value("IsActive", false)}});
    }
  }
}

// The clock reply carries the lord's wallet, and the client takes it as the wallet: without
// a wallet of its own it sends the fixture's, so the heartbeat never empties the holdings. A
// connection that plays the world sends the world's, so gathered loads stay.
std::optional<base::Json> ContinentServer::Impl::WithLordWallet(std::optional<base::Json> script,
                                                                const base::Json* worldWallet,
                                                                const LordEntry* lord) const {
  // A script that is not an object can't take the field, and one that names its own wallet wins
  // over both other sources.
  if (script && (!script->is_object() || script->contains("Wallet"))) return script;
  if (worldWallet) {
    base::Json merged = script ? *script : base::Json::object();
    merged["Wallet"] = *worldWallet;
    return merged;
  }
  const std::optional<base::Json> wallet = ScriptOf(CommandID::MyWalletInfo, {}, lord);
  // With no wallet to add, the script goes back as it was, which may be nullopt.
  if (!wallet || !wallet->is_object() || !wallet->contains("Wallet")) return script;
  base::Json merged = script ? *script : base::Json::object();
  merged["Wallet"] = (*wallet)["Wallet"];
  return merged;
}

std::string ContinentServer::Impl::PlayerID() const {
  const LordEntry* player = DefaultLord();
  return player ? player->lordID : std::string();
}

// The world holds every lord's wallet.
base::Json& ContinentServer::Impl::LordWallet(Session& s) {
  // The result is a reference into live state, so a payment made through it is immediately the
  // lord's new balance. With no world, the wallet is the one in the play state that the lord's
  // sessions share.
  return world ? world->MutableWallet(LordOf(s)) : s.play->wallet;
}

// The lord a session plays: the lord its Login named, else the default lord.
std::string ContinentServer::Impl::LordOf(const Session& s) const {
  return s.lord ? s.lord->lordID : PlayerID();
}

const ContinentServer::Impl::LordEntry* ContinentServer::Impl::EntryOf(
    const std::string& lordID) const {
  // The registry is keyed by setup name, so finding a LordID means walking it. The pointer
  // returned refers to the registry's own entry, not to a copy.
  for (const auto& [name, entry] : lordsByName)
    if (entry.lordID == lordID) return &entry;
  return nullptr;
}

const ContinentServer::Impl::LordEntry* ContinentServer::Impl::DefaultLord() const {
  // Takes the mutex itself, so a caller must not hold it. The pointer outlives the lock, and
  // adding a lord again under the same name changes the entry it points to.
  std::lock_guard<std::mutex> lock(mutex);
  if (auto it = lordsByName.find(defaultLord); it != lordsByName.end()) return &it->second;
  return nullptr;
}

// A Login names its session key: the session becomes the lord of the typed id it was handed
// out for, or the default lord.
void ContinentServer::Impl::SignIn(Session& s, const base::Json& request) {
  const std::string key = request.is_object() && request.contains("WorldSessionkey") &&
                                  request["WorldSessionkey"].is_string()
                              ? request["WorldSessionkey"].get<std::string>()
                              : std::string();
  {
    std::lock_guard<std::mutex> lock(mutex);
    // A server without registered lords leaves the session as it is, with no lord and no stored
    // key.
    if (lordsByName.empty()) return;
    std::string typed;
    // An unknown or missing key leaves the typed id empty, which normally matches no lord and
    // leads to the default one.
    if (auto it = sessionKeys.find(key); it != sessionKeys.end()) typed = it->second;
    s.lord = nullptr;
    s.sessionKey = key;
    // The loop does not stop at a match, so if two lords list the same typed id, the later one in
    // the registry's order is chosen.
    for (const auto& [name, lord] : lordsByName)
      if (std::count(lord.typedIds.begin(), lord.typedIds.end(), typed)) s.lord = &lord;
    if (!s.lord)
      if (auto it = lordsByName.find(defaultLord); it != lordsByName.end()) s.lord = &it->second;
  }
  // The block above has released the mutex by now, which SeatLords needs because it locks it
  // again.
  lordsStarted = true;
  SeatLords();
  if (!s.lord) return;
  // Runs once s.lord is set, since earlier sessions are found by comparing their lord with this
  // one.
  KickEarlierSessions(s);
  // The lord's state outlives its sessions: a later session of the lord takes it up.
  auto [it, fresh] = lordPlays.try_emplace(s.lord->lordID, s.play);
  if (fresh) {
    s.play->lordID = s.lord->lordID;
    // What the requests before the login read (the versions') was the default lord's script.
    s.play->tutorial.reset();
    StartNewLord(s);
  }
  s.play = it->second;
  // Comes last because it counts sessions by their lord, which both the sign-in and the kicking
  // have just changed.
  MarkPlayed();
}

std::optional<int> ContinentServer::Impl::LoginWhileLoading(Session& s) {
  int64_t seconds = 0;
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (worldFixture && worldFixture->is_object())
      seconds = worldFixture->value("inactiveLoadSeconds", int64_t{0});
  }
  if (seconds <= 0 || !s.play) return std::nullopt;
  const int64_t now = Now();
  // Zero means loading has not begun, so the first login starts the clock and retries don't
  // restart it. With 5 seconds set, a login at tick T and those before T + 5,000,000,000 get the
  // loading error; from that tick on the login goes through.
  if (s.play->loadingSince == 0) s.play->loadingSince = now;
  constexpr int64_t kNano = 1'000'000'000;
  if (now - s.play->loadingSince >= seconds * kNano) return std::nullopt;
  return static_cast<int>(nDataTables::ErrorCode::EC_InactiveDBLoading);
}

// A lord plays from one device at a time: the sessions it signed in on before hear that another
// login took over, and play no lord from then on.
void ContinentServer::Impl::KickEarlierSessions(const Session& s) {
  // The notice is built once and sent to each earlier session. If it can't be built, the method
  // logs the error and returns, and those sessions keep their lord.
  std::vector<uint8_t> frame;
  if (std::string err = Notification(NotiID::KickedByDoubleLogin, base::Json::object(), frame);
      !err.empty())
    return engine::log::Error("continent server: double login notice: " + err);
  for (auto& other : sessions) {
    if (other.get() == &s || !other->lord || other->lord->lordID != s.lord->lordID) continue;
    engine::log::Info("continent server: " + s.lord->lordID +
                      " signed in again; the earlier session is let go");
    SendTo(*other, frame);
    // Clearing the lord is what stops the session from playing; MarkPlayed then no longer counts
    // it.
    other->lord = nullptr;
  }
}

// A person plays each lord some session signed in as: the server's script for it waits.
void ContinentServer::Impl::MarkPlayed() {
  for (const ContinentLords::Lord& lord : lords.AllLords()) {
    // The flag is worked out afresh for each lord, so one whose last session was let go is set
    // back to unplayed as well.
    const bool played = std::any_of(sessions.begin(), sessions.end(), [&](const auto& s) {
      return s->lord && s->lord->lordID == lord.lordID;
    });
    lords.SetPlayed(lord.lordID, played);
  }
}

namespace {
constexpr int64_t kNanoPerSec = 1'000'000'000;
}  // namespace

// The fixture's "seats" put lords in alliances before anyone signs in.
void ContinentServer::Impl::SeatLords() {
  base::Json list;
  {
    std::lock_guard<std::mutex> lock(mutex);
    // Swapping leaves seats empty, so the seats are handed out at the first sign-in only and later
    // calls return at the type check. The work on lords then runs without the mutex.
    list.swap(seats);
  }
  if (!list.is_array()) return;
  for (const auto& seat : list) {
    if (!seat.is_object()) continue;
    const std::string lordID = seat.value("lordID", std::string());
    lords.Seat(lordID, seat.value("alliance", std::string()), seat.value("privilege", 1));
    // "admissionType": the seat's alliance takes members by that rule from the start.
    if (const auto it = seat.find("admissionType"); it != seat.end() && it->is_number_unsigned())
      lords.SetAdmissionType(seat.value("alliance", std::string()),
                             static_cast<uint16_t>(it->get<uint64_t>()));
    // "awaySeconds": the lord signed out that long before the world began.
    if (const int64_t away = seat.value("awaySeconds", int64_t{0}); away > 0)
      lords.SetAway(lordID, Now() - away * kNanoPerSec);
  }
}

base::Json ContinentServer::Impl::PlayBuyLeader(Session& s, ContinentLords::Pushes& pushes) {
  const int64_t limit =
      static_cast<int64_t>(core::GameConst::AvailableToBuyAllianceLeaderLimitTimeSec) * kNanoPerSec;
  // Filled in by the payment callback and read again for the log line, which is why the lambda
  // captures by reference.
  int64_t cost = 0;
  const auto refused = lords.BuyLeadership(
      s.lord->lordID, Now(), limit,
      [&](int rank) {
        // The price is that of the first row whose privilege group equals the rank passed in. With
        // no table or no such row the cost stays 0, and the callback agrees without touching the
        // wallet.
        if (const auto table = datatables::AllianceTable())
          for (const auto& row : table->AllianceBuyLeaderCost)
            if (static_cast<int>(row.AlliancePrivilegeLevelGroup) == rank) {
              cost = row.BuyLeaderCost;
              break;
            }
        return cost <= 0 || PayGoldFrom(LordWallet(s), cost);
      },
      pushes);
  if (refused) return base::Json{{"Error", *refused}};
  engine::log::Info("alliance play: " + s.lord->lordID + " bought the leadership for " +
                    std::to_string(cost) + " gold");
  return base::Json::object();
}

base::Json ContinentServer::Impl::LordScriptOf(const std::string& lordID) {
  // Returns a copy made under the lock, so the caller can use it freely after the mutex is
  // released.
  std::lock_guard<std::mutex> lock(mutex);
  const auto it = lordScripts.find(lordID);
  return it == lordScripts.end() ? base::Json::array() : it->second;
}

// The server's lords as a test or the login server sets them up and reaches them.

std::string ContinentServer::AddLord(const LordSetup& setup) {
  if (setup.name.empty() || setup.lordID.empty()) return "a lord needs a name and a LordID";
  Impl::LordEntry entry{setup.name, setup.lordID, setup.typedIds, {}};
  // Steps are collected in order: those of each fixture file as listed, then the ones the server
  // already holds for this LordID.
  base::Json script = base::Json::array();
  for (const std::string& path : setup.fixtureFiles) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot read " + path;
    std::ostringstream text;
    text << in.rdbuf();
    if (std::string err = impl_->LoadFixture(text.str(), &entry.replies); !err.empty())
      return path + ": " + err;
    // The text is parsed a second time because LoadFixture fills only the replies here, while the
    // script steps are gathered by hand.
    const base::Json j = base::Json::parse(text.str(), nullptr, false);
    if (auto it = j.find("script"); it != j.end()) {
      if (!it->is_array()) return path + ": \"script\" is not a list";
      for (const auto& step : *it) script.push_back(step);
    }
  }
  // The setup's own replies are wrapped as a small fixture and loaded after the files, through the
  // same checks.
  if (!setup.replies.empty())
    if (std::string err =
            impl_->LoadFixture(base::Json{{"replies", setup.replies}}.dump(), &entry.replies);
        !err.empty())
      return setup.name + ": " + err;
  for (const auto& step : impl_->LordScriptOf(setup.lordID)) script.push_back(step);
  const base::Json allianceInfo =
      impl_->ScriptOf(CommandID::GetMyAllianceInfo, {}, &entry).value_or(base::Json());
  const ContinentLords::Lord lord = ContinentLords::FromReplies(
      setup.lordID, impl_->ScriptOf(CommandID::MyLordInfo, {}, &entry).value_or(base::Json()),
      allianceInfo);
  // A throwaway ContinentLords tries the lord and script first, so an error reaches the caller
  // directly. The real one is filled later on the I/O thread, where nobody waits for the result.
  if (std::string err = ContinentLords().AddLord(lord, script); !err.empty()) return err;
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // The first lord registered becomes the default. Adding a lord under a name already in use
    // replaces that entry and leaves the default alone.
    if (impl_->lordsByName.empty()) impl_->defaultLord = setup.name;
    impl_->lordsByName[setup.name] = std::move(entry);
  }
  // The lords object is worked on in the I/O thread, so this is only queued and may run after
  // AddLord has returned. The player is set again each time because the first lord added has just
  // become the default.
  asio::post(impl_->io, [impl = impl_.get(), lord, script, allianceInfo] {
    impl->lords.AddLord(lord, script, allianceInfo);
    if (const auto* player = impl->DefaultLord()) impl->lords.SetPlayer(player->lordID);
  });
  return {};
}

void ContinentServer::OnMoveOut(std::function<std::string(const MoveOut& move)> hook) {
  // A new hook replaces the one set before.
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->moveOutHook = std::move(hook);
}

std::string ContinentServer::AdoptLord(const LordSetup& setup, const base::Json& state,
                                       std::array<int, 2> near) {
  if (!state.is_object()) return "no state to take along";
  if (std::string e = AddLord(setup); !e.empty()) return e;
  // Taken only after AddLord, which locks the same mutex, and then held to the end so that the
  // lord's replies change as one step.
  std::lock_guard<std::mutex> lock(impl_->mutex);
  const auto entry = impl_->lordsByName.find(setup.name);
  if (entry == impl_->lordsByName.end()) return "the lord did not stay";
  auto& replies = entry->second.replies;
  // What this continent scripts for itself (its palace, its map) is its own, not what the lord's
  // files say; the setup's own replies are the lord's.
  for (const auto& [cmd, json] : impl_->replies)
    if (!setup.replies.contains(base::EnumNameView(cmd))) replies.erase(cmd);
  replies.erase(CommandID::GetDetailPalaceSummaryInfo);
  replies.erase(CommandID::GetContinentMinimap);
  // This is a copy of the continent's map, the field viewport if scripted and otherwise the
  // observer's view. The town is added to the copy, so the shared reply stays as it was.
  base::Json map = base::Json::object();
  for (CommandID cmd : {CommandID::FieldViewport, CommandID::ObserverViewFO})
    if (auto it = impl_->replies.find(cmd); it != impl_->replies.end() && it->second.is_object()) {
      map = it->second;
      break;
    }
  std::set<std::pair<int, int>> taken;
  // Every list in the map is scanned whatever its name, because an object of another kind occupies
  // its cell just as a town does.
  for (const auto& [key, list] : map.items())
    if (list.is_array())
      for (const auto& obj : list)
        if (obj.is_object() && obj.contains("Pos") && obj["Pos"].is_array() &&
            obj["Pos"].size() == 2 && obj["Pos"][0].is_number_integer() &&
            obj["Pos"][1].is_number_integer())
          taken.insert({obj["Pos"][0].get<int>(), obj["Pos"][1].get<int>()});
  std::optional<std::array<int, 2>> at;
  // Searches square rings outward from the wanted cell: r = 0 is the cell itself, r = 1 its eight
  // neighbours, up to r = 49. If (10, 10) is taken, (9, 9) is tried first, then (10, 9).
  for (int r = 0; r < 50 && !at; ++r)
    for (int dy = -r; dy <= r && !at; ++dy)
      for (int dx = -r; dx <= r && !at; ++dx) {
        // Skips the inside of the square, which smaller rings have already tried.
        if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
        const int x = near[0] + dx, y = near[1] + dy;
        // Both coordinates must lie in 0 to 999, so near a border part of the ring is passed over.
        if (x >= 0 && y >= 0 && x < 1000 && y < 1000 && !taken.count({x, y})) at = {x, y};
      }
  if (!at) return "EC_NoSpace";
  const base::Json pos = base::Json::array({(*at)[0], (*at)[1]});
  // The state is keyed by command name and overrides what the setup gave; a command missing from
  // it keeps the setup's reply.
  for (CommandID cmd : {CommandID::MyTownInfo, CommandID::MyWalletInfo, CommandID::MyTroopInTown,
                        CommandID::Inventory})
    if (auto it = state.find(protocol::FindCommand(static_cast<uint16_t>(cmd))->name);
        it != state.end())
      replies[cmd] = *it;
  // The town's own record must name the same cell as its object on the map, so both get the
  // position found above.
  if (replies[CommandID::MyTownInfo].is_object() &&
      replies[CommandID::MyTownInfo].contains("TownInfo"))
    replies[CommandID::MyTownInfo]["TownInfo"]["FieldPos"] = pos;
  base::Json town = state.value("FieldTownObj", base::Json::object());
  town["Pos"] = pos;
  // The lord's town stands in the alliance of no one here: it left its own behind.
  town.erase("AllianceUUID");
  town.erase("AllianceInitial");
  if (!map.contains("FieldTownObjs") || !map["FieldTownObjs"].is_array())
    map["FieldTownObjs"] = base::Json::array();
  map["FieldTownObjs"].push_back(std::move(town));
  replies[CommandID::FieldViewport] = std::move(map);
  return {};
}

namespace {

// The replies of a lord at a new player's start, from the starting sheets. `lordInfo` and
// `townInfo` are the continent's own scripted records, for what the sheets leave open (stamina,
// nation, the map cell before a free one is found).
base::Json StartingReplies(const std::string& lordID, const std::string& nickname,
                           const base::Json& lordInfo, const base::Json& townInfo) {
  const auto table = datatables::Init_DataTable();
  // Only the first row is used; with an empty sheet the zeroed record stands in, and the level is
  // raised to 1 further down.
  nDataTables::cInit_User user{};
  if (!table->Init_User.empty()) user = table->Init_User.front();
  base::Json buildings = base::Json::array();
  for (const auto& row : table->Init_Building)
    buildings.push_back({{"UUID", "b-" + std::to_string(row.BuildingPoint_IDX)},
                         {"Pos", row.BuildingPoint_IDX},
                         {"Type", static_cast<int>(row.BuildingType)},
                         {"Level", row.BuildingLevel}});
  base::Json units = base::Json::array();
  // Rows without a unit type or with no amount are dropped, so the troop lists only units that
  // exist.
  for (const auto& row : table->Init_Troop)
    if (row.UnitType != nDataTables::UnitType::UT_None && row.Amount > 0)
      units.push_back({{"Type", static_cast<int>(row.UnitType)}, {"Count", row.Amount}});
  base::Json heroes = base::Json::array();
  for (const auto& row : table->Init_Greatman)
    if (row.GreatManType != nDataTables::GreatManType::GMT_None)
      heroes.push_back({{"GreatmanType", static_cast<int>(row.GreatManType)},
                        {"Grade", 1},
                        {"Level", 1},
                        {"SceneViewed", true}});
  using ST = nDataTables::StackableType;
  const auto amount = [](ST type, int32_t n) {
    return base::Json{{"Type", static_cast<int>(type)}, {"Amount", n}};
  };
  // The main hero is the first one collected above, or 0 when the sheet gives none.
  base::Json lord{{"Nickname", nickname},
                  {"MainGreatManType", heroes.empty() ? 0 : heroes[0]["GreatmanType"].get<int>()},
                  {"Level", std::max(user.UserLevel, 1)},
                  {"Experience", 0},
                  {"SequentialLoginCount", 1}};
  for (const char* kept : {"Stamina", "OwnedBuildingPointList"})
    if (lordInfo.is_object() && lordInfo.contains(kept)) lord[kept] = lordInfo[kept];
  // Nation 1 is only a default; a nation in the scripted town record replaces it.
  base::Json town{{"TownUUID", "town-" + lordID}, {"Nation", 1}};
  for (const char* kept : {"Nation", "FieldPos"})
    if (townInfo.is_object() && townInfo.contains(kept)) town[kept] = townInfo[kept];
  // Gives an explicit empty object to the records a new lord has nothing in yet.
  const base::Json none = base::Json::object();
  // The starting gold goes into the free gold wallet, while the other gold wallet begins at 0.
  return {
      {"MyLordInfo", {{"LordInfo", lord}}},
      {"MyTownInfo", {{"TownInfo", town}}},
      {"MyBuildingInfo", {{"Buildings", buildings}}},
      {"MyWalletInfo",
       {{"Wallet",
         {{"RcsWallet",
           {amount(ST::RT_Food, user.Food), amount(ST::RT_Wood, user.Wood),
            amount(ST::RT_Stone, user.Stone), amount(ST::RT_Iron, user.Iron),
            amount(ST::RT_SilverCoin, user.SilverCoin)}},
          {"FreeGoldCoinWallet", {amount(ST::ST_GoldCoin, user.GoldCoin)}},
          {"GoldCoinWallet", {amount(ST::ST_GoldCoin, 0)}}}}}},
      {"MyTroopInTown", {{"Troop", {{"TroopUUID", "troop-town"}, {"Units", units}}}}},
      {"GetGreatmanInfoList", {{"GreatmanInfoList", heroes}}},
      {"GetMyAllianceInfo", {{"Info", {{"MyAlPrivilegeLevelGroup", 0}}}}},
      {"GetForcedTutorialStep", {{"IsFinished", false}, {"CurrentStep", 0}}},
      {"MyHammerInfo",
       {{"Hammers",
         {{{"Type", 1}, {"Slot", 2}, {"State", 1}, {"BuildingPos", 0}, {"IsActive", true}}}}}},
      {"MyTownFarmInfoList", none},
      {"MyMarchList", none},
      {"MyTownTrainingInfoList", none},
      {"MyTownTreatmentInfo", none},
      {"MyLearnedTechnologies", none},
      {"MyTownTechResearchInfo", none},
      {"MyBuffEffectInfo", none},
      {"GetMyArtifactList", none},
      {"GetPrisonerInfoList", none},
  };
}

// The record a reply holds under `field`: the continent's shared script's, else the last of the
// lord's own files that scripts it.
base::Json ScriptedRecord(const std::optional<base::Json>& shared,
                          const std::vector<std::string>& files, const char* cmd,
                          const char* field) {
  if (shared && shared->is_object() && shared->contains(field)) return (*shared)[field];
  base::Json found;
  for (const std::string& path : files) {
    // A file that can't be opened or parsed gives a discarded value, which fails the object check
    // and is passed over. If no file has the field either, the result is null.
    std::ifstream in(path, std::ios::binary);
    const base::Json j = base::Json::parse(in, nullptr, false);
    if (j.is_object() && j.contains("replies") && j["replies"].is_object() &&
        j["replies"].contains(cmd) && j["replies"][cmd].is_object() &&
        j["replies"][cmd].contains(field))
      found = j["replies"][cmd][field];
  }
  return found;
}

}  // namespace

std::string ContinentServer::AddNewLord(LordSetup setup, const std::string& nickname,
                                        std::array<int, 2> near) {
  // The caller waits for the I/O thread to fulfil this promise, which is why the lambda may hold
  // references to locals. Called on the I/O thread itself, it would wait for work that thread
  // can't reach.
  std::promise<std::string> done;
  // The starting sheets are read on the I/O thread, as the server's other rules read theirs.
  asio::post(impl_->io, [this, &setup, &nickname, near, &done] {
    Impl& impl = *impl_;
    base::Json replies;
    {
      datatables::DataTables::ThreadStore::Use use(impl.buildingTables);
      replies = StartingReplies(setup.lordID, nickname,
                                ScriptedRecord(impl.ScriptOf(CommandID::MyLordInfo, {}, nullptr),
                                               setup.fixtureFiles, "MyLordInfo", "LordInfo"),
                                ScriptedRecord(impl.ScriptOf(CommandID::MyTownInfo, {}, nullptr),
                                               setup.fixtureFiles, "MyTownInfo", "TownInfo"));
    }
    bool inWorld = false;
    {
      std::lock_guard<std::mutex> lock(impl.mutex);
      // Decided by whether a world fixture is set, not by whether the world is running, so a world
      // yet to start also takes the second path.
      inWorld = impl.worldFixture.has_value();
      impl.newLordIDs.insert(setup.lordID);
    }
    if (!inWorld) {
      // No world plays the map: the town joins the scripted one, as an arriving town does.
      int castle = 0;
      for (const auto& b : replies["MyBuildingInfo"]["Buildings"])
        if (b["Type"] == static_cast<int>(nDataTables::BuildingType::BT_Castle))
          castle = b["Level"].get<int>();
      // The town's cell is left out, since AdoptLord picks a free one and writes it in.
      const base::Json state{{"MyTownInfo", replies["MyTownInfo"]},
                             {"MyWalletInfo", replies["MyWalletInfo"]},
                             {"MyTroopInTown", replies["MyTroopInTown"]},
                             {"FieldTownObj",
                              {{"TownUUID", "town-" + setup.lordID},
                               {"LordID", setup.lordID},
                               {"LordNickname", nickname},
                               {"CastleLevel", castle}}}};
      setup.replies = std::move(replies);
      return done.set_value(AdoptLord(setup, state, near));
    }
    setup.replies = std::move(replies);
    if (std::string e = AddLord(setup); !e.empty()) return done.set_value(e);
    // A world already running gives the town its own cell and state; one yet to start takes
    // every lord in as it starts.
    asio::post(impl.io, [&impl, name = setup.name] {
      if (!impl.world) return;
      const Impl::LordEntry* lord = nullptr;
      {
        std::lock_guard<std::mutex> lock(impl.mutex);
        // The entry is looked up again by name because AddLord moved it into the registry.
        if (auto it = impl.lordsByName.find(name); it != impl.lordsByName.end()) lord = &it->second;
      }
      if (lord) impl.world->AddLord(lord->lordID, impl.WorldStateOf(lord));
    });
    done.set_value({});
  });
  return done.get_future().get();
}

void ContinentServer::SetDefaultLord(const std::string& name) {
  {
    // The lock ends before the post, and the task reads the default again through DefaultLord. A
    // name that is not registered yields no lord there, so the current player stays.
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->defaultLord = name;
  }
  asio::post(impl_->io, [impl = impl_.get()] {
    if (const auto* player = impl->DefaultLord()) impl->lords.SetPlayer(player->lordID);
  });
}

void ContinentServer::BindSession(const std::string& sessionKey, const std::string& typedId) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  // Binding a key again replaces its typed id. If key k1 is bound to user7, a Login with k1
  // becomes the lord whose typedIds include user7.
  impl_->sessionKeys[sessionKey] = typedId;
}

std::string ContinentServer::PurchaseCashPackage(const CashPackagePurchase& purchase) {
  std::promise<std::string> done;
  // Capturing by reference is sound because the call does not return until the result is set.
  asio::post(impl_->io, [impl = impl_.get(), &purchase, &done] {
    done.set_value(impl->PurchaseCashPackage(purchase));
  });
  return done.get_future().get();
}

std::string ContinentServer::GrantItemsToLord(
    const std::string& lordID, const std::vector<std::pair<uint16_t, int64_t>>& items) {
  // Blocks like PurchaseCashPackage, so it must be called from a thread other than the I/O thread.
  std::promise<std::string> done;
  asio::post(impl_->io, [impl = impl_.get(), &lordID, &items, &done] {
    done.set_value(impl->GrantItemsToLord(lordID, items));
  });
  return done.get_future().get();
}

void ContinentServer::InspectLords(std::function<void(const ContinentLords&)> look) const {
  std::promise<void> done;
  // The callback sees the live lords on the I/O thread, so it must not call a method here that
  // waits for that thread, such as GrantItemsToLord.
  asio::post(impl_->io, [impl = impl_.get(), &look, &done] {
    look(impl->lords);
    done.set_value();
  });
  done.get_future().wait();
}

std::string ContinentServer::PushToLord(const std::string& lordID, NotiID id,
                                        const std::string& json) {
  base::Json body = base::Json::parse(json, nullptr, false);
  if (body.is_discarded()) return "notification is not JSON";
  // The frame is built only to find errors while the caller can still be told, and is then
  // dropped; an empty result means the notice can be built, not that it was delivered.
  std::vector<uint8_t> probe;
  if (std::string err = impl_->Notification(id, body, probe); !err.empty()) return err;
  asio::post(impl_->io, [impl = impl_.get(), push = ContinentLords::Push{lordID, id, body}] {
    impl->Deliver({push});
  });
  return {};
}

std::string ContinentServer::PushToAlliance(const std::string& allianceUUID, NotiID id,
                                            const std::string& json) {
  base::Json body = base::Json::parse(json, nullptr, false);
  if (body.is_discarded()) return "notification is not JSON";
  std::vector<uint8_t> probe;
  if (std::string err = impl_->Notification(id, body, probe); !err.empty()) return err;
  asio::post(impl_->io, [impl = impl_.get(), allianceUUID, id, body] {
    ContinentLords::Pushes pushes;
    // Membership is read when the task runs, so a lord who joins or leaves between the call and
    // the delivery is treated by the newer state.
    for (const std::string& member : impl->lords.Members(allianceUUID))
      pushes.push_back(ContinentLords::Push{member, id, body});
    impl->Deliver(pushes);
  });
  return {};
}

}  // namespace devserver
