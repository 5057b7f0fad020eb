/*
 * Answers how many units stand on a held tile by summing the unit counts of its staying marches
 * that pass an owner test. A nickname or lord id splits the list into the holder's marches and
 * everyone else's, and the answers differ in which side they count. Capacity comes from the lord's
 * own march limit, the caller, or the holder's entry in the list. Nothing is stored between calls;
 * each answer is worked out from the list or detail passed in.
 */
#include "rules/march/MarchSupport.h"

#include <algorithm>

#include "protocol/CoreRecords.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/WorldContentCommands.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/hero/UnitRules.h"
#include "rules/town/Capacities.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;

namespace {

std::string_view Nick(const pc::OccupyingMarchInfo& m) {
  return m.LordNickname ? std::string_view(*m.LordNickname) : std::string_view();
}
// A missing id reads as empty, so it equals an empty holder id. The view points into the march
// record and must not outlive the list.
std::string_view Lord(const pc::OccupyingMarchInfo& m) {
  return m.LordUUID ? std::string_view(*m.LordUUID) : std::string_view();
}
// Sums in 64 bits, since several marches can add up past a single count's range; a march without a
// unit list adds 0.
int64_t Units(const pc::OccupyingMarchInfo& m) {
  int64_t sum = 0;
  if (m.Units)
    for (const auto& u : *m.Units) sum += u.Count;
  return sum;
}
template <class Pred>
int64_t UnitsWhere(const OccupyingMarchList& list, Pred pred) {
  int64_t sum = 0;
  for (const auto& m : list)
    if (pred(m)) sum += Units(m);
  return sum;
}
const pc::OccupyingMarchInfo* ByLord(const OccupyingMarchList& list, std::string_view id) {
  for (const auto& m : list)
    if (Lord(m) == id) return &m;
  return nullptr;
}

}  // namespace

// The first source that applies wins: my own once-per-march limit when the tile has no holder or
// is mine, then a non-zero limit from the caller, then the holder's entry. With none of these the
// room is 0.
int GetMaxSupportUnitCount(const OccupyingMarchList& list, std::string_view holder,
                           int _MaxSupportUnitCount) {
  if (holder.empty() || CheckMeUseLordNickname(holder)) return GetOnceMarchMaxUnitCount();
  if (_MaxSupportUnitCount != 0) return _MaxSupportUnitCount;
  for (const auto& m : list)
    if (Nick(m) == holder) return m.MaxStayTroopCnt;
  return 0;
}

int GetCurSupportUnitCount(const OccupyingMarchList& list, std::string_view holder) {
  if (holder.empty()) return 0;
  if (CheckMeUseLordNickname(holder))
    return static_cast<int>(
        UnitsWhere(list, [&](const pc::OccupyingMarchInfo& m) { return Nick(m) == holder; }));
  return static_cast<int>(
      UnitsWhere(list, [&](const pc::OccupyingMarchInfo& m) { return Nick(m) != holder; }));
}

// Stops at my first march, while GetMyUnitCount adds up all of mine.
int64_t GetMySupportTroopCount(const OccupyingMarchList& list) {
  for (const auto& m : list)
    if (CheckMeUseLordID(Lord(m))) return Units(m);
  return 0;
}

int64_t GetMyUnitCount(const OccupyingMarchList& list) {
  return UnitsWhere(list,
                    [](const pc::OccupyingMarchInfo& m) { return CheckMeUseLordID(Lord(m)); });
}

bool CheckFullMarch(int _MaxStayTroopCnt, const OccupyingMarchList& list) {
  return GetUnitCount(&list) >= _MaxStayTroopCnt;
}

// The holder's own units don't use up the limit: at a limit of 1000, guests with 600 and 400 fill
// the tile whatever the holder has there.
bool CheckFullMarch(std::string_view holderID, const OccupyingMarchList& list) {
  const auto* h = ByLord(list, holderID);
  if (!h) return false;
  const std::string_view id = Lord(*h);
  return UnitsWhere(list, [&](const pc::OccupyingMarchInfo& m) { return Lord(m) != id; }) >=
         h->MaxStayTroopCnt;
}

// The mirror of the check above: only the holder's own marches count against the limit.
bool CheckFullMarchForAssebleLord(std::string_view holderID, const OccupyingMarchList& list) {
  const auto* h = ByLord(list, holderID);
  if (!h) return false;
  const std::string_view id = Lord(*h);
  return UnitsWhere(list, [&](const pc::OccupyingMarchInfo& m) { return Lord(m) == id; }) >=
         h->MaxStayTroopCnt;
}

bool CheckFullMarch(const pc::RspGetPalaceFieldObjDetailInfo_data* detail) {
  if (!detail) return true;
  const std::string_view holder =
      detail->OccupierLordUUID ? std::string_view(*detail->OccupierLordUUID) : std::string_view();
  // Without a list nobody stands there, so the tile is full only when its limit is 0 or less.
  if (!detail->OccupyingMarchInfoList) return 0 >= detail->MaxStayTroopCnt;
  return UnitsWhere(*detail->OccupyingMarchInfoList, [&](const pc::OccupyingMarchInfo& m) {
           return Lord(m) != holder;
         }) >= detail->MaxStayTroopCnt;
}

int CalcMaxMultiMarchJoinUnit() {
  return std::min(GetMaxMultiMarchJoinUnit(), GetOnceMarchMaxUnitCount());
}

// With a march limit of 800, 2000 places and 1500 taken, the answer is 500.
int CalcMarchUnitCountByOpponentEmbassy(int _MaxStayTroopCount, int _CurrentStayToopCount) {
  return std::min(GetOnceMarchMaxUnitCount(), _MaxStayTroopCount - _CurrentStayToopCount);
}

}  // namespace rules::GameUtils
