// The openers of the march popups: most run the march pre-check first and open the popup only
// when the check lets the march go on; and the relays of the troop-selection list's changes.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only. Nothing here is sent to the server.
#pragma once

#include <string>
#include <vector>

#include "routine/HubCore.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct FieldAllianceDepotDetailInfo;
struct AllianceLordProfile;
}  // namespace packet_client2continent

namespace field {
class SelectUnitPopup_Base;
}

namespace routine {

class HubFieldMarchPopups : public virtual HubCore {
 public:
  using Coordinate = std::vector<int32_t>;

  // The selection component of the opened popup; null while no popup can open.
  ::field::SelectUnitPopup_Base* OpenPopup_SelectUnit(nDataTables::FieldObjType type);
  void OpenPopup_SelectMultiMarchTime(const Coordinate& pos, nDataTables::FieldObjType type,
                                      int32_t curSupportUnitCount, int32_t maxSupportUnitCount,
                                      int32_t subTargetType, bool onTownShield,
                                      int64_t wonderConstructedTick, uint8_t foLv,
                                      const std::string& lordNickname,
                                      const std::string& occupierAlName,
                                      const std::string& ownerAlName);
  void OpenPopup_SupportTroop_Single(const Coordinate& pos, nDataTables::FieldObjType type,
                                     int32_t foLv, int32_t curTroopCount, int32_t maxTroopCount,
                                     int32_t state, nDataTables::SingleMarchPurpose purpose,
                                     int64_t constructedTick);
  void OpenPopup_SupportTroop_Multi(const Coordinate& pos, nDataTables::FieldObjType type,
                                    int32_t foLv, int32_t curTroopCount, int32_t maxTroopCount,
                                    int32_t state, nDataTables::MultiMarchPurpose rallyPurpose,
                                    const std::string& nickname, const std::string& alName,
                                    const std::string& ownerAlName);
  void OpenPopup_AllianceStorage(const packet_client2continent::FieldAllianceDepotDetailInfo& depot,
                                 nDataTables::SingleMarchPurpose purpose);
  void OpenPopup_TradingPost(const packet_client2continent::AllianceLordProfile& profile);
  void OpenPopup_FieldScoutInfo(nDataTables::FieldObjType type, int32_t foLv, const Coordinate& pos,
                                int32_t greatmanType, const std::string& allianceInit,
                                const std::string& nickname, const std::string& lordID,
                                bool onTownShield, int64_t constructedTick);
  void NotifyChangeSelectUnitList();
  void NotifyChangeTotalUnitCountInSelectUnitPopup(int32_t curSelectedUnitCount,
                                                   int32_t maxSelectedUnitCount);
};

}  // namespace routine
