// Puts the process-wide GameData back to its initial values at the start and at the end of a
// test. Header-only: only test programs that link core include it.
//
//   test::ScopedGameDataReset gameData;
#pragma once

#include "core/GameData.h"

namespace test {

class ScopedGameDataReset {
 public:
  ScopedGameDataReset() { core::GameData::Reset(); }
  ~ScopedGameDataReset() { core::GameData::Reset(); }
  ScopedGameDataReset(const ScopedGameDataReset&) = delete;
  ScopedGameDataReset& operator=(const ScopedGameDataReset&) = delete;
};

}  // namespace test
