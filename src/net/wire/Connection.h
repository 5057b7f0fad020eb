// One TCP link to a continent server: a bounded connect, whole frames out through a per-link
// write queue, whole frames in (header + body) through a locked receive queue that the main
// thread drains once per frame. The receive queue is bounded (reading pauses while it is full)
// and a frame that starts must complete within the packet wait.
//
//   net::Connection conn;
//   if (conn.Connect(receiver, "127.0.0.1", 7000, {.packetWait = std::chrono::seconds(30)})) {
//     conn.SendPacket(header, body, remainReq);           // queued; returns at once
//     for (net::ReceivedFrame& f : conn.GetQueuedRecvPackets()) ...   // oldest first
//   }
//
// Threads: each connection runs its own I/O thread. The main thread calls every public method;
// the I/O thread touches only the receive queue (under its lock), atomic flags and the log, and
// calls the receiver's handleConnect / handleCloseConnection / handleFailToConnect /
// StartDelayConnecting / EndDelayConnecting, which must therefore only set atomics or take a
// short lock. Connect blocks the main thread for at most the packet wait.
//
// Hazards:
// - The receiver must outlive the connection. Destruction closes the socket without telling the
//   receiver and joins the I/O thread.
// - A link that fails once it was connected is reported exactly once, whether a read, a write
//   or Close found it; LinkFailed() turns true at the same moment.
// - A connection is used once: after a close, make a new one.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/wire/PacketHeader.h"

namespace net {

// The request a frame carries, for sending again after a failure; defined by the network manager.
struct RemainReq;
using RemainReqPtr = std::shared_ptr<RemainReq>;

class Connection;

class IConnectionReceiver {
 public:
  virtual ~IConnectionReceiver() = default;
  // I/O thread: the TCP connect completed.
  virtual void handleConnect(Connection& conn) = 0;
  // Main thread (the connect failed or timed out) or I/O thread (nothing arrived within the
  // packet wait after connecting).
  virtual void handleFailToConnect(Connection& conn) = 0;
  // A connected link closed or broke; `req` is the request whose frame was being written.
  virtual void handleCloseConnection(Connection& conn, const RemainReqPtr& req) = 0;
  virtual void handleCloseConnection(Connection& conn) = 0;
  // I/O thread: the connect deadline is armed when the connect completes and cleared when the
  // first bytes arrive.
  virtual void StartDelayConnecting(Connection& /*conn*/, std::chrono::milliseconds /*wait*/) {}
  virtual void EndDelayConnecting(Connection& /*conn*/) {}
  // Main thread: a frame was handed over while the link was not connected.
  virtual void FailSendPacket(Connection& /*conn*/, const RemainReqPtr& /*req*/) {}
  // Either thread: one of the link's debug lines, to be written only while debug logging is on.
  virtual void DebugLine(Connection& /*conn*/, std::string_view /*text*/) {}
};

// A complete frame as it came off the wire: the header and exactly header.bodyLen bytes.
struct ReceivedFrame {
  PacketHeader header;
  std::vector<uint8_t> buf;
};

struct ConnectOptions {
  // How long Connect may block, and how long the server may stay silent after accepting.
  std::chrono::milliseconds packetWait{30000};
  // Whether the connection itself fails a link that stays silent for packetWait after the
  // connect (the receiver's StartDelayConnecting/EndDelayConnecting are called either way).
  bool firstBytesDeadline = true;
  // Whether the connection itself fails a link on which a frame has started and stays
  // incomplete for packetWait (PartialFrameId lets a caller keep this deadline on its own
  // clock instead).
  bool frameDeadline = true;
  // The most bytes of received frames held for the main thread: past it, reading pauses (and
  // the server's writes back up) until GetQueuedRecvPackets drains the queue.
  std::size_t maxQueuedBytes = std::size_t{16} << 20;
  // Socket buffer sizes; 0 keeps the system's.
  int sendBufferBytes = 0;
  int receiveBufferBytes = 0;
};

class Connection {
 public:
  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Resolves `host`, takes the last address it yields and connects. Returns whether the link
  // is up; on failure the receiver has been told (handleFailToConnect) before this returns.
  bool Connect(IConnectionReceiver& receiver, const std::string& host, uint16_t port,
               const ConnectOptions& options = {});

  bool Connected() const noexcept;
  // The link was connected and has since failed or been closed.
  bool LinkFailed() const noexcept;

  // Queues header + body as one frame. Refused (false, with a log line) when the body does not
  // match header.bodyLen or does not fit 16 bits; when not connected the receiver's
  // FailSendPacket is called as well.
  bool SendPacket(const PacketHeader& header, std::span<const uint8_t> body,
                  RemainReqPtr originRequest = nullptr);

  // The frames received so far, oldest first; the queue is left empty.
  std::vector<ReceivedFrame> GetQueuedRecvPackets();
  // At most the `max` oldest; the rest stay queued in order.
  std::vector<ReceivedFrame> GetQueuedRecvPackets(std::size_t max);
  // Bytes (headers, bodies and a small bookkeeping charge per frame) of the frames waiting in
  // the receive queue.
  std::size_t QueuedBytes() const noexcept;
  // 0 between frames; while a frame is partly received, a number that changes with each new
  // frame, so a caller can time how long one frame takes.
  uint64_t PartialFrameId() const noexcept;

  // Shuts the link down and tells the receiver, unless it was not connected (then nobody is
  // told). Returns once the socket is closed.
  void Close();
  void Close(RemainReqPtr req);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace net
