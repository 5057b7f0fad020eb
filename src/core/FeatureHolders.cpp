// Constructors and queries of the feature holders other than the town's.
#include <algorithm>
#include <limits>

#include "base/Enum.h"
#include "core/AllianceNotiInfo.h"
#include "core/ChattingInfo.h"
#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "core/GameData.h"
#include "core/MailInfo.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "core/services/HolderTables.h"
#include "core/services/Services.h"
#include "engine/Engine.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/BattleRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/HeroCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/LoginServerRecords.h"
#include "protocol/MarchRecords.h"
#include "protocol/NotificationRecords.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/SocialCommands.h"
#include "protocol/SocialRecords.h"
#include "protocol/WorldContentCommands.h"
#include "tables/enums/WorldEnums.h"

namespace core {

namespace pc = packet_client2continent;

namespace {

// Nothing loaded yet: the first id above every id, the last below every id.
std::vector<int64_t> NothingLoaded() {
  // With these limits a range can be widened by plain minimum and maximum, with no special first
  // case: id 7 turns it into [7, 7].
  return {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()};
}

}  // namespace

// ---- Alliance -------------------------------------------------------------------------------

cMyAllianceInfo::cMyAllianceInfo()
    : MyAllianceInfo_data(std::make_shared<pc::RspGetMyAllianceInfo_data>()),
      AllianceMemberPrivateList_data(std::make_shared<pc::RspAllianceMemberPrivateList_data>()),
      AllianceAdmissionList_data(std::make_shared<pc::RspAllianceAdmissionList_data>()),
      AllianceHelpList_data(std::make_shared<pc::RspGetAllianceHelpList_data>()),
      MyRequestAllianceHelpList_data(std::make_shared<pc::RspGetMyRequestAllianceHelpList_data>()),
      rspGetMyAllianceSupportTroops_data(
          std::make_shared<pc::RspGetMyAllianceSupportTroops_data>()),
      rspGetAllianceFieldObjInfo_data(std::make_shared<pc::RspGetAllianceFieldObjInfo_data>()),
      rspAlliancePrivilegeFunction(std::make_shared<pc::RspAlliancePrivilegeFunction_data>()),
      rspGetAllianceBookmarkList(std::make_shared<pc::RspGetAllianceBookmarkList_data>()),
      rspAllianceWarHistoryList_data(std::make_shared<pc::RspAllianceWarHistoryList_data>()),
      rspGetAllianceTechnologyListByCategory_data(
          std::make_shared<pc::RspGetAllianceTechnologyListByCategory_data>()),
      rspGetAllianceMissionInfo(std::make_shared<pc::RspGetAllianceMissionInfo_data>()),
      GetAlFameGradeContributeInfo(std::make_shared<pc::RspGetAlFameGradeContributeInfo_data>()),
      GetQuestList(std::make_shared<pc::RspGetQuestList_data>()),
      achievementList(std::make_shared<pc::RspGetAllianceAchievementInfo_data>()),
      allianceNotiInfo(std::make_shared<AllianceNotiInfo>()) {}

// Finds the first member whose PGLevel is 5. The pointer leads into the stored member list, so it
// must not be kept once that list is replaced or changed; it is null when the list is absent or
// nobody has that level.
const pc::AllianceLordProfile* cMyAllianceInfo::GetLeaderProfile() const {
  if (!AllianceMemberPrivateList_data || !AllianceMemberPrivateList_data->List) return nullptr;
  for (const auto& m : *AllianceMemberPrivateList_data->List) {
    if (m.PGLevel == 5) return &m;
  }
  return nullptr;
}

const pc::AllianceLordProfile* cMyAllianceInfo::GetMyProfile() const {
  if (!AllianceMemberPrivateList_data || !AllianceMemberPrivateList_data->List) return nullptr;
  const auto& login = GameData::rspLogin_data;
  // Without a login id no search is made, since a member lacking an id could otherwise match. As
  // with GetLeaderProfile, the result points into the member list.
  if (!login || !login->LordID) return nullptr;
  for (const auto& m : *AllianceMemberPrivateList_data->List) {
    if (m.LordID == login->LordID) return &m;
  }
  return nullptr;
}

bool cMyAllianceInfo::IsAllianceMember() const {
  const auto& mine = MyAllianceInfo_data;
  // Membership hangs on a non-empty alliance UUID. Any absent link on the way to it, or an absent
  // UUID, counts as not being a member.
  return mine && mine->Info && mine->Info->MyAlliance &&
         !mine->Info->MyAlliance->UUID.value_or("").empty();
}

bool cMyAllianceInfo::CheckAllianceHelp() const {
  if (!AllianceHelpList_data || !AllianceHelpList_data->HelpList) return false;
  // Stays empty while the lord's own record is not loaded; each help entry that carries a nickname
  // then counts as someone else's.
  std::optional<std::string> mine;
  const auto& town = GameData::MyTownInfo;
  if (town && town->MyLordInfo_data && town->MyLordInfo_data->LordInfo) {
    mine = town->MyLordInfo_data->LordInfo->Nickname;
  }
  // True as soon as one entry comes from another lord: with the own nickname "Ann", a list of Ann
  // alone gives false, Ann and Bob give true. The match is by nickname, not by id, so the stored
  // lord record must carry the name used in the list.
  return std::any_of(AllianceHelpList_data->HelpList->begin(),
                     AllianceHelpList_data->HelpList->end(),
                     [&](const pc::AllianceHelp& h) { return h.LordNickname != mine; });
}

bool cMyAllianceInfo::CheckMyRequestAllianceHelp(nDataTables::AllianceHelpType type) const {
  // A list that was not received gives the same answer as a type that was not requested.
  if (!MyRequestAllianceHelpList_data || !MyRequestAllianceHelpList_data->AlreadyRequestHelpTypes)
    return false;
  const auto& list = *MyRequestAllianceHelpList_data->AlreadyRequestHelpTypes;
  // The reply keeps the types as raw 16-bit numbers, hence the cast before comparing.
  return std::find(list.begin(), list.end(), static_cast<uint16_t>(type)) != list.end();
}

int cMyAllianceInfo::GetAllianceBookmarkCount() const {
  // A missing list counts as 0, so the result cannot tell "not loaded" from "no bookmarks".
  if (!rspGetAllianceBookmarkList || !rspGetAllianceBookmarkList->BookmarkList) return 0;
  return static_cast<int>(rspGetAllianceBookmarkList->BookmarkList->size());
}

// ---- Field ----------------------------------------------------------------------------------

cFieldInfo::cFieldInfo()
    : RspFieldViewport_data(std::make_shared<pc::RspFieldViewport_data>()),
      rspMarchListByViewport_data(std::make_shared<RspMarchListByViewport_data>()),
      rspMySingleMarchStayingInfo_data(std::make_shared<pc::RspMySingleMarchStayingInfo_data>()),
      notiKillRaidMonster_data(std::make_shared<pc::NotiKillRaidMonster_data>()) {}

cFieldInfo::~cFieldInfo() = default;

void cFieldInfo::CloseMoveObj() {
  engine::Object* o = MoveTown.Get();
  // The handle is emptied before the object is destroyed, so code that runs during the destruction
  // no longer finds it through MoveTown. A second call finds nothing to destroy.
  MoveTown = {};
  if (o) o->GetEngine().Destroy(o);
}

namespace {

// Looks a building's territory size up once and remembers it in the caller's cache, where 0 means
// not yet known. When the table service is absent or no row matches, the cache stays 0 and the
// next call searches again, so asking too early does no lasting harm.
int32_t TerritorySize(int32_t& cache, nDataTables::FieldObjType type) {
  if (cache != 0) return cache;
  if (const auto* tables = services::Get<services::HolderTables>()) {
    for (const auto& row : tables->AllianceFieldBuildingStarts()) {
      if (row.FieldObjType == static_cast<int32_t>(type)) {
        // The first matching row decides; later rows of the same type are not read.
        cache = row.TileTerritorySize;
        break;
      }
    }
  }
  return cache;
}

}  // namespace

int32_t cFieldInfo::allianceFortressSize() {
  // Each size has a cache of its own, because the cache does not record which type it was filled
  // for. The FO_AllianceFortress1 row supplies the fortress size.
  return TerritorySize(_allianceFortressSize, nDataTables::FieldObjType::FO_AllianceFortress1);
}
int32_t cFieldInfo::allianceFlagSize() {
  return TerritorySize(_allianceFlagSize, nDataTables::FieldObjType::FO_AllianceFlag);
}
int32_t cFieldInfo::allianceWonderSize() {
  // Only the FO_Wonder1 row is consulted for the wonder size.
  return TerritorySize(_allianceWonderSize, nDataTables::FieldObjType::FO_Wonder1);
}

// ---- Chat and mail --------------------------------------------------------------------------

cChattingInfo::cChattingInfo() {
  // Both rooms get their entries up front, so lookups that do not insert, such as those of const
  // methods, find them before any line arrives.
  for (auto type :
       {nDataTables::ChattingType::CTT_Continent, nDataTables::ChattingType::CTT_Alliance}) {
    chattingFirstAndLastID[type] = NothingLoaded();
    // Naming the key is enough: operator[] inserts an empty list.
    Chats[type];
  }
}

void cChattingInfo::ClearChat(nDataTables::ChattingType type) {
  // Range and lines must be reset together. With the old range left behind, an empty room would
  // still count its former ids as loaded. The room number and the senders' profiles are not
  // touched.
  chattingFirstAndLastID[type] = NothingLoaded();
  Chats[type].clear();
}

cMailInfo::cMailInfo() : rspGetUnreadMailCount(std::make_shared<pc::RspGetUnreadMailCount_data>()) {
  using M = nDataTables::MailCategoryType;
  // Only these six categories start with a range and a list; any other has no entry until
  // something inserts one.
  for (M m : {M::MCT_Notice, M::MCT_PvPReport, M::MCT_PvEReport, M::MCT_GatherReport,
              M::MCT_Alliance, M::MCT_System}) {
    firstAndLastID[m] = NothingLoaded();
    DicClaMailObj[m];
  }
}

// ---- Small holders --------------------------------------------------------------------------

cGreatmanInfo::cGreatmanInfo()
    : greatDocumentaryCollection(
          std::make_shared<pc::RspGetGreatmanDocumentaryCollectionList_data>()),
      getTrainingGreatmanInfoList(std::make_shared<pc::RspGetTrainingGreatmanInfoList_data>()),
      getGreatmanClassList_data(std::make_shared<pc::RspGetGreatmanClassList_data>()) {}

cMonsterInvadeInfo::cMonsterInvadeInfo()
    : MonsterInvadeInfo(std::make_shared<pc::RspGetMonsterInvadeInfo_data>()),
      AllianceMonsterInvadeInfo(std::make_shared<pc::RspGetAllianceMonsterInvadeInfo_data>()) {}

void cSlotEquipmentData::InitDic() {
  // Emptied first, so groups left from an earlier fill do not keep their stacks.
  slotEQInvenItemDic.clear();
  for (const base::EnumMember& m : base::EnumMembers<nDataTables::SlotEquipmentGroupType>()) {
    // Creates an empty list for each group of the enumeration except the one with value 0.
    // TakeAllInfo relies on these keys to decide which stacks it accepts.
    if (m.value != 0) slotEQInvenItemDic[static_cast<nDataTables::SlotEquipmentGroupType>(m.value)];
  }
}

// Replaces the whole slot equipment state: the craft and open lists are moved in, and the stacks
// are copied into their groups in the order they came.
void cSlotEquipmentData::TakeAllInfo(std::vector<pc::SlotEQItemCraftInfo> craft,
                                     std::vector<pc::OpenSlotEQItemInfo> open,
                                     const std::vector<pc::SlotEQItemInvenInfo>& stacks) {
  slotEQCraftInfoList = std::move(craft);
  slotEQOpenSlotInfoList = std::move(open);
  // Has to run before the loop: it creates the keys that the loop looks up and removes the stacks
  // of the previous call, which would otherwise appear twice.
  InitDic();
  for (const pc::SlotEQItemInvenInfo& item : stacks) {
    // Uses find instead of operator[], so a group number without a key adds none and its stack is
    // left out. Of stacks with groups 1, 1 and 0, where 1 is a member of the enumeration, the
    // first two are kept and the third is dropped.
    auto list =
        slotEQInvenItemDic.find(static_cast<nDataTables::SlotEquipmentGroupType>(item.GroupType));
    if (list != slotEQInvenItemDic.end()) list->second.push_back(item);
  }
}

// Two separate records, so filling the one for observing leaves the other as it was.
cPalaceInfo::cPalaceInfo()
    : shortPalaceSummaryInfoForObserving(std::make_shared<pc::ShortPalaceSummaryInfo>()),
      shortPalaceSummaryInfo(std::make_shared<pc::ShortPalaceSummaryInfo>()) {}

// Out of line, where every record type is complete.
cMyAllianceInfo::~cMyAllianceInfo() = default;
cChattingInfo::~cChattingInfo() = default;
cMailInfo::~cMailInfo() = default;
// Defaulted here like the destructors, since a constructor may also need to destroy members
// already built if a later one throws.
cQuilltalkInfo::cQuilltalkInfo() = default;
cQuilltalkInfo::~cQuilltalkInfo() = default;
cGreatmanInfo::~cGreatmanInfo() = default;
cMonsterInvadeInfo::~cMonsterInvadeInfo() = default;
cIntegratedShopInfo::cIntegratedShopInfo() = default;
cIntegratedShopInfo::~cIntegratedShopInfo() = default;
cSlotEquipmentData::cSlotEquipmentData() = default;
cSlotEquipmentData::~cSlotEquipmentData() = default;
cFlowerGiftInfo::cFlowerGiftInfo() = default;
cFlowerGiftInfo::~cFlowerGiftInfo() = default;
cPalaceInfo::~cPalaceInfo() = default;

}  // namespace core
