#include "content/greatmen/GreatmenPopups.h"

#include "content/greatmen/GreatManConditions.h"
#include "content/greatmen/GreatManManage.h"
#include "content/greatmen/GreatManManageDetail.h"
#include "content/greatmen/GreatManPlunderInfo.h"
#include "content/greatmen/GreatManSelect.h"
#include "content/greatmen/GreatManSkillInfo.h"
#include "ui/UIManager.h"

namespace content {

void RegisterGreatmenPopups() {
  using ui::PopupType;
  ui::UIManager::RegisterPopupController<GreatManManagePopup>(PopupType::GreatManManage);
  ui::UIManager::RegisterPopupController<GreatManManageDetailPopup>(
      PopupType::GreatManManageDetail);
  ui::UIManager::RegisterPopupController<GreatManPromotionPopup>(PopupType::GreatManPromotion);
  ui::UIManager::RegisterPopupController<GreatManGetConditionPopup>(
      PopupType::GreatManGetCondition);
  ui::UIManager::RegisterPopupController<GreatManSkillInfoPopup>(PopupType::GreatManSkillInfo);
  ui::UIManager::RegisterPopupController<GreatManPlunderInfoPopup>(PopupType::GreatManPlunderInfo);
  ui::UIManager::RegisterPopupController<GreatManSelectPopup>(PopupType::GreatManSelect);
}

}  // namespace content
