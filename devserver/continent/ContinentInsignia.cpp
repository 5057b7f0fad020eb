/*
 * Keeps a building's insignia level and answers the level-up command. Load fills the levels and
 * the cost rows and opens the gate that Overlay and Reply check first. Overlay has to see a
 * building list before a level-up can pass, because Reply looks up the building's type and level
 * in what Overlay remembered. Reply writes the new level into the map that Overlay reads, so the
 * next list shows it.
 */
#include "devserver/continent/ContinentInsignia.h"

#include "devserver/continent/ContinentItems.h"

namespace devserver {

using packet_client2continent::CommandID;

namespace {

base::Json Refuse(const char* name) { return base::Json{{"Error", name}}; }

}  // namespace

std::string ContinentInsignia::Load(const base::Json& f) {
  if (!f.is_object()) return "\"insignia\" is not an object";
  for (const char* key : {"levels", "rows"})
    if (f.contains(key) && !f[key].is_array())
      return std::string("\"insignia\".\"") + key + "\" is not an array";
  for (const auto& l : f.value("levels", base::Json::array()))
    if (l.is_object()) levels_[l.value("UUID", std::string())] = l.value("InsigniaLv", 0);
  for (const auto& r : f.value("rows", base::Json::array())) {
    if (!r.is_object()) continue;
    rows_.push_back({r.value("BuildingType", uint16_t{0}), r.value("Level", 0),
                     r.value("NeedBuildingLevel", 0), r.value("NeedItemType", uint16_t{0}),
                     r.value("NeedItemCount", int64_t{0})});
  }
  loaded_ = true;
  return {};
}

const ContinentInsignia::Row* ContinentInsignia::RowOf(uint16_t type, int level) const {
  for (const Row& r : rows_)
    if (r.type == type && r.level == level) return &r;
  return nullptr;
}

void ContinentInsignia::Overlay(base::Json& reply) {
  if (!loaded_ || !reply.is_object() || !reply.contains("Buildings") ||
      !reply["Buildings"].is_array())
    return;
  for (base::Json& b : reply["Buildings"]) {
    if (!b.is_object()) continue;
    const std::string id = b.value("UUID", std::string());
    // Remembered before the insignia lookup, so a building without a stored insignia level can
    // still be raised.
    buildings_[id] = {b.value("Type", uint16_t{0}), b.value("Level", 1)};
    if (auto it = levels_.find(id); it != levels_.end()) b["InsigniaLv"] = it->second;
  }
}

std::optional<base::Json> ContinentInsignia::Reply(CommandID cmd, const base::Json& request,
                                                   ContinentItems* items) {
  if (!loaded_ || cmd != CommandID::InsigniaLevelUp) return std::nullopt;
  const std::string id = request.value("BuildingUUID", std::string());
  const uint16_t type = request.value("BuildingType", uint16_t{0});
  auto b = buildings_.find(id);
  if (b == buildings_.end() || b->second.type != type) return Refuse("EC_InvalidParam");
  const auto held = levels_.find(id);
  // No stored level counts as 0: the first step needs the row of Level 1, and a building held at 1
  // needs the row of Level 2.
  const int next = (held == levels_.end() ? 0 : held->second) + 1;
  const Row* row = RowOf(type, next);
  if (!row) return Refuse("EC_InvalidParam");  // the top level already
  if (b->second.level < row->needBuildingLevel) return Refuse("EC_NeedBuildingPrerequisite");
  // A null items pointer is answered like a short stack, which also keeps the Take below from a
  // null call.
  if (!items || items->Held(row->item) < row->count) return Refuse("EC_InsufficientItem");
  items->Take(row->item, row->count);
  levels_[id] = next;
  return base::Json::object();
}

}  // namespace devserver
