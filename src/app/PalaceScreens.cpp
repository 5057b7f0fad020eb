/*
 * Answers the palace and world view calls by opening popups through the shared UI manager and
 * handing each one its data. Most methods follow one pattern: ask MakePopup for the typed popup,
 * and call SetInfo only if one comes back. Numbers from the protocol are cast to the table enums
 * here, so callers need not know the popup classes. State changes go to the UI manager as well,
 * while viewport moves go to the current field map.
 */
#include "app/PalaceScreens.h"

#include <string>

#include "conquest/palace/EmperorScreens.h"
#include "conquest/palace/PalaceDepot.h"
#include "conquest/palace/PalacePopups.h"
#include "engine/Log.h"
#include "field/FieldObject.h"
#include "field/WorldTreasurePopups.h"
#include "protocol/BattleRecords.h"
#include "town/buildings/PrisonerHistoryListPopup.h"
#include "town/buildings/PrisonerInfoListPopup.h"
#include "ui/PopupType.h"
#include "ui/UIManager.h"

namespace app {

namespace {

// For popups that need no data: the opening is logged and MakePopup's result is dropped, as there
// is nothing to hand over.
void Open(ui::PopupType type, const std::string& what) {
  engine::log::Info("PalaceScreens: " + what);
  ui::UIManager::instance()->MakePopup(type);
}

}  // namespace

void PalaceScreens::OpenPalaceField(
    const packet_client2continent::RspGetPalaceFieldObjDetailInfo_data* detail) {
  // The detail is handed over before the popup's view starts.
  auto* ui = ui::UIManager::instance();
  // A null result drops the detail without a message; the caller is not told that no popup opened.
  if (auto* popup = ui->MakePopup<conquest::PalaceFieldPopup>(ui::PopupType::PalaceField))
    popup->SetInfo(detail);
}

// The field object type arrives as a plain 16-bit number and is cast without a range check, so the
// popup has to cope with values the enum does not name.
void PalaceScreens::OpenPalaceBattleRecord(
    uint16_t fieldObjType,
    const std::vector<packet_client2continent::PalaceHistoryBattleInfo>& list) {
  auto* ui = ui::UIManager::instance();
  if (auto* popup =
          ui->MakePopup<conquest::PalaceBattleRecordPopup>(ui::PopupType::PalaceBattleRecord))
    popup->SetInfo(static_cast<nDataTables::FieldObjType>(fieldObjType), list);
}

void PalaceScreens::OpenPalaceGrantHistory(
    uint16_t royalGiftType,
    const std::vector<packet_client2continent::PalaceHistoryTreasureInfo>& list) {
  auto* ui = ui::UIManager::instance();
  if (auto* popup =
          ui->MakePopup<conquest::PalaceGrantHistoryPopup>(ui::PopupType::PalaceGrantHistory))
    popup->SetInfo(static_cast<nDataTables::RoyalGiftType>(royalGiftType), list);
}

void PalaceScreens::OpenEmperorHall(
    const std::vector<packet_client2continent::PalaceHistoryEmperorInfo>& list) {
  auto* ui = ui::UIManager::instance();
  if (auto* popup = ui->MakePopup<conquest::EmperorHallPopup>(ui::PopupType::EmperorHall))
    popup->SetInfo(list);
}

// The namespace in the call matters: without it the name would find this method itself and
// recurse.
void PalaceScreens::AnnounceNewEmperor(const std::string& myLordID) {
  conquest::AnnounceNewEmperor(myLordID);
}

void WorldScreens::OpenPrisonerInfoList(
    const std::vector<packet_client2continent::PrisonerInfo>& list) {
  auto* ui = ui::UIManager::instance();
  if (auto* popup = ui->MakePopup<town::PrisonerInfoListPopup>(ui::PopupType::PrisonerInfoList))
    popup->SetInfo(list);
}

void WorldScreens::OpenPrisonerHistoryList(
    const std::vector<packet_client2continent::TownPrisonResult>& list) {
  auto* ui = ui::UIManager::instance();
  if (auto* popup =
          ui->MakePopup<town::PrisonerHistoryListPopup>(ui::PopupType::PrisonerHistoryList))
    popup->SetInfo(list);
}

void WorldScreens::ClosePopup(core::services::WorldPopup popup) {
  // The world popup numbers are the popup types'.
  ui::UIManager::instance()->ClosePopup(static_cast<ui::PopupType>(popup));
}

void WorldScreens::OpenWorldTreasure() { Open(ui::PopupType::WorldTreasure, "world treasure"); }

void WorldScreens::OpenWorldTreasureTaken(uint16_t worldTreasureType, const std::string& oldOwner) {
  auto* ui = ui::UIManager::instance();
  if (auto* info = ui->MakePopup<field::WorldTreasureInfoUI>(ui::PopupType::WorldTreasureInfo))
    info->SetInfo(static_cast<nDataTables::WorldTreasureType>(worldTreasureType),
                  field::WorldTreasureUIType::Get, oldOwner);
}

void WorldScreens::OpenWorldTreasureRecord(
    const std::vector<packet_client2continent::WorldTreasureHistoryInfo>& history) {
  auto* ui = ui::UIManager::instance();
  if (auto* record =
          ui->MakePopup<field::WorldTreasureRecordUI>(ui::PopupType::WorldTreasureRecord))
    record->SetInfo(history);
}

// Maps the network layer's state to the UI manager's change type. `built` is handed on only when
// the state has a mapping.
void WorldScreens::ChangeGameState(core::services::NetGameState state, core::voidDelegate built) {
  using core::services::NetGameState;
  // MyTown is the starting value, which is why its case below only breaks.
  ui::GameStateChangeType type = ui::GameStateChangeType::MyTown;
  switch (state) {
    case NetGameState::Field:
      type = ui::GameStateChangeType::Field;
      break;
    case NetGameState::WorldConquest:
      type = ui::GameStateChangeType::WorldConquest;
      break;
    case NetGameState::MyTown:
      break;
    // States with no screen change here, Login for instance, end in a warning. The return leaves
    // the current state alone, and `built` is never called.
    default:
      engine::log::Warning("WorldScreens: no state change to state " +
                           std::to_string(static_cast<int>(state)));
      return;
  }
  // `built` is moved, so it must not be used after this call.
  ui::UIManager::instance()->ChangeGameState(type, std::move(built));
}

// With no current field map the move is dropped, not kept for a map that appears later.
void WorldScreens::MoveFieldViewport(const std::vector<int32_t>& pos) {
  if (field::FieldObject* map = field::FieldObject::Current()) map->MoveViewport(pos, false);
}

}  // namespace app
