/*
 * Takes the first row of the type in the resource sheet and turns a negative weight, a missing row
 * and a missing table alike into 0.
 */
#include "rules/town/ResourceWeight.h"

#include "tables/groups/ResourceTable.h"

namespace rules::GameUtils {

int32_t GetResourceWeight(nDataTables::StackableType type) {
  const auto table = datatables::ResourceTable();
  if (!table) return 0;
  for (const auto& row : table->Resource_Attribute)
    if (row.ResourceType == type) return row.ResourceWeight > 0 ? row.ResourceWeight : 0;
  return 0;
}

}  // namespace rules::GameUtils
