// The HUD's alerts: marches towards the town and the monster invasion.
#include "base/SaturatingCast.h"
#include "ui/HudSupport.h"
#include "ui/MainUI.h"
#include "ui/MainUIParts.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "core/ChattingInfo.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MailInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/Hub.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "core/services/Tutorial.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/TroopCommands.h"
#include "rules/device/DeviceSettings.h"
#include "rules/device/SceneUtils.h"
#include "rules/text/TimeUtils.h"
#include "tables/enums/AllEnums.h"
#include "ui/BuffListPopup.h"
#include "ui/ExLabel.h"
#include "ui/MainUIHammer.h"
#include "ui/NotifyUI.h"
#include "ui/PopupType.h"
#include "ui/ResourceViewUI.h"
#include "ui/Sound.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Markup.h"
#include "widgets/Sprite.h"

namespace ui {

using hud::RepositionGridOf;
using hud::ServerTick;
using hud::SetActive;

// Shows or hides the HUD's alerts from the state held at the moment of each call: the field and
// town data and a few optional callbacks, where an unset one counts as nothing to report. The
// march alert and its enemy effect are driven by the caller's flag, while the attack warning joins
// several sources into one yes or no.
void MainUI::SetActiveAlertOtherMarch(bool active) {
  engine::Object* alert = &view->MarchAlertObj->GetObject();
  // A repeat call with the same state stops here, leaving the effect, the sprite and the grid
  // untouched.
  if (alert->ActiveSelf() == active) return;
  if (!active) SetActiveAlertEnemyMarchEffect(false);  // the effect goes first
  SetActive(alert, active);
  RepositionGridOf(*alert);
}

void MainUI::SetActiveAlertEnemyMarchEffect(bool active) {
  SetActive(view->MarchAlertEffectObj.Get(), active);
  view->MarchAlertSprite->SetSpriteName(active ? "icon_Detect2" : "icon_Detect");
}

// A passed closeAttack replaces the field's own flag, and nullopt falls back to it. It overrides
// only that one source: with false passed and invasionInMyTerritory true, the result is still
// true.
bool MainUI::GetWarningEffect(std::optional<bool> closeAttack) const {
  const auto& field = core::GameData::FieldInfo();
  const bool close = closeAttack ? *closeAttack : field && field->ExistBeCloseBeAttackMarch;
  const bool territory =
      core::GameData::MyTownInfo && core::GameData::MyTownInfo->invasionInMyTerritory;
  const bool invasion = existMonsterInvadeMarch && existMonsterInvadeMarch();
  return close || territory || invasion;
}

void MainUI::SetWarningEffect(std::optional<bool> closeAttack) {
  SetActive(view->AttackWarningEffObj.Get(), GetWarningEffect(closeAttack));
}

void MainUI::SetActiveAlertMonsterInvade() {
  engine::Object& alert = view->monsterInvadeAlert->GetObject();
  const bool exists = existMonsterInvadeMarch && existMonsterInvadeMarch();
  SetActive(&alert, exists);
  if (!exists) return;
  // Without a look callback the alert still shows, with whatever sprite and grade colour it had
  // before.
  if (monsterInvadeLook) {
    const MonsterInvadeLook look = monsterInvadeLook();
    view->monsterInvadeSprite->SetSpriteName(look.sprite);
    view->monsterInvadeGradeSprite->color = look.grade;
  }
  RepositionGridOf(alert);
}

// Visible only while the end lies ahead of the server tick: end 501 at tick 500 leaves 1 and
// shows, end 500 leaves 0 and hides. The comparison is made once per call, no timer is started.
void MainUI::SetWallBurnIcon() {
  const int64_t end = wallFireEndTick ? wallFireEndTick() : 0;
  SetActive(&view->FireAlertObj->GetObject(), base::SaturatingSub(end, ServerTick()) > 0);
}

void MainUI::SetNewItem() {
  int n = 0;
  auto& town = core::GameData::MyTownInfo;
  if (town && town->Inventory_data && town->Inventory_data->Inven) {
    // Counts flagged slots, not the amount of items in them. Missing town or inventory data leaves
    // n at 0, which hides the label.
    for (const auto& slot : *town->Inventory_data->Inven) n += slot.New ? 1 : 0;
  }
  SetActive(&view->NewItemCountLabel->GetObject(), n >= 1);
  if (n >= 1) view->NewItemCountLabel->SetText(std::to_string(n));
}

void MainUI::OnAlertOtherMarch() {
  auto& town = core::GameData::MyTownInfo;
  // Without a watch tower in the town the tap does nothing.
  if (town && town->GetBuildingObj(nDataTables::BuildingType::BT_WatchTower)) {
    UIManager::instance()->MakePopup(PopupType::WatchTower);
  }
}

void MainUI::SelectFireAlertIcon() { UIManager::instance()->MakePopup(PopupType::WallInfo); }

}  // namespace ui
