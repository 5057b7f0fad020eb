// The local server's gem costs against the shipped sheets: every cost row of the sample lord's
// slot equipment names the materials and resources the client's own rules take for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "core/Resmanager.h"
#include "engine/Resources.h"
#include "rules/hero/SlotEquipmentCrafting.h"
#include "support/GameDataReset.h"
#include "tables/DataTables.h"

namespace {

namespace fs = std::filesystem;
namespace G = rules::GameUtils;
using nDataTables::SlotEquipItemType;
using F = nDataTables::SlotEquipmentFunctionType;

// The resource and fixture paths start from CLIENT_SOURCE_DIR; if it is unset, the working
// directory is used.
fs::path GemSourceDir() {
  const char* source = std::getenv("CLIENT_SOURCE_DIR");
  return fs::path(source ? source : ".");
}

using Pairs = std::map<int, int64_t>;

// Sums the counts per type, so neither row order nor a repeated type affects the comparison. A
// missing key reads as 0, and the 64-bit default keeps large amounts whole.
Pairs FixturePairs(const base::Json& list, const char* type, const char* count) {
  Pairs out;
  for (const auto& e : list) out[e.value(type, 0)] += e.value(count, int64_t{0});
  return out;
}

template <class List>
Pairs ItemPairs(const List& items) {
  Pairs out;
  for (const auto& i : items) out[i.ItemType] += i.ItemCount;
  return out;
}

// Zero amounts are dropped here but kept by FixturePairs, so a fixture row that lists a resource
// with amount 0 would not match.
template <class List>
Pairs ResourcePairs(const List& resources) {
  Pairs out;
  for (const auto& r : resources)
    if (r.Amount > 0) out[r.Type] += r.Amount;
  return out;
}

TEST(SampleSlotEquipment, TheServersCostRowsAreTheSheetsOwn) {
  engine::Resources shipped{GemSourceDir() / "resources/3_AssetBundle"};
  // `shipped` is local to this test, so the earlier pointer is kept and put back at the end; the
  // global one must not outlive what it points to.
  const engine::Resources* previous = core::Resmanager::BuiltInResources();
  core::Resmanager::SetBuiltInResources(&shipped);
  // Drops tables left by earlier tests, so that the rules read the shipped sheets.
  datatables::DataTables::instance().Reset();
  test::ScopedGameDataReset reset;
  std::ifstream in(GemSourceDir() / "devserver/fixtures/sample_lord.json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // An unreadable file leaves the text empty, and parsing that throws, so the test fails here.
  const base::Json lord = base::Json::parse(text.str());
  const base::Json& costs = lord.at("slotEquipment").at("costs");
  // With no rows the loop would compare nothing and still pass.
  ASSERT_FALSE(costs.empty());
  int checked = 0;
  for (const auto& c : costs) {
    const std::string fn = c.at("function");
    const auto type = static_cast<SlotEquipItemType>(c.value("EquipItemType", 0));
    const int grade = c.value("Grade", 0), level = c.value("Level", 0);
    SCOPED_TRACE(fn + " " + std::to_string(static_cast<int>(type)) + " " + std::to_string(grade) +
                 " " + std::to_string(level));
    const Pairs items = FixturePairs(c.at("items"), "ItemType", "ItemCount");
    const Pairs resources = FixturePairs(c.at("resources"), "Type", "Amount");
    if (fn == "unlock") {
      EXPECT_EQ(items, ItemPairs(G::GetSlotEQCraftUnLockNeedMaterialItemList(type, grade)));
      // Unlocking and crafting are priced at level 1 whatever level the row carries; levelUp and
      // upGrade pass the row's own level.
      EXPECT_EQ(resources,
                ResourcePairs(G::GetSlotEQFunctionCost(type, grade, 1, F::SEFT_CraftUnLock)));
    } else if (fn == "craft") {
      EXPECT_EQ(items, ItemPairs(G::GetSlotEQCraftNeedMaterialItemList(type, grade)));
      EXPECT_EQ(resources, ResourcePairs(G::GetSlotEQFunctionCost(type, grade, 1, F::SEFT_Craft)));
    } else if (fn == "levelUp") {
      EXPECT_EQ(items, ItemPairs(G::GetSlotEQLevelUpNeedMaterialItemList(type, grade, level)));
      EXPECT_EQ(resources,
                ResourcePairs(G::GetSlotEQFunctionCost(type, grade, level, F::SEFT_UpLevel)));
    } else if (fn == "upGrade") {
      EXPECT_EQ(items, ItemPairs(G::GetSlotEQUpGradeNeedMaterialItemList(type, grade)));
      EXPECT_EQ(resources,
                ResourcePairs(G::GetSlotEQFunctionCost(type, grade, level, F::SEFT_UpGrade)));
    } else if (fn == "decomposition") {
      // Only the items are compared for this function, not the row's resources.
      EXPECT_EQ(items, ItemPairs(G::GetSlotEQDecompositionItemList(type, grade, level)));
    } else {
      // An unknown name fails the test but lets the remaining rows be checked.
      ADD_FAILURE() << "no function " << fn;
    }
    ++checked;
  }
  EXPECT_EQ(checked, static_cast<int>(costs.size()));
  // The tables go before the resources are switched back, so later tests do not see the shipped
  // sheets.
  datatables::DataTables::instance().Reset();
  core::Resmanager::SetBuiltInResources(previous);
}

}  // namespace
