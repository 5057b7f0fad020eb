// The compose-item requests through the hub (the running events are the hub's
// `HubItems::ReqGetComposeItemEventInfoList`): the composition popup of one event (ComposeItem2 below six ingredients, else ComposeItem),
// and the compose request, whose reply re-reads the inventories, flies the result items in and
// says so. Main thread only.
//
//   content::OpenPopupForComposeItem(uuid, itemType);
//   content::ReqItemComposeInEvent(uuid, 3);   // a count of 0 is refused with a notice
#pragma once

#include <cstdint>
#include <string>

#include "tables/enums/ItemEnums.h"

namespace content {

void OpenPopupForComposeItem(const std::string& uuid, nDataTables::ItemType itemType);
void ReqItemComposeInEvent(const std::string& uuid, int64_t count);

}  // namespace content
