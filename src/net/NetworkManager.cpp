/*
 * Sends requests to the game server, matches replies to them and dispatches notifications, driven
 * by FrameWork. A send gets a transaction id, is entered in requestInfoList (who awaits the reply)
 * and liRemainReq (what is still unanswered), then goes to the protocol client. Received replies
 * move to liRspTID, and UpdateCheckTID later hands them to the callback or the common error
 * action. Sends without a free id wait in waitingSends_; those made inside notification handlers
 * are merged through followUps_. Clear settles what a closed link left behind.
 */
#include "net/NetworkManager.h"

#include <algorithm>
#include <cstring>
#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "base/Format.h"
#include "core/ApplicationData.h"
#include "core/Debug.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/services/NetworkHub.h"
#include "core/services/NetworkPopups.h"
#include "core/services/Services.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "net/NetworkErrorActionManager.h"
#include "net/NotificationHandlers.h"
#include "net/RecordAny.h"
#include "net/wire/QuillSerializer.h"
#include "protocol/Dispatch.h"
#include "protocol/NotificationRecords.h"

namespace net {

namespace {

using core::services::NetPopup;
using packet_client2continent::CommandID;

core::services::NetworkPopups* Ui() { return core::services::Get<core::services::NetworkPopups>(); }
core::services::NetworkHub* Hub() { return core::services::Get<core::services::NetworkHub>(); }

// "The server sent a reply the game cannot use."
constexpr int kUnusableReplyKey = 100051;

// What may go out while the forced tutorial runs on simulated data.
constexpr CommandID kForcedTutorialCommands[] = {
    CommandID::GetServerVersions,    CommandID::Login,
    CommandID::ServerTick,           CommandID::SetForcedTutorialStep,
    CommandID::FinishForcedTutorial, CommandID::GetNoticeList,
    CommandID::SetLordOptionData,
};

// These commands go on the sub connection whatever connection type the caller names.
bool IsSubCommand(CommandID c) {
  return c == CommandID::ObserverLogin || c == CommandID::ObserverViewFO ||
         c == CommandID::ObserverViewSingleMarchList || c == CommandID::ObserverViewMultiMarchList;
}

// Only commands in this list may choose their connection; Send resets the choice to None for the
// others.
bool IsBothSendCommand(CommandID c) {
  return std::find(std::begin(NetworkDefine::possibleBothSendIDList),
                   std::end(NetworkDefine::possibleBothSendIDList),
                   c) != std::end(NetworkDefine::possibleBothSendIDList);
}

// A storm of frames leaves the allocator holding what it freed: once the link goes quiet after a
// large burst, the freed memory goes back to the system.
void ReleaseMemoryAfterBurst(std::size_t framesThisFrame) {
  constexpr std::size_t kLargeBurst = 20000;
  // Kept across calls, so a burst may span many frames. Reads of 8000, 8000 and 8000 add up to
  // 24000, and the first call with 0 frames then releases memory and starts again from 0; a burst
  // below 20000 is just forgotten.
  static std::size_t burst = 0;
  if (framesThisFrame > 0) {
    burst += framesThisFrame;
    return;
  }
  if (burst >= kLargeBurst) {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    engine::log::Info("NetworkManager: " + std::to_string(burst) +
                      " frames in one burst; freed memory released");
  }
  burst = 0;
}

}  // namespace

NetworkManager::NetworkManager() = default;
// The listener is detached before the connections go, so the client does not call back into a
// manager that is being destroyed.
NetworkManager::~NetworkManager() {
  if (client_) client_->SetListener(nullptr);
  mainConnection_.reset();
  subConnection_.reset();
}

// An HTTP client set earlier through SetHttpClient is kept, and so is a Transport service that is
// already registered. The client must exist before frames can be read: UpdateReceive returns at
// once without it.
void NetworkManager::Init() {
  client_ = std::make_unique<protocol::Client>(this);
  client_->SetDebugWriter(&core::nQorDebug::QorDebug::Log);
  if (!http_) http_ = std::make_unique<engine::HttpClient>(GetEngine().GetClock());
  // Only a starting size: SetNotificationHandler grows the table when a larger id is registered.
  notificationHandlers_.resize(base::EnumCount<NotiID>() + 64);
  InstallNotificationHandlers(*this);
  lateScratch_.reserve(256);
  if (!core::services::Get<core::services::Transport>()) {
    core::services::Set<core::services::Transport>(this);
  }
}

void NetworkManager::OnDestroy() {
  // The Transport slot is cleared only if it still points here; another object registered there
  // stays.
  if (core::services::Get<core::services::Transport>() == this) {
    core::services::Set<core::services::Transport>(nullptr);
  }
  if (client_) client_->SetListener(nullptr);
  mainConnection_.reset();
  subConnection_.reset();
  http_.reset();
  MonoSingleton::OnDestroy();
}

void NetworkManager::OnApplicationQuit() {
  if (mainConnection_) {
    // Set before Close, so that a send set off by the closing is refused by Send instead of going
    // out on the dying link.
    checkApplicationQuit = true;
    mainConnection_->Close();
    mainConnection_.reset();
  }
  if (auto* world = core::services::Get<core::services::NetworkWorld>()) {
    world->ClearChatLordProfiles();
  }
  MonoSingleton::OnApplicationQuit();
}

void NetworkManager::Update() { FrameWork(); }

// The order decides when things happen. Replies are dispatched before new frames are read, so a
// reply read in this call reaches its callback in the next one at the earliest. Waiting sends come
// last and can take the ids that the dispatch has just freed.
void NetworkManager::FrameWork() {
  if (http_) http_->Poll();
  UpdateConnect();
  UpdateCheckTID();
  UpdateClosedSocket();
  UpdateReceive();
  UpdateRetrySendPacket();
  UpdateDelayConnecting();
  UpdatePartialFrame();
  UpdateFollowUps();
  UpdateWaitingSends();
}

float NetworkManager::Now() const { return static_cast<float>(GetEngine().RealtimeSinceStartup()); }

// An id has either a plain handler or a bits handler, so registering one here removes a bits
// handler of the same id. A null handler just unregisters.
void NetworkManager::SetNotificationHandler(NotiID id, NotificationHandler handler) {
  const auto i = static_cast<std::size_t>(id);
  if (i >= notificationHandlers_.size()) notificationHandlers_.resize(i + 1);
  notificationHandlers_[i] = std::move(handler);
  std::erase_if(bitsHandlers_, [id](const BitsHandler& h) { return h.id == id; });
}

void NetworkManager::SetHttpClient(std::unique_ptr<engine::HttpClient> client) {
  http_ = std::move(client);
}

engine::HttpClient& NetworkManager::Http() {
  if (!http_) http_ = std::make_unique<engine::HttpClient>(GetEngine().GetClock());
  return *http_;
}

// The first call clears both kinds of handler for the id. Without it a second registration would
// have no effect, because OnNotification stops at the first bits handler it finds.
void NetworkManager::SetBitsNotificationHandler(
    NotiID id, std::function<uint64_t(const protocol::AnyRecord&)> bitsOf,
    std::function<void(uint64_t)> act) {
  SetNotificationHandler(id, nullptr);
  bitsHandlers_.push_back(BitsHandler{id, std::move(bitsOf), std::move(act)});
}

// UpdateReceive calls this after its reading, so a bit that has acted may act again with the next
// frame's notifications.
void NetworkManager::ForgetActedBits() {
  for (BitsHandler& h : bitsHandlers_) h.acted = 0;
}

bool NetworkManager::IsNetworkManagerInitialized() const { return IsInitialized(); }
bool NetworkManager::SaveDebug() const { return core::GameData::SaveDebug; }
bool NetworkManager::IsLoginStateComplete() const { return core::GameData::isLoginStateComplete; }
// Without the hub the tutorial counts as not running, and Send does not restrict the commands.
bool NetworkManager::IsForcedTutoState() const {
  auto* hub = Hub();
  return hub && hub->IsForcedTutoState();
}

// ---- Sending --------------------------------------------------------------------------------

bool NetworkManager::Drop(CommandID command, uint16_t id, const char* why) {
  // The result is false so that Send can log the reason and refuse in a single return statement.
  // The callback is not run.
  engine::log::Warning("NetworkManager: " + base::EnumName(command) + " (tid " +
                       std::to_string(id) + ") not sent: " + why);
  return false;
}

// Logs one line per command and reconnect. A new reconnectGeneration_ wipes the marks, so the same
// command is reported again in the next reconnect. The send is refused in either case.
bool NetworkManager::DropWhileReconnecting(CommandID command, uint16_t id) {
  if (droppedGeneration_ != reconnectGeneration_) {
    droppedGeneration_ = reconnectGeneration_;
    droppedLogged_.assign(droppedLogged_.size(), false);
  }
  const auto i = static_cast<std::size_t>(command);
  if (i >= droppedLogged_.size()) droppedLogged_.resize(i + 1, false);
  if (droppedLogged_[i]) return false;
  droppedLogged_[i] = true;
  return Drop(command, id, "a reconnect is running (further ones are not logged)");
}

uint16_t NetworkManager::NextTid() {
  // An id still awaited is never reused: a reply to it would go to the wrong request.
  for (std::size_t i = 0; i < RequestInfoList::kTidCount; ++i) {
    if (!requestInfoList.Find(++tid)) return tid;
  }
  // Reached only when no free id was found. The senders here test Full() first; otherwise Send
  // would refuse the id, because requestInfoList does not accept one that is still awaited.
  return ++tid;
}

// followUpScope_ is above 0 while a notification handler runs. What the handler sends then goes
// through the merging path, so a storm of pushes does not become a storm of equal requests.
void NetworkManager::SendRecord(CommandID command, protocol::AnyRecord record,
                                core::NetworkCallBack callback, SendType sendType,
                                NetworkClientType clientType) {
  if (followUpScope_ > 0) {
    SendFollowUp(command, std::move(record), std::move(callback), sendType, clientType);
    return;
  }
  SendWithNewTid(command, std::move(record), std::move(callback), sendType, clientType);
}

// Returns the serial of the awaited request, which tells it apart from a later request with the
// same id. The result is 0 when the request was put in the queue, was refused, or is no longer
// awaited after sending. Queuing behind earlier waiting sends, even when an id is free, keeps the
// order of sending.
uint64_t NetworkManager::SendWithNewTid(CommandID command, protocol::AnyRecord record,
                                        core::NetworkCallBack callback, SendType sendType,
                                        NetworkClientType clientType) {
  // Every id is awaited (or others wait already): this one waits its turn.
  if (requestInfoList.Full() || !waitingSends_.empty()) {
    waitingSends_.push_back(
        WaitingSend{command, std::move(record), std::move(callback), sendType, clientType});
    return 0;
  }
  const uint16_t id = NextTid();
  if (!Send(command, std::move(record), std::move(callback), sendType, clientType, id, 0)) return 0;
  const RequestInfoList::RequestInfo* info = requestInfoList.Find(id);
  return info ? info->serial : 0;
}

// Sends in arrival order until the queue is empty or the ids run out. A send that is refused
// leaves its id free, so the loop goes on to the next one.
void NetworkManager::UpdateWaitingSends() {
  while (!waitingSends_.empty() && !requestInfoList.Full()) {
    // Taken out of the queue before Send runs, so the queue holds no half-moved entry if sending
    // changes it.
    WaitingSend w = std::move(waitingSends_.front());
    waitingSends_.pop_front();
    const uint16_t id = NextTid();
    Send(w.command, std::move(w.record), std::move(w.callback), w.sendType, w.clientType, id, 0);
  }
}

void NetworkManager::SendFollowUp(CommandID command, protocol::AnyRecord record,
                                  core::NetworkCallBack callback, SendType sendType,
                                  NetworkClientType clientType) {
  // Two requests count as equal when command and encoded body are equal, so the record is encoded
  // here just to build the key. The bytes are not what goes out; the record itself is sent.
  std::vector<uint8_t> body;
  if (!record.ptr || !record.desc ||
      !QuillSerializer::EncodeRecord(*record.desc, record.ptr.get(), body)) {
    // The worker refuses it with its reason.
    SendWithNewTid(command, std::move(record), std::move(callback), sendType, clientType);
    return;
  }
  // The command number takes the first two bytes, low byte first: 0x0123 is stored as 0x23, 0x01.
  // Requests of different commands with the same body, or with none, therefore stay apart.
  std::string key(2 + body.size(), '\0');
  const auto cmd = static_cast<uint16_t>(command);
  key[0] = static_cast<char>(cmd & 0xFF);
  key[1] = static_cast<char>(cmd >> 8);
  if (!body.empty()) std::memcpy(key.data() + 2, body.data(), body.size());
  auto [it, fresh] = followUps_.try_emplace(std::move(key));
  FollowUp& f = it->second;
  // The id alone is not enough, since it may belong to a newer request by now; the serial settles
  // it.
  const bool awaited = f.serial != 0 && requestInfoList.IsAwaited(f.tid, f.serial);
  const bool rested = fresh || Now() - f.sentAt >= kFollowUpMinIntervalSec;
  // Sent at once only if no equal request is awaited, none is queued, and the last one left at
  // least kFollowUpMinIntervalSec ago. Otherwise this copy waits for UpdateFollowUps.
  if (!awaited && !f.queued && rested) {
    const uint64_t serial =
        SendWithNewTid(command, std::move(record), std::move(callback), sendType, clientType);
    if (serial == 0) {
      followUps_.erase(it);
      return;
    }
    f.command = command;
    // This is the member that NextTid advances, not a local of this method.
    f.tid = tid;
    f.serial = serial;
    f.sentAt = Now();
    return;
  }
  // The first waiting copy supplies the record, send type and connection type. Later copies only
  // add their callback: five equal requests in the waiting time lead to one send and up to five
  // callbacks.
  if (!f.queued) {
    f.queued = true;
    f.command = command;
    f.record = std::move(record);
    f.sendType = sendType;
    f.clientType = clientType;
  }
  // Copies that merge keep their completion steps, up to a few: a flood must not grow them.
  constexpr std::size_t kMaxMergedCallbacks = 16;
  if (callback && f.callbacks.size() < kMaxMergedCallbacks)
    f.callbacks.push_back(std::move(callback));
}

// An entry that is awaited or was sent too recently stays as it is. One that has rested with
// nothing queued is erased, which keeps the map from growing with each distinct request. One that
// has rested with a copy queued is sent.
void NetworkManager::UpdateFollowUps() {
  if (followUps_.empty()) return;
  // Keys are collected rather than iterators, because sending may add or erase entries of the map.
  std::vector<std::string> ready;
  const float now = Now();
  for (auto it = followUps_.begin(); it != followUps_.end();) {
    const FollowUp& f = it->second;
    if ((f.serial != 0 && requestInfoList.IsAwaited(f.tid, f.serial)) ||
        now - f.sentAt < kFollowUpMinIntervalSec) {
      ++it;
    } else if (!f.queued) {
      it = followUps_.erase(it);
    } else {
      ready.push_back(it->first);
      ++it;
    }
  }
  // Sending can reach the reconnect and the popups: look each one up again.
  for (const std::string& key : ready) {
    auto it = followUps_.find(key);
    if (it == followUps_.end() || !it->second.queued) continue;
    FollowUp& f = it->second;
    // The callbacks and the queued mark are cleared before the send, so an equal request made
    // during it starts a new round instead of joining this one.
    std::vector<core::NetworkCallBack> steps = std::move(f.callbacks);
    f.callbacks.clear();
    f.queued = false;
    core::NetworkCallBack all;
    if (steps.size() == 1) {
      all = std::move(steps.front());
    } else if (!steps.empty()) {
      // One reply serves the merged copies: their callbacks run in the order they were added, with
      // the same request and reply.
      all = [steps = std::move(steps)](const std::any& req, const std::any& rsp) {
        for (const auto& step : steps) step(req, rsp);
      };
    }
    protocol::AnyRecord record = std::move(f.record);
    f.record = {};
    const uint64_t serial =
        SendWithNewTid(f.command, std::move(record), std::move(all), f.sendType, f.clientType);
    // Looked up again because the entry may have gone while the request was being sent.
    it = followUps_.find(key);
    if (it == followUps_.end()) continue;
    if (serial == 0) {
      followUps_.erase(it);
    } else {
      it->second.tid = tid;
      it->second.serial = serial;
      it->second.sentAt = Now();
    }
  }
}

// Tests only that the connection object exists, not that it is connected; a link that is down is
// found out when the client tries to send.
bool NetworkManager::CheckConnectStateBeforSend(CommandID command,
                                                NetworkClientType clientType) const {
  const bool sub = IsSubCommand(command) ||
                   (clientType != NetworkClientType::None && clientType != NetworkClientType::Main);
  return sub ? subConnection_ != nullptr : mainConnection_ != nullptr;
}

bool NetworkManager::Send(CommandID command, protocol::AnyRecord record,
                          core::NetworkCallBack callback, SendType sendType,
                          NetworkClientType clientType, uint16_t id, uint16_t retryCount) {
  // The tutorial runs on simulated data, so commands outside the short list must not reach the
  // server. This check comes first, before the connection and login are looked at.
  if (IsForcedTutoState() &&
      std::find(std::begin(kForcedTutorialCommands), std::end(kForcedTutorialCommands), command) ==
          std::end(kForcedTutorialCommands)) {
    return Drop(command, id, "the forced tutorial runs");
  }
  // True for command numbers from 2 up. These need bLoginState and are refused while failReconnect
  // is set; numbers 0 and 1 pass both tests, so they can go out before the login and during a
  // reconnect.
  const bool beforeLogin = static_cast<uint16_t>(command) >= 2;
  if (!mainConnection_) return Drop(command, id, "no main connection");
  if (checkApplicationQuit) return Drop(command, id, "the application is quitting");
  if (beforeLogin && !core::GameData::bLoginState) return Drop(command, id, "not logged in");
  if (beforeLogin && failReconnect) return DropWhileReconnecting(command, id);
  const protocol::CommandRow* row = protocol::FindCommand(static_cast<uint16_t>(command));
  if (!row) {
    core::nQorDebug::QorDebug::Log("나올 수 없음.");
    return Drop(command, id, "no such command");
  }
  // The client encodes the record by its own descriptor, so a record of another type would go out
  // under this command's number with the wrong layout.
  if (!record.ptr || !protocol::IsRequestOf(static_cast<uint16_t>(command), record.desc)) {
    return Drop(command, id, "the record is not the command's request");
  }
  if (!CheckConnectStateBeforSend(command, clientType)) {
    return Drop(command, id, "its connection does not exist");
  }
  // A command names its connection only when it may go on both.
  if (clientType != NetworkClientType::None && !IsBothSendCommand(command)) {
    clientType = NetworkClientType::None;
  }
  const bool onSub = IsSubCommand(command) || (clientType == NetworkClientType::Sub);
  Connection* conn = onSub ? subConnection_.get() : mainConnection_.get();
  // Stored with the request so that ReceiveRspObj can reject a reply that comes in on another link
  // than the one the request left on.
  const uint64_t serial = onSub ? subSerial_ : mainSerial_;

  if (NetDebugLog::Enabled()) {
    // Both texts need a name: the list passed below holds string_views into them, which must stay
    // valid during the call.
    const std::string retry = std::to_string(retryCount);
    const std::string via = base::EnumName(clientType);
    NetDebugLog::DebugNetwork(true, NetworkType::Continent, RecordText(record), id,
                              base::EnumNameView(command), {"retry", retry, "subConnection", via},
                              GetServerTick(), GetServerTime());
  }
  const float now = Now();
  debugLog.SaveLoginDebug(true, command, now, 0, id);

  // Holds what is needed to send the request again or to answer it locally: the id, the retry
  // count, the record and the callback.
  auto remain = std::make_shared<RemainReq>();
  remain->tid = id;
  remain->retryCount = retryCount;
  remain->packid = command;
  remain->request = record;
  // A copy, and it has to be made before requestInfoList.Add below, which moves the callback away.
  remain->callback = callback;
  remain->startSec = now;
  remain->sendType = sendType;
  remain->clientType = clientType;
  remain->connectionSerial = serial;
  // A tid still awaited belongs to another request: its reply must not be taken for this one.
  if (!requestInfoList.Add(id, command, ToAny(record), std::move(callback), sendType,
                           NetworkType::Continent, now)) {
    return Drop(command, id, "its transaction id is still awaited");
  }
  // Entered before the client is called, because the connection may report a failure from inside
  // that call and the failure handling must find the request.
  liRemainReq.push_back(remain);

  // The indicator is not opened over an error popup that the player still has to read, and not a
  // second time when it is already showing.
  if (IsIndicatorSendType(sendType)) {
    if (auto* ui = Ui(); ui && !ui->IsPopupOpen(NetPopup::NetworkError) &&
                         !ui->IsPopupOpen(NetPopup::SdkError) &&
                         !ui->IsPopupOpen(NetPopup::ConnectIndicator)) {
      ui->OpenPopup(NetPopup::ConnectIndicator);
    }
  }

  using Failure = protocol::Client::SendFailure;
  // Only kNone counts as sent. A request the client cannot pack or place is forgotten for good,
  // with its callback unrun; one that met a link that is down goes to FailSendPacket, unless the
  // connection has already reported it.
  switch (client_
              ->SendRecord(conn, id, static_cast<uint16_t>(command), *record.desc, record.ptr.get(),
                           remain)
              .failure) {
    case Failure::kNone:
      return true;
    case Failure::kTooLong:
    case Failure::kNotPacked:
    case Failure::kNoConnection:
      // Sending it again would fail the same way: nobody will answer it.
      RemoveAwaited(id);
      CloseIndicatorPopupAfterCheckReqPackets();
      return Drop(command, id, "refused by the protocol client");
    case Failure::kNotConnected:
      FailSendPacket(remain);
      return false;
    case Failure::kReportedByConnection:
      return false;  // FailSendPacket has run
  }
  return false;
}

// The two lists must agree: an id left in requestInfoList would stay taken and could keep the
// indicator open.
void NetworkManager::RemoveAwaited(uint16_t id) {
  requestInfoList.Remove(id);
  std::erase_if(liRemainReq, [id](const std::shared_ptr<RemainReq>& r) { return r->tid == id; });
}

void NetworkManager::CloseMainConnection(const RemainReqPtr&) { CloseMainConnection(); }

// A null request gives an empty list, so the failure of the link is still handled with no request
// attached.
void NetworkManager::FailSendPacket(const RemainReqPtr& req) {
  std::vector<std::shared_ptr<RemainReq>> list;
  if (req) list.push_back(req);
  FailSendPacket(std::move(list));
}

// ---- Replies --------------------------------------------------------------------------------

void NetworkManager::ReceiveRspObj(uint16_t id, nDataTables::ErrorCode error, CommandID cmd,
                                   const protocol::AnyRecord& rsp) {
  // Only queues the reply. The callback does not run from within the reading of frames;
  // requestInfoList keeps the id awaited until UpdateCheckTID dispatches the entry.
  auto it = std::find_if(liRemainReq.begin(), liRemainReq.end(),
                         [id](const std::shared_ptr<RemainReq>& r) { return r->tid == id; });
  if (it == liRemainReq.end() || !rsp.ptr) {
    engine::log::Info("NetworkManager: reply " + base::EnumName(cmd) + " (tid " +
                      std::to_string(id) + ") awaited by nobody; ignored");
    return;
  }
  const RemainReq& req = **it;
  // An id can return after the link was replaced, so the id alone does not prove a match. Command
  // and link must fit too; drainingSerial_ is the serial of the link UpdateReceive is reading.
  if (req.packid != cmd || req.connectionSerial != drainingSerial_) {
    engine::log::Warning("NetworkManager: reply " + base::EnumName(cmd) + " (tid " +
                         std::to_string(id) + ") does not answer " + base::EnumName(req.packid) +
                         " on its connection; dropped");
    return;
  }
  const float now = Now();
  if (NetDebugLog::Enabled()) {
    const std::string took = base::ToString(base::FormatArg(now - req.startSec));
    NetDebugLog::DebugNetwork(false, NetworkType::Continent, RecordText(rsp), id,
                              base::EnumNameView(cmd), {"time", took}, GetServerTick(),
                              GetServerTime());
  }
  debugLog.SaveLoginDebug(false, cmd, 0, now, id);
  liRspTID.push_back(RspTID{id, rsp, error, req.packid});
  // Erased last, because req refers into this entry and is read up to here.
  liRemainReq.erase(it);
}

void NetworkManager::RefuseReply(uint16_t id, CommandID cmd) {
  // Stands in for a reply that arrived but cannot be used. It makes the same checks as
  // ReceiveRspObj, then queues a local EC_Apifail reply whose last flag marks it unusable, so the
  // waiting request still comes to an end.
  auto it = std::find_if(liRemainReq.begin(), liRemainReq.end(),
                         [id](const std::shared_ptr<RemainReq>& r) { return r->tid == id; });
  if (it == liRemainReq.end() || (*it)->packid != cmd || (*it)->connectionSerial != drainingSerial_)
    return;
  // The shared pointer is copied, so the request outlives the erase on the next line and its
  // packid can still be read.
  const std::shared_ptr<RemainReq> req = *it;
  liRemainReq.erase(it);
  constexpr auto kError = nDataTables::ErrorCode::EC_Apifail;
  protocol::AnyRecord rsp = MakeErrorReply(req->packid, kError);
  // Without a reply record there is nothing to dispatch, so the id is released here and the
  // indicator gets its chance to close.
  if (!rsp.ptr) {
    RemoveAwaited(id);
    CloseIndicatorPopupAfterCheckReqPackets();
    return;
  }
  liRspTID.push_back(RspTID{id, std::move(rsp), kError, req->packid, false, true});
}

// The result says whether there was an error, not whether it was shown: a lost link or a call with
// useErrorPopupAction false still gives true.
bool NetworkManager::IsError(CommandID command, nDataTables::ErrorCode error,
                             bool useErrorPopupAction) {
  if (error == nDataTables::ErrorCode::EC_None) return false;
  // A lost link is reported once, by the reconnect or its popup, not by every request it took.
  const bool lostLink = dispatchingLost_ && error == nDataTables::ErrorCode::EC_Disconnect;
  if (useErrorPopupAction && !lostLink) {
    NetworkErrorActionManager::UseCommonErrorAction(command, error);
  }
  return true;
}

// The same for the login server's codes, without the exception for a lost link. The times are
// passed on for the server check popup.
bool NetworkManager::IsError(WorldPacketType packetType,
                             packet_client2login::Client2LoginErrorCode error, int64_t startTime,
                             int64_t endTime, bool useErrorPopupAction) {
  if (error == packet_client2login::Client2LoginErrorCode::CL2LG_EC_Success) return false;
  if (useErrorPopupAction) {
    NetworkErrorActionManager::UseWorldErrorAction(packetType, error, startTime, endTime);
  }
  return true;
}

// Dispatches at most one reply per call: the first one whose request is still awaited. Entries
// nobody awaits are stepped over and stay in the list until Clear removes them.
void NetworkManager::UpdateCheckTID() {
  for (std::size_t i = 0; i < liRspTID.size(); ++i) {
    RequestInfoList::RequestInfo* found = requestInfoList.Find(liRspTID[i].tid);
    if (!found) continue;
    // Request and reply are moved out of their lists and the id is released before the callback
    // runs. The callback may send new requests, which changes those lists.
    RequestInfoList::RequestInfo info = std::move(*found);
    RspTID rsp = std::move(liRspTID[i]);
    liRspTID.erase(liRspTID.begin() + static_cast<std::ptrdiff_t>(i));
    requestInfoList.Remove(info.tid);
    // Holds for the length of the dispatch, so IsError also keeps quiet about a lost link when the
    // callback itself calls it.
    dispatchingLost_ = rsp.lost;
    if (rsp.unusable) {
      // Said once here, whatever the command's own error rows say of the code.
      NetworkErrorActionManager::ShowErrorPopup(
          NetworkErrorActionManager::Text(NetworkErrorActionManager::kNetworkErrorSheet,
                                          kUnusableReplyKey),
          nullptr);
      // The popup has already told the player, so a caller relying on the common error action
      // hears nothing more; one that handles its own errors still gets the reply.
      if (!UsesCommonErrorAction(info.sendType)) info.CallBack(info.request, ToAny(rsp.res));
    } else if (!UsesCommonErrorAction(info.sendType) || !IsError(rsp.packid, rsp.errorType, true)) {
      // With the common error action the callback sees successful replies only; with the other
      // send types it sees errors as well and must check for them.
      info.CallBack(info.request, ToAny(rsp.res));
    }
    dispatchingLost_ = false;
    CloseIndicatorPopupAfterCheckReqPackets();
    return;
  }
}

// The indicator is shared by the requests that show it, so it closes only when the last of them is
// no longer awaited.
void NetworkManager::CloseIndicatorPopupAfterCheckReqPackets() {
  if (requestInfoList.ExistIndicatorNetwork()) return;
  if (auto* ui = Ui()) ui->ClosePopup(NetPopup::ConnectIndicator);
}

void NetworkManager::LoseRequest(const RemainReq& req, const char* why) {
  if (why)
    engine::log::Warning("NetworkManager: " + base::EnumName(req.packid) + " (tid " +
                         std::to_string(req.tid) + ") lost: " + why);
  // A caller that leaves errors to the common action is not told; the reconnect or its popup
  // speaks for the whole link. The others get a local EC_Disconnect reply, so their callback runs
  // once and does not wait forever.
  if (UsesCommonErrorAction(req.sendType) || !req.callback) return;
  protocol::AnyRecord rsp = MakeErrorReply(req.packid, nDataTables::ErrorCode::EC_Disconnect);
  if (!rsp.ptr) return;
  // Removed first because Add refuses an id that is still awaited. The new entry lets
  // UpdateCheckTID find the request and dispatch the local reply like a real one.
  requestInfoList.Remove(req.tid);
  requestInfoList.Add(req.tid, req.packid, ToAny(req.request), req.callback, req.sendType,
                      NetworkType::Continent, req.startSec);
  // The final true marks the reply as lost, which keeps IsError from opening a popup for it.
  liRspTID.push_back(
      RspTID{req.tid, std::move(rsp), nDataTables::ErrorCode::EC_Disconnect, req.packid, true});
}

void NetworkManager::Clear() {
  core::Debug::Log("NetworkManger.Clear");
  if (auto* hub = Hub()) hub->ClearCallback();
  // Replies already received are still dispatched; their requests stay awaited until then.
  std::erase_if(liRspTID, [this](const RspTID& r) { return !requestInfoList.Find(r.tid); });
  // Indexed by transaction id, so telling whether a request has its reply takes one lookup instead
  // of a search through the replies.
  std::vector<bool> answered(RequestInfoList::kTidCount, false);
  for (const RspTID& r : liRspTID) answered[r.tid] = true;
  std::vector<RemainReq> lost;
  // The walk only collects; the removal follows in a later loop, so the list does not change under
  // the walk. Requests to the login server do not depend on this link and stay awaited.
  requestInfoList.ForEach([&](const RequestInfoList::RequestInfo& info) {
    if (answered[info.tid] || info.networkType != NetworkType::Continent) return;
    RemainReq r;
    r.tid = info.tid;
    r.packid = info.packid;
    r.callback = info.callback;
    r.sendType = info.sendType;
    r.startSec = info.sec;
    lost.push_back(std::move(r));
  });
  // The request records themselves, for the local replies' callbacks.
  std::vector<const RemainReq*> remainByTid(RequestInfoList::kTidCount, nullptr);
  // Plain pointers into liRemainReq. They hold only until that list is cleared below, so the
  // records are copied out before then.
  for (const auto& rem : liRemainReq) remainByTid[rem->tid] = rem.get();
  for (RemainReq& r : lost) {
    if (const RemainReq* rem = remainByTid[r.tid]) r.request = rem->request;
    requestInfoList.Remove(r.tid);
  }
  liRemainReq.clear();
  followUps_.clear();
  // Sends still waiting for an id would have gone out on the lost link: they are lost too.
  for (WaitingSend& w : waitingSends_) {
    RemainReq r;
    r.packid = w.command;
    r.request = std::move(w.record);
    r.callback = std::move(w.callback);
    r.sendType = w.sendType;
    // Only a local reply needs an id; with none free it cannot have one.
    if (UsesCommonErrorAction(r.sendType) || !r.callback || requestInfoList.Full())
      r.callback = nullptr;
    else
      r.tid = NextTid();
    lost.push_back(std::move(r));
  }
  waitingSends_.clear();
  // A flood of lost requests logs a line per command, not one per request.
  std::vector<std::size_t> lostOf;
  // Runs after the old state is gone, because LoseRequest adds new entries to requestInfoList and
  // liRspTID that must survive this method.
  for (const RemainReq& r : lost) {
    const auto i = static_cast<std::size_t>(r.packid);
    if (i >= lostOf.size()) lostOf.resize(i + 1, 0);
    // The count is tested before it goes up, so only the first lost request of a command passes a
    // reason and is logged. Five lost ones give that line and then one with the total of 5.
    if (lostOf[i]++ == 0)
      LoseRequest(r, "the link was closed");
    else
      LoseRequest(r, nullptr);
  }
  for (std::size_t i = 0; i < lostOf.size(); ++i)
    if (lostOf[i] > 1)
      engine::log::Warning(
          "NetworkManager: " + base::EnumName(static_cast<CommandID>(static_cast<uint16_t>(i))) +
          ": " + std::to_string(lostOf[i]) + " requests lost with the link");
  CloseIndicatorPopupAfterCheckReqPackets();
}

// ---- Receiving ------------------------------------------------------------------------------

void NetworkManager::UpdateReceive() {
  // Reads under two limits, a number of frames and a time budget, which both connections share.
  // Replies found here are queued, while notifications are acted on at once.
  if (!client_) return;
  // A flood must not hold the frame: what is left waits, in order, for the next frames (and
  // the connection's queue cap pushes back on the server meanwhile).
  constexpr std::size_t kBatch = 32;
  const auto start = std::chrono::steady_clock::now();
  std::size_t left = kMaxFramesPerFrame;
  auto drain = [&](const std::shared_ptr<Connection>& link, const uint64_t& linkSerial) {
    // The serial at the start is kept to compare with linkSerial, which is a reference to the
    // member. If a handler replaces the link, the two differ and the loop stops instead of reading
    // the new link under the old serial.
    const uint64_t serial = linkSerial;
    // A handler may close or replace the link: it is looked at again before each batch.
    while (left > 0 && link && linkSerial == serial && link->Connected()) {
      if (stopRequested && stopRequested()) {
        // Setting the shared count to 0 also keeps the second connection from being read.
        left = 0;
        return;
      }
      std::vector<ReceivedFrame> frames = link->GetQueuedRecvPackets(std::min(left, kBatch));
      if (frames.empty()) return;
      left -= frames.size();
      // Set only while the frames are processed; 0 means that nothing is being read. The reply
      // checks and OnNotification rely on it.
      drainingSerial_ = serial;
      client_->ProcessFrames(frames);
      drainingSerial_ = 0;
      // The clock is read after a whole batch, so a call may overrun the budget by part of a batch
      // but gets at least one batch done.
      if (std::chrono::steady_clock::now() - start >= kReceiveBudget) left = 0;
    }
  };
  // The sub connection is read first and so has first claim on the shared limits.
  drain(subConnection_, subSerial_);
  drain(mainConnection_, mainSerial_);
  ForgetActedBits();
  ReleaseMemoryAfterBurst(kMaxFramesPerFrame - left);
}

void NetworkManager::DebugLine(std::string_view text) { core::nQorDebug::QorDebug::Log(text); }

void NetworkManager::OnNotification(NotiID id, const protocol::AnyRecord& noti) {
  if (NetDebugLog::Enabled()) {
    // The changed-flags notification reads better as the names of its flags.
    auto changed = noti.As<packet_client2continent::NotiUpdateChangedFlags_data>();
    NetDebugLog::DebugNetwork(
        false, NetworkType::Notification,
        changed ? NetDebugLog::ChangeDataFlagLog(changed->Flags) : RecordText(noti), 0,
        base::EnumNameView(id), {}, GetServerTick(), GetServerTime());
  }
  // Handled before the tables are looked at, so a handler registered for this id is not reached.
  if (id == NotiID::KickedByDoubleLogin) {
    OnNotiKickedByDoubleLogin();
    return;
  }
  // A bits handler takes precedence over the plain table, and the first entry with this id ends
  // the search.
  for (BitsHandler& h : bitsHandlers_) {
    if (h.id != id) continue;
    // Acted on as it comes, in arrival order; a bit that already acted in this frame's reading
    // is not acted on again, so a storm of one push costs one pass a frame, not one a push.
    const uint64_t bits = h.bitsOf(noti) & ~h.acted;
    // With a notification bringing bits 0110 and 0010 already acted on, 0100 is left to act on and
    // acted becomes 0110. Outside the reading nothing is remembered, because ForgetActedBits runs
    // only at the end of UpdateReceive and the bits would stay blocked until then.
    if (drainingSerial_ != 0) h.acted |= bits;
    if (bits == 0) return;
    FollowUpScope followUps(this);
    // Copied: acting may register handlers again.
    auto act = h.act;
    act(bits);
    return;
  }
  const auto i = static_cast<std::size_t>(id);
  // A notification without a handler is ignored; an id beyond the table is tested first, so it
  // does not index past the end.
  if (i >= notificationHandlers_.size() || !notificationHandlers_[i]) return;
  // A depth rather than a flag, so the end of a nested notification does not end the outer one's
  // scope. The destructor lowers it even when the handler throws; otherwise later sends would all
  // be treated as follow-ups.
  struct Scope {
    int& depth;
    explicit Scope(int& d) : depth(d) { ++depth; }
    ~Scope() { --depth; }
  } followUps(followUpScope_);
  notificationHandlers_[i](noti);
}

}  // namespace net
