// The invitation at the end of a territory building's list: send troops to build or hold it,
// troops against it, gatherers to the alliance farm, or resources to the depot. The detail
// popup picks the kind and fills it; its one button closes every popup and starts that flow.
//
//   entry->SetInfoForBuild(FO_AllianceFortress1, 1, {520, 480}, max, cur, state);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/FieldObjectRecords.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/WorldEnums.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/View.h"

namespace alliance {

class AllianceTerritoryDetailInfoEmptyList : public widgets::View {
 public:
  enum class EventType : int32_t { Build = 0, Attack = 1, Gather = 2, Deposit = 3 };

  widgets::Part<widgets::UILabel> messageLabel{this, "Message"};
  widgets::Part<widgets::UIButton> button{this, "Button"};

  std::vector<int32_t> coordinate;
  nDataTables::FieldObjType fieldObjType{};
  uint8_t fieldObjLevel = 0;
  int32_t curSupportTroopCount = 0;
  int32_t maxSupportTroopCount = 0;
  EventType eventType = EventType::Build;
  uint16_t state = 0;
  nDataTables::StackableType stackableType{};
  int64_t remainAmount = 0;
  packet_client2continent::FieldAllianceDepotDetailInfo depotDetail;

  void SetInfoForBuild(nDataTables::FieldObjType type, uint8_t level,
                       const std::vector<int32_t>& pos, int32_t maxCount, int32_t curCount,
                       uint16_t state);
  void SetInfoForAttack(nDataTables::FieldObjType type, uint8_t level,
                        const std::vector<int32_t>& pos, int32_t maxCount, int32_t curCount,
                        uint16_t state);
  void SetInfoForGatherFarm(nDataTables::FieldObjType type, uint8_t level,
                            const std::vector<int32_t>& pos, nDataTables::StackableType resource,
                            int64_t remain);
  void SetInfoForDepot(const packet_client2continent::FieldAllianceDepotDetailInfo& depot);
  void OnOpenSelectUnitPopup();

 protected:
  void Awake() override;

 private:
  void Keep(EventType what, nDataTables::FieldObjType type, uint8_t level,
            const std::vector<int32_t>& pos, int32_t maxCount, int32_t curCount, uint16_t state);
};

}  // namespace alliance
