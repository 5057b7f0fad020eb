/*
 * Fills the list entry that invites the lord to send a march to an alliance building, and opens
 * the matching popup when its button is pressed. One of the SetInfoFor methods first stores the
 * kind of action and its target in the entry. The button handler then copies those fields, closes
 * all popups and branches on the stored kind. Each kind uses only part of the fields, so eventType
 * decides which of them mean anything.
 */
#include "alliance/territory/TerritorySupportEntry.h"

#include "alliance/AllianceScreenKit.h"
#include "field/troops/SelectUnitPopupVariants.h"
#include "routine/HubAccess.h"
#include "routine/march/HubFieldMarchPopups.h"
#include "rules/march/MarchChecks.h"
#include "rules/text/LocalText.h"
#include "rules/town/Capacities.h"
#include "ui/UIManager.h"

namespace alliance {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;
using nDataTables::SingleMarchPurpose;

void AllianceTerritoryDetailInfoEmptyList::Awake() {
  View::Awake();
  OnClick(button.Get(), this, &AllianceTerritoryDetailInfoEmptyList::OnOpenSelectUnitPopup);
}

// Common part of the build and attack entries. The resource, remaining amount and depot fields are
// not reset, which does no harm because the handler does not use them for these two kinds.
void AllianceTerritoryDetailInfoEmptyList::Keep(EventType what, FieldObjType type, uint8_t level,
                                                const std::vector<int32_t>& pos, int32_t maxCount,
                                                int32_t curCount, uint16_t value) {
  eventType = what;
  messageLabel->SetText(rules::LocalText("String_UI_Alliance", 10040));
  fieldObjType = type;
  fieldObjLevel = level;
  coordinate = pos;
  maxSupportTroopCount = maxCount;
  curSupportTroopCount = curCount;
  state = value;
}

void AllianceTerritoryDetailInfoEmptyList::SetInfoForBuild(FieldObjType type, uint8_t level,
                                                           const std::vector<int32_t>& pos,
                                                           int32_t maxCount, int32_t curCount,
                                                           uint16_t value) {
  Keep(EventType::Build, type, level, pos, maxCount, curCount, value);
}

// The same invitation; only the march's purpose differs.
void AllianceTerritoryDetailInfoEmptyList::SetInfoForAttack(FieldObjType type, uint8_t level,
                                                            const std::vector<int32_t>& pos,
                                                            int32_t maxCount, int32_t curCount,
                                                            uint16_t value) {
  Keep(EventType::Attack, type, level, pos, maxCount, curCount, value);
}

// Leaves the troop counts and the state untouched; the gather branch of the handler does not pass
// them on.
void AllianceTerritoryDetailInfoEmptyList::SetInfoForGatherFarm(FieldObjType type, uint8_t level,
                                                                const std::vector<int32_t>& pos,
                                                                nDataTables::StackableType resource,
                                                                int64_t remain) {
  eventType = EventType::Gather;
  messageLabel->SetText(rules::LocalText("String_UI_Alliance", 10090));
  fieldObjType = type;
  fieldObjLevel = level;
  coordinate = pos;
  stackableType = resource;
  remainAmount = remain;
}

// Keeps the whole depot record, because the storage popup takes that and not the separate type,
// level and position. A depot without a position gets an empty coordinate.
void AllianceTerritoryDetailInfoEmptyList::SetInfoForDepot(
    const pc::FieldAllianceDepotDetailInfo& depot) {
  depotDetail = depot;
  eventType = EventType::Deposit;
  messageLabel->SetText(rules::LocalText("String_UI_Alliance", 10059));
  fieldObjType = FieldObjType::FO_AllianceDepot;
  fieldObjLevel = depot.Level;
  coordinate = depot.Pos.value_or(std::vector<int32_t>{});
}

void AllianceTerritoryDetailInfoEmptyList::OnOpenSelectUnitPopup() {
  // What the flow needs is copied first: closing the popups destroys this entry at frame end.
  const EventType what = eventType;
  const FieldObjType type = fieldObjType;
  const uint8_t level = fieldObjLevel;
  const std::vector<int32_t> pos = coordinate;
  const int32_t cur = curSupportTroopCount, max = maxSupportTroopCount;
  const uint16_t value = state;
  const nDataTables::StackableType resource = stackableType;
  const int64_t remain = remainAmount;
  const pc::FieldAllianceDepotDetailInfo depot = depotDetail;
  // Has to come before the opening below, since afterwards it would close the new popup as well.
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
  auto* hub = routine::Hub<routine::HubFieldMarchPopups>();
  if (!hub) return;
  switch (what) {
    case EventType::Build:
    case EventType::Attack:
      // The current count goes before the maximum here, the reverse of the SetInfoFor parameters.
      // Both are int32_t, so the compiler would not notice a swap.
      hub->OpenPopup_SupportTroop_Single(pos, type, level, cur, max, value,
                                         what == EventType::Build
                                             ? SingleMarchPurpose::SMPP_SupportTroop
                                             : SingleMarchPurpose::SMPP_Attack,
                                         0);
      break;
    case EventType::Gather:
      // The callback holds copies and looks the hub up again, so it uses nothing of this entry and
      // stays valid even if it runs after this method has returned.
      GU::CheckMarch_Farm(type, level, resource, pos, [type, level, resource, pos, remain] {
        auto* h = routine::Hub<routine::HubFieldMarchPopups>();
        if (!h) return;
        // The cast gives null both when no popup was opened and when it is not the farm variant,
        // and in either case nothing is filled in.
        if (auto* select =
                dynamic_cast<::field::SelectUnitPopup_Farm*>(h->OpenPopup_SelectUnit(type)))
          select->SetInfo(type, 0, GU::GetOnceMarchMaxUnitCount(), pos,
                          SingleMarchPurpose::SMPP_SupportTroop, level, remain, resource);
      });
      break;
    case EventType::Deposit:
      // The depot record carries its own target, so the copied type, level and position are not
      // needed here.
      hub->OpenPopup_AllianceStorage(depot, SingleMarchPurpose::SMPP_SupportResource);
      break;
  }
}

}  // namespace alliance
