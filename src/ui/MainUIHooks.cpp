/*
 * Calls one notification hook of an observer by its name, with default values for all its
 * arguments. The list macro UI_MAINUI_HOOKS expands into one comparison per hook, and the first
 * match is called.
 */
#include <string_view>
#include <type_traits>

#include "protocol/CoreRecords.h"
#include "protocol/HeroCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "protocol/WorldContentCommands.h"
#include "tables/enums/AllEnums.h"
#include "ui/MainUI.h"

namespace ui {

namespace {
template <class... A>
void CallWithDefaults(core::GameNotification& observer,
                      void (core::GameNotification::*hook)(A...)) {
  (observer.*hook)(std::remove_cvref_t<A>{}...);
}
}  // namespace

// Returns false, having called nothing, when the name is not in the list.
bool FireMainUIHook(core::GameNotification& observer, std::string_view hook) {
#define UI_MAINUI_FIRE_(name, params, guard, ...)                                   \
  if (hook == #name) {                                                              \
    CallWithDefaults(observer, static_cast<void(core::GameNotification::*) params>( \
                                   &core::GameNotification::name));                 \
    return true;                                                                    \
  }
  UI_MAINUI_HOOKS(UI_MAINUI_FIRE_)
#undef UI_MAINUI_FIRE_
  return false;
}

}  // namespace ui
