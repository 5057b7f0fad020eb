// Writes the frame fuzz target's starting corpus into the folder given: one frame per reply
// record and one per notification record, each the record's defaults packed by our own
// encoder, so the fuzzer starts inside every decoder instead of finding each by chance.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "net/wire/PacketHeader.h"
#include "net/wire/QuillSerializer.h"
#include "protocol/Client.h"
#include "protocol/Dispatch.h"

namespace {

bool WriteFrame(const std::filesystem::path& file, uint16_t cmd, net::PacketType type,
                const base::RecordDesc& desc) {
  const protocol::AnyRecord record = protocol::AnyRecord::Create(desc);
  std::vector<uint8_t> body;
  if (!net::QuillSerializer::EncodeRecord(desc, record.ptr.get(), body) ||
      body.size() > net::PacketHeader::kMaxBodyLen) {
    std::fprintf(stderr, "frame_seeds: %s cannot be packed\n", desc.name);
    return false;
  }
  const net::PacketHeader header(1, cmd, static_cast<uint16_t>(body.size()), type, 0);
  const auto packed = net::PacketHeader::Pack(header);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(packed.data()), packed.size());
  out.write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: frame_seeds <folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  bool ok = true;
  for (const protocol::CommandRow& row : protocol::CommandRows()) {
    if (!row.reply) continue;
    ok &= WriteFrame(folder / (std::string("rsp_") + row.name), static_cast<uint16_t>(row.id),
                     net::PacketType::Response, *row.reply);
  }
  for (const protocol::NotiRow& row : protocol::NotiRows()) {
    if (!row.record) continue;
    ok &= WriteFrame(folder / (std::string("noti_") + row.name), static_cast<uint16_t>(row.id),
                     net::PacketType::Notification, *row.record);
  }
  return ok ? 0 : 1;
}
