// Connections, the connect deadline, overdue requests and the reconnect chain.
#include <algorithm>

#include "core/ApplicationData.h"
#include "core/AssetManager.h"
#include "core/Debug.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/services/NetworkHub.h"
#include "core/services/NetworkPopups.h"
#include "core/services/Services.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "net/NetworkErrorActionManager.h"
#include "net/NetworkManager.h"
#include "net/NetworkServices.h"
#include "net/RecordAny.h"
#include "protocol/LoginCommands.h"
#include "protocol/LoginServerRecords.h"

namespace net {

namespace {

using core::services::NetGameState;
using core::services::NetPopup;
using packet_client2continent::CommandID;

using network_services::Hub;
using network_services::Ui;
core::services::NetworkWorld* World() {
  return core::services::Get<core::services::NetworkWorld>();
}

// With no UI service the state reads as None, which InLoginOrStart takes for "past the login", so
// a lost link then goes to the reconnect and not straight to the disconnect popup.
NetGameState State() {
  auto* ui = Ui();
  return ui ? ui->CurrentGameState() : NetGameState::None;
}

// Decides in FailSendPacket and ShowErrorPopup whether a lost link may be rebuilt. In these two
// states it may not: the requests are lost and the popup offers a restart.
bool InLoginOrStart() {
  const NetGameState s = State();
  return s == NetGameState::Login || s == NetGameState::GameStart;
}

// The reconnect redoes these itself; they are never re-sent.
bool IsChainCommand(CommandID c) {
  return c == CommandID::GetServerVersions || c == CommandID::Login;
}

}  // namespace

// One wait serves four deadlines: the packet wait handed to a new connection, the age at which a
// request counts as overdue, the stall limit of a partial frame, and the timeout of the login
// server's HTTP calls. It changes as soon as isLoginStateComplete does, also for requests already
// under way, since the overdue check reads it anew.
float NetworkManager::GetPacketWaitSec() const {
  return static_cast<float>(core::GameData::isLoginStateComplete
                                ? core::GameConst::PacketWaitSec
                                : core::GameConst::PacketWaitSecOnLogin);
}

bool NetworkManager::MainConnected() const {
  return mainConnection_ && mainConnection_->Connected();
}

// Main and sub links draw their serials from one counter, so a replaced link can be told from its
// successor even when all else looks the same. The serial is a reference to the caller's field and
// is written before Connect runs, so whatever Connect reports already finds the new value there.
std::shared_ptr<Connection> NetworkManager::NewConnection(const std::string& ip, uint16_t port,
                                                          uint64_t& serial) {
  auto conn = std::make_shared<Connection>();
  serial = ++nextSerial_;
  ConnectOptions options;
  // Seconds to whole milliseconds, the fraction cut off: 2.5 becomes 2500. The value is taken
  // once, at connect time.
  options.packetWait = std::chrono::milliseconds(static_cast<int64_t>(GetPacketWaitSec() * 1000));
  // The deadline is kept here, on the engine's clock, so that it is testable and acted on in
  // the frame.
  options.firstBytesDeadline = false;
  // With both deadlines off, an incomplete frame is timed by UpdatePartialFrame. Dropping that
  // step would leave a stalled link open.
  options.frameDeadline = false;
  conn->Connect(*client_, ip, port, options);
  return conn;
}

// Gives no result: success arrives as OnConnect, and UpdateConnect then runs the callback in a
// later frame step, while failure arrives through FailToConnect. connectCallBack_ is a single slot
// shared with StartSubConnect, so a second connect of either kind replaces a callback that is
// still waiting.
void NetworkManager::StartMainConnect(const std::string& ip, uint16_t port,
                                      core::voidDelegate callback) {
  core::Debug::Log("ip : " + ip + ", port : " + std::to_string(port));
  connectCallBack_ = std::move(callback);
  if (mainConnection_) {
    // Replaced, never reused; the old one must not report its close as a failure.
    auto old = std::move(mainConnection_);
    // The move has already emptied mainConnection_, so code reached while the old link is torn
    // down sees no main connection instead of a dying one.
    old.reset();
  }
  mainConnection_ = NewConnection(ip, port, mainSerial_);
}

// Unlike the main connect, this one answers at once: Connected() is read as soon as NewConnection
// returns. On false both the link and the callback are dropped, so the caller has to handle the
// failure itself; on true the callback still waits for UpdateConnect.
bool NetworkManager::StartSubConnect(const std::string& ip, uint16_t port,
                                     core::voidDelegate callback) {
  core::Debug::Log("ip : " + ip + ", port : " + std::to_string(port));
  connectCallBack_ = std::move(callback);
  subConnection_.reset();
  // Marks this thread for the length of the connect call. FailToConnect compares the mark with its
  // own thread and ignores a refusal reported from inside the call; otherwise a refused sub link
  // would raise closedSocket_ and tear down the main one. The default id set afterwards matches no
  // running thread.
  subConnectThread_ = std::this_thread::get_id();
  subConnection_ = NewConnection(ip, port, subSerial_);
  subConnectThread_ = std::thread::id{};
  if (subConnection_->Connected()) return true;
  engine::log::Warning("NetworkManager: the sub connection to " + ip + ":" + std::to_string(port) +
                       " failed");
  subConnection_.reset();
  connectCallBack_ = nullptr;
  return false;
}

// Closes both links and the state that belongs to them. The order counts: queued replies are
// handed out while the connection still exists, and the books are cleared after that, so a reply
// that did arrive still finds its request.
void NetworkManager::CloseMainConnection() {
  StopGetServerTickTimer();
  if (mainConnection_) {
    // Replies that arrived before the close are still handed out.
    drainingSerial_ = mainSerial_;
    if (client_) client_->ProcessQueuedRecvPackets(*mainConnection_);
    drainingSerial_ = 0;
    mainConnection_->Close();
    mainConnection_.reset();
  }
  // A loss reported up to here belongs to the link just closed on purpose, so it is forgotten and
  // UpdateClosedSocket does not start a reconnect for it. A caller that wants a failure handled
  // must raise it after this function, as OpenOverResponseTimePopup does.
  closedSocket_ = false;
  Clear();
  CloseSubConnection();
  core::GameData::bLoginState = false;
}

// Also ends the observing state in the world service. Whoever needs the observed continent's
// number later has to read it before this call.
void NetworkManager::CloseSubConnection() {
  subConnection_.reset();  // destruction closes without telling anyone
  if (auto* world = World()) world->ClearObservedContinent();
}

// ---- I/O-thread entry points ---------------------------------------------------------------

void NetworkManager::OnConnect() { isConnect_ = true; }

void NetworkManager::FailToConnect() { FailToConnect(nullptr); }

// Only records the failure: the popup or the reconnect follows when UpdateClosedSocket runs in the
// frame. The request, if there is one, is the one that could not be sent; it waits in
// socketRemain_ until ShowErrorPopup collects it.
void NetworkManager::FailToConnect(const RemainReqPtr& req) {
  // A refused sub connect is its caller's to handle; the main link is fine.
  if (subConnectThread_.load() == std::this_thread::get_id()) return;
  core::Debug::Log("FailToConnect !! isfail to connect = true");
  if (req) {
    std::lock_guard<std::mutex> lock(socketMutex_);
    socketRemain_.push_back(req);
  }
  core::Debug::Log(std::string("FailToConnect(RemainReq _RemainReq) !! isfail to connect = true, "
                               "remain Req is null ") +
                   (req ? "False" : "True"));
  // Raised after the request is queued, so a frame that sees the flag also finds the request in
  // socketRemain_.
  closedSocket_ = true;
}

// Leaves a note for UpdateDelayConnecting, which starts the countdown on the engine's clock in its
// next run. Clearing delayEnd_ drops an earlier end that was not yet handled, which would
// otherwise cancel this new wait.
void NetworkManager::StartDelayConnecting(std::chrono::milliseconds wait) {
  std::lock_guard<std::mutex> lock(socketMutex_);
  delayArm_ = true;
  delayEnd_ = false;
  delayWait_ = wait;
}

void NetworkManager::EndDelayConnecting() {
  std::lock_guard<std::mutex> lock(socketMutex_);
  delayEnd_ = true;
}

// ---- Frame steps ----------------------------------------------------------------------------

void NetworkManager::UpdateConnect() {
  // The exchange reads and clears the flag in one step, so several OnConnect calls before this
  // frame lead to one callback, and one that comes later is kept for the next frame.
  if (!isConnect_.exchange(false)) return;
  core::Debug::Log(std::string("connect 콜백 함수 호출! ") + (connectCallBack_ ? "True" : "False"));
  // Called through a copy because the callback may itself start a connect, which overwrites
  // connectCallBack_ while the old function is still running.
  core::voidDelegate callback = connectCallBack_;
  if (callback) callback();
}

// Picks the answer to a lost link. During a move between continents the game restarts without
// asking; after a request ran out of retries the player is told first and OK restarts; in the
// other cases ShowErrorPopup tries the reconnect.
void NetworkManager::UpdateClosedSocket() {
  if (!closedSocket_.exchange(false)) return;
  // The flag is already consumed, so a loss during a double login is dropped for good: the game is
  // about to quit and a reconnect would compete with the other login.
  if (isDoubleLoginState) return;
  if (auto* world = World(); world && world->IsMovingContinent()) {
    SelectReConnect();
  } else if (checkOverResponseTime) {
    // Used up here, so that the next lost link is handled as an ordinary one.
    checkOverResponseTime = false;
    ShowErrorPopup(
        NetworkErrorActionManager::Text(NetworkErrorActionManager::kNetworkErrorSheet, 100014),
        [this] { SelectReConnect(); });
  } else {
    core::Debug::Log("UPdate Close Socket");
    ShowErrorPopup();
  }
}

// Collects the requests that waited longer than the packet wait and passes them to FailSendPacket
// together. Nothing is re-sent on the old link: an overdue reply counts as a sign that the link is
// bad, so the link is rebuilt and RspLogin sends the requests again.
void NetworkManager::UpdateRetrySendPacket() {
  if (!client_ || !mainConnection_) return;
  auto* world = World();
  // While a continent is observed but its sub link is not there, lateness is not judged.
  if (world && world->IsObservingContinent() && !subConnection_) return;
  // An error popup already waits for the player's answer, so no reconnect is started behind it,
  // and the connect indicator is taken away.
  if (auto* ui = Ui();
      ui && (ui->IsPopupOpen(NetPopup::NetworkError) || ui->IsPopupOpen(NetPopup::SdkError))) {
    ui->ClosePopup(NetPopup::ConnectIndicator);
    return;
  }
  // A flood of pushes can hold replies in the received backlog, already here but not yet read:
  // a request is late only once the backlog before it has been drained.
  if (mainConnection_->QueuedBytes() > 0 || (subConnection_ && subConnection_->QueuedBytes() > 0))
    return;
  requestInfoList.GetDelayedRetryTimeContinentRequest(Now(), GetPacketWaitSec(), lateScratch_);
  if (lateScratch_.empty()) return;
  if (core::ApplicationData::bShowDebugLog()) {
    const float now = Now();
    const auto flag = [](bool b) { return b ? "True" : "False"; };
    std::string line = "late requests: wait " + std::to_string(GetPacketWaitSec()) + " now " +
                       std::to_string(now) + " count " + std::to_string(lateScratch_.size()) +
                       " preload " + flag(core::GameData::isPreLoadDataComplete) + " purchase " +
                       flag(core::GameData::isGetPurchaseItemsComplete);
    for (uint16_t id : lateScratch_) {
      const RequestInfoList::RequestInfo* info = requestInfoList.Find(id);
      if (!info) continue;
      // The record with the payload is kept apart from the timing entry and the two share the id,
      // so either may be absent; the log then says "null".
      auto it = std::find_if(liRemainReq.begin(), liRemainReq.end(),
                             [id](const std::shared_ptr<RemainReq>& r) { return r->tid == id; });
      line += "\n  " + base::EnumName(info->packid) + " sent " + std::to_string(info->sec) +
              " tid " + std::to_string(id) + " " +
              (it != liRemainReq.end() ? RecordText((*it)->request) : std::string("null"));
    }
    core::Debug::Log(line);
    debugLog.ShowLoginDebug();
  }
  // Every request overdue in this frame rides on one reconnect.
  std::vector<std::shared_ptr<RemainReq>> batch;
  for (uint16_t id : lateScratch_) {
    auto it = std::find_if(liRemainReq.begin(), liRemainReq.end(),
                           [id](const std::shared_ptr<RemainReq>& r) { return r->tid == id; });
    // Without a remaining record there is nothing to send again, so the id is passed over.
    if (it == liRemainReq.end()) continue;
    // A shared_ptr of its own, so the record outlives the removal from liRemainReq.
    std::shared_ptr<RemainReq> req = *it;
    core::Debug::Log("matchRemainReq.retryCount >= GameConst.PacketRetryCount " +
                     std::to_string(req->retryCount) + " " +
                     std::to_string(core::GameConst::PacketRetryCount));
    // retryCount belongs to the request and survives the reconnect, because RspLogin hands it back
    // to Send. With a PacketRetryCount of 2, a request found late with count 0 or 1 is batched and
    // raised to 1 or 2; found late a third time it has 2 and ends in the popup, and the rest of
    // the late list is not looked at.
    if (req->retryCount >= core::GameConst::PacketRetryCount) {
      core::Debug::Log(base::EnumName(req->packid) + " " + std::to_string(req->tid) +
                       " re connect because this packet");
      // The batch is lost with the link the popup closes.
      for (const auto& b : batch) LoseRequest(*b, "left unanswered");
      OpenOverResponseTimePopup();
      return;
    }
    RemoveAwaited(id);
    ++req->retryCount;
    batch.push_back(std::move(req));
  }
  if (!batch.empty()) FailSendPacket(std::move(batch));
}

void NetworkManager::UpdateDelayConnecting() {
  const double now = GetEngine().GetClock().Now();
  {
    std::lock_guard<std::mutex> lock(socketMutex_);
    if (delayArm_) {
      delayArm_ = false;
      delayConnecting_ = now + std::chrono::duration<double>(delayWait_).count();
    }
    // Handled after the arming: when a wait was started and ended between two frames both notes
    // are set, and the end has to win. The other order would leave a deadline running for a
    // connect that is already over.
    if (delayEnd_) {
      delayEnd_ = false;
      delayConnecting_ = 0;
    }
  }
  if (delayConnecting_ != 0 && delayConnecting_ < now) {
    core::Debug::Log(std::to_string(now) + " 대기 했음");
    delayConnecting_ = 0;
    // A wait that ran out is treated like a closed socket, so UpdateClosedSocket decides what
    // follows.
    FailToConnect();
  }
}

// PartialFrameId is 0 when no frame is half read.
bool NetworkManager::MainFrameInProgress() const {
  return mainConnection_ && mainConnection_->PartialFrameId() != 0;
}

// A frame that started and then stalled would keep the link "connected" for good: past the
// packet wait the link is closed, which reports it lost and runs the usual reconnect.
void NetworkManager::UpdatePartialFrame() {
  // A missing or closed link reads as id 0, the same as a link with no frame under way, so neither
  // can time out below.
  const uint64_t id =
      mainConnection_ && mainConnection_->Connected() ? mainConnection_->PartialFrameId() : 0;
  const double now = GetEngine().GetClock().Now();
  // A different frame or a different link starts the measurement again. The serial is needed
  // because a new link may show the same frame id as the old one. With a wait of 10 s, a frame
  // first seen at 20.0 is still tolerated at 30.0 and closes the link on the first check after
  // that.
  if (id != partialFrameId_ || mainSerial_ != partialFrameLink_) {
    partialFrameId_ = id;
    partialFrameLink_ = mainSerial_;
    partialFrameSince_ = now;
    return;
  }
  if (id == 0 || now - partialFrameSince_ <= GetPacketWaitSec()) return;
  engine::log::Warning("NetworkManager: a frame stayed incomplete for " +
                       std::to_string(GetPacketWaitSec()) + " s; the link is lost");
  partialFrameId_ = 0;
  mainConnection_->Close();
}

// The failure is raised after the close because CloseMainConnection clears closedSocket_; the
// other way round UpdateClosedSocket would not see it. checkOverResponseTime then makes it show
// the overdue text with a restart instead of counting another reconnect.
void NetworkManager::OpenOverResponseTimePopup() {
  CloseMainConnection();
  core::Debug::Log("OpenOverResponseTimePopup fail to connect");
  FailToConnect();
  checkOverResponseTime = true;
}

// ---- Reconnect ------------------------------------------------------------------------------

void NetworkManager::FailSendPacket(std::vector<std::shared_ptr<RemainReq>> reqs) {
  // Whatever it carries leaves the books: it is re-sent under a new id or lost.
  for (const auto& r : reqs) RemoveAwaited(r->tid);
  // First of the ways out of this function: no reconnect during the login, the requests are
  // reported lost and the popup offers a restart.
  if (InLoginOrStart()) {
    core::Debug::Log("FailSendPacket!! 로그인, 게임스타트, 타이틀");
    for (const auto& r : reqs) LoseRequest(*r, "the link failed during the login");
    reconnectCount = 0;
    OpenDisconnectPopup();
    return;
  }
  // Holds for the pause and up to the start of the world login call, after which the routine is
  // finished. A failure in a later step of the chain, such as a refused connect, therefore falls
  // through and counts as a new attempt.
  if (failReconnect && reconnectRoutine_.IsRunning()) {
    // A reconnect is already pausing or under way: these requests ride along with it rather
    // than counting a second attempt or restarting the pause.
    for (auto& r : reqs) {
      if (IsChainCommand(r->packid)) continue;
      // Compares pointers, so one record is queued once even if two paths report it. A second
      // entry would make RspLogin send the same request twice.
      if (std::find(pendingResend_.begin(), pendingResend_.end(), r) == pendingResend_.end()) {
        pendingResend_.push_back(std::move(r));
      }
    }
    return;
  }
  // Asked only at the start of a chain. A successful re-login resets reconnectCount, so that count
  // alone would not stop a link that drops right after each login; the streak does. With
  // maxReconnectCount at 3, four re-logins in a row that do not hold bring the streak to 4, and
  // the next loss gives up here.
  if (reconnectCount == 0 && UnheldRelinks() > maxReconnectCount) {
    // The link falls after every re-login: trying again at once would never end.
    core::Debug::Log("FailSendPacket!! the link fell after " + std::to_string(relinkStreak_) +
                     " re-logins in a row");
    engine::log::Warning("reconnect: the link fell after each of " + std::to_string(relinkStreak_) +
                         " re-logins; giving up");
    for (const auto& r : reqs) LoseRequest(*r, "the link does not hold");
    // Forgets the streak, so a later chain begins with the shortest pause. The -1 is what
    // UnheldRelinks reads as "no re-login yet".
    relinkStreak_ = 0;
    relinkedAt_ = -1;
    OpenDisconnectPopup();
    return;
  }
  // The count is compared before it is raised, so a maxReconnectCount of 3 allows four attempts,
  // started at counts 0, 1, 2 and 3; the next failure finds 4 and falls through to the popup.
  // ShowErrorPopup tests the same bound, and the two must stay alike.
  if (reconnectCount <= maxReconnectCount) {
    if (isDoubleLoginState) return;
    ++reconnectCount;
    core::Debug::Log("FailSendPacket!! 재연결 스타트 " + std::to_string(reconnectCount));
    for (auto& r : reqs) {
      if (IsChainCommand(r->packid)) continue;  // the new attempt sends its own
      if (std::find(pendingResend_.begin(), pendingResend_.end(), r) == pendingResend_.end()) {
        pendingResend_.push_back(std::move(r));
      }
    }
    reconnectRoutine_.Stop();
    // Stopping the routine does not recall an HTTP call or a connect it has already started. Their
    // callbacks carry the number of their own attempt, and each step returns at once when it is no
    // longer the current one, so two attempts cannot both drive the login.
    const uint64_t generation = ++reconnectGeneration_;
    reconnectRoutine_ = StartRoutine(CoroutineReconnect(this, generation));
    return;
  }
  core::Debug::Log("FailSendPacket!! 반복횟수 넘음 " + std::to_string(reconnectCount) + " " +
                   std::to_string(maxReconnectCount));
  for (const auto& r : reqs) LoseRequest(*r, "no reconnect left");
  // Back to zero before the popup, so that the next lost link has its full number of attempts
  // again.
  reconnectCount = 0;
  OpenDisconnectPopup();
}

// The end of a chain that failed for good. Raising the generation turns replies still on their way
// into no-ops, and the requests that were riding along are reported lost, so their senders are not
// left waiting. OK in the popup restarts the game.
void NetworkManager::OpenDisconnectPopup() {
  // The chain is over: nothing waits for it any more.
  failReconnect = false;
  ++reconnectGeneration_;
  reconnectRoutine_.Stop();
  for (const auto& r : pendingResend_) LoseRequest(*r, "the reconnect failed");
  pendingResend_.clear();
  core::Debug::Log("Network Error popup SetDisconnectPopup In!!");
  ShowErrorPopup(
      NetworkErrorActionManager::Text(NetworkErrorActionManager::kNetworkErrorSheet, 10001),
      [this] { SelectReConnect(); });
}

// Shows nothing as long as attempts are left: it then hands the requests that failed on the socket
// to FailSendPacket, which starts the reconnect. The list may be empty, and the reconnect still
// runs. A popup appears during the login or once the attempts are used up.
void NetworkManager::ShowErrorPopup() {
  if (!InLoginOrStart() && reconnectCount <= maxReconnectCount) {
    core::Debug::Log("reconnec count ++ " + std::to_string(reconnectCount));
    std::vector<std::shared_ptr<RemainReq>> taken;
    {
      // The list is swapped out so that the lock is held just for that moment; FailToConnect may
      // add to it from another thread.
      std::lock_guard<std::mutex> lock(socketMutex_);
      taken.swap(socketRemain_);
    }
    FailSendPacket(std::move(taken));
    return;
  }
  core::Debug::Log(InLoginOrStart() ? "Show Error Popup In Title"
                                    : "Show Error Popup Over reconnect Count");
  {
    std::lock_guard<std::mutex> lock(socketMutex_);
    // Moved over so that OpenDisconnectPopup reports these as lost too, together with those
    // already waiting for the reconnect.
    for (const auto& r : socketRemain_) pendingResend_.push_back(r);
    socketRemain_.clear();
  }
  reconnectCount = 0;
  OpenDisconnectPopup();
}

void NetworkManager::ShowErrorPopup(const std::string& text, core::voidDelegate ok) {
  NetworkErrorActionManager::ShowErrorPopup(text, std::move(ok));
}

// Does not reconnect: it asks the UI for the Restart state, which begins the game anew. The
// reconnect proper is CoroutineReconnect.
void NetworkManager::SelectReConnect() {
  core::Debug::Log("connect 가 끊어졌음. " + std::to_string(requestInfoList.Count()) + " " +
                   std::to_string(liRemainReq.size()) + " " + std::to_string(liRspTID.size()));
  if (auto* ui = Ui(); ui && ui->CurrentGameState() == core::services::NetGameState::Login) {
    if (core::AssetManager::HasInstance()) {
      core::AssetManager* assets = core::AssetManager::instance();
      // A restart from the login state with the bundles only partly loaded drops them first, so
      // that loading does not continue on a half-filled set.
      if (!assets->IsLoadAllAssetBundle) assets->UnloadAssetBundle();
    }
  }
  if (auto* ui = Ui()) ui->ChangeGameState(core::services::NetStateChange::Restart);
}

// Forgets the waiting requests without LoseRequest, unlike OpenDisconnectPopup. The generation,
// the routine and reconnectCount stay as they are.
void NetworkManager::ClearReconnect() {
  core::Debug::Log("Clear Reconnect!!!");
  failReconnect = false;
  observeContinentNum = 0;
  pendingResend_.clear();
  {
    std::lock_guard<std::mutex> lock(socketMutex_);
    socketRemain_.clear();
  }
  existSubConnect = false;
}

// Every failed step of the chain ends here. With tryAgain the next attempt starts, or the popup
// opens if none is left; without it the chain stops quietly and its requests are lost. A call from
// an outdated attempt has no effect.
void NetworkManager::EndReconnectChain(uint64_t generation, bool tryAgain) {
  if (generation != reconnectGeneration_) return;
  // Cleared before ShowErrorPopup: one caller is the reconnect routine itself, still running, and
  // with the flag set FailSendPacket would queue the requests for that routine and start no new
  // attempt.
  failReconnect = false;
  if (tryAgain) {
    ShowErrorPopup();
    return;
  }
  // The chain stopped on a server error that its own action reports.
  ++reconnectGeneration_;
  for (const auto& r : pendingResend_) LoseRequest(*r, "the reconnect was refused");
  pendingResend_.clear();
}

// First link of the chain: pause, close, world login, main connect, server versions, continent
// login, RspLogin. Each later step is started by the callback of the one before it and carries the
// generation along.
engine::Routine NetworkManager::CoroutineReconnect(NetworkManager* self, uint64_t generation) {
  auto* world = World();
  self->existSubConnect = world && world->IsObservingContinent();
  core::Debug::Log(std::string("CoroutineReconnect observe ") +
                   (self->existSubConnect ? "True" : "False"));
  self->failReconnect = true;
  // Read before the close further down, because CloseMainConnection also clears the observed
  // continent. RspLogin uses the number to observe it again.
  if (self->existSubConnect) self->observeContinentNum = world->ObservedContinentNumber();

  const float pause = self->ReconnectDelay();
  co_await engine::WaitSeconds{pause};

  self->CloseMainConnection();
  core::Debug::Log("FailSendPacket!! reset world login");
  // The test login needs the bypass switch and a server other than Update and LiveClone.
  // WorldSendRaw checks the server once more by its own rule.
  const bool bypass = core::ApplicationData::bBypassSDK &&
                      self->GameServer() != eGameServer::Update &&
                      self->GameServer() != eGameServer::LiveClone;
  const WorldPacketType op =
      bypass ? WorldPacketType::LoginByExtAuthForTest : WorldPacketType::LoginByExtAuth;
  const std::shared_ptr<packet_client2login::ReqLoginByExtAuthkey> login =
      core::GameData::worldLoginData;
  if (!login) {
    engine::log::Error("NetworkManager: no login request to reconnect with");
    self->EndReconnectChain(generation, true);
    co_return;
  }
  // The three callbacks part the outcomes: a reply goes on to the connect, a failed or unreadable
  // call tries again, and an error sent by the server ends the chain, since asking again would not
  // change the answer.
  self->WorldSendRaw(
      op, base::ToJsonText(*login), base::ToLogText(*login), std::any(login),
      [self, generation](const std::any&, const std::any& reply) {
        self->ReqStartMainConnect(generation, reply);
      },
      [self, generation, op](const std::string&) {
        core::Debug::Log(op == WorldPacketType::LoginByExtAuth
                             ? "FailSendPacket!! Reconnect LoginByExtAuth"
                             : "FailSendPacket!! Reconnect LoginByExtAuthForTest");
        self->EndReconnectChain(generation, true);
      },
      [self, generation] { self->EndReconnectChain(generation, false); });
}

void NetworkManager::ReqStartMainConnect(uint64_t generation, const std::any& reply) {
  if (generation != reconnectGeneration_) return;
  core::Debug::Log("FailSendPacket!! reset start main connect");
  // The pointer form of any_cast gives null for another type instead of throwing, so a wrong reply
  // becomes an ordinary failure with a fault text.
  const auto* rsp =
      std::any_cast<std::shared_ptr<packet_client2login::RspLoginByExtAuthkey>>(&reply);
  std::string fault;
  const std::optional<HostPort> hp = ContinentAddressOf(rsp ? *rsp : nullptr, fault);
  if (!hp) {
    engine::log::Error("NetworkManager: " + fault);
    EndReconnectChain(generation, true);
    return;
  }
  // The chain goes on when UpdateConnect runs this callback. If the connect fails, the callback
  // does not run, and the failure comes back through UpdateClosedSocket as a new attempt.
  StartMainConnect(hp->host, hp->port, [this, generation] { ReqGetServerVersions(generation); });
}

void NetworkManager::ReqGetServerVersions(uint64_t generation) {
  if (generation != reconnectGeneration_) return;
  core::Debug::Log("FailSendPacket!! reset get server versions");
  // Its errors end the chain, so it sees them itself.
  Send(
      CommandID::GetServerVersions, packet_client2continent::ReqGetServerVersions_data{},
      [this, generation](const std::any&, const std::any& reply) {
        RspGetServerVersions(generation, reply);
      },
      SendType::NotUseCommonErrorAction);
}

void NetworkManager::RspGetServerVersions(uint64_t generation, const std::any& reply) {
  if (generation != reconnectGeneration_) return;
  const auto* rsp =
      std::any_cast<std::shared_ptr<packet_client2continent::RspGetServerVersions_data>>(&reply);
  if (!rsp || !*rsp) {
    EndReconnectChain(generation, true);
    return;
  }
  if (IsError(CommandID::GetServerVersions, (*rsp)->Error, true)) {
    // Of the server's errors, EC_Disconnect alone is worth another attempt; the others end the
    // chain.
    EndReconnectChain(generation, (*rsp)->Error == nDataTables::ErrorCode::EC_Disconnect);
    return;
  }
  core::Debug::Log("FailSendPacket!! reset continent login");
  core::GameData::rspGetServerVersions = *rsp;
  auto* hub = Hub();
  if (!hub) {
    EndReconnectChain(generation, true);
    return;
  }
  hub->ReqLogin([this, generation] { RspLogin(generation); },
                [this, generation] { EndReconnectChain(generation, false); });
}

// Last step: the link is up and logged in, so the waiting requests are sent again, the data that
// may have changed meanwhile is requested, and the counters of the chain are settled.
void NetworkManager::RspLogin(uint64_t generation) {
  if (generation != reconnectGeneration_) return;
  failReconnect = false;
  auto* ui = Ui();
  auto* hub = Hub();
  if (ui) ui->SetInputBlocked(false);
  std::vector<std::shared_ptr<RemainReq>> resend;
  // Taken out of the member first. A Send below that fails may queue requests in pendingResend_
  // again, and that must not alter the list being walked.
  resend.swap(pendingResend_);
  // Requests are not repeated for a player who was observing: the observed continent is opened
  // again and the old requests are reported lost.
  if (existSubConnect) {
    core::Debug::Log("FailSendPacket!! reconnect success!!!!!! observe login");
    if (hub) hub->ReqObserveOtherContinent(observeContinentNum);
    for (const auto& r : resend) LoseRequest(*r, "not re-sent after observing again");
  } else {
    if (!resend.empty()) {
      core::Debug::Log("FailSendPacket!! reconnect success!!!!!! remain req not null");
      for (const auto& r : resend) {
        core::NetworkCallBack original = r->callback;
        // The original callback runs first, and may be empty; the hub is told after it. Each
        // re-sent request wraps its own callback, so the hub hears once per reply.
        core::NetworkCallBack again = [original](const std::any& req, const std::any& rsp) {
          if (original) original(req, rsp);
          if (auto* h = Hub()) h->NotifyFinishReconnect();
        };
        // A new id, since the old one has left the books, but the old retryCount: starting again
        // from 0 would let a request that is never answered cause reconnects without end.
        Send(r->packid, r->request, std::move(again), r->sendType, r->clientType, NextTid(),
             r->retryCount);
      }
    } else {
      core::Debug::Log("FailSendPacket!! reconnect success!!!!!! remain req null");
    }
    if (hub && State() == NetGameState::Field) hub->NotifyOnReturnMyContinent();
  }
  if (hub && core::GameData::isLoginStateComplete) {
    hub->ReqRecentChatting(nDataTables::ChattingType::CTT_Continent);
    if (hub->IsInAlliance()) hub->ReqRecentChatting(nDataTables::ChattingType::CTT_Alliance);
    hub->ReqMarchList();
    hub->ReqTroopInTown();
    if (State() == NetGameState::Field) {
      hub->ReqFieldViewport();
    } else if (State() == NetGameState::WorldConquest) {
      // True when at least one re-sent request is something other than ConquestExplore. With
      // nothing re-sent, or explores alone, the extra refresh is skipped.
      const bool resentOther = std::any_of(resend.begin(), resend.end(), [](const auto& r) {
        return r->packid != CommandID::ConquestExplore;
      });
      if (resentOther) hub->WorldConquestAfterReconnect();
    }
    hub->ReqSingleMarchStaying();
    hub->RestartPeriodTimer();
  }
  reconnectCount = 0;
  // An observed continent that keeps cutting its link has a back-off of its own.
  if (!existSubConnect) {
    // The old relinkedAt_ must be read before it is overwritten, or the previous link would seem
    // to have lasted no time at all. If it held for stableLinkSec the streak starts over at 1,
    // otherwise it grows by one.
    relinkStreak_ = UnheldRelinks() + 1;
    relinkedAt_ = GetEngine().GetClock().Now();
  }
  // CloseMainConnection stopped this timer at the start of the attempt.
  StartGetServerTickTimer();
}

// Number of re-logins in a row whose link did not last. It is 0 before the first one, and falls
// back to 0 once the present link has held for stableLinkSec, without anything having to reset it.
int32_t NetworkManager::UnheldRelinks() const {
  if (relinkedAt_ < 0) return 0;
  return GetEngine().GetClock().Now() - relinkedAt_ < stableLinkSec ? relinkStreak_ : 0;
}

// Doubles the pause for each re-login that did not hold. With a base of 2 s and a maximum of 20 s,
// streaks of 0 to 4 give 2, 4, 8, 16 and 20. The inner max keeps a base above the maximum: 30 with
// a maximum of 20 stays 30.
float NetworkManager::ReconnectDelay() const {
  float pause = reconnectDelaySec;
  for (int32_t i = 0; i < UnheldRelinks() && pause < reconnectDelayMaxSec; ++i) pause *= 2;
  return std::min(pause, std::max(reconnectDelaySec, reconnectDelayMaxSec));
}

// ---- Double login ---------------------------------------------------------------------------

void NetworkManager::OnNotiKickedByDoubleLogin() {
  // Set before anything else, since UpdateClosedSocket and FailSendPacket check it and then leave
  // the coming loss of the link alone.
  isDoubleLoginState = true;
  ShowErrorPopup(
      NetworkErrorActionManager::Text(NetworkErrorActionManager::kNetworkErrorSheet, 100003), [] {
        if (auto* hub = Hub()) hub->Quit();
      });
  // A repeated notice starts the wait again, so that a single quit is pending.
  doubleLoginRoutine_.Stop();
  doubleLoginRoutine_ = StartRoutine(DoubleLoginQuitCoroutine(this));
}

engine::Routine NetworkManager::DoubleLoginQuitCoroutine(NetworkManager* self) {
  co_await engine::WaitSeconds{core::GameConst::DoubleLoginQuitWaitSec};
  // Quits even if the popup is left unanswered, unless the state was cleared during the wait.
  if (self->isDoubleLoginState) {
    if (auto* hub = Hub()) hub->Quit();
  }
}

}  // namespace net
