// The lord's artifacts as the continent server keeps them: the owned artifacts, the three
// equipment presets and the active one, the collection records and the fragment storeroom,
// with the replies of the artifact list, collection list, fragment inventory, preset change,
// equip and unequip commands derived from that state.
//
//   devserver::ContinentArtifacts artifacts;
//   artifacts.Load(fixture["artifacts"]);
//   // {"EquipPresetType": 1,
//   //  "HaveArtifactList": [{"ArtifactUUID": "a-1", "ArtifactType": 1, "ArtifactGrade": 2,
//   //                        "ArtifactAccumulratedCurrentExp": 40}],
//   //  "EquipArtifactList": [{"ArtifactPresetType": 1, "ArtifactEquipmentSlotType": 1,
//   //                         "ArtifactUUID": "a-1"}],
//   //  "CollectionList": [{"ArtifactType": 1, "Rewarded": false}],
//   //  "fragments": [{"ItemType": 5101, "ItemCount": 4}]}
//   auto reply = artifacts.Reply(CommandID::EquipArtifact, request);   // none: not its command
//
// An equip names an owned artifact that no preset holds, into slot 1 to 6 of a preset 1 to 3;
// an unequip names a filled entry. Refusals answer with an error and change nothing. Not
// thread-safe: the server plays it on its I/O thread.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentArtifacts {
 public:
  // Empty on success, else why the fixture was refused.
  std::string Load(const base::Json& artifacts);

  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd,
                                  const base::Json& request);

 private:
  base::Json Equip(const base::Json& request);
  base::Json Unequip(const base::Json& request);
  bool Owns(const std::string& uuid) const;

  int preset_ = 1;
  base::Json have_ = base::Json::array();
  base::Json equipped_ = base::Json::array();
  base::Json collections_ = base::Json::array();
  base::Json fragments_ = base::Json::array();
};

}  // namespace devserver
