/*
 * Keeps the player's friend and block lists in step with the server and opens the lord picker,
 * alliance and lord popups. The lists live in GameData::MyTownInfo and are reached through
 * RelationList. Loading runs as a chain: PageFrom sends a request, AddRelationPage stores the
 * reply and decides whether another page is needed, and the last page triggers the closing
 * callback. Adding a relation reloads the list, while a delete edits it locally when the server's
 * answer allows. The picker functions turn alliance members or recommended lords into
 * SearchLordInfo records, so the picker sees a single kind of entry.
 */
#include "login/LordRelations.h"

#include <algorithm>

#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "login/LordPicker.h"
#include "login/OtherLordInfo.h"
#include "protocol/AllianceCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/HubSend.h"
#include "routine/alliance/HubAllianceLookup.h"
#include "routine/alliance/HubAllianceMembers.h"
#include "routine/alliance/HubAllianceMembership.h"
#include "routine/event/HubFlowerGift.h"
#include "routine/lord/HubLord.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace login {

namespace pc = packet_client2continent;
using nDataTables::LordRelationType;

namespace {

routine::HubCore* Hub() { return routine::Hub<routine::HubCore>(); }

// Other relation types have no hook and are passed over in silence.
void NotifyListHook(LordRelationType type) {
  if (type == LordRelationType::LRT_Friend)
    Hub()->Notify([](core::GameNotification& v) { v.OnUpdateFriendList(); });
  else if (type == LordRelationType::LRT_Block)
    Hub()->Notify([](core::GameNotification& v) { v.OnUpdateBlockList(); });
}

// The hub's page request: refusals go to the common error action and never reach `page`.
void HubPageSend(const pc::ReqGetLordRelationList_data& req,
                 std::function<void(const std::vector<pc::LordRelation>&)> page) {
  Hub()->Send(req, [page](const std::shared_ptr<pc::RspGetLordRelationList_data>& rsp) {
    page(rsp->Lords.value_or(std::vector<pc::LordRelation>{}));
  });
}

// Requests one page and, from its reply, the next, until AddRelationPage says stop. The reply
// handler copies the callbacks, since the references passed in may be gone when the reply arrives.
void PageFrom(LordRelationType type, int64_t baseIndex, const RelationPageSend& send,
              const std::function<void(bool)>& onPage, const core::voidDelegate& onLast,
              bool first) {
  pc::ReqGetLordRelationList_data req;
  req.RelType = static_cast<uint16_t>(type);
  req.BaseIndex = baseIndex;
  send(req, [=](const std::vector<pc::LordRelation>& page) {
    if (AddRelationPage(type, baseIndex, page)) {
      const auto* list = RelationList(type);
      // The next page starts at the number of entries now held: after 20 entries the request asks
      // from index 20.
      PageFrom(type, static_cast<int64_t>(list->size()), send, onPage, onLast, false);
    } else if (onLast) {
      // Also reached when there is no list to fill, so the closing callback still runs then. On
      // the last page it runs before onPage.
      onLast();
    }
    // Only the page that opened the chain reports true; the recursive calls pass false.
    if (onPage) onPage(first);
  });
}

// Opens the popup only after the last page is in, so it starts with the whole list. A refused
// request leaves it closed.
void LoadForPopup(LordRelationType type, int64_t baseIndex, ui::PopupType popup) {
  // Cleared here because AddRelationPage clears only for base index 0, and the caller may pass
  // another.
  if (auto* list = RelationList(type)) list->clear();
  PageLordRelations(type, baseIndex, HubPageSend, {},
                    [popup] { ui::UIManager::instance()->MakePopup(popup); });
}

}  // namespace

// The pointer leads into MyTownInfo, so it should be fetched anew in each reply rather than kept.
// It is null before the town data exists and for types other than friend and block.
std::vector<pc::LordRelation>* RelationList(LordRelationType type) {
  auto* town = core::GameData::MyTownInfo.get();
  if (!town) return nullptr;
  if (type == LordRelationType::LRT_Friend) return &town->FriendLordList;
  if (type == LordRelationType::LRT_Block) return &town->BlockLordList;
  return nullptr;
}

bool IsInRelationList(LordRelationType type, const std::string& lordId) {
  const auto* list = RelationList(type);
  return list && std::any_of(list->begin(), list->end(), [&](const pc::LordRelation& r) {
           return r.DstLordID.value_or("") == lordId;
         });
}

// Empty until a login reply with a lord id is held.
std::string MyLordID() {
  const auto& login = core::GameData::rspLogin_data;
  return login && login->LordID ? *login->LordID : std::string();
}

// The handler takes nothing from the reply and reloads the list from index 0 instead. done runs
// once the first page of that reload is stored, and not at all if the server refuses.
void ReqAddLordRelation(const std::string& lordId, LordRelationType type, core::voidDelegate done) {
  pc::ReqAddLordRelation_data req;
  req.TargetLordID = lordId;
  req.RelType = static_cast<uint16_t>(type);
  Hub()->Send(req, [type, done](const std::shared_ptr<pc::RspAddLordRelation_data>&) {
    ReqGetLordRelationList(type, 0, done);
  });
}

void ReqDelLordRelation(const std::string& lordId, LordRelationType type, core::voidDelegate done) {
  pc::ReqDelLordRelation_data req;
  req.TargetLordID = lordId;
  req.RelType = static_cast<uint16_t>(type);
  Hub()->Send(req, [lordId, type, done](const std::shared_ptr<pc::RspDelLordRelation_data>&) {
    // One known id can be taken out locally, so no reload is needed before done.
    RemoveRelationList(type, lordId);
    if (done) done();
  });
}

// Stores one page and tells whether to ask for another. With a page size of 20 and a cap of 50,
// for example, full pages bring the list to 20, 40 and then 60, where the cap ends the chain; a
// page of 12 ends it at once.
bool AddRelationPage(LordRelationType type, int64_t baseIndex,
                     const std::vector<pc::LordRelation>& page) {
  auto* list = RelationList(type);
  if (!list) return false;
  // Base index 0 means a fresh load, so the old entries go; any other index appends.
  if (baseIndex == 0) list->clear();
  list->insert(list->end(), page.begin(), page.end());
  const int cap = type == LordRelationType::LRT_Friend ? core::GameConst::MaxFriendLordCount
                                                       : core::GameConst::MaxChatBlockLordCount;
  return static_cast<int>(page.size()) >= core::GameConst::OnceLordRelationCount &&
         static_cast<int>(list->size()) < cap;
}

// The way into the paging chain. The caller supplies the send function, so the chain itself does
// not depend on the hub.
void PageLordRelations(LordRelationType type, int64_t baseIndex, RelationPageSend send,
                       std::function<void(bool first)> onPage, core::voidDelegate onLast) {
  PageFrom(type, baseIndex, send, onPage, onLast, true);
}

// Views hear OnGetLordRelationList after every page, and the friend or block hook once after the
// last. done runs after the first page, so further pages may still be on their way and it must not
// count on a complete list.
void ReqGetLordRelationList(LordRelationType type, int64_t baseIndex, core::voidDelegate done) {
  PageLordRelations(
      type, baseIndex, HubPageSend,
      [type, done](bool first) {
        Hub()->Notify([type](core::GameNotification& v) { v.OnGetLordRelationList(type); });
        if (first && done) done();
      },
      [type] { NotifyListHook(type); });
}

void ReqGetLordRelationListForOpenFreindListPopup(int64_t baseIndex) {
  LoadForPopup(LordRelationType::LRT_Friend, baseIndex, ui::PopupType::FriendList);
}

void ReqGetLordRelationListForOpenMailWriteChooseLordList(int64_t baseIndex) {
  LoadForPopup(LordRelationType::LRT_Block, baseIndex, ui::PopupType::MailWriteChooseLord);
}

// Removes the first entry matching each id and skips ids that are not found. The hook fires even
// if nothing was removed, but not when there is no list.
void RemoveRelationList(LordRelationType type, const std::vector<std::string>& ids) {
  auto* list = RelationList(type);
  if (!list) return;
  for (const std::string& id : ids) {
    auto it = std::find_if(list->begin(), list->end(), [&](const pc::LordRelation& r) {
      return r.DstLordID.value_or("") == id;
    });
    if (it != list->end()) list->erase(it);
  }
  NotifyListHook(type);
}

// The reply tells how many were removed but not which. If all were, the same ids are dropped
// locally; otherwise the list is reloaded. With 5 ids and a count of 3, the list is fetched again
// and done receives 3.
void ReqDelLordRelationList(const std::vector<std::string>& ids, LordRelationType type,
                            std::function<void(int removed)> done) {
  pc::ReqDelLordRelationList_data req;
  req.TargetLordIDList = ids;
  req.RelType = static_cast<uint16_t>(type);
  Hub()->Send(req, [ids, type, done](const std::shared_ptr<pc::RspDelLordRelationList_data>& rsp) {
    const int removed = rsp->SuccessCount;
    if (removed == static_cast<int>(ids.size())) {
      RemoveRelationList(type, ids);
      if (done) done(removed);
      return;
    }
    ReqGetLordRelationList(type, 0, [type, done, removed] {
      // Runs after the reload's first page, so views refresh before done is told the count.
      NotifyListHook(type);
      if (done) done(removed);
    });
  });
}

void ReqGetRecommendFriendList(
    std::function<void(const std::shared_ptr<pc::RspGetRecommendFriendList_data>&)> done) {
  Hub()->Send(pc::ReqGetRecommendFriendList_data{},
              [done](const std::shared_ptr<pc::RspGetRecommendFriendList_data>& rsp) {
                if (done) done(rsp);
              });
}

namespace {

// Does nothing if the UI manager returns no popup. The number must be one of the
// SelectLordPopupType values, since it is cast unchecked.
void OpenPicker(std::vector<pc::SearchLordInfo> list, int popupType, SelectLordCB selected) {
  if (auto* popup =
          ui::UIManager::instance()->MakePopup<SelectLordPopup>(ui::PopupType::SelectLord))
    popup->SetInfo(std::move(list), static_cast<SelectLordPopup::SelectLordPopupType>(popupType),
                   std::move(selected));
}

}  // namespace

// Builds the picker's list from the stored alliance members; it sends no request, and gives an
// empty list when none are stored.
std::vector<pc::SearchLordInfo> AllianceMembersToPick() {
  std::vector<pc::AllianceLordProfile> members;
  const auto& alliance = core::GameData::MyAllianceInfo;
  if (alliance && alliance->AllianceMemberPrivateList_data)
    members = alliance->AllianceMemberPrivateList_data->List.value_or(members);
  // Either test is enough to drop a member, which keeps the player out of their own choices.
  std::erase_if(members, [](const pc::AllianceLordProfile& m) {
    const std::string id = m.LordID.value_or("");
    return rules::GameUtils::GetIdentificationFriendOrFoeTypeUseLordID(id) ==
               nDataTables::IdentificationFriendOrFoeType::IFFT_User ||
           rules::GameUtils::CheckMeUseLordID(id);
  });
  // Higher PGLevel first, then higher Power. Members at level 3 with power 100, level 5 with 50
  // and level 3 with 900 come out as 5/50, 3/900, 3/100. Full ties keep their stored order.
  std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
    return a.PGLevel != b.PGLevel ? a.PGLevel > b.PGLevel : a.Power > b.Power;
  });
  std::vector<pc::SearchLordInfo> out;
  for (const auto& m : members) {
    pc::SearchLordInfo info;
    info.LordID = m.LordID;
    info.MainGreatmanType = m.MainGreatmanType;
    info.Nickname = m.Nickname;
    info.Power = m.Power;
    out.push_back(info);
  }
  return out;
}

// Counts the stored members, the player included. An unfetched list counts as 0 and so still takes
// the member path, which fetches it; a count of exactly 1 leads to the recommended lords.
void OpenPopup_SelectLord_Common(SelectLordCB selected) {
  const auto& alliance = core::GameData::MyAllianceInfo;
  const std::size_t members = alliance && alliance->AllianceMemberPrivateList_data
                                  ? alliance->AllianceMemberPrivateList_data->List
                                        .value_or(std::vector<pc::AllianceLordProfile>{})
                                        .size()
                                  : 0;
  // A lord alone in the alliance is offered recommended lords, not an empty member list.
  constexpr int kCommon = static_cast<int>(SelectLordPopup::SelectLordPopupType::Common);
  if (rules::GameUtils::CheckJoinAlliance() && members != 1)
    OpenPopup_SelectLord_AlMemeber(std::move(selected), kCommon);
  else
    OpenPopup_SelectLord_Friend(std::move(selected), kCommon);
}

// The picker opens when the reply arrives, and a reply without a list opens it empty.
void OpenPopup_SelectLord_Friend(SelectLordCB selected, int popupType) {
  ReqGetRecommendFriendList([selected, popupType](
                                const std::shared_ptr<pc::RspGetRecommendFriendList_data>& rsp) {
    std::vector<pc::SearchLordInfo> list;
    for (const auto& r : rsp->RecommendList.value_or(std::vector<pc::RecommendFriendLordInfo>{})) {
      pc::SearchLordInfo info;
      info.LordID = r.LordID;
      info.Nickname = r.Nickname;
      info.MainGreatmanType = r.MainGreatmanType;
      info.Power = r.Power;
      info.UserLanguageData = r.UserLanguageData;
      list.push_back(info);
    }
    OpenPicker(std::move(list), popupType, selected);
  });
}

void OpenPopup_SelectLord_AlMemeber(SelectLordCB selected, int popupType) {
  // The members are known once the member list has been fetched this session: fetch it first
  // rather than offer a member of an alliance nobody to choose.
  const auto& alliance = core::GameData::MyAllianceInfo;
  auto* members = routine::HubIfAny<routine::HubAllianceMembers>();
  // All three must hold to fetch: a members hub, an alliance and no stored list. Otherwise the
  // picker opens at once with what is stored, which may be nothing.
  if (members && rules::GameUtils::CheckJoinAlliance() &&
      !(alliance && alliance->AllianceMemberPrivateList_data)) {
    members->ReqAllianceMemberPrivateList(
        [members, selected = std::move(selected),
         popupType](const std::shared_ptr<pc::RspAllianceMemberPrivateList_data>& rsp) {
          // The hub must handle the reply first, because AllianceMembersToPick reads the members
          // from MyAllianceInfo and not from the reply.
          members->RspAllianceMemberPrivateList(rsp);
          OpenPicker(AllianceMembersToPick(), popupType, selected);
        });
    return;
  }
  OpenPicker(AllianceMembersToPick(), popupType, std::move(selected));
}

// An empty id means the lord has no alliance and gets a notice. The player's own alliance opens
// its own popup, after the lobby and member action popups are closed; any other is looked up by
// its id.
void OpenLordAlliance(const std::string& allianceUUID) {
  if (allianceUUID.empty()) {
    routine::Hub<routine::HubCore>()->OpenNotifyPopup(
        ui::LocalText("String_UI_OtherLordInfo", 10016));
    return;
  }
  if (rules::GameUtils::CheckMyAlliance(allianceUUID)) {
    auto* ui = ui::UIManager::instance();
    ui->ClosePopup(ui::PopupType::AllianceLobby);
    ui->ClosePopup(ui::PopupType::AllianceMemberActionBtn);
    routine::Hub<routine::HubAllianceMembership>()->OpenAlliancePopup();
    return;
  }
  routine::Hub<routine::HubAllianceLookup>()->OpenAllianceInfoPopupByUUID(allianceUUID);
}

// The player's own id opens the LordInfo popup without a request. For another lord the popup waits
// for the reply.
void OpenLordPopup(const std::string& lordId) {
  auto* ui = ui::UIManager::instance();
  if (lordId == MyLordID()) {
    ui->MakePopup(ui::PopupType::LordInfo);
    return;
  }
  routine::Hub<routine::HubLord>()->ReqGetNeighborLordInfo(
      lordId, [lordId](const std::shared_ptr<pc::RspGetNeighborLordInfo_data>& rsp) {
        auto* ui = ui::UIManager::instance();
        // Closed only now, so an earlier lord's popup stays up until the new data is here and is
        // then replaced.
        ui->ClosePopup(ui::PopupType::OtherLordInfo);
        if (auto* popup = ui->MakePopup<OtherLordInfoPopup>(ui::PopupType::OtherLordInfo))
          popup->SetInfo(rsp->LordInfo, lordId);
      });
}

}  // namespace login
