#include "core/GameNotification.h"

#include "core/services/Hub.h"
#include "core/services/Services.h"
// Checks the opaque enumeration declarations of the header against the tables.
#include "tables/enums/AllEnums.h"

namespace core {

void GameNotification::Start() {
  InitGameNotification();
  Init();
}

void GameNotification::InitGameNotification() {
  if (auto* hub = services::Get<services::Hub>()) hub->AttachGameNotification(*this);
}

void GameNotification::OnDestroy() {
  destroyed = true;
  // The flag, not the accessor: views destroyed during shutdown must not bring the hub back.
  if (auto* hub = services::Get<services::Hub>(); hub && hub->IsInitialized()) {
    hub->DetachGameNotification(*this);
  }
}

}  // namespace core
