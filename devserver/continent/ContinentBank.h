// The lord's town bank as the continent server keeps it: one deposit at a time, its term and
// interest from the bank sheet, and the lock on the one-day term.
//
//   devserver::ContinentBank bank;
//   bank.Load(fixture["bank"]);  // {"IsSavingsLock": true, "bankSecondsPerDay": 5}
//   auto reply = bank.Reply(cmd, request, now, wallet);
//
// A deposit is refused while one runs, outside the smallest and largest deposit, above the
// coins held, or on the locked one-day term; a withdrawal before the end is refused, an early
// one repays the deposit alone. `bankSecondsPerDay` shortens a term's days for plays. Not
// thread-safe: the server plays it on its I/O thread.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentBank {
 public:
  ContinentBank();
  ~ContinentBank();

  // Empty on success, else why the fixture was refused.
  std::string Load(const base::Json& bank);

  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const base::Json& request,
                                  int64_t now, base::Json& wallet);
  // The first gold purchase opens the one-day term.
  void LiftLock() { locked_ = false; }

 private:
  struct Tables;
  std::unique_ptr<Tables> tables_;
  bool locked_ = false;
  int64_t secondsPerDay_ = 86400;
  uint16_t type_ = 0;
  int64_t amount_ = 0;
  int64_t endTime_ = 0;
  int32_t interest_ = 0;
};

}  // namespace devserver
