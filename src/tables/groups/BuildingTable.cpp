/*
 * Answers lookups on the Building group's lists: effect rows, display rows, and the names of views
 * and icons. The scans are linear and nothing is cached. Display and mapping lookups return
 * pointers into the container's own vectors, while the effect lookup hands out a fresh copy that
 * the caller may keep. Overloads that are given no nation or age ask the OwnTown service at each
 * call and go on with 0 when there is no such service.
 */
#include "tables/groups/BuildingTable.h"

#include <algorithm>

#include <string>

#include "core/services/OwnTown.h"
#include "core/services/Services.h"
#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Building)

namespace nDataTables {

namespace {

// The age's group column of a mapping row; empty text for AT_None and unknown ages.
template <class Row>
std::string AgeGroup(const Row& row, int32_t age) {
  // Works for both mapping records because their four age columns have the same names; the records
  // need no common base.
  switch (static_cast<AgeType>(age)) {
    case AgeType::AT_Bronze:
      return row.BronzeBuildingGroup;
    case AgeType::AT_Ancient:
      return row.AnciBuildingGroup;
    case AgeType::AT_Middle:
      return row.MiddBuildingGroup;
    case AgeType::AT_Renaissance:
      return row.RenaBuildingGroup;
    default:
      return {};
  }
}

uint16_t OwnNation() {
  const auto* town = core::services::Get<core::services::OwnTown>();
  return town ? town->Nation() : 0;
}

int32_t OwnAge() {
  const auto* town = core::services::Get<core::services::OwnTown>();
  return town ? town->Age() : 0;
}

template <class Row>
const Row* FirstOfType(const std::vector<Row>& rows, BuildingType type) {
  for (const Row& row : rows) {
    // The loop variable is a reference, so this is the address of the vector's element; with a
    // copy the pointer would dangle.
    if (row.BuildingType == type) return &row;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<cBuildingTable::cBuildingAbility_Effect> cBuildingTable::GetBuildingEffect(
    BuildingType _buildingType, int32_t _buildingLevel) const {
  // Created before the switch because two paths return it: filled by copyLevel, or untouched for a
  // type that has no case.
  auto result = std::make_shared<cBuildingAbility_Effect>();
  // Every effect sheet has the same columns, so one copy by name serves them all.
  // A plain scan in sheet order: the first row of the level wins, silently.
  auto copyLevel = [&](const auto& rows) -> std::shared_ptr<cBuildingAbility_Effect> {
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [&](const auto& r) { return r.Level == _buildingLevel; });
    if (it == rows.end()) return nullptr;
    const auto* row = &*it;
#define NDT_COPY_EFFECT_FIELD_(type, name, mark) result->name = row->name;
    // Expands to one assignment per column, from result->Level = row->Level to
    // result->Effect5Value, eleven in all. A new column in the shared list is copied without a
    // change here.
    NDT_REC_cBuildingAbility_Effect_FootmanBarrack(NDT_COPY_EFFECT_FIELD_)
#undef NDT_COPY_EFFECT_FIELD_
        return result;
  };
  switch (_buildingType) {
    case BuildingType::BT_Castle:
      return copyLevel(BuildingAbility_Effect_Castle);
    case BuildingType::BT_FootmanBarrack:
      return copyLevel(BuildingAbility_Effect_FootmanBarrack);
    case BuildingType::BT_RestorationOfRelic:
      return copyLevel(BuildingAbility_Effect_RestorationOfRelic);
    case BuildingType::BT_Hospital:
      return copyLevel(BuildingAbility_Effect_Hospital);
    case BuildingType::BT_ArcherTower:
    case BuildingType::BT_ArcherTower2:
      return copyLevel(BuildingAbility_Effect_ArcherTower);
    case BuildingType::BT_BattleWorkshop:
      return copyLevel(BuildingAbility_Effect_BattleWorkshop);
    case BuildingType::BT_University:
      return copyLevel(BuildingAbility_Effect_University);
    default:
      return result;
  }
}

const cBuildingDisplay_Data* cBuildingTable::GetBuildingDisplayData(uint16_t type) const {
  return GetBuildingDisplayData(static_cast<BuildingType>(type));
}

const cBuildingDisplay_Data* cBuildingTable::GetBuildingDisplayData(BuildingType type) const {
  return GetBuildingDisplayData(type, OwnNation());
}

const cBuildingDisplay_Data* cBuildingTable::GetBuildingDisplayData(BuildingType type,
                                                                    uint16_t nation) const {
  const cBuildingDisplay_Data* fallback = nullptr;
  for (const cBuildingDisplay_Data& row : BuildingDisplay_Data) {
    if (row.BuildingType != type) continue;
    // Widening to int64_t keeps an enum value beyond 16 bits from matching by truncation. An exact
    // match ends the scan even if a fallback was already found.
    if (static_cast<int64_t>(row.NationType) == nation) return &row;
    if (!fallback && row.NationType == NationType::NT_None) fallback = &row;
  }
  return fallback;
}

const cBuildingMapping_DATA* cBuildingTable::GetBuildingMappingData(
    BuildingType type, std::string& groupString) const {
  const cBuildingMapping_DATA* row = FirstOfType(BuildingMapping_DATA, type);
  // The output is overwritten on both paths, so no text from an earlier call survives when the
  // type has no row.
  groupString = row ? AgeGroup(*row, OwnAge()) : std::string();
  return row;
}

const cBuildingIconMapping_DATA* cBuildingTable::GetBuildingIconMappingData(
    BuildingType type, std::string& groupString) const {
  return GetBuildingIconMappingData(static_cast<AgeType>(OwnAge()), type, groupString);
}

const cBuildingIconMapping_DATA* cBuildingTable::GetBuildingIconMappingData(
    AgeType _AgeType, BuildingType _BuildingType, std::string& _FirstName) const {
  const cBuildingIconMapping_DATA* row = FirstOfType(BuildingIconMapping_DATA, _BuildingType);
  // Only the text depends on the age: an unknown age still returns the row, with an empty name.
  _FirstName = row ? AgeGroup(*row, static_cast<int32_t>(_AgeType)) : std::string();
  return row;
}

void cBuildingTable::GetBuildingIconNameAndAtlas(AgeType _AgeType, BuildingType _BuildingType,
                                                 std::string& _SpriteName,
                                                 std::string& _AtlasName) const {
  const cBuildingIconMapping_DATA* row =
      GetBuildingIconMappingData(_AgeType, _BuildingType, _AtlasName);
  // Written after the atlas name, so the two outputs must be different strings; otherwise the
  // sprite name replaces the atlas. A row with an unknown age gives a sprite name and an empty
  // atlas name.
  _SpriteName = row ? row->IconImageName : std::string();
}

}  // namespace nDataTables
