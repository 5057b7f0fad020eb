// Observing another continent over the sub connection, and the world list. The observation is
// set up in steps across the login server and the sub connection; input stays blocked while it
// is half set up, so every way the steps can end lifts the block again.
#include "routine/world/HubWorldObserve.h"

#include <optional>
#include <utility>

#include "base/RecordJson.h"
#include "base/SaturatingCast.h"
#include "core/ApplicationData.h"
#include "core/Debug.h"
#include "core/GameConst.h"
#include "core/QuestEventHolders.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "net/LoginServerApi.h"
#include "net/ServerClock.h"
#include "protocol/LoginServerRecords.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/march/HubFieldCommon.h"
#include "rules/text/LocalText.h"

namespace routine {

namespace login = packet_client2login;
namespace pc = packet_client2continent;
using field::Field;

namespace {

// Gives 0 when no login reply or no connection record is stored, and the comparison in
// ReqObserveOtherContinent then treats each other number as foreign.
int32_t OwnContinentNumber() {
  const auto& rsp = core::GameData::rspLoginByExtAuthkey;
  return rsp && rsp->ContinentConn ? rsp->ContinentConn->ContinentNumber : 0;
}

std::string SessionKey() {
  const auto& req = core::GameData::reqLogin_data;
  return req && req->WorldSessionkey ? *req->WorldSessionkey : std::string();
}

void BlockInput(bool blocked) {
  if (auto* ui = core::services::Get<core::services::NetworkPopups>()) ui->SetInputBlocked(blocked);
}

// Uses unscaled time, so the tick clocks fed from it keep running at real speed when the game's
// time scale changes. Without an engine the step is 0 and they stand still.
float UnscaledDeltaTime() {
  auto* engine = engine::Engine::Current();
  return engine ? static_cast<float>(engine->UnscaledDeltaTime()) : 0.f;
}

// Creates the holder on first use, so the list code can work on it without a null test.
core::cWorldInfo& World() {
  auto& holder = core::GameData::WorldInfo;
  if (!holder) holder = std::make_shared<core::cWorldInfo>();
  return *holder;
}

// Common path for the login server requests. Without a network manager nothing is sent and neither
// callback runs, so a caller must not rely on one of them coming.
template <class Req>
void SendToLoginServer(net::WorldPacketType op, std::shared_ptr<Req> req,
                       core::NetworkCallBack callback, core::stringDelegate onError) {
  HubNet* net = HubNet::Current();
  if (!net) return;
  // Both texts are made before the request is moved into the std::any below; afterwards the
  // pointer would be empty. The any holds a shared_ptr to the request type, and reply handlers
  // have to cast to exactly that.
  std::string json = base::ToJsonText(*req);
  std::string log = base::ToLogText(*req);
  net->WorldSend(op, std::any(std::move(req)), std::move(json), std::move(log), std::move(callback),
                 std::move(onError));
}

}  // namespace

// ---- Observing --------------------------------------------------------------------------------

void HubWorldObserve::ReqObserveOtherContinent(int32_t n, const Coordinate& coordinate) {
  const int32_t own = OwnContinentNumber();
  const bool observing = Field().checkObserveContinent;
  // The observed number counts only while the observing flag is set; otherwise it is 0.
  const int32_t observed =
      observing && Field().observeContinentConn ? Field().observeContinentConn->ContinentNumber : 0;
  // With 3 as the own continent and 5 observed, 7 starts a new observation, 3 goes home, and 5
  // only shows the notice because it is already on view. When nothing is observed, 3 shows the
  // notice as well.
  if (n != own && (!observing || observed != n)) {
    // The answer can come after the hub is gone, so the callback holds a weak handle and looks it
    // up again instead of capturing a plain pointer.
    engine::WeakHandle<GameRoutine> self = Self().WeakAs<GameRoutine>();
    WorldLogin([self, n, coordinate] {
      if (auto* hub = self.Get()) hub->MoveOtherContinent(n, coordinate);
    });
  } else if (n == own && observing) {
    // ReturnMyContinent does not stop the observed continent's clock, so it is stopped here first.
    StopCoroutineAfterNullCheck(IEObserverTick);
    if (const auto& clear = GetFieldHooks().clearBeforeCenterCoordinate) clear();
    ReturnMyContinent();
  } else {
    OpenNotifyPopup(rules::LocalText("String_UI_Field", 10101));
  }
}

// Sends the saved login request to the login server again and runs `done` only on success. A
// missing request or an error reply goes to WorldSendError instead, and the observation does not
// go on.
void HubWorldObserve::WorldLogin(core::voidDelegate done) {
  const auto& request = core::GameData::worldLoginData;
  if (!request) {
    engine::log::Error("GameRoutine: no saved login request for the world login");
    WorldSendError("no login request");
    return;
  }
  HubNet* net = HubNet::Current();
  const net::eGameServer server = net ? net->GameServer() : net::eGameServer::Developer;
  // The test login is used only when the SDK is bypassed and the server is neither LiveClone nor
  // Update; in the other cases the normal one goes out.
  const bool test = core::ApplicationData::bBypassSDK && server != net::eGameServer::LiveClone &&
                    server != net::eGameServer::Update;
  engine::WeakHandle<GameRoutine> self = Self().WeakAs<GameRoutine>();
  SendToLoginServer(
      test ? net::WorldPacketType::LoginByExtAuthForTest : net::WorldPacketType::LoginByExtAuth,
      request,
      [done = std::move(done)](const std::any&, const std::any&) {
        if (done) done();
      },
      [self](const std::string& error) {
        if (auto* hub = self.Get()) hub->WorldSendError(error);
      });
}

// Asks the login server where continent `n` can be reached. Input is not blocked yet at this step,
// so a failure only has to show its message.
void HubWorldObserve::MoveOtherContinent(int32_t n, const Coordinate& coordinate) {
  auto req = std::make_shared<login::ReqObserveContinent>();
  req->WorldSessionkey = SessionKey();
  req->ConitnentNum = n;
  engine::WeakHandle<GameRoutine> self = Self().WeakAs<GameRoutine>();
  SendToLoginServer(
      net::WorldPacketType::ObserveContinent, req,
      [self, coordinate](const std::any&, const std::any& reply) {
        auto* hub = self.Get();
        const auto* rsp = std::any_cast<std::shared_ptr<login::RspObserveContinent>>(&reply);
        // A reply of another type or an empty one ends here, and the current view stays.
        if (hub && rsp && *rsp) hub->RspObserveContinent((*rsp)->ContinentConn, coordinate);
      },
      [self](const std::string& error) {
        engine::log::Warning("GameRoutine: the observe request failed: " + error);
        if (auto* hub = self.Get())
          hub->OpenNotifyPopup(rules::LocalText("String_UI_Field", 90011));
      });
}

void HubWorldObserve::RspObserveContinent(const std::shared_ptr<login::ContinentConn>& conn,
                                          const Coordinate& coordinate) {
  // A missing connection record and a missing address both end up as an empty text, so the one
  // test below covers them together with a malformed address.
  const std::string address =
      conn && conn->ConnectionString ? *conn->ConnectionString : std::string();
  const std::optional<net::HostPort> hostPort = net::ParseConnectionString(address);
  if (!conn || !hostPort) {
    // Nothing connects: the current view, observed or not, stays as it is.
    engine::log::Error("GameRoutine: the observed continent's address \"" + address +
                       "\" is not host:port; not observing");
    BlockInput(false);
    return;
  }
  if (const auto& clear = GetFieldHooks().clearBeforeCenterCoordinate) clear();
  // The clock starts from the tick in the connection record, before the sub connection is up, so
  // the time spent connecting is counted in.
  StartCoroutine(IEObserverTick, CoroutineObserverTick(&Self(), conn->ServerTick));
  BlockInput(true);
  // Zero stands for no pending attempt. The connect callback, the login reply and the timeout
  // carry the number they were started with and do nothing when it no longer matches; a second
  // attempt begun while number 1 is pending becomes 2, and the steps of 1 stop.
  const uint64_t attempt = ++observeAttempt_;
  // Started before the connect, so a connection that never answers also ends in AbandonObserve and
  // input does not stay blocked.
  StartCoroutine(IEObserverLoginTimeout, CoroutineObserverLoginTimeout(&Self(), attempt));
  engine::WeakHandle<GameRoutine> self = Self().WeakAs<GameRoutine>();
  HubNet* net = HubNet::Current();
  const bool started =
      net &&
      net->StartSubConnect(hostPort->host, hostPort->port, [self, conn, coordinate, attempt] {
        if (auto* hub = self.Get()) hub->ReqObserverLogin(conn, coordinate, attempt);
      });
  // The number is compared again because the attempt may already have ended inside the connect
  // call; abandoning it twice would show the message twice.
  if (!started && observeAttempt_ == attempt) AbandonObserve("the sub connection was refused");
}

void HubWorldObserve::ReqObserverLogin(const std::shared_ptr<login::ContinentConn>& conn,
                                       const Coordinate& coordinate, uint64_t attempt) {
  // The connection may open after the attempt was given up or replaced; no login is sent for it
  // then.
  if (observeAttempt_ != attempt) return;
  pc::ReqObserverLogin_data login;
  login.DataVer = "";
  login.ProtocolVer = pc::ProtocolInfo::Version;
  login.WorldSessionkey = SessionKey();
  // Its errors come back here too, so that a refused login also lifts the block.
  Send(
      login,
      [this, conn, coordinate, attempt](const std::shared_ptr<pc::RspObserverLogin_data>& rsp) {
        RspObserverLogin(*rsp, conn, coordinate, attempt);
      },
      net::SendType::NotUseCommonErrorAction, net::NetworkClientType::Sub);
}

void HubWorldObserve::RspObserverLogin(const pc::RspObserverLogin_data& rsp,
                                       const std::shared_ptr<login::ContinentConn>& conn,
                                       const Coordinate& coordinate, uint64_t attempt) {
  if (observeAttempt_ != attempt) return;
  if (rsp.Error != nDataTables::ErrorCode::EC_None) {
    // The login is sent without the common error action, so the error code is handed over by hand
    // before the attempt is abandoned.
    if (HubNet* net = HubNet::Current()) net->IsError(pc::CommandID::ObserverLogin, rsp.Error);
    AbandonObserve("the observer login failed");
    return;
  }
  // Success closes the attempt: the number goes to 0 and the timeout stops before input is
  // released, so the timeout cannot tear down the observation that has just begun.
  observeAttempt_ = 0;
  StopCoroutineAfterNullCheck(IEObserverLoginTimeout);
  BlockInput(false);
  // The observed state is set only now, after a granted login. It has to be in place before the
  // notification, the requests and the map move below, which may look at it.
  Field().observeContinentConn = conn;
  Field().checkObserveContinent = true;
  NotifyOnObserveOtherContinent();
  // One summary is asked over the main connection and one over the sub connection, because two
  // continents are now in play.
  Self().ReqGetShortPalaceSummaryInfo(net::NetworkClientType::Main);
  Self().ReqGetShortPalaceSummaryInfo(net::NetworkClientType::Sub);
  if (const auto& move = GetFieldHooks().moveField) move(coordinate);
}

// The common end for an attempt that fails after input was blocked: a refused connect, a failed
// login or a timeout. It undoes what RspObserveContinent started: attempt number, timeout, clock,
// input block and connection.
void HubWorldObserve::AbandonObserve(const std::string& why) {
  engine::log::Warning("GameRoutine: not observing: " + why);
  OpenNotifyPopup(rules::LocalText("String_UI_Field", 90011));
  // Cleared before the connection is closed, so a callback set off by the closing finds no pending
  // attempt.
  observeAttempt_ = 0;
  StopCoroutineAfterNullCheck(IEObserverLoginTimeout);
  StopCoroutineAfterNullCheck(IEObserverTick);
  BlockInput(false);
  // Has to be read before the close, which clears the flag; afterwards it could not be told
  // whether an earlier observation was lost.
  const bool wasObserving = Field().checkObserveContinent;
  if (HubNet* net = HubNet::Current()) net->CloseSubConnection();
  // The closed link cleared the flags too; without a network manager they are cleared here.
  Field().observeContinentConn = nullptr;
  Field().checkObserveContinent = false;
  // The replaced observation is gone with its connection: the map goes back home.
  if (wasObserving) {
    // With 3 as the own continent and 5 observed, a failed switch to 7 leaves neither 5 nor 7, so
    // the map returns to 3. A failed attempt made from home skips this, and the map does not move.
    NotifyOnReturnMyContinent();
    Self().ReqGetShortPalaceSummaryInfo(net::NetworkClientType::Main);
    if (const auto& move = GetFieldHooks().moveField) move(std::nullopt);
  }
}

engine::Routine HubWorldObserve::CoroutineObserverLoginTimeout(GameRoutine* self,
                                                               uint64_t attempt) {
  // The connect and the observer login each get the packet wait.
  co_await engine::WaitRealSeconds{2.0 * core::GameConst::PacketWaitSec};
  // The comparison leaves a login that has succeeded, or a newer attempt, alone.
  if (self->observeAttempt_ == attempt) self->AbandonObserve("no observer login in time");
}

// Keeps a running server tick for the observed continent, advanced in each frame by the real time
// that has passed. The sum saturates, so a very large tick stays at the int64 limit instead of
// wrapping.
engine::Routine HubWorldObserve::CoroutineObserverTick(GameRoutine*, int64_t tick) {
  Field().observerTick = tick;
  for (;;) {
    Field().observerTick =
        base::SaturatingAdd(Field().observerTick, net::ServerClock::Step(UnscaledDeltaTime()));
    co_await engine::NextFrame{};
  }
}

// Returns home from a running observation. The flags are cleared after the close and before the
// notification, so listeners already find the own continent; only the main connection is left to
// ask for the summary.
void HubWorldObserve::ReturnMyContinent() {
  if (HubNet* net = HubNet::Current()) net->CloseSubConnection();
  Field().observeContinentConn = nullptr;
  Field().checkObserveContinent = false;
  NotifyOnReturnMyContinent();
  Self().ReqGetShortPalaceSummaryInfo(net::NetworkClientType::Main);
  if (const auto& move = GetFieldHooks().moveField) move(std::nullopt);
}

// ---- Moving the town out ----------------------------------------------------------------------

void HubWorldObserve::ReqMoveOutContinent() {
  // The destination is taken from the observed continent, so a move is possible only while one is
  // being observed.
  if (!Field().observeContinentConn) {
    engine::log::Warning("GameRoutine: no observed continent to move to");
    return;
  }
  pc::ReqMoveOutContinent_data req;
  req.DstContinentNum = Field().observeContinentConn->ContinentNumber;
  // Raised before the request goes out. Only a reply with an error lowers it again; after a
  // granted move it stays set.
  Field().moveContinent = true;
  Send(
      req,
      [this](const std::shared_ptr<pc::RspMoveOutContinent_data>& rsp) {
        RspMoveOutContinent(*rsp);
      },
      net::SendType::NotUseCommonErrorAction);
}

void HubWorldObserve::RspMoveOutContinent(const pc::RspMoveOutContinent_data& rsp) {
  HubNet* net = HubNet::Current();
  // With a network manager, IsError both judges and handles the code, which the send type had kept
  // from the common action. Without one, only the code itself is compared.
  const bool error = net ? net->IsError(pc::CommandID::MoveOutContinent, rsp.Error)
                         : rsp.Error != nDataTables::ErrorCode::EC_None;
  if (error) Field().moveContinent = false;
}

// ---- World list -------------------------------------------------------------------------------

void HubWorldObserve::ReqListContinentByPage(int32_t first, core::NetworkCallBack callback) {
  auto req = std::make_shared<login::ReqListContinent>();
  req->WorldSessionkey = SessionKey();
  req->BaseContinentNumber = first;
  engine::WeakHandle<GameRoutine> self = Self().WeakAs<GameRoutine>();
  SendToLoginServer(
      net::WorldPacketType::ListContinent, req,
      [self, callback = std::move(callback)](const std::any& request, const std::any& reply) {
        auto* hub = self.Get();
        const auto* req = std::any_cast<std::shared_ptr<login::ReqListContinent>>(&request);
        const auto* rsp = std::any_cast<std::shared_ptr<login::RspListContinent>>(&reply);
        // The caller's callback runs only when both records have the expected types; otherwise the
        // list stays as it was.
        if (!hub || !req || !*req || !rsp || !*rsp) return;
        // A page that starts at 1 begins a new list, while a later page is appended. The clearing
        // has to come before the page is handled, or its entries would be lost.
        if ((*req)->BaseContinentNumber == 1) World().continentConnList.clear();
        hub->RspListContinentByPage(**req, **rsp);
        if (callback) callback(request, reply);
      },
      [self](const std::string& error) {
        if (auto* hub = self.Get()) {
          // The caller's callback does not run on an error; the user gets the list's own notice
          // and then the common network error.
          hub->OpenNotifyPopup(rules::LocalText("String_UI_Field", 90012));
          hub->WorldSendError(error);
        }
      });
}

void HubWorldObserve::RspListContinentByPage(const login::ReqListContinent&,
                                             const login::RspListContinent& rsp) {
  std::vector<login::ContinentConn> page = rsp.List.value_or(std::vector<login::ContinentConn>{});
  // Listeners get just the new page, not the list built up so far.
  NotiWorldListUpdate(page);
  // The routine takes over the page and then ticks the whole list. One handle serves all pages,
  // because two loops over the same list would advance its clocks twice per frame.
  StartCoroutine(IEWorldTick, CoroutineWorldTick(&Self(), std::move(page)));
}

void HubWorldObserve::NotiWorldListUpdate(const std::vector<login::ContinentConn>& list) {
  Notify([&](core::GameNotification& v) { v.OnNotiWorldListUpdate(list); });
}

// Takes the page by value so that it lives in the coroutine and does not depend on the caller's
// copy.
engine::Routine HubWorldObserve::CoroutineWorldTick(GameRoutine*,
                                                    std::vector<login::ContinentConn> page) {
  auto& list = World().continentConnList;
  list.insert(list.end(), page.begin(), page.end());
  for (;;) {
    const int64_t step = net::ServerClock::Step(UnscaledDeltaTime());
    // The list is fetched again in each frame, since a new first page can clear it while this
    // routine waits.
    for (auto& conn : World().continentConnList)
      conn.ServerTick = base::SaturatingAdd(conn.ServerTick, step);
    co_await engine::NextFrame{};
  }
}

// The entries stay in the list; only their server ticks stop advancing.
void HubWorldObserve::StopWorldTickCoroutine() { StopCoroutineAfterNullCheck(IEWorldTick); }

void HubWorldObserve::StartWorldListTimer() {
  // A second start leaves the running timer alone instead of restarting it.
  if (IEWorldListTimer.IsRunning()) return;
  StartCoroutine(IEWorldListTimer, CoroutineWorldListTimer(&Self()));
}

void HubWorldObserve::StopWorldListTimer() { StopCoroutineAfterNullCheck(IEWorldListTimer); }

// Notifies at once and then in each frame until it is stopped, so a screen does not have to wait a
// frame for its first update.
engine::Routine HubWorldObserve::CoroutineWorldListTimer(GameRoutine* self) {
  for (;;) {
    self->NotiWorldListTimer();
    co_await engine::NextFrame{};
  }
}

void HubWorldObserve::NotiWorldListTimer() {
  Notify([](core::GameNotification& v) { v.OnNotiWorldListTimer(); });
}

// Without a network manager only the log line remains, and nothing is shown to the user.
void HubWorldObserve::WorldSendError(const std::string& error) {
  core::Debug::Log("WorldSendError " + error);
  if (HubNet* net = HubNet::Current()) net->ShowNetworkError();
}

}  // namespace routine
