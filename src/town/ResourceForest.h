// The forests over the town's unopened build-point groups. A forest whose castle level has
// been reached glows and can be tapped: after a confirmation the client asks the server to
// open the group, and on the reply the forest plays its clearing, its trees vanish and the
// forests are placed again (without this one, its group now owned).
//
//   town::PlaceForests(*forestPoints, rows, owned, castleLevel, loadTemplate, onCleared);
//
// A forest keeps checkOpened from the request to the end of its clearing; an error reply
// clears it again, so the forest stays tappable.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/GameNotification.h"
#include "engine/Routine.h"
#include "tables/enums/TownEnums.h"

namespace widgets {
class UIButton;
}

namespace town {

// A BuildingPointGroup_Attribute row.
struct ForestRow {
  nDataTables::BuildingPointGroupType BuildingPointGroup{};
  int BuildingPoingGroupActiveTownLevel = 0;
};

// The 1-based row positions that get a forest: not for levels above 98, nor for a group that
// is owned while the castle has reached its level.
std::vector<int> ForestsToPlace(const std::vector<ForestRow>& rows,
                                const std::vector<int16_t>& owned, int castleLevel);

class ResourceForest : public engine::Clonable<ResourceForest, core::GameNotification> {
 public:
  ResourceForest() = default;
  ResourceForest(const ResourceForest&) = default;

  nDataTables::BuildingPointGroupType resourceBuildingPointGroupType{};
  int activeTownLevel = 0;  // from the group's row
  std::vector<widgets::UIButton*> tresButtonList;
  engine::Object* openableEffect = nullptr;
  engine::Object* openEffect = nullptr;
  engine::Object* treeObj = nullptr;
  bool checkOpened = false;
  // Placed again once the clearing is over (MyTownUI::SetResourceForest).
  std::function<void()> onCleared;

  void SetObj();
  void OnOpen();
  void OnOpen_CB();
  void OnImpossibleOpen();
  void OnSetEffect();
  void OnNotiOpenBuildingPointGroup(nDataTables::BuildingPointGroupType openType) override;
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Init() override;

 private:
  static engine::Routine Clear(ResourceForest* self);
  engine::RoutineHandle clearing_;
};

// Removes the forests that are not being opened and places one per row that needs it,
// copied from loadTemplate(n); forests of groups in the middle of clearing stay.
void PlaceForests(engine::Object& points, const std::vector<ForestRow>& rows,
                  const std::vector<int16_t>& owned, int castleLevel,
                  const std::function<const engine::Object*(int n)>& loadTemplate,
                  const std::function<void()>& onCleared);

}  // namespace town
