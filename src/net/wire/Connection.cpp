/*
 * Runs one TCP link carrying frames of a header and a body, with a private I/O thread doing the
 * socket work. The calling side posts connects, sends and closes to that thread and collects whole
 * frames from a queue guarded by a mutex. An atomic state joins the two sides: it settles the race
 * between a connect and its timeout and makes late handlers return without effect. Reading goes on
 * one read at a time, pauses when the queue reaches its byte cap and resumes once enough is taken.
 * Receiver callbacks can come from either thread.
 */
#include "net/wire/Connection.h"

#include <asio.hpp>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <future>
#include <limits>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/Log.h"

namespace net {

namespace {

// Nothing leads back to Idle, so each Connection serves for one Connect. Where two threads race to
// leave Connecting, a compare-exchange lets just one win.
enum class State : uint8_t { Idle, Connecting, Connected, Closed };

// The I/O thread that saw the link go, for matching lines of several connections.
std::string ThisThread() {
  std::ostringstream id;
  id << std::this_thread::get_id();
  return id.str();
}

}  // namespace

struct Connection::Impl {
  explicit Impl(Connection& owner_)
      : owner(owner_), work(asio::make_work_guard(io)), socket(io), deadline(io), frameTimer(io) {
    // Started in the constructor body, once every member exists, because the thread may touch them
    // right away. The work guard keeps run() from returning while nothing is pending.
    thread = std::thread([this] { io.run(); });
  }

  ~Impl() {
    // The order matters: the receiver goes first so that handlers still to run find none, then the
    // socket is closed on its own thread, which ends its pending operations. Dropping the work
    // guard afterwards lets run() return once the remaining handlers are done, and the join keeps
    // the members alive until then.
    receiver.store(nullptr);
    asio::post(io, [this] {
      state = State::Closed;
      CloseSocket();
    });
    work.reset();
    thread.join();
  }

  // The link's own lines are debug output: the receiver owns the switch that lets them out.
  void Line(std::string_view text) {
    if (IConnectionReceiver* r = receiver.load()) r->DebugLine(owner, text);
  }

  // ---- main thread ------------------------------------------------------------------------

  bool Connect(IConnectionReceiver& r, const std::string& host, uint16_t port,
               const ConnectOptions& opts) {
    State expected = State::Idle;
    if (!state.compare_exchange_strong(expected, State::Connecting)) {
      r.DebugLine(owner, "Connection: Connect on a used connection / Connect catch");
      r.handleFailToConnect(owner);
      return false;
    }
    receiver.store(&r);
    options = opts;

    asio::error_code ec;
    asio::ip::tcp::resolver resolver(io);
    const auto results = resolver.resolve(host, std::to_string(port), ec);
    if (ec || results.empty()) {
      state = State::Closed;
      r.DebugLine(owner, "Connection: " + (ec ? ec.message() : std::string("no address")) +
                             " / Connect catch");
      r.handleFailToConnect(owner);
      return false;
    }
    asio::ip::tcp::endpoint endpoint;
    for (const auto& entry : results) endpoint = entry.endpoint();  // the last address

    auto done = std::make_shared<std::promise<asio::error_code>>();
    std::future<asio::error_code> result = done->get_future();
    asio::post(io, [this, endpoint, done] { StartConnect(endpoint, done); });

    if (result.wait_for(opts.packetWait) != std::future_status::ready) {
      expected = State::Connecting;
      // Both threads try to leave Connecting. If this exchange succeeds, the I/O thread can no
      // longer reach Connected; if it fails, the connect won and its result is due shortly.
      if (state.compare_exchange_strong(expected, State::Closed)) {
        asio::post(io, [this] { CloseSocket(); });
        r.DebugLine(owner, "Connect ! Fail ");
        r.handleFailToConnect(owner);
        return false;
      }
      // The connect completed just as the wait ran out.
      result.wait();
    }
    if (const asio::error_code err = result.get()) {
      r.DebugLine(owner, "Connection: " + err.message() + " / Connect catch");
      r.handleFailToConnect(owner);
      return false;
    }
    return true;
  }

  // True means queued, not sent: a write error can still surface later through
  // handleCloseConnection.
  bool SendPacket(const PacketHeader& header, std::span<const uint8_t> body, RemainReqPtr req) {
    if (body.size() > PacketHeader::kMaxBodyLen || body.size() != header.bodyLen) {
      engine::log::Error("Connection: frame refused, body of " + std::to_string(body.size()) +
                         " bytes for a header announcing " + std::to_string(header.bodyLen));
      return false;
    }
    if (state != State::Connected) {
      Line("SendPacket Fail Send Packet");
      if (IConnectionReceiver* r = receiver.load()) r->FailSendPacket(owner, req);
      return false;
    }
    std::vector<uint8_t> frame(PacketHeader::kSize + body.size());
    const auto packed = PacketHeader::Pack(header);
    std::copy(packed.begin(), packed.end(), frame.begin());
    if (!body.empty()) std::memcpy(frame.data() + PacketHeader::kSize, body.data(), body.size());
    asio::post(io, [this, f = std::move(frame), req = std::move(req)]() mutable {
      if (state != State::Connected) return;  // the failure has been reported already
      sendQueue.push_back(OutFrame{std::move(f), std::move(req)});
      // A size of 1 means that no write was running. Otherwise the handler of the running write
      // goes on to this frame, so two writes never overlap.
      if (sendQueue.size() == 1) WriteFront();
    });
    return true;
  }

  std::vector<ReceivedFrame> TakeQueue(std::size_t max) {
    std::vector<ReceivedFrame> out;
    bool resume = false;
    {
      std::lock_guard<std::mutex> lock(queueMutex);
      const std::size_t n = std::min(max, recvQueue.size());
      out.reserve(n);
      for (std::size_t i = 0; i < n; ++i) {
        // The charge is taken before the move, which empties buf and would make the frame look
        // cheaper than what OnRead added.
        queuedBytes -= ChargeOf(recvQueue.front());
        out.push_back(std::move(recvQueue.front()));
        recvQueue.pop_front();
      }
      // Taking the flag under the lock gives one resume per pause, so two reads are never
      // outstanding. While the queue is still at the cap, the flag stays set for a later call.
      if (queuedBytes < options.maxQueuedBytes) resume = std::exchange(readPaused, false);
    }
    if (resume) {
      asio::post(io, [this] {
        if (state == State::Connected) ReadSome();
      });
    }
    return out;
  }

  // What a queued frame costs against the cap: its bytes and its bookkeeping, so that a flood
  // of empty frames is bounded as well as one of large ones.
  static std::size_t ChargeOf(const ReceivedFrame& f) {
    return PacketHeader::kSize + f.buf.size() + sizeof(ReceivedFrame) + 16;
  }

  void Close(RemainReqPtr req) {
    if (state != State::Connected) return;
    // The promise can live on the stack because this call waits for the handler. While connected,
    // Close must not be called on the I/O thread, which would then wait for a handler that only it
    // can run.
    std::promise<void> done;
    std::future<void> closed = done.get_future();
    asio::post(io, [this, &done, req = std::move(req)] {
      Fail("Connection:close()", req, false);
      done.set_value();
    });
    closed.wait();
  }

  // ---- I/O thread -------------------------------------------------------------------------

  void StartConnect(const asio::ip::tcp::endpoint& endpoint,
                    const std::shared_ptr<std::promise<asio::error_code>>& done) {
    // The promise is dropped unset, as nobody waits for it any more.
    if (state != State::Connecting) return;  // the main thread gave up already
    asio::error_code ec;
    socket.open(endpoint.protocol(), ec);
    if (!ec) socket.set_option(asio::ip::tcp::no_delay(true), ec);
    if (!ec) socket.set_option(asio::socket_base::keep_alive(true), ec);
    if (!ec && options.sendBufferBytes > 0) {
      socket.set_option(asio::socket_base::send_buffer_size(options.sendBufferBytes), ec);
    }
    if (!ec && options.receiveBufferBytes > 0) {
      socket.set_option(asio::socket_base::receive_buffer_size(options.receiveBufferBytes), ec);
    }
    if (ec) {
      CloseSocket();
      done->set_value(ec);
      return;
    }
    socket.async_connect(endpoint, [this, done](const asio::error_code& err) {
      if (err) {
        CloseSocket();
        done->set_value(err);
        return;
      }
      State expected = State::Connecting;
      if (!state.compare_exchange_strong(expected, State::Connected)) {
        CloseSocket();  // timed out on the main thread meanwhile
        done->set_value(asio::error::timed_out);
        return;
      }
      IConnectionReceiver* r = receiver.load();
      // The receiver hears of the connection before the first read starts, so no frame or loss can
      // come ahead of handleConnect. Both calls run on the I/O thread while Connect may still be
      // waiting, so they must not wait for the main thread.
      if (r) {
        r->StartDelayConnecting(owner, options.packetWait);
        r->handleConnect(owner);
      }
      if (options.firstBytesDeadline) {
        deadline.expires_after(options.packetWait);
        deadline.async_wait([this](const asio::error_code& e) {
          // Cancelling comes too late for a timer that has already expired, and e is then clear;
          // firstBytes still tells that data arrived.
          if (e || firstBytes || state != State::Connected) return;
          Line("Connect ! Fail ");
          Fail("Connection: nothing received within the packet wait", nullptr, true);
        });
      }
      ReadSome();
      done->set_value({});
    });
  }

  // With 4 bytes of a 10-byte body read, dst points at offset 4 and need is 6. Only one read may
  // be outstanding, as all reads share headerBuf, current and readOffset.
  void ReadSome() {
    uint8_t* dst;
    std::size_t need;
    if (readingHeader) {
      dst = headerBuf.data() + readOffset;
      need = PacketHeader::kSize - readOffset;
    } else {
      dst = current.buf.data() + readOffset;
      need = current.buf.size() - readOffset;
    }
    // Never more than the current header or body lacks, so a read never runs into the next frame.
    socket.async_read_some(asio::buffer(dst, need),
                           [this](const asio::error_code& ec, std::size_t n) { OnRead(ec, n); });
  }

  void OnRead(const asio::error_code& ec, std::size_t n) {
    if (state != State::Connected) return;
    if (ec || n == 0) {
      const std::string what = std::string(readingHeader ? "Connection:handleReadHeader()"
                                                         : "Connection:handleReadBody()") +
                               ": connection lost, thread: " + ThisThread();
      Fail(ec && ec != asio::error::eof ? what + " exception : " + ec.message() : what, nullptr,
           false);
      return;
    }
    if (!firstBytes) {
      firstBytes = true;
      deadline.cancel();
      if (IConnectionReceiver* r = receiver.load()) r->EndDelayConnecting(owner);
    }
    if (readingHeader && readOffset == 0) StartFrame();
    readOffset += n;
    if (readingHeader) {
      if (readOffset < PacketHeader::kSize) return ReadSome();
      current.header = PacketHeader::Unpack(headerBuf);
      current.buf.assign(current.header.bodyLen, 0);
      readingHeader = false;
      readOffset = 0;
      // An empty body falls through and is queued at once. Reading into an empty buffer would
      // complete with n of 0, which the check above takes for a lost link.
      if (!current.buf.empty()) return ReadSome();
    } else if (readOffset < current.buf.size()) {
      return ReadSome();
    }
    partialFrame = 0;
    frameTimer.cancel();
    bool full;
    {
      std::lock_guard<std::mutex> lock(queueMutex);
      queuedBytes += ChargeOf(current);
      recvQueue.push_back(std::move(current));
      full = queuedBytes >= options.maxQueuedBytes;
      // Set under the same lock as the push, so TakeQueue cannot drain the queue between the two
      // and miss the pause. The local copy is used below because TakeQueue may clear the flag as
      // soon as the lock is released.
      readPaused = full;
    }
    current = ReceivedFrame{};
    readingHeader = true;
    readOffset = 0;
    if (!full) ReadSome();  // else TakeQueue resumes reading
  }

  void StartFrame() {
    // Ids start at 1, which leaves 0 to mean that no frame is partly read.
    const uint64_t id = ++framesStarted;
    partialFrame = id;
    if (!options.frameDeadline) return;
    frameTimer.expires_after(options.packetWait);
    frameTimer.async_wait([this, id](const asio::error_code& e) {
      // An expired timer may already have its handler waiting when the frame completes. The id
      // then differs, being 0 or a later frame's, and the handler does nothing.
      if (e || partialFrame != id || state != State::Connected) return;
      Fail("Connection: a frame stayed incomplete past the packet wait", nullptr, false);
    });
  }

  void WriteFront() {
    asio::async_write(socket, asio::buffer(sendQueue.front().bytes),
                      [this](const asio::error_code& ec, std::size_t) {
                        // This check comes before any use of the queue: once the link is closed,
                        // CloseSocket has emptied it and front() would be invalid.
                        if (state != State::Connected) return;
                        if (ec) {
                          Fail("Connection:handleSendPacket(): connection lost, thread: " +
                                   ThisThread() + " / " + ec.message(),
                               sendQueue.front().req, false);
                          return;
                        }
                        // The frame may hold a session key: leave no copy behind.
                        std::vector<uint8_t>& sent = sendQueue.front().bytes;
                        std::fill(sent.begin(), sent.end(), uint8_t{0});
                        sendQueue.pop_front();
                        if (!sendQueue.empty()) WriteFront();
                      });
  }

  // Closes the link and reports it once: as a failed connect when it never got going, as a
  // closed link otherwise.
  void Fail(const std::string& why, RemainReqPtr req, bool asConnectFailure) {
    if (state == State::Closed) return;
    // Set before the socket is closed, so that the handlers of the aborted operations find Closed
    // and return.
    state = State::Closed;
    linkFailed = true;
    Line(why);
    CloseSocket();
    IConnectionReceiver* r = receiver.load();
    if (!r || reported.exchange(true)) return;
    if (asConnectFailure)
      r->handleFailToConnect(owner);
    else if (req)
      r->handleCloseConnection(owner, req);
    else
      r->handleCloseConnection(owner);
  }

  // Runs on the I/O thread only. A second call finds the socket closed and the queue empty. Unsent
  // frames are wiped before they are dropped, as sent ones are.
  void CloseSocket() {
    asio::error_code ignored;
    deadline.cancel();
    frameTimer.cancel();
    if (socket.is_open()) {
      socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
      socket.close(ignored);
    }
    for (OutFrame& f : sendQueue) std::fill(f.bytes.begin(), f.bytes.end(), uint8_t{0});
    sendQueue.clear();
  }

  struct OutFrame {
    std::vector<uint8_t> bytes;
    RemainReqPtr req;
  };

  Connection& owner;
  asio::io_context io;
  asio::executor_work_guard<asio::io_context::executor_type> work;
  asio::ip::tcp::socket socket;
  asio::steady_timer deadline;
  asio::steady_timer frameTimer;
  std::thread thread;
  ConnectOptions options;  // written before the I/O thread first reads it (through post)

  std::atomic<IConnectionReceiver*> receiver{nullptr};
  std::atomic<State> state{State::Idle};
  std::atomic<bool> linkFailed{false};
  std::atomic<bool> reported{false};

  std::atomic<uint64_t> partialFrame{0};

  mutable std::mutex queueMutex;
  std::deque<ReceivedFrame> recvQueue;
  // The sum of ChargeOf over recvQueue; guarded, like readPaused, by queueMutex.
  std::size_t queuedBytes = 0;
  bool readPaused = false;

  // I/O thread only.
  std::deque<OutFrame> sendQueue;
  std::array<uint8_t, PacketHeader::kSize> headerBuf{};
  ReceivedFrame current;
  std::size_t readOffset = 0;
  bool readingHeader = true;
  bool firstBytes = false;
  uint64_t framesStarted = 0;
};

Connection::Connection() : impl_(std::make_unique<Impl>(*this)) {}
Connection::~Connection() = default;

bool Connection::Connect(IConnectionReceiver& receiver, const std::string& host, uint16_t port,
                         const ConnectOptions& options) {
  return impl_->Connect(receiver, host, port, options);
}
bool Connection::Connected() const noexcept { return impl_->state == State::Connected; }
bool Connection::LinkFailed() const noexcept { return impl_->linkFailed; }
bool Connection::SendPacket(const PacketHeader& header, std::span<const uint8_t> body,
                            RemainReqPtr originRequest) {
  return impl_->SendPacket(header, body, std::move(originRequest));
}
std::vector<ReceivedFrame> Connection::GetQueuedRecvPackets() {
  return impl_->TakeQueue(std::numeric_limits<std::size_t>::max());
}
std::vector<ReceivedFrame> Connection::GetQueuedRecvPackets(std::size_t max) {
  return impl_->TakeQueue(max);
}
std::size_t Connection::QueuedBytes() const noexcept {
  std::lock_guard<std::mutex> lock(impl_->queueMutex);
  return impl_->queuedBytes;
}
uint64_t Connection::PartialFrameId() const noexcept { return impl_->partialFrame; }
void Connection::Close() { impl_->Close(nullptr); }
void Connection::Close(RemainReqPtr req) { impl_->Close(std::move(req)); }

}  // namespace net
