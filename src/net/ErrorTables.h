// The error tables' service, as the network manager names it; declared with the other services.
#pragma once

#include "core/services/ErrorTables.h"

namespace net {
using ErrorRow = core::services::ErrorRow;
using ErrorTables = core::services::ErrorTables;
}  // namespace net
