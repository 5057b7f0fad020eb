/*
 * Answers questions about the player's own alliance from the replies cached in
 * core::GameData::MyAllianceInfo, without writing to that cache. MyAllianceRecord and
 * MyAllianceMembers hold the null checks for the record and the member list, and the identity
 * tests build on them. Rank questions take two routes to the same privilege matrix:
 * CheckPossiblePrivilegeGroup starts from the player's row in the member list,
 * CheckAlliancePrivilege from the level group stored beside the alliance record. Refusals in
 * CheckJoinable, CheckPossibleDisbandAlliance and the popup form of CheckPossiblePrivilegeGroup
 * also show a notice, so calling them has a visible effect.
 */
#include "rules/alliance/AlliancePrivileges.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/MarchRecords.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"
#include "tables/groups/AllianceTable.h"

namespace rules {

namespace pc = packet_client2continent;

// Borrowed pointer into the cached reply: use it at once and do not keep it across a reply that
// replaces the cache. It can also be null when the reply is there but carries no alliance.
const pc::AllianceInfo4Join* MyAllianceRecord() {
  const auto& alliance = core::GameData::MyAllianceInfo;
  if (!alliance || !alliance->MyAllianceInfo_data || !alliance->MyAllianceInfo_data->Info)
    return nullptr;
  return alliance->MyAllianceInfo_data->Info->MyAlliance.get();
}

// The span views the cached vector without copying, so it is valid only until that list is
// replaced or resized.
std::span<const pc::AllianceLordProfile> MyAllianceMembers() {
  const auto& alliance = core::GameData::MyAllianceInfo;
  if (!alliance || !alliance->AllianceMemberPrivateList_data ||
      !alliance->AllianceMemberPrivateList_data->List)
    return {};
  return *alliance->AllianceMemberPrivateList_data->List;
}

}  // namespace rules

namespace rules::GameUtils {

namespace {
// Two empty texts do not match: without the emptiness tests, an alliance with a blank UUID would
// equal a blank argument.
bool Same(const std::optional<std::string>& a, std::string_view b) {
  return a && !a->empty() && !b.empty() && *a == b;
}
std::string MyLordID() {
  const auto& login = core::GameData::rspLogin_data;
  return login && login->LordID ? *login->LordID : std::string();
}
}  // namespace

bool CheckJoinAlliance() {
  const auto& alliance = core::GameData::MyAllianceInfo;
  return alliance && alliance->IsAllianceMember();
}

bool CheckMyAlliance(std::string_view _AllianceUUID) {
  // The membership test has to stand first, since the record is dereferenced right after it.
  return CheckJoinAlliance() && Same(MyAllianceRecord()->UUID, _AllianceUUID);
}

bool CheckMyAllianceByName(std::string_view _AllianceName) {
  return CheckJoinAlliance() && Same(MyAllianceRecord()->Name, _AllianceName);
}

bool CheckMyAllianceMemberUseNickname(std::string_view _Nickname) {
  if (!CheckJoinAlliance()) return false;
  // Exact, case-sensitive comparison; members without a nickname are passed over.
  for (const auto& m : MyAllianceMembers())
    if (m.Nickname && *m.Nickname == _Nickname) return true;
  return false;
}

bool CheckMyAllianceMemberUseID(std::string_view _UserID) {
  if (!CheckJoinAlliance()) return false;
  for (const auto& m : MyAllianceMembers())
    if (m.LordID && *m.LordID == _UserID) return true;
  return false;
}

// Depends on the member list alone, not on CheckJoinAlliance. A matching member without a LordID
// also gives an empty text, so empty does not prove that the nickname is unknown.
std::string GetAllianceLordId(std::string_view _lordNickname) {
  for (const auto& m : MyAllianceMembers())
    if (m.Nickname && *m.Nickname == _lordNickname) return m.LordID.value_or("");
  return {};
}

std::string GetAllianceInitialWithText(std::string_view _AllianceInitial, std::string_view _Text) {
  if (_AllianceInitial.empty()) return std::string(_Text);
  return "(" + std::string(_AllianceInitial) + ")" + std::string(_Text);
}

// Copies the fields both records share so that a ranking row can be used where a join record is
// expected. Fields of AllianceInfo4Join not assigned here keep their defaults.
pc::AllianceInfo4Join RecommendAllianceInfo4RankingToAllianceInfo4Join(
    const pc::RecommendAllianceInfo4Ranking& r) {
  pc::AllianceInfo4Join out;
  out.UUID = r.UUID;
  out.Name = r.Name;
  out.Initial = r.Initial;
  out.Symbol = r.Symbol;
  out.LeaderNickname = r.LeaderNickname;
  out.Language = r.Alanguage;
  out.Power = r.Power;
  out.MemberCount = r.MemberCount;
  out.MaxMemberCount = r.MaxMemberCount;
  out.AdmissionType = r.AdmissionType;
  out.Declare = r.Declare;
  return out;
}

bool CheckJoinable() {
  const auto& town = core::GameData::MyTownInfo;
  // Without a march list nothing is known to stand in the way, so joining is allowed.
  if (!town || !town->MyMarchList_data || !town->MyMarchList_data->SingleInfoList) return true;
  for (const auto& march : *town->MyMarchList_data->SingleInfoList) {
    if (march.CurrentState != 2) continue;  // SMCS_ArrivedAtDest
    const int k = march.FOType;
    // The three ranges leave gaps: an arrived march at type 18 or 24 to 29 does not block, one at
    // 19 does. The first blocking march ends the loop, so at most one toast appears.
    if ((k >= 13 && k <= 17) || (k >= 19 && k <= 23) || (k >= 30 && k <= 36)) {
      ShowToast(LocalText("String_ui_field", 72));
      return false;
    }
  }
  return true;
}

bool CheckPossibleDisbandAlliance() {
  if (MyAllianceMembers().size() == 1) {
    const auto& alliance = core::GameData::MyAllianceInfo;
    const auto& fo = alliance ? alliance->rspGetAllianceFieldObjInfo_data : nullptr;
    const auto* wonders = fo && fo->AlFOInfo && fo->AlFOInfo->WonderInfoList
                              ? &*fo->AlFOInfo->WonderInfoList
                              : nullptr;
    // Looks at the first wonder only. States 3 to 7 block disbanding, so 2 or 8 lets it through,
    // and absent field-object data counts as having no wonder.
    if (!wonders || wonders->empty() || wonders->front().StateType < 3 ||
        wonders->front().StateType > 7)
      return true;
    ShowToast(LocalText("String_UI_Alliance", 19));
    return false;
  }
  // Reached for any member count other than one, including zero while the member list has not
  // arrived.
  ShowOKPopup(LocalText("String_UI_Alliance", 40036), LocalText("String_UI_Alliance", 40039),
              LocalText("String_UI_Alliance", 10091));
  return false;
}

uint16_t GetMyAlliancePrivilegeLevelGroup() {
  if (!CheckJoinAlliance()) return 0;
  return core::GameData::MyAllianceInfo->MyAllianceInfo_data->Info->MyAlPrivilegeLevelGroup;
}

// Takes the rank from PGLevel in the member list, not from MyAlPrivilegeLevelGroup. With ranks [4,
// 5] holding the function, a PGLevel of 3 is refused, and ShowLackAlliancePrivilege runs only if
// _OpenPopup is set.
bool CheckPossiblePrivilegeGroup(nDataTables::AlliancePrivilegeFunction function, bool _OpenPopup) {
  const std::string me = MyLordID();
  const pc::AllianceLordProfile* mine = nullptr;
  for (const auto& m : MyAllianceMembers())
    if (m.LordID && *m.LordID == me) {
      mine = &m;
      break;
    }
  if (!mine) return false;
  const auto ranks = GetListGradePrivilege(function);
  const bool ok = std::find(ranks.begin(), ranks.end(), mine->PGLevel) != ranks.end();
  if (!ok && _OpenPopup) ShowLackAlliancePrivilege(function);
  return ok;
}

// Asks about a given rank, so neither the player's own rank nor membership is tested.
bool CheckPossiblePrivilegeGroup(nDataTables::AlliancePrivilegeLevelGroup group,
                                 nDataTables::AlliancePrivilegeFunction function) {
  const auto ranks = GetListGradePrivilege(function);
  return std::find(ranks.begin(), ranks.end(), static_cast<int>(group)) != ranks.end();
}

bool CheckAlliancePrivilege(nDataTables::AlliancePrivilegeFunction fun) {
  return CheckAlliancePrivilege(
      static_cast<nDataTables::AlliancePrivilegeLevelGroup>(GetMyAlliancePrivilegeLevelGroup()),
      fun);
}

bool CheckAlliancePrivilege(nDataTables::AlliancePrivilegeLevelGroup group,
                            nDataTables::AlliancePrivilegeFunction fun) {
  const auto& alliance = core::GameData::MyAllianceInfo;
  const auto& matrix = alliance ? alliance->rspAlliancePrivilegeFunction : nullptr;
  if (!matrix || !matrix->List) return false;
  // An entry with Value false does not end the search, so a later entry for the same function and
  // group with Value true still grants it.
  for (const auto& e : *matrix->List)
    if (e.Function == static_cast<uint16_t>(fun) && e.Group == static_cast<uint16_t>(group) &&
        e.Value)
      return true;
  return false;
}

nDataTables::AlliancePrivilegeLevelGroup GetMinimumGradePrivilege(
    nDataTables::AlliancePrivilegeFunction function) {
  // Relies on the ascending order of GetListGradePrivilege: [4, 5] gives 4.
  const auto ranks = GetListGradePrivilege(function);
  return ranks.empty() ? nDataTables::AlliancePrivilegeLevelGroup::ALPG_None
                       : static_cast<nDataTables::AlliancePrivilegeLevelGroup>(ranks.front());
}

// Reads the shipped sheet, whereas the checks above read the matrix the server sent; the two
// sources are not reconciled here.
std::vector<nDataTables::AlliancePrivilegeFunction> GetListAlliancePrivilegeFunction(
    nDataTables::AlliancePrivilegeLevelGroup group) {
  std::vector<nDataTables::AlliancePrivilegeFunction> out;
  for (const auto* row :
       datatables::AllianceTable()->GetPrivilegeFunctions(static_cast<int32_t>(group)))
    out.push_back(row->AlliancePrivilegeFunction);
  return out;
}

std::vector<int> GetListGradePrivilege(nDataTables::AlliancePrivilegeFunction function) {
  std::vector<int> out;
  const auto& alliance = core::GameData::MyAllianceInfo;
  const auto& matrix = alliance ? alliance->rspAlliancePrivilegeFunction : nullptr;
  if (!matrix || !matrix->List) return out;
  for (const auto& e : *matrix->List)
    if (e.Function == static_cast<uint16_t>(function) && e.Value) out.push_back(e.Group);
  // GetMinimumGradePrivilege takes the front element as the lowest rank, so this order must stay.
  std::stable_sort(out.begin(), out.end());
  return out;
}

std::string GetAlliancePrivilegeCommonLVName(nDataTables::AlliancePrivilegeLevelGroup group) {
  return LocalText("String_UI_Alliance", 10092, static_cast<int>(group));
}

std::vector<std::string> GetAlliancePrivilegeLVNameList(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  const int n = static_cast<int>(names.size());
  // Ranks count down from the list's length: with five names, index 0 is rank 5 and index 4 is
  // rank 1. Default names must be filled in before the reversal, while n - i is still the rank.
  for (int i = 0; i < n; ++i)
    out.push_back(names[i].empty()
                      ? GetAlliancePrivilegeCommonLVName(
                            static_cast<nDataTables::AlliancePrivilegeLevelGroup>(n - i))
                      : names[i]);
  std::reverse(out.begin(), out.end());
  return out;
}

std::string GetAlliancePrivilegeLVName(nDataTables::AlliancePrivilegeLevelGroup group) {
  const auto& alliance = core::GameData::MyAllianceInfo;
  if (!alliance) return {};
  const auto names = GetAlliancePrivilegeLVNameList(alliance->privilegeLvNameList);
  const int rank = static_cast<int>(group);
  // After the reversal rank 4 of five reads names[3], which was stored at index 1. The range test
  // keeps rank 0 and ranks beyond the list from indexing outside it.
  return rank >= 1 && rank <= static_cast<int>(names.size()) ? names[rank - 1] : std::string();
}

}  // namespace rules::GameUtils
