// Support troops on a held tile (fortress, wonder, ballista, town): how many units stand there,
// how many fit, and whether the tile is full, answered from the tile's list of staying marches.
// Lookups take the first matching march; nicknames and ids compare as exact strings.
//
//   int room = rules::GameUtils::GetMaxSupportUnitCount(list, holderNickname) -
//              rules::GameUtils::GetCurSupportUnitCount(list, holderNickname);
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace packet_client2continent {
struct OccupyingMarchInfo;
struct RspGetPalaceFieldObjDetailInfo_data;
}  // namespace packet_client2continent

namespace rules::GameUtils {

using OccupyingMarchList = std::vector<packet_client2continent::OccupyingMarchInfo>;

int GetMaxSupportUnitCount(const OccupyingMarchList& _MarchList,
                           std::string_view _OccupierLordNickname, int _MaxSupportUnitCount = 0);
int GetCurSupportUnitCount(const OccupyingMarchList& _MarchList,
                           std::string_view _OccupierLordNickname);
int64_t GetMySupportTroopCount(const OccupyingMarchList& _MarchList);
int64_t GetMyUnitCount(const OccupyingMarchList& _OccupyingMarchInfoList);

bool CheckFullMarch(int _MaxStayTroopCnt, const OccupyingMarchList& _OccupyingMarchInfoList);
// By the holder's own entry; false when the holder has none.
bool CheckFullMarch(std::string_view _OccupierLordID,
                    const OccupyingMarchList& _OccupyingMarchInfoList);
bool CheckFullMarchForAssebleLord(std::string_view _OccupierLordID,
                                  const OccupyingMarchList& _OccupyingMarchInfoList);
// No detail counts as full.
bool CheckFullMarch(const packet_client2continent::RspGetPalaceFieldObjDetailInfo_data* _Detail);

int CalcMaxMultiMarchJoinUnit();
// Not clamped at 0: an over-full embassy answers a negative room.
int CalcMarchUnitCountByOpponentEmbassy(int _MaxStayTroopCount, int _CurrentStayToopCount);

}  // namespace rules::GameUtils
