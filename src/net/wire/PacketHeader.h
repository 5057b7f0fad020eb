// The 8-byte header in front of every frame on a continent link, both directions:
//
//   offset 0 cmd (u16 LE) | 2 bodyLen (u16 LE) | 4 tid (u16 LE) | 6 ptype (u8) | 7 reserved (u8)
//
// followed at once by bodyLen body bytes. No magic, no checksum: the reader takes exactly one
// header, then exactly bodyLen bytes, and so on.
//
//   net::PacketHeader h(77, 3, 300, net::PacketType::Request, 0);   // tid first
//   std::array<uint8_t, 8> bytes = net::PacketHeader::Pack(h);
//   net::PacketHeader back = net::PacketHeader::Unpack(bytes);     // bytes past 8 ignored
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace net {

enum class PacketType : uint8_t { Request = 0, Response = 1, Notification = 2 };

struct LittleEndian {
  static std::array<uint8_t, 2> uint16Tobytes(uint16_t value) noexcept {
    return {static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>(value >> 8)};
  }
  // The caller guarantees offset + 2 <= bytes.size().
  static uint16_t bytes2Uint16(std::span<const uint8_t> bytes, std::size_t offset) noexcept {
    return static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
  }
};

struct PacketHeader {
  static constexpr std::size_t kSize = 8;
  // A body of more bytes than this cannot be framed.
  static constexpr std::size_t kMaxBodyLen = 0xFFFF;
  // Bit 0 of `reserved` on a reply: the body is zlib data. Other bits mean nothing to us.
  static constexpr uint8_t kCompressedFlag = 0x01;

  uint16_t cmd = 0;
  uint16_t bodyLen = 0;
  uint16_t tid = 0;
  uint8_t ptype = 0;
  uint8_t reserved = 0;

  PacketHeader() = default;
  PacketHeader(uint16_t tid_, uint16_t cmd_, uint16_t bodyLen_, PacketType ptype_,
               uint8_t reserved_) noexcept
      : cmd(cmd_),
        bodyLen(bodyLen_),
        tid(tid_),
        ptype(static_cast<uint8_t>(ptype_)),
        reserved(reserved_) {}

  bool Compressed() const noexcept { return reserved & kCompressedFlag; }

  static std::array<uint8_t, kSize> Pack(const PacketHeader& header) noexcept;
  // The caller guarantees at least kSize bytes.
  static PacketHeader Unpack(std::span<const uint8_t> bytes) noexcept;

  friend bool operator==(const PacketHeader&, const PacketHeader&) = default;
};

}  // namespace net
