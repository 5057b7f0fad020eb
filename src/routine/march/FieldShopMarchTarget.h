// The march the open field-shop popup was opened for: the speed-up popup (139) and the return
// popup (140) install theirs while they are open, and the item pre-checks read it to name the
// march a speed-up or recall item is used on.
//
//   routine::FieldShopMarchTarget target{routine::FieldShopMarchAccType::Single, uuid, ""};
//   routine::FieldShopMarchTarget::Install(core::services::HubPopup::FieldShopMarchReturn,
//   &target);
//   ...
//   routine::FieldShopMarchTarget::Install(core::services::HubPopup::FieldShopMarchReturn,
//   nullptr);
//
// Main thread only; the installer keeps the record alive while it is installed.
#pragma once

#include <string>

#include "core/services/HubPopups.h"

namespace routine {

enum class FieldShopMarchAccType : int32_t { None = -1, Single = 0, Multi = 1, Participant = 2 };

struct FieldShopMarchTarget {
  FieldShopMarchAccType fieldShopMarchAccType = FieldShopMarchAccType::None;
  std::string singleMarchUUID;
  std::string multiMarchUUID;

  // `popup` is FieldShopMarchAcc or FieldShopMarchReturn; null takes the target out.
  static void Install(core::services::HubPopup popup, const FieldShopMarchTarget* target);
  // The open popup's target; null while that popup is not open.
  static const FieldShopMarchTarget* Open(core::services::HubPopup popup);
};

}  // namespace routine
