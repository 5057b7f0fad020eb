// Start-up preparation of the MessagePack codec: one walk over every record the dispatch table
// names, the mail bodies and the shared records, and everything they nest, checking that each
// descriptor is one the codec can carry (names present and unique, supported field kinds). The
// codec itself keeps no per-type state, so this is all there is to build; it runs once per process.
//
//   protocol::AOTUtil::PrepareAll();           // early in start-up
//   protocol::AOTUtil::PreparedCount();        // records checked
#pragma once

#include <cstddef>
#include <string>

namespace protocol {

class AOTUtil {
 public:
  AOTUtil() = delete;
  // Logs an error for a record the codec cannot carry; never fails otherwise. A second call
  // does nothing.
  static void PrepareAll();
  static std::size_t PreparedCount() noexcept;
  // The first problem found by the last walk; empty when every record passed.
  static const std::string& LastError() noexcept;
};

}  // namespace protocol
