/*
 * Maps screen kinds to request numbers and back through two hand-written switches, which must stay
 * mirror images. Lord and alliance numbers are separate series, so the flag is part of the key:
 * type 1 is the town level for lords but power for alliances.
 */
#include "rules/event/RankingKinds.h"

namespace rules::GameUtils {

RankingRequest RankingRequestOf(eRankingInfoType kind) {
  switch (kind) {
    case eRankingInfoType::LordRankingByTownLevel:
      return {false, 1};
    case eRankingInfoType::LordRankingByLordLevel:
      return {false, 2};
    case eRankingInfoType::LordRankingByPower:
      return {false, 3};
    case eRankingInfoType::LordRankingByKillCount:
      return {false, 4};
    case eRankingInfoType::AllianceRankingByPower:
      return {true, 1};
    case eRankingInfoType::AllianceRankingByKillCount:
      return {true, 2};
    case eRankingInfoType::LordRankingByGreatman:
      return {false, 5};
    case eRankingInfoType::WorldConquest_All:
      return {false, 10};
  }
  // Reached only by a value outside the enumeration; it yields a lord request of type 0, which
  // KindOfRequest answers with nullopt.
  return {};
}

std::optional<eRankingInfoType> KindOfRequest(bool alliance, uint16_t rankingType) {
  if (alliance) {
    if (rankingType == 1) return eRankingInfoType::AllianceRankingByPower;
    if (rankingType == 2) return eRankingInfoType::AllianceRankingByKillCount;
    return std::nullopt;
  }
  switch (rankingType) {
    case 1:
      return eRankingInfoType::LordRankingByTownLevel;
    case 2:
      return eRankingInfoType::LordRankingByLordLevel;
    case 3:
      return eRankingInfoType::LordRankingByPower;
    case 4:
      return eRankingInfoType::LordRankingByKillCount;
    case 5:
      return eRankingInfoType::LordRankingByGreatman;
    case 10:
      return eRankingInfoType::WorldConquest_All;
    default:
      return std::nullopt;
  }
}

// Derived from the request, so a new kind needs its entry there first.
bool IsAllianceRanking(eRankingInfoType kind) { return RankingRequestOf(kind).alliance; }

}  // namespace rules::GameUtils
