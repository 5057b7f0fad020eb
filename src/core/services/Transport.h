// What core needs of the network manager and the state store that comes with it.
#pragma once

#include <cstdint>

namespace core::services {

class Transport {
 public:
  virtual ~Transport() = default;
  // The network manager singleton has been initialised.
  virtual bool IsNetworkManagerInitialized() const = 0;
  // The network manager's current server tick (nanoseconds, server time).
  virtual int64_t CurServerTick() const = 0;
  // The observed continent's tick while another continent is observed, else the own tick.
  virtual int64_t CurServerTickCheckObserve() const { return CurServerTick(); }
  // The calendar clock (dates, resets, event and package times); the tick where none is kept.
  virtual int64_t CurServerTime() const { return CurServerTick(); }
  // The build talks to the Developer server set.
  virtual bool IsDeveloperServer() const = 0;
  // GameData::SaveDebug: debug text is collected for the debug file.
  virtual bool SaveDebug() const = 0;
  // Forgets the reconnect under way and what it would have sent again.
  virtual void ClearReconnect() = 0;
  // Closes the main (continent) connection; a restart calls it.
  virtual void CloseMainConnection() {}
};

}  // namespace core::services
