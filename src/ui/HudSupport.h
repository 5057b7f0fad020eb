// What the HUD's files share: the two server clocks and the show-or-hide that touches an
// object only when its state differs.
//
//   ui::hud::Show(view->CoachNotiObj.Get(), coach->CanGatherTime < ui::hud::ServerTime());
#pragma once

#include <cstdint>
#include <span>

#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "engine/Object.h"
#include "rules/device/SceneUtils.h"

namespace ui::hud {

// The tick of countdowns; 0 before the network manager.
inline int64_t ServerTick() {
  auto* t = core::services::Get<core::services::Transport>();
  return t ? t->CurServerTick() : 0;
}

// The calendar clock of dates, events and packages; 0 before the network manager.
inline int64_t ServerTime() {
  auto* t = core::services::Get<core::services::Transport>();
  return t ? t->CurServerTime() : 0;
}

inline void Show(engine::Object* o, bool on) {
  rules::GameUtils::SetActive(on, std::span<engine::Object* const>(&o, 1));
}

}  // namespace ui::hud
