// The two services the network manager's files call: its popups and the hub it reports to.
// Either is null in a test that installs none.
#pragma once

#include "core/services/NetworkHub.h"
#include "core/services/NetworkPopups.h"
#include "core/services/Services.h"

namespace net::network_services {

inline core::services::NetworkPopups* Ui() {
  return core::services::Get<core::services::NetworkPopups>();
}
inline core::services::NetworkHub* Hub() {
  return core::services::Get<core::services::NetworkHub>();
}

}  // namespace net::network_services
