// Whether a building's popup may open, and the popups of the start.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include "routine/HubCore.h"

namespace routine {

class HubAdmission : public virtual HubCore {
 public:
  void MakePopupAbleCheck(nDataTables::BuildingType type, core::voidDelegate open);
  void CheckFailNotiPopup_NotExist(nDataTables::BuildingType type);
  void CheckFailNotiPopup_Upgrading(nDataTables::BuildingType type);
  void CheckFailNotiPopup_Treatmenting(nDataTables::BuildingType type);
  void CheckFailNotiPopup_TreatmenDone(nDataTables::BuildingType type);
  void CheckFailNotiPopup_WaitCollect(nDataTables::BuildingType type);
  void OpenPopupWhenStart();
  void OpenFirstRecommandPopup();
  void OpenAccumAttendanceEventPopup();
};

}  // namespace routine
