// The replay's record of what happened: a flat list of entries in the order written, each
// stamped with its side, kind, round and turn. The card battle reads it to build its steps.
//
//   log.AddLog(BRTG_Attack, BattleLogType::Attack, round, turn, BattleLogEntry_Attack{...});
//   for (const auto& entry : log.GetLogList()) ...
#pragma once

#include <utility>
#include <vector>

#include "rules/battle/CardBattleTypes.h"

namespace battle {

class BattleLog {
 public:
  std::vector<BattleLogEntry> LogList;

  const std::vector<BattleLogEntry>& GetLogList() const { return LogList; }
  void LogClear() { LogList.clear(); }
  // The entry is built in its place in the list: a long replay writes thousands.
  template <class Entry>
  void AddLog(nDataTables::BattleRollTypeGroup rollType, BattleLogType logType, int round, int turn,
              Entry&& obj) {
    LogList.emplace_back(rollType, logType, round, turn, std::forward<Entry>(obj));
  }
};

}  // namespace battle
