/*
 * Picks the decoration rows that a lord's bit word switches on and answers small lookups over deck
 * rows. Returned pointers point into the caller's vector, which must outlive them and stay
 * unchanged.
 */
#include "tables/readers/DeckReaders.h"

#include <algorithm>

namespace datatables {

using namespace nDataTables;

std::vector<const cDeck_Display*> LordDecorations(const std::vector<cDeck_Display>& rows,
                                                  uint64_t decorationWord) {
  std::vector<const cDeck_Display*> shown;
  for (int bit = 63; bit >= 0; --bit) {
    if (!(decorationWord >> bit & 1u)) continue;
    for (const cDeck_Display& row : rows) {
      if (row.RankFlag == bit) {
        shown.push_back(&row);
        break;
      }
    }
  }
  // The sort is stable, so rows of equal Priority keep the highest-bit-first order built above.
  std::stable_sort(shown.begin(), shown.end(), [](const cDeck_Display* a, const cDeck_Display* b) {
    return a->Priority < b->Priority;
  });
  return shown;
}

const cDeck_Display* MarchFlagDecoration(const std::vector<const cDeck_Display*>& decorations) {
  for (const cDeck_Display* row : decorations) {
    if (row->MarchFlag == 1) return row;
  }
  return nullptr;
}

bool IsCardMirrored(const std::vector<cCardDisplay>& rows, UnitType unit, bool rightSide) {
  for (const cCardDisplay& row : rows) {
    // Standard 1 mirrors on the left only, 0 on the right only.
    if (row.UnitType == unit) return row.Standard != (rightSide ? 1 : 0);
  }
  return false;
}

}  // namespace datatables
