// Friend or foe of another lord, the player's block list, and small questions of the lord's
// screens: a rewardable achievement, unspent skill points, how a rank is drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "protocol/QuestEventRecords.h"
#include "protocol/SocialRecords.h"
#include "tables/enums/WorldEnums.h"
#include "tables/groups/QuestTable.h"
#include "tables/groups/RankingTable.h"

namespace core {
struct ClaMessage;
}

namespace rules {

// Who the player is, and the members of the player's alliance.
struct AllianceMember {
  std::string LordID;
  std::string Nickname;
};
struct PlayerIdentity {
  std::string LordID;
  std::string Nickname;
  std::optional<std::string> AllianceUUID;  // none outside an alliance
  std::span<const AllianceMember> members;
};

namespace GameUtils {

using nDataTables::IdentificationFriendOrFoeType;
using packet_client2continent::LordRelation;

IdentificationFriendOrFoeType GetIdentificationFriendOrFoeTypeUseLordID(const PlayerIdentity& me,
                                                                        std::string_view _LordID);
IdentificationFriendOrFoeType GetIdentificationFriendOrFoeTypeUseNickname(
    const PlayerIdentity& me, std::string_view _Nickname);
IdentificationFriendOrFoeType GetIdentificationFriendOrFoeTypeUseAllianceUUID(
    const PlayerIdentity& me, std::string_view _AllianceUUID);
bool CheckMeUseLordID(const PlayerIdentity& me, std::string_view _LordID);
bool CheckMeUseLordNickname(const PlayerIdentity& me, std::string_view _LordNIckname);

bool CheckBlockUserUseUUID(std::span<const LordRelation> blocked, std::string_view lordID);
bool CheckBlockUser(std::span<const LordRelation> blocked, std::string_view nickName);
bool CheckBlockUser(std::span<const LordRelation> blocked,
                    std::span<const std::string> _NicknameList);
// Blocked before the message was sent; a message of the same nanosecond still shows.
bool CheckBlockUser(std::span<const LordRelation> blocked, std::string_view _Nickname,
                    int64_t _BlockTime);

// A chat line is hidden when its sender was blocked before it was sent.
bool CheckBlockMessage(std::span<const LordRelation> blocked, const core::ClaMessage& _ClaMessage);
// A messenger message is hidden when its writer was blocked before it was written.
bool CheckBlockQuillTalkMessage(std::span<const LordRelation> blocked,
                                const packet_client2continent::QuillTalkMessage& _QuillTalkMessage);
// The same against the lord's block list.
bool CheckBlockQuillTalkMessage(const packet_client2continent::QuillTalkMessage& _QuillTalkMessage);
// The number of achievement steps in the shipped quest table.
int GetTotalAchievementCount();

bool CheckCompleteAchievementState(
    std::span<const packet_client2continent::Achievement> achievements,
    std::span<const nDataTables::cQuest_Achievement> steps,
    std::span<const nDataTables::cAchievement_UI_Display> display);
inline bool CheckNewLordSkillPoint(int64_t TotalSkillPoint, int64_t SpendSkillPoint) {
  return SpendSkillPoint < TotalSkillPoint;
}
inline constexpr int GetPixelPerStar() { return 38; }
nDataTables::cRankDisplay GetRankDisplay(std::span<const nDataTables::cRankDisplay> rows,
                                         int32_t _Rank);

}  // namespace GameUtils
}  // namespace rules
