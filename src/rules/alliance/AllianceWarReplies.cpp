/*
 * Finds the start of a waiting rally and tidies war history and bookmark replies in place. Both
 * rally lookups flatten the war lists into one vector through Bases and take the first waiting
 * record from it; they differ only in whether that vector is sorted first. The functions that edit
 * a reply leave it alone when its list is absent.
 */
#include "rules/alliance/AllianceWarReplies.h"

#include <algorithm>
#include <vector>

#include "core/AllianceWarInfo.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/MarchRecords.h"
#include "rules/field/FieldCoordinates.h"

namespace rules::GameUtils {

namespace {

namespace pc = packet_client2continent;

// Every war list's common record, in list order.
template <class List>
void CollectBases(const std::optional<List>& list, std::vector<const pc::BaseMultiWarInfo*>& out) {
  if (!list) return;
  for (const auto& war : *list)
    if (war.BaseWarInfo) out.push_back(war.BaseWarInfo.get());
}

// The order of these calls decides which rally FirstWaitingRallyStartTick meets first. The
// pointers are borrowed from `wars` and must not outlive it.
std::vector<const pc::BaseMultiWarInfo*> Bases(const pc::AllianceMultiWarInfo& wars) {
  std::vector<const pc::BaseMultiWarInfo*> all;
  CollectBases(wars.TownWarList, all);
  CollectBases(wars.RaidMonsterWarList, all);
  CollectBases(wars.BanditNestWarList, all);
  CollectBases(wars.AllianceBuildingWarList, all);
  CollectBases(wars.PalaceWarList, all);
  CollectBases(wars.WonderWarList, all);
  CollectBases(wars.AlMonsterWarList, all);
  return all;
}

constexpr uint16_t kWaiting = 1;  // MMCS_Waiting

std::optional<int64_t> FirstWaiting(const std::vector<const pc::BaseMultiWarInfo*>& bases) {
  for (const auto* war : bases)
    if (war->MarchCurrentState == kWaiting) return war->MarchStartTick;
  return std::nullopt;
}

}  // namespace

std::optional<int64_t> WaitingRallyStartTick(const pc::AllianceMultiWarInfo& wars) {
  std::vector<const pc::BaseMultiWarInfo*> all = Bases(wars);
  // Sorting by descending start makes the first waiting record the latest one. With starts 50
  // (waiting), 90 (not waiting) and 70 (waiting), the result is 70.
  std::stable_sort(all.begin(), all.end(), [](const auto* a, const auto* b) {
    return a->MarchStartTick > b->MarchStartTick;
  });
  return FirstWaiting(all);
}

std::optional<int64_t> FirstWaitingRallyStartTick(const pc::AllianceMultiWarInfo& wars) {
  return FirstWaiting(Bases(wars));
}

void SortWarHistory(pc::RspAllianceWarHistoryList_data& rsp) {
  if (!rsp.WarList) return;
  // Stable, so wars with equal times keep their reply order.
  std::stable_sort(rsp.WarList->begin(), rsp.WarList->end(),
                   [](const auto& a, const auto& b) { return a.WarTime > b.WarTime; });
}

void SetDefaultBookmarkMsg(pc::RspGetAllianceBookmarkList_data& rsp, const std::string& text) {
  if (!rsp.BookmarkList) return;
  for (auto& mark : *rsp.BookmarkList)
    if (!mark.Msg || mark.Msg->empty()) mark.Msg = text;
}

bool CheckOnContinent(const std::vector<int32_t>& pos) {
  // The size is tested first, so the coordinate check only ever receives a pair.
  return pos.size() == 2 && CheckCorrectCoordinate(pos);
}

void DropStrayBookmarks(pc::RspGetAllianceBookmarkList_data& rsp) {
  if (!rsp.BookmarkList) return;
  // A mark with no position at all is dropped as well.
  std::erase_if(*rsp.BookmarkList,
                [](const pc::AllianceBookmark& b) { return !b.Pos || !CheckOnContinent(*b.Pos); });
}

}  // namespace rules::GameUtils
