// Which hub countdowns a starting town view restarts, and the hub side of those starts.
#include "town/TownWorkTimers.h"

#include <array>
#include <memory>
#include <string>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/alliance/HubAllianceLookup.h"
#include "routine/artifact/HubArtifact.h"
#include "routine/event/HubEvents.h"
#include "routine/hero/HubHero.h"
#include "routine/lord/HubLord.h"
#include "routine/lord/HubVIP.h"
#include "routine/town/HubTownCoach.h"
#include "routine/town/HubTownCraft.h"
#include "routine/town/HubTownHammer.h"
#include "routine/town/HubTownProduction.h"
#include "routine/town/HubTownResearch.h"
#include "routine/town/HubTownStatue.h"
#include "routine/town/HubTownThief.h"
#include "routine/town/HubTownTroops.h"
#include "routine/town/HubTownWall.h"
#include "routine/world/HubWorldSkill.h"
#include "tables/enums/TownEnums.h"
#include "town/MyTownUI.h"

namespace town {

namespace pc = packet_client2continent;
using nDataTables::BuildingType;

namespace {

// The strings are looked up by position, so their order must follow the enumerators of TownTimer:
// index 0 belongs to Hammer and index 20 to WreckBox. Two swapped entries still compile, because
// the check below compares only the count.
constexpr std::array<std::string_view, 21> kNames = {
    "StartHammerTimer",
    "StartPeriodHammerTimer",
    "StartUnitTrainingTimer",
    "StartUnitTreatmentTimer",
    "StartResourceProductionTimer",
    "StartResearchTownTechTimer",
    "StartFreeGreatmanFragementTimer",
    "StartGreatManTrainTimer",
    "StartCraftDefenseWeaponTimer",
    "StartStatueBuffTimer",
    "StartArtifactExploreTimer",
    "StartWallHealTimer",
    "StartWallBurnTimer",
    "StartThiefTimer",
    "StartCoroutineGreatmanSkillCoolTime",
    "StartLordStaminaRegenTimer",
    "StartCoroutineSuggestionAlliance",
    "StartCoroutineSeasonalEventTimer",
    "StartVIPActiveTimer",
    "StartTownCoachTimer",
    "StartWreckBoxTimer",
};
// WreckBox is the last enumerator with value 20, so 20 + 1 must equal the 21 names. A timer
// appended behind WreckBox has to take its place in this expression, or the check no longer covers
// the new one.
static_assert(kNames.size() == static_cast<size_t>(TownTimer::WreckBox) + 1,
              "every town timer has a name");

// Returns a borrowed pointer that is null while there is no town info, so callers test it before
// each use.
core::cMyTownInfo* Town() { return core::GameData::MyTownInfo.get(); }

// The listed hammer of a slot, shared with the hammer reply that holds it.
std::shared_ptr<pc::HammerObj> ListedHammer(int32_t slot) {
  core::cMyTownInfo* t = Town();
  if (!t || !t->MyHammerInfo_data || !t->MyHammerInfo_data->Hammers) return nullptr;
  for (pc::HammerObj& h : *t->MyHammerInfo_data->Hammers) {
    // The aliasing constructor gives a pointer to this one hammer that shares ownership of the
    // whole reply. The entry therefore stays alive for as long as the hub holds the pointer, even
    // after the town info has moved on to another reply.
    if (h.Slot == slot) return std::shared_ptr<pc::HammerObj>(t->MyHammerInfo_data, &h);
  }
  return nullptr;
}

// Gives null both without town info and when no training is found at the position.
const pc::TownTrainingInfo* TrainingAt(int32_t pos) {
  core::cMyTownInfo* t = Town();
  return t ? t->GetTrainingAt(pos) : nullptr;
}

// The default target of the starts. It holds no state: the key is turned into a record at the
// moment of the call, and each enumerator leads to one hub method.
class HubWorkTimers : public TownWorkTimers {
 public:
  void Start(TownTimer timer, int32_t key) override {
    // The hammer hub is fetched for every timer, not only for hammers, and its absence turns the
    // whole call into a no-op. The other cases use their own hub without a test, so those hubs
    // have to exist whenever this one does.
    routine::HubTownHammer* hub = routine::Hub<routine::HubTownHammer>();
    if (!hub) return;
    // There is no default case, which lets a compiler with switch warnings point out an enumerator
    // that was added without a start.
    switch (timer) {
      case TownTimer::Hammer:
        // A slot that is not listed reaches the hub as a null pointer. The training and production
        // cases differ: they drop the start when their lookup finds nothing.
        hub->StartHammerTimer(ListedHammer(key));
        return;
      case TownTimer::PeriodHammer:
        hub->StartPeriodHammerTimer(ListedHammer(key));
        return;
      case TownTimer::UnitTraining:
        // The key is a building position. The training is looked up now rather than handed over by
        // the view, so one that has gone in the meantime starts nothing.
        if (const pc::TownTrainingInfo* info = TrainingAt(key))
          routine::Hub<routine::HubTownTroops>()->StartUnitTrainingTimer(*info);
        return;
      case TownTimer::UnitTreatment:
        routine::Hub<routine::HubTownTroops>()->StartUnitTreatmentTimer();
        return;
      case TownTimer::ResourceProduction:
        if (core::cMyTownInfo* t = Town()) {
          // Production needs the building record itself, so a position without a building is
          // skipped.
          if (const pc::BuildingObj* b = t->GetBuildingObjAt(key)) {
            routine::Hub<routine::HubTownProduction>()->StartResourceProductionTimer(*b);
          }
        }
        return;
      case TownTimer::ResearchTownTech:
        routine::Hub<routine::HubTownResearch>()->StartResearchTownTechTimer();
        return;
      case TownTimer::CraftDefenseWeapon:
        routine::Hub<routine::HubTownCraft>()->StartCraftDefenseWeaponTimer();
        return;
      case TownTimer::StatueBuff:
        routine::Hub<routine::HubTownStatue>()->StartStatueBuffTimer();
        return;
      case TownTimer::WallHeal:
        routine::Hub<routine::HubTownWall>()->StartWallHealTimer();
        return;
      case TownTimer::WallBurn:
        routine::Hub<routine::HubTownWall>()->StartWallBurnTimer();
        return;
      case TownTimer::Thief:
        routine::Hub<routine::HubTownThief>()->StartThiefTimer();
        return;
      case TownTimer::TownCoach:
        routine::Hub<routine::HubTownCoach>()->StartTownCoachTimer();
        return;
      case TownTimer::WreckBox:
        // This countdown has no hub of its own and runs on the town coach's.
        routine::Hub<routine::HubTownCoach>()->StartWreckBoxTimer();
        return;
      case TownTimer::FreeGreatmanFragment:
        routine::Hub<routine::HubHero>()->StartFreeGreatmanFragementTimer();
        return;
      case TownTimer::GreatmanSkillCoolTime:
        routine::Hub<routine::HubWorldSkill>()->StartGreatmanSkillCoolTimeTimer();
        return;
      case TownTimer::LordStaminaRegen:
        routine::Hub<routine::HubLord>()->StartLordStaminaRegenTimer();
        return;
      case TownTimer::SuggestionAlliance:
        routine::Hub<routine::HubAllianceLookup>()->StartRoutineSuggestionAlliance();
        return;
      case TownTimer::GreatManTrain:
        routine::Hub<routine::HubHero>()->StartGreatManTrainTimer();
        return;
      // Each of these waits for its feature (app/Seams.cpp names the operation).
      case TownTimer::ArtifactExplore:
        routine::Hub<routine::HubArtifact>()->StartArtifactExploreTimer();
        return;
      case TownTimer::SeasonalEvent:
        routine::Hub<routine::HubEvents>()->StartCoroutineSeasonalEventTimer();
        return;
      case TownTimer::VIPActive:
        routine::Hub<routine::HubVIP>()->StartVIPActiveTimer();
        return;
    }
  }
};

// Keeping the pointer in a function-local static means it is initialised at first use, whatever
// the order in which other statics are built. It is returned by reference so that Set can write
// through it.
TownWorkTimers*& Slot() {
  static TownWorkTimers* current = nullptr;
  return current;
}

// Missing town info counts as not owning the building.
bool Owns(BuildingType type) {
  core::cMyTownInfo* t = Town();
  return t && t->GetBuildingObj(type) != nullptr;
}

}  // namespace

// The value is used as an index without a range check, so it must be a real enumerator.
std::string_view TownTimerName(TownTimer timer) { return kNames[static_cast<size_t>(timer)]; }

// The hub version is built on the first call, even when another one is installed, and lives until
// the program ends. An installed object is returned by reference and must outlive its use.
TownWorkTimers& TownWorkTimers::Get() {
  static HubWorkTimers hub;
  return Slot() ? *Slot() : hub;
}

// Ownership stays with the caller. The returned pointer is null when the default was active, and
// passing that null back restores the default, so a test can save the result and hand it in again
// when it is done.
TownWorkTimers* TownWorkTimers::Set(TownWorkTimers* timers) {
  TownWorkTimers* previous = Slot();
  Slot() = timers;
  return previous;
}

// ---------------------------------------------------------------------------------------------

void MyTownUI::StartGameTimer() {
  TownWorkTimers& timers = TownWorkTimers::Get();
  // These seven go through their own methods because they depend on town data: a list to walk, a
  // work state, or an owned university.
  StartHammerTimer();
  StartUnitTrainingTimer();
  StartUnitTreatmentTimer();
  StartResourceProductionTimer();
  StartResearchTownTechTimer();
  StartFreeGreatmanFragmentTimer();
  StartGreatManTimer();
  // The hub itself skips the ones with no work running.
  for (TownTimer t :
       {TownTimer::CraftDefenseWeapon, TownTimer::StatueBuff, TownTimer::ArtifactExplore,
        TownTimer::WallHeal, TownTimer::WallBurn, TownTimer::Thief,
        TownTimer::GreatmanSkillCoolTime, TownTimer::LordStaminaRegen,
        TownTimer::SuggestionAlliance, TownTimer::SeasonalEvent, TownTimer::VIPActive}) {
    // None of these countdowns is tied to a slot or position, hence the unused key. TownCoach and
    // WreckBox are not in the list; they have methods of their own further down.
    timers.Start(t, -1);
  }
}

void MyTownUI::StartHammerTimer() {
  core::cMyTownInfo* t = Town();
  if (!t || !t->MyHammerInfo_data || !t->MyHammerInfo_data->Hammers) return;
  // Over a copy: a hammer whose work is already over completes in its first step, which may
  // change the list.
  for (const pc::HammerObj& h : std::vector<pc::HammerObj>(*t->MyHammerInfo_data->Hammers)) {
    // The two tests are independent. A busy period hammer gets both starts, PeriodHammer first; an
    // idle period hammer gets only that one; an idle hammer of another type gets none.
    if (h.Type == static_cast<uint16_t>(nDataTables::BuildHammerType::BHT_Period)) {
      // Only the slot is passed on, and Start finds the hammer again in the live list, so the hub
      // never receives a pointer into this temporary copy.
      TownWorkTimers::Get().Start(TownTimer::PeriodHammer, h.Slot);
    }
    if (h.State != static_cast<uint16_t>(nDataTables::TownBuildHammerWorkState::TBHWS_Idle)) {
      TownWorkTimers::Get().Start(TownTimer::Hammer, h.Slot);
    }
  }
}

void MyTownUI::StartUnitTrainingTimer() {
  core::cMyTownInfo* t = Town();
  if (!t || !t->MyTownTrainingInfoList_data || !t->MyTownTrainingInfoList_data->InfoList) return;
  // Positions are gathered before the first start, because a start may change the training list
  // and would then upset a loop running over it.
  std::vector<int32_t> positions;
  for (const pc::TownTrainingInfo& info : *t->MyTownTrainingInfoList_data->InfoList) {
    positions.push_back(info.BuildingPos);
  }
  for (int32_t pos : positions) TownWorkTimers::Get().Start(TownTimer::UnitTraining, pos);
}

void MyTownUI::StartUnitTreatmentTimer() {
  core::cMyTownInfo* t = Town();
  if (!t || !t->MyTownTreatmentInfo_data || !t->MyTownTreatmentInfo_data->Info) return;
  const auto state = static_cast<nDataTables::TownUnitTreatmentWorkState>(
      t->MyTownTreatmentInfo_data->Info->State);
  // Finished work is started as well as running work, so a treatment that waits to be collected is
  // also reported to a fresh view.
  if (state == nDataTables::TownUnitTreatmentWorkState::TUTWS_Treating ||
      state == nDataTables::TownUnitTreatmentWorkState::TUTWS_TreatmentDone) {
    TownWorkTimers::Get().Start(TownTimer::UnitTreatment, -1);
  }
}

void MyTownUI::StartResourceProductionTimer() {
  core::cMyTownInfo* t = Town();
  if (!t || !t->MyBuildingInfo_data || !t->MyBuildingInfo_data->Buildings) return;
  std::vector<int32_t> positions;
  for (const pc::BuildingObj& b : *t->MyBuildingInfo_data->Buildings) {
    // The start is per building and not per type: farms at positions 4 and 9 give two starts, with
    // keys 4 and 9. Other building types are passed over.
    switch (static_cast<BuildingType>(b.Type)) {
      case BuildingType::BT_Farm:
      case BuildingType::BT_LumberCamp:
      case BuildingType::BT_Quarry:
      case BuildingType::BT_IronMine:
        positions.push_back(b.Pos);
        break;
      default:
        break;
    }
  }
  // The building list is no longer being walked here, so a start may alter it.
  for (int32_t pos : positions) TownWorkTimers::Get().Start(TownTimer::ResourceProduction, pos);
}

void MyTownUI::StartResearchTownTechTimer() {
  core::cMyTownInfo* t = Town();
  if (!t || !t->MyTownTechResearchInfo_data || !t->MyTownTechResearchInfo_data->Info) return;
  const auto state = static_cast<nDataTables::TownTechResearchWorkState>(
      t->MyTownTechResearchInfo_data->Info->State);
  // Same rule as for treatment: both the running and the finished research are started, other
  // states are not.
  if (state == nDataTables::TownTechResearchWorkState::TTRWS_Researching ||
      state == nDataTables::TownTechResearchWorkState::TTRWS_ResearchDone) {
    TownWorkTimers::Get().Start(TownTimer::ResearchTownTech, -1);
  }
}

void MyTownUI::StartFreeGreatmanFragmentTimer() {
  // Only ownership is tested, not the state of the building or of any work in it.
  if (Owns(BuildingType::BT_University)) {
    TownWorkTimers::Get().Start(TownTimer::FreeGreatmanFragment, -1);
  }
}

void MyTownUI::StartGreatManTimer() {
  if (Owns(BuildingType::BT_University)) TownWorkTimers::Get().Start(TownTimer::GreatManTrain, -1);
}

// StartGameTimer does not call this one or the next, so whoever needs these countdowns has to ask
// for them.
void MyTownUI::StartTownCoachTimer() { TownWorkTimers::Get().Start(TownTimer::TownCoach, -1); }

void MyTownUI::StartWreckBoxTimer() { TownWorkTimers::Get().Start(TownTimer::WreckBox, -1); }

}  // namespace town
