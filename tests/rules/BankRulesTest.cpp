/*
 * Checks the bank's term states, the amount picker and the small figures behind the slider,
 * progress bar and payout. The state tests build a bank info packet and pass the current time in,
 * which lets them step across the end of a term by a single nanosecond. The amount cases run from
 * a table of wishes, limits and expected results. No test changes global state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "protocol/ItemShopCommands.h"
#include "rules/shop/BankRules.h"
#include "tables/groups/BankTable.h"
#include "tables/readers/ShopReaders.h"

namespace {

namespace pc = packet_client2continent;
using nDataTables::BankDepositDayType;
using rules::DepositState;
constexpr int64_t kBankEnd = 5'000'000'000'000LL;

// One row per term length, with just the term type filled in; the states asked for here come from
// the deposit and the time.
std::vector<nDataTables::cBank_Data> BankTerms() {
  std::vector<nDataTables::cBank_Data> rows(4);
  const BankDepositDayType types[] = {BankDepositDayType::BDDT_1Day, BankDepositDayType::BDDT_7Day,
                                      BankDepositDayType::BDDT_15Day,
                                      BankDepositDayType::BDDT_30Day};
  for (int i = 0; i < 4; ++i) rows[i].BankDepositDayType = types[i];
  return rows;
}

TEST(BankRules, TermStatesFollowTheDepositAndTheLock) {
  namespace G = rules::GameUtils;
  pc::RspGetBankInfo_data locked;
  locked.IsSavingsLock = true;
  // The lock closes only the one-day term.
  EXPECT_EQ(G::GetkDepositState(&locked, BankDepositDayType::BDDT_1Day, 0), DepositState::Close);
  EXPECT_EQ(G::GetkDepositState(&locked, BankDepositDayType::BDDT_7Day, 0),
            DepositState::CanSaving);
  // Without bank info there is no lock to apply, so even the one-day term is open.
  EXPECT_EQ(G::GetkDepositState(nullptr, BankDepositDayType::BDDT_1Day, 0),
            DepositState::CanSaving);

  pc::RspGetBankInfo_data running;
  running.SavingsType = static_cast<uint16_t>(BankDepositDayType::BDDT_7Day);
  running.SavingsGoldCoin = 1200;
  running.SavingsEndTime = kBankEnd;
  EXPECT_EQ(G::GetkDepositState(&running, BankDepositDayType::BDDT_7Day, kBankEnd - 1),
            DepositState::InProgress);
  EXPECT_EQ(G::GetkDepositState(&running, BankDepositDayType::BDDT_1Day, kBankEnd - 1),
            DepositState::CanNotSaving);
  // At the end itself the term has expired.
  EXPECT_EQ(G::GetkDepositState(&running, BankDepositDayType::BDDT_7Day, kBankEnd),
            DepositState::Expire);

  const auto terms = BankTerms();
  // The combined state reports the running term although the other three cannot be used. With the
  // lock on, the closed one-day term does not hide the terms that are still open.
  EXPECT_EQ(G::GetkBankAllDepositState(terms, &running, kBankEnd - 1), DepositState::InProgress);
  EXPECT_EQ(G::GetkBankAllDepositState(terms, &running, kBankEnd), DepositState::Expire);
  EXPECT_EQ(G::GetkBankAllDepositState(terms, &locked, 0), DepositState::CanSaving);
}

// The wish is first held to the range and the gold, then rounded to a step with halves going to
// the even one: 12.5 steps become 12 and 13.5 become 14. If rounding would pass the gold, as 14000
// does with 13700 held, the result drops to 13000. Gold below the minimum is offered whole, so the
// result can be under the minimum.
TEST(BankRules, SelectedAmountKeepsToRangeStepsAndGold) {
  struct Case {
    int64_t wish, gold;
    int32_t min, max, unit;
    int64_t amount;
  };
  const Case cases[] = {
      {1500, 1200, 1000, 1500, 1, 1200},   // opens at the gold held
      {1201, 1200, 1000, 1500, 1, 1200},   // plus stays
      {1199, 1200, 1000, 1500, 1, 1199},   // minus
      {99999, 5000, 1000, 1500, 1, 1500},  // clamped
      {1500, 900, 1000, 1500, 1, 900},     // all of too little gold
      {12345, 99999, 1000, 20000, 1000, 12000},
      {12500, 99999, 1000, 20000, 1000, 12000},  // half a step to even
      {13500, 99999, 1000, 20000, 1000, 14000},
      {13500, 13700, 1000, 20000, 1000, 13000},  // the gold, down to a step
  };
  for (const Case& c : cases)
    EXPECT_EQ(rules::BankSelectAmount(c.wish, c.gold, c.min, c.max, c.unit), c.amount)
        << c.wish << " with " << c.gold;
}

TEST(BankRules, SliderAndBarStayDefinedOnEmptyRanges) {
  // Both ends count as positions: (1500 - 1000) / 1 + 1 = 501.
  EXPECT_EQ(rules::BankSliderSteps(1000, 1500, 1), 501);
  EXPECT_EQ(rules::BankSliderValue(1250, 1000, 1500), 0.5f);
  // A range of no width gives 0 where the plain formula would divide by zero; a term of zero days
  // likewise counts as complete.
  EXPECT_EQ(rules::BankSliderValue(1250, 1000, 1000), 0.f);
  EXPECT_EQ(rules::BankTermProgress(0, 5), 1.f);
  EXPECT_FLOAT_EQ(rules::BankTermProgress(2, 86400LL * 1'000'000'000LL), 0.5f);
  // The rate is a whole percentage added to the deposit: 1500 + 75 = 1575.
  EXPECT_EQ(datatables::BankPayout(1500, 5), 1575);
  EXPECT_EQ(datatables::BankPayout(1200, 5), 1260);
}

}  // namespace
