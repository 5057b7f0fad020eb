/*
 * Ties each great man popup type to the controller class that runs it, in one function that the
 * program calls to register them all. The headers are included in full because the registration
 * template is instantiated with each class.
 */
#include "content/greatmen/GreatmenPopups.h"

#include "content/greatmen/GreatManChange.h"
#include "content/greatmen/GreatManClass.h"
#include "content/greatmen/GreatManConditions.h"
#include "content/greatmen/GreatManDictionary.h"
#include "content/greatmen/GreatManManage.h"
#include "content/greatmen/GreatManManageDetail.h"
#include "content/greatmen/GreatManNotify.h"
#include "content/greatmen/GreatManPlunderInfo.h"
#include "content/greatmen/GreatManSelect.h"
#include "content/greatmen/GreatManSkillInfo.h"
#include "content/greatmen/GreatManSkillQuickSlot.h"
#include "content/greatmen/GreatManSummon.h"
#include "content/greatmen/GreatManTraining.h"
#include "ui/UIManager.h"

namespace content {

// A new great man popup needs its line here as well as its PopupType value. Each type appears
// once, so the order of the lines carries no meaning.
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
  // The training cell asks for this type as a GreatManSelectPopup and sets a callback on it, so
  // class and type must stay paired as they are here.
  ui::UIManager::RegisterPopupController<GreatManSelectPopup>(PopupType::GreatManSelect);
  ui::UIManager::RegisterPopupController<GreatManDictionaryPopup>(PopupType::GreatManDictionary);
  ui::UIManager::RegisterPopupController<GreatManDictionaryDetailPopup>(
      PopupType::GreatManDictionaryDetail);
  ui::UIManager::RegisterPopupController<GreatManChangePopup>(PopupType::GreatManChange);
  ui::UIManager::RegisterPopupController<GreatManNotifyPopup>(PopupType::GreatManNotify);
  ui::UIManager::RegisterPopupController<GreatManAppearPopup>(PopupType::GreatManAppear);
  // The enum names for the two summon popups contain "Fragment" while the class names don't;
  // search for both when tracing them.
  ui::UIManager::RegisterPopupController<GreatManSummonPopup>(PopupType::GreatManFragmentSummon);
  ui::UIManager::RegisterPopupController<GreatManSummonResultPopup>(
      PopupType::GreatManFragmentSummonResult);
  ui::UIManager::RegisterPopupController<GreatManTrainingPopup>(PopupType::GreatManTraining);
  // Must match the class the training cell names in MakePopup, since it calls SetData on the
  // result straight away.
  ui::UIManager::RegisterPopupController<GreatManTrainingTimeSelectPopup>(
      PopupType::GreatManTrainingTimeSelect);
  ui::UIManager::RegisterPopupController<GreatManClassPopup>(PopupType::GreatManClass);
  ui::UIManager::RegisterPopupController<GreatManSetClassPopup>(PopupType::GreatManSetClass);
  ui::UIManager::RegisterPopupController<GreatManSkillQuickSlotPopup>(
      PopupType::GreatManSkillQuickSlot);
  ui::UIManager::RegisterPopupController<GreatManSkillQuickSlotDetailPopup>(
      PopupType::GreatManSkillQuickSlotDetail);
}

}  // namespace content
