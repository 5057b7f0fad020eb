// How the lord screens, chat lines, march objects and the card battle read the decoration and
// card sheets.
//
//   auto shown = datatables::LordDecorations(deck->Deck_Display, lord.DecorationFlag);
//   bool flip = datatables::IsCardMirrored(cards->CardDisplay, unit, /*rightSide=*/true);
#pragma once

#include <cstdint>
#include <vector>

#include "tables/groups/CardBattle_DataTable.h"
#include "tables/groups/DeckManagerTable.h"

namespace datatables {

// A lord's decorations: for every set bit of the word, highest first, the first row with that
// RankFlag; then by ascending Priority (the first is the one shown).
std::vector<const nDataTables::cDeck_Display*> LordDecorations(
    const std::vector<nDataTables::cDeck_Display>& rows, uint64_t decorationWord);
// The decoration whose flag the lord's marches carry: the first with MarchFlag 1.
const nDataTables::cDeck_Display* MarchFlagDecoration(
    const std::vector<const nDataTables::cDeck_Display*>& decorations);
// Whether a unit's card is drawn mirrored on that side (a unit without a row never is).
bool IsCardMirrored(const std::vector<nDataTables::cCardDisplay>& rows, nDataTables::UnitType unit,
                    bool rightSide);

}  // namespace datatables
