/*
 * Fills and runs two small popups that the upgrade screen opens. The unlock card takes one table
 * row, shows its picture and texts, and starts a timed close as soon as it starts. The rental
 * offer turns a time shortfall into whole items and a gold price in SetData; its OK button then
 * uses those stored numbers, so SetData has to run before the button can be pressed.
 */
#include "town/buildings/BuildingUpgradePopups.h"

#include <algorithm>
#include <cmath>

#include "routine/HubAccess.h"
#include "routine/item/HubWallet.h"
#include "routine/town/HubTownHammer.h"
#include "rules/town/TownHolder.h"
#include "text/QorLocal.h"
#include "town/buildings/BuildingsCommon.h"
#include "town/buildings/UnlockIcon.h"
#include "widgets/Label.h"

namespace town {

void BuildingUpgradeOpenInfoUI::Awake() {
  PopupController::Awake();
  buildings::BindClick<ui::PopupController>(CloseButton.Get(), this,
                                            &ui::PopupController::OnClickBackButton);
}

void BuildingUpgradeOpenInfoUI::Start() {
  PopupController::Start();
  StartRoutine(CloseLater(this));
}

// Closes by popup type and never touches the screen object, which is why self goes unused.
engine::Routine BuildingUpgradeOpenInfoUI::CloseLater(BuildingUpgradeOpenInfoUI* self) {
  (void)self;
  engine::WaitSeconds wait{kShowSeconds};
  co_await wait;
  ui::UIManager::instance()->ClosePopup(ui::PopupType::BuildingUpgradeOpenInfo);
}

void BuildingUpgradeOpenInfoUI::SetData(const nDataTables::cBuildnextLevelInfo_Buildings& info) {
  ShowUnlockIcon(info, ImageSprite_build.Get(), ImageSprite_skill.Get(), ImageSprite_unit.Get());
  NameLabel->SetText(
      text::QorLocal::Format(info.NextLevelInfoStringDataName, info.OpenFuncNameString));
  ExplainLabel->SetText(
      text::QorLocal::Format(info.NextLevelInfoStringDataName, info.OpenFuncExplainString));
}

void BuyHammerUI::Awake() {
  PopupController::Awake();
  buildings::BindClick(OKButton.Get(), this, &BuyHammerUI::OnClickOKBtn);
  buildings::BindClick<ui::PopupController>(CloseButton.Get(), this,
                                            &ui::PopupController::OnClickBackButton);
}

void BuyHammerUI::SetData(int64_t needTime) {
  const int32_t seconds = buildings::HammerItemSeconds();
  // Single precision as the price rule has it; a sheet without the item buys one.
  const float per = static_cast<float>(seconds) * 1e9f;
  // Rounds up, since part of an item cannot be bought: a shortfall of 3 hours with an item of 7200
  // seconds gives 1.5, so 2 items, and the text below then says 4 hours. The max that follows
  // keeps a shortfall of zero at one item.
  const float items = per > 0 ? std::ceil(static_cast<float>(needTime) / per) : 1.0f;
  needItemCount = std::max(1, static_cast<int32_t>(items));
  // Read quietly here: the purchase itself refuses a missing price with its notice.
  needGoldCoin =
      needItemCount * static_cast<int32_t>(buildings::HammerItemGoldCoin(false).value_or(0));
  OKLabel->SetText(
      rules::GameUtils::CheckNeedAmountStr(nDataTables::StackableType::ST_GoldCoin, needGoldCoin));
  const int64_t hours = static_cast<int64_t>(seconds) * needItemCount / 3600;
  ExplainLabel->SetText(text::QorLocal::Format("String_UI_BuyHammer", 10003, hours));
}

void BuyHammerUI::OnClickOKBtn() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::BuyHammer);
  // The price is looked up again because SetData turned a missing one into 0, which would pass the
  // gold check below as a free purchase.
  if (!buildings::HammerItemGoldCoin()) return;
  if (buildings::MyGoldCoin() < needGoldCoin) {
    routine::Hub<routine::HubWallet>()->OpenUI_BuyGoldCoinPopup();
    return;
  }
  routine::Hub<routine::HubTownHammer>()->ReqExtendPeriodHammerByGoldCoin(needItemCount);
}

}  // namespace town
