// The mailbox family of the request hub: the lord's mail kept per category in
// GameData::MailInfo, paged in seven around the lowest and highest known ids, newer mail pulled
// when a loaded category's unread count grows, deletion, read marks, receiving attached items
// and rewards, shared mails, protection against deletion and composing with a letter item; and
// the detail popup each mail type opens. GameRoutine derives from it. Main thread only.
//
//   hub->ReqRecentdMailList(MailCategoryType::MCT_PvEReport, [] { ... });   // the newest page
//   hub->MoveMail(*rules::GameUtils::GetClaMailObj(category, uuid));      // its detail popup
//
// Error replies change nothing and run no callback. A category whose end marker is stored asks
// the server for nothing older.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MailInfo.h"
#include "routine/HubCore.h"
#include "tables/enums/SystemEnums.h"

namespace packet_client2continent {
struct RspGetUnreadMailCount_data;
struct RspForwardMailList_data;
struct RspGetSharedMail_data;
}  // namespace packet_client2continent

namespace routine {

class HubMail : public virtual HubCore {
 public:
  using Category = nDataTables::MailCategoryType;
  using Mails = std::vector<packet_client2continent::MailObj>;

  // What the views above the hub install: the open mailbox refreshes its list icons after read
  // marks.
  struct Hooks {
    std::function<void()> resetMailBaseListIcon;
  };
  static Hooks& GetMailHooks();

  // ---- The store ---------------------------------------------------------------------------
  // Appends the mails whose ID and UUID together are not stored yet (one end marker at most),
  // widens the known ids, re-sorts.
  static void AddClaMailObjList(Category category, std::vector<core::ClaMailObj> mails);
  // End marker first, then newest first.
  static void SortClaMailLIst(Category category);
  static void SetCheckOffAllMail();
  static void SetClaMailObjRead(Category category, const std::string& uuid);
  static void SetMailObjRead(Category category, const std::string& uuid) {
    SetClaMailObjRead(category, uuid);
  }
  // The page as stored: converted for the own lord, with the end marker when short.
  static std::vector<core::ClaMailObj> Page(const Mails* mails, bool withEndMarker);
  static core::ClaMailObj ConvertMailObjToClaMailObj(const packet_client2continent::MailObj& mail);
  static core::ClaMailObj ConvertMailObjToClaMailObj(const packet_client2continent::MailObj& mail,
                                                     const std::string& lordID);

  // The detail popup of the mail's type, handed the entry.
  void MoveMail(const core::ClaMailObj& mail);

  // ---- Lists -------------------------------------------------------------------------------
  void ReqRecentdMailList(Category category, core::voidDelegate callback = nullptr);
  void ReqBackwardMailList(Category category, core::voidDelegate callback = nullptr);
  void ReqForwardMailList(Category category);
  void ReqGetUnreadMailCount(core::voidDelegate applied = nullptr,
                             net::SendType type = net::SendType::None);
  // Pulls newer mail for each loaded category whose count grew, then keeps the reply.
  void RspGetUnreadMailCount(
      const std::shared_ptr<packet_client2continent::RspGetUnreadMailCount_data>& rsp);
  void ReqDeleteMailByUUID(const std::vector<std::string>& uuids, Category category);
  void ReqDeleteMailByCategory(Category category);
  void ReqSetMailReadByUUID(Category category, const std::vector<std::string>& uuids,
                            core::voidDelegate callback);
  void ReqSetMailReadByUUIDForMoveMail(Category category, const std::string& uuid,
                                       core::voidDelegate callback);
  // Seven seconds after a forward page: the later first-kill hunting report of the page.
  void OpenPopupForFirstKill(const Mails& mails);
  void SetAfterForwardMail(const packet_client2continent::RspForwardMailList_data& rsp);

  // ---- Single mails ------------------------------------------------------------------------
  void ReqReceiveMailItem(const std::vector<core::ClaMailObj>& mails, core::voidDelegate callback);
  void ReceiveMailItem(Category category, const std::vector<std::string>& uuids,
                       const std::vector<packet_client2continent::InvenItem>& total);
  void ReqGetShareMail(Category category, const std::string& uuid,
                       ReplyCallback<packet_client2continent::RspGetSharedMail_data> callback);
  void ReqGetSharedMail(nDataTables::ChattingMessageType lineType, Category category,
                        const std::string& uuid);
  // A shared battle report, read from the side of the lord who shared it.
  void ReqGetSharedMail(nDataTables::ChattingMessageType lineType, Category category,
                        const std::string& uuid, const std::string& lordID);
  void ReqSetMailProtectedByDelete(bool protect, Category category,
                                   const std::vector<std::string>& uuids);
  void ReqComposeMailUseLetter(const packet_client2continent::InvenItem& attachItem,
                               uint16_t letterItemType, const std::string& nickname,
                               const std::string& text);
  void OpenPopup_MailWrite(const std::string& nickname);
  void OpenPopup_MailWrite_FlowerGift(const std::string& nickname);

 private:
  void DeleteNotice();
  void SendReceipt(Category category, std::vector<std::string> attached,
                   std::vector<std::string> rewards,
                   std::vector<packet_client2continent::InvenItem> total,
                   core::voidDelegate callback);
};

}  // namespace routine
