// The chat holder's merges: lines into a room, and the room's known id range.
#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>

#include "core/ChattingInfo.h"
#include "core/GameConst.h"
#include "engine/Log.h"
#include "protocol/SocialRecords.h"

namespace core {

namespace {

constexpr auto kDivider = static_cast<uint16_t>(nDataTables::ChattingMessageType::CMT_LoadingTime);
constexpr int64_t kEndMarker = std::numeric_limits<int64_t>::min();

// ID ascending; on equal IDs the date divider first.
bool Before(const ClaMessage& a, const ClaMessage& b) {
  if (a.ID != b.ID) return a.ID < b.ID;
  return a.ChatMessageType == kDivider && b.ChatMessageType != kDivider;
}

// A line is known by its id within its room; a date divider shares its line's id, so it is a
// key of its own.
using LineKey = std::pair<int64_t, bool>;
LineKey KeyOf(const ClaMessage& m) { return {m.ID, m.ChatMessageType == kDivider}; }

struct KeyHash {
  size_t operator()(const LineKey& k) const {
    return std::hash<int64_t>()(k.first) * 31 + static_cast<size_t>(k.second);
  }
};

std::vector<int64_t>& KnownIds(std::map<nDataTables::ChattingType, std::vector<int64_t>>& ids,
                               nDataTables::ChattingType type) {
  auto& pair = ids[type];
  if (pair.size() != 2) pair = {std::numeric_limits<int64_t>::max(), kEndMarker};
  return pair;
}

}  // namespace

void cChattingInfo::AddChattingMessage(std::vector<ClaMessage> lines,
                                       nDataTables::ChattingType type) {
  auto& room = Chats[type];
  if (lines.empty()) return;
  // A line sent again (the same id, in this page or already held) is kept once, as the later
  // copy says: neither shown twice nor lost.
  std::unordered_map<LineKey, std::pair<bool, size_t>, KeyHash> at;  // {in the room, index}
  at.reserve(room.size() + lines.size());
  for (size_t i = 0; i < room.size(); ++i) at.emplace(KeyOf(room[i]), std::pair{true, i});
  std::vector<ClaMessage> fresh;
  fresh.reserve(lines.size());
  size_t repeated = 0;
  for (ClaMessage& m : lines) {
    const auto [it, added] = at.emplace(KeyOf(m), std::pair{false, fresh.size()});
    if (added) {
      fresh.push_back(std::move(m));
      continue;
    }
    // Each page brings its days' dividers again: only a line sent twice is worth a word.
    if (!it->first.second) ++repeated;
    auto& [inRoom, index] = it->second;
    (inRoom ? room[index] : fresh[index]) = std::move(m);
  }
  if (repeated > 0)
    engine::log::Warning("chat: " + std::to_string(repeated) +
                         " lines sent again kept once, as last sent");
  lines = std::move(fresh);
  std::stable_sort(lines.begin(), lines.end(), Before);
  // A page of 20 into thousands: merge the two sorted runs instead of sorting them all again.
  const auto middle = static_cast<std::ptrdiff_t>(room.size());
  room.insert(room.end(), std::make_move_iterator(lines.begin()),
              std::make_move_iterator(lines.end()));
  std::inplace_merge(room.begin(), room.begin() + middle, room.end(), Before);
  const auto cap = static_cast<size_t>(std::max(1, GameConst::MaxChatSaveMessage));
  if (room.size() <= cap) return;
  // The oldest go (the end marker with them): the room's history starts again at the oldest
  // line kept, so paging back loads what was dropped.
  room.erase(room.begin(), room.begin() + static_cast<std::ptrdiff_t>(room.size() - cap));
  KnownIds(chattingFirstAndLastID, type)[0] = room.front().ID;
}

void cChattingInfo::SetChattingFirstAndLastID(
    const std::vector<packet_client2continent::ChattingMessage>& lines,
    nDataTables::ChattingType type) {
  auto& ids = KnownIds(chattingFirstAndLastID, type);
  for (const auto& m : lines) {
    ids[0] = std::min(ids[0], m.ID);
    ids[1] = std::max(ids[1], m.ID);
  }
}

int64_t cChattingInfo::FirstKnownID(nDataTables::ChattingType type) {
  return KnownIds(chattingFirstAndLastID, type)[0];
}

int64_t cChattingInfo::LastKnownID(nDataTables::ChattingType type) {
  return KnownIds(chattingFirstAndLastID, type)[1];
}

bool cChattingInfo::HasEndMarker(nDataTables::ChattingType type) const {
  const auto it = Chats.find(type);
  return it != Chats.end() && !it->second.empty() && it->second.front().ID == kEndMarker;
}

}  // namespace core
