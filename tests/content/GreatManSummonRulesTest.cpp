// What the summon panels and the dictionary decide from their rows: when a free summon is due
// and what a waiting panel counts down to, and the dictionary's order (no town characters, top
// grade first, then class, then type; no buy condition counts as class 0), and the size and
// depth of a main-figure cell by its distance from the centre.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/greatmen/GreatManChange.h"
#include "content/greatmen/GreatManDictionary.h"
#include "content/greatmen/GreatManSummon.h"
#include "tables/DataTables.h"
#include "tables/groups/GreatmanTable.h"

namespace {

using content::CheckFreeSummon;
using nDataTables::GreatmanFragmentSummonType;
using nDataTables::GreatManGroupType;
using nDataTables::GreatManType;

constexpr int64_t kRuleSec = 1'000'000'000LL;

TEST(GreatManSummonRules, FreeSummonStateAndCountdownTarget) {
  const auto normal = GreatmanFragmentSummonType::GFST_Normal;
  const auto rare = GreatmanFragmentSummonType::GFST_Rare;
  const int64_t now = 10'000 * kRuleSec;
  struct Case {
    GreatmanFragmentSummonType kind;
    int64_t last;
    int64_t used;
    int64_t reset;
    bool free;
    int64_t target;
  };
  for (const Case c : {
           // Regenerated with summons left: free (the rare kind always has its one).
           Case{rare, now - 90'000 * kRuleSec, 0, 0, true, 0},
           Case{normal, now - 400 * kRuleSec, 4, now + 50 * kRuleSec, true, 0},
           // Every free summon used: the daily reset, though the regeneration has passed.
           Case{normal, now - 400 * kRuleSec, 5, now + 50 * kRuleSec, false, now + 50 * kRuleSec},
           // Regeneration later than the reset: the reset comes first.
           Case{normal, now - 100 * kRuleSec, 1, now + 50 * kRuleSec, false, now + 50 * kRuleSec},
           Case{normal, now - 100 * kRuleSec, 1, now + 900 * kRuleSec, false, now + 200 * kRuleSec},
           // The rare kind waits for its own regeneration only.
           Case{rare, now - 3'600 * kRuleSec, 0, now + 1, false, now + 82'800 * kRuleSec},
           // Exactly at the regeneration end is not yet free.
           Case{rare, now - 86'400 * kRuleSec, 0, 0, false, now},
       }) {
    const int32_t max = c.kind == rare ? 1 : 5;
    const int32_t regen = c.kind == rare ? 86'400 : 300;
    const auto s = CheckFreeSummon(c.kind, c.last, c.used, max, regen, now, c.reset);
    EXPECT_EQ(s.freeGachaAble, c.free) << c.last << " " << c.used;
    if (!c.free) {
      EXPECT_EQ(s.target, c.target) << c.last << " " << c.used;
    }
  }
  // The rare kind's maximum is never compared: a row of 0 still regenerates its free summon.
  EXPECT_TRUE(CheckFreeSummon(rare, now - 90'000 * kRuleSec, 0, 0, 86'400, now, 0).freeGachaAble);
}

TEST(GreatManSummonRules, DictionaryOrderSkipsTownCharactersAndSortsByGradeClassType) {
  auto men = std::make_shared<nDataTables::cGreatmanTable>();
  auto attribute = [&](GreatManType t, int maxGrade) {
    men->Greatman_Attribute.emplace_back();
    men->Greatman_Attribute.back().GreatManType = t;
    men->Greatman_Attribute.back().MaxGreatmanGrade = maxGrade;
  };
  auto buy = [&](GreatManType t, GreatManGroupType g) {
    men->GreatmanGet_BuyCondition.emplace_back();
    men->GreatmanGet_BuyCondition.back().GreatManType = t;
    men->GreatmanGet_BuyCondition.back().GreatManGroupType = g;
  };
  attribute(GreatManType::GMT_Greatman04, 4);
  attribute(GreatManType::GMT_Elder, 9);  // a town character, never listed
  attribute(GreatManType::GMT_Greatman03, 5);
  attribute(GreatManType::GMT_Greatman02, 5);
  attribute(GreatManType::GMT_Greatman01, 5);
  attribute(GreatManType::GMT_Greatman05, 5);  // no buy condition: class 0
  buy(GreatManType::GMT_Greatman03, GreatManGroupType(1));
  buy(GreatManType::GMT_Greatman02, GreatManGroupType(2));
  buy(GreatManType::GMT_Greatman01, GreatManGroupType(2));
  buy(GreatManType::GMT_Greatman04, GreatManGroupType(1));
  datatables::Install(men);
  EXPECT_EQ(content::DictionaryOrder(),
            (std::vector<GreatManType>{GreatManType::GMT_Greatman05, GreatManType::GMT_Greatman03,
                                       GreatManType::GMT_Greatman01, GreatManType::GMT_Greatman02,
                                       GreatManType::GMT_Greatman04}));
  datatables::DataTables::instance().Reset();
}

TEST(GreatManSummonRules, ChangeCellsGrowTowardTheCentre) {
  struct Case {
    float d;
    int width, depth;
  };
  for (const Case c : {Case{0.0f, 580, 30}, Case{0.1f, 580, 30}, Case{640.0f, 450, 10},
                       Case{900.0f, 450, 10}, Case{320.0f, 515, 20}}) {
    const auto s = content::GreatManChangeScaleAt(c.d, 640.0f, 10);
    EXPECT_EQ(s.width, c.width) << c.d;
    EXPECT_EQ(s.depth, c.depth) << c.d;
  }
}

}  // namespace
