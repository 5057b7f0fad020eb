/*
 * Plays the continent side of the game over TCP for clients: it decodes request frames, lets a
 * chain of play components answer them or falls back to JSON replies from a fixture, and encodes
 * the result. Start opens the port and runs one I/O thread, on which connections, requests and a
 * 20 ms tick are handled in turn. A request goes from OnRequest through the components to Reply
 * and SendTo; pushes go out through Deliver to one lord or Broadcast to every session. Settings,
 * recorded frames and scripted replies are shared with caller threads under `mutex`, while the
 * session list is touched on the I/O thread alone.
 */
#include "devserver/continent/ContinentServer.h"

#include <algorithm>
#include <limits>

#include "devserver/continent/ContinentServerImpl.h"

namespace devserver {

namespace {

// Moves every moment of a reply (an integer field named ...Tick or ...Time holding a nanosecond
// date) by `shift`. Smaller values are durations or counts and stay.
constexpr int64_t kDateFloor = 100000000000000000;  // 1973 in nanoseconds

// The name and the size must both fit. With a key "EndTime", 3600 is a duration and stays, while
// 1700000000000000000 is a date and moves; a floating-point number is left alone whatever its
// size.
bool IsMoment(const std::string& key, const base::Json& value) {
  return (key.ends_with("Tick") || key.ends_with("Time")) && value.is_number_integer() &&
         value.get<int64_t>() >= kDateFloor;
}

// The returned type only points at `desc`, so the descriptor must outlive it.
base::TypeDesc RecordType(const base::RecordDesc& desc) {
  base::TypeDesc t{base::FieldKind::kRecord};
  t.record = &desc;
  return t;
}

}  // namespace

// A key written twice in one object keeps only its last value in the tree, which silently drops
// the first (two edits of one fixture joined side by side do that): the first such key, if any.
std::string ContinentServer::Impl::RepeatedKey(const std::string& text) {
  using Event = base::Json::parse_event_t;
  // One set of keys for each object still open, innermost last, so equal keys in nested or sibling
  // objects do not count as repeats. {"a": {"b": 1}, "b": 2} yields nothing, {"a": 1, "a": 2}
  // yields "a".
  std::vector<std::set<std::string>> open;
  std::string repeated;
  const auto watch = [&](int, Event event, base::Json& parsed) {
    if (event == Event::object_start) {
      open.emplace_back();
    } else if (event == Event::object_end) {
      // Leaving an object drops its keys, and the keys that follow are again checked against the
      // enclosing object.
      if (!open.empty()) open.pop_back();
    } else if (event == Event::key && !open.empty() && repeated.empty() && parsed.is_string()) {
      // `insert` reports false when the key is in the set already. The `repeated.empty()` test
      // above keeps the first find, as later repeats no longer get here.
      if (!open.back().insert(parsed.get<std::string>()).second)
        repeated = parsed.get<std::string>();
    }
    // Returning true keeps every element; after a false on an object's start the parser would skip
    // the callbacks for what is inside it.
    return true;
  };
  // Only the walk matters; the tree it builds is dropped.
  [[maybe_unused]] const base::Json tree = base::Json::parse(text, watch, false);
  // The parse does not throw on malformed text, so an empty result says nothing about whether the
  // text is valid JSON.
  return repeated;
}

// Wall-clock nanoseconds since 1970: the tick the client's clock runs on.
int64_t ContinentServer::Impl::NowTick() {
  using namespace std::chrono;
  // This is the wall clock, not a steady one: it can step backwards when the system's time is set.
  return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

// Works in place and adds the shift on every call, so a tree must go through here once only.
// Callers pass a copy of a stored reply, which leaves the stored one on the fixture's clock.
void ContinentServer::Impl::ShiftMoments(base::Json& j, int64_t shift) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (IsMoment(it.key(), *it)) {
        *it = base::SaturatingAdd(it->get<int64_t>(), shift);
      } else {
        // Everything that is not a moment is walked further; a plain number or string matches
        // neither branch and comes back unchanged.
        ShiftMoments(*it, shift);
      }
    }
  } else if (j.is_array()) {
    // Elements of a list have no key, so a bare number in a list is not taken for a moment; only
    // fields of objects inside it can be.
    for (auto& e : j) ShiftMoments(e, shift);
  }
}

// The first moment that `shift` would move out of the int64 range, by its key; empty when none.
std::string ContinentServer::Impl::MomentOutOfRange(const base::Json& j, int64_t shift) {
  // Takes the same walk with the same test as ShiftMoments, but changes nothing. The two have to
  // visit the same fields, or a moment could pass this check and still be clamped when shifted.
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      int64_t moved = 0;
      if (IsMoment(it.key(), *it)) {
        // The largest int64 is 9223372036854775807, so a moment of 9223372036854775000 with a
        // shift of 1000 overflows and its key is returned. The sum itself is not used.
        if (__builtin_add_overflow(it->get<int64_t>(), shift, &moved)) return it.key();
      } else if (std::string key = MomentOutOfRange(*it, shift); !key.empty()) {
        return key;
      }
    }
  } else if (j.is_array()) {
    for (const auto& e : j)
      if (std::string key = MomentOutOfRange(e, shift); !key.empty()) return key;
  }
  // Plain values and trees without such a moment end here, and the empty string tells the caller
  // above to go on with the next element.
  return {};
}

// The record of `desc` with `json` applied; false (with `error`) when the JSON does not fit it.
bool ContinentServer::Impl::BuildRecord(const base::RecordDesc& desc, const base::Json* json,
                                        protocol::AnyRecord& out, std::string& error) {
  // The record is created before the JSON is looked at, so `out` is a record of `desc` in every
  // case. Reply counts on this: it encodes the record without looking at the result.
  out = protocol::AnyRecord::Create(desc);
  if (!json) return true;
  const base::TypeDesc type = RecordType(desc);
  base::ReadStatus st = base::ValueFromJson(type, out.ptr.get(), *json);
  // The message starts with the record's name, followed by what the JSON reader reported.
  if (!st) error = std::string(desc.name) + st.error;
  return static_cast<bool>(st);
}

// Joins a packed header and a body into the bytes of one frame. The header goes in as given: its
// `bodyLen` is not derived from `body`, so the caller sets it first.
std::vector<uint8_t> ContinentServer::Impl::FrameBytes(const net::PacketHeader& header,
                                                       std::span<const uint8_t> body) {
  std::vector<uint8_t> out(net::PacketHeader::kSize + body.size());
  const auto h = net::PacketHeader::Pack(header);
  std::copy(h.begin(), h.end(), out.begin());
  std::copy(body.begin(), body.end(), out.begin() + net::PacketHeader::kSize);
  return out;
}

// Each step runs only while `ec` is clear, so the error logged at the end is that of the first
// step that failed. Calling it while the thread runs changes nothing and returns true.
bool ContinentServer::Impl::Start() {
  if (thread.joinable()) return true;
  asio::error_code ec;
  // The host has to be a numeric address: make_address does not look names up and sets `ec` for
  // one.
  const asio::ip::tcp::endpoint ep(asio::ip::make_address(options.host, ec), options.port);
  if (!ec) acceptor.open(ep.protocol(), ec);
  // Has to come before the bind, which is where address reuse is decided; it lets a restarted
  // server take a port whose old connections are still winding down.
  if (!ec) acceptor.set_option(asio::socket_base::reuse_address(true), ec);
  // Set on the listening socket, before listening, so that connections start out with this buffer
  // size. Zero or less leaves the system's default.
  if (!ec && options.receiveBufferBytes > 0) {
    acceptor.set_option(asio::socket_base::receive_buffer_size(options.receiveBufferBytes), ec);
  }
  if (!ec) acceptor.bind(ep, ec);
  if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    engine::log::Error("continent server: cannot listen on " + options.host + ":" +
                       std::to_string(options.port) + ": " + ec.message());
    return false;
  }
  // Read back from the socket because with `options.port` 0 the system picks the port.
  port = acceptor.local_endpoint().port();
  // The guard keeps `io.run()` from returning when no handler is waiting; Stop lets go of it.
  work.emplace(asio::make_work_guard(io));
  // The first accept and the first tick are set up before the I/O thread exists, so they cannot
  // race with its handlers.
  Accept();
  Tick();
  // One thread runs every handler, which is why sessions and the lords' play state need no lock of
  // their own between handlers.
  thread = std::thread([this] { io.run(); });
  return true;
}

// The teardown is posted because the acceptor, the ticker and the sessions belong to the I/O
// thread. Do not call this from a handler: the thread would wait for itself at the join.
void ContinentServer::Impl::Stop() {
  if (!thread.joinable()) return;
  asio::post(io, [this] {
    asio::error_code ignored;
    // Closing the acceptor ends the waiting accept with an error, and its handler then returns
    // without arming another.
    acceptor.close(ignored);
    // A tick already due when the cancel runs still gets its handler: the flag stops it
    // arming the next one, so the I/O thread runs out of work and ends.
    stopping = true;
    ticker.cancel();
    for (auto& s : sessions) s->Close();
    sessions.clear();
  });
  // The guard goes after the post: the posted teardown counts as work itself, so the thread runs
  // it before it can finish.
  work.reset();
  // After the join the thread is no longer joinable, so a second Stop returns at its first line.
  thread.join();
}

// Takes one connection at a time: the handler sets the session up and then calls Accept again for
// the next one.
void ContinentServer::Impl::Accept() {
  acceptor.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
    if (ec) return;  // closed
    asio::error_code ignored;
    // Small frames go out at once instead of waiting to be merged with later ones. A failure here
    // costs only delay, so the error is dropped.
    socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    auto s = std::make_shared<Session>(*this, std::move(socket));
    sessions.push_back(s);
    {
      // `sessions` is for the I/O thread; other threads read this count of it instead, under the
      // lock.
      std::lock_guard<std::mutex> lock(mutex);
      sessionCount = sessions.size();
    }
    // Wakes callers in WaitForSessions, which compare the new count.
    changed.notify_all();
    std::vector<std::vector<uint8_t>> greet;
    {
      std::lock_guard<std::mutex> lock(mutex);
      // Copied so that the frames can be sent after the lock is released: SendTo locks the same
      // mutex, which cannot be locked twice by one thread.
      greet = onConnect;
      // Counts down by connection: with 2, the next two sessions are mute and the third one
      // answers. The mark is set before the greeting is sent, so a mute session does not get that
      // either.
      if (silentConnections > 0) {
        --silentConnections;
        s->mute = true;
      }
    }
    for (auto& frame : greet) SendTo(*s, std::move(frame));
    StartWorld();
    StartItems(*s);
    s->Start();
    Accept();
  });
}

// `s` is still used after the erase below, so it must not refer to the element inside `sessions`.
// OnRequest passes a temporary from shared_from_this, which lives until this call ends.
void ContinentServer::Impl::Forget(const std::shared_ptr<Session>& s) {
  s->Close();
  std::erase(sessions, s);
  // A server that unloads a lord once his last link closes loads his data again at his next
  // login (the world's "inactiveUnloadOnClose", with "inactiveLoadSeconds").
  if (s->lord && s->play) {
    bool unload = false;
    {
      std::lock_guard<std::mutex> lock(mutex);
      unload = worldFixture && worldFixture->is_object() &&
               worldFixture->value("inactiveUnloadOnClose", false);
    }
    // The session has left the list by now, so only the lord's other links are found. With two
    // links open, closing one leaves the other and nothing is unloaded; closing the second makes
    // this true.
    const bool lastLink = std::none_of(sessions.begin(), sessions.end(), [&](const auto& other) {
      return other->lord && other->lord->lordID == s->lord->lordID;
    });
    if (unload && lastLink) s->play->loadingSince = 0;
  }
  MarkPlayed();
  {
    std::lock_guard<std::mutex> lock(mutex);
    sessionCount = sessions.size();
  }
  changed.notify_all();
}

// Replies, greetings and pushes all leave through here. In silent mode, or for a mute session, a
// frame is dropped and not kept, so it does not arrive later when silence ends. Callers must not
// hold `mutex`.
void ContinentServer::Impl::SendTo(Session& s, std::vector<uint8_t> frame) {
  bool quiet, trickle;
  int coalesce;
  {
    std::lock_guard<std::mutex> lock(mutex);
    quiet = silent || s.mute;
    trickle = trickleMode;
    coalesce = coalesceCount;
  }
  // The settings were copied above, so the send itself runs without the lock.
  if (!quiet) s.Send(std::move(frame), coalesce, trickle);
}

// False when the session was closed and reading must stop.
bool ContinentServer::Impl::OnRequest(Session& s, const net::PacketHeader& header,
                                      const std::vector<uint8_t>& body) {
  // Records the frame, looks for a fault, then offers the request to one component after another
  // until one fills `played`. After that come payments, progress and changes to the finished
  // reply, and at last the encoding. The first component to answer wins, so the order of the lines
  // below decides who answers a command that two of them know.
  const protocol::CommandRow* row = protocol::FindCommand(header.cmd);
  RecordedFrame rec{header, body, false};
  base::Json request;
  if (row && header.ptype == static_cast<uint8_t>(net::PacketType::Request)) {
    protocol::AnyRecord req = protocol::AnyRecord::Create(*row->request);
    // A body that does not decode is still recorded, with `decoded` false, and `request` stays
    // null.
    rec.decoded =
        static_cast<bool>(net::QuillSerializer::DecodeRecord(*row->request, req.ptr.get(), body));
    if (rec.decoded) request = base::RecordToJson(*row->request, req.ptr.get());
  }
  // Holds a copy of the chosen fault, because the list may be changed from another thread once the
  // lock is released.
  std::optional<FaultEntry> fault;
  {
    std::lock_guard<std::mutex> lock(mutex);
    received.push_back(std::move(rec));
    if (row) {
      for (FaultEntry& f : faults) {
        // A count of 0 is spent and skipped, so a later fault of the same command gets its turn. A
        // negative count is not reduced below and lasts until the faults are cleared.
        if (f.cmd != row->id || f.times == 0) continue;
        // `after` lets that many requests through first, and the break keeps later faults off them
        // as well. With after 2 and times 1, the first two requests pass, the third gets the fault
        // and the fourth is normal again.
        if (f.after > 0) {
          --f.after;
          break;
        }
        if (f.times > 0) --f.times;
        fault = f;
        break;
      }
    }
  }
  // Waiters wake once the frame is recorded, which is before its reply is built or sent.
  changed.notify_all();
  // The frame of an unknown command stays in the record but gets no answer, and the session goes
  // on reading.
  if (!row) {
    engine::log::Warning("continent server: no command " + std::to_string(header.cmd));
    return true;
  }
  // Withhold and Close return before any component runs, so the request changes nothing in the
  // lord's state. The faults applied further down spoil the reply after the request was played in
  // full.
  if (fault && fault->fault == Fault::Withhold) return true;
  if (fault && fault->fault == Fault::Close) {
    Forget(s.shared_from_this());
    return false;
  }

  std::optional<int> error;
  if (fault && fault->fault == Fault::Error) error = fault->value;
  if (row->id == CommandID::Login) {
    // An Error fault does not keep the login from signing in, and its code takes precedence over
    // the one for a lord still loading.
    SignIn(s, request);
    if (!error) error = LoginWhileLoading(s);
  }
  // Every play below is for this lord, from its state: the world's part, the roster's and the
  // session's `play`.
  const std::string lordID = LordOf(s);
  std::optional<base::Json> played;
  // Taken before any component can charge the lord, so that the comparison near the end catches
  // every payment in between. It has to follow the login above, which decides whose wallet this
  // is.
  const int64_t goldBefore = GoldCoinsOf(LordWallet(s));
  if (!error && s.play->goldCounted &&
      row->id == CommandID::GetLordSeasonalEventAccumulateTypeInfo) {
    // 151 UAT_GetPurchasedGoldCoin, 152 UAT_UseAllTypeGoldCoin.
    const int action = request.value("UserActionType", 0);
    played = base::Json{{"Quantity", action == 151   ? s.play->goldBought
                                     : action == 152 ? s.play->goldSpent
                                                     : int64_t{0}}};
  }
  // An empty result hands the request on to the next line; an object, even one holding an "Error",
  // ends the search.
  if (!played && !error) played = PlayTutorial(s, row->id, request);
  if (!played && !error && row->id == CommandID::MoveOutContinent) played = PlayMoveOut(s, request);
  if (!played && !error) played = MailReply(s, row->id, request);
  if (!played && !error) played = PlayFountain(s, row->id, request);
  if (!played && !error) played = PlayTownWork(s, row->id, request);
  if (!played && !error) played = PlayTroopWork(s, row->id, request);
  if (!played && !error) played = PlayTown(s, row->id, request);
  if (!played && !error) played = PlayFlowers(s, row->id, request);
  // A LordID that is missing or not text is passed on as an empty string, since reading it as one
  // would throw.
  if (!played && !error && row->id == CommandID::GetNeighborLordInfo)
    played = NeighborLordInfo(request.is_object() && request.contains("LordID") &&
                                      request["LordID"].is_string()
                                  ? request["LordID"].get<std::string>()
                                  : std::string());
  if (!played && !error) played = PlayDecorations(row->id);
  if (!played && !error) played = PlayInvasion(s, row->id);
  // The counts of the lord's conquest are handed over just before the rankings answer, so that the
  // list is built from the current ones.
  if (!played && !error && row->id == CommandID::LordRankInfoListBy && s.play->conquest)
    Rankings().ObserveConquest(lordID, s.play->conquest->ExploreCounts());
  if (!played && !error)
    played = Rankings().Reply(lordID, row->id, request, lords, s.play->items.get());
  if (!played && !error && missionEvents) {
    played = missionEvents->Reply(row->id, LordOf(s), Now());
    // The kept places name the lords as the roster knows them now.
    if (played && played->contains("HistoryList"))
      for (auto& entry : (*played)["HistoryList"])
        for (auto& place : entry["RankList"])
          if (const ContinentLords::Lord* l = lords.FindLord(place.value("LordID", std::string())))
            place.update(
                base::Json{{"LordNickname", l->nickname}, {"AlInitial", l->allianceInitial}});
  }
  if (!played && !error) played = PlaySeasonalHistory(s, row->id, request);
  if (!played && !error) played = PlayPalace(s, row->id, request);
  if (!played && !error) played = PlayTreasures(s, row->id, request);
  if (!played && !error) played = PlayTreasureSkills(s, row->id, request);
  if (!played && !error && s.play->minigames) played = PlayMiniGame(s, row->id, request);
  // The lambda collects buildings and castle figures when the component calls it, which spares
  // that work for commands it does not handle.
  if (!played && !error && s.play->slotEquipment)
    played = s.play->slotEquipment->Reply(row->id, request, LordWallet(s), [&] {
      // The buildings as the lord's MyBuildingInfo shows them, insignia levels included.
      base::Json buildings = Script(CommandID::MyBuildingInfo, {}, s.lord);
      if (s.play->insignia) s.play->insignia->Overlay(buildings);
      const base::Json lord = Script(CommandID::MyLordInfo, {}, s.lord);
      return ContinentSlotEquipment::LordState{
          buildings.value("Buildings", base::Json::array()),
          lord.contains("LordInfo") ? lord["LordInfo"].value("Level", int64_t{0}) : 0};
    });
  if (!played && !error && s.play->insignia)
    played = s.play->insignia->Reply(row->id, request, s.play->items.get());
  // The nation change by gold is paid at its price now, the sale's while one runs; the
  // treasures are counted over the alliance's members.
  int64_t nationPrice = 0;
  // The price is fixed here and charged further down, after the change went through, so the check
  // and the payment use the same amount. With a price of 1000, a lord with 999 is refused and one
  // with exactly 1000 is not.
  if (!played && !error && row->id == CommandID::ChangeNationByGoldCoin) {
    nationPrice = NationChangePrice(s);
    if (GoldCoinsOf(LordWallet(s)) < nationPrice)
      played = base::Json{{"Error", "EC_InsufficientWallet"}};
  }
  if (!played && !error && s.play->items &&
      (row->id == CommandID::BoostResourceBuildingInPosByItem ||
       row->id == CommandID::BoostResourceBuildingInPosByGoldCoin))
    played = PlayResourceBoost(s, row->id, request);
  if (!played && !error && row->id == CommandID::OpenBuildingPointGroup)
    played = PlayOpenGroup(s, request);
  if (!played && !error && row->id == CommandID::TakeCatchThiefReward) played = PlayCatchThief(s);
  if (!played && !error && row->id == CommandID::MyAllianceNationalTreasureInfo)
    played = NationalTreasures(lordID);
  if (!played && !error && world) {
    // The world is brought up to now first, then returned items are granted, and only then is the
    // request judged. An item that a march has just brought home can thus pay for this very
    // request.
    AdvanceWorld();
    // What the lord's marches brought home joins the lord's items.
    if (s.play->items)
      for (const auto& item : world->TakeHomeItems(lordID))
        s.play->items->Grant(item.value("ItemType", uint16_t{0}),
                             item.value("ItemCount", int64_t{0}));
    // A recall, speed-up or town move by item needs the item, which this lord's items hold.
    if (s.play->items) played = s.play->items->RefuseWithoutItem(row->id, request);
    // Each auto hunt takes a ticket of the lord's.
    if (!played && row->id == CommandID::SearchAndHuntMonster && AutoHuntTickets(s) < 1)
      played = base::Json{{"Error", "EC_InsufficientItem"}};
    // A march's stamina comes out of the lord's own, by the sheet the troop selection shows.
    const int64_t staminaCost = played ? 0 : world->StaminaCost(row->id, request);
    // The cost is 0 when the request was refused already. A march of 10 with 9 stamina left is
    // refused here; with 10 it goes on and is charged below, once the world accepted it.
    if (staminaCost > 0 && HeldStamina(s) < staminaCost)
      played = base::Json{{"Error", "EC_InsufficientStamina"}};
    if (!played) {
      // Lends the world a way to price this lord's items; without items the price is 0. It holds a
      // plain pointer, so it must not stay set beyond this request.
      world->itemGoldCost = [items = s.play->items.get()](uint16_t type) -> int64_t {
        return items ? items->GoldCostOf(type) : 0;
      };
      // The callback takes its own request `r`, so the alliance's post can hand the world a
      // changed one, while the command and the lord stay those of this session.
      played = alliancePost.Around(
          lordID, row->id, request, *world, Now(),
          [&](const base::Json& r) { return world->Reply(lordID, row->id, r, Now()); });
      world->itemGoldCost = nullptr;  // this lord's items only for this request
      // Item, ticket and stamina are charged after the world has answered without an error, so a
      // refused march costs nothing.
      if (played && s.play->items && !played->contains("Error"))
        s.play->items->SpendItemOf(row->id, request);
      if (played && row->id == CommandID::SearchAndHuntMonster && !played->contains("Error"))
        ++s.play->autoHuntsSpent;
      if (played && !played->contains("Error")) s.play->staminaSpent += staminaCost;
    }
  }
  // The map's towns show the alliance their lords are in now.
  if (played && row->id == CommandID::FieldViewport) {
    // Both calls edit the reply in place and add to what the world put in the viewport.
    lords.TagTowns(*played);
    allianceWorld.TagMonsterGates(*played);
  }
  if (!played && !error && s.play->artifacts)
    played = s.play->artifacts->Reply(row->id, request, LordWallet(s), Now(), CastleLevel(s));
  if (!played && !error && s.play->packages) {
    // The callback below captures this pointer by value; for a lord without items it drops the
    // grant.
    auto* items = s.play->items.get();
    played = s.play->packages->Reply(
        row->id, request, Now(),
        [items](uint16_t type, int64_t n) {
          if (items) items->Grant(type, n);
        },
        row->id == CommandID::TakeGrowthCashPackageReward ? CastleLevel(s) : 0);
  }
  if (!played && s.play->newbie && !error)
    played = s.play->newbie->Reply(row->id, request, s.play->items.get());
  if (!played && s.play->bank && !error)
    played = s.play->bank->Reply(row->id, request, Now(), LordWallet(s));
  if (!played && s.play->attendance && !error)
    played = s.play->attendance->Reply(row->id, request, Now(), LordWallet(s), s.play->items.get(),
                                       CastleLevel(s));
  if (!played && !error && s.play->lordSkills) played = s.play->lordSkills->Reply(row->id, request);
  if (!played && !error)
    played =
        PlayNicknameChange(row->id, request, lordID, lords, s.play->items.get(), LordWallet(s));
  if (!played && !error && s.play->items)
    played = s.play->items->Reply(row->id, request, Now(), LordWallet(s));
  if (!played && !error && s.play->dungeon)
    played = s.play->dungeon->Reply(row->id, request, LordWallet(s));
  if (!played && s.play->shops && !error)
    played = s.play->shops->Reply(row->id, request, Now(), s.play->items.get(), CastleLevel(s));
  if (!played && !error)
    played = MarketOf(s).Reply(row->id, request, LordWallet(s), s.play->items.get(), CastleLevel(s),
                               Now());
  if (!played && !error && row->id == CommandID::ActiveMedal) {
    // Kept in the session's play state, from where the MyLordInfo overlay further down shows it as
    // ActiveMedalInfo.
    s.play->medal = base::Json{{"MedalType", request.value("MedalType", 0)},
                               {"Grade", request.value("Grade", 0)}};
    played = base::Json::object();
  }
  // The conquest gets the time on the fixture's clock, unlike its neighbours here, which get the
  // server's.
  if (!played && s.play->conquest && !error)
    played = s.play->conquest->Reply(row->id, request, FixtureNow(), s.play->items.get());
  if (!played && s.play->greatmen && !error)
    played = s.play->greatmen->Reply(row->id, request, Now(), LordWallet(s), s.play->items.get());
  if (played && row->id == CommandID::UseGreatmanSkill && !played->contains("Error"))
    ApplyGreatmanSkill(s, request, *played);
  // Gathers what the quests want to push, both from their reply and from the progress counted
  // later. It is sent after the reply, so the client sees the answer before its consequences.
  std::vector<ContinentQuests::Push> questPushes;
  if (!played && !error && s.play->quests)
    played = s.play->quests->ReplyTime(row->id, request, Now(), LordWallet(s), s.play->items.get(),
                                       CastleLevel(s));
  if (!played && !error && s.play->quests)
    played = s.play->quests->Reply(row->id, request, Now(), LordWallet(s), s.play->items.get(),
                                   questPushes);
  // A horn notice is paid for before every lord hears it.
  if (!played && !error && s.play->items)
    played = s.play->items->PayForHorn(row->id, LordWallet(s));
  // From here each step takes the `played` of the step before and may replace or extend it, so
  // their order matters. `scripted` is the fixture's reply with its moments already on the
  // server's clock, for steps that build on it.
  if (!played && s.lord && !error) {
    ContinentLords::Pushes pushes;
    const base::Json scripted = Script(row->id, request, s.lord);
    // The castle the client asks of a new leader is the server's rule too.
    const bool castleShort = row->id == CommandID::GiveAllianceLeader &&
                             CastleLevelOf(request.value("LordID", std::string()))
                                     .value_or(core::GameConst::MakeAllianceLimitCastleLevel_Min) <
                                 core::GameConst::MakeAllianceLimitCastleLevel_Min;
    // A castle level that is not known counts as the minimum itself, which is not below it, so
    // `castleShort` stays false for such a lord.
    played = row->id == CommandID::BuyAllianceLeader ? PlayBuyLeader(s, pushes)
             : castleShort ? base::Json{{"Error", "EC_NeedBuildingPrerequisite"}}
             : row->id == CommandID::UseDefenseLeaderBuff
                 ? PlayDefenseLeader(s, request)
                 : lords.Reply(s.lord->lordID, row->id, request, scripted, Now(), pushes);
    played = activity.Reply(s.lord->lordID, row->id, request, played, scripted, Now(), pushes);
    // A refusal replaces whatever the steps above answered, and the alliance's world is then not
    // asked at all.
    if (auto refused = donations.Refuse(s.lord->lordID, row->id, Now()))
      played = refused;
    else
      played = donations.After(
          s.lord->lordID, row->id, request,
          allianceWorld.Reply(s.lord->lordID, row->id, request, played, Now(), pushes), Now());
    // A demolished building leaves every lord's map, not only the alliance's records.
    if (world && row->id == CommandID::UnplaceAllianceFieldObj && played &&
        !played->contains("Error"))
      if (const ContinentLords::Lord* me = lords.FindLord(s.lord->lordID))
        world->RemoveAllianceBuilding(me->allianceUUID, request.value("FOType", int64_t{0}));
    played = PlayAllianceRanking(row->id, played);
    // A found or recommended lord's power is the one its profile and the rankings show.
    const char* listed = row->id == CommandID::SearchLordListByNickname ? "LordList"
                         : row->id == CommandID::GetRecommendFriendList ? "RecommendList"
                                                                        : nullptr;
    // `listed` is null for other commands, which skips the loop. Entries without a text LordID
    // keep the power they came with.
    if (listed && played && played->contains(listed) && (*played)[listed].is_array())
      for (auto& found : (*played)[listed])
        if (found.is_object() && found.contains("LordID") && found["LordID"].is_string())
          found["Power"] = Rankings().FiguresOf(found["LordID"].get<std::string>()).power;
    played = wonders.Reply(s.lord->lordID, row->id, request, played, Now());
    played = PlayTerritoryFarm(s.lord->lordID, row->id, played, scripted, Now());
    // Once the world's troops have gathered at the farm, its detail is the world's.
    if (world && row->id == CommandID::GetAllianceFarmDetailInfo) {
      // Works on a copy, so when the world has nothing to say about the farm, the position written
      // into it is dropped with the copy.
      base::Json reply = played ? *played : scripted;
      if (reply.is_object() && !reply.contains("Error") && reply.contains("FarmInfo") &&
          reply["FarmInfo"].is_object()) {
        if (request.contains("Pos")) reply["FarmInfo"]["Pos"] = request["Pos"];
        if (world->AllianceFarmDetail(s.lord->lordID, reply["FarmInfo"], Now())) played = reply;
      }
    }
    played = WithDefenseLeader(row->id, played, scripted);
    played =
        alliancePost.Reply(s.lord->lordID, row->id, request, played, scripted, world.get(), Now());
    if (played && row->id == CommandID::AllianceMemberPrivateList) WithMemberTownLevels(*played);
    // The troops the world holds in the town are the ones staying there.
    if (world && played && row->id == CommandID::GetAllianceSupportTroopCount &&
        !played->contains("Error")) {
      // Sums every unit of every supporting march: marches of 100 and 50, and of 30, make 180. A
      // sum of 0 leaves the count that the reply already had.
      int64_t staying = 0;
      for (const auto& m : world->SupportIn(request.value("LordID", std::string())))
        for (const auto& u : m.value("Units", base::Json::array()))
          staying += u.value("Count", int64_t{0});
      if (staying > 0) (*played)["CurrentStayTroopCnt"] = staying;
    }
    if (s.play->items && played && !played->contains("Error"))
      s.play->items->SpendItemOf(row->id, request);
    // The spent amount is positive, so it is negated when added to an ordinary wallet.
    if (auto spent = allianceWorld.TakeSpent()) {
      // Gold is held in its own wallets, free coins spent first.
      if (spent->first == static_cast<uint16_t>(nDataTables::StackableType::ST_GoldCoin))
        PayGoldFrom(LordWallet(s), spent->second);
      else
        AddToWallet(LordWallet(s), spent->first, -spent->second);
    }
    // These pushes go out before the reply is sent, unlike the quests' pushes.
    Deliver(pushes);
  }
  // An empty `played` means that the script will answer, and that counts as success here and in
  // the similar tests below.
  if (!error && row->id == CommandID::ChangeNationByGoldCoin && nationPrice > 0 &&
      !(played && played->contains("Error")))
    PayGoldFrom(LordWallet(s), nationPrice);
  if (!error &&
      (row->id == CommandID::ChangeNationByGoldCoin || row->id == CommandID::ChangeNationByItem) &&
      !(played && played->contains("Error")))
    s.play->work.SetNation(request.value("Nation", uint16_t{0}));
  // The town's nation is the one its castle's upgrades and changes brought.
  if (!error && row->id == CommandID::MyTownInfo && played &&
      PlayTownWork(s, CommandID::MyBuildingInfo, {}))
    s.play->work.OverlayTown(*played);
  // Progress is counted after all the refusals above, so a training that failed moves no quest
  // forward.
  if (!error && s.play->quests && !(played && played->contains("Error")))
    s.play->quests->Observe(row->id, request, questPushes);
  if (!error && s.play->newbie && !(played && played->contains("Error")))
    s.play->newbie->Observe(row->id, request);
  if (!error && missionEvents && !(played && played->contains("Error")))
    missionEvents->Observe(row->id, request, LordOf(s), Now(), s.play->items.get(), LordWallet(s));
  if (!error && !(played && played->contains("Error"))) GrantSeasonalRewards(s, row->id, request);
  if (!error && row->id == CommandID::MyLordInfo) {
    // Starts from the played reply or the script, and each overlay below writes on top of the ones
    // before it. Script has shifted the moments already; storing the result in `played` keeps
    // Reply from shifting them again.
    base::Json lord = played ? *played : Script(row->id, request, s.lord);
    TutorialOf(s).Apply(row->id, lord);
    // A changed nickname lives in the roster, not in the scripted reply.
    const ContinentLords::Lord* roster = lords.FindLord(lordID);
    if (roster && roster->renamed && lord.is_object() && lord.contains("LordInfo") &&
        lord["LordInfo"].is_object())
      lord["LordInfo"]["Nickname"] = roster->nickname;
    FountainOf(s).ApplyLordInfo(lord, Now());
    if (s.play->medal && lord.is_object() && lord.contains("LordInfo") &&
        lord["LordInfo"].is_object())
      lord["LordInfo"]["ActiveMedalInfo"] = *s.play->medal;
    if (s.play->vip) s.play->vip->Overlay(lord);
    GrowthOf(s).Overlay(lord);
    if (const uint16_t forced = world ? world->TakeForcedMove(lordID) : 0;
        forced && lord.is_object() && lord.contains("LordInfo") && lord["LordInfo"].is_object())
      lord["LordInfo"]["ForceMoveTown"] = forced;
    if (!s.play->openedGroups.empty() && lord.is_object() && lord.contains("LordInfo") &&
        lord["LordInfo"].is_object()) {
      base::Json& owned = lord["LordInfo"]["OwnedBuildingPointList"];
      // A missing field was just created as null by the lookup. Anything that is not a list is
      // replaced by an empty one, as push_back throws on other kinds of value.
      if (!owned.is_array()) owned = base::Json::array();
      for (uint16_t g : s.play->openedGroups) owned.push_back(g);
    }
    // Unless a ticket was spent or gained here, the number in the reply is left as it is.
    if ((s.play->autoHuntsSpent > 0 || s.play->autoHuntsGained > 0) && lord.is_object() &&
        lord.contains("LordInfo") && lord["LordInfo"].is_object())
      lord["LordInfo"]["AutoHuntTicketCount"] = AutoHuntTickets(s);
    if (const auto stamina = LordStamina(s);
        stamina && lord.is_object() && lord.contains("LordInfo") && lord["LordInfo"].is_object())
      lord["LordInfo"]["Stamina"] = *stamina;
    played = std::move(lord);
  }
  if (!error && s.play->vip && row->id == CommandID::MyBuffEffectInfo) {
    base::Json buffs = played ? *played : Script(row->id, request, s.lord);
    s.play->vip->OverlayEffects(buffs, Now());
    played = std::move(buffs);
  }
  if (!error && palaceFixture &&
      (row->id == CommandID::GetDetailPalaceSummaryInfo ||
       row->id == CommandID::GetShortPalaceSummaryInfo)) {
    base::Json summary = played ? *played : Script(row->id, request, s.lord);
    PalaceOf(s).Overlay(row->id, summary);
    played = std::move(summary);
  }
  // Runs after the palace's overlay and so has the last word on IsStartSiege.
  if (!error && siegeRunning &&
      (row->id == CommandID::GetDetailPalaceSummaryInfo ||
       row->id == CommandID::GetShortPalaceSummaryInfo)) {
    base::Json summary = played ? *played : Script(row->id, request, s.lord);
    if (summary.is_object()) summary["ShortPalaceSummaryInfo"]["IsStartSiege"] = true;
    played = std::move(summary);
  }
  if (!error && row->id == CommandID::GetNeighborLordInfo && flowerFixture) {
    base::Json info = played ? *played : Script(row->id, request, s.lord);
    Flowers().Overlay(row->id, request, info);
    played = std::move(info);
  }
  // `Use` stands last in the condition because it has an effect: it must run only for an item that
  // was really used. The push then carries one bit for the changed data; a flag numbered 3 would
  // give 1 << 3 = 8.
  if (!error && s.play->vip && played && !played->contains("Error") &&
      (row->id == CommandID::UseItem || row->id == CommandID::BuyAndUseItem) &&
      s.play->vip->Use(request, Now())) {
    ContinentLords::Pushes pushes;
    const base::Json flag{
        {"Flags", uint64_t{1} << static_cast<int>(nDataTables::ChangeDataFlag::CDF_VIPPoint)}};
    pushes.push_back({lordID, NotiID::UpdateChangedFlags, flag});
    Deliver(pushes);
  }
  if (!error && played && !played->contains("Error") &&
      (row->id == CommandID::UseItem || row->id == CommandID::BuyAndUseItem)) {
    // The item takes effect first, so that a buff it starts is there when started buffs are
    // pushed.
    PlayLordItem(s, lordID, request);
    PushStartedBuffs(s, lordID);
  }
  // The statue's skill is a buff of the lord's: the lord hears of it as of an item's.
  if (!error && played && !played->contains("Error") && row->id == CommandID::UseStatueSkill)
    PushStartedBuffs(s, lordID);
  if (!error) KeepLordOption(row->id, request, played, s.lord);
  if (!error) KeepLordPushConfig(row->id, request, played, s.lord);
  // The credit is read from the reply the client is about to get. Looking the script up here does
  // not use up a case marked "once"; Reply does that.
  if (!error && row->id == CommandID::CollectResource && (s.play->items || world))
    CreditCollection(played ? *played : ScriptOf(row->id, request, s.lord).value_or(base::Json()),
                     LordWallet(s));
  // Falling from 500 to 380 adds 120. If the balance rises or stays, nothing is added, and a
  // request that both gains and spends counts its net loss alone.
  if (const int64_t goldAfter = GoldCoinsOf(LordWallet(s)); goldAfter < goldBefore)
    s.play->goldSpent += goldBefore - goldAfter;
  if (!error && s.play->items && s.play->items->Shortened() &&
      !(played && played->contains("Error"))) {
    // Speed-ups spent on a town work moved its end.
    base::Json work = played ? *played : Script(row->id, request, s.lord);
    // When the overlay reports no change, the copy is dropped and `played` stays as it was, so a
    // purely scripted reply still takes its usual way through Reply.
    if (s.play->items->OverlayWork(row->id, work)) played = std::move(work);
  }
  if (!error && !(played && played->contains("Error")) &&
      (row->id == CommandID::TownShipwreckInfo || row->id == CommandID::GatherTownShipwreckItem ||
       row->id == CommandID::GetGreatmanDocumentaryCollectionList)) {
    base::Json wreck = played ? *played : Script(row->id, request, s.lord);
    if (s.play->wreck.Overlay(row->id, wreck)) played = std::move(wreck);
  }
  if (!error && s.lord && allianceWorld.ShowsAddedWork(row->id) &&
      !(played && played->contains("Error"))) {
    // Work added by items shows in the building's details.
    base::Json detail = played ? *played : Script(row->id, request, s.lord);
    if (allianceWorld.WithAddedWork(s.lord->lordID, row->id, detail)) played = std::move(detail);
  }
  if (!error && row->id == CommandID::GetLordConquestInfo && !s.play->conquest && s.play->items) {
    // The client adds a reply's free ticket to its items; without a conquest play the lord's own
    // fixture hands it out, so the lord holds it here too.
    const base::Json info = played ? *played : Script(row->id, request, s.lord);
    // For a reply that is not an object, `end()` stands for "no ticket", as `find` on it would
    // have nothing to search.
    const auto ticket = info.is_object() ? info.find("FreeTicket") : info.end();
    if (ticket != info.end() && ticket->is_object()) {
      const int64_t type = ticket->value("ItemType", int64_t{0});
      const int64_t count = ticket->value("ItemCount", int64_t{0});
      // The type must fit 16 bits before it is cast: 70000 would otherwise wrap round to 4464 and
      // grant another item.
      if (type > 0 && type <= 0xffff && count >= 1) {
        s.play->items->Grant(static_cast<uint16_t>(type), count);
        engine::log::Info("continent server: " + lordID + " is handed " + std::to_string(count) +
                          " free ticket(s) of item " + std::to_string(type) +
                          " with the conquest information");
      }
    }
  }
  if (!error && row->id == CommandID::MyBuildingInfo && s.play->insignia) {
    base::Json buildings = played ? *played : Script(row->id, request, s.lord);
    s.play->insignia->Overlay(buildings);
    played = std::move(buildings);
  }
  if (!error) Rankings().Observe(lordID, row->id, request, played);
  if (!error && !(played && played->contains("Error"))) {
    // The lord's figure as chosen here, in every reply about the lord from now on.
    lords.ObserveProfile(lordID, row->id, request);
    if (ContinentLords::CarriesProfiles(row->id))
      if (base::Json about = played ? *played : Script(row->id, request, s.lord);
          about.is_object()) {
        lords.CarryProfiles(lordID, row->id, about);
        played = std::move(about);
      }
  }
  // The world's wallet comes first, then the session's own if the lord's items are kept, else
  // none. Reply uses it for ServerTick alone.
  const base::Json* wallet =
      world ? &world->Wallet(lordID) : (s.play->items ? &s.play->wallet : nullptr);
  std::vector<uint8_t> reply =
      Reply(row->id, error, request, played, wallet, s.lord,
            row->id == CommandID::ServerTick ? TickStamina(s) : std::nullopt);
  // Repeats the request's `tid` and command so that the client can match the answer. The body
  // length is filled in later, because compression and faults still change the body.
  net::PacketHeader out(header.tid, header.cmd, 0, net::PacketType::Response, 0);
  bool compress;
  {
    std::lock_guard<std::mutex> lock(mutex);
    compress = compressReplies;
  }
  // A body over the frame's limit is compressed even when compression is switched off.
  if (compress || reply.size() > net::PacketHeader::kMaxBodyLen) {
    reply = net::Deflate(reply);
    out.reserved = net::PacketHeader::kCompressedFlag;
  }
  if (fault && fault->fault == Fault::BadZlib) {
    reply = {0x78, 0x9c, 0xde, 0xad, 0xbe, 0xef, 0x00, 0x01};
    // The flag is set whether or not the real reply was compressed, so the client tries to inflate
    // these bytes.
    out.reserved = net::PacketHeader::kCompressedFlag;
  }
  if (fault && fault->fault == Fault::WrongType) {
    // {"Error": [1]} in MessagePack: the field every reply has, as a list.
    reply = {0x81, 0xa5, 'E', 'r', 'r', 'o', 'r', 0x91, 0x01};
    // The replacement is plain, so the flag has to go even if the real reply had been compressed.
    out.reserved = 0;
  }
  if (fault && fault->fault == Fault::UnknownCmd) {
    // The fault's value picks the command number to answer with, and 0 stands for the default. The
    // packet type below works the same way.
    out.cmd = static_cast<uint16_t>(fault->value ? fault->value : 600);
  }
  if (fault && fault->fault == Fault::BadPtype) {
    out.ptype = static_cast<uint8_t>(fault->value ? fault->value : 5);
  }
  // Checked again, as compression may not shrink the body enough. The session stays open, and what
  // the request changed stays changed.
  if (reply.size() > net::PacketHeader::kMaxBodyLen) {
    engine::log::Error("continent server: reply to " + std::string(row->name) +
                       " too long even compressed; not sent");
    return true;
  }
  out.bodyLen = static_cast<uint16_t>(reply.size());
  if (fault && fault->fault == Fault::CutMidFrame) {
    // The link drops inside the frame: the client has read its header and waits for the rest.
    std::vector<uint8_t> frame = FrameBytes(out, reply);
    // The header announces the full length but half of the body follows: for a body of 100 bytes,
    // 50 are sent.
    frame.resize(net::PacketHeader::kSize + reply.size() / 2);
    // Has to be set before the frame is handed over, so that the session knows to close after it.
    s.closeWhenSent = true;
    SendTo(s, std::move(frame));
    return true;
  }
  SendTo(s, FrameBytes(out, reply));
  PushQuests(s, questPushes);
  return true;
}

std::vector<uint8_t> ContinentServer::Impl::Reply(CommandID cmd, std::optional<int> error,
                                                  const base::Json& request,
                                                  std::optional<base::Json> played,
                                                  const base::Json* worldWallet,
                                                  const LordEntry* lord,
                                                  std::optional<int64_t> stamina) const {
  // The row is used without a test, so `cmd` has to be in the command table.
  const protocol::CommandRow* row = protocol::FindCommand(static_cast<uint16_t>(cmd));
  // This is the one lookup that answers, so it uses up a matching "once" case, even when `played`
  // takes the script's place below. It takes `mutex` itself and must stay outside the lock.
  std::optional<base::Json> script = ScriptOf(cmd, request, lord, false, true);
  std::optional<int64_t> shift;
  {
    std::lock_guard<std::mutex> lock(mutex);
    shift = clockShift;
  }
  // The world's replies are on the server's clock already.
  if (played) {
    // Clearing the shift also skips the clock stamp below, so a played ServerTick keeps its own
    // Tick and Time.
    script = std::move(played);
    shift.reset();
  }
  if (shift) {
    // A fixture with a clock: its moments keep their distance to its "now", which is when it
    // was loaded, and the server's clock is the wall clock.
    if (script) ShiftMoments(*script, *shift);
    // Tick and Time are overwritten with the current time, not shifted. With no fixture clock this
    // block is skipped and the scripted numbers are sent as written.
    if (cmd == CommandID::ServerTick) {
      if (!script || !script->is_object()) script = base::Json::object();
      const int64_t now = Now();
      (*script)["Tick"] = now;
      (*script)["Time"] = now;
    }
  }
  if (cmd == CommandID::ServerTick) {
    // Sits outside the clock block, so the heartbeat gets wallet and stamina for played and
    // scripted replies alike.
    script = WithLordWallet(std::move(script), worldWallet, lord);
    // The heartbeat carries the lord's stamina as this server has it now.
    if (stamina && script && script->is_object()) (*script)["Stamina"] = *stamina;
  }
  protocol::AnyRecord rsp;
  std::string err;
  BuildRecord(*row->reply, script ? &*script : nullptr, rsp, err);  // checked when loaded
  if (error) {
    // Written last and so replaces an "Error" from the script. If the reply's record has no such
    // field, the code is dropped and the record goes out as it is.
    if (const base::FieldDesc* f = row->reply->FindField("Error")) {
      base::StoreSigned(*f->type, f->In(rsp.ptr.get()), *error);
    }
  }
  std::vector<uint8_t> body;
  net::QuillSerializer::EncodeRecord(*row->reply, rsp.ptr.get(), body);
  return body;
}

// Returns an empty string and fills `frame` on success; otherwise it returns the reason and leaves
// `frame` alone. The `id` must be in the notification table.
std::string ContinentServer::Impl::Notification(NotiID id, const base::Json& json,
                                                std::vector<uint8_t>& frame) const {
  const protocol::NotiRow* row = protocol::FindNotification(static_cast<uint16_t>(id));
  protocol::AnyRecord noti;
  std::string err;
  if (!BuildRecord(*row->record, &json, noti, err)) return err;
  std::vector<uint8_t> body;
  net::QuillSerializer::EncodeRecord(*row->record, noti.ptr.get(), body);
  // Unlike a reply, a notification that is too long is refused and not compressed.
  if (body.size() > net::PacketHeader::kMaxBodyLen) return "notification body too long";
  // The first field is 0 because no request stands behind a notification.
  const net::PacketHeader h(0, static_cast<uint16_t>(id), static_cast<uint16_t>(body.size()),
                            net::PacketType::Notification, 0);
  frame = FrameBytes(h, body);
  return {};
}

// The clock is copied under its own mutex and called after the unlock, so a slow clock does not
// hold up SetClock. Without one set, the wall clock is used.
int64_t ContinentServer::Impl::Now() const {
  std::function<int64_t()> source;
  {
    std::lock_guard<std::mutex> lock(clockMutex);
    source = clock;
  }
  return source ? source() : NowTick();
}

// The server's time on the fixture's clock: what a fixture's day means.
int64_t ContinentServer::Impl::FixtureNow() const {
  std::optional<int64_t> shift;
  {
    std::lock_guard<std::mutex> lock(mutex);
    shift = clockShift;
  }
  // Undoes the shift that ShiftMoments adds. If the fixture's now of 1000 was loaded at 5000, the
  // shift is 4000, and a server time of 5600 is 1600 for the fixture. Without a fixture clock both
  // times are the same.
  return Now() - shift.value_or(0);
}

// The world's and the scripted lords' clocks are checked every 20 ms, so that their changes
// reach the clients as pushes.
void ContinentServer::Impl::Tick() {
  // The timer is armed again at the end of its own handler, so two ticks cannot overlap, and a
  // slow tick delays the next one instead of piling up.
  ticker.expires_after(std::chrono::milliseconds(20));
  ticker.async_wait([this](const asio::error_code& ec) {
    if (ec || stopping) return;
    if (lordsStarted) {
      StartMail();
      Deliver(
          lords.Advance(Now(), [this](const ContinentLords::Lord& lord, const base::Json& step) {
            // Steps are told apart by their "do" text; one that is neither of these two is treated
            // as joining a waiting rally, which fails when there is no world.
            if (step.value("do", std::string()) == "enthrone") return EnthroneScripted(lord);
            if (step.value("do", std::string()) == "treasureSkill")
              return UseScriptedTreasureSkill(lord.lordID, step);
            return world && world->JoinWaitingRally(
                                lord.nickname, step.value("units", base::Json::array()), Now());
          }));
    }
    AdvanceWorld();
    AdvancePalace();
    AdvanceTreasures();
    AdvanceSeasonal();
    AdvanceGreatmen();
    AdvanceHolyWater();
    OfferDueActions();
    AdvanceBuffs();
    ContinentLords::Pushes research;
    {
      // A fixture loaded from another thread replaces the alliances' records under the lock.
      const int64_t now = Now();
      std::lock_guard<std::mutex> lock(mutex);
      allianceWorld.Advance(now, research);
    }
    // Sent only after the lock above is released, since SendTo locks the same mutex.
    Deliver(research);
    Tick();
  });
}

// The lord's own reply to `cmd`, else the shared one, a case picked by the request; with
// `shifted`, its moments on the server's clock.
std::optional<base::Json> ContinentServer::Impl::ScriptOf(CommandID cmd, const base::Json& request,
                                                          const LordEntry* lord, bool shifted,
                                                          bool answering) const {
  // A reply of the lord's own hides the shared one completely: if it is a list and none of its
  // cases match, the shared reply is not tried and the result is empty.
  std::optional<base::Json> script;
  std::lock_guard<std::mutex> lock(mutex);
  if (lord)
    if (auto it = lord->replies.find(cmd); it != lord->replies.end()) script = it->second;
  if (!script)
    if (auto it = replies.find(cmd); it != replies.end()) {
      // The copy is made before the case is dropped, so the dropped case still answers this
      // request.
      script = it->second;
      // A shared case marked "once" answers one request and is gone.
      if (answering && it->second.is_array()) ContinentServer::DropOnceCase(it->second, request);
    }
  // A list becomes its matching case. With no match the command counts as having no script.
  if (script && script->is_array()) script = ContinentServer::PickReplyCase(*script, request);
  if (lord && cmd == CommandID::Login) {
    // A login always names the session's own lord, whatever the fixture wrote there, and has a
    // reply even when nothing was scripted.
    if (!script || !script->is_object()) script = base::Json::object();
    (*script)["LordID"] = lord->lordID;
  }
  // Shifts the local copy; the stored reply keeps the fixture's moments for the next lookup.
  if (shifted && script && clockShift) ShiftMoments(*script, *clockShift);
  return script;
}

base::Json ContinentServer::Impl::Script(CommandID cmd, const base::Json& request,
                                         const LordEntry* lord) const {
  // A command without a script gives an empty object, so callers can ask for fields without
  // testing for null first.
  return ScriptOf(cmd, request, lord, true).value_or(base::Json::object());
}

// Walks `sessions`, so it belongs on the I/O thread, and must be called without holding `mutex`.
void ContinentServer::Impl::Deliver(const ContinentLords::Pushes& pushes) {
  for (const auto& push : pushes) {
    std::vector<uint8_t> frame;
    if (std::string err = Notification(push.id, push.body, frame); !err.empty()) {
      // A push that does not fit its record is logged and skipped; those after it are still sent.
      engine::log::Error("continent server: lord notification: " + err);
      continue;
    }
    // Every link of the lord gets its own copy. A lord with no link open gets nothing, and the
    // push is not kept for later.
    for (auto& s : sessions)
      if (s->lord && s->lord->lordID == push.lordID) SendTo(*s, frame);
  }
}

// May be called from any thread: the frame moves into a posted handler, and the call returns
// before anything is sent.
void ContinentServer::Impl::Broadcast(std::vector<uint8_t> frame) {
  asio::post(io, [this, frame = std::move(frame)] {
    for (auto& s : sessions) SendTo(*s, frame);
  });
}

ContinentServer::ContinentServer() : ContinentServer(Options{}) {}
ContinentServer::ContinentServer(Options options)
    : impl_(std::make_unique<Impl>(std::move(options))) {}
// Defined in this file because deleting the implementation needs its full type.
ContinentServer::~ContinentServer() = default;

bool ContinentServer::Start() { return impl_->Start(); }
void ContinentServer::Stop() { impl_->Stop(); }
// Ask after Start, which stores the port that the system really opened.
uint16_t ContinentServer::Port() const { return impl_->port; }

// Returns an empty string on success, else the reason. Binary mode hands the file's bytes to the
// parser unchanged.
std::string ContinentServer::LoadFixtureFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot read " + path;
  std::ostringstream text;
  text << in.rdbuf();
  return impl_->LoadFixture(text.str());
}

namespace {
// The index of the first case whose "if" fields all equal the request's.
std::optional<std::size_t> MatchingCase(const base::Json& cases, const base::Json& request) {
  // A case without "if" matches every request, so a default belongs at the end. For the cases
  // [{"if": {"Type": 1}}, {}], a request with Type 2 gives index 1.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const base::Json& c = cases[i];
    bool match = true;
    if (auto cond = c.find("if"); cond != c.end()) {
      for (auto f = cond->begin(); f != cond->end() && match; ++f) {
        // A request that is not an object, or lacks the field, fails the condition instead of
        // throwing.
        match = request.is_object() && request.contains(f.key()) && request[f.key()] == f.value();
      }
    }
    if (match) return i;
  }
  return std::nullopt;
}
}  // namespace

std::optional<base::Json> ContinentServer::PickReplyCase(const base::Json& cases,
                                                         const base::Json& request) {
  const auto i = MatchingCase(cases, request);
  if (!i) return std::nullopt;
  const base::Json& c = cases[*i];
  // A matching case without "reply" gives an empty object, which differs from no match at all: the
  // caller treats it as a scripted reply with no fields set.
  return c.contains("reply") ? c["reply"] : base::Json::object();
}

// Uses the same search as PickReplyCase, so it removes just the case that answers this request.
// With [{"once": true, "reply": A}, {"reply": B}] the first request gets A and the later ones B.
void ContinentServer::DropOnceCase(base::Json& cases, const base::Json& request) {
  const auto i = MatchingCase(cases, request);
  if (i && cases[*i].value("once", false)) cases.erase(*i);
}

// The function may be called from the I/O thread as well as from a thread that calls ReplyBody. An
// empty function brings the wall clock back.
void ContinentServer::SetClock(std::function<int64_t()> clock) {
  std::lock_guard<std::mutex> lock(impl_->clockMutex);
  impl_->clock = std::move(clock);
}

std::string ContinentServer::LoadFixtureText(const std::string& json) {
  return impl_->LoadFixture(json);
}

// Wraps the body as a fixture, {"replies": {"<command name>": body}}, and loads it, so one reply
// passes the same loading as a whole file.
std::string ContinentServer::SetReply(CommandID cmd, const std::string& json) {
  base::Json j = base::Json::object();
  base::Json body = base::Json::parse(json, nullptr, false);
  if (body.is_discarded()) return "reply is not JSON";
  j["replies"][std::string(base::EnumNameView(cmd))] = std::move(body);
  return impl_->LoadFixture(base::JsonToText(j));
}

// A negative `times` keeps the fault for every request, 0 makes it do nothing. `value` is the
// error code, command number or packet type, depending on the fault; other faults ignore it.
void ContinentServer::AddFault(CommandID cmd, Fault fault, int times, int value) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->faults.push_back(Impl::FaultEntry{cmd, fault, times, value});
}

// A request that has already picked its fault keeps its own copy and is not affected.
void ContinentServer::ClearFaults() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->faults.clear();
}

// Requests are still recorded and played while silent; only outgoing frames are dropped.
void ContinentServer::SetSilent(bool silent) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->silent = silent;
}

void ContinentServer::SetTrickle(bool trickle) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->trickleMode = trickle;
}

void ContinentServer::SetCoalesce(int count) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->coalesceCount = count;
}

// Applies to replies alone; notifications are sent uncompressed.
void ContinentServer::SetCompressReplies(bool compress) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->compressReplies = compress;
}

// The body is checked against its record on the caller's thread, so a mistake comes back as text
// and nothing is sent. Unlike Deliver, this reaches all sessions.
std::string ContinentServer::PushNotification(NotiID id, const std::string& json) {
  base::Json body = base::Json::parse(json, nullptr, false);
  if (body.is_discarded()) return "notification is not JSON";
  std::vector<uint8_t> frame;
  if (std::string err = impl_->Notification(id, body, frame); !err.empty()) return err;
  impl_->Broadcast(std::move(frame));
  return {};
}

// The header is sent as given, so its length and flags are the caller's to fill in.
void ContinentServer::PushFrame(const net::PacketHeader& header, std::vector<uint8_t> body) {
  impl_->Broadcast(Impl::FrameBytes(header, body));
}

// Sends the bytes with no header added; they may be part of a frame or several frames.
void ContinentServer::PushBytes(std::vector<uint8_t> bytes) { impl_->Broadcast(std::move(bytes)); }

// Returns before the sessions are closed, and does not take them off the list itself.
void ContinentServer::CloseSessions() {
  asio::post(impl_->io, [impl = impl_.get()] {
    for (auto& s : impl->sessions) s->Close();
  });
}

// Returns a copy, so the caller can read it while new frames are being recorded.
std::vector<RecordedFrame> ContinentServer::Received() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->received;
}

std::size_t ContinentServer::ReceivedCount() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->received.size();
}

// Counts all frames recorded so far, not those since the call, so it returns at once if enough are
// there. To wait for the next one, pass ReceivedCount() + 1. False means that the time ran out.
bool ContinentServer::WaitForFrames(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(impl_->mutex);
  return impl_->changed.wait_for(lock, timeout, [&] { return impl_->received.size() >= count; });
}

std::size_t ContinentServer::SessionCount() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->sessionCount;
}

// The test is "at least", so it can wait for sessions to open but not for them to close: a count
// of 0 is met at once.
bool ContinentServer::WaitForSessions(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(impl_->mutex);
  return impl_->changed.wait_for(lock, timeout, [&] { return impl_->sessionCount >= count; });
}

// Looks at the shared replies alone and prefers the detailed summary to the short one. A reply
// written as a list of cases is passed over, as there is no request to pick by.
std::optional<base::Json> ContinentServer::PalaceSummary() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  for (CommandID cmd :
       {CommandID::GetDetailPalaceSummaryInfo, CommandID::GetShortPalaceSummaryInfo}) {
    auto it = impl_->replies.find(cmd);
    if (it == impl_->replies.end() || !it->second.is_object()) continue;
    const auto summary = it->second.find("ShortPalaceSummaryInfo");
    if (summary == it->second.end() || !summary->is_object()) continue;
    base::Json out = *summary;
    // Moves the copy, leaving the stored summary on the fixture's clock.
    if (impl_->clockShift) Impl::ShiftMoments(out, *impl_->clockShift);
    return out;
  }
  return std::nullopt;
}

// Goes through the same Reply as a client's request but without a session, so no component plays
// it. Like any answer, it uses up a matching "once" case.
std::vector<uint8_t> ContinentServer::ReplyBody(CommandID cmd) const {
  return impl_->Reply(cmd, std::nullopt);
}

}  // namespace devserver
