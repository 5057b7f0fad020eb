// Which voucher packages the lord can buy, receive today or still shows, the receive day of a
// package, what a buy popup offers, and which of the lord's buffs come from vouchers.
//
//   for (const auto& s : rules::GameUtils::GetBuyableVoucherPackage()) ...
//   int day = GameUtils::GetReceiveDayNum(VoucherCashPackageType::VCPT_Daily_Gold_1);
//
// They read GameData's voucher lists, the castle level and the cash-package and effect sheets.
// The forms taking `now` are the rules; the others read the server tick. A schedule or state
// without its voucher or group row is skipped and logged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/CoreRecords.h"
#include "protocol/QuestEventRecords.h"
#include "tables/groups/CashPackageTable.h"

namespace widgets {
class UISprite;
}

namespace rules::GameUtils {

using packet_client2continent::Buff;
using packet_client2continent::LordVoucherCashPackageState;
using packet_client2continent::VoucherCashPackageScheduleInfo;

const nDataTables::cVoucherCashPackage* VoucherCashPackageRow(int type);
const nDataTables::cVoucherCashPackageGroup* VoucherCashPackageGroupRow(int group);
const nDataTables::cVoucherCashPackageDisplay* VoucherCashPackageDisplayRow(int type);
// The lord's first state of a type; null when none is held.
const LordVoucherCashPackageState* MyVoucherPackageState(int type);

std::vector<VoucherCashPackageScheduleInfo> GetBuyableVoucherPackage(int64_t now);
std::vector<VoucherCashPackageScheduleInfo> GetBuyableVoucherPackage();
bool CheckBuyableVoucherPackage();

std::vector<LordVoucherCashPackageState> GetReceiveableVouncherPackage(int64_t now);
std::vector<LordVoucherCashPackageState> GetReceiveableVouncherPackage();
bool CheckReceiveableVoucherPackage();

std::vector<LordVoucherCashPackageState> GetShowableBuyVoucherPackage(int64_t now);
std::vector<LordVoucherCashPackageState> GetShowableBuyVoucherPackage();
bool CheckShowableBuyVoucherPackage();

// 1 on the purchase day; the year's turn always adds 365. 0 for a type not held.
int GetReceiveDayNum(int64_t buyTime, int64_t now);
int GetReceiveDayNum(nDataTables::VoucherCashPackageType type, int64_t now);
int GetReceiveDayNum(nDataTables::VoucherCashPackageType type);

std::vector<VoucherCashPackageScheduleInfo> GetVoucherCashPackageScheduleInfoListSameGroup(
    const std::vector<VoucherCashPackageScheduleInfo>& list,
    nDataTables::VoucherCashPackageGroupType group);

std::vector<VoucherCashPackageScheduleInfo> GetBuyableVoucherPackageListByBuyPopupType(
    nDataTables::VoucherPackageBuyPopup popup, int64_t now);
std::vector<VoucherCashPackageScheduleInfo> GetBuyableVoucherPackageListByBuyPopupType(
    nDataTables::VoucherPackageBuyPopup popup);
// The first schedule on offer for the popup; false when there is none.
bool GetBuyableVoucherPackageByBuyPopupType(nDataTables::VoucherPackageBuyPopup popup,
                                            VoucherCashPackageScheduleInfo& out);
bool CheckBuyableVoucherPackageByBuyPopupType(nDataTables::VoucherPackageBuyPopup popup);

// Pointers into the lord's own buff list, so a caller can find and remove them there.
std::vector<Buff*> GetActiveVoucherPackageBuffList();
bool CheckActiveBuffVoucherPackage();
// The voucher type whose display row leads to a buff id; VCPT_None for none.
nDataTables::VoucherCashPackageType VoucherTypeOfBuff(uint16_t buffId);
// The icon of the voucher display row that leads to a buff id; empty for none.
std::string VoucherBuffPackageIcon(uint16_t buffId);

bool CheckSelectPeriodVoucherPackage(nDataTables::VoucherCashPackageType type);

void SetSelectPeriodVoucherSprite(widgets::UISprite* sprite,
                                  nDataTables::VoucherCashPackageType type);
std::string GetVoucherPackageTexture(nDataTables::VoucherCashPackageType type);
std::string GetVoucherPackageName(nDataTables::VoucherCashPackageType type);
std::string GetVoucherPackageExplain(nDataTables::VoucherCashPackageType type);

}  // namespace rules::GameUtils
