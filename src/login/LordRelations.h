// The lord's friend and block lists on the server: adding and removing one lord, and fetching a
// list again page by page. Every reply updates the town holder's list and raises the list hooks
// (`OnUpdateFriendList` or `OnUpdateBlockList`, and `OnGetLordRelationList` per page) before the
// caller's completion runs; a refused request runs no completion.
//
//   login::ReqAddFriend(lordId, [] { toast(...); });
//   login::OpenLordPopup(lordId);   // the own profile, or the other lord's information popup
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Delegates.h"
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
// the page was full and the list is below its cap.
bool AddRelationPage(nDataTables::LordRelationType type, int64_t baseIndex,
                     const std::vector<packet_client2continent::LordRelation>& page);
// Drops the lord from the held list and raises the list hook.
void RemoveRelationList(nDataTables::LordRelationType type, const std::string& lordId);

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

// The logged-in lord's id; empty before the login reply.
std::string MyLordID();

// The own lord opens the own profile; another lord is fetched and shown in the information
// popup (one at a time: a new reply replaces the open one).
void OpenLordPopup(const std::string& lordId);

}  // namespace login
