// Mail state: the loaded range per category, the unread counts and the open category.
// Renewed each time the login screen starts.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "tables/enums/SystemEnums.h"

namespace packet_client2continent {
struct RspGetUnreadMailCount_data;
}

namespace core {

class cMailInfo {
 public:
  cMailInfo();
  ~cMailInfo();

  // [first id, last id] per category; [max, min] means nothing loaded.
  std::map<nDataTables::MailCategoryType, std::vector<int64_t>> firstAndLastID;
  std::shared_ptr<packet_client2continent::RspGetUnreadMailCount_data> rspGetUnreadMailCount;
  nDataTables::MailCategoryType currentMailCategoryType{};
  bool isStopedBattleBtn = false;
};

}  // namespace core
