// A local continent server over loopback TCP: the 8-byte frame header, MessagePack bodies read
// and written with the client's own records and codec, scripted replies per command, pushed
// notifications, a record of every frame received, and faults on demand for tests.
//
//   devserver::ContinentServer server;
//   server.Start();                                         // 127.0.0.1, a free port
//   server.LoadFixtureText(R"({"replies":{"Login":{"LordID":"lord-1"}}})");
//   server.AddFault(CommandID::ServerTick, devserver::Fault::Withhold);
//   ... connect the client to server.Port() ...
//   server.WaitForFrames(1, std::chrono::seconds(5));
//   std::vector<devserver::RecordedFrame> got = server.Received();
//
// Fixture format: see devserver/README.md.
// Threads: the server runs on its own I/O thread; every public method may be called from any
// other thread.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "net/wire/PacketHeader.h"
#include "protocol/Commands.h"
#include "tables/enums/SystemEnums.h"

namespace devserver {

struct RecordedFrame {
  net::PacketHeader header;
  std::vector<uint8_t> body;
  bool decoded = false;  // the body decoded into the command's request record
};

enum class Fault : uint8_t {
  Withhold,     // no reply
  Close,        // close the link instead of replying
  UnknownCmd,   // reply under `value` as the command number (600 when 0)
  BadPtype,     // reply with `value` as the packet type (5 when 0)
  BadZlib,      // flag the reply compressed and send bytes that do not inflate
  Error,        // reply with Error = `value` (an ErrorCode number)
  CutMidFrame,  // send the reply's header and half its body, then close the link
  WrongType,    // reply with a body whose `Error` is a list, which no reply record can read
};

class ContinentLords;

class ContinentServer {
 public:
  struct Options {
    std::string host = "127.0.0.1";
    uint16_t port = 0;           // 0: a free port
    int receiveBufferBytes = 0;  // of accepted sockets; 0 keeps the system's
  };

  ContinentServer();
  explicit ContinentServer(Options options);
  ~ContinentServer();
  ContinentServer(const ContinentServer&) = delete;
  ContinentServer& operator=(const ContinentServer&) = delete;

  // Binds and starts the I/O thread; false with a log line when the address cannot be bound.
  bool Start();
  void Stop();
  uint16_t Port() const;

  // The server's clock in ticks (nanoseconds since 1970); the wall clock until set. Tests set
  // one they move together with the client's. Set it before loading a fixture with a clock.
  void SetClock(std::function<int64_t()> clock);

  // Scripts. Empty on success, else why the text was refused (nothing of it is applied then).
  std::string LoadFixtureFile(const std::string& path);
  std::string LoadFixtureText(const std::string& json);
  // The reply record of one command as JSON; replaces an earlier script of that command.
  std::string SetReply(packet_client2continent::CommandID cmd, const std::string& json);
  // Of a command's reply cases ([{"if": {...}, "reply": {...}}, ...]), the reply of the first
  // whose "if" fields all equal the request's; none when no case matches.
  static std::optional<base::Json> PickReplyCase(const base::Json& cases,
                                                 const base::Json& request);
  // Removes the case PickReplyCase would pick when it says "once": true.
  static void DropOnceCase(base::Json& cases, const base::Json& request);

  // The next `times` requests of `cmd` (every one when times < 0) meet the fault.
  void AddFault(packet_client2continent::CommandID cmd, Fault fault, int times = 1, int value = 0);
  void ClearFaults();
  // Accept connections and read, but never send a byte.
  void SetSilent(bool silent);
  // Send every frame one byte at a time.
  void SetTrickle(bool trickle);
  // Hold replies until `count` are ready, then send them in one write (0 or 1: off).
  void SetCoalesce(int count);
  // zlib-compress every reply body (flag bit 0 of `reserved`).
  void SetCompressReplies(bool compress);

  // Lords. A lord's fixture files are laid over the shared replies for its sessions only (their
  // "replies"; a "script" makes the server play the lord itself, see ContinentLords.h); its
  // Login reply names `lordID`. A session is the lord of the typed id its session key was
  // handed out for, or the default lord (the first added, unless set).
  struct LordSetup {
    std::string name;  // "sample", "brenna", ...
    std::string lordID;
    std::vector<std::string> typedIds;
    std::vector<std::string> fixtureFiles;
    base::Json replies = base::Json::object();  // command name -> reply, over the files'
  };
  std::string AddLord(const LordSetup& setup);
  void SetDefaultLord(const std::string& name);
  // The login server handed out `sessionKey` for `typedId`. Neither is ever logged.
  void BindSession(const std::string& sessionKey, const std::string& typedId);
  // The server's own state between its lords, while it runs; the callback runs on the I/O
  // thread. Lords are added before Start.
  void InspectLords(std::function<void(const ContinentLords&)> look) const;

  // A store purchase of a cash package, as the store reports it before its success: the lord's
  // offer counts it, `gold` goes into the wallet and `items` into the inventory. Empty when
  // granted, else the error's name (EC_CashPackageBuyConditionFail: bought out, or no offer).
  struct CashPackagePurchase {
    std::string lordID;
    int group = 0;  // CashSalesGroupType
    int type = 0;
    int maxBuy = 0;  // a limited normal or gold package's buys; 0 for none
    int64_t gold = 0;
    std::vector<std::pair<uint16_t, int64_t>> items;
    std::vector<std::pair<uint16_t, int64_t>> buffs;  // a voucher's: buff id, seconds
  };
  std::string PurchaseCashPackage(const CashPackagePurchase& purchase);
  // Items into a signed-in lord's stacks (a redeemed gift code); empty when granted, else why
  // not.
  std::string GrantItemsToLord(const std::string& lordID,
                               const std::vector<std::pair<uint16_t, int64_t>>& items);

  // A lord's town leaves for another continent (MoveOutContinent, in a world): the hook takes
  // the lord there and answers empty, else the refusal's error name. `state` is what the lord
  // takes along: its MyTownInfo, MyWalletInfo, MyTroopInTown and Inventory replies (the last as
  // reply cases by InventoryType) and its map object "FieldTownObj". Without a hook the command
  // answers its script. The hook runs on the I/O thread.
  struct MoveOut {
    std::string lordID, sessionKey;
    int32_t continent = 0;
    base::Json state;
  };
  void OnMoveOut(std::function<std::string(const MoveOut& move)> hook);
  // A lord arriving from another continent, while the server runs: its fixture files as
  // AddLord's (what this continent scripts itself dropped from its files), then `state`
  // (MoveOut's) laid over its replies. Its town lands on the first free
  // tile of this continent's scripted map around `near`, which its map then shows. Empty on
  // success, else why not.
  std::string AdoptLord(const LordSetup& setup, const base::Json& state, std::array<int, 2> near);
  // A new player's lord (a new account's), while the server runs: the setup's lord at the start
  // the starting sheets give (level, wallet, buildings, troops, hero), named `nickname`, in no
  // alliance and with the forced tutorial ahead. Its town stands on a free cell of the world,
  // or of the scripted map around `near`. Empty on success, else why not. Waits for the server's
  // I/O thread: never called on it, nor before Start.
  std::string AddNewLord(LordSetup setup, const std::string& nickname, std::array<int, 2> near);

  // To every open session of one lord, or of every member of an alliance.
  std::string PushToLord(const std::string& lordID, packet_client2continent::NotiID id,
                         const std::string& json = "{}");
  std::string PushToAlliance(const std::string& allianceUUID, packet_client2continent::NotiID id,
                             const std::string& json = "{}");

  // To every open session. The notification's record as JSON ("{}" for its defaults).
  std::string PushNotification(packet_client2continent::NotiID id, const std::string& json = "{}");
  void PushFrame(const net::PacketHeader& header, std::vector<uint8_t> body);
  // Raw bytes to every open session, framed or not (half a frame, garbage).
  void PushBytes(std::vector<uint8_t> bytes);
  // Closes every open session.
  void CloseSessions();

  std::vector<RecordedFrame> Received() const;
  std::size_t ReceivedCount() const;
  bool WaitForFrames(std::size_t count, std::chrono::milliseconds timeout) const;
  std::size_t SessionCount() const;
  bool WaitForSessions(std::size_t count, std::chrono::milliseconds timeout) const;

  // The continent's palace summary (ShortPalaceSummaryInfo JSON) as its scripts answer it now,
  // the detailed summary's before the short one's; none when neither is scripted.
  std::optional<base::Json> PalaceSummary() const;
  // The reply frame body the server would send for `cmd` now (scripts applied, no faults).
  std::vector<uint8_t> ReplyBody(packet_client2continent::CommandID cmd) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
