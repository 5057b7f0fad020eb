/*
 * Registers the entry screens by calling each one's own function, one for every header included
 * above the namespace, so adding a screen takes both an include and a call.
 */
#include "alliance/AllianceEntryScreens.h"

#include "alliance/AllianceAdmissionPopups.h"
#include "alliance/AllianceCreatePopup.h"
#include "alliance/AllianceDetailRightPopup.h"
#include "alliance/AllianceInfoPopup.h"
#include "alliance/AllianceInvitePopups.h"
#include "alliance/AllianceListPopup.h"
#include "alliance/AllianceNationalFlagPopup.h"

namespace alliance {

void RegisterAllianceEntryScreens() {
  RegisterAllianceListPopup();
  RegisterAllianceCreatePopup();
  RegisterAllianceInfoPopup();
  RegisterAllianceDetailRightPopup();
  RegisterAllianceAdmissionPopups();
  RegisterAllianceInvitePopups();
  RegisterAllianceNationalFlagPopup();
}

}  // namespace alliance
