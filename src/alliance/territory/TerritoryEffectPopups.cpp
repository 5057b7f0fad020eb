/*
 * Fills the fortress and wonder effect popups from the alliance building tables and keeps them
 * current while they are open. A queued argument reaches SetInfo through SetQueuedArgs; SetInfo
 * keeps its own copy of the building record and lays out the rows again from index 0. An observer
 * component, added in Awake, passes viewport notifications to OnFieldViewport, which looks up the
 * same building in the reply and calls SetInfo with the newer record. Both row classes draw
 * through one shared function, so their texts and active mark stay alike.
 */
#include "alliance/territory/TerritoryEffectPopups.h"

#include <algorithm>
#include <any>

#include "alliance/AllianceScreenKit.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "protocol/FieldCommands.h"
#include "rules/hero/EffectTexts.h"
#include "rules/text/LocalText.h"
#include "tables/groups/FieldTable.h"

namespace alliance {

namespace pc = packet_client2continent;
using nDataTables::EffectTypeID;

namespace {

constexpr float kTerritoryEffectRowHeight = 90;

// Receives the notification on behalf of the popup on the same object. One class serves both
// popups: it looks for each kind and forwards to the one it finds.
class TerritoryEffectObserver : public core::GameNotification {
 public:
  void OnFieldViewport() override {
    if (auto* p = GetObject().GetComponent<AllianceTerritoryFortressEffectInfoPopup>())
      p->OnFieldViewport();
    if (auto* p = GetObject().GetComponent<AllianceTerritoryWonderEffectInfoPopup>())
      p->OnFieldViewport();
  }
};

const nDataTables::cAllianceBuildingTable& TerritoryEffectTable() {
  return *datatables::AllianceBuildingTable();
}

// The tiles a town covers.
float TerritoryTownArea() {
  // A town of 2 by 2 tiles counts as 4. Without a table row the area is 0, and every effect value
  // shown becomes 0 with it.
  const auto* row =
      datatables::FieldTable()->GetFieldObject_Attribute(nDataTables::FieldObjType::FO_Town);
  return row ? static_cast<float>(row->Object_Size_X) * static_cast<float>(row->Object_Size_Y)
             : 0.f;
}

// Returns the first row that matches both level and type, so a later duplicate has no effect. The
// pointer leads into the vector passed in and must not outlive it.
template <class Row>
const Row* TerritoryEffectRow(const std::vector<Row>& rows, int32_t level, EffectTypeID type) {
  for (const auto& r : rows)
    if (r.AllianceFortressLevel == level && r.EffectTypeID == type) return &r;
  return nullptr;
}

// Each widget is optional and skipped when null. A null row blanks the icon and the title, but the
// explanation is still written, since it needs only the type and the value.
void TerritoryEffectRowText(widgets::UISprite* icon, widgets::UILabel* title,
                            widgets::UILabel* explain, widgets::UISprite* activeMark,
                            const nDataTables::cAllianceTerritory_EffectAttribute* row,
                            EffectTypeID type, float value, bool isActive) {
  if (activeMark) {
    activeMark->SetSpriteName("icon_territory_active");
    activeMark->GetObject().SetActive(isActive);
  }
  if (icon) icon->SetSpriteName(row ? row->IconName : std::string());
  if (title)
    title->SetText(row ? rules::LocalText("String_Name_AllianceTerritoryEffect", row->StringIDX)
                       : std::string());
  // The tables hold a value per tile, and the text shows it for a whole town: 0.5 per tile over 4
  // tiles reads as 2.
  if (explain)
    explain->SetText(rules::LocalText("String_UI_Alliance", 10034,
                                      rules::GameUtils::GetEffectExplainString(type),
                                      TerritoryTownArea() * value));
}

// The viewport's record of the same owner and kind, copied (the reply may be replaced).
template <class Short>
std::optional<Short> TerritorySameBuilding(const std::optional<std::vector<Short>>& list,
                                           const Short& held) {
  // Level and state are left out of the match, since those are what a refresh may change. A
  // missing owner compares as an empty one, and the first match wins.
  if (list)
    for (const auto& r : *list)
      if (r.OwnerAllianceUUID.value_or("") == held.OwnerAllianceUUID.value_or("") &&
          r.Type == held.Type)
        return r;
  return std::nullopt;
}

}  // namespace

float TerritoryFortressEffectValue(
    const std::vector<nDataTables::cAllianceTerritory_AllyEffect>& ally,
    const std::vector<nDataTables::cAllianceTerritory_EnemyEffect>& enemy, int32_t level,
    EffectTypeID type) {
  // The presence of a row decides, not its value: an enemy row holding 0 still hides an ally row
  // for the same level and type.
  if (const auto* e = TerritoryEffectRow(enemy, level, type)) return e->EffectValuePerTile;
  if (const auto* a = TerritoryEffectRow(ally, level, type)) return a->EffectValuePerTile;
  return 0.f;
}

void AllianceTerritoryFortressEffectInfoList::SetInfo(
    const nDataTables::cAllianceTerritory_EffectAttribute& row, float valuePerTile, bool isActive) {
  TerritoryEffectRowText(effectIconSprite.Get(), effectTitleLabel.Get(), effectExplainLabel.Get(),
                         active.Get(), &row, row.EffectTypeID, valuePerTile, isActive);
}

void AllianceTerritoryWonderEffectInfoList::SetInfo(EffectTypeID type, float valuePerTile,
                                                    bool isActive) {
  // The wonder's rows come from the ally and enemy tables, so the attribute row with the icon and
  // title is looked up here by type. If there is none, the pointer stays null and both are left
  // blank.
  const nDataTables::cAllianceTerritory_EffectAttribute* row = nullptr;
  for (const auto& r : TerritoryEffectTable().AllianceTerritory_EffectAttribute)
    if (r.EffectTypeID == type) {
      row = &r;
      break;
    }
  TerritoryEffectRowText(effectIconSprite.Get(), effectTitleLabel.Get(), effectExplainLabel.Get(),
                         active.Get(), row, type, valuePerTile, isActive);
}

// ---- Fortress ----

void AllianceTerritoryFortressEffectInfoPopup::Awake() {
  PopupController::Awake();
  // Added only when absent, because a second observer would refresh the popup twice for each
  // notification.
  if (!GetObject().GetComponent<TerritoryEffectObserver>())
    GetObject().AddComponent<TerritoryEffectObserver>();
  OnClick(backButton.Get(), static_cast<PopupController*>(this),
          &PopupController::OnClickBackButton);
}

void AllianceTerritoryFortressEffectInfoPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  // The pointer form of any_cast gives null for another type instead of throwing. The caller must
  // therefore queue exactly this shared_ptr type; anything else, or a null pointer inside, leaves
  // the popup unfilled.
  if (const auto* p = std::any_cast<std::shared_ptr<pc::FieldAllianceFortressShortInfo>>(&args[0]);
      p && *p)
    SetInfo(**p);
}

void AllianceTerritoryFortressEffectInfoPopup::SetInfo(
    const pc::FieldAllianceFortressShortInfo& info) {
  // Keeps a copy, so the popup does not depend on how long the caller's record lives.
  // OnFieldViewport later uses it to recognise the building.
  fieldAllianceFortressShortInfo = std::make_shared<pc::FieldAllianceFortressShortInfo>(info);
  // The table is shared and const, so a copy is sorted by IndexKey.
  std::vector<nDataTables::cAllianceTerritory_EffectAttribute> rows =
      TerritoryEffectTable().AllianceTerritory_EffectAttribute;
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.IndexKey < b.IndexKey; });
  const auto state = static_cast<nDataTables::AllanceFortressStateType>(info.FortressStateType);
  // Only Incomplete and Building count as inactive here; every other state value is active. The
  // wonder popup works the other way round and lists its active states.
  const bool isActive = state != nDataTables::AllanceFortressStateType::AFST_Incomplete &&
                        state != nDataTables::AllanceFortressStateType::AFST_Building;
  int i = 0;
  for (const auto& row : rows) {
    // Every effect type gets a row, even one this level has no value for, which then shows 0.
    const float value = TerritoryFortressEffectValue(
        TerritoryEffectTable().AllianceTerritory_AllyEffect,
        TerritoryEffectTable().AllianceTerritory_EnemyEffect, info.Level, row.EffectTypeID);
    RowAt<AllianceTerritoryFortressEffectInfoList>(*grid, i++, kTerritoryEffectRowHeight)
        ->SetInfo(row, value, isActive);
  }
  // A refill may need fewer rows than the one before it; after the loop, i is the first index not
  // used this time.
  HideRowsFrom(*grid, i);
}

void AllianceTerritoryFortressEffectInfoPopup::OnFieldViewport() {
  // Does nothing until SetInfo has stored a record, since there is no building to look for before
  // that.
  if (IsDestroyed() || !fieldAllianceFortressShortInfo) return;
  const auto& field = core::GameData::FieldInfo();
  if (!field || !field->RspFieldViewport_data) return;
  // A building that is missing from the reply leaves the rows as they were.
  if (auto found = TerritorySameBuilding(field->RspFieldViewport_data->FieldAlFortress,
                                         *fieldAllianceFortressShortInfo))
    SetInfo(*found);
}

// ---- Wonder ----

void AllianceTerritoryWonderEffectInfoPopup::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<TerritoryEffectObserver>())
    GetObject().AddComponent<TerritoryEffectObserver>();
  OnClick(backButton.Get(), static_cast<PopupController*>(this),
          &PopupController::OnClickBackButton);
}

void AllianceTerritoryWonderEffectInfoPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  if (const auto* p = std::any_cast<std::shared_ptr<pc::FieldAllianceWonderShortInfo>>(&args[0]);
      p && *p)
    SetInfo(**p);
}

// Rows follow table order, with one index running through both loops: 3 ally and 2 enemy effects
// take rows 0 to 2 and 3 to 4, and hiding starts at 5. An effect type found in both tables gets
// two rows here, whereas the fortress popup shows one.
void AllianceTerritoryWonderEffectInfoPopup::SetInfo(const pc::FieldAllianceWonderShortInfo& info) {
  fieldAllianceWonderShortInfo = std::make_shared<pc::FieldAllianceWonderShortInfo>(info);
  using W = nDataTables::WonderFieldObjStateType;
  const auto s = static_cast<W>(info.StateType);
  // Any state not named here, including an unknown value, is shown as inactive.
  const bool isActive = s == W::WFST_Empty || s == W::WFST_Occupied || s == W::WFST_Repairing ||
                        s == W::WFST_Destroying;
  int i = 0;
  for (const auto& r : TerritoryEffectTable().AllianceTerritory_AllyEffect)
    if (r.AllianceFortressLevel == info.Level)
      RowAt<AllianceTerritoryWonderEffectInfoList>(*grid, i++, kTerritoryEffectRowHeight)
          ->SetInfo(r.EffectTypeID, r.EffectValuePerTile, isActive);
  for (const auto& r : TerritoryEffectTable().AllianceTerritory_EnemyEffect)
    if (r.AllianceFortressLevel == info.Level)
      RowAt<AllianceTerritoryWonderEffectInfoList>(*grid, i++, kTerritoryEffectRowHeight)
          ->SetInfo(r.EffectTypeID, r.EffectValuePerTile, isActive);
  HideRowsFrom(*grid, i);
}

void AllianceTerritoryWonderEffectInfoPopup::OnFieldViewport() {
  if (IsDestroyed() || !fieldAllianceWonderShortInfo) return;
  const auto& field = core::GameData::FieldInfo();
  if (!field || !field->RspFieldViewport_data) return;
  // Searches the wonder list of the reply, under the same rules as for the fortress.
  if (auto found = TerritorySameBuilding(field->RspFieldViewport_data->FieldAlWonder,
                                         *fieldAllianceWonderShortInfo))
    SetInfo(*found);
}

// Ties each popup type to the controller class that serves it, so it belongs before the first
// opening of either type.
void RegisterTerritoryEffectPopups() {
  ui::UIManager::RegisterPopupController<AllianceTerritoryFortressEffectInfoPopup>(
      ui::PopupType::AllianceTerritoryFortressEffectInfo);
  ui::UIManager::RegisterPopupController<AllianceTerritoryWonderEffectInfoPopup>(
      ui::PopupType::AllianceTerritoryWonderEffectInfo);
}

}  // namespace alliance
