// Puts the process-wide GameData back to its initial values at the start and at the end of a
// test, and the table store too when the program has one. Header-only: only test programs that
// link core include it.
//
//   test::ScopedGameDataReset gameData;
#pragma once

#include "core/GameData.h"
#include "core/services/Services.h"
#include "core/services/TableStore.h"

namespace test {

class ScopedGameDataReset {
 public:
  ScopedGameDataReset() { Reset(); }
  ~ScopedGameDataReset() { Reset(); }
  ScopedGameDataReset(const ScopedGameDataReset&) = delete;
  ScopedGameDataReset& operator=(const ScopedGameDataReset&) = delete;

 private:
  static void Reset() {
    core::GameData::Reset();
    if (auto* tables = core::services::Get<core::services::TableStore>()) tables->Reset();
  }
};

}  // namespace test
