/*
 * Keeps one borrowed target pointer for each of two popups, which Install sets or clears and Open
 * reads back.
 */
#include "routine/march/FieldShopMarchTarget.h"

namespace routine {

namespace {

const FieldShopMarchTarget*& Slot(core::services::HubPopup popup) {
  static const FieldShopMarchTarget* speedUp = nullptr;
  static const FieldShopMarchTarget* recall = nullptr;
  // Any popup other than FieldShopMarchReturn lands in the speed-up slot.
  return popup == core::services::HubPopup::FieldShopMarchReturn ? recall : speedUp;
}

}  // namespace

void FieldShopMarchTarget::Install(core::services::HubPopup popup,
                                   const FieldShopMarchTarget* target) {
  Slot(popup) = target;
}

const FieldShopMarchTarget* FieldShopMarchTarget::Open(core::services::HubPopup popup) {
  return Slot(popup);
}

}  // namespace routine
