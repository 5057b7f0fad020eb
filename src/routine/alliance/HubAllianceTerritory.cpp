// The alliance's field buildings and the lord's territory list.
#include "routine/alliance/HubAllianceTerritory.h"

#include <any>
#include <memory>

#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/HubPopups.h"
#include "core/services/NetworkPopups.h"
#include "core/services/Services.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/TownCommands.h"
#include "routine/HubPopupsAccess.h"
#include "routine/HubSend.h"
#include "routine/alliance/AllianceActivityData.h"
#include "routine/alliance/HubAllianceLookup.h"
#include "routine/alliance/HubAllianceNoti.h"
#include "routine/alliance/HubAllianceSteps.h"
#include "routine/item/HubItems.h"
#include "routine/march/HubFieldCommon.h"
#include "routine/march/HubFieldViewport.h"
#include "routine/town/HubTownResearch.h"
#include "routine/town/HubTownWall.h"
#include "routine/world/HubWorldAllianceObjects.h"
#include "routine/world/HubWorldWonder.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AllianceWorldReplies.h"
#include "rules/text/LocalText.h"
#include "tables/groups/ItemTable.h"

namespace routine {

namespace {

namespace pc = packet_client2continent;
using core::services::HubPopup;
using nDataTables::FieldObjType;

// Requests carry a building type as a 16-bit number. The requests of this family that name a
// building fill FOType through this cast, so the wire width is decided in one place.
uint16_t FieldObjWire(FieldObjType type) { return static_cast<uint16_t>(type); }

// Tells whether the player is looking at the field. Without the popup service the answer is no,
// and the caller then skips its field refresh.
bool InFieldForRecall() {
  auto* ui = core::services::Get<core::services::NetworkPopups>();
  return ui && ui->CurrentGameState() == core::services::NetGameState::Field;
}

// Follows the town record down to its field position. A missing link or an unset position gives an
// empty vector, not the cell {0, 0}, so whoever takes the result has to accept a cell with no
// coordinates.
HubAllianceTerritory::Cell MyTownFieldCell() {
  const auto& town = core::GameData::MyTownInfo;
  if (town && town->MyTownInfo_data && town->MyTownInfo_data->TownInfo)
    return town->MyTownInfo_data->TownInfo->FieldPos.value_or(HubAllianceTerritory::Cell{});
  return {};
}

}  // namespace

// Takes in an overview reply, which must not be null. The order matters: the reply is completed,
// then stored, then the seen marks are pruned, then the views are told. The prune steps and the
// hook carry no data, so the new overview has to be in the holder before they run.
void HubAllianceTerritory::RspGetAllianceFieldObjInfo(
    const std::shared_ptr<pc::RspGetAllianceFieldObjInfo_data>& rsp) {
  // The default monster entry is added to the reply object itself, so the stored overview contains
  // it as well.
  rules::GameUtils::AddDefaultAllianceMonster(*rsp);
  alliance_steps::Holder().rspGetAllianceFieldObjInfo_data = rsp;
  As<HubAllianceNoti>().RemoveAllianceTerritoryNotiInfo();
  As<HubAllianceNoti>().RemoveAllianceWonderNotiInfo();
  NotifyGetAllianceFieldObjInfo();
}

// Opens the popup from the overview request's follow-up step, which runs after
// RspGetAllianceFieldObjInfo has stored the new list. The cell is captured by value because the
// caller's reference may be gone when the reply arrives.
void HubAllianceTerritory::ReqGetAllianceFieldObjInfoForPopup(const Cell& coordinate) {
  As<HubWorldWonder>().ReqGetAllianceFieldObjInfo([coordinate] {
    auto* ui = Popups();
    if (!ui) return;
    // A popup that is already open still shows the cell it was opened with, so it is closed first
    // and opened again with the new one.
    if (ui->IsPopupOfTypeOpen(HubPopup::AllianceTerritory))
      ui->ClosePopupOfType(HubPopup::AllianceTerritory);
    ui->OpenPopupWithArgs(HubPopup::AllianceTerritory, false, {std::any(coordinate)});
  });
}

// The town's cell is read when the request is made, not when the reply arrives. It can be the
// empty cell if the town is not loaded.
void HubAllianceTerritory::ReqGetAllianceFieldObjInfoForPopup() {
  ReqGetAllianceFieldObjInfoForPopup(MyTownFieldCell());
}

// The reply's content is not used and no local name is changed here; the views are just told that
// a rename went through.
void HubAllianceTerritory::ReqChangeAllianceFortressName(FieldObjType fieldObjType,
                                                         const std::string& name) {
  pc::ReqChangeAllianceFortressName_data req;
  req.FOType = FieldObjWire(fieldObjType);
  req.Name = name;
  Send(req, [this](const std::shared_ptr<pc::RspChangeAllianceFortressName_data>&) {
    NotifyChangeAllianceFortressName();
  });
}

void HubAllianceTerritory::ReqGetAllianceFarmDetailInfoForOpenPopup(const Cell& cell) {
  As<HubWorldAllianceObjects>().ReqGetAllianceFarmDetailInfo(
      cell, [](const std::shared_ptr<pc::RspGetAllianceFarmDetailInfo_data>& rsp) {
        // A reply without farm data opens nothing, so the popup does not appear with an empty
        // argument.
        if (rsp && rsp->FarmInfo)
          OpenHubPopup(HubPopup::AllianceTerritoryDetailInfo, {std::any(rsp->FarmInfo)});
      });
}

// Makes the same detail request as the opening variant, but hands the farm to RefillOpenPopup, so
// a popup the player closed while waiting does not come back.
void HubAllianceTerritory::ReqGetAllianceFarmDetailInfoForResetPopup(const Cell& cell) {
  As<HubWorldAllianceObjects>().ReqGetAllianceFarmDetailInfo(
      cell, [](const std::shared_ptr<pc::RspGetAllianceFarmDetailInfo_data>& rsp) {
        if (auto* ui = Popups())
          ui->RefillOpenPopup(HubPopup::AllianceTerritoryDetailInfo, {std::any(rsp->FarmInfo)});
      });
}

// Places a building and then asks for the whole overview again, because the reply's own content is
// not used to add the building locally.
void HubAllianceTerritory::ReqPlaceAllianceFieldObj(FieldObjType fieldObjType, const Cell& coord) {
  pc::ReqPlaceAllianceFieldObj_data req;
  req.FOType = FieldObjWire(fieldObjType);
  req.Pos = coord;
  Send(req, [this](const std::shared_ptr<pc::RspPlaceAllianceFieldObj_data>&) {
    As<HubWorldWonder>().ReqGetAllianceFieldObjInfo();
    // The hook follows the sending of the overview request, not its reply. A view that needs the
    // new building in the list should wait for OnGetAllianceFieldObjInfo.
    NotifyMoveFieldObject();
  });
}

// Works like ReqPlaceAllianceFieldObj, with the resource the farm yields sent along as a 16-bit
// number. Farms have a request of their own because the general one has no field for the resource.
void HubAllianceTerritory::ReqPlaceAllianceFarm(FieldObjType fieldObjType, const Cell& coord,
                                                nDataTables::StackableType stackableType) {
  pc::ReqPlaceAllianceFarm_data req;
  req.FOType = FieldObjWire(fieldObjType);
  req.ResourceType = static_cast<uint16_t>(stackableType);
  req.Pos = coord;
  Send(req, [this](const std::shared_ptr<pc::RspPlaceAllianceFarm_data>&) {
    As<HubWorldWonder>().ReqGetAllianceFieldObjInfo();
    NotifyMoveFieldObject();
  });
}

void HubAllianceTerritory::ReqUpgradeAllianceFieldObj(FieldObjType fieldObjType) {
  pc::ReqUpgradeAllianceFieldObj_data req;
  req.FOType = FieldObjWire(fieldObjType);
  // The server's pushes refresh the overview; the camera goes to the building as it is known.
  Send(req, [foType = req.FOType](const std::shared_ptr<pc::RspUpgradeAllianceFieldObj_data>&) {
    // The overview is read when the reply arrives, so pushes that came in since the request count.
    // With no overview held, or no position found for the type, the camera stays where it is.
    const auto& overview = alliance_steps::Holder().rspGetAllianceFieldObjInfo_data;
    if (!overview || !overview->AlFOInfo) return;
    if (auto pos = rules::GameUtils::UpgradedBuildingPos(*overview->AlFOInfo, foType))
      field::MoveField(*pos);
  });
}

// The asking variant: it builds the question and sends nothing itself. The confirm step calls the
// one-argument overload, which does the sending. Without the popup service the player cannot be
// asked, so nothing is sent.
void HubAllianceTerritory::ReqUnplaceAllianceFieldObj(FieldObjType type, bool onDefLeader) {
  auto* ui = Popups();
  if (!ui) return;
  const std::string text = onDefLeader ? rules::LocalText("String_UI_LeaderBuff", 23)
                                       : rules::LocalText("String_UI_Alliance", 10088);
  ui->OpenOkPopup("", text, alliance_steps::OkText(),
                  [this, type] { ReqUnplaceAllianceFieldObj(type); });
}

// Sends at once, without a question. Player-facing code that needs a confirmation should call the
// overload with onDefLeader.
void HubAllianceTerritory::ReqUnplaceAllianceFieldObj(FieldObjType fieldObjType) {
  pc::ReqUnplaceAllianceFieldObj_data req;
  req.FOType = FieldObjWire(fieldObjType);
  Send(req, [this](const std::shared_ptr<pc::RspUnplaceAllianceFieldObj_data>&) {
    As<HubWorldWonder>().ReqGetAllianceFieldObjInfo();
  });
}

// Spends an acceleration item on a building, then works out from the item table how much work it
// added, so that the boost views can show it.
void HubAllianceTerritory::ReqAccelerateAllianceFieldObj(const pc::InvenItem& invenItem,
                                                         FieldObjType fieldObjType) {
  pc::ReqAccelerateAllianceFieldObj_data req;
  req.FOType = FieldObjWire(fieldObjType);
  // The request holds its item through a shared pointer, so it gets a copy of its own and does not
  // depend on the caller's object.
  req.UseItem = std::make_shared<pc::InvenItem>(invenItem);
  Send(req, [this, invenItem](const std::shared_ptr<pc::RspAccelerateAllianceFieldObj_data>&) {
    // Stays 0 when the table is not loaded or has no row for the item. The inventory is refreshed
    // and the boost hook is told in that case too.
    int64_t addWork = 0;
    if (auto items = datatables::ItemTable()) {
      for (const auto& row : items->Item_AccelerationItem) {
        if (static_cast<uint16_t>(row.ItemTypeNum) != invenItem.ItemType) continue;
        // The row's amount is widened to 64 bits before it is multiplied. A row worth 60 used with
        // a count of 5 gives 300.
        addWork = static_cast<int64_t>(row.AddWorkAmount) * invenItem.ItemCount;
        break;
      }
    }
    // The boost hook is passed as the inventory refresh's follow-up step, so it belongs after the
    // refresh and should not be called directly here.
    As<HubItems>().UpdateInventory(
        nDataTables::InventoryLocationType::ILT_Inventory,
        [this, addWork] { As<HubTownResearch>().NotifyUsedBoostItem(addWork); });
  });
}

// Asks before a member's march is sent home. Both questions share one confirm step, which passes
// the same four values to ReqAllianceMemberForceRecall_CB.
void HubAllianceTerritory::ReqAllianceMemberForceRecall(FieldObjType type,
                                                        const std::string& lordUUID,
                                                        const std::string& marchUUID,
                                                        const std::string& nickname,
                                                        bool leaderBuff, bool occupiered) {
  auto* ui = Popups();
  if (!ui) return;
  // The strings are captured by value because the player may confirm long after the caller's
  // references have ended.
  auto recall = [this, type, lordUUID, marchUUID, nickname] {
    ReqAllianceMemberForceRecall_CB(type, lordUUID, marchUUID, nickname);
  };
  // Both flags are needed for the leader-buff question. With leaderBuff true and occupiered false
  // the general recall question below is shown.
  if (leaderBuff && occupiered) {
    ui->OpenOkPopup("", rules::LocalText("String_UI_LeaderBuff", 24, nickname),
                    alliance_steps::OkText(), std::move(recall));
    return;
  }
  ui->OpenOkPopup(rules::LocalText("String_UI_Alliance", 102),
                  rules::LocalText("String_UI_Alliance", 103, nickname),
                  rules::LocalText("String_UI_Alliance", 102), std::move(recall));
}

// The confirmed half of the recall: it sends without asking again. The nickname is not part of the
// request; it is kept for the notice shown on success.
void HubAllianceTerritory::ReqAllianceMemberForceRecall_CB(FieldObjType type,
                                                           const std::string& lordUUID,
                                                           const std::string& marchUUID,
                                                           const std::string& nickname) {
  pc::ReqAllianceMemberForceRecall_data req;
  req.FOType = FieldObjWire(type);
  req.LordUUID = lordUUID;
  req.MarchUUID = marchUUID;
  Send(req, [this, nickname](const std::shared_ptr<pc::RspAllianceMemberForceRecall_data>&) {
    OpenNotifyPopup(rules::LocalText("String_UI_Alliance", 104, nickname));
    // The viewport is asked for again so that the recalled march and its building are redrawn. In
    // another game state no such request is made.
    if (InFieldForRecall()) As<HubFieldViewport>().ReqObjectByFieldViewportBoth();
  });
}

// The list is stored first, so the hook and the wall timer start with the new one in place.
// Without a town record nothing is stored, but both still run.
void HubAllianceTerritory::RspMyTownTerritoryInfoList(
    const std::shared_ptr<pc::RspMyTownTerritoryInfoList_data>& rsp) {
  if (auto& town = core::GameData::MyTownInfo) town->MyTownTerritoryInfoList = rsp;
  NotifyUpdateAllianceBuildingInfo();
  As<HubTownWall>().StartWallBurnTimer();
}

void HubAllianceTerritory::OpenAllianceFarmFunctionPopup(
    const pc::FieldAllianceFarmShortInfo& farm) {
  auto* ui = Popups();
  if (!ui) return;
  // The owner is copied out now because the button's step can run after the farm reference has
  // ended. A farm without an owner passes on an empty UUID.
  const std::string owner = farm.OwnerAllianceUUID.value_or("");
  ui->OpenOkPopup(rules::GameUtils::GetFieldObjectName(static_cast<FieldObjType>(farm.Type)),
                  rules::LocalText("String_UI_Alliance", 10081),
                  rules::LocalText("String_UI_Alliance", 20025),
                  [this, owner] { As<HubAllianceLookup>().OpenAllianceInfoPopupByUUID(owner); });
}

void HubAllianceTerritory::NotifyGetAllianceFieldObjInfo() {
  Notify([](core::GameNotification& v) { v.OnGetAllianceFieldObjInfo(); });
}
void HubAllianceTerritory::NotifyChangeAllianceFortressName() {
  Notify([](core::GameNotification& v) { v.OnChangeAllianceFortressName(); });
}
void HubAllianceTerritory::NotifyMoveFieldObject() {
  Notify([](core::GameNotification& v) { v.OnMoveFieldObject(); });
}
void HubAllianceTerritory::NotifyUpdateAllianceBuildingInfo() {
  Notify([](core::GameNotification& v) { v.OnUpdateAllianceBuildingInfo(); });
}
void HubAllianceTerritory::NotifyCompleteWonder(FieldObjType type) {
  Notify([type](core::GameNotification& v) { v.OnCompleteWonder(type); });
}
// Passes the boost popup's four figures on unchanged. They are captured by value, and nothing is
// calculated or checked here, so the caller must supply consistent numbers.
void HubAllianceTerritory::NotifyUpdateAllianceBuildingForBoostPopup(float remain, float current,
                                                                     float total, float progress) {
  Notify([=](core::GameNotification& v) {
    v.OnUpdateAllianceBuildingForBoostPopup(remain, current, total, progress);
  });
}
void HubAllianceTerritory::NotifyFinishAllianceBuildingForBoostPopup() {
  Notify([](core::GameNotification& v) { v.OnFinishAllianceBuildingForBoostPopup(); });
}

}  // namespace routine
