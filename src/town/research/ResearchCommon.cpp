/*
 * Answers the academy screens' questions from two sources: the technology table, which holds the
 * fixed rows, and the town record, which holds learned levels and the running research. It keeps
 * no state of its own, so each call reads the current data. Either source may be absent, and the
 * functions then return null, zero, an empty row or false instead of failing. The learned sums
 * take two routes: a category walks the table rows, while the grand total walks the learned list.
 */
#include "town/research/ResearchCommon.h"

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/TownCommands.h"
#include "rules/device/TableCache.h"
#include "rules/hero/EffectTexts.h"
#include "rules/town/ResearchNames.h"
#include "town/buildings/BuildingsCommon.h"

namespace town::research {

namespace pc = packet_client2continent;
using nDataTables::TechnologyCategoryType;
using nDataTables::TechnologyType;
using nDataTables::TownTechResearchWorkState;

namespace {
std::shared_ptr<nDataTables::cTechnologyTable> Table() { return datatables::TechnologyTable(); }

// The category is ignored when all is true. Rows with maximum levels 10 and 5, of which 3 and 0
// are learned, give {3, 15}.
std::pair<int64_t, int64_t> Totals(bool all, TechnologyCategoryType category) {
  int64_t learned = 0, max = 0;
  const auto table = Table();
  if (!table) return {0, 0};
  for (const auto& row : table->Technology_Attribute) {
    if (!all && row.TechnologyCategoryType != category) continue;
    max += row.TechnologyMaxLev;
    learned += buildings::LearnedLevel(static_cast<uint16_t>(row.TechnologyType));
  }
  return {learned, max};
}
}  // namespace

// The result points at the table's own row, not at a copy. Null means there is no table or no row
// of that type.
const nDataTables::cTechnology_Attribute* TechAttribute(TechnologyType type) {
  const auto table = Table();
  if (!table) return nullptr;
  for (const auto& row : table->Technology_Attribute) {
    if (row.TechnologyType == type) return &row;
  }
  return nullptr;
}

std::pair<int64_t, int64_t> CategoryTotals(TechnologyCategoryType category) {
  return Totals(false, category);
}

std::pair<int64_t, int64_t> AllTotals() {
  // Learned levels of technologies without an attribute row still count toward the lord's sum.
  int64_t learned = 0;
  if (const auto* list = LearnedList()) {
    for (const pc::TechnologyInfo& info : *list) learned += info.Level;
  }
  // Only the maximum is taken from the table here; the empty category is a placeholder that Totals
  // does not read.
  return {learned, Totals(true, {}).second};
}

const std::vector<pc::TechnologyInfo>* LearnedList() {
  const auto& t = core::GameData::MyTownInfo;
  // Each link is tested in turn, because the town, the reply and the list inside it can each be
  // missing.
  if (!t || !t->MyLearnedTechnologies_data || !t->MyLearnedTechnologies_data->TechInfoList)
    return nullptr;
  return &*t->MyLearnedTechnologies_data->TechInfoList;
}

const pc::TownTechResearchInfo* Research() { return buildings::ResearchInfo(); }

TechnologyType ResearchTech() {
  const pc::TownTechResearchInfo* r = Research();
  return r && r->Tech ? static_cast<TechnologyType>(r->Tech->TechnologyType)
                      : TechnologyType::TTG_None;
}

// Without a record the answer is false for every state, so false does not prove that some other
// state holds.
bool ResearchIs(TownTechResearchWorkState state) {
  const pc::TownTechResearchInfo* r = Research();
  return r && r->State == static_cast<uint16_t>(state);
}

bool ResearchBusy() {
  return ResearchIs(TownTechResearchWorkState::TTRWS_Researching) ||
         ResearchIs(TownTechResearchWorkState::TTRWS_ResearchDone);
}

TechData LevelRow(TechnologyType type, int level) {
  const auto table = Table();
  return table ? table->GetTechnologyData(type, level) : TechData{};
}

std::string TechName(TechnologyType type) {
  return rules::GameUtils::GetTechnologyName(type).value_or("");
}

std::string GetTechnologyEffectValueString(const TechData& row, const TechData& next) {
  // The next level lends its effect's form when this level's effect has no row (an unlearned
  // technology's empty level among them); the value is always this level's.
  const auto effect = rules::GameUtils::GetEffect_Attribute(row.EffectTypeID) ? row.EffectTypeID
                                                                              : next.EffectTypeID;
  return rules::GameUtils::GetEffectValueString(effect, row.IncreaseTechEffectValue);
}

std::string GetTechnologyEffectValueString(const TechData& row) {
  // The row serves as its own fallback, so nothing is borrowed from another level.
  return GetTechnologyEffectValueString(row, row);
}

bool IsUnlockEffect(nDataTables::EffectTypeID id) {
  return id == nDataTables::EffectTypeID::ETI_User_UnlockUnit ||
         id == nDataTables::EffectTypeID::ETI_User_UnlockTrap;
}

// Reads the state of the academy building, whereas ResearchBusy reads the research record. Without
// a town or an academy the answer is false.
bool AcademyBusy() {
  const auto& t = core::GameData::MyTownInfo;
  const pc::BuildingObj* academy =
      t ? t->GetBuildingObj(nDataTables::BuildingType::BT_Academy) : nullptr;
  if (!academy) return false;
  using nDataTables::BuildingState;
  return academy->State == static_cast<uint16_t>(BuildingState::BuildingState_Research) ||
         academy->State == static_cast<uint16_t>(BuildingState::BuildingState_ResearchDone);
}

}  // namespace town::research
