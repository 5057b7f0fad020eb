/*
 * Keeps each lord's friend and block lists in memory and answers the commands that page, extend
 * and shorten them. Reply does the work for each command and reaches the lists through List, which
 * creates one on first use. Each list is a JSON array of relation entries, told apart by
 * DstLordID. Holds reads the same lists without creating any.
 */
#include "devserver/continent/LordRelationStore.h"

#include <algorithm>

namespace devserver {

using packet_client2continent::CommandID;

namespace {

constexpr int64_t kBlock = 1;   // LRT_Block
constexpr int64_t kFriend = 2;  // LRT_Friend

// A missing key, a value of another type or a non-object gives the empty string.
std::string Text(const base::Json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Falls back to 0, so a request without BaseIndex reads the first page and one without RelType has
// no known type.
int64_t Number(const base::Json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

base::Json Error(const char* name) { return base::Json{{"Error", name}}; }

// Stops at the first match, since adding refuses a lord already listed and erasing ends the
// iterator's validity.
bool Removed(base::Json& list, const std::string& lordID) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (Text(*it, "DstLordID") == lordID) {
      list.erase(it);
      return true;
    }
  }
  return false;
}

}  // namespace

// The seed counts only in the call that creates the list; once any command has created it, a later
// seed is ignored.
base::Json& LordRelationStore::List(const std::string& lordID, int64_t relType,
                                    const base::Json* seed) {
  auto& mine = lists_[lordID];
  auto it = mine.find(relType);
  if (it != mine.end()) return it->second;
  base::Json list = base::Json::array();
  if (seed && seed->is_object())
    if (auto lords = seed->find("Lords"); lords != seed->end() && lords->is_array()) list = *lords;
  return mine.emplace(relType, std::move(list)).first->second;
}

// Looks up with find and not List, so asking creates nothing, and a list that no command has
// touched yet holds nobody.
bool LordRelationStore::Holds(const std::string& lordID, int64_t relType,
                              const std::string& other) const {
  const auto mine = lists_.find(lordID);
  if (mine == lists_.end()) return false;
  const auto list = mine->second.find(relType);
  if (list == mine->second.end()) return false;
  return std::any_of(list->second.begin(), list->second.end(),
                     [&](const base::Json& r) { return Text(r, "DstLordID") == other; });
}

std::optional<base::Json> LordRelationStore::Reply(const std::string& lordID, CommandID cmd,
                                                   const base::Json& request,
                                                   const base::Json& scripted,
                                                   const LordLookup& lookup, int64_t now) {
  const int64_t type = Number(request, "RelType");
  const bool known = type == kBlock || type == kFriend;
  switch (cmd) {
    case CommandID::GetLordRelationList: {
      // An unknown type reads as an empty list here, while the commands that change a list refuse
      // it.
      if (!known) return base::Json{{"Lords", base::Json::array()}};
      // Only the first page of the fixture seeds the list; later pages come from the list.
      const bool first = Number(request, "BaseIndex") == 0;
      const base::Json& list = List(lordID, type, first ? &scripted : nullptr);
      const auto from = static_cast<size_t>(std::max<int64_t>(0, Number(request, "BaseIndex")));
      base::Json page = base::Json::array();
      // With 45 entries, base index 20 gives entries 20 to 39, 40 gives the last five and 60 gives
      // an empty page.
      for (size_t i = from; i < list.size() && i < from + kPage; ++i) page.push_back(list[i]);
      return base::Json{{"Lords", page}};
    }
    case CommandID::AddLordRelation: {
      const std::string target = Text(request, "TargetLordID");
      if (!known || target.empty() || target == lordID) return Error("EC_InvalidParam");
      auto entry = lookup ? lookup(target) : std::nullopt;
      if (!entry) return Error("EC_ObjectNotFound");
      // Blocking may create the friend list while this reference is in use; std::map keeps
      // references valid when it gains entries.
      base::Json& list = List(lordID, type, nullptr);
      for (const auto& r : list)
        if (Text(r, "DstLordID") == target) return Error("EC_NoNeedAction");
      // Tested after the duplicate check, so adding a lord already on a full list still answers
      // EC_NoNeedAction. Entries that came from the fixture count towards the cap.
      if (list.size() >= kCap) return Error("EC_NoSpace");
      (*entry)["RelType"] = type;
      (*entry)["DstLordID"] = target;
      (*entry)["RelTime"] = now;
      // A block also ends a friendship.
      if (type == kBlock) Removed(List(lordID, kFriend, nullptr), target);
      // The friendship ends only once every refusal is behind, so a block that fails leaves the
      // friend list alone. Only this lord's lists change, not the target's.
      list.push_back(*entry);
      return base::Json::object();
    }
    case CommandID::DelLordRelation: {
      if (!known) return Error("EC_InvalidParam");
      if (!Removed(List(lordID, type, nullptr), Text(request, "TargetLordID")))
        return Error("EC_ObjectNotFound");
      return base::Json::object();
    }
    case CommandID::DelLordRelationList: {
      if (!known) return Error("EC_InvalidParam");
      // Ids the list does not hold stay unremoved: the count tells the client to reload.
      int32_t removed = 0;
      base::Json& list = List(lordID, type, nullptr);
      // An id repeated in the request counts once, because its second removal finds nothing.
      if (auto ids = request.find("TargetLordIDList"); ids != request.end() && ids->is_array())
        for (const auto& id : *ids)
          if (id.is_string() && Removed(list, id.get<std::string>())) ++removed;
      return base::Json{{"SuccessCount", removed}};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace devserver
