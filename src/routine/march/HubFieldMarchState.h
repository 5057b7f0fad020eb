// The per-frame march watch: the end ticks of the own marches, the staying marches and the
// viewport marches against the server clock. A finished record leaves the local lists at once;
// the lists are asked for again once the server has had its calculation time.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include "routine/PastDueAsks.h"

#include <string>

#include "routine/HubCore.h"

namespace packet_client2continent {
struct FieldMultiMarch;
}
namespace core {
struct FieldSingleMarch_Cla;
}

namespace routine {

class HubFieldMarchState : public virtual HubCore {
 public:
  void UpdateStayMarchState();
  void UpdateMyMarchState();
  void UpdateFieldViewportMarchState();
  // The end routines run their first step at once; several may wait at the same time.
  static engine::Routine CoroutineEndWaitForGatherOfMe(GameRoutine* self, std::string marchUUID);
  static engine::Routine CoroutineEndSingleMarchOfMe(GameRoutine* self, std::string marchUUID);
  static engine::Routine CoroutineEndWaitForAssembleOfMe(GameRoutine* self, std::string multiUUID);
  static engine::Routine CoroutineEndMultiMarchOfMe(GameRoutine* self, std::string multiUUID);
  static engine::Routine CoroutineEndRecallMarchInViewport(GameRoutine* self, std::string uuid);
  static engine::Routine CoroutineEndRecallMarchOfMe(GameRoutine* self, std::string marchUUID);
  // The steps of a returning march's arrival home, also run without the wait by the push.
  void EndRecallMarchOfMeFirstStep(const std::string& marchUUID);
  void EndRecallMarchOfMeSecondStep(const std::string& marchUUID);
  void RemoveFieldSingleMarch(const core::FieldSingleMarch_Cla& march);
  void RemoveFieldMultiMarch(const packet_client2continent::FieldMultiMarch& march);
  void RemoveSingleMarchByViewport(const std::string& uuid);

  // The own marches whose past end the watch has asked the server about.
  PastDueAsks pastDueMarchAsks;
};

}  // namespace routine
