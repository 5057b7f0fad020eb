// The lords' friend and block lists on the local continent server: paged twenty at a time from
// a base index, capped at fifty each, and changed by adding, removing one lord or several. A
// list starts from the fixture's scripted first page the first time it is asked for, so the
// sample lord's friends and blocks are there at login.
//
//   LordRelationStore relations;
//   if (auto reply = relations.Reply(lordID, cmd, request, scripted, lookup)) return *reply;
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class LordRelationStore {
 public:
  static constexpr size_t kPage = 20;  // the client's page of relations
  static constexpr size_t kCap = 50;   // friends, and blocks, a lord may hold

  // The relation entry of another lord (nickname, town level, ...), or null for no such lord.
  using LordLookup = std::function<std::optional<base::Json>(const std::string& lordID)>;

  // Whether `other` is on the lord's list of the type, as the server holds it so far.
  bool Holds(const std::string& lordID, int64_t relType, const std::string& other) const;

  // The reply to a relation command, or nothing for other commands.
  std::optional<base::Json> Reply(const std::string& lordID, packet_client2continent::CommandID cmd,
                                  const base::Json& request, const base::Json& scripted,
                                  const LordLookup& lookup, int64_t now);

 private:
  base::Json& List(const std::string& lordID, int64_t relType, const base::Json* seed);
  std::map<std::string, std::map<int64_t, base::Json>> lists_;  // lord -> type -> LordRelation[]
};

}  // namespace devserver
