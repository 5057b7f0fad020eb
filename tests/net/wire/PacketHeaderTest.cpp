/*
 * Checks that the eight-byte frame header packs to the expected bytes, comes back unchanged when
 * unpacked, and reports compression from its reserved byte.
 */
#include "net/wire/PacketHeader.h"

#include <gtest/gtest.h>

#include "net/wire/Hex.h"

namespace {

using net::PacketHeader;
using net::PacketType;

TEST(PacketHeader, PacksLittleEndianInFieldOrder) {
  const PacketHeader h(0xABCD, 0x1234, 5, PacketType::Request, 0);
  const auto bytes = PacketHeader::Pack(h);
  // The constructor takes the tid first, but the wire starts with the command: 0x1234 gives 34 12,
  // the length 5 gives 05 00, and the tid 0xABCD gives cd ab.
  EXPECT_EQ(test::Hex(bytes), "34 12 05 00 cd ab 00 00");

  // Unpack reads the first eight bytes only.
  std::vector<uint8_t> nine(bytes.begin(), bytes.end());
  nine.push_back(0x77);
  const PacketHeader back = PacketHeader::Unpack(nine);
  EXPECT_EQ(back, h);
  EXPECT_EQ(back.tid, 0xABCD);
  EXPECT_EQ(back.cmd, 0x1234);
}

TEST(PacketHeader, FullSixteenBitValuesSurvive) {
  const PacketHeader h(0xFFFF, 0xFFFE, 0xFFFF, PacketType::Notification, 0xFF);
  const PacketHeader back = PacketHeader::Unpack(PacketHeader::Pack(h));
  EXPECT_EQ(back.tid, 0xFFFF);
  EXPECT_EQ(back.bodyLen, 0xFFFF);
  EXPECT_EQ(back.cmd, 0xFFFE);
  EXPECT_EQ(back.ptype, 2);
  EXPECT_EQ(back.reserved, 0xFF);
}

TEST(PacketHeader, OnlyBitZeroMeansCompressed) {
  // 0xFE sets the seven other bits and still means uncompressed.
  for (auto [reserved, compressed] :
       {std::pair{0x00, false}, {0x01, true}, {0x02, false}, {0x03, true}, {0xFE, false}}) {
    PacketHeader h;
    h.reserved = static_cast<uint8_t>(reserved);
    EXPECT_EQ(h.Compressed(), compressed) << reserved;
  }
}

}  // namespace
