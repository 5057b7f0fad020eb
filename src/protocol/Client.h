// The protocol client: request records become frames on a connection; received frames are
// inflated when flagged, decoded into the record their number names and handed to the network
// manager; connection events are passed on.
//
//   protocol::Client client(&manager);                      // manager implements IClientListener
//   conn.Connect(client, host, port, options);
//   client.SendRequest(&conn, tid, CommandID::Login, reqLogin, remainReq);
//   client.ProcessQueuedRecvPackets(conn);                  // once per frame, main thread
//
// A frame that cannot be handled (unknown number, packet type Request or out of range, a body
// that does not inflate or decode) is logged and skipped; the frames behind it in the same pass
// are still handled. Notifications pass the login gate and the forced-tutorial filter first.
//
// Threads: SendRequest and ProcessQueuedRecvPackets run on the main thread. The connection
// events arrive on the I/O thread too and reach the listener under a lock that SetListener also
// takes, so once SetListener(nullptr) has returned no event reaches the old listener.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"
#include "net/wire/Connection.h"
#include "net/wire/QuillSerializer.h"
#include "protocol/Commands.h"
#include "tables/enums/SystemEnums.h"

namespace protocol {

// A decoded message record with its descriptor.
struct AnyRecord {
  const base::RecordDesc* desc = nullptr;
  std::shared_ptr<void> ptr;

  // The record when it is a T, else null.
  template <base::ClientRecord T>
  std::shared_ptr<T> As() const {
    return desc == &T::kClientRecordDesc ? std::static_pointer_cast<T>(ptr) : nullptr;
  }
  static AnyRecord Create(const base::RecordDesc& desc);
};

// What the client needs of the network manager.
class IClientListener {
 public:
  virtual ~IClientListener() = default;

  // Main thread, inside ProcessQueuedRecvPackets.
  virtual void ReceiveRspObj(uint16_t tid, nDataTables::ErrorCode error,
                             packet_client2continent::CommandID cmd, const AnyRecord& rsp) = 0;
  virtual void OnNotification(packet_client2continent::NotiID id, const AnyRecord& noti) = 0;
  // Main thread: the reply with this transaction id and command did not decode; its request
  // will get no other answer.
  virtual void RefuseReply(uint16_t /*tid*/, packet_client2continent::CommandID /*cmd*/) {}
  virtual bool IsLoginStateComplete() const = 0;
  virtual bool IsForcedTutoState() const = 0;
  // Main thread: a request could not be packed or handed to a connection.
  virtual void CloseMainConnection(const net::RemainReqPtr& req) = 0;
  virtual void FailSendPacket(const net::RemainReqPtr& /*req*/) {}

  // Any thread: set flags only.
  virtual void OnConnect() = 0;
  virtual void FailToConnect() = 0;
  virtual void FailToConnect(const net::RemainReqPtr& req) = 0;
  virtual void StartDelayConnecting(std::chrono::milliseconds /*wait*/) {}
  virtual void EndDelayConnecting() {}
  // A line of the protocol client's debug output (written only while debug logging is on).
  virtual void DebugLine(std::string_view /*text*/) {}
};

class Client : public net::IConnectionReceiver {
 public:
  explicit Client(IClientListener* listener = nullptr) : listener_(listener) {}

  // Null once the network manager is gone: events then only write their log lines.
  void SetListener(IClientListener* listener);
  // Where the debug lines go while there is no listener (the manager's own writer, a plain
  // function that outlives it); null writes nothing.
  using DebugWriter = void (*)(std::string_view);
  void SetDebugWriter(DebugWriter writer);

  // Why a request was not queued. Each failure is reported exactly once: through this result,
  // or (kReportedByConnection) by the connection's own FailSendPacket to the listener; the
  // client itself never calls the listener for a send.
  enum class SendFailure : uint8_t {
    kNone,                  // queued
    kTooLong,               // the body does not fit the 16-bit length; never sent
    kNotPacked,             // the record could not be packed
    kNoConnection,          // there is no connection to send on
    kNotConnected,          // the connection is not connected
    kReportedByConnection,  // the connection refused it and has told the listener
  };
  struct SendOutcome {
    SendFailure failure = SendFailure::kNone;
    explicit operator bool() const noexcept { return failure == SendFailure::kNone; }
  };

  // Packs `req` and queues it on `conn`.
  template <base::ClientRecord T>
  SendOutcome SendRequest(net::Connection* conn, uint16_t tid,
                          packet_client2continent::CommandID cmd, const T& req,
                          net::RemainReqPtr remain) {
    return SendRecord(conn, tid, static_cast<uint16_t>(cmd), T::kClientRecordDesc, &req,
                      std::move(remain));
  }
  SendOutcome SendRecord(net::Connection* conn, uint16_t tid, uint16_t cmd,
                         const base::RecordDesc& desc, const void* req, net::RemainReqPtr remain);

  // Drains the connection's receive queue and handles every frame in arrival order.
  void ProcessQueuedRecvPackets(net::Connection& conn);
  // Frames in order; a frame that fails is logged and skipped, the rest are still handled.
  // Returns how many were handed on.
  std::size_t ProcessFrames(std::span<const net::ReceivedFrame> frames);
  // One frame; false when it was skipped (logged) or dropped by the notification gate.
  bool ProcessFrame(const net::ReceivedFrame& frame);

  // The body to decode: `buf` itself, or its inflation into `scratch` when bit 0 of `reserved`
  // is set. Empty span plus `error` when inflation fails.
  static std::span<const uint8_t> CheckCompress(const net::PacketHeader& header,
                                                std::span<const uint8_t> buf,
                                                std::vector<uint8_t>& scratch, std::string& error);
  // The whole input as one zlib stream, capped at net::kMaxInflatedBody. Empty on success.
  static std::string DecompressData(std::span<const uint8_t> in, std::vector<uint8_t>& out);

  // Decodes a reply or notification frame by its number, without dispatching it.
  static base::ReadStatus DecodeFrame(const net::ReceivedFrame& frame, AnyRecord& out);

  // IConnectionReceiver
  void handleConnect(net::Connection& conn) override;
  void handleFailToConnect(net::Connection& conn) override;
  void handleCloseConnection(net::Connection& conn, const net::RemainReqPtr& req) override;
  void handleCloseConnection(net::Connection& conn) override;
  void StartDelayConnecting(net::Connection& conn, std::chrono::milliseconds wait) override;
  void EndDelayConnecting(net::Connection& conn) override;
  void FailSendPacket(net::Connection& conn, const net::RemainReqPtr& req) override;
  void DebugLine(net::Connection& conn, std::string_view text) override;

 private:
  bool HandleReply(const net::ReceivedFrame& frame);
  bool HandleNotification(const net::ReceivedFrame& frame);
  // To the listener, else to the writer; under listenerMutex_.
  void WriteDebug(std::string_view text);

  std::mutex listenerMutex_;
  IClientListener* listener_;
  DebugWriter debugWriter_ = nullptr;
};

}  // namespace protocol
