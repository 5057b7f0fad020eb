// The monster invasion: the lord's and the alliance's invasion records (GameData's
// MonsterInvadeInfo), the start, the routine that re-reads both when the alliance's run ends,
// the reward popup, and the camera jump to an invading march; beside it the national treasure
// screen and a one-shot delayed call.
// A family of the request hub: GameRoutine derives from it. Main thread only.
//
//   hub->ReqGetAllianceMonsterInvadeInfo();        // stores, restarts the end routine, notifies
//   hub->MoveCurrentMonsterInvadePos(marchUUID);   // from the watch tower's invasion list
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "routine/HubCore.h"

namespace packet_client2continent {
struct MarchLineInfo;
}

namespace routine {

class HubWorldInvasion : public virtual HubCore {
 public:
  engine::RoutineHandle IEEndAllianceMonsterInvadeTimer;

  void ReqGetMonsterInvadeInfo();
  // Only while the lord has an alliance; `applied` runs after the views heard the record.
  void ReqGetAllianceMonsterInvadeInfo(core::voidDelegate applied = {},
                                       net::SendType sendType = net::SendType::None);
  void ReqStartMonsterInvade();

  void StartEndAllianceMonsterInvadeTimer();
  static engine::Routine EndAllianceMonsterInvadeTimer(GameRoutine* self);

  void OpenEventRewardMonsterInvadePopup();
  void MoveCurrentMonsterInvadePos(const std::string& MarchUUID);
  // The tile ahead of an invading march: on the world map half a second of its movement at the
  // table's march time, elsewhere two seconds (none when the table has no such time).
  static std::optional<std::vector<int32_t>> MonsterInvadeLookTarget(
      const packet_client2continent::MarchLineInfo& line, bool onField, int64_t now);
  void OpenUI_NationalTreasureInfoUI();
  // Waits delaySec seconds once, then calls del when given.
  static engine::Routine NotiDelayRoutine(GameRoutine* self, float delaySec,
                                          core::voidDelegate del);

  void NotifyGetAllianceMonsterInvadeInfo();
  void NotifyStartMonsterInvadeMarch();
  void NotifyEndMonsterInvadeMarch();
};

}  // namespace routine
