#include "tables/groups/TechnologyTable.h"

#include <algorithm>

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Technology)

namespace nDataTables {

namespace {

// The four level records share their columns: one copy by name serves them all.
template <class Row>
cTechnologyTable::cTechnology_Data ToData(const Row& row) {
  cTechnologyTable::cTechnology_Data data;
#define NDT_COPY_TECH_FIELD_(type, name, mark) data.name = row.name;
  NDT_REC_cTechnology_Combat(NDT_COPY_TECH_FIELD_)
#undef NDT_COPY_TECH_FIELD_
      return data;
}

// Copies the fields the node has by name; a field the sheet lacks keeps its default.
template <class Row>
cTechnologyTable::cTechnology_DisplayData ToNode(const Row& row) {
  cTechnologyTable::cTechnology_DisplayData node;
#define NDT_COPY_NODE_FIELD_(type, name, mark) node.name = row.name;
  NDT_REC_cTechniqueTechnology_Display(NDT_COPY_NODE_FIELD_)
#undef NDT_COPY_NODE_FIELD_
      if constexpr (requires { row.AgeType; }) node.AgeType = row.AgeType;
  return node;
}

}  // namespace

// Calls f with the level list of the category and its index slot; false outside 1..4.
#define NDT_WITH_LEVEL_SHEET_(category, f)          \
  switch (category) {                               \
    case TechnologyCategoryType::TCT_Resource:      \
      return f(Technology_Resource, 0);             \
    case TechnologyCategoryType::TCT_Technique:     \
      return f(Technology_Technique, 1);            \
    case TechnologyCategoryType::TCT_Combat:        \
      return f(Technology_Combat, 2);               \
    case TechnologyCategoryType::TCT_DefenseCastle: \
      return f(Technology_DefCastle, 3);            \
    default:                                        \
      break;                                        \
  }

cTechnologyTable::cTechnology_Data cTechnologyTable::GetTechnologyData(TechnologyType type,
                                                                       int32_t level) const {
  // Plain scans in sheet order, first row kept: nothing here outlives the call.
  const auto attribute =
      std::find_if(Technology_Attribute.begin(), Technology_Attribute.end(),
                   [&](const cTechnology_Attribute& r) { return r.TechnologyType == type; });
  if (attribute == Technology_Attribute.end()) return {};
  auto find = [&](const auto& rows, int) -> cTechnology_Data {
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
      return r.TechnologyType == type && r.TechnologyLevel == level;
    });
    return row != rows.end() ? ToData(*row) : cTechnology_Data{};
  };
  NDT_WITH_LEVEL_SHEET_(attribute->TechnologyCategoryType, find)
  return {};
}

std::vector<cTechnologyTable::cTechnology_Data> cTechnologyTable::GetTechnologyDataList(
    const cTechnology_Attribute* _Technology_Attribute) const {
  if (!_Technology_Attribute) return {};
  const TechnologyType type = _Technology_Attribute->TechnologyType;
  auto all = [&](const auto& rows, int) {
    std::vector<cTechnology_Data> out;
    for (const auto& row : rows) {
      if (row.TechnologyType == type) out.push_back(ToData(row));
    }
    return out;
  };
  NDT_WITH_LEVEL_SHEET_(_Technology_Attribute->TechnologyCategoryType, all)
  return {};
}

std::vector<cTechnologyTable::cTechnology_DisplayData> cTechnologyTable::GetTechnologyDisplayData(
    TechnologyCategoryType categoryType) const {
  auto nodes = [](const auto& rows) {
    std::vector<cTechnology_DisplayData> out;
    out.reserve(rows.size());
    for (const auto& row : rows) out.push_back(ToNode(row));
    return out;
  };
  switch (categoryType) {
    case TechnologyCategoryType::TCT_Resource:
      return nodes(ResourceTechnology_Display);
    case TechnologyCategoryType::TCT_Technique:
      return nodes(TechniqueTechnology_Display);
    case TechnologyCategoryType::TCT_Combat:
      return nodes(CombatTechnology_Display);
    case TechnologyCategoryType::TCT_DefenseCastle:
      return nodes(DefCastleTechnology_Display);
    default:
      return {};
  }
}

#undef NDT_WITH_LEVEL_SHEET_

}  // namespace nDataTables
