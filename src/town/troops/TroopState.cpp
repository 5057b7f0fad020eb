/*
 * Reads the town holder afresh on every call and keeps no state of its own. The holder and its
 * nested records may be null, so the readers test each level before going deeper and answer with
 * null, an empty list, zero, false or a None value. Functions that return pointers expose the
 * holder's own data, to be used at once rather than stored; those that return vectors hand out
 * copies.
 */
#include "town/troops/TroopState.h"

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"

namespace town::troops {

namespace {

// A borrowed pointer: GameData keeps ownership, so callers fetch it anew instead of caching it.
core::cMyTownInfo* Town() { return core::GameData::MyTownInfo.get(); }

}  // namespace

// The result is not const, so a write through it changes the holder's building for every other
// reader.
pc::BuildingObj* BuildingAt(int32_t pos) {
  core::cMyTownInfo* town = Town();
  return town ? town->GetBuildingObjAt(pos) : nullptr;
}

nDataTables::BuildingState StateOf(const pc::BuildingObj& building) {
  return static_cast<nDataTables::BuildingState>(building.State);
}

const pc::TownTrainingInfo* TrainingAt(int32_t pos) {
  core::cMyTownInfo* town = Town();
  return town ? town->GetTrainingAt(pos) : nullptr;
}

const pc::TownTreatmentInfo* Treatment() {
  core::cMyTownInfo* town = Town();
  if (!town || !town->MyTownTreatmentInfo_data) return nullptr;
  return town->MyTownTreatmentInfo_data->Info.get();
}

const pc::MyTownBattleWorkshopInfo* WorkshopCraft() {
  core::cMyTownInfo* town = Town();
  if (!town || !town->DefenseWeaponCraftInfo_data) return nullptr;
  return town->DefenseWeaponCraftInfo_data->BattleWorkshopInfo.get();
}

std::vector<pc::DefenseWeaponObj> OwnedDefenseWeapons() {
  core::cMyTownInfo* town = Town();
  if (!town || !town->DefenseWeaponInfo_data || !town->DefenseWeaponInfo_data->DefenseWeapon)
    return {};
  return *town->DefenseWeaponInfo_data->DefenseWeapon;
}

// Takes the first record of the type and does not add up duplicates. With one record of type 2 and
// count 5, asking for 2 gives 5 and asking for 3 gives 0.
int32_t OwnedDefenseWeaponCount(nDataTables::DefenseWeaponType type) {
  for (const pc::DefenseWeaponObj& w : OwnedDefenseWeapons())
    if (w.Type == static_cast<uint16_t>(type)) return w.Count;
  return 0;
}

std::vector<pc::UnitObj> TroopsInTown() {
  core::cMyTownInfo* town = Town();
  if (!town || !town->MyTroopInTown_data || !town->MyTroopInTown_data->Troop ||
      !town->MyTroopInTown_data->Troop->Units)
    return {};
  return *town->MyTroopInTown_data->Troop->Units;
}

bool IsTechLearned(nDataTables::TechnologyType type) {
  // Answered before the town is looked at, so a row that requires no technology passes even while
  // no town is loaded.
  if (type == nDataTables::TechnologyType::TTG_None) return true;
  core::cMyTownInfo* town = Town();
  if (!town || !town->MyLearnedTechnologies_data || !town->MyLearnedTechnologies_data->TechInfoList)
    return false;
  for (const pc::TechnologyInfo& t : *town->MyLearnedTechnologies_data->TechInfoList)
    if (t.TechnologyType == static_cast<uint16_t>(type)) return true;
  return false;
}

nDataTables::NationType LordNation() {
  core::cMyTownInfo* town = Town();
  if (!town || !town->MyTownInfo_data || !town->MyTownInfo_data->TownInfo)
    return nDataTables::NationType::NT_None;
  return static_cast<nDataTables::NationType>(town->MyTownInfo_data->TownInfo->Nation);
}

nDataTables::AgeType AgeOfTier(int tier) {
  using nDataTables::AgeType;
  switch (tier) {
    case 1:
      return AgeType::AT_Bronze;
    case 2:
      return AgeType::AT_Ancient;
    case 3:
    case 4:
      return AgeType::AT_Middle;
    case 5:
    case 6:
      return AgeType::AT_Renaissance;
    default:
      return AgeType::AT_None;
  }
}

}  // namespace town::troops
