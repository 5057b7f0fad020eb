// What the troop and defence screens read of the lord's town: the live building at a build
// point, the training of a point, the treatment, the owned and crafting defence weapons, the
// learned technologies, the lord's nation and the age of a unit tier. Every read goes to
// GameData's town holder, so the screens see what the hub has just changed.
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/CoreRecords.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"

namespace town::troops {

namespace pc = packet_client2continent;

// The holder's building at the point, or null.
pc::BuildingObj* BuildingAt(int32_t pos);
nDataTables::BuildingState StateOf(const pc::BuildingObj& building);
const pc::TownTrainingInfo* TrainingAt(int32_t pos);
// The town's single treatment record, or null before it arrived.
const pc::TownTreatmentInfo* Treatment();
const pc::MyTownBattleWorkshopInfo* WorkshopCraft();
std::vector<pc::DefenseWeaponObj> OwnedDefenseWeapons();
int32_t OwnedDefenseWeaponCount(nDataTables::DefenseWeaponType type);
std::vector<pc::UnitObj> TroopsInTown();
// TTG_None always counts as learned.
bool IsTechLearned(nDataTables::TechnologyType type);
nDataTables::NationType LordNation();
// Tier 1 Bronze, 2 Ancient, 3-4 Middle, 5-6 Renaissance; AT_None for any other tier.
nDataTables::AgeType AgeOfTier(int tier);

}  // namespace town::troops
