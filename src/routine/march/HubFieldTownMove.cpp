// Town moves: the checks before a move, the move requests, the refresh after a move and the
// forced moves.
#include "routine/march/HubFieldTownMove.h"

#include <algorithm>

#include "base/Enum.h"
#include "core/Debug.h"
#include "core/services/ErrorTables.h"
#include "core/services/NotificationHub.h"
#include "protocol/LoginCommands.h"
#include "routine/HubSend.h"
#include "routine/alliance/HubAllianceMembership.h"
#include "routine/item/HubWallet.h"
#include "routine/march/HubFieldCommon.h"
#include "routine/march/HubFieldMarchList.h"
#include "routine/march/HubFieldTroops.h"
#include "routine/march/HubFieldWatchTower.h"
#include "routine/session/HubDailyReset.h"
#include "routine/town/HubTownWall.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/TableCache.h"
#include "rules/march/MarchWarnings.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/ItemTable.h"

namespace routine {

using namespace field;
using nDataTables::ErrorCode;
using nDataTables::FieldObjType;
using nDataTables::ItemType;
using nDataTables::StackableType;

namespace {

// Checks, sends and follows up town moves. The OnTownMove steps end in a request, in a placement
// on the map or in a popup that says why not. An accepted move first settles the item or the
// wallet, then fetches the town record, because the refresh works from the new cell; troops in
// town, the march list and the view follow in that order. A forced move shares the refresh but
// leaves out the last two steps. Refused placements go through MapError, which chooses between a
// short notice and the common error popup.
constexpr const char* kShop = "String_UI_InventoryShop";

// Returns nothing, which lets callers write "return Ok(...)" to show the text and leave. Without
// the popup service nothing is shown and onOk is never called.
void Ok(const std::string& text, core::voidDelegate onOk = {}) {
  if (auto* ui = core::services::Get<core::services::HubPopups>())
    ui->OpenOkPopup({}, text, {}, std::move(onOk));
}

// A missing march list counts as no marches out. Only the single marches are looked at here.
bool SingleMarchesOut() {
  const pc::RspMyMarchList_data* list = MyMarchList();
  return list && !List(list->SingleInfoList).empty();
}

// Hands the tile to the map's placement hook and does nothing while the hook is unset. Callers
// here pass preview as false for the own tile and true for a tile proposed by the server.
void MoveFieldWithMoveObj(const Coordinate& tile, bool preview) {
  if (auto& hook = GetFieldHooks().moveFieldWithMoveObj)
    hook(tile, FieldObjType::FO_Town, StackableType::ST_None, preview);
}

void CloseAllPopups() {
  if (auto* ui = core::services::Get<core::services::NetworkPopups>()) ui->CloseAllPopups();
}

// With the hook set, done is handed over and the hook decides when it runs. The fallback calls it
// directly after ChangeGameState. With neither present, done isn't called.
void ChangeToField(std::function<void()> done) {
  if (auto& hook = GetFieldHooks().changeStateToField) {
    hook(std::move(done));
  } else if (auto* ui = core::services::Get<core::services::NetworkPopups>()) {
    ui->ChangeGameState(core::services::NetStateChange::Field);
    if (done) done();
  }
}

}  // namespace

// ---- Checks before a move --------------------------------------------------------------------

void HubFieldTownMove::TownMoveByItem(ItemType itemType) {
  // The choice is made only once the confirmation calls back. The item type is captured by value
  // because the caller may have returned by then.
  rules::GameUtils::CheckConfirmMoveTown([this, itemType] {
    switch (itemType) {
      case ItemType::IT_TownMoveRandom:
        OnTownMoveRandomByItem();
        break;
      case ItemType::IT_TownMoveTarget:
        OnTownMoveTargetByItem();
        break;
      case ItemType::IT_TownMoveAlliance:
        OnTownMoveAlliance();
        break;
      // Other item types end here without a message, even after the confirmation.
      default:
        break;
    }
  });
}

void HubFieldTownMove::OnTownMoveRandomByItem() {
  if (SingleMarchesOut()) return Ok(Text(kShop, 10034));
  if (rules::GameUtils::CheckHaveItem(ItemType::IT_TownMoveRandom))
    return ReqMoveHomeTownRandomByItem();
  // Without the item, OK leads on to the gold purchase, which does its own checks.
  Ok(Text(kShop, 10024), [this] { OnTownMoveRandomByGoldCoin(); });
}

void HubFieldTownMove::OnTownMoveRandomByGoldCoin() {
  // Tested again although the item path has done so: the player comes here from a popup, and a
  // march may have left while it was open.
  if (SingleMarchesOut()) return Ok(Text(kShop, 10034));
  const auto* row = rules::GameUtils::GetItem_List(ItemType::IT_TownMoveRandom);
  const int64_t cost = row ? row->GoldCoinCost : 0;
  // An exact balance is enough: 500 coins against a cost of 500 send the request, 499 bring the
  // popup.
  if (rules::GameUtils::GetMyTotalResourceAmount(StackableType::ST_GoldCoin) >= cost)
    return ReqMoveHomeTownRandomByGoldCoin();
  Ok(Text(kShop, 10025));
}

// Sends nothing itself. Holding the item only opens the placement, starting on the town's present
// tile.
void HubFieldTownMove::OnTownMoveTargetByItem() {
  if (rules::GameUtils::CheckHaveItem(ItemType::IT_TownMoveTarget))
    return MoveFieldWithMoveObj(MyTownTile(), false);
  Ok(Text(kShop, 10023));
}

void HubFieldTownMove::OnTownMoveAlliance() {
  if (SingleMarchesOut()) return Ok(Text(kShop, 10034));
  // The order decides what the player reads: a player with neither alliance nor item is sent to
  // the alliance popup first and hears of the missing item only after joining.
  if (!rules::GameUtils::CheckJoinAlliance()) {
    return Ok(Text(kShop, 10022), [this] { As<HubAllianceMembership>().OpenAlliancePopup(); });
  }
  if (!rules::GameUtils::CheckHaveItem(ItemType::IT_TownMoveAlliance))
    return Ok(Text(kShop, 10023));
  // Only asks for a position; the town doesn't move yet. The tile in the reply opens the placement
  // with the preview on.
  Send(pc::ReqGetHomeTownAlliancePos_data{},
       [](const std::shared_ptr<pc::RspGetHomeTownAlliancePos_data>& rsp) {
         MoveFieldWithMoveObj(List(rsp->Pos), true);
       });
}

// ---- Move requests ---------------------------------------------------------------------------

void HubFieldTownMove::ReqMoveHomeTownRandomByItem() {
  Send(pc::ReqMoveHomeTownRandomByItem_data{},
       [this](const std::shared_ptr<pc::RspMoveHomeTownRandomByItem_data>&) {
         // The item is taken off the local count directly, whereas the gold variants fetch the
         // wallet from the server.
         DecreaseItem(U16(ItemType::IT_TownMoveRandom), 1);
         AfterMoveTown();
       });
}

void HubFieldTownMove::ReqMoveHomeTownRandomByGoldCoin() {
  Send(
      pc::ReqMoveHomeTownRandomByGoldCoin_data{},
      [this](const std::shared_ptr<pc::RspMoveHomeTownRandomByGoldCoin_data>& rsp) {
        if (rsp->Error != ErrorCode::EC_None) {
          // A refusal the player must see: the common error popup.
          if (HubNet* road = HubNet::Current())
            road->IsError(pc::CommandID::MoveHomeTownRandomByGoldCoin, rsp->Error);
          return;
        }
        As<HubWallet>().UpdateWalletInfo();
        AfterMoveTown();
      },
      net::SendType::NotUseCommonErrorAction);
}

void HubFieldTownMove::ReqMoveHomeTownXYByItem(const Coordinate& coordinate) {
  pc::ReqMoveHomeTownXYByItem_data req;
  req.FieldPos = coordinate;
  Send(
      req,
      [this](const std::shared_ptr<pc::RspMoveHomeTownXYByItem_data>& rsp) {
        // On a refusal the item count, the placement and the town record stay as they are; only
        // the error is shown.
        if (rsp->Error != ErrorCode::EC_None)
          return MoveHomeError(pc::CommandID::MoveHomeTownXYByItem, rsp->Error);
        // The count is lowered only while the item is held locally, so a count already at zero
        // isn't reduced again.
        if (rules::GameUtils::CheckHaveItem(ItemType::IT_TownMoveTarget))
          DecreaseItem(U16(ItemType::IT_TownMoveTarget), 1);
        // Goes out before the town record is fetched, so listeners still find the old cell in it.
        // The new one is announced by NotifyMoveTown.
        NotifyMoveFieldObject();
        AfterMoveTown();
      },
      net::SendType::NotUseCommonErrorAction);
}

void HubFieldTownMove::ReqMoveHomeTownXYByGoldCoin(const Coordinate& coordinate) {
  pc::ReqMoveHomeTownXYByGoldCoin_data req;
  req.FieldPos = coordinate;
  Send(
      req,
      [this](const std::shared_ptr<pc::RspMoveHomeTownXYByGoldCoin_data>& rsp) {
        if (rsp->Error != ErrorCode::EC_None)
          return MoveHomeError(pc::CommandID::MoveHomeTownXYByGoldCoin, rsp->Error);
        As<HubWallet>().UpdateWalletInfo();
        NotifyMoveFieldObject();
        AfterMoveTown();
      },
      net::SendType::NotUseCommonErrorAction);
}

// Carries no coordinate, so the place is settled on the server's side.
void HubFieldTownMove::ReqMoveHomeTownAlliance() {
  Send(
      pc::ReqMoveHomeTownAlliance_data{},
      [this](const std::shared_ptr<pc::RspMoveHomeTownAlliance_data>& rsp) {
        if (rsp->Error != ErrorCode::EC_None)
          return MoveHomeError(pc::CommandID::MoveHomeTownAlliance, rsp->Error);
        if (rules::GameUtils::CheckHaveItem(ItemType::IT_TownMoveAlliance))
          DecreaseItem(U16(ItemType::IT_TownMoveAlliance), 1);
        NotifyMoveFieldObject();
        AfterMoveTown();
      },
      net::SendType::NotUseCommonErrorAction);
}

// The callback runs only after the new record has been stored. On an error neither happens, so
// what depends on it, such as the refresh after a move, doesn't run either.
void HubFieldTownMove::ReqMyTownInfo(net::SendType sendType, core::voidDelegate callback) {
  Send(
      pc::ReqMyTownInfo_data{},
      [this, callback = std::move(callback)](const std::shared_ptr<pc::RspMyTownInfo_data>& rsp) {
        if (rsp->Error != ErrorCode::EC_None) return;
        RspMyTownInfo(rsp);
        if (callback) callback();
      },
      sendType);
}

void HubFieldTownMove::RspMyTownInfo(const std::shared_ptr<pc::RspMyTownInfo_data>& rsp) {
  // The shared reply itself becomes the town record, without a copy. The earlier record is
  // replaced as a whole, so pointers into it must not be kept across this call.
  TownHolder().MyTownInfo_data = rsp;
}

// ---- Errors ----------------------------------------------------------------------------------

namespace {

// Three outcomes: without a table row the error is logged and goes to the common popup; with a row
// and listed in toasts it shows the row's text as a notice; with a row but not listed it goes to
// the common popup. EC_NoSpace on a town move is thus a notice if its row exists, and otherwise a
// common popup.
void MapError(pc::CommandID command, ErrorCode error, std::initializer_list<ErrorCode> toasts,
              HubCore& hub) {
  const auto* tables = core::services::Get<core::services::ErrorTables>();
  const auto row = tables ? tables->FindContinentError(command, error) : std::nullopt;
  HubNet* road = HubNet::Current();
  if (!row) {
    // Without a row the player still learns the move failed: the common error popup.
    core::Debug::Log("move error without a table row: " + base::EnumName(command) + " " +
                     base::EnumName(error));
    if (road) road->IsError(command, error);
    return;
  }
  if (std::find(toasts.begin(), toasts.end(), error) != toasts.end()) {
    hub.OpenNotifyPopup(Text("String_Explain_ContinentError", row->StringKey));
    return;
  }
  if (road) road->IsError(command, error);
}

}  // namespace

// The list names the refusals shown as a short notice. An error added to it also needs a table
// row, or it still ends in the common popup.
void HubFieldTownMove::MoveHomeError(pc::CommandID command, ErrorCode error) {
  MapError(
      command, error,
      {ErrorCode::EC_ActionProhibited, ErrorCode::EC_NoSpace, ErrorCode::EC_FieldObjExist,
       ErrorCode::EC_SystemObjExist, ErrorCode::EC_ImpossibleArea, ErrorCode::EC_WrongCoordinate},
      *this);
}

// Uses the same mapping for placing alliance buildings, with a list of its own; no town data is
// involved.
void HubFieldTownMove::PlaceAllianceBuildingError(pc::CommandID command, ErrorCode error) {
  MapError(command, error,
           {ErrorCode::EC_NeedAllianceTerritory, ErrorCode::EC_NewbieRuleAllianceTerritory}, *this);
}

// ---- After a move ----------------------------------------------------------------------------

void HubFieldTownMove::AfterMoveTown() {
  // The town record must be in before the refresh, which reads the new tile from it.
  ReqMyTownInfo(net::SendType::None, [this] { RspAfterMoveTown(); });
}

// Shared by chosen and forced moves. The troops step is the only part that differs, and it is
// started before the territory list is asked for.
void HubFieldTownMove::RefreshAfterMove(core::voidDelegate troops) {
  // The town record now holds the new cell: the world map redraws its marches from there.
  NotifyMoveTown(MyTownTile());
  As<HubTownWall>().StopWallBurnTimer();
  As<HubFieldTroops>().RemoveAutoHuntMonster();
  // Popups are closed only in the field state; in the town they stay open.
  if (GameState() == NetGameState::Field) CloseAllPopups();
  As<HubDailyReset>().ReqMyLordInfo();
  if (troops) troops();
  if (auto* notices = core::services::Get<core::services::NotificationHub>())
    notices->Request(core::services::HubRequest::ReqMyTownTerritoryInfoList, {}, false);
  // Emptied before the notice, so that listeners draw from a blank record and not from marches
  // seen from the old cell.
  Field().watchMarchInfo = core::MarchInfoFromWatchTower{};
  As<HubFieldWatchTower>().NotifyOnUpdateMarchFromWatchTower();
}

void HubFieldTownMove::RspAfterMoveTown() {
  RefreshAfterMove([this] { ReqMyTroopInTownForMoveTown(); });
}

void HubFieldTownMove::ReqMyTroopInTownForMoveTown() {
  // The march list and the view change wait for the troop reply.
  As<HubFieldTroops>().ReqMyTroopInTown([this] { RspMyTroopInTownForMoveTown(); });
}

void HubFieldTownMove::RspMyTroopInTownForMoveTown() {
  As<HubFieldMarchList>().ReqMyMarchList();
  const NetGameState state = GameState();
  // From the town, the view changes to the field and the sound is left to that change's
  // completion. In the field, the view jumps to the new tile at once. In another state neither
  // happens.
  if (state == NetGameState::MyTown) {
    ChangeToField([] { PlaySE("town_relocation"); });
  } else if (state == NetGameState::Field) {
    StopTileActionButtonMoved();
    if (auto& move = GetFieldHooks().moveViewport) move(MyTownTile());
    if (auto& stop = GetFieldHooks().setDragStop) stop();
    PlaySE("town_relocation");
  }
}

void HubFieldTownMove::StopTileActionButtonMoved() {
  if (auto& hook = GetFieldHooks().stopTileActionButtonMoved) hook();
}

// Takes the same first step as a chosen move, but ends with the troop request: no march list, no
// sound and no view change follow.
void HubFieldTownMove::AfterMoveTownByForced() {
  ReqMyTownInfo(net::SendType::None, [this] { RspAfterMoveTownByForced(); });
}

void HubFieldTownMove::RspAfterMoveTownByForced() {
  RefreshAfterMove([this] { As<HubFieldTroops>().ReqMyTroopInTown(); });
}

void HubFieldTownMove::NotifyMoveFieldObject() {
  Notify([](core::GameNotification& v) { v.OnMoveFieldObject(); });
}

void HubFieldTownMove::NotifyMoveTown(const Coordinate& cell) {
  // A cell needs both coordinates; an empty or one-number list isn't announced, so listeners may
  // read the first two entries.
  if (cell.size() < 2) return;
  Notify([&cell](core::GameNotification& v) { v.OnMoveTown(cell); });
}

void HubFieldTownMove::CheckForceMovedTown() {
  const pc::MyLordObj* lord = Lord();
  // Zero stands for no forced move. Another value is passed unchanged to the hook that opens the
  // message.
  if (!lord || lord->ForceMoveTown == 0) return;
  if (auto& open = GetFieldHooks().openForceMovedTown) open(lord->ForceMoveTown);
}

void HubFieldTownMove::SetForceMoveTownEffect() {
  // Set before the state change, so the flag is already true when the field opens.
  TownHolder().checkForceMoveTownEffectReady = true;
  if (auto* ui = core::services::Get<core::services::HubPopups>())
    ui->ClosePopupOfType(core::services::HubPopup::OK);
  ChangeToField([] {
    // The tile objects are set up first; then the view goes to the town's tile.
    if (auto& all = GetFieldHooks().setAllTileObject) all();
    MoveField(MyTownTile());
  });
}

}  // namespace routine
