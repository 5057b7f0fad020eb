/*
 * Ties popup types to the controllers that serve them and points two static hooks, one on the
 * lobby and one on the information popup, at a single filler. A popup type opened through
 * UIManager gets its controller from this table, while the member panels are filled by a direct
 * call through the hooks.
 */
#include "alliance/AllianceMemberScreens.h"

#include "alliance/AllianceBookmarkPopups.h"
#include "alliance/AllianceHelpUI.h"
#include "alliance/AllianceInfoPopup.h"
#include "alliance/AllianceLobbyUI.h"
#include "alliance/AllianceManageScreens.h"
#include "alliance/AllianceMemberActionBtn.h"
#include "alliance/AllianceMemberPopup.h"
#include "alliance/AllianceVotePopups.h"
#include "ui/UIManager.h"

namespace alliance {

namespace {

// On() adds the view to the panel the first time and returns the same one later, so filling a
// panel again replaces its contents without stacking a second view. Level names are passed on in
// stored order, rank 5 first.
void FillMemberPanel(engine::Object& panel,
                     const std::vector<packet_client2continent::AllianceLordProfile>& members,
                     const std::vector<std::string>& levelNames, bool online) {
  AllianceMemberPopup::On(panel)->SetInfo(members, levelNames, online);
}

}  // namespace

void RegisterAllianceMemberScreens() {
  using ui::PopupType;
  ui::UIManager::RegisterPopupController<AllianceMemberPopup>(PopupType::AllianceMember);
  ui::UIManager::RegisterPopupController<AllianceMemberActionBtn>(
      PopupType::AllianceMemberActionBtn);
  ui::UIManager::RegisterPopupController<AllianceManageUI>(PopupType::AllianceManage);
  ui::UIManager::RegisterPopupController<AllianceConfigUI>(PopupType::AllianceConfig);
  ui::UIManager::RegisterPopupController<AllianceBlockLordPopup>(PopupType::AllianceBlockLordList);
  ui::UIManager::RegisterPopupController<AllianceHelpUI>(PopupType::AllianceHelp);
  ui::UIManager::RegisterPopupController<AllianceVoteSendPopup>(PopupType::AllianceVoteSend);
  ui::UIManager::RegisterPopupController<AllianceVoteSelectPopup>(PopupType::AllianceVoteSelect);
  ui::UIManager::RegisterPopupController<AllianceBookmarkAddPopup>(PopupType::AllianceBookmarkAdd);
  ui::UIManager::RegisterPopupController<AllianceBookmarkModifyPopup>(
      PopupType::AllianceBookmarkModify);
  AllianceLobbyUI::setMemberPanel = FillMemberPanel;
  AllianceInfoPopup::fillMemberPanel = FillMemberPanel;
}

}  // namespace alliance
