// Table group Ranking: its container and the records of its sheets.
// Readers: datatables::RankingTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cRankDisplay(F) \
  F(int32_t, Rank, NONE) \
  F(std::string, RankSpriteName, NONE) \
  F(std::string, RankLabelColor, NONE) \
  F(std::string, MyRankLabelColor, NONE)
#define NDT_REC_cRanking_Attribute(F) \
  F(::nDataTables::ActionPointRankingType, ActionPointRankingType, NONE) \
  F(::nDataTables::ActionPointRankingGroupType, ActionPointRankingGroupType, NONE) \
  F(::nDataTables::ActionPointGroupType, ActionPointGroupType, NONE) \
  F(int32_t, AllianceJoinTimeLimit, NONE) \
  F(int32_t, RankDisplay, NONE)
#define NDT_REC_cRanking_Reward(F) \
  F(::nDataTables::ActionPointRankingType, ActionPointRankingType, NONE) \
  F(int32_t, ActionPointRanking, NONE) \
  F(int32_t, FixRewardIDX, NONE) \
  F(int32_t, RewardGroupIDX, NONE)
#define NDT_REC_cRankingGroup_Attribute(F) \
  F(::nDataTables::ActionPointRankingGroupType, ActionPointRankingGroupType, NONE) \
  F(::nDataTables::ActionPointType, ActionPointType, NONE) \
  F(int32_t, IsRanking, NONE) \
  F(::nDataTables::UserActionType, UserActionType, NONE) \
  F(std::string, RankingPurpose, NONE) \
  F(int32_t, FirstRunDelayDay, NONE) \
  F(int32_t, EventAllianceJoinTimeLimit, NONE) \
  F(::nDataTables::RepeatWorkType, RepeatWorkType, NONE) \
  F(int32_t, UptimeTimeSec, NONE) \
  F(int32_t, EndDelayAddSec, NONE) \
  F(::nDataTables::ItemType, TicketItem, NONE) \
  F(int32_t, TicketItemMaxcount, NONE) \
  F(int32_t, JoinFixRewardIDX, NONE)
#define NDT_REC_cRankingGroup_Display(F) \
  F(::nDataTables::ActionPointRankingGroupType, ActionPointRankingGroupType, NONE) \
  F(std::string, EventTexture, NONE) \
  F(int32_t, EventName, NONE) \
  F(int32_t, SummaryInfo, NONE) \
  F(int32_t, EventInfo, NONE) \
  F(int32_t, EventSpeech, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Ranking(SHEET, GATHER, PART) \
  SHEET(RankDisplay) \
  SHEET(Ranking_Attribute) \
  SHEET(Ranking_Reward) \
  SHEET(RankingGroup_Attribute) \
  SHEET(RankingGroup_Display)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Ranking)

// How a rank is drawn; ranks without a RankDisplay row get the plain look.
struct RankLook {
  std::string RankSpriteName = "rank_normal";
  std::string RankLabelColor = "FFFFFF";
  std::string MyRankLabelColor = "FFFFFF";
};

// One line of a ranking's reward popup: ranks FirstRank..LastRank share FixRewardIDX.
struct RankRewardEntry {
  int32_t FirstRank = 0;
  int32_t LastRank = 0;
  int32_t FixRewardIDX = 0;
  int32_t RewardGroupIDX = 0;
};

class cRankingTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Ranking)

  RankLook GetRankLook(int32_t rank) const;
  // The reward rows of the kind in sheet order, one entry per RewardGroupIDX with its first
  // row's reward; a later row of a listed group moves that entry's last rank.
  std::vector<RankRewardEntry> GetRankRewardEntries(ActionPointRankingType type) const;
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cRankingTable> RankingTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cRankingTable> table);
}  // namespace datatables
