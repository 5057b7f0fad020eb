// The flower gift season's clock and the gift sheets' lookups.
//
//   int64_t left = rules::GameUtils::GetRemainNextFlowerGiftNanoSec();     // 0 once started
//   std::string season = rules::GameUtils::GetNextFlowerGiftTimeString();  // for the popups
//   const auto* grade = rules::GameUtils::FlowerShareGrade(GFT_Flower, 100);  // may be null
//
// Times are server ticks in nanoseconds, every remaining time clamped at 0. The forms taking a
// schedule and a period row are pure; the short forms read GameData::FlowerGift, the first
// `RWT_FlowerContentStartDate` ranking group row and the server clock. Without a schedule or
// a period row the season has no length (0).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/groups/FlowerGiftTable.h"

namespace packet_client2continent {
struct RspGetBouquetGiftInfo_data;
struct LordBouquetGiftHistoryInfo;
}  // namespace packet_client2continent

namespace rules::GameUtils {

struct FlowerPeriod {
  int64_t uptimeSec = 0;
  int64_t endDelaySec = 0;
};
// The period row's length and end delay (both 0 without the row).
FlowerPeriod GetFlowerPeriod();

int64_t RemainNextFlowerGift(const packet_client2continent::RspGetBouquetGiftInfo_data* info,
                             int64_t now);
int64_t RemainCurFlowerGift(const packet_client2continent::RspGetBouquetGiftInfo_data* info,
                            const FlowerPeriod& period, int64_t now);
int64_t RemainFlowerGiftCheck(const packet_client2continent::RspGetBouquetGiftInfo_data* info,
                              const FlowerPeriod& period, int64_t now);

int64_t GetRemainNextFlowerGiftNanoSec();
int64_t GetRemainCurFlowerGiftNanoSec();
int64_t GetRemainFlowerGiftCheckNanoSec();
// A season runs now (no notice: the hub's form opens the countdown).
bool FlowerGiftSeasonRuns();
// Key 6 with the time left of the running season, else key 81 with the time to the next one.
std::string GetNextFlowerGiftTimeString();

const nDataTables::cGift_Attribute* FlowerGiftAttribute(nDataTables::GiftType type);
const nDataTables::cGift_Attribute* FlowerGiftAttributeOfItem(nDataTables::ItemType material);
std::vector<const nDataTables::cGift_SendDisplay*> FlowerSendRows(nDataTables::GiftType type);
// The announcement a bundle of `count` reaches: the last qualifying row of its type, or null.
const nDataTables::cGift_ManyGiftFunction* FlowerShareGrade(nDataTables::GiftType type,
                                                            int64_t count);
// The first passion threshold above `points` (table order), or null past the last.
const nDataTables::cGift_PassionAttribute* NextPassionThreshold(int64_t points);
// The passion grade `points` reach: the highest row at or below them, 0 below the first.
int PassionGradeOf(int64_t points);
// The bundle look of a history entry: the last display row of its item not above its count.
const nDataTables::cGift_SendDisplay* FlowerHistoryLook(nDataTables::ItemType item, int64_t count);
// `count` items at `perItem` points each, in 64 bits and saturating.
int64_t FlowerPoints(int64_t count, int64_t perItem);

}  // namespace rules::GameUtils
