/*
 * Turns request records into frames for a connection and turns received frames back into records
 * for the listener. Outgoing, SendRecord encodes the body, checks its length and the connection,
 * then builds the header and queues the frame. Incoming, ProcessFrame picks a handler by packet
 * type, and both handlers use DecodeFrame, which finds the record descriptor by number, inflates a
 * flagged reply and decodes into a fresh AnyRecord. Connection events take a separate path to the
 * same listener, and the handle... methods hold listenerMutex_ while they call it. That mutex is
 * not recursive, so code called under it must not come back into a method that locks it.
 */
#include "protocol/Client.h"

#include "engine/Log.h"
#include "net/wire/Zlib.h"
#include "protocol/Dispatch.h"

namespace protocol {

using packet_client2continent::CommandID;
using packet_client2continent::NotiID;

namespace {

// Bit 16, so the value is 65536 (0x10000). HandleNotification uses it both to test the incoming
// flags and as the whole value it writes back.
constexpr uint64_t kNewNoticeFlag = uint64_t{1} << 16;  // CDF_NewNotice

// Prints the raw header numbers rather than names, so a frame whose command or packet type is
// unknown can still be identified in the log, for example "cmd 12 tid 3 ptype 1 bodyLen 40".
std::string FrameText(const net::PacketHeader& h) {
  return "cmd " + std::to_string(h.cmd) + " tid " + std::to_string(h.tid) + " ptype " +
         std::to_string(h.ptype) + " bodyLen " + std::to_string(h.bodyLen);
}

// Works on any reply type by looking the field up by name in the descriptor. A reply with no
// "Error" field, or with one that is not an enum, yields EC_None, so the listener cannot tell it
// from a reply that reported no error. Call it only after a successful decode, since it
// dereferences the descriptor.
nDataTables::ErrorCode ErrorOf(const AnyRecord& rsp) {
  const base::FieldDesc* f = rsp.desc->FindField("Error");
  if (!f || f->type->kind != base::FieldKind::kEnum) return nDataTables::ErrorCode::EC_None;
  return static_cast<nDataTables::ErrorCode>(base::LoadSigned(*f->type, f->In(rsp.ptr.get())));
}

}  // namespace

// The shared_ptr<void> carries the descriptor's own destroy function as its deleter, which is what
// lets the last owner free the record correctly although its type is erased. The descriptor is
// only pointed to, not owned, so it must outlive the AnyRecord. As<T>() later recognises the type
// by comparing this same address.
AnyRecord AnyRecord::Create(const base::RecordDesc& desc) {
  return AnyRecord{&desc, std::shared_ptr<void>(desc.ops->create(), desc.ops->destroy)};
}

// Taking the lock makes this wait for an event callback that is already running under it. For the
// same reason a listener must not call it from inside such a callback, because the thread would
// lock a mutex it already holds.
void Client::SetListener(IClientListener* listener) {
  std::lock_guard<std::mutex> lock(listenerMutex_);
  listener_ = listener;
}

// The checks run in a fixed order, and the first that fails decides the result: length, packing,
// missing connection, link state, then the connection's own refusal. Encoding comes before the
// connection is looked at, so a record that cannot be packed gives kNotPacked even when conn is
// null. `remain` is moved only into SendPacket, so the earlier failures never pass it on.
Client::SendOutcome Client::SendRecord(net::Connection* conn, uint16_t tid, uint16_t cmd,
                                       const base::RecordDesc& desc, const void* req,
                                       net::RemainReqPtr remain) {
  std::vector<uint8_t> body;
  const base::ReadStatus st = net::QuillSerializer::EncodeRecord(desc, req, body);
  // The length is tested only when packing succeeded. After a failed encode the contents of body
  // mean nothing, and the next check reports that case with the serializer's own error.
  if (st && body.size() > net::PacketHeader::kMaxBodyLen) {
    // The header cannot carry the length; a cut frame would desynchronise the stream.
    engine::log::Error("Client.SendRequest: " + std::string(desc.name) + " body of " +
                       std::to_string(body.size()) + " bytes does not fit a frame; not sent");
    return {SendFailure::kTooLong};
  }
  // Two causes share this branch, and st tells them apart: a failed status gives its error text
  // and kNotPacked, while a good status means that conn was null.
  if (!conn || !st) {
    engine::log::Error("Client.SendRequest.catch: " +
                       (st ? std::string("no connection") : st.error));
    return {st ? SendFailure::kNoConnection : SendFailure::kNotPacked};
  }
  // A link that is down gets a debug line instead of an error in the log. DebugLine locks
  // listenerMutex_, so SendRecord must not be called while that mutex is held, for instance from a
  // listener's OnConnect.
  if (!conn->Connected()) {
    DebugLine(*conn, "SendPacket Fail Send Packet");
    return {SendFailure::kNotConnected};
  }
  // The cast to 16 bits cannot cut the length, because larger bodies were turned away above. The
  // final 0 leaves the header without the compression flag, so requests go out uncompressed.
  const net::PacketHeader header(tid, cmd, static_cast<uint16_t>(body.size()),
                                 net::PacketType::Request, 0);
  // The body fits, so a refusal here is a link lost meanwhile, which the connection reports.
  if (!conn->SendPacket(header, body, std::move(remain))) {
    return {SendFailure::kReportedByConnection};
  }
  // An empty outcome holds kNone, which converts to true. It means the frame was queued, not that
  // the peer has received it.
  return {};
}

// The queue is fetched once and passed on within the same expression, so a returned container
// stays alive until every frame in it has been handled. The count from ProcessFrames is dropped
// here.
void Client::ProcessQueuedRecvPackets(net::Connection& conn) {
  ProcessFrames(conn.GetQueuedRecvPackets());
}

// A failed frame does not end the loop. With three frames of which the second does not decode, the
// first and third are still handled and the result is 2.
std::size_t Client::ProcessFrames(std::span<const net::ReceivedFrame> frames) {
  std::size_t handled = 0;
  for (const net::ReceivedFrame& frame : frames) handled += ProcessFrame(frame) ? 1 : 0;
  return handled;
}

// The raw type byte is cast to the enum without a range check, and the switch has no default, so a
// value that matches no case drops through to the last return. Requests are logged because the
// type is known but never expected in this direction.
bool Client::ProcessFrame(const net::ReceivedFrame& frame) {
  switch (static_cast<net::PacketType>(frame.header.ptype)) {
    case net::PacketType::Response:
      return HandleReply(frame);
    case net::PacketType::Notification:
      return HandleNotification(frame);
    case net::PacketType::Request:
      engine::log::Warning("Client: unexpected packet type: Request; skipped (" +
                           FrameText(frame.header) + ")");
      return false;
  }
  // Packet types 3 to 255 belong to no one here: skipped without a word.
  return false;
}

// The returned span owns nothing: it views either buf or scratch, so both must stay alive and
// unchanged until decoding is done. An uncompressed frame is returned without a copy and leaves
// error untouched, so the caller has to pass in an empty string.
std::span<const uint8_t> Client::CheckCompress(const net::PacketHeader& header,
                                               std::span<const uint8_t> buf,
                                               std::vector<uint8_t>& scratch, std::string& error) {
  if (!header.Compressed()) return buf;
  error = DecompressData(buf, scratch);
  if (!error.empty()) return {};
  // The vector converts to a span over its current contents, so resizing scratch after this point
  // would leave the span dangling.
  return scratch;
}

std::string Client::DecompressData(std::span<const uint8_t> in, std::vector<uint8_t>& out) {
  return net::Inflate(in, out);
}

// Does not touch the listener, which is why it can be static. Failures found before the record is
// created leave `out` as it was, but a failed decode has already replaced it with a record that
// may be partly filled, so callers must test the status before using `out`.
base::ReadStatus Client::DecodeFrame(const net::ReceivedFrame& frame, AnyRecord& out) {
  base::ReadStatus st;
  // Marks the shared status as failed and returns a copy of it, so each early exit below stays a
  // single statement.
  const auto fail = [&st](std::string why) {
    st.ok = false;
    st.error = std::move(why);
    return st;
  };
  // Compared before anything else, so neither inflation nor decoding sees a body of the wrong
  // size. A header that says 40 with a 38-byte buffer stops here, whatever its command is. For a
  // compressed frame both numbers are the compressed size.
  if (frame.buf.size() != frame.header.bodyLen) return fail("body length does not match header");
  const base::RecordDesc* desc = nullptr;
  std::span<const uint8_t> body = frame.buf;
  // Declared outside the reply branch because body may view it, and it has to live until
  // DecodeRecord at the end has read it.
  std::vector<uint8_t> inflated;
  const auto type = static_cast<net::PacketType>(frame.header.ptype);
  if (type == net::PacketType::Response) {
    // Replies carry the number of the command they answer, so the row's reply descriptor gives the
    // record type.
    const CommandRow* row = FindCommand(frame.header.cmd);
    if (!row) return fail("no command has this number");
    desc = row->reply;
    std::string error;
    body = CheckCompress(frame.header, frame.buf, inflated, error);
    if (!error.empty())
      return fail("compressed body of " + std::to_string(frame.buf.size()) + " bytes: " + error);
  } else if (type == net::PacketType::Notification) {
    // Notification bodies are never compressed, whatever `reserved` says.
    const NotiRow* row = FindNotification(frame.header.cmd);
    if (!row) return fail("no notification has this number");
    desc = row->record;
  } else {
    // ProcessFrame never sends other types here, but this method is public and can be called with
    // any frame.
    return fail("not a reply or a notification");
  }
  // Created only once the type is known and the body is ready, so a rejected frame costs no
  // allocation of a record.
  out = AnyRecord::Create(*desc);
  return net::QuillSerializer::DecodeRecord(*desc, out.ptr.get(), body);
}

// Without a listener the reply is still decoded, and it counts as handled when that succeeds. The
// listener receives the error code separately, so it can act on a failure without knowing the
// reply's type.
bool Client::HandleReply(const net::ReceivedFrame& frame) {
  // The length shown is the compressed one, from the header.
  if (frame.header.Compressed() && listener_) {
    listener_->DebugLine("compressed " + std::to_string(frame.header.bodyLen));
  }
  AnyRecord rsp;
  if (base::ReadStatus st = DecodeFrame(frame, rsp); !st) {
    engine::log::Error("Client: reply skipped (" + FrameText(frame.header) + "): " + st.error);
    // Waiting on would only end in the link's time-out and a reconnect that asks again.
    if (listener_)
      listener_->RefuseReply(frame.header.tid, static_cast<CommandID>(frame.header.cmd));
    // The reply counts as not handled, even though the listener has just been told to refuse it.
    return false;
  }
  if (listener_) {
    listener_->ReceiveRspObj(frame.header.tid, ErrorOf(rsp),
                             static_cast<CommandID>(frame.header.cmd), rsp);
  }
  return true;
}

// The row is looked up before decoding because the login and tutorial filters need only the id.
// DecodeFrame then repeats the lookup for the descriptor. With no listener both filters are
// skipped, and the notification is decoded and counted but goes nowhere.
bool Client::HandleNotification(const net::ReceivedFrame& frame) {
  const NotiRow* row = FindNotification(frame.header.cmd);
  // An unknown number gets a log line and nothing more. Unlike a bad reply, it has no waiting
  // request to refuse.
  if (!row) {
    engine::log::Warning("Client: notification skipped (" + FrameText(frame.header) +
                         "): no notification has this number");
    return false;
  }
  const NotiID id = row->id;
  // Before the login completes only the chat room entry gets through; dropped frames are not
  // decoded.
  if (listener_ && id != NotiID::EnterChatRoom && !listener_->IsLoginStateComplete()) return false;
  // Read once and kept, so the filter before decoding and the trimming after it follow the same
  // answer.
  const bool forced = listener_ && listener_->IsForcedTutoState();
  if (forced && id != NotiID::UpdateChangedFlags) return false;

  AnyRecord noti;
  if (base::ReadStatus st = DecodeFrame(frame, noti); !st) {
    engine::log::Error("Client: notification skipped (" + FrameText(frame.header) +
                       "): " + st.error);
    return false;
  }
  if (forced) {
    // The forced tutorial runs on simulated data: of the changed flags only a new notice counts.
    const base::FieldDesc* f = noti.desc->FindField("Flags");
    // A missing field or a different kind drops the notification, because the 64-bit load and
    // store below are valid only for a kUInt64 field.
    if (!f || f->type->kind != base::FieldKind::kUInt64) return false;
    void* flags = f->In(noti.ptr.get());
    // Nothing is passed on if the new-notice bit is clear. With flags 0x30001 the bit is set, so
    // the notification continues and the store below leaves 0x10000, while flags 0x20001 end here.
    if (!(base::LoadUnsigned(*f->type, flags) & kNewNoticeFlag)) return false;
    // Overwrites the field inside the decoded record, so the listener sees only the trimmed flags.
    // This has to happen before OnNotification.
    base::StoreUnsigned(*f->type, flags, kNewNoticeFlag);
  }
  if (listener_) listener_->OnNotification(id, noti);
  return true;
}

// The events' debug lines go out through the manager, the one that owns the debug switch; once
// it is gone they go to the writer it left, and the events reach nobody.
void Client::SetDebugWriter(DebugWriter writer) {
  std::lock_guard<std::mutex> lock(listenerMutex_);
  debugWriter_ = writer;
}

// Takes no lock itself and expects the caller to hold listenerMutex_. The event methods call it
// instead of DebugLine, which would lock the same mutex a second time. With neither a listener nor
// a writer the text is dropped.
void Client::WriteDebug(std::string_view text) {
  if (listener_) {
    listener_->DebugLine(text);
  } else if (debugWriter_) {
    debugWriter_(text);
  }
}

// The debug line is written whether or not a listener exists, and the callback follows under the
// same lock, so the listener cannot be swapped between the two.
void Client::handleConnect(net::Connection&) {
  std::lock_guard<std::mutex> lock(listenerMutex_);
  WriteDebug("연결 됨");
  if (listener_) listener_->OnConnect();
}

// The first line records whether a listener was present, so it is also useful through the fallback
// writer. The second line and the callback need a listener.
void Client::handleFailToConnect(net::Connection&) {
  std::lock_guard<std::mutex> lock(listenerMutex_);
  WriteDebug(listener_ ? "handleFailToConnect , True" : "handleFailToConnect , False");
  if (!listener_) return;
  WriteDebug("연결 안 됨");
  listener_->FailToConnect();
}

// The two words at the end of the line answer different questions: whether a listener exists, and
// whether req is null. With a listener and a pending request it ends in "True , False". The
// request is passed on to the listener, unlike in the overload below.
void Client::handleCloseConnection(net::Connection&, const net::RemainReqPtr& req) {
  std::lock_guard<std::mutex> lock(listenerMutex_);
  WriteDebug(std::string("handleCloseConnection(Connection conn, RemainReq req) , ") +
             (listener_ ? "True" : "False") + " , " + (req ? "False" : "True"));
  if (!listener_) return;
  WriteDebug("connection 연결 닫힘");
  listener_->FailToConnect(req);
}

// Used when the link closes with no request to report, so the listener gets the FailToConnect that
// takes no argument.
void Client::handleCloseConnection(net::Connection&) {
  std::lock_guard<std::mutex> lock(listenerMutex_);
  WriteDebug(listener_ ? "handleCloseConnection(Connection conn) , True"
                       : "handleCloseConnection(Connection conn) , False");
  if (!listener_) return;
  WriteDebug("connection 연결 닫힘");
  listener_->FailToConnect();
}

// Nothing is logged here, so without a listener the event leaves no trace. The wait is passed
// through unchanged.
void Client::StartDelayConnecting(net::Connection&, std::chrono::milliseconds wait) {
  std::lock_guard<std::mutex> lock(listenerMutex_);
  if (listener_) listener_->StartDelayConnecting(wait);
}

void Client::EndDelayConnecting(net::Connection&) {
  std::lock_guard<std::mutex> lock(listenerMutex_);
  if (listener_) listener_->EndDelayConnecting();
}

// The locking way into WriteDebug, used by the connection and by SendRecord. Code that already
// holds listenerMutex_ must call WriteDebug directly.
void Client::DebugLine(net::Connection&, std::string_view text) {
  std::lock_guard<std::mutex> lock(listenerMutex_);
  WriteDebug(text);
}

void Client::FailSendPacket(net::Connection&, const net::RemainReqPtr& req) {
  if (listener_) listener_->FailSendPacket(req);
}

}  // namespace protocol
