#include "alliance/AllianceMemberScreens.h"

#include "alliance/AllianceInfoPopup.h"
#include "alliance/AllianceLobbyUI.h"
#include "alliance/AllianceMemberActionBtn.h"
#include "alliance/AllianceMemberPopup.h"
#include "ui/UIManager.h"

namespace alliance {

namespace {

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
  AllianceLobbyUI::setMemberPanel = FillMemberPanel;
  AllianceInfoPopup::fillMemberPanel = FillMemberPanel;
}

}  // namespace alliance
