// The places a march spreads to at its destination: the battle formation by unit group, the
// gathering formation by figure name. Each entry's places are the children of
// "PosRevision/<name>" of the formation, read once when it is prepared.
//
//   auto* root = formation->AddComponent<field::BattlePosRootObject>();
//   root->SetLiObjects();   // entries in the formation's order
//   root->SetYToZ();        // a layout drawn upright now lies on the ground
//
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "tables/enums/UnitEnums.h"

namespace field {

struct BattlePosBySquadTypeInfo {
  nDataTables::UnitGroupType squadType{};
  std::vector<engine::WeakHandle<engine::Object>> liUnit;
};

struct GatheringPosBySquadTypeInfo {
  std::string squadType;  // a gatherer name or a unit group member name
  std::vector<engine::WeakHandle<engine::Object>> liUnit;
};

// Turns every descendant standing at a local height onto the ground: (x, y, z) → (x, 0, y).
void SetYToZ(engine::Object& root);

class BattlePosRootObject : public engine::Clonable<BattlePosRootObject> {
 public:
  std::vector<BattlePosBySquadTypeInfo> liBattlePosBySquadTypeInfo;
  void SetLiObjects();
  void SetYToZ() { field::SetYToZ(GetObject()); }
  void PlayBattleIcon() {}
  // The entry's places, nothing for a group without one (siege rams).
  const std::vector<engine::WeakHandle<engine::Object>>* Places(
      nDataTables::UnitGroupType type) const;
};

class GatheringPosRootObject : public engine::Clonable<GatheringPosRootObject> {
 public:
  std::vector<GatheringPosBySquadTypeInfo> liBattlePosBySquadTypeInfo;
  void SetLiObjects();
  void SetYToZ() { field::SetYToZ(GetObject()); }
  const std::vector<engine::WeakHandle<engine::Object>>* Places(const std::string& name) const;
};

}  // namespace field
