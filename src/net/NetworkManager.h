// The client's one network service: the request road to the continent servers (send filter,
// transaction ids, the awaited-request book, one reply dispatched per frame), the main and sub
// connections with their time-outs, retries and reconnects, the server clock and heartbeat, the
// login server's HTTP calls, and the double-login kick.
//
//   auto* net = net::NetworkManager::instance();                 // a manager component
//   net->StartMainConnect("127.0.0.1", 7000, [net] { net->Send(CommandID::GetServerVersions,
//       ReqGetServerVersions_data{}, [](const std::any& req, const std::any& rsp) { ... }); });
//   net->WorldSend(WorldPacketType::LoginByExtAuth, core::GameData::worldLoginData, onReply,
//                  onHttpError);
//   int64_t now = net->GetServerTick();
//
// Frame work (Update, main thread), in this order: the connect callback, dispatch of at most one
// matched reply, a closed link, draining the sub then the main connection (within a budget of
// frames and time), overdue requests, the connect deadline, queued follow-ups and sends that
// waited for an id; routines (heartbeat, clock, HTTP calls, reconnect) run after it.
//
// Threads: the connections' I/O threads only reach OnConnect, FailToConnect,
// StartDelayConnecting and EndDelayConnecting (through the protocol client), which set atomics
// or take the short lock of the remembered requests. Everything else is main-thread only.
//
// Hazards: a callback must not outlive what it captures (bind screens weakly). A request dropped
// by the send filter gets no callback; a request lost with a link gets none either, except those
// sent with a NotUseCommonErrorAction type, which receive a local EC_Disconnect reply.
#pragma once

#include <any>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "base/Record.h"
#include "base/RecordJson.h"
#include "core/Delegates.h"
#include "core/MonoSingleton.h"
#include "core/services/Transport.h"
#include "engine/Routine.h"
#include "net/LoginServerApi.h"
#include "net/NetDebugLog.h"
#include "net/NetDefine.h"
#include "net/RequestBook.h"
#include "net/ServerClock.h"
#include "net/wire/Connection.h"
#include "protocol/Client.h"

namespace engine {
class HttpClient;
}

namespace net {

class NetworkManager : public core::MonoSingleton<NetworkManager>,
                       public protocol::IClientListener,
                       public core::services::Transport {
 public:
  using CommandID = packet_client2continent::CommandID;
  using NotiID = packet_client2continent::NotiID;
  using NotificationHandler = std::function<void(const protocol::AnyRecord&)>;

  NetworkManager();
  ~NetworkManager() override;

  // ---- Settings ----------------------------------------------------------------------------
  ServerSettings serverSettings;
  eGameServer GameServer() const { return serverSettings.GameServer; }
  // Whether the content cache is ready; the HTTP calls wait for it (ready when unset).
  std::function<bool()> contentCacheReady;

  // ---- Sending, bookkeeping, dispatch ----------------------------------------------------
  template <base::ClientRecord T>
  void Send(CommandID command, std::shared_ptr<T> record, core::NetworkCallBack callback,
            SendType sendType = SendType::None,
            NetworkClientType clientType = NetworkClientType::None) {
    SendRecord(command, protocol::AnyRecord{&T::kClientRecordDesc, std::move(record)},
               std::move(callback), sendType, clientType);
  }
  template <base::ClientRecord T>
  void Send(CommandID command, const T& record, core::NetworkCallBack callback,
            SendType sendType = SendType::None,
            NetworkClientType clientType = NetworkClientType::None) {
    Send(command, std::make_shared<T>(record), std::move(callback), sendType, clientType);
  }
  // Takes the next transaction id and sends with it (retry count 0).
  void SendRecord(CommandID command, protocol::AnyRecord record, core::NetworkCallBack callback,
                  SendType sendType, NetworkClientType clientType);
  // The worker; true when the request went out and is awaited.
  bool Send(CommandID command, protocol::AnyRecord record, core::NetworkCallBack callback,
            SendType sendType, NetworkClientType clientType, uint16_t tid, uint16_t retryCount);
  bool CheckConnectStateBeforSend(CommandID command, NetworkClientType clientType) const;
  // The next transaction id that no awaited request holds (65535 wraps to 0); HTTP calls draw
  // from it too. When every id is awaited it returns the next one, which Add then refuses.
  uint16_t NextTid();

  // Continent replies: false for EC_None; otherwise runs the common error action when asked
  // (never for the local EC_Disconnect reply of a request the link lost, while it is handled:
  // the link's loss has its own reconnect and popup).
  bool IsError(CommandID command, nDataTables::ErrorCode error, bool useErrorPopupAction = true);
  // Login-server replies: the same with the world error action and the maintenance window.
  bool IsError(WorldPacketType packetType, packet_client2login::Client2LoginErrorCode error,
               int64_t startTime, int64_t endTime, bool useErrorPopupAction);

  // Forgets the awaited requests and the undispatched replies. Replies already received stay
  // to be dispatched; requests that will never be answered are logged, and those of the two
  // NotUseCommonErrorAction types receive a local EC_Disconnect reply.
  void Clear();
  void CloseIndicatorPopupAfterCheckReqPackets();

  // One frame of network work; Update runs it.
  void FrameWork();

  // Handlers of pushed notifications, by id (later subsystems register theirs; the last one set
  // for an id, of either form, is the one called).
  void SetNotificationHandler(NotiID id, NotificationHandler handler);
  // A push whose whole meaning is a set of bits (the changed-data flags): each is acted on as it
  // is read, as follow-ups, with the bits that already acted in the same frame's reading left
  // out, so a storm costs one pass a frame, not one a push. A push handed in outside the
  // reading (by a test or a local step) is acted on whole.
  void SetBitsNotificationHandler(NotiID id,
                                  std::function<uint64_t(const protocol::AnyRecord&)> bitsOf,
                                  std::function<void(uint64_t)> act);

  // The most received frames handled in one frame; the rest wait, in order, for the next ones.
  static constexpr std::size_t kMaxFramesPerFrame = 1024;
  // And the most real time spent on them in one frame.
  static constexpr std::chrono::microseconds kReceiveBudget{4000};
  // Asked between batches of received frames: true ends the frame's draining at once (a stop
  // signal is honoured within the frame).
  std::function<bool()> stopRequested;

  // Requests sent while a notification is handled are follow-ups: per command and body at
  // most one is awaited and one more waits to be sent once it is answered (so a change made
  // after the server built its reply is still fetched); further copies merge into that one.
  std::size_t FollowUpCount() const { return followUps_.size(); }
  // A kind of follow-up goes out at most once per this many seconds: a storm of pushes asks
  // for fresh lists, not for one request per push.
  static constexpr float kFollowUpMinIntervalSec = 0.5f;
  // Sends made while one lives are follow-ups too: a push's deferred steps run in one.
  class FollowUpScope {
   public:
    explicit FollowUpScope(NetworkManager* net) : net_(net) {
      if (net_) ++net_->followUpScope_;
    }
    ~FollowUpScope() {
      if (net_) --net_->followUpScope_;
    }
    FollowUpScope(const FollowUpScope&) = delete;
    FollowUpScope& operator=(const FollowUpScope&) = delete;

   private:
    NetworkManager* net_;
  };
  // Sends waiting for a free transaction id.
  std::size_t WaitingSendCount() const { return waitingSends_.size(); }

  uint16_t tid = 0;
  RequestInfoList requestInfoList;
  std::vector<std::shared_ptr<RemainReq>> liRemainReq;
  std::vector<RspTID> liRspTID;
  bool checkApplicationQuit = false;
  bool failReconnect = false;

  // ---- Connections, time-outs, reconnect ---------------------------------------------------
  // 30 s until the login has completed, 10 s after.
  float GetPacketWaitSec() const;
  void StartMainConnect(const std::string& ip, uint16_t port, core::voidDelegate callback);
  // False when the connect failed at once: the sub connection is dropped and the main link's
  // closed-socket handling (its reconnect) is not started for it.
  bool StartSubConnect(const std::string& ip, uint16_t port, core::voidDelegate callback);
  void CloseMainConnection();
  void CloseSubConnection();
  bool HasMainConnection() const { return mainConnection_ != nullptr; }
  bool HasSubConnection() const { return subConnection_ != nullptr; }
  // A frame has started to arrive on the main link and is not complete yet.
  bool MainFrameInProgress() const;
  bool MainConnected() const;

  // Starts a reconnect that re-sends `reqs`, or shows the disconnect popup.
  void FailSendPacket(std::vector<std::shared_ptr<RemainReq>> reqs);
  // A reconnect while still allowed, else the disconnect popup.
  void ShowErrorPopup();
  // The network error popup with a text and an OK action.
  void ShowErrorPopup(const std::string& text, core::voidDelegate ok);
  // The disconnect popup's OK: restart through the login screen.
  void SelectReConnect();
  void ClearReconnect() override;
  void OpenOverResponseTimePopup();

  bool IsReconnecting() const { return failReconnect; }
  int32_t reconnectCount = 0;
  int32_t maxReconnectCount = 3;
  float reconnectDelaySec = 1.0f;
  // A re-login whose link does not hold for stableLinkSec counts against the next: the pause
  // before each doubles (up to reconnectDelayMaxSec), and past maxReconnectCount such re-logins
  // the client stops and says so, however often each single re-login succeeds.
  float stableLinkSec = 60.0f;
  float reconnectDelayMaxSec = 30.0f;
  int32_t UnheldRelinks() const;
  float ReconnectDelay() const;
  bool existSubConnect = false;
  int32_t observeContinentNum = 0;
  bool checkOverResponseTime = false;
  bool isDoubleLoginState = false;

  // ---- Server clock ------------------------------------------------------------------------
  void StartGetServerTickTimer();
  void StopGetServerTickTimer();
  void ReqRspServerTick();
  int64_t GetServerTick() const { return clock_.Tick(); }
  int64_t GetServerTime() const { return clock_.Time(); }
  int64_t GetServerTickCheckObserve() const;
  ServerClock& ServerClockState() { return clock_; }

  // ---- Login server ------------------------------------------------------------------------
  // PUT of the request as JSON to the operation's address. `callback` gets the request and the
  // reply (std::shared_ptr of their records) for ErrCode 0 only; `onError` the transport's error
  // text; a login-server error code runs the world error action instead.
  template <base::ClientRecord T>
  void WorldSend(WorldPacketType op, std::shared_ptr<T> request, core::NetworkCallBack callback,
                 core::stringDelegate onError) {
    WorldSendRaw(op, request ? base::ToJsonText(*request) : std::string("null"),
                 request ? base::ToLogText(*request) : std::string("null"), std::any(request),
                 std::move(callback), std::move(onError), nullptr);
  }
  void WorldSendRaw(WorldPacketType op, std::string jsonBody, std::string logText, std::any request,
                    core::NetworkCallBack callback, core::stringDelegate onError,
                    core::voidDelegate onServerError);
  // A GET to the coupon service; the callback gets the request and the reply text.
  void ReqLoginGetSend(LoginGetPacketType op, const ReqUseCoupon_data& request,
                       core::NetworkCallBack callback, core::stringDelegate onError,
                       bool showIndicator);
  // Replaces the HTTP client (tests); the manager polls it every frame.
  void SetHttpClient(std::unique_ptr<engine::HttpClient> client);
  engine::HttpClient& Http();

  // ---- Debug log ---------------------------------------------------------------------------
  NetDebugLog debugLog;

  // ---- protocol::IClientListener -----------------------------------------------------------
  void ReceiveRspObj(uint16_t tid, nDataTables::ErrorCode error, CommandID cmd,
                     const protocol::AnyRecord& rsp) override;
  void OnNotification(NotiID id, const protocol::AnyRecord& noti) override;
  void RefuseReply(uint16_t tid, CommandID cmd) override;
  bool IsLoginStateComplete() const override;
  bool IsForcedTutoState() const override;
  void CloseMainConnection(const RemainReqPtr& req) override;
  void FailSendPacket(const RemainReqPtr& req) override;
  void OnConnect() override;
  void FailToConnect() override;
  void FailToConnect(const RemainReqPtr& req) override;
  void StartDelayConnecting(std::chrono::milliseconds wait) override;
  void EndDelayConnecting() override;
  void DebugLine(std::string_view text) override;

  // ---- core::services::Transport -----------------------------------------------------------
  bool IsNetworkManagerInitialized() const override;
  int64_t CurServerTick() const override { return GetServerTick(); }
  int64_t CurServerTickCheckObserve() const override { return GetServerTickCheckObserve(); }
  int64_t CurServerTime() const override { return GetServerTime(); }
  bool IsDeveloperServer() const override { return GameServer() == eGameServer::Developer; }
  bool SaveDebug() const override;

  // The double-login kick: no more reconnects, a popup whose OK quits, quit after a wait.
  void OnNotiKickedByDoubleLogin();

  // Tests: the reconnect routine is running.
  bool ReconnectRoutineRunning() const { return reconnectRoutine_.IsRunning(); }
  std::size_t PendingResendCount() const { return pendingResend_.size(); }

 protected:
  void Init() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  struct WorldCall;
  struct GetCall;
  struct FollowUp {
    uint16_t tid = 0;
    uint64_t serial = 0;  // of the awaited request in the book; 0 when none went out
    bool queued = false;
    float sentAt = 0;  // real time of the last send of this kind
    protocol::AnyRecord record;
    std::vector<core::NetworkCallBack> callbacks;
    SendType sendType = SendType::None;
    NetworkClientType clientType = NetworkClientType::None;
    CommandID command{};
  };
  struct WaitingSend {
    CommandID command{};
    protocol::AnyRecord record;
    core::NetworkCallBack callback;
    SendType sendType = SendType::None;
    NetworkClientType clientType = NetworkClientType::None;
  };

  // A follow-up send: merged into the one awaited or queued for the same command and body.
  void SendFollowUp(CommandID command, protocol::AnyRecord record, core::NetworkCallBack callback,
                    SendType sendType, NetworkClientType clientType);
  // Sends the queued follow-ups whose awaited request is answered; forgets the finished ones.
  void UpdateFollowUps();
  void UpdateWaitingSends();
  // Sends now under a fresh id; the book's serial of the request, 0 when it did not go out.
  uint64_t SendWithNewTid(CommandID command, protocol::AnyRecord record,
                          core::NetworkCallBack callback, SendType sendType,
                          NetworkClientType clientType);

  void UpdateConnect();
  void UpdateCheckTID();
  void UpdateClosedSocket();
  void UpdateReceive();
  void UpdateRetrySendPacket();
  void UpdateDelayConnecting();
  void UpdatePartialFrame();

  bool Drop(CommandID command, uint16_t tid, const char* why);
  // The same, logged once per command for as long as one reconnect runs.
  bool DropWhileReconnecting(CommandID command, uint16_t tid);
  void RemoveAwaited(uint16_t tid);
  // A request the link lost: logged; a local EC_Disconnect reply for the two types that see
  // their errors.
  void LoseRequest(const RemainReq& req, const char* why);
  void OpenDisconnectPopup();
  void EndReconnectChain(uint64_t generation, bool tryAgain);
  std::shared_ptr<Connection> NewConnection(const std::string& ip, uint16_t port, uint64_t& serial);
  void RspServerTick(const std::any& request, const std::any& reply);
  float Now() const;

  static engine::Routine CoroutineReconnect(NetworkManager* self, uint64_t generation);
  void ReqStartMainConnect(uint64_t generation, const std::any& reply);
  void ReqGetServerVersions(uint64_t generation);
  void RspGetServerVersions(uint64_t generation, const std::any& reply);
  void RspLogin(uint64_t generation);
  static engine::Routine StartGetServerTickCoroutine(NetworkManager* self);
  static engine::Routine ServerTickTimer(NetworkManager* self);
  static engine::Routine DoubleLoginQuitCoroutine(NetworkManager* self);
  static engine::Routine ReceiveWorldData(NetworkManager* self, std::shared_ptr<WorldCall> call);
  static engine::Routine RspGetSend(NetworkManager* self, std::shared_ptr<GetCall> call);

  std::unique_ptr<protocol::Client> client_;
  std::shared_ptr<Connection> mainConnection_;
  std::shared_ptr<Connection> subConnection_;
  uint64_t mainSerial_ = 0;
  uint64_t subSerial_ = 0;
  uint64_t nextSerial_ = 0;
  uint64_t drainingSerial_ = 0;
  core::voidDelegate connectCallBack_;
  std::unique_ptr<engine::HttpClient> http_;

  // Written by I/O threads.
  std::atomic<bool> isConnect_{false};
  std::atomic<bool> closedSocket_{false};
  // The thread inside StartSubConnect's blocking connect: a failure it reports is the sub's.
  std::atomic<std::thread::id> subConnectThread_{};
  std::mutex socketMutex_;
  std::vector<std::shared_ptr<RemainReq>> socketRemain_;  // guarded
  bool delayArm_ = false;                                 // guarded
  bool delayEnd_ = false;                                 // guarded
  std::chrono::milliseconds delayWait_{0};                // guarded
  double delayConnecting_ = 0;     // main thread: the deadline in clock seconds, 0 when disarmed
  uint64_t partialFrameId_ = 0;    // main thread: the frame of the main link being timed
  uint64_t partialFrameLink_ = 0;  // and the serial of that link
  double partialFrameSince_ = 0;   // clock seconds when that frame was first seen

  // The requests the running reconnect will re-send.
  std::vector<std::shared_ptr<RemainReq>> pendingResend_;
  uint64_t reconnectGeneration_ = 0;
  engine::RoutineHandle reconnectRoutine_;
  engine::RoutineHandle GetServerTickTimer_;
  engine::RoutineHandle TickTimer_;
  engine::RoutineHandle doubleLoginRoutine_;
  ServerClock clock_;
  // The engine time of the last successful re-login and how many re-logins in a row came
  // before their link had held.
  double relinkedAt_ = -1;
  int32_t relinkStreak_ = 0;

  std::vector<uint16_t> lateScratch_;
  std::vector<NotificationHandler> notificationHandlers_;
  struct BitsHandler {
    NotiID id;
    std::function<uint64_t(const protocol::AnyRecord&)> bitsOf;
    std::function<void(uint64_t)> act;
    uint64_t acted = 0;  // the bits acted on in this frame's reading
  };
  std::vector<BitsHandler> bitsHandlers_;
  void ForgetActedBits();
  int followUpScope_ = 0;         // > 0 while a notification is handled
  bool dispatchingLost_ = false;  // a lost request's local reply is being handled
  std::unordered_map<std::string, FollowUp> followUps_;  // by command and packed body
  std::deque<WaitingSend> waitingSends_;
  // The commands whose drop during the reconnect of `droppedGeneration_` has been logged.
  std::vector<bool> droppedLogged_;
  uint64_t droppedGeneration_ = 0;
};

}  // namespace net
