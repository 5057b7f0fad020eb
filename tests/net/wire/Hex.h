// Bytes as lower-case hex pairs separated by spaces ("d1 00 c8"), and back.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace test {

inline std::string Hex(std::span<const uint8_t> bytes) {
  std::string out;
  char buf[4];
  for (uint8_t b : bytes) {
    std::snprintf(buf, sizeof buf, "%02x", b);
    if (!out.empty()) out += ' ';
    out += buf;
  }
  return out;
}

inline std::vector<uint8_t> Bytes(const std::string& hex) {
  std::vector<uint8_t> out;
  std::istringstream in(hex);
  std::string pair;
  while (in >> pair) out.push_back(static_cast<uint8_t>(std::stoul(pair, nullptr, 16)));
  return out;
}

// The bytes of a str (fixstr) holding `s`, as hex.
inline std::string HexStr(const std::string& s) {
  std::vector<uint8_t> b{static_cast<uint8_t>(0xa0 | s.size())};
  b.insert(b.end(), s.begin(), s.end());
  return Hex(b);
}

}  // namespace test
