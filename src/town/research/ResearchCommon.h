// What the academy screens share: the technology rows of a type or a category, the learned
// totals, the running research and the effect texts of a level row.
//
//   auto [learned, max] = town::research::CategoryTotals(TechnologyCategoryType::TCT_Combat);
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "protocol/CoreRecords.h"
#include "tables/groups/TechnologyTable.h"

namespace town::research {

using TechData = nDataTables::cTechnologyTable::cTechnology_Data;

const nDataTables::cTechnology_Attribute* TechAttribute(nDataTables::TechnologyType type);
// The learned levels and the maximum levels summed over the category (or over every category).
std::pair<int64_t, int64_t> CategoryTotals(nDataTables::TechnologyCategoryType category);
std::pair<int64_t, int64_t> AllTotals();
// The learned list, or none before its reply.
const std::vector<packet_client2continent::TechnologyInfo>* LearnedList();
// The town research record, or none before its reply.
const packet_client2continent::TownTechResearchInfo* Research();
// The technology the record names (TTG_None without one) and whether it runs or waits to be
// collected.
nDataTables::TechnologyType ResearchTech();
bool ResearchBusy();
bool ResearchIs(nDataTables::TownTechResearchWorkState state);
TechData LevelRow(nDataTables::TechnologyType type, int level);
std::string TechName(nDataTables::TechnologyType type);
// The row's effect value in its effect's display form; a row without an effect borrows the
// effect of `next` (an unlearned technology shows 0 in the form of its first level).
std::string GetTechnologyEffectValueString(const TechData& row, const TechData& next);
std::string GetTechnologyEffectValueString(const TechData& row);
bool IsUnlockEffect(nDataTables::EffectTypeID id);
// The academy is researching or holds a finished research.
bool AcademyBusy();

}  // namespace town::research
