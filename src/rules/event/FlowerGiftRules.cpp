/*
 * Computes the flower gift season's remaining times and looks up gift, share, passion and display
 * rows. The Remain functions take the record, period and time as arguments, while the GetRemain
 * forms feed them the held record, the table's period and the server clock. Remaining times never
 * go below 0, and a missing record also gives 0. Several lookups depend on the order of the table
 * rows. Row pointers lead into the tables and must not outlive them.
 */
#include "rules/event/FlowerGiftRules.h"

#include <algorithm>
#include <limits>

#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/EventCommands.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/RankingTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::GiftType;

namespace {

constexpr const char* kFlowerTexts = "String_UI_FlowerGift";

int64_t Now() {
  auto* t = core::services::Get<core::services::Transport>();
  return t ? t->CurServerTime() : 0;
}

// Null when either the holder or its record is missing; the Remain functions and
// FlowerGiftSeasonRuns accept that.
const pc::RspGetBouquetGiftInfo_data* Held() {
  return core::GameData::FlowerGift ? core::GameData::FlowerGift->timeInfo.get() : nullptr;
}

int64_t Left(int64_t target, int64_t now) { return std::max<int64_t>(0, target - now); }

// Adds seconds to a nanosecond tick, stopping at the largest value. The test subtracts from the
// maximum because the sum itself could overflow.
int64_t Plus(int64_t tick, int64_t sec) {
  const int64_t ns = ChangeSecToNanoSec(sec);
  if (ns > 0 && tick > std::numeric_limits<int64_t>::max() - ns)
    return std::numeric_limits<int64_t>::max();
  return tick + ns;
}

}  // namespace

// Falls back to a default FlowerPeriod when the table or its flower row is missing.
FlowerPeriod GetFlowerPeriod() {
  auto table = datatables::RankingTable();
  if (!table) return {};
  for (const auto& row : table->RankingGroup_Attribute)
    if (row.RepeatWorkType == nDataTables::RepeatWorkType::RWT_FlowerContentStartDate)
      return {row.UptimeTimeSec, row.EndDelayAddSec};
  return {};
}

int64_t RemainNextFlowerGift(const pc::RspGetBouquetGiftInfo_data* info, int64_t now) {
  return info ? Left(info->NextStartPopularRankEventTime, now) : 0;
}

// Counts to the end of the season including the end delay, whereas RemainFlowerGiftCheck leaves
// the delay out. With a start at 1000 s, an uptime of 600 s and a delay of 60 s, at 1620 s this
// gives 40 s and the other 0.
int64_t RemainCurFlowerGift(const pc::RspGetBouquetGiftInfo_data* info, const FlowerPeriod& period,
                            int64_t now) {
  if (!info) return 0;
  return Left(Plus(info->StartPopularRankEventTime, period.uptimeSec + period.endDelaySec), now);
}

int64_t RemainFlowerGiftCheck(const pc::RspGetBouquetGiftInfo_data* info,
                              const FlowerPeriod& period, int64_t now) {
  if (!info) return 0;
  return Left(Plus(info->StartPopularRankEventTime, period.uptimeSec), now);
}

int64_t GetRemainNextFlowerGiftNanoSec() { return RemainNextFlowerGift(Held(), Now()); }
int64_t GetRemainCurFlowerGiftNanoSec() {
  return RemainCurFlowerGift(Held(), GetFlowerPeriod(), Now());
}
int64_t GetRemainFlowerGiftCheckNanoSec() {
  return RemainFlowerGiftCheck(Held(), GetFlowerPeriod(), Now());
}

bool FlowerGiftSeasonRuns() {
  const auto* info = Held();
  return info && info->IsStartPopularRankEvent;
}

// The server's flag picks the text, not the clock, so the running text can appear with no time
// left.
std::string GetNextFlowerGiftTimeString() {
  if (FlowerGiftSeasonRuns())
    return LocalText(kFlowerTexts, 6, GetTimeTextUseNanoSec(GetRemainCurFlowerGiftNanoSec()));
  return LocalText(kFlowerTexts, 81, GetTimeTextUseNanoSec(GetRemainNextFlowerGiftNanoSec()));
}

const nDataTables::cGift_Attribute* FlowerGiftAttribute(GiftType type) {
  auto table = datatables::FlowerGiftTable();
  if (!table) return nullptr;
  for (const auto& row : table->Gift_Attribute)
    if (row.GiftType == type) return &row;
  return nullptr;
}

const nDataTables::cGift_Attribute* FlowerGiftAttributeOfItem(nDataTables::ItemType material) {
  auto table = datatables::FlowerGiftTable();
  if (!table) return nullptr;
  for (const auto& row : table->Gift_Attribute)
    if (row.GiftMaterialItemType == material) return &row;
  return nullptr;
}

// Keeps every row of the type in table order; a missing table gives an empty list.
std::vector<const nDataTables::cGift_SendDisplay*> FlowerSendRows(GiftType type) {
  std::vector<const nDataTables::cGift_SendDisplay*> out;
  auto table = datatables::FlowerGiftTable();
  if (!table) return out;
  for (const auto& row : table->Gift_SendDisplay)
    if (row.GiftType == type) out.push_back(&row);
  return out;
}

// The last row that qualifies wins, so the rows of a type must stand in ascending NeedItemCount.
// With needs of 10, 50 and 100, a count of 60 returns the row for 50; a count of 9 returns null.
const nDataTables::cGift_ManyGiftFunction* FlowerShareGrade(GiftType type, int64_t count) {
  auto table = datatables::FlowerGiftTable();
  if (!table) return nullptr;
  const nDataTables::cGift_ManyGiftFunction* found = nullptr;
  for (const auto& row : table->Gift_ManyGiftFunction)
    if (row.GiftType == type && count >= row.NeedItemCount) found = &row;
  return found;
}

// Stops at the first row above the points, which is the nearest one only if rows ascend by
// PassionPoint. Points equal to a threshold have passed it. Null means there is no higher
// threshold.
const nDataTables::cGift_PassionAttribute* NextPassionThreshold(int64_t points) {
  auto table = datatables::FlowerGiftTable();
  if (!table) return nullptr;
  for (const auto& row : table->Gift_PassionAttribute)
    if (row.PassionPoint > points) return &row;
  return nullptr;
}

int PassionGradeOf(int64_t points) {
  auto table = datatables::FlowerGiftTable();
  int grade = 0;
  if (!table) return grade;
  // Taking the maximum makes the row order irrelevant here, unlike in NextPassionThreshold. Points
  // below all thresholds leave grade 0.
  for (const auto& row : table->Gift_PassionAttribute)
    if (points >= row.PassionPoint) grade = std::max(grade, row.PassionGrade);
  return grade;
}

// Picks the last row whose BundleValue fits into the count, so ascending bundles give the largest
// fitting look.
const nDataTables::cGift_SendDisplay* FlowerHistoryLook(nDataTables::ItemType item, int64_t count) {
  auto table = datatables::FlowerGiftTable();
  if (!table) return nullptr;
  const nDataTables::cGift_SendDisplay* found = nullptr;
  for (const auto& row : table->Gift_SendDisplay)
    if (row.ItemType == item && row.BundleValue <= count) found = &row;
  return found;
}

int64_t FlowerPoints(int64_t count, int64_t perItem) {
  // Also keeps the division below from dividing by zero.
  if (count <= 0 || perItem <= 0) return 0;
  // Dividing the maximum first detects an overflow without performing it; the result then stays at
  // the maximum instead of wrapping.
  if (count > std::numeric_limits<int64_t>::max() / perItem)
    return std::numeric_limits<int64_t>::max();
  return count * perItem;
}

}  // namespace rules::GameUtils
