/*
 * Passes registration on to three popup modules and keeps no state of its own.
 */
#include "alliance/AllianceProfileScreens.h"

#include "alliance/AllianceContributionRankingPopup.h"
#include "alliance/AllianceProfileChangePopups.h"
#include "alliance/AllianceSymbolChangePopup.h"

namespace alliance {

void RegisterAllianceProfileScreens() {
  RegisterAllianceContributionRankingPopups();
  RegisterAllianceProfileChangePopups();
  RegisterAllianceSymbolChangePopup();
}

}  // namespace alliance
