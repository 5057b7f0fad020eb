// The own alliance: its info, members, applications, help requests, bookmarks and the rest.
// GameData::MyAllianceInfo holds the live one; it survives the login screen's start and is
// renewed on a restart and when the lord leaves or is removed.
//
//   if (auto* leader = core::GameData::MyAllianceInfo->GetLeaderProfile()) ...;
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct AllianceLordProfile;
struct AllianceHonorShopGoodsInfo;
struct RspGetMyAllianceInfo_data;
struct RspAllianceMemberPrivateList_data;
struct RspAllianceAdmissionList_data;
struct RspGetAllianceHelpList_data;
struct RspGetMyRequestAllianceHelpList_data;
struct RspGetMyAllianceSupportTroops_data;
struct RspGetAllianceFieldObjInfo_data;
struct RspAlliancePrivilegeFunction_data;
struct RspGetAllianceBookmarkList_data;
struct RspAllianceWarHistoryList_data;
struct RspGetAllianceTechnologyListByCategory_data;
struct RspGetAllianceMissionInfo_data;
struct RspGetAlFameGradeContributeInfo_data;
struct RspGetQuestList_data;
struct RspGetAllianceAchievementInfo_data;
}  // namespace packet_client2continent

namespace core {

struct AllianceWarInfo;
struct AllianceNotiInfo;

class cMyAllianceInfo {
 public:
  template <class T>
  using Ptr = std::shared_ptr<T>;
  using AllianceLordProfile = packet_client2continent::AllianceLordProfile;

  cMyAllianceInfo();
  ~cMyAllianceInfo();

  Ptr<packet_client2continent::RspGetMyAllianceInfo_data> MyAllianceInfo_data;
  Ptr<packet_client2continent::RspAllianceMemberPrivateList_data> AllianceMemberPrivateList_data;
  Ptr<packet_client2continent::RspAllianceAdmissionList_data> AllianceAdmissionList_data;
  Ptr<packet_client2continent::RspGetAllianceHelpList_data> AllianceHelpList_data;
  Ptr<packet_client2continent::RspGetMyRequestAllianceHelpList_data> MyRequestAllianceHelpList_data;
  Ptr<packet_client2continent::RspGetMyAllianceSupportTroops_data>
      rspGetMyAllianceSupportTroops_data;
  Ptr<packet_client2continent::RspGetAllianceFieldObjInfo_data> rspGetAllianceFieldObjInfo_data;
  Ptr<packet_client2continent::RspAlliancePrivilegeFunction_data> rspAlliancePrivilegeFunction;
  Ptr<packet_client2continent::RspGetAllianceBookmarkList_data> rspGetAllianceBookmarkList;
  // Bookmarks a push added while the world map shows them, waiting to be drawn.
  std::vector<std::vector<int32_t>> bookmarkToCreated;
  Ptr<packet_client2continent::RspAllianceWarHistoryList_data> rspAllianceWarHistoryList_data;
  Ptr<packet_client2continent::RspGetAllianceTechnologyListByCategory_data>
      rspGetAllianceTechnologyListByCategory_data;
  Ptr<packet_client2continent::RspGetAllianceMissionInfo_data> rspGetAllianceMissionInfo;
  std::vector<std::string> privilegeLvNameList = std::vector<std::string>(5);
  int64_t assembleEndTick = 0;
  std::vector<packet_client2continent::AllianceHonorShopGoodsInfo> goodsList;
  std::vector<uint16_t> recommendTechList;
  int32_t warListCount = 0;
  Ptr<packet_client2continent::RspGetAlFameGradeContributeInfo_data> GetAlFameGradeContributeInfo;
  Ptr<packet_client2continent::RspGetQuestList_data> GetQuestList;
  Ptr<packet_client2continent::RspGetAllianceAchievementInfo_data> achievementList;
  // The war replies; absent until the war board first asks.
  Ptr<::core::AllianceWarInfo> AllianceWarInfo;
  // What the player has seen (device-kept); an empty cache until the hub loads it.
  Ptr<::core::AllianceNotiInfo> allianceNotiInfo;

  // The first member of the leader grade (5); null before the member list or without one.
  const AllianceLordProfile* GetLeaderProfile() const;
  // The member whose LordID is the logged-in lord's; null before the list or without one.
  const AllianceLordProfile* GetMyProfile() const;
  // The lord belongs to an alliance: the reply names one with an id.
  bool IsAllianceMember() const;
  // Someone other than the lord has an open help request.
  bool CheckAllianceHelp() const;
  bool CheckMyRequestAllianceHelp(nDataTables::AllianceHelpType type) const;
  int GetAllianceBookmarkCount() const;
};

}  // namespace core
