// The table store as core sees it: only its reset, so that the scoped test reset of GameData
// also forgets every loaded sheet. The store installs itself on first use.
#pragma once

namespace core::services {

class TableStore {
 public:
  virtual ~TableStore() = default;
  // Forgets every group and the full load's state.
  virtual void Reset() = 0;
};

}  // namespace core::services
