/*
 * Puts the four wonder popups' registrations behind one call, so that the composition root need
 * not know the separate screens.
 */
#include "alliance/wonder/WonderScreens.h"

#include "alliance/wonder/WonderDetailInfoUI.h"
#include "alliance/wonder/WonderGuardianItem.h"
#include "alliance/wonder/WonderHistroyUI.h"
#include "alliance/wonder/WonderOverallInfoPopup.h"

namespace alliance {

void RegisterWonderScreens() {
  RegisterWonderOverallInfoPopup();
  RegisterWonderDetailInfoUI();
  RegisterWonderHistroyUI();
  RegisterWonderGuardianInfoUI();
}

}  // namespace alliance
