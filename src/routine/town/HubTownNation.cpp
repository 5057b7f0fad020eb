// Nation change: the chosen nation travels with a castle upgrade and takes effect when the
// castle's slot completes. The choice is held back until the server accepts it, so a refused
// change is never applied by a later castle upgrade.
#include <map>
#include <string>

#include "base/Enum.h"
#include "base/Format.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/town/HubTownCommon.h"

namespace routine {

using namespace town;
using nDataTables::BuildingType;
using nDataTables::NationType;
using nDataTables::TownBuildHammerWorkState;

namespace {

// Takes the caller's choice out of the town until the reply accepts it.
uint16_t TakeWannabeNation(NationType requested) {
  pc::MyTownObj& myTown = MyTown();
  myTown.WannabeNation = 0;
  return static_cast<uint16_t>(requested);
}

// The accepted change: the castle upgrade starts on the slot and completes with the nation.
void StartNationUpgrade(GameRoutine* hub, uint16_t chosen, NationType requested, bool immediate,
                        uint16_t slot, int64_t endTick) {
  MyTown().WannabeNation = chosen;
  pc::BuildingObj* castle = TownInfo().GetBuildingObj(BuildingType::BT_Castle);
  const int nextLevel = castle ? castle->Level + 1 : 1;
  if (castle) {
    const int32_t pos = castle->Pos;
    const std::string uuid = castle->UUID.value_or("");
    hub->StartHammerTimer(
        immediate ? hub->SetHammerInfo(BuildingType::BT_Castle, pos,
                                       TownBuildHammerWorkState::TBHWS_Upgrading,
                                       hub->FindUnUsedHammerSlot(), ServerTick(), uuid)
                  : hub->SetHammerInfo(uint16_t{0}, pos, TownBuildHammerWorkState::TBHWS_Upgrading,
                                       slot, endTick, uuid));
  }
  hub->UpdateWalletInfo();
  if (auto* t = Town()) t->UpdateInventory();
  hub->SendAttributionLog_Nation(requested);
  hub->SendAttributionLog_Building(BuildingType::BT_Castle, nextLevel);
}

}  // namespace

void HubTownNation::ReqWannabeNation(NationType nationType) {
  pc::ReqWannabeNation_data req;
  req.Nation = static_cast<uint16_t>(nationType);
  const uint16_t chosen = TakeWannabeNation(nationType);
  Send(req, [this, chosen, nationType](const std::shared_ptr<pc::RspWannabeNation_data>& rsp) {
    StartNationUpgrade(&Self(), chosen, nationType, false, rsp->HammerSlot, rsp->EndTick);
  });
}

void HubTownNation::ReqWannabeNationWithGoldCoin(NationType nationType) {
  pc::ReqWannabeNationWithGoldCoin_data req;
  req.Nation = static_cast<uint16_t>(nationType);
  const uint16_t chosen = TakeWannabeNation(nationType);
  Send(req, [this, chosen,
             nationType](const std::shared_ptr<pc::RspWannabeNationWithGoldCoin_data>& rsp) {
    PlaySE("build_start");
    StartNationUpgrade(&Self(), chosen, nationType, false, rsp->HammerSlot, rsp->EndTick);
  });
}

void HubTownNation::ReqWannabeNationImmediately(NationType nationType) {
  pc::ReqWannabeNationImmediately_data req;
  req.Nation = static_cast<uint16_t>(nationType);
  const uint16_t chosen = TakeWannabeNation(nationType);
  Send(req,
       [this, chosen, nationType](const std::shared_ptr<pc::RspWannabeNationImmediately_data>&) {
         StartNationUpgrade(&Self(), chosen, nationType, true, 0, 0);
       });
}

void HubTownNation::SendAttributionLog_Nation(NationType nationType) {
  Self().SendAttributionLog(base::Format("Select_country_{0}", base::EnumName(nationType)),
                            std::map<std::string, std::string>{});
}

}  // namespace routine
