// A lord's nickname change (ChangeNicknameByItem, ChangeNicknameByGoldCoin), played from that
// lord's own state: the name must pass the client's nickname rule (else EC_InvalidParam) and be
// held by no other lord (else EC_ResourceAlreadyUsed); then the nickname-change item or its gold
// price pays, and the roster keeps the new name for every later reply.
//
//   if (auto r = devserver::PlayNicknameChange(cmd, request, lordID, lords, items, wallet))
//     return *r;   // the reply record's JSON
//
// Not thread-safe: the server calls it on its I/O thread only.
#pragma once

#include <optional>
#include <string>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentLords;
class ContinentItems;

// None for other commands and for a lord the roster does not know. `items` may be null (a lord
// without an inventory holds no item and pays nothing in gold beyond what the wallet shows).
std::optional<base::Json> PlayNicknameChange(packet_client2continent::CommandID cmd,
                                             const base::Json& request, const std::string& lordID,
                                             ContinentLords& lords, ContinentItems* items,
                                             base::Json& wallet);

}  // namespace devserver
