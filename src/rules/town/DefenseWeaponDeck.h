// Defence weapons (count, sprite, group name) and the deck decoration flag: a 64-bit word whose
// bit i selects the Deck_Display row with RankFlag i, sorted by Priority.
//
//   const nDataTables::cDeck_Display* frame = rules::GameUtils::ConvertDeckDisplay(town.DeckFlag);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/enums/UnitEnums.h"
#include "tables/groups/DeckManagerTable.h"
#include "widgets/Sprite.h"

namespace rules::GameUtils {

int GetCurDefensWeaponCount();
// The sprite of the type's line-up row from the unit atlas; unchanged without a row.
void SetDefenseWeaponSprite(widgets::UISprite& sprite, nDataTables::DefenseWeaponType type);
std::string GetDefenseWeaponGroupName(nDataTables::DefenseWeaponGroupType _DefenseWeaponGroupType);

// Rows are shared with the store and stay valid until it reloads.
std::vector<const nDataTables::cDeck_Display*> ConvertDeckDisplayList(uint64_t _DeckFlag);
const nDataTables::cDeck_Display* ConvertDeckDisplay(uint64_t _DeckFlag);
const nDataTables::cDeck_Display* ConvertShowableFlagDeckList(uint64_t _DeckFlag);

}  // namespace rules::GameUtils
