// The symbol sheets' rows both emblems draw from: a value's attribute row and a part's category
// row, the first match of each; null when the sheet has none.
#pragma once

#include <cstdint>

#include "tables/groups/SymbolManagerTable.h"

namespace alliance {

const nDataTables::cSymbolManager_Attribute* SymbolAttributeOf(uint16_t value);
const nDataTables::cSymbolManager_CategoryDisplay* SymbolCategoryOf(uint16_t part);

}  // namespace alliance
