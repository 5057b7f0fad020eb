/*
 * Plays the parts of the continent that touch many lords at once: the palace, the world treasures
 * and their skills, the seasonal events and the alliance invasions. A handler lets the play object
 * answer the command, then turns what that changed into pushes, mails or frames for the other
 * sessions. The Advance methods do the same for what falls due by the clock, with no command
 * behind it. The play objects belong to the Impl and are shared by its sessions; some are built at
 * first use, and the fixtures decide which are in play at all.
 */
#include "devserver/continent/ContinentServerImpl.h"

#include "engine/Log.h"

namespace devserver {

// Dereferences palaceFixture, so the caller must have tested it. There is one palace for the
// continent: the lord of the first session to ask supplies the scripted summary it starts from,
// and later sessions get that same palace whatever their own script says.
PalacePlay& ContinentServer::Impl::PalaceOf(Session& s) {
  if (!palace) {
    palace = std::make_unique<PalacePlay>();
    const base::Json reply = Script(CommandID::GetDetailPalaceSummaryInfo, {}, s.lord);
    palace->Load(*palaceFixture, reply, Now());
  }
  return *palace;
}

// Reply only notes in effects what follows from the command; the grants, the announcements and the
// amnesty are carried out here. The lords who are granted items need not be the sender, so each is
// looked up by ID, and one with no play or no items loaded is passed over.
std::optional<base::Json> ContinentServer::Impl::PlayPalace(Session& s, CommandID cmd,
                                                            const base::Json& request) {
  if (!palaceFixture) return std::nullopt;
  PalacePlay::Effects effects;
  auto reply = PalaceOf(s).Reply(LordOf(s), cmd, request, Now(), lords, effects);
  for (const auto& [lordID, itemType] : effects.itemsGranted) {
    auto it = lordPlays.find(lordID);
    if (it != lordPlays.end() && it->second->items) it->second->items->Grant(itemType, 1);
  }
  AnnouncePalaceEffects(effects);
  if (!effects.amnestyFor.empty()) {
    FreeCaptives(effects.amnestyFor);
    AnnounceAmnesty(LordOf(s), effects.amnestyFor);
  }
  return reply;
}

// Empties the prisons of an alliance's members and writes to both sides: one letter to each jailer
// with the number freed, and one to the owner of each great man. With three captives, one of them
// of an unknown owner, the jailer's letter says 3 and two owners get a letter.
void ContinentServer::Impl::FreeCaptives(const std::string& allianceUUID) {
  constexpr uint16_t kSystemMails = 6;              // MCT_System
  constexpr int kOwnerMail = 54, kJailerMail = 55;  // MT_Greatman(Be)PlunderReturnAmnesty
  // Loads the fixture's mailbox, if that has not happened yet, before the first letter is filed
  // into it.
  StartMail();
  ContinentLords::Pushes pushes;
  const int64_t now = Now();
  for (const std::string& member : lords.Members(allianceUUID)) {
    const ContinentLords::Lord* jailer = lords.FindLord(member);
    const LordEntry* entry = EntryOf(member);
    // The letters need the jailer's name and the amnesty needs its scripted entry, so a member
    // lacking either is left alone.
    if (!jailer || !entry) continue;
    // A member who has not signed in yet keeps the freed prison for when he does.
    auto& play = lordPlays[member];
    // The reference is to the map's own slot, so the new play is stored in lordPlays and the
    // amnesty done on it lasts beyond this loop.
    if (!play) {
      play = std::make_shared<LordPlay>();
      play->lordID = member;
    }
    // The prison may still have to be read from the member's scripted replies, so the callback
    // asks with that member's entry, not with the one of the lord who declared the amnesty.
    const base::Json freed =
        play->town.Amnesty(now, [&](CommandID scripted) { return Script(scripted, {}, entry); });
    if (freed.empty()) continue;
    engine::log::Info("continent server: the amnesty freed " + std::to_string(freed.size()) +
                      " captive(s) of " + member);
    const base::Json body{{"ReturnTime", now},
                          {"ReleaseGreatmanCount", static_cast<int32_t>(freed.size())}};
    mail.File(member, kSystemMails,
              base::Json{{"MailType", kJailerMail}, {"SendTime", now}, {"Body", body.dump()}},
              pushes);
    for (const base::Json& p : freed) {
      // The prisoner's record names its owner by nickname only, so the ID the mail needs is found
      // through it.
      const ContinentLords::Lord* owner =
          lords.FindLordByNickname(p.value("GreatmanOwnerNickname", std::string()));
      if (!owner) continue;
      const base::Json back{{"ReturnTime", now},
                            {"PlunderNickname", jailer->nickname},
                            {"PlunderMainGreatmanType", jailer->Greatman()},
                            {"PlunderAllianceInitial", jailer->allianceInitial},
                            {"PlunderedGreatmanType", p.value("GreatmanType", 0)},
                            {"PlunderedTick", p.value("PlunderStartTick", int64_t{0})}};
      mail.File(owner->lordID, kSystemMails,
                base::Json{{"MailType", kOwnerMail}, {"SendTime", now}, {"Body", back.dump()}},
                pushes);
    }
  }
  Deliver(pushes);
}

void ContinentServer::Impl::AnnounceAmnesty(const std::string& emperorID,
                                            const std::string& allianceUUID) {
  // The continent room hears it as a system line: the emperor, then the pardoned alliance.
  const ContinentLords::Lord* emperor = lords.FindLord(emperorID);
  if (!emperor) return;
  const ContinentLords::Alliance* alliance = lords.FindAlliance(allianceUUID);
  // Name and alliance share one string, parted by a comma, as in "Ana,Wolves". An alliance that is
  // not found is given by its UUID.
  const std::string text = emperor->nickname + "," + (alliance ? alliance->name : allianceUUID);
  constexpr uint16_t kAmnestyLine = 32;  // CMT_GreatmanAmnesty
  ContinentLords::Pushes pushes;
  lords.SayLine(emperorID, static_cast<uint16_t>(nDataTables::ChattingType::CTT_Continent), text,
                Now(), pushes, kAmnestyLine);
  Deliver(pushes);
}

void ContinentServer::Impl::AnnounceNewEmperor() {
  // Every lord hears of the new emperor.
  std::vector<uint8_t> frame;
  // A flag is the bit at the enum's value: value 5 would give 32. The one is widened to 64 bits
  // before the shift, so that values above 31 keep their bit.
  const base::Json flag{
      {"Flags", uint64_t{1} << static_cast<int>(nDataTables::ChangeDataFlag::CDF_ChangeEmperor)}};
  // Notification returns an error text, and an empty one means that the frame was built; otherwise
  // nothing is sent. The frame is built once and serves every session.
  if (Notification(NotiID::UpdateChangedFlags, flag, frame).empty())
    for (auto& other : sessions) SendTo(*other, frame);
}

void ContinentServer::Impl::AnnouncePalaceEffects(const PalacePlay::Effects& effects) {
  if (effects.emperorChanged) AnnounceNewEmperor();
  if (!effects.summaryChanged) return;
  // A renamed continent or a new look or resource: every lord asks the short summary again.
  std::vector<uint8_t> frame;
  const base::Json flag{{"Flags", uint64_t{1} << static_cast<int>(
                                      nDataTables::ChangeDataFlag::CDF_PalaceChangeShortData)}};
  if (Notification(NotiID::UpdateChangedFlags, flag, frame).empty())
    for (auto& other : sessions) SendTo(*other, frame);
}

// Scripted renames go through the same Reply as a lord's own command, so the palace's rules can
// refuse them, and the log then carries the error. Nothing falls due until PalaceOf has built the
// palace. Each rename gets fresh effects, so one rename's announcement is not repeated for the
// next.
void ContinentServer::Impl::AdvancePalace() {
  if (!palaceFixture || !palace) return;
  for (const base::Json& rename : palace->TakeDueRenames(Now())) {
    PalacePlay::Effects effects;
    const base::Json request{{"ContinentName", rename.value("ContinentName", std::string())}};
    const base::Json reply =
        *palace->Reply(rename.value("lordID", std::string()), CommandID::ChangeContinentName,
                       request, Now(), lords, effects);
    engine::log::Info("palace: " + rename.value("lordID", std::string()) +
                      " renames the continent " + request.dump() +
                      (reply.contains("Error") ? ": refused " + reply["Error"].dump() : ""));
    AnnouncePalaceEffects(effects);
  }
}

// True means that the palace accepted the change and the sessions were told of it. MayEnthrone is
// asked first, and Reply can still refuse, in which case nothing is announced.
bool ContinentServer::Impl::EnthroneScripted(const ContinentLords::Lord& lord) {
  // Only a palace some lord has looked at is in play.
  if (!palaceFixture || !palace || !palace->MayEnthrone(lord.lordID)) return false;
  PalacePlay::Effects effects;
  const base::Json reply = *palace->Reply(lord.lordID, CommandID::ChangeEmperor,
                                          base::Json::object(), Now(), lords, effects);
  if (reply.contains("Error")) return false;
  AnnouncePalaceEffects(effects);
  return true;
}

// The skills are loaded once, from the played treasures if there are any, else from the given
// lord's scripted info. The owners are set again at each call, because a treasure may have changed
// hands since the last one.
WorldTreasureSkills& ContinentServer::Impl::TreasureSkills(const LordEntry* lord) {
  if (!treasureSkills) {
    treasureSkills = std::make_unique<WorldTreasureSkills>();
    treasureSkills->Load(
        treasures ? treasures->Info() : Script(CommandID::GetWorldTreasureInfo, {}, lord),
        treasureSkillsFixture);
  }
  if (treasures) treasureSkills->SetOwners(treasures->Info());
  return *treasureSkills;
}

// Call it after TreasureSkills, which builds the object dereferenced here. The session in except
// is left out because it has the reply to its own command; nullptr leaves out nobody.
void ContinentServer::Impl::AnnounceTreasureSkill(const std::string& lordID,
                                                  const Session* except) {
  // The town the treasures record for the holder comes first, then the world's town for that lord.
  // With neither, the position stays empty.
  const auto holdersTown = [&] {
    const std::vector<int32_t> town =
        treasures ? treasures->TownOf(lordID) : std::vector<int32_t>{};
    return !town.empty() ? town : world ? world->TownOf(lordID) : town;
  };
  if (auto used = treasureSkills->TakeUse()) {
    // The others see it at its target, the holder's town unless the use named one.
    if ((*used)["Pos"].empty()) (*used)["Pos"] = holdersTown();
    SendToAll(NotiID::WorldTreasureUseSkill, *used, except);
  }
  // A duration skill switched on shows at the holder's town.
  if (auto started = treasureSkills->TakeStart()) {
    (*started)["Pos"] = holdersTown();
    SendToAll(NotiID::StartDurationActiveSkill, *started, except);
  }
}

// True says that the fixture has its skills played, not that this use succeeded: a refused step is
// logged and still returns true. False comes only from a fixture without treasure skills.
bool ContinentServer::Impl::UseScriptedTreasureSkill(const std::string& lordID,
                                                     const base::Json& step) {
  if (!treasureSkillsFixture.is_object()) return false;
  base::Json request = base::Json::object();
  // Only the keys the step has are copied, so Reply can tell a missing field from one that was
  // given.
  for (const char* key : {"WorldTreasureType", "SlotType", "IsModeOn", "Pos"})
    if (step.contains(key)) request[key] = step[key];
  const auto reply = TreasureSkills(EntryOf(lordID))
                         .Reply(lordID, CommandID::UseWorldTreasureSkill, request, Now());
  if (reply && reply->contains("Error"))
    engine::log::Warning("continent server: " + lordID +
                         "'s scripted treasure skill was refused: " + (*reply)["Error"].dump());
  AnnounceTreasureSkill(lordID, nullptr);
  return true;
}

std::optional<base::Json> ContinentServer::Impl::PlayTreasureSkills(Session& s, CommandID cmd,
                                                                    const base::Json& request) {
  if (cmd != CommandID::GetWorldTreasureSkillCoolTimeInfo &&
      cmd != CommandID::UseWorldTreasureSkill && cmd != CommandID::GetDurationActiveSkillInfo)
    return std::nullopt;
  // Played for a fixture that asks for it; the others keep their scripted replies.
  if (!treasureSkillsFixture.is_object()) return std::nullopt;
  std::optional<base::Json> reply = TreasureSkills(s.lord).Reply(LordOf(s), cmd, request, Now());
  AnnounceTreasureSkill(LordOf(s), &s);
  return reply;
}

std::optional<base::Json> ContinentServer::Impl::PlayTreasures(Session& s, CommandID cmd,
                                                               const base::Json& request) {
  if (!treasures ||
      (cmd != CommandID::GetWorldTreasureInfo && cmd != CommandID::GetWorldTreasureHistory))
    return std::nullopt;
  // A scripted case that matches the request still answers it (a refused page).
  if (auto scripted = ScriptOf(cmd, request, s.lord, true, true)) return scripted;
  if (cmd == CommandID::GetWorldTreasureInfo) return treasures->Info();
  return treasures->History(request.value("Offset", int64_t{0}));
}

void ContinentServer::Impl::AdvanceTreasures() {
  // A fixture loaded from another thread replaces both records under the lock.
  const int64_t now = Now();
  // Both are filled under the lock and sent after it is released, so it is not held while frames
  // go out. The started info stays null unless Advance reported a change, which is what the later
  // test relies on.
  ContinentLords::Pushes ended;
  base::Json started;
  {
    std::lock_guard<std::mutex> lock(mutex);
    // A duration skill that ran out: its holder hears of it.
    if (treasureSkills)
      for (auto& [lordID, skill] : treasureSkills->TakeEnded(now))
        ended.push_back({lordID, NotiID::EndDurationActiveSkill, base::Json{{"SkillInfo", skill}}});
    if (treasures && treasures->Advance(now)) started = treasures->Info();
  }
  Deliver(ended);
  if (started.is_null()) return;
  SendToAll(NotiID::StartWorldTreasureContent,
            base::Json{{"StartTime", started["StartTime"]}, {"IsOn", started["IsOn"]}});
}

// Announces each event that starts while the server runs. The calendar is read at most four times
// a second, as a quarter of a second is 250,000,000 ns.
void ContinentServer::Impl::AdvanceSeasonal() {
  const int64_t now = Now();
  if (now < seasonalCheckAt) return;
  seasonalCheckAt = now + base::SecToNano(1) / 4;
  if (!seasonalSince) seasonalSince = now;
  const LordEntry* lord = DefaultLord();
  const base::Json calendar = Script(CommandID::GetSeasonEventMainInfoList, {}, lord);
  for (const auto& event : calendar.value("EventList", base::Json::array())) {
    if (!event.is_object()) continue;
    const int64_t start = event.value("StartTime", int64_t{0});
    const std::string id = event.value("EventID", std::string());
    // With a first pass at 1000, an event that started at 900 was already running and is not news,
    // while one starting at 1500 is announced by the first pass at or after 1500. The insert
    // stands last, so an ID is marked only once its event has started; marked earlier, it would
    // never be announced.
    if (start <= seasonalSince || start > now || !seasonalAnnounced.insert(id).second) continue;
    const base::Json sub = Script(CommandID::GetSeasonEventSubInfo, {{"EventID", id}}, lord);
    SendToAll(
        NotiID::SeasonalEventStart,
        base::Json{
            {"EventType", sub.value("EventType", 0)},
            {"EventInfo", event},
            {"ItemTypeInfo", sub.value("ItemRewardTypeEventList", base::Json::array())},
            {"BuffTypeInfo", sub.value("BuffTypeEventList", base::Json::array())},
            {"AccumulateTypeInfo", sub.value("AccumulateTypeEventList", base::Json::array())}});
  }
}

// Gathers the events running now with their reward rows, lets seasonalRewards work out what the
// action earns, then pays and pushes each grant. A command that counts as no action, or a session
// without a lord ID, earns nothing.
void ContinentServer::Impl::GrantSeasonalRewards(Session& s, CommandID cmd,
                                                 const base::Json& request) {
  const auto action = SeasonalRewardPlay::ActionOf(cmd, request);
  const std::string lordID = LordOf(s);
  if (!action || lordID.empty()) return;
  const int64_t now = Now();
  base::Json running = base::Json::array();
  const base::Json calendar = Script(CommandID::GetSeasonEventMainInfoList, {}, s.lord);
  for (const auto& event : calendar.value("EventList", base::Json::array())) {
    if (!event.is_object()) continue;
    // The start belongs to the event and the end does not: one from 100 to 200 pays at 100 and at
    // 199, but not at 200.
    if (event.value("StartTime", int64_t{0}) > now || event.value("EndTime", int64_t{0}) <= now)
      continue;
    const base::Json sub = Script(CommandID::GetSeasonEventSubInfo,
                                  {{"EventID", event.value("EventID", std::string())}}, s.lord);
    running.push_back(
        base::Json{{"DisplayType", event.value("DisplayType", 0)},
                   {"Rows", sub.value("ItemRewardTypeEventList", base::Json::array())}});
  }
  ContinentLords::Pushes pushes;
  for (const auto& g : seasonalRewards.Observe(lordID, *action, running, now)) {
    // Gold is paid straight into the wallet by its count, while other rewards become items.
    if (g.item == static_cast<uint16_t>(nDataTables::ItemType::IT_GoldCoin1Reward))
      GiveGoldTo(LordWallet(s), g.count);
    else if (s.play->items)
      s.play->items->Grant(g.item, g.count);
    pushes.push_back(
        {lordID, NotiID::SeasonalEventItemReward,
         base::Json{{"UserActionType", g.action}, {"ItemType", g.item}, {"Count", g.count}}});
  }
  Deliver(pushes);
}

std::optional<base::Json> ContinentServer::Impl::PlaySeasonalHistory(Session& s, CommandID cmd,
                                                                     const base::Json& request) {
  if (cmd != CommandID::GetLordSeasonalEventItemRewardHistory) return std::nullopt;
  const std::string lordID = LordOf(s);
  // The scripted history stands as long as nothing is held for the lord. Without a script the
  // played history answers, even when it holds nothing.
  if (!seasonalRewards.Holds(lordID) && ScriptOf(cmd, request, s.lord)) return std::nullopt;
  return seasonalRewards.History(lordID, request.value("Page", 0));
}

// A lord that is not found yields a holder with the ID but empty names, and without a world the
// town is empty too.
WorldTreasures::Holder ContinentServer::Impl::TreasureOwner(const std::string& lordID) {
  WorldTreasures::Holder h;
  h.lordID = lordID;
  if (const ContinentLords::Lord* lord = lords.FindLord(lordID)) {
    h.nickname = lord->nickname;
    h.allianceUUID = lord->allianceUUID;
    h.allianceInitial = lord->allianceInitial;
  }
  if (world) h.town = world->TownOf(lordID);
  return h;
}

// Moves the loser's treasures to the winner after a fight, where the fixture allows it. Two
// treasures taken mean two pushes to the winner but a single flag to the loser; none taken means
// no push at all.
void ContinentServer::Impl::TakeTreasures(const std::string& winnerID, const std::string& loserID,
                                          int64_t when) {
  if (!treasures || !treasures->TakenInFights()) return;
  const std::vector<base::Json> taken = treasures->TakeFrom(loserID, TreasureOwner(winnerID), when);
  if (taken.empty()) return;
  ContinentLords::Pushes pushes;
  for (const base::Json& body : taken)
    pushes.push_back({winnerID, NotiID::TakeWorldTreasure, body});
  // The one who lost it hears that the treasures changed hands.
  pushes.push_back(
      {loserID, NotiID::UpdateChangedFlags,
       base::Json{{"Flags", uint64_t{1} << static_cast<int>(
                                nDataTables::ChangeDataFlag::CDF_WorldTreasureInfo)}}});
  Deliver(pushes);
}

// The body is encoded once, before any session is written to, so a body that fails to encode
// reaches nobody and is logged.
void ContinentServer::Impl::SendToAll(NotiID id, const base::Json& body, const Session* except) {
  std::vector<uint8_t> frame;
  if (std::string err = Notification(id, body, frame); !err.empty()) {
    engine::log::Error("continent server: notification: " + err);
    return;
  }
  for (auto& other : sessions)
    if (other.get() != except) SendTo(*other, frame);
}

std::optional<base::Json> ContinentServer::Impl::PlayInvasion(Session& s, CommandID cmd) {
  if (!invasions) return std::nullopt;
  const ContinentLords::Lord* lord = lords.FindLord(LordOf(s));
  const base::Json eventTime = Script(
      CommandID::GetRankingEventTime,
      base::Json{
          {"RankingGroupType",
           static_cast<int>(nDataTables::ActionPointRankingGroupType::APRGT_MonsterInvadeEvent)}},
      s.lord);
  // A lord who is unknown or has no alliance asks with an empty alliance ID, and Reply decides
  // what that gets.
  const std::string alliance = lord ? lord->allianceUUID : std::string();
  auto reply = invasions->Reply(cmd, alliance, eventTime, Now());
  // The other commands and a refused start end with the reply alone; an accepted start also alerts
  // the members and sends the first wave.
  if (cmd == CommandID::StartMonsterInvade && reply && !reply->contains("Error")) {
    // Every member hears that the alliance's invasion began.
    ContinentLords::Pushes pushes;
    const base::Json flag{
        {"Flags", uint64_t{1} << static_cast<int>(
                      nDataTables::ChangeDataFlag::CDF_MonsterInvadeAllianceJoin)}};
    for (const std::string& member : lords.Members(alliance)) {
      pushes.push_back({member, NotiID::UpdateChangedFlags, flag});
      // The first wave marches at each member's town the world holds.
      if (world && world->HasLord(member))
        world->SendMonsterMarch(member, invasions->FirstWave(world->TownOf(member)), Now());
    }
    Deliver(pushes);
  }
  return reply;
}

}  // namespace devserver
