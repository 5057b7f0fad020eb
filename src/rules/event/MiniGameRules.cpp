/*
 * Turns table rows and result lists handed in by the caller into small answers, without keeping
 * any state between calls. Mode choice is a chain: the game's rows are filtered and ordered first,
 * then the first affordable one wins. The slot-machine and card helpers work on a finished result
 * and do not call each other. Only the short reset form reaches for a service, the Transport
 * clock.
 */
#include "rules/event/MiniGameRules.h"

#include <algorithm>

#include "base/SaturatingCast.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "rules/text/TimeUtils.h"

namespace rules {

using nDataTables::cMiniGame_Ticket;

std::vector<cMiniGame_Ticket> MiniGameModes(const std::vector<cMiniGame_Ticket>& rows,
                                            nDataTables::MiniGameType game) {
  std::vector<cMiniGame_Ticket> out;
  for (const auto& r : rows)
    if (r.MiniGameType == game) out.push_back(r);
  // Rows of equal Priority keep their table order, which matters because ChooseMiniGameMode takes
  // the first mode that fits.
  std::stable_sort(out.begin(), out.end(),
                   [](const auto& a, const auto& b) { return a.Priority < b.Priority; });
  return out;
}

MiniGameModePick ChooseMiniGameMode(const std::vector<cMiniGame_Ticket>& modes,
                                    nDataTables::MiniGameModeType fallback, bool keepLastSlot,
                                    const std::function<int64_t(nDataTables::ItemType)>& held) {
  MiniGameModePick pick;
  for (const auto& m : modes) {
    // Overwritten on each turn, so after a loop without a match the pick describes the last mode's
    // item.
    pick.heldItem = m.ItemType;
    pick.heldCount = held ? held(m.ItemType) : 0;
    if (pick.heldCount >= m.Count) {
      pick.mode = m;
      return pick;
    }
  }
  // When no row carries the fallback type, `mode` stays empty and the held item ends as IT_None
  // below.
  for (const auto& m : modes)
    if (m.MiniGameModeType == fallback) {
      pick.mode = m;
      break;
    }
  // The last slot looked up is kept only when it is held; a slot not held stands for an empty
  // one of the chosen mode's item.
  if (!keepLastSlot || modes.empty() || pick.heldCount < 1) {
    pick.heldItem = pick.mode ? pick.mode->ItemType : nDataTables::ItemType::IT_None;
    pick.heldCount = 0;
  }
  return pick;
}

std::vector<int> MatchedSlotSymbols(const std::vector<uint16_t>& symbols,
                                    const std::vector<nDataTables::cSlotMachine_Reward>& rows) {
  std::vector<int> out;
  for (int s = 1; s <= kSlotMachineSymbolTypeCount; ++s) {
    // Counts over all reels, not per line: {3, 3, 3, 5} with a row for symbol 3 and SymbolCount 3
    // marks only 3.
    const auto n = std::count(symbols.begin(), symbols.end(), static_cast<uint16_t>(s));
    for (const auto& r : rows)
      if (static_cast<int>(r.SlotMachineSymbolType) == s && r.SymbolCount == n) {
        out.push_back(s);
        break;
      }
  }
  return out;
}

bool ExistBonusSymbolAtSlot(const std::vector<uint16_t>& symbols, int reel) {
  for (int k = 0; k < 3; ++k) {
    // Each reel owns three consecutive entries, so reel 2 covers 6, 7 and 8; entries past a short
    // list are skipped.
    const std::size_t i = static_cast<std::size_t>(reel * 3 + k);
    if (i < symbols.size() &&
        symbols[i] == static_cast<uint16_t>(nDataTables::SlotMachineSymbolType::SMST_Bonus))
      return true;
  }
  return false;
}

SlotWinKind SlotWinKindOf(int64_t crownCoins, int64_t bigWinCount) {
  // Tested before the threshold, so a result without coins is never a big win even if
  // `bigWinCount` is 0.
  if (crownCoins < 1) return SlotWinKind::None;
  return crownCoins < bigWinCount ? SlotWinKind::Win : SlotWinKind::BigWin;
}

int64_t SumOfItem(const std::vector<packet_client2continent::InvenItem>& items, uint16_t type) {
  int64_t sum = 0;
  for (const auto& i : items)
    if (i.ItemType == type) sum = base::SaturatingAdd(sum, i.ItemCount);
  return sum;
}

std::vector<int32_t> CardChainMultipliers(
    const std::vector<const nDataTables::cCardGame_SymbolMatchList*>& rows) {
  std::vector<int32_t> out;
  int32_t chain = 0;
  for (const auto* row : rows) {
    // Stored before the card's own row is counted: multipliers 2 and 3 followed by two plain cards
    // give 0, 2, 5, 0.
    out.push_back(chain);
    if (row && row->CardGameWinType == nDataTables::CardGameWinType::CGWT_MultipleType)
      chain = base::SaturatingAdd(chain, row->MultipleValue);
    else
      chain = 0;
  }
  return out;
}

int64_t CardItemValue(int32_t itemCount, int32_t multiple) {
  const int64_t count = itemCount;
  return multiple > 0 ? base::SaturatingMul(count, static_cast<int64_t>(multiple)) : count;
}

int64_t TimeToMiniGameReset(int64_t serverTime) {
  const base::DateTime next = GameUtils::GetNextResetDateTime(
      nDataTables::RepeatWorkType::RWT_SlotMachineReset, serverTime);
  // MaxValue stands for no coming reset; without this test it would turn into a huge remaining
  // time.
  if (next.Ticks() == base::DateTime::MaxValue().Ticks()) return 0;
  return std::max<int64_t>(0, next.ToServerTicks() - serverTime);
}

int64_t TimeToMiniGameReset() {
  const auto* net = core::services::Get<core::services::Transport>();
  return TimeToMiniGameReset(net ? net->CurServerTime() : 0);
}

}  // namespace rules
