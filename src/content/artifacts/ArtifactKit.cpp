/*
 * Reads the player's town data and the data tables for the artifact screens, and wraps widget and
 * popup calls so that a missing manager is tolerated. Held artifacts, equip entries and the
 * current preset all come from the shared core::GameData::MyTownInfo. Its readers check each level
 * on the way down and answer with null, zero or an empty list while data is absent. Table lookups
 * are linear scans that return the first match.
 */
#include "content/artifacts/ArtifactKit.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/HeroCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "rules/hero/ArtifactRules.h"
#include "rules/hero/EffectTexts.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/item/IconUtils.h"
#include "tables/enums/TownEnums.h"
#include "tables/groups/ArtifactTable.h"
#include "tables/groups/ItemTable.h"

namespace content::artifacts {

namespace pc = packet_client2continent;

// SetActive is called only on a real change, so repeated redraws do not switch an object that is
// already in the wanted state.
void Show(engine::Object* o, bool on) {
  if (o && o->ActiveSelf() != on) o->SetActive(on);
}

void DestroyChildren(engine::Object& parent) {
  // Works on a copy of the child list, since destroying a child detaches it and would change the
  // list during the loop.
  const std::vector<engine::Object*> children = parent.Children();
  for (engine::Object* c : children) parent.GetEngine().Destroy(c);
}

// The result points into the item table, so it must not be kept beyond the life of that table.
const nDataTables::cItem_Artifactfragment* FragmentRowOf(uint16_t itemType) {
  auto items = datatables::ItemTable();
  if (!items) return nullptr;
  for (const auto& row : items->Item_Artifactfragment)
    if (static_cast<uint16_t>(row.ItemTypeNum) == itemType) return &row;
  return nullptr;
}

const nDataTables::cArtifactCategory* CategoryRow(nDataTables::ArtifactDisplayCategoryType type) {
  auto t = datatables::ArtifactTable();
  if (!t) return nullptr;
  for (const auto& c : t->ArtifactCategory)
    if (c.ArtifactDisplayCategoryType == type) return &c;
  return nullptr;
}

// Returns the live store, not a copy, so writes through the pointer change the player's data. An
// absent list is created empty, which means null stands only for a missing town or MyArtifactList.
std::vector<Artifact>* HeldArtifacts() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyArtifactList) return nullptr;
  auto& list = town->MyArtifactList->HaveArtifactList;
  if (!list) list.emplace();
  return &*list;
}

uint16_t CurrentPreset() {
  const auto& town = core::GameData::MyTownInfo;
  return town && town->MyArtifactList ? town->MyArtifactList->EquipPresetType : 0;
}

void ShowActivePreset(const std::vector<widgets::UIToggle*>& toggles) {
  // Presets count from 1 and toggles from 0: preset 2 turns on index 1. Without data the preset is
  // 0, the wanted index is -1 and every toggle goes off. The toggles must not be null.
  const int current = static_cast<int>(CurrentPreset());
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    widgets::UIToggle* t = toggles[i];
    // The validator is taken out so that Set cannot consult it, then put back so that later taps
    // are checked again.
    auto validator = std::move(t->validator);
    t->Set(static_cast<int>(i) == current - 1, false);
    t->validator = std::move(validator);
  }
}

// Returns copies, so the caller may keep them while the store changes.
std::vector<MyEquipArtifactInfo> PresetEntries() {
  std::vector<MyEquipArtifactInfo> out;
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyArtifactList || !town->MyArtifactList->EquipArtifactList) return out;
  for (const auto& e : *town->MyArtifactList->EquipArtifactList)
    if (e.ArtifactPresetType == town->MyArtifactList->EquipPresetType) out.push_back(e);
  return out;
}

const MyEquipArtifactInfo* EquipEntryOf(const std::string& uuid) {
  const auto& town = core::GameData::MyTownInfo;
  // An entry without a UUID compares as an empty string below, so an empty argument would match an
  // unfilled slot; it is turned away first. The returned pointer leads into the store and holds
  // only until the equip list changes.
  if (uuid.empty() || !town || !town->MyArtifactList || !town->MyArtifactList->EquipArtifactList)
    return nullptr;
  for (const auto& e : *town->MyArtifactList->EquipArtifactList)
    if (e.ArtifactUUID.value_or("") == uuid) return &e;
  return nullptr;
}

// The level is not read from the record but worked out from type, grade and accumulated
// experience.
int LevelOf(const Artifact& a) {
  return rules::GameUtils::GetArtifactLevel(static_cast<nDataTables::ArtifactType>(a.ArtifactType),
                                            a.ArtifactGrade, a.ArtifactAccumulratedCurrentExp);
}

std::string NameOf(const Artifact& a) {
  return rules::GameUtils::GetArtifactName(static_cast<nDataTables::ArtifactType>(a.ArtifactType));
}

std::string ImageOf(const Artifact& a) {
  const auto* d =
      rules::GameUtils::GetArtifactDisplay(static_cast<nDataTables::ArtifactType>(a.ArtifactType));
  return d ? d->ArtifactImg : std::string();
}

void PaintGrade(widgets::UISprite* sprite, int grade) {
  if (!sprite) return;
  const rules::Color32 c = rules::GameUtils::GetItemBGColor(grade);
  // Turns 0 to 255 channels into 0 to 1, so 51 becomes 0.2. The float divisor prevents integer
  // division, which would give 0 for everything below 255.
  sprite->color = widgets::Color{c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
}

std::vector<const nDataTables::cItem_Artifactfragment*> FragmentRowsOf(
    nDataTables::ArtifactType type) {
  std::vector<const nDataTables::cItem_Artifactfragment*> rows;
  if (auto items = datatables::ItemTable())
    for (const auto& row : items->Item_Artifactfragment)
      if (row.ArtifactType == type) rows.push_back(&row);
  // The stable sort keeps table order among rows of equal grade; grades 1, 3, 2 come out as 3, 2,
  // 1.
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
    return a->ArtifactGradeType > b->ArtifactGradeType;
  });
  return rows;
}

// Reports the first matching slot's count; it does not add up several slots of the same type.
int64_t HeldFragments(uint16_t itemType) {
  const auto& town = core::GameData::MyTownInfo;
  if (!town) return 0;
  for (const packet_client2continent::InvenSlot& slot : town->ArtifactFragmentList)
    if (slot.Item && slot.Item->ItemType == itemType) return slot.Item->ItemCount;
  return 0;
}

EffectSlots EffectSlotsOf(nDataTables::ArtifactType type, int grade, int level) {
  auto t = datatables::ArtifactTable();
  const auto row = t ? t->GetArtifactEffect(type, grade, level) : nullptr;
  // A missing row gives an empty list rather than four blank slots, so callers must check the size
  // before indexing, as EffectSlotValue does. With a row, unused slots stay in place and the index
  // remains the slot number.
  if (!row) return {};
  return {{row->EffectTypeID1, row->EffectValue1},
          {row->EffectTypeID2, row->EffectValue2},
          {row->EffectTypeID3, row->EffectValue3},
          {row->EffectTypeID4, row->EffectValue4}};
}

std::string EffectSlotValue(const EffectSlots& effects, std::size_t i) {
  if (i >= effects.size() || static_cast<int>(effects[i].first) == 0) return {};
  return rules::GameUtils::GetEffectValueString(effects[i].first, effects[i].second);
}

void SetEffectLabels(std::vector<widgets::UILabel*> names, std::vector<widgets::UILabel*> values,
                     const Artifact& a) {
  // The texts must be written first, because the next call decides from them which rows to show.
  rules::GameUtils::SetArtifactEffectLabels(names, values, a);
  ShowFilledEffectRows(names, values);
}

// Switches the name label's parent, so name and value need to sit under the same row object. A row
// stays visible if either text is filled: with texts in rows 1 and 2 only, 3 and 4 are hidden.
// Pairs with a null label are skipped.
void ShowFilledEffectRows(const std::vector<widgets::UILabel*>& names,
                          const std::vector<widgets::UILabel*>& values) {
  for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
    if (!names[i] || !values[i]) continue;
    const bool filled = !names[i]->Text().empty() || !values[i]->Text().empty();
    Show(names[i]->GetObject().Parent(), filled);
  }
}

void Notice(const std::string& text) {
  if (auto* hub = routine::Hub<routine::HubCore>()) hub->OpenNotifyPopup(text);
}

// HasInstance is asked first, so instance() is not called when no manager exists. Callers must
// handle the null.
ui::UIManager* Manager() {
  return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
}

// Without a manager no popup opens and onOk is dropped uncalled, so nothing essential should
// depend on it running.
void OkMessage(const std::string& text, core::voidDelegate onOk) {
  if (ui::UIManager* m = Manager()) m->OpenOkPopup("", text, "", std::move(onOk));
}

void Close(ui::PopupType type) {
  if (ui::UIManager* m = Manager()) m->ClosePopup(type);
}

void CloseAll() {
  if (ui::UIManager* m = Manager()) m->CloseAllPopup();
}

bool HasRestorationBuilding() {
  const auto& town = core::GameData::MyTownInfo;
  return town && town->GetBuildingObj(nDataTables::BuildingType::BT_RestorationOfRelic);
}

void OpenCategoryAfterBuildingCheck() {
  if (ui::UIManager* m = Manager())
    m->MakePopup_AfterBuildingCheck(ui::PopupType::ArtifactCategory,
                                    nDataTables::BuildingType::BT_RestorationOfRelic);
}

}  // namespace content::artifacts
