#pragma once
// One second of the server clock (nanoseconds), shared by the tests that count in seconds.
#include <cstdint>

#include "base/NanoTicks.h"

namespace testsupport {
inline constexpr int64_t kSec = base::kNanoPerSec;
inline constexpr int64_t kSecond = kSec;
}  // namespace testsupport
