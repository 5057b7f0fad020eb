// What the request hub needs of the game rules and the tables behind them: reset moments,
// constants, the alliance check, package offers, resource names, the building and first-popup
// display rows, the attendance rewards and the store address.
//
//   auto* rules = core::services::Get<core::services::HubRules>();
//   int64_t next = rules ? rules->GetNextResetTime(type, now) : INT64_MAX;
//
// Pure queries over the tables and GameData, except ClearFieldMarch. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/TownEnums.h"

namespace core::services {

// One row of the accumulated-attendance reward sheet.
struct AccumAttendRewardRow {
  int32_t EventNum = 0;
  int32_t PurposeCount = 0;
};

class HubRules {
 public:
  virtual ~HubRules() = default;

  // The next reset moment of the type strictly after `serverTime` (nanoseconds since 1970
  // UTC); INT64_MAX for a type without a repeat-period row, so it never comes due.
  virtual int64_t GetNextResetTime(nDataTables::RepeatWorkType type, int64_t serverTime) = 0;
  virtual int32_t GetConstIntValue(nDataTables::ConstValueType type) = 0;
  virtual bool CheckJoinAlliance() = 0;
  // The package group on sale now for the reason, or none.
  virtual std::optional<nDataTables::NormalCashPackageGroupType> CheckOpenPackage(
      nDataTables::BuyGoldActionType reason) = 0;
  virtual std::string GetResourceName(nDataTables::StackableType type) = 0;
  // The localized name of the building type (its display row's Building_Name), empty when
  // it has no row.
  virtual std::string GetBuildingName(nDataTables::BuildingType type) = 0;
  // The CastleLevel of the first first-popup display row of that type, or none.
  virtual std::optional<int32_t> FirstPopupCastleLevel(
      nDataTables::FirstRecommandPopupType type) = 0;
  virtual bool CheckRepresentativePackageState() = 0;
  virtual bool CheckGetSequentialReward() = 0;
  // The reward rows of the accumulated-attendance sheet, in sheet order.
  virtual std::vector<AccumAttendRewardRow> AccumAttendRewards() = 0;
  virtual std::string GetMarketAddress() = 0;
  // Forgets the marches seen in the field viewport.
  virtual void ClearFieldMarch() = 0;
};

}  // namespace core::services
