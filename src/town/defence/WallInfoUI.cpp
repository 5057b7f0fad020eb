/*
 * Fills the wall popup from the shared town data and turns its repair and fire buttons into town
 * requests. Start runs InitUI for a full redraw, which calls UpdateWallHPGauge first because that
 * loads the item row whose price InitUI prints. From then on the hooks drive the popup:
 * WallInfoObserver sits on the same object, looks the popup up and passes the hook on, either to a
 * method that touches a few labels or to another full redraw. Times are server ticks in
 * nanoseconds, while the constants and table values are in seconds.
 */
#include "town/defence/WallInfoUI.h"

#include <string>

#include "base/SaturatingCast.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/TownCommands.h"
#include "rules/device/TableCache.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/hero/EffectEngine.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/BattleTable.h"
#include "tables/groups/FieldTable.h"
#include "town/TownActions.h"
#include "town/buildings/ScreenParts.h"
#include "ui/HudSupport.h"
#include "ui/UIText.h"
#include "ui/UseGoldCoinUI.h"

namespace town {

namespace pc = packet_client2continent;
using nDataTables::ConstValueType;

namespace {

// Null while the town data is absent, so callers need a fallback for it. The pointer is borrowed
// from the shared data, and the methods here fetch it afresh instead of keeping it.
const pc::MyTownObj* TownObj() {
  const auto& t = core::GameData::MyTownInfo;
  return t && t->MyTownInfo_data ? t->MyTownInfo_data->TownInfo.get() : nullptr;
}

// Goes from the town's position to its tile and from the tile's burn type to the first matching
// row. Null if one of these steps finds nothing; InitUI then prints zeros. The result points into
// the table, since the loop takes its rows by reference.
const nDataTables::cGateWallBurnType* BurnRowOfTown() {
  const pc::MyTownObj* town = TownObj();
  if (!town || !town->FieldPos) return nullptr;
  const auto* tile = rules::GameUtils::GetTileAttribute(*town->FieldPos);
  if (!tile) return nullptr;
  for (const auto& row : datatables::BattleTable()->GateWallBurnType) {
    if (row.WallBattleBurnType == tile->WallBattleBurnType) return &row;
  }
  return nullptr;
}

std::string Num(int64_t v) { return std::to_string(v); }

}  // namespace

// Whole hours drop out of the result: 125 gives 2, and 3600 gives 60 % 60 = 0.
int MinutesField(int seconds) { return seconds / 60 % 60; }

void WallInfoUI::Awake() {
  PopupController::Awake();
  // The hooks reach the popup only through this component; the check keeps a second one from being
  // added.
  if (!GetObject().GetComponent<WallInfoObserver>()) GetObject().AddComponent<WallInfoObserver>();
  // The buttons hold a weak handle, so a click that arrives after the popup is gone does nothing.
  auto weak = WeakAs<WallInfoUI>();
  widgets::EventDelegate::Set(repairButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->SelectHealHomeTownWallBtn();
  });
  widgets::EventDelegate::Set(fireButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->SelectEndHomeTownWallFireBtn();
  });
  widgets::EventDelegate::Set(closeButton->onClick, [weak] {
    if (weak.Get()) ui::UIManager::instance()->CloseAllPopup();
  });
}

void WallInfoUI::Start() {
  PopupController::Start();
  InitUI();
}

// Compares ticks, so the constant's seconds become nanoseconds: 1800 gives 1,800,000,000,000. The
// cast comes before the multiplication because a 32-bit product would overflow from 3 seconds on.
// The saturating sum keeps a huge last tick from wrapping round into the past. Without a town
// nothing cools down.
bool WallInfoUI::RepairCoolingDown() const {
  const pc::MyTownObj* town = TownObj();
  if (!town) return false;
  const int64_t cooldown = static_cast<int64_t>(rules::GameUtils::GetConstIntValue(
                               ConstValueType::CVT_RestorationCooldownTimeSec)) *
                           1'000'000'000;
  return ui::hud::ServerTick() < base::SaturatingAdd(town->WallHealLastTick, cooldown);
}

void WallInfoUI::UpdateWallHPGauge() {
  const pc::BuildingObj* gate = rules::GameUtils::FirstBuilding(nDataTables::BuildingType::BT_Gate);
  // Cleared first, so a missing gate or level leaves a zeroed row and not the one from the
  // previous call.
  buildingAbility_Gate = {};
  if (gate) {
    for (const auto& row : datatables::BuildingTable()->BuildingAbility_Gate) {
      if (row.Level == gate->Level) {
        buildingAbility_Gate = row;
        break;
      }
    }
  }
  if (const auto* item =
          rules::GameUtils::GetItem_List(nDataTables::ItemType::IT_ImmediatelyExtinguish)) {
    fireOutItem = *item;
  }
  // Effects and the server's damage can go out of range: both stay within 32 bits.
  const int32_t max = base::TruncSaturate<int32_t>(rules::GameUtils::CalcEffectedValue(
      buildingAbility_Gate.MaxWallHP, nDataTables::EffectGroupType::EG_MaxWallPoint));
  const pc::MyTownObj* town = TownObj();
  // The subtraction runs in double, where two 32-bit values cannot overflow, and is narrowed
  // afterwards. A maximum of 1000 with 250 damage gives 750 and a bar of 0.75.
  const int32_t hp =
      base::TruncSaturate<int32_t>(static_cast<double>(max) - (town ? town->WallDamage : 0));
  // A gate without a level row has no durability to divide by.
  hpBar->SetValue(max != 0 ? static_cast<float>(hp) / static_cast<float>(max) : 0.0f);
  hpLabel->SetText(ui::LocalFormat("String_UI_WallInfo", 50002, hp, max));
}

// Redraws the whole popup from current data and may run any number of times: at the start, when a
// fire starts or ends, and after a repair.
void WallInfoUI::InitUI() {
  UpdateWallHPGauge();
  const auto* burn = BurnRowOfTown();
  WallInfoLabel->SetText(
      ui::LocalFormat("String_UI_WallInfo", 50003, burn ? burn->WallDurabilityReductionRate : 0));
  const int cooldownSec =
      rules::GameUtils::GetConstIntValue(ConstValueType::CVT_RestorationCooldownTimeSec);
  repairStateLabel->SetText(
      ui::LocalFormat("String_UI_WallInfo", 50008, MinutesField(cooldownSec)));
  repairAmountLabel->SetText(
      Num(rules::GameUtils::GetConstIntValue(ConstValueType::CVT_WallDefenseRestorationValue)));
  firePriceLabel->SetText(rules::GameUtils::CheckNeedAmountStr(
      nDataTables::StackableType::ST_GoldCoin, fireOutItem.GoldCoinCost));

  const pc::MyTownObj* town = TownObj();
  // Nanoseconds of fire left, zero or less once it is out. Without a town both values are 0 and
  // the popup shows an intact wall.
  const int64_t r = town ? base::SaturatingSub(town->FireEndTick, ui::hud::ServerTick()) : 0;
  const int32_t damage = town ? town->WallDamage : 0;
  // Both must be clear for the intact view: a wall that burns but has lost nothing yet still needs
  // the damaged view, where the fire button is.
  if (r < 1 && damage < 1) {
    PerfactObj->SetActive(true);
    DamagedObj->SetActive(false);
    StateLabelObj->SetActive(false);
    return;
  }
  PerfactObj->SetActive(false);
  DamagedObj->SetActive(true);
  StateLabelObj->SetActive(true);
  // Worked out from the ticks, because a cooldown may already be running when the popup opens.
  SetButtonEnabled(*repairButton, !RepairCoolingDown());
  if (r < 1) {
    SetButtonEnabled(*fireButton, false);
    fireStateLabel->SetText(ui::LocalText("String_UI_WallInfo", 50012));
    StateInfoLabel->SetText(ui::LocalText("String_UI_WallInfo", 50006));
  } else {
    SetButtonEnabled(*fireButton, true);
    fireStateLabel->SetText(ui::LocalText("String_UI_WallInfo", 50013));
    StateInfoLabel->SetText(ui::LocalFormat("String_UI_WallInfo", 50005,
                                            MinutesField(burn ? burn->BurningTimeSec : 0),
                                            burn ? burn->WallDefenseValueDecreaseCycleSec : 0));
  }
}

// Changes nothing on screen itself; OnHealHomeTownWall is the hook that redraws the popup.
void WallInfoUI::SelectHealHomeTownWallBtn() {
  TownActions::Get().Request("ReqHealHomeTownWall", -1);
}

// Without a price there is no confirmation and so no request. The confirm callback captures
// nothing of this popup, so it works even if the wall popup has closed meanwhile.
void WallInfoUI::SelectEndHomeTownWallFireBtn() {
  const auto price =
      rules::GameUtils::GetItemPriceForPurchase(nDataTables::ItemType::IT_ImmediatelyExtinguish);
  if (!price) return;
  auto* popup = ui::UIManager::instance()->MakePopup<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin);
  if (!popup) return;
  popup->SetData(ui::LocalText("String_UI_UseGoldCoin", 50003),
                 ui::LocalText("String_UI_UseGoldCoin", 50004),
                 ui::LocalText("String_UI_UseGoldCoin", 50005), *price, [] {
                   ui::UIManager::instance()->ClosePopup(ui::PopupType::UseGoldCoin);
                   TownActions::Get().Request("ReqEndHomeTownWallFire", -1);
                 });
}

void WallInfoUI::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::WallInfo);
}

void WallInfoUI::OnStartWallHealTimer() { SetButtonEnabled(*repairButton, false); }

// Disables the button again on each update, so the lock does not depend on the start hook having
// reached this popup.
void WallInfoUI::OnUpdateWallHealTimer(int64_t remain) {
  SetButtonEnabled(*repairButton, false);
  repairTimeLabel->GetObject().SetActive(true);
  repairTimeLabel->SetText(rules::GameUtils::GetTimeTextUseNanoSec(remain));
  repairStateLabel->SetText(ui::LocalText("String_UI_WallInfo", 50009));
}

// Puts back the cooldown text that InitUI writes, undoing what the update hook changed.
void WallInfoUI::OnFinishWallHealTimer() {
  SetButtonEnabled(*repairButton, true);
  repairStateLabel->SetText(ui::LocalFormat("String_UI_WallInfo", 50008,
                                            MinutesField(rules::GameUtils::GetConstIntValue(
                                                ConstValueType::CVT_RestorationCooldownTimeSec))));
  repairTimeLabel->GetObject().SetActive(false);
}

void WallInfoUI::OnUpdateWallBurnTimer(int64_t remain) {
  fireStateLabel->SetText(ui::LocalText("String_UI_WallInfo", 50013));
  fireTimeLabel->GetObject().SetActive(true);
  fireTimeLabel->SetText(rules::GameUtils::GetTimeTextUseNanoSec(remain));
}

// InitUI decides afresh: remaining damage keeps the damaged view with the fire button off,
// otherwise the intact view returns.
void WallInfoUI::OnFinishWallBurnTimer() {
  InitUI();
  fireTimeLabel->GetObject().SetActive(false);
}

// The popup is looked up on each call, and a hook is dropped when the object has none.
void WallInfoObserver::OnStartWallHealTimer() {
  if (auto* p = Popup()) p->OnStartWallHealTimer();
}
void WallInfoObserver::OnUpdateWallHealTimer(int64_t, int64_t, int64_t remain, float) {
  if (auto* p = Popup()) p->OnUpdateWallHealTimer(remain);
}
void WallInfoObserver::OnFinishWallHealTimer() {
  if (auto* p = Popup()) p->OnFinishWallHealTimer();
}
// Damage changes only the gauge, so the rest of the popup is left alone.
void WallInfoObserver::OnUpdateWallDamage() {
  if (auto* p = Popup()) p->UpdateWallHPGauge();
}
// A starting fire can switch the popup from the intact to the damaged view, which takes a full
// redraw.
void WallInfoObserver::OnStartWallBurnTimer() {
  if (auto* p = Popup()) p->InitUI();
}
void WallInfoObserver::OnUpdateWallBurnTimer(int64_t, int64_t, int64_t remain, float) {
  if (auto* p = Popup()) p->OnUpdateWallBurnTimer(remain);
}
void WallInfoObserver::OnFinishWallBurnTimer() {
  if (auto* p = Popup()) p->OnFinishWallBurnTimer();
}
void WallInfoObserver::OnHealHomeTownWall() {
  if (auto* p = Popup()) p->InitUI();
}

}  // namespace town
