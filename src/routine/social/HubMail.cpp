/*
 * Loads mail in pages by category, merges them into the store behind GameData::MailInfo, and keeps
 * read marks, deletions and unread counts in step with the server's replies. Each merge skips ids
 * already held, widens the category's lowest and highest known ids and sorts the list again;
 * backward and forward requests start from those two ids. A risen unread count starts a forward
 * load for a category that already holds entries, and a deletion that leaves less than a page
 * starts a backward one. A reply with an error is dropped before it touches the store, and neither
 * observers nor callbacks hear of it.
 */
#include "routine/social/HubMail.h"

#include <algorithm>
#include <any>
#include <limits>
#include <string>
#include <unordered_set>
#include <utility>

#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/services/HubPopups.h"
#include "core/services/Services.h"
#include "protocol/MailBodyRecords.h"
#include "protocol/SocialCommands.h"
#include "protocol/SocialRecords.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "rules/social/MailConversion.h"
#include "rules/social/MailRules.h"
#include "rules/text/LocalText.h"

namespace routine {

namespace pc = packet_client2continent;
using nDataTables::ErrorCode;
using nDataTables::MailCategoryType;
using nDataTables::MailType;

namespace {

constexpr int32_t kFirstKillMonsterPopup = 144;

// Creates the store on first use, so the code below needs no null test.
core::cMailInfo& MailStore() {
  if (!core::GameData::MailInfo) core::GameData::MailInfo = std::make_shared<core::cMailInfo>();
  return *core::GameData::MailInfo;
}

// Index 0 is the lowest known id and index 1 the highest. They start at the largest and the
// smallest int64, so the first mail replaces both: ids 40 and 55 give {40, 55}. The size test also
// fills an entry that the map has just created empty.
std::vector<int64_t>& KnownMailIDs(MailCategoryType category) {
  auto& ids = MailStore().firstAndLastID[category];
  if (ids.size() != 2)
    ids = {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()};
  return ids;
}

bool MailFailed(ErrorCode error) { return error != ErrorCode::EC_None; }

// A reply without a failed list means that none failed.
bool NamedIn(const std::optional<std::vector<std::string>>& list, const std::string& uuid) {
  return list && std::find(list->begin(), list->end(), uuid) != list->end();
}

core::services::HubPopups* MailPopups() { return core::services::Get<core::services::HubPopups>(); }

// Does nothing while no HubPopups service is registered.
void OpenMailPopup(int32_t type, std::vector<std::any> args) {
  if (auto* ui = MailPopups())
    ui->OpenPopupWithArgs(static_cast<core::services::HubPopup>(type), false, args);
}

// A category without a counter of its own gives 0, so it cannot look as if it had risen.
int32_t UnreadOf(const pc::RspGetUnreadMailCount_data& rsp, MailCategoryType category) {
  switch (category) {
    case MailCategoryType::MCT_Notice:
      return rsp.NoticeMailCount;
    case MailCategoryType::MCT_PvPReport:
      return rsp.PvPReportMailCount;
    case MailCategoryType::MCT_PvEReport:
      return rsp.PvEReportMailCount;
    case MailCategoryType::MCT_GatherReport:
      return rsp.GatherReportMailCount;
    case MailCategoryType::MCT_Alliance:
      return rsp.AllianceMailCount;
    case MailCategoryType::MCT_System:
      return rsp.SystemMailCount;
    default:
      return 0;
  }
}

}  // namespace

HubMail::Hooks& HubMail::GetMailHooks() {
  static Hooks hooks;
  return hooks;
}

// ---- The store ------------------------------------------------------------------------------

void HubMail::AddClaMailObjList(Category category, std::vector<core::ClaMailObj> mails) {
  // Returning here also keeps the map from gaining a list for no category.
  if (category == MailCategoryType::MCT_None) return;
  auto& list = MailStore().DicClaMailObj[category];
  // A mail is known by its id: a copy that comes again (a forward page overlapping a backward
  // one) leaves the held mail, with its local read mark and selection, as it is. The end
  // marker's id -1 makes it one entry too.
  std::unordered_set<int64_t> held;
  for (const auto& m : list)
    if (m.mailObj) held.insert(m.mailObj->ID);
  std::size_t repeated = 0;
  for (auto& m : mails) {
    if (!m.mailObj) continue;
    // The set grows with each mail added, so repeats inside one batch are caught too: with 7 and 8
    // held, a batch of 8, 9, 9 adds one 9 and counts two repeats.
    if (held.insert(m.mailObj->ID).second)
      list.push_back(std::move(m));
    else
      ++repeated;
  }
  if (repeated)
    engine::log::Info("mail: " + std::to_string(repeated) + " mails already held kept once");
  // The end marker widens the ids too: a first id of -1 is what stops backward pages.
  auto& ids = KnownMailIDs(category);
  // A page with no mails still brings the marker, which leaves a new category at {-1, -1}:
  // backward loads stop and forward loads start from -1. Once real mails are held, the marker
  // cannot lower the highest id.
  for (const auto& m : list) {
    if (!m.mailObj) continue;
    ids[0] = std::min(ids[0], m.mailObj->ID);
    ids[1] = std::max(ids[1], m.mailObj->ID);
  }
  SortClaMailLIst(category);
}

void HubMail::SortClaMailLIst(Category category) {
  if (category == MailCategoryType::MCT_None) return;
  auto& list = MailStore().DicClaMailObj[category];
  // The end marker comes first, then the mails from newest to oldest. Entries without a mail
  // object count as time 0 and sink to the end, and mails with equal times keep their order.
  std::stable_sort(list.begin(), list.end(),
                   [](const core::ClaMailObj& a, const core::ClaMailObj& b) {
                     if (a.IsEndMarker() != b.IsEndMarker()) return a.IsEndMarker();
                     const int64_t ta = a.mailObj ? a.mailObj->SendTime : 0;
                     const int64_t tb = b.mailObj ? b.mailObj->SendTime : 0;
                     return ta > tb;
                   });
}

// Clears the selection in all mail categories at once, and in the quill talk groups if those are
// loaded.
void HubMail::SetCheckOffAllMail() {
  for (auto& [category, list] : MailStore().DicClaMailObj)
    for (auto& m : list) m.isChecked = false;
  if (core::GameData::QuillTalkInfo)
    for (auto& g : core::GameData::QuillTalkInfo->claQuillTalkGroupList) g.isChecked = false;
}

// A mail that is not held is passed over without a notice.
void HubMail::SetClaMailObjRead(Category category, const std::string& uuid) {
  if (core::ClaMailObj* m = rules::GameUtils::GetClaMailObj(category, uuid))
    m->mailObj->IsRead = true;
}

// A missing list is treated as an empty page. With a page size of 20, 13 mails come back as 14
// entries, the last being the end marker, while 20 mails come back without one and the next
// backward load has to find the end.
std::vector<core::ClaMailObj> HubMail::Page(const Mails* mails, bool withEndMarker) {
  std::vector<core::ClaMailObj> page =
      rules::GameUtils::GetMailObjListToClaMailObjList(mails ? *mails : Mails{});
  if (withEndMarker && static_cast<int>(page.size()) < core::GameConst::OnceGetMailCount)
    page.push_back(core::ClaMailObj::EndMarker());
  return page;
}

core::ClaMailObj HubMail::ConvertMailObjToClaMailObj(const pc::MailObj& mail) {
  return rules::GameUtils::ConvertMailObjToClaMailObj(mail);
}

core::ClaMailObj HubMail::ConvertMailObjToClaMailObj(const pc::MailObj& mail,
                                                     const std::string& lordID) {
  return rules::GameUtils::ConvertMailObjToClaMailObj(mail, lordID);
}

// An invitation needs fresh alliance data first, so the mail travels with that request instead of
// opening a popup here. Other mails open their detail popup, and those without one open nothing.
void HubMail::MoveMail(const core::ClaMailObj& mail) {
  if (!mail.mailObj) return;
  if (rules::GameUtils::IsAllianceInvitationMail(mail)) {
    const auto body = mail.data.As<pc::InviteToJoinAllianceMailBody>();
    const std::string uuid = body ? body->AllianceUUID.value_or("") : std::string();
    Self().ReqAllianceInfoByUUIDForInvitedMailPopup(uuid, std::any(mail));
    return;
  }
  if (auto popup = rules::GameUtils::GetMailDetailPopup(mail)) OpenMailPopup(*popup, {mail});
}

// ---- Lists ----------------------------------------------------------------------------------

void HubMail::ReqRecentdMailList(Category category, core::voidDelegate callback) {
  pc::ReqRecentMailList_data req;
  req.MailCategoryType = static_cast<uint16_t>(category);
  Send(req, [this, category, callback](const std::shared_ptr<pc::RspRecentMailList_data>& rsp) {
    if (MailFailed(rsp->Error)) return;
    // Merges without clearing, so loading a category again adds only mails that are not held yet.
    AddClaMailObjList(category, Page(rsp->Mails ? &*rsp->Mails : nullptr, true));
    Notify([category](core::GameNotification& v) { v.OnRecentMailList(category); });
    if (callback) callback();
  });
}

void HubMail::ReqBackwardMailList(Category category, core::voidDelegate callback) {
  const int64_t first = KnownMailIDs(category)[0];
  // The history is already complete, so no request is sent. The callback still runs, because
  // callers such as the deletion below wait for it to carry on.
  if (first == core::ClaMailObj::kEndMarkerID) {
    if (callback) callback();
    return;
  }
  pc::ReqBackwardMailList_data req;
  req.MailCategoryType = static_cast<uint16_t>(category);
  req.BaseID = first;
  Send(req, [this, category, callback](const std::shared_ptr<pc::RspBackwardMailList_data>& rsp) {
    if (MailFailed(rsp->Error)) return;
    AddClaMailObjList(category, Page(rsp->Mails ? &*rsp->Mails : nullptr, true));
    Notify([category](core::GameNotification& v) { v.OnBackwardMailList(category); });
    if (callback) callback();
  });
}

void HubMail::ReqForwardMailList(Category category) {
  pc::ReqForwardMailList_data req;
  req.MailCategoryType = static_cast<uint16_t>(category);
  // Starts from the highest known id; before the first merge that is the smallest int64.
  req.BaseID = KnownMailIDs(category)[1];
  Send(req, [this, category](const std::shared_ptr<pc::RspForwardMailList_data>& rsp) {
    if (MailFailed(rsp->Error)) return;
    // No end marker here: a short forward page says nothing about where the old mails end.
    AddClaMailObjList(category, Page(rsp->Mails ? &*rsp->Mails : nullptr, false));
    SetAfterForwardMail(*rsp);
    Notify([category](core::GameNotification& v) { v.OnNewMailExceptQuillTalkGroup(category); });
  });
}

// applied runs after the new counts are stored and the observers have been told.
void HubMail::ReqGetUnreadMailCount(core::voidDelegate applied, net::SendType type) {
  Send(
      pc::ReqGetUnreadMailCount_data{},
      [this, applied](const std::shared_ptr<pc::RspGetUnreadMailCount_data>& rsp) {
        if (MailFailed(rsp->Error)) return;
        RspGetUnreadMailCount(rsp);
        if (applied) applied();
      },
      type);
}

void HubMail::RspGetUnreadMailCount(const std::shared_ptr<pc::RspGetUnreadMailCount_data>& rsp) {
  if (!rsp) return;
  auto& store = MailStore();
  // The first reply is compared with all zeros, so a count above 0 is a rise. With 2 before and 5
  // now, a category that holds entries is fetched. An opened category without mails still holds
  // its end marker and is fetched as well.
  const pc::RspGetUnreadMailCount_data before =
      store.rspGetUnreadMailCount ? *store.rspGetUnreadMailCount : pc::RspGetUnreadMailCount_data{};
  // A category the lord never opened is not fetched: the mailbox loads it when shown.
  for (Category c : {MailCategoryType::MCT_Alliance, MailCategoryType::MCT_GatherReport,
                     MailCategoryType::MCT_Notice, MailCategoryType::MCT_PvEReport,
                     MailCategoryType::MCT_PvPReport, MailCategoryType::MCT_System})
    if (UnreadOf(*rsp, c) > UnreadOf(before, c) && !store.DicClaMailObj[c].empty())
      ReqForwardMailList(c);
  // Stored after the comparison; storing it earlier would compare the reply with itself and no
  // rise would be seen.
  store.rspGetUnreadMailCount = rsp;
  Notify([&rsp](core::GameNotification& v) { v.OnGetUnreadMailCount(*rsp); });
}

void HubMail::DeleteNotice() {
  OpenNotifyPopup(rules::LocalText("String_UI_Mail", 10232));
  Notify([](core::GameNotification& v) { v.OnDeleteMail(); });
}

void HubMail::ReqDeleteMailByUUID(const std::vector<std::string>& uuids, Category category) {
  pc::ReqDeleteMailByUUID_data req;
  req.MailCategoryType = static_cast<uint16_t>(category);
  req.MailUUIDs = uuids;
  Send(req, [this, uuids, category](const std::shared_ptr<pc::RspDeleteMailByUUID_data>& rsp) {
    if (MailFailed(rsp->Error)) return;
    // The counts are asked for again instead of being worked out here, since the server knows
    // which of the deleted mails were unread.
    ReqGetUnreadMailCount();
    auto& list = MailStore().DicClaMailObj[category];
    for (const std::string& uuid : uuids) {
      // Mails the server could not delete stay in the list.
      if (NamedIn(rsp->FailedList, uuid)) continue;
      std::erase_if(list, [&](const core::ClaMailObj& m) {
        return m.mailObj && m.mailObj->UUID && *m.mailObj->UUID == uuid;
      });
    }
    // Tops the list up when it falls below a page. The notice then waits for the older page, so
    // observers of OnDeleteMail find the list already refilled; with the history complete it comes
    // at once.
    if (static_cast<int>(list.size()) < core::GameConst::OnceGetMailCount)
      ReqBackwardMailList(category, [this] { DeleteNotice(); });
    else
      DeleteNotice();
  });
}

void HubMail::ReqDeleteMailByCategory(Category category) {
  pc::ReqDeleteMailByCategory_data req;
  req.MailCategoryType = static_cast<uint16_t>(category);
  Send(req, [this, category](const std::shared_ptr<pc::RspDeleteMailByCategory_data>& rsp) {
    if (MailFailed(rsp->Error)) return;
    ReqGetUnreadMailCount();
    // Only the list is emptied. The known ids stay, so the next forward load starts from the
    // highest id seen and not from the beginning.
    MailStore().DicClaMailObj[category].clear();
    DeleteNotice();
  });
}

void HubMail::ReqSetMailReadByUUID(Category category, const std::vector<std::string>& uuids,
                                   core::voidDelegate callback) {
  pc::ReqSetMailReadByUUID_data req;
  req.MailCategoryType = static_cast<uint16_t>(category);
  req.MailUUIDs = uuids;
  Send(req, [this, category, uuids,
             callback](const std::shared_ptr<pc::RspSetMailReadByUUID_data>& rsp) {
    if (MailFailed(rsp->Error)) return;
    ReqGetUnreadMailCount();
    // Only mails the server accepted are marked, so the local read marks do not run ahead of it.
    for (const std::string& uuid : uuids)
      if (!NamedIn(rsp->FailedList, uuid)) SetClaMailObjRead(category, uuid);
    // The hook is empty until a mail screen fills it. It runs after the marks are set, so icons
    // drawn from it show the new state.
    if (auto& reset = GetMailHooks().resetMailBaseListIcon) reset();
    if (callback) callback();
  });
}

void HubMail::ReqSetMailReadByUUIDForMoveMail(Category category, const std::string& uuid,
                                              core::voidDelegate callback) {
  ReqSetMailReadByUUID(category, {uuid}, [this, category, uuid, callback] {
    if (callback) callback();
    // Looked up again by its UUID when the reply arrives: the list may have been sorted, extended
    // or cut meanwhile, and a pointer taken earlier could dangle.
    if (const core::ClaMailObj* m = rules::GameUtils::GetClaMailObj(category, uuid)) MoveMail(*m);
  });
}

// Searches from the end of the list and opens at most one popup, however many first kills the
// reply holds.
void HubMail::OpenPopupForFirstKill(const Mails& mails) {
  for (auto it = mails.rbegin(); it != mails.rend(); ++it) {
    if (it->MailType != static_cast<uint16_t>(MailType::MT_HuntingResult)) continue;
    const core::ClaMailObj entry = ConvertMailObjToClaMailObj(*it);
    const auto body = entry.data.As<pc::HuntingResultMailBody>();
    // Passes over hunting results whose body is of another type or that were not a first kill.
    if (!body || !body->IsFirstKill) continue;
    OpenMailPopup(kFirstKillMonsterPopup, {body});
    return;
  }
}

// Runs for each successful forward reply and looks at all mails in it, including those the merge
// skipped as already held.
void HubMail::SetAfterForwardMail(const pc::RspForwardMailList_data& rsp) {
  const Mails mails = rsp.Mails.value_or(Mails{});
  // The delay may outlast the hub. The weak handle then gives null and the popup is skipped, and
  // the mails are copied into the delegate so that they do not depend on the reply.
  engine::WeakHandle<GameRoutine> self = Self().WeakAs<GameRoutine>();
  DelayVoidDelegate(static_cast<float>(core::GameConst::FirstKillDelayTimeSec), [self, mails] {
    if (GameRoutine* hub = self.Get()) hub->OpenPopupForFirstKill(mails);
  });
  const bool treasure = std::any_of(mails.begin(), mails.end(), [](const pc::MailObj& m) {
    return m.MailType == static_cast<uint16_t>(MailType::MT_TreasureBoxResult);
  });
  // The first-kill popup is already scheduled at this point; this ends only the inventory part.
  if (!treasure) return;
  using L = nDataTables::InventoryLocationType;
  // A treasure box result makes the three lists below out of date, so each one is updated once,
  // however many such mails arrived.
  for (L list : {L::ILT_Inventory, L::ILT_Ticket, L::ILT_SlotEquipmentMaterial})
    Self().UpdateInventory(list);
}

}  // namespace routine
