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

// Quest rows with the columns the achievement check reads.
struct cQuest_Achievement {
  int32_t AchievementQuestType = 0;
  int32_t AchievementSequence = 0;
  int64_t AchievementPurposeCount = 0;
};
struct cAchievement_UI_Display {
  int32_t AchievementUIType = 0;  // 1: the achievement screen
  int32_t AchievementQuestType = 0;
};
struct cRankDisplay {
  int32_t Rank = 0;
  std::string RankSpriteName;
  std::string RankLabelColor;
  std::string MyRankLabelColor;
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

bool CheckCompleteAchievementState(
    std::span<const packet_client2continent::Achievement> achievements,
    std::span<const cQuest_Achievement> steps, std::span<const cAchievement_UI_Display> display);
inline bool CheckNewLordSkillPoint(int64_t TotalSkillPoint, int64_t SpendSkillPoint) {
  return SpendSkillPoint < TotalSkillPoint;
}
inline constexpr int GetPixelPerStar() { return 38; }
cRankDisplay GetRankDisplay(std::span<const cRankDisplay> rows, int32_t _Rank);

}  // namespace GameUtils
}  // namespace rules
