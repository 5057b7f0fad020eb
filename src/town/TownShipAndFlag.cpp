/*
 * Dresses the moored world-conquest ship and gives it its tap icon. SetInfo changes the hull when
 * the day differs from the stored one, then has SetIcons rebuild the icon while the content is
 * open. SetIcons reads the stored day, so the day must be set first.
 */
#include "town/TownShipAndFlag.h"

#include <vector>

#include "engine/AssetBundle.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "rules/field/WorldConquestAreas.h"
#include "rules/town/TownNoticeRules.h"
#include "town/MaterialLook.h"
#include "town/TownRandom.h"
#include "town/TownWorkParts.h"
#include "ui/UIManager.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace town {

void MyTownWorldConquestShipObj::SetInfo(uint16_t day) {
  // The hull work is skipped for a repeated day, but the icon below is still rebuilt, since its
  // state can change within a day.
  if (contentScheduleDayType != day) {
    contentScheduleDayType = day;
    // The day's ship look, as the path data names it; none listed: the template's own.
    const auto material = rules::GameUtils::GetWorldConquestShipMaterial(
        static_cast<nDataTables::ContentScheduleDayType>(day));
    shipMaterial = material ? material->Name() : std::string();
    // The renderer is looked up once and kept for later days.
    if (!shipRenderer)
      shipRenderer = ModelRenderer(*widgets::FindOrCreatePath(GetObject(), "Hull"));
    WearMaterial(shipRenderer, material);
  }
  if (rules::GameUtils::CheckContentsLimit(nDataTables::ContentTypeGroup::CTG_WorldConquest)) {
    SetIcons();
  }
}

void MyTownWorldConquestShipObj::SetIcons() {
  engine::Object* root = widgets::FindOrCreatePath(GetObject(), "iconRoot");
  const std::vector<engine::Object*> old = root->Children();  // detaching edits the list
  for (engine::Object* c : old) {
    // Detaching first empties the root at once, whenever Destroy frees the object, so the new icon
    // does not share it with the old one.
    c->SetParent(nullptr, false);
    GetEngine().Destroy(c);
  }
  using rules::GameUtils::ConquestShipIcon;
  const ConquestShipIcon icon =
      rules::GameUtils::GetWorldConquestShipIcon(static_cast<uint16_t>(contentScheduleDayType));
  // The old icon is already gone at this point, so None leaves the ship without one.
  if (icon == ConquestShipIcon::None) return;
  engine::Object* shown = root->CreateChild(
      std::string(icon == ConquestShipIcon::TakeReward ? kTakeRewardIcon : kEnterIcon));
  // The gold pile shows only with a profit to take.
  rewardGoldObj = widgets::FindOrCreatePath(*shown, "goldPile");
  // Adds the default sprite just where goldPile has none.
  if (!rewardGoldObj->GetComponent<widgets::UISprite>())
    rewardGoldObj->AddComponent<widgets::UISprite>()->SetSpriteName("town_conquest_goldpile");
  // The enter icon gets a goldPile child too, but a hidden one.
  rewardGoldObj->SetActive(icon == ConquestShipIcon::TakeReward);
  SetPartTap(
      *shown, [] { ui::UIManager::instance()->MakePopup(ui::PopupType::WorldConquestReady); },
      false);
}

}  // namespace town
