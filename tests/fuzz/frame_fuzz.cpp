// Arbitrary bytes as one received continent frame: the 8-byte header, then the body (inflated
// when flagged, decoded by its number into its record). Nothing crashes; a decoded record
// encodes and decodes again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"
#include "net/wire/QuillSerializer.h"
#include "protocol/Client.h"

namespace {

class Listener : public protocol::IClientListener {
 public:
  bool forced = false;
  void ReceiveRspObj(uint16_t, nDataTables::ErrorCode, packet_client2continent::CommandID,
                     const protocol::AnyRecord& rsp) override {
    Again(rsp);
  }
  void OnNotification(packet_client2continent::NotiID, const protocol::AnyRecord& noti) override {
    Again(noti);
  }
  bool IsLoginStateComplete() const override { return true; }
  bool IsForcedTutoState() const override { return forced; }
  void CloseMainConnection(const net::RemainReqPtr&) override {}
  void OnConnect() override {}
  void FailToConnect() override {}
  void FailToConnect(const net::RemainReqPtr&) override {}

 private:
  static void Again(const protocol::AnyRecord& rec) {
    std::vector<uint8_t> body;
    if (!net::QuillSerializer::EncodeRecord(*rec.desc, rec.ptr.get(), body)) __builtin_trap();
    protocol::AnyRecord back = protocol::AnyRecord::Create(*rec.desc);
    if (!net::QuillSerializer::DecodeRecord(*rec.desc, back.ptr.get(), body)) __builtin_trap();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < net::PacketHeader::kSize) return 0;
  static const bool quiet = [] {
    engine::log::SetSink([](engine::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
  net::ReceivedFrame frame;
  frame.header = net::PacketHeader::Unpack({data, net::PacketHeader::kSize});
  frame.buf.assign(data + net::PacketHeader::kSize, data + size);
  // Usually take the body as it came, so that decoding is reached; now and then keep the
  // header's own length to exercise the mismatch.
  if (!(frame.header.tid & 0x8000)) {
    if (frame.buf.size() > net::PacketHeader::kMaxBodyLen)
      frame.buf.resize(net::PacketHeader::kMaxBodyLen);
    frame.header.bodyLen = static_cast<uint16_t>(frame.buf.size());
  }
  Listener listener;
  listener.forced = frame.header.tid & 0x4000;
  protocol::Client client(&listener);
  client.ProcessFrame(frame);
  return 0;
}
