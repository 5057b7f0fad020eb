/*
 * Filters the lord's voucher schedules and held states by the cash-package sheets and a clock, and
 * resolves voucher texts, pictures and buffs. A voucher type is first turned into its group, and
 * the group row then gives the castle range, the prerequisite group and the bundle mark. The forms
 * taking `now` do the filtering; those without it pass the transport's server time, and the Check
 * forms ask whether the resulting list is empty. Schedules and states are handed out as copies,
 * while buffs are handed out as pointers into the town's own list. Popup offers build on the
 * buyable list, so they inherit its conditions.
 */
#include "rules/package/VoucherRules.h"

#include <algorithm>

#include "core/Debug.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/ItemShopCommands.h"
#include "rules/package/PackageRows.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/EffectTable.h"
#include "text/QorLocal.h"
#include "widgets/Sprite.h"

namespace rules::GameUtils {

namespace {

using namespace nDataTables;
using namespace package_rows;
namespace pc = packet_client2continent;

// Without a transport the clock reads 0, so an entry with a positive end or expiry time counts as
// still open.
int64_t VoucherServerTick() {
  const auto* net = core::services::Get<core::services::Transport>();
  return net ? net->CurServerTime() : 0;
}

// Level 0 stands for town info that is not there yet, which keeps out every group whose minimum
// level is 1 or more.
int VoucherCastleLevel() {
  const auto& town = core::GameData::MyTownInfo;
  return town ? town->GetCastleLevel() : 0;
}

// A reference is returned, so the empty list is static: it has to outlive the call when the holder
// is null.
const std::vector<pc::VoucherCashPackageScheduleInfo>& MySchedules() {
  static const std::vector<pc::VoucherCashPackageScheduleInfo> kNone;
  const auto& limit = core::GameData::LimitCashPackageList;
  return limit ? Listed(limit->VoucherCashPackageList) : kNone;
}

// Nothing is filtered here. Ended and expired states can be among these, and each caller applies
// its own tests.
const std::vector<pc::LordVoucherCashPackageState>& MyStates() {
  static const std::vector<pc::LordVoucherCashPackageState> kNone;
  const auto& limit = core::GameData::LimitCashPackageList;
  return limit ? Listed(limit->VoucherCashPackageStateList) : kNone;
}

// The group of a voucher type, or none (logged) when the sheet lacks the row.
std::optional<int> GroupOf(int type) {
  if (const auto* v = VoucherCashPackageRow(type)) {
    return static_cast<int>(v->VoucherCashPackageGroupType);
  }
  // Written on every failed lookup, so one missing row can be logged several times during a single
  // buyable pass.
  core::Debug::Log("voucher rules: no voucher row for type " + std::to_string(type));
  return std::nullopt;
}

}  // namespace

const cVoucherCashPackage* VoucherCashPackageRow(int type) {
  return FirstOfType(datatables::CashPackageTable()->VoucherCashPackage,
                     &cVoucherCashPackage::VoucherCashPackageType, type);
}
const cVoucherCashPackageGroup* VoucherCashPackageGroupRow(int group) {
  return FirstOfType(datatables::CashPackageTable()->VoucherCashPackageGroup,
                     &cVoucherCashPackageGroup::VoucherCashPackageGroupType, group);
}
const cVoucherCashPackageDisplay* VoucherCashPackageDisplayRow(int type) {
  return FirstOfType(datatables::CashPackageTable()->VoucherCashPackageDisplay,
                     &cVoucherCashPackageDisplay::VoucherCashPackageType, type);
}

// Neither IsEnd nor the expiry is tested, so an ended package still answers. The pointer leads
// into the held list; use it before that list is replaced.
const LordVoucherCashPackageState* MyVoucherPackageState(int type) {
  for (const auto& s : MyStates()) {
    if (s.VoucherCashPackageType == type) return &s;
  }
  return nullptr;
}

// A schedule is buyable when it has not ended, the castle level fits its group, the prerequisite
// group has been held if one is named, and no package of its own group is running. The output
// keeps the order of the schedule list.
std::vector<VoucherCashPackageScheduleInfo> GetBuyableVoucherPackage(int64_t now) {
  std::vector<VoucherCashPackageScheduleInfo> out;
  const int castle = VoucherCastleLevel();
  const auto& states = MyStates();
  // Matches by group, not by type, so another type of the same group counts too. With runningOnly
  // set, ended states are passed over; a state whose type has no voucher row never matches.
  auto heldOfGroup = [&](int group, bool runningOnly) {
    return std::any_of(states.begin(), states.end(), [&](const auto& s) {
      if (runningOnly && s.IsEnd) return false;
      const auto g = GroupOf(s.VoucherCashPackageType);
      return g && *g == group;
    });
  };
  for (const auto& s : MySchedules()) {
    // The end tick itself still counts: at now = 500 a schedule ending at 500 stays and one ending
    // at 499 is dropped.
    if (s.EndTime < now) continue;
    const auto group = GroupOf(s.VoucherCashPackageType);
    if (!group) continue;
    const auto* g = VoucherCashPackageGroupRow(*group);
    if (!g) {
      core::Debug::Log("voucher rules: no group row " + std::to_string(*group));
      continue;
    }
    // Both bounds are inclusive: for a range of 5 to 10, levels 5 and 10 pass while 4 and 11 do
    // not.
    if (castle < g->TownLevelMin || castle > g->TownLevelMax) continue;
    // Zero means no prerequisite. Otherwise an ended package of the needed group is enough,
    // because the lookup passes false for runningOnly.
    const int needed = static_cast<int>(g->LimitBuyConditionPackageGroup);
    if (needed != 0 && !heldOfGroup(needed, false)) continue;
    // A running package blocks its group even past its expiry, until the server ends it.
    if (heldOfGroup(*group, true)) continue;
    out.push_back(s);
  }
  return out;
}
std::vector<VoucherCashPackageScheduleInfo> GetBuyableVoucherPackage() {
  return GetBuyableVoucherPackage(VoucherServerTick());
}
bool CheckBuyableVoucherPackage() { return !GetBuyableVoucherPackage().empty(); }

// The expiry tick is still inside the period. IsTakeToday is used as held and is not worked out
// from `now`, so the answer is as fresh as the state list.
std::vector<LordVoucherCashPackageState> GetReceiveableVouncherPackage(int64_t now) {
  std::vector<LordVoucherCashPackageState> out;
  for (const auto& s : MyStates()) {
    if (s.ExpireTime >= now && !s.IsEnd && !s.IsTakeToday) out.push_back(s);
  }
  return out;
}
std::vector<LordVoucherCashPackageState> GetReceiveableVouncherPackage() {
  return GetReceiveableVouncherPackage(VoucherServerTick());
}
bool CheckReceiveableVoucherPackage() { return !GetReceiveableVouncherPackage().empty(); }

// The same test as for receiving but without IsTakeToday, so a package stays on show after today's
// share was taken.
std::vector<LordVoucherCashPackageState> GetShowableBuyVoucherPackage(int64_t now) {
  std::vector<LordVoucherCashPackageState> out;
  for (const auto& s : MyStates()) {
    if (s.ExpireTime >= now && !s.IsEnd) out.push_back(s);
  }
  return out;
}
std::vector<LordVoucherCashPackageState> GetShowableBuyVoucherPackage() {
  return GetShowableBuyVoucherPackage(VoucherServerTick());
}
bool CheckShowableBuyVoucherPackage() { return !GetShowableBuyVoucherPackage().empty(); }

// Counts calendar days, not spans of 24 hours, so a purchase just before midnight UTC is on day 2
// just after it. Bought on day 100 and read on day 102 gives 3. Bought on day 364 and read on day
// 2 of the next year gives 2 + 365 - 364 + 1 = 4. The year itself is not compared, so the result
// holds for spans under a year.
int GetReceiveDayNum(int64_t buyTime, int64_t now) {
  const int b = ConvertNanoToUTCDateTime(buyTime).DayOfYear();
  int n = ConvertNanoToUTCDateTime(now).DayOfYear();
  // Always 365, also after a leap year: the server counts the same way.
  if (b > n) n += 365;
  return n - b + 1;
}
// Counts from the first state of the type, even an ended one. Real day numbers start at 1, so 0
// can only mean that the type is not held.
int GetReceiveDayNum(VoucherCashPackageType type, int64_t now) {
  const auto* s = MyVoucherPackageState(static_cast<int>(type));
  return s ? GetReceiveDayNum(s->BuyTime, now) : 0;
}
int GetReceiveDayNum(VoucherCashPackageType type) {
  return GetReceiveDayNum(type, VoucherServerTick());
}

// Works on the list passed in and applies no time or castle test, so the caller decides which
// schedules qualify.
std::vector<VoucherCashPackageScheduleInfo> GetVoucherCashPackageScheduleInfoListSameGroup(
    const std::vector<VoucherCashPackageScheduleInfo>& list, VoucherCashPackageGroupType group) {
  std::vector<VoucherCashPackageScheduleInfo> out;
  for (const auto& s : list) {
    const auto g = GroupOf(s.VoucherCashPackageType);
    if (g && *g == static_cast<int>(group)) out.push_back(s);
  }
  // Ordered by the number of the voucher type; being stable, the sort leaves two schedules of one
  // type in their incoming order.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
    return a.VoucherCashPackageType < b.VoucherCashPackageType;
  });
  return out;
}

// Narrows the buyable schedules to the groups that have a row for this popup, then sorts them by
// display order.
std::vector<VoucherCashPackageScheduleInfo> GetBuyableVoucherPackageListByBuyPopupType(
    VoucherPackageBuyPopup popup, int64_t now) {
  const auto& rows = datatables::CashPackageTable()->VoucherCashPackage_BuyPopup;
  auto named = [&](int group) {
    return std::any_of(rows.begin(), rows.end(), [&](const auto& r) {
      return r.VoucherPackageBuyPopup == popup &&
             static_cast<int>(r.VoucherCashPackageGroupType) == group;
    });
  };
  auto order = [&](int group) {
    const auto* r =
        FirstOfType(rows, &cVoucherCashPackage_BuyPopup::VoucherCashPackageGroupType, group);
    return r ? r->DisplayOrder : 0;
  };
  // The sort key is kept beside each schedule, so the sheet is searched once per entry and not on
  // every comparison. Keys 2, 1, 2 come out as 1 and then the two 2s in their buyable order.
  std::vector<std::pair<int, VoucherCashPackageScheduleInfo>> keyed;
  for (const auto& s : GetBuyableVoucherPackage(now)) {
    const auto g = GroupOf(s.VoucherCashPackageType);
    if (g && named(*g)) keyed.emplace_back(order(*g), s);
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<VoucherCashPackageScheduleInfo> out;
  for (auto& [k, s] : keyed) out.push_back(std::move(s));
  return out;
}
std::vector<VoucherCashPackageScheduleInfo> GetBuyableVoucherPackageListByBuyPopupType(
    VoucherPackageBuyPopup popup) {
  return GetBuyableVoucherPackageListByBuyPopupType(popup, VoucherServerTick());
}
// `out` is written only on success; on false the caller's value is left as it was.
bool GetBuyableVoucherPackageByBuyPopupType(VoucherPackageBuyPopup popup,
                                            VoucherCashPackageScheduleInfo& out) {
  auto list = GetBuyableVoucherPackageListByBuyPopupType(popup);
  if (list.empty()) return false;
  out = list.front();
  return true;
}
bool CheckBuyableVoucherPackageByBuyPopupType(VoucherPackageBuyPopup popup) {
  return !GetBuyableVoucherPackageListByBuyPopupType(popup).empty();
}

namespace {
// The buff id a voucher display row leads to; none without its attribute row.
std::optional<uint16_t> BuffIdOf(const cVoucherBuff_Display& row) {
  // The display row names an effect group, and the first attribute row of that group gives the id.
  // It is narrowed to 16 bits to compare with the ids of held buffs.
  const auto& attrs = datatables::EffectTable()->Buff_Attribute;
  auto a = std::find_if(attrs.begin(), attrs.end(), [&](const cBuff_Attribute& r) {
    return r.BuffEffectGroupType == row.BuffEffectGroupType;
  });
  if (a == attrs.end()) {
    core::Debug::Log("voucher rules: no buff attribute for group " +
                     std::to_string(static_cast<int>(row.BuffEffectGroupType)));
    return std::nullopt;
  }
  return static_cast<uint16_t>(a->BuffEffectIDType);
}
}  // namespace

// Use the pointers before the buff list changes, since adding or erasing entries can move the
// others. The result is empty while any part of the town's buff info is absent.
std::vector<Buff*> GetActiveVoucherPackageBuffList() {
  std::vector<Buff*> out;
  auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyBuffEffectInfo_data || !town->MyBuffEffectInfo_data->BuffEffectInfo) {
    return out;
  }
  auto& list = town->MyBuffEffectInfo_data->BuffEffectInfo->BuffList;
  if (!list) return out;
  // The display sheet drives the loop, so results come in sheet order and not in buff-list order.
  // Two rows leading to the same id yield the same pointer twice.
  for (const auto& row : datatables::EffectTable()->VoucherBuff_Display) {
    const auto id = BuffIdOf(row);
    if (!id) continue;
    auto it =
        std::find_if(list->begin(), list->end(), [&](const Buff& b) { return b.BuffID == *id; });
    if (it != list->end()) out.push_back(&*it);
  }
  return out;
}
bool CheckActiveBuffVoucherPackage() { return !GetActiveVoucherPackageBuffList().empty(); }

namespace {
const cVoucherBuff_Display* DisplayOfBuff(uint16_t buffId) {
  for (const auto& row : datatables::EffectTable()->VoucherBuff_Display) {
    // An empty optional never equals a number, so rows without an attribute row drop out here
    // without a separate test. When several rows lead to one id, the first wins.
    if (BuffIdOf(row) == buffId) return &row;
  }
  return nullptr;
}
}  // namespace

VoucherCashPackageType VoucherTypeOfBuff(uint16_t buffId) {
  const auto* row = DisplayOfBuff(buffId);
  return row ? row->VoucherCashPackageType : VoucherCashPackageType::VCPT_None;
}
std::string VoucherBuffPackageIcon(uint16_t buffId) {
  const auto* row = DisplayOfBuff(buffId);
  return row ? row->PackageIcon : std::string();
}

// A missing voucher row or group row reads as not a bundle.
bool CheckSelectPeriodVoucherPackage(VoucherCashPackageType type) {
  const auto group = GroupOf(static_cast<int>(type));
  const auto* g = group ? VoucherCashPackageGroupRow(*group) : nullptr;
  return g && g->IsPackageBundle == 1;
}

// The sprite keeps its current picture when the type has no display row.
void SetSelectPeriodVoucherSprite(widgets::UISprite* sprite, VoucherCashPackageType type) {
  const auto* d = VoucherCashPackageDisplayRow(static_cast<int>(type));
  if (sprite && d) sprite->SetSpriteName(d->IconName);
}
std::string GetVoucherPackageTexture(VoucherCashPackageType type) {
  const auto* d = VoucherCashPackageDisplayRow(static_cast<int>(type));
  return d ? d->PackageTexture : std::string();
}
// PackageName is passed to the text lookup and not shown as it stands. Without a display row the
// name is empty.
std::string GetVoucherPackageName(VoucherCashPackageType type) {
  const auto* d = VoucherCashPackageDisplayRow(static_cast<int>(type));
  return d ? text::QorLocal::Format("String_Name_CashPackage", d->PackageName) : std::string();
}
std::string GetVoucherPackageExplain(VoucherCashPackageType type) {
  const auto* d = VoucherCashPackageDisplayRow(static_cast<int>(type));
  return d ? text::QorLocal::Format("String_Explain_CashPackage", d->PackageExplain)
           : std::string();
}

}  // namespace rules::GameUtils
