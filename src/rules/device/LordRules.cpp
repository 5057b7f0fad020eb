/*
 * Answers questions about other lords and the player's progress by scanning lists. The
 * friend-or-foe functions classify an id, nickname or alliance, and the CheckMe functions reduce
 * that answer to yes or no. The chat and messenger block checks both end in the timed
 * CheckBlockUser, which also logs the entry that matched. Most input comes from the caller; the
 * one-argument messenger check reads the global town info, and the achievement count reads the
 * quest table.
 */
#include "rules/device/LordRules.h"

#include <algorithm>

#include "base/Format.h"
#include "core/ClaMessage.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"

namespace rules::GameUtils {

using IFFT = nDataTables::IdentificationFriendOrFoeType;

// The order matters. An empty id leaves before it could match an empty LordID in `me`, and the
// player is tested before the members, so a member list that includes the player still gives
// IFFT_User. Members count while AllianceUUID is set; a list left over without it gives
// IFFT_Enemy.
IFFT GetIdentificationFriendOrFoeTypeUseLordID(const PlayerIdentity& me, std::string_view id) {
  if (id.empty()) return IFFT::IFFT_None;
  if (id == me.LordID) return IFFT::IFFT_User;
  if (me.AllianceUUID && std::any_of(me.members.begin(), me.members.end(),
                                     [&](const AllianceMember& m) { return m.LordID == id; }))
    return IFFT::IFFT_Ally;
  return IFFT::IFFT_Enemy;
}

IFFT GetIdentificationFriendOrFoeTypeUseNickname(const PlayerIdentity& me, std::string_view name) {
  if (name.empty()) return IFFT::IFFT_None;
  if (name == me.Nickname) return IFFT::IFFT_User;
  if (me.AllianceUUID && std::any_of(me.members.begin(), me.members.end(),
                                     [&](const AllianceMember& m) { return m.Nickname == name; }))
    return IFFT::IFFT_Ally;
  return IFFT::IFFT_Enemy;
}

// Has no answer for "none" or "self": an empty uuid, or a player outside an alliance, gives
// IFFT_Enemy.
IFFT GetIdentificationFriendOrFoeTypeUseAllianceUUID(const PlayerIdentity& me,
                                                     std::string_view uuid) {
  return !uuid.empty() && me.AllianceUUID && *me.AllianceUUID == uuid ? IFFT::IFFT_Ally
                                                                      : IFFT::IFFT_Enemy;
}

bool CheckMeUseLordID(const PlayerIdentity& me, std::string_view id) {
  return !id.empty() && GetIdentificationFriendOrFoeTypeUseLordID(me, id) == IFFT::IFFT_User;
}
bool CheckMeUseLordNickname(const PlayerIdentity& me, std::string_view name) {
  return !name.empty() && GetIdentificationFriendOrFoeTypeUseNickname(me, name) == IFFT::IFFT_User;
}

bool CheckBlockUserUseUUID(std::span<const LordRelation> blocked, std::string_view id) {
  return std::any_of(blocked.begin(), blocked.end(),
                     [&](const LordRelation& r) { return r.DstLordID == id; });
}
bool CheckBlockUser(std::span<const LordRelation> blocked, std::string_view name) {
  return std::any_of(blocked.begin(), blocked.end(),
                     [&](const LordRelation& r) { return r.Nickname == name; });
}
bool CheckBlockUser(std::span<const LordRelation> blocked, std::span<const std::string> names) {
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& n) { return CheckBlockUser(blocked, n); });
}
bool CheckBlockUser(std::span<const LordRelation> blocked, std::string_view name, int64_t time) {
  for (const LordRelation& r : blocked) {
    // Both times must be in the same unit. A block at 100 hides a message of 101 but not one of
    // 100. A matching name with a later block time does not end the scan, so another entry of the
    // same name can still hide the message.
    if (r.Nickname != name || r.RelTime >= time) continue;
    core::Debug::Log(core::EditorUtil::DebugMessage("GetMember => ", name, time, " / ") +
                     core::EditorUtil::GetMember(r));
    return true;
  }
  return false;
}

bool CheckBlockMessage(std::span<const LordRelation> blocked, const core::ClaMessage& message) {
  return CheckBlockUser(blocked, message.SendLordNickname, message.SendTime);
}

bool CheckBlockQuillTalkMessage(std::span<const LordRelation> blocked,
                                const packet_client2continent::QuillTalkMessage& message) {
  // A message without a nickname is compared as an empty name. The temporary string lives until
  // the call returns, which keeps the string_view valid.
  return CheckBlockUser(blocked, message.Nickname.value_or(std::string()), message.WriteTime);
}

bool CheckBlockQuillTalkMessage(const packet_client2continent::QuillTalkMessage& message) {
  const auto& town = core::GameData::MyTownInfo;
  // Without town info there is no block list, so the message shows.
  if (!town) return false;
  return CheckBlockQuillTalkMessage(town->BlockLordList, message);
}

int GetTotalAchievementCount() {
  return static_cast<int>(datatables::QuestTable()->Quest_Achievement.size());
}

// Looks for one reward ready to claim among the types listed for the achievement screen. The step
// that decides is the one after the last rewarded: with LastRewardAchievementIdx 2 and a step 3
// that asks for 50, a count of 50 gives true and 49 does not. An achievement with no next step
// adds nothing.
bool CheckCompleteAchievementState(
    std::span<const packet_client2continent::Achievement> achievements,
    std::span<const nDataTables::cQuest_Achievement> steps,
    std::span<const nDataTables::cAchievement_UI_Display> display) {
  for (const auto& a : achievements) {
    const bool shown = std::any_of(
        display.begin(), display.end(), [&](const nDataTables::cAchievement_UI_Display& d) {
          return d.AchievementUIType == nDataTables::AchievementUIType::AUIT_Achievement_UI &&
                 static_cast<int32_t>(d.AchievementQuestType) == a.AchievementType;
        });
    if (!shown) continue;
    for (const auto& s : steps) {
      if (static_cast<int32_t>(s.AchievementQuestType) != a.AchievementType ||
          s.AchievementSequence != a.LastRewardAchievementIdx + 1)
        continue;
      if (a.AchievementCount >= s.AchievementPurposeCount) return true;
      // Ends the step search alone; the next achievement is still examined.
      break;
    }
  }
  return false;
}

nDataTables::cRankDisplay GetRankDisplay(std::span<const nDataTables::cRankDisplay> rows,
                                         int32_t rank) {
  for (const auto& row : rows)
    if (row.Rank == rank) return row;
  // A rank without a row keeps its number and takes the plain look. The values follow the field
  // order of cRankDisplay.
  return {rank, "rank_normal", "FFFFFF", "FFFFFF"};
}

}  // namespace rules::GameUtils
