// The fountain of the goddess and the two time-driven town rewards as pure rules: the gold price
// of a paid prayer, the bonus box's state, which remaining-prayers text the header shows, the
// next play-time step to unlock, and whether a tip is ready.
//
//   int gold = rules::GameUtils::FountainPrayPrice(paidToday);   // 2, 4, 6 ... at most 50
//   auto box = rules::GameUtils::FountainBoxSprite(info, grade1); // "icon_DailyMission_BoxClose"
//
// Records may be absent: a missing fountain record counts as an empty day.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"

namespace packet_client2continent {
struct RspGetFountainInfo_data;
}
namespace nDataTables {
struct cFountainOfGoddess_MileageData;
struct cPlaytimeReward_Attribute;
}  // namespace nDataTables

namespace rules::GameUtils {

// (paid prayers of the resource today + 1) x the step, clamped to 0..the highest price.
int32_t FountainPrayPrice(int32_t paidToday);
int32_t FountainPrayPrice(int32_t paidToday, int32_t step, int32_t highest);

// Free prayers of the day and from items together.
int32_t FountainFreePrayCount(const packet_client2continent::RspGetFountainInfo_data& info);
// A free prayer is used next: free ones left and the day's limit not reached.
bool FountainNextPrayIsFree(const packet_client2continent::RspGetFountainInfo_data& info);
// The count of a resource in a per-resource list (0 when missing).
int32_t FountainCountOf(const packet_client2continent::RspGetFountainInfo_data& info, bool paid,
                        nDataTables::StackableType type);
// Adds one prayer of the resource to the list (an entry of 1 when missing); the new count.
int32_t FountainAddPray(packet_client2continent::RspGetFountainInfo_data& info, bool paid,
                        nDataTables::StackableType type);

// The grade row with MileageIDX 1, or none.
const nDataTables::cFountainOfGoddess_MileageData* FountainFirstGrade();
// The box sprite: taken today, below grade 1 (or no grade 1 at all), or ready to open.
std::string FountainBoxSprite(const packet_client2continent::RspGetFountainInfo_data& info,
                              const nDataTables::cFountainOfGoddess_MileageData* grade1);
// The bonus may be claimed: not taken today and grade 1 reached.
bool FountainBonusClaimable(const packet_client2continent::RspGetFountainInfo_data& info,
                            const nDataTables::cFountainOfGoddess_MileageData* grade1);
// The gauge's fill: points / grade 1's points (empty without grade 1, full at 0 points needed).
float FountainGauge(const packet_client2continent::RspGetFountainInfo_data& info,
                    const nDataTables::cFountainOfGoddess_MileageData* grade1);

// The header text's key and its number: 20003 with the free count (raised by the free-wish
// effect), or 20004 with the prayers left today.
struct FountainRemainText {
  int32_t key = 0;
  int32_t value = 0;
};
FountainRemainText FountainRemain(const packet_client2continent::RspGetFountainInfo_data& info);

// The play-time step the timer unlocks now, if any: after the last ready one (or the last
// collected), once the day's seconds reach its row's threshold.
std::optional<nDataTables::PlayTimeRewardType> NextPlayTimeStep(
    const std::vector<const nDataTables::cPlaytimeReward_Attribute*>& rows,
    const std::vector<nDataTables::PlayTimeRewardType>& ready, int32_t lastCollected,
    int32_t dailyPlaytimeSec);
// The timer has nothing left to unlock today.
bool PlayTimeStepsDone(const std::vector<const nDataTables::cPlaytimeReward_Attribute*>& rows,
                       const std::vector<nDataTables::PlayTimeRewardType>& ready,
                       int32_t lastCollected);
// A tip is ready: never tipped and played the cool-down, or the cool-down passed since the last.
bool TipRewardReady(int64_t lastTipTime, int32_t dailyPlaytimeSec, int64_t serverTime,
                    int32_t coolTimeSec);

}  // namespace rules::GameUtils
