#include "devserver/continent/ContinentServer.h"

#include "core/GameConst.h"
#include "core/Resmanager.h"
#include "devserver/continent/AllianceActivityPlay.h"
#include "devserver/continent/AllianceDonationPlay.h"
#include "devserver/continent/AlliancePostPlay.h"
#include "devserver/continent/AllianceRankingPlay.h"
#include "devserver/continent/AllianceWorldPlay.h"
#include "devserver/continent/ChatPlay.h"
#include "devserver/continent/ContinentArtifacts.h"
#include "devserver/continent/ContinentAttendance.h"
#include "devserver/continent/ContinentBank.h"
#include "devserver/continent/ContinentConquest.h"
#include "devserver/continent/ContinentDungeon.h"
#include "devserver/continent/ContinentGreatmen.h"
#include "devserver/continent/ContinentInsignia.h"
#include "devserver/continent/ContinentItems.h"
#include "devserver/continent/ContinentLordSkills.h"
#include "devserver/continent/ContinentLords.h"
#include "devserver/continent/ContinentMail.h"
#include "devserver/continent/ContinentMarket.h"
#include "devserver/continent/ContinentNewbie.h"
#include "devserver/continent/ContinentPackages.h"
#include "devserver/continent/ContinentQuests.h"
#include "devserver/continent/ContinentShops.h"
#include "devserver/continent/ContinentSlotEquipment.h"
#include "devserver/continent/ContinentTutorial.h"
#include "devserver/continent/ContinentVIP.h"
#include "devserver/continent/ContinentWorld.h"
#include "devserver/continent/FlowerGiftPlay.h"
#include "devserver/continent/FountainPlay.h"
#include "devserver/continent/LordGrowthPlay.h"
#include "devserver/continent/MiniGamePlay.h"
#include "devserver/continent/MissionEventPlay.h"
#include "devserver/continent/MonsterInvadePlay.h"
#include "devserver/continent/NationPlay.h"
#include "devserver/continent/NicknamePlay.h"
#include "devserver/continent/PalacePlay.h"
#include "devserver/continent/RankingPlay.h"
#include "devserver/continent/TerritoryPlay.h"
#include "devserver/continent/ThiefPlay.h"
#include "devserver/continent/TownPlay.h"
#include "devserver/continent/TownWorkPlay.h"
#include "devserver/continent/WonderPlay.h"
#include "devserver/continent/WreckPlay.h"
#include "tables/DataTables.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/ConstValueTable.h"

#include <asio.hpp>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "base/NanoTicks.h"
#include "base/RecordJson.h"
#include "engine/Log.h"
#include "net/wire/QuillSerializer.h"
#include "net/wire/Zlib.h"
#include "protocol/Client.h"
#include "protocol/Dispatch.h"
#include "tables/enums/SystemEnums.h"

namespace devserver {

using packet_client2continent::CommandID;
using packet_client2continent::NotiID;

namespace {

// A key written twice in one object keeps only its last value in the tree, which silently drops
// the first (two edits of one fixture joined side by side do that): the first such key, if any.
std::string RepeatedKey(const std::string& text) {
  using Event = base::Json::parse_event_t;
  std::vector<std::set<std::string>> open;
  std::string repeated;
  const auto watch = [&](int, Event event, base::Json& parsed) {
    if (event == Event::object_start) {
      open.emplace_back();
    } else if (event == Event::object_end) {
      if (!open.empty()) open.pop_back();
    } else if (event == Event::key && !open.empty() && repeated.empty() && parsed.is_string()) {
      if (!open.back().insert(parsed.get<std::string>()).second)
        repeated = parsed.get<std::string>();
    }
    return true;
  };
  // Only the walk matters; the tree it builds is dropped.
  [[maybe_unused]] const base::Json tree = base::Json::parse(text, watch, false);
  return repeated;
}

// Wall-clock nanoseconds since 1970: the tick the client's clock runs on.
int64_t NowTick() {
  using namespace std::chrono;
  return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

// Moves every moment of a reply (an integer field named ...Tick or ...Time holding a nanosecond
// date) by `shift`. Smaller values are durations or counts and stay.
constexpr int64_t kDateFloor = 100000000000000000;  // 1973 in nanoseconds

bool IsMoment(const std::string& key, const base::Json& value) {
  return (key.ends_with("Tick") || key.ends_with("Time")) && value.is_number_integer() &&
         value.get<int64_t>() >= kDateFloor;
}

void ShiftMoments(base::Json& j, int64_t shift) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (IsMoment(it.key(), *it)) {
        *it = base::SaturatingAdd(it->get<int64_t>(), shift);
      } else {
        ShiftMoments(*it, shift);
      }
    }
  } else if (j.is_array()) {
    for (auto& e : j) ShiftMoments(e, shift);
  }
}

// The first moment that `shift` would move out of the int64 range, by its key; empty when none.
std::string MomentOutOfRange(const base::Json& j, int64_t shift) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      int64_t moved = 0;
      if (IsMoment(it.key(), *it)) {
        if (__builtin_add_overflow(it->get<int64_t>(), shift, &moved)) return it.key();
      } else if (std::string key = MomentOutOfRange(*it, shift); !key.empty()) {
        return key;
      }
    }
  } else if (j.is_array()) {
    for (const auto& e : j)
      if (std::string key = MomentOutOfRange(e, shift); !key.empty()) return key;
  }
  return {};
}

base::TypeDesc RecordType(const base::RecordDesc& desc) {
  base::TypeDesc t{base::FieldKind::kRecord};
  t.record = &desc;
  return t;
}

// The record of `desc` with `json` applied; false (with `error`) when the JSON does not fit it.
bool BuildRecord(const base::RecordDesc& desc, const base::Json* json, protocol::AnyRecord& out,
                 std::string& error) {
  out = protocol::AnyRecord::Create(desc);
  if (!json) return true;
  const base::TypeDesc type = RecordType(desc);
  base::ReadStatus st = base::ValueFromJson(type, out.ptr.get(), *json);
  if (!st) error = std::string(desc.name) + st.error;
  return static_cast<bool>(st);
}

std::vector<uint8_t> FrameBytes(const net::PacketHeader& header, std::span<const uint8_t> body) {
  std::vector<uint8_t> out(net::PacketHeader::kSize + body.size());
  const auto h = net::PacketHeader::Pack(header);
  std::copy(h.begin(), h.end(), out.begin());
  std::copy(body.begin(), body.end(), out.begin() + net::PacketHeader::kSize);
  return out;
}

struct FaultEntry {
  CommandID cmd;
  Fault fault;
  int times;  // < 0: always
  int value;
};

}  // namespace

struct ContinentServer::Impl {
  // A lord of the continent: its replies laid over the shared ones for its own sessions.
  struct LordEntry {
    std::string name, lordID;
    std::vector<std::string> typedIds;
    std::map<CommandID, base::Json> replies;
  };

  // What the server keeps of one lord beside the world's part of it (its town, troops, wallet
  // and marches, ContinentWorld::LordState) and the roster's (ContinentLords): its items and
  // story dungeon, and its wallet while no world holds it. A later play per lord adds its state
  // here, and reaches it through the session's `play`.
  struct LordPlay {
    std::string lordID;                                     // empty: a session that named no lord
    std::unique_ptr<ContinentItems> items;                  // when the fixture has an inventory
    std::unique_ptr<ContinentDungeon> dungeon;              // when the fixture has a story dungeon
    std::unique_ptr<ContinentArtifacts> artifacts;          // when the fixture has artifacts
    std::unique_ptr<ContinentPackages> packages;            // when the fixture has packages
    std::unique_ptr<ContinentAttendance> attendance;        // when the fixture has attendance
    std::unique_ptr<ContinentBank> bank;                    // when the fixture has a bank
    std::unique_ptr<ContinentVIP> vip;                      // when the fixture has a VIP
    std::unique_ptr<ContinentNewbie> newbie;                // when the fixture has a newbie event
    std::unique_ptr<ContinentLordSkills> lordSkills;        // when the fixture has lord skills
    std::unique_ptr<LordGrowthPlay> growth;                 // from the lord's first request
    std::unique_ptr<ContinentSlotEquipment> slotEquipment;  // when the fixture has gems
    std::unique_ptr<ContinentGreatmen> greatmen;            // when the fixture has great men
    std::unique_ptr<ContinentInsignia> insignia;            // when the fixture has insignia
    std::unique_ptr<ContinentQuests> quests;                // when the fixture has quests
    std::unique_ptr<ContinentShops> shops;                  // when the fixture has shops
    std::unique_ptr<ContinentMarket> market;                // from the lord's first request
    std::optional<base::Json> medal;                        // the medal the lord equipped here
    std::vector<uint16_t> openedGroups;                     // build-point groups opened here
    int32_t autoHuntsSpent = 0;                             // tickets the auto hunts took
    std::unique_ptr<ContinentTutorial> tutorial;            // from the lord's first request
    std::unique_ptr<ContinentConquest> conquest;            // when the fixture has a conquest
    std::unique_ptr<FountainPlay> fountain;                 // from the lord's first request
    std::unique_ptr<MiniGamePlay> minigames;                // when the fixture has mini-games
    WreckPlay wreck;                                        // the lord's shore
    TownPlay town;      // the lord's rented work slot and prisoners
    TownWorkPlay work;  // the lord's buildings, research, crafts and statue
    ThiefPlay thief;    // the rewards of the lord's caught thieves
    base::Json wallet;
    // The gold coins the lord bought and spent since the events began, when the fixture counts
    // them: its baseline, then what this server saw.
    bool goldCounted = false;
    int64_t goldBought = 0, goldSpent = 0;
  };

  struct Session : std::enable_shared_from_this<Session> {
    Session(Impl& server_, asio::ip::tcp::socket socket_)
        : server(server_), socket(std::move(socket_)), timer(socket.get_executor()) {}

    void Start() { ReadHeader(); }

    void ReadHeader() {
      asio::async_read(socket, asio::buffer(header),
                       [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
                         if (ec) return self->server.Forget(self);
                         self->current = net::PacketHeader::Unpack(self->header);
                         self->body.assign(self->current.bodyLen, 0);
                         if (self->body.empty()) return self->Handle();
                         asio::async_read(self->socket, asio::buffer(self->body),
                                          [self](const asio::error_code& e, std::size_t) {
                                            if (e) return self->server.Forget(self);
                                            self->Handle();
                                          });
                       });
    }

    void Handle() {
      if (server.OnRequest(*this, current, body)) ReadHeader();
    }

    void Send(std::vector<uint8_t> frame, int coalesce, bool trickle) {
      if (!socket.is_open()) return;
      if (coalesce > 1) {
        held.insert(held.end(), frame.begin(), frame.end());
        if (++heldCount < coalesce) return;
        frame.swap(held);
        held.clear();
        heldCount = 0;
      }
      out.push_back(Out{std::move(frame), trickle});
      if (out.size() == 1) WriteFront();
    }

    void WriteFront() {
      Out& o = out.front();
      if (!o.trickle) {
        asio::async_write(socket, asio::buffer(o.bytes),
                          [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
                            self->Written(ec);
                          });
        return;
      }
      asio::async_write(socket, asio::buffer(o.bytes.data() + trickleOffset, 1),
                        [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
                          if (ec) return self->Written(ec);
                          if (++self->trickleOffset < self->out.front().bytes.size()) {
                            // A pause between bytes, so that each travels in a segment of its own.
                            self->timer.expires_after(std::chrono::microseconds(300));
                            self->timer.async_wait([self](const asio::error_code& e) {
                              if (e) return self->Written(e);
                              self->WriteFront();
                            });
                            return;
                          }
                          self->Written({});
                        });
    }

    void Written(const asio::error_code& ec) {
      if (ec) {
        out.clear();
        return Close();
      }
      trickleOffset = 0;
      out.pop_front();
      if (!out.empty()) return WriteFront();
      if (closeWhenSent) Close();
    }

    void Close() {
      asio::error_code ignored;
      timer.cancel();
      if (socket.is_open()) {
        socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
      }
    }

    struct Out {
      std::vector<uint8_t> bytes;
      bool trickle;
    };

    Impl& server;
    asio::ip::tcp::socket socket;
    asio::steady_timer timer;
    // The state of the lord it plays: its own until its Login names a lord, then that lord's,
    // shared by every session of the lord.
    std::shared_ptr<LordPlay> play = std::make_shared<LordPlay>();
    const LordEntry* lord = nullptr;  // set by its Login, when the server has lords
    std::string sessionKey;           // the one its Login named
    bool closeWhenSent = false;       // the lord left the continent: ends once its replies are out
    std::array<uint8_t, net::PacketHeader::kSize> header{};
    net::PacketHeader current;
    std::vector<uint8_t> body;
    std::deque<Out> out;
    std::size_t trickleOffset = 0;
    std::vector<uint8_t> held;
    int heldCount = 0;
  };

  explicit Impl(Options o) : options(std::move(o)), acceptor(io), ticker(io) {
    lords.workEnd = [this](const std::string& lordID, uint16_t helpType) {
      return WorkEnd(lordID, helpType);
    };
  }

  // When the lord's research or treatment ends, as the lord's scripted town has it: what a help
  // request on it shortens.
  int64_t WorkEnd(const std::string& lordID, uint16_t helpType) const {
    if (helpType != 1 && helpType != 2) return 0;  // ALHT_Treat, ALHT_TownTech
    // A research this server plays ends when its play says.
    if (auto it = lordPlays.find(lordID); helpType == 2 && it != lordPlays.end())
      if (auto end = it->second->work.ResearchEnd()) return *end;
    const CommandID cmd =
        helpType == 1 ? CommandID::MyTownTreatmentInfo : CommandID::MyTownTechResearchInfo;
    const LordEntry* lord = nullptr;
    {
      std::lock_guard<std::mutex> lock(mutex);
      for (const auto& [name, entry] : lordsByName)
        if (entry.lordID == lordID) lord = &entry;
    }
    const std::optional<base::Json> reply = ScriptOf(cmd, {}, lord, true);
    if (!reply || !reply->is_object() || !reply->contains("Info") || !(*reply)["Info"].is_object())
      return 0;
    return (*reply)["Info"].value("EndTick", int64_t{0});
  }

  ~Impl() { Stop(); }

  bool Start() {
    if (thread.joinable()) return true;
    asio::error_code ec;
    const asio::ip::tcp::endpoint ep(asio::ip::make_address(options.host, ec), options.port);
    if (!ec) acceptor.open(ep.protocol(), ec);
    if (!ec) acceptor.set_option(asio::socket_base::reuse_address(true), ec);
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
    port = acceptor.local_endpoint().port();
    work.emplace(asio::make_work_guard(io));
    Accept();
    Tick();
    thread = std::thread([this] { io.run(); });
    return true;
  }

  void Stop() {
    if (!thread.joinable()) return;
    asio::post(io, [this] {
      asio::error_code ignored;
      acceptor.close(ignored);
      // A tick already due when the cancel runs still gets its handler: the flag stops it
      // arming the next one, so the I/O thread runs out of work and ends.
      stopping = true;
      ticker.cancel();
      for (auto& s : sessions) s->Close();
      sessions.clear();
    });
    work.reset();
    thread.join();
  }

  void Accept() {
    acceptor.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
      if (ec) return;  // closed
      asio::error_code ignored;
      socket.set_option(asio::ip::tcp::no_delay(true), ignored);
      auto s = std::make_shared<Session>(*this, std::move(socket));
      sessions.push_back(s);
      {
        std::lock_guard<std::mutex> lock(mutex);
        sessionCount = sessions.size();
      }
      changed.notify_all();
      std::vector<std::vector<uint8_t>> greet;
      {
        std::lock_guard<std::mutex> lock(mutex);
        greet = onConnect;
      }
      for (auto& frame : greet) SendTo(*s, std::move(frame));
      StartWorld();
      StartItems(*s);
      s->Start();
      Accept();
    });
  }

  void Forget(const std::shared_ptr<Session>& s) {
    s->Close();
    std::erase(sessions, s);
    MarkPlayed();
    {
      std::lock_guard<std::mutex> lock(mutex);
      sessionCount = sessions.size();
    }
    changed.notify_all();
  }

  void SendTo(Session& s, std::vector<uint8_t> frame) {
    bool quiet, trickle;
    int coalesce;
    {
      std::lock_guard<std::mutex> lock(mutex);
      quiet = silent;
      trickle = trickleMode;
      coalesce = coalesceCount;
    }
    if (!quiet) s.Send(std::move(frame), coalesce, trickle);
  }

  // False when the session was closed and reading must stop.
  bool OnRequest(Session& s, const net::PacketHeader& header, const std::vector<uint8_t>& body) {
    const protocol::CommandRow* row = protocol::FindCommand(header.cmd);
    RecordedFrame rec{header, body, false};
    base::Json request;
    if (row && header.ptype == static_cast<uint8_t>(net::PacketType::Request)) {
      protocol::AnyRecord req = protocol::AnyRecord::Create(*row->request);
      rec.decoded =
          static_cast<bool>(net::QuillSerializer::DecodeRecord(*row->request, req.ptr.get(), body));
      if (rec.decoded) request = base::RecordToJson(*row->request, req.ptr.get());
    }
    std::optional<FaultEntry> fault;
    {
      std::lock_guard<std::mutex> lock(mutex);
      received.push_back(std::move(rec));
      if (row) {
        for (FaultEntry& f : faults) {
          if (f.cmd != row->id || f.times == 0) continue;
          if (f.times > 0) --f.times;
          fault = f;
          break;
        }
      }
    }
    changed.notify_all();
    if (!row) {
      engine::log::Warning("continent server: no command " + std::to_string(header.cmd));
      return true;
    }
    if (fault && fault->fault == Fault::Withhold) return true;
    if (fault && fault->fault == Fault::Close) {
      Forget(s.shared_from_this());
      return false;
    }

    std::optional<int> error;
    if (fault && fault->fault == Fault::Error) error = fault->value;
    if (row->id == CommandID::Login) SignIn(s, request);
    // Every play below is for this lord, from its state: the world's part, the roster's and the
    // session's `play`.
    const std::string lordID = LordOf(s);
    std::optional<base::Json> played;
    const int64_t goldBefore = GoldCoinsOf(LordWallet(s));
    if (!error && s.play->goldCounted &&
        row->id == CommandID::GetLordSeasonalEventAccumulateTypeInfo) {
      // 151 UAT_GetPurchasedGoldCoin, 152 UAT_UseAllTypeGoldCoin.
      const int action = request.value("UserActionType", 0);
      played = base::Json{{"Quantity", action == 151   ? s.play->goldBought
                                       : action == 152 ? s.play->goldSpent
                                                       : int64_t{0}}};
    }
    if (!played && !error) played = PlayTutorial(s, row->id, request);
    if (!played && !error && row->id == CommandID::MoveOutContinent)
      played = PlayMoveOut(s, request);
    if (!played && !error) played = MailReply(s, row->id, request);
    if (!played && !error) played = PlayFountain(s, row->id, request);
    if (!played && !error) played = PlayTownWork(s, row->id, request);
    if (!played && !error) played = PlayTown(s, row->id, request);
    if (!played && !error) played = PlayFlowers(s, row->id, request);
    if (!played && !error) played = PlayDecorations(row->id);
    if (!played && !error) played = PlayInvasion(s, row->id);
    if (!played && !error)
      played = Rankings().Reply(lordID, row->id, request, lords, s.play->items.get());
    if (!played && !error && missionEvents)
      played = missionEvents->Reply(row->id, LordOf(s), Now());
    if (!played && !error) played = PlayPalace(s, row->id, request);
    if (!played && !error && s.play->minigames) played = PlayMiniGame(s, row->id, request);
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
    if (!played && world) {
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
      if (!played) {
        played = alliancePost.Around(
            lordID, row->id, request, *world, Now(),
            [&](const base::Json& r) { return world->Reply(lordID, row->id, r, Now()); });
        if (played && s.play->items && !played->contains("Error"))
          s.play->items->SpendItemOf(row->id, request);
        if (played && row->id == CommandID::SearchAndHuntMonster && !played->contains("Error"))
          ++s.play->autoHuntsSpent;
      }
    }
    // The map's towns show the alliance their lords are in now.
    if (played && row->id == CommandID::FieldViewport) lords.TagTowns(*played);
    if (!played && s.play->artifacts)
      played = s.play->artifacts->Reply(row->id, request, LordWallet(s), Now(), CastleLevel(s));
    if (!played && s.play->packages) {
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
      played = s.play->attendance->Reply(row->id, request, Now(), LordWallet(s),
                                         s.play->items.get(), CastleLevel(s));
    if (!played && s.play->lordSkills) played = s.play->lordSkills->Reply(row->id, request);
    if (!played && !error)
      played =
          PlayNicknameChange(row->id, request, lordID, lords, s.play->items.get(), LordWallet(s));
    if (!played && s.play->items)
      played = s.play->items->Reply(row->id, request, Now(), LordWallet(s));
    if (!played && s.play->dungeon)
      played = s.play->dungeon->Reply(row->id, request, LordWallet(s));
    if (!played && s.play->shops && !error)
      played = s.play->shops->Reply(row->id, request, Now(), s.play->items.get(), CastleLevel(s));
    if (!played && !error)
      played =
          MarketOf(s).Reply(row->id, request, LordWallet(s), s.play->items.get(), CastleLevel(s));
    if (!played && !error && row->id == CommandID::ActiveMedal) {
      s.play->medal = base::Json{{"MedalType", request.value("MedalType", 0)},
                                 {"Grade", request.value("Grade", 0)}};
      played = base::Json::object();
    }
    if (!played && s.play->conquest && !error)
      played = s.play->conquest->Reply(row->id, request, FixtureNow(), s.play->items.get());
    if (!played && s.play->greatmen && !error)
      played = s.play->greatmen->Reply(row->id, request, Now(), LordWallet(s), s.play->items.get());
    std::vector<ContinentQuests::Push> questPushes;
    if (!played && !error && s.play->quests)
      played = s.play->quests->ReplyTime(row->id, request, Now(), LordWallet(s),
                                         s.play->items.get(), CastleLevel(s));
    if (!played && !error && s.play->quests)
      played = s.play->quests->Reply(row->id, request, Now(), LordWallet(s), s.play->items.get(),
                                     questPushes);
    if (!played && s.lord && !error) {
      ContinentLords::Pushes pushes;
      const base::Json scripted = Script(row->id, request, s.lord);
      played = lords.Reply(s.lord->lordID, row->id, request, scripted, Now(), pushes);
      played = activity.Reply(s.lord->lordID, row->id, request, played, scripted, Now(), pushes);
      if (auto refused = donations.Refuse(s.lord->lordID, row->id, Now()))
        played = refused;
      else
        played = donations.After(
            s.lord->lordID, row->id, request,
            allianceWorld.Reply(s.lord->lordID, row->id, request, played, Now(), pushes), Now());
      played = PlayAllianceRanking(row->id, played);
      played = wonders.Reply(s.lord->lordID, row->id, request, played, Now());
      played = PlayTerritoryFarm(s.lord->lordID, row->id, played, scripted, Now());
      played = alliancePost.Reply(s.lord->lordID, row->id, request, played, scripted, world.get(),
                                  Now());
      // The troops the world holds in the town are the ones staying there.
      if (world && played && row->id == CommandID::GetAllianceSupportTroopCount &&
          !played->contains("Error")) {
        int64_t staying = 0;
        for (const auto& m : world->SupportIn(request.value("LordID", std::string())))
          for (const auto& u : m.value("Units", base::Json::array()))
            staying += u.value("Count", int64_t{0});
        if (staying > 0) (*played)["CurrentStayTroopCnt"] = staying;
      }
      if (s.play->items && played && !played->contains("Error"))
        s.play->items->SpendItemOf(row->id, request);
      if (auto spent = allianceWorld.TakeSpent())
        AddToWallet(LordWallet(s), spent->first, -spent->second);
      Deliver(pushes);
    }
    if (!error && row->id == CommandID::ChangeNationByGoldCoin && nationPrice > 0 &&
        !(played && played->contains("Error")))
      PayGoldFrom(LordWallet(s), nationPrice);
    if (!error && s.play->quests && !(played && played->contains("Error")))
      s.play->quests->Observe(row->id, request, questPushes);
    if (!error && s.play->newbie && !(played && played->contains("Error")))
      s.play->newbie->Observe(row->id, request);
    if (!error && missionEvents && !(played && played->contains("Error")))
      missionEvents->Observe(row->id, request, LordOf(s), Now(), s.play->items.get(),
                             LordWallet(s));
    if (!error && row->id == CommandID::MyLordInfo) {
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
      if (!s.play->openedGroups.empty() && lord.is_object() && lord.contains("LordInfo") &&
          lord["LordInfo"].is_object()) {
        base::Json& owned = lord["LordInfo"]["OwnedBuildingPointList"];
        if (!owned.is_array()) owned = base::Json::array();
        for (uint16_t g : s.play->openedGroups) owned.push_back(g);
      }
      if (s.play->autoHuntsSpent > 0 && lord.is_object() && lord.contains("LordInfo") &&
          lord["LordInfo"].is_object())
        lord["LordInfo"]["AutoHuntTicketCount"] = AutoHuntTickets(s);
      played = std::move(lord);
    }
    if (!error && palaceFixture &&
        (row->id == CommandID::GetDetailPalaceSummaryInfo ||
         row->id == CommandID::GetShortPalaceSummaryInfo)) {
      base::Json summary = played ? *played : Script(row->id, request, s.lord);
      PalaceOf(s).Overlay(row->id, summary);
      played = std::move(summary);
    }
    if (!error && row->id == CommandID::GetNeighborLordInfo && flowerFixture) {
      base::Json info = played ? *played : Script(row->id, request, s.lord);
      Flowers().Overlay(row->id, request, info);
      played = std::move(info);
    }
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
        (row->id == CommandID::UseItem || row->id == CommandID::BuyAndUseItem))
      PlayLordItem(s, lordID, request);
    if (!error) KeepLordOption(row->id, request, played, s.lord);
    if (!error && row->id == CommandID::CollectResource && (s.play->items || world))
      CreditCollection(played ? *played : ScriptOf(row->id, request, s.lord).value_or(base::Json()),
                       LordWallet(s));
    if (const int64_t goldAfter = GoldCoinsOf(LordWallet(s)); goldAfter < goldBefore)
      s.play->goldSpent += goldBefore - goldAfter;
    if (!error && s.play->items && s.play->items->Shortened() &&
        !(played && played->contains("Error"))) {
      // Speed-ups spent on a town work moved its end.
      base::Json work = played ? *played : Script(row->id, request, s.lord);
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
    const base::Json* wallet =
        world ? &world->Wallet(lordID) : (s.play->items ? &s.play->wallet : nullptr);
    std::vector<uint8_t> reply = Reply(row->id, error, request, played, wallet, s.lord);
    net::PacketHeader out(header.tid, header.cmd, 0, net::PacketType::Response, 0);
    bool compress;
    {
      std::lock_guard<std::mutex> lock(mutex);
      compress = compressReplies;
    }
    if (compress || reply.size() > net::PacketHeader::kMaxBodyLen) {
      reply = net::Deflate(reply);
      out.reserved = net::PacketHeader::kCompressedFlag;
    }
    if (fault && fault->fault == Fault::BadZlib) {
      reply = {0x78, 0x9c, 0xde, 0xad, 0xbe, 0xef, 0x00, 0x01};
      out.reserved = net::PacketHeader::kCompressedFlag;
    }
    if (fault && fault->fault == Fault::UnknownCmd) {
      out.cmd = static_cast<uint16_t>(fault->value ? fault->value : 600);
    }
    if (fault && fault->fault == Fault::BadPtype) {
      out.ptype = static_cast<uint8_t>(fault->value ? fault->value : 5);
    }
    if (reply.size() > net::PacketHeader::kMaxBodyLen) {
      engine::log::Error("continent server: reply to " + std::string(row->name) +
                         " too long even compressed; not sent");
      return true;
    }
    out.bodyLen = static_cast<uint16_t>(reply.size());
    SendTo(s, FrameBytes(out, reply));
    PushQuests(s, questPushes);
    return true;
  }

  // The town leaves for another continent: it needs the move item, a castle no higher than the
  // move allows, no alliance it leads, food within the limit and no troops out. The lord then
  // belongs to the other continent, and its sessions here end once the reply is out.
  std::optional<base::Json> PlayMoveOut(Session& s, const base::Json& request) {
    std::function<std::string(const ContinentServer::MoveOut&)> hook;
    {
      std::lock_guard<std::mutex> lock(mutex);
      hook = moveOutHook;
    }
    if (!hook || !world) return std::nullopt;
    const std::string lordID = LordOf(s);
    const auto refuse = [](const std::string& code) { return base::Json{{"Error", code}}; };
    constexpr uint16_t kMoveItem = 6200;  // IT_ContinentMoveRandom
    if (!s.play->items || s.play->items->Held(kMoveItem) < 1) return refuse("EC_InsufficientItem");
    if (CastleLevel(s) > core::GameConst::ContinentMoveLimitLevel)
      return refuse("EC_ActionProhibited");
    if (const auto* lord = lords.FindLord(lordID);
        lord && !lord->allianceUUID.empty() && lord->privilege >= 5)
      return refuse("EC_ActionProhibited");
    int64_t foodMax = -1;
    for (const auto& row : datatables::ConstValueTable()->ConstValue)
      if (row.ConstValueType == nDataTables::ConstValueType::CVT_ContinentMoveLimit_FoodMaxAmount)
        foodMax = row.Int_value;
    constexpr uint16_t kFood = 3;  // RT_Food
    if (foodMax >= 0 && WalletAmount(LordWallet(s), kFood) > foodMax)
      return refuse("EC_ResourceNotAvailable");
    AdvanceWorld();
    std::optional<base::Json> state = world->LeaveContinent(lordID, false);
    if (!state) return refuse("EC_MarchExist");
    s.play->items->Take(kMoveItem, 1);
    // The general inventory goes along; the other lists hold nothing.
    (*state)["Inventory"] =
        base::Json::array({{{"if", {{"InventoryType", 1}}}, {"reply", s.play->items->Stacks()}},
                           {{"reply", {{"Inven", base::Json::array()}}}}});
    ContinentServer::MoveOut move{lordID, s.sessionKey, request.value("DstContinentNum", 0),
                                  std::move(*state)};
    if (std::string why = hook(move); !why.empty()) {
      s.play->items->Grant(kMoveItem, 1);
      return refuse(why);
    }
    world->LeaveContinent(lordID, true);
    engine::log::Info("continent server: " + lordID + " moved to continent " +
                      std::to_string(move.continent));
    for (auto& other : sessions)
      if (other->lord && other->lord->lordID == lordID) {
        other->closeWhenSent = true;
        if (other.get() != &s && other->out.empty()) other->Close();
      }
    return base::Json::object();
  }

  // A collected production joins the lord's wallet, so that the wallet the client asks for next
  // holds it.
  static void CreditCollection(const base::Json& reply, base::Json& wallet) {
    if (!reply.is_object()) return;
    const base::Json collected = reply.value("CollectedResource", base::Json::object());
    const base::Json resource =
        collected.is_object() ? collected.value("Resource", base::Json::object()) : base::Json();
    if (!resource.is_object()) return;
    const int64_t amount = resource.value("Amount", int64_t{0});
    if (amount > 0) AddToWallet(wallet, resource.value("Type", uint16_t{0}), amount);
  }

  // The lord's option data outlives the session, so what was saved comes back at the next login;
  // a refused save keeps nothing.
  void KeepLordOption(CommandID cmd, const base::Json& request, std::optional<base::Json>& played,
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
  std::optional<base::Json> WithLordWallet(std::optional<base::Json> script,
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

  std::vector<uint8_t> Reply(CommandID cmd, std::optional<int> error,
                             const base::Json& request = base::Json(),
                             std::optional<base::Json> played = std::nullopt,
                             const base::Json* worldWallet = nullptr,
                             const LordEntry* lord = nullptr) const {
    const protocol::CommandRow* row = protocol::FindCommand(static_cast<uint16_t>(cmd));
    std::optional<base::Json> script = ScriptOf(cmd, request, lord, false, true);
    std::optional<int64_t> shift;
    {
      std::lock_guard<std::mutex> lock(mutex);
      shift = clockShift;
    }
    // The world's replies are on the server's clock already.
    if (played) {
      script = std::move(played);
      shift.reset();
    }
    if (shift) {
      // A fixture with a clock: its moments keep their distance to its "now", which is when it
      // was loaded, and the server's clock is the wall clock.
      if (script) ShiftMoments(*script, *shift);
      if (cmd == CommandID::ServerTick) {
        if (!script || !script->is_object()) script = base::Json::object();
        const int64_t now = Now();
        (*script)["Tick"] = now;
        (*script)["Time"] = now;
      }
    }
    if (cmd == CommandID::ServerTick) script = WithLordWallet(std::move(script), worldWallet, lord);
    protocol::AnyRecord rsp;
    std::string err;
    BuildRecord(*row->reply, script ? &*script : nullptr, rsp, err);  // checked when loaded
    if (error) {
      if (const base::FieldDesc* f = row->reply->FindField("Error")) {
        base::StoreSigned(*f->type, f->In(rsp.ptr.get()), *error);
      }
    }
    std::vector<uint8_t> body;
    net::QuillSerializer::EncodeRecord(*row->reply, rsp.ptr.get(), body);
    return body;
  }

  std::string Notification(NotiID id, const base::Json& json, std::vector<uint8_t>& frame) const {
    const protocol::NotiRow* row = protocol::FindNotification(static_cast<uint16_t>(id));
    protocol::AnyRecord noti;
    std::string err;
    if (!BuildRecord(*row->record, &json, noti, err)) return err;
    std::vector<uint8_t> body;
    net::QuillSerializer::EncodeRecord(*row->record, noti.ptr.get(), body);
    if (body.size() > net::PacketHeader::kMaxBodyLen) return "notification body too long";
    const net::PacketHeader h(0, static_cast<uint16_t>(id), static_cast<uint16_t>(body.size()),
                              net::PacketType::Notification, 0);
    frame = FrameBytes(h, body);
    return {};
  }

  // With `lordReplies`, only the fixture's replies are kept, there (a lord's own file).
  std::string LoadFixture(const std::string& text,
                          std::map<CommandID, base::Json>* lordReplies = nullptr) {
    base::Json j = base::Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return "fixture is not a JSON object";
    if (const std::string key = RepeatedKey(text); !key.empty())
      return "fixture repeats the key \"" + key + "\"";
    std::map<CommandID, base::Json> newReplies;
    std::vector<std::vector<uint8_t>> newGreet;
    std::optional<int64_t> newShift;
    if (auto it = j.find("clock"); it != j.end()) {
      if (!it->is_object() || !it->contains("now") || !(*it)["now"].is_number_integer()) {
        return "\"clock\" is not {\"now\": <tick>}";
      }
      int64_t shift = 0;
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
        const protocol::CommandRow* row = protocol::FindCommand(static_cast<uint16_t>(*cmd));
        protocol::AnyRecord probe;
        std::string err;
        if (r.value().is_array()) {
          // Cases chosen by the request's fields.
          for (const base::Json& c : r.value()) {
            if (!c.is_object() || (c.contains("if") && !c["if"].is_object())) {
              return r.key() + ": a case is not {\"if\": {...}, \"reply\": {...}}";
            }
            const base::Json reply = c.contains("reply") ? c["reply"] : base::Json::object();
            if (!BuildRecord(*row->reply, &reply, probe, err)) return err;
          }
        } else if (!BuildRecord(*row->reply, &r.value(), probe, err)) {
          return err;
        }
        newReplies[row->id] = r.value();
      }
    }
    std::optional<base::Json> newWorld;
    if (auto it = j.find("world"); it != j.end()) {
      ContinentWorld probe;
      if (std::string err = probe.Load(*it, {}); !err.empty()) return err;
      newWorld = *it;
    }
    std::map<std::string, base::Json> newLordScripts;
    if (std::string err = TakeLordScripts(j, newLordScripts); !err.empty()) return err;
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
    // "monsterInvade": true plays the alliances' invasions (460 and both invasion records).
    std::optional<bool> newInvade;
    if (auto it = j.find("monsterInvade"); it != j.end()) {
      if (!it->is_boolean()) return "monsterInvade: not a boolean";
      newInvade = it->get<bool>();
    }
    std::optional<base::Json> newRankings;
    if (auto it = j.find("rankings"); it != j.end()) {
      if (std::string err = RankingPlay().Load(*it); !err.empty()) return err;
      newRankings = *it;
    }
    std::unique_ptr<MissionEventPlay> newMissionEvents;
    if (auto it = j.find("missionEvent"); it != j.end()) {
      newMissionEvents = std::make_unique<MissionEventPlay>();
      if (std::string err = newMissionEvents->Load(*it); !err.empty()) return err;
    }
    std::optional<base::Json> newPalace;
    if (auto it = j.find("palace"); it != j.end()) {
      PalacePlay probe;
      if (std::string err = probe.Load(*it, base::Json::object(), 0); !err.empty()) return err;
      newPalace = *it;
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
    // Requests left unanswered once (a link that stalls until the client reconnects).
    std::vector<FaultEntry> newFaults;
    if (auto it = j.find("withholdOnce"); it != j.end()) {
      if (!it->is_array()) return "\"withholdOnce\" is not a list of commands";
      for (const auto& name : *it) {
        const auto cmd = name.is_string()
                             ? base::EnumInfoFor<CommandID>().ValueOf(name.get<std::string>())
                             : std::nullopt;
        if (!cmd) return "\"withholdOnce\": no command " + name.dump();
        newFaults.push_back(FaultEntry{static_cast<CommandID>(*cmd), Fault::Withhold, 1, 0});
      }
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
      const std::optional<int64_t> shift = newShift ? newShift : clockShift;
      auto check = [&](CommandID cmd, const base::Json& json) -> std::string {
        if (!shift) return {};
        const std::string key = MomentOutOfRange(json, *shift);
        if (key.empty()) return {};
        return std::string(base::EnumNameView(cmd)) + ": \"" + key +
               "\" is out of range once moved to the fixture's clock";
      };
      for (const auto& [cmd, json] : newReplies)
        if (std::string err = check(cmd, json); !err.empty()) return err;
      if (newShift) {
        for (const auto& [cmd, json] : replies)
          if (!newReplies.contains(cmd))
            if (std::string err = check(cmd, json); !err.empty()) return err;
      }
    }
    std::lock_guard<std::mutex> lock(mutex);
    if (lordReplies) {
      for (auto& [cmd, json] : newReplies) (*lordReplies)[cmd] = std::move(json);
      return {};
    }
    for (auto& [cmd, json] : newReplies) replies[cmd] = std::move(json);
    for (auto& f : newGreet) onConnect.push_back(std::move(f));
    for (auto& f : newFaults) faults.push_back(f);
    if (j.contains("seats")) seats = j["seats"];
    for (auto& [lordID, steps] : newLordScripts)
      for (auto& step : steps) lordScripts[lordID].push_back(std::move(step));
    if (newShift) clockShift = newShift;
    if (newInventory) inventory = std::move(newInventory);
    if (newMailbox) mailbox = std::move(newMailbox);
    if (newActivity) activity.Load(*newActivity);
    if (newAllianceWorld) allianceWorld.Load(*newAllianceWorld);
    if (newWonders) wonders.Load(*newWonders);
    if (newFlowers) {
      flowerFixture = std::move(newFlowers);
      flowers.reset();
    }
    if (newInvade) {
      invasions.reset();
      if (*newInvade) invasions = std::make_unique<MonsterInvadePlay>();
    }
    if (newMissionEvents) missionEvents = std::move(newMissionEvents);
    if (newRankings) {
      rankingFixture = std::move(*newRankings);
      rankings.reset();
    }
    if (newPalace) {
      palaceFixture = std::move(newPalace);
      palace.reset();
    }
    if (newDungeon) dungeon = std::move(newDungeon);
    if (newArtifacts) artifacts = std::move(newArtifacts);
    if (newPackages) {
      if (clockShift) ShiftMoments(*newPackages, *clockShift);
      packageFixture = std::move(newPackages);
    }
    if (newGoldCounted) goldCountedFixture = std::move(newGoldCounted);
    if (newNewbie) newbieFixture = std::move(newNewbie);
    if (newBank) bankFixture = std::move(newBank);
    if (newVIP) vipFixture = std::move(newVIP);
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
      if (clockShift) ShiftMoments(*newWorld, *clockShift);
      // A later world replaces what it names and keeps the rest (a case on the sample world).
      if (worldFixture && worldFixture->is_object() && newWorld->is_object()) {
        for (auto& [key, value] : newWorld->items()) (*worldFixture)[key] = value;
      } else {
        worldFixture = std::move(newWorld);
      }
    }
    return {};
  }

  int64_t Now() const {
    std::function<int64_t()> source;
    {
      std::lock_guard<std::mutex> lock(clockMutex);
      source = clock;
    }
    return source ? source() : NowTick();
  }

  // The first connection starts the one world every session plays, from the default lord's
  // scripted town; from then on it moves on the server's clock, also between connections.
  void StartWorld() {
    if (worldStarted) return;
    worldStarted = true;
    std::optional<base::Json> fixture;
    std::map<std::string, base::Json> town;
    {
      std::lock_guard<std::mutex> lock(mutex);
      fixture = worldFixture;
    }
    const LordEntry* owner = DefaultLord();
    for (CommandID cmd :
         {CommandID::MyTownInfo, CommandID::MyTroopInTown, CommandID::MyWalletInfo,
          CommandID::GetMyAllianceInfo, CommandID::MyLordInfo, CommandID::MyBuffEffectInfo,
          CommandID::MyBuildingInfo, CommandID::GetMyDefenseWeaponInfo})
      if (auto reply = ScriptOf(cmd, {}, owner, true); reply && reply->is_object())
        town[std::string(base::EnumNameView(cmd))] = std::move(*reply);
    if (!fixture) return;
    world = std::make_unique<ContinentWorld>();
    if (std::string err = world->Load(*fixture, town, owner ? owner->lordID : "lord-sample-1");
        !err.empty()) {
      engine::log::Error("continent server: world refused: " + err);
      world.reset();
      return;
    }
    // Every other lord has a town, troops and a wallet of its own there.
    std::vector<const LordEntry*> others;
    {
      std::lock_guard<std::mutex> lock(mutex);
      for (const auto& [name, lord] : lordsByName)
        if (&lord != owner) others.push_back(&lord);
    }
    for (const LordEntry* lord : others) {
      std::map<std::string, base::Json> state;
      for (CommandID cmd :
           {CommandID::MyTownInfo, CommandID::MyTroopInTown, CommandID::MyWalletInfo,
            CommandID::MyLordInfo, CommandID::MyBuffEffectInfo, CommandID::MyBuildingInfo,
            CommandID::GetMyDefenseWeaponInfo})
        if (auto reply = ScriptOf(cmd, {}, lord, true); reply && reply->is_object())
          state[std::string(base::EnumNameView(cmd))] = std::move(*reply);
      world->AddLord(lord->lordID, state);
    }
    world->allianceOf = [this](const std::string& lordID) {
      const ContinentLords::Lord* lord = lords.FindLord(lordID);
      return lord ? lord->allianceUUID : std::string();
    };
    world->allianceMonsterLevelAt = [this](const std::string& lordID,
                                           const ContinentWorld::Pos& pos) {
      std::lock_guard<std::mutex> lock(mutex);
      return allianceWorld.SummonedMonsterLevel(lordID, pos);
    };
    world->allianceMonsterBeaten = [this](const std::string& leaderID,
                                          const ContinentWorld::Pos& pos, int64_t when) {
      ContinentLords::Pushes pushes;
      {
        std::lock_guard<std::mutex> lock(mutex);
        allianceWorld.MonsterBeaten(leaderID, pos, when, pushes);
      }
      Deliver(pushes);
    };
    AdvanceWorld();
  }

  // The mailboxes start from the fixture's at the first mail they hold; the world's reports and
  // the scripted lords' letters are filed as they come.
  void StartMail() {
    if (mailStarted) return;
    mailStarted = true;
    std::optional<base::Json> box;
    {
      std::lock_guard<std::mutex> lock(mutex);
      box = mailbox;
    }
    if (box) mail.Load(*box, PlayerID(), Now());
    lords.fileMail = [this](const std::string& to, uint16_t category, base::Json m,
                            ContinentLords::Pushes& out) {
      mail.File(to, category, std::move(m), out);
    };
  }
  std::string PlayerID() const {
    const LordEntry* player = DefaultLord();
    return player ? player->lordID : std::string();
  }
  std::optional<base::Json> MailReply(Session& s, CommandID cmd, const base::Json& request) {
    StartMail();
    // Without lords the owner's reports go to the mailbox of a session that named none.
    if (world)
      for (const std::string& id : world->LordIDs())
        mail.FileReports(id == world->Owner() ? PlayerID() : id, world->Reports(id));
    ContinentLords::Pushes pushes;
    if (cmd == CommandID::GetMailAttachedItems && s.play->items)
      for (const auto& item : mail.AttachedItems(s.lord ? s.lord->lordID : PlayerID(), request))
        s.play->items->Grant(item.ItemType, item.ItemCount);
    auto reply =
        mail.Reply(s.lord ? s.lord->lordID : PlayerID(), cmd, request, Now(), &lords, pushes);
    Deliver(pushes);
    return reply;
  }

  // A new connection keeps its own copy of the fixture's inventory, and of the lord's buffs and
  // wallet (a world, when one plays, holds the wallet).
  void StartItems(Session& s) {
    std::optional<base::Json> fixture;
    base::Json buffs, wallet;
    {
      std::lock_guard<std::mutex> lock(mutex);
      fixture = inventory;
      if (auto it = replies.find(CommandID::MyBuffEffectInfo); it != replies.end())
        buffs = it->second;
      if (auto it = replies.find(CommandID::MyWalletInfo);
          it != replies.end() && it->second.is_object() && it->second.contains("Wallet"))
        wallet = it->second["Wallet"];
      if (clockShift && buffs.is_object()) ShiftMoments(buffs, *clockShift);
    }
    StartDungeon(s);
    StartArtifacts(s);
    StartPlay(packageFixture, s.play->packages, "packages");
    StartPlay(attendanceFixture, s.play->attendance, "attendance");
    StartPlay(bankFixture, s.play->bank, "bank");
    StartPlay(vipFixture, s.play->vip, "vip");
    StartPlay(newbieFixture, s.play->newbie, "newbie");
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (goldCountedFixture && !s.play->goldCounted) {
        s.play->goldCounted = true;
        s.play->goldBought = goldCountedFixture->value("bought", int64_t{0});
        s.play->goldSpent = goldCountedFixture->value("spent", int64_t{0});
      }
    }
    StartPlay(lordSkills, s.play->lordSkills, "lord skills");
    StartSlotEquipment(s);
    StartPlay(insigniaFixture, s.play->insignia, "insignia");
    StartGreatmen(s);
    StartQuests(s);
    StartShops(s);
    StartConquest(s);
    StartPlay(miniGameFixture, s.play->minigames, "mini-games");
    if (!fixture) return;
    s.play->items = std::make_unique<ContinentItems>();
    if (std::string err = s.play->items->Load(*fixture, buffs); !err.empty()) {
      engine::log::Error("continent server: inventory refused: " + err);
      s.play->items.reset();
      return;
    }
    s.play->wallet = std::move(wallet);
    if (s.play->conquest) s.play->conquest->GrantStartItems(*s.play->items);
  }

  void StartDungeon(Session& s) { StartPlay(dungeon, s.play->dungeon, "dungeon"); }

  void StartSlotEquipment(Session& s) {
    StartPlay(slotEquipment, s.play->slotEquipment, "slot equipment");
  }

  // A lord's own copy of one of the fixture's plays, when the fixture has it.
  template <class Play>
  void StartPlay(const std::optional<base::Json>& source, std::unique_ptr<Play>& play,
                 const char* what) {
    std::optional<base::Json> fixture;
    {
      std::lock_guard<std::mutex> lock(mutex);
      fixture = source;
    }
    if (!fixture) return;
    play = std::make_unique<Play>();
    if (std::string err = play->Load(*fixture); !err.empty()) {
      engine::log::Error(std::string("continent server: ") + what + " refused: " + err);
      play.reset();
    }
  }

  void StartArtifacts(Session& s) { StartPlay(artifacts, s.play->artifacts, "artifacts"); }

  void StartGreatmen(Session& s) {
    StartPlay(greatmen, s.play->greatmen, "great men");
    if (!s.play->greatmen) return;
    // A buff skill's buff joins the lord's own buffs, where the buff replies read it.
    std::weak_ptr<LordPlay> weak = s.play;
    s.play->greatmen->grantBuff = [weak](const base::Json& buff, int64_t now) {
      if (auto play = weak.lock(); play && play->items) play->items->GrantBuff(buff, now);
    };
  }

  void StartQuests(Session& s) { StartPlay(questFixture, s.play->quests, "quests"); }

  void StartShops(Session& s) { StartPlay(shopsFixture, s.play->shops, "shops"); }

  ContinentMarket& MarketOf(Session& s) {
    if (!s.play->market) {
      std::optional<base::Json> fixture;
      {
        std::lock_guard<std::mutex> lock(mutex);
        fixture = marketFixture;
      }
      s.play->market = std::make_unique<ContinentMarket>();
      if (std::string err = s.play->market->Load(fixture.value_or(base::Json::object()));
          !err.empty())
        engine::log::Error("continent server: market refused: " + err);
    }
    return *s.play->market;
  }

  // The auto-hunt tickets the lord holds: the scripted count less those the hunts took.
  int32_t AutoHuntTickets(Session& s) const {
    const std::optional<base::Json> lord = ScriptOf(CommandID::MyLordInfo, {}, s.lord);
    int32_t scripted = 0;
    if (lord && lord->is_object() && lord->contains("LordInfo") && (*lord)["LordInfo"].is_object())
      scripted = (*lord)["LordInfo"].value("AutoHuntTicketCount", 0);
    return std::max(0, scripted - s.play->autoHuntsSpent);
  }

  // A resource building's boost, by the type of the building on the request's point.
  base::Json PlayResourceBoost(Session& s, CommandID cmd, const base::Json& request) {
    const int pos = request.value("BuildingPos", 0);
    int type = 0;
    if (const auto reply = ScriptOf(CommandID::MyBuildingInfo, {}, s.lord);
        reply && reply->is_object())
      for (const base::Json& b : reply->value("Buildings", base::Json::array()))
        if (b.is_object() && b.value("Pos", 0) == pos) {
          type = b.value("Type", 0);
          break;
        }
    base::Json reply = s.play->items->BoostBuilding(cmd, type, Now(), LordWallet(s));
    engine::log::Info(
        "continent server: " + LordOf(s) + " boosted the building on point " + std::to_string(pos) +
        (reply.contains("Error") ? " refused: " + reply["Error"].get<std::string>()
         : cmd == CommandID::BoostResourceBuildingInPosByGoldCoin ? " for gold"
                                                                  : " with its item"));
    return reply;
  }

  // A build-point group opens once, when the castle has reached the group's town level. A server
  // without the built-in sheets has no levels to check and keeps its scripted reply.
  std::optional<base::Json> PlayOpenGroup(Session& s, const base::Json& request) {
    const auto group = request.value("OpenBuildingPointGroup", uint16_t{0});
    auto refused = [&](const char* why) {
      engine::log::Info("continent server: " + LordOf(s) + " could not open build-point group " +
                        std::to_string(group) + ": " + why);
      return base::Json{{"Error", why}};
    };
    if (!core::Resmanager::BuiltInResources()) return std::nullopt;
    int level = -1;
    {
      datatables::DataTables::ThreadStore::Use use(buildingTables);
      for (const auto& row : datatables::BuildingTable()->BuildingPointGroup_Attribute)
        if (static_cast<uint16_t>(row.BuildingPointGroup) == group)
          level = row.BuildingPoingGroupActiveTownLevel;
    }
    if (group == 0 || level < 0) return refused("EC_InvalidParam");
    const auto lord = ScriptOf(CommandID::MyLordInfo, {}, s.lord);
    base::Json owned =
        lord && lord->is_object() && lord->contains("LordInfo")
            ? (*lord)["LordInfo"].value("OwnedBuildingPointList", base::Json::array())
            : base::Json::array();
    for (uint16_t g : s.play->openedGroups) owned.push_back(g);
    for (const base::Json& g : owned)
      if (g.is_number() && g.get<int>() == group) return refused("EC_InvalidObjectState");
    if (CastleLevel(s) < level) return refused("EC_InvalidObjectState");
    s.play->openedGroups.push_back(group);
    engine::log::Info("continent server: " + LordOf(s) + " opened build-point group " +
                      std::to_string(group));
    return base::Json::object();
  }

  // A caught thief pays the lord the next reward of the server's list once the castle has the
  // thief content's level. A server without the built-in sheets or the lord's items keeps its
  // scripted reply.
  std::optional<base::Json> PlayCatchThief(Session& s) {
    if (!core::Resmanager::BuiltInResources() || !s.play->items) return std::nullopt;
    int openLevel = -1;
    {
      datatables::DataTables::ThreadStore::Use use(buildingTables);
      for (const auto& row : datatables::BuildingTable()->ContentLimit_Data)
        if (row.ContentTypeGroup == nDataTables::ContentTypeGroup::CTG_CatchTheThief) {
          openLevel = row.OpenCastleLevel;
          break;
        }
    }
    std::string what;
    base::Json reply =
        s.play->thief.Catch(CastleLevel(s), openLevel, *s.play->items, LordWallet(s), &what);
    engine::log::Info("continent server: " + LordOf(s) + " " + what);
    return reply;
  }

  // The level of the lord's castle as its building list names it (1 without one).
  int CastleLevel(Session& s) const { return BuildingLevel(s, 1, 1); }

  // The level of the lord's first building of a type, `none` without one.
  int BuildingLevel(Session& s, int type, int none) const {
    if (s.play->work.Loaded()) return s.play->work.BuildingLevel(type).value_or(none);
    const std::optional<base::Json> reply = ScriptOf(CommandID::MyBuildingInfo, {}, s.lord);
    if (!reply || !reply->is_object()) return none;
    for (const base::Json& b : reply->value("Buildings", base::Json::array()))
      if (b.is_object() && b.value("Type", 0) == type) return b.value("Level", 1);
    return none;
  }

  // The lord's fountain and play-time rewards, from its scripted replies on first use.
  FountainPlay& FountainOf(Session& s) {
    if (!s.play->fountain) {
      s.play->fountain = std::make_unique<FountainPlay>(LordOf(s));
      s.play->fountain->Load(
          ScriptOf(CommandID::GetFountainInfo, {}, s.lord).value_or(base::Json()),
          ScriptOf(CommandID::MyLordInfo, {}, s.lord).value_or(base::Json()), Now());
    }
    return *s.play->fountain;
  }

  std::optional<base::Json> PlayFountain(Session& s, CommandID cmd, const base::Json& request) {
    switch (cmd) {
      case CommandID::GetFountainInfo:
      case CommandID::PrayForGoddess:
      case CommandID::GetGoddessBonus:
      case CommandID::TakePlaytimeReward:
      case CommandID::TakeTipReward:
        break;
      default:
        return std::nullopt;
    }
    FountainPlay::Context ctx;
    ctx.wallet = &LordWallet(s);
    ctx.castleLevel = CastleLevel(s);
    ctx.fountainLevel = BuildingLevel(s, 28, 0);  // BT_FountainOfGoddess
    if (s.play->items)
      ctx.grantItem = [&s](uint16_t type, int64_t count) { s.play->items->Grant(type, count); };
    return FountainOf(s).Reply(cmd, request, Now(), ctx);
  }

  // The lord's buildings, production, research, crafts and statue, charged and timed by the
  // sheets; each change is named in the log.
  std::optional<base::Json> PlayTownWork(Session& s, CommandID cmd, const base::Json& request) {
    std::string what;
    const std::string lordID = LordOf(s);
    TownWorkPlay::Context ctx;
    ctx.wallet = &LordWallet(s);
    const base::Json buffs = Script(CommandID::MyBuffEffectInfo, {}, s.lord);
    ctx.buffs = buffs.value("BuffEffectInfo", base::Json::object());
    ctx.scripted = [&](CommandID scripted) { return Script(scripted, {}, s.lord); };
    ctx.rentedHammers = [&]() {
      return s.play->town.Reply(CommandID::MyHammerInfo, {}, Now(), LordWallet(s), ctx.scripted);
    };
    ctx.grantBuff = [&](const base::Json& buff) {
      if (s.play->items) s.play->items->GrantBuff(buff, Now());
    };
    ctx.addTownUnits = [this, lordID](const base::Json& units) {
      if (world) world->AddTownUnits(lordID, units);
    };
    auto reply = s.play->work.Reply(cmd, request, Now(), ctx, &what);
    if (!what.empty()) engine::log::Info("continent server: " + lordID + " " + what);
    return reply;
  }

  // The lord's rented work slot and prisoners; each change is named in the log.
  std::optional<base::Json> PlayTown(Session& s, CommandID cmd, const base::Json& request) {
    std::string what;
    const std::string lordID = LordOf(s);
    // Revived spirits join the town's troops, which the world holds.
    s.play->town.grantTroops = [this, lordID](const base::Json& units) {
      if (world) world->AddTownUnits(lordID, units);
    };
    auto reply = s.play->town.Reply(
        cmd, request, Now(), LordWallet(s),
        [&](CommandID scripted) { return Script(scripted, {}, s.lord); }, &what);
    if (!what.empty()) engine::log::Info("continent server: " + lordID + " " + what);
    return reply;
  }

  // A jackpot is news for every lord on the continent, the winner too.
  std::optional<base::Json> PlayMiniGame(Session& s, CommandID cmd, const base::Json& request) {
    std::optional<MiniGamePlay::Jackpot> won;
    auto reply = s.play->minigames->Reply(cmd, request, Now(), s.play->items.get(), &won);
    if (won) {
      const ContinentLords::Lord* lord = lords.FindLord(LordOf(s));
      base::Json body{{"MinigameType", won->game},
                      {"JackpotRewardType", won->rewardType},
                      {"JackpotRewardValue", std::min<int64_t>(won->value, INT32_MAX)},
                      {"LordNickname", lord ? lord->nickname : std::string()}};
      std::vector<uint8_t> frame;
      if (std::string err = Notification(NotiID::MinigameJackpot, body, frame); !err.empty())
        engine::log::Error("continent server: jackpot notification: " + err);
      else
        Broadcast(std::move(frame));
    }
    return reply;
  }

  void StartConquest(Session& s) {
    if (!s.play->conquest) StartPlay(conquestFixture, s.play->conquest, "conquest");
  }

  // The server's time on the fixture's clock: what a fixture's day means.
  int64_t FixtureNow() const {
    std::optional<int64_t> shift;
    {
      std::lock_guard<std::mutex> lock(mutex);
      shift = clockShift;
    }
    return Now() - shift.value_or(0);
  }

  // A lord's quest pushes reach every session of the lord, after the reply that caused them.
  void PushQuests(Session& s, const std::vector<ContinentQuests::Push>& pushes) {
    for (const auto& push : pushes) {
      std::vector<uint8_t> frame;
      if (std::string err = Notification(push.id, push.body, frame); !err.empty()) {
        engine::log::Error("continent server: quest notification: " + err);
        continue;
      }
      for (auto& other : sessions)
        if (other.get() == &s || (s.lord && other->lord && other->lord->lordID == s.lord->lordID))
          SendTo(*other, frame);
    }
  }

  std::string GrantItemsToLord(const std::string& lordID,
                               const std::vector<std::pair<uint16_t, int64_t>>& items) {
    auto it = lordPlays.find(lordID);
    if (it == lordPlays.end() || !it->second->items) return "no such lord";
    for (const auto& [type, count] : items) it->second->items->Grant(type, count);
    return {};
  }

  // A store purchase granted to a lord who has signed in: the offer's count, the gold into the
  // wallet and the items into the inventory; the lord hears that the wallet changed.
  std::string PurchaseCashPackage(const ContinentServer::CashPackagePurchase& p) {
    auto it = lordPlays.find(p.lordID);
    if (it == lordPlays.end() || !it->second->packages) return "EC_CashPackageBuyConditionFail";
    LordPlay& play = *it->second;
    const bool voucher =
        p.group == static_cast<int>(nDataTables::CashSalesGroupType::CSGT_VoucherCashPackage);
    if (std::string refused = voucher ? play.packages->BuyVoucher(p.type, Now())
                                      : play.packages->Buy(p.group, p.type, p.maxBuy);
        !refused.empty())
      return refused;
    if (play.items)
      for (const auto& [id, seconds] : p.buffs)
        play.items->GrantBuff(base::Json{{"BuffID", id}, {"seconds", seconds}}, Now());
    base::Json& wallet = world ? world->MutableWallet(p.lordID) : play.wallet;
    GiveGoldTo(wallet, p.gold, /*bought*/ true);
    if (p.gold > 0) play.goldBought += p.gold;
    if (p.gold > 0 && play.bank) play.bank->LiftLock();
    if (play.items)
      for (const auto& [type, count] : p.items) play.items->Grant(type, count);
    ContinentLords::Pushes pushes;
    uint64_t flags =
        uint64_t{1} << static_cast<int>(nDataTables::ChangeDataFlag::CDF_ChangeResource);
    if (!p.buffs.empty())
      flags |= uint64_t{1} << static_cast<int>(nDataTables::ChangeDataFlag::CDF_ChangeEffect);
    const base::Json flag{{"Flags", flags}};
    pushes.push_back({p.lordID, NotiID::UpdateChangedFlags, flag});
    Deliver(pushes);
    return {};
  }

  // The world holds every lord's wallet.
  base::Json& LordWallet(Session& s) {
    return world ? world->MutableWallet(LordOf(s)) : s.play->wallet;
  }

  // The lord's level and experience, read from its scripted lord record on first use.
  LordGrowthPlay& GrowthOf(Session& s) {
    if (!s.play->growth) {
      s.play->growth = std::make_unique<LordGrowthPlay>();
      s.play->growth->Load(ScriptOf(CommandID::MyLordInfo, {}, s.lord).value_or(base::Json()));
    }
    return *s.play->growth;
  }

  // The skill reset item forgets the lord's skills. An experience item used: the lord hears the
  // experience, then each level it reached, whose skill points and fixed rewards it grants.
  void PlayLordItem(Session& s, const std::string& lordID, const base::Json& request) {
    LordGrowthPlay& growth = GrowthOf(s);
    if (s.play->lordSkills && growth.ResetsSkills(request)) s.play->lordSkills->Reset();
    const LordGrowthPlay::Gain gain = growth.UseItems(request);
    if (gain.exp <= 0) return;
    growth.GrantRewards(gain, s.play->items.get(), LordWallet(s));
    if (s.play->lordSkills) s.play->lordSkills->AddPoints(gain.skillPoints);
    ContinentLords::Pushes pushes;
    pushes.push_back({lordID, NotiID::GetExperience,
                      base::Json{{"GetExp", gain.exp}, {"CurrentExp", growth.Experience()}}});
    for (int32_t level : gain.levels)
      pushes.push_back({lordID, NotiID::Levelup, base::Json{{"Level", level}}});
    Deliver(pushes);
  }

  // The lord's tutorial progress, read from its scripted replies on first use.
  ContinentTutorial& TutorialOf(Session& s) {
    if (!s.play->tutorial) {
      s.play->tutorial = std::make_unique<ContinentTutorial>();
      s.play->tutorial->Load(ScriptOf(CommandID::GetForcedTutorialStep, {}, s.lord),
                             ScriptOf(CommandID::MyLordInfo, {}, s.lord));
    }
    return *s.play->tutorial;
  }

  // The tutorial's commands; while the lord plays the forced tutorial, the log shows each
  // command its client let through, and once it finished, what the client's restore asks.
  std::optional<base::Json> PlayTutorial(Session& s, CommandID id, const base::Json& request) {
    ContinentTutorial& tutorial = TutorialOf(s);
    if (tutorial.InForcedTutorial() || tutorial.FinishedNow()) {
      const protocol::CommandRow* row = protocol::FindCommand(static_cast<uint16_t>(id));
      const std::string command =
          std::to_string(static_cast<int>(id)) + " " + (row ? row->name : "");
      const bool during = tutorial.InForcedTutorial();
      engine::log::Info(std::string("continent server: ") + (during ? "in" : "after") +
                        " the forced tutorial " + LordOf(s) + " sent " + command);
      if (during && !ContinentTutorial::LetThrough(id))
        engine::log::Warning("continent server: the forced tutorial's filter let through " +
                             command);
    }
    return tutorial.Reply(id, request,
                          world ? world->TownOf(LordOf(s)) : std::vector<int32_t>{500, 500});
  }

  // The lord a session plays: the lord its Login named, else the default lord.
  std::string LordOf(const Session& s) const { return s.lord ? s.lord->lordID : PlayerID(); }

  const LordEntry* EntryOf(const std::string& lordID) const {
    for (const auto& [name, entry] : lordsByName)
      if (entry.lordID == lordID) return &entry;
    return nullptr;
  }

  int64_t NationChangePrice(const Session& s) {
    const base::Json events =
        Script(CommandID::GetSeasonEventMainInfoList, base::Json::object(), s.lord);
    const bool onSale = NationChangeOnSale(events, Now(), [&](const std::string& id) {
      return Script(CommandID::GetSeasonEventSubInfo, base::Json{{"EventID", id}}, s.lord);
    });
    return nations.ChangePrice(onSale);
  }

  // Each member's nation (as changed here, else as scripted) and treasure level (its scripted
  // buildings' national treasure).
  base::Json NationalTreasures(const std::string& lordID) {
    const ContinentLords::Lord* me = lords.FindLord(lordID);
    std::vector<TreasureHolder> holders;
    if (me && !me->allianceUUID.empty()) {
      for (const std::string& member : lords.Members(me->allianceUUID)) {
        const LordEntry* entry = member == PlayerID() ? nullptr : EntryOf(member);
        TreasureHolder h;
        const base::Json town = Script(CommandID::MyTownInfo, base::Json::object(), entry);
        if (town.contains("TownInfo") && town["TownInfo"].is_object())
          h.nation = town["TownInfo"].value("Nation", uint16_t{0});
        if (auto changed = allianceWorld.NationOf(member)) h.nation = *changed;
        const base::Json buildings = Script(CommandID::MyBuildingInfo, base::Json::object(), entry);
        if (buildings.contains("Buildings") && buildings["Buildings"].is_array())
          for (const auto& b : buildings["Buildings"])
            if (b.is_object() && b.value("Type", 0) == 19)  // BT_NationalTreasure
              h.level = std::max(h.level, b.value("Level", 0));
        holders.push_back(h);
      }
    }
    return NationalTreasureReply(holders);
  }

  // The world's and the scripted lords' clocks are checked every 20 ms, so that their changes
  // reach the clients as pushes.
  void Tick() {
    ticker.expires_after(std::chrono::milliseconds(20));
    ticker.async_wait([this](const asio::error_code& ec) {
      if (ec || stopping) return;
      if (lordsStarted) {
        StartMail();
        Deliver(
            lords.Advance(Now(), [this](const ContinentLords::Lord& lord, const base::Json& step) {
              return world && world->JoinWaitingRally(
                                  lord.nickname, step.value("units", base::Json::array()), Now());
            }));
      }
      AdvanceWorld();
      AdvanceGreatmen();
      OfferDueActions();
      ContinentLords::Pushes research;
      {
        // A fixture loaded from another thread replaces the alliances' records under the lock.
        const int64_t now = Now();
        std::lock_guard<std::mutex> lock(mutex);
        allianceWorld.Advance(now, research);
      }
      Deliver(research);
      Tick();
    });
  }

  // A held-back action offer that joins a lord's offers is announced to that lord.
  void OfferDueActions() {
    ContinentLords::Pushes pushes;
    const int64_t now = Now();
    for (auto& [lordID, play] : lordPlays)
      if (play->packages && play->packages->AddDueActions(now))
        pushes.push_back(
            {lordID, NotiID::UpdateChangedFlags,
             base::Json{{"Flags", uint64_t{1} << static_cast<int>(
                                      nDataTables::ChangeDataFlag::CDF_NewActionCashPackage)}}});
    Deliver(pushes);
  }

  // The world's pushes concern the default lord's marches and town: its sessions hear them (and
  // a session that never signed in as a lord, as a test's bare connection).
  void AdvanceWorld() {
    if (!world) return;
    const LordEntry* owner = DefaultLord();
    for (auto& [id, body] : world->Advance(Now())) {
      std::vector<uint8_t> frame;
      if (std::string err = Notification(id, body, frame); !err.empty()) {
        engine::log::Error("continent server: world notification: " + err);
        continue;
      }
      for (auto& s : sessions)
        if (!s->lord || s->lord == owner) SendTo(*s, frame);
    }
    ContinentLords::Pushes others;
    for (auto& p : world->TakeLordPushes()) others.push_back({p.lordID, p.id, std::move(p.body)});
    Deliver(others);
  }

  // The fixtures' raids on great men: a lord whose great man was carried off hears that its
  // great men changed.
  void AdvanceGreatmen() {
    ContinentLords::Pushes pushes;
    const int64_t now = Now();
    const base::Json flag{{"Flags", uint64_t{1} << static_cast<int>(
                                        nDataTables::ChangeDataFlag::CDF_ChangeGreatmanState)}};
    for (auto& [lordID, play] : lordPlays)
      if (play->greatmen && play->greatmen->Advance(now))
        pushes.push_back({lordID, NotiID::UpdateChangedFlags, flag});
    Deliver(pushes);
  }

  const LordEntry* DefaultLord() const {
    std::lock_guard<std::mutex> lock(mutex);
    if (auto it = lordsByName.find(defaultLord); it != lordsByName.end()) return &it->second;
    return nullptr;
  }

  // A Login names its session key: the session becomes the lord of the typed id it was handed
  // out for, or the default lord.
  void SignIn(Session& s, const base::Json& request) {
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
  void MarkPlayed() {
    for (const ContinentLords::Lord& lord : lords.AllLords()) {
      const bool played = std::any_of(sessions.begin(), sessions.end(), [&](const auto& s) {
        return s->lord && s->lord->lordID == lord.lordID;
      });
      lords.SetPlayed(lord.lordID, played);
    }
  }

  // The fixture's "seats" put lords in alliances before anyone signs in.
  void SeatLords() {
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

  // The lord's own reply to `cmd`, else the shared one, a case picked by the request; with
  // `shifted`, its moments on the server's clock.
  std::optional<base::Json> ScriptOf(CommandID cmd, const base::Json& request,
                                     const LordEntry* lord, bool shifted = false,
                                     bool answering = false) const {
    std::optional<base::Json> script;
    std::lock_guard<std::mutex> lock(mutex);
    if (lord)
      if (auto it = lord->replies.find(cmd); it != lord->replies.end()) script = it->second;
    if (!script)
      if (auto it = replies.find(cmd); it != replies.end()) {
        script = it->second;
        // A shared case marked "once" answers one request and is gone.
        if (answering && it->second.is_array()) ContinentServer::DropOnceCase(it->second, request);
      }
    if (script && script->is_array()) script = ContinentServer::PickReplyCase(*script, request);
    if (lord && cmd == CommandID::Login) {
      if (!script || !script->is_object()) script = base::Json::object();
      (*script)["LordID"] = lord->lordID;
    }
    if (shifted && script && clockShift) ShiftMoments(*script, *clockShift);
    return script;
  }

  base::Json Script(CommandID cmd, const base::Json& request, const LordEntry* lord) const {
    return ScriptOf(cmd, request, lord, true).value_or(base::Json::object());
  }

  void Deliver(const ContinentLords::Pushes& pushes) {
    for (const auto& push : pushes) {
      std::vector<uint8_t> frame;
      if (std::string err = Notification(push.id, push.body, frame); !err.empty()) {
        engine::log::Error("continent server: lord notification: " + err);
        continue;
      }
      for (auto& s : sessions)
        if (s->lord && s->lord->lordID == push.lordID) SendTo(*s, frame);
    }
  }

  void Broadcast(std::vector<uint8_t> frame) {
    asio::post(io, [this, frame = std::move(frame)] {
      for (auto& s : sessions) SendTo(*s, frame);
    });
  }

  Options options;
  asio::io_context io;
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
  asio::ip::tcp::acceptor acceptor;
  asio::steady_timer ticker;
  bool stopping = false;  // I/O thread only
  std::thread thread;
  uint16_t port = 0;

  // I/O thread only.
  std::vector<std::shared_ptr<Session>> sessions;

  // Shared with the callers' threads.
  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  std::vector<RecordedFrame> received;
  std::size_t sessionCount = 0;
  mutable std::map<CommandID, base::Json> replies;  // "once" cases go as they answer
  std::map<std::string, std::string> lordOptions;   // "<LordID>/<option type>" -> text
  std::optional<int64_t> clockShift;                // wall clock minus the fixture's "now"
  std::optional<base::Json> worldFixture;           // the fixture's "world", on the server's clock
  std::map<std::string, LordEntry> lordsByName;
  std::string defaultLord;
  std::map<std::string, std::string> sessionKeys;  // session key -> typed id; never logged

  // I/O thread only.
  std::unique_ptr<ContinentWorld> world;  // the one world of every session, once started
  bool worldStarted = false;
  ContinentLords lords;
  datatables::DataTables::ThreadStore buildingTables;  // the I/O thread's sheets
  bool lordsStarted = false;  // the scripted lords' clock runs from the first lord's Login
  ContinentMail mail;
  bool mailStarted = false;
  std::optional<base::Json> mailbox;  // the fixture's "mailbox"
  // A world case's steps for the lords (ChatPlay.h), added with each lord.
  std::map<std::string, base::Json> lordScripts;
  base::Json LordScriptOf(const std::string& lordID) {
    std::lock_guard<std::mutex> lock(mutex);
    const auto it = lordScripts.find(lordID);
    return it == lordScripts.end() ? base::Json::array() : it->second;
  }
  std::map<std::string, std::shared_ptr<LordPlay>> lordPlays;               // by lord id
  std::function<std::string(const ContinentServer::MoveOut&)> moveOutHook;  // under mutex
  base::Json seats;  // the fixture's "seats", until the first Login seats them
  AllianceActivityPlay activity{AllianceRosterOf(lords)};
  AllianceWorldPlay allianceWorld{AllianceRosterOf(lords)};
  NationPlay nations;
  AlliancePostPlay alliancePost;
  AllianceDonationPlay donations{AllianceRosterOf(lords)};
  WonderPlay wonders{AllianceRosterOf(lords)};
  // The fixture's "flowerGift", played from the first flower request on (its season counts from
  // then, so a fixture's start is relative to the login).
  std::optional<base::Json> flowerFixture;
  std::unique_ptr<FlowerGiftPlay> flowers;
  // The rankings, from the fixture's "rankings" start and the lords' live figures.
  base::Json rankingFixture = base::Json::object();
  std::unique_ptr<RankingPlay> rankings;
  RankingPlay& Rankings() {
    if (!rankings) {
      rankings = std::make_unique<RankingPlay>();
      rankings->Load(rankingFixture);
    }
    return *rankings;
  }
  FlowerGiftPlay& Flowers() {
    if (!flowers) {
      flowers = std::make_unique<FlowerGiftPlay>();
      flowers->Load(*flowerFixture, Now());
    }
    return *flowers;
  }
  // The fixture's "palace", played from the first palace request on, with the scripted summary
  // of that lord as the start (its times count from the login).
  std::optional<base::Json> palaceFixture;
  std::unique_ptr<PalacePlay> palace;
  PalacePlay& PalaceOf(Session& s) {
    if (!palace) {
      palace = std::make_unique<PalacePlay>();
      const base::Json reply = Script(CommandID::GetDetailPalaceSummaryInfo, {}, s.lord);
      palace->Load(*palaceFixture, reply, Now());
    }
    return *palace;
  }
  std::optional<base::Json> PlayPalace(Session& s, CommandID cmd, const base::Json& request) {
    if (!palaceFixture) return std::nullopt;
    PalacePlay::Effects effects;
    auto reply = PalaceOf(s).Reply(LordOf(s), cmd, request, Now(), lords, effects);
    for (const auto& [lordID, itemType] : effects.itemsGranted) {
      auto it = lordPlays.find(lordID);
      if (it != lordPlays.end() && it->second->items) it->second->items->Grant(itemType, 1);
    }
    if (effects.emperorChanged) {
      // Every lord hears of the new emperor.
      std::vector<uint8_t> frame;
      const base::Json flag{{"Flags", uint64_t{1} << static_cast<int>(
                                          nDataTables::ChangeDataFlag::CDF_ChangeEmperor)}};
      if (Notification(NotiID::UpdateChangedFlags, flag, frame).empty())
        for (auto& other : sessions) SendTo(*other, frame);
    }
    return reply;
  }
  std::optional<base::Json> PlayFlowers(Session& s, CommandID cmd, const base::Json& request) {
    if (!flowerFixture) return std::nullopt;
    return Flowers().Reply(LordOf(s), cmd, request, Now(), s.play->items.get(), lords);
  }
  // 451: the decorated places' holders, the tops of the standing rankings the lord is shown
  // (kill and power, by the kind's value) and of the flower contest.
  std::optional<base::Json> PlayDecorations(CommandID cmd) {
    if (cmd != CommandID::GetDecorationList) return std::nullopt;
    constexpr std::size_t kPlaces = 10;
    auto top = [&](uint16_t rankingType) {
      base::Json out = base::Json::array();
      for (const auto& l : Rankings().Top(rankingType, kPlaces, lords))
        out.push_back({{"LordID", l.value("LordID", std::string())},
                       {"Nickname", l.value("Nickname", std::string())},
                       {"MainGreatmanType", l.value("MainGreatmanType", 0)}});
      return out;
    };
    return base::Json{
        {"KillRankDecorationLordList", top(4)},   // LordRankingByKillCount
        {"PowerRankDecorationLordList", top(3)},  // LordRankingByPower
        {"PopularPointRankDecorationLordList",
         flowerFixture ? Flowers().PopularityTop(kPlaces, lords) : base::Json::array()}};
  }
  // The alliances' monster invasions, when the fixture plays them.
  std::unique_ptr<MonsterInvadePlay> invasions;
  // The mission event's rotation and the lords' points, when the fixture plays them.
  std::unique_ptr<MissionEventPlay> missionEvents;
  std::optional<base::Json> PlayInvasion(Session& s, CommandID cmd) {
    if (!invasions) return std::nullopt;
    const ContinentLords::Lord* lord = lords.FindLord(LordOf(s));
    const base::Json eventTime = Script(
        CommandID::GetRankingEventTime,
        base::Json{
            {"RankingGroupType",
             static_cast<int>(nDataTables::ActionPointRankingGroupType::APRGT_MonsterInvadeEvent)}},
        s.lord);
    const std::string alliance = lord ? lord->allianceUUID : std::string();
    auto reply = invasions->Reply(cmd, alliance, eventTime, Now());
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
  // The fixture's "inventory".
  std::optional<base::Json> inventory;
  // The fixture's "dungeon".
  std::optional<base::Json> dungeon;
  // The fixture's "artifacts".
  std::optional<base::Json> artifacts;
  // The fixture's "packages", its moments on the server's clock.
  std::optional<base::Json> packageFixture;
  // The fixture's "goldCounted": {"bought": n, "spent": n} before the server started.
  std::optional<base::Json> goldCountedFixture;
  // The fixture's "newbie".
  std::optional<base::Json> newbieFixture;
  // The fixture's "bank" and "vip".
  std::optional<base::Json> bankFixture;
  std::optional<base::Json> vipFixture;
  // The fixture's "attendance", its moments on the server's clock.
  std::optional<base::Json> attendanceFixture;
  // The fixture's "lordSkills".
  std::optional<base::Json> lordSkills;
  // The fixture's "slotEquipment".
  std::optional<base::Json> slotEquipment;
  // The fixture's "insignia".
  std::optional<base::Json> insigniaFixture;
  // The fixture's "greatmen", on the server's clock.
  std::optional<base::Json> greatmen;
  // The fixture's "quests".
  std::optional<base::Json> questFixture;
  std::optional<base::Json> shopsFixture;
  // The fixture's "market"; without one each lord's market is drawn from the sheets alone.
  std::optional<base::Json> marketFixture;
  std::optional<base::Json> miniGameFixture;
  std::optional<base::Json> conquestFixture;
  mutable std::mutex clockMutex;
  std::function<int64_t()> clock;  // null: the wall clock
  std::vector<std::vector<uint8_t>> onConnect;
  std::vector<FaultEntry> faults;
  bool silent = false;
  bool trickleMode = false;
  int coalesceCount = 0;
  bool compressReplies = false;
};

ContinentServer::ContinentServer() : ContinentServer(Options{}) {}
ContinentServer::ContinentServer(Options options)
    : impl_(std::make_unique<Impl>(std::move(options))) {}
ContinentServer::~ContinentServer() = default;

bool ContinentServer::Start() { return impl_->Start(); }
void ContinentServer::Stop() { impl_->Stop(); }
uint16_t ContinentServer::Port() const { return impl_->port; }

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
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const base::Json& c = cases[i];
    bool match = true;
    if (auto cond = c.find("if"); cond != c.end()) {
      for (auto f = cond->begin(); f != cond->end() && match; ++f) {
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
  return c.contains("reply") ? c["reply"] : base::Json::object();
}

void ContinentServer::DropOnceCase(base::Json& cases, const base::Json& request) {
  const auto i = MatchingCase(cases, request);
  if (i && cases[*i].value("once", false)) cases.erase(*i);
}

void ContinentServer::SetClock(std::function<int64_t()> clock) {
  std::lock_guard<std::mutex> lock(impl_->clockMutex);
  impl_->clock = std::move(clock);
}

std::string ContinentServer::LoadFixtureText(const std::string& json) {
  return impl_->LoadFixture(json);
}

std::string ContinentServer::SetReply(CommandID cmd, const std::string& json) {
  base::Json j = base::Json::object();
  base::Json body = base::Json::parse(json, nullptr, false);
  if (body.is_discarded()) return "reply is not JSON";
  j["replies"][std::string(base::EnumNameView(cmd))] = std::move(body);
  return impl_->LoadFixture(base::JsonToText(j));
}

void ContinentServer::AddFault(CommandID cmd, Fault fault, int times, int value) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->faults.push_back(FaultEntry{cmd, fault, times, value});
}

void ContinentServer::ClearFaults() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->faults.clear();
}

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

void ContinentServer::SetCompressReplies(bool compress) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->compressReplies = compress;
}

std::string ContinentServer::AddLord(const LordSetup& setup) {
  if (setup.name.empty() || setup.lordID.empty()) return "a lord needs a name and a LordID";
  Impl::LordEntry entry{setup.name, setup.lordID, setup.typedIds, {}};
  base::Json script = base::Json::array();
  for (const std::string& path : setup.fixtureFiles) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot read " + path;
    std::ostringstream text;
    text << in.rdbuf();
    if (std::string err = impl_->LoadFixture(text.str(), &entry.replies); !err.empty())
      return path + ": " + err;
    const base::Json j = base::Json::parse(text.str(), nullptr, false);
    if (auto it = j.find("script"); it != j.end()) {
      if (!it->is_array()) return path + ": \"script\" is not a list";
      for (const auto& step : *it) script.push_back(step);
    }
  }
  for (const auto& step : impl_->LordScriptOf(setup.lordID)) script.push_back(step);
  const base::Json allianceInfo =
      impl_->ScriptOf(CommandID::GetMyAllianceInfo, {}, &entry).value_or(base::Json());
  const ContinentLords::Lord lord = ContinentLords::FromReplies(
      setup.lordID, impl_->ScriptOf(CommandID::MyLordInfo, {}, &entry).value_or(base::Json()),
      allianceInfo);
  if (std::string err = ContinentLords().AddLord(lord, script); !err.empty()) return err;
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    if (impl_->lordsByName.empty()) impl_->defaultLord = setup.name;
    impl_->lordsByName[setup.name] = std::move(entry);
  }
  asio::post(impl_->io, [impl = impl_.get(), lord, script, allianceInfo] {
    impl->lords.AddLord(lord, script, allianceInfo);
    if (const auto* player = impl->DefaultLord()) impl->lords.SetPlayer(player->lordID);
  });
  return {};
}

void ContinentServer::OnMoveOut(std::function<std::string(const MoveOut& move)> hook) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->moveOutHook = std::move(hook);
}

std::string ContinentServer::AdoptLord(const LordSetup& setup, const base::Json& state,
                                       std::array<int, 2> near) {
  if (!state.is_object()) return "no state to take along";
  if (std::string e = AddLord(setup); !e.empty()) return e;
  std::lock_guard<std::mutex> lock(impl_->mutex);
  const auto entry = impl_->lordsByName.find(setup.name);
  if (entry == impl_->lordsByName.end()) return "the lord did not stay";
  auto& replies = entry->second.replies;
  // What this continent scripts for itself (its palace, its map) is its own, not the lord's.
  for (const auto& [cmd, json] : impl_->replies) replies.erase(cmd);
  replies.erase(CommandID::GetDetailPalaceSummaryInfo);
  replies.erase(CommandID::GetContinentMinimap);
  base::Json map = base::Json::object();
  for (CommandID cmd : {CommandID::FieldViewport, CommandID::ObserverViewFO})
    if (auto it = impl_->replies.find(cmd); it != impl_->replies.end() && it->second.is_object()) {
      map = it->second;
      break;
    }
  std::set<std::pair<int, int>> taken;
  for (const auto& [key, list] : map.items())
    if (list.is_array())
      for (const auto& obj : list)
        if (obj.is_object() && obj.contains("Pos") && obj["Pos"].is_array() &&
            obj["Pos"].size() == 2 && obj["Pos"][0].is_number_integer() &&
            obj["Pos"][1].is_number_integer())
          taken.insert({obj["Pos"][0].get<int>(), obj["Pos"][1].get<int>()});
  std::optional<std::array<int, 2>> at;
  for (int r = 0; r < 50 && !at; ++r)
    for (int dy = -r; dy <= r && !at; ++dy)
      for (int dx = -r; dx <= r && !at; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
        const int x = near[0] + dx, y = near[1] + dy;
        if (x >= 0 && y >= 0 && x < 1000 && y < 1000 && !taken.count({x, y})) at = {x, y};
      }
  if (!at) return "EC_NoSpace";
  const base::Json pos = base::Json::array({(*at)[0], (*at)[1]});
  for (CommandID cmd : {CommandID::MyTownInfo, CommandID::MyWalletInfo, CommandID::MyTroopInTown,
                        CommandID::Inventory})
    if (auto it = state.find(protocol::FindCommand(static_cast<uint16_t>(cmd))->name);
        it != state.end())
      replies[cmd] = *it;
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

void ContinentServer::SetDefaultLord(const std::string& name) {
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->defaultLord = name;
  }
  asio::post(impl_->io, [impl = impl_.get()] {
    if (const auto* player = impl->DefaultLord()) impl->lords.SetPlayer(player->lordID);
  });
}

void ContinentServer::BindSession(const std::string& sessionKey, const std::string& typedId) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->sessionKeys[sessionKey] = typedId;
}

std::string ContinentServer::PurchaseCashPackage(const CashPackagePurchase& purchase) {
  std::promise<std::string> done;
  asio::post(impl_->io, [impl = impl_.get(), &purchase, &done] {
    done.set_value(impl->PurchaseCashPackage(purchase));
  });
  return done.get_future().get();
}

std::string ContinentServer::GrantItemsToLord(
    const std::string& lordID, const std::vector<std::pair<uint16_t, int64_t>>& items) {
  std::promise<std::string> done;
  asio::post(impl_->io, [impl = impl_.get(), &lordID, &items, &done] {
    done.set_value(impl->GrantItemsToLord(lordID, items));
  });
  return done.get_future().get();
}

void ContinentServer::InspectLords(std::function<void(const ContinentLords&)> look) const {
  std::promise<void> done;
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
    for (const std::string& member : impl->lords.Members(allianceUUID))
      pushes.push_back(ContinentLords::Push{member, id, body});
    impl->Deliver(pushes);
  });
  return {};
}

std::string ContinentServer::PushNotification(NotiID id, const std::string& json) {
  base::Json body = base::Json::parse(json, nullptr, false);
  if (body.is_discarded()) return "notification is not JSON";
  std::vector<uint8_t> frame;
  if (std::string err = impl_->Notification(id, body, frame); !err.empty()) return err;
  impl_->Broadcast(std::move(frame));
  return {};
}

void ContinentServer::PushFrame(const net::PacketHeader& header, std::vector<uint8_t> body) {
  impl_->Broadcast(FrameBytes(header, body));
}

void ContinentServer::PushBytes(std::vector<uint8_t> bytes) { impl_->Broadcast(std::move(bytes)); }

void ContinentServer::CloseSessions() {
  asio::post(impl_->io, [impl = impl_.get()] {
    for (auto& s : impl->sessions) s->Close();
  });
}

std::vector<RecordedFrame> ContinentServer::Received() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->received;
}

std::size_t ContinentServer::ReceivedCount() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->received.size();
}

bool ContinentServer::WaitForFrames(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(impl_->mutex);
  return impl_->changed.wait_for(lock, timeout, [&] { return impl_->received.size() >= count; });
}

std::size_t ContinentServer::SessionCount() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->sessionCount;
}

bool ContinentServer::WaitForSessions(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(impl_->mutex);
  return impl_->changed.wait_for(lock, timeout, [&] { return impl_->sessionCount >= count; });
}

std::optional<base::Json> ContinentServer::PalaceSummary() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  for (CommandID cmd :
       {CommandID::GetDetailPalaceSummaryInfo, CommandID::GetShortPalaceSummaryInfo}) {
    auto it = impl_->replies.find(cmd);
    if (it == impl_->replies.end() || !it->second.is_object()) continue;
    const auto summary = it->second.find("ShortPalaceSummaryInfo");
    if (summary == it->second.end() || !summary->is_object()) continue;
    base::Json out = *summary;
    if (impl_->clockShift) ShiftMoments(out, *impl_->clockShift);
    return out;
  }
  return std::nullopt;
}

std::vector<uint8_t> ContinentServer::ReplyBody(CommandID cmd) const {
  return impl_->Reply(cmd, std::nullopt);
}

}  // namespace devserver
