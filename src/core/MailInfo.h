// Mail state: the stored mail per category with the loaded range of ids, the unread counts, the
// open category and the report being replayed. Renewed each time the login screen starts.
//
//   auto& list = core::GameData::MailInfo->DicClaMailObj[MailCategoryType::MCT_PvEReport];
//   if (!list.empty() && list.front().IsEndMarker()) ...   // the server holds nothing older
//
// A list is kept in display order: the end marker first, then newest first.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "protocol/CoreRecords.h"
#include "protocol/MailBodies.h"
#include "protocol/SocialRecords.h"
#include "tables/enums/SystemEnums.h"

namespace packet_client2continent {
struct RspGetUnreadMailCount_data;
}

namespace core {

// One stored mail: the server's record, what it gives or cost (resources and items, merged by
// type), its decoded body, the mailbox's selection mark and the lord it is read for.
struct ClaMailObj {
  std::shared_ptr<packet_client2continent::MailObj> mailObj;
  std::vector<packet_client2continent::Resource> resourceList;
  std::vector<packet_client2continent::InvenItem> invenItemList;
  std::vector<packet_client2continent::InvenItem> invenItemList2;  // elite bandit win rewards
  protocol::MailBody data;
  bool isChecked = false;
  // Attached items that could not be shown: an attachment text that does not read, or items
  // of kinds the client does not know (dropped, logged). The mail still offers its receipt.
  bool attachmentUnshown = false;
  std::string lordID;
  // The entry a short page ends with: the server holds nothing older. Its id -1 joins the
  // category's known ids, so the first id tells that no older page is left.
  static constexpr int64_t kEndMarkerID = -1;
  bool endMarker = false;

  static ClaMailObj EndMarker() {
    ClaMailObj m;
    m.mailObj = std::make_shared<packet_client2continent::MailObj>();
    m.mailObj->ID = kEndMarkerID;
    m.endMarker = true;
    return m;
  }
  bool IsEndMarker() const { return endMarker; }
  std::string UUID() const { return mailObj && mailObj->UUID ? *mailObj->UUID : std::string(); }
};

// How the mailbox was opened.
enum class MailShortCutType : int32_t { None = 0, AllianceInvite = 1 };

class cMailInfo {
 public:
  cMailInfo();
  ~cMailInfo();

  std::map<nDataTables::MailCategoryType, std::vector<ClaMailObj>> DicClaMailObj;
  // [first id, last id] per category; [max, min] means nothing loaded.
  std::map<nDataTables::MailCategoryType, std::vector<int64_t>> firstAndLastID;
  std::shared_ptr<packet_client2continent::RspGetUnreadMailCount_data> rspGetUnreadMailCount;
  nDataTables::MailCategoryType currentMailCategoryType{};
  MailShortCutType mailShortCutType = MailShortCutType::None;
  std::shared_ptr<ClaMailObj> battleVisualMailObj;
  bool isStopedBattleBtn = false;
};

}  // namespace core
