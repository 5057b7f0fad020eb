// The lord's building insignia as one connection's server keeps them: the level of each
// building (by its id), laid over every building list the lord is sent, and the level-up
// (InsigniaLevelUp), which takes the next level's material from the lord's items or refuses
// with a real code and changes nothing.
//
//   devserver::ContinentInsignia insignia;
//   insignia.Load(fixture["insignia"]);
//   // {"levels": [{"UUID": "b-1", "InsigniaLv": 1}],
//   //  "rows": [{"BuildingType": 1, "Level": 2, "NeedBuildingLevel": 2,
//   //            "NeedItemType": 6619, "NeedItemCount": 1}]}
// The rows are the sample sheet's own. Not thread-safe: one per connection.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentItems;

class ContinentInsignia {
 public:
  // Empty on success, else why the fixture was refused.
  std::string Load(const base::Json& fixture);

  // Each building of a MyBuildingInfo reply gets its insignia level; the list is remembered
  // for the level-ups that follow.
  void Overlay(base::Json& buildingReply);

  // The reply of InsigniaLevelUp; none for other commands.
  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const base::Json& request,
                                  ContinentItems* items);

 private:
  struct Row {
    uint16_t type = 0;
    int level = 0, needBuildingLevel = 0;
    uint16_t item = 0;
    int64_t count = 0;
  };
  struct Building {
    uint16_t type = 0;
    int level = 0;
  };
  const Row* RowOf(uint16_t type, int level) const;

  std::map<std::string, int> levels_;
  std::map<std::string, Building> buildings_;
  std::vector<Row> rows_;
  bool loaded_ = false;
};

}  // namespace devserver
