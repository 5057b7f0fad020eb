// The troops a march object shows while it is in view: one figure for a scout or a transport,
// a wagon with gatherers for a march to a resource field, or a column of squads (one per unit
// group, one or two lines each, revealed line by line as the march sets out) with rank flags
// and the rally leader mark. Figures are records in the dump: "Troops/Squad<k>/Slot<i>/Figure".
//
//   field::MarchTroops::Build(march);            // after the line; sets the first state
//   auto squads = field::MarchTroops::SetLiSquadTypeInfo(march.marchInfo);
//
// Hazards: built only inside the viewport and destroyed by Clear; main thread only.
#pragma once

#include <string>
#include <vector>

#include "field/FieldMarches.h"

namespace field {

class MarchTroops {
 public:
  static void Build(MarchObject& m);
  // The squads of a model, in the order their groups first appear (hero or monster last).
  static std::vector<SquadTypeInfo> SetLiSquadTypeInfo(const MarchInfo& info);
  // Puts the squads in the order of their groups' line-up rows when every squad has one.
  static void SetLiSquadTypeInfoLineUp(std::vector<SquadTypeInfo>& squads);
  // The size step (1 to 5) a squad's count reaches by its group's display grades.
  static int32_t SizeStep(nDataTables::UnitGroupType group, int32_t count);
  static void SetTroopOrder(MarchObject& m);
  static void SetMarchIntervalTime(MarchObject& m, int64_t now);
  static void UpdateGen(MarchObject& m, float dt);
  static void SetAllUnitActive(MarchObject& m);
  static void SetActiveFlags(MarchObject& m, bool shown);
  static void Clear(MarchObject& m);
  static std::string GetGatheringUnit(const MarchObject& m, const std::string& name);

 private:
  static void InitScoutTroops(MarchObject& m);
  static void InitGatheringTroops(MarchObject& m);
  static void InitBattleTroops(MarchObject& m);
  static void SetLeaderMarch(MarchObject& m);
  static void SetTroopMoving(MarchObject& m);
  // The forced tutorial's march that plundered an artifact carries its icon over the first squad.
  static void SetPlunderedArtifact_Tutorial(MarchObject& m);
};

}  // namespace field
