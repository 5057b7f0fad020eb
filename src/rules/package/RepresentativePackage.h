// The representative package: the one normal offer the main screen advertises. Candidates are
// the lord's showable offers with a representative row, grouped by sales group; the choice moves
// through a group by a saved position (per lord, in the device store) and restarts at the first
// group some minutes after the lord bought the advertised package.
//
//   auto chosen = rules::GameUtils::GetRepresentativePackage(/*skip*/ true, serverTick);
//   if (GameUtils::CheckIsRepresentativePackage(type))
//   GameUtils::SaveRepresentativePackageSchedule(tick);
//
// GetRepresentativePackage reads and writes the saved values; the hub stores what it returns in
// core::CashPackageHolders::RepresentativePackage.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/CashPackageHolders.h"
#include "protocol/QuestEventRecords.h"
#include "tables/groups/CashPackageTable.h"

namespace core {

// One candidate; defined here beside the rules, its fields being table rows.
struct RepresentativePackageDataGroup {
  packet_client2continent::NormalCashPackageInfo PackageInfo;
  nDataTables::cNormalCashPackage PackageData;
  nDataTables::cNormalCashPackageDisplay DisplayData;
  nDataTables::cRepresentativePackage_Data RepresentationData;
  nDataTables::cRepresentativePackageDisplay RepresentationDisplay;
};

}  // namespace core

namespace rules::GameUtils {

using RepresentativePackagePtr = std::shared_ptr<const core::RepresentativePackageDataGroup>;

std::map<int, std::vector<core::RepresentativePackageDataGroup>>
GetShowableeRepresentativePackageDic();
// The next choice; `serverTick` is the tick a restart stores and measures from.
RepresentativePackagePtr GetRepresentativePackage(bool _skipNextPackage, int64_t serverTick);
RepresentativePackagePtr GetRepresentativePackage(bool _skipNextPackage);
bool CheckRepresentativePackageResetTime(int64_t serverTick);
bool CheckRepresentativePackageResetTime();
bool CheckRepresentativePackageState();
bool CheckIsRepresentativePackage(int _packageType);

int GetRepresentativePackageCurOrder();
int GetRepresentativePackageCurGroup();
void SaveRepresentativePackageInfo(int _order, int _group);
void SaveRepresentativePackageSchedule(int64_t _tick);
int64_t GetRepresentativePackageSchedule();

}  // namespace rules::GameUtils
