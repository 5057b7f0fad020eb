/*
 * Applies one JSON fixture to the development server in two passes. The first pass checks each
 * section it knows and gathers the results in locals, mostly by loading the JSON into a throwaway
 * play object and keeping the JSON. The second takes the mutex and moves those locals into the
 * server's members, so a fixture refused with an error text has changed no member. Sections merge
 * in different ways: replies overwrite by command, faults and greetings pile up, and many others
 * replace what was there. A clock shift is stored before the sections whose moments it moves, and
 * play objects built from replaced data are dropped.
 */
#include "devserver/continent/ContinentServerImpl.h"
#include "tables/enums/SystemEnums.h"

namespace devserver {

// With `lordReplies`, only the fixture's replies are kept, there (a lord's own file).
std::string ContinentServer::Impl::LoadFixture(const std::string& text,
                                               std::map<CommandID, base::Json>* lordReplies) {
  // Parsing runs with exceptions off, so malformed text comes back as a discarded value and is
  // reported like the other errors. An empty string returned from this function means success;
  // anything else is the reason for refusal.
  base::Json j = base::Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return "fixture is not a JSON object";
  // The raw text is searched because the parsed object holds one value per key: of two "world"
  // sections one would vanish without a word.
  if (const std::string key = RepeatedKey(text); !key.empty())
    return "fixture repeats the key \"" + key + "\"";
  // These locals stand between checking and installing. An empty optional means the section was
  // absent and the member keeps its value, which is different from a section that was given but is
  // empty, zero or false.
  std::map<CommandID, base::Json> newReplies;
  std::vector<std::vector<uint8_t>> newGreet;
  std::optional<int64_t> newShift;
  if (auto it = j.find("clock"); it != j.end()) {
    if (!it->is_object() || !it->contains("now") || !(*it)["now"].is_number_integer()) {
      return "\"clock\" is not {\"now\": <tick>}";
    }
    int64_t shift = 0;
    // The shift is the distance from the fixture's "now" to the server's: with Now() at 1000 and
    // "now" at 400 it is 600. The builtin reports a difference that does not fit in 64 bits, so an
    // extreme "now" is refused instead of overflowing.
    if (__builtin_sub_overflow(Now(), (*it)["now"].get<int64_t>(), &shift)) {
      return "\"clock\" \"now\" is too far from today's date";
    }
    newShift = shift;
  }
  if (auto it = j.find("replies"); it != j.end()) {
    if (!it->is_object()) return "\"replies\" is not an object";
    for (auto r = it->begin(); r != it->end(); ++r) {
      const auto cmd = base::EnumInfoFor<CommandID>().ValueOf(r.key());
      if (!cmd) return "no command \"" + r.key() + "\"";
      // The command's row gives the reply's record type. Building a trial record from the JSON now
      // turns a wrong field into a load error, not a failure when a client asks for that reply.
      const protocol::CommandRow* row = protocol::FindCommand(static_cast<uint16_t>(*cmd));
      protocol::AnyRecord probe;
      std::string err;
      // An array is a list of cases and anything else is one reply. Each case's reply is built, so
      // a mistake in the last case is found even if no request would ever pick it.
      if (r.value().is_array()) {
        // Cases chosen by the request's fields.
        for (const base::Json& c : r.value()) {
          if (!c.is_object() || (c.contains("if") && !c["if"].is_object())) {
            return r.key() + ": a case is not {\"if\": {...}, \"reply\": {...}}";
          }
          // A case may leave out "if", "reply" or both; without "reply" an empty object is tried
          // as the record.
          const base::Json reply = c.contains("reply") ? c["reply"] : base::Json::object();
          if (!BuildRecord(*row->reply, &reply, probe, err)) return err;
        }
      } else if (!BuildRecord(*row->reply, &r.value(), probe, err)) {
        return err;
      }
      // The JSON is kept whole, cases included, and its moments are not yet moved; only their
      // range is checked further down.
      newReplies[row->id] = r.value();
    }
  }
  std::optional<base::Json> newWorld;
  if (auto it = j.find("world"); it != j.end()) {
    // The probe exists only to let the loader judge the section, and its state is thrown away.
    // What is kept is the JSON, which is installed once the whole fixture has passed. Many
    // sections below follow the same pattern.
    ContinentWorld probe;
    if (std::string err = probe.Load(*it, {}); !err.empty()) return err;
    newWorld = *it;
  }
  std::map<std::string, base::Json> newLordScripts;
  if (std::string err = TakeLordScripts(j, newLordScripts); !err.empty()) return err;
  // Only the outer shape is checked here; the entries are copied as they stand when the fixture is
  // installed.
  if (j.contains("seats") && !j["seats"].is_array()) return "\"seats\" is not a list";
  std::optional<base::Json> newMailbox;
  if (auto it = j.find("mailbox"); it != j.end()) {
    if (std::string err = ContinentMail::Check(*it); !err.empty()) return err;
    newMailbox = *it;
  }
  std::optional<base::Json> newActivity;
  if (auto it = j.find("allianceActivity"); it != j.end()) {
    AllianceActivityPlay probe({});
    if (std::string err = probe.Load(*it); !err.empty()) return err;
    newActivity = *it;
  }
  std::optional<base::Json> newAllianceWorld;
  if (auto it = j.find("allianceWorld"); it != j.end()) {
    AllianceWorldPlay probe({});
    if (std::string err = probe.Load(*it); !err.empty()) return err;
    newAllianceWorld = *it;
  }
  std::optional<base::Json> newFlowers;
  if (auto it = j.find("flowerGift"); it != j.end()) {
    FlowerGiftPlay probe;
    if (std::string err = probe.Load(*it, 0); !err.empty()) return err;
    newFlowers = *it;
  }
  // "monsterInvade": true plays the alliances' invasions (460 and both invasion records); an
  // object plays them too, with the invasions it names run already.
  std::optional<bool> newInvade;
  std::optional<base::Json> invadeRun;
  // There are four outcomes. An absent key leaves the present invasions alone, false removes them,
  // true starts a fresh play, and an object starts a fresh play and loads the object into it.
  if (auto it = j.find("monsterInvade"); it != j.end()) {
    if (it->is_object()) {
      if (std::string err = MonsterInvadePlay().Load(*it); !err.empty()) return err;
      invadeRun = *it;
      newInvade = true;
    } else if (it->is_boolean()) {
      newInvade = it->get<bool>();
    } else {
      return "monsterInvade: not a boolean or an object";
    }
  }
  std::optional<base::Json> newRankings;
  if (auto it = j.find("rankings"); it != j.end()) {
    if (std::string err = RankingPlay().Load(*it); !err.empty()) return err;
    newRankings = *it;
  }
  // More lords on the continent, each only a name the searches and lists find.
  std::vector<ContinentLords::Lord> newRoster;
  if (auto it = j.find("roster"); it != j.end()) {
    if (!it->is_array()) return "roster: not a list of {\"LordID\", \"Nickname\"}";
    for (const auto& l : *it) {
      // The object test must come first, since value() throws on anything else. A missing field
      // reads as null, fails the string test and gets the same message as a field of the wrong
      // type.
      if (!l.is_object() || !l.value("LordID", base::Json()).is_string() ||
          !l.value("Nickname", base::Json()).is_string())
        return "roster: a lord is not {\"LordID\", \"Nickname\"}";
      ContinentLords::Lord lord;
      lord.lordID = l["LordID"].get<std::string>();
      lord.nickname = l["Nickname"].get<std::string>();
      // An empty Nickname passes, but an empty LordID does not. Repeated ids within the list are
      // not looked for here.
      if (lord.lordID.empty()) return "roster: a lord needs a LordID";
      newRoster.push_back(std::move(lord));
    }
  }
  // Starts as an empty object instead of an optional, so the merge at the end simply loops zero
  // times when the section is absent.
  base::Json newOtherLords = base::Json::object();
  if (auto it = j.find("otherLords"); it != j.end()) {
    if (!it->is_object()) return "otherLords: not an object of lords by id";
    for (const auto& [id, state] : it->items()) {
      if (!state.is_object()) return "otherLords: " + id + " is not an object";
      // Each value is tried as one reply. Unlike in "replies", an array is not read as a list of
      // cases but goes to the record builder as it is.
      for (const auto& [name, reply] : state.items()) {
        const auto cmd = base::EnumInfoFor<CommandID>().ValueOf(name);
        if (!cmd) return "otherLords: " + id + ": no command \"" + name + "\"";
        const protocol::CommandRow* row = protocol::FindCommand(static_cast<uint16_t>(*cmd));
        protocol::AnyRecord probe;
        std::string err;
        if (!BuildRecord(*row->reply, &reply, probe, err)) return "otherLords: " + id + ": " + err;
      }
    }
    newOtherLords = *it;
  }
  std::unique_ptr<MissionEventPlay> newMissionEvents;
  if (auto it = j.find("missionEvent"); it != j.end()) {
    // Here the loaded object itself is kept and later handed over to the member, so the section is
    // loaded once and not again at install time. "worldTreasures" works the same way.
    newMissionEvents = std::make_unique<MissionEventPlay>();
    if (std::string err = newMissionEvents->Load(*it); !err.empty()) return err;
  }
  std::optional<base::Json> newPalace;
  if (auto it = j.find("palace"); it != j.end()) {
    PalacePlay probe;
    if (std::string err = probe.Load(*it, base::Json::object(), 0); !err.empty()) return err;
    newPalace = *it;
  }
  std::optional<base::Json> newTreasureSkills;
  if (auto it = j.find("worldTreasureSkills"); it != j.end()) {
    if (!it->is_object()) return "\"worldTreasureSkills\" is not an object";
    newTreasureSkills = *it;
  }
  std::unique_ptr<WorldTreasures> newTreasures;
  if (auto it = j.find("worldTreasures"); it != j.end()) {
    newTreasures = std::make_unique<WorldTreasures>();
    if (std::string err = newTreasures->Load(*it, Now()); !err.empty()) return err;
  }
  std::optional<base::Json> newHolyWater;
  if (auto it = j.find("holyWaterRecharge"); it != j.end()) {
    // Indexing a missing key yields null, so an absent field fails the integer test. That test
    // also has to come before get() reads the number. "seconds" of 0 or 1.5 is refused, while
    // "amount" may be any whole number, zero and negatives included.
    if (!it->is_object() || !(*it)["seconds"].is_number_integer() ||
        !(*it)["amount"].is_number_integer() || (*it)["seconds"].get<int64_t>() < 1)
      return "\"holyWaterRecharge\" needs whole \"seconds\" (at least 1) and \"amount\"";
    newHolyWater = *it;
  }
  std::optional<base::Json> newWonders;
  if (auto it = j.find("wonders"); it != j.end()) {
    WonderPlay probe({});
    if (std::string err = probe.Load(*it); !err.empty()) return err;
    newWonders = *it;
  }
  std::optional<base::Json> newInventory;
  if (auto it = j.find("inventory"); it != j.end()) {
    ContinentItems probe;
    if (std::string err = probe.Load(*it); !err.empty()) return err;
    newInventory = *it;
  }
  std::optional<base::Json> newGreatmen;
  if (auto it = j.find("greatmen"); it != j.end()) {
    ContinentGreatmen probe;
    if (std::string err = probe.Load(*it); !err.empty()) return err;
    newGreatmen = *it;
  }
  std::optional<base::Json> newArtifacts;
  if (auto it = j.find("artifacts"); it != j.end()) {
    ContinentArtifacts probe;
    if (std::string err = probe.Load(*it); !err.empty()) return err;
    newArtifacts = *it;
  }
  std::optional<base::Json> newPackages;
  if (auto it = j.find("packages"); it != j.end()) {
    ContinentPackages probe;
    if (std::string err = probe.Load(*it); !err.empty()) return err;
    newPackages = *it;
  }
  std::optional<base::Json> newSeasonalHistory;
  if (auto it = j.find("seasonalHistory"); it != j.end()) {
    // Seeds a temporary to test the section; the lasting seasonalRewards object is seeded only at
    // install time, after its moments have been moved.
    if (std::string err = SeasonalRewardPlay().Seed(*it); !err.empty()) return err;
    newSeasonalHistory = *it;
  }
  std::optional<base::Json> newGoldCounted;
  if (auto it = j.find("goldCounted"); it != j.end()) {
    if (!it->is_object()) return "goldCounted is not an object";
    newGoldCounted = *it;
  }
  std::optional<base::Json> newNewbie;
  if (auto it = j.find("newbie"); it != j.end()) {
    ContinentNewbie probe;
    if (std::string err = probe.Load(*it); !err.empty()) return err;
    newNewbie = *it;
  }
  std::optional<base::Json> newBank;
  if (auto it = j.find("bank"); it != j.end()) {
    ContinentBank probe;
    if (std::string err = probe.Load(*it); !err.empty()) return err;
    newBank = *it;
  }
  std::optional<base::Json> newVIP;
  if (auto it = j.find("vip"); it != j.end()) {
    ContinentVIP probe;
    if (std::string err = probe.Load(*it); !err.empty()) return err;
    newVIP = *it;
  }
  std::optional<base::Json> newAttendance;
  if (auto it = j.find("attendance"); it != j.end()) {
    ContinentAttendance probe;
    if (std::string err = probe.Load(*it); !err.empty()) return err;
    newAttendance = *it;
  }
  std::optional<base::Json> newLordSkills;
  if (auto it = j.find("lordSkills"); it != j.end()) {
    ContinentLordSkills probe;
    if (std::string err = probe.Load(*it); !err.empty()) return err;
    newLordSkills = *it;
  }
  std::optional<base::Json> newDungeon;
  if (auto it = j.find("dungeon"); it != j.end()) {
    ContinentDungeon probe;
    if (std::string err = probe.Load(*it); !err.empty()) return err;
    newDungeon = *it;
  }
  std::optional<base::Json> newSlotEquipment;
  if (auto it = j.find("slotEquipment"); it != j.end()) {
    ContinentSlotEquipment probe;
    if (std::string err = probe.Load(*it); !err.empty()) return err;
    newSlotEquipment = *it;
  }
  std::optional<base::Json> newInsignia;
  if (auto it = j.find("insignia"); it != j.end()) {
    ContinentInsignia probe;
    if (std::string err = probe.Load(*it); !err.empty()) return err;
    newInsignia = *it;
  }
  std::optional<base::Json> newMiniGames;
  if (auto it = j.find("minigames"); it != j.end()) {
    MiniGamePlay probe;
    if (std::string err = probe.Load(*it); !err.empty()) return err;
    newMiniGames = *it;
  }
  std::optional<base::Json> newShops;
  if (auto it = j.find("shops"); it != j.end()) {
    ContinentShops probe;
    if (std::string err = probe.Load(*it); !err.empty()) return err;
    newShops = *it;
  }
  std::optional<base::Json> newMarket;
  if (auto it = j.find("market"); it != j.end()) {
    ContinentMarket probe;
    if (std::string err = probe.Load(*it); !err.empty()) return err;
    newMarket = *it;
  }
  std::optional<base::Json> newConquest;
  if (auto it = j.find("conquest"); it != j.end()) {
    ContinentConquest probe;
    if (std::string err = probe.Load(*it); !err.empty()) return err;
    newConquest = *it;
  }
  // Requests left unanswered once (a link that stalls until the client reconnects), or every
  // time (a link that never holds, however often the client logs in again); replies whose link
  // drops once in the middle of the frame; replies once sent with a body no record can read.
  std::vector<FaultEntry> newFaults;
  struct FaultKey {
    const char* key;
    Fault fault;
    int times;
  };
  // The four keys share one format, a list of command names, and differ only in the fault and in
  // how often it strikes, where -1 stands for every time. For instance {"cutOnce": ["ServerTick"]}
  // adds one CutMidFrame entry with times 1. A command named twice gets two entries.
  for (const auto& [key, fault, times] :
       {FaultKey{"withholdOnce", Fault::Withhold, 1},
        FaultKey{"withholdAlways", Fault::Withhold, -1}, FaultKey{"cutOnce", Fault::CutMidFrame, 1},
        FaultKey{"garbleOnce", Fault::WrongType, 1}}) {
    const auto it = j.find(key);
    if (it == j.end()) continue;
    if (!it->is_array()) return "\"" + std::string(key) + "\" is not a list of commands";
    for (const auto& name : *it) {
      // An entry that is not a string becomes "no command" instead of throwing, and dump() can
      // then show it in the message whatever its type.
      const auto cmd = name.is_string()
                           ? base::EnumInfoFor<CommandID>().ValueOf(name.get<std::string>())
                           : std::nullopt;
      if (!cmd) return "\"" + std::string(key) + "\": no command " + name.dump();
      newFaults.push_back(FaultEntry{static_cast<CommandID>(*cmd), fault, times, 0});
    }
  }
  // A reply cut off once, after that many of the command's replies went whole (a link lost at
  // a later heartbeat): {"cutAfter": {"ServerTick": 1}}.
  if (auto it = j.find("cutAfter"); it != j.end()) {
    if (!it->is_object()) return "\"cutAfter\" is not an object of commands and counts";
    for (auto e = it->begin(); e != it->end(); ++e) {
      const auto cmd = base::EnumInfoFor<CommandID>().ValueOf(e.key());
      if (!cmd) return "\"cutAfter\": no command \"" + e.key() + "\"";
      // Zero is allowed and means no whole reply goes first. With {"ServerTick": 1} the entry is a
      // CutMidFrame with times 1 and a last field of 1, so the first reply passes and the second
      // is cut.
      if (!e.value().is_number_integer() || e.value().get<int64_t>() < 0)
        return "\"cutAfter\": " + e.key() + ": not a count";
      newFaults.push_back(FaultEntry{static_cast<CommandID>(*cmd), Fault::CutMidFrame, 1, 0,
                                     static_cast<int>(e.value().get<int64_t>())});
    }
  }
  // Requests refused once with the error named (a server that says no, then yes): the refusal
  // plays nothing, so the world is as it was when the same request comes again.
  if (auto it = j.find("errorOnce"); it != j.end()) {
    if (!it->is_object()) return "\"errorOnce\" is not an object of commands and errors";
    for (auto e = it->begin(); e != it->end(); ++e) {
      const auto cmd = base::EnumInfoFor<CommandID>().ValueOf(e.key());
      if (!cmd) return "\"errorOnce\": no command \"" + e.key() + "\"";
      // {"error": NAME, "after": N} lets N requests through first (a later page refused).
      const base::Json& name =
          e.value().is_object() ? e.value().value("error", base::Json()) : e.value();
      // The short form, a bare error name, counts as "after" 0, as does an object without "after".
      const base::Json after =
          e.value().is_object() ? e.value().value("after", base::Json(0)) : base::Json(0);
      const auto code =
          name.is_string()
              ? base::EnumInfoFor<nDataTables::ErrorCode>().ValueOf(name.get<std::string>())
              : std::nullopt;
      // A name that exists but whose value is 0 is refused like an unknown one, since it would not
      // be an error to send.
      if (!code || *code == 0 || after < 0)
        return "\"errorOnce\": " + e.key() + ": no error code " + e.value().dump();
      if (!after.is_number_integer() || after.get<int64_t>() < 0)
        return "\"errorOnce\": " + e.key() + ": \"after\" is not a count";
      // The fourth field carries the error code, which the other faults leave at 0, and the fifth
      // the number of requests let through first.
      newFaults.push_back(FaultEntry{static_cast<CommandID>(*cmd), Fault::Error, 1,
                                     static_cast<int>(*code),
                                     static_cast<int>(after.get<int64_t>())});
    }
  }
  // The options lords start with, by lord and option type ({"lord-id": {"4": "false"}}), as
  // their own SetLordOptionData would have kept them.
  std::map<std::string, std::string> newOptions;
  if (auto it = j.find("lordOptions"); it != j.end()) {
    if (!it->is_object()) return "\"lordOptions\" is not an object";
    for (const auto& [lord, options] : it->items()) {
      if (!options.is_object()) return "\"lordOptions\" of " + lord + " is not an object";
      for (const auto& [type, text] : options.items()) {
        if (!text.is_string()) return "\"lordOptions\" of " + lord + " holds a non-text";
        // Lord and type are joined into one flat key: {"lord-id": {"4": "false"}} becomes
        // "lord-id/4" with the text "false". Values must already be text, so a bare JSON false is
        // refused above.
        newOptions[lord + "/" + type] = text.get<std::string>();
      }
    }
  }
  // The next connections accepted and then never sent a byte (a server that hangs on a link).
  std::optional<int> newSilent;
  if (auto it = j.find("silentConnections"); it != j.end()) {
    // The 64-bit value is bounded before it is narrowed to int. Zero is a real setting: it clears
    // a count left by an earlier fixture, while an absent key keeps it.
    if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 100)
      return "\"silentConnections\" is not a count from 0 to 100";
    newSilent = static_cast<int>(it->get<int64_t>());
  }
  std::optional<base::Json> newQuests;
  if (auto it = j.find("quests"); it != j.end()) {
    ContinentQuests probe;
    if (std::string err = probe.Load(*it); !err.empty()) return err;
    newQuests = *it;
  }
  if (auto it = j.find("onConnect"); it != j.end()) {
    if (!it->is_array()) return "\"onConnect\" is not an array";
    for (const base::Json& n : *it) {
      if (!n.is_object() || !n.contains("notification") || !n["notification"].is_string()) {
        return "an \"onConnect\" entry lacks \"notification\"";
      }
      const std::string name = n["notification"].get<std::string>();
      const auto id = base::EnumInfoFor<NotiID>().ValueOf(name);
      if (!id) return "no notification \"" + name + "\"";
      std::vector<uint8_t> frame;
      const base::Json body = n.contains("body") ? n["body"] : base::Json::object();
      // The frame is built now, so a bad body refuses the fixture at load time and a connecting
      // client only needs the finished bytes. Without "body" an empty object is used.
      if (std::string err = Notification(static_cast<NotiID>(*id), body, frame); !err.empty()) {
        return err;
      }
      newGreet.push_back(std::move(frame));
    }
  }
  {
    // Every moment must stay a date once moved by the clock: refused here, not when a reply
    // is built on the I/O thread.
    std::lock_guard<std::mutex> lock(mutex);
    // The shift that will be in force after this load: the fixture's own, or else the one an
    // earlier fixture set. The lock guards clockShift and replies, and its block must end before
    // the mutex is taken again below, because std::mutex cannot be locked twice by one thread.
    const std::optional<int64_t> shift = newShift ? newShift : clockShift;
    auto check = [&](CommandID cmd, const base::Json& json) -> std::string {
      // With no clock set by any fixture, no moment is moved, so there is nothing to check.
      if (!shift) return {};
      const std::string key = MomentOutOfRange(json, *shift);
      if (key.empty()) return {};
      return std::string(base::EnumNameView(cmd)) + ": \"" + key +
             "\" is out of range once moved to the fixture's clock";
    };
    for (const auto& [cmd, json] : newReplies)
      if (std::string err = check(cmd, json); !err.empty()) return err;
    // A new clock also applies to replies loaded earlier, so those are checked again under the new
    // shift. The ones this fixture replaces are skipped, as their old JSON is about to go. Without
    // a new clock the stored replies keep the shift they had.
    if (newShift) {
      for (const auto& [cmd, json] : replies)
        if (!newReplies.contains(cmd))
          if (std::string err = check(cmd, json); !err.empty()) return err;
    }
  }
  // Nothing is refused from here on. Any new check belongs above this line, or a failing fixture
  // would leave the server half changed.
  std::lock_guard<std::mutex> lock(mutex);
  // The other sections of a lord's file have still been checked, so a mistake in one fails the
  // load, but the return comes before any member is written. Commands already in the lord's map
  // are overwritten one by one.
  if (lordReplies) {
    for (auto& [cmd, json] : newReplies) (*lordReplies)[cmd] = std::move(json);
    return {};
  }
  // Commands the fixture does not name keep their earlier replies.
  for (auto& [cmd, json] : newReplies) replies[cmd] = std::move(json);
  // Greetings and faults are appended, so loading the same fixture twice greets each new
  // connection twice and doubles its faults.
  for (auto& f : newGreet) onConnect.push_back(std::move(f));
  for (auto& f : newFaults) faults.push_back(f);
  if (newSilent) silentConnections = *newSilent;
  // Overwrites only the lord and type pairs named; a lord's other options stay.
  for (auto& [key, text] : newOptions) lordOptions[key] = std::move(text);
  if (j.contains("seats")) seats = j["seats"];
  // Steps are added behind those the lord already has, in the fixture's order.
  for (auto& [lordID, steps] : newLordScripts)
    for (auto& step : steps) lordScripts[lordID].push_back(std::move(step));
  // Must come before the ShiftMoments calls below, which read the member. A fixture without a
  // "clock" thus has its moments moved by the clock an earlier one set.
  if (newShift) clockShift = newShift;
  if (newInventory) inventory = std::move(newInventory);
  if (newMailbox) mailbox = std::move(newMailbox);
  // Loads into the lasting object; the same JSON has already passed through a probe.
  if (newActivity) activity.Load(*newActivity);
  if (newAllianceWorld) {
    // A summon's moments are the fixture's clock's, as the world's are.
    if (clockShift) ShiftMoments(*newAllianceWorld, *clockShift);
    allianceWorld.Load(*newAllianceWorld);
  }
  if (newWonders) {
    // The moments are moved in the local JSON first, so the play never sees the fixture's own
    // dates.
    if (clockShift) ShiftMoments(*newWonders, *clockShift);
    wonders.Load(*newWonders);
  }
  if (newFlowers) {
    flowerFixture = std::move(newFlowers);
    // Drops the play made from the earlier fixture; otherwise it would go on with the old data
    // beside the new JSON. Rankings, palace and treasure skills are handled the same way.
    flowers.reset();
  }
  if (newInvade) {
    // The old play goes first in either case, so false leaves a null pointer and true never
    // carries over invasions from before.
    invasions.reset();
    if (*newInvade) invasions = std::make_unique<MonsterInvadePlay>();
    if (invasions && invadeRun) invasions->Load(*invadeRun);
  }
  if (newMissionEvents) missionEvents = std::move(newMissionEvents);
  // Replaces the whole state of each lord named: a reply an earlier fixture gave that lord is gone
  // unless it is repeated here. Lords not named are untouched.
  for (const auto& [id, state] : newOtherLords.items()) otherLords[id] = state;
  // The lords are added by a handler on the I/O context, not on the calling thread, so they may
  // not be findable yet when this function returns. The handler owns the list, since the local
  // ends with this call, and it uses this object, which must still exist when it runs.
  if (!newRoster.empty())
    asio::post(io, [this, roster = std::move(newRoster)] {
      for (const auto& lord : roster) lords.AddLord(lord, base::Json::array(), {});
    });

  if (newRankings) {
    rankingFixture = std::move(*newRankings);
    rankings.reset();
  }
  if (newPalace) {
    palaceFixture = std::move(newPalace);
    palace.reset();
  }
  if (newTreasureSkills) {
    treasureSkillsFixture = std::move(*newTreasureSkills);
    treasureSkills.reset();
  }
  if (newTreasures) {
    treasures = std::move(newTreasures);
    // New treasures drop the skills play as well, even if the fixture has no
    // "worldTreasureSkills"; the skills JSON itself stays.
    treasureSkills.reset();
  }
  if (newHolyWater) holyWaterRecharge = std::move(*newHolyWater);
  if (newDungeon) dungeon = std::move(newDungeon);
  if (newArtifacts) artifacts = std::move(newArtifacts);
  if (newPackages) {
    // Sections kept as JSON with moments in them are moved before they are stored, so later
    // readers find dates on the server's clock and must not move them again.
    if (clockShift) ShiftMoments(*newPackages, *clockShift);
    packageFixture = std::move(newPackages);
  }
  if (newSeasonalHistory) {
    if (clockShift) ShiftMoments(*newSeasonalHistory, *clockShift);
    seasonalRewards.Seed(*newSeasonalHistory);
  }
  if (newGoldCounted) goldCountedFixture = std::move(newGoldCounted);
  if (newNewbie) newbieFixture = std::move(newNewbie);
  if (newBank) bankFixture = std::move(newBank);
  if (newVIP) {
    if (clockShift) ShiftMoments(*newVIP, *clockShift);
    vipFixture = std::move(newVIP);
  }
  if (newAttendance) {
    if (clockShift) ShiftMoments(*newAttendance, *clockShift);
    attendanceFixture = std::move(newAttendance);
  }
  if (newLordSkills) lordSkills = std::move(newLordSkills);
  if (newSlotEquipment) slotEquipment = std::move(newSlotEquipment);
  if (newInsignia) insigniaFixture = std::move(newInsignia);
  if (newGreatmen) {
    if (clockShift) ShiftMoments(*newGreatmen, *clockShift);
    greatmen = std::move(newGreatmen);
  }
  if (newQuests) questFixture = std::move(newQuests);
  if (newShops) shopsFixture = std::move(newShops);
  if (newMarket) marketFixture = std::move(newMarket);
  if (newMiniGames) miniGameFixture = std::move(newMiniGames);
  if (newConquest) conquestFixture = std::move(newConquest);
  if (newWorld) {
    // Only the incoming world is moved. The stored one was moved when it was loaded, so shifting
    // after the merge would move its moments twice.
    if (clockShift) ShiftMoments(*newWorld, *clockShift);
    // A later world replaces what it names and keeps the rest (a case on the sample world).
    if (worldFixture && worldFixture->is_object() && newWorld->is_object()) {
      // The merge is one level deep: a stored {"a": 1, "b": 2} and a new {"b": 3} give {"a": 1,
      // "b": 3}, but an object under "b" would be replaced whole, not merged.
      for (auto& [key, value] : newWorld->items()) (*worldFixture)[key] = value;
    } else {
      worldFixture = std::move(newWorld);
    }
    // "viewportOver" replaces only the object groups it names, keeping the rest of the map.
    if (auto over =
            worldFixture->is_object() ? worldFixture->find("viewportOver") : worldFixture->end();
        over != worldFixture->end() && over->is_object()) {
      // This runs after the merge, so the groups can be laid over a viewport that came with an
      // earlier world. A world without a viewport object gets an empty one first.
      base::Json& viewport = (*worldFixture)["viewport"];
      if (!viewport.is_object()) viewport = base::Json::object();
      for (auto& [group, objects] : over->items()) viewport[group] = objects;
      // Once applied, the key is removed. Left in place, it would be laid over the viewport again
      // at the next world load and undo the groups that load brought.
      worldFixture->erase(over);
    }
  }
  return {};
}

}  // namespace devserver
