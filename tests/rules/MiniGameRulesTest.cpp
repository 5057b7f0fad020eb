/*
 * Checks the mini game rules: which ticket mode is played, which slot symbols are marked, how a
 * slot win is classed and how card multipliers add up. The tests pass hand-built rows straight to
 * the rule functions and compare the returned values, mostly by looping over small case tables.
 * They install no tables and touch no game state, so they can run in any order; the mode list they
 * share is constant.
 */
#include "rules/event/MiniGameRules.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

namespace nd = nDataTables;
using nd::ItemType;
using nd::MiniGameModeType;

// Value initialization zeroes the fields not set here. The game type is fixed to the slot machine,
// the type the lists below are built for.
nd::cMiniGame_Ticket MgMode(MiniGameModeType mode, int priority, ItemType item, int count) {
  nd::cMiniGame_Ticket t{};
  t.MiniGameType = nd::MiniGameType::MGT_SlotMachine;
  t.MiniGameModeType = mode;
  t.Priority = priority;
  t.ItemType = item;
  t.Count = count;
  return t;
}

// One row stands for one symbol at one exact count, so a symbol that pays for 3, 4 and 5 needs
// three rows.
nd::cSlotMachine_Reward MgReward(int symbol, int count) {
  nd::cSlotMachine_Reward r{};
  r.SlotMachineSymbolType = static_cast<nd::SlotMachineSymbolType>(symbol);
  r.SymbolCount = count;
  return r;
}

// The multiplier matters for multiplier cards and the count for item cards; callers pass 0 for the
// one that does not apply.
nd::cCardGame_SymbolMatchList MgCard(nd::CardGameWinType type, int multiple, int count) {
  nd::cCardGame_SymbolMatchList c{};
  c.CardGameWinType = type;
  c.MultipleValue = multiple;
  c.ItemCount = count;
  return c;
}

// Bonus first, then free, then normal; the listed order is scrambled so the sort matters.
const std::vector<nd::cMiniGame_Ticket> kMgModes = rules::MiniGameModes(
    {MgMode(MiniGameModeType::MGMT_SlotMachine_Normal, 3, ItemType::IT_SlotMachineTicket, 2),
     MgMode(MiniGameModeType::MGMT_SlotMachine_Bonus, 1, ItemType::IT_SlotMachineBonusGameTicket,
            1),
     MgMode(MiniGameModeType::MGMT_SlotMachine_Free, 2, ItemType::IT_SlotMachineFreeTicket, 1)},
    nd::MiniGameType::MGT_SlotMachine);

// A mode is affordable when the held count reaches the row's count. If none is, the normal mode is
// still returned, so a caller must look at the held count before playing.
TEST(MiniGameModes, TheFirstAffordableModeByPriorityElseNormal) {
  struct Case {
    std::map<ItemType, int64_t> held;
    bool keepLastSlot;
    MiniGameModeType mode;
    ItemType compared;
    int64_t heldCount;
  };
  const Case cases[] = {
      {{{ItemType::IT_SlotMachineBonusGameTicket, 1}, {ItemType::IT_SlotMachineFreeTicket, 3}},
       true,
       MiniGameModeType::MGMT_SlotMachine_Bonus,
       ItemType::IT_SlotMachineBonusGameTicket,
       1},
      {{{ItemType::IT_SlotMachineFreeTicket, 3}},
       true,
       MiniGameModeType::MGMT_SlotMachine_Free,
       ItemType::IT_SlotMachineFreeTicket,
       3},
      // One normal ticket, two needed: the slot machine compares with the last slot looked up.
      {{{ItemType::IT_SlotMachineTicket, 1}},
       true,
       MiniGameModeType::MGMT_SlotMachine_Normal,
       ItemType::IT_SlotMachineTicket,
       1},
      // The card game compares with an empty slot whatever is held.
      {{{ItemType::IT_SlotMachineTicket, 1}},
       false,
       MiniGameModeType::MGMT_SlotMachine_Normal,
       ItemType::IT_SlotMachineTicket,
       0},
      {{}, true, MiniGameModeType::MGMT_SlotMachine_Normal, ItemType::IT_SlotMachineTicket, 0},
  };
  for (const Case& c : cases) {
    const auto pick = rules::ChooseMiniGameMode(
        kMgModes, MiniGameModeType::MGMT_SlotMachine_Normal, c.keepLastSlot, [&c](ItemType t) {
          // An item missing from the map counts as zero held, which is how an empty inventory slot
          // appears to the rule.
          auto it = c.held.find(t);
          return it == c.held.end() ? int64_t{0} : it->second;
        });
    // Stops the test here if no mode came back, because the next line dereferences it.
    ASSERT_TRUE(pick.mode.has_value());
    EXPECT_EQ(pick.mode->MiniGameModeType, c.mode);
    EXPECT_EQ(pick.heldItem, c.compared);
    EXPECT_EQ(pick.heldCount, c.heldCount);
  }
  // Normal ahead of free in priority: nothing held leaves the last slot (free) unheld, so the
  // comparison and the cost icon take the chosen normal mode's empty slot.
  const auto normalFirst = rules::MiniGameModes(
      {MgMode(MiniGameModeType::MGMT_SlotMachine_Normal, 1, ItemType::IT_SlotMachineTicket, 1),
       MgMode(MiniGameModeType::MGMT_SlotMachine_Free, 2, ItemType::IT_SlotMachineFreeTicket, 2)},
      nd::MiniGameType::MGT_SlotMachine);
  const auto none = rules::ChooseMiniGameMode(normalFirst, MiniGameModeType::MGMT_SlotMachine_Normal,
                                              true, [](ItemType) { return int64_t{0}; });
  ASSERT_TRUE(none.mode.has_value());
  EXPECT_EQ(none.heldItem, ItemType::IT_SlotMachineTicket);
  EXPECT_EQ(none.heldCount, 0);
  // One free ticket of two: the held last slot is the one compared.
  const auto one = rules::ChooseMiniGameMode(
      normalFirst, MiniGameModeType::MGMT_SlotMachine_Normal, true,
      [](ItemType t) { return t == ItemType::IT_SlotMachineFreeTicket ? int64_t{1} : int64_t{0}; });
  // One ticket does not pay for the free mode, which needs two, yet its item is the one reported
  // because its slot was looked up last and is not empty.
  EXPECT_EQ(one.heldItem, ItemType::IT_SlotMachineFreeTicket);
  EXPECT_EQ(one.heldCount, 1);
}

TEST(SlotMachineMarks, OnlyAnExactCountOverAllCellsMarks) {
  // Symbol 3 has rows for 3, 4 and 5, symbol 1 only for 3 and symbol 2 only for 5. In the third
  // case below, the four 12s have no row and stay unmarked, and the result is in ascending order
  // although the 2s come first on the board.
  const std::vector<nd::cSlotMachine_Reward> rows = {MgReward(3, 5), MgReward(3, 4), MgReward(3, 3),
                                                     MgReward(1, 3), MgReward(2, 5)};
  struct Case {
    std::vector<uint16_t> symbols;
    std::vector<int> marked;
  };
  const Case cases[] = {
      {{3, 4, 5, 3, 6, 7, 3, 8, 9, 10, 11, 3, 4, 5, 6}, {3}},  // four wisemen
      {{3, 3, 3, 3, 3, 3, 1, 1, 1, 4, 5, 6, 7, 8, 9}, {1}},    // six: more than any row
      {{2, 2, 2, 2, 2, 1, 1, 1, 3, 3, 3, 12, 12, 12, 12}, {1, 2, 3}},
      {{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 3, 4, 5, 6, 7}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(rules::MatchedSlotSymbols(c.symbols, rows), c.marked);
}

TEST(SlotMachineResult, BonusPerReelAndTheBigWinThreshold) {
  // Fifteen entries make five reels of three cells, so reel r covers entries 3r to 3r + 2. The
  // single bonus symbol, 1, sits at entry 5.
  const std::vector<uint16_t> symbols = {3, 4, 5, 6, 7, 1, 8, 9, 10, 11, 3, 4, 5, 6, 7};
  EXPECT_FALSE(rules::ExistBonusSymbolAtSlot(symbols, 0));
  EXPECT_TRUE(rules::ExistBonusSymbolAtSlot(symbols, 1));  // entry 5 is reel 1, cell 2
  // Reel 5 would begin at entry 15, past the end, and yields false instead of reading there.
  EXPECT_FALSE(rules::ExistBonusSymbolAtSlot(symbols, 5));
  // Reaching the threshold is already a big win; one below it is a plain win, and zero is none.
  EXPECT_EQ(rules::SlotWinKindOf(500, 500), rules::SlotWinKind::BigWin);
  EXPECT_EQ(rules::SlotWinKindOf(499, 500), rules::SlotWinKind::Win);
  EXPECT_EQ(rules::SlotWinKindOf(0, 500), rules::SlotWinKind::None);
  const std::vector<packet_client2continent::InvenItem> rewards = {
      {6510, 300}, {6500, 1}, {6510, 200}};
  // Entries of the same item are added, 300 + 200, and item 6500 is ignored.
  EXPECT_EQ(rules::SumOfItem(rewards, 6510), 500);
}

TEST(CardGameChain, MultipliersRunUntilANonMultiplierCard) {
  using W = nd::CardGameWinType;
  const auto x2 = MgCard(W::CGWT_MultipleType, 2, 0);
  const auto x3 = MgCard(W::CGWT_MultipleType, 3, 0);
  const auto item = MgCard(W::CGWT_ItemType, 0, 10);
  const auto lose = MgCard(W::CGWT_LoseType, 0, 0);
  struct Case {
    std::vector<const nd::cCardGame_SymbolMatchList*> rows;
    // Each value is the sum of the multipliers directly before that card. For x2, x3, item this
    // gives 0, 2 and 2 + 3 = 5, a sum and not the product 6. Any other card ends the run, so a
    // card after it starts again at 0.
    std::vector<int32_t> chain;
  };
  const Case cases[] = {
      {{&x2, &x3, &item}, {0, 2, 5}},
      {{&x2, &item, &item}, {0, 2, 0}},
      {{&x2, &lose, &item}, {0, 2, 0}},
      {{&x2, nullptr, &item}, {0, 2, 0}},  // a card without a row breaks the run
  };
  for (const Case& c : cases) EXPECT_EQ(rules::CardChainMultipliers(c.rows), c.chain);
  EXPECT_EQ(rules::CardItemValue(10, 5), 50);
  // A chain value of 0 means no multiplier came before, so the card keeps its plain count of 10
  // instead of becoming worthless.
  EXPECT_EQ(rules::CardItemValue(10, 0), 10);
  // The product must be computed in 64 bits; two 32-bit maxima would overflow an int but fit an
  // int64_t.
  EXPECT_EQ(rules::CardItemValue(INT32_MAX, INT32_MAX), int64_t{INT32_MAX} * INT32_MAX);
}

}  // namespace
