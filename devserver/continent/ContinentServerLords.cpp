#include "devserver/continent/ContinentServerImpl.h"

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
  if (lord) {
    key = lord->lordID;
  } else if (auto it = replies.find(CommandID::Login);
             it != replies.end() && it->second.is_object() && it->second.contains("LordID") &&
             it->second["LordID"].is_string()) {
    key = it->second["LordID"].get<std::string>();
  }
  key += "/" + request["LordOptionDataType"].dump();
  if (cmd == CommandID::SetLordOptionData) {
    const auto& text = request.contains("OptionData") ? request["OptionData"] : base::Json();
    lordOptions[key] = text.is_string() ? text.get<std::string>() : std::string();
    return;
  }
  // Reply cases are a test's own script and answer as written.
  if (auto it = replies.find(CommandID::GetLordOptionData);
      it != replies.end() && it->second.is_array())
    return;
  if (auto it = lordOptions.find(key); it != lordOptions.end())
    played = base::Json{{"OptionData", it->second}};
}

// The clock reply carries the lord's wallet, and the client takes it as the wallet: without
// a wallet of its own it sends the fixture's, so the heartbeat never empties the holdings. A
// connection that plays the world sends the world's, so gathered loads stay.
std::optional<base::Json> ContinentServer::Impl::WithLordWallet(std::optional<base::Json> script,
                                                                const base::Json* worldWallet,
                                                                const LordEntry* lord) const {
  if (script && (!script->is_object() || script->contains("Wallet"))) return script;
  if (worldWallet) {
    base::Json merged = script ? *script : base::Json::object();
    merged["Wallet"] = *worldWallet;
    return merged;
  }
  const std::optional<base::Json> wallet = ScriptOf(CommandID::MyWalletInfo, {}, lord);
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
  return world ? world->MutableWallet(LordOf(s)) : s.play->wallet;
}

// The lord a session plays: the lord its Login named, else the default lord.
std::string ContinentServer::Impl::LordOf(const Session& s) const {
  return s.lord ? s.lord->lordID : PlayerID();
}

const ContinentServer::Impl::LordEntry* ContinentServer::Impl::EntryOf(
    const std::string& lordID) const {
  for (const auto& [name, entry] : lordsByName)
    if (entry.lordID == lordID) return &entry;
  return nullptr;
}

const ContinentServer::Impl::LordEntry* ContinentServer::Impl::DefaultLord() const {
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
    if (lordsByName.empty()) return;
    std::string typed;
    if (auto it = sessionKeys.find(key); it != sessionKeys.end()) typed = it->second;
    s.lord = nullptr;
    s.sessionKey = key;
    for (const auto& [name, lord] : lordsByName)
      if (std::count(lord.typedIds.begin(), lord.typedIds.end(), typed)) s.lord = &lord;
    if (!s.lord)
      if (auto it = lordsByName.find(defaultLord); it != lordsByName.end()) s.lord = &it->second;
  }
  lordsStarted = true;
  SeatLords();
  if (!s.lord) return;
  // The lord's state outlives its sessions: a later session of the lord takes it up.
  auto [it, fresh] = lordPlays.try_emplace(s.lord->lordID, s.play);
  if (fresh) s.play->lordID = s.lord->lordID;
  s.play = it->second;
  MarkPlayed();
}

// A person plays each lord some session signed in as: the server's script for it waits.
void ContinentServer::Impl::MarkPlayed() {
  for (const ContinentLords::Lord& lord : lords.AllLords()) {
    const bool played = std::any_of(sessions.begin(), sessions.end(), [&](const auto& s) {
      return s->lord && s->lord->lordID == lord.lordID;
    });
    lords.SetPlayed(lord.lordID, played);
  }
}

// The fixture's "seats" put lords in alliances before anyone signs in.
void ContinentServer::Impl::SeatLords() {
  base::Json list;
  {
    std::lock_guard<std::mutex> lock(mutex);
    list.swap(seats);
  }
  if (!list.is_array()) return;
  for (const auto& seat : list)
    if (seat.is_object())
      lords.Seat(seat.value("lordID", std::string()), seat.value("alliance", std::string()),
                 seat.value("privilege", 1));
}

base::Json ContinentServer::Impl::LordScriptOf(const std::string& lordID) {
  std::lock_guard<std::mutex> lock(mutex);
  const auto it = lordScripts.find(lordID);
  return it == lordScripts.end() ? base::Json::array() : it->second;
}

}  // namespace devserver
