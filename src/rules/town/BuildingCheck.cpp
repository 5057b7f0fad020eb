/*
 * Picks one building of the requested type and translates its state into a refusal for the caller
 * to show. Candidates are gathered as pointers into the caller's span, Choose ranks them by state,
 * and the switch then judges the chosen one alone.
 */
#include "rules/town/BuildingCheck.h"

#include <initializer_list>
#include <vector>

namespace rules {

namespace {

using nDataTables::BuildingState;
using packet_client2continent::BuildingObj;

BuildingState StateOf(const BuildingObj& b) { return static_cast<BuildingState>(b.State); }

// `found` must not be empty, since the last line takes its front.
const BuildingObj* Choose(const std::vector<const BuildingObj*>& found) {
  if (found.size() == 1) return found.front();
  const std::initializer_list<BuildingState> preferences[] = {
      {BuildingState::BuildingState_None},
      {BuildingState::BuildingState_TreatmentInjured},
      {BuildingState::BuildingState_Upgrading, BuildingState::BuildingState_GateDamagedUpgrade}};
  // The preference groups are the outer loop, so a better state beats an earlier place: with an
  // upgrading building first and a treating one second, the second wins. The two upgrade states
  // share a group, so between them list order decides.
  for (const auto& states : preferences)
    for (const BuildingObj* b : found)
      for (BuildingState s : states)
        if (StateOf(*b) == s) return b;
  return found.front();
}

}  // namespace

BuildingCheck CheckBuildingForPopup(std::span<const BuildingObj> buildings,
                                    nDataTables::BuildingType type, bool refuseTreating) {
  std::vector<const BuildingObj*> found;
  for (const BuildingObj& b : buildings)
    if (static_cast<nDataTables::BuildingType>(b.Type) == type) found.push_back(&b);
  // The defaults of BuildingCheck already mean NotExist with a null building.
  if (found.empty()) return {};
  // The result points into `buildings`, so it must not outlive the caller's records. States
  // without a case below keep None.
  BuildingCheck out{BuildingRefusal::None, Choose(found)};
  switch (StateOf(*out.building)) {
    case BuildingState::BuildingState_Upgrading:
    case BuildingState::BuildingState_GateDamagedUpgrade:
      out.refusal = BuildingRefusal::Upgrading;
      break;
    case BuildingState::BuildingState_TreatmentInjured:
      if (refuseTreating) out.refusal = BuildingRefusal::Treating;
      break;
    case BuildingState::BuildingState_TreatmentInjuredDone:
      out.refusal = BuildingRefusal::TreatmentDone;
      break;
    case BuildingState::BuildingState_CraftingDone:
    case BuildingState::BuildingState_GreatmanResearchDone:
      out.refusal = BuildingRefusal::WaitCollect;
      break;
    default:
      break;
  }
  return out;
}

}  // namespace rules
