/*
 * Ties the lord's popup types to their controller classes and offers short calls that open some of
 * the screens. Registration comes first, since the openers ask the UI manager for popups by type.
 * PlacePostIcon stands apart: it builds an icon inside a panel the caller owns and opens no popup.
 */
#include "content/lord/LordScreens.h"

#include "content/lord/FriendListPopup.h"
#include "content/lord/LordDetailInfoUI.h"
#include "content/lord/LordInfoUI.h"
#include "content/lord/LordItemShopUI.h"
#include "content/lord/LordLevelUpPopup.h"
#include "content/lord/LordNicknameChangePopup.h"
#include "content/lord/LordSkillDetailUI.h"
#include "content/lord/LordSkillMainUI.h"
#include "routine/HubCore.h"
#include "ui/UIManager.h"
#include "widgets/ViewTemplate.h"

namespace content::lord {

// A new lord popup needs its type and controller paired here. OpenLordItemShop names the same pair
// when it makes the shop, so a changed controller class must be changed in both places.
void RegisterLordPopups() {
  using ui::PopupType;
  ui::UIManager::RegisterPopupController<LordInfoUI>(PopupType::LordInfo);
  ui::UIManager::RegisterPopupController<LordDetailInfoUI>(PopupType::LordDetailInfo);
  ui::UIManager::RegisterPopupController<FriendListPopup>(PopupType::FriendList);
  ui::UIManager::RegisterPopupController<LordItemShopUI>(PopupType::LordItemShop);
  ui::UIManager::RegisterPopupController<LordLevelUpPopup>(PopupType::LordLevelUp);
  ui::UIManager::RegisterPopupController<LordNicknameChangePopup>(PopupType::LordNicknameChange);
  ui::UIManager::RegisterPopupController<LordSkillMainUI>(PopupType::LordSkillMain);
  ui::UIManager::RegisterPopupController<LordSkillDetailUI>(PopupType::LordSkillDetail);
  // Both profiles place the post icon from its template.
  widgets::ViewTemplates::RegisterComponentType<LordInfoPostIcon>("LordInfoPostIcon");
}

void OpenLordItemShop(LordItemShopTabType tab) {
  // The tab is set before the shop starts, so it draws once, on that tab.
  if (auto* shop =
          ui::UIManager::instance()->MakePopup<LordItemShopUI>(ui::PopupType::LordItemShop))
    shop->SetInfo(tab);
}

void OpenLordSkillMain() { ui::UIManager::instance()->MakePopup(ui::PopupType::LordSkillMain); }

void OpenLordDetailInfo() {
  // The profile under it stays hidden until the detail closes.
  ui::UIManager::instance()->MakePopup(ui::PopupType::LordDetailInfo, true);
}

void PlacePostIcon(engine::Engine& engine, engine::Object& panel) {
  constexpr const char* kTemplate = "UI/Common/LordInfoPostIcon";
  // Instantiate is tried only when the template exists. If either step fails, a plain object with
  // the component is created, so the panel gets an icon both ways.
  if (!widgets::ViewTemplates::Exists(kTemplate) ||
      !widgets::ViewTemplates::Instantiate(engine, kTemplate, &panel))
    engine.CreateObject("LordInfoPostIcon", &panel)->AddComponent<LordInfoPostIcon>();
}

}  // namespace content::lord
