#include "login/SocialData.h"

#include <algorithm>
#include <limits>

#include "core/ChattingInfo.h"
#include "core/GameData.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/MarchRecords.h"
#include "rules/TimeUtils.h"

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
  int previousDay = 0;
  for (size_t i = 0; i < count; ++i) {
    const pc::ChattingMessage line = lines[i];  // a copy: appending may move the list
    if (line.ID == kStartOfHistory || IsDivider(line)) continue;
    const int day = rules::GameUtils::ConvertNanoToLocalDateTime(line.SendTime).Day();
    const std::string date = rules::GameUtils::GetTimeTextUseNanoSec4(line.SendTime);
    const bool known = std::any_of(lines.begin(), lines.end(),
                                   [&](const auto& m) { return m.Msg && *m.Msg == date; });
    if (day != previousDay && !known) {
      pc::ChattingMessage divider;
      divider.ID = line.ID;
      divider.ChatMessageType = kDivider;
      divider.Msg = date;
      lines.push_back(std::move(divider));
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
  for (const auto& m : lines) {
    const bool twin = std::any_of(room.begin(), room.end(), [&](const auto& h) {
      return h.ID == m.ID && h.ChatMessageType == m.ChatMessageType;
    });
    if (!twin) room.push_back(m);
  }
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
