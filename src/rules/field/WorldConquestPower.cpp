/*
 * Computes the lord's power per kind and per area, and compares an area's power with what its next
 * exploration asks for. PowerOfKind maps a kind to the hero rules that compute it, and AreaPower
 * sums it over the kinds named in the area's attribute row; the public functions pick one of the
 * two scales. The explore count comes from the lord's record in GameData, the conditions and texts
 * from the sheets, and nothing here changes either.
 */
#include "rules/field/WorldConquestPower.h"

#include "core/GameData.h"
#include "core/QuestEventHolders.h"
#include "protocol/BattleRecords.h"
#include "protocol/WorldContentCommands.h"
#include "rules/hero/ArtifactRules.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/hero/PowerRules.h"
#include "rules/hero/SlotEquipmentRules.h"
#include "rules/text/LocalText.h"
#include "tables/groups/WorldConquestTable.h"

namespace rules::GameUtils {
using nDataTables::SlotEquipmentGroupType;
using nDataTables::WorldConquestAreaType;
using nDataTables::WorldConquestPowerType;

namespace {

constexpr auto kWC = PowerScale::WorldConquest;
constexpr auto kReal = PowerScale::Ordinary;

auto& PowerConquestTable() { return *datatables::WorldConquestTable(); }

double PowerOfKind(WorldConquestPowerType type, PowerScale scale) {
  switch (type) {
    case WorldConquestPowerType::WCPT_Relic:
      return GetEquipArtifactPower(scale);
    case WorldConquestPowerType::WCPT_GreatMan:
      return GetGreatmanPower(scale);
    case WorldConquestPowerType::WCPT_Technology:
      return GetTechnologyPower(scale);
    case WorldConquestPowerType::WCPT_Building:
      // This kind has three sources: the buildings, their symbol slots and their insignia. All are
      // taken in the same scale, so the sum stays comparable.
      return GetBuildingPower(scale) +
             GetSlotEQPower(SlotEquipmentGroupType::SEGT_BuildingSymbol, scale) +
             GetBuidingInsigniaPower(scale);
    case WorldConquestPowerType::WCPT_GemMuseum:
      return GetSlotEQPower(SlotEquipmentGroupType::SEGT_GemMuseum, scale);
    default:
      return 0;
  }
}

// Kinds worth 100 and 50 give 150. A kind named in two columns counts twice, and an area without a
// row has power 0.
double AreaPower(WorldConquestAreaType area, PowerScale scale) {
  double sum = 0;
  for (auto type : GetWorldConquestAreaPowerTypeList(area)) sum += PowerOfKind(type, scale);
  return sum;
}

// Takes the area's first entry. The record, its info and its list may each be absent; then, as for
// an area without an entry, the count is 1.
int ExploreCount(WorldConquestAreaType area) {
  const auto& data = core::GameData::WorldConquestData;
  if (data && data->LordConquestInfo && data->LordConquestInfo->ConquestInfo)
    for (const auto& e : *data->LordConquestInfo->ConquestInfo)
      if (e.ExplorationType == static_cast<uint16_t>(area)) return e.ExploreCount;
  return 1;
}

}  // namespace

std::vector<WorldConquestPowerType> GetWorldConquestAreaPowerTypeList(WorldConquestAreaType area) {
  std::vector<WorldConquestPowerType> kinds;
  for (const auto& row : PowerConquestTable().WorldConquest_AreaAttribute) {
    if (row.WorldConquestAreaType != area) continue;
    for (auto kind :
         {row.WorldConquestPowerType1, row.WorldConquestPowerType2, row.WorldConquestPowerType3})
      if (kind != WorldConquestPowerType::WCPT_None) kinds.push_back(kind);
    // One row describes an area, so later rows for it are not added.
    break;
  }
  return kinds;
}

double GetWorldConquestPower(WorldConquestPowerType type) { return PowerOfKind(type, kWC); }
double GetWorldConquestAreaPower(WorldConquestAreaType area) { return AreaPower(area, kWC); }
double GetRealPowerByWorldConquestPowerType(WorldConquestPowerType type) {
  return PowerOfKind(type, kReal);
}
double GetWorldConquestAreaRealPower(WorldConquestAreaType area) { return AreaPower(area, kReal); }

double GetWorldConquestRelicPower() { return GetEquipArtifactPower(kWC); }
double GetWorldConquestGreatManPower() { return GetGreatmanPower(kWC); }
double GetWorldConquestTechnologyPower() { return GetTechnologyPower(kWC); }
// The buildings alone; GetWorldConquestPower for WCPT_Building also adds symbols and insignia.
double GetWorldConquestBuildingPower() { return GetBuildingPower(kWC); }
double GetWorldConquestInsigniaPower() { return GetBuidingInsigniaPower(kWC); }
double GetWorldConquestSlotEQPower(SlotEquipmentGroupType group) {
  return GetSlotEQPower(group, kWC);
}

float GetWorldConquestExploreNeedPower(WorldConquestAreaType area) {
  // The row must match exactly: an explore count of 4 looks for 5, and a sheet with rows for 4 and
  // 6 then gives 0.
  const int next = ExploreCount(area) + 1;
  for (const auto& row : PowerConquestTable().WorldConquestArea_Explorations)
    if (row.WorldConquestAreaType == area && row.ConquestCompletedAreaMinCount == next)
      return static_cast<float>(row.PowerCondition);
  return 0;
}

// Equal power is enough. Where no row exists for the next count the need is 0, so a power of 0
// already passes.
bool CheckWorldConquestExploreEnoughPower(WorldConquestAreaType area) {
  return GetWorldConquestAreaPower(area) >= GetWorldConquestExploreNeedPower(area);
}

std::string GetWorldCoqneustPowerNameStr(WorldConquestPowerType type) {
  for (const auto& row : PowerConquestTable().WorldConquest_PowerDisplay)
    if (row.WorldConquestPowerType == type)
      return LocalText("String_Name_WorldConquest", row.WorldConquestPowerString);
  return {};
}

std::string GetWorldConquestNeedPowerStr(WorldConquestAreaType area) {
  // Joined by position: a kind without a name still keeps its separator.
  std::string text;
  // A flag rather than a test for empty text: if the first kind has no name and the second is "B",
  // the result is "+B", and the positions still match the kinds.
  bool first = true;
  for (auto type : GetWorldConquestAreaPowerTypeList(area)) {
    if (!first) text += "+";
    first = false;
    text += GetWorldCoqneustPowerNameStr(type);
  }
  return text;
}

// Takes the text number from the area's display row; without a row the result is empty.
std::string GetWorldConquestPowerExplainStr(WorldConquestAreaType area) {
  for (const auto& row : PowerConquestTable().WorldConquest_AreaDisplay)
    if (row.WorldConquestAreaType == area)
      return LocalText("String_Explain_WorldConquest", row.WorldConquestPowerInsufficient);
  return {};
}

}  // namespace rules::GameUtils
