/*
 * Ties the one shared world to the server's lords and sessions. StartWorld loads it once from a
 * fixture and scripted replies, then installs callbacks through which the world asks about
 * alliances, rankings, wonders, treasures and buildings. AdvanceWorld brings it up to the present
 * and sends what happened to the sessions, and PlayMoveOut takes a lord out of it. The world
 * pointer stays null without a usable fixture, so code here tests it first. Ticket and stamina
 * counts are worked out on demand from the scripted figure plus what the lord's plays gained and
 * spent.
 */
#include "devserver/continent/ContinentServerImpl.h"

#include <algorithm>
#include <limits>

namespace devserver {

// The town leaves for another continent: it needs the move item, a castle no higher than the
// move allows, no alliance it leads, food within the limit and no troops out. The lord then
// belongs to the other continent, and its sessions here end once the reply is out.
std::optional<base::Json> ContinentServer::Impl::PlayMoveOut(Session& s,
                                                             const base::Json& request) {
  std::function<std::string(const ContinentServer::MoveOut&)> hook;
  {
    // The hook is copied under the lock and called after its release, so however long it takes, it
    // does not hold up other users of the mutex.
    std::lock_guard<std::mutex> lock(mutex);
    hook = moveOutHook;
  }
  if (!hook || !world) return std::nullopt;
  const std::string lordID = LordOf(s);
  const auto refuse = [](const std::string& code) { return base::Json{{"Error", code}}; };
  constexpr uint16_t kMoveItem = 6200;  // IT_ContinentMoveRandom
  if (!s.play->items || s.play->items->Held(kMoveItem) < 1) return refuse("EC_InsufficientItem");
  // A castle exactly at the limit may still move; the first level above it is refused.
  if (CastleLevel(s) > core::GameConst::ContinentMoveLimitLevel)
    return refuse("EC_ActionProhibited");
  if (const auto* lord = lords.FindLord(lordID);
      lord && !lord->allianceUUID.empty() && lord->privilege >= 5)
    return refuse("EC_ActionProhibited");
  // -1 stands for no limit: without a matching row the food check is skipped. Holding exactly the
  // limit passes.
  int64_t foodMax = -1;
  for (const auto& row : datatables::ConstValueTable()->ConstValue)
    if (row.ConstValueType == nDataTables::ConstValueType::CVT_ContinentMoveLimit_FoodMaxAmount)
      foodMax = row.Int_value;
  constexpr uint16_t kFood = 3;  // RT_Food
  if (foodMax >= 0 && WalletAmount(LordWallet(s), kFood) > foodMax)
    return refuse("EC_ResourceNotAvailable");
  // The world is brought up to now first, so the march check below judges the present state and
  // not that of the last advance.
  AdvanceWorld();
  // Called with false here and with true only once the hook has accepted, so a refusal returns
  // before the second call. No state means the lord cannot leave yet.
  std::optional<base::Json> state = world->LeaveContinent(lordID, false);
  if (!state) return refuse("EC_MarchExist");
  // The item is taken before the lists are copied, so the spent one does not travel. A lord
  // holding 3 leaves with 2, and a refusal by the hook grants the third back.
  s.play->items->Take(kMoveItem, 1);
  // Every list goes along.
  (*state)["Inventory"] = s.play->items->Lists();
  ContinentServer::MoveOut move{lordID, s.sessionKey, request.value("DstContinentNum", 0),
                                std::move(*state)};
  // An empty string from the hook means accepted; any other text goes to the client as the error
  // code.
  if (std::string why = hook(move); !why.empty()) {
    s.play->items->Grant(kMoveItem, 1);
    return refuse(why);
  }
  world->LeaveContinent(lordID, true);
  // A treasure does not leave with its holder.
  if (treasures) treasures->LapseFrom(lordID, Now());
  engine::log::Info("continent server: " + lordID + " moved to continent " +
                    std::to_string(move.continent));
  for (auto& other : sessions)
    if (other->lord && other->lord->lordID == lordID) {
      // The requesting session still has its reply to send, so it is only marked. Another session
      // of the lord closes at once if nothing is queued, and otherwise after its queue is sent.
      other->closeWhenSent = true;
      if (other.get() != &s && other->out.empty()) other->Close();
    }
  return base::Json::object();
}

// What the world starts a lord's part from: its scripted town, troops, wallet and record.
std::map<std::string, base::Json> ContinentServer::Impl::WorldStateOf(const LordEntry* lord) const {
  std::map<std::string, base::Json> state;
  for (CommandID cmd :
       {CommandID::MyTownInfo, CommandID::MyTroopInTown, CommandID::MyWalletInfo,
        CommandID::MyLordInfo, CommandID::MyBuffEffectInfo, CommandID::MyBuildingInfo,
        CommandID::GetMyDefenseWeaponInfo, CommandID::GetPalaceFieldObjDetailInfo})
    if (auto reply = ScriptOf(cmd, {}, lord, true); reply && reply->is_object())
      state[std::string(base::EnumNameView(cmd))] = std::move(*reply);
  return state;
}

// The first connection starts the one world every session plays, from the default lord's
// scripted town; from then on it moves on the server's clock, also between connections.
void ContinentServer::Impl::StartWorld() {
  if (worldStarted) return;
  // Set before loading, so a missing or refused fixture is not tried again on the next connection.
  worldStarted = true;
  std::optional<base::Json> fixture;
  std::map<std::string, base::Json> town;
  {
    std::lock_guard<std::mutex> lock(mutex);
    fixture = worldFixture;
  }
  const LordEntry* owner = DefaultLord();
  for (CommandID cmd : {CommandID::MyTownInfo, CommandID::MyTroopInTown, CommandID::MyWalletInfo,
                        CommandID::GetMyAllianceInfo, CommandID::MyLordInfo,
                        CommandID::MyBuffEffectInfo, CommandID::MyBuildingInfo,
                        CommandID::GetMyDefenseWeaponInfo, CommandID::GetPalaceFieldObjDetailInfo})
    if (auto reply = ScriptOf(cmd, {}, owner, true); reply && reply->is_object())
      town[std::string(base::EnumNameView(cmd))] = std::move(*reply);
  if (!fixture) return;
  world = std::make_unique<ContinentWorld>();
  if (std::string err = world->Load(*fixture, town, owner ? owner->lordID : "lord-sample-1");
      !err.empty()) {
    // A world that failed to load is dropped, so the null tests elsewhere treat it as absent.
    engine::log::Error("continent server: world refused: " + err);
    world.reset();
    return;
  }
  // Every other lord has a town, troops and a wallet of its own there.
  std::vector<const LordEntry*> others;
  {
    // Only pointers are gathered under the lock; the scripted states are read after it. The
    // entries must therefore stay in place until the loop below ends.
    std::lock_guard<std::mutex> lock(mutex);
    for (const auto& [name, lord] : lordsByName)
      if (&lord != owner) others.push_back(&lord);
  }
  for (const LordEntry* lord : others) world->AddLord(lord->lordID, WorldStateOf(lord));
  // The roster is read at each call, so joining or leaving an alliance counts from the world's
  // next question.
  world->allianceOf = [this](const std::string& lordID) {
    const ContinentLords::Lord* lord = lords.FindLord(lordID);
    return lord ? lord->allianceUUID : std::string();
  };
  world->allianceMonsterLevelAt = [this](const std::string& lordID,
                                         const ContinentWorld::Pos& pos) {
    // This callback takes the mutex, which is not recursive: calling the world with it held could
    // deadlock here.
    std::lock_guard<std::mutex> lock(mutex);
    return allianceWorld.SummonedMonsterLevel(lordID, pos, Now());
  };
  world->scoreFight = [this](const std::string& lordID, uint16_t foType, const base::Json& killed) {
    const ContinentLords::Lord* lord = lords.FindLord(lordID);
    Rankings().ScoreFight(lordID, lord ? lord->allianceUUID : std::string(), foType, killed);
  };
  world->wonderFought = [this](const ContinentWorld::Pos& pos, const base::Json& attacker,
                               bool attackerWins, int64_t when) {
    const auto news = wonders.Fought(base::Json(pos), attacker, attackerWins, when);
    // A fight that makes no news gives a null value, not an object with empty fields.
    if (!news) return base::Json();
    return base::Json{{"heldBy", news->heldBy}, {"push", news->push}, {"record", news->record}};
  };
  world->townBeaten = [this](const std::string& winnerID, const std::string& loserID,
                             int64_t when) { TakeTreasures(winnerID, loserID, when); };
  world->scoreInvasion = [this](const std::string& lordID, int stage, const base::Json& wave,
                                const base::Json& left) {
    const ContinentLords::Lord* lord = lords.FindLord(lordID);
    return Rankings().ScoreInvasion(lordID, lord ? lord->allianceUUID : std::string(), stage, wave,
                                    left);
  };
  world->spendRaidTicket = [this](const std::string& lordID) {
    const auto it = lordPlays.find(lordID);
    return Rankings().SpendRaidTicket(lordID,
                                      it == lordPlays.end() ? nullptr : it->second->items.get());
  };
  world->buildingLevelOf = [this](const std::string& lordID,
                                  int buildingType) -> std::optional<int> {
    const auto it = lordPlays.find(lordID);
    // No value means the lord's town work is not loaded, while 0 means it is loaded and has no
    // such building.
    if (it == lordPlays.end() || !it->second->work.Loaded()) return std::nullopt;
    return it->second->work.BuildingLevel(buildingType).value_or(0);
  };
  world->allianceMonsterBeaten = [this](const std::string& leaderID, const ContinentWorld::Pos& pos,
                                        int64_t when) {
    // Pushes are collected under the lock and delivered after its release.
    ContinentLords::Pushes pushes;
    {
      std::lock_guard<std::mutex> lock(mutex);
      allianceWorld.MonsterBeaten(leaderID, pos, when, pushes);
    }
    Deliver(pushes);
  };
  // The first advance comes after all callbacks are set, as events already due may need them.
  AdvanceWorld();
}

// The auto-hunt tickets the lord holds: the scripted count less those the hunts took.
int32_t ContinentServer::Impl::AutoHuntTickets(Session& s) const {
  const std::optional<base::Json> lord = ScriptOf(CommandID::MyLordInfo, {}, s.lord);
  int32_t scripted = 0;
  if (lord && lord->is_object() && lord->contains("LordInfo") && (*lord)["LordInfo"].is_object())
    scripted = (*lord)["LordInfo"].value("AutoHuntTicketCount", 0);
  // Summed in 64 bits, then clamped: 5 scripted, 2 gained and 9 spent give -2, which is returned
  // as 0.
  const int64_t held = int64_t{scripted} + s.play->autoHuntsGained - s.play->autoHuntsSpent;
  return static_cast<int32_t>(std::clamp<int64_t>(held, 0, std::numeric_limits<int32_t>::max()));
}

// Gives no value until stamina has been gained or spent. Gaining 10 and spending 10 still gives
// one, since both counters are tested and not their difference.
std::optional<int64_t> ContinentServer::Impl::LordStamina(Session& s) const {
  if (s.play->staminaGained == 0 && s.play->staminaSpent == 0) return std::nullopt;
  return HeldStamina(s);
}

// Unlike LordStamina, gives a value for an untouched lord too, provided the scripted record names
// a Stamina. Without that field it falls back to LordStamina's rule.
std::optional<int64_t> ContinentServer::Impl::TickStamina(Session& s) const {
  const std::optional<base::Json> lord = ScriptOf(CommandID::MyLordInfo, {}, s.lord);
  if (!lord || !lord->is_object() || !lord->contains("LordInfo") ||
      !(*lord)["LordInfo"].is_object() || !(*lord)["LordInfo"].contains("Stamina"))
    return LordStamina(s);
  return HeldStamina(s);
}

// Scripted stamina plus gains less spending, held between 0 and the 32-bit maximum: 100 + 20 - 130
// gives 0. A missing record counts as 0.
int64_t ContinentServer::Impl::HeldStamina(Session& s) const {
  const std::optional<base::Json> lord = ScriptOf(CommandID::MyLordInfo, {}, s.lord);
  int64_t scripted = 0;
  if (lord && lord->is_object() && lord->contains("LordInfo") && (*lord)["LordInfo"].is_object())
    scripted = (*lord)["LordInfo"].value("Stamina", int64_t{0});
  return std::clamp<int64_t>(scripted + s.play->staminaGained - s.play->staminaSpent, 0,
                             std::numeric_limits<int32_t>::max());
}

// The world's pushes concern the default lord's marches and town: its sessions hear them (and
// a session that never signed in as a lord, as a test's bare connection).
void ContinentServer::Impl::AdvanceWorld() {
  if (!world) return;
  const LordEntry* owner = DefaultLord();
  for (auto& [id, body] : world->Advance(Now())) {
    // Siege flags are noted on the way through, and the notification is still sent on. With both
    // bits set the end wins, being tested last.
    if (id == NotiID::UpdateChangedFlags && body.is_object() && body.contains("Flags") &&
        body["Flags"].is_number_unsigned()) {
      const auto flags = body["Flags"].get<uint64_t>();
      using nDataTables::ChangeDataFlag;
      if (flags & (uint64_t{1} << static_cast<int>(ChangeDataFlag::CDF_StartPalaceSiege)))
        siegeRunning = true;
      if (flags & (uint64_t{1} << static_cast<int>(ChangeDataFlag::CDF_EndPalaceSiege)))
        siegeRunning = false;
    }
    std::vector<uint8_t> frame;
    // Each notification is encoded once and the same frame goes to every listener. One that cannot
    // be encoded is logged and skipped without holding back the rest.
    if (std::string err = Notification(id, body, frame); !err.empty()) {
      engine::log::Error("continent server: world notification: " + err);
      continue;
    }
    for (auto& s : sessions)
      if (!s->lord || s->lord == owner) SendTo(*s, frame);
  }
  // Pushes addressed to particular lords are taken after the advance, so those it has just raised
  // go out in the same call.
  ContinentLords::Pushes others;
  for (auto& p : world->TakeLordPushes()) others.push_back({p.lordID, p.id, std::move(p.body)});
  Deliver(others);
}

}  // namespace devserver
