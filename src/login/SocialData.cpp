#include "login/SocialData.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>

#include "core/ChattingInfo.h"
#include "core/GameData.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/MarchRecords.h"
#include "rules/text/TimeUtils.h"

namespace login {

namespace {

using nDataTables::ChattingType;
constexpr auto kDivider = static_cast<uint16_t>(nDataTables::ChattingMessageType::CMT_LoadingTime);
constexpr int64_t kStartOfHistory = std::numeric_limits<int64_t>::min();

bool IsDivider(const pc::ChattingMessage& m) { return m.ChatMessageType == kDivider; }

std::vector<int64_t>& KnownIds(ChattingType type) {
  auto& ids = core::GameData::ChattingInfo->chattingFirstAndLastID[type];
  if (ids.size() != 2)
    ids = {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()};
  return ids;
}

// Every war list's common record, in list order.
template <class List>
void CollectBases(const std::optional<List>& list, std::vector<const pc::BaseMultiWarInfo*>& out) {
  if (!list) return;
  for (const auto& war : *list)
    if (war.BaseWarInfo) out.push_back(war.BaseWarInfo.get());
}

}  // namespace

void SortChattingMessages(std::vector<pc::ChattingMessage>& lines) {
  std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
    if (a.ID != b.ID) return a.ID < b.ID;
    return IsDivider(a) && !IsDivider(b);
  });
}

std::vector<pc::ChattingMessage> AddChattingMessageForLoadingTime(
    std::vector<pc::ChattingMessage> lines) {
  if (lines.empty()) return lines;
  SortChattingMessages(lines);
  const size_t count = lines.size();
  // Every text the list holds, dividers added on the way included: a set keeps a full chat
  // history (thousands of lines) from being scanned once per line.
  std::unordered_set<std::string> texts;
  for (const auto& m : lines)
    if (m.Msg) texts.insert(*m.Msg);
  int previousDay = 0;
  for (size_t i = 0; i < count; ++i) {
    const int64_t id = lines[i].ID;
    const int64_t sendTime = lines[i].SendTime;
    if (id == kStartOfHistory || IsDivider(lines[i])) continue;
    const int day = rules::GameUtils::ConvertNanoToLocalDateTime(sendTime).Day();
    if (day != previousDay) {
      std::string date = rules::GameUtils::GetTimeTextUseNanoSec4(sendTime);
      if (texts.insert(date).second) {
        pc::ChattingMessage divider;
        divider.ID = id;
        divider.ChatMessageType = kDivider;
        divider.Msg = std::move(date);
        lines.push_back(std::move(divider));
      }
    }
    previousDay = day;
  }
  SortChattingMessages(lines);
  return lines;
}

void SetChattingFirstAndLastID(const std::vector<pc::ChattingMessage>& lines, ChattingType type) {
  auto& ids = KnownIds(type);
  for (const auto& m : lines) {
    ids[0] = std::min(ids[0], m.ID);
    ids[1] = std::max(ids[1], m.ID);
  }
}

int64_t FirstKnownChatID(ChattingType type) { return KnownIds(type)[0]; }

void ClearChattingFirstAndLastIDs() {
  for (ChattingType type : {ChattingType::CTT_Continent, ChattingType::CTT_Alliance})
    core::GameData::ChattingInfo->chattingFirstAndLastID[type] = {
        std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()};
}

void AddChattingMessage(std::vector<pc::ChattingMessage>& room,
                        const std::vector<pc::ChattingMessage>& lines) {
  if (lines.empty()) return;
  auto key = [](const pc::ChattingMessage& m) { return std::pair(m.ID, m.ChatMessageType); };
  std::set<std::pair<int64_t, uint16_t>> held;
  for (const auto& h : room) held.insert(key(h));
  for (const auto& m : lines)
    if (held.insert(key(m)).second) room.push_back(m);
  SortChattingMessages(room);
}

std::optional<int64_t> WaitingRallyStartTick(const pc::AllianceMultiWarInfo& wars) {
  std::vector<const pc::BaseMultiWarInfo*> all;
  CollectBases(wars.TownWarList, all);
  CollectBases(wars.RaidMonsterWarList, all);
  CollectBases(wars.BanditNestWarList, all);
  CollectBases(wars.AllianceBuildingWarList, all);
  CollectBases(wars.PalaceWarList, all);
  CollectBases(wars.WonderWarList, all);
  CollectBases(wars.AlMonsterWarList, all);
  std::stable_sort(all.begin(), all.end(), [](const auto* a, const auto* b) {
    return a->MarchStartTick > b->MarchStartTick;
  });
  constexpr uint16_t kWaiting = 1;  // MMCS_Waiting
  for (const auto* war : all)
    if (war->MarchCurrentState == kWaiting) return war->MarchStartTick;
  return std::nullopt;
}

void SortWarHistory(pc::RspAllianceWarHistoryList_data& rsp) {
  if (!rsp.WarList) return;
  std::stable_sort(rsp.WarList->begin(), rsp.WarList->end(),
                   [](const auto& a, const auto& b) { return a.WarTime > b.WarTime; });
}

void SetDefaultBookmarkMsg(pc::RspGetAllianceBookmarkList_data& rsp, const std::string& text) {
  if (!rsp.BookmarkList) return;
  for (auto& mark : *rsp.BookmarkList)
    if (!mark.Msg || mark.Msg->empty()) mark.Msg = text;
}

void AddDefaultAllianceMonster(pc::RspGetAllianceFieldObjInfo_data& rsp) {
  if (!rsp.AlFOInfo) rsp.AlFOInfo = std::make_shared<pc::AllianceFieldObjInfo>();
  auto& dens = rsp.AlFOInfo->MonsterInfo;
  if (!dens) dens.emplace();
  if (dens->empty()) dens->emplace_back();
}

void SortQuestRewardSteps(pc::RspGetQuestList_data& rsp) {
  if (rsp.PointRewardStep2RewardInfo)
    std::sort(rsp.PointRewardStep2RewardInfo->begin(), rsp.PointRewardStep2RewardInfo->end());
}

}  // namespace login
