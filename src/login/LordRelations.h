// The lord's friend and block lists on the server: adding and removing one lord, and fetching a
// list again page by page. Every reply updates the town holder's list and raises the list hooks
// (`OnUpdateFriendList` or `OnUpdateBlockList`, and `OnGetLordRelationList` per page) before the
// caller's completion runs; a refused request runs no completion.
//
//   login::ReqAddFriend(lordId, [] { toast(...); });
//   login::OpenLordPopup(lordId);   // the own profile, or the other lord's information popup
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Delegates.h"
#include "protocol/SocialCommands.h"
#include "protocol/SocialRecords.h"
#include "tables/enums/HeroEnums.h"

namespace login {

// The held list of a relation type; null before the town holder exists.
std::vector<packet_client2continent::LordRelation>* RelationList(
    nDataTables::LordRelationType type);
bool IsInRelationList(nDataTables::LordRelationType type, const std::string& lordId);

void ReqAddLordRelation(const std::string& lordId, nDataTables::LordRelationType type,
                        core::voidDelegate done);
void ReqDelLordRelation(const std::string& lordId, nDataTables::LordRelationType type,
                        core::voidDelegate done);
// From `baseIndex` 0 the list is replaced, later pages extend it; the next page is asked for
// while full pages arrive and the list is below its cap. `done` runs after the first page.
void ReqGetLordRelationList(nDataTables::LordRelationType type, int64_t baseIndex,
                            core::voidDelegate done = {});
// One page at `baseIndex` into the held list (0 replaces it); true when the next page is due:
// the page was full and the list is below its cap. Types other than friends and blocks keep
// nothing and never ask for more.
bool AddRelationPage(nDataTables::LordRelationType type, int64_t baseIndex,
                     const std::vector<packet_client2continent::LordRelation>& page);

// Sends one page request; `page` runs with the reply's lords, and never for a refused request.
using RelationPageSend = std::function<void(
    const packet_client2continent::ReqGetLordRelationList_data&,
    std::function<void(const std::vector<packet_client2continent::LordRelation>&)> page)>;
// The one paging loop of a relation list, shared by the login and the hub: each page is stored
// (AddRelationPage) and the next one asked for from the list's length while one is due;
// `onLast` runs once the last page is stored, then `onPage` after every page (true for the
// first), so a caller's completion follows the first page.
void PageLordRelations(nDataTables::LordRelationType type, int64_t baseIndex, RelationPageSend send,
                       std::function<void(bool first)> onPage, core::voidDelegate onLast);

// The friend list loaded afresh, then the friend list popup; the block list loaded afresh,
// then the mail composer's lord picker. Neither raises the list hooks.
void ReqGetLordRelationListForOpenFreindListPopup(int64_t baseIndex = 0);
void ReqGetLordRelationListForOpenMailWriteChooseLordList(int64_t baseIndex = 0);

// Drops the first entry of each lord from the held list and raises the list hook; ids not held
// are ignored, types other than friends and blocks do nothing.
void RemoveRelationList(nDataTables::LordRelationType type, const std::vector<std::string>& ids);
inline void RemoveRelationList(nDataTables::LordRelationType type, const std::string& lordId) {
  RemoveRelationList(type, std::vector<std::string>{lordId});
}
// Removes several lords in one request; when the server removed fewer than asked, the list is
// loaded again from the start rather than guessing which stayed. `done` gets the number removed.
void ReqDelLordRelationList(const std::vector<std::string>& ids, nDataTables::LordRelationType type,
                            std::function<void(int removed)> done);
// The server's recommended lords, handed over as they come.
void ReqGetRecommendFriendList(
    std::function<
        void(const std::shared_ptr<packet_client2continent::RspGetRecommendFriendList_data>&)>
        done);

inline void ReqAddFriend(const std::string& id, core::voidDelegate done) {
  ReqAddLordRelation(id, nDataTables::LordRelationType::LRT_Friend, std::move(done));
}
inline void ReqAddBlock(const std::string& id, core::voidDelegate done) {
  ReqAddLordRelation(id, nDataTables::LordRelationType::LRT_Block, std::move(done));
}
inline void ReqDelFriend(const std::string& id, core::voidDelegate done) {
  ReqDelLordRelation(id, nDataTables::LordRelationType::LRT_Friend, std::move(done));
}
inline void ReqDelBlock(const std::string& id, core::voidDelegate done) {
  ReqDelLordRelation(id, nDataTables::LordRelationType::LRT_Block, std::move(done));
}

// The lord picker over alliance members (when the lord's alliance has more than the lord) or
// over the recommended lords; the picked lord's id and nickname go to `selected`.
using SelectLordCB = std::function<void(const std::string& lordId, const std::string& nickname)>;
void OpenPopup_SelectLord_Common(SelectLordCB selected);
// The recommended lords (asked of the server) or the alliance's members but the own lord, by
// privilege and then power, highest first; `popupType` is the picker's SelectLordPopupType.
void OpenPopup_SelectLord_Friend(SelectLordCB selected, int popupType);
void OpenPopup_SelectLord_AlMemeber(SelectLordCB selected, int popupType);
// The alliance's members as the picker lists them: the own lord left out, by privilege level and
// then power, highest first.
std::vector<packet_client2continent::SearchLordInfo> AllianceMembersToPick();

// The logged-in lord's id; empty before the login reply.
std::string MyLordID();

// The own lord opens the own profile; another lord is fetched and shown in the information
// popup (one at a time: a new reply replaces the open one).
void OpenLordPopup(const std::string& lordId);

// A lord's alliance button: no alliance -> its notice; the own alliance -> the lobby (a lobby
// or member menu already open is closed first, so the fresh one is on top); another -> its
// information popup.
void OpenLordAlliance(const std::string& allianceUUID);

}  // namespace login
