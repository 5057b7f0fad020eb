#pragma once

// The continent server's state and its plays, one file per kind of play beside the core.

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
#include "devserver/continent/SeasonalRewardPlay.h"
#include "devserver/continent/TerritoryPlay.h"
#include "devserver/continent/ThiefPlay.h"
#include "devserver/continent/TownPlay.h"
#include "devserver/continent/TownWorkPlay.h"
#include "devserver/continent/TroopWorkPlay.h"
#include "devserver/continent/WonderPlay.h"
#include "devserver/continent/WorldTreasureSkills.h"
#include "devserver/continent/WorldTreasures.h"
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

struct ContinentServer::Impl {
  struct FaultEntry {
    CommandID cmd;
    Fault fault;
    int times;  // < 0: always
    int value;
    int after = 0;  // requests answered normally before the fault applies
  };

  static std::string RepeatedKey(const std::string& text);
  static int64_t NowTick();
  static void ShiftMoments(base::Json& j, int64_t shift);
  static std::string MomentOutOfRange(const base::Json& j, int64_t shift);
  static bool BuildRecord(const base::RecordDesc& desc, const base::Json* json,
                          protocol::AnyRecord& out, std::string& error);
  static std::vector<uint8_t> FrameBytes(const net::PacketHeader& header,
                                         std::span<const uint8_t> body);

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
    int64_t autoHuntsGained = 0;                            // tickets the hunt-ticket items gave
    int64_t staminaGained = 0;                              // what the stamina items gave
    int64_t staminaSpent = 0;                               // what the lord's marches cost
    std::unique_ptr<ContinentTutorial> tutorial;            // from the lord's first request
    std::unique_ptr<ContinentConquest> conquest;            // when the fixture has a conquest
    std::unique_ptr<FountainPlay> fountain;                 // from the lord's first request
    std::unique_ptr<MiniGamePlay> minigames;                // when the fixture has mini-games
    WreckPlay wreck;                                        // the lord's shore
    TownPlay town;      // the lord's rented work slot and prisoners
    TownWorkPlay work;  // the lord's buildings, research, crafts and statue
    // The lord's trainings, treatment, coach and shipwreck.
    TroopWorkPlay troops;
    ThiefPlay thief;  // the rewards of the lord's caught thieves
    base::Json wallet;
    // The gold coins the lord bought and spent since the events began, when the fixture counts
    // them: its baseline, then what this server saw.
    bool goldCounted = false;
    int64_t goldBought = 0, goldSpent = 0;
    // When the server began loading the data of a lord who had been away long (the world's
    // "inactiveLoadSeconds"); 0 until the lord's first login.
    int64_t loadingSince = 0;
  };

  struct Session : std::enable_shared_from_this<Session> {
    Session(Impl& server_, asio::ip::tcp::socket socket_)
        : server(server_), socket(std::move(socket_)), timer(socket.get_executor()) {}

    void Start() { ReadHeader(); }

    bool mute = false;  // accepted, read and never answered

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

  int64_t WorkEnd(const std::string& lordID, uint16_t helpType) const;

  ~Impl() { Stop(); }

  bool Start();

  void Stop();

  void Accept();

  void Forget(const std::shared_ptr<Session>& s);

  void SendTo(Session& s, std::vector<uint8_t> frame);

  bool OnRequest(Session& s, const net::PacketHeader& header, const std::vector<uint8_t>& body);

  std::optional<base::Json> PlayMoveOut(Session& s, const base::Json& request);

  static void CreditCollection(const base::Json& reply, base::Json& wallet);

  void KeepLordOption(CommandID cmd, const base::Json& request, std::optional<base::Json>& played,
                      const LordEntry* lord);
  void KeepLordPushConfig(CommandID cmd, const base::Json& request,
                          std::optional<base::Json>& played, const LordEntry* lord);

  std::optional<base::Json> WithLordWallet(std::optional<base::Json> script,
                                           const base::Json* worldWallet,
                                           const LordEntry* lord) const;

  std::vector<uint8_t> Reply(CommandID cmd, std::optional<int> error,
                             const base::Json& request = base::Json(),
                             std::optional<base::Json> played = std::nullopt,
                             const base::Json* worldWallet = nullptr,
                             const LordEntry* lord = nullptr,
                             std::optional<int64_t> stamina = std::nullopt) const;

  std::string Notification(NotiID id, const base::Json& json, std::vector<uint8_t>& frame) const;

  std::string LoadFixture(const std::string& text,
                          std::map<CommandID, base::Json>* lordReplies = nullptr);

  int64_t Now() const;

  void StartWorld();
  std::map<std::string, base::Json> WorldStateOf(const LordEntry* lord) const;

  void StartMail();
  static void ReplayCannedHunts(base::Json& box);
  std::string PlayerID() const;
  std::optional<base::Json> MailReply(Session& s, CommandID cmd, const base::Json& request);

  void StartItems(Session& s);
  // A new player's lord holds his own items (the starting sheets' reward, none of the sample
  // lord's) and his own, empty, mailbox from his first login.
  void StartNewLord(Session& s);
  void KeepItemListsElsewhere(Session& s);

  void StartDungeon(Session& s);

  void StartSlotEquipment(Session& s);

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

  void StartArtifacts(Session& s);

  void StartGreatmen(Session& s);
  // An active great-man skill's effect on the lord's own town, from the skill's sheet row; the
  // reply gains the units it brought.
  void ApplyGreatmanSkill(Session& s, const base::Json& request, base::Json& reply);

  void StartQuests(Session& s);

  void StartShops(Session& s);

  ContinentMarket& MarketOf(Session& s);

  int32_t AutoHuntTickets(Session& s) const;
  // The lord's stamina: the scripted figure with what items gave and marches cost. The
  // optional form is none while neither moved it, when the scripted replies stand.
  int64_t HeldStamina(Session& s) const;
  std::optional<int64_t> LordStamina(Session& s) const;
  // What the heartbeat says of it: the lord information's figure wherever that names one, so
  // the two never disagree.
  std::optional<int64_t> TickStamina(Session& s) const;

  base::Json PlayResourceBoost(Session& s, CommandID cmd, const base::Json& request);

  std::optional<base::Json> PlayOpenGroup(Session& s, const base::Json& request);

  std::optional<base::Json> PlayCatchThief(Session& s);

  int CastleLevel(Session& s) const;

  int BuildingLevel(Session& s, int type, int none) const;
  // A lord's castle as its own state has it, signed in or not; none for a lord nobody knows.
  std::optional<int> CastleLevelOf(const std::string& lordID) const;
  // Each listed lord of the roster with the castle level of its own town.
  void WithMemberTownLevels(base::Json& memberList) const;

  FountainPlay& FountainOf(Session& s);

  std::optional<base::Json> PlayFountain(Session& s, CommandID cmd, const base::Json& request);

  std::optional<base::Json> PlayTownWork(Session& s, CommandID cmd, const base::Json& request);
  // The lord's trainings, treatment, coach and shipwreck, charged and timed by the sheets; the
  // troops join the world's town where a world keeps them.
  std::optional<base::Json> PlayTroopWork(Session& s, CommandID cmd, const base::Json& request);

  std::optional<base::Json> PlayTown(Session& s, CommandID cmd, const base::Json& request);

  std::optional<base::Json> PlayMiniGame(Session& s, CommandID cmd, const base::Json& request);

  void StartConquest(Session& s);

  int64_t FixtureNow() const;

  void PushQuests(Session& s, const std::vector<ContinentQuests::Push>& pushes);

  std::string GrantItemsToLord(const std::string& lordID,
                               const std::vector<std::pair<uint16_t, int64_t>>& items);

  std::string PurchaseCashPackage(const ContinentServer::CashPackagePurchase& p);

  base::Json& LordWallet(Session& s);

  LordGrowthPlay& GrowthOf(Session& s);

  void PlayLordItem(Session& s, const std::string& lordID, const base::Json& request);

  ContinentTutorial& TutorialOf(Session& s);

  std::optional<base::Json> PlayTutorial(Session& s, CommandID id, const base::Json& request);

  std::string LordOf(const Session& s) const;

  const LordEntry* EntryOf(const std::string& lordID) const;

  int64_t NationChangePrice(const Session& s);

  base::Json NationalTreasures(const std::string& lordID);

  void Tick();

  void OfferDueActions();

  void AdvanceBuffs();

  void PushStartedBuffs(Session& s, const std::string& lordID);

  void AdvanceWorld();

  void AdvanceGreatmen();
  // Holy water recharged on the world's clock, told to its lord (`holyWaterRecharge.push`).
  void AdvanceHolyWater();

  const LordEntry* DefaultLord() const;

  void SignIn(Session& s, const base::Json& request);

  void KickEarlierSessions(const Session& s);

  void MarkPlayed();
  // The login of a lord whose data is still loading: EC_InactiveDBLoading until the world's
  // "inactiveLoadSeconds" have passed since the lord's first login.
  std::optional<int> LoginWhileLoading(Session& s);

  void SeatLords();
  // A member buys the leadership of an alliance whose leader has long been away, paying the
  // gold of the buyer's rank.
  base::Json PlayBuyLeader(Session& s, ContinentLords::Pushes& pushes);
  // The occupier of a held fortress, with troops in it, buys the defence leader for gold; the
  // buff is kept by cell and carried by the fortress's detail while it runs.
  base::Json PlayDefenseLeader(Session& s, const base::Json& request);
  std::optional<base::Json> WithDefenseLeader(CommandID cmd, std::optional<base::Json> played,
                                              const base::Json& scripted) const;

  std::optional<base::Json> ScriptOf(CommandID cmd, const base::Json& request,
                                     const LordEntry* lord, bool shifted = false,
                                     bool answering = false) const;

  base::Json Script(CommandID cmd, const base::Json& request, const LordEntry* lord) const;

  void Deliver(const ContinentLords::Pushes& pushes);

  void Broadcast(std::vector<uint8_t> frame);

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
  mutable std::map<CommandID, base::Json> replies;   // "once" cases go as they answer
  std::map<std::string, std::string> lordOptions;    // "<LordID>/<option type>" -> text
  std::map<std::string, base::Json> lordPushConfig;  // LordID -> its push groups
  std::optional<int64_t> clockShift;                 // wall clock minus the fixture's "now"
  std::optional<base::Json> worldFixture;            // the fixture's "world", on the server's clock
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
  std::map<std::pair<int64_t, int64_t>, int64_t> defenseLeaders;  // cell -> end tick
  base::Json LordScriptOf(const std::string& lordID);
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
  // Lords nobody signs in as, whose profile others may see: each one's starting state by lord
  // id, as the records its own client would read ({"<LordID>": {"MyLordInfo": ...,
  // "MyBuildingInfo": ..., "MyTroopInTown": ..., "GetMyAllianceInfo": ...}}).
  base::Json otherLords = base::Json::object();
  // Another lord's profile (the GetNeighborLordInfo reply) from that lord's state now;
  // EC_ObjectNotFound for a lord nobody knows (ContinentServerProfiles.cpp).
  base::Json NeighborLordInfo(const std::string& lordID);
  // A lord's own record of a command: its replies when it is a lord of this server, else its
  // `otherLords` state (null where that names none); none for a lord nobody knows.
  std::optional<base::Json> OwnRecord(const std::string& lordID, CommandID cmd) const;
  // The figures of a lord's state now: its buildings' and troops' power, its kills.
  RankingPlay::Figures StateFigures(const std::string& lordID);
  std::unique_ptr<RankingPlay> rankings;
  RankingPlay& Rankings();
  FlowerGiftPlay& Flowers();
  // The fixture's "palace", played from the first palace request on, with the scripted summary
  // of that lord as the start (its times count from the login).
  std::optional<base::Json> palaceFixture;
  // A siege begun by the world's own changed-data push, until one ends it: the palace
  // summaries say so, as the push told.
  bool siegeRunning = false;
  std::unique_ptr<PalacePlay> palace;
  PalacePlay& PalaceOf(Session& s);
  std::optional<base::Json> PlayPalace(Session& s, CommandID cmd, const base::Json& request);
  // A scripted lord takes the throne, once the palace is in play and lets him; every lord hears.
  bool EnthroneScripted(const ContinentLords::Lord& lord);
  void AnnounceNewEmperor();
  void AnnouncePalaceEffects(const PalacePlay::Effects& effects);
  void AnnounceAmnesty(const std::string& emperorID, const std::string& allianceUUID);
  // The amnesty empties the prisons of the pardoned alliance's members: each jailer and each
  // owner who plays here gets the amnesty's mail.
  void FreeCaptives(const std::string& allianceUUID);
  // The palace fixture's timed renames, played for their lords once the palace is in play.
  void AdvancePalace();
  // The world treasures' skills, when the fixture has "worldTreasureSkills": from the first skill
  // request on, with the scripted holders of that lord's GetWorldTreasureInfo.
  base::Json treasureSkillsFixture;
  // The resting place's holy water comes back by "amount" every "seconds" from its scripted
  // next recharge on, when the fixture has "holyWaterRecharge"; else it never does.
  base::Json holyWaterRecharge;
  std::unique_ptr<WorldTreasureSkills> treasureSkills;
  // The treasure skills, made on first use from the scripted holders `lord` is answered.
  WorldTreasureSkills& TreasureSkills(const LordEntry* lord);
  // What the others hear of `lordID`'s treasure skill use that went through, and of a timed
  // skill it switched on; `except` (its own session) hears nothing.
  void AnnounceTreasureSkill(const std::string& lordID, const Session* except);
  // A lord the server plays uses a treasure skill as its script step says (the use's request
  // fields); false while the fixture plays no treasure skills.
  bool UseScriptedTreasureSkill(const std::string& lordID, const base::Json& step);
  std::optional<base::Json> PlayTreasureSkills(Session& s, CommandID cmd,
                                               const base::Json& request);
  // The world treasures, when the fixture has "worldTreasures": their holders, the content's
  // start and the history of takes and losses.
  std::unique_ptr<WorldTreasures> treasures;
  std::optional<base::Json> PlayTreasures(Session& s, CommandID cmd, const base::Json& request);
  // The content's start reaches every lord.
  void AdvanceTreasures();
  // A seasonal event of the calendar (the event list the lords are answered) whose start comes
  // while the server runs: every lord hears it start, with its reward, buff and accumulation
  // lists. Events that had begun before the server started are no news.
  void AdvanceSeasonal();
  int64_t seasonalSince = 0, seasonalCheckAt = 0;
  std::set<std::string> seasonalAnnounced;
  // The running seasonal events' item rewards a lord's played command earned: granted, kept in
  // the lord's history and pushed to the lord.
  void GrantSeasonalRewards(Session& s, CommandID cmd, const base::Json& request);
  // The lord's seasonal reward history; a world's scripted earlier pages stand for a lord whose
  // history is neither seeded nor granted here.
  std::optional<base::Json> PlaySeasonalHistory(Session& s, CommandID cmd,
                                                const base::Json& request);
  SeasonalRewardPlay seasonalRewards;
  // A lord's march beat another's town: the winner takes the loser's treasures.
  void TakeTreasures(const std::string& winnerID, const std::string& loserID, int64_t when);
  WorldTreasures::Holder TreasureOwner(const std::string& lordID);
  void SendToAll(NotiID id, const base::Json& body, const Session* except = nullptr);
  std::optional<base::Json> PlayFlowers(Session& s, CommandID cmd, const base::Json& request);
  std::optional<base::Json> PlayDecorations(CommandID cmd);
  // The alliances' monster invasions, when the fixture plays them.
  std::unique_ptr<MonsterInvadePlay> invasions;
  // The mission event's rotation and the lords' points, when the fixture plays them.
  std::unique_ptr<MissionEventPlay> missionEvents;
  std::optional<base::Json> PlayInvasion(Session& s, CommandID cmd);
  // The fixture's "inventory".
  std::optional<base::Json> inventory;
  std::set<std::string> newLordIDs;  // lords AddNewLord made, under `mutex`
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
  // Connections still to come that are accepted and never sent a byte (the fixture's
  // "silentConnections").
  int silentConnections = 0;
  bool trickleMode = false;
  int coalesceCount = 0;
  bool compressReplies = false;
};

}  // namespace devserver
