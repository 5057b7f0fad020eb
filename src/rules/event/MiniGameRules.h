// The mini-games' pure rules: the play mode a lord can afford, the symbols a slot-machine
// result marks, the big-win split, and the card game's chain multipliers.
//
//   auto pick = rules::ChooseMiniGameMode(modes, [](ItemType t) { return held(t); });
//   auto marked = rules::MatchedSlotSymbols(result.SelectedSymbolList, rewardRows);
//   auto chain = rules::CardChainMultipliers(rows);  // the multiplier each card receives
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "protocol/CoreRecords.h"
#include "tables/groups/MiniGameTable.h"

namespace rules {

// The symbol types a slot machine knows above SMST_None (1..12); fillers stop one short.
inline constexpr int kSlotMachineSymbolTypeCount = 12;

struct MiniGameModePick {
  std::optional<nDataTables::cMiniGame_Ticket> mode;  // none without any row of the game
  nDataTables::ItemType heldItem = nDataTables::ItemType::IT_None;  // the slot compared
  int64_t heldCount = 0;
};

// The game's modes by Priority ascending.
std::vector<nDataTables::cMiniGame_Ticket> MiniGameModes(
    const std::vector<nDataTables::cMiniGame_Ticket>& rows, nDataTables::MiniGameType game);

// The first mode whose item is held in its count; else `fallback`, compared with the slot looked
// up last when `keepLastSlot` (the slot machine) or with nothing held (the card game).
MiniGameModePick ChooseMiniGameMode(const std::vector<nDataTables::cMiniGame_Ticket>& modes,
                                    nDataTables::MiniGameModeType fallback, bool keepLastSlot,
                                    const std::function<int64_t(nDataTables::ItemType)>& held);

// Symbols whose count over the whole result equals a reward row's SymbolCount, ascending.
std::vector<int> MatchedSlotSymbols(const std::vector<uint16_t>& symbols,
                                    const std::vector<nDataTables::cSlotMachine_Reward>& rows);

// True when any of reel `reel`'s three result rows is the bonus symbol.
bool ExistBonusSymbolAtSlot(const std::vector<uint16_t>& symbols, int reel);

enum class SlotWinKind { None, Win, BigWin };
SlotWinKind SlotWinKindOf(int64_t crownCoins, int64_t bigWinCount);

// The sum of the items of `type` in a reward list (saturating).
int64_t SumOfItem(const std::vector<packet_client2continent::InvenItem>& items, uint16_t type);

// For each card the sum of the MultipleValue of the unbroken run of multiplier cards right
// before it; a card without a row breaks the run.
std::vector<int32_t> CardChainMultipliers(
    const std::vector<const nDataTables::cCardGame_SymbolMatchList*>& rows);

// A card's shown value: its count, multiplied when a chain stands before it (saturating).
int64_t CardItemValue(int32_t itemCount, int32_t multiple);

// Nanoseconds from `serverTime` to the next daily mini-game reset (RWT_SlotMachineReset), 0 when
// no reset is ever due; the short form reads the server time.
int64_t TimeToMiniGameReset(int64_t serverTime);
int64_t TimeToMiniGameReset();

}  // namespace rules
