// SHA-256, for names derived from outside input (cache keys), so that such input never becomes
// a file name itself.
//
//   std::string key = core::Sha256Hex("ui\0" + hash);   // 64 lower-case hex digits
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

std::array<uint8_t, 32> Sha256(std::string_view data);
std::string Sha256Hex(std::string_view data);

}  // namespace core
