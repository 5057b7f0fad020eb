/*
 * Converts the frame header to and from its eight wire bytes, field by field, so the struct's
 * memory layout never matters.
 */
#include "net/wire/PacketHeader.h"

namespace net {

std::array<uint8_t, PacketHeader::kSize> PacketHeader::Pack(const PacketHeader& header) noexcept {
  std::array<uint8_t, kSize> out{};
  // Writes the low byte first: 300 becomes 2C 01.
  const auto put = [&out](std::size_t at, uint16_t v) {
    const auto b = LittleEndian::uint16Tobytes(v);
    out[at] = b[0];
    out[at + 1] = b[1];
  };
  put(0, header.cmd);
  put(2, header.bodyLen);
  put(4, header.tid);
  out[6] = header.ptype;
  out[7] = header.reserved;
  return out;
}

// Has no way to report short input; callers must wait for a whole header.
PacketHeader PacketHeader::Unpack(std::span<const uint8_t> bytes) noexcept {
  PacketHeader h;
  h.cmd = LittleEndian::bytes2Uint16(bytes, 0);
  h.bodyLen = LittleEndian::bytes2Uint16(bytes, 2);
  h.tid = LittleEndian::bytes2Uint16(bytes, 4);
  h.ptype = bytes[6];
  h.reserved = bytes[7];
  return h;
}

}  // namespace net
