// The resource boost chain (collect, then boost) and the building moves with the farm reload
// that ends the town's move mode.
#include <string>

#include "core/services/Localization.h"
#include "protocol/AdminCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/town/HubTownCommon.h"
#include "routine/town/HubTownHooks.h"

namespace routine {

using namespace town;

namespace {

// Runs two chains of requests, each continued in the reply to the one before. A boost first
// collects the building's resources, then sends the gold coin or item request, and both replies
// end in one helper that updates the farm record, refreshes what was spent and starts the
// production timer. A move keeps its list in a member, rewrites building and slot positions once
// accepted, then reloads the farm list. The reload's reply ends the move mode whether it worked or
// failed.
void ApplyBoost(GameRoutine* hub, int32_t pos, int64_t boostBeginTick, bool goldCoin,
                const core::voidDelegate& callBack) {
  pc::TownFarmInfo* farm = FarmAt(pos);
  if (farm) farm->BoostBeginTick = boostBeginTick;
  pc::BuildingObj* building = nullptr;
  for (pc::BuildingObj& b : Buildings()) {
    if (b.Pos == pos) {
      building = &b;
      break;
    }
  }
  auto* t = Town();
  // Duration and ratio come from the town view's table, so building, farm and view must all exist.
  // Without a row the farm keeps its earlier duration and ratio.
  if (building && farm && t) {
    if (auto row = t->GetResourceBoost(static_cast<nDataTables::BuildingType>(building->Type))) {
      farm->BoostDurSec = row->first;
      farm->BoostRatio = row->second;
    }
  }
  if (goldCoin) {
    hub->UpdateWalletInfo();
  } else if (t) {
    t->UpdateInventory();
  }
  if (building) hub->StartResourceProductionTimer(*building);
  // The delegate defaults to empty, hence the test. It runs last, so the caller sees the farm
  // record already updated.
  if (callBack) callBack();
}

}  // namespace

void HubTownMove::ReqBoostResourceBuildingInPos(bool bUseGoldCoin, int32_t buildingPos,
                                                core::voidDelegate callBack) {
  pc::ReqCollectResource_data collect;
  collect.BuildingPos = buildingPos;
  Send(collect, [this, bUseGoldCoin, buildingPos,
                 callBack](const std::shared_ptr<pc::RspCollectResource_data>& rsp) {
    // The collected resources are applied before the boost request goes out, so the boost starts
    // from a collected building.
    Self().RspCollectResource(rsp);
    if (bUseGoldCoin) {
      pc::ReqBoostResourceBuildingInPosByGoldCoin_data req;
      req.BuildingPos = buildingPos;
      Send(req, [this, buildingPos, callBack](
                    const std::shared_ptr<pc::RspBoostResourceBuildingInPosByGoldCoin_data>& r) {
        ApplyBoost(&Self(), buildingPos, r->BoostBeginTick, true, callBack);
      });
    } else {
      pc::ReqBoostResourceBuildingInPosByItem_data req;
      req.BuildingPos = buildingPos;
      Send(req, [this, buildingPos,
                 callBack](const std::shared_ptr<pc::RspBoostResourceBuildingInPosByItem_data>& r) {
        ApplyBoost(&Self(), buildingPos, r->BoostBeginTick, false, callBack);
      });
    }
  });
}

void HubTownMove::ReqMoveBuildings(const std::vector<pc::BuildingMoveInfo>& moves) {
  BuildingMoveInfoList = std::make_shared<std::vector<pc::BuildingMoveInfo>>(moves);
  pc::ReqMoveBuildings_data req;
  req.BuildingMoveInfoList = moves;
  Send(req, [this](const std::shared_ptr<pc::RspMoveBuildings_data>&) {
    // A second pointer to the list keeps it alive through the loop even if the member is
    // reassigned meanwhile.
    const auto moves = BuildingMoveInfoList;
    for (const pc::BuildingMoveInfo& move : moves ? *moves : std::vector<pc::BuildingMoveInfo>{}) {
      for (pc::BuildingObj& b : Buildings()) {
        // Matched by UUID because positions can clash halfway through a swap. With A going 3 to 7
        // and B going 7 to 3, both stand at 7 after the first move, and a search by position could
        // pick the wrong one.
        if (b.UUID != move.BuildingUUID) continue;
        // Must come before the new position is written, while the building still carries the one
        // its timer was started with.
        Self().StopResourceProductionTimer(b);
        b.Pos = move.DestPos;
        break;
      }
      if (const auto& clear = GetTownMoveHooks().clearBuildingParts) {
        clear(move.SrcPos);
        clear(move.DestPos);
      }
      // The slot still working on the building: an idle one may keep the same id from before.
      for (pc::HammerObj& h : Hammers()) {
        if (h.BuildingUUID == move.BuildingUUID &&
            h.State >= U16(nDataTables::TownBuildHammerWorkState::TBHWS_Upgrading)) {
          h.BuildingPos = move.DestPos;
          break;
        }
      }
    }
    // Covers every listed slot, not just those of moved buildings.
    for (const pc::HammerObj& h : Hammers()) Self().StopHammerTimer(h);
    ReqMyTownFarmInfoList();
    TownInfo().townBuildingMoving = false;
  });
}

void HubTownMove::ReqMyTownFarmInfoList() {
  // Errors come here too: a failed reload must still leave the move mode, or the town stays
  // frozen with its build timers stopped.
  Send(
      pc::ReqMyTownFarmInfoList_data{},
      [this](const std::shared_ptr<pc::RspMyTownFarmInfoList_data>& rsp) {
        HubNet* road = HubNet::Current();
        // The reply can carry an error here, so it is tested before the payload is stored.
        const bool failed = rsp->Error != nDataTables::ErrorCode::EC_None;
        if (failed && road) road->IsError(pc::CommandID::MyTownFarmInfoList, rsp->Error);
        // Stored before the view is told the move has ended, so anything it redraws reads the new
        // list. On failure the old list stays.
        if (!failed) TownInfo().MyTownFarmInfoList_data = rsp;
        auto* t = Town();
        if (t) {
          t->OnBuildingMove(false);
          t->CloseBuildingMovePopup();
        }
        if (failed) {
          // Only slots at work get their countdown back. Their records already hold the
          // destination positions, since the move itself was accepted before this reload.
          for (pc::HammerObj& h : Hammers()) {
            if (h.State >= U16(nDataTables::TownBuildHammerWorkState::TBHWS_Upgrading)) {
              Self().StartHammerTimer(ListedHammer(h));
            }
          }
        } else {
          auto* texts = core::services::Get<core::services::Localization>();
          OpenNotifyPopup(texts ? texts->Get("String_UI_BuildingMove", 40009) : std::string());
        }
        // Sent after success and failure alike, so listeners can't take it as proof that the farm
        // list is fresh.
        NotifyMoveBuildings();
      },
      net::SendType::NotUseCommonErrorAction);
}

void HubTownMove::NotifyMoveBuildings() {
  Notify([](core::GameNotification& v) { v.OnNotifyMoveBuildings(); });
}

}  // namespace routine
