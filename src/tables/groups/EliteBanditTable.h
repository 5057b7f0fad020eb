// Table group EliteBandit: its container and the records of its sheets.
// Readers: datatables::EliteBanditTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cBanditNest_Attribute(F) \
  F(int32_t, BanditNestLevel, NONE) \
  F(std::string, BanditNestImg, NONE) \
  F(std::string, BanditNestPrefabName, NONE) \
  F(int32_t, BanditNestDisplayStringKey, NONE) \
  F(int32_t, BanditNestAddLifeTimeSec, NONE)
// A grid: the row is the nest level and the column a distance step from 1 to 15. The steps are
// separate members, so a reader must map its step to a member name and handle 0 or 16, which have
// none.
#define NDT_REC_cBanditNest_CreatRate(F) \
  F(int32_t, BanditNestLevel, NONE) \
  F(float, Distance1, NONE) \
  F(float, Distance2, NONE) \
  F(float, Distance3, NONE) \
  F(float, Distance4, NONE) \
  F(float, Distance5, NONE) \
  F(float, Distance6, NONE) \
  F(float, Distance7, NONE) \
  F(float, Distance8, NONE) \
  F(float, Distance9, NONE) \
  F(float, Distance10, NONE) \
  F(float, Distance11, NONE) \
  F(float, Distance12, NONE) \
  F(float, Distance13, NONE) \
  F(float, Distance14, NONE) \
  F(float, Distance15, NONE)
// One level and bandit type per row. A level with three possible bandits takes three rows, so a
// search that stops at the first match sees only one of them.
#define NDT_REC_cBanditNest_EliteBandit(F) \
  F(int32_t, BanditNestLevel, NONE) \
  F(::nDataTables::EliteBanditType, EliteBanditType, NONE)
// EliteBanditType is also the first column of the Effect, Reward and Unit sheets, and so links a
// bandit's rows across the lists.
#define NDT_REC_cEliteBandit_Attribute(F) \
  F(::nDataTables::EliteBanditType, EliteBanditType, NONE) \
  F(int32_t, EliteBanditLevel, NONE) \
  F(std::string, EliteBanditImg, NONE) \
  F(std::string, EliteBanditTextureImg, NONE) \
  F(int32_t, EliteBanditLevelNameStringKey, NONE) \
  F(int32_t, EliteBanditNameStringKey, NONE)
// One effect per row. EffectValue is a float: a cell of 0.1 does not compare equal to the double
// literal 0.1, so compare with a float literal or a tolerance.
#define NDT_REC_cEliteBandit_Effect(F) \
  F(::nDataTables::EliteBanditType, EliteBanditType, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(float, EffectValue, NONE)
// Items and counts form pairs by name: BasicRewardItem3 goes with BasicRewardItem3Count. Every row
// has all five basic pairs, even for a bandit that gives fewer items, so a reader must tell filled
// slots from unused ones. WinFixRewardIDX stands alone, without a count.
#define NDT_REC_cEliteBandit_Reward(F) \
  F(::nDataTables::EliteBanditType, EliteBanditType, NONE) \
  F(::nDataTables::ItemType, BasicRewardItem1, NONE) \
  F(int32_t, BasicRewardItem1Count, NONE) \
  F(::nDataTables::ItemType, BasicRewardItem2, NONE) \
  F(int32_t, BasicRewardItem2Count, NONE) \
  F(::nDataTables::ItemType, BasicRewardItem3, NONE) \
  F(int32_t, BasicRewardItem3Count, NONE) \
  F(::nDataTables::ItemType, BasicRewardItem4, NONE) \
  F(int32_t, BasicRewardItem4Count, NONE) \
  F(::nDataTables::ItemType, BasicRewardItem5, NONE) \
  F(int32_t, BasicRewardItem5Count, NONE) \
  F(::nDataTables::ItemType, WinRewardItem, NONE) \
  F(int32_t, WinRewardItemCount, NONE) \
  F(::nDataTables::ItemType, WinAddRewardNeedItem, NONE) \
  F(int32_t, WinAddRewardNeedItemCount, NONE) \
  F(::nDataTables::ItemType, WinAddRewardItem, NONE) \
  F(int32_t, WinAddRewardItemCount, NONE) \
  F(int32_t, WinFixRewardIDX, NONE)
// One unit type per row, so a bandit's whole force is the sum over its rows: counts of 100, 50 and
// 25 make 175 units.
#define NDT_REC_cEliteBandit_Unit(F) \
  F(::nDataTables::EliteBanditType, EliteBanditType, NONE) \
  F(::nDataTables::UnitType, UnitType, NONE) \
  F(int32_t, UnitTypeCount, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_EliteBandit(SHEET, GATHER, PART) \
  SHEET(BanditNest_Attribute) \
  SHEET(BanditNest_CreatRate) \
  SHEET(BanditNest_EliteBandit) \
  SHEET(EliteBandit_Attribute) \
  SHEET(EliteBandit_Effect) \
  SHEET(EliteBandit_Reward) \
  SHEET(EliteBandit_Unit)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_EliteBandit)

class cEliteBanditTable {
 public:
  // Rows of different sheets are not joined here; a reader matches them itself by level or bandit
  // type.
  NDT_GROUP_LISTS(NDT_GROUP_EliteBandit)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
// The caller shares ownership, so a container it still holds stays valid even if the store lets go
// of it.
std::shared_ptr<nDataTables::cEliteBanditTable> EliteBanditTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cEliteBanditTable> table);
}  // namespace datatables
