// What the town view asks of the hub: requests by name with the build point they concern, and
// toasts. The hub's typed town requests plug in here; until then a recording or logging
// implementation stands in (tests install their own).
//
//   town::TownActions::Set(&fake);
//   town::TownActions::Get().Request("ReqCollectTrainedUnit", 4);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nDataTables {
enum class BuildingType : int32_t;
}

namespace town {

class TownActions {
 public:
  virtual ~TownActions() = default;
  // A hub request of the town ("ReqCollectResource", "OpenUI_AllianceHelp"...); pos is the
  // build point, -1 for none, and the hammer's slot for "ReqFinishHammerTask".
  virtual void Request(std::string_view name, int32_t pos) = 0;
  // A new building of the type on an empty point; by default the request by name.
  virtual void Construct(nDataTables::BuildingType type, int32_t pos) {
    (void)type;
    Request("ReqConstructBuilding", pos);
  }
  // A toast with a localized text.
  virtual void Notify(const std::string& text) = 0;

  // The installed one, or a default that logs the request and shows toasts through the hub.
  static TownActions& Get();
  static TownActions* Set(TownActions* actions);
};

}  // namespace town
