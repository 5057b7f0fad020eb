// The hub fixture with the town service faked, a small town (castle, farm, academy, hospital,
// gate) and a view that writes the town hooks it hears into the journal.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "protocol/AllianceCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "routine/HubSend.h"
#include "support/TownFakes.h"

#include "HubFixture.h"

namespace hubtest {

// The first farm in the list, which is the only one SetUp makes. Once a demolition has emptied the
// list, at(0) throws, so such a test has to look at InfoList itself.
inline pc::TownFarmInfo& Farm() {
  return core::GameData::MyTownInfo->MyTownFarmInfoList_data->InfoList->at(0);
}

// Turns each hook it overrides into one short line, written at the moment of the call, so the
// order of the journal is the order of the calls. Values are read from the arguments at that
// moment too, which lets a test see whether a state changed before or after its hook.
struct TownView : core::GameNotification {
  // Not owned. W() uses it without a check, so it must be set before the first hook can arrive.
  std::vector<std::string>* journal = nullptr;
  void W(const std::string& s) { journal->push_back(s); }
  static std::string N(int64_t v) { return std::to_string(v); }

  void OnStartHammerTimer(const pc::HammerObj& h) override { W("hstart " + N(h.Slot)); }
  // Progress is cut to whole percent, not rounded: 0.999 prints p99, so p100 appears only when the
  // end is really reached. Ticks print in full, as "last/total rRemain".
  void OnUpdateHammerTimer(const pc::HammerObj& h, int64_t last, int64_t total, int64_t remain,
                           float progress) override {
    W("hupdate " + N(h.Slot) + " " + N(last) + "/" + N(total) + " r" + N(remain) + " p" +
      N(static_cast<int64_t>(progress * 100)));
  }
  void OnFreeBuildAbleHammerTimer(const pc::HammerObj& h) override { W("hfree " + N(h.Slot)); }
  void OnFinishHammerTimer(const pc::HammerObj& h, const pc::BuildingObj& b,
                           bool demolish) override {
    W("hfinish " + N(h.Slot) + " lv" + N(b.Level) + (demolish ? " demolish" : ""));
  }
  void OnCancelHammerTimer(const pc::HammerObj& h) override { W("hcancel " + N(h.Slot)); }
  void OnNotiCastleLevelUp() override { W("castleup"); }
  void OnStartPeriodHammerTimer(const pc::HammerObj&) override { W("pstart"); }
  void OnUpdatePeriodHammerTimer(const pc::HammerObj&, int64_t remain) override {
    W("pupdate " + N(remain));
  }
  void OnFinishPeriodHammerTimer(const pc::HammerObj&) override { W("pfinish"); }
  void OnExtendPeriodHammer() override { W("pextend"); }
  void OnUpdateLordPower() override { W("power"); }
  void OnUsedBoosItem(int64_t remain) override { W("boost " + N(remain)); }
  void OnStartResearchTownTechTimer(const pc::BuildingObj&) override { W("rstart"); }
  void OnUpdateResearchTownTechTimer(const pc::BuildingObj&, int64_t remain, float) override {
    W("rupdate " + N(remain));
  }
  // Prints the building's state as it is during the hook, so a test can tell whether the hub
  // changed it before reporting the finish.
  void OnFinishResearchTownTechTimer(const pc::BuildingObj& b) override {
    W("rfinish st" + N(b.State));
  }
  void OnCancelResearchTownTechTimer(const pc::BuildingObj&) override { W("rcancel"); }
  void OnCollectedTownTech(const pc::BuildingObj&) override { W("rcollect"); }
  void OnStartResourceProductionTimer(const pc::BuildingObj& b) override {
    W("fstart " + N(b.Pos) + " st" + N(b.State));
  }
  // Progress is in thousandths here and rounded, because a farm fills slowly: 0.0028 prints p3,
  // where whole percent would show p0.
  void OnUpdateResourceProductionTimer(const pc::BuildingObj& b, int64_t, int64_t, int64_t,
                                       float progress) override {
    W("fupdate st" + N(b.State) + " p" + N(std::lround(progress * 1000)));
  }
  void OnFinishResourceProductionTimer(const pc::BuildingObj&) override { W("ffinish"); }
  void OnCollectedResource(const pc::RspCollectResource_data&) override { W("fcollect"); }
  void OnStartUnitTrainingTimer(const pc::TownTrainingInfo& t) override {
    W("tstart " + N(t.BuildingPos));
  }
  void OnUpdateUnitTrainingTimer(const pc::TownTrainingInfo&, int64_t remain, float) override {
    W("tupdate " + N(remain));
  }
  void OnFinishUnitTrainingTimer(const pc::TownTrainingInfo&) override { W("tfinish"); }
  // Prints the unit count still held by the training record during the hook, so the record must
  // have its Unit when the cancel is told.
  void OnCancelUnitTrainingTimer(const pc::TownTrainingInfo& t) override {
    W("tcancel " + N(t.Unit->Count));
  }
  void OnCollectedUnitTrainining(const pc::RspCollectTrainedUnit_data&) override { W("tcollect"); }
  void OnStartUnitTreatmentTimer() override { W("hsstart"); }
  void OnUpdateUnitTreatmentTimer(int64_t, int64_t, int64_t remain, float) override {
    W("hsupdate " + N(remain));
  }
  void OnFinishUnitTreatmentTimer() override { W("hsfinish"); }
  void OnCancelUnitTreatmentTimer() override { W("hscancel"); }
  void OnCollectedTreatedTroop() override { W("hscollect"); }
  void OnUpdateTownUnit() override { W("townunit"); }
  void OnUpdateDrillGroundUnit() override { W("drill"); }
  void OnUpdateMyWaitTreatmentTroop() override { W("injured"); }
  void OnStartWallHealTimer() override { W("wstart"); }
  void OnUpdateWallHealTimer(int64_t, int64_t, int64_t remain, float) override {
    W("wupdate " + N(remain));
  }
  void OnFinishWallHealTimer() override { W("wfinish"); }
  void OnUpdateWallDamage() override { W("damage"); }
  void OnStartWallBurnTimer() override { W("fire"); }
  void OnFinishWallBurnTimer() override { W("fireout"); }
  void OnHealHomeTownWall() override { W("healed"); }
  void OnChangeGateBuildingState() override { W("gate"); }
  void OnNotifyMoveBuildings() override { W("moved"); }
  void OnNotiSpawnThief() override { W("thief"); }
  void OnUpdateSpiritInfo() override { W("spirits"); }
  void OnStartTownCoachTimer() override { W("coach"); }
  // Shares its first word with the start line; only the number after it marks an update.
  // Comparisons of whole lines keep the two apart, a search for the prefix would not.
  void OnUpdateTownCoachTimer(int64_t remain) override { W("coach " + N(remain)); }
  void OnFinishTownCoachTimer() override { W("coachready"); }
  void OnStartArtifactExploreTimer() override { W("dig"); }
  void OnUpdateArtifactExploreTimer(int64_t remain, float progress) override {
    W("dig " + N(remain) + " " + N(static_cast<int64_t>(progress * 100)));
  }
  void OnFinishArtifactExploreTimer() override { W("dug"); }
  void OnCollectTownRuinsArtifact(const pc::RspCollectTownRuinsReward_data&) override {
    W("collected");
  }
  void OnGatherTownCoachItem() override { W("coachgathered"); }
  void OnNotiReciveAbleWreckBox() override { W("wreckready"); }
  // Reads the kind from the live town record and not from the reply. It names the opened box only
  // while the old Info is still in place, so the line depends on the hub calling this before it
  // stores the new one.
  void OnNotiGetCompleteWreckBox(const pc::RspGatherTownShipwreckItem_data&) override {
    W("wreckopened " + N(core::GameData::MyTownInfo->TownShipwreck->Info->NextReward));
  }
  void OnNotiBattleWorkShopCraftingStart() override { W("cstart"); }
  // Rounds to the nearest percent, unlike the hammer lines, so 0.996 already prints p100 here.
  void OnNotiBattleWorkShopCrafting(int64_t remain, float progress) override {
    W("cupdate " + N(remain) + " p" + N(std::lround(progress * 100)));
  }
  void OnNotiBattleWorkShopCraftDone() override { W("cdone"); }
  void OnCollectedDefenseWeapon() override { W("ccollect"); }
  void OnCancelCraftDefenseWeaponTimer() override { W("ccancel"); }
  void OnChangeFreeStatueBuff() override { W("sfree"); }
  void OnStartStatueBuff() override { W("sstart"); }
  void OnFinishStatueBuffState() override { W("sover"); }
  void OnResetStatueBuff() override { W("sreset"); }
  void OnNotiOpenBuildingPointGroup(nDataTables::BuildingPointGroupType g) override {
    W("group " + N(static_cast<int>(g)));
  }
};

// Puts a fresh town behind the global game data for each test and attaches the journal view to it.
// Tests then send a request through the hub, answer it by hand and move the clock with Step.
class HubTownTest : public HubTest {
 protected:
  // Ticks in one second, used for the tick clock as well as for the time clock.
  static constexpr int64_t kSec = 1000000000;
  // Positions, not indexes. SetUp builds only the castle, the farm and the academy, so a test that
  // needs a building at one of the other two adds it first.
  static constexpr int32_t kCastle = 1, kFarm = 20, kAcademy = 30, kHospital = 40, kGate = 2;

  void SetUp() override {
    HubTest::SetUp();
    // Starting well above zero leaves room for ends in the past: 20 s before now is still the
    // positive tick of 980 s.
    svc_.net.tick = 1000 * kSec;
    // The town is reached through a global, so its building, hammer and farm records are replaced
    // below and no change to them by an earlier test remains.
    auto& town = *core::GameData::MyTownInfo;
    town.MyBuildingInfo_data = std::make_shared<pc::RspMyBuildingInfo_data>();
    town.MyBuildingInfo_data->Buildings = std::vector<pc::BuildingObj>{
        Building(kCastle, nDataTables::BuildingType::BT_Castle, 9),
        Building(kFarm, nDataTables::BuildingType::BT_Farm, 3),
        Building(kAcademy, nDataTables::BuildingType::BT_Academy, 2),
    };
    town.MyHammerInfo_data = std::make_shared<pc::RspMyHammerInfo_data>();
    // Index and slot number differ: Hammers()[0] is slot 2 and Hammers()[1] is slot 3. Both are of
    // type 1, the permanent kind.
    town.MyHammerInfo_data->Hammers = std::vector<pc::HammerObj>{Slot(2, 1), Slot(3, 1)};
    town.MyTownFarmInfoList_data = std::make_shared<pc::RspMyTownFarmInfoList_data>();
    // Stands for the level 3 farm built above, and the abilities below are keyed by that type and
    // level. At 3600 an hour it gains 1 a second, so it can be harvested after 100 s and is full
    // after 10 hours.
    pc::TownFarmInfo farm;
    farm.BuildingPos = kFarm;
    farm.State = 1;
    farm.BeginTick = svc_.net.tick;
    town.MyTownFarmInfoList_data->InfoList = std::vector<pc::TownFarmInfo>{farm};
    // The farm fills 3600 an hour into 36000 and is harvestable from 100.
    town_.fake.abilities[{static_cast<int>(nDataTables::BuildingType::BT_Farm), 3}] = {3600, 36000,
                                                                                       100};
    view_ = engine_->CreateObject("town")->AddComponent<TownView>();
    // Set before the frame below, since hooks can reach the view as soon as it is registered.
    view_->journal = &journal_;
    Frame(0.01);  // the view registers
    // Drops whatever that first frame wrote, so a test may compare the whole journal from its own
    // first call.
    journal_.clear();
  }

  // The state keeps its default, which the tests treat as idle (0). The UUID follows from the
  // position, so it is unique as long as positions are.
  static pc::BuildingObj Building(int32_t pos, nDataTables::BuildingType type, int level) {
    pc::BuildingObj b;
    b.Pos = pos;
    b.Type = static_cast<uint16_t>(type);
    b.Level = static_cast<uint8_t>(level);
    b.UUID = "b" + std::to_string(pos);
    return b;
  }
  // An active slot in state 1, the state a slot goes back to when its work ends; during work it is
  // 2. Type 1 gives a permanent slot and type 2 a rented one.
  static pc::HammerObj Slot(uint16_t slot, uint16_t type) {
    pc::HammerObj h;
    h.Type = type;
    h.Slot = slot;
    h.State = 1;
    h.IsActive = true;
    return h;
  }
  // The live list, not a copy. Adding or removing a building can move the others, so pointers from
  // At() should not be kept across such a change.
  static std::vector<pc::BuildingObj>& Buildings() {
    return *core::GameData::MyTownInfo->MyBuildingInfo_data->Buildings;
  }
  static std::vector<pc::HammerObj>& Hammers() {
    return *core::GameData::MyTownInfo->MyHammerInfo_data->Hammers;
  }
  // Gives null when no building stands at the position, which the tests use to prove a removal.
  static pc::BuildingObj* At(int32_t pos) {
    return core::GameData::MyTownInfo->GetBuildingObjAt(pos);
  }
  // Answers the newest request of the reply's type.
  template <class Rsp>
  void ReplyLast(std::shared_ptr<Rsp> rsp) {
    // Takes the last request sent, whatever its command, so it must be called before the hub sends
    // anything newer. At least one request must have been sent, as the index would wrap otherwise.
    svc_.net.Reply(svc_.net.sent.size() - 1, std::move(rsp));
  }
  // The names of the commands in the order they were sent, including those already answered, since
  // a reply leaves its entry in the list.
  std::vector<std::string> Commands() const {
    std::vector<std::string> out;
    for (const auto& s : svc_.net.sent) out.push_back(base::EnumName(s.command));
    return out;
  }
  // One hub step of 1 s.
  void Step(int n = 1) { Frames(n, 1.0); }

  // A member, so the fake town service is in place before SetUp runs and lasts until after
  // TearDown.
  test::ScopedHubTown town_;
  TownView* view_ = nullptr;
};

}  // namespace hubtest
