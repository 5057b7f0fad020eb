// The holder operations that merge a newer list into what a holder already keeps.
#include <algorithm>
#include <unordered_set>

#include "core/FieldInfo.h"
#include "core/SmallHolders.h"
#include "protocol/FieldCommands.h"
#include "protocol/MarchRecords.h"
#include "protocol/SocialCommands.h"
#include "protocol/SocialRecords.h"

namespace core {

namespace pc = packet_client2continent;

namespace {

// A missing info pointer and a missing UUID both read as the empty string, which the functions
// below treat as the marker group's key. The fallback is static because the function returns a
// reference, which must outlive the call.
const std::string& GroupUUID(const ClaQuillTalkGroup& group) {
  static const std::string none;
  return group.QuillTalkGroupInfo && group.QuillTalkGroupInfo->GroupUUID
             ? *group.QuillTalkGroupInfo->GroupUUID
             : none;
}

// Groups without info or without a last message count as time 0, so they sort behind those with a
// positive time.
int64_t LastWriteTime(const ClaQuillTalkGroup& group) {
  const auto& info = group.QuillTalkGroupInfo;
  return info && info->LastMsg ? info->LastMsg->WriteTime : 0;
}

// Keeps the ids already in order where they are and adds new ones behind them in incoming order.
// With order [a, b] and marches b, c, c the result is [a, b, c]. A march without an id counts as
// "", which is added at most once.
template <class List, class UUIDOf>
void AppendUnknown(std::vector<std::string>& order, const List& marches, UUIDOf uuid) {
  std::unordered_set<std::string> known(order.begin(), order.end());
  for (const auto& march : marches) {
    const std::string id = uuid(march).value_or("");
    if (known.insert(id).second) order.push_back(id);
  }
}

}  // namespace

// Groups are matched by UUID, so those without one all match each other and a later one updates
// the first instead of adding a second marker.
void cQuilltalkInfo::AddMailQuillTalkGroup(const std::vector<ClaQuillTalkGroup>& groups) {
  for (const ClaQuillTalkGroup& group : groups) {
    auto held =
        std::find_if(claQuillTalkGroupList.begin(), claQuillTalkGroupList.end(),
                     [&](const ClaQuillTalkGroup& g) { return GroupUUID(g) == GroupUUID(group); });
    if (held == claQuillTalkGroupList.end())
      claQuillTalkGroupList.push_back(group);
    else
      held->QuillTalkGroupInfo = group.QuillTalkGroupInfo;  // keeps the mailbox's tick
  }
  // Stable, so groups with equal times keep their relative order from one merge to the next.
  std::stable_sort(claQuillTalkGroupList.begin(), claQuillTalkGroupList.end(),
                   [](const ClaQuillTalkGroup& a, const ClaQuillTalkGroup& b) {
                     const bool markerA = GroupUUID(a).empty(), markerB = GroupUUID(b).empty();
                     // Markers go ahead of all dated groups; the time is compared only when both
                     // or neither are markers.
                     if (markerA != markerB) return markerA;
                     return LastWriteTime(a) > LastWriteTime(b);
                   });
}

bool cQuilltalkInfo::HasGroupEndMarker() const {
  return std::any_of(claQuillTalkGroupList.begin(), claQuillTalkGroupList.end(),
                     [](const ClaQuillTalkGroup& g) { return GroupUUID(g).empty(); });
}

void cFieldInfo::AddSingleMarchUUIDListForMarchListSort(
    const std::vector<pc::SingleMarchInfo>& marches) {
  AppendUnknown(marchUUIDForMarchListSort, marches,
                [](const pc::SingleMarchInfo& m) { return m.MarchUUID; });
}

void cFieldInfo::AddMultiMarchUUIDListForMarchListSort(
    const std::vector<pc::MultiMarchInfo>& marches) {
  AppendUnknown(marchUUIDForMarchListSort, marches,
                [](const pc::MultiMarchInfo& m) { return m.MultiMarchUUID; });
}

// Keeps only ids found in either list of the reply. A null reply, or one with neither list, leaves
// live empty and so clears the whole order.
void cFieldInfo::RemoveMarchUUIDListForMarchListSort(const pc::RspMyMarchList_data* marches) {
  std::unordered_set<std::string> live;
  if (marches && marches->SingleInfoList) {
    for (const auto& m : *marches->SingleInfoList) live.insert(m.MarchUUID.value_or(""));
  }
  if (marches && marches->MultiInfoList) {
    for (const auto& m : *marches->MultiInfoList) live.insert(m.MultiMarchUUID.value_or(""));
  }
  std::erase_if(marchUUIDForMarchListSort,
                [&](const std::string& id) { return !live.contains(id); });
}

}  // namespace core
