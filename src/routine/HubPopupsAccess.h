#pragma once

#include "core/services/HubPopups.h"
#include "core/services/Services.h"

namespace routine {

// The popups service the hub families show their notices and popups through; null before the
// composition root installs it.
inline core::services::HubPopups* Popups() { return core::services::Get<core::services::HubPopups>(); }

}  // namespace routine
