/*
 * Reduces a touch to at most one OnTileClick. TouchBegan stores the cell and arms isClickDown,
 * TouchMoved adds up the path, and TouchEnded checks everything again before it taps.
 * CheckDraggable runs at both ends of the touch, so a popup that opens while the finger is down
 * also stops the tap. Cancel and Update can disarm it in between.
 */
#include "field/FieldCamera.h"

#include <cmath>

#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/Services.h"
#include "core/services/Tutorial.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "field/FieldHub.h"
#include "field/FieldObject.h"
#include "field/Tile.h"
#include "rules/field/FieldCoordinates.h"
#include "ui/UIManager.h"

namespace field {

// Asks for each of these types by name, in addition to the general IsOpenPopup() test that
// CheckDraggable makes first.
bool FieldCamera::CheckOpenPopupExceptNotifyPopup() {
  using ui::PopupType;
  auto* ui = ui::UIManager::instance();
  for (PopupType t : {PopupType::LordLevelUp, PopupType::CastleLevelUp, PopupType::Tutorial,
                      PopupType::NetworkError, PopupType::SdkError, PopupType::ConnectIndicator,
                      PopupType::Cloud})
    if (ui->IsOpenPopup(t)) return true;
  return false;
}

// The order matters: a tutorial or a town relocation blocks the map in every case, while
// FindFieldObject as the last popup in the list allows it. That test must precede the general
// popup check, which would refuse.
bool FieldCamera::CheckDraggable(engine::Vec2) const {
  auto* tuto = core::services::Get<core::services::Tutorial>();
  if (tuto && tuto->IsPlayingTuto()) return false;
  // The finger moves the relocation object, not the map under it.
  if (core::GameData::FieldInfo()->MoveTown.Get()) return false;
  auto* ui = ui::UIManager::instance();
  const auto& list = ui->PopupList();
  if (!list.empty() && list.back().popupType == ui::PopupType::FindFieldObject) return true;
  return !ui->IsOpenPopup() && !CheckOpenPopupExceptNotifyPopup();
}

void FieldCamera::TouchBegan(engine::Vec2 screen, const std::vector<int32_t>& groundCell,
                             bool hitMarch) {
  if (!CheckDraggable(screen)) return;
  auto& info = *core::GameData::FieldInfo();
  info.checkClickFieldObjectUnderMarch = false;
  checkClickWithMarch = hitMarch;
  checkExistObject = false;
  u2DButton = groundCell.size() >= 2;
  if (u2DButton) {
    liSelectCoordinate = groundCell;
    checkExistObject = rules::GameUtils::CheckNoneFieldObject(liSelectCoordinate, true);
  }
  if (checkClickWithMarch) {
    // The lord's option says whether the march or the object under it takes the tap.
    const auto& town = core::GameData::MyTownInfo;
    const bool marchFirst =
        !town || town->priorityWithMarchAndBuilding == core::PriorityWithMarchAndBuilding::March;
    // Returning here leaves the tap unarmed, so TouchEnded won't tap the tile. Without town data
    // the march wins too.
    if (marchFirst || !checkExistObject) return;
    info.checkClickFieldObjectUnderMarch = true;
  }
  isClickDown = true;
  accumulatedDisconnectClickDistance = 0;
  beforeMousePos = screen;
}

void FieldCamera::TouchMoved(engine::Vec2 screen) {
  const float dx = screen.x - beforeMousePos.x, dy = screen.y - beforeMousePos.y;
  // Sums the path, not the distance from the start: 15 out and 15 back makes 30, which is over the
  // limit of 20 and no longer a tap.
  accumulatedDisconnectClickDistance += std::sqrt(dx * dx + dy * dy);
  beforeMousePos = screen;
}

void FieldCamera::TouchEnded(engine::Vec2 screen) {
  // Adds the last stretch before the limit is tested; a path of exactly the limit is not a tap.
  TouchMoved(screen);
  const bool tap = accumulatedDisconnectClickDistance < disconnectClickDistance &&
                   CheckDraggable(screen) && isClickDown && u2DButton;
  // Cleared before the early returns below, so a touch that taps nothing doesn't stay armed.
  isClickDown = false;
  if (!tap || !rules::GameUtils::CheckCorrectCoordinate(liSelectCoordinate)) return;
  // A tap while an action button is open only closes it.
  if (CloseActionButtons()) return;
  FieldObject* view = FieldObject::Current();
  Tile* tile = view ? view->GetTile(liSelectCoordinate) : nullptr;
  if (!tile) return;
  // Set before the click, so code run by OnTileClick already finds the new selection.
  selectTile = tile;
  tile->OnTileClick();
}

void FieldCamera::Start() {
  // A fingertip wanders farther than a mouse pointer during a tap.
  if (GetEngine().GetApplication().IsMobilePlatform()) disconnectClickDistance *= 3;
  liSelectCoordinate = {-1, -1};
}

void FieldCamera::Update() {
  // A second finger cancels the tap.
  if (GetEngine().GetInput().TouchCount() > 1) isClickDown = false;
}

}  // namespace field
