/*
 * Answers the two nickname commands for one lord, from his roster entry and his inventory or
 * wallet. The name is checked first, then paid for, and the roster is changed last, so a refused
 * name costs nothing. No result hands the command back to the caller; an object with "Error" is a
 * refusal and an empty object is success.
 */
#include "devserver/continent/NicknamePlay.h"

#include "devserver/continent/ContinentItems.h"
#include "devserver/continent/ContinentLords.h"
#include "rules/text/TextCheck.h"
#include "tables/groups/TextFilterTable.h"

namespace devserver {

using packet_client2continent::CommandID;

namespace {

constexpr uint16_t kChangeLordName = 5180;  // IT_ChangeLordName

base::Json Refused(const char* error) { return base::Json{{"Error", error}}; }

}  // namespace

std::optional<base::Json> PlayNicknameChange(CommandID cmd, const base::Json& request,
                                             const std::string& lordID, ContinentLords& lords,
                                             ContinentItems* items, base::Json& wallet) {
  const bool byItem = cmd == CommandID::ChangeNicknameByItem;
  if (!byItem && cmd != CommandID::ChangeNicknameByGoldCoin) return std::nullopt;
  // A session of no known lord keeps its scripted reply.
  const ContinentLords::Lord* me = lords.FindLord(lordID);
  if (!me) return std::nullopt;
  const auto it = request.find("NewNickname");
  if (it == request.end() || !it->is_string()) return Refused("EC_InvalidParam");
  const std::string name = it->get<std::string>();
  // The same rule the client checks as the name is typed; the server has no word filter list.
  const nDataTables::cTextFilterTable noFilters;
  if (!rules::GameUtils::IsAllowedLordNickname(noFilters, me->nickname, name))
    return Refused("EC_InvalidParam");
  // A holder that is the lord himself is no clash, so the check compares IDs and not just whether
  // the name is found.
  if (const auto* holder = lords.FindLordByNickname(name); holder && holder->lordID != lordID)
    return Refused("EC_ResourceAlreadyUsed");
  if (byItem) {
    // Take spends the item as it checks for it, so it must stay behind the name checks.
    if (!items || !items->Take(kChangeLordName, 1)) return Refused("EC_InsufficientItem");
  } else {
    const int64_t price = items ? items->GoldCostOf(kChangeLordName) : 0;
    if (!PayGoldFrom(wallet, price)) return Refused("EC_InsufficientWallet");
  }
  lords.Rename(lordID, name);
  return base::Json::object();
}

}  // namespace devserver
