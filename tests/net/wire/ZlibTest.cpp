#include "net/wire/Zlib.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

std::vector<uint8_t> SampleBytes(std::size_t n) {
  std::vector<uint8_t> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>((i * 7) ^ (i >> 5));
  return v;
}

TEST(Zlib, InflatesWhatDeflateWrote) {
  for (std::size_t n : {std::size_t{1}, std::size_t{4096}, std::size_t{300000}}) {
    const std::vector<uint8_t> plain = SampleBytes(n);
    std::vector<uint8_t> out;
    EXPECT_EQ(net::Inflate(net::Deflate(plain), out), "") << n;
    EXPECT_EQ(out, plain) << n;
  }
}

TEST(Zlib, AnySizeHintGivesTheSameBytes) {
  // A hint too small regrows, one too large is cut to the size; the cap still holds over it.
  const std::vector<uint8_t> plain = SampleBytes(100000);
  const std::vector<uint8_t> z = net::Deflate(plain);
  for (std::size_t hint :
       {std::size_t{0}, std::size_t{1}, plain.size() - 1, plain.size(), std::size_t{1} << 40}) {
    std::vector<uint8_t> out;
    EXPECT_EQ(net::Inflate(z, out, net::kMaxInflatedBody, hint), "") << hint;
    EXPECT_EQ(out, plain) << hint;
  }
  std::vector<uint8_t> out;
  EXPECT_NE(net::Inflate(z, out, 5000, plain.size()).find("exceeds"), std::string::npos);
}

TEST(Zlib, RefusesBadInput) {
  const std::vector<uint8_t> good = net::Deflate(SampleBytes(5000));
  std::vector<uint8_t> out;

  EXPECT_NE(net::Inflate(std::vector<uint8_t>{0x78, 0x9c, 0xde, 0xad, 0xbe, 0xef}, out), "");
  EXPECT_NE(net::Inflate(std::span(good).first(good.size() / 2), out), "");  // truncated
  std::vector<uint8_t> trailing = good;
  trailing.push_back(0);
  EXPECT_NE(net::Inflate(trailing, out), "");
  EXPECT_NE(net::Inflate({}, out), "");
}

TEST(Zlib, CapsTheInflatedSize) {
  // 17 MiB of zeros deflate to a few KiB: a small frame must not become a huge allocation.
  const std::vector<uint8_t> bomb = net::Deflate(std::vector<uint8_t>(17u << 20, 0));
  ASSERT_LT(bomb.size(), 65536u);
  std::vector<uint8_t> out;
  const std::string err = net::Inflate(bomb, out);
  EXPECT_NE(err.find("exceeds"), std::string::npos) << err;
  EXPECT_LE(out.size(), net::kMaxInflatedBody);

  // Exactly at the cap still inflates.
  EXPECT_EQ(net::Inflate(net::Deflate(std::vector<uint8_t>(1000, 1)), out, 1000), "");
  EXPECT_EQ(out.size(), 1000u);
}

}  // namespace
