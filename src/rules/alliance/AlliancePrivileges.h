// My alliance: membership and identity tests, joining and disbanding, which ranks hold a
// function and what the ranks are called, from my alliance's replies (GameData::MyAllianceInfo)
// and the privilege sheet. Checks that refuse for the player open their own notice.
//
//   if (!rules::GameUtils::CheckPossiblePrivilegeGroup(AlliancePrivilegeFunction(30), true))
//   return; auto ranks = rules::GameUtils::GetListGradePrivilege(AlliancePrivilegeFunction(5));  //
//   [4, 5] std::string lowest =
//   rules::GameUtils::GetAlliancePrivilegeLVName(AlliancePrivilegeLevelGroup(4));
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct AllianceInfo4Join;
struct AllianceLordProfile;
struct RecommendAllianceInfo4Ranking;
}  // namespace packet_client2continent

namespace rules {

// My alliance's record (null before the reply) and its members (empty before the list).
const packet_client2continent::AllianceInfo4Join* MyAllianceRecord();
std::span<const packet_client2continent::AllianceLordProfile> MyAllianceMembers();

}  // namespace rules

namespace rules::GameUtils {

// Membership and identity; an empty or absent text is never my alliance or a member.
bool CheckJoinAlliance();
bool CheckMyAlliance(std::string_view _AllianceUUID);
bool CheckMyAllianceByName(std::string_view _AllianceName);
bool CheckMyAllianceMemberUseNickname(std::string_view _Nickname);
bool CheckMyAllianceMemberUseID(std::string_view _UserID);
// The first member with that nickname; empty when none.
std::string GetAllianceLordId(std::string_view _lordNickname);
// "({0}){1}", or the text alone without an initial.
std::string GetAllianceInitialWithText(std::string_view _AllianceInitial, std::string_view _Text);
packet_client2continent::AllianceInfo4Join RecommendAllianceInfo4RankingToAllianceInfo4Join(
    const packet_client2continent::RecommendAllianceInfo4Ranking& _allianceInfo);

// False (with the notice) while one of my marches stands at a palace ballista, the palace, an
// alliance fortress or a wonder.
bool CheckJoinable();
// Only a sole member without a standing wonder may disband; otherwise a notice or a popup.
bool CheckPossibleDisbandAlliance();

// Ranks and privileges.
uint16_t GetMyAlliancePrivilegeLevelGroup();
// My member record's rank holds the function; without my record false and no notice.
bool CheckPossiblePrivilegeGroup(nDataTables::AlliancePrivilegeFunction function, bool _OpenPopup);
bool CheckPossiblePrivilegeGroup(nDataTables::AlliancePrivilegeLevelGroup group,
                                 nDataTables::AlliancePrivilegeFunction function);
bool CheckAlliancePrivilege(nDataTables::AlliancePrivilegeFunction fun);
bool CheckAlliancePrivilege(nDataTables::AlliancePrivilegeLevelGroup group,
                            nDataTables::AlliancePrivilegeFunction fun);
// The lowest rank that holds the function; ALPG_None when none does.
nDataTables::AlliancePrivilegeLevelGroup GetMinimumGradePrivilege(
    nDataTables::AlliancePrivilegeFunction function);
// The functions the privilege sheet grants the rank (a cell of exactly 1), in sheet order.
std::vector<nDataTables::AlliancePrivilegeFunction> GetListAlliancePrivilegeFunction(
    nDataTables::AlliancePrivilegeLevelGroup group);

// The Group of every matrix entry naming the function with Value true, ascending, duplicates kept.
std::vector<int> GetListGradePrivilege(nDataTables::AlliancePrivilegeFunction function);
// A rank's default name: "String_UI_Alliance" 10092 with the rank number.
std::string GetAlliancePrivilegeCommonLVName(nDataTables::AlliancePrivilegeLevelGroup group);
// A rank-name list stored rank 5 first, empty names replaced by their rank's default name,
// returned so that position rank - 1 holds the name of the rank.
std::vector<std::string> GetAlliancePrivilegeLVNameList(const std::vector<std::string>& names);
// The name of a rank of my alliance; empty for a rank the list does not hold (rank 0).
std::string GetAlliancePrivilegeLVName(nDataTables::AlliancePrivilegeLevelGroup group);

}  // namespace rules::GameUtils
