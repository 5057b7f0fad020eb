// The standing rankings: the screen's kinds, what each asks the server, and the kind a
// reply's request stands for.
//
//   RankingRequestOf(eRankingInfoType::AllianceRankingByPower)   // {alliance, type 1}
//   KindOfRequest(false, 5)                                      // LordRankingByGreatman
#pragma once

#include <any>
#include <cstdint>
#include <optional>

namespace rules::GameUtils {

enum class eRankingInfoType : int32_t {
  LordRankingByTownLevel = 0,
  LordRankingByLordLevel = 1,
  LordRankingByPower = 2,
  LordRankingByKillCount = 3,
  AllianceRankingByPower = 4,
  AllianceRankingByKillCount = 5,
  LordRankingByGreatman = 6,
  WorldConquest_All = 7,
};

// The list the ranker decorations open on.
enum class RankerDecorationRankType : int32_t { Post = 0, Kill = 1, Power = 2, Popularity = 3 };

struct RankingRequest {
  bool alliance = false;     // RankingAllianceListBy rather than RankLordListBy
  uint16_t rankingType = 0;  // the request's RankingType
};

RankingRequest RankingRequestOf(eRankingInfoType kind);
// The screen kind of a request; nullopt for the lord types that are area rankings (or unknown).
std::optional<eRankingInfoType> KindOfRequest(bool alliance, uint16_t rankingType);
bool IsAllianceRanking(eRankingInfoType kind);

// A standing-ranking reply with the request it answers, as the page hook hands it on: the
// request a shared_ptr of ReqRankLordListBy_data or ReqRankingAllianceListBy_data, the result
// the matching reply.
struct RankingReply {
  std::any request;
  std::any result;
};

}  // namespace rules::GameUtils
